// The windows of the current substance against its record, over random
// sequences of the user's steps: windows opened, isobars drawn, h typed into
// the reference window and confirmed, and every way of writing into the
// record (the editor's OK and its private database, a fit taken over, a
// Joback estimate, the triple-point pressure from the vapour-pressure
// equation), with values that change the record and values it holds already.
//
// The model keeps its own account of the record (the molar mass, the Joback
// estimate, where the triple-point pressure comes from, whether a fit was
// taken over) and of the curves. After each step: every window opened is
// still open and no box closed one; the h typed stays as typed, and its OK
// stores it with the molar mass of the model's account; a write that changed
// the record marks every curve drawn before it and not marked yet with the
// write's number, one that changed nothing marks none.
#include <gtest/gtest.h>
#include <rapidcheck.h>

#include <QCoreApplication>
#include <QTest>
#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/reset.h"
#include "beispielstart.h"
#include "calcsetup/ui/frmreferenz.h"
#include "core/numtext.h"
#include "core/state.h"
#include "curves/ui/frmtpvsinputbox.h"
#include "dbeditor/feldkarte.h"
#include "dbeditor/ui/frmjoback.h"
#include "dbeditor/ui/frmqbankedit.h"
#include "diagram2d/graph2d.h"
#include "diagram2d/ui/frmqgraph2d.h"
#include "fitting/ui/frmqfitting.h"
#include "platform/forms.h"
#include "session/programm.h"
#include "session/sitzung.h"
#include "support/antoinefit.h"

namespace qirv {
namespace {

namespace fs = std::filesystem;

enum Art { Oeffnen, Zeichnen, Tippen, ReferenzOK, EditorOK, EditorPrivat, Joback, Tripeldruck, Fit, AnzahlArten };
constexpr const char* ArtName[] = {"Oeffnen", "Zeichnen",     "Tippen", "ReferenzOK", "EditorOK",
                                   "EditorPrivat", "Joback", "Tripeldruck", "Fit"};
// The molar mass typed: water's own, so that some writes change nothing.
constexpr std::array<const char*, 4> Molmassen = {"18.0153", "36.0306", "20", "18.5"};
constexpr std::array<const char*, 3> Druecke = {"1000", "500", "2000"};
constexpr std::array<const char*, 4> Enthalpien = {"100", "55", "-20", "0.5"};
// The windows a step may open: those of the substance but the fitting
// window, whose load starts the 2D diagram anew (the fit step opens it), the
// 2D window's dialogs, which the curves drawn use or close, and the 3D window.
std::vector<const char*> Oeffenbar() {
    const std::set<std::string> nicht = {fensternamen::frmQFitting, fensternamen::frmTpVSInputBox,
                                         fensternamen::frmInputProzessLinien, fensternamen::frmQGraph2D_Gestaltung,
                                         fensternamen::frmGraph3D};
    std::vector<const char*> n;
    for (const char* f : AbhaengigeFenster)
        if (!nicht.count(f)) n.push_back(f);
    return n;
}

struct Schritt {
    int art = 0;
    int wert = 0;  // which window, molar mass, pressure, h or count
};

// How RapidCheck prints a shrunk sequence.
void showValue(const Schritt& s, std::ostream& os) { os << ArtName[s.art] << " " << s.wert; }

class StoffsatzModell : public test::MitBeispielprojekt {
public:
    using test::MitBeispielprojekt::svc;

    // The model's account.
    struct Stand {
        double M = 18.0153;           // as typed last
        int joback = 0;               // groups of the estimate written; 0 none
        bool tripelAusGleichung = false;
        bool gefittet = false;
        std::vector<int> kurven;      // per curve slot from 1: the write it was drawn before, 0 none
        int aenderungen = 0;
        std::optional<std::string> h;  // typed into the reference window
        std::set<std::string> offen;
    } m;

