// The windows of the current substance against its record, over random
// sequences of the user's steps: windows opened, and every way of writing
// into the record (the editor's OK and its private database, a fit taken
// over, a Joback estimate, the triple-point pressure from the vapour-pressure
// equation). After each step no window that computed from the record is open
// with values of the record as it was before the step changed it, and an open
// reference window converts with the molar mass of the record.
#include <gtest/gtest.h>
#include <rapidcheck.h>

#include <QCoreApplication>
#include <QTest>
#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "app/reset.h"
#include "beispielstart.h"
#include "calcsetup/ui/frmreferenz.h"
#include "core/state.h"
#include "dbeditor/feldkarte.h"
#include "dbeditor/ui/frmjoback.h"
#include "dbeditor/ui/frmqbankedit.h"
#include "fitting/ui/frmqfitting.h"
#include "platform/forms.h"
#include "session/programm.h"
#include "session/sitzung.h"
#include "session/stoffsatz.h"
#include "support/antoinefit.h"

namespace qirv {
namespace {

namespace fs = std::filesystem;

// What the writes of the steps change, to tell a step that wrote. Of the
// correlated vapour-pressure equations only the one in use enters a value:
// the editor's load sets the others up for its fields.
auto Fingerabdruck() {
    const Stoff& s = AktStoff;
    const int typ = Modell.pLVTyp;
    return std::tuple(s.Molmasse, s.ptripel, s.dHBildung, s.dGBildung, s.ParALP.K, s.cpIdGPoly.K, s.Tkrit,
                      typ == 6 ? s.ParKFW.K : decltype(s.ParKFW.K){}, typ == 7 ? s.ParKFR.K : decltype(s.ParKFR.K){},
                      typ == 8 ? s.ParTHO.K : decltype(s.ParTHO.K){});
}

enum Art { Oeffnen, EditorOK, EditorPrivat, Joback, Tripeldruck, Fit, AnzahlArten };
constexpr const char* ArtName[] = {"Oeffnen", "EditorOK", "EditorPrivat", "Joback", "Tripeldruck", "Fit"};
constexpr std::array<const char*, 4> Molmassen = {"18.0153", "36.0306", "20", "18.5"};

struct Schritt {
    int art = 0;
    int wert = 0;  // which window, molar mass or count
};

class StoffsatzModell : public test::MitBeispielprojekt {
public:
    using test::MitBeispielprojekt::svc;

    static constexpr const char* kVorher = "geladenVorDemSchritt";

    // The program as a sequence starts: water from the sample database, energies in kJ/kg.
    void Anfang() {
        for (const char* n : AbhaengigeFenster) platform::UnloadForm(n);
        StoffAenderung = {};
        WaehleStoff("Wasser");
        RC_ASSERT(AktStoff.StoffName == std::string("Wasser"));
        Einheit.EnergieBasis = 3;
    }

    static frmQBankEdit& Editor() {
        if (!frmQBankEdit::Loaded()) W().RufeAuf("mnuData_EditDatenbank");
        return frmQBankEdit::Instance();
    }
    static void Molmasse(int wert) {
        QLineEdit* f = Editor().DD[static_cast<size_t>(dd::Molmasse)];
        f->selectAll();
        QTest::keyClicks(f, QString::fromUtf8(Molmassen[static_cast<size_t>(wert) % Molmassen.size()]));
    }

    void Tue(const Schritt& s) {
        switch (s.art) {
            case Oeffnen: {
                const char* n = AbhaengigeFenster[static_cast<size_t>(s.wert) % std::size(AbhaengigeFenster)];
                if (ui::Form* f = ui::FormByName(n)) f->Show();
                break;
            }
            case EditorOK:
                Molmasse(s.wert);
                QTest::mouseClick(Editor().OK, Qt::LeftButton);
                break;
            case EditorPrivat:
                Molmasse(s.wert);
                svc.fileDialog.answers.push_back(
                    {false, (fs::path(Prog.ProgrammVerzeichnis) / "privat.Q07").string(), 1});
                QTest::mouseClick(Editor().WriteDataBaseQ07, Qt::LeftButton);
                break;
            case Joback: {
                // Into the record: without the editor, which would take it into its fields.
                platform::UnloadForm(fensternamen::frmQBankEdit);
                Auftrag.JobackModus = 0;
                platform::UnloadForm(fensternamen::frmJOBACK);
                auto& j = frmJOBACK::Instance();
                j.Show();
                ui::SetText(j.txtInkr[0], QString::number(1 + s.wert % 4));
                QTest::mouseClick(j.cmdCalcBildung, Qt::LeftButton);
                QTest::mouseClick(j.cmdApply, Qt::LeftButton);
                break;
            }
            case Tripeldruck: {
                auto& e = Editor();
                ui::Select(e.optpSL[e.optpSL[0]->isChecked() ? 1 : 0]);
                break;
            }
            case Fit:
                test::AntoineGefittet((fs::path(Prog.ProgrammVerzeichnis) / "antoine.BAQ").string());
                // The test curve is none of water's: the take-over asks, "Ja" writes it.
                svc.msg.answers = {vbYes};
                ui::Press(frmQFitting::Instance().cmdApply);
                RC_ASSERT(svc.msg.answers.empty());
                break;
        }
        QCoreApplication::processEvents();
    }

