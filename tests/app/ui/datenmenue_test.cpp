#include "app/ui/datenmenue.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QMdiArea>
#include <QMessageBox>
#include <QPointer>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "app/ui/mdiqirv.h"
#include "calcsetup/ui/frmqmodell.h"
#include "session/ablage.h"
#include "core/state.h"
#include "core/trim.h"
#include "data/baq.h"
#include "data/datenbank.h"
#include "data/projekt.h"
#include "data/ui/frmqcmndlg.h"
#include "data/ui/frmqstoffwahl.h"
#include "data/ui/frmqtextedit.h"
#include "dbeditor/feldkarte.h"
#include "dbeditor/ui/frmjoback.h"
#include "dbeditor/ui/frmqbankedit.h"
#include "core/numtext.h"
#include "diagram2d/nachbarn2d.h"
#include "editors/fitdienste.h"
#include "editors/ui/frmqxyedit.h"
#include "editors/xyedit.h"
#include "editors/tprhoedit.h"
#include "editors/ui/frmtprhoedit.h"
#include "fitting/fitzustand.h"
#include "fitting/ui/frmqfitting.h"
#include "platform/forms.h"
#include "platform/mainwindow.h"
#include "platform/scripted.h"
#include "platform/ui/forms.h"
#include "platform/ui/qtservices.h"
#include "session/fensterpos.h"
#include "platform/statereset.h"
#include "session/programm.h"
#include "session/sitzung.h"
#include "stofftippen.h"
#include "support/boxbild.h"
#include "zweizeilen.h"
#include "support/modal.h"
#include "support/test_env.h"
#include "support/dienste_fake.h"

