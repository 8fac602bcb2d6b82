/*
 * Checks what the program does as it starts: finding the decimal sign, turning the command line
 * into a project path, setting the start values, disabling the project's menu items and loading
 * the project. The functions under test take little or no input and leave their results in global
 * structures and in the enabled state of main window controls. The tests therefore first put a
 * differing value where a result is expected, then call, then compare. The project tests follow
 * the order of a start: items disabled, project path set, project loaded.
 */
#include "app/start.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "beispiel.h"

#include "core/helpers.h"
#include "core/state.h"
#include "data/baq.h"
#include "data/datenbank.h"
#include "data/projekt.h"
#include "data/protokoll.h"
#include "platform/mainwindow.h"
#include "platform/scripted.h"
#include "session/programm.h"
#include "session/programmpfad.h"
#include "session/sitzung.h"
#include "support/test_env.h"

namespace qirv {
namespace {

// The function gets 0.75 as text and must set the flag and the separator character together. ".75"
// has no digit before its sign and "0,750" has one more at the end, so neither the sign's position
// nor the text's length may decide.
TEST(Start, DecimalCommaFollowsHowTheSystemWritesThreeQuarters) {
    struct Fall {
        const char* text;
        bool komma;
    };
    for (const Fall& f : {Fall{"0,75", true}, Fall{"0.75", false}, Fall{".75", false}, Fall{"0,750", true}}) {
        ErkenneDezimalKomma(f.text);
        EXPECT_EQ(Prog.DezimalKomma, f.komma) << f.text;
        EXPECT_EQ(Prog.Dezimaltrennzeichen, f.komma ? ',' : '.') << f.text;
    }
}

TEST(Start, EveryQuotationMarkLeavesTheCommandLine) {
    const std::string pfad = "/home/nutzer/Meine Projekte/Wasser.QC6";
    EXPECT_EQ(ProjektAusKommandozeile(pfad), pfad);
    EXPECT_EQ(ProjektAusKommandozeile("\"" + pfad + "\""), pfad);
    // Three quotation marks, one of them in the middle of the path: removing only an outer pair
    // would leave that one before "Projekte".
    EXPECT_EQ(ProjektAusKommandozeile("\"/home/nutzer/Meine \"Projekte/Wasser.QC6\""), pfad);
    EXPECT_EQ(ProjektAusKommandozeile(""), "");
    EXPECT_EQ(ProjektAusKommandozeile("\"\""), "");
}

// The start-up makes the program directory current before it reads the
// command line: a relative path is the user's, from where the program started.
TEST(Start, ARelativeProjectPathIsTakenFromTheFolderTheProgramStartedIn) {
    // Relative paths are put behind this folder as text, so "../" stays in the result unresolved.
    // An absolute path ignores the folder, and an empty command line stays empty instead of
    // becoming the folder itself.
    Start.StartOrdner = "/home/nutzer/arbeit";
    struct Fall {
        const char* zeile;
        const char* pfad;
    } faelle[] = {
        {"meinprojekt.QC6", "/home/nutzer/arbeit/meinprojekt.QC6"},
        {"\"mein projekt.QC6\"", "/home/nutzer/arbeit/mein projekt.QC6"},
        {"samples/Beispiel.QC6", "/home/nutzer/arbeit/samples/Beispiel.QC6"},
        {"../Beispiel.QC6", "/home/nutzer/arbeit/../Beispiel.QC6"},
        {"/opt/qirv/Beispiel.QC6", "/opt/qirv/Beispiel.QC6"},
        {"", ""},
    };
    for (const Fall& f : faelle) EXPECT_EQ(ProjektAusKommandozeile(f.zeile), f.pfad) << f.zeile;
}

TEST(Start, StartValuesOverwriteWhateverWasThere) {
    // Something else everywhere first, so that each assignment shows.
    Option.KurveNurUeberTripel = false;
    Option.KurvenPunktZahl = 7;
    Option.FitYSpalte = 9;
    Option.TrennzeichenXY = ",";
    Option.SKurveOhneKonnode = Option.SKurvenZeichnen = true;
    Option.pSLAusDatenbank = false;
    Option.PolytropenEOS = Option.IsoTpWahl = Option.IsoFunktion = Option.RhoVWahl = 9;
    Option.PolytropenExponent = 9;
    Protokoll.TrennzeichenCSV = ',';
    AktStoff.cpC2Grenze = 1;
    Hinweis = {false, false, false, false};
    Modell.EOSTyp = 6;
    Modell.pLVCode = "WAG";
    Modell.PartialBenson = false;
    Diagramm.AchsenVertauscht = true;
    // Phase starts at 2 because the start value is 1, not 0; a line merely switched off would keep
    // the 2.
    Diagramm.ProzLin = {.Aktiv = true, .Typ = 6, .Phase = 2};
    Diagramm.LegendePosH = Diagramm.LegendePosV = 3;
    Einheit.VolFaktor = Einheit.EnergieFaktor = 2;
    Bezug.NormierungsCode = 10;
    Projekt.ProjektDatei = "alt.QC6";
    Projekt.IstLetzteSitzung = true;
    Protokoll.ProtokollZeilen = 4;
    Daten.Datenpunkt.assign(9, Messpunkt{false, 300, 100});
    // The first six characters of a new name are kept as the prefix; a two-digit running number
    // and the extension follow.
    const std::string heute = GetNewCSVFileName().substr(0, 6);
    // With number 01 taken by a file, the start has to choose 02 for the protocol.
    test::WriteFile(ProgrammPfad(heute + "01.CSV"), "x");

    SetzeStartwerte();

    EXPECT_EQ(Option.FitYSpalte, 1);
    EXPECT_EQ(Modell.EOSTyp, -1);
    EXPECT_EQ(Modell.pLVCode, "");
    EXPECT_TRUE(Modell.PartialBenson);
    EXPECT_FALSE(Diagramm.AchsenVertauscht);
    EXPECT_FALSE(Diagramm.ProzLin.Aktiv);
    EXPECT_EQ(Diagramm.ProzLin.Phase, 1);
    EXPECT_EQ(Option.RhoVWahl, 0);
    EXPECT_EQ(Diagramm.LegendePosH, 0);
    EXPECT_EQ(Diagramm.LegendePosV, 0);
    EXPECT_EQ(Einheit.VolFaktor, 1.0);
    EXPECT_EQ(Einheit.EnergieFaktor, 1.0);
    EXPECT_EQ(Bezug.NormierungsCode, 1);
    // The five folders lie in three different structures, so the loop goes over their addresses;
    // after a start each equals the program directory.
    for (const auto* v : {&BAQ.VerzeichnisBAQ, &Verzeichnis.VerzeichnisOC2, &Verzeichnis.VerzeichnisOC3,
                          &Verzeichnis.VerzeichnisXY, &Projekt.VerzeichnisProjekt})
        EXPECT_EQ(*v, Prog.ProgrammVerzeichnis);
    EXPECT_EQ(Option.PolytropenEOS, 1);
    EXPECT_EQ(Option.PolytropenExponent, 1.0);
    EXPECT_EQ(Projekt.ProjektDatei, "");
    EXPECT_FALSE(Projekt.IstLetzteSitzung);
    EXPECT_EQ(Protokoll.ProtokollZeilen, 0);
    EXPECT_TRUE(Option.KurveNurUeberTripel);
    EXPECT_FALSE(Option.SKurveOhneKonnode);
    EXPECT_FALSE(Option.SKurvenZeichnen);
    EXPECT_EQ(Option.KurvenPunktZahl, 500);
    EXPECT_EQ(Protokoll.ProtokollDatei, heute + "02.CSV");
    EXPECT_FALSE(std::filesystem::exists(ProgrammPfad(heute + "02.CSV"))) << "the name only";
    EXPECT_EQ(Protokoll.TrennzeichenCSV, ';');
    EXPECT_EQ(Option.TrennzeichenXY, ";");
    EXPECT_EQ(Option.IsoTpWahl, 1);
    EXPECT_EQ(Option.IsoFunktion, 2);
    EXPECT_TRUE(Option.pSLAusDatenbank);
    EXPECT_EQ(AktStoff.cpC2Grenze, 100);
    // Stops the test on a wrong size, as the next line reads element 1, which a shorter vector
    // would not have.
    ASSERT_EQ(Daten.Datenpunkt.size(), 2u);
    EXPECT_EQ(Daten.Datenpunkt[1].T, 0.0);
    EXPECT_EQ(Prog.HilfeDatei, Prog.ProgrammVerzeichnis + "/QIRV_50.chm");
}

// Temperature and pressure are filled in only where the preset is 0: in the first case 0 and 0
// become 647.096 and 22064, in the second 300 and 100 stay.
TEST(Start, CurvePresetsComeFromTheCriticalDataWhenZero) {
    struct Fall {
        float T, p, v;      // presets before
        float sollT, sollp;  // after
    };
    AktStoff.Tkrit = 647.096;
    AktStoff.pkrit = 22064;
    for (const Fall& f : {Fall{0, 0, 0, 647.096f, 22064}, Fall{300, 100, 0.5f, 300, 100}}) {
        Vorgabe = {f.T, f.p, f.v};
        // With no computed critical volume the volume preset comes out as it went in, 0 in the
        // first case and 0.5 in the second.
        Eos.vkritCalc = 0;
        SetzeStartwerte();
        EXPECT_EQ(Vorgabe.VorgabeT, f.sollT);
        EXPECT_EQ(Vorgabe.Vorgabep, f.sollp);
        // No equation of state is chosen at a fresh start: no computed volume.
        EXPECT_EQ(Vorgabe.Vorgabev, f.v);
    }
    // A fresh start without a substance keeps the presets 0.
    AktStoff = {};
    // The last case left 300, 100 and 0.5 here. Presets other than 0 survive the call, so without
    // this line the zeros expected below would not appear.
    Vorgabe = {};
    SetzeStartwerte();
    EXPECT_EQ(Vorgabe.VorgabeT, 0);
    EXPECT_EQ(Vorgabe.Vorgabep, 0);
    EXPECT_EQ(Vorgabe.Vorgabev, 0);
}

TEST(Start, WithoutAProjectTheProjectItemsAreDisabled) {
    auto& w = platform::MainWindow();
    for (const char* n : {"mnuData_SaveProject", "mnuData_EditDatenbank", "mnuData_BatchInput", "mnuData_BatchEdit",
                          "Toolbar1(8)", "Toolbar1(28)", "Toolbar1(15)", "Toolbar1(20)", "Toolbar1(22)"})
        w.SetEnabled(n, true);
    // These two buttons go the other way: the call enables them, so they start disabled.
    w.SetEnabled("Toolbar1(26)", false);
    w.SetEnabled("Toolbar1(30)", false);
    SperreProjektMenues();
    for (const char* n : {"mnuData_SaveProject", "mnuData_EditDatenbank", "mnuData_BatchInput", "mnuData_BatchEdit",
                          "Toolbar1(8)", "Toolbar1(28)", "Toolbar1(15)", "Toolbar1(20)", "Toolbar1(22)"})
        EXPECT_FALSE(w.Enabled(n)) << n;
    EXPECT_TRUE(w.Enabled("Toolbar1(26)"));
    EXPECT_TRUE(w.Enabled("Toolbar1(30)"));
}

}  // namespace
}  // namespace qirv

