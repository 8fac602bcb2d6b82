/*
 * Takes chart designs through their text form and back, and checks that nothing is lost and that a
 * bad file changes nothing. One helper fills a chart with values that are hard to write exactly,
 * and the round-trip test and the refusal test both start from it. The round trip compares whole
 * states after saving, clearing and loading. The refusal test derives its broken files from the
 * text of that same chart, so several of its replacements depend on literal values set in the
 * helper; changing one there means changing the search text too.
 */
#include "diagram2d/designdatei.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>

#include "support/test_env.h"

namespace qirv::chart2d {
namespace {

// A chart with something unusual in every part of its state.
void Gestalte(Modell& m) {
    m.SetzeGroesse(640, 480);
    m.Chart() = {0x102030, Doppelleiste, 3};
    m.Diagrammflaeche() = {5, 16, 512, 408, Rahmen3D, 0xFFFFFF, 0xF5F5F5};
    m.Zeichenflaeche().Hintergrund = 0xFBFBFB;
    m.Zeichenflaeche().Gerahmt = false;
    m.Zeichenflaeche().Raender[RandOben] = {30, false};
    auto& x = m.Achse("X");
    // 0.1 + 0.2 is 0.30000000000000004 and not 0.3, so a writer with too few digits fails the
    // exact comparison.
    x.Min = 0.1 + 0.2;
    x.Max = 1.0 / 3.0;
    x.Min2 = -1e-300;
    x.Max2 = 6.02214076e23;
    x.Logarithmisch = true;
    // A lone carriage return here and a CR LF in the header must survive a file that may hold no
    // control character but the line feed, so both have to be escaped.
    x.Titel = "T / K\rzweite Zeile";
    x.Titelschrift = {"ARIAL", 11, true, false, true, true};
    x.Zahlenschrift.name = "Courier New";
    x.Textfarbe = 0x0000FF;
    x.Gittermuster = LiniePunktiert;
    x.Gitterfarbe = 0xC0C0C0;
    x.Gitter = {0.25, false};
    x.Zahlenposition = ImMaximum;
    x.Ursprung = AnAchse;
    auto& y = m.Achse("Y");
    y.Titel = "\xCF\x81 in kg/m\xC2\xB3 \"Dichte\" \\ Tab\tEnde";  // rho, cubed, quotes, backslash, tab
    y.Titelrichtung = Waagrecht;
    y.Zahlenrichtung = Senkrecht;
    m.Achse("Y2").Sichtbar = true;
    // An unset optional value is written as "-", and one of the broken files is cut right after
    // such a sign.
    m.Kopf() = {"Isothermen, Wasser\r\n\xC3\x84nderung", {"ARIAL", 11}, 0, 0xC0FFFF, RahmenNormal, 2, std::nullopt, 5};
    m.Fuss() = {"Zusatz", {}, 0xFF, 0xFFFFFF, OhneRahmen, 1, 5, 300};
    m.Legende().Links = 380;
    m.Legende().Oben = 80;
    m.Legende().Hintergrund = kTransparent;
    m.Legende().Ausrichtung = LegendeWaagrecht;
    for (int k = 1; k <= 24; k += 5) {
        auto& r = m.Reihe(1, k);
        r.Legendentext = "K." + std::to_string(k) + "  Isotherme";
        r.Linie = {LinieStrichPunkt, static_cast<uint32_t>(0x8000 + k), 2};
        r.SetzePunktzahl(4);
        r.SetzeX(1, 1.0 / k);
        r.SetzeY(1, -k * 0.1);
        r.SetzeX(2, 1e-310);  // subnormal
        r.SetzeY(2, kLoch);
        r.SetzeX(3, 123456789.123456789);
        // Under == this equals 0.0, so a lost sign would escape a comparison of values; the round
        // trip therefore checks signbit as well.
        r.SetzeY(3, -0.0);
        r.SetzeX(4, 5);
        r.SetzeY(4, 7);
    }
    m.Reihe(1, 25).Anzeige = Verborgen;
    m.Reihe(1, 33).Symbol = {KreuzGerade, 0x8000, 10};
    auto& p = m.Reihe(2, 12);
    p.Linie.Muster = LinieKeine;
    // 0xFF00FF is 16711935 in decimal, the number that the out-of-range colour case searches for.
    p.Symbol = {DreieckUntenHohl, 0xFF00FF, 8};
    p.Legendentext = "P.12   vom Editor f\xC3\xBCr exp. Daten ";
    // This single point 2, 3 produces the lines "punkte 1" and "2 3", which the cases with broken
    // points and counts replace.
    p.SetzePunktzahl(1);
    p.SetzeX(1, 2);
    p.SetzeY(1, 3);
    auto& b = m.Beschriftung(26);
    b = {"T(cr)", true, {"ARIAL", 10, true, true}, 0x8000, 0xFFFFFF, RahmenNormal, 1, true, 26, 1, 647.096, 1.5,
         3, 2, 1, AnkerLinks};
    m.Beschriftung(3).Punkt = 0;
    m.Beschriftung(3).Text = "3";
}

TEST(DesignDatei, SaveResetLoadGivesTheSameChart) {
    test::TempDir dir;
    Modell m;
    Gestalte(m);
    const Chartstand vorher = m.Stand();
    const std::string pfad = (dir / "diagramm.oc2").string();
    ASSERT_TRUE(SpeichereDesign(m, pfad).Ok());
    // Without this reset the load could do nothing and the comparison would still hold.
    m.SetzeStand(Chartstand{});
    ASSERT_FALSE(m.Stand() == vorher);
    const auto e = LadeDesign(m, pfad);
    ASSERT_TRUE(e.Ok()) << e.Fehler;
    EXPECT_TRUE(m.Stand() == vorher);
    // Same doubles bit for bit, signs of zero included.
    EXPECT_EQ(m.Stand().X.Min, 0.1 + 0.2);
    EXPECT_TRUE(std::signbit(m.Reihe(1, 1).Y(3)));
    EXPECT_EQ(m.Reihe(1, 6).X(2), 1e-310);
    // Plain ASCII, and no temporary file is left.
    const std::string text = test::ReadFile(pfad);
    for (unsigned char c : text) ASSERT_TRUE(c == '\n' || (c >= 0x20 && c < 0x7F)) << int(c);
    EXPECT_FALSE(std::filesystem::exists(pfad + ".~tmp"));
    // Saving over the file replaces it.
    m.Kopf().Text = "neu";
    ASSERT_TRUE(SpeichereDesign(m, pfad).Ok());
    Modell n;
    ASSERT_TRUE(LadeDesign(n, pfad).Ok());
    EXPECT_EQ(n.Kopf().Text, "neu");
}

TEST(DesignDatei, AFreshChartGoesThroughItsTextUnchanged) {
    const Chartstand leer;
    const auto zurueck = DesignAusText(DesignText(leer));
    ASSERT_TRUE(zurueck);
    EXPECT_TRUE(*zurueck == leer);
}

// Non-finite numbers are refused on reading, so the writer must replace them: a point coordinate
// becomes kLoch, in x as well as in y, and an axis bound becomes 0.
TEST(DesignDatei, ValuesThatAreNotFiniteAreWrittenSoThatTheFileLoads) {
    Modell m;
    m.Reihe(1, 1).SetzePunktzahl(2);
    m.Reihe(1, 1).SetzeY(1, std::nan(""));
    m.Reihe(1, 1).SetzeX(2, -std::numeric_limits<double>::infinity());
    m.Achse("X").Max = std::nan("");
    std::string fehler;
    const auto st = DesignAusText(DesignText(m.Stand()), &fehler);
    ASSERT_TRUE(st) << fehler;
    EXPECT_EQ(st->Gruppe1[0].Y(1), kLoch);
    EXPECT_EQ(st->Gruppe1[0].X(2), kLoch);
    EXPECT_EQ(st->X.Max, 0);
}

TEST(DesignDatei, ABrokenFileIsRefusedAndTheChartStaysAsItWas) {
    test::TempDir dir;
    Modell m;
    Gestalte(m);
    const std::string gut = DesignText(m.Stand());
    auto ersetze = [&](const std::string& alt, const std::string& neu) { return test::ErsetzeEinmal(gut, alt, neu); };
    // A 40th series: the block of series 39 once more.
    const size_t a = gut.find("\nreihe 39 "), e = gut.find("\ngruppe 2 ");
    std::string vierzig = gut;
    vierzig.insert(e, gut.substr(a, e - a));
    // Old and new text have the same length, 11 characters here and 10 below, so nothing shifts.
    // With the count and the series number both raised to 40, the file is consistent in itself and
    // fails on the fixed number of 39.
    vierzig.replace(vierzig.find("gruppe 1 39"), 11, "gruppe 1 40");
    const size_t zweite = vierzig.find("\nreihe 39 ", vierzig.find("\nreihe 39 ") + 1);
    vierzig.replace(zweite, 10, "\nreihe 40 ");

    struct Fall {
        const char* was;
        std::string text;
        std::string grund;  // as the refusal gives it, after the line
    };
    // An entry made with ersetze changes one place in a good file, so the reason belongs to that
    // place. 4294967296 is 2 to the 32nd, one more than 32 bits hold; 1e999 is beyond a double;
    // D800 is a surrogate and no character by itself. A count of 1000000000 must be refused by its
    // range, and a count of 2 with one pair makes the reader meet other text where a number is
    // due.
    const Fall faelle[] = {
        {"truncated", gut.substr(0, gut.size() / 2), "\"sichtbar\" erwartet"},
        {"truncated inside a text", gut.substr(0, gut.find("Isotherme")), "Text ohne Ende"},
        {"no end", gut.substr(0, gut.rfind("ende")), "die Datei endet zu früh"},
        {"wrong version", ersetze("QIRV-Chart2D-Design 1", "QIRV-Chart2D-Design 2"),
         "Version 2 wird nicht unterstützt"},
        {"no version", ersetze("QIRV-Chart2D-Design 1", "QIRV-Chart2D-Design"), "ganze Zahl erwartet"},
        {"something else", "Kurvenpunkte, File C:\\daten.xy\r\n1;2\r\n", "\"QIRV-Chart2D-Design\" erwartet"},
        {"empty", "", "die Datei endet zu früh"},
        {"40 series", vierzig, "Gruppe 1 muss 39 Reihen haben"},
        {"38 series", ersetze("gruppe 1 39", "gruppe 1 38"), "Gruppe 1 muss 39 Reihen haben"},
        {"13 point sets", ersetze("gruppe 2 12", "gruppe 2 13"), "Gruppe 2 muss 12 Reihen haben"},
        {"40 labels", ersetze("beschriftungen 39", "beschriftungen 40"), "es müssen 39 Beschriftungen sein"},
        {"NaN point", ersetze("punkte 1\n2 3", "punkte 1\nnan 3"), "Zahl nicht endlich"},
        {"infinite point", ersetze("punkte 1\n2 3", "punkte 1\n2 inf"), "Zahl nicht endlich"},
        {"NaN axis bound", ersetze("max2 6.02214076e+23", "max2 nan"), "Zahl nicht endlich"},
        {"overflowing number", ersetze("punkte 1\n2 3", "punkte 1\n2 1e999"), "Zahl erwartet"},
        {"more points than held", ersetze("punkte 1\n2 3", "punkte 1000000000\n2 3"),
         "Wert 1000000000 außerhalb des Bereichs"},
        {"fewer points than counted", ersetze("punkte 1\n2 3", "punkte 2\n2 3"), "Zahl erwartet"},
        {"negative count", ersetze("punkte 1\n2 3", "punkte -1\n2 3"), "Wert -1 außerhalb des Bereichs"},
        {"colour out of range", ersetze("farbe 16711935", "farbe 4294967296"),
         "Wert 4294967296 außerhalb des Bereichs"},
        {"switch other than 0 or 1", ersetze("gerahmt 0", "gerahmt 2"), "Wert 2 außerhalb des Bereichs"},
        {"bad escape", ersetze("\\\"Dichte\\\"", "\\q"), "ungültiges Escape"},
        {"bad code point", ersetze("\\u{3C1}", "\\u{D800}"), "ungültiges Zeichen"},
        {"raw byte in a text", ersetze("Zusatz", "Zus\xE4tz"), "ungeschütztes Zeichen im Text"},
        {"data after the end", gut + "reihe 1\n", "Daten nach dem Ende"},
        {"series out of order", ersetze("reihe 2 ", "reihe 3 "), "reihe außer der Reihe"},
        // An optional value's "-" is read as the last character of the file too.
        {"cut after the \"-\" of an optional value", gut.substr(0, gut.find(" - ") + 2), "die Datei endet zu früh"},
    };
    for (const auto& f : faelle) {
        const std::string pfad = (dir / "kaputt.oc2").string();
        test::WriteFile(pfad, f.text);
        // Taken afresh in each round; since no load may succeed, it is the state from Gestalte
        // every time.
        const Chartstand vorher = m.Stand();
        const auto ergebnis = LadeDesign(m, pfad);
        EXPECT_FALSE(ergebnis.Ok()) << f.was;
        // "Keine gültige Diagramm-Datei (Zeile <n>: <reason>): <file>"
        EXPECT_TRUE(ergebnis.Fehler.starts_with("Keine gültige Diagramm-Datei (Zeile ") &&
                    ergebnis.Fehler.ends_with(": " + f.grund + "): " + pfad))
            << f.was << ": " << ergebnis.Fehler;
        EXPECT_TRUE(m.Stand() == vorher) << f.was;
    }
    EXPECT_FALSE(LadeDesign(m, (dir / "gibtsnicht.oc2").string()).Ok());
}

TEST(DesignDatei, AFailedSaveSaysWhy) {
    test::TempDir dir;
    Modell m;
    const auto e = SpeichereDesign(m, (dir / "fehlt" / "x.oc2").string());
    EXPECT_FALSE(e.Ok());
    EXPECT_NE(e.Fehler.find("x.oc2"), std::string::npos);
}

}  // namespace
}  // namespace qirv::chart2d
