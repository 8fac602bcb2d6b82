// The picture output panel's rules: routes, format lists and codes, the file
// dialog's presets, the printer's scaling and the print layout.
#include "diagram3d/bildausgabe3d.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace qirv {
namespace {

using Liste = std::vector<Formateintrag3D>;

TEST(Bildausgabe3D, EachRouteSetsUpThePanel) {
    const Ausgabepanel3D ablage = AusgabepanelFuer(ZielZwischenablage);
    EXPECT_EQ(ablage.Ueberschrift, "zur Zwischenablage");
    EXPECT_EQ(ablage.Knopf, "Ausführen");
    EXPECT_TRUE(ablage.Formatwahl);
    EXPECT_FALSE(ablage.Druckwahl);
    EXPECT_EQ(ablage.Formate, (Liste{{"Bitmap-Grafik", 1}, {"Vektor-Grafik", 3}}));
    EXPECT_EQ(ablage.Vorwahl, 1) << "\"Vektor-Grafik\"";

    const Ausgabepanel3D datei = AusgabepanelFuer(ZielBilddatei);
    EXPECT_EQ(datei.Ueberschrift, "Bildfile schreiben");
    EXPECT_EQ(datei.Knopf, "Ausführen");
    EXPECT_TRUE(datei.Formatwahl);
    EXPECT_FALSE(datei.Druckwahl);
    EXPECT_EQ(datei.Formate, (Liste{{"Bitmap (.BMP)", BildBitmap3D},
                                    {"PNG-Bild (.PNG)", BildPng3D},
                                    {"SVG-Vektorgrafik (.SVG)", BildVektor3D},
                                    {"PDF-Dokument (.PDF)", BildPdf3D}}));
    EXPECT_EQ(datei.Formate.at(static_cast<size_t>(datei.Vorwahl)).Text, "SVG-Vektorgrafik (.SVG)");

    const Ausgabepanel3D drucker = AusgabepanelFuer(ZielDrucker);
    EXPECT_EQ(drucker.Ueberschrift, "Drucken");
    EXPECT_EQ(drucker.Knopf, "zum Drucker");
    EXPECT_FALSE(drucker.Formatwahl);
    EXPECT_TRUE(drucker.Druckwahl);
    EXPECT_TRUE(drucker.Formate.empty());
    EXPECT_EQ(drucker.Format, 1) << "the printer always gets a bitmap's code";
}

// Two entries are the clipboard's list, any other count the file list.
TEST(Bildausgabe3D, TheListsGiveTheFormatCodes) {
    struct Fall {
        int eintraege, position;
        std::optional<int> format;
    } faelle[] = {
        {2, 0, 1}, {2, 1, 3}, {2, 2, std::nullopt},
        {4, 0, BildBitmap3D}, {4, 1, BildPng3D}, {4, 2, BildVektor3D}, {4, 3, BildPdf3D}, {4, 4, std::nullopt},
        {4, -1, std::nullopt}, {0, 2, BildVektor3D},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(FormatAusListe(f.eintraege, f.position), f.format) << f.eintraege << " " << f.position;
}

// Each file entry names its file in the dialog; PNG is written as a bitmap,
// PDF as a vector picture.
TEST(Bildausgabe3D, EachFileFormatPresetsTheSaveDialog) {
    struct Fall {
        int format;
        const char* endung;
        const char* filter;
        const char* name;
        int schreibt;
    } faelle[] = {
        {BildBitmap3D, ".BMP", "Bitmap-file (*.BMP)|*.BMP", "*.BMP", 1},
        {BildPng3D, ".PNG", "PNG-Bild (*.PNG)|*.PNG", "*.PNG", 1},
        {BildVektor3D, ".SVG", "SVG-Vektorgrafik (*.SVG)|*.SVG", "*.SVG", 3},
        {BildPdf3D, ".PDF", "PDF-Dokument (*.PDF)|*.PDF", "*.PDF", 3},
    };
    for (const Fall& f : faelle) {
        const auto v = BilddateivorgabeFuer(f.format);
        ASSERT_TRUE(v) << f.format;
        EXPECT_EQ(v->Endung, f.endung);
        EXPECT_EQ(v->Filter, f.filter);
        EXPECT_EQ(v->Name, f.name);
        EXPECT_EQ(v->Format, f.schreibt) << f.format;
    }
    for (int format : {0, 2, 4, 12}) EXPECT_FALSE(BilddateivorgabeFuer(format)) << format;
}

TEST(Bildausgabe3D, TheScalingOptions) {
    EXPECT_EQ(DruckskalierungFuer(2), (Druckskalierung3D{5, false, false}));  // "A4-Format voll"
    EXPECT_EQ(DruckskalierungFuer(3), (Druckskalierung3D{3, false, true}));   // "Vorgabe Höhe"
    EXPECT_EQ(DruckskalierungFuer(4), (Druckskalierung3D{2, true, false}));   // "Vorgabe Breite"
    EXPECT_EQ(DruckskalierungFuer(StartSkalierungIndex).Code, 2);
}

// The window's start values on a 600 dpi printer: the disabled height box
// counts as well; 0.5 cm come off the margins, not off the size.
TEST(Bildausgabe3D, CentimetresBecomePrinterPixels) {
    EXPECT_FLOAT_EQ(TwipsProPixel(600), 2.4f);
    EXPECT_FLOAT_EQ(TwipsProPixel(1200), 1.2f);
    const float t = TwipsProPixel(600);
    // 10 cm are 2362.5 pixels, rounded to the even 2362.
    EXPECT_EQ(DrucklageAus({" 3", " 4", " 15", " 10"}, t, t), (Drucklage3D{827, 591, 3544, 2362}));
    // Each way its own resolution.
    EXPECT_EQ(DrucklageAus({"0.5", "0.5", "1", "1"}, TwipsProPixel(300), TwipsProPixel(600)),
              (Drucklage3D{0, 0, 118, 236}));
    // Margins that leave pixels after the 0.5 cm: left and width across, top
    // and height down. 567 twips are a centimetre within 0.01 %; no value here
    // lies near a half pixel, so the inch of 2.54 cm gives the same pixels.
    const auto px = [](double cm, int dpi) { return static_cast<int>(std::lround(cm / 2.54 * dpi)); };
    for (auto [quer, hoch] : {std::pair{300, 600}, {600, 300}, {1200, 360}}) {
        const auto l = DrucklageAus({"1.5", "3", "8", "3"}, TwipsProPixel(quer), TwipsProPixel(hoch));
        ASSERT_TRUE(l);
        // left, top, width, height
        EXPECT_EQ((std::array{l->Links, l->Oben, l->Breite, l->Hoehe}),
                  (std::array{px(3 - 0.5, quer), px(1.5 - 0.5, hoch), px(8, quer), px(3, hoch)}))
            << quer << " x " << hoch << " dpi";
    }

    // A box is wholly a number or is named; an empty one is 0.
    struct Fall {
        const char* text;
        double cm;
    } faelle[] = {{"2,5", 2.5}, {"2.5", 2.5}, {"", 0}, {"-1", -1}, {"1e1", 10}};
    for (const Fall& f : faelle) {
        ASSERT_TRUE(ZentimeterAusText(f.text)) << f.text;
        EXPECT_DOUBLE_EQ(ZentimeterAusText(f.text).Wert, f.cm) << f.text;
    }
    // 2,5 cm less the margin's 0.5 are 472.5 pixels: halves go to the even number.
    EXPECT_EQ(DrucklageAus({"2,5", "4", "15", "10"}, t, t)->Oben, 472) << "2,5 cm is 2.5 cm";

    std::string fehler;
    for (const auto& [felder, meldung] :
         {std::pair{Druckfelder{"3", " 3 cm", "15", "10"}, "\" 3 cm\" im Feld \"Rand links\" ist keine Zahl."},
          std::pair{Druckfelder{"abc", "4", "15", "10"}, "\"abc\" im Feld \"Rand oben\" ist keine Zahl."},
          std::pair{Druckfelder{"3", "4", "15", "1,5,"}, "\"1,5,\" im Feld \"Höhe\" ist keine Zahl."}}) {
        EXPECT_EQ(DruckfelderFehler(felder), meldung);
        EXPECT_FALSE(DrucklageAus(felder, t, t, &fehler));
        EXPECT_EQ(fehler, meldung);
    }
    EXPECT_EQ(DruckfelderFehler({"3", "4", "", "10"}), "");
    EXPECT_FALSE(DrucklageAus({"3", "4", "1e300", "10"}, t, t, &fehler));
    EXPECT_FALSE(fehler.empty());
    EXPECT_FALSE(DrucklageAus({"3", "4", "1e400", "10"}, t, t));
    EXPECT_FALSE(DrucklageAus({"3", "4", "15", "10"}, 0, t));
}

}  // namespace
}  // namespace qirv
