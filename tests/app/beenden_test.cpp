#include "app/beenden.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "core/helpers.h"
#include "core/state.h"
#include "data/datenbank.h"
#include "data/projekt.h"
#include "data/protokoll.h"
#include "platform/scripted.h"
#include "support/test_env.h"

namespace qirv {
namespace {

namespace fs = std::filesystem;

TEST(Beenden, AnEmptyRecordFileGoesAndOneWithContentStays) {
    platform::ScriptedServices svc;
    for (const std::string inhalt : {"", "T;p\r\n"}) {
        Protokoll.ProtokollDatei = "26121201.CSV";
        const fs::path datei = ProgrammPfad(Protokoll.ProtokollDatei);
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
    Protokoll.ProtokollDatei = "26121201.CSV";
    test::WriteFile(ProgrammPfad(Protokoll.ProtokollDatei), "");
    svc.msg.answers.push_back(platform::vbNo);
    BeendeProgramm();
    ASSERT_EQ(svc.msg.shown.size(), 1u);
    EXPECT_EQ(svc.msg.shown[0].style, platform::vbYesNo | platform::vbQuestion);
    EXPECT_FALSE(fs::exists(ProgrammPfad(Protokoll.ProtokollDatei)));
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
    const fs::path letzte = fs::path(Prog.ProgrammVerzeichnis) / LetzteSitzungDatei;
    struct Fall {
        int typ;
        const char* q06;
        const char* q07;
        bool schreibt;
    };
    for (const Fall& f : {Fall{0, "", "", false}, Fall{7, "", "", false}, Fall{7, "a.Q06", "", false},
                          Fall{7, "", "QIRV.Q07", true}, Fall{6, "alt.Q06", "", true}, Fall{6, "", "QIRV.Q07", false}}) {
        fs::remove(letzte);
        Bank.DatenbankTyp = f.typ;
        Bank.PfadDatenbankQ06 = f.q06;
        Bank.PfadDatenbankQ07 = f.q07;
        BeendeProgramm();
        EXPECT_EQ(fs::exists(letzte), f.schreibt) << f.typ << f.q06 << f.q07;
    }
    EXPECT_TRUE(svc.input.asked.empty()) << "no comment is asked for the last run";
}

TEST(Beenden, AFailingStepDoesNotStopTheOthers) {
    platform::ScriptedServices svc;
    test::TempDir dir;
    const std::string nirgends = (dir / "fehlt" / "x").string();
    // Changed points to be saved into a folder that does not exist.
    Daten.TpRhoGeaendert = true;
    Daten.AnzahlDatensaetze = 2;
    Daten.Datenpunkt.assign(3, Messpunkt{false, 300, 100});
    svc.msg.answers.push_back(platform::vbYes);
    platform::FileDialogResult wahl;
    wahl.cancelled = false;
    wahl.path = nirgends + ".BAQ";
    svc.fileDialog.answers.push_back(wahl);
    // Pending records, also for a folder that does not exist.
    Protokoll.ProtokollAn = true;
    Protokoll.ProtokollZeilen = 1;
    Protokoll.ProtokollWerte.assign(2, {});
    Protokoll.ProtokollDatei = nirgends + ".CSV";
    Bank.DatenbankTyp = 7;
    Bank.PfadDatenbankQ07 = "QIRV.Q07";

    BeendeProgramm();

    EXPECT_EQ(svc.fileDialog.requests.size(), 1u) << "the points were offered for saving";
    EXPECT_TRUE(fs::exists(fs::path(Prog.ProgrammVerzeichnis) / LetzteSitzungDatei)) << "written after two failures";
    EXPECT_EQ(svc.help.closeAllCalls, 1);
    ASSERT_EQ(svc.msg.shown.size(), 3u) << "the question and the two failures";
    EXPECT_EQ(svc.msg.shown[1].title, "Fehler beim Schreiben der BAQ-Datei");
    EXPECT_EQ(svc.msg.shown[2].style, platform::vbCritical);
}

}  // namespace
}  // namespace qirv