    static void Tippe(QLineEdit* feld, const char* text) {
        feld->setFocus();
        feld->selectAll();
        QTest::keyClick(feld, Qt::Key_Backspace);
        QTest::keyClicks(feld, QString::fromUtf8(text));
    }
    static frmQBankEdit& Editor() {
        if (!frmQBankEdit::Loaded()) W().RufeAuf("mnuData_EditDatenbank");
        return frmQBankEdit::Instance();
    }
    // An isobar drawn; a diagram started anew counts its writes from 1.
    void Isobare(const char* p) {
        if (!frmQGraph2D::Loaded()) {
            m.kurven.clear();
            m.aenderungen = 0;
            for (const char* u : {"mnu2D", "mnuGraf(1)"}) emit W().Untermenue(u)->aboutToShow();
            W().Menu("mnuGraf_sub_cut(5)")->trigger();
        } else {
            ui::Press(frmQGraph2D::Instance().cmdZInput);
        }
        RC_ASSERT(frmTpVSInputBox::Loaded());
        Tippe(frmTpVSInputBox::Instance().rText, p);
        ui::Press(frmTpVSInputBox::Instance().cmdOKAndDraw);
        m.kurven.push_back(0);
    }

    // The program as a sequence starts: water from the sample database,
    // energies in kJ/kg, the fitting window loaded, an isobar drawn.
    void Anfang() {
        for (const char* n : AbhaengigeFenster) platform::UnloadForm(n);
        StoffAenderung = {};
        Option.pSLAusDatenbank = true;
        WaehleStoff("Wasser");
        RC_ASSERT(AktStoff.StoffName == std::string("Wasser"));
        Einheit.EnergieBasis = 3;
        m = Stand{};
        frmQFitting::Instance().Show();
        Isobare(Druecke[0]);
        m.offen = {fensternamen::frmQFitting, fensternamen::frmQGraph2D};
    }

    // A write the model reckons to change the record; `isobaren`: it changes
    // what the isobars are computed from (the formation data are none of it).
    void Geaendert(bool ja, bool isobaren = true) {
        if (!ja) return;
        ++m.aenderungen;
        if (!isobaren) return;
        for (int& k : m.kurven)
            if (k == 0) k = m.aenderungen;
    }

    void EditorMolmasse(int wert, bool privat) {
        const char* M = Molmassen[static_cast<size_t>(wert) % Molmassen.size()];
        Tippe(Editor().DD[static_cast<size_t>(dd::Molmasse)], M);
        if (privat) {
            svc.fileDialog.answers.push_back({false, (fs::path(Prog.ProgrammVerzeichnis) / "privat.Q07").string(), 1});
            QTest::mouseClick(Editor().WriteDataBaseQ07, Qt::LeftButton);
        } else {
            QTest::mouseClick(Editor().OK, Qt::LeftButton);
        }
        const double neu = Val(M);
        Geaendert(static_cast<float>(neu) != static_cast<float>(m.M));
        m.M = neu;
        m.offen.insert(fensternamen::frmQBankEdit);
    }