namespace qirv {
namespace {

namespace fs = std::filesystem;

class DatenMenue : public ::testing::Test {
protected:
    void SetUp() override {
        programmEnde = mdiQIRV::ProgrammEnde;
        mdiQIRV::ProgrammEnde = [] {};
        modelle.beiModelleAnwenden = [this] {
            ++angewendet;
            stoffBeimAnwenden = AktStoff.StoffName;
        };
        for (const char* n : {"QIRV.Q07", "QIRV.Q06", "SYNOM7.TXT"})
            fs::copy_file(fs::path(QIRV_PROGRAM_DIR) / n, fs::path(Prog.ProgrammVerzeichnis) / n);
    }
    void TearDown() override {
        SchliesseAlles();
        mdiQIRV::ProgrammEnde = programmEnde;
    }
    static void SchliesseAlles() {
        for (const char* n : {"frmJOBACK", "frmQBankEdit", "frmQModell", "frmTpRhoEdit", "frmQXYEdit", "frmQStoffWahl",
                              "frmQCmnDlg", "frmQTextEdit"})
            platform::UnloadForm(n);
        // The exit asks until changed data are saved or the answer is no: a
        // test's end is no user's exit.
        Daten.TpRhoGeaendert = false;
        XYEdit.XYGeaendert = false;
        StoffAenderung = {};
        mdiQIRV::UnloadDefault();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    std::string ImProgramm(const char* name) const { return (fs::path(Prog.ProgrammVerzeichnis) / name).string(); }

    // Opens the sample database `bank` (QIRV.Q07 or QIRV.Q06) from the data menu
    // and makes `stoff` current in the choice window, typed and confirmed with
    // Enter twice.
    void WaehleStoff(const char* stoff, const std::string& bank = "QIRV.Q07") {
        svc.fileDialog.answers.push_back({false, ImProgramm(bank.c_str()), 1});
        mdiQIRV::Instance().RufeAuf(bank.back() == '6' ? "mnuData_OpenBank(2)" : "mnuData_OpenBank(0)");
        test::StoffTippen(stoff);
    }

    // Twelve rows (280 K, 1 kPa, and so on) pasted into a new list from the
    // data menu's NEU and saved as `baq`; the editor stays open.
    void ZwoelfZeilenGespeichert(const std::string& baq) {
        mdiQIRV::Instance().RufeAuf("mnuData_BatchInput");
        auto& e = frmTpRhoEdit::Instance();
        std::ostringstream zeilen;
        for (int i = 0; i < 12; ++i) zeilen << 280 + 10 * i << '\t' << 1 + i << "\r\n";
        svc.clipboard.text = zeilen.str();
        e.Grid->WaehleZelle(0, TpRhoSpalteT);
        ui::Press(e.cmdClipEinfuegen);
        svc.fileDialog.answers.push_back({false, baq, 1});
        ui::Press(e.cmdBatchSave);
        ASSERT_EQ(Daten.AnzahlDatensaetze, 12);
        ASSERT_FALSE(Daten.TpRhoGeaendert);
    }

    // One point with temperature T typed into the editor opened by NEU; it
    // counts as changed and not saved.
    static void TippeEinenPunkt(const char* T) {
        mdiQIRV::Instance().RufeAuf("mnuData_BatchInput");
        auto& e = frmTpRhoEdit::Instance();
        ui::SetText(e.y[0], QString::fromLatin1(T));
        ui::Press(e.OKinput);
        ASSERT_EQ(Daten.AnzahlDatensaetze, 1);
        ASSERT_TRUE(Daten.TpRhoGeaendert);
    }

    // Runs `handeln` while the modal own file dialog waits.
    static void ImDateiDialog(std::function<void(frmQCmnDlg&)> handeln) {
        QTimer::singleShot(0, [handeln] { handeln(frmQCmnDlg::Instance()); });
    }
    static void NimmDatei(frmQCmnDlg& d, const std::string& name) {
        const auto namen = d.filOpenList->Namen();
        const auto it = std::find(namen.begin(), namen.end(), name);
        ASSERT_NE(it, namen.end()) << name;
        ui::SetListIndex(d.filOpenList, static_cast<int>(it - namen.begin()));
        ui::Press(d.cmdOpenOK);
    }

    void EthanolGespeichert(const std::string& datei);

    // A project loaded from the data menu, its path typed into the own file dialog.
    static void LadeProjektDatei(const std::string& datei) {
        ImDateiDialog([datei](frmQCmnDlg& d) {
            ui::SetText(d.txtOpenFile, QString::fromStdString(datei));
            ui::Press(d.cmdOpenOK);
        });
        mdiQIRV::Instance().RufeAuf("mnuData_LoadProject");
    }
    // The program ended and started again (the program directory kept).
    static void NeuerLauf() {
        SchliesseAlles();
        const std::string programm = Prog.ProgrammVerzeichnis;
        ResetAllProgramState();
        Prog.ProgrammVerzeichnis = programm;
    }
    // What the project status showed while `tue` ran (empty when it was not shown).
    std::string ProjektStatusBei(const std::function<void()>& tue) {
        std::string text;
        projektStatus.vorDemSchliessen = [&text](ui::Form&) {
            text = frmQTextEdit::Instance().txtEditText->toPlainText().toStdString();
        };
        tue();
        projektStatus.vorDemSchliessen = nullptr;
        return text;
    }

    platform::ScriptedServices svc;
    test::ProjektStatusSchliesser projektStatus;  // shown after every project load
    std::function<void()> programmEnde;
    test::RechenFensterAufnahme modelle;
    int angewendet = 0;
    std::string stoffBeimAnwenden;
};

TEST_F(DatenMenue, OpeningADatabaseResetsTheStateAndLeadsToTheSubstanceChoice) {
    auto& w = mdiQIRV::Instance();
    Bank.StoffIndex = 3;
    w.SetEnabled("mnuCalcMain", true);
    w.SetEnabled("mnuModel", true);
    svc.fileDialog.answers.push_back({false, ImProgramm("QIRV.Q07"), 1});
    w.Toolbar1_ButtonClick(2);
    ASSERT_EQ(svc.fileDialog.requests.size(), 1u);
    EXPECT_EQ(svc.fileDialog.requests[0].filter, "Datenbank (*.Q07)|*.Q07");
    EXPECT_EQ(Bank.DatenbankTyp, 7);
    EXPECT_EQ(Bank.StoffIndex, 0) << "the state reset ran";
    EXPECT_FALSE(w.Enabled("mnuCalcMain"));
    EXPECT_FALSE(w.Enabled("mnuModel"));
    for (const char* n : {"mnuStoffwahl", "mnuData_BatchInput", "Toolbar1(20)", "Toolbar1(26)"})
        EXPECT_TRUE(w.Enabled(n)) << n;
    EXPECT_TRUE(w.Menu("mnuStoffwahl")->isEnabled());
    ASSERT_TRUE(frmQStoffWahl::Loaded());
    EXPECT_TRUE(frmQStoffWahl::Instance().Visible());
    EXPECT_EQ(w.PanelText(1), "geladen Datenbank: QIRV.Q07");
}

TEST_F(DatenMenue, CancellingTheQ06DialogKeepsTheDatabaseAndTheState) {
    WaehleStoff("ethanol");
    ASSERT_EQ(Bank.StoffIndex, 24);
    auto& w = mdiQIRV::Instance();
    w.RufeAuf("mnuData_OpenBank(2)");  // unscripted: cancelled
    EXPECT_EQ(svc.fileDialog.requests.back().filter, "Datenbank (*.Q06)|*.Q06");
    EXPECT_EQ(Bank.DatenbankTyp, 7);
    EXPECT_EQ(Bank.StoffIndex, 24) << "no state reset";
    EXPECT_EQ(AktStoff.StoffName, "Ethanol");
}

TEST_F(DatenMenue, ChoosingASubstanceMakesItCurrent) {
    WaehleStoff("ethanol");
    EXPECT_EQ(AktStoff.StoffName, "Ethanol");
    auto& w = mdiQIRV::Instance();
    EXPECT_EQ(w.PanelText(2), "Ethanol");
    EXPECT_TRUE(w.Enabled("mnuModel"));
    EXPECT_TRUE(w.Enabled("mnuData_SaveProject"));
    EXPECT_FALSE(frmQStoffWahl::Instance().Visible());
}

// Ethanol with models, units and presets of its own, saved through tool-bar
// button 8 as `datei` with a comment.
void DatenMenue::EthanolGespeichert(const std::string& datei) {
    WaehleStoff("ethanol");
    Modell.EOSTyp = 6;
    Modell.pLVTyp = 4;
    Modell.HLVTyp = 2;
    Modell.GlobalKonzept = false;
    Einheit.EinheitenModus = 1;
    Einheit.EnergieBasis = 3;
    Option.ParameterSpeichern = true;
    Vorgabe = {420.5f, 2500, 0.25f};
    svc.fileDialog.answers.push_back({false, datei, 1});
    svc.input.answers.push_back(std::string("Ethanol, Peng-Robinson"));
    mdiQIRV::Instance().Toolbar1_ButtonClick(8);
    ASSERT_TRUE(fs::exists(datei));
}

TEST_F(DatenMenue, SavingAProjectShowsTheHintOncePerRunAndKeepsTheComment) {
    test::TempDir dir;
    const std::string datei = (dir / "Ethanol.QC6").string();
    ASSERT_NO_FATAL_FAILURE(EthanolGespeichert(datei));
    ASSERT_EQ(svc.msg.shown.size(), 1u);
    EXPECT_EQ(svc.msg.shown[0].title, "einmaliger allgemeiner Hinweis");
    EXPECT_EQ(svc.msg.shown[0].text, "Tipp:\nÜberprüfen Sie vor dem Abspeichern des Projekts\n"
                                     "die Einstellungen unter \"Modelle\" und \"Optionen\".");
    EXPECT_EQ(svc.msg.shown[0].style, platform::vbInformation);
    EXPECT_EQ(Projekt.ProjektKommentar, "Ethanol, Peng-Robinson");

    // The hint comes once per run.
    svc.msg.shown.clear();
    svc.fileDialog.answers.push_back({false, datei, 1});
    mdiQIRV::Instance().RufeAuf("mnuData_SaveProject");
    EXPECT_TRUE(svc.msg.shown.empty());
}

TEST_F(DatenMenue, ReloadingAProjectRestoresSubstanceModelsUnitsAndPresets) {
    test::TempDir dir;
    const std::string datei = (dir / "Ethanol.QC6").string();
    ASSERT_NO_FATAL_FAILURE(EthanolGespeichert(datei));
    auto& w = mdiQIRV::Instance();

    // Something else meanwhile: another substance, other models, units and presets.
    frmQStoffWahl::Instance().Show();
    ui::SetListIndex(frmQStoffWahl::Instance().StoffListe, 9);
    ui::Press(frmQStoffWahl::Instance().StoffOK);
    ASSERT_EQ(AktStoff.StoffName, "Methan");
    Modell = {};
    Einheit = {};
    Vorgabe = {};
    angewendet = 0;

    ImDateiDialog([&](frmQCmnDlg& d) {
        EXPECT_EQ(d.Caption(), "Projekt laden (*.QC6)");
        ui::SetText(d.txtOpenFile, QString::fromStdString(datei));
        ui::Press(d.cmdOpenOK);
    });
    w.Toolbar1_ButtonClick(6);
    EXPECT_EQ(AktStoff.StoffName, "Ethanol");
    EXPECT_EQ(Bank.StoffIndex, 24);
    EXPECT_EQ(Modell.EOSTyp, 6);
    EXPECT_EQ(Modell.pLVTyp, 4);
    EXPECT_EQ(Modell.HLVTyp, 2);
    EXPECT_FALSE(Modell.GlobalKonzept);
    EXPECT_EQ(Einheit.EinheitenModus, 1);
    EXPECT_EQ(Einheit.EnergieBasis, 3);
    EXPECT_EQ(Vorgabe.VorgabeT, 420.5f);
    EXPECT_EQ(Vorgabe.Vorgabep, 2500.0f);
    EXPECT_EQ(Vorgabe.Vorgabev, 0.25f);
    EXPECT_EQ(Projekt.ProjektDatei, datei);
    EXPECT_EQ(Projekt.ProjektTitel, "Ethanol.QC6");
    EXPECT_EQ(Projekt.ProjektKommentar, "Ethanol, Peng-Robinson");
    EXPECT_EQ(angewendet, 1) << "the models applied as by the model window's OK";
    EXPECT_EQ(stoffBeimAnwenden, "Ethanol");
    EXPECT_FALSE(frmQStoffWahl::Loaded()) << "taking a file closes the choice window";
    for (const char* n : {"mnuProjectStatus", "mnuStoffwahl", "mnuData_SaveProject", "Toolbar1(8)", "Toolbar1(28)",
                          "Toolbar1(11)", "cmdDatenDiagnose"})
        EXPECT_TRUE(w.Enabled(n)) << n;
}

TEST_F(DatenMenue, CancellingTheProjectDialogChangesNothing) {
    test::TempDir dir;
    WaehleStoff("ethanol");
    ProjektInhalt p = ProjektAusZustand();
    p.DatenbankPfad = ImProgramm("QIRV.Q06");
    p.CAS = "74-82-8";
    SchreibeProjektDatei((dir / "Methan.QC6").string(), p);
    Projekt.VerzeichnisProjekt = dir.str();
    ImDateiDialog([](frmQCmnDlg& d) {
        const auto namen = d.filOpenList->Namen();
        ASSERT_EQ(namen, std::vector<std::string>{"Methan.QC6"});
        ui::SetListIndex(d.filOpenList, 0);
        EXPECT_EQ(d.Text1->text(), " Methan  (74-82-8)");
        ui::Press(d.cmdOpenCancel);
    });
    mdiQIRV::Instance().RufeAuf("mnuData_LoadProject");
    EXPECT_EQ(Bank.DatenbankTyp, 7);
    EXPECT_EQ(Bank.PfadDatenbankQ06, "");
    EXPECT_EQ(AktStoff.StoffName, "Ethanol");
    EXPECT_EQ(Bank.StoffIndex, 24);
    EXPECT_EQ(angewendet, 0) << "no project loaded, no models applied";
}

TEST_F(DatenMenue, TheLastRunIsWrittenAtExitAndLoadsAgain) {
    WaehleStoff("ethanol");
    Modell.EOSTyp = 4;
    Einheit.EinheitenModus = 2;
    mdiQIRV::Instance().RufeAuf("mnuData_Exit");
    ASSERT_TRUE(fs::exists(ImProgramm("QirvLastSession.QC6")));
    EXPECT_TRUE(svc.input.asked.empty()) << "no comment asked";
    SchliesseAlles();

    // A new run: everything as at a start.
    const std::string programm = Prog.ProgrammVerzeichnis;
    ResetAllProgramState();
    Prog.ProgrammVerzeichnis = programm;
    auto& w = mdiQIRV::Instance();
    ASSERT_EQ(Bank.DatenbankTyp, 0);
    angewendet = 0;
    Option.FitYSpalte = 3;
    w.Toolbar1_ButtonClick(4);
    EXPECT_EQ(Option.FitYSpalte, 1);
    EXPECT_EQ(Bank.DatenbankTyp, 7);
    EXPECT_EQ(AktStoff.StoffName, "Ethanol");
    EXPECT_EQ(Modell.EOSTyp, 4);
    EXPECT_EQ(Einheit.EinheitenModus, 2);
    EXPECT_TRUE(Projekt.IstLetzteSitzung);
    // Presets were not saved: they come from the critical data.
    EXPECT_EQ(Vorgabe.VorgabeT, static_cast<float>(AktStoff.Tkrit));
    EXPECT_EQ(Vorgabe.Vorgabep, static_cast<float>(AktStoff.pkrit));
    EXPECT_EQ(angewendet, 1);
    EXPECT_TRUE(w.Enabled("mnuStoffwahl"));
    EXPECT_TRUE(w.Enabled("mnuData_SaveProject"));
}

// Where the program directory is read-only the last run lives in the user's folder.
TEST_F(DatenMenue, TheLastRunInTheUsersFolderIsWrittenAndLoadedThere) {
    test::TempDir benutzer;
    Ablage.Verzeichnis = benutzer.str();
    WaehleStoff("ethanol");
    mdiQIRV::Instance().RufeAuf("mnuData_Exit");
    ASSERT_TRUE(fs::exists(benutzer.path() / "QirvLastSession.QC6"));
    EXPECT_FALSE(fs::exists(ImProgramm("QirvLastSession.QC6")));
    SchliesseAlles();

    const std::string programm = Prog.ProgrammVerzeichnis;
    ResetAllProgramState();
    Prog.ProgrammVerzeichnis = programm;
    Ablage.Verzeichnis = benutzer.str();
    mdiQIRV::Instance().Toolbar1_ButtonClick(4);
    EXPECT_EQ(AktStoff.StoffName, "Ethanol");
    EXPECT_TRUE(Projekt.IstLetzteSitzung);
}

// A run that could not write into the program directory left its last run in
// the user's folder; the next one, with the directory writable again, loads
// whichever of the two was written last.
TEST_F(DatenMenue, TheLastRunLoadedIsTheNewerOfTheProgramDirectorysAndTheUsersFolders) {
    test::TempDir benutzer;
    const std::string wasser = test::ReadFile(fs::path(QIRV_SAMPLES_DIR) / "Beispiel.QC6");
    std::string ethanol = wasser;
    ethanol.replace(ethanol.find("7732-18-5"), 9, "64-17-5  ");
    const auto jetzt = fs::file_time_type::clock::now();
    struct Fall {
        bool benutzerNeuer;
        const char* stoff;
    };
    for (const Fall f : {Fall{true, "Ethanol"}, Fall{false, "Wasser"}}) {
        const fs::path imProgramm = ImProgramm("QirvLastSession.QC6"), imBenutzer = benutzer / "QirvLastSession.QC6";
        test::WriteFile(imProgramm, wasser);
        test::WriteFile(imBenutzer, ethanol);
        fs::last_write_time(f.benutzerNeuer ? imProgramm : imBenutzer, jetzt - std::chrono::hours(2));
        fs::last_write_time(f.benutzerNeuer ? imBenutzer : imProgramm, jetzt - std::chrono::hours(1));
        Ablage = {};
        Ablage.BenutzerOrdner = benutzer.str();
        mdiQIRV::Instance().Toolbar1_ButtonClick(4);
        EXPECT_EQ(AktStoff.StoffName, f.stoff) << "user's file newer: " << f.benutzerNeuer;
        EXPECT_TRUE(Projekt.IstLetzteSitzung);
        SchliesseAlles();
    }
}

// Presets saved with the last run come back as they were; only a preset of 0
// takes the critical data (v: the cubic equation's critical volume).
TEST_F(DatenMenue, TheLastRunKeepsItsSavedPresetsAndFillsOnlyZeroOnes) {
    struct Fall {
        const char* was;
        Vorgaben gespeichert;
        bool T, p, v;  // which keep the saved value
    };
    const Fall faelle[] = {
        {"every preset saved", {420.5f, 2500, 0.25f}, true, true, true},
        {"only v saved", {0, 0, 0.25f}, false, false, true},
        {"v saved as 0", {420.5f, 2500, 0}, true, true, false},
    };
    const std::string programm = Prog.ProgrammVerzeichnis;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        WaehleStoff("ethanol");
        Modell.EOSTyp = 4;  // Redlich-Kwong
        Option.ParameterSpeichern = true;
        Vorgabe = f.gespeichert;
        mdiQIRV::Instance().RufeAuf("mnuData_Exit");
        ASSERT_TRUE(fs::exists(ImProgramm("QirvLastSession.QC6")));
        SchliesseAlles();

        ResetAllProgramState();
        Prog.ProgrammVerzeichnis = programm;
        mdiQIRV::Instance().Toolbar1_ButtonClick(4);
        ASSERT_EQ(AktStoff.StoffName, "Ethanol");
        ASSERT_EQ(Modell.EOSTyp, 4);
        const float vkrit = static_cast<float>(Eos.vkritCalc);
        ASSERT_GT(vkrit, 0);
        ASSERT_NE(vkrit, 0.25f);
        EXPECT_EQ(Vorgabe.VorgabeT, f.T ? f.gespeichert.VorgabeT : static_cast<float>(AktStoff.Tkrit));
        EXPECT_EQ(Vorgabe.Vorgabep, f.p ? f.gespeichert.Vorgabep : static_cast<float>(AktStoff.pkrit));
        EXPECT_EQ(Vorgabe.Vorgabev, f.v ? f.gespeichert.Vorgabev : vkrit)
            << "saved v " << f.gespeichert.Vorgabev << ", v(cr) " << vkrit;
        SchliesseAlles();
    }
}

// The points "letzte Sitzung laden" reads from the last run's data file are
// those of the file: neither a project save nor the exit asks to save them,
// also where changed points stood before and "Nein" dropped them.
TEST_F(DatenMenue, PointsOfTheLastRunsDataFileCountAsSaved) {
    WaehleStoff("ethanol");
    ASSERT_NO_FATAL_FAILURE(test::TippeZweiZeilen());
    svc.msg.answers.push_back(platform::vbYes);
    svc.fileDialog.answers.push_back({false, ImProgramm("ethanol.BAQ"), 1});
    mdiQIRV::Instance().RufeAuf("mnuData_Exit");
    ASSERT_EQ(test::CrLfZeilen(test::ReadFile(ImProgramm("QirvLastSession.QC6"))).at(3), "ethanol.BAQ");

    // A new run with points of another substance typed and not saved.
    NeuerLauf();
    WaehleStoff("methan");
    auto& w = mdiQIRV::Instance();
    ASSERT_NO_FATAL_FAILURE(TippeEinenPunkt("150"));
    svc.msg.shown.clear();
    svc.msg.answers.push_back(platform::vbNo);
    w.RufeAuf("mnuData_LoadLastSession");
    ASSERT_EQ(svc.msg.shown.size(), 1u);
    EXPECT_EQ(svc.msg.shown[0].text, "Die Daten wurden nach Änderung noch nicht gespeichert.\n\njetzt in *.BAQ speichern?");
    ASSERT_EQ(AktStoff.StoffName, "Ethanol");
    ASSERT_EQ(Daten.AnzahlDatensaetze, 2);
    EXPECT_EQ(Daten.Datenpunkt[1].T, 300.5) << "the file's points";

    // Were they asked about, "Abbrechen" would keep the project from being
    // saved and "Nein" end the exit's question.
    svc.msg.shown.clear();
    svc.msg.answers = {platform::vbCancel, platform::vbNo};
    Hinweis.ProjektSpeichernHinweis = false;
    svc.fileDialog.answers.push_back({false, ImProgramm("Ethanol.QC6"), 1});
    svc.input.answers.push_back(std::string("Ethanol"));
    w.RufeAuf("mnuData_SaveProject");
    EXPECT_TRUE(fs::exists(ImProgramm("Ethanol.QC6")));
    w.RufeAuf("mnuData_Exit");
    for (const auto& m : svc.msg.shown) ADD_FAILURE() << "asked: " << m.text;
}

// The CAS-RN changed in the substance data editor and taken over, not
// written: the save asks about it first, and the project saved without it
// still finds its substance (the load dialog's preview says so).
TEST_F(DatenMenue, ACasRnChangedInTheEditorLeavesAProjectThatLoads) {
    WaehleStoff("ethanol");
    auto& w = mdiQIRV::Instance();
    w.RufeAuf("mnuData_EditDatenbank");
    auto& e = frmQBankEdit::Instance();
    QLineEdit* cas = e.DD[static_cast<size_t>(dd::CAS)];
    cas->selectAll();
    QTest::keyClicks(cas, "1111-11-1");
    ui::Press(e.OK);
    QCoreApplication::processEvents();
    ASSERT_EQ(AktStoff.CASNr.rfind("1111-11-1", 0), 0u) << AktStoff.CASNr;

    test::TempDir dir;
    std::string datei = (dir / "Ethanol.QC6").string();
    svc.msg.shown.clear();
    svc.msg.answers = {platform::vbNo};
    Hinweis.ProjektSpeichernHinweis = false;
    svc.fileDialog.answers.push_back({false, datei, 1});
    w.RufeAuf("mnuData_SaveProject");
    ASSERT_TRUE(fs::exists(datei));
    ASSERT_FALSE(svc.msg.shown.empty()) << "saved without a word";
    EXPECT_EQ(svc.msg.shown[0].title, "Projekt speichern");

    std::string datum, stoff, kommentar, bankPfad, baq;
    int anzahl = 0;
    bool bankOk = false, stoffOk = false;
    LeseProjektKopf(datei, datum, stoff, kommentar, bankPfad, baq, anzahl, bankOk, stoffOk);
    EXPECT_TRUE(bankOk);
    EXPECT_TRUE(stoffOk);
    EXPECT_EQ(stoff, "Ethanol  (64-17-5)");
}

TEST_F(DatenMenue, WithoutALastRunNothingChanges) {
    auto& w = mdiQIRV::Instance();
    Option.FitYSpalte = 3;
    w.SetEnabled("mnuStoffwahl", false);
    w.RufeAuf("mnuData_LoadLastSession");
    EXPECT_EQ(Option.FitYSpalte, 3) << "the pair the experimental-point editor shows";
    EXPECT_FALSE(w.Enabled("mnuStoffwahl"));
    EXPECT_EQ(Bank.DatenbankTyp, 0);
    EXPECT_EQ(angewendet, 0);
    ASSERT_EQ(svc.msg.shown.size(), 1u) << "the loader names the missing file";
    EXPECT_NE(svc.msg.shown[0].text.find("QirvLastSession.QC6"), std::string::npos);
}

TEST_F(DatenMenue, NewExperimentalDataNeedASubstanceAndAskBeforeDiscardingPoints) {
    mdiQIRV::Instance();
    mnuData_BatchInput_Click();
    ASSERT_EQ(svc.msg.shown.size(), 1u);
    EXPECT_EQ(svc.msg.shown[0].text,
              "Erst Stoff wählen oder Projekt laden;\nerst danach können Sie exper. Daten sichten oder laden.");
    EXPECT_EQ(svc.msg.shown[0].title, "freundlicher Hinweis");
    EXPECT_EQ(svc.msg.shown[0].style, platform::vbExclamation);

    Bank.StoffIndex = 4;
    Daten.Datenpunkt.resize(7);
    Daten.AnzahlDatensaetze = 6;
    Auftrag.TpRhoGeladen = false;
    // Enter answers "Nein".
    mnuData_BatchInput_Click();
    EXPECT_EQ(svc.msg.shown.back().text,
              "Es wird Daten-Neueingabe erwartet;\nder vorhandene Datensatz wird gelöscht.\n\nMöchten Sie das?");
    EXPECT_EQ(svc.msg.shown.back().title, "Warnung");
    EXPECT_EQ(svc.msg.shown.back().style, platform::vbYesNo | platform::vbExclamation | platform::vbDefaultButton2);
    EXPECT_EQ(Daten.AnzahlDatensaetze, 6);
    EXPECT_FALSE(Auftrag.TpRhoGeladen);
    // Reopened on the points, whatever the answer.
    ASSERT_TRUE(frmTpRhoEdit::Loaded());
    EXPECT_TRUE(frmTpRhoEdit::Instance().Visible());
    EXPECT_EQ(frmTpRhoEdit::Instance().Grid->Zeilen(), 6);

    platform::MainWindow().SetEnabled("mnuData_BatchEdit", true);
    svc.msg.answers.push_back(platform::vbYes);
    mnuData_BatchInput_Click();
    EXPECT_EQ(Daten.AnzahlDatensaetze, 0);
    EXPECT_TRUE(Auftrag.TpRhoGeladen);
    EXPECT_FALSE(platform::MainWindow().Enabled("mnuData_BatchEdit"));
    EXPECT_FALSE(platform::MainWindow().Enabled("Toolbar1(22)"));
    ASSERT_TRUE(frmTpRhoEdit::Loaded());
    EXPECT_EQ(frmTpRhoEdit::Instance().Grid->Zeilen(), 1) << "the empty list";
}

// Nein to a new input drops nothing: the open editor keeps the input line as
// typed, the value not yet taken into the list.
TEST_F(DatenMenue, NeinToANewInputKeepsTheOpenEditorWithWhatWasTypedInIt) {
    mdiQIRV::Instance();
    Bank.StoffIndex = 4;
    Daten.Datenpunkt.resize(7);
    Daten.AnzahlDatensaetze = 6;
    mnuData_BatchEdit_Click();
    ASSERT_TRUE(frmTpRhoEdit::Loaded());
    auto& e = frmTpRhoEdit::Instance();
    e.y[0]->setFocus();
    e.y[0]->selectAll();
    QTest::keyClick(e.y[0], Qt::Key_Backspace);
    QTest::keyClicks(e.y[0], "350");
    ASSERT_EQ(e.y[0]->text().toStdString(), "350");

    mnuData_BatchInput_Click();  // Enter answers "Nein"
    EXPECT_EQ(svc.msg.shown.back().title, "Warnung");
    ASSERT_TRUE(frmTpRhoEdit::Loaded());
    auto& nach = frmTpRhoEdit::Instance();
    EXPECT_EQ(nach.y[0]->text().toStdString(), "350");
    EXPECT_EQ(&nach, &e) << "the same editor, not one loaded anew";
    EXPECT_TRUE(nach.Visible());
    EXPECT_EQ(Daten.AnzahlDatensaetze, 6);
}

// Points typed into the new list after a Yes are kept when the new-data item
// is chosen again and answered No, and when the editor is opened to view them.
TEST_F(DatenMenue, PointsTypedIntoANewListSurviveTheNextOpenings) {
    auto& w = mdiQIRV::Instance();
    Bank.StoffIndex = 4;
    Daten.Datenpunkt.resize(3);
    Daten.AnzahlDatensaetze = 2;
    for (const char* n : {"mnuData_BatchInput", "Toolbar1(20)", "Toolbar1(22)"}) w.SetEnabled(n, true);
    svc.msg.answers.push_back(platform::vbYes);
    w.Toolbar1_ButtonClick(20);
    auto& e = frmTpRhoEdit::Instance();
    ASSERT_EQ(Daten.AnzahlDatensaetze, 0);
    for (const char* T : {"300", "310"}) {
        ui::SetText(e.y[0], QString::fromLatin1(T));
        ui::Press(e.OKinput);
    }
    ui::Press(e.Edit_OK);
    EXPECT_TRUE(w.Menu("mnuData_BatchEdit")->isEnabled());
    EXPECT_TRUE(w.Knopf(22)->isEnabled());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    svc.msg.answers.push_back(platform::vbNo);
    w.Menu("mnuData_BatchInput")->trigger();
    EXPECT_EQ(Daten.AnzahlDatensaetze, 2);
    EXPECT_EQ(frmTpRhoEdit::Instance().Grid->Zeilen(), 2);
    EXPECT_EQ(Daten.Datenpunkt[2].T, 310);
    platform::UnloadForm("frmTpRhoEdit");
    w.Toolbar1_ButtonClick(22);
    ASSERT_TRUE(frmTpRhoEdit::Loaded());
    EXPECT_EQ(frmTpRhoEdit::Instance().Grid->Zeilen(), 2);
}

TEST_F(DatenMenue, TheFittingToolFromTheDataMenuDropsThePointCount) {
    Daten.AnzahlDatensaetze = 8;
    mnuFitting_Click();
    EXPECT_EQ(Daten.AnzahlDatensaetze, 8);
    mnuData_Fitting_Click();
    EXPECT_EQ(Daten.AnzahlDatensaetze, 0);

    Daten.Datenpunkt.resize(9);
    Daten.AnzahlDatensaetze = 8;
    Auftrag.TpRhoGeladen = true;
    mnuData_BatchEdit_Click();
    EXPECT_FALSE(Auftrag.TpRhoGeladen);
    ASSERT_TRUE(frmTpRhoEdit::Loaded());
    EXPECT_EQ(frmTpRhoEdit::Instance().Grid->Zeilen(), 8);
    mnuData_Joback_Click(1);
    EXPECT_EQ(Auftrag.JobackModus, 1);
}

TEST_F(DatenMenue, TheXYEditorKeepsItsPointsWhileHiddenAndAProjectLoadEmptiesIt) {
    test::TempDir dir;
    WaehleStoff("ethanol");
    auto& w = mdiQIRV::Instance();
    const std::string datei = (dir / "Ethanol.QC6").string();
    svc.fileDialog.answers.push_back({false, datei, 1});
    svc.input.answers.push_back(std::string("Ethanol"));
    w.RufeAuf("mnuData_SaveProject");
    ASSERT_TRUE(fs::exists(datei));
    svc.msg.shown.clear();

    // The editor learns the fitting tool's count of inactive points from the program's own service.
    Fit.NFitPunkte = 2;
    EXPECT_EQ(FitFenster().NFitPunkte(), 2);
    Fit.NFitPunkte = 0;

    w.RufeAuf("mnuData_EditXY");
    ASSERT_TRUE(frmQXYEdit::Loaded());
    auto& e = frmQXYEdit::Instance();
    EXPECT_TRUE(e.Visible());
    ui::SetText(e.y[0], "1.5");
    ui::Press(e.OKinput);
    EXPECT_TRUE(w.Enabled("mnuCopy2"));
    svc.msg.answers.push_back(platform::vbNo);
    ui::Press(e.cmdEsc);
    EXPECT_FALSE(e.Visible());
    w.Toolbar1_ButtonClick(26);
    EXPECT_TRUE(e.Visible());
    EXPECT_EQ(XYEdit.NXYPunkte, 1);
    ASSERT_EQ(svc.msg.shown.size(), 1u);
    // The 2D window opens it through the access the main window's load plugged in.
    e.Hide();
    ASSERT_TRUE(XYEditorVorhanden());
    EXPECT_TRUE(XYEditor2D().Geladen());
    XYEditor2D().Zeigen();
    EXPECT_TRUE(e.Visible());

    // The project load unloads the editor, asking first for its changed points.
    ImDateiDialog([&](frmQCmnDlg& d) {
        ui::SetText(d.txtOpenFile, QString::fromStdString(datei));
        ui::Press(d.cmdOpenOK);
    });
    svc.msg.answers.push_back(platform::vbNo);
    w.RufeAuf("mnuData_LoadProject");
    ASSERT_EQ(svc.msg.shown.size(), 2u);
    EXPECT_EQ(svc.msg.shown[1].text, "Die Daten wurden noch nicht gespeichert.\n\nJetzt speichern?");
    EXPECT_FALSE(frmQXYEdit::Loaded());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    w.RufeAuf("mnuData_EditXY");
    EXPECT_EQ(XYEdit.NXYPunkte, 0);
    EXPECT_EQ(frmQXYEdit::Instance().Grid->Zeilen(), 1);
}

// Changed experimental points are offered for saving before a project load
// replaces them: Cancel keeps the editor, its points and the substance; Yes
// saves them as points of the substance they were measured for, then the
// project loads.
TEST_F(DatenMenue, AProjectLoadAsksForChangedExperimentalPointsFirst) {
    test::TempDir dir;
    WaehleStoff("ethanol");
    ProjektInhalt p = ProjektAusZustand();
    p.CAS = "74-82-8";
    const std::string projekt = (dir / "Methan.QC6").string();
    SchreibeProjektDatei(projekt, p);
    const std::string vorher = Projekt.ProjektDatei;
    auto& w = mdiQIRV::Instance();
    ASSERT_NO_FATAL_FAILURE(test::TippeZweiZeilen());
    ASSERT_EQ(Daten.AnzahlDatensaetze, 2);
    ASSERT_TRUE(Daten.TpRhoGeaendert);
    const auto werte = [] {
        std::vector<std::pair<double, double>> w;
        for (int i = 1; i <= Daten.AnzahlDatensaetze; ++i)
            w.emplace_back(Daten.Datenpunkt.at(static_cast<size_t>(i)).T, Daten.Datenpunkt.at(static_cast<size_t>(i)).p);
        return w;
    };
    const auto getippt = werte();
    const auto lade = [&] {
        ImDateiDialog([&](frmQCmnDlg& d) {
            ui::SetText(d.txtOpenFile, QString::fromStdString(projekt));
            ui::Press(d.cmdOpenOK);
        });
        w.RufeAuf("mnuData_LoadProject");
    };
    const char* const frage = "Die Daten wurden nach Änderung noch nicht gespeichert.\n\njetzt in *.BAQ speichern?";
    svc.msg.shown.clear();
    angewendet = 0;

    svc.msg.answers.push_back(platform::vbCancel);
    lade();
    ASSERT_EQ(svc.msg.shown.size(), 1u);
    EXPECT_EQ(svc.msg.shown[0].text, frage);
    EXPECT_EQ(AktStoff.StoffName, "Ethanol");
    EXPECT_EQ(Bank.StoffIndex, 24);
    EXPECT_EQ(angewendet, 0);
    EXPECT_EQ(Projekt.ProjektDatei, vorher);
    ASSERT_TRUE(frmTpRhoEdit::Loaded());
    EXPECT_EQ(frmTpRhoEdit::Instance().Grid->Zeilen(), 2);
    EXPECT_EQ(werte(), getippt);
    EXPECT_TRUE(Daten.TpRhoGeaendert);

    // Yes and saved; the project has no data file, and the points are not kept.
    svc.msg.shown.clear();
    svc.msg.answers = {platform::vbYes, platform::vbNo};
    const std::string baq = (dir / "ethanol.BAQ").string();
    svc.fileDialog.answers.push_back({false, baq, 1});
    lade();
    ASSERT_EQ(svc.msg.shown.size(), 2u);
    EXPECT_EQ(svc.msg.shown[0].text, frage);
    EXPECT_EQ(svc.msg.shown[1].title, "exper. Daten");
    EXPECT_EQ(AktStoff.StoffName, "Methan");
    EXPECT_EQ(angewendet, 1);
    EXPECT_EQ(Projekt.ProjektDatei, projekt);
    EXPECT_FALSE(frmTpRhoEdit::Loaded());
    EXPECT_EQ(Daten.AnzahlDatensaetze, 0);
    const auto zeilen = test::CrLfZeilen(test::ReadFile(baq));
    ASSERT_GE(zeilen.size(), 3u);
    EXPECT_EQ(zeilen[2].substr(0, 13), "64-17-5     ;") << "saved while ethanol was current";
    svc.msg.answers = {platform::vbYes};  // data of another substance: load anyway
    bool ok = false;
    LadeBatchFile(baq, ok, false);
    ASSERT_TRUE(ok);
    EXPECT_EQ(werte(), getippt);
}

// The rows of a project's data file open in their editor from the data menu,
// as from the tool bar; also after another substance was chosen keeping them,
// whose reset switches the tool bar's button off.
TEST_F(DatenMenue, AProjectsDataFileOpensInItsEditorFromTheMenuAlsoUnderAnotherSubstance) {
    test::TempDir dir;
    WaehleStoff("ethanol");
    const std::string baq = (dir / "ethanol.BAQ").string();
    std::ofstream(baq, std::ios::binary) << "03-14-2025\r\nzwei Punkte\r\n64-17-5     ;Ethanol\r\n2\r\n"
                                            "300\r\n8.8\r\n0.16\r\n780\r\n42000\r\n112\r\n"
                                            "320\r\n25\r\n0.43\r\n760\r\n41000\r\n118\r\n";
    ProjektInhalt p = ProjektAusZustand();
    p.BAQDatei = baq;
    const std::string projekt = (dir / "Ethanol.QC6").string();
    SchreibeProjektDatei(projekt, p);
    auto& w = mdiQIRV::Instance();
    ASSERT_FALSE(w.Enabled("mnuData_BatchEdit"));

    LadeProjektDatei(projekt);
    ASSERT_EQ(Daten.AnzahlDatensaetze, 2);
    EXPECT_TRUE(w.Enabled("Toolbar1(22)"));
    EXPECT_TRUE(w.Enabled("mnuData_BatchEdit"));

    // Another substance, "Nein" to dropping the rows.
    svc.msg.answers = {platform::vbNo};
    w.RufeAuf("mnuStoffwahl");
    test::StoffTippen("wasser");
    ASSERT_EQ(AktStoff.StoffName, "Wasser");
    ASSERT_EQ(Daten.AnzahlDatensaetze, 2);
    ASSERT_TRUE(w.Enabled("mnuData_BatchEdit"));
    w.RufeAuf("mnuData_BatchEdit");
    ASSERT_TRUE(frmTpRhoEdit::Loaded());
    auto& e = frmTpRhoEdit::Instance();
    EXPECT_EQ(e.Grid->Zeilen(), 2);
    EXPECT_EQ(Daten.Datenpunkt.at(2).T, 320);
}

// Points the state reset keeps stay changed: viewed in the editor again and
// at the exit they are still offered for saving.
TEST_F(DatenMenue, ChangedPointsKeptForANewSubstanceAreStillOfferedAtTheExit) {
    WaehleStoff("ethanol");
    auto& w = mdiQIRV::Instance();
    ASSERT_NO_FATAL_FAILURE(TippeEinenPunkt("300"));

    // Another database and substance (two state resets); the points are kept.
    svc.msg.answers.push_back(platform::vbNo);
    WaehleStoff("methan");
    ASSERT_EQ(svc.msg.shown.back().text, "Neuer Stoff wurde gewählt.\nGeladene exper. Daten jetzt löschen?\n\n"
                                         "Die geladenen exper. Daten gehören zu Ethanol, nicht zu Methan.");
    EXPECT_EQ(AktStoff.StoffName, "Methan");
    EXPECT_FALSE(frmTpRhoEdit::Loaded());
    EXPECT_EQ(Daten.AnzahlDatensaetze, 1);
    EXPECT_TRUE(Daten.TpRhoGeaendert);

    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    w.RufeAuf("mnuData_BatchEdit");
    ASSERT_TRUE(frmTpRhoEdit::Loaded());
    EXPECT_EQ(frmTpRhoEdit::Instance().Grid->Zeilen(), 1);
    EXPECT_TRUE(Daten.TpRhoGeaendert);

    svc.msg.shown.clear();
    svc.msg.answers.push_back(platform::vbNo);
    w.RufeAuf("mnuData_Exit");
    ASSERT_FALSE(svc.msg.shown.empty());
    EXPECT_EQ(svc.msg.shown[0].text, "Die experimentellen Daten wurden geändert und nicht gespeichert.\n\nJetzt speichern?");
}

// The program's own message boxes in place of the scripted ones while it
// lives. `handeln` works the first box; one after it fails the test and is
// rejected, so that the test cannot wait for ever.
class EchteMeldungen {
public:
    explicit EchteMeldungen(std::function<void(QMessageBox&)> handeln) : alt_(platform::Svc().msg) {
        platform::Svc().msg = &qt_;
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this, handeln] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || box == letzte_) return;
            letzte_ = box;
            if (++gezeigt == 1) {
                handeln(*box);
            } else {
                ADD_FAILURE() << "another message box: " << box->text().toStdString();
                box->reject();
            }
        });
        timer_.start();
    }
    ~EchteMeldungen() { platform::Svc().msg = alt_; }
    EchteMeldungen(const EchteMeldungen&) = delete;
    EchteMeldungen& operator=(const EchteMeldungen&) = delete;
    int gezeigt = 0;