    void Folge(const std::vector<Schritt>& schritte) {
        Anfang();
        for (size_t i = 0; i < schritte.size(); ++i) {
            const Schritt& s = schritte[i];
            for (const char* n : AbhaengigeFenster)
                if (ui::Form* f = ui::LoadedFormByName(n)) f->setProperty(kVorher, true);
            const auto vorher = Fingerabdruck();
            Tue(s);
            std::ostringstream wo;
            wo << "step " << i + 1 << " " << ArtName[s.art] << " " << s.wert;
            if (Fingerabdruck() != vorher)
                for (const char* n : StoffsatzFenster) {
                    const ui::Form* f = ui::LoadedFormByName(n);
                    if (f && f->property(kVorher).toBool())
                        RC_FAIL(wo.str() + " wrote into the record: " + n + " from the record before is still open");
                }
            if (frmReferenz::Loaded() &&
                !(std::abs(frmReferenz::Instance().Faktor() * AktStoff.Molmasse - 1) < 1e-12))
                RC_FAIL(wo.str() + ": the reference window converts with another molar mass than " +
                        std::to_string(AktStoff.Molmasse));
            for (const char* n : AbhaengigeFenster)
                if (ui::Form* f = ui::LoadedFormByName(n)) f->setProperty(kVorher, QVariant());
        }
    }
};

TEST_F(StoffsatzModell, NoWindowComputesWithTheRecordBeforeAWrite) {
    const char* anzahl = std::getenv("QIRV_STOFFSATZ_FOLGEN");
    rc::detail::TestParams params = rc::detail::configuration().testParams;
    params.seed = 4711;
    params.maxSuccess = anzahl ? std::atoi(anzahl) : 40;
    rc::detail::TestMetadata meta;
    meta.id = meta.description = "StoffsatzModell";
    int gelaufen = 0;
    std::array<int, AnzahlArten> arten{};
    const auto ergebnis = rc::detail::checkTestable(
        [&] {
            const int laenge = *rc::gen::resize(rc::kNominalSize, rc::gen::inRange(1, 13));
            const auto schritte = *rc::gen::container<std::vector<Schritt>>(laenge, rc::gen::build<Schritt>(
                // Windows opened as often as the writes together, at every size.
                rc::gen::set(&Schritt::art, rc::gen::weightedElement<int>({{5, Oeffnen},
                                                                           {1, EditorOK},
                                                                           {1, EditorPrivat},
                                                                           {1, Joback},
                                                                           {1, Tripeldruck},
                                                                           {1, Fit}})),
                rc::gen::set(&Schritt::wert, rc::gen::resize(rc::kNominalSize, rc::gen::inRange(0, 100)))));
            for (const Schritt& s : schritte) ++arten[static_cast<size_t>(s.art)];
            ++gelaufen;
            Folge(schritte);
        },
        meta, params);
    if (!ergebnis.template is<rc::detail::SuccessResult>()) {
        std::ostringstream t;
        rc::detail::printResultMessage(ergebnis, t);
        FAIL() << t.str();
    }
    for (int a = 0; a < AnzahlArten; ++a) EXPECT_GT(arten[static_cast<size_t>(a)], 0) << ArtName[a] << " never ran";
    std::cout << "StoffsatzModell: " << gelaufen << " sequences;";
    for (int a = 0; a < AnzahlArten; ++a) std::cout << " " << ArtName[a] << " " << arten[static_cast<size_t>(a)];
    std::cout << "\n";
}

}  // namespace
}  // namespace qirv
