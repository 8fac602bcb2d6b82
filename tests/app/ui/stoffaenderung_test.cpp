// Substance data changed in memory — an Antoine fit taken over, an edit in the
// substance editor — are offered for a private database before the program
// drops them: at the exit, a project load, another substance or database.
// The file written is read back as the program loads a database.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/ui/mdiqirv.h"
#include "core/state.h"
#include "core/trim.h"
#include "data/datenbank.h"
#include "data/projekt.h"
#include "data/stoffaenderung.h"
#include "data/suche.h"
#include "data/ui/frmqstoffwahl.h"
#include "dbeditor/feldkarte.h"
#include "dbeditor/ui/frmqbankedit.h"
#include "fitting/ui/frmqfitting.h"
#include "platform/forms.h"
#include "platform/scripted.h"
#include "platform/statereset.h"
#include "session/programm.h"
#include "session/sitzung.h"
#include "mitbeispielbank.h"
#include "stofftippen.h"
#include "support/antoinefit.h"
#include "support/dienste_fake.h"
#include "support/modal.h"

namespace qirv {
namespace {

namespace fs = std::filesystem;
using namespace platform;

constexpr int FrageStil = vbYesNoCancel | vbQuestion;
constexpr const char* DialogTitel = "Speichern eines privaten Datenbank-Files *.Q07 für aktuellen Stoff";

class GeaenderteStoffdaten : public test::MitBeispielbank {
protected:
    void SetUp() override {
        test::MitBeispielbank::SetUp();
        mdiQIRV::ProgrammEnde = [this] { ++beendet; };
        ASSERT_NO_FATAL_FAILURE(WasserGewaehlt());
        ASSERT_EQ(AktStoff.StoffName, "Wasser");
        casWasser = AktStoff.CASNr;
        datenbankALP = AktStoff.ParALP;
        svc.fileDialog.requests.clear();
    }
    static fs::path ImProgramm(const std::string& name) { return fs::path(Prog.ProgrammVerzeichnis) / name; }

    // T-p points of an Antoine curve loaded from their file, sent to the fitting
    // window as the T-p-rho editor's button does, ANTOINE fitted and taken over.
    // The curve is none of water's: the take-over asks, and "Ja" writes it.
    void AntoineUebernommen() {
        ASSERT_NO_FATAL_FAILURE(test::AntoineGefittet(ImProgramm("antoine.BAQ").string()));
        frmQFitting& f = frmQFitting::Instance();
        svc.msg.shown.clear();
        svc.msg.answers = {vbYes};
        ui::Press(f.cmdApply);
        ASSERT_GE(svc.msg.shown.size(), 2u);
        ASSERT_EQ(svc.msg.shown.front().text.rfind("Die Dampfdruckgleichung passt nicht zu den Stoffdaten von Wasser", 0),
                  0u);
        ASSERT_FALSE(svc.msg.shown.empty());
        ASSERT_EQ(svc.msg.shown.back().title, "Parameterübernahme OK");
        gefittet = AktStoff.ParALP;
        ASSERT_NE(gefittet.K, datenbankALP.K);
        ASSERT_EQ(gefittet.Tmin, 250);
        svc.msg.shown.clear();
    }
    // The questions about changed substance data shown so far (their titles).
    std::vector<std::string> Fragen() const {
        std::vector<std::string> t;
        for (const auto& m : svc.msg.shown)
            if (m.text == StoffAenderungFrage && m.style == FrageStil) t.push_back(m.title);
        return t;
    }
    // The one substance of a private database, loaded as the program loads one.
    static Stoff Gelesen(const fs::path& datei) {
        bool leer = false, fehler = false;
        LadeDatenbank(7, datei.string(), leer, fehler);
        EXPECT_FALSE(leer || fehler) << datei;
        EXPECT_EQ(Bank.AnzahlStoffe, 1);
        LadeStoff(1, fehler);
        return AktStoff;
    }