private:
    platform::QtMessages qt_;
    platform::MessageService* alt_;
    QTimer timer_;
    QPointer<QMessageBox> letzte_;
};

// The exit's question about unsaved points has "Ja" and "Nein" only: Esc and
// the close box leave it open (they answered "Nein", and the points were
// gone with the program); "Ja" then saves them.
TEST_F(DatenMenue, EscAtTheExitsQuestionLeavesItOpenAndLosesNoPoints) {
    test::TempDir dir;
    WaehleStoff("ethanol");
    auto& w = mdiQIRV::Instance();
    ASSERT_NO_FATAL_FAILURE(test::TippeZweiZeilen());
    ASSERT_EQ(Daten.AnzahlDatensaetze, 2);
    int beendet = 0;
    mdiQIRV::ProgrammEnde = [&beendet] { ++beendet; };
    const std::string baq = (dir / "ethanol.BAQ").string();
    svc.fileDialog.requests.clear();
    svc.fileDialog.answers.push_back({false, baq, 1});

    std::vector<bool> offen;  // after Esc, after the close box
    EchteMeldungen meldungen([&](QMessageBox& box) {
        EXPECT_EQ(box.text().toStdString(),
                  "Die experimentellen Daten wurden geändert und nicht gespeichert.\n\nJetzt speichern?");
        QWidget* fokus = box.focusWidget();  // a user's key goes there first, then to the box
        QTest::keyClick(fokus ? fokus : &box, Qt::Key_Escape);
        offen.push_back(box.isVisible());
        if (!box.isVisible()) return;
        box.close();
        offen.push_back(box.isVisible());
        if (!box.isVisible()) return;
        for (QAbstractButton* b : box.buttons()) {
            if (b->text() != QStringLiteral("&Ja")) continue;
            b->click();
            return;
        }
        ADD_FAILURE() << "no button Ja";
        box.reject();
    });
    w.RufeAuf("mnuData_Exit");
    EXPECT_EQ(meldungen.gezeigt, 1);
    EXPECT_EQ(offen, (std::vector<bool>{true, true})) << "Esc or the close box answered the question";
    EXPECT_EQ(beendet, 1);
    ASSERT_TRUE(fs::exists(baq)) << "the points were not saved";
    ASSERT_EQ(svc.fileDialog.requests.size(), 1u) << "Ja: the save dialog";
    EXPECT_EQ(svc.fileDialog.requests[0].title, "experimentelle Daten speichern als Textdatei *.BAQ");
    const auto zeilen = test::CrLfZeilen(test::ReadFile(baq));
    ASSERT_GE(zeilen.size(), 11u);
    EXPECT_EQ(zeilen[3], "2");
    EXPECT_EQ(zeilen[4], "300.5");
    EXPECT_EQ(zeilen[10], "310.25");
}

