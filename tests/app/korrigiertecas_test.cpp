// A data file written before the current substance's CAS-RN was corrected in
// a private database holds the same substance's rows: its load, the batch
// calculation, the project status and the project save judge it alike, and
// where the CAS-RNs differ they name them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/projektstatus.h"
#include "calcsetup/starttp.h"
#include "core/state.h"
#include "core/trim.h"
#include "data/baq.h"
#include "data/datenbank.h"
#include "data/fixture.h"
#include "data/messdatenstoff.h"
#include "data/projekt.h"
#include "data/stoffaenderung.h"
#include "platform/scripted.h"
#include "support/dienste_fake.h"
#include "support/messpunkte.h"
#include "support/test_env.h"

namespace qirv {
namespace {

constexpr const char* AlteCAS = "7732-18-5";  // as the sample database has it
constexpr const char* NeueCAS = "7732-18-6";

class KorrigierteCAS : public ::testing::Test {
protected:
    void SetUp() override {
        test::LadeTestbank(dir / "BANK.Q07", test::Testbank());
        bool fehler = false;
        Bank.StoffIndex = 1;
        LadeStoff(1, fehler);
        ASSERT_FALSE(fehler);
        ASSERT_EQ(AktStoff.CASNr.substr(0, 9), AlteCAS);
        // Water's rows saved under the CAS-RN of the list.
        test::SetzePunkte({test::Punkt(300, 3.5), test::Punkt(350, 41.7)});
        Daten.StoffCAS = Bank.CASListe[1];
        Daten.StoffListenName = Bank.StoffListe[1];
        Daten.TpRhoGeaendert = true;
        svc.fileDialog.answers = {{false, Pfad("alt.BAQ"), 1}};
        bool abbruch = false;
        ASSERT_EQ(SpeichereBAQ(abbruch), BAQSpeicherung::Gespeichert);
        ASSERT_EQ(test::Zeilen(test::ReadFile(Pfad("alt.BAQ"))).at(2).substr(0, 9), AlteCAS);
    }
    std::string Pfad(const std::string& name) const { return (dir / name).string(); }
    // The CAS-RN corrected and written to a private database, as its writer
    // leaves the program.
    void Korrigiere() {
        AktStoff.CASNr = NeueCAS;
        const std::string vorher = CASDesAktuellenStoffs();
        PrivatSatz = {Pfad("privat.Q07"), NeueCAS, Bank.StoffGelesen};
        MessdatenFolgenDemStoff(vorher);
        ASSERT_EQ(CASDesAktuellenStoffs(), NeueCAS);
    }
    void Lade(bool anfuegen) {
        bool ok = false;
        LadeBatchFile(Pfad("alt.BAQ"), ok, anfuegen);
        ASSERT_TRUE(ok);
    }

