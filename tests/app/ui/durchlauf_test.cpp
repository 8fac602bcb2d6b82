// A session through the main window as a user runs it, one step per test:
// database and substance with the models applied, a state calculation, units,
// a project saved and loaded again, and the exit writing the last-run project.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <functional>

#include "app/ui/frmqoptions.h"
#include "app/ui/mdiqirv.h"
#include "calcsetup/ui/frmparinput.h"
#include "calcsetup/ui/frmqmodell.h"
#include "core/einheiten.h"
#include "core/numtext.h"
#include "core/state.h"
#include "data/datenbank.h"
#include "data/projekt.h"
#include "data/ui/frmqcmndlg.h"
#include "data/ui/frmqstoffwahl.h"
#include "platform/forms.h"
#include "platform/scripted.h"
#include "session/programm.h"
#include "session/sitzung.h"
#include "mitbeispielbank.h"
#include "stofftippen.h"
#include "support/dienste_fake.h"
#include "support/modal.h"
#include "support/test_env.h"

namespace qirv {
namespace {

namespace fs = std::filesystem;

class Durchlauf : public test::MitBeispielbank {
protected:
    void SetUp() override {
        test::MitBeispielbank::SetUp();
        mdiQIRV::ProgrammEnde = [this] { ++beendet; };
    }
    std::string ImProgramm(const char* name) const { return (fs::path(Prog.ProgrammVerzeichnis) / name).string(); }

    // The project in the program directory loaded through the own file dialog.
    static void ProjektLaden(mdiQIRV& w, const std::string& datei) {
        WennModal("frmQCmnDlg", [datei](ui::Form& f) {
            auto& d = static_cast<frmQCmnDlg&>(f);
            const auto namen = d.filOpenList->Namen();
            const auto it = std::find(namen.begin(), namen.end(), datei);
            ASSERT_NE(it, namen.end());
            ui::SetListIndex(d.filOpenList, static_cast<int>(it - namen.begin()));
            ui::Press(d.cmdOpenOK);
        });
        Waehle(w, "mnuData", "mnuData_LoadProject");
    }

    // Clicks a menu item as the user would: its menu (nullptr: an item of the
    // menu bar) opens first; the item must be enabled on screen.
    static void Waehle(mdiQIRV& w, const char* menue, const char* item) {
        QMenu* m = menue ? w.Untermenue(menue) : nullptr;
        if (m) emit m->aboutToShow();
        QAction* a = w.Menu(item);
        ASSERT_TRUE(a->isEnabled()) << item;
        a->trigger();
        if (m) emit m->aboutToHide();
    }
    // Runs `handeln` once the modal window `name` waits for the user.
    static void WennModal(const char* name, std::function<void(ui::Form&)> handeln) {
        auto* t = new QTimer;
        t->setInterval(5);
        QObject::connect(t, &QTimer::timeout, [t, name, handeln] {
            auto* f = qobject_cast<ui::Form*>(QApplication::activeModalWidget());
            if (!f || f->FormName() != name) return;
            t->stop();
            t->deleteLater();
            handeln(*f);
        });
        t->start();
    }

    void Ethanol();
    void SpezifischMitVorgaben();

    test::ZustandsDiensteAufnahme zustand;
    test::ProjektStatusSchliesser projektStatus;
    int beendet = 0;
};

// The main window shown, the sample database opened from the data menu, then
// ethanol typed in the choice window and confirmed.
void Durchlauf::Ethanol() {
    auto& w = mdiQIRV::Instance();
    w.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w, test::Frist(5000)));
    svc.fileDialog.answers.push_back({false, ImProgramm("QIRV.Q07"), 1});
    Waehle(w, "mnuData", "mnuData_OpenBank(0)");
    ASSERT_EQ(Bank.DatenbankTyp, 7);
    ASSERT_TRUE(frmQStoffWahl::Loaded());
    test::StoffTippen("ethanol");
    ASSERT_EQ(AktStoff.StoffName, "Ethanol");
}

// Options: specific units, presets kept with the project.
void Durchlauf::SpezifischMitVorgaben() {
    WennModal("frmQOptions", [](ui::Form& f) {
        auto& o = static_cast<frmQOptions&>(f);
        ui::Select(o.optMolarSpez[1]);
        ui::SetChecked(o.chkParSpeichern, true);
        ui::Press(o.cmdOK);
    });
    Waehle(mdiQIRV::Instance(), nullptr, "mnuOptions");
    ASSERT_EQ(Einheit.EinheitenModus, 1);
}