namespace qirv {
namespace {

// Each test sets Projekt.ProjektDatei before it calls LadeStartProjekt, which takes no argument.
// The main window is shared between tests, so SetUp brings its items to a known state first.
class StartProjekt : public ::testing::Test {
protected:
    void SetUp() override { SperreProjektMenues(); }  // as the start-up leaves them before it loads a project
    // Records the messages shown, so a test can check their number, text, title and style.
    platform::ScriptedServices svc;
    // The sample project, with `baq` as its data file when given.
    std::string Projektdatei(const std::string& baq = "") {
        const std::string pfad = test::BeispielprojektImProgrammverzeichnis();
        if (!baq.empty()) {
            // The project is read, given the new data file name and written back to the same path;
            // the other fields return as they were read.
            ProjektInhalt p = LeseProjektDatei(pfad);
            p.BAQDatei = baq;
            SchreibeProjektDatei(pfad, p);
        }
        return pfad;
    }
};

TEST_F(StartProjekt, LoadsTheProjectAndEnablesWhatItBrings) {
    Projekt.ProjektDatei = Projektdatei();
    ASSERT_TRUE(LadeStartProjekt());
    EXPECT_EQ(Bank.DatenbankTyp, 7);
    EXPECT_EQ(AktStoff.StoffName, "Wasser");
    EXPECT_TRUE(Diagramm.StoffGewechselt);
    auto& w = platform::MainWindow();
    for (const char* n : {"mnuProjectStatus", "mnuStoffwahl", "mnuData_BatchInput", "Toolbar1(20)", "cmdDatenDiagnose",
                          "mnuData_SaveProject", "mnuData_EditDatenbank", "Toolbar1(8)", "Toolbar1(28)", "Toolbar1(11)"})
        EXPECT_TRUE(w.Enabled(n)) << n;
    // The item is still disabled from SetUp, since the sample project names no data file.
    EXPECT_FALSE(w.Enabled("mnuData_BatchEdit")) << "no data file";
    EXPECT_EQ(std::filesystem::current_path(), std::filesystem::path(Prog.ProgrammVerzeichnis));
    EXPECT_TRUE(svc.msg.shown.empty());
}

TEST_F(StartProjekt, ADataFileThatIsNoBaqFileIsRefusedButTheProjectStays) {
    Projekt.ProjektDatei = Projektdatei("daten.txt");
    // An old name is put in first, to show that the refusal empties it.
    BAQ.BatchFileName = "alt.BAQ";
    // The load still reports success: a refused data file costs the project only its data points.
    ASSERT_TRUE(LadeStartProjekt());
    ASSERT_EQ(svc.msg.shown.size(), 1u);
    EXPECT_EQ(svc.msg.shown[0].text, "Datenfile ist nicht vom Typ *.BAQ und kann nicht geladen werden");
    EXPECT_EQ(svc.msg.shown[0].title, "Ausführung nicht möglich");
    EXPECT_EQ(svc.msg.shown[0].style, platform::vbCritical);
    EXPECT_EQ(BAQ.BatchFileName, "");
    EXPECT_EQ(AktStoff.StoffName, "Wasser");
}

TEST_F(StartProjekt, ItsDataFileIsLoadedAnyLetterCase) {
    Projekt.ProjektDatei = Projektdatei();
    // This first load puts water in place as the current substance before the data file is
    // written.
    ASSERT_TRUE(LadeStartProjekt());
    // Two points of water written as the project's data file, then forgotten.
    Daten.AnzahlDatensaetze = 2;
    // Three elements go with a count of two: the vector is one longer than the number of points.
    Daten.Datenpunkt.assign(3, Messpunkt{false, 300, 100, 996});
    // The project will name the file without a folder, and the load is expected to find it in
    // "Meine Projekte" below the program directory.
    const std::string baq = (std::filesystem::path(Prog.ProgrammVerzeichnis) / "Meine Projekte" / "punkte.baq").string();
    SchreibeBAQDatei(baq);
    // Count and button are reset so that the 2 and the enabled state checked below can come only
    // from the second load.
    Daten.AnzahlDatensaetze = 0;
    platform::MainWindow().SetEnabled("Toolbar1(22)", false);

    Projekt.ProjektDatei = Projektdatei("punkte.baq");
    ASSERT_TRUE(LadeStartProjekt());
    EXPECT_EQ(Daten.AnzahlDatensaetze, 2);
    // Compared as paths, not as strings, so a doubled separator makes no difference.
    EXPECT_EQ(std::filesystem::path(BAQ.BatchFileName), std::filesystem::path(baq));
    EXPECT_TRUE(platform::MainWindow().Enabled("Toolbar1(22)"));
    EXPECT_TRUE(platform::MainWindow().Enabled("mnuData_BatchEdit"));
}

TEST_F(StartProjekt, AProjectThatCannotBeLoadedChangesNoMenu) {
    // No file is written under this name, so the load fails at the project itself and the items
    // stay as SetUp left them.
    Projekt.ProjektDatei = (std::filesystem::path(Prog.ProgrammVerzeichnis) / "fehlt.QC6").string();
    EXPECT_FALSE(LadeStartProjekt());
    EXPECT_FALSE(svc.msg.shown.empty()) << "the loader reports it";
    EXPECT_FALSE(platform::MainWindow().Enabled("mnuStoffwahl"));
    EXPECT_FALSE(platform::MainWindow().Enabled("mnuData_SaveProject"));
    EXPECT_FALSE(Diagramm.StoffGewechselt);
}

}  // namespace
}  // namespace qirv
