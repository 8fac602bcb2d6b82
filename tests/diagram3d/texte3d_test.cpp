// The text panel's rules: which chart text each choice edits, line breaks,
// frame, position, fonts and colours.
#include "diagram3d/texte3d.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>

#include "diagram3d/fenster3d.h"

namespace qirv {
namespace {

using chart3d::Modell;

// A chart as the window's load leaves it, with texts of its own.
struct TextChart : ::testing::Test {
    TextChart() {
        m.SetzeGroesse(800, 600);
        RichteChart3DEin(m, "Druck p(v, T) für Wasser", 11, 16);
        m.Achse("X").Titel = "v / (m^3/kmol)";
        m.Achse("Y").Titel = "T / K";
        m.Achse("Z").Titel = "p / kPa";
        m.Fuss().Text = "Zusatztext";
    }
    Modell m;
};

TEST(Texte3D, EachChoiceHasItsCaptionAndItsControls) {
    struct Fall {
        int wahl;
        const char* menue;
        const char* ueberschrift;
        bool kopfOderFuss;
    } faelle[] = {
        {1, "Überschrift", "Gestaltung Kopftext", true},
        {2, "Zusatztext", "Gestaltung Zusatztext", true},
        {3, "x-Achsentext", "Gestaltung x-Achsenbeschriftung", false},
        {4, "y-Achsentext", "Gestaltung y-Achsenbeschriftung", false},
        {5, "z-Achsentext", "Gestaltung z-Achsenbeschriftung", false},
    };
    for (const Fall& f : faelle) {
        const Textpanel3D& p = TextpanelFuer(f.wahl);
        EXPECT_STREQ(p.Menuetext, f.menue) << f.wahl;
        EXPECT_STREQ(p.Ueberschrift, f.ueberschrift) << f.wahl;
        EXPECT_EQ(p.KopfOderFuss, f.kopfOderFuss) << f.wahl;
    }
    EXPECT_THROW(TextpanelFuer(0), std::out_of_range);
    EXPECT_THROW(TextpanelFuer(6), std::out_of_range);
}

// Ctrl+Enter arrives as 10 and is typed as the mark 127; the change makes
// every mark a break and asks for the caret at the end. Other keys pass.
TEST(Texte3D, CtrlEnterIsOneLineBreakWithTheCaretAtTheEnd) {
    EXPECT_EQ(SchriftTaste(10), 127);
    for (int code : {13, 8, 65, 3, 22}) EXPECT_EQ(SchriftTaste(code), code) << code;

    const Schriftwechsel mitte = NachSchriftAenderung(std::string("Druck\x7f p(v, T)"));
    EXPECT_EQ(mitte.Text, "Druck\n p(v, T)");
    EXPECT_TRUE(mitte.Umbrochen);
    EXPECT_EQ(AlsCharttext(mitte.Text), "Druck\r p(v, T)");
    const Schriftwechsel getippt = NachSchriftAenderung("Druck p");
    EXPECT_EQ(getippt.Text, "Druck p");
    EXPECT_FALSE(getippt.Umbrochen);

    // Between box and chart every kind of break is one.
    EXPECT_EQ(AlsCharttext("a\nb\r\nc\rd"), "a\rb\rc\rd");
    EXPECT_EQ(AlsBoxtext("a\rb\r\nc\nd"), "a\nb\nc\nd");
    EXPECT_EQ(AlsBoxtext(AlsCharttext("eins\n\nzwei")), "eins\n\nzwei");
}

TEST_F(TextChart, EachChoiceReadsAndWritesItsOwnText) {
    const std::function<std::string(const Modell&)> lesen[] = {
        [](const Modell& c) { return c.Kopf().Text; },      [](const Modell& c) { return c.Fuss().Text; },
        [](const Modell& c) { return c.Achse("X").Titel; }, [](const Modell& c) { return c.Achse("Y").Titel; },
        [](const Modell& c) { return c.Achse("Z").Titel; },
    };
    for (int wahl = 1; wahl <= 5; ++wahl) {
        const auto& lies = lesen[wahl - 1];
        const chart3d::Chartstand vorher = m.Stand();
        const std::string alt = Charttext(m, wahl);
        EXPECT_EQ(alt, lies(m)) << wahl;
        SchreibeCharttext(m, wahl, "neu\rzweite");
        EXPECT_EQ(lies(m), "neu\rzweite") << wahl;
        SchreibeCharttext(m, wahl, alt);
        EXPECT_EQ(m.Stand(), vorher) << wahl << ": another text changed too";
    }
    // Before any choice nothing is read or written.
    const chart3d::Chartstand vorher = m.Stand();
    EXPECT_EQ(Charttext(m, KeinText3D), "");
    SchreibeCharttext(m, KeinText3D, "x");
    SchreibeTextfarbe(m, KeinText3D, 0xFF);
    SchreibeSchrift(m, KeinText3D, {"Courier", 20});
    EXPECT_EQ(m.Stand(), vorher);
}

// Border type 1 (older charts) and 4 show the box ticked; the box writes 4 or 0.
TEST_F(TextChart, TheFrameBoxOfHeaderAndFooter) {
    struct Fall {
        int art;
        bool haken;
    } faelle[] = {{0, false}, {1, true}, {4, true}};
    for (const Fall& f : faelle) EXPECT_EQ(TextRahmenHaken(f.art), f.haken) << f.art;
    EXPECT_EQ(TextRahmenArt(true), 4);
    EXPECT_EQ(TextRahmenArt(false), 0);

    m.Kopf().Rahmen = 1;
    ASSERT_EQ(TextRahmen(m, Kopftext3D), 1);
    EXPECT_TRUE(TextRahmenHaken(*TextRahmen(m, Kopftext3D)));
    SchreibeTextRahmen(m, Kopftext3D, true);
    EXPECT_EQ(m.Kopf().Rahmen, 4);
    SchreibeTextRahmen(m, Fusstext3D, true);
    EXPECT_EQ(m.Fuss().Rahmen, 4);
    SchreibeTextRahmen(m, Kopftext3D, false);
    EXPECT_EQ(m.Kopf().Rahmen, 0);
    EXPECT_EQ(m.Fuss().Rahmen, 4);
    // Axis titles have no frame, place or background.
    const chart3d::Chartstand vorher = m.Stand();
    for (int wahl : {3, 4, 5}) {
        EXPECT_FALSE(TextRahmen(m, wahl)) << wahl;
        EXPECT_FALSE(TextortFuer(m, wahl)) << wahl;
        SchreibeTextRahmen(m, wahl, true);
        SchreibeTextLinks(m, wahl, 100);
        SchreibeTextOben(m, wahl, 100);
        SchreibeTexthintergrund(m, wahl, 0xFF);
    }
    EXPECT_EQ(m.Stand(), vorher);
}

// The centred header reads where the chart puts it; a place written stays.
TEST_F(TextChart, PlacesOfHeaderAndFooter) {
    const auto kopf = TextortFuer(m, Kopftext3D);
    ASSERT_TRUE(kopf);
    const auto box = m.Aufteilung().Kopf->Box;
    EXPECT_EQ(kopf->Links, std::lround(box.Links));
    EXPECT_GT(kopf->Links, 100);
    EXPECT_EQ(kopf->Oben, 25);
    EXPECT_FALSE(m.Kopf().Links) << "reading leaves it centred";
    EXPECT_EQ(TextortFuer(m, Fusstext3D), (Textort3D{20, m.Lage().Hoehe - 30}));

    SchreibeTextLinks(m, Kopftext3D, 33);
    SchreibeTextOben(m, Kopftext3D, 44);
    EXPECT_EQ(TextortFuer(m, Kopftext3D), (Textort3D{33, 44}));
    EXPECT_EQ(m.Aufteilung().Kopf->Box.Links, 33);
    SchreibeTextOben(m, Fusstext3D, 7);
    EXPECT_EQ(m.Fuss().Oben, 7);
    EXPECT_EQ(m.Fuss().Links, 20);
}

// Header and footer have a font each; every axis title starts from the x
// axis's first lettering font and sets all six. Underline and strikeout
// from the dialog are not taken.
TEST_F(TextChart, FontsOfTheTexts) {
    m.Achse("X").Titelschrift = {"Serif", 7, true, false};
    m.Achse("Y").Titelschrift = {"Mono", 12};
    const platform::FontSpec neu{"Courier New", 13.5, true, true, true, true};
    const platform::FontSpec erwartet{"Courier New", 13.5, true, true, false, false};

    EXPECT_EQ(SchriftVorgabe(m, Kopftext3D), m.Kopf().Schrift);
    EXPECT_EQ(SchriftVorgabe(m, Fusstext3D), m.Fuss().Schrift);
    for (int wahl : {3, 4, 5}) EXPECT_EQ(SchriftVorgabe(m, wahl), (platform::FontSpec{"Serif", 7, true, false})) << wahl;

    const platform::FontSpec fuss = m.Fuss().Schrift;
    SchreibeSchrift(m, Kopftext3D, neu);
    EXPECT_EQ(m.Kopf().Schrift, erwartet);
    EXPECT_EQ(m.Fuss().Schrift, fuss);

    int neuzeichnen = 0;
    struct Zaehler : chart3d::Ansicht {
        int* n;
        platform::Schaetzmass mass;
        explicit Zaehler(int* z) : n(z) {}
        int Breite() const override { return 800; }
        int Hoehe() const override { return 600; }
        const platform::Textmass& Mass() const override { return mass; }
        void Neuzeichnen() override { ++*n; }
    } ansicht(&neuzeichnen);
    m.SetzeAnsicht(&ansicht);
    SchreibeSchrift(m, TitelY3D, neu);
    m.SetzeAnsicht(nullptr);
    EXPECT_EQ(neuzeichnen, 1) << "all six fonts in one repaint";
    for (const char* achse : {"X", "Y", "Z"}) {
        EXPECT_EQ(m.Achse(achse).Titelschrift, erwartet) << achse;
        EXPECT_EQ(m.Achse(achse).Zahlenschrift, erwartet) << achse;
    }
    EXPECT_EQ(m.Kopf().Schrift, erwartet);
}

// An axis title's colour is the chart area's foreground.
TEST_F(TextChart, ColoursOfTheTexts) {
    SchreibeTextfarbe(m, Kopftext3D, 0x0000FF);
    SchreibeTexthintergrund(m, Kopftext3D, 0xC0FFFF);
    SchreibeTextfarbe(m, Fusstext3D, 0x00FF00);
    EXPECT_EQ(m.Kopf().Textfarbe, 0x0000FFu);
    EXPECT_EQ(m.Kopf().Hintergrund, 0xC0FFFFu);
    EXPECT_EQ(m.Fuss().Textfarbe, 0x00FF00u);
    EXPECT_EQ(m.Diagrammflaeche().Vordergrund, 0u);
    SchreibeTextfarbe(m, TitelZ3D, 0x808000);
    EXPECT_EQ(m.Diagrammflaeche().Vordergrund, 0x808000u);
    EXPECT_EQ(m.Kopf().Textfarbe, 0x0000FFu);
}

}  // namespace
}  // namespace qirv