// A project's substance changes only by the choice window's OK: an entry
// clicked and "Abbrechen <Esc>" leave the project status, the project saved
// and its reload, and the substance data editor's database values with the
// current substance, in a database of either kind.
TEST_F(DatenMenue, AnEntryClickedAndCancelledLeavesTheCurrentSubstance) {
    test::TempDir dir;
    for (const std::string bank : {"QIRV.Q07", "QIRV.Q06"}) {
        SCOPED_TRACE(bank);
        NeuerLauf();
        auto& w = mdiQIRV::Instance();
        w.Show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w, test::Frist(5000)));

        // A project with nitrogen, loaded.
        WaehleStoff("stickstoff", bank);
        ASSERT_EQ(Bank.DatenbankTyp, bank.back() - '0');
        const std::string stickstoff = (dir / ("Stickstoff" + bank.substr(5) + ".QC6")).string();
        SchreibeProjektDatei(stickstoff, ProjektAusZustand());
        LadeProjektDatei(stickstoff);
        ASSERT_EQ(AktStoff.StoffName, "Stickstoff");

        // Oxygen clicked and loaded with "Weiter".
        w.RufeAuf("mnuStoffwahl");
        auto& wahl = frmQStoffWahl::Instance();
        ASSERT_TRUE(wahl.Visible());
        ASSERT_NO_FATAL_FAILURE(test::KlickeStoff(wahl, "Sauerstoff"));
        QTest::mouseClick(wahl.StoffOK, Qt::LeftButton);
        ASSERT_EQ(AktStoff.StoffName, "Sauerstoff");
        const float ptripelSauerstoff = AktStoff.ptripel;

        // Nitrogen clicked, then "Abbrechen <Esc>".
        w.RufeAuf("mnuStoffwahl");
        ASSERT_TRUE(wahl.Visible());
        ASSERT_NO_FATAL_FAILURE(test::KlickeStoff(wahl, "Stickstoff"));
        QTest::mouseClick(wahl.ESC, Qt::LeftButton);
        ASSERT_FALSE(frmQStoffWahl::Loaded());
        EXPECT_EQ(w.PanelText(2), "Sauerstoff");

        const std::string status = ProjektStatusBei([&w] { w.RufeAuf("mnuProjectStatus"); });
        EXPECT_NE(status.find("\n    Sauerstoff  O2 7782-44-7\n"), std::string::npos) << status;

        // The editor's "aus Datenbank" takes the current substance's triple-point pressure.
        w.RufeAuf("mnuData_EditDatenbank");
        auto& editor = frmQBankEdit::Instance();
        QTabBar* reiter = editor.SSTab1->tabBar();
        QTest::mouseClick(reiter, Qt::LeftButton, {}, reiter->tabRect(0).center());
        ASSERT_TRUE(editor.optpSL[0]->isVisible());
        // On its round mark: the button takes clicks on its mark and caption only.
        QTest::mouseClick(editor.optpSL[0], Qt::LeftButton, {}, QPoint(6, editor.optpSL[0]->height() / 2));
        EXPECT_EQ(editor.DD[dd::ptripel]->text().toStdString(), Str(ptripelSauerstoff));
        platform::UnloadForm("frmQBankEdit");

        // Saved with its presets, and loaded in a new run.
        Option.ParameterSpeichern = true;
        const std::string sauerstoff = (dir / ("Sauerstoff" + bank.substr(5) + ".QC6")).string();
        svc.fileDialog.answers.push_back({false, sauerstoff, 1});
        svc.input.answers.push_back(std::string("Sauerstoff"));
        w.RufeAuf("mnuData_SaveProject");
        const auto zeilen = test::CrLfZeilen(test::ReadFile(sauerstoff));
        ASSERT_GE(zeilen.size(), 8u);
        EXPECT_EQ(zeilen[5], "7782-44-7   ");
        EXPECT_EQ(zeilen[6], "154.581");
        EXPECT_EQ(zeilen[7], "5043");

        NeuerLauf();
        LadeProjektDatei(sauerstoff);
        EXPECT_EQ(AktStoff.StoffName, "Sauerstoff");
        EXPECT_EQ(Vorgabe.VorgabeT, static_cast<float>(AktStoff.Tkrit));
        EXPECT_EQ(Vorgabe.Vorgabep, static_cast<float>(AktStoff.pkrit));
    }
}

