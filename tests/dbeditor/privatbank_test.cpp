// A private database the user named with a leading "." is written as such a
// file, and the project saved next, which names it, loads it again.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/state.h"
#include "data/datenbank.h"
#include "data/fixture.h"
#include "data/projekt.h"
#include "dbeditor/privatdatenbank.h"
#include "platform/scripted.h"
#include "platform/statereset.h"
#include "session/programm.h"
#include "support/dienste_fake.h"
#include "support/test_env.h"

namespace qirv {
namespace {

TEST(PrivatDatenbankName, ANameBeginningWithADotIsLoadedByTheProjectThatNamesIt) {
    test::TempDir dir;
    platform::ScriptedServices svc;
    test::HauptfensterAufnahme hauptfenster;
    const auto pfad = [&](const std::string& name) { return (dir / name).string(); };
    test::LadeTestbank(dir / "BANK.Q07", test::Testbank());
    bool fehler = false;
    Bank.StoffIndex = 1;
    LadeStoff(1, fehler);
    ASSERT_FALSE(fehler);
    AktStoff.Molmasse = 36.03f;  // as the user wrote it

    svc.fileDialog.answers = {{false, pfad(".privat"), 1}};
    ASSERT_TRUE(SchreibePrivateDatenbank(7));
    ASSERT_TRUE(std::filesystem::is_regular_file(dir / ".privat.Q07"));
    svc.fileDialog.answers = {{false, pfad("projekt"), 1}};
    ProjektSpeichernUnter();
    ASSERT_EQ(LeseProjektDatei(pfad("projekt.QC6")).DatenbankPfad, pfad(".privat.Q07"));

    // The next run, with the sample database in use.
    const std::string programm = Prog.ProgrammVerzeichnis;
    ResetAllProgramState();
    Prog.ProgrammVerzeichnis = programm;
    bool leer = true;
    LadeDatenbank(7, pfad("BANK.Q07"), leer, fehler);
    ASSERT_FALSE(leer || fehler);
    svc.msg.shown.clear();
    svc.fileDialog.answers = {{false, pfad("projekt.QC6"), 1}};
    bool geladen = false;
    ProjektLadenDialog(geladen);
    EXPECT_TRUE(geladen);
    for (const auto& m : svc.msg.shown) ADD_FAILURE() << m.text;
    EXPECT_EQ(Bank.PfadDatenbankQ07, pfad(".privat.Q07"));
    EXPECT_EQ(AktStoff.Molmasse, 36.03f);
}

}  // namespace
}  // namespace qirv
