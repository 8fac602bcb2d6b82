/*
 * Checks that the look of a 3D chart survives its text form unchanged and that a damaged text is
 * turned away. Gestalte fills a Modell with unusual values, Stand() gives a snapshot that can be
 * compared, and the tests pass it through DesignText and DesignAusText in memory or through
 * SpeichereDesign and LadeDesign on disk. The surface grid is compared apart from the look, since
 * loading a design must leave it alone. The rejection cases edit literal fragments of the text
 * that Gestalte's values produce, so the two have to be changed together.
 */
#include "diagram3d/designdatei.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "gitterfuellung.h"
#include "support/gebietsschema.h"
#include "support/test_env.h"

namespace qirv::chart3d {
namespace {

// A chart with something unusual in every part of its look.
void Gestalte(Modell& m) {
    m.Chart() = {0x102030, RahmenFlaeche};
    m.Diagrammflaeche() = {RahmenFlaeche, 0x0000FF};
    m.SetzeLage({12, 25, 700, 480});
    auto& x = m.Achse("X");
    // As a double this sum is 0.30000000000000004, not 0.3, and 1/3 has no finite binary form
    // either. Both come back equal only if the text carries enough digits, up to 17 significant
    // ones.
    x.Min = 0.1 + 0.2;
    x.Max = 1.0 / 3.0;
    x.MinAutomatisch = false;
    x.Titel = "v / (m^3/kmol)\rzweite Zeile";
    x.Titelschrift = {"ARIAL", 8, false, false};
    x.Zahlenschrift = {"Courier New", 9.5, true, true, true, true};
    x.Gitter = {true, false, true};
    x.Gitterfarbe = 0x808080;
    x.Gittermuster = GitterPunktiert;
    // UTF-8 bytes, quotes, a backslash and a tab all have to be escaped to fit a quoted ASCII text
    // and still come back unchanged.
    m.Achse("Y").Titel = "\xCF\x81 in kg/m\xC2\xB3 \"Dichte\" \\ Tab\tEnde";
    m.Achse("Z").Max = -1e-300;
    m.Achse("Z").MaxAutomatisch = false;
    m.Blick() = {27.5, 0, -35, 1.75, -12.25, 3};
    m.Oberflaeche() = {false, true, true, 2, 0};
    m.Erhebung() = {false, true, true, 0xFF0000, 0xC0C0C0};
    m.Konturen() = {true, true, 26};
    m.Decke() = {true, false};
    m.Kopf() = {"Druck p(v, T) f\xC3\xBCr Wasser", {"ARIAL", 11}, 0, 0xC0FFFF, RahmenText, 120, 25};
    // One position is set and the other left empty, so both states of an optional pass through the
    // file.
    m.Fuss() = {"Zusatztext", {}, 0xFF, 0xFFFFFF, OhneRahmen, 20, std::nullopt};
    const int k = m.NeueBeschriftung();
    m.Beschriftung(k) = {"CrP", {"ARIAL", 9, true}, 0x8000, true, 0.0559, 647.096, 22064};
    m.Beschriftung(m.NeueBeschriftung()).Sichtbar = false;
}

TEST(Design3D, SaveAndLoadGiveTheSameLookAndKeepTheSurface) {
    test::TempDir dir;
    Modell m;
    Gestalte(m);
    const Chartstand vorher = m.Stand();
    const std::string pfad = (dir / "diagramm.oc3").string();
    ASSERT_TRUE(SpeichereDesign(m, pfad).Ok());

    Modell n;
    // The target gets a surface of its own first; without one, a load that cleared the grid would
    // go unnoticed.
    n.LadeGitter(test::Paraboloid(9));
    const Hoehengitter flaeche = n.Gitter();
    const auto e = LadeDesign(n, pfad);
    ASSERT_TRUE(e.Ok()) << e.Fehler;
    EXPECT_TRUE(n.Stand() == vorher);
    EXPECT_EQ(n.Gitter(), flaeche);
    EXPECT_EQ(n.Achse("X").Min, 0.1 + 0.2);  // the same double
    // Plain ASCII, and no temporary file is left.
    const std::string text = test::ReadFile(pfad);
    // Newline is the one control character let through, so the \r and \t of the axis titles must
    // appear in escaped form. The unsigned type makes a stray byte print as 195 rather than -61.
    for (unsigned char c : text) ASSERT_TRUE(c == '\n' || (c >= 0x20 && c < 0x7F)) << int(c);
    EXPECT_FALSE(std::filesystem::exists(pfad + ".~tmp"));
    // A fresh chart goes through its text unchanged as well.
    const auto leer = DesignAusText(DesignText(Chartstand{}));
    ASSERT_TRUE(leer);
    EXPECT_TRUE(*leer == Chartstand{});
}

TEST(Design3D, AFileThatFailsAnyCheckIsRefusedAndChangesNothing) {
    test::TempDir dir;
    Modell m;
    Gestalte(m);
    const std::string gut = DesignText(m.Stand());
    // Each case starts again from gut, so a text carries one fault and not those of the cases
    // before it.
    auto ersetze = [&](const std::string& alt, const std::string& neu) { return test::ErsetzeEinmal(gut, alt, neu); };
    struct Fall {
        const char* was;
        std::string text;
    };
    // The search strings depend on Gestalte: "vorn 16711680" is its 0xFF0000 in decimal, "groesse
    // 11" the header font, "beschriftungen 2" its two labels. The colour 4294967296 is 2^32, one
    // more than 32 bits hold.
    const std::vector<Fall> faelle = {
        {"empty", ""},
        {"another chart's file", "QIRV-Chart2D-Design 1\n"},
        {"unknown version", ersetze("QIRV-Chart3D-Design 1", "QIRV-Chart3D-Design 2")},
        {"cut short", gut.substr(0, gut.size() / 2)},
        {"no end", ersetze("\nende", "\n")},
        {"data after the end", gut + "chart\n"},
        {"number not finite", ersetze("erster 27.5", "erster inf")},
        {"scale out of range", ersetze("skalierung 1.75", "skalierung 0")},
        {"shift out of range", ersetze("verschiebungx -12.25", "verschiebungx 1e9")},
        {"contour levels out of range", ersetze("stufen 26", "stufen 5000")},
        {"chart area too small", ersetze("breite 700", "breite 3")},
        {"font size out of range", ersetze("groesse 11", "groesse -4")},
        {"switch not 0 or 1", ersetze("massiv 0", "massiv 2")},
        {"colour out of range", ersetze("vorn 16711680", "vorn 4294967296")},
        {"too many labels", ersetze("beschriftungen 2", "beschriftungen 100000")},
        {"label out of order", ersetze("beschriftung 2", "beschriftung 1")},
        {"label count above the labels", ersetze("beschriftungen 2", "beschriftungen 3")},
        {"broken text", ersetze("\"CrP\"", "\"CrP")},
        {"raw byte in a text", ersetze("\"CrP\"", "\"Cr\xC3\xBC\"")},
        {"field renamed", ersetze("gitterxz", "gitterzx")},
    };
    for (const auto& f : faelle) {
        const std::string pfad = (dir / "kaputt.oc3").string();
        test::WriteFile(pfad, f.text);
        Modell n;
        n.LadeGitter(test::Paraboloid(5));
        // Taken after LadeGitter, so the comparison below sees only what the refused load did.
        const Chartstand vorher = n.Stand();
        const Hoehengitter flaeche = n.Gitter();
        const auto e = LadeDesign(n, pfad);
        EXPECT_FALSE(e.Ok()) << f.was;
        EXPECT_NE(e.Fehler.find("kaputt.oc3"), std::string::npos) << f.was << ": " << e.Fehler;
        EXPECT_TRUE(n.Stand() == vorher) << f.was;
        EXPECT_EQ(n.Gitter(), flaeche) << f.was;
    }
    // The file as written passes, so each case above fails by its own fault.
    EXPECT_TRUE(DesignAusText(gut));
}

TEST(Design3D, TheTextIsTheSameUnderAGermanLocale) {
    Modell m;
    Gestalte(m);
    std::string c;
    {
        // The block ends klassisch before the German locale is set; the reference text c outlives
        // it.
        test::Gebietsschema klassisch("C");
        c = DesignText(m.Stand());
    }
    QIRV_DEUTSCHES_GEBIETSSCHEMA(deutsch);
    EXPECT_EQ(DesignText(m.Stand()), c);
    // Reading matters as much as writing here: a parser that follows a decimal comma would stop at
    // the point in 27.5.
    const auto zurueck = DesignAusText(c);
    ASSERT_TRUE(zurueck);
    EXPECT_TRUE(*zurueck == m.Stand());
}

TEST(Design3D, FileFaultsAreReportedAsText) {
    test::TempDir dir;
    Modell m;
    const auto fehlt = LadeDesign(m, (dir / "fehlt.oc3").string());
    EXPECT_FALSE(fehlt.Ok());
    EXPECT_NE(fehlt.Fehler.find("fehlt.oc3"), std::string::npos);
    // The directory "kein" is never created, so the file cannot be opened for writing.
    const auto ordner = SpeichereDesign(m, (dir / "kein" / "ordner.oc3").string());
    EXPECT_FALSE(ordner.Ok());
    EXPECT_FALSE(ordner.Fehler.empty());
}

}  // namespace
}  // namespace qirv::chart3d
