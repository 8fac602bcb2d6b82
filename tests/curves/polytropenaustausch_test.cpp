// The exchange with the polytropic-process program: the request file, the
// reader of the answer, and whole exchanges with the stand-in program.
#include "curves/polytropenaustausch.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "core/einheiten.h"
#include "core/kalorik.h"
#include "session/kurvendienste.h"
#include "core/numtext.h"
#include "core/residual.h"
#include "session/ablage.h"
#include "session/programm.h"
#include "session/sitzung.h"
#include "core/state.h"
#include "curves/kurven_fixture.h"
#include "curves/kurvenfenster.h"
#include "platform/posixprocess.h"
#include "platform/scripted.h"
#include "support/test_env.h"

namespace qirv {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

fs::path ProgDir() { return Prog.ProgrammVerzeichnis; }

// A polytrope of the van der Waals fluid from 300 K, 100 kPa to 500 kPa,
// requested from the p-v diagram (code 1).
class Polytropenanfrage : public ::testing::Test {
protected:
    void SetUp() override {
        test::VanDerWaalsStoff();
        test::KonstantesIdealgasCp();
        AktStoff.StoffName = "n-Butan";
        Prozesslinie& pl = Diagramm.ProzLin;
        pl.T1 = 300;
        pl.p1 = 100;
        pl.Bereich = 0;
        pl.Linie = {300, 100, 400, 500};
        KurvenAnfrage.PolytropenKappa = 1.4;
        Option.PolytropenExponent = 1.3;
        Option.PolytropenEOS = 1;
        Diagramm2D.DiagrammTyp = 1;
        Bezug.po = 0;
    }
    static std::vector<std::string> Anfrage() {
        std::string text;
        EXPECT_TRUE(TO_DAL_Text(text));
        return test::CrLfZeilen(text);
    }
};

TEST_F(Polytropenanfrage, GoldenRequestWithTheIdealGas) {
    const std::vector<std::string> golden = {
        " 0 ", "n-Butan", " 1 ", " 0 ", " 2 ", " 0 ", " 1 ", " 1 ", " 166 ",
        ".5812300E+02", ".3000000E+03", ".1000000E+03", ".0000000E+00",  // M, T1, p1, no v
        "0.0000000E+00", "0.0000000E+00", "0.0000000E+00",
        ".4000000E+03", ".5000000E+03", "0.0000000E+00",  // T2, p2
        ".1400000E+01", ".1300000E+01",                   // kappa, n
        ".0000000E+00", ".0000000E+00", ".0000000E+00", ".0000000E+00", ".0000000E+00", ".0000000E+00",
        ".0000000E+00", ".0000000E+00", ".0000000E+00", ".0000000E+00", ".0000000E+00", ".0000000E+00",
        ".0000000E+00", ".0000000E+00", ".0000000E+00", ".0000000E+00", ".0000000E+00", ".0000000E+00",
        ".0000000E+00",                                   // lines 22 to 40
        ".2981500E+03", ".0000000E+00", "0.0000000E+00",  // To, po
        ".0000000E+00", ".0000000E+00",                   // hRef, sRef
        ".2981500E+03", ".1013250E+03",                   // Tu, pu
        "0.0000000E+00", "0.0000000E+00", "0.0000000E+00",
    };
    ASSERT_EQ(golden.size(), 50u);
    EXPECT_EQ(Anfrage(), golden);

    // The file as written: the same lines, in Windows-1252.
    AktStoff.StoffName = "Kältemittel\r\nzweite Zeile";
    ASSERT_TRUE(SchreibeTO_DAL());
    const auto datei = test::CrLfZeilen(test::ReadFile(ProgDir() / ToDalDatei));
    ASSERT_EQ(datei.size(), 50u);
    EXPECT_EQ(datei[1], "K\xE4ltemittelzweite Zeile") << "CR and LF taken out of the name";
    for (size_t i = 2; i < 50; ++i) EXPECT_EQ(datei[i], golden[i]) << i + 1;
}

TEST_F(Polytropenanfrage, LinesThatFollowTheRequest) {
    struct Fall {
        const char* name;
        void (*setze)();
        size_t zeile;
        const char* erwartet;
    } faelle[] = {
        {"calculation: no points", [] { KurvenAnfrage.PolytropenBerechnung = true; }, 9, " 0 "},
        {"resolution 50", [] { Option.KurvenPunktZahl = 50; }, 9, " 16 "},
        {"T range", [] { Diagramm.ProzLin.Bereich = 1; }, 5, " 1 "},
        {"equation of state", [] { Option.PolytropenEOS = 2; }, 7, " 2 "},
        {"T-s diagram: kind 12", [] { Diagramm2D.DiagrammTyp = 15; }, 8, " 12 "},
        {"no kind", [] { Diagramm2D.DiagrammTyp = 8; }, 8, " 0 "},
        {"h-s section: kind 51", [] { Diagramm2D.DiagrammTyp = 107; }, 8, " 51 "},
        {"per kg", [] { Einheit.EnergieBasis = 3; }, 4, " 1 "},
        {"negative exponent", [] { Option.PolytropenExponent = -0.5; }, 21, "-.5000000E+00"},
        {"reference pressure", [] { Bezug.po = 101.325f; }, 42, ".1013250E+03"},
    };
    for (const Fall& f : faelle) {
        SetUp();
        Option.KurvenPunktZahl = 500;
        KurvenAnfrage.PolytropenBerechnung = false;
        Einheit.EnergieBasis = 0;
        f.setze();
        EXPECT_EQ(Anfrage().at(f.zeile - 1), f.erwartet) << f.name;
    }
}

// With the equation of state the start state is solved: its volume and the
// values of lines 22 to 40, per kg where the energy basis asks for it.
TEST_F(Polytropenanfrage, StartStateFromTheEquationOfState) {
    Option.PolytropenEOS = 2;
    const auto phasen = test::StabilePhasen(300, 100);
    ASSERT_TRUE(phasen.V);
    const double v = phasen.vV;
    AblTabelle abl{};
    Abl2Tabelle abl2{};
    ResTabelle res{};
    KoeffTabelle koeff{};
    CalcResidualFunktionen(1, 300, 100, v, abl, abl2, res);
    CalcMechKoeffizienten(1, 100, v, abl, koeff);
    double h, u, s, g, a, cp, cv, cpId, eH, eU, w;
    int f = 0;
    CalcThermoFunktionen(300, 100, v, 1, h, u, s, g, a, cp, cv, cpId, eH, eU, w, f);
    const auto R7 = [](double x) { return Format(x, ".0000000E+00"); };

    auto z = Anfrage();
    EXPECT_EQ(z[12], R7(v));
    EXPECT_EQ(z[21], R7(h));
    EXPECT_EQ(z[22], R7(s));
    EXPECT_EQ(z[28], R7(cp));
    EXPECT_EQ(z[30], R7(w));
    EXPECT_EQ(z[31], R7(koeff[1][1])) << "isobaric expansion";
    EXPECT_EQ(z[32], R7(koeff[1][3])) << "pressure coefficient";
    EXPECT_EQ(z[33], R7(koeff[1][2])) << "isothermal compressibility";
    EXPECT_EQ(z[34], R7(abl[1][1]));
    EXPECT_EQ(z[36], R7(abl[1][4]));
    EXPECT_EQ(z[39], R7(abl2[1][4]));

    // Per kg: energies times the factor, v times VolFaktor, d(p)/dv times M, dv/dT over M.
    Einheit.EnergieBasis = 3;
    Einheit.EnergieFaktor = 1.0 / test::VdwM;
    Einheit.EinheitenModus = 1;
    GetEinheitenFaktoren(Einheit.EinheitenModus, Einheit.VolFaktor, Einheit.EinheitT, Einheit.EinheitP,
                         Einheit.EinheitV);
    Bezug.hRef = 1000;
    z = Anfrage();
    EXPECT_EQ(z[12], R7(v * Einheit.VolFaktor));
    EXPECT_EQ(z[21], R7((h + 1000) / test::VdwM)) << "h holds hRef";
    EXPECT_EQ(z[34], R7(abl[1][1] * test::VdwM));
    EXPECT_EQ(z[36], R7(abl[1][4] / test::VdwM));
    EXPECT_EQ(z[43], R7(1000 / test::VdwM)) << "hRef";

    // A liquid start state takes the liquid row.
    Diagramm.ProzLin.T1 = 250;
    Diagramm.ProzLin.p1 = 3000;
    ASSERT_TRUE(test::StabilePhasen(250, 3000).L);
    EXPECT_EQ(Anfrage()[12], R7(test::StabilePhasen(250, 3000).vL * Einheit.VolFaktor));
}

// A process that starts where the last one ended sends that end state instead
// of solving the start state again; a start point that differs as a 32-bit
// value is solved anew.
TEST_F(Polytropenanfrage, AContinuationSendsTheLastEndState) {
    Option.PolytropenEOS = 2;
    Prozesslinie& pl = Diagramm.ProzLin;
    for (int i = 1; i <= 22; ++i) pl.Werte[static_cast<size_t>(i)] = 10.0f * i;
    pl.Werte[1] = 300;
    pl.Werte[2] = 100;
    pl.EndeZuAnfang = true;
    auto z = Anfrage();
    EXPECT_EQ(z[12], ".3000000E+02") << "v of the end state";
    for (int zeile = 22; zeile <= 40; ++zeile)
        EXPECT_EQ(z[static_cast<size_t>(zeile - 1)], Format(10.0 * (zeile - 18), ".0000000E+00")) << zeile;

    const auto neu = [&](auto&& setze) {
        setze();
        const auto a = Anfrage();
        EXPECT_NE(a[12], ".3000000E+02");
        EXPECT_EQ(a[12], Format(test::StabilePhasen(pl.T1, pl.p1).vV, ".0000000E+00"));
    };
    neu([&] { pl.EndeZuAnfang = false; });
    pl.EndeZuAnfang = true;
    neu([&] { pl.T1 = 300.0001; });
    pl.T1 = 300;
    neu([&] { pl.Werte[1] = 0, pl.Werte[2] = 0, pl.T1 = 0 + 300; });
    // The 32-bit comparison: a difference below float resolution is the same point.
    pl.Werte[1] = 300;
    pl.Werte[2] = 100;
    pl.p1 = 100.0000001;
    EXPECT_EQ(Anfrage()[12], ".3000000E+02");
}

TEST_F(Polytropenanfrage, AStartStateWithoutSolutionLeavesNoRequest) {
    test::WriteFile(ProgDir() / ToDalDatei, "alt\r\n");
    Option.PolytropenEOS = 2;
    Diagramm.ProzLin.p1 = 0;  // no state at p = 0
    std::string text = "x";
    EXPECT_FALSE(TO_DAL_Text(text));
    EXPECT_TRUE(text.empty());
    EXPECT_FALSE(SchreibeTO_DAL());
    EXPECT_FALSE(fs::exists(ProgDir() / ToDalDatei)) << "the old request is gone";
}

TEST_F(Polytropenanfrage, AFileThatCannotBeWrittenIsReported) {
    platform::ScriptedServices svc;
    Prog.ProgrammVerzeichnis = (ProgDir() / "fehlt" / "auch").string();
    EXPECT_FALSE(SchreibeTO_DAL());
    ASSERT_EQ(svc.msg.shown.size(), 1u);
    EXPECT_EQ(svc.msg.shown[0].title, "error to_DAL");
    EXPECT_EQ(svc.msg.shown[0].style, platform::vbOKOnly);
}

TEST(Ergebnisart, KindsOfTheDiagramCodes) {
    const std::vector<std::pair<int, std::vector<int>>> tabelle = {
        {1, {1, 6}},       {2, {26, 27}},        {3, {2, 106}},    {4, {3, 7}},      {5, {4, 12}},
        {6, {5, 9}},       {10, {14}},           {11, {19, 92}},   {12, {13, 15, 90}}, {13, {16, 91}},
        {14, {17, 93}},    {15, {18, 94}},       {21, {99, 183}},  {22, {184}},      {23, {98, 182}},
        {24, {20, 95, 181}}, {25, {185}},        {31, {70, 150}},  {32, {71, 151}},  {33, {73, 152}},
        {34, {74, 153}},   {35, {72, 154}},      {41, {157}},      {42, {158}},      {43, {156}},
        {44, {160}},       {45, {159}},          {51, {24, 107}},  {52, {23, 109}},  {53, {21, 22}},
        {0, {0, 8, 10, 11, 25, 80, 201, 300}},
    };
    for (const auto& [art, codes] : tabelle)
        for (int code : codes) EXPECT_EQ(ErgebnisArtFuer(code), art) << code;
}

// ---- the answer -----------------------------------------------------------------

// The head of an answer of status 0: kind, n, the end state 1..22 = 1.5 i.
std::string Kopf(int art, int n) {
    std::ostringstream o;
    o << "0\r\n" << art << "\r\n" << n << "\r\n";
    for (int i = 1; i <= 22; ++i) o << 1.5 * i << "\r\n";
    return o.str();
}

// A whole answer: head, point lines, the ignored line and the text.
std::string Antwort(int art, const std::vector<std::string>& punkte, const std::string& text = "Text\r\n\r\n") {
    std::string a = Kopf(art, static_cast<int>(punkte.size()));
    for (const auto& p : punkte) a += p + "\r\n";
    return a + "-\r\n" + text;
}

class AntwortLesen : public ::testing::Test {
protected:
    void SetUp() override {
        Uebergabe.UebergabePunkte = {{2, 0, -3, 0}, {9, 9, 9, 9}, {8, 8, 8, 8}};
        Diagramm.ProzLin.EndeZuAnfang = true;
    }
    // Reads `inhalt` as FROM_DAL.DAT; the status.
    int Lies(const std::string& inhalt) {
        test::WriteFile(ProgDir() / FromDalDatei, inhalt);
        int status = -77;
        art = -1;
        meldung = "alt";
        read_from_DAL(art, meldung, status);
        return status;
    }
    platform::ScriptedServices svc;
    int art = 0;
    std::string meldung;
};

// Where the end point's T and p stand in the last point line, and what z1 of
// the points is, by the kind of the diagram.
TEST_F(AntwortLesen, EndPointAndExtraValueByKind) {
    const std::string letzte = "1;2;3;4";
    struct Fall {
        int art;
        float T, p;
        float zusatz;
    } faelle[] = {
        {1, 3, 2, -1},  {2, 3, 1, -1},   {3, 3, 1, -1},  {4, 2, 3, -2},  {5, 2, 3, -2},    {6, 1, 2, -3},
        {10, 1, 3, -2}, {15, 1, 3, -2},  {21, 1, 4, -3}, {25, 1, 4, -3}, {31, 3, 1, -1},   {35, 3, 1, -1},
        {41, 3, 4, -1}, {53, 3, 4, -1},
        // kinds without a pressure column: the end state's pressure (value 2 = 3)
        {0, 3, 3, 0},   {16, 3, 3, 0},
        // the ends of the 16-bit field
        {-32768, 3, 3, 0}, {32767, 3, 4, 0},
    };
    for (const Fall& f : faelle) {
        ASSERT_EQ(Lies(Antwort(f.art, {"9;9;9;9", letzte})), 0) << f.art;
        EXPECT_EQ(art, f.art);
        EXPECT_EQ(Diagramm.ProzLin.Ergebnis[0], f.T) << f.art;
        EXPECT_EQ(Diagramm.ProzLin.Ergebnis[1], f.p) << f.art;
        ASSERT_EQ(Uebergabe.UebergabePunkte.size(), 3u) << f.art;
        EXPECT_EQ(Uebergabe.UebergabePunkte[0], (XYPunkt{2, 0, f.zusatz, 0})) << f.art;
        EXPECT_EQ(Uebergabe.UebergabePunkte[2], (XYPunkt{1, 2, 3, 0})) << "z2 is not written";
    }
    for (int i = 1; i <= 22; ++i) EXPECT_FLOAT_EQ(Diagramm.ProzLin.Werte[static_cast<size_t>(i)], 1.5f * i);
    EXPECT_EQ(meldung, "\r\nText\r\n");
    EXPECT_TRUE(svc.msg.shown.empty());

    // Without "start at the end" the end point is not offered.
    Diagramm.ProzLin.EndeZuAnfang = false;
    ASSERT_EQ(Lies(Antwort(1, {letzte})), 0);
    EXPECT_EQ(Diagramm.ProzLin.Ergebnis, (std::array<float, 2>{0, 0}));
}

TEST_F(AntwortLesen, FieldsAbove1E37AreTakenAs1E37) {
    ASSERT_EQ(Lies(Antwort(6, {"3E38; 2E37 ;-5E37; 1E300"})), 0);
    EXPECT_EQ(Uebergabe.UebergabePunkte[1], (XYPunkt{1e37f, 1e37f, -5e37f, 0}));
    EXPECT_EQ(Diagramm.ProzLin.Ergebnis[0], 1e37f);
}

// Too small for a double is 0, in a point line and in the end state, whatever
// its sign; too large is the overflow of the failures below.
TEST_F(AntwortLesen, NumbersBelowTheDoubleRangeAreZero) {
    const std::string antwort =
        test::ErsetzeEinmal(Antwort(1, {"1E-400;2;-3E-999;4"}), "\r\n3\r\n", "\r\n1E-400\r\n");
    ASSERT_EQ(Lies(antwort), 0);
    EXPECT_EQ(Uebergabe.UebergabePunkte.at(1), (XYPunkt{0, 2, 0, 0}));
    EXPECT_EQ(Diagramm.ProzLin.Werte[2], 0) << "the end state's p";
    EXPECT_TRUE(svc.msg.shown.empty());
}

// The user's X-Y separator and ";" both split the point lines.
TEST_F(AntwortLesen, PointLinesSplitAtTheUsersSeparatorOrSemicolon) {
    struct Fall {
        const char* trenn;
        const char* zeile;
    } faelle[] = {{";", "1;2;3;4"}, {"\t", "1\t2\t3\t4"}, {",", "1,2,3,4"}, {",", "1;2;3;4"},
                  {"\t", "1; 2 ;3;4"}, {" ", "1 2 3 4"}};
    for (const Fall& f : faelle) {
        Option.TrennzeichenXY = f.trenn;
        ASSERT_EQ(Lies(Antwort(1, {f.zeile})), 0) << f.zeile;
        EXPECT_EQ(Uebergabe.UebergabePunkte.at(1), (XYPunkt{1, 2, 3, 0})) << f.zeile;
    }
}

// An answer without points must not leave the last list to be drawn again.
TEST_F(AntwortLesen, AnAnswerWithoutPointsEmptiesTheList) {
    ASSERT_EQ(Lies(Antwort(1, {})), 0);
    ASSERT_EQ(Uebergabe.UebergabePunkte.size(), 1u);
    EXPECT_EQ(Uebergabe.UebergabePunkte[0].x, 0);
    EXPECT_FLOAT_EQ(Diagramm.ProzLin.Ergebnis[0], 1.5f) << "the end state's T";
    EXPECT_FLOAT_EQ(Diagramm.ProzLin.Ergebnis[1], 3.0f);
}

TEST_F(AntwortLesen, TheProgramsOwnStatusWithItsText) {
    Diagramm.ProzLin.Werte[1] = 7;
    EXPECT_EQ(Lies("4\r\nweg\r\nZeile 1\r\nZeile 2\r\n\r\nnicht mehr\r\n"), 4);
    EXPECT_EQ(meldung, "\r\nZeile 1\r\nZeile 2\r\n");
    EXPECT_EQ(art, 0);
    EXPECT_EQ(Diagramm.ProzLin.Werte[1], 7) << "no end state taken";
    EXPECT_EQ(Uebergabe.UebergabePunkte.size(), 1u);
    EXPECT_TRUE(svc.msg.shown.empty());
    // The text also ends with the file.
    EXPECT_EQ(Lies("4\r\nweg\r\nletzte"), 4);
    EXPECT_EQ(meldung, "\r\nletzte");
    // Any 16-bit status.
    EXPECT_EQ(Lies("-32768\r\nweg\r\nText\r\n"), -32768);
}

TEST_F(AntwortLesen, ReadFailuresGiveTheirNumberAndChangeNothing) {
    struct Fall {
        const char* name;
        std::string inhalt;
        int status;
    } faelle[] = {
        {"no text line", Antwort(1, {"1;2;3;4"}, ""), 62},
        {"fewer point lines than n", Kopf(1, 3) + "1;2;3;4\r\n", 62},
        {"negative n", Kopf(1, -1) + "-\r\nText\r\n", 5},
        {"two separators", Antwort(1, {"1;2;3"}), 13},
        {"a field that is no number", Antwort(1, {"1;zwei;3;4"}), 13},
        {"an empty field", Antwort(1, {"1;;3;4"}), 13},
        {"a comma as the point", Antwort(1, {"1,5;2;3;4"}), 13},
        {"infinity", Antwort(1, {"inf;2;3;4"}), 13},
        {"below the float range", Antwort(1, {"-1E39;2;3;4"}), 6},
        {"an end state beyond float", test::ErsetzeEinmal(Antwort(1, {}), "\r\n3\r\n", "\r\n1E39\r\n"), 6},
        {"n beyond 16 bits", Kopf(1, 40000) + "1;2;3;4\r\n", 6},
        {"a kind beyond 16 bits", Antwort(32768, {}), 6},
        {"a kind below 16 bits", Antwort(-32769, {}), 6},
        {"a status below 16 bits", "-32769\r\n-\r\nText\r\n", 6},
        {"status no number", "ok\r\n-\r\nText\r\n", 13},
        {"empty file", "", 62},
    };
    for (const Fall& f : faelle) {
        SetUp();
        Diagramm.ProzLin.Werte[1] = 7;
        Diagramm.ProzLin.Ergebnis = {1, 2};
        svc.msg.shown.clear();
        EXPECT_EQ(Lies(f.inhalt), f.status) << f.name;
        EXPECT_EQ(Uebergabe.UebergabePunkte, XYPunkte(1)) << f.name;
        EXPECT_EQ(Diagramm.ProzLin.Werte[1], 7) << f.name;
        EXPECT_EQ(Diagramm.ProzLin.Ergebnis, (std::array<float, 2>{1, 2})) << f.name;
        ASSERT_EQ(svc.msg.shown.size(), 1u) << f.name;
        EXPECT_EQ(svc.msg.shown[0].title, "Call from read_from_DAL");
        EXPECT_EQ(svc.msg.shown[0].style, platform::vbOKOnly);
    }
    fs::remove(ProgDir() / FromDalDatei);
    int status = 0;
    read_from_DAL(art, meldung, status);
    EXPECT_EQ(status, 53) << "no file";
}


// ---- whole exchanges --------------------------------------------------------------

// The stand-in program under the name the exchange starts.
void InstalliereKompra(const std::string& modus) {
    test::InstalliereStandin("kompra_1", KompraProgramm, "kompra_modus.txt", modus);
}

class KompraAustausch : public Polytropenanfrage {
protected:
    void SetUp() override {
        Polytropenanfrage::SetUp();
        svc_.emplace();
        platform::Svc().process = &posix_;
        Kompra.Wartezeit = 10s;
    }
    void TearDown() override { svc_.reset(); }
    void Starte() {
        meldung = "alt";
        status = -77;
        StarteKOMPRA(meldung, status);
    }
    platform::ScriptedMessages& Meldungen() { return svc_->msg; }
    std::optional<platform::ScriptedServices> svc_;
    platform::PosixProcessService posix_;
    std::string meldung;
    int status = 0;
};

TEST_F(KompraAustausch, AnAnswerFillsThePointList) {
    InstalliereKompra("ok");
    Diagramm.ProzLin.EndeZuAnfang = true;
    const fs::path hier = fs::current_path();
    // an open file of ours must not reach the program
    std::FILE* offen = std::fopen((ProgDir() / "offen.Q07").c_str(), "w");
    Starte();
    std::fclose(offen);
    ASSERT_EQ(status, 0);
    EXPECT_TRUE(Meldungen().shown.empty());
    EXPECT_EQ(fs::current_path(), hier) << "our own directory stays";

    // 500 points of resolution ask for 166; p-v diagram: v, p and T.
    ASSERT_EQ(Uebergabe.UebergabePunkte.size(), 167u);
    EXPECT_EQ(Uebergabe.UebergabePunkte[0].x, 166);
    EXPECT_EQ(Uebergabe.UebergabePunkte[0].z1, ZusatzTemperatur);
    const XYPunkt& erster = Uebergabe.UebergabePunkte[1];
    EXPECT_FLOAT_EQ(erster.x, static_cast<float>(R * 300 / 100));
    EXPECT_FLOAT_EQ(erster.y, 100);
    EXPECT_FLOAT_EQ(erster.z1, 300);
    const float T2 = static_cast<float>(300 * std::pow(5.0, 0.3 / 1.3));
    EXPECT_FLOAT_EQ(Uebergabe.UebergabePunkte[166].y, 500);
    EXPECT_FLOAT_EQ(Uebergabe.UebergabePunkte[166].z1, T2);
    EXPECT_FLOAT_EQ(Diagramm.ProzLin.Werte[1], T2);
    EXPECT_FLOAT_EQ(Diagramm.ProzLin.Werte[2], 500);
    EXPECT_FLOAT_EQ(Diagramm.ProzLin.Ergebnis[0], T2);
    EXPECT_FLOAT_EQ(Diagramm.ProzLin.Ergebnis[1], 500);
    EXPECT_EQ(meldung.substr(0, 38), "\r\nPolytroper Prozess, n = .1300000E+01");
    EXPECT_TRUE(test::KeineKindprozesse());

    // Started without arguments in the program directory, with stdio only.
    std::istringstream gelesen(test::ReadFile(ProgDir() / "kompra_gelesen.txt"));
    int zeilen = 0, argumente = -1, fds = 0;
    std::string wo;
    gelesen >> zeilen >> argumente >> fds >> wo;
    EXPECT_EQ(zeilen, 50);
    EXPECT_EQ(argumente, 0);
    EXPECT_LE(fds, 4) << "stdin, stdout, stderr and the listing only";
    EXPECT_EQ(wo, fs::canonical(ProgDir()).string());

    // The calculation asks for no points: the list is empty, not the last one.
    KurvenAnfrage.PolytropenBerechnung = true;
    Starte();
    ASSERT_EQ(status, 0);
    EXPECT_EQ(Uebergabe.UebergabePunkte, XYPunkte(1));
}

// A failed exchange gives a status other than 0 and no new points; an answer
// left from an earlier run is never read. An answer read empties the list, one
// not read leaves it for no one to draw.
TEST_F(KompraAustausch, FailuresOfTheProgram) {
    // A time-out that only a program that never ends reaches: the return of
    // the others is their end's.
    constexpr auto Nie = std::chrono::milliseconds(10min);
    struct Fall {
        const char* modus;
        int status;
        const char* box;  // title of a box, or none
        std::chrono::milliseconds wartezeit, mindestens;
        bool gelesen;
    } faelle[] = {
        {"status", 3, nullptr, Nie, 0ms, true},
        {"kaputt", 13, "Call from read_from_DAL", Nie, 0ms, true},
        {"ohne_marke", 100, nullptr, Nie, 0ms, false},  // at its end, not at the time-out
        {"haengt", 100, nullptr, 300ms, 300ms, false},  // at the time-out, the program gone
    };
    for (const Fall& f : faelle) {
        Kompra.Wartezeit = f.wartezeit;
        InstalliereKompra(f.modus);
        test::WriteFile(ProgDir() / FromDalDatei, Antwort(1, {"1;2;3;4"}));
        test::WriteFile(ProgDir() / EndeMarkeDatei, "");
        Meldungen().shown.clear();
        const XYPunkte alt = {{1, 0, 0, 0}, {9, 9, 9, 9}};
        Uebergabe.UebergabePunkte = alt;
        const auto start = std::chrono::steady_clock::now();
        Starte();
        const auto dauer = std::chrono::steady_clock::now() - start;
        EXPECT_EQ(status, f.status) << f.modus;
        EXPECT_GE(dauer, f.mindestens) << f.modus;
        EXPECT_TRUE(test::KeineKindprozesse()) << f.modus;
        EXPECT_EQ(Uebergabe.UebergabePunkte, f.gelesen ? XYPunkte(1) : alt) << f.modus;
        ASSERT_EQ(Meldungen().shown.size(), f.box ? 1u : 0u) << f.modus;
        if (f.box) {
            EXPECT_EQ(Meldungen().shown[0].title, f.box);
        }
    }
}

// An installed program's folder cannot be written: the start-up names a folder
// of the user's for the files the program writes (Ablage), and the exchange
// goes there, with the program started in it; the program stays where it is.
TEST_F(KompraAustausch, AReadOnlyProgramFolderExchangesInTheUsersFolder) {
    InstalliereKompra("ok");
    const fs::path benutzer = ProgDir() / "benutzer";
    fs::create_directory(benutzer);
    Ablage.Verzeichnis = benutzer.string();
    fs::permissions(ProgDir(), fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    Starte();
    fs::permissions(ProgDir(), fs::perms::owner_write, fs::perm_options::add);
    ASSERT_EQ(status, 0);
    EXPECT_TRUE(Meldungen().shown.empty());
    EXPECT_EQ(Uebergabe.UebergabePunkte.size(), 167u);
    for (const char* datei : {ToDalDatei, FromDalDatei, EndeMarkeDatei}) {
        EXPECT_TRUE(fs::exists(benutzer / datei)) << datei;
        EXPECT_FALSE(fs::exists(ProgDir() / datei)) << datei;
    }
    std::istringstream gelesen(test::ReadFile(benutzer / "kompra_gelesen.txt"));
    int zeilen = 0, argumente = -1, fds = 0;
    std::string wo;
    gelesen >> zeilen >> argumente >> fds >> wo;
    EXPECT_EQ(zeilen, 50);
    EXPECT_EQ(wo, fs::canonical(benutzer).string());
}

TEST_F(KompraAustausch, WithoutTheProgram) {
    Starte();
    EXPECT_EQ(status, 10);
    ASSERT_EQ(Meldungen().shown.size(), 1u);
    EXPECT_EQ(Meldungen().shown[0].text, "File KOMPRA_1.EXE im QIRV-Verzeichnis nicht gefunden");
    EXPECT_EQ(Meldungen().shown[0].title, "Ausführung nicht möglich");
    EXPECT_EQ(Meldungen().shown[0].style, platform::vbCritical);
    EXPECT_FALSE(fs::exists(ProgDir() / ToDalDatei));
}

// Status 10 and no start when the request cannot be made or an old exchange
// file cannot be cleared away.
TEST_F(KompraAustausch, NoStartWithoutAFreshRequest) {
    struct Fall {
        const char* name;
        const char* ordner;  // a folder with content where an exchange file belongs
        bool ohneLoesung;
    } faelle[] = {
        {"request", ToDalDatei, false},
        {"answer", FromDalDatei, false},
        {"end marker", EndeMarkeDatei, false},
        {"start state without solution", nullptr, true},
    };
    for (const Fall& f : faelle) {
        SetUp();
        InstalliereKompra("ok");
        fs::remove(ProgDir() / "kompra_gelesen.txt");
        if (f.ordner) {
            fs::create_directory(ProgDir() / f.ordner);
            test::WriteFile(ProgDir() / f.ordner / "x", "");
        }
        if (f.ohneLoesung) {
            Option.PolytropenEOS = 2;
            Diagramm.ProzLin.p1 = 0;
        }
        Starte();
        EXPECT_EQ(status, 10) << f.name;
        EXPECT_FALSE(fs::exists(ProgDir() / "kompra_gelesen.txt")) << f.name << ": not started";
        if (f.ordner) fs::remove_all(ProgDir() / f.ordner);
    }
}

// In reduced units the points are scaled by the kind of the answer; the wait
// is 50 s unless told otherwise.
TEST(KompraReduziert, PointsScaledByKind) {
    test::VanDerWaalsStoff();
    platform::ScriptedServices svc;
    test::WriteFile(ProgDir() / KompraProgramm, "");
    Einheiten& e = Einheit;
    e.TFaktor = 2;
    e.pFaktor = 3;
    e.VolFaktor = 5;
    int art = 0;
    svc.process.child = [&art](const platform::ProcessCall&) {
        test::WriteFile(ProgDir() / FromDalDatei, Antwort(art, {"1;1;7;8", "2;2;7;8"}));
        test::WriteFile(ProgDir() / EndeMarkeDatei, "");
    };
    struct Fall {
        int art;
        float fx, fy;
    } faelle[] = {{1, 5, 3},  {2, 3, 1},  {33, 3, 1}, {3, 3, 15}, {4, 5, 2},  {5, 1, 2},  {6, 2, 3},
                  {10, 2, 1}, {25, 2, 1}, {41, 5, 1}, {45, 5, 1}, {0, 1, 1},  {51, 1, 1}, {26, 1, 1}};
    for (int modus : {2, 0}) {
        e.EinheitenModus = modus;
        for (const Fall& f : faelle) {
            art = f.art;
            std::string meldung;
            int status = -1;
            StarteKOMPRA(meldung, status);
            ASSERT_EQ(status, 0) << f.art;
            ASSERT_EQ(Uebergabe.UebergabePunkte.size(), 3u);
            const float fx = modus == 2 ? f.fx : 1, fy = modus == 2 ? f.fy : 1;
            EXPECT_EQ(Uebergabe.UebergabePunkte[2], (XYPunkt{2 * fx, 2 * fy, 7, 0})) << f.art << " mode " << modus;
        }
    }
    ASSERT_FALSE(svc.process.calls.empty());
    const platform::ProcessCall& c = svc.process.calls[0];
    EXPECT_EQ(c.program, (fs::absolute(ProgDir()) / KompraProgramm).string());
    EXPECT_TRUE(c.args.empty());
    EXPECT_EQ(c.workDir, fs::absolute(ProgDir()).string());
    EXPECT_EQ(c.timeout, 50000ms);
}

}  // namespace
}  // namespace qirv
