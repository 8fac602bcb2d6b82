/*
 * Checks the result list from the stored results to its two outputs, the list file and the printed
 * pages. ListenDatenAusProgramm() gathers the run from the global state, BaueErgebnisListe() turns
 * it into a sequence of texts, numbers, tabs and line ends with the columns of a layout, and
 * SetzeListenText() or SetzeListenSeiten() places that sequence as text or as page positions.
 * ResultFile() produces the file in one call, naming included. Set-up functions such as
 * ListeSituation3() fill the global state and have to run before the list is built; the statistics
 * test hands over its own ListenDaten instead.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <optional>
#include <regex>
#include <utility>
#include <vector>

#include "core/eos.h"
#include "core/modellnamen.h"
#include "core/state.h"
#include "platform/scripted.h"
#include "session/ablage.h"
#include "support/heute.h"
#include "session/programm.h"
#include "statecalc/ergebnisliste.h"
#include "statecalc/listendatei.h"
#include "support/test_env.h"
#include "tests/statecalc/ergebnislisten.h"

using namespace qirv;
using namespace qirv::test;

namespace {

// Expected list files, line by line as the list's rules place them. In number
// items "~" stands for the decimal separator of the system; "@DATUM@" is the
// date, "@LF2@" and "@LF3@" lines of bare line feeds, "@C4x53@" the underline
// of the extended title (bytes of the code page); "@SPALTEN@" and "@ERWEITERT@"
// stand for the lines below.
const std::vector<std::string> Spaltenkopf = {
    "#       T(exp)     p(exp)      rhoV(exp)     rhoL(exp)    delta(LV)h(exp)",
    "  phase T(calc)    p(calc)     rhoV(calc)    rhoL(calc)   delta(LV)h(calc)",
    "        delta T    delta p     delta rhoV    delta rhoL   delta(LV)h",
    "----------------------------------------------------------------------",
    "          K         kPa           kg/m^3        kg/m^3      kJ/kmol",
    "======================================================================",
};

// The underline has 53 characters like the title above it. A marker line gets its \r\n like other
// lines, so "@LF3@" stands for three bare line feeds and then \r\n.
const std::vector<std::string> ErweiterterKopf = {
    "@LF3@",
    "T -, p -, v - derivatives and thermodynamic functions",
    "@C4x53@",
    "",
    "----------------------------------------------------------------------",
    "                         L-phase                   V-phase",
    "----------------------------------------------------------------------",
};

// Point 2 of the three is not listed, and point 1, which is liquid, has no vapour values in the
// extended section. Point 3 is off by 2000 on 400, exactly 500 %, and gets a text instead of a
// number, but it counts in full in the mean: (0.5 + 500) / 2 = 250.25. The vapour mean rests on
// point 3 alone, since point 1 has no measured rhoV.
const std::vector<std::string> Situation3Datei = {
    "                                                          @DATUM@",
    "                   QIRV Results of Calculation",
    "",
    "  Substance            : \xD6ls\xE4ure",
    "  Calculation          :  T, p => rho",
    "  model                : PENG-ROBINSON",
    "  Number of Data Sets  : 3",
    "  Name of Batchfile    : /daten/oel.BAQ",
    "======================================================================",
    "@SPALTEN@",
    "1        300        1000        0             500           0 ",
    "    L                                         502~5 ",
    "                                              2~5 ",
    "                                             (.5 %)",
    "----------------------------------------------------------------------",
    "3        350        2000        10            400           0 ",
    "   V+L                          11            2400 ",
    "                                1             2000 ",
    "                               (10. %)       (Abw.>500 %!)",
    "======================================================================",
    "arithmet. mean of ABS(%-deviations):",
    "                                10 %          250~25 %             ",
    "@LF2@",
    "@ERWEITERT@",
    "for data set 1",
    "T/K = 300        p/kPa = 1000      v/m^3/kmol = ~5 ",
    "     (dp/dV) bei T:  -2500 ",
    "     (dp/dT) bei v:   1~25 ",
    "     (dV/dp) bei T:  -~0004 ",
    "     (dV/dT) bei p:   ~003 ",
    "     (dT/dV) bei p:  -333~5 ",
    "     (dT/dp) bei v:   12 ",
    "           d2p/dV2:   1E+10 ",
    "           d2V/dT2:   2~5E-12 ",
    "           d2T/dV2:  -42 ",
    "----------------------------------------------------------------------",
    "     (dT/dp) bei H:  -~05 ",
    "     cp/kJ/kmol/K :   120~25 ",
    "     cv/kJ/kmol/K :   80~5 ",
    "         ln (phi*):  -1~5 ",
    "        dln phi/dT:   ~01 ",
    "      d2ln phi/dT2:  -~125 ",
    "       (s-s_idG)/R:  -2 ",
    "       (h-h_idG)/R:  -9~75 ",
    "       (g-g_idG)/R:   7~5 ",
    "     (cp-cp_idG)/R:   3~25 ",
    "----------------------------------------------------------------------",
    "     alpha/(1/K)  :   1~5E-05 ",
    "       chi/(1/kPa):   2E-09 ",
    "      beta/(1/K)  :   ~0125 ",
    "======================================================================",
    "for data set 3",
    "T/K = 350        p/kPa = 2000      v/m^3/kmol = 1~25 ",
    "     (dp/dV) bei T:  -2500                     -~75 ",
    "     (dp/dT) bei v:   1~25                      ~02 ",
    "     (dV/dp) bei T:  -~0004                    -125000 ",
    "     (dV/dT) bei p:   ~003                      ~0625 ",
    "     (dT/dV) bei p:  -333~5                    -8 ",
    "     (dT/dp) bei v:   12                        1~5E-07 ",
    "           d2p/dV2:   1E+10                     3 ",
    "           d2V/dT2:   2~5E-12                  -~5 ",
    "           d2T/dV2:  -42                        100 ",
    "----------------------------------------------------------------------",
    "     (dT/dp) bei H:  -~05                       ~3 ",
    "     cp/kJ/kmol/K :   120~25                    37 ",
    "     cv/kJ/kmol/K :   80~5                      28~5 ",
    "         ln (phi*):  -1~5                      -~01 ",
    "        dln phi/dT:   ~01                       ~001 ",
    "      d2ln phi/dT2:  -~125                      5E-05 ",
    "       (s-s_idG)/R:  -2                        -~25 ",
    "       (h-h_idG)/R:  -9~75                     -~5 ",
    "       (g-g_idG)/R:   7~5                      -~75 ",
    "     (cp-cp_idG)/R:   3~25                      ~125 ",
    "----------------------------------------------------------------------",
    "     alpha/(1/K)  :   1~5E-05                   ~004 ",
    "       chi/(1/kPa):   2E-09                     ~00099 ",
    "      beta/(1/K)  :   ~0125                     ~0035 ",
    "======================================================================",
};

// The second pressure takes 16 characters and runs past the next column, so the rest of the
// measured values moves to a new line. The first pressure is off by 1E-06, too little for a
// percent text, yet the point counts in the mean: 4.99 % and almost 0 % give 2.495, listed as 2~5.
// The extended head stands at the end without a point block behind it.
const std::vector<std::string> Situation4Datei = {
    "                                                          @DATUM@",
    "                   QIRV Results of Calculation",
    "",
    "  Substance            : Propan",
    "  Calculation          :  T => p(LV) (PARTIAL-Berechnung)",
    "                         (BENSON-Methode)",
    "  model                : SOAVE-REDLICH-KWONG",
    "  Vapor Pressure EquationAugust (korreliert)                ",
    "  Number of Data Sets  : 2",
    "======================================================================",
    "@SPALTEN@",
    "1        250        999~999999  0             0             19999 ",
    "   V+L              1000        15~5          600~25        20000 ",
    "                    1E-06                                   2 ",
    "                                                           (.01 %)",
    "----------------------------------------------------------------------",
    "2        260        2000~19049471382 ",
    "                                0             0             0 ",
    "   V+L              2100        22            590           18500 ",
    "                    99~8095 ",
    "                   (4.99 %)",
    "======================================================================",
    "arithmet. mean of ABS(%-deviations):",
    "                    2~5 %                                   ~01 %",
    "@LF2@",
    "@ERWEITERT@",
};

// Instead of calculated values and deviations a point lists its five functions here, and no
// statistics or extended part follows, although the test asks for the extended list. A negative
// number puts its sign where a positive one has a blank, hence "=-8075~25" beside "= 25000~5".
const std::vector<std::string> Situation8Datei = {
    "                                                          @DATUM@",
    "                   QIRV Results of Calculation",
    "",
    "  Substance            : R134a",
    "  Calculation          :  thermodynamische Funktionen F(T, p) (GLOBAL-Berechnung)",
    "  model                : PENG-ROBINSON",
    "  Number of Data Sets  : 2",
    "  Name of Batchfile    : C:\\Messungen\\R134a.BAQ",
    "======================================================================",
    "@SPALTEN@",
    "1        300        100         4~2           0             0 ",
    "    V ",
    "         Enthalpy        h/kJ/kmol     = 25000~5 ",
    "         Entropy         s/kJ/(kmol*K) = 110~25 ",
    "         Gibbs Enthalpy  g/kJ/kmol     =-8075~25 ",
    "         Exergy of H     e/kJ/kmol     = 1234~5 ",
    "         Exergy of U     e/kJ/kmol     =-~125 ",
    "----------------------------------------------------------------------",
    "2        240        500         0             1300          0 ",
    "    L ",
    "         Enthalpy        h/kJ/kmol     =-1500 ",
    "         Entropy         s/kJ/(kmol*K) =-6~5 ",
    "         Gibbs Enthalpy  g/kJ/kmol     = 60 ",
    "         Exergy of H     e/kJ/kmol     = ~003 ",
    "         Exergy of U     e/kJ/kmol     = 1~234568E+07 ",
};

// Expands the markers line by line. A nested head is expanded by a recursive call that already
// ends each of its lines, so the loop goes on without adding another \r\n.
std::string Erwartet(const std::vector<std::string>& zeilen, char dezimal, const std::string& datum) {
    std::string s;
    for (std::string z : zeilen) {
        if (z == "@SPALTEN@") {
            s += Erwartet(Spaltenkopf, dezimal, datum);
            continue;
        }
        if (z == "@ERWEITERT@") {
            s += Erwartet(ErweiterterKopf, dezimal, datum);
            continue;
        }
        if (z == "@LF2@") z = "\n\n";
        else if (z == "@LF3@") z = "\n\n\n";
        else if (z == "@C4x53@") z = std::string(53, '\xC4');
        else if (const auto p = z.find("@DATUM@"); p != std::string::npos) z.replace(p, 7, datum);
        // Each "~" becomes the separator, so an expected line cannot hold a real tilde; percent
        // texts write their "." directly and stay unchanged.
        std::replace(z.begin(), z.end(), '~', dezimal);
        s += z + "\r\n";
    }
    return s;
}

struct Ausgabe {
    std::string name;
    int fehler = 0;
};

// ResultFile() changes its name and error arguments: the name comes back as the full path, and the
// error flag is set on failure. The parameters here are copies, so literals can be passed, and the
// changed values are returned together.
Ausgabe SchreibeListe(std::string name, bool erweitert, bool global, std::string situation, int fehler = 0) {
    ResultFile(name, erweitert, global, situation, fehler);
    return {name, fehler};
}

}  // namespace

// The whole file of three situations, for a system with "." and one with ",":
// number items take the system's separator, the percent texts keep ".".
TEST(ListenDatei, GoldenFilesOfThreeSituations) {
    struct Fall {
        const char* name;
        void (*setzen)();
        const char* situation;
        bool global;
        const std::vector<std::string>* zeilen;
    } faelle[] = {
        {"situation 3", ListeSituation3, Situation3Text, true, &Situation3Datei},
        {"situation 4", ListeSituation4, Situation4Text, false, &Situation4Datei},
        {"situation 8", ListeSituation8, Situation8Text, true, &Situation8Datei},
    };
    for (const auto& f : faelle) {
        for (const char dezimal : {'.', ','}) {
            SCOPED_TRACE(std::string(f.name) + " with '" + dezimal + "'");
            platform::ScriptedServices dienste;
            f.setzen();
            // The separator is kept as a character and as a flag, and the two have to agree. They
            // are set after the set-up so that nothing in it can replace them.
            Prog.Dezimaltrennzeichen = dezimal;
            Prog.DezimalKomma = dezimal == ',';
            // The date is taken before and after writing, so a run across midnight still matches
            // one of the two.
            const std::string vorher = test::Heute("%m-%d-%Y");
            const Ausgabe a = SchreibeListe("liste", true, f.global, f.situation);
            const std::string nachher = test::Heute("%m-%d-%Y");
            EXPECT_EQ(a.name, Prog.ProgrammVerzeichnis + "/liste.LST");
            EXPECT_EQ(a.fehler, 0);
            EXPECT_TRUE(dienste.msg.shown.empty());
            // The file holds code-page bytes: the substance is expected as \xD6ls\xE4ure, while
            // the page test further down has the same name as "Ölsäure".
            const std::string datei = ReadFile(a.name);
            // The date of the day the list was written, at column 59.
            const std::string datum = datei.substr(58, 10);
            EXPECT_TRUE(std::regex_match(datum, std::regex("[01][0-9]-[0-3][0-9]-20[0-9][0-9]"))) << datum;
            EXPECT_TRUE(datum == vorher || datum == nachher) << datum;
            // The date put in here comes from the file itself, so this comparison proves nothing
            // about it; the two checks above tie it to today.
            EXPECT_EQ(datei, Erwartet(*f.zeilen, dezimal, datum));
        }
    }
}

// The tab rule of the list: a later column is filled up to, the column the
// position stands on costs nothing, a passed column ends the line and pads the
// next one, tab 0 is column 1; code-page characters count one column each.
TEST(ListenDatei, TabRuleAndItemsPlaceTheText) {
    using A = ListenItem::Art;
    auto t = [](std::string s) { return ListenItem{A::Text, std::move(s), 0, 0}; };
    auto tab = [](int n) { return ListenItem{A::Tab, {}, 0, n}; };
    const ListenItem ende{A::Ende, {}, 0, 0};
    // After "abcd" the position is column 5, so tab 5 adds nothing; after "abcdef" it is 7, so tab
    // 3 breaks the line and pads two blanks. "Ä" has two bytes in UTF-8 but counts as one column,
    // and the text is still UTF-8 at this step. A 32-bit item shows 7 digits at the utmost, so
    // 0.1f, which is about 0.10000000149, appears as .1, while a 64-bit item shows 15 digits of
    // -1/3.
    struct Fall {
        const char* name;
        ListenItems items;
        const char* erwartet;
    } faelle[] = {
        {"later column", {tab(5), t("ab")}, "    ab"},
        {"same column", {t("abcd"), tab(5), t("x")}, "abcdx"},
        {"passed column", {t("abcdef"), tab(3), t("x")}, "abcdef\r\n  x"},
        {"tab 0 at the start", {tab(0), t("x")}, "x"},
        {"tab 0 later", {t("a"), tab(0), t("x")}, "a\r\nx"},
        {"umlauts are one column", {t("Ä"), tab(3), t("x")}, "Ä x"},
        {"end", {t("a"), ende, tab(2), t("b")}, "a\r\n b"},
        {"32-bit number", {ListenItem{A::Zahl32, {}, 0.1f, 0}, t("|")}, " ~1 |"},
        {"64-bit number", {ListenItem{A::Zahl64, {}, -1.0 / 3, 0}, t("|")}, "-~333333333333333 |"},
        {"exponent", {ListenItem{A::Zahl32, {}, 1.5e-7f, 0}}, " 1~5E-07 "},
    };
    for (const auto& f : faelle) {
        for (const char dezimal : {'.', ','}) {
            std::string e = f.erwartet;
            std::replace(e.begin(), e.end(), '~', dezimal);
            EXPECT_EQ(SetzeListenText(f.items, dezimal), e) << f.name << " " << dezimal;
        }
    }
}

TEST(ListenDatei, NameRule) {
    const std::string prog = Prog.ProgrammVerzeichnis + "/";
    // The length that decides about ".LST" is that of the whole name with its path, in characters
    // and not bytes: "/tmp/ab" has 7 and gets it, "/tmp/listen/ergebnis" does not although its
    // last part has 8, and the eight accented letters pass with 16 bytes. A dot, or LPT in
    // capitals as in "LPT1", also keeps the ending off. A path separator keeps the program
    // directory off, and a backslash becomes a slash.
    struct Fall {
        std::string name;
        std::string erwartet;
    } faelle[] = {
        {"abc", prog + "abc.LST"},
        {"abcdefgh", prog + "abcdefgh.LST"},
        {"abcdefghi", prog + "abcdefghi"},
        {"ÄÖÜäöüßé", prog + "ÄÖÜäöüßé.LST"},
        {"a.b", prog + "a.b"},
        {"LPT1", prog + "LPT1"},
        {"LPT", prog + "LPT"},
        {"lpt1", prog + "lpt1.LST"},
        {"/tmp/listen/ergebnis.LST", "/tmp/listen/ergebnis.LST"},
        {"/tmp/listen/ergebnis", "/tmp/listen/ergebnis"},
        {"/tmp/ab", "/tmp/ab.LST"},
        {"ab\\cd", "ab/cd.LST"},
    };
    for (const auto& f : faelle) EXPECT_EQ(ListenDateiName(f.name), f.erwartet) << f.name;

    // A program directory that cannot be written: bare names go to the user's folder.
    TempDir benutzer;
    Ablage.Verzeichnis = benutzer.str();
    EXPECT_EQ(ListenDateiName("abc"), (benutzer / "abc.LST").string());
    EXPECT_EQ(ListenDateiName("/tmp/ab"), "/tmp/ab.LST");
}

TEST(ListenDatei, BareNameGoesIntoTheProgramDirectoryAndAFullPathStays) {
    ListeSituation3();
    const Ausgabe kurz = SchreibeListe("abc", false, true, Situation3Text);
    EXPECT_EQ(kurz.name, Prog.ProgrammVerzeichnis + "/abc.LST");
    EXPECT_TRUE(std::filesystem::is_regular_file(kurz.name));

    TempDir ordner;
    const std::string voll = (ordner / "ergebnis.LST").string();
    // The old content has to be gone entirely: the comparison with the other file would fail on a
    // single byte left behind.
    test::WriteFile(voll, "alter Inhalt, der ersetzt wird");
    const Ausgabe lang = SchreibeListe(voll, false, true, Situation3Text);
    EXPECT_EQ(lang.name, voll);
    EXPECT_EQ(ReadFile(voll), ReadFile(kurz.name));
}

// A file that cannot be written: box with the reason, the flag set; a later
// success leaves the flag alone.
TEST(ListenDatei, UnwritableFolderReportsAndSetsTheFlag) {
    ListeSituation3();
    platform::ScriptedServices dienste;
    TempDir ordner;
    // The test does not create the folder "fehlt", and the list routine must not do so either, so
    // the file cannot be opened.
    const Ausgabe a = SchreibeListe((ordner / "fehlt" / "liste.LST").string(), false, true, Situation3Text);
    EXPECT_EQ(a.fehler, Wahr);
    ASSERT_EQ(dienste.msg.shown.size(), 1u);
    EXPECT_EQ(dienste.msg.shown[0].title, "Ausgabe-Fehler");
    EXPECT_EQ(dienste.msg.shown[0].style, platform::vbCritical);
    EXPECT_EQ(dienste.msg.shown[0].text, "Pfad nicht gefunden:\n" + (ordner / "fehlt" / "liste.LST").string());

    // The flag goes in as Wahr and comes out as Wahr. A caller that wants to know about one list
    // alone has to reset it first.
    const Ausgabe danach = SchreibeListe("gut", false, true, Situation3Text, Wahr);
    EXPECT_EQ(danach.fehler, Wahr);
    EXPECT_EQ(dienste.msg.shown.size(), 1u);
}

// A record missing for a point the run counts: what came before it is in the file.
TEST(ListenDatei, MissingRecordKeepsWhatWasWrittenAndReports) {
    ListeSituation3();
    // Slots 0 to 2 remain, so point 1 can be listed while the record of point 3 is missing.
    Rechenergebnis.Ergebnis.resize(3);
    platform::ScriptedServices dienste;
    const Ausgabe a = SchreibeListe("teil", true, true, Situation3Text);
    EXPECT_EQ(a.fehler, Wahr);
    ASSERT_EQ(dienste.msg.shown.size(), 1u);
    EXPECT_EQ(dienste.msg.shown[0].title, "Ausgabe-Fehler");
    EXPECT_EQ(dienste.msg.shown[0].text, "Index außerhalb des gültigen Bereichs");
    const std::string datei = ReadFile(a.name);
    const std::string punkt1 = "1        300        1000        0             500           0 \r\n";
    EXPECT_NE(datei.find(punkt1), std::string::npos);
    // The last thing in the file is the rule behind point 1, still without its line break; nothing
    // of point 3 has been written.
    EXPECT_TRUE(datei.ends_with(std::string(70, '-'))) << datei;
}

// Situation 12 stores no phase: the record keeps three NUL characters. The point
// is listed with blanks in their place, in the file and on the page.
TEST(ListenDatei, PhaseThatNoSituationSetIsWrittenAsBlanks) {
    Modell.BerechnungsModus = 12;
    Modell.EOSTyp = 3;
    Punkte(2);
    Daten.Datenpunkt[1] = Messpunkt{.T = 300, .p = 1000};
    Daten.Datenpunkt[2] = Messpunkt{.T = 320, .p = 1200};
    // A new record brings the untouched phase. The ASSERT below makes sure of that, since with
    // another phase the test would prove nothing.
    Rechenergebnis.Ergebnis[1] = ErgebnisSatz{};
    Rechenergebnis.Ergebnis[1].T = 300;
    Rechenergebnis.Ergebnis[1].p = 1000;
    ASSERT_EQ(Rechenergebnis.Ergebnis[1].Phase, PhaseUnberuehrt);

    const Ausgabe a = SchreibeListe("poly", true, true, "Polytropen-Prozess");
    const std::string datei = ReadFile(a.name);
    EXPECT_EQ(datei.find('\0'), std::string::npos);
    // The line after the measured values consists of three blanks up to the phase column and three
    // for the phase itself.
    EXPECT_NE(datei.find("1        300        1000        0             0             0 \r\n"
                         "   " "   \r\n"),
              std::string::npos)
        << datei;
    // Listed in the extended section, without a value column.
    EXPECT_NE(datei.find("for data set 1\r\nT/K = 300        p/kPa = 1000      v/m^3/kmol = 0 \r\n"
                         "     (dp/dV) bei T: \r\n"),
              std::string::npos);
    EXPECT_EQ(datei.find("for data set 2"), std::string::npos);

    ListenItems items;
    BaueErgebnisListe(ListenDatenAusProgramm(true, true, "Polytropen-Prozess"), SeitenLayout(), items);
    for (const auto& seite : SetzeListenSeiten(items, '.', 60))
        for (const auto& t : seite.Texte) EXPECT_EQ(t.Text.find('\0'), std::string::npos);
}

namespace {

// Builds the page items for situation 3 with a fixed date, which lets the tests compare the head
// with literal text. The date has to be replaced before the items are built, because it becomes
// part of them.
ListenItems Seitenliste(bool erweitert = true) {
    ListeSituation3();
    ListenDaten d = ListenDatenAusProgramm(erweitert, true, Situation3Text);
    d.Datum = "03-14-2025";
    ListenItems items;
    BaueErgebnisListe(d, SeitenLayout(), items);
    return items;
}

}  // namespace

// The page of the printout from the top to the first value row of the
// extended section: margin of 10 columns, the page's own columns and texts,
// bold titles, rules as lines of 90 and 70 character widths.
TEST(ListenSeiten, PageLayoutOfTheHeadPointsStatisticsAndExtendedHead) {
    const auto seiten = SetzeListenSeiten(Seitenliste(), '.', 1000);
    ASSERT_EQ(seiten.size(), 1u);
    const std::string B13(13, ' ');
    const std::vector<SeitenText> erwartet = {
        {0, 71, "03-14-2025", false},
        {1, 32, "QIRV: Results of Calculation", true},
        {4, 13, "Substance", false}, {4, 39, ": ", false}, {4, 41, "Ölsäure", false},
        {5, 13, "Calculation", false}, {5, 39, ":", false}, {5, 40, " T, p => rho", false},
        {6, 13, "Model", false}, {6, 39, ": ", false}, {6, 41, "PENG-ROBINSON", false},
        {7, 13, "Number of Data Sets", false}, {7, 39, ": ", false}, {7, 41, "3", false},
        {8, 13, "Name Batchfile", false}, {8, 39, ": ", false}, {8, 41, "/daten/oel.BAQ", false},
        {12, 10, "No.", false}, {12, 19, "T(exp)", false}, {12, 30, "p(exp)", false},
        {12, 42, "rhoV(exp)", false}, {12, 58, "rhoL(exp)", false}, {12, 71, "delta(LV)h(exp)", false},
        {13, 12, "Phase", false}, {13, 19, "T(calc)", false}, {13, 30, "p(calc)", false},
        {13, 42, "rhoV(calc)", false}, {13, 58, "rhoL(calc)", false}, {13, 71, "delta(LV)h(calc)", false},
        {14, 19, "delta T", false}, {14, 30, "delta p", false}, {14, 42, "delta rhoV", false},
        {14, 58, "delta rhoL", false}, {14, 71, "delta(LV)h", false},
        {16, 21, "K", false}, {16, 31, "kPa", false}, {16, 45, "kg/m^3", false}, {16, 59, "kg/m^3", false},
        {16, 71, "kJ/kmol", false},
        {18, 10, "1", false}, {18, 19, " 300 ", false}, {18, 30, " 1000 ", false}, {18, 42, " 0 ", false},
        {18, 58, " 500 ", false}, {18, 70, " 0 ", false},
        {19, 14, " L ", false}, {19, 58, " 502.5 ", false},
        {20, 58, " 2.5 ", false},
        {21, 58, "(.5 %)", false},
        {23, 10, "3", false}, {23, 19, " 350 ", false}, {23, 30, " 2000 ", false}, {23, 42, " 10 ", false},
        {23, 58, " 400 ", false}, {23, 70, " 0 ", false},
        {24, 14, "V+L", false}, {24, 42, " 11 ", false}, {24, 58, " 2400 ", false},
        {25, 42, " 1 ", false}, {25, 58, " 2000 ", false},
        {26, 42, "(10. %)", false}, {26, 58, "(Abw.>500 %!)", false},
        {27, 10, "arithmetic mean of ABS(%-deviations):", true},
        {28, 1, B13, false}, {28, 14, B13, false}, {28, 42, " 10 ", false}, {28, 46, "%", false},
        {28, 58, " 250.25 ", false}, {28, 66, "%", false}, {28, 67, B13, false},
        {31, 10, "T -, p -, v - derivatives and thermodynamic functions", true},
        {33, 44, "L-phase", false}, {33, 70, "V-phase", false},
        {35, 10, "for data set", false}, {35, 22, " 1", false},
        {36, 10, "T/K =", false}, {36, 15, " 300 ", false}, {36, 28, "p/kPa =", false}, {36, 35, " 1000 ", false},
        {36, 52, "v/m^3/kmol =", false}, {36, 64, " .5 ", false},
        {38, 15, " (dp/dV) bei T", false}, {38, 31, ": ", false}, {38, 44, "-2500 ", false},
    };
    std::vector<SeitenText> oben;
    for (const auto& t : seiten[0].Texte)
        if (t.Zeile <= 38) oben.push_back(t);
    EXPECT_EQ(oben, erwartet);

    std::vector<SeitenLinie> linien(seiten[0].Linien.begin(), seiten[0].Linien.begin() + 6);
    // Column 10 begins nine character widths from the left edge, so rules with Von 9 start level
    // with the first text column.
    const std::vector<SeitenLinie> ersteLinien = {{11, 9, 90}, {15, 9, 90}, {17, 9, 90},
                                                  {22, 9, 70}, {32, 9, 70}, {34, 9, 70}};
    EXPECT_EQ(linien, ersteLinien);
    // Three rules in each extended point block, all of 70.
    EXPECT_EQ(seiten[0].Linien.size(), 6u + 2 * 3);
    for (const auto& l : seiten[0].Linien) EXPECT_EQ(l.Von, 9);
}

// The printout's second derivatives end in "²", the file's in "2"; neither
// output changes the other's labels.
TEST(ListenSeiten, DerivativeLabelsOfPageAndFileEachFromTheirOwnTable) {
    const auto seiten = SetzeListenSeiten(Seitenliste(), '.', 1000);
    std::vector<std::string> zweite;
    // Column 15 holds the labels of the extended section, and "d2" picks the second derivatives
    // among them: four for each of the points 1 and 3, so the comparison below names the four
    // twice.
    for (const auto& t : seiten[0].Texte)
        if (t.Spalte == 15 && t.Text.find("d2") != std::string::npos) zweite.push_back(t.Text);
    const std::vector<std::string> erwartet = {"       d2p/dV²", "       d2V/dT²", "       d2T/dV²",
                                               "  d2ln phi/dT²"};
    EXPECT_EQ(zweite, std::vector<std::string>({erwartet[0], erwartet[1], erwartet[2], erwartet[3], erwartet[0],
                                                erwartet[1], erwartet[2], erwartet[3]}));
    // These are table entries that contain "²". The list must not name others: without a "²"
    // find() returns npos and replace() throws.
    for (const int k : {9, 12, 13, 16}) {
        EXPECT_EQ(SeitenLayout().Namen[k], FunktionsNamen[k]);
        std::string datei = FunktionsNamen[k];
        // "²" takes two bytes in UTF-8, so the length to replace is taken from the string and not
        // written as 1.
        datei.replace(datei.find("²"), std::string("²").size(), "2");
        EXPECT_EQ(DateiLayout().Namen[k], datei);
    }
}

// A list longer than a page goes on over as many pages as it needs; each page
// starts at its top line and the content is that of one endless page.
TEST(ListenSeiten, NewPageWhenThePageIsFull) {
    const ListenItems items = Seitenliste();
    const auto eine = SetzeListenSeiten(items, '.', 100000);
    ASSERT_EQ(eine.size(), 1u);
    // The last used line, taken from texts and rules together, as either may come last. Lines
    // count from 0.
    int letzte = 0;
    for (const auto& t : eine[0].Texte) letzte = std::max(letzte, t.Zeile);
    for (const auto& l : eine[0].Linien) letzte = std::max(letzte, l.Zeile);
    for (const int zeilen : {7, 20, 45, 60}) {
        const auto seiten = SetzeListenSeiten(items, '.', zeilen);
        // Example: a last line of 60 with 60 lines a page means 61 lines, and 60 / 60 + 1 = 2
        // pages.
        EXPECT_EQ(seiten.size(), static_cast<size_t>(letzte / zeilen + 1)) << zeilen;
        ListenSeite zusammen;
        for (size_t s = 0; s < seiten.size(); ++s) {
            for (auto t : seiten[s].Texte) {
                EXPECT_LT(t.Zeile, zeilen);
                // Lines restart at 0 on each page; adding the lines of the s pages before gives
                // back the position on the one long page.
                t.Zeile += static_cast<int>(s) * zeilen;
                zusammen.Texte.push_back(t);
            }
            for (auto l : seiten[s].Linien) {
                EXPECT_LT(l.Zeile, zeilen);
                l.Zeile += static_cast<int>(s) * zeilen;
                zusammen.Linien.push_back(l);
            }
        }
        EXPECT_EQ(zusammen.Texte, eine[0].Texte) << zeilen;
        EXPECT_EQ(zusammen.Linien, eine[0].Linien) << zeilen;
    }
}

namespace {

// The means of the five columns (T, p, rho(V), rho(L), delta(LV)h) as the
// statistics line after the layout's head holds them; nullopt where the
// column is left blank.
std::array<std::optional<double>, 5> Mittelwerte(const ListenDaten& d, const ListenLayout& layout) {
    // The items are built but not placed, so a mean can be read as a number and not from text.
    ListenItems items;
    BaueErgebnisListe(d, layout, items);
    const auto kopf = std::search(items.begin(), items.end(), layout.StatistikKopf.begin(), layout.StatistikKopf.end());
    std::array<std::optional<double>, 5> m;
    // The ASSERT_ macros return without a value and cannot be used in this function, so the
    // failure is recorded and the empty result handed back.
    if (kopf == items.end()) {
        ADD_FAILURE() << "no statistics line";
        return m;
    }
    using A = ListenItem::Art;
    auto it = kopf + static_cast<std::ptrdiff_t>(layout.StatistikKopf.size());
    // A blank column is one item of 13 blanks, a mean is three items: tab, 64-bit number, "%". The
    // iterator moves on by one or by three, and a wrong step would shift the columns after it.
    for (size_t k = 0; k < 5; ++k) {
        if (it != items.end() && it->art == A::Text && it->text == std::string(13, ' ')) {
            ++it;
            continue;
        }
        // The distance is tested first, so that it[1] and it[2] are not read past the end.
        const bool zahl = items.end() - it >= 3 && it[0].art == A::Tab && it[0].n == layout.Spalten[k] &&
                          it[1].art == A::Zahl64 && it[2].art == A::Text && it[2].text == "%";
        if (!zahl) {
            ADD_FAILURE() << "column " << k << " is neither blank nor a mean in %";
            return m;
        }
        m[k] = it[1].zahl;
        it += 3;
    }
    EXPECT_TRUE(it != items.end() && it->art == A::Ende);
    return m;
}

// Builds list data without the global state. Index 0 of both arrays is the slot in front of the
// points, so the first pair lands at index 1 and the count leaves slot 0 out.
ListenDaten Abweichungen(const std::vector<std::pair<Messpunkt, ErgebnisSatz>>& punkte) {
    ListenDaten d;
    d.BerechnungsModus = 3;
    d.EOSTyp = 3;
    d.AnzahlDatensaetze = static_cast<int>(punkte.size());
    d.Datenpunkt.assign(1, Messpunkt{});
    d.Ergebnis.assign(1, ErgebnisSatz{});
    for (const auto& [exp, ber] : punkte) {
        d.Datenpunkt.push_back(exp);
        d.Ergebnis.push_back(ber);
        // The phase is overwritten for each record, so a Phase set by a caller has no effect.
        d.Ergebnis.back().Phase = PhaseVL;
    }
    return d;
}

// The order here is rhoV before rhoL, while the measured points name rhoL first; as both are plain
// floats, a swap would compile.
ErgebnisSatz Berechnet(float T, float p, float rhoV, float rhoL, float dhLV) {
    ErgebnisSatz e;
    e.TBer = T;
    e.pBer = p;
    e.rhoVBer = rhoV;
    e.rhoLBer = rhoL;
    e.dhLVBer = dhLV;
    return e;
}

}  // namespace

// The mean deviation of a column is the mean of the absolute percent
// deviations over the points where both values are given: points +2 % and
// -2 % off give 2 %, not 0 (which the list leaves blank). A point that hits
// its value exactly counts with 0 %.
TEST(ListenStatistik, MeanOfTheAbsolutePercentDeviations) {
    // The means can be compared as exact doubles although 10.2f or 9.8f are not exact, because a
    // mean is rounded to two decimals before it becomes an item.
    struct Fall {
        const char* name;
        ListenDaten daten;
        std::array<std::optional<double>, 5> mittel;
    } faelle[] = {
        {"+2 % and -2 % in every column",
         Abweichungen({
             {{.T = 300, .p = 1000, .rhoL = 500, .rhoV = 10, .dhLV = 20000}, Berechnet(306, 1020, 10.2f, 510, 20400)},
             {{.T = 300, .p = 1000, .rhoL = 500, .rhoV = 10, .dhLV = 20000}, Berechnet(294, 980, 9.8f, 490, 19600)},
         }),
         {2.0, 2.0, 2.0, 2.0, 2.0}},
        // T +3, 0, -3; p -1, -3, -2; rho(V) +4, none, -1; rho(L) +2 each; delta(LV)h -2, +6, 0
        {"mixed signs, an exact value and a missing one",
         Abweichungen({
             {{.T = 300, .p = 1000, .rhoL = 500, .rhoV = 10, .dhLV = 20000}, Berechnet(309, 990, 10.4f, 510, 19600)},
             {{.T = 310, .p = 1100, .rhoL = 490, .dhLV = 19000}, Berechnet(310, 1067, 5, 499.8f, 20140)},
             {{.T = 320, .p = 1200, .rhoL = 480, .rhoV = 12, .dhLV = 18000}, Berechnet(310.4f, 1176, 11.88f, 489.6f, 18000)},
         }),
         {2.0, 2.0, 2.5, 2.0, 2.67}},
        {"no deviation at all",
         Abweichungen({{{.T = 300, .p = 1000, .rhoL = 500}, Berechnet(300, 1000, 0, 500, 0)}}),
         {std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt}},
    };
    for (const Fall& f : faelle) {
        // The two layouts have their own heads and columns but must lead to the same means.
        for (const ListenLayout* layout : {&DateiLayout(), &SeitenLayout()}) {
            SCOPED_TRACE(std::string(f.name) + (layout == &DateiLayout() ? ", file" : ", page"));
            const auto m = Mittelwerte(f.daten, *layout);
            for (size_t k = 0; k < 5; ++k) {
                // nullopt covers two cases that look alike in the list: a column without a pair of
                // values and one whose mean is 0.
                if (!f.mittel[k])
                    EXPECT_FALSE(m[k].has_value()) << "column " << k << ": " << m[k].value_or(0) << " %";
                else if (!m[k])
                    ADD_FAILURE() << "column " << k << " blank, expected " << *f.mittel[k] << " %";
                else
                    EXPECT_DOUBLE_EQ(*m[k], *f.mittel[k]) << "column " << k;
            }
        }
    }
}
