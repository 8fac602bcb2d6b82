#include "app/beenden.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <vector>

#include "app/anbindung.h"
#include "core/helpers.h"
#include "core/state.h"
#include "data/datenbank.h"
#include "platform/scripted.h"
#include "support/test_env.h"

namespace qirv {
namespace {

namespace fs = std::filesystem;

TEST(Beenden, AnEmptyRecordFileGoesAndOneWithContentStays) {
    platform::ScriptedServices svc;
    for (const std::string inhalt : {"", "T;p\r\n"}) {
        Dateien.ProtokollDatei = "26121201.CSV";
        const fs::path datei = ProgrammPfad(Dateien.ProtokollDatei);
        test::WriteFile(datei, inhalt);
        BeendeProgramm();
        EXPECT_EQ(fs::exists(datei), !inhalt.empty()) << inhalt;
    }
    EXPECT_EQ(svc.help.closeAllCalls, 2);
    EXPECT_TRUE(svc.msg.shown.empty()) << "the exit asks nothing";
}

TEST(Beenden, ChangedPointsAreOfferedForSavingOnceAndTheExitGoesOn) {
    platform::ScriptedServices svc;
    Daten.TpRhoGeaendert = true;
    Daten.AnzahlDatensaetze = 3;
    Dateien.ProtokollDatei = "26121201.CSV";
    test::WriteFile(ProgrammPfad(Dateien.ProtokollDatei), "");
    svc.msg.answers.push_back(platform::vbNo);
    BeendeProgramm();
    ASSERT_EQ(svc.msg.shown.size(), 1u);
    EXPECT_EQ(svc.msg.shown[0].style, platform::vbYesNo | platform::vbQuestion);
    EXPECT_FALSE(fs::exists(ProgrammPfad(Dateien.ProtokollDatei)));
    EXPECT_EQ(svc.help.closeAllCalls, 1);

    // Unchanged points, or none: no question.
    svc.msg.shown.clear();
    Daten.TpRhoGeaendert = false;
    BeendeProgramm();
    Daten.TpRhoGeaendert = true;
    Daten.AnzahlDatensaetze = 0;
    BeendeProgramm();
    EXPECT_TRUE(svc.msg.shown.empty());
}

TEST(Beenden, TheLastRunProjectIsWrittenOnlyWithADatabaseLoaded) {
    platform::ScriptedServices svc;
    std::vector<std::string> geschrieben;
    DateiAnbindung.SchreibeProjekt = [&](const std::string& datei) { geschrieben.push_back(datei); };
    struct Fall {
        int typ;
        const char* q06;
        const char* q07;
        bool schreibt;
    };
    for (const Fall& f : {Fall{0, "", "", false}, Fall{7, "", "", false}, Fall{7, "a.Q06", "", false},
                          Fall{7, "", "QIRV.Q07", true}, Fall{6, "alt.Q06", "", true}, Fall{6, "", "QIRV.Q07", false}}) {
        geschrieben.clear();
        Bank.DatenbankTyp = f.typ;
        Bank.PfadDatenbankQ06 = f.q06;
        Bank.PfadDatenbankQ07 = f.q07;
        BeendeProgramm();
        EXPECT_EQ(geschrieben, f.schreibt ? std::vector<std::string>{"QirvLastSession.QC6"}
                                          : std::vector<std::string>{})
            << f.typ << f.q06 << f.q07;
    }
}

TEST(Beenden, AFailingStepDoesNotStopTheOthers) {
    platform::ScriptedServices svc;
    std::vector<std::string> schritte;
    Daten.TpRhoGeaendert = true;
    Daten.AnzahlDatensaetze = 2;
    svc.msg.answers.push_back(platform::vbYes);
    DateiAnbindung.SpeichereBAQ = [&](bool&) {
        schritte.push_back("BAQ");
        throw std::runtime_error("Datenträger voll");
    };
    Dateien.ProtokollAn = true;
    DateiAnbindung.SchreibeProtokoll = [&] {
        schritte.push_back("Protokoll");
        throw std::runtime_error("Datenträger voll");
    };
    DateiAnbindung.SchreibeProjekt = [&](const std::string&) { schritte.push_back("Projekt"); };
    Bank.DatenbankTyp = 7;
    Bank.PfadDatenbankQ07 = "QIRV.Q07";

    BeendeProgramm();

    EXPECT_EQ(schritte, (std::vector<std::string>{"BAQ", "Protokoll", "Projekt"}));
    EXPECT_EQ(svc.help.closeAllCalls, 1);
    ASSERT_EQ(svc.msg.shown.size(), 3u) << "the question and the two failures";
    EXPECT_NE(svc.msg.shown[2].text.find("Datenträger voll"), std::string::npos);
}

}  // namespace
}  // namespace qirv