TEST_F(Durchlauf, ADatabaseAndATypedSubstanceLeadToTheModelsApplied) {
    auto& w = mdiQIRV::Instance();
    w.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w, test::Frist(5000)));
    EXPECT_FALSE(w.Enabled("mnuCalcMain"));
    ASSERT_NO_FATAL_FAILURE(Ethanol());

    // The model window applied its choice.
    ASSERT_TRUE(frmQModell::Loaded());
    for (int panel = 2; panel <= 4; ++panel) EXPECT_NE(w.PanelText(panel), " ") << panel;
    EXPECT_NE(w.PanelText(2).find("Ethanol"), std::string::npos) << w.PanelText(2);
    for (const char* n : {"mnuCalcMain", "mnuOptions", "mnu2D", "mnuData_SaveProject"})
        EXPECT_TRUE(w.Enabled(n)) << n;
    EXPECT_GT(Modell.EOSTyp, 0);
}

TEST_F(Durchlauf, TheInputDialogHandsTheTypedStateToTheCalculation) {
    ASSERT_NO_FATAL_FAILURE(Ethanol());
    auto& w = mdiQIRV::Instance();

    // "T, p => rho": the input dialog; T and p typed, "Berechnen".
    Waehle(w, "mnuCalcMain", "mnuCalc(2)");
    EXPECT_EQ(Modell.BerechnungsModus, 3);
    ASSERT_TRUE(frmParinput::Loaded());
    auto& eingabe = frmParinput::Instance();
    ASSERT_TRUE(eingabe.Visible());
    for (auto [i, text] : {std::pair{0, "350"}, {1, "80"}}) {
        eingabe.par[i]->setFocus();
        eingabe.par[i]->selectAll();
        QTest::keyClick(eingabe.par[i], Qt::Key_Backspace);
        QTest::keyClicks(eingabe.par[i], text);
    }
    EXPECT_EQ(eingabe.cmdParameter_OK->text(), "&Berechnen");
    QTest::mouseClick(eingabe.cmdParameter_OK, Qt::LeftButton);
    ASSERT_EQ(zustand.aufrufe.size(), 1u);
    EXPECT_EQ(zustand.aufrufe[0].BerechnungsModus, 3);
    EXPECT_EQ(zustand.aufrufe[0].Punkt, 0);
    EXPECT_EQ(zustand.aufrufe[0].Direkteingabe.T, 350);
    EXPECT_EQ(zustand.aufrufe[0].Direkteingabe.p, 80);
}

TEST_F(Durchlauf, TheOptionsSwitchToSpecificUnits) {
    ASSERT_NO_FATAL_FAILURE(Ethanol());
    const double volFaktor = Einheit.VolFaktor;
    ASSERT_NO_FATAL_FAILURE(SpezifischMitVorgaben());
    EXPECT_FALSE(frmQOptions::Loaded());
    EXPECT_EQ(Einheit.EinheitenModus, 1);
    EXPECT_NE(Einheit.VolFaktor, volFaktor);
    EXPECT_NEAR(Einheit.VolFaktor, 1 / AktStoff.Molmasse, 1e-9);
    EXPECT_EQ(Einheit.EnergieBasis, 3);
    EXPECT_NEAR(Einheit.EnergieFaktor, 1 / AktStoff.Molmasse, 1e-9);
    EXPECT_GT(Vorgabe.VorgabeT, 0);
}

TEST_F(Durchlauf, AProjectSavedAndLoadedAgainBringsBackItsChoice) {
    ASSERT_NO_FATAL_FAILURE(Ethanol());
    ASSERT_NO_FATAL_FAILURE(SpezifischMitVorgaben());
    auto& w = mdiQIRV::Instance();
    const int eos = Modell.EOSTyp, plv = Modell.pLVTyp;
    ASSERT_GT(eos, 0);
    const float T = Vorgabe.VorgabeT, p = Vorgabe.Vorgabep, v = Vorgabe.Vorgabev;
    ASSERT_GT(T, 0);
    ASSERT_GT(v, 0);

    // Saved through the data menu ...
    const std::string projekt = ImProgramm("ethanol.QC6");
    svc.fileDialog.answers.push_back({false, projekt, 1});
    svc.input.answers.push_back(std::string("Ethanol, spezifisch"));
    Waehle(w, "mnuData", "mnuData_SaveProject");
    ASSERT_TRUE(fs::exists(projekt));

    // ... other units, models and presets in between ...
    Einheit.EinheitenModus = 0;
    Einheit.EnergieBasis = 0;
    Einheit.EnergieFaktor = 1;
    Modell.EOSTyp = 0;
    Modell.pLVTyp = 0;
    Vorgabe = {};
    Option.ParameterSpeichern = false;

    // ... and loaded again through the own file dialog.
    ProjektLaden(w, "ethanol.QC6");
    EXPECT_EQ(AktStoff.StoffName, "Ethanol");
    EXPECT_EQ(Modell.EOSTyp, eos);
    EXPECT_EQ(Modell.pLVTyp, plv);
    EXPECT_EQ(Einheit.EinheitenModus, 1);
    EXPECT_EQ(Einheit.EnergieBasis, 3);
    EXPECT_NEAR(Einheit.EnergieFaktor, 1 / AktStoff.Molmasse, 1e-9);
    EXPECT_TRUE(Option.ParameterSpeichern);
    EXPECT_EQ(Vorgabe.VorgabeT, T);
    EXPECT_EQ(Vorgabe.Vorgabep, p);
    // Ethanol's v(cr) comes back in the seven digits the file keeps.
    const auto zeilen = test::CrLfZeilen(test::ReadFile(projekt));
    ASSERT_GE(zeilen.size(), 9u);
    EXPECT_EQ(Vorgabe.Vorgabev, static_cast<float>(Val(zeilen[8])));
    EXPECT_FLOAT_EQ(Vorgabe.Vorgabev, v);
    EXPECT_EQ(projektStatus.geschlossen.size(), 1u) << "the project status was shown";
    EXPECT_NE(w.PanelText(2).find("Ethanol"), std::string::npos);
    EXPECT_TRUE(w.Enabled("mnuCalcMain"));
    // The options show the loaded choice.
    bool spezifisch = false;
    WennModal("frmQOptions", [&spezifisch](ui::Form& f) {
        auto& o = static_cast<frmQOptions&>(f);
        spezifisch = o.optMolarSpez[1]->isChecked() && o.chkParSpeichern->isChecked();
        ui::Press(o.cmdClose);
    });
    Waehle(w, nullptr, "mnuOptions");
    EXPECT_TRUE(spezifisch);
}

