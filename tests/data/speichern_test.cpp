// What the saves of projects and data files write loads again: a name typed
// with another ending gets the one the program finds the file by, and a save
// of the points asked for before a project save ends only on the user's word.
// Each case reads what was written back in a fresh program state.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/state.h"
#include "core/trim.h"
#include "data/baq.h"
#include "data/datenbank.h"
#include "data/projekt.h"
#include "data/speichername.h"
#include "fixture.h"
#include "platform/scripted.h"
#include "platform/statereset.h"
#include "session/programm.h"
#include "support/dienste_fake.h"
#include "support/test_env.h"

namespace qirv {
namespace {

namespace fs = std::filesystem;
using platform::vbCancel;
using platform::vbNo;
using platform::vbOK;
using platform::vbYes;

constexpr const char* PunkteFrage = "Die Daten wurden nach Änderung noch nicht gespeichert.\n\njetzt in *.BAQ speichern?";
constexpr const char* BAQTitel = "experimentelle Daten speichern als Textdatei *.BAQ";
constexpr const char* ProjektTitel = "aktuelles Projekt speichern unter ...";

class SpeicherWege : public ::testing::Test {
protected:
    void SetUp() override {
        test::LadeTestbank(dir / "BANK.Q07", test::Testbank());
        WasserMitPunkten();
    }
    // Water current, two points typed and not saved.
    static void WasserMitPunkten() {
        bool fehler = false;
        Bank.StoffIndex = 1;
        LadeStoff(1, fehler);
        ASSERT_FALSE(fehler);
        Daten.Datenpunkt.assign(1, Messpunkt{});
        for (const auto& w : kWerte) Daten.Datenpunkt.push_back(Messpunkt{false, w[0], w[1], 0, 0, 0, 0});
        Daten.AnzahlDatensaetze = 2;
        Daten.TpRhoGeaendert = true;
    }
    static std::vector<std::vector<double>> Punkte() {
        std::vector<std::vector<double>> p;
        for (int i = 1; i <= Daten.AnzahlDatensaetze; ++i)
            p.push_back({Daten.Datenpunkt.at(static_cast<size_t>(i)).T, Daten.Datenpunkt.at(static_cast<size_t>(i)).p});
        return p;
    }
    std::string Pfad(const std::string& name) const { return (dir / name).string(); }
    std::vector<std::string> Texte() const {
        std::vector<std::string> t;
        for (const auto& m : svc.msg.shown) t.push_back(m.text);
        return t;
    }
    std::vector<std::string> DialogTitel() const {
        std::vector<std::string> t;
        for (const auto& r : svc.fileDialog.requests) t.push_back(r.title);
        return t;
    }
    // The next run: nothing of this one but the files; the project loaded
    // through its dialog, with its data file. The last box on failure.
    std::string NaechsterLauf(const std::string& projekt) {
        const std::string programm = Prog.ProgrammVerzeichnis;
        ResetAllProgramState();
        Prog.ProgrammVerzeichnis = programm;
        svc.msg.shown.clear();
        svc.fileDialog.answers.push_back({false, projekt, 1});
        bool geladen = false;
        ProjektLadenDialog(geladen);
        if (!geladen) return svc.msg.shown.empty() ? "nicht geladen" : svc.msg.shown.back().text;
        return "";
    }