// The isochore's preset v of a substance chosen is its own critical volume
// under the equation of state applied for it, never the one chosen before:
// the project status shows it as v(crit.) and a saved project writes it.
TEST_F(DatenMenue, TheIsochorePresetIsTheNewSubstancesCriticalVolume) {
    test::TempDir dir;
    const struct {
        const char* vorher;
        const char* neu;
        const char* v;  // the new substance's v(cr) with Peng-Robinson, m^3/kmol
    } faelle[] = {
        {"Stickstoff", "Sauerstoff", ".07834435"},
        {"Methan", "Ammoniak", ".09121943"},
    };
    Hinweis.ProjektSpeichernHinweis = false;
    Option.ParameterSpeichern = true;
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.neu);
        auto& w = mdiQIRV::Instance();
        Modell.EOSTyp = 6;  // Peng-Robinson
        WaehleStoff(f.vorher);
        ASSERT_EQ(AktStoff.StoffName, f.vorher);
        ASSERT_EQ(Modell.EOSTyp, 6);
        const double vVorher = Eos.vkritCalc;
        EXPECT_EQ(Vorgabe.Vorgabev, static_cast<float>(vVorher)) << "the first choice of a run too";

        w.RufeAuf("mnuStoffwahl");
        auto& wahl = frmQStoffWahl::Instance();
        ASSERT_NO_FATAL_FAILURE(test::KlickeStoff(wahl, f.neu));
        QTest::mouseClick(wahl.StoffOK, Qt::LeftButton);
        ASSERT_EQ(AktStoff.StoffName, f.neu);
        ASSERT_EQ(Modell.EOSTyp, 6);
        EXPECT_NEAR(Eos.vkritCalc, 0.3074 * 8.31451 * AktStoff.Tkrit / AktStoff.pkrit, 1e-12);
        EXPECT_EQ(Str(Vorgabe.Vorgabev), std::string(" ") + f.v) << f.vorher << "'s was " << vVorher;

        // What the user reads and what a project keeps.
        const std::string status = ProjektStatusBei([&w] { w.RufeAuf("mnuProjectStatus"); });
        std::string zahl = "0" + std::string(f.v);
        if (Prog.Dezimaltrennzeichen == ',') std::replace(zahl.begin(), zahl.end(), '.', ',');
        EXPECT_NE(status.find(", v/(m^3/kmol) = " + zahl + "\n    (Der v-Parameter v(crit.) wurde mit der "),
                  std::string::npos)
            << status;
        const std::string projekt = (dir / (std::string(f.neu) + ".QC6")).string();
        svc.fileDialog.answers.push_back({false, projekt, 1});
        svc.input.answers.push_back(std::string(f.neu));
        w.RufeAuf("mnuData_SaveProject");
        const auto zeilen = test::CrLfZeilen(test::ReadFile(projekt));
        ASSERT_GE(zeilen.size(), 9u);
        EXPECT_EQ(zeilen[8], f.v);
    }
}

