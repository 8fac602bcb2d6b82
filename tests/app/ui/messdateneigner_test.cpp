// The substance the experimental rows belong to, through every door that
// brings rows or another substance: a project's or the last run's data file,
// a data file a project names that was not loaded, and the X-Y editor's
// question at a project load.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "app/ui/mdiqirv.h"
#include "core/state.h"
#include "core/trim.h"
#include "data/baq.h"
#include "data/datenbank.h"
#include "data/projekt.h"
#include "data/ui/frmqcmndlg.h"
#include "data/ui/frmqstoffwahl.h"
#include "editors/tprhoedit.h"
#include "editors/ui/frmqxyedit.h"
#include "editors/ui/frmtprhoedit.h"
#include "editors/xyedit.h"
#include "platform/forms.h"
#include "platform/scripted.h"
#include "platform/statereset.h"
#include "session/programm.h"
#include "session/sitzung.h"
#include "stofftippen.h"
#include "zweizeilen.h"
#include "support/dienste_fake.h"
#include "support/modal.h"
#include "support/test_env.h"

namespace qirv {
namespace {

namespace fs = std::filesystem;

class MessdatenEigner : public ::testing::Test {
protected:
    void SetUp() override {
        programmEnde = mdiQIRV::ProgrammEnde;
        mdiQIRV::ProgrammEnde = [] {};
        modelle.beiModelleAnwenden = [this] { ++angewendet; };
        for (const char* n : {"QIRV.Q07", "SYNOM7.TXT"})
            fs::copy_file(fs::path(QIRV_PROGRAM_DIR) / n, fs::path(Prog.ProgrammVerzeichnis) / n);
        Hinweis.ProjektSpeichernHinweis = false;
    }
    void TearDown() override {
        SchliesseAlles();
        mdiQIRV::ProgrammEnde = programmEnde;
    }
    static void SchliesseAlles() {
        for (const char* n : {"frmTpRhoEdit", "frmQXYEdit", "frmQStoffWahl", "frmQCmnDlg", "frmQModell"})
            platform::UnloadForm(n);
        // A test's end is no user's exit: nothing is offered for saving.
        Daten.TpRhoGeaendert = false;
        XYEdit.XYGeaendert = false;
        platform::UnloadForm("frmQXYEdit");
        mdiQIRV::UnloadDefault();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The program ended and started again (the program directory kept).
    static void NeuerLauf() {
        SchliesseAlles();
        const std::string programm = Prog.ProgrammVerzeichnis;
        ResetAllProgramState();
        Prog.ProgrammVerzeichnis = programm;
        Hinweis.ProjektSpeichernHinweis = false;
    }
    static std::string ImProgramm(const std::string& name) {
        return (fs::path(Prog.ProgrammVerzeichnis) / name).string();
    }
    // The sample database opened from the data menu, `stoff` typed into the choice.
    void WaehleStoff(const char* stoff) {
        svc.fileDialog.answers.push_back({false, ImProgramm("QIRV.Q07"), 1});
        mdiQIRV::Instance().RufeAuf("mnuData_OpenBank(0)");
        test::StoffTippen(stoff);
    }
    // Another substance chosen from the data menu.
    static void AndererStoff(const char* stoff) {
        mdiQIRV::Instance().RufeAuf("mnuStoffwahl");
        test::StoffTippen(stoff);
    }
    // A project loaded from the data menu, its path typed into the own file dialog.
    static void LadeProjektDatei(const std::string& datei) {
        QTimer::singleShot(0, [datei] {
            auto& d = frmQCmnDlg::Instance();
            ui::SetText(d.txtOpenFile, QString::fromStdString(datei));
            ui::Press(d.cmdOpenOK);
        });
        mdiQIRV::Instance().RufeAuf("mnuData_LoadProject");
    }
    // Line 3 (CAS field and trimmed name) and line 4 of a data file.
    static std::pair<std::string, std::string> Kopf(const std::string& pfad) {
        const auto z = test::CrLfZeilen(test::ReadFile(pfad));
        if (z.size() < 4) return {};
        return {z[2].substr(0, 13) + Trim(z[2].substr(13)), z[3]};
    }
    std::vector<std::string> Gezeigt() const {
        std::vector<std::string> t;
        for (const auto& m : svc.msg.shown) t.push_back(m.text);
        return t;
    }

    platform::ScriptedServices svc;
    test::ProjektStatusSchliesser projektStatus;  // shown after every project load
    std::function<void()> programmEnde;
    test::RechenFensterAufnahme modelle;
    int angewendet = 0;
};

constexpr const char* SpeicherFrage = "Die Daten wurden nach Änderung noch nicht gespeichert.\n\njetzt in *.BAQ speichern?";
constexpr const char* FremdeDatei = "Sie versuchen einen Datensatz für einen\nfremden Stoff zu laden!\n\n"
                                    "T-p-rho-Daten trotzdem laden?";

// Water's rows saved in their file and kept under ethane, which a project and
// the last run then name: loaded again they stay water's rows, as the file
// says. The editor names water, choosing water asks nothing about them, and
// a save over their file with every question answered by its default
// writes water again.
TEST_F(MessdatenEigner, RowsOfAFileAProjectOrTheLastRunNamesStayTheFilesSubstances) {
    const std::string projekt = ImProgramm("Ethan.QC6");
    const struct {
        const char* name;
        std::function<void()> schreiben, laden;
    } tueren[] = {
        {"a project",
         [&] {
             svc.input.answers = {std::string("Ethan")};
             svc.fileDialog.answers.push_back({false, projekt, 1});
             mdiQIRV::Instance().RufeAuf("mnuData_SaveProject");
         },
         [&] { LadeProjektDatei(projekt); }},
        {"the last run", [] { mdiQIRV::Instance().RufeAuf("mnuData_Exit"); },
         [] { mdiQIRV::Instance().RufeAuf("mnuData_LoadLastSession"); }},
    };
    for (const auto& tuer : tueren) {
        SCOPED_TRACE(tuer.name);
        NeuerLauf();
        WaehleStoff("wasser");
        ASSERT_NO_FATAL_FAILURE(test::TippeZweiZeilen());
        const std::string wasser = ImProgramm("w.BAQ");
        fs::remove(wasser);
        svc.fileDialog.answers.push_back({false, wasser, 1});
        ui::Press(frmTpRhoEdit::Instance().cmdBatchSave);
        ASSERT_EQ(Kopf(wasser).first, "7732-18-5   ;Wasser");
        svc.msg.answers = {platform::vbNo};  // "Geladene exper. Daten jetzt löschen?"
        AndererStoff("ethan");
        ASSERT_EQ(AktStoff.StoffName, "Ethan");
        ASSERT_EQ(Daten.AnzahlDatensaetze, 2);
        tuer.schreiben();

        NeuerLauf();
        WaehleStoff("ethan");
        svc.msg.shown.clear();
        svc.msg.answers = {platform::vbYes};  // "trotzdem laden?"
        tuer.laden();
        ASSERT_EQ(AktStoff.StoffName, "Ethan");
        ASSERT_EQ(Daten.AnzahlDatensaetze, 2);
        EXPECT_EQ(Gezeigt(), std::vector<std::string>{std::string(FremdeDatei) +
                                                      "\n\nDie Datei enthält Daten zu Wasser, nicht zu Ethan;\n"
                                                      "geladen bleiben es Daten zu Wasser."});
        mdiQIRV::Instance().RufeAuf("mnuData_BatchEdit");
        ASSERT_TRUE(frmTpRhoEdit::Loaded());
        EXPECT_EQ(frmTpRhoEdit::Instance().Caption().toStdString(),
                  "exper. Daten Wasser, eingeben/editieren (File w.BAQ)");

        // "Speichern als *.BAQ": the file proposed, "Überschreiben?" by its default.
        svc.msg.shown.clear();
        svc.fileDialog.answers.push_back({false, wasser, 1});
        ui::Press(frmTpRhoEdit::Instance().cmdBatchSave);
        EXPECT_EQ(svc.fileDialog.requests.back().fileName, wasser);
        EXPECT_EQ(Gezeigt(), std::vector<std::string>{"Eine solche Datei ist bereits vorhanden.\nÜberschreiben?"});
        EXPECT_EQ(Kopf(wasser), (std::pair<std::string, std::string>{"7732-18-5   ;Wasser", "2"}));

        // Water chosen: the rows are its own.
        svc.msg.shown.clear();
        svc.msg.answers = {platform::vbNo};
        AndererStoff("wasser");
        ASSERT_EQ(AktStoff.StoffName, "Wasser");
        EXPECT_EQ(Gezeigt(), std::vector<std::string>{"Neuer Stoff wurde gewählt.\nGeladene exper. Daten jetzt löschen?"});
    }
}

// A project whose data file now holds another substance's rows: its preview
// counts the file's rows, and "Nein" to loading them loads the project
// without them; the rows loaded before are kept or dropped on the user's
// word, the question naming their substance where it is not the project's.
// The same where the data file is refused for its kind, and for the last run.
TEST_F(MessdatenEigner, RowsBeforeAProjectWhoseDataFileWasNotLoadedStayOnlyOnTheUsersWord) {
    test::TempDir dir;
    const std::string baq = ImProgramm("d.BAQ");
    const std::string projekt = (dir / "Wasser.QC6").string();
    const std::string ethan = "03-14-2025\r\nEthan zwei\r\n74-84-0     ;Ethan\r\n2\r\n"
                              "200\r\n217\r\n0\r\n0\r\n0\r\n0\r\n250\r\n1300\r\n0\r\n0\r\n0\r\n0\r\n";
    const auto nichtGeladen = [](const std::string& datei) {
        return "(Die exper. Daten dieses Projekts (File " + datei +
               ") wurden nicht geladen)\n\nDie bereits geladenen exper. Daten beibehalten?";
    };
    const std::string ethanolsZeilen = "\n\nDie geladenen exper. Daten gehören zu Ethanol, nicht zu Wasser.";
    const std::string ethansDatei = std::string(FremdeDatei) +
                                    "\n\nDie Datei enthält Daten zu Ethan, nicht zu Wasser;\n"
                                    "geladen bleiben es Daten zu Ethan.";
    struct Fall {
        const char* name;
        const char* vorher;       // the substance whose rows are loaded before
        bool letzteSitzung;
        const char* datei;        // the data file the project names
        std::vector<std::string> fragen;  // after the save question
        bool behalten;
    };
    const Fall faelle[] = {
        {"water's rows, Nein to ethane's", "wasser", false, "d.BAQ", {ethansDatei, nichtGeladen("d.BAQ")}, true},
        {"ethanol's rows dropped", "ethanol", false, "d.BAQ",
         {ethansDatei, nichtGeladen("d.BAQ") + ethanolsZeilen}, false},
        {"ethanol's rows kept", "ethanol", false, "d.BAQ", {ethansDatei, nichtGeladen("d.BAQ") + ethanolsZeilen},
         true},
        {"a data file of another kind", "wasser", false, "punkte.XY",
         {"Datenfile ist nicht vom Typ *.BAQ und kann nicht geladen werden", nichtGeladen("punkte.XY")}, false},
        {"the last run", "ethanol", true, "d.BAQ", {ethansDatei, nichtGeladen("d.BAQ") + ethanolsZeilen}, true},
        {"no rows before", nullptr, false, "d.BAQ", {ethansDatei}, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // Water's project with its five rows, then the data file overwritten
        // with ethane's two.
        NeuerLauf();
        WaehleStoff("wasser");
        mdiQIRV::Instance().RufeAuf("mnuData_BatchInput");
        auto& e = frmTpRhoEdit::Instance();
        for (int i = 0; i < 5; ++i) {
            ui::SetText(e.y[0], QString::number(300 + 10 * i));
            ui::SetText(e.y[1], QString::number(3.5 + i));
            ui::Press(e.OKinput);
        }
        ProjektInhalt p = ProjektAusZustand();
        p.BAQDatei = f.datei;
        p.Anzahl = 5;
        // Written after the run's end, which writes its own last run.
        NeuerLauf();
        SchreibeProjektDatei(f.letzteSitzung ? ImProgramm("QirvLastSession.QC6") : projekt, p);
        std::ofstream(baq, std::ios::binary | std::ios::trunc) << ethan;

        WaehleStoff(f.vorher ? f.vorher : "ethanol");
        if (f.vorher) {
            ASSERT_NO_FATAL_FAILURE(test::TippeZweiZeilen());
        }
        if (!f.letzteSitzung) {
            Projekt.VerzeichnisProjekt = dir.str();
            std::string label;
            QTimer::singleShot(0, [&label] {
                auto& d = frmQCmnDlg::Instance();
                ui::SetListIndex(d.filOpenList, 0);
                label = d.Label7->text().toStdString();
                ui::Press(d.cmdOpenCancel);
            });
            mdiQIRV::Instance().RufeAuf("mnuData_LoadProject");
            if (std::string(f.datei) == "d.BAQ") {
                EXPECT_EQ(label, "d.BAQ  (2 exper. Punkte)") << "the file's count";
            }
        }
        svc.msg.shown.clear();
        svc.msg.answers = {platform::vbNo, platform::vbNo, f.behalten ? platform::vbYes : platform::vbNo};
        if (!f.vorher) svc.msg.answers.pop_front();  // no rows to save
        if (f.letzteSitzung)
            mdiQIRV::Instance().RufeAuf("mnuData_LoadLastSession");
        else
            LadeProjektDatei(projekt);
        ASSERT_EQ(AktStoff.StoffName, "Wasser") << "the project loaded";
        std::vector<std::string> fragen;
        if (f.vorher) fragen.push_back(SpeicherFrage);
        fragen.insert(fragen.end(), f.fragen.begin(), f.fragen.end());
        EXPECT_EQ(Gezeigt(), fragen);
        ASSERT_EQ(Daten.AnzahlDatensaetze, f.behalten ? 2 : 0);
        if (f.behalten) {
            EXPECT_EQ(Daten.Datenpunkt[2].T, 310.25);
        }
        EXPECT_EQ(mdiQIRV::Instance().Enabled("mnuData_BatchEdit"), f.behalten);
        EXPECT_EQ(mdiQIRV::Instance().Enabled("Toolbar1(22)"), f.behalten);
    }
}

// "Abbrechen" at the X-Y editor's question before a project or the last run
// replaces its points stops the load, as "Abbrechen" at the experimental
// rows' question does: the editor keeps its points, and nothing else changes.
TEST_F(MessdatenEigner, AbbrechenAtTheXYEditorsQuestionStopsTheLoad) {
    const std::string projekt = ImProgramm("Wasser.QC6");
    const struct {
        const char* name;
        std::function<void()> laden;
    } tueren[] = {
        {"a project", [&] { LadeProjektDatei(projekt); }},
        {"the last run", [] { mdiQIRV::Instance().RufeAuf("mnuData_LoadLastSession"); }},
    };
    for (const auto& tuer : tueren) {
        SCOPED_TRACE(tuer.name);
        NeuerLauf();
        WaehleStoff("wasser");
        SchreibeProjektDatei(projekt, ProjektAusZustand());
        mdiQIRV::Instance().RufeAuf("mnuData_Exit");
        NeuerLauf();
        WaehleStoff("ethan");
        mdiQIRV::Instance().RufeAuf("mnuData_EditXY");
        auto& xy = frmQXYEdit::Instance();
        ui::SetText(xy.y[0], "1.5");
        ui::SetText(xy.y[1], "2.5");
        ui::Press(xy.OKinput);
        ASSERT_TRUE(XYEdit.XYGeaendert);
        const std::string projektVorher = Projekt.ProjektDatei;
        angewendet = 0;
        svc.msg.shown.clear();
        svc.msg.answers = {platform::vbCancel};
        tuer.laden();
        EXPECT_EQ(Gezeigt(), std::vector<std::string>{"Die Daten wurden noch nicht gespeichert.\n\nJetzt speichern?"});
        EXPECT_EQ(AktStoff.StoffName, "Ethan") << "no project loaded";
        EXPECT_EQ(Projekt.ProjektDatei, projektVorher);
        EXPECT_FALSE(Projekt.IstLetzteSitzung);
        EXPECT_EQ(angewendet, 0);
        ASSERT_TRUE(frmQXYEdit::Loaded());
        EXPECT_EQ(XYEdit.NXYPunkte, 1);
        EXPECT_TRUE(XYEdit.XYGeaendert);
    }
}

}  // namespace
}  // namespace qirv
