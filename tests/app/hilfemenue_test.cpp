/*
 * Tests two entries of the help menu through recorded services: starting the unit conversion
 * program and showing help topics with the hint about the help file. The start is checked by the
 * process call it leaves behind, or by the message shown when it fails.
 */
#include "app/hilfemenue.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "app/start.h"
#include "platform/posixprocess.h"
#include "platform/scripted.h"
#include "session/programm.h"
#include "support/test_env.h"

namespace qirv {
namespace {

TEST(EinheitenUmrechnung, StartsTheProgramOfTheProgramDirectoryWithoutWaiting) {
    platform::ScriptedServices svc;
    // The scripted service reports the detached start as successful, which is why no message is
    // expected below.
    svc.process.detachedStarts = true;
    StarteEinheitenUmrechnung();
    ASSERT_EQ(svc.process.calls.size(), 1u);
    const auto& c = svc.process.calls[0];
    EXPECT_EQ(c.program, Prog.ProgrammVerzeichnis + "/Tut3W.EXE");
    EXPECT_TRUE(c.args.empty());
    EXPECT_TRUE(c.detached);
    EXPECT_EQ(c.workDir, Prog.ProgrammVerzeichnis);
    EXPECT_TRUE(svc.msg.shown.empty());

    // A file whose name differs only in letter case is that program.
    test::WriteFile(std::filesystem::path(Prog.ProgrammVerzeichnis) / "tut3w.exe", "");
    // The path handed over now has the spelling found on disk, which matters where file names are
    // case-sensitive.
    StarteEinheitenUmrechnung();
    EXPECT_EQ(svc.process.calls.back().program, Prog.ProgrammVerzeichnis + "/tut3w.exe");
}

TEST(EinheitenUmrechnung, AMissingProgramIsReported) {
    platform::ScriptedServices svc;
    platform::PosixProcessService echt;
    // Only the process service is replaced by the real one, so the start can really fail while
    // svc.msg still records the message.
    platform::Svc().process = &echt;
    StarteEinheitenUmrechnung();
    ASSERT_EQ(svc.msg.shown.size(), 1u);
    EXPECT_EQ(svc.msg.shown[0].text, "Datei Tut3W.EXE nicht im QIRV-Verzeichnis gefunden");
    EXPECT_EQ(svc.msg.shown[0].title, "Ausführung nicht möglich");
    EXPECT_EQ(svc.msg.shown[0].style, platform::vbCritical);

    // A file that is no program cannot be started either.
    test::WriteFile(std::filesystem::path(Prog.ProgrammVerzeichnis) / "Tut3W.EXE", "kein Programm");
    // The file exists this time, so the failure comes from the start itself. It adds a second
    // message to the first.
    StarteEinheitenUmrechnung();
    EXPECT_EQ(svc.msg.shown.size(), 2u);
}

TEST(HilfeMenue, TopicsOfTheHelpFileAndTheHint) {
    platform::ScriptedServices svc;
    Prog.HilfeDatei = "/opt/qirv/QIRV_50.chm";
    // Context 0 is passed on like the others, without being replaced or dropped.
    for (int k : {HilfeIndexKontext, HilfeTippsKontext, ErsteSchritteKontext, 0}) ZeigeHilfeThema(k);
    ASSERT_EQ(svc.help.topics.size(), 4u);
    EXPECT_EQ(svc.help.topics[0].contextId, 10380);
    EXPECT_EQ(svc.help.topics[1].contextId, 11124);
    EXPECT_EQ(svc.help.topics[2].contextId, 11223);
    EXPECT_EQ(svc.help.topics[3].contextId, 0);
    for (const auto& t : svc.help.topics) EXPECT_EQ(t.helpFile, "/opt/qirv/QIRV_50.chm");

    ZeigeHilfeHinweis();
    ASSERT_EQ(svc.msg.shown.size(), 1u);
    EXPECT_EQ(svc.msg.shown[0].title, "Hinweis zur HTML-Hilfe");
    EXPECT_EQ(svc.msg.shown[0].style, platform::vbExclamation);
    EXPECT_EQ(svc.msg.shown[0].text,
              "Die umfangreiche HTML-Hilfe ist ein wichtiger\nBestandteil des Programms.\n\n"
              "Wenn die Hilfe nicht funktionieren sollte:\n"
              "   Überprüfen Sie zuerst, ob die Hilfe-Datei QIRV.CHM\n   im QIRV-Arbeitsverzeichnis existiert.\n\n"
              "   Überprüfen Sie dann im Datei-Explorer, ob Ihr\n"
              "   Windows-System überhaupt CHM-Dateien starten kann.\n"
              "   (Achtung: Es gibt Programme, die sinnloserweise die\n"
              "   Datei-Extension CHM für andere Zwecke verwenden.) ");
}

}  // namespace
}  // namespace qirv