TEST_F(Durchlauf, ClosingTheMainWindowIsTheExitAndWritesTheLastRunProject) {
    ASSERT_NO_FATAL_FAILURE(Ethanol());
    ASSERT_NO_FATAL_FAILURE(SpezifischMitVorgaben());
    auto& w = mdiQIRV::Instance();
    const int eos = Modell.EOSTyp;
    const float T = Vorgabe.VorgabeT;

    const std::string letzte = ImProgramm(LetzteSitzungDatei);
    ASSERT_FALSE(fs::exists(letzte));
    w.close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(beendet, 1);
    EXPECT_FALSE(mdiQIRV::Loaded());
    ASSERT_TRUE(fs::exists(letzte));
    const ProjektInhalt l = LeseProjektDatei(letzte);
    EXPECT_EQ(l.EinheitenModus, 1);
    EXPECT_EQ(l.EOSTyp, eos);
    EXPECT_EQ(l.VorgabeT, T);
}

// In specific units the volume factor is 1/M of the substance of the moment:
// applying the models after another substance or a project sets it anew.
TEST_F(Durchlauf, AnotherSubstanceOrAProjectBringsItsOwnVolumeFactor) {
    auto& w = mdiQIRV::Instance();
    w.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w, test::Frist(5000)));
    svc.fileDialog.answers.push_back({false, ImProgramm("QIRV.Q07"), 1});
    Waehle(w, "mnuData", "mnuData_OpenBank(0)");
    test::StoffTippen("ethanol");
    ASSERT_EQ(AktStoff.StoffName, "Ethanol");
    const double mEthanol = AktStoff.Molmasse;
    WennModal("frmQOptions", [](ui::Form& f) {
        ui::Select(static_cast<frmQOptions&>(f).optMolarSpez[1]);
        ui::Press(static_cast<frmQOptions&>(f).cmdOK);
    });
    Waehle(w, nullptr, "mnuOptions");
    ASSERT_EQ(Einheit.EinheitenModus, 1);
    ASSERT_NEAR(Einheit.VolFaktor, 1 / mEthanol, 1e-9);
    svc.fileDialog.answers.push_back({false, ImProgramm("ethanol.QC6"), 1});
    Waehle(w, "mnuData", "mnuData_SaveProject");

    Waehle(w, nullptr, "mnuStoffwahl");
    test::StoffTippen("propan");
    ASSERT_EQ(AktStoff.StoffName, "Propan");
    ASSERT_NE(AktStoff.Molmasse, mEthanol);
    EXPECT_EQ(Einheit.EinheitenModus, 1);
    EXPECT_NEAR(Einheit.VolFaktor, 1 / AktStoff.Molmasse, 1e-9);
    // The default ranges came with it, the volume one in m^3/kg of propane.
    EXPECT_NEAR(Diagramm.BereichsVorgabe.vMax, 7 * Eos.vkritCalc / AktStoff.Molmasse, 1e-6);
    EXPECT_FLOAT_EQ(Diagramm.BereichsVorgabe.pMax, static_cast<float>(1.4 * AktStoff.pkrit));

    ProjektLaden(w, "ethanol.QC6");
    ASSERT_EQ(AktStoff.StoffName, "Ethanol");
    EXPECT_NEAR(Einheit.VolFaktor, 1 / mEthanol, 1e-9);
    for (const auto& m : svc.msg.shown) EXPECT_NE(m.style & platform::vbCritical, platform::vbCritical) << m.text;
}

}  // namespace
}  // namespace qirv
