// Whose substance the experimental rows are beside the current one: the
// CAS-RN the current substance stands on (its list entry, or the private
// database its record was written to), what the readers of the rows say for
// another substance's, and the rows following a corrected CAS-RN.
#include "data/messdatenstoff.h"

#include <gtest/gtest.h>

#include <string>

#include "core/state.h"
#include "core/trim.h"
#include "data/baq.h"
#include "data/datenbank.h"
#include "data/stoffaenderung.h"
#include "fixture.h"
#include "platform/scripted.h"
#include "support/messpunkte.h"
#include "support/test_env.h"

namespace qirv {
namespace {

class MessdatenStoff : public ::testing::Test {
protected:
    test::TempDir dir;
    platform::ScriptedServices svc;
    // Water (the first of the list), ethanol and methane.
    void SetUp() override { test::LadeTestbank(dir / "t.Q07", test::Testbank()); }
    // Two rows of substance `cas` named `name`.
    static void Zeilen(const std::string& cas, const std::string& name) {
        test::SetzePunkte({test::Punkt(300, 3.5, 0, 996.5f), test::Punkt(310, 6.2, 0, 993.3f)});
        Daten.StoffCAS = cas;
        Daten.StoffListenName = name;
        Daten.TpRhoGeaendert = false;
    }
    // The record of the current substance written to a private database with `cas`.
    static void PrivatGeschrieben(const std::string& cas) {
        PrivatSatz = {(std::filesystem::path(Prog.ProgrammVerzeichnis) / "privat.Q07").string(), cas, Bank.StoffGelesen};
    }
};

// The list's entry, or the private database written while the substance is
// current; one written for an earlier reading of it no longer counts.
TEST_F(MessdatenStoff, TheCurrentSubstanceStandsOnItsListEntryOrItsPrivateRecord) {
    const struct {
        const char* was;
        int index;
        const char* privat;  // nullptr: none written
        bool spaeterGelesen;
        const char* cas;
    } faelle[] = {
        {"water, the first of the list", 1, nullptr, false, "7732-18-5"},
        {"ethanol", 2, nullptr, false, "64-17-5"},
        {"none current", 0, nullptr, false, ""},
        {"water written with a corrected CAS-RN", 1, "7732-18-6", false, "7732-18-6"},
        {"... then read anew", 1, "7732-18-6", true, "7732-18-5"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.was);
        Bank.StoffIndex = f.index;
        PrivatSatz = {};
        if (f.privat) PrivatGeschrieben(f.privat);
        if (f.spaeterGelesen) ++Bank.StoffGelesen;
        EXPECT_EQ(CASDesAktuellenStoffs(), f.cas);
    }
}

// Rows of the current substance are its own whatever it stands on; rows of
// another say whose they are, with the CAS-RNs where the names are one.
TEST_F(MessdatenStoff, RowsOfAnotherSubstanceSayWhoseTheyAre) {
    const struct {
        const char* was;
        int index;
        const char* privat;
        const char* zeilenCAS;
        const char* zeilenName;
        std::string text;  // FremdeMessdatenText of the current substance
        bool anderer;
    } faelle[] = {
        {"water's under water, the first", 1, nullptr, "7732-18-5", "Wasser;Water", "", false},
        {"water's under ethanol", 2, nullptr, "7732-18-5", "Wasser;Water",
         "Die geladenen exper. Daten gehören zu Wasser, nicht zu Ethanol.", true},
        {"followed to water's corrected CAS-RN", 1, "7732-18-6", "7732-18-6", "Wasser;Water", "", false},
        // The list's CAS-RN, which the correction replaced: an older file's.
        {"left at the old one", 1, "7732-18-6", "7732-18-5", "Wasser;Water", "", false},
        {"another substance's under the corrected water", 1, "7732-18-6", "64-17-5", "Ethanol",
         "Die geladenen exper. Daten gehören zu Ethanol, nicht zu Wasser.", true},
        {"water's with none current", 0, nullptr, "7732-18-5", "Wasser;Water", "", true},
        {"rows of no substance", 2, nullptr, "", "", "", false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.was);
        Bank.StoffIndex = f.index;
        PrivatSatz = {};
        if (f.privat) PrivatGeschrieben(f.privat);
        Zeilen(f.zeilenCAS, f.zeilenName);
        EXPECT_EQ(MessdatenEinesAnderenStoffs(), f.anderer);
        EXPECT_EQ(FremdeMessdatenText(Bank.StoffIndex), f.text);
    }
}

// The advice names the step that can be taken: the substance choice where the
// database holds the substance, else a database that does.
TEST_F(MessdatenStoff, TheWayToTheRowsSubstanceIsOneThatCanBeTaken) {
    Bank.StoffIndex = 2;
    EXPECT_EQ(WegZumStoff("7732-18-5", "Wasser"), "Stoffwahl Wasser, die exper. Daten beibehalten");
    EXPECT_EQ(WegZumStoff("50-00-0", "Formaldehyd"),
              "die geladene Datenbank enthält Formaldehyd nicht: eine Datenbank mit Formaldehyd öffnen, Stoffwahl "
              "Formaldehyd, die exper. Daten beibehalten");
}

// A batch over another substance's rows is refused, naming both and the way
// to their substance; the current substance's rows are no reason.
TEST_F(MessdatenStoff, ABatchOverAnotherSubstancesRowsNamesBoth) {
    Bank.StoffIndex = 2;
    AktStoff.StoffName = "Ethanol";
    Zeilen("64-17-5", "Ethanol");
    EXPECT_EQ(FremdeStapeldatenText(), "");
    Zeilen("7732-18-5", "Wasser;Water");
    EXPECT_EQ(FremdeStapeldatenText(),
              "Die geladenen exper. Daten gehören zu Wasser, nicht zu Ethanol.\n"
              "Mit den Stoffdaten und Modellen von Ethanol werden sie nicht berechnet.\n\n"
              "Berechnen lassen sie sich mit Wasser als aktuellem Stoff (Stoffwahl Wasser, die exper. Daten "
              "beibehalten).");
    Zeilen("50-00-0", "Formaldehyd");
    EXPECT_EQ(FremdeStapeldatenText(),
              "Die geladenen exper. Daten gehören zu Formaldehyd, nicht zu Ethanol.\n"
              "Mit den Stoffdaten und Modellen von Ethanol werden sie nicht berechnet.\n\n"
              "Berechnen lassen sie sich mit Formaldehyd als aktuellem Stoff (die geladene Datenbank enthält "
              "Formaldehyd nicht: eine Datenbank mit Formaldehyd öffnen, Stoffwahl Formaldehyd, die exper. Daten "
              "beibehalten).");
}

// Written to a private database with a corrected CAS-RN, the substance keeps
// its rows: they carry the CAS-RN it stands on now and count as changed, as
// their file names the old one. Rows of another substance, and a write that
// kept the CAS-RN, leave the rows as they were.
TEST_F(MessdatenStoff, RowsFollowTheirSubstancesCorrectedCasRn) {
    const struct {
        const char* was;
        const char* zeilenCAS;
        const char* geschrieben;
        const char* nachher;
        bool geaendert;
    } faelle[] = {
        {"water's rows, CAS-RN corrected", "7732-18-5", "7732-18-6", "7732-18-6", true},
        {"water's rows, CAS-RN kept", "7732-18-5", "7732-18-5", "7732-18-5", false},
        {"ethanol's rows", "64-17-5", "7732-18-6", "64-17-5", false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.was);
        Bank.StoffIndex = 1;
        PrivatSatz = {};
        Zeilen(f.zeilenCAS, "x");
        const std::string vorher = CASDesAktuellenStoffs();
        PrivatGeschrieben(f.geschrieben);
        MessdatenFolgenDemStoff(vorher);
        EXPECT_EQ(Daten.StoffCAS, f.nachher);
        EXPECT_EQ(Daten.TpRhoGeaendert, f.geaendert);
    }
    // A second correction follows from the first.
    Zeilen("7732-18-6", "x");
    PrivatGeschrieben("7732-18-6");
    const std::string vorher = CASDesAktuellenStoffs();
    PrivatGeschrieben("7732-18-7");
    MessdatenFolgenDemStoff(vorher);
    EXPECT_EQ(Daten.StoffCAS, "7732-18-7");
    // Rows typed into an empty list since are the substance's as it stands.
    test::SetzePunkte({test::Punkt(300, 3.5)});
    Daten.StoffCAS.clear();
    DatenpunkteEntstanden();
    EXPECT_EQ(Daten.StoffCAS, "7732-18-7");
    // No rows, nothing to follow.
    test::SetzePunkte({});
    Daten.StoffCAS = "7732-18-7";
    Daten.TpRhoGeaendert = false;
    PrivatGeschrieben("7732-18-8");
    MessdatenFolgenDemStoff("7732-18-7");
    EXPECT_FALSE(Daten.TpRhoGeaendert);
}

// Without a current substance a data file of one in the list is not loaded
// beside none: the question would name no substance ("nicht zu ;").
TEST_F(MessdatenStoff, AFileIsNotLoadedBesideNoSubstance) {
    Bank.StoffIndex = 0;
    test::SetzePunkte({});
    const std::string datei = (dir / "w.BAQ").string();
    test::WriteFile(datei, "14.03.2025\r\nK\r\n7732-18-5;Wasser\r\n1\r\n300\r\n3\r\n1\r\n996\r\n44000\r\n75\r\n");
    bool ok = true;
    svc.msg.answers = {platform::vbYes};
    LadeBatchFile(datei, ok, false);
    EXPECT_FALSE(ok);
    ASSERT_EQ(svc.msg.shown.size(), 1u);
    EXPECT_EQ(svc.msg.shown[0].text, "Laden Sie vorher einen Stoff!");
    EXPECT_EQ(Daten.AnzahlDatensaetze, 0);
}

}  // namespace
}  // namespace qirv
