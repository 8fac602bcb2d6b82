#include "data/protokoll.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "core/state.h"
#include "fixture.h"
#include "platform/scripted.h"
#include "session/programm.h"
#include "session/programmpfad.h"
#include "support/test_env.h"

namespace qirv {
namespace {

void Zeile(std::initializer_list<std::pair<int, float>> werte) {
    std::array<float, ProtokollSpalten> r{};
    for (auto [c, x] : werte) r[c] = x;
    Protokoll.ProtokollWerte.push_back(r);
    Protokoll.ProtokollZeilen++;
}

class ProtokollTest : public ::testing::Test {
protected:
    void SetUp() override {
        Protokoll.ProtokollDatei = "250314 01.CSV";
        AktStoff.StoffName = "Wasser";
        Modell.ModellText = "CEOS Peng / Robinson;";
    }
    std::vector<std::string> Geschrieben() {
        EXPECT_TRUE(SchreibeProtokoll());
        return test::Zeilen(test::ReadFile(Protokoll.ProtokollDatei));
    }
};

TEST_F(ProtokollTest, TitleUnitsHeaderAndRowsOfTheShownColumns) {
    Zeile({{0, 300}, {1, 101.325f}, {2, 996.5f}});
    Zeile({{0, 310.5f}, {1, 200}, {2, 0.75f}});
    const auto z = Geschrieben();
    EXPECT_EQ(Protokoll.ProtokollDatei, Prog.ProgrammVerzeichnis + "/250314 01.CSV");
    ASSERT_EQ(z.size(), 9u);
    const std::string titel = "QIRV-6: p-V-T Calculations of States and Processes - record from ";
    EXPECT_EQ(z[0].substr(0, titel.size()), titel);
    EXPECT_EQ(z[0].size(), titel.size() + 10);  // mm-dd-yyyy
    EXPECT_EQ(z[0][titel.size() + 2], '-');
    EXPECT_EQ(z[0][titel.size() + 5], '-');
    EXPECT_EQ(z[1], "Wasser");
    EXPECT_EQ(z[2], "CEOS Peng / Robinson;");
    EXPECT_EQ(z[3], "units: [T] = K   [p] = kPa   [B] = m^3/kmol    [v] = m^3/kmol ");
    EXPECT_EQ(z[4], "molar SI-units for function z: [z] = kJ/kmol or kJ/(kmol K)");
    EXPECT_EQ(z[5], "");
    EXPECT_EQ(z[6], "T;p;rho(global);");
    EXPECT_EQ(z[7], "300;101.325;996.5;");
    EXPECT_EQ(z[8], "310.5;200;0.75;");
}

TEST_F(ProtokollTest, ColumnWithEntriesThatCancelOutIsStillShown) {
    // 5 and -5 add up to 0 but are values; a column of zeros stays out.
    Zeile({{0, 300}, {16, 5}, {41, 0}});
    Zeile({{0, 300}, {16, -5}});
    const auto z = Geschrieben();
    EXPECT_EQ(z[6], "T; eU(V);");
    EXPECT_EQ(z[7], "300;5;");
    EXPECT_EQ(z[8], "300;-5;");
}

TEST_F(ProtokollTest, DecimalCommaInValuesButTheChosenSeparator) {
    Prog.Dezimaltrennzeichen = ',';
    Protokoll.TrennzeichenCSV = '\t';
    Zeile({{0, 273.15f}, {29, 40650.5f}});
    const auto z = Geschrieben();
    EXPECT_EQ(z[6], "T\tdelta(LV)h\t");
    EXPECT_EQ(z[7], "273,15\t40650,5\t");
}

TEST_F(ProtokollTest, UnitLinesFollowTheDisplayModeAndEnergyBasis) {
    Zeile({{0, 1}});
    struct Fall {
        int modus, basis;
        const char* v;
        const char* z;  // nullptr: no line for the basis
    };
    for (Fall f : {Fall{1, 3, "[v] = m^3/kg", "specific SI-units for function z: [z] = kJ/kg or kJ/(kg K)"},
                   Fall{2, 1, "[v(red)] = 1", nullptr}, Fall{0, 2, "[v] = m^3/kmol ", nullptr}}) {
        Einheit.EinheitenModus = f.modus;
        Einheit.EnergieBasis = f.basis;
        const auto z = Geschrieben();
        EXPECT_EQ(z[3], std::string("units: [T] = K   [p] = kPa   [B] = m^3/kmol    ") + f.v);
        EXPECT_EQ(z[4], f.z ? f.z : "");
        EXPECT_EQ(z[f.z ? 6 : 5], "T;");
    }
}

TEST_F(ProtokollTest, WriteErrorIsReportedAndTheOldFileStays) {
    platform::ScriptedServices svc;
    Zeile({{0, 1}});
    // The run's own file, written before.
    Protokoll.ProtokollDatei = "26121601.CSV";
    ASSERT_TRUE(SchreibeProtokoll());
    test::WriteFile(Protokoll.ProtokollDatei, "alter Inhalt");
    {
        test::DateiGroessenGrenze grenze(20);  // the record does not fit
        EXPECT_FALSE(SchreibeProtokoll());
    }
    ASSERT_EQ(svc.msg.shown.size(), 1u);
    EXPECT_EQ(svc.msg.shown[0].title, "Fehler beim Schreiben der Protokoll-Datei");
    EXPECT_EQ(test::ReadFile(Protokoll.ProtokollDatei), "alter Inhalt");
}

// Two copies of the program started the same day both chose the first free
// name; whichever writes first takes it, the other takes the next number.
// Each keeps its rows, also when it writes again.
TEST_F(ProtokollTest, TwoCopiesWithTheSameNameEachKeepTheirRows) {
    const Protokollzustand leer = Protokoll;
    Protokoll.ProtokollDatei = "26121601.CSV";
    Zeile({{0, 300}});
    const Protokollzustand erste = Protokoll;
    Protokoll = leer;
    Protokoll.ProtokollDatei = "26121601.CSV";
    Zeile({{0, 400}});
    Protokollzustand zweite = Protokoll;

    const auto Schreibe = [](Protokollzustand& kopie) {
        Protokoll = kopie;
        EXPECT_TRUE(SchreibeProtokoll());
        kopie = Protokoll;
    };
    Protokollzustand a = erste;
    Schreibe(a);
    Schreibe(zweite);
    a.ProtokollWerte.push_back({});
    a.ProtokollWerte.back()[0] = 310;
    a.ProtokollZeilen++;
    Schreibe(a);

    const std::string ordner = Prog.ProgrammVerzeichnis + "/";
    EXPECT_EQ(a.ProtokollDatei, ordner + "26121601.CSV");
    EXPECT_EQ(zweite.ProtokollDatei, ordner + "26121602.CSV");
    const auto z1 = test::Zeilen(test::ReadFile(ordner + "26121601.CSV"));
    const auto z2 = test::Zeilen(test::ReadFile(ordner + "26121602.CSV"));
    ASSERT_EQ(z1.size(), 9u);
    EXPECT_EQ(z1[7], "300;");
    EXPECT_EQ(z1[8], "310;");
    ASSERT_EQ(z2.size(), 8u);
    EXPECT_EQ(z2[7], "400;");
}

// A file of the name that another copy made after this one chose the name
// (or any file already there) is never written over: the next free number of
// the day in the same folder is taken, with a third digit after 99.
TEST_F(ProtokollTest, AnExistingFileOfTheChosenNameStaysAndTheNextNumberIsTaken) {
    const std::string ordner = Prog.ProgrammVerzeichnis + "/";
    struct Fall {
        std::vector<std::string> vorhanden;
        const char* genommen;
    };
    const Fall faelle[] = {
        {{"26121601.CSV", "26121602.CSV", "26121604.CSV"}, "26121603.CSV"},
        {{"26121698.CSV", "26121699.CSV"}, "261216100.CSV"},
    };
    for (const Fall& f : faelle) {
        for (const std::string& name : f.vorhanden) test::WriteFile(ordner + name, "fremd");
        Protokoll = {};
        Protokoll.ProtokollDatei = f.vorhanden.front();
        Zeile({{0, 300}});
        const auto z = Geschrieben();
        EXPECT_EQ(Protokoll.ProtokollDatei, ordner + f.genommen);
        ASSERT_EQ(z.size(), 8u);
        EXPECT_EQ(z[7], "300;");
        for (const std::string& name : f.vorhanden) EXPECT_EQ(test::ReadFile(ordner + name), "fremd") << name;
    }
}

// Every name of the day up to 999 taken by other writers: none of their files
// is written over, the save fails and says why. Once one of them is gone the
// next save takes it.
TEST_F(ProtokollTest, NoNameLeftOfTheDayWritesOverNoFileAndSaysSo) {
    platform::ScriptedServices svc;
    const std::string ordner = Prog.ProgrammVerzeichnis;
    const std::string heute = GetNewCSVFileName().substr(0, 6);
    const auto Name = [&heute](int nr) {
        char n[8];
        std::snprintf(n, sizeof n, "%02d", nr);
        return heute + n + ".CSV";
    };
    for (int nr = 1; nr <= 999; ++nr) test::WriteFile(ordner + "/" + Name(nr), "fremd");
    // The name chosen at the start, before the others took it.
    Protokoll.ProtokollDatei = Name(1);
    Zeile({{0, 300}});

    EXPECT_FALSE(SchreibeProtokoll());
    for (int nr = 1; nr <= 999; ++nr) EXPECT_EQ(test::ReadFile(ordner + "/" + Name(nr)), "fremd") << Name(nr);
    ASSERT_EQ(svc.msg.shown.size(), 1u);
    EXPECT_EQ(svc.msg.shown[0].title, "Fehler beim Schreiben der Protokoll-Datei");
    EXPECT_EQ(svc.msg.shown[0].text, "Kein freier Name für die Protokoll-Datei:\n" + heute + "01.CSV bis " + heute +
                                         "999.CSV gibt es schon in\n" + ordner +
                                         "\n\nDas Protokoll wurde nicht geschrieben. Verschieben oder löschen Sie "
                                         "dort ältere Protokoll-Dateien.");
    EXPECT_EQ(svc.msg.shown[0].style, platform::vbCritical);

    std::filesystem::remove(ordner + "/" + Name(500));
    const auto z = Geschrieben();
    EXPECT_EQ(Protokoll.ProtokollDatei, ordner + "/" + Name(500));
    ASSERT_EQ(z.size(), 8u);
    EXPECT_EQ(z[7], "300;");
    EXPECT_EQ(svc.msg.shown.size(), 1u);
}

}  // namespace
}  // namespace qirv