    int beendet = 0;
    std::string casWasser;
    KorrBlock<3> datenbankALP, gefittet;
};

// The example of the report: T-p data, ANTOINE fitted and taken over, the
// exit. "Abbrechen" keeps the program; a save dialog cancelled and a write
// that fails ask again; "Ja" with a file writes the fitted parameters.
TEST_F(GeaenderteStoffdaten, AFitTakenOverIsOfferedAtTheExitUntilWritten) {
    ASSERT_NO_FATAL_FAILURE(AntoineUebernommen());
    auto& w = mdiQIRV::Instance();
    const fs::path letzte = ImProgramm(LetzteSitzungDatei);
    ASSERT_FALSE(fs::exists(letzte));

    svc.msg.answers = {vbCancel};
    w.close();
    EXPECT_EQ(Fragen(), std::vector<std::string>{"Programmende"});
    EXPECT_TRUE(mdiQIRV::Loaded()) << "Abbrechen: the program goes on";
    EXPECT_EQ(beendet, 0);
    EXPECT_FALSE(fs::exists(letzte)) << "no step of the exit ran";
    EXPECT_EQ(AktStoff.ParALP.K, gefittet.K);

    const fs::path datei = ImProgramm("wasser_antoine.Q07");
    svc.msg.shown.clear();
    svc.msg.answers = {vbYes, vbYes, vbOK, vbYes};  // the third box: the failed write
    svc.fileDialog.answers = {{true, "", 0}, {false, ImProgramm("fehlt/w.Q07").string(), 1}, {false, datei.string(), 1}};
    w.close();
    EXPECT_EQ(Fragen(), std::vector<std::string>(3, "Programmende"));
    ASSERT_EQ(svc.fileDialog.requests.size(), 3u);
    for (const auto& r : svc.fileDialog.requests) EXPECT_EQ(r.title, DialogTitel);
    EXPECT_EQ(beendet, 1);
    EXPECT_FALSE(mdiQIRV::Loaded());
    EXPECT_TRUE(fs::exists(letzte));

    const Stoff s = Gelesen(datei);
    EXPECT_EQ(s.StoffName, "Wasser");
    EXPECT_EQ(s.CASNr, casWasser);
    EXPECT_EQ(s.ParALP.K, gefittet.K);
    EXPECT_EQ(s.ParALP.Tmin, 250);
    EXPECT_EQ(s.ParALP.Tmax, 350);
}

TEST_F(GeaenderteStoffdaten, NeinAtTheExitDropsThem) {
    ASSERT_NO_FATAL_FAILURE(AntoineUebernommen());
    svc.msg.answers = {vbNo};
    mdiQIRV::Instance().close();
    EXPECT_EQ(Fragen(), std::vector<std::string>{"Programmende"});
    EXPECT_TRUE(svc.fileDialog.requests.empty());
    EXPECT_EQ(beendet, 1);
    EXPECT_TRUE(fs::exists(ImProgramm(LetzteSitzungDatei)));
}

// An edit taken over with the editor's "Übernehmen" is asked for the same way.
TEST_F(GeaenderteStoffdaten, AnEditTakenOverInTheEditorIsOfferedAtTheExit) {
    auto& w = mdiQIRV::Instance();
    w.RufeAuf("mnuData_EditDatenbank");
    ASSERT_TRUE(frmQBankEdit::Loaded());
    ui::SetText(frmQBankEdit::Instance().DD[44], "-239000");
    ui::Press(frmQBankEdit::Instance().OK);
    ASSERT_EQ(AktStoff.dHBildung, -239000);
    QCoreApplication::processEvents();

    const fs::path datei = ImProgramm("wasser_bildung.Q07");
    svc.msg.answers = {vbYes};
    svc.fileDialog.answers = {{false, datei.string(), 1}};
    w.close();
    EXPECT_EQ(Fragen(), std::vector<std::string>{"Programmende"});
    EXPECT_EQ(beendet, 1);
    const Stoff s = Gelesen(datei);
    EXPECT_EQ(s.StoffName, "Wasser");
    EXPECT_EQ(s.dHBildung, -239000);
}

// The user's example: the molar mass or the structure text edited and taken
// over, the project saved and "Jetzt schreiben?" answered "Ja". Loaded in a
// fresh state, the project brings back what was written.
TEST_F(GeaenderteStoffdaten, AProjectSavedAfterWritingTheDataLoadsThem) {
    const struct {
        const char* name;
        int dd;
        const char* text;
        void (*pruefe)(const Stoff&);
    } faelle[] = {
        {"Molmasse", dd::Molmasse, "18.5", [](const Stoff& s) { EXPECT_EQ(s.Molmasse, 18.5f); }},
        {"Struktur", dd::Struktur, "CH3-CH3", [](const Stoff& s) { EXPECT_EQ(Trim(s.Struktur), "CH3-CH3"); }},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        ASSERT_NO_FATAL_FAILURE(WasserGewaehlt());
        auto& w = mdiQIRV::Instance();
        w.RufeAuf("mnuData_EditDatenbank");
        auto& e = frmQBankEdit::Instance();
        ui::SetText(e.DD[static_cast<size_t>(f.dd)], QString::fromUtf8(f.text));
        ui::Press(e.OK);
        QCoreApplication::processEvents();
        f.pruefe(AktStoff);

        const fs::path privat = ImProgramm(std::string("wasser_") + f.name + ".Q07");
        const fs::path projekt = ImProgramm(std::string("wasser_") + f.name + ".QC6");
        svc.msg.shown.clear();
        svc.msg.answers = {vbYes};
        Hinweis.ProjektSpeichernHinweis = false;
        svc.fileDialog.answers = {{false, privat.string(), 1}, {false, projekt.string(), 1}};
        w.RufeAuf("mnuData_SaveProject");
        EXPECT_EQ(Fragen(), std::vector<std::string>{"Projekt speichern"});
        ASSERT_TRUE(fs::exists(privat));
        ASSERT_TRUE(fs::exists(projekt));

        // The next run.
        w.close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const std::string programm = Prog.ProgrammVerzeichnis;
        ResetAllProgramState();
        Prog.ProgrammVerzeichnis = programm;
        std::string baq;
        bool geladen = false;
        svc.msg.shown.clear();
        LadeProjekt(projekt.string(), baq, geladen);
        ASSERT_TRUE(geladen) << (svc.msg.shown.empty() ? "" : svc.msg.shown.back().text);
        EXPECT_EQ(AktStoff.StoffName, "Wasser");
        f.pruefe(AktStoff);
    }
}

// The editor's own "... in privates Q07-Datenbank-File schreiben" keeps a fit
// taken over and its edits: the exit has nothing to ask.
TEST_F(GeaenderteStoffdaten, WrittenFromTheEditorTheyLeaveNothingToAsk) {
    ASSERT_NO_FATAL_FAILURE(AntoineUebernommen());
    auto& w = mdiQIRV::Instance();
    w.RufeAuf("mnuData_EditDatenbank");
    ASSERT_TRUE(frmQBankEdit::Loaded());
    auto& e = frmQBankEdit::Instance();
    ui::SetText(e.DD[44], "-240000");
    const fs::path datei = ImProgramm("wasser_editor.Q07");
    svc.fileDialog.answers = {{false, datei.string(), 1}};
    QTest::mouseClick(e.WriteDataBaseQ07, Qt::LeftButton);
    ASSERT_TRUE(fs::exists(datei));
    // The editor's take-over read the fitted parameters back from its fields.
    const KorrBlock<3> alp = AktStoff.ParALP;
    ASSERT_NEAR(alp.K[2], gefittet.K[2], 1e-3);

    w.close();
    EXPECT_TRUE(Fragen().empty());
    EXPECT_EQ(beendet, 1);
    const Stoff s = Gelesen(datei);
    EXPECT_EQ(s.dHBildung, -240000);
    EXPECT_EQ(s.ParALP.K, alp.K);
}

// Loading a project, choosing another substance or opening another database
// would drop the fitted parameters: "Abbrechen" keeps everything as it is,
// "Ja" writes them with the substance they belong to and goes on, "Nein" goes on.
TEST_F(GeaenderteStoffdaten, AProjectAnotherSubstanceOrDatabaseAskFirst) {
    auto& w = mdiQIRV::Instance();
    test::ProjektStatusSchliesser projektStatus;
    const fs::path projekt = ImProgramm("wasser.QC6");
    SchreibeProjektDatei(projekt.string(), ProjektAusZustand());
    fs::copy_file(ImProgramm("QIRV.Q07"), ImProgramm("ANDERE.Q07"));
    const std::string bankVorher = Bank.PfadDatenbankQ07;
    const int indexVorher = Bank.StoffIndex;

    struct Aktion {
        const char* name;
        const char* titel;
        std::function<void()> tue;   // the user's action (a database first chosen in its dialog)
        std::function<bool()> getan;
    };
    test::DateiDialogAufnahme eigenerDialog;
    const Aktion aktionen[] = {
        {"project", "Projekt laden",
         [&] {
             eigenerDialog.antworten = {{projekt.string(), "wasser.QC6", Prog.ProgrammVerzeichnis}};
             w.RufeAuf("mnuData_LoadProject");
         },
         [&] { return AktStoff.ParALP.K == datenbankALP.K && Projekt.ProjektDatei == projekt.string(); }},
        {"substance", "Stoffwahl",
         [&] {
             // Propane clicked in the list, then OK.
             if (!frmQStoffWahl::Loaded() || !frmQStoffWahl::Instance().Visible()) w.RufeAuf("mnuStoffwahl");
             auto& wahl = frmQStoffWahl::Instance();
             std::string propan = "74-98-6";
             wahl.WaehleListenPosition(FindeStoffNachCAS(propan) - 1);
             ASSERT_EQ(Trim(Bank.StoffWahlCAS), propan);
             ASSERT_EQ(AktStoff.CASNr, casWasser);
             ui::Press(wahl.StoffOK);
         },
         [&] { return AktStoff.StoffName == "Propan"; }},
        {"database", "Datenbank laden",
         [&] {
             svc.fileDialog.answers.push_front({false, ImProgramm("ANDERE.Q07").string(), 1});
             w.RufeAuf("mnuData_OpenBank(0)");
         },
         [&] { return Bank.PfadDatenbankQ07 == ImProgramm("ANDERE.Q07").string() && Bank.StoffIndex == 0; }},
    };
    for (const Aktion& a : aktionen) {
        for (const int antwort : {vbYes, vbNo}) {
            SCOPED_TRACE(std::string(a.name) + (antwort == vbYes ? ", Abbrechen, then Ja" : ", Nein"));
            // Water from the first database again, with the fit taken over.
            if (Bank.PfadDatenbankQ07 != bankVorher || AktStoff.StoffName != "Wasser") {
                svc.fileDialog.answers = {{false, bankVorher, 1}};
                w.RufeAuf("mnuData_OpenBank(0)");
                test::StoffTippen("wasser");
                ASSERT_EQ(AktStoff.StoffName, "Wasser");
            }
            ASSERT_NO_FATAL_FAILURE(AntoineUebernommen());
            svc.fileDialog.requests.clear();
            const fs::path datei = ImProgramm(std::string(a.name) + (antwort == vbYes ? "_ja" : "_nein") + ".Q07");

            if (antwort == vbYes) {
                svc.msg.answers = {vbCancel};
                a.tue();
                EXPECT_EQ(Fragen(), std::vector<std::string>{a.titel});
                EXPECT_FALSE(a.getan());
                EXPECT_EQ(AktStoff.ParALP.K, gefittet.K) << "the fitted parameters stay";
                EXPECT_EQ(Bank.PfadDatenbankQ07, bankVorher);
                EXPECT_EQ(Bank.StoffIndex, indexVorher);
                EXPECT_TRUE(StoffAenderung.Ungeschrieben);
                svc.msg.shown.clear();
                svc.fileDialog.answers.push_back({false, datei.string(), 1});
            }
            svc.msg.answers = {antwort};
            a.tue();
            EXPECT_EQ(Fragen(), std::vector<std::string>{a.titel});
            EXPECT_TRUE(a.getan());
            EXPECT_FALSE(StoffAenderung.Ungeschrieben);
            size_t privat = 0;
            for (const auto& r : svc.fileDialog.requests) privat += r.title == DialogTitel;
            EXPECT_EQ(privat, antwort == vbYes ? 1u : 0u);
            EXPECT_EQ(fs::exists(datei), antwort == vbYes);
            svc.msg.shown.clear();
            if (antwort != vbYes) continue;
            const Stoff s = Gelesen(datei);
            EXPECT_EQ(s.StoffName, "Wasser");
            EXPECT_EQ(s.CASNr, casWasser) << "not the highlighted substance's";
            EXPECT_EQ(s.ParALP.K, gefittet.K);
        }
    }
}

}  // namespace
}  // namespace qirv