// Points typed and not saved are offered for saving before the project is:
// "Abbrechen" saves nothing, "Nein" the project without them, "Ja" first the
// points in their file, which the project names and loads again; "Ja" whose
// file dialog was cancelled asks again.
TEST_F(DatenMenue, SavingAProjectAsksForChangedExperimentalPointsFirst) {
    test::TempDir dir;
    WaehleStoff("ethanol");
    auto& w = mdiQIRV::Instance();
    ASSERT_NO_FATAL_FAILURE(test::TippeZweiZeilen());
    ASSERT_EQ(Daten.AnzahlDatensaetze, 2);
    ASSERT_TRUE(Daten.TpRhoGeaendert);
    Hinweis.ProjektSpeichernHinweis = false;
    const std::string frage = "Die Daten wurden nach Änderung noch nicht gespeichert.\n\njetzt in *.BAQ speichern?";
    const auto imOrdner = [&dir](const char* name) { return (dir / name).string(); };
    const struct {
        const char* name;
        std::vector<int> antworten;                       // to the question, each time it is asked
        std::vector<platform::FileDialogResult> dialoge;  // the data file's, then the project's
        const char* projekt;                              // the project file written, or none
        const char* datenzeile;                           // its line 4
    } faelle[] = {
        {"Abbrechen", {platform::vbCancel}, {}, nullptr, ""},
        {"Ja, the data file's dialog cancelled, then Abbrechen",
         {platform::vbYes, platform::vbCancel},
         {{true, "", 0}},
         nullptr,
         ""},
        {"Nein", {platform::vbNo}, {{false, imOrdner("nein.QC6"), 1}}, "nein.QC6", ""},
        {"Ja", {platform::vbYes}, {{false, imOrdner("ethanol.BAQ"), 1}, {false, imOrdner("ja.QC6"), 1}}, "ja.QC6",
         "ethanol.BAQ"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        svc.msg.shown.clear();
        svc.fileDialog.requests.clear();
        svc.msg.answers.assign(f.antworten.begin(), f.antworten.end());
        svc.fileDialog.answers.assign(f.dialoge.begin(), f.dialoge.end());
        if (f.projekt) svc.input.answers = {std::string(f.name)};
        w.RufeAuf("mnuData_SaveProject");
        EXPECT_EQ(svc.msg.shown.size(), f.antworten.size());
        for (const auto& m : svc.msg.shown) {
            EXPECT_EQ(m.text, frage);
            EXPECT_EQ(m.title, "WARNUNG");
        }
        EXPECT_EQ(svc.fileDialog.requests.size(), f.dialoge.size());
        if (!f.projekt) {
            EXPECT_TRUE(fs::is_empty(dir.path())) << "nothing saved";
            EXPECT_TRUE(Daten.TpRhoGeaendert);
            continue;
        }
        const auto zeilen = test::CrLfZeilen(test::ReadFile(imOrdner(f.projekt)));
        ASSERT_GE(zeilen.size(), 5u);
        EXPECT_EQ(zeilen[3], f.datenzeile);
        EXPECT_EQ(zeilen[4], " 2");
    }
    EXPECT_FALSE(Daten.TpRhoGeaendert) << "saved with Ja";

    // A new run loads the project with its points.
    NeuerLauf();
    const std::string status = ProjektStatusBei([&] { LadeProjektDatei(imOrdner("ja.QC6")); });
    ASSERT_EQ(AktStoff.StoffName, "Ethanol");
    EXPECT_NE(status.find("experimentelle T-p-rho-HLV-cp-Daten\n    File "), std::string::npos) << status;
    ASSERT_EQ(Daten.AnzahlDatensaetze, 2);
    EXPECT_EQ(Daten.Datenpunkt[1].T, 300.5);
    EXPECT_EQ(Daten.Datenpunkt[2].T, 310.25);
}

// A list emptied as a whole forgets the file its rows came from: a project
// saved afterwards, and the last run written at the exit, name no data file,
// so that loading them never brings back rows the user deleted. Each way of
// emptying, with two new rows typed and not saved, or none.
TEST_F(DatenMenue, AListEmptiedAsAWholeLeavesItsFileOutOfTheProjectAndTheLastRun) {
    test::TempDir dir;
    const auto imOrdner = [&dir](const char* name) { return (dir / name).string(); };
    const std::string w12e = imOrdner("w12e.BAQ");
    const std::string ohneDaten = imOrdner("ohne.QC6");
    const struct {
        const char* name;
        std::function<void()> leeren;
    } wege[] = {
        {"NEU, Ja to deleting the rows",
         [&] {
             svc.msg.answers = {platform::vbYes};
             mdiQIRV::Instance().RufeAuf("mnuData_BatchInput");
         }},
        {"Fitting-Tool", [] { mdiQIRV::Instance().RufeAuf("mnuData_Fitting"); }},
        {"the substance chosen anew, Ja to deleting the rows",
         [&] {
             svc.msg.answers = {platform::vbYes};
             mdiQIRV::Instance().RufeAuf("mnuStoffwahl");
             test::StoffTippen("ethanol");
         }},
        {"a project without data, Nein to keeping the rows",
         [&] {
             svc.msg.answers = {platform::vbNo};
             LadeProjektDatei(ohneDaten);
         }},
        {"every row removed in the editor",
         [&] {
             auto& e = frmTpRhoEdit::Instance();
             e.Grid->WaehleZelle(0, TpRhoSpalteT);
             e.Grid->SetzeEndZeile(11);
             svc.msg.answers = {platform::vbYes};  // "Zeilen 1 bis 12 wirklich entfernen?"
             ui::Press(e.cmdErase);
         }},
    };
    for (const auto& weg : wege) {
        for (const bool zwei : {true, false}) {
            SCOPED_TRACE(std::string(weg.name) + (zwei ? ", two rows typed" : ", nothing typed"));
            NeuerLauf();
            svc.msg.answers.clear();
            fs::remove(w12e);
            WaehleStoff("ethanol");
            ProjektInhalt ohne = ProjektAusZustand();
            ohne.BAQDatei = "";
            SchreibeProjektDatei(ohneDaten, ohne);
            Hinweis.ProjektSpeichernHinweis = false;

            ASSERT_NO_FATAL_FAILURE(ZwoelfZeilenGespeichert(w12e));

            ASSERT_NO_FATAL_FAILURE(weg.leeren());
            ASSERT_EQ(Daten.AnzahlDatensaetze, 0);
            ASSERT_EQ(AktStoff.StoffName, "Ethanol");
            if (zwei) {
                ASSERT_NO_FATAL_FAILURE(test::TippeZweiZeilen());
                // The project status tells the rows typed, not the file's.
                const std::string status =
                    ProjektStatusBei([] { mdiQIRV::Instance().RufeAuf("mnuProjectStatus"); });
                EXPECT_NE(status.find("2 exper. Punkte verfügbar,\nnoch nicht gespeichert."), std::string::npos)
                    << status;
                EXPECT_EQ(status.find("w12e"), std::string::npos) << status;
            }

            svc.msg.shown.clear();
            svc.msg.answers = {platform::vbNo};  // "jetzt in *.BAQ speichern?", asked for typed rows only
            svc.input.answers = {std::string("p9")};
            svc.fileDialog.answers.push_back({false, imOrdner("p9.QC6"), 1});
            mdiQIRV::Instance().RufeAuf("mnuData_SaveProject");
            ASSERT_EQ(svc.msg.shown.size(), zwei ? 1u : 0u);
            const auto p9 = test::CrLfZeilen(test::ReadFile(imOrdner("p9.QC6")));
            ASSERT_GE(p9.size(), 5u);
            EXPECT_EQ(p9[3], "") << "no data file named";
            // The preview of the own file dialog.
            std::string datei = imOrdner("p9.QC6"), datum, stoff, kommentar, bank, baq;
            int anzahl = -1;
            bool bankOk = false, stoffOk = false;
            LeseProjektKopf(datei, datum, stoff, kommentar, bank, baq, anzahl, bankOk, stoffOk);
            EXPECT_EQ(baq, "");
            EXPECT_EQ(anzahl, 0);

            // Loaded again: the typed rows are kept on the user's word, the deleted ones stay deleted.
            // Typed rows are offered for saving first ("Nein"), then kept ("Ja").
            svc.msg.shown.clear();
            if (zwei)
                svc.msg.answers = {platform::vbNo, platform::vbYes};
            else
                svc.msg.answers = {platform::vbYes};  // "Die bereits geladenen exper. Daten beibehalten?"
            LadeProjektDatei(imOrdner("p9.QC6"));
            ASSERT_EQ(AktStoff.StoffName, "Ethanol");
            ASSERT_EQ(Daten.AnzahlDatensaetze, zwei ? 2 : 0);
            EXPECT_EQ(Projekt.ProjektDatei, imOrdner("p9.QC6")) << "the project was loaded";
            if (zwei) {
                ASSERT_EQ(svc.msg.shown.size(), 2u);
                EXPECT_NE(svc.msg.shown[1].text.find("beibehalten?"), std::string::npos) << svc.msg.shown[1].text;
                EXPECT_EQ(Daten.Datenpunkt[1].T, 300.5);
                EXPECT_EQ(Daten.Datenpunkt[2].T, 310.25);
            }

            // The last run written at the exit ("Nein" to saving the typed rows), loaded in a new run.
            svc.msg.answers = {platform::vbNo};
            mdiQIRV::Instance().RufeAuf("mnuData_Exit");
            const auto letzte = test::CrLfZeilen(test::ReadFile(ImProgramm("QirvLastSession.QC6")));
            ASSERT_GE(letzte.size(), 5u);
            EXPECT_EQ(letzte[3], "") << "no data file named";
            NeuerLauf();
            mdiQIRV::Instance().RufeAuf("mnuData_LoadLastSession");
            ASSERT_EQ(AktStoff.StoffName, "Ethanol");
            EXPECT_EQ(Daten.AnzahlDatensaetze, 0);
        }
    }
}

// A project names a data file only with its rows as the file holds them:
// saved unchanged, it names the file with the file's count; changed and not
// saved there, it names none, and its load does not bring back the rows the
// user removed.
TEST_F(DatenMenue, AProjectNamesADataFileOnlyWithTheRowsTheFileHolds) {
    test::TempDir dir;
    const auto imOrdner = [&dir](const char* name) { return (dir / name).string(); };
    WaehleStoff("ethanol");
    Hinweis.ProjektSpeichernHinweis = false;
    ASSERT_NO_FATAL_FAILURE(ZwoelfZeilenGespeichert(imOrdner("w12e.BAQ")));
    auto& e = frmTpRhoEdit::Instance();

    const auto speichere = [&](const char* name) {
        svc.input.answers = {std::string(name)};
        svc.fileDialog.answers.push_back({false, imOrdner(name), 1});
        mdiQIRV::Instance().RufeAuf("mnuData_SaveProject");
        return test::CrLfZeilen(test::ReadFile(imOrdner(name)));
    };
    const auto ganz = speichere("ganz.QC6");
    ASSERT_GE(ganz.size(), 5u);
    EXPECT_EQ(ganz[3], "w12e.BAQ");
    EXPECT_EQ(ganz[4], " 12");

    // Rows 1 to 3 removed, "Nein" to saving them.
    e.Grid->WaehleZelle(0, TpRhoSpalteT);
    e.Grid->SetzeEndZeile(2);
    svc.msg.answers = {platform::vbYes};  // "Zeilen 1 bis 3 wirklich entfernen?"
    ui::Press(e.cmdErase);
    ASSERT_EQ(Daten.AnzahlDatensaetze, 9);
    svc.msg.answers = {platform::vbNo};  // "jetzt in *.BAQ speichern?"
    const auto geaendert = speichere("geaendert.QC6");
    ASSERT_GE(geaendert.size(), 5u);
    EXPECT_EQ(geaendert[3], "") << "the rows shown are not the file's";

    NeuerLauf();
    LadeProjektDatei(imOrdner("geaendert.QC6"));
    ASSERT_EQ(AktStoff.StoffName, "Ethanol");
    EXPECT_EQ(Daten.AnzahlDatensaetze, 0) << "the removed rows are not back";
    NeuerLauf();
    LadeProjektDatei(imOrdner("ganz.QC6"));
    ASSERT_EQ(Daten.AnzahlDatensaetze, 12);
    EXPECT_EQ(Daten.Datenpunkt[1].T, 280);
}

// Rows typed for one substance stay that substance's: every door that makes
// another substance current while they are kept names both, and on the
// user's word keeps them as the first one's (the editor names it, a save
// writes it) or drops them.
TEST_F(DatenMenue, RowsKeptUnderAnotherSubstanceStayTheirSubstancesRows) {
    test::TempDir dir;
    const std::string ohneDaten = (dir / "Ethan.QC6").string();
    const std::string mitXY = (dir / "EthanXY.QC6").string();
    const std::string speicherFrage = "Die Daten wurden nach Änderung noch nicht gespeichert.\n\njetzt in *.BAQ speichern?";
    const std::string zugehoerig = "Die geladenen exper. Daten gehören zu Wasser, nicht zu Ethan.";
    const std::string eigeneFrage = zugehoerig + "\n\nDie exper. Daten beibehalten?";
    const struct {
        const char* name;
        std::function<void()> gehen;
        std::vector<std::string> fragen;  // what is shown, in order
        int behalten, verwerfen;          // the answer to the last question that keeps or drops the rows
    } tueren[] = {
        {"letzte Sitzung laden", [] { mdiQIRV::Instance().RufeAuf("mnuData_LoadLastSession"); },
         {speicherFrage, eigeneFrage}, platform::vbYes, platform::vbNo},
        {"a project without data", [&] { LadeProjektDatei(ohneDaten); },
         {speicherFrage,
          "(Dieses Projekt enthält keine exper. Daten (ein File *.BAQ))\n\n"
          "Die bereits geladenen exper. Daten beibehalten?\n\n" + zugehoerig},
         platform::vbYes, platform::vbNo},
        {"a project whose data file is refused", [&] { LadeProjektDatei(mitXY); },
         {speicherFrage, "Datenfile ist nicht vom Typ *.BAQ und kann nicht geladen werden",
          "(Die exper. Daten dieses Projekts (File punkte.XY) wurden nicht geladen)\n\n"
          "Die bereits geladenen exper. Daten beibehalten?\n\n" + zugehoerig},
         platform::vbYes, platform::vbNo},
        {"the substance choice",
         [] {
             mdiQIRV::Instance().RufeAuf("mnuStoffwahl");
             test::StoffTippen("ethan");
         },
         {"Neuer Stoff wurde gewählt.\nGeladene exper. Daten jetzt löschen?\n\n" + zugehoerig}, platform::vbNo,
         platform::vbYes},
    };
    for (const auto& tuer : tueren) {
        for (const bool behalten : {true, false}) {
            SCOPED_TRACE(std::string(tuer.name) + (behalten ? ", kept" : ", dropped"));
            // Ethane's last run and projects, written in a run before.
            NeuerLauf();
            WaehleStoff("ethan");
            ASSERT_EQ(AktStoff.StoffName, "Ethan");
            ProjektInhalt p = ProjektAusZustand();
            p.BAQDatei = "";
            SchreibeProjektDatei(ohneDaten, p);
            p.BAQDatei = (dir / "punkte.XY").string();
            SchreibeProjektDatei(mitXY, p);
            mdiQIRV::Instance().RufeAuf("mnuData_Exit");
            ASSERT_TRUE(fs::exists(ImProgramm("QirvLastSession.QC6")));

            NeuerLauf();
            WaehleStoff("wasser");
            ASSERT_NO_FATAL_FAILURE(test::TippeZweiZeilen());
            svc.msg.shown.clear();
            svc.msg.answers.clear();
            for (size_t i = 0; i + 1 < tuer.fragen.size(); ++i) svc.msg.answers.push_back(platform::vbNo);
            svc.msg.answers.push_back(behalten ? tuer.behalten : tuer.verwerfen);
            tuer.gehen();
            ASSERT_EQ(AktStoff.StoffName, "Ethan");
            std::vector<std::string> gezeigt;
            for (const auto& m : svc.msg.shown) gezeigt.push_back(m.text);
            EXPECT_EQ(gezeigt, tuer.fragen);
            auto& w = mdiQIRV::Instance();
            if (!behalten) {
                EXPECT_EQ(Daten.AnzahlDatensaetze, 0);
                EXPECT_FALSE(w.Enabled("mnuData_BatchEdit"));
                EXPECT_FALSE(w.Enabled("Toolbar1(22)"));
                continue;
            }
            ASSERT_EQ(Daten.AnzahlDatensaetze, 2);
            EXPECT_EQ(Daten.Datenpunkt[2].T, 310.25);
            w.RufeAuf("mnuData_BatchEdit");
            ASSERT_TRUE(frmTpRhoEdit::Loaded());
            auto& e = frmTpRhoEdit::Instance();
            EXPECT_EQ(e.Caption().toStdString(), "exper. Daten Wasser, eingeben/editieren (File )");
            const std::string baq = (dir / "gehalten.BAQ").string();
            fs::remove(baq);
            svc.fileDialog.answers.push_back({false, baq, 1});
            ui::Press(e.cmdBatchSave);
            const auto zeilen = test::CrLfZeilen(test::ReadFile(baq));
            ASSERT_GE(zeilen.size(), 5u);
            EXPECT_EQ(zeilen[2].substr(0, 13), "7732-18-5   ;") << "water's rows, saved under ethane";
            EXPECT_EQ(Trim(zeilen[2].substr(13)), "Wasser");
            EXPECT_EQ(zeilen[3], "2");
        }
    }
}

// A list emptied ("NEU", every row removed) takes its file's comment and name
// with it: the editor shows neither, and the next file saved carries no
// comment of the rows deleted. Rows only changed are in no file either.
TEST_F(DatenMenue, AnEmptiedListKeepsNeitherItsFilesCommentNorItsName) {
    test::TempDir dir;
    const std::string w12e = (dir / "w12e.BAQ").string();
    const std::string projekt = (dir / "Wasser.QC6").string();
    const char* const mitDatei = "exper. Daten Wasser, eingeben/editieren (File w12e.BAQ)";
    const char* const ohneDatei = "exper. Daten Wasser, eingeben/editieren (File )";
    const auto entferne = [this](int bis) {
        auto& e = frmTpRhoEdit::Instance();
        e.Grid->WaehleZelle(0, TpRhoSpalteT);
        e.Grid->SetzeEndZeile(bis - 1);
        svc.msg.answers = {platform::vbYes};  // "Zeilen 1 bis ... wirklich entfernen?"
        ui::Press(e.cmdErase);
    };
    const struct {
        const char* name;
        std::function<void()> leeren;
    } wege[] = {
        {"NEU, Ja to deleting the rows",
         [&] {
             svc.msg.answers = {platform::vbYes};
             mdiQIRV::Instance().RufeAuf("mnuData_BatchInput");
         }},
        {"every row removed in the editor", [&] { entferne(Daten.AnzahlDatensaetze); }},
    };
    for (const auto& weg : wege) {
        SCOPED_TRACE(weg.name);
        NeuerLauf();
        WaehleStoff("wasser");
        std::ofstream(w12e, std::ios::binary | std::ios::trunc)
            << "03-14-2025\r\nWasser fuenf Punkte\r\n7732-18-5   ;Wasser\r\n5\r\n";
        {
            std::ofstream f(w12e, std::ios::binary | std::ios::app);
            for (int i = 0; i < 5; ++i) f << 300 + 10 * i << "\r\n" << 3.5 + i << "\r\n0.02\r\n995\r\n43000\r\n75\r\n";
        }
        ProjektInhalt p = ProjektAusZustand();
        p.BAQDatei = w12e;
        SchreibeProjektDatei(projekt, p);
        LadeProjektDatei(projekt);
        ASSERT_EQ(Daten.AnzahlDatensaetze, 5);
        auto& w = mdiQIRV::Instance();
        w.RufeAuf("mnuData_BatchEdit");
        ASSERT_TRUE(frmTpRhoEdit::Loaded());
        ASSERT_EQ(frmTpRhoEdit::Instance().txtComment->text().toStdString(), "Wasser fuenf Punkte");
        EXPECT_EQ(frmTpRhoEdit::Instance().Caption().toStdString(), mitDatei);

        // Two rows removed: the rows shown are no longer the file's.
        entferne(2);
        ASSERT_EQ(Daten.AnzahlDatensaetze, 3);
        EXPECT_EQ(frmTpRhoEdit::Instance().Caption().toStdString(), ohneDatei);

        ASSERT_NO_FATAL_FAILURE(weg.leeren());
        ASSERT_EQ(Daten.AnzahlDatensaetze, 0);
        ASSERT_TRUE(frmTpRhoEdit::Loaded());
        auto& e = frmTpRhoEdit::Instance();
        EXPECT_EQ(e.Caption().toStdString(), ohneDatei);
        EXPECT_EQ(e.txtComment->text().toStdString(), "");

        // Two rows typed and saved as a new file.
        for (const char* T : {"300.5", "310.25"}) {
            ui::SetText(e.y[0], QString::fromLatin1(T));
            ui::SetText(e.y[1], QStringLiteral("101.325"));
            ui::Press(e.OKinput);
        }
        ASSERT_EQ(Daten.AnzahlDatensaetze, 2);
        const std::string neu = (dir / "neu.BAQ").string();
        fs::remove(neu);
        svc.fileDialog.answers.push_back({false, neu, 1});
        ui::Press(e.cmdBatchSave);
        const auto zeilen = test::CrLfZeilen(test::ReadFile(neu));
        ASSERT_GE(zeilen.size(), 4u);
        EXPECT_EQ(zeilen[1], "") << "the comment of the rows deleted";
        EXPECT_EQ(zeilen[3], "2");
    }
}

// The last run names the data file of its rows: unchanged, the next run's
// "letzte Sitzung laden" brings the file's rows back; changed and not saved
// at the exit, it names none, and the rows removed do not come back. In the
// program directory, and in the user's folder where that is read-only (the
// data file saved there too).
TEST_F(DatenMenue, TheLastRunNamesTheDataFileOnlyWithTheRowsItHolds) {
    test::TempDir benutzer;
    for (const bool imBenutzerOrdner : {false, true}) {
        SCOPED_TRACE(imBenutzerOrdner ? "the user's folder" : "the program directory");
        const auto neuerLauf = [&] {
            NeuerLauf();
            if (imBenutzerOrdner) Ablage.Verzeichnis = benutzer.str();
        };
        const auto letzteSitzung = [&] { return test::CrLfZeilen(test::ReadFile(AblagePfad("QirvLastSession.QC6"))); };
        neuerLauf();
        WaehleStoff("ethanol");
        ASSERT_NO_FATAL_FAILURE(ZwoelfZeilenGespeichert(AblagePfad("w12e.BAQ")));
        mdiQIRV::Instance().RufeAuf("mnuData_Exit");
        const auto ganz = letzteSitzung();
        ASSERT_GE(ganz.size(), 5u);
        EXPECT_EQ(ganz[3], "w12e.BAQ");
        EXPECT_EQ(ganz[4], " 12");

        neuerLauf();
        mdiQIRV::Instance().RufeAuf("mnuData_LoadLastSession");
        ASSERT_EQ(AktStoff.StoffName, "Ethanol");
        ASSERT_EQ(Daten.AnzahlDatensaetze, 12);
        EXPECT_EQ(Daten.Datenpunkt[1].T, 280);
        EXPECT_EQ(Daten.Datenpunkt[12].T, 390);
        EXPECT_EQ(Daten.Datenpunkt[12].p, 12);

        // Rows 1 to 3 removed, "Nein" to saving them at the exit.
        mdiQIRV::Instance().RufeAuf("mnuData_BatchEdit");
        auto& e = frmTpRhoEdit::Instance();
        e.Grid->WaehleZelle(0, TpRhoSpalteT);
        e.Grid->SetzeEndZeile(2);
        svc.msg.answers = {platform::vbYes};  // "Zeilen 1 bis 3 wirklich entfernen?"
        ui::Press(e.cmdErase);
        ASSERT_EQ(Daten.AnzahlDatensaetze, 9);
        svc.msg.shown.clear();
        svc.msg.answers = {platform::vbNo};
        mdiQIRV::Instance().RufeAuf("mnuData_Exit");
        ASSERT_EQ(svc.msg.shown.size(), imBenutzerOrdner ? 2u : 1u) << "in the user's folder the exit names it";
        EXPECT_EQ(svc.msg.shown[0].text,
                  "Die experimentellen Daten wurden geändert und nicht gespeichert.\n\nJetzt speichern?");
        const auto geaendert = letzteSitzung();
        ASSERT_GE(geaendert.size(), 5u);
        EXPECT_EQ(geaendert[3], "") << "the rows at the exit are not the file's";

        neuerLauf();
        mdiQIRV::Instance().RufeAuf("mnuData_LoadLastSession");
        ASSERT_EQ(AktStoff.StoffName, "Ethanol");
        EXPECT_EQ(Daten.AnzahlDatensaetze, 0) << "the rows removed are back";
        fs::remove(AblagePfad("w12e.BAQ"));
    }
}

// Each item of another mode loads the Joback window anew in its mode.
TEST_F(DatenMenue, TheThreeJobackItemsOpenTheirModes) {
    auto& w = mdiQIRV::Instance();
    const struct {
        const char* item;
        int modus;
        const char* titel;
    } items[] = {
        {"mnuData_Joback_CritData", 2, "LYDERSEN/JOBACK-Berechnung kritischer Daten"},
        {"mnuData_JOBACK_bildung", 0, "JOBACK-Berechnung von Bildungsgrößen aus Molekül-Inkrementen"},
        {"mnuData_JOBACK_cpIdG", 1, "JOBACK-Berechnung Idealgas-cp aus Molekül-Inkrementen"},
    };
    for (const auto& i : items) {
        if (ui::Form* alt = ui::LoadedFormByName("frmJOBACK")) alt->setProperty("alt", true);
        w.SetEnabled(i.item, true);
        w.Menu(i.item)->trigger();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(Auftrag.JobackModus, i.modus);
        ui::Form* f = ui::LoadedFormByName("frmJOBACK");
        ASSERT_NE(f, nullptr) << i.item;
        EXPECT_TRUE(f->Visible());
        EXPECT_FALSE(f->property("alt").isValid()) << "loaded again";
        EXPECT_EQ(f->Caption().toStdString(), i.titel);
        // Its start place suits a desktop 1920 pixels wide; here it moves left into view.
        // (The first load starts there; the later ones where the unload left it.)
        const int bereich = ui::Twips(w.findChild<QMdiArea*>()->width());
        if (&i == &items[0]) {
            ASSERT_LT(bereich, 16024 + f->Width()) << "the test needs a narrower main window";
            EXPECT_EQ(f->Left() + f->Width(), bereich);
        }
        EXPECT_LE(f->Left() + f->Width(), bereich);
        EXPECT_GE(f->Left(), 0);
    }
    platform::UnloadForm("frmJOBACK");
}

// The Joback window as the user meets it from the data menu: propan-2-ol's
// counts typed, the items taken again.
class JobackAusMenue : public DatenMenue {
protected:
    static constexpr const char* Item[3] = {"mnuData_JOBACK_bildung", "mnuData_JOBACK_cpIdG",
                                            "mnuData_Joback_CritData"};
    static frmJOBACK& Nimm(int modus) {
        auto& w = mdiQIRV::Instance();
        w.SetEnabled(Item[modus], true);
        w.Menu(Item[modus])->trigger();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(frmJOBACK::Loaded());
        return frmJOBACK::Instance();
    }
    static void Tippe(QLineEdit* f, const char* text) {
        f->setFocus();
        f->selectAll();
        QTest::keyClicks(f, QString::fromUtf8(text));
    }
    static void Propanol(frmJOBACK& j) {
        Tippe(j.txtInkr[0], "2");
        Tippe(j.txtInkr[2], "1");
        Tippe(j.txtInkr[19], "1");
    }
    static std::vector<std::string> Anzahlen(const frmJOBACK& j) {
        return {j.txtInkr[0]->text().toStdString(), j.txtInkr[2]->text().toStdString(),
                j.txtInkr[19]->text().toStdString()};
    }
};

// The item of the mode the window is open in shows it with the counts typed.
TEST_F(JobackAusMenue, TheItemOfTheOpenModeKeepsTheWindowAndTheCountsTyped) {
    const char* titel[] = {"JOBACK-Berechnung von Bildungsgrößen aus Molekül-Inkrementen",
                           "JOBACK-Berechnung Idealgas-cp aus Molekül-Inkrementen",
                           "LYDERSEN/JOBACK-Berechnung kritischer Daten"};
    for (int modus : {0, 1, 2}) {
        SCOPED_TRACE(Item[modus]);
        platform::UnloadForm("frmJOBACK");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        auto& j = Nimm(modus);
        j.setProperty("offen", true);
        Propanol(j);
        auto& wieder = Nimm(modus);
        EXPECT_TRUE(wieder.property("offen").isValid()) << "the open window, not one loaded anew";
        EXPECT_EQ(Anzahlen(wieder), (std::vector<std::string>{"2", "1", "1"}));
        EXPECT_EQ(wieder.Caption().toStdString(), titel[modus]);
        EXPECT_TRUE(wieder.Visible());
        EXPECT_TRUE(svc.msg.shown.empty());
    }
}

// An item of another mode loads the window anew (the mode is fixed for its
// life); the counts typed and not calculated with are named as it closes.
TEST_F(JobackAusMenue, AnItemOfAnotherModeNamesTheCountsNotCalculatedWith) {
    const std::string bildung = "\"JOBACK-Berechnung von Bildungsgrößen aus Molekül-Inkrementen\"";
    const std::string cp = "\"JOBACK-Berechnung Idealgas-cp aus Molekül-Inkrementen\"";
    const std::string krit = "\"LYDERSEN/JOBACK-Berechnung kritischer Daten\"";
    const auto box = [](const std::string& neu, const std::string& alt, const std::string& werte) {
        return "Die Abschätzung aus Molekül-Strukturgruppen wird jetzt für " + neu +
               " gebraucht.\nDieses Fenster wurde dafür geschlossen:\n\n" + alt +
               ": Es dient nur einer Aufgabe zugleich.\n    nicht übernommen: " + werte;
    };
    const std::string propanol = "-CH3 = 2, >CH- (Ketten-Inkrem. C, H) = 1, -OH (alcohol) = 1";
    const struct {
        const char* fall;
        int von, nach;
        std::function<void(frmJOBACK&)> tun;
        std::string text;  // empty: no box
    } faelle[] = {
        {"typed", 0, 1, Propanol, box(cp, bildung, propanol)},
        {"typed, critical data", 2, 0, Propanol, box(bildung, krit, propanol)},
        {"nothing typed", 0, 2, [](frmJOBACK&) {}, ""},
        {"formation calculated", 0, 2,
         [](frmJOBACK& j) {
             Propanol(j);
             QTest::mouseClick(j.cmdCalcBildung, Qt::LeftButton);
         },
         ""},
        {"cp calculated", 1, 0,
         [](frmJOBACK& j) {
             Propanol(j);
             QTest::mouseClick(j.cmdCalccp, Qt::LeftButton);
         },
         ""},
        {"critical data calculated", 2, 1,
         [](frmJOBACK& j) {
             Propanol(j);
             QTest::mouseClick(j.cmdCalcCrit, Qt::LeftButton);
             EXPECT_FALSE(j.txtTb->text().isEmpty()) << "calculated";
         },
         ""},
        {"critical data, boiling point cancelled", 2, 1,
         [this](frmJOBACK& j) {
             Propanol(j);
             svc.input.answers.push_back(std::nullopt);
             QTest::mouseClick(j.cmdCalcCrit, Qt::LeftButton);
         },
         box(cp, krit, propanol)},
        {"calculated, then one count typed anew", 1, 2,
         [](frmJOBACK& j) {
             Propanol(j);
             QTest::mouseClick(j.cmdCalccp, Qt::LeftButton);
             Tippe(j.txtInkr[0], "3");
         },
         box(krit, cp, "-CH3 = 3")},
        {"calculated and reset", 0, 1,
         [](frmJOBACK& j) {
             Propanol(j);
             QTest::mouseClick(j.cmdCalcBildung, Qt::LeftButton);
             QTest::mouseClick(j.cmdReset, Qt::LeftButton);
         },
         ""},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        platform::UnloadForm("frmJOBACK");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        svc.msg.shown.clear();
        f.tun(Nimm(f.von));
        const size_t vorher = svc.msg.shown.size();
        auto& j = Nimm(f.nach);
        if (f.text.empty()) {
            EXPECT_EQ(svc.msg.shown.size(), vorher);
        } else {
            ASSERT_EQ(svc.msg.shown.size(), vorher + 1);
            EXPECT_EQ(svc.msg.shown.back().text, f.text);
            EXPECT_EQ(svc.msg.shown.back().title, "Hinweis");
            EXPECT_EQ(svc.msg.shown.back().style, platform::vbExclamation);
        }
        EXPECT_EQ(Auftrag.JobackModus, f.nach);
        EXPECT_EQ(Anzahlen(j), (std::vector<std::string>{" 0", " 0", " 0"})) << "loaded anew";
    }
}

// The box as the platform shows it: build/bildschirmfotos/joback_aufgabe_gewechselt.png.
TEST_F(JobackAusMenue, TheBoxAsAUserSeesIt) {
    Propanol(Nimm(0));
    const QString text = test::BoxAlsBild("joback_aufgabe_gewechselt", [] { Nimm(1); });
    EXPECT_EQ(text.toStdString(),
              "Die Abschätzung aus Molekül-Strukturgruppen wird jetzt für \"JOBACK-Berechnung Idealgas-cp aus "
              "Molekül-Inkrementen\" gebraucht.\nDieses Fenster wurde dafür geschlossen:\n\n\"JOBACK-Berechnung "
              "von Bildungsgrößen aus Molekül-Inkrementen\": Es dient nur einer Aufgabe zugleich.\n    nicht "
              "übernommen: -CH3 = 2, >CH- (Ketten-Inkrem. C, H) = 1, -OH (alcohol) = 1");
}

TEST_F(DatenMenue, TheSubstanceDataEditorOpensFromMenuToolBarAndModelWindow) {
    auto& w = mdiQIRV::Instance();
    const std::function<void()> wege[] = {
        [&] {
            w.SetEnabled("mnuData_EditDatenbank", true);
            w.Menu("mnuData_EditDatenbank")->trigger();
        },
        [&] {
            w.SetEnabled("Toolbar1(28)", true);
            w.Knopf(28)->trigger();
        },
        [] {
            auto* knopf = frmQModell::Instance().cmdEditDatenBank;
            ASSERT_TRUE(knopf->isEnabled());
            knopf->click();
        },
    };
    for (const auto& weg : wege) {
        platform::UnloadForm("frmQBankEdit");
        weg();
        ASSERT_TRUE(platform::IsFormLoaded("frmQBankEdit"));
        EXPECT_TRUE(ui::LoadedFormByName("frmQBankEdit")->Visible());
    }
}

TEST_F(DatenMenue, TheFittingItemsOpenTheFirstTabWithThePolynomial) {
    auto& w = mdiQIRV::Instance();
    Fit.FitModell = 9;
    Daten.AnzahlDatensaetze = 3;
    for (const char* n : {"mnuFitting", "mnuData_Fitting"}) {
        platform::UnloadForm("frmQFitting");
        w.SetEnabled(n, true);
        w.Menu(n)->trigger();
        ASSERT_TRUE(frmQFitting::Loaded()) << n;
        frmQFitting& f = frmQFitting::Instance();
        EXPECT_TRUE(f.Visible());
        EXPECT_EQ(f.SSTab1->currentIndex(), 0);
        EXPECT_TRUE(f.optFit[0]->isChecked());
        EXPECT_EQ(Fit.FitModell, 0);
        Fit.FitModell = 9;
    }
    EXPECT_EQ(Daten.AnzahlDatensaetze, 0) << "Fitting-Tool no longer counts the points";
    platform::UnloadForm("frmQFitting");
}

TEST_F(DatenMenue, EveryWindowOfTheDataMenuIsThereAndTheProgramDirectoryIsShown) {
    auto& w = mdiQIRV::Instance();
    // The editors of the experimental points, of X-Y points and of the substance data, the fitting and the
    // Joback window, are there.
    for (const char* n : {"mnuData_BatchInput", "mnuData_BatchEdit", "mnuData_EditXY", "mnuData_EditDatenbank",
                          "mnuData_Fitting", "mnuFitting", "mnuData_Joback_CritData", "mnuData_JOBACK_bildung",
                          "mnuData_JOBACK_cpIdG"}) {
        w.SetEnabled(n, true);
        EXPECT_TRUE(w.Menu(n)->isEnabled()) << n;
    }
    for (int k : {20, 22, 26, 28}) {
        w.SetEnabled("Toolbar1(" + std::to_string(k) + ")", true);
        EXPECT_TRUE(w.Knopf(k)->isEnabled()) << k;
    }
    for (const char* n : {"mnuData_OpenBank(0)", "mnuData_OpenBank(2)", "mnuData_LoadLastSession", "mnuData_LoadProject",
                          "mnuShowApp_path"})
        EXPECT_TRUE(w.Menu(n)->isEnabled()) << n;
    for (int k : {2, 4, 6}) EXPECT_TRUE(w.Knopf(k)->isEnabled()) << k;

    w.Menu("mnuShowApp_path")->trigger();
    ASSERT_EQ(svc.msg.shown.size(), 1u);
    EXPECT_EQ(svc.msg.shown[0].text, Prog.ProgrammVerzeichnis);
    EXPECT_EQ(svc.msg.shown[0].title, "aktuelles Arbeitsverzeichnis von QIRV");
    EXPECT_EQ(svc.msg.shown[0].style, platform::vbInformation);
}

}  // namespace
}  // namespace qirv