    void Tue(const Schritt& s) {
        switch (s.art) {
            case Oeffnen: {
                const std::vector<const char*> n = Oeffenbar();
                const char* name = n[static_cast<size_t>(s.wert) % n.size()];
                if (ui::Form* f = ui::FormByName(name)) f->Show();
                m.offen.insert(name);
                break;
            }
            case Zeichnen: Isobare(Druecke[static_cast<size_t>(s.wert) % Druecke.size()]); break;
            case Tippen: {
                if (!frmReferenz::Loaded()) W().Knopf(11)->trigger();
                auto& r = frmReferenz::Instance();
                ui::Select(r.opt_HNull[0]);
                const char* h = Enthalpien[static_cast<size_t>(s.wert) % Enthalpien.size()];
                Tippe(r.T[0], h);
                m.h = h;
                m.offen.insert(fensternamen::frmReferenz);
                break;
            }
            case ReferenzOK:
                if (!frmReferenz::Loaded() || !m.h) return;
                QTest::mouseClick(frmReferenz::Instance().OK, Qt::LeftButton);
                if (!(std::abs(Bezug.hRef / (Val(*m.h) * m.M) - 1) < 1e-6))
                    RC_FAIL("h = " + *m.h + " kJ/kg stored as " + std::to_string(Bezug.hRef) +
                            " kJ/kmol with M = " + std::to_string(m.M));
                m.h.reset();
                m.offen.erase(fensternamen::frmReferenz);
                break;
            case EditorOK: EditorMolmasse(s.wert, false); break;
            case EditorPrivat: EditorMolmasse(s.wert, true); break;
            case Joback: {
                // Into the record: without the editor, which would take it into its fields.
                platform::UnloadForm(fensternamen::frmQBankEdit);
                Auftrag.JobackModus = 0;
                platform::UnloadForm(fensternamen::frmJOBACK);
                auto& j = frmJOBACK::Instance();
                j.Show();
                const int n = 1 + s.wert % 4;
                ui::SetText(j.txtInkr[0], QString::number(n));
                QTest::mouseClick(j.cmdCalcBildung, Qt::LeftButton);
                QTest::mouseClick(j.cmdApply, Qt::LeftButton);
                Geaendert(n != m.joback, false);
                m.joback = n;
                m.offen.erase(fensternamen::frmQBankEdit);
                m.offen.insert(fensternamen::frmJOBACK);
                break;
            }
            case Tripeldruck: {
                auto& e = Editor();
                m.tripelAusGleichung = !m.tripelAusGleichung;
                ui::Select(e.optpSL[m.tripelAusGleichung ? 1 : 0]);
                Geaendert(true);
                m.offen.insert(fensternamen::frmQBankEdit);
                break;
            }
            case Fit:
                // The fit draws its graph into the 2D window anew: an isobar again.
                test::AntoineGefittet((fs::path(Prog.ProgrammVerzeichnis) / "antoine.BAQ").string());
                platform::UnloadForm(fensternamen::frmQGraph2D);
                Isobare(Druecke[static_cast<size_t>(s.wert) % Druecke.size()]);
                // The test curve is none of water's: the take-over asks, "Ja" writes it.
                svc.msg.answers = {platform::vbYes};
                ui::Press(frmQFitting::Instance().cmdApply);
                RC_ASSERT(svc.msg.answers.empty());
                Geaendert(!m.gefittet);
                m.gefittet = true;
                m.offen.erase(fensternamen::frmQBankEdit);
                break;
        }
        QCoreApplication::processEvents();
    }

    void Pruefe(const std::string& wo) {
        for (const auto& b : svc.msg.shown)
            if (b.title == "Hinweis") RC_FAIL(wo + ": box " + b.text);
        for (const std::string& n : m.offen)
            if (!platform::IsFormLoaded(n)) RC_FAIL(wo + ": " + n + " closed");
        if (m.h && frmReferenz::Loaded() && frmReferenz::Instance().T[0]->text().toStdString() != *m.h)
            RC_FAIL(wo + ": h typed " + *m.h + ", shown " + frmReferenz::Instance().T[0]->text().toStdString());
        RC_ASSERT(frmQGraph2D::Loaded());
        const auto& chart = frmQGraph2D::Instance().Chart();
        for (size_t k = 1; k <= m.kurven.size(); ++k) {
            const std::string legende = chart.Reihe(1, static_cast<int>(k)).Legendentext;
            const std::string mark = " (vor Datenänderung ";
            const size_t wo2 = legende.find(mark);
            const int gesehen = wo2 == std::string::npos ? 0 : std::atoi(legende.c_str() + wo2 + mark.size());
            if (gesehen != m.kurven[k - 1])
                RC_FAIL(wo + ": curve " + std::to_string(k) + " \"" + legende + "\", drawn before write " +
                        std::to_string(m.kurven[k - 1]) + " by the model's account");
        }
    }

    void Folge(const std::vector<Schritt>& schritte) {
        Anfang();
        for (size_t i = 0; i < schritte.size(); ++i) {
            const Schritt& s = schritte[i];
            svc.msg.shown.clear();
            Tue(s);
            std::ostringstream wo;
            wo << "step " << i + 1 << " " << ArtName[s.art] << " " << s.wert;
            Pruefe(wo.str());
        }
    }
};

TEST_F(StoffsatzModell, TheWindowsFollowEveryWriteThatChangesTheRecordAndKeepWhatWasTyped) {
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
                rc::gen::set(&Schritt::art, rc::gen::weightedElement<int>({{3, Oeffnen},
                                                                           {1, Zeichnen},
                                                                           {2, Tippen},
                                                                           {1, ReferenzOK},
                                                                           {2, EditorOK},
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