    test::TempDir dir;
    platform::ScriptedServices svc;
    test::HauptfensterAufnahme hauptfenster;
};

TEST_F(KorrigierteCAS, AnOlderDataFileOfTheSubstanceIsItsRowsEverywhere) {
    VerwirfMessdaten();
    Korrigiere();
    svc.msg.shown.clear();
    Lade(false);
    EXPECT_TRUE(svc.msg.shown.empty()) << svc.msg.shown.at(0).text;
    EXPECT_FALSE(MessdatenEinesAnderenStoffs());
    EXPECT_EQ(FremdeMessdatenText(Bank.StoffIndex), "");

    // The batch calculation takes them.
    EXPECT_EQ(FremdeStapeldatenText(), "");
    Daten.StapelModus = true;
    Modell.BerechnungsModus = 1;
    StartTpVorgabe();
    for (const auto& m : svc.msg.shown) EXPECT_EQ(m.text.find("Stoffwahl"), std::string::npos) << m.text;

    // The status names the two CAS-RNs instead of another substance.
    const std::string status = ProjektStatusText(nullptr);
    EXPECT_EQ(status.find("stimmt nicht mit dem Stoff des Projekts überein"), std::string::npos) << status;
    EXPECT_NE(status.find("Das Datenfile nennt den Stoff mit der CAS-RN 7732-18-5, der Stoff des Projekts hat die "
                          "CAS-RN 7732-18-6."),
              std::string::npos)
        << status;

    // The project save does not ask for the rows, which nobody changed.
    svc.msg.shown.clear();
    svc.fileDialog.answers = {{false, Pfad("projekt.QC6"), 1}};
    ProjektSpeichernUnter();
    EXPECT_TRUE(svc.msg.shown.empty()) << svc.msg.shown.at(0).text;
    EXPECT_TRUE(std::filesystem::is_regular_file(dir / "projekt.QC6"));
}

// Rows loaded before the correction follow it: the save question says why
// they are to be saved, and the older file appended to them is theirs.
TEST_F(KorrigierteCAS, RowsThatFollowedTheCorrectionAreAskedForNamingBothCASRNs) {
    VerwirfMessdaten();
    Lade(false);
    Korrigiere();
    ASSERT_EQ(Daten.StoffCAS, NeueCAS);

    svc.msg.shown.clear();
    Lade(true);
    EXPECT_TRUE(svc.msg.shown.empty()) << svc.msg.shown.at(0).text;
    EXPECT_EQ(Daten.AnzahlDatensaetze, 4);
    EXPECT_FALSE(MessdatenEinesAnderenStoffs());

    svc.msg.shown.clear();
    svc.msg.answers = {platform::vbCancel};
    ProjektSpeichernUnter();
    ASSERT_EQ(svc.msg.shown.size(), 1u);
    EXPECT_EQ(svc.msg.shown[0].text,
              "Die Daten wurden nach Änderung noch nicht gespeichert.\n\n"
              "Ihr Stoff Wasser hat jetzt die CAS-RN 7732-18-6 statt 7732-18-5.\n\n"
              "jetzt in *.BAQ speichern?");
}

// A data file saved after the correction names the corrected CAS-RN, which
// the database's list lacks: its load, alone or appended, asks nothing, and
// its rows carry that CAS-RN, so a save back into the file asks only the
// plain "Überschreiben?" and writes it again.
TEST_F(KorrigierteCAS, ADataFileWrittenAfterTheCorrectionIsTheSubstancesRowsUnderItsNewCASRN) {
    VerwirfMessdaten();
    Lade(false);
    Korrigiere();
    svc.fileDialog.answers = {{false, Pfad("neu.BAQ"), 1}};
    bool abbruch = false;
    ASSERT_EQ(SpeichereBAQ(abbruch), BAQSpeicherung::Gespeichert);
    ASSERT_EQ(test::Zeilen(test::ReadFile(Pfad("neu.BAQ"))).at(2).substr(0, 9), NeueCAS);

    struct Fall {
        const char* was;
        const char* vorher;  // file loaded first, "" for none
        std::string cas;     // the rows' CAS-RN after neu.BAQ
        int punkte;
    };
    const Fall faelle[] = {
        {"loaded alone", "", NeueCAS, 2},
        {"appended to rows of the older file", "alt.BAQ", AlteCAS, 4},
        {"appended to its own rows", "neu.BAQ", NeueCAS, 4},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        VerwirfMessdaten();
        bool ok = false;
        if (*f.vorher) {
            LadeBatchFile(Pfad(f.vorher), ok, false);
            ASSERT_TRUE(ok);
        }
        svc.msg.shown.clear();
        LadeBatchFile(Pfad("neu.BAQ"), ok, *f.vorher != 0);
        EXPECT_TRUE(ok);
        EXPECT_TRUE(svc.msg.shown.empty()) << svc.msg.shown.at(0).text;
        EXPECT_EQ(Daten.AnzahlDatensaetze, f.punkte);
        EXPECT_EQ(Trim(Daten.StoffCAS), f.cas);
        EXPECT_EQ(StoffDerMessdaten(), "Wasser");
        EXPECT_FALSE(MessdatenEinesAnderenStoffs());
        EXPECT_EQ(FremdeStapeldatenText(), "");
    }

    // Saved back into its file, the rows loaded from it alone.
    VerwirfMessdaten();
    bool ok = false;
    LadeBatchFile(Pfad("neu.BAQ"), ok, false);
    ASSERT_TRUE(ok);
    svc.msg.shown.clear();
    svc.msg.answers = {platform::vbYes};
    svc.fileDialog.answers = {{false, Pfad("neu.BAQ"), 1}};
    ASSERT_EQ(SpeichereBAQ(abbruch), BAQSpeicherung::Gespeichert);
    ASSERT_EQ(svc.msg.shown.size(), 1u);
    EXPECT_EQ(svc.msg.shown[0].text, "Eine solche Datei ist bereits vorhanden.\nÜberschreiben?");
    EXPECT_EQ(test::Zeilen(test::ReadFile(Pfad("neu.BAQ"))).at(2).substr(0, 9), NeueCAS);
}

}  // namespace
}  // namespace qirv