    static constexpr double kWerte[2][2] = {{300.25, 3.5}, {350.5, 41.75}};
    test::TempDir dir;
    platform::ScriptedServices svc;
    test::HauptfensterAufnahme hauptfenster;
};

// The ending of each kind added to a name that lacks it, in any case of its
// letters; a name that is none of a file is left for the writer's refusal.
TEST_F(SpeicherWege, TheEndingIsAddedWhereTheNameLacksIt) {
    const struct {
        const char *gewaehlt, *endung, *erwartet;
    } faelle[] = {
        {"/d/p.txt", ".QC6", "/d/p.txt.QC6"},  {"/d/p.qc6", ".QC6", "/d/p.qc6"},
        {"p", ".QC6", "p.QC6"},                {"/d/x.Q06", ".Q07", "/d/x.Q06.Q07"},
        {"/d/x.Q07", ".Q07", "/d/x.Q07"},      {"/d/BAQ.txt", ".BAQ", "/d/BAQ.txt.BAQ"},
        {"/d/r.Baq", ".BAQ", "/d/r.Baq"},      {"/d/.", ".Q07", "/d/."},
        {"/d/", ".Q07", "/d/"},
    };
    for (const auto& f : faelle) EXPECT_EQ(MitEndung(f.gewaehlt, f.endung), f.erwartet) << f.gewaehlt;
}

// The points saved as "daten.txt" and the project as "projekt.txt": the
// project's data file would be refused ("Datenfile ist nicht vom Typ *.BAQ")
// and the project listed by no dialog ("Es werden nur *.QC6-Projekte
// unterstützt"). Both are written with the ending, and the next run loads
// the project and its points.
TEST_F(SpeicherWege, APointsFileAndAProjectTypedWithAnotherEndingLoadAgain) {
    svc.msg.answers = {vbYes};
    svc.fileDialog.answers = {{false, Pfad("daten.txt"), 1}, {false, Pfad("projekt.txt"), 1}};
    ProjektSpeichernUnter();
    EXPECT_EQ(DialogTitel(), (std::vector<std::string>{BAQTitel, ProjektTitel}));
    EXPECT_EQ(Texte(), std::vector<std::string>{PunkteFrage});
    EXPECT_FALSE(fs::exists(dir / "daten.txt"));
    EXPECT_FALSE(fs::exists(dir / "projekt.txt"));
    EXPECT_TRUE(fs::exists(dir / "daten.txt.BAQ"));
    EXPECT_TRUE(fs::exists(dir / "projekt.txt.QC6"));
    EXPECT_EQ(BAQ.BatchFileName, Pfad("daten.txt.BAQ"));
    EXPECT_EQ(BAQ.BAQTitel, "daten.txt.BAQ");
    EXPECT_EQ(Projekt.ProjektDatei, Pfad("projekt.txt.QC6"));
    EXPECT_EQ(Projekt.ProjektTitel, "projekt.txt.QC6");
    // The project the save wrote, whatever its name.
    const std::string projekt = Projekt.ProjektDatei;
    ASSERT_TRUE(fs::exists(projekt));
    EXPECT_EQ(LeseProjektDatei(projekt).BAQDatei, "daten.txt.BAQ");

    // The own dialog's preview takes it.
    std::string datei = projekt, datum, stoff, kommentar, bank, baq;
    int anzahl = 0;
    bool bankOk = false, stoffOk = false;
    svc.msg.shown.clear();
    LeseProjektKopf(datei, datum, stoff, kommentar, bank, baq, anzahl, bankOk, stoffOk);
    EXPECT_TRUE(svc.msg.shown.empty()) << svc.msg.shown.front().text;
    EXPECT_TRUE(stoffOk);
    EXPECT_EQ(anzahl, 2);

    EXPECT_EQ(NaechsterLauf(projekt), "");
    EXPECT_EQ(Trim(AktStoff.StoffName), "Wasser");
    EXPECT_EQ(Punkte(), (std::vector<std::vector<double>>{{300.25, 3.5}, {350.5, 41.75}}));
    EXPECT_FALSE(Daten.TpRhoGeaendert);
}

// The name with its ending is not the one the dialog asked about: a file of
// that name is written over only after the question that names it. For a
// project "Nein" shows the dialog again with that name; for the points it
// ends the save, as "Nein" at their question always does.
TEST_F(SpeicherWege, AFileOfTheNameWithItsEndingIsWrittenOverOnlyOnTheUsersWord) {
    const std::string projekt = Pfad("p.txt.QC6"), daten = Pfad("d.txt.BAQ");
    test::WriteFile(projekt, "alt");
    test::WriteFile(daten, "alt");
    const auto frage = [](const std::string& pfad, const char* endung) {
        return "Die Datei erhält die Endung *" + std::string(endung) + ", an der QIRV sie erkennt:\n" + pfad +
               "\n\nEine solche Datei ist bereits vorhanden.\nÜberschreiben?";
    };
    Daten.TpRhoGeaendert = false;
    Projekt.ProjektDatei = Pfad("vorher.QC6");

    // Nein, then the dialog cancelled.
    svc.msg.answers = {vbNo};
    svc.fileDialog.answers = {{false, Pfad("p.txt"), 1}};
    ProjektSpeichernUnter();
    EXPECT_EQ(Texte(), std::vector<std::string>{frage(projekt, ".QC6")});
    EXPECT_EQ(svc.msg.shown.at(0).title, "WARNUNG");
    EXPECT_EQ(svc.msg.shown.at(0).style, platform::vbYesNo + platform::vbQuestion + platform::vbDefaultButton2);
    ASSERT_EQ(svc.fileDialog.requests.size(), 2u);
    EXPECT_EQ(svc.fileDialog.requests[1].fileName, projekt) << "the dialog again, offering that name";
    EXPECT_EQ(test::ReadFile(projekt), "alt");
    EXPECT_EQ(Projekt.ProjektDatei, Pfad("vorher.QC6"));

    // Ja.
    svc.msg.shown.clear();
    svc.msg.answers = {vbYes};
    svc.fileDialog.answers = {{false, Pfad("p.txt"), 1}};
    ProjektSpeichernUnter();
    EXPECT_EQ(Texte(), std::vector<std::string>{frage(projekt, ".QC6")});
    EXPECT_EQ(Projekt.ProjektDatei, projekt);
    EXPECT_EQ(LeseProjektDatei(projekt).DatenbankPfad, Pfad("BANK.Q07"));

    // The points: Nein writes nothing.
    Daten.TpRhoGeaendert = true;
    svc.msg.shown.clear();
    svc.msg.answers = {vbNo};
    svc.fileDialog.answers = {{false, Pfad("d.txt"), 1}};
    bool abbruch = true;
    EXPECT_EQ(SpeichereBAQ(abbruch), BAQSpeicherung::NichtGespeichert);
    EXPECT_FALSE(abbruch);
    EXPECT_EQ(Texte(), std::vector<std::string>{frage(daten, ".BAQ")});
    EXPECT_EQ(test::ReadFile(daten), "alt");
    EXPECT_TRUE(Daten.TpRhoGeaendert);
}

// "Ja" to saving the points before the project is a promise to keep them: a
// save dialog cancelled, "Nein" to overwriting their file or a write that
// failed ask again instead of ending the project save without a word. "Nein"
// then saves the project without them, "Abbrechen" saves nothing, "Ja" with
// another file saves both, and the next run has the points back.
TEST_F(SpeicherWege, APointsSaveThatWroteNothingAsksAgainBeforeTheProjectGoesOn) {
    test::WriteFile(dir / "da.BAQ", "alt");
    const std::string projekt = Pfad("p.QC6");
    const std::string ueberschreiben = "Eine solche Datei ist bereits vorhanden.\nÜberschreiben?";
    const std::string schreibfehler = ":\n" + Pfad("fehlt/w.BAQ");  // behind the reason
    struct Fall {
        const char* name;
        std::vector<int> antworten;
        std::vector<const char*> dateien;  // answers of the save dialogs; "" cancelled
        std::vector<std::string> texte;    // the boxes shown (a part of each)
        const char* datenDatei;            // line 4 of the project written; nullptr: none written
    };
    const std::string F = PunkteFrage;
    const Fall faelle[] = {
        {"Nein to overwriting, then Abbrechen", {vbYes, vbNo, vbCancel}, {"da.BAQ"}, {F, ueberschreiben, F}, nullptr},
        {"Nein to overwriting, then Nein", {vbYes, vbNo, vbNo}, {"da.BAQ", "p.QC6"}, {F, ueberschreiben, F}, ""},
        {"Nein to overwriting, then Ja with another file",
         {vbYes, vbNo, vbYes},
         {"da.BAQ", "neu.BAQ", "p.QC6"},
         {F, ueberschreiben, F},
         "neu.BAQ"},
        {"the dialog cancelled, then Nein", {vbYes, vbNo}, {"", "p.QC6"}, {F, F}, ""},
        {"the write failed, then Ja", {vbYes, vbOK, vbYes}, {"fehlt/w.BAQ", "w.BAQ", "p.QC6"},
         {F, schreibfehler, F}, "w.BAQ"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        fs::remove(projekt);
        WasserMitPunkten();
        BAQ = BAQzustand{};
        svc.msg.shown.clear();
        svc.fileDialog.requests.clear();
        svc.msg.answers.assign(f.antworten.begin(), f.antworten.end());
        svc.fileDialog.answers.clear();
        for (const char* d : f.dateien) svc.fileDialog.answers.push_back({*d == '\0', *d ? Pfad(d) : "", 1});
        ProjektSpeichernUnter();
        ASSERT_EQ(Texte().size(), f.texte.size());
        for (size_t k = 0; k < f.texte.size(); ++k)
            EXPECT_NE(Texte()[k].find(f.texte[k]), std::string::npos) << Texte()[k];
        EXPECT_TRUE(svc.fileDialog.answers.empty()) << "every dialog shown";
        EXPECT_EQ(test::ReadFile(dir / "da.BAQ"), "alt");
        ASSERT_EQ(fs::exists(projekt), f.datenDatei != nullptr);
        if (!f.datenDatei) {
            EXPECT_TRUE(Daten.TpRhoGeaendert) << "the points are still the changed ones";
            continue;
        }
        EXPECT_EQ(LeseProjektDatei(projekt).BAQDatei, f.datenDatei);
        if (*f.datenDatei == '\0') continue;
        EXPECT_EQ(NaechsterLauf(projekt), "");
        EXPECT_EQ(Punkte(), (std::vector<std::vector<double>>{{300.25, 3.5}, {350.5, 41.75}}));
        test::LadeTestbank(dir / "BANK.Q07", test::Testbank());
    }
}

// The data file saved in a folder of its own, the project and the last run
// in others: line 4 names the file by its whole path, as the load finds it
// by its bare name only beside the project or in the program directory, and
// the next run has the points back. Beside the project the bare name stays.
TEST_F(SpeicherWege, AProjectNamesItsDataFileSoThatTheNextRunFindsIt) {
    fs::create_directories(dir / "daten");
    fs::create_directories(dir / "projekte");
    const std::string daten = Pfad("daten/w.BAQ");
    svc.msg.answers = {vbYes};
    svc.fileDialog.answers = {{false, daten, 1}, {false, Pfad("projekte/p.QC6"), 1}};
    ProjektSpeichernUnter();
    ASSERT_TRUE(fs::exists(daten));
    ASSERT_TRUE(SchreibeProjekt(LetzteSitzungDatei));
    const std::string letzte = (fs::path(Prog.ProgrammVerzeichnis) / LetzteSitzungDatei).string();
    for (const std::string& projekt : {Pfad("projekte/p.QC6"), letzte}) {
        SCOPED_TRACE(projekt);
        EXPECT_EQ(LeseProjektDatei(projekt).BAQDatei, daten);
        EXPECT_EQ(NaechsterLauf(projekt), "");
        EXPECT_EQ(Punkte(), (std::vector<std::vector<double>>{{300.25, 3.5}, {350.5, 41.75}}));
        EXPECT_EQ(BAQ.BatchFileName, daten);
    }

    // Beside the project: its bare name, which goes with the two files moved.
    ASSERT_TRUE(NaechsterLauf(Pfad("projekte/p.QC6")).empty());
    svc.fileDialog.answers = {{false, Pfad("daten/p.QC6"), 1}};
    ProjektSpeichernUnter();
    EXPECT_EQ(LeseProjektDatei(Pfad("daten/p.QC6")).BAQDatei, "w.BAQ");
}

}  // namespace
}  // namespace qirv
