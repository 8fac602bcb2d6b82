/*
 * Checks the exchange with the external program that computes the parameters of the two Lempe-Ji
 * equations, codes 7 and 8. SchreibeJiParDatei writes jipar.tmp from the globals Modell and
 * AktStoff, the program answers in a result file, and Daten_Ji reads that into nine parameters and
 * a status. StarteLempeJiRechnung runs these steps in order and leaves the result in
 * AktStoff.LempeJiPar; CalcEOSKonstanten builds on it. Status 0 means the parameters were taken, 3
 * that there was no usable answer. Files in the program directory and the globals carry the data
 * from step to step, so the tests set both up before each run.
 */
#include "session/lempeji.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <sstream>
#include <vector>

#include "core/eos.h"
#include "core/eos_fixture.h"
#include "core/numtext.h"
#include "core/state.h"
#include "core/wasser.h"
#include "platform/posixprocess.h"
#include "platform/scripted.h"
#include "session/programm.h"
#include "support/test_env.h"

using namespace qirv;
using platform::ScriptedServices;
namespace fs = std::filesystem;

namespace {

fs::path ProgDir() { return Prog.ProgrammVerzeichnis; }

// The writer takes the equation code from Modell.pLVCode, not as an argument, so it is set first.
// The file is then read back from disk as the program would see it.
std::vector<std::string> JiPar(int eos, const std::string& code) {
    Modell.pLVCode = code;
    SchreibeJiParDatei(eos);
    return test::CrLfZeilen(test::ReadFile(ProgDir() / "jipar.tmp"));
}

// Splits only at a comma followed by a blank. Values joined by "," or " ," stay in one part, which
// the Frost-Kalkwarf checks rely on. Text without a separator gives one part.
std::vector<std::string> Teile(const std::string& zeile) {
    std::vector<std::string> t;
    size_t a = 0;
    for (size_t e; (e = zeile.find(", ", a)) != std::string::npos; a = e + 2) t.push_back(zeile.substr(a, e - a));
    t.push_back(zeile.substr(a));
    return t;
}

class LempeJiDatei : public ::testing::Test {
protected:
    void SetUp() override {
        test::SetzeWasser();
        // Element 0 is not written. The other seven, then 274 and 600, make up the fifth line of
        // the file, while 647.3 goes into the fourth beside the critical temperature of the
        // substance.
        AktStoff.rhoLGl = {{0, 1000, -0.5f, 0, 0, 0, 0, 1.5f}, 647.3f, 274, 600};
    }
};

// The stand-in of the parameter program under the name the exchange starts.
void InstalliereKubpar(const std::string& modus) {
    // The mode reaches the program through a file of its own. In these tests normal gives a valid
    // answer, keine none, kaputt and z one that the reader refuses, and stumm never finishes.
    test::InstalliereStandin("kubpar", KubparProgramm, "kubpar_modus.txt", modus);
}

TEST_F(LempeJiDatei, LempeJiIWithWagner) {
    auto z = JiPar(7, "WAG");
    ASSERT_EQ(z.size(), 6u);
    EXPECT_EQ(z[0], "10");
    // The number is padded with blanks to 12 characters inside the quotes.
    EXPECT_EQ(z[1], "\"7732-18-5   \"");
    EXPECT_EQ(z[2], "1,1,3");
    // molar mass and omega as 32-bit values, the critical data of the density equation and the substance
    EXPECT_EQ(z[3], ".18014999E+02, .64729999E+03, .64709600E+03, .22064000E+05, .32200000E+03, .34430000E+00");
    EXPECT_EQ(z[4],
              ".10000000E+04, -.50000000E+00, .00000000E+00, .00000000E+00, .00000000E+00, .00000000E+00, "
              ".15000000E+01, .27400000E+03, .60000000E+03");
    auto w = Teile(z[5]);
    ASSERT_EQ(w.size(), 12u);
    EXPECT_EQ(w[0], "-.77722402E+01");
    EXPECT_EQ(w[3], ".30000000E+01");
    EXPECT_EQ(w[8], ".64729999E+03");
    EXPECT_EQ(w[9], ".22048000E+05");
    // This pressure belongs to the Wagner equation: 22048, against 22064 for the substance in the
    // fourth line. The difference shows which source was used.
    EXPECT_EQ(w[10], ".27500000E+03");
    EXPECT_EQ(w[11], ".64700000E+03");
}

TEST_F(LempeJiDatei, LempeJiIIWithAugust) {
    auto z = JiPar(8, "AUG");
    ASSERT_EQ(z.size(), 6u);
    EXPECT_EQ(z[0], "11");
    EXPECT_EQ(z[2], "1,1,1");
    auto w = Teile(z[5]);
    ASSERT_EQ(w.size(), 12u);
    EXPECT_EQ(w[0], Format(AktStoff.ParAUG.A, ".00000000E+00"));
    EXPECT_EQ(w[1], Format(-AktStoff.ParAUG.B, ".00000000E+00"));
    EXPECT_EQ(w[1][0], '.') << "B is negative, its negation not";
    EXPECT_EQ(w[2], ".27315000E+03");
    // The fillers are written with a leading zero, unlike a formatted zero, which appears as
    // .00000000E+00 in the fifth line.
    for (int i = 3; i < 10; ++i) EXPECT_EQ(w[i], "0.00000000E+00") << i;
    EXPECT_EQ(w[10], ".37312399E+03");
    EXPECT_EQ(w[11], ".64709600E+03");
}

TEST_F(LempeJiDatei, FlagsAndSeparatorsByEquation) {
    struct Fall {
        const char* code;
        const char* zeile3;
    } faelle[] = {{"ALP", "0,1,0"}, {"THO", "0,1,0"}, {"AHP", "0,1,1"}, {"FRO", "0,1,2"},
                  {"KFW", "0,1,2"}, {"KFR", "0,1,2"}, {"000", "0,1,0"}};
    for (const auto& f : faelle) {
        auto z = JiPar(7, f.code);
        EXPECT_EQ(z[2], f.zeile3) << f.code;
        // Code 000 stands for no equation: the sixth line is left out, not filled with zeros.
        EXPECT_EQ(z.size(), std::string(f.code) == "000" ? 5u : 6u) << f.code;
    }
    // Frost-Kalkwarf forms: "," before the eleventh and " ," before the twelfth value
    auto z = JiPar(7, "KFW");
    auto w = Teile(z[5]);
    // Twelve values, but the last three hang together by separators Teile does not split at, hence
    // ten parts.
    ASSERT_EQ(w.size(), 10u);
    EXPECT_EQ(w[2], ".27315000E+03") << "273.15 added to C = 0";
    EXPECT_EQ(w[9], "0.00000000E+00," + Format(AktStoff.Ttripel, ".00000000E+00") + " ," +
                        Format(AktStoff.Tkrit, ".00000000E+00"));
    z = JiPar(7, "FRO");
    // FRO brings its own temperatures, 280 and 640, where KFW takes the triple and critical
    // temperature of the substance.
    EXPECT_NE(z[5].find("0.00000000E+00,.28000000E+03 ,.64000000E+03"), std::string::npos) << z[5];
    // Thompson: seven fillers, then the triple and the boiling temperature
    w = Teile(JiPar(8, "THO")[5]);
    ASSERT_EQ(w.size(), 12u);
    EXPECT_EQ(w[9], "0.00000000E+00");
    EXPECT_EQ(w[10], Format(AktStoff.Ttripel, ".00000000E+00"));
    EXPECT_EQ(w[11], ".37312399E+03");
    w = Teile(JiPar(8, "ALP")[5]);
    EXPECT_EQ(w[10], ".27400000E+03");
    EXPECT_EQ(w[11], ".37300000E+03");
}

TEST_F(LempeJiDatei, ReaderStoresCompleteValidSetsOnly) {
    ScriptedServices svc;
    // The nines mark the elements the reader must leave alone: 0 and 6 to 8.
    std::array<double, 9> P{9, 9, 9, 9, 9, 9, 9, 9, 9};
    int status = 0;
    test::WriteFile(ProgDir() / "PARAM_JI.DAT", "1,\"Lempe-Ji I\"\r\n0.1,0.2,0.3,0.27\r\n");
    Daten_Ji("PARAM_JI.DAT", 7, P, status);
    EXPECT_EQ(status, 0);
    // The first three numbers go to elements 3 to 5 and the fourth, z(cr), to element 2. Code 7
    // has no fifth number, so element 1 becomes 0.
    EXPECT_EQ(P, (std::array<double, 9>{9, 0, 0.27, 0.1, 0.2, 0.3, 9, 9, 9}));

    // Code 8 reads a fifth number into element 1. Blanks, commas and line breaks all separate
    // numbers, and the text in the first line needs no quotes.
    test::WriteFile(ProgDir() / "PARA_JI2.DAT", "2 , text ohne Anführung\r\n0.11 0.21\r\n0.31,0.25,0.6\r\n");
    Daten_Ji("PARA_JI2.DAT", 8, P, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(P, (std::array<double, 9>{9, 0.6, 0.25, 0.11, 0.21, 0.31, 9, 9, 9}));
    EXPECT_TRUE(svc.msg.shown.empty());

    // Each answer breaks one condition; 1E999 exceeds the range of a double. The text in grund
    // only labels a failed check and is not compared with the message.
    struct Fall {
        const char* inhalt;
        const char* grund;
    } faelle[] = {
        {"1,\"x\"\r\n0.1,0.2,0.3\r\n", "too few numbers"},
        {"1,\"x\"\r\n0.1,zwei,0.3,0.27\r\n", "not a number"},
        {"1,\"x\"\r\n0.1,0.2,0.3,1.5\r\n", "z(cr) above 1"},
        {"1,\"x\"\r\n0.1,0.2,0.3,0\r\n", "z(cr) zero"},
        {"1,\"x\"\r\n0.1,0.2,1E999,0.27\r\n", "overflow"},
    };
    // These are the values of the last good read, 0.11 and so on. The bad answers start with 0.1,
    // so even a partly stored set would show.
    const auto vorher = P;
    for (const auto& f : faelle) {
        test::WriteFile(ProgDir() / "PARAM_JI.DAT", f.inhalt);
        status = 0;
        svc.msg.shown.clear();
        Daten_Ji("PARAM_JI.DAT", 7, P, status);
        EXPECT_EQ(status, 3) << f.grund;
        EXPECT_EQ(P, vorher) << f.grund;
        ASSERT_EQ(svc.msg.shown.size(), 1u) << f.grund;
        EXPECT_EQ(svc.msg.shown[0].text.substr(0, 25), "Meldung von Sub Daten_Ji\n") << f.grund;
        EXPECT_EQ(svc.msg.shown[0].title, "Ausführung nicht möglich");
        EXPECT_EQ(svc.msg.shown[0].style, platform::vbCritical);
    }
    // a missing file is reported by the reader in the same way
    status = 0;
    Daten_Ji("FEHLT.DAT", 7, P, status);
    EXPECT_EQ(status, 3);
}

// The Cardano step needs 0 < z(cr) < 1: both ends are refused, values just
// inside are taken.
TEST_F(LempeJiDatei, TheCriticalCompressibilityFactorLiesStrictlyBetweenZeroAndOne) {
    ScriptedServices svc;
    // The number in the message keeps a place for its sign: a blank before 1, but none before
    // -1E-07.
    const struct {
        const char* z;
        const char* abgelehnt;  // the reason shown, nullptr when taken
    } faelle[] = {
        {"1", "Kritischer Kompressibilitätsfaktor z = 1 in PARAM_JI.DAT liegt nicht zwischen 0 und 1"},
        {"1.0000001", "Kritischer Kompressibilitätsfaktor z = 1.0000001 in PARAM_JI.DAT liegt nicht zwischen 0 und 1"},
        {"0.9999999", nullptr},
        {"1E-7", nullptr},
        {"0", "Kritischer Kompressibilitätsfaktor z = 0 in PARAM_JI.DAT liegt nicht zwischen 0 und 1"},
        {"-1E-7", "Kritischer Kompressibilitätsfaktor z =-1E-07 in PARAM_JI.DAT liegt nicht zwischen 0 und 1"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.z);
        std::array<double, 9> P{9, 9, 9, 9, 9, 9, 9, 9, 9};
        int status = 0;
        svc.msg.shown.clear();
        test::WriteFile(ProgDir() / "PARAM_JI.DAT", std::string("1,\"x\"\r\n0.1,0.2,0.3,") + f.z + "\r\n");
        Daten_Ji("PARAM_JI.DAT", 7, P, status);
        if (!f.abgelehnt) {
            EXPECT_EQ(status, 0);
            EXPECT_TRUE(svc.msg.shown.empty());
            EXPECT_EQ(P[2], Val(f.z));
            continue;
        }
        EXPECT_EQ(status, 3);
        // 9 is the starting value, which a refused z(cr) must not replace.
        EXPECT_EQ(P[2], 9) << "the parameters stay";
        ASSERT_EQ(svc.msg.shown.size(), 1u);
        EXPECT_EQ(svc.msg.shown[0].text, std::string("Meldung von Sub Daten_Ji\n") + f.abgelehnt);
    }
}

TEST(LempeJiAustausch, ExchangeFailureStopsTheConstantsWithItsMessage) {
    platform::ScriptedServices svc;
    // Connects the real exchange to the calculation of the constants, which reaches it through
    // this hook.
    test::LempeJiTestAnschluss angeschlossen{&StarteLempeJiRechnung};
    Eos.rhokritCalc = 123;
    // The exchange finds no parameter program (the scripted process service
    // starts nothing) and reports status 3.
    EXPECT_EQ(test::Substanz(7), 3);
    // On failure the critical volume is reset to 0, while the density calculated earlier, here the
    // marker 123, stays.
    EXPECT_EQ(Eos.vkritCalc, 0);
    EXPECT_EQ(Eos.rhokritCalc, 123);
    // Two messages in order: the exchange names the cause, then the calculation of the constants
    // names what failed.
    ASSERT_EQ(svc.msg.shown.size(), 2u);
    EXPECT_EQ(svc.msg.shown[0].text, "Kein Parameterfile erzeugt.");
    EXPECT_EQ(svc.msg.shown[1].text, "Fehler bei der EOS-Parameterberechnung (Lempe-Ji-Modell)");
    EXPECT_EQ(svc.msg.shown[1].title, "Ausführung nicht möglich");
    EXPECT_EQ(svc.msg.shown[1].style, platform::vbCritical);
}

// Runs the exchange with a real child process while the messages are still recorded instead of
// displayed.
class LempeJiAustauschTest : public LempeJiDatei {
protected:
    void SetUp() override {
        LempeJiDatei::SetUp();
        // The scripted services bring a process service that starts nothing, so they are set up
        // first and that one entry is replaced afterwards.
        svc_.emplace();
        platform::Svc().process = &posix_;
        Modell.pLVCode = "WAG";
    }
    // Ends the services while posix_, which they point to, still exists; left to member
    // destruction, posix_ would go first.
    void TearDown() override { svc_.reset(); }
    platform::ScriptedMessages& Meldungen() { return svc_->msg; }
    std::optional<ScriptedServices> svc_;
    platform::PosixProcessService posix_;
    test::LempeJiTestAnschluss angeschlossen_{&StarteLempeJiRechnung};
};

TEST_F(LempeJiAustauschTest, ParametersFromTheProgram) {
    InstalliereKubpar("normal");
    // an open file of ours must not reach the program
    std::FILE* offen = std::fopen((ProgDir() / "offen.Q07").c_str(), "w");
    // 9 is neither success nor a failure code used here, so the 0 below must come from the call.
    int status = 9;
    StarteLempeJiRechnung(8, status);
    // Closed only after the run, so that the descriptor is really open when the program starts.
    std::fclose(offen);
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(Meldungen().shown.empty());
    const auto& P = AktStoff.LempeJiPar;
    EXPECT_DOUBLE_EQ(P[1], 0.5);
    EXPECT_DOUBLE_EQ(P[2], 0.27);
    EXPECT_DOUBLE_EQ(P[3], 0.1);
    EXPECT_DOUBLE_EQ(P[4], 0.2);
    EXPECT_DOUBLE_EQ(P[5], 0.3);
    // The program notes how many input lines it read and how many descriptors it found open.
    std::istringstream gelesen(test::ReadFile(ProgDir() / "kubpar_gelesen.txt"));
    int zeilen = 0, fds = 0;
    gelesen >> zeilen >> fds;
    EXPECT_EQ(zeilen, 6);
    EXPECT_LE(fds, 4) << "stdin, stdout, stderr and the listing only";

    StarteLempeJiRechnung(7, status);
    EXPECT_EQ(status, 0);
    // The 0.5 from the run with code 8 must not survive a run with code 7.
    EXPECT_DOUBLE_EQ(AktStoff.LempeJiPar[1], 0);
}

TEST_F(LempeJiAustauschTest, StaleResultIsDeletedBeforeTheRun) {
    InstalliereKubpar("keine");
    // This old answer is complete and valid: if it were not deleted, it would be taken as the
    // result of the run.
    test::WriteFile(ProgDir() / "PARAM_JI.DAT", "1,\"alt\"\r\n0.1,0.2,0.3,0.27\r\n");
    AktStoff.LempeJiPar = {};
    int status = 0;
    StarteLempeJiRechnung(7, status);
    EXPECT_EQ(status, 3);
    EXPECT_FALSE(fs::exists(ProgDir() / "PARAM_JI.DAT"));
    EXPECT_EQ(AktStoff.LempeJiPar[3], 0);
    ASSERT_EQ(Meldungen().shown.size(), 1u);
    EXPECT_EQ(Meldungen().shown[0].text, "Kein Parameterfile erzeugt.");
    EXPECT_EQ(Meldungen().shown[0].title, "Ausführung nicht möglich");
}

// Nothing is installed under the program's name, so the start itself fails. The user gets the same
// message as when a program ran but left no result.
TEST_F(LempeJiAustauschTest, MissingProgramGivesTheMessageNotACrash) {
    int status = 0;
    StarteLempeJiRechnung(7, status);
    EXPECT_EQ(status, 3);
    ASSERT_EQ(Meldungen().shown.size(), 1u);
    EXPECT_EQ(Meldungen().shown[0].text, "Kein Parameterfile erzeugt.");
}

TEST_F(LempeJiAustauschTest, MalformedAnswerIsReported) {
    for (const char* modus : {"kaputt", "z"}) {
        InstalliereKubpar(modus);
        Meldungen().shown.clear();
        // Cleared for each mode, so that a value stored from the refused answer would show below.
        AktStoff.LempeJiPar = {};
        int status = 0;
        StarteLempeJiRechnung(7, status);
        EXPECT_EQ(status, 3) << modus;
        // Only the reader reports; the exchange adds no second message of its own.
        ASSERT_EQ(Meldungen().shown.size(), 1u);
        EXPECT_EQ(Meldungen().shown[0].text.substr(0, 24), "Meldung von Sub Daten_Ji") << modus;
        EXPECT_EQ(AktStoff.LempeJiPar[2], 0) << modus;
    }
}

// The stand-in sleeps an hour: the return is the time-out's.
TEST_F(LempeJiAustauschTest, ProgramWithoutAnswerIsStoppedAtTheTimeOut) {
    InstalliereKubpar("stumm");
    // A short wait keeps the test quick; the lower bound below shows that it was waited out in
    // full.
    LempeJi.Wartezeit = std::chrono::milliseconds(300);
    int status = 0;
    auto start = std::chrono::steady_clock::now();
    StarteLempeJiRechnung(7, status);
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(300));
    EXPECT_TRUE(test::KeineKindprozesse()) << "the program was left running";
    EXPECT_EQ(status, 3);
    ASSERT_EQ(Meldungen().shown.size(), 1u);
    // Only the first 27 characters are compared, so the message may go on after this sentence.
    EXPECT_EQ(Meldungen().shown[0].text.substr(0, 27), "Kein Parameterfile erzeugt.");
}

TEST_F(LempeJiAustauschTest, EquationOfStateConstantsThroughTheProgram) {
    InstalliereKubpar("normal");
    for (int code : {7, 8}) {
        Modell.EOSTyp = code;
        int fehler = 9;
        CalcEOSKonstanten(code, fehler);
        EXPECT_EQ(fehler, 0) << code;
        EXPECT_TRUE(Meldungen().shown.empty());
        EXPECT_DOUBLE_EQ(AktStoff.LempeJiPar[2], 0.27);
        // The critical volume follows from z(cr) = p V / (R T) at the critical point, with the
        // 0.27 the program returned.
        EXPECT_NEAR(Eos.vkritCalc, 0.27 * R * AktStoff.Tkrit / AktStoff.pkrit, 1e-12) << code;
        EXPECT_GT(AktStoff.LempeJiPar[0], 0) << "a(c) derived from the parameters";
    }
    // an answer with z(cr) = 1.5 never reaches the Cardano step
    InstalliereKubpar("z");
    int fehler = 0;
    CalcEOSKonstanten(7, fehler);
    // The status 3 of the exchange is passed on unchanged as the error of the constants.
    EXPECT_EQ(fehler, 3);
    ASSERT_EQ(Meldungen().shown.size(), 2u);
    EXPECT_EQ(Meldungen().shown[0].text.substr(0, 24), "Meldung von Sub Daten_Ji");
    EXPECT_EQ(Meldungen().shown[1].text, "Fehler bei der EOS-Parameterberechnung (Lempe-Ji-Modell)");
    EXPECT_DOUBLE_EQ(AktStoff.LempeJiPar[2], 0.27) << "the earlier parameters stay";
}

TEST_F(LempeJiAustauschTest, UnwritableParameterFileIsAFailureOfTheConstants) {
    // A folder of that name makes opening the file for writing fail even for root, which file
    // permissions would not ensure.
    fs::create_directory(ProgDir() / "jipar.tmp");  // a folder where the file should go
    int fehler = 0;
    Modell.EOSTyp = 7;
    CalcEOSKonstanten(7, fehler);
    // 1 sets a failed write apart from the 3 of a missing or refused answer. Here the calculation
    // of the constants gives the only message.
    EXPECT_EQ(fehler, 1);
    ASSERT_EQ(Meldungen().shown.size(), 1u);
    EXPECT_EQ(Meldungen().shown[0].text.substr(0, 38), "Fehler bei der EOS-Parameterberechnung");
}

}  // namespace
