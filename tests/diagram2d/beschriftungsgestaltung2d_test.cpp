// Legend, curve labels, marker texts and the text page of the design dialog,
// on the store with a window stand-in and scripted colour and font dialogs.
#include <gtest/gtest.h>

#include "diagram2d/etikettgestaltung2d.h"
#include "diagram2d/gestaltung2d.h"
#include "diagram2d/legendengestaltung2d.h"
#include "diagram2d/textgestaltung2d.h"
#include "fenster2d_fixture.h"

namespace qirv {
namespace {

using namespace gst;
using platform::RGB;

// Changes go in through the dialog's fields, bars and boxes or through the button functions, and
// the tests then look at the chart model, the button colours and the stored colours.
class Beschriftungsgestaltung : public test::Fenster2DTest {
protected:
    Gestaltungsdialog& d = Gestaltung2D();
    GestaltungsSpeicher& speicher() { return static_cast<GestaltungsSpeicher&>(d); }
};

TEST_F(Beschriftungsgestaltung, LegendBarsTakeTheirRangeFromChartAreaAndLegend) {
    Chart().Reihe(1, 1).Legendentext = "Kurve 1";
    Chart().Reihe(1, 2).Legendentext = "Kurve 2";
    // The chart area may have no size of its own. In that case the size of the whole chart counts.
    const int breite = Chart().Diagrammflaeche().Breite.value_or(Chart().Breite());
    const int hoehe = Chart().Diagrammflaeche().Hoehe.value_or(Chart().Hoehe());
    const auto legende = Chart().Aufteilung().Legende;
    // Stops the test here if there is no legend, because its height is read through this value
    // below.
    ASSERT_TRUE(legende);
    // The bar is moved before its range is read, as the range is expected to be set by the time
    // the move has been handled.
    d.SetzeSchieber(Schieber::scrLegH, 0, 7);
    const auto h = speicher().SchieberBereich(Schieber::scrLegH, 0);
    EXPECT_EQ(std::tuple(h.Min, h.Max, h.Schritt), std::tuple(0, breite + 100, 5));
    // The lowest position still shows the whole legend: chart area height minus legend height,
    // with the fraction of the latter cut off.
    EXPECT_EQ(LegendeObenMax(Chart()), hoehe - static_cast<int>(legende->Hoehe));
    // One step past the limit must not reach the chart. What the legend's position becomes instead
    // is left open, while the limit itself is accepted below.
    d.SetzeSchieber(Schieber::scrlegV, 0, LegendeObenMax(Chart()) + 1);
    EXPECT_NE(Chart().Legende().Oben, LegendeObenMax(Chart()) + 1);
    d.SetzeSchieber(Schieber::scrlegV, 0, LegendeObenMax(Chart()));
    EXPECT_EQ(Chart().Legende().Oben, LegendeObenMax(Chart()));
}

TEST_F(Beschriftungsgestaltung, TransparentLegendTurnsOpaqueWithABackgroundColour) {
    d.SetzeHaken(Kasten::chkLegTransparent, 0, true);
    EXPECT_EQ(Chart().Legende().Hintergrund, chart2d::kTransparent);
    svc.colorDialog.answers = {RGB(200, 200, 0)};
    cmdLegBColor_Click(Chart(), d);
    // A chosen colour has to arrive in three places: the legend in the chart, the colours kept in
    // Farben2D and the face of the button.
    EXPECT_EQ(Chart().Legende().Hintergrund, RGB(200, 200, 0));
    EXPECT_EQ(Farben2D.FarbeLegendeHintergrund, RGB(200, 200, 0));
    EXPECT_EQ(d.Farbe(Farbknopf::cmdLegBColor, 0), RGB(200, 200, 0));
    // The box stays ticked although the background now has a colour, so the tick alone does not
    // tell whether the legend is transparent.
    EXPECT_TRUE(d.Haken(Kasten::chkLegTransparent, 0));

    svc.colorDialog.answers = {RGB(0, 0, 9), std::nullopt};
    cmdLegFColor_Click(Chart(), d);
    EXPECT_EQ(Chart().Legende().Textfarbe, RGB(0, 0, 9));
    EXPECT_EQ(Farben2D.FarbeLegendeSchrift, RGB(0, 0, 9));
    cmdLegFColor_Click(Chart(), d);  // cancelled
    EXPECT_EQ(svc.colorDialog.asked.back(), RGB(0, 0, 9)) << "starts from the button's face";
    EXPECT_EQ(Chart().Legende().Textfarbe, RGB(0, 0, 9));

    // The font without strike-through.
    platform::FontSpec f{"Courier", 14, true, true, true, true};
    svc.fontDialog.answers = {f, std::nullopt};
    cmdLegFont_Click(Chart());
    // The last of the four flags is strike-through. It is dropped, while bold, italic and
    // underline are kept.
    EXPECT_EQ(Chart().Legende().Schrift, (platform::FontSpec{"Courier", 14, true, true, true, false}));
    cmdLegFont_Click(Chart());
    // The second answer is a cancel, so the font of the first click stays.
    EXPECT_EQ(Chart().Legende().Schrift.name, "Courier");

    cmdLegendInfo_Click();
    // The list holds just this one title, which also shows that the cancelled dialogs before it
    // opened no message box.
    ASSERT_EQ(Boxen(), std::vector<std::string>{"Hinweis zum Entfernen eines Legenden-Eintrags"});
}

TEST_F(Beschriftungsgestaltung, MarkerTextsOnTheirLineOrByPlacement) {
    // Gives the labels the placements 1 and 2 in turn, so that both ways of restoring the anchor
    // are covered.
    for (int k = ErsterMarkierungstext; k <= LetzterMarkierungstext; ++k) Chart().Beschriftung(k).Platzierung = k % 2 + 1;
    d.SetzeHaken(Kasten::chkMarkerText, 0, true);
    // With the box ticked the anchor is 0 whatever the placement. The placement itself has to
    // survive, because unticking works the anchor out from it.
    for (int k = ErsterMarkierungstext; k <= LetzterMarkierungstext; ++k) EXPECT_EQ(Chart().Beschriftung(k).Anker, 0) << k;
    d.SetzeHaken(Kasten::chkMarkerText, 0, false);
    for (int k = ErsterMarkierungstext; k <= LetzterMarkierungstext; ++k)
        EXPECT_EQ(Chart().Beschriftung(k).Anker, Chart().Beschriftung(k).Platzierung == 1 ? 16 : 1) << k;
    EXPECT_EQ(Chart().Beschriftung(25).Anker, chart2d::AnkerOben) << "label 25 is no marker text";
}

TEST_F(Beschriftungsgestaltung, CurveLabelsTogetherAndOneByOne) {
    // The point count is the upper end of the bar for label 5, so it has to be set before the bar
    // moves.
    Chart().Reihe(1, 5).SetzePunktzahl(500);
    d.SetzeSchieber(Schieber::scrShiftLab, 5, 800);
    const auto b = speicher().SchieberBereich(Schieber::scrShiftLab, 5);
    EXPECT_EQ(std::tuple(b.Min, b.Max, b.Schritt), std::tuple(1, 500, 3));
    // 800 lies beyond the 500 points of the curve and is cut to the last one.
    EXPECT_EQ(Chart().Beschriftung(5).Punkt, 500);
    d.SetzeText(Feld::txtLabel, 5, "Siedelinie");
    EXPECT_EQ(Chart().Beschriftung(5).Text, "Siedelinie");

    // This one box hides the labels of the curves together and clears their single boxes as well.
    d.SetzeHaken(Kasten::chkLabelNotVisible, 0, true);
    for (int k = 1; k <= MaxKurven; ++k) {
        EXPECT_FALSE(Chart().Beschriftung(k).Sichtbar) << k;
        EXPECT_FALSE(d.Haken(Kasten::chkEinzelLabelSichtbar, k)) << k;
    }
    EXPECT_FALSE(seite.Freigegeben("mnuDelLabels"));
    d.SetzeHaken(Kasten::chkLabelNotVisible, 0, false);
    for (int k = 1; k <= MaxKurven; ++k) {
        EXPECT_TRUE(Chart().Beschriftung(k).Sichtbar) << k;
        // Showing the labels again does not tick the single boxes, so an unticked single box does
        // not mean a hidden label.
        EXPECT_FALSE(d.Haken(Kasten::chkEinzelLabelSichtbar, k)) << k;
    }
    EXPECT_TRUE(seite.Freigegeben("mnuDelLabels"));

    // Labels 1 and 7 start with different fonts. The dialog has to open with that of label 1, and
    // afterwards the curve labels share one font.
    Chart().Beschriftung(1).Schrift = {"Courier", 11, false, true};
    Chart().Beschriftung(7).Schrift = {"Times", 20, true};
    svc.fontDialog.answers = {platform::FontSpec{"DejaVu Serif", 8, true, false, true, true}};
    cmdFontLabel_Click(Chart());
    EXPECT_EQ(svc.fontDialog.asked.at(0).name, "Courier");
    for (int k = 1; k <= MaxKurven; ++k)
        EXPECT_EQ(Chart().Beschriftung(k).Schrift, (platform::FontSpec{"DejaVu Serif", 8, true, false, true, false})) << k;
    // The marker texts begin at label 26 and have a font button of their own.
    EXPECT_NE(Chart().Beschriftung(26).Schrift.name, "DejaVu Serif");

    // The answers serve three clicks: text colour, background, and a second background click that
    // is cancelled and must leave RGB(4, 5, 6) in place.
    svc.colorDialog.answers = {RGB(1, 2, 3), RGB(4, 5, 6), std::nullopt};
    cmdLabelFColor_Click(Chart(), d);
    cmdLabelBColor_Click(Chart(), d);
    cmdLabelBColor_Click(Chart(), d);
    for (int k = 1; k <= MaxKurven; ++k) {
        EXPECT_EQ(Chart().Beschriftung(k).Textfarbe, RGB(1, 2, 3)) << k;
        EXPECT_EQ(Chart().Beschriftung(k).Hintergrund, RGB(4, 5, 6)) << k;
    }
    EXPECT_EQ(d.Farbe(Farbknopf::cmdLabelBColor, 0), RGB(4, 5, 6));

    svc.fontDialog.answers = {platform::FontSpec{"Courier", 12}};
    cmdMarkerSchrift_Click(Chart());
    for (int k = ErsterMarkierungstext; k <= LetzterMarkierungstext; ++k)
        EXPECT_EQ(Chart().Beschriftung(k).Schrift.name, "Courier") << k;
    // Label 25 sits just before the marker texts and must be left out, like the curve labels.
    EXPECT_EQ(Chart().Beschriftung(25).Schrift.name == "Courier", false);
}

TEST_F(Beschriftungsgestaltung, TextPageWritesTheTextChosenWithOneCrPerLine) {
    // LF, the character 0x7f and CR LF each become a single CR. The literal is split after \x7f
    // because the following c would otherwise be read as part of the hex number.
    EXPECT_EQ(MitZeilenumbruch("a\nb\x7f" "c\r\nd"), "a\rb\rc\rd");
    // TextAuswahl picks the target: 1 header, 2 extra text, 3 x title, 4 y title. The tip about
    // lines is expected for the first two only.
    struct Fall {
        int auswahl;
        std::string (*text)(chart2d::Modell&);
        const char* tipp;
    };
    const Fall faelle[] = {{1, [](chart2d::Modell& m) { return m.Kopf().Text; }, ZeilenTipp},
                           {2, [](chart2d::Modell& m) { return m.Fuss().Text; }, ZeilenTipp},
                           {3, [](chart2d::Modell& m) { return m.Achse("X").Titel; }, ""},
                           {4, [](chart2d::Modell& m) { return m.Achse("Y").Titel; }, ""}};
    for (const Fall& f : faelle) {
        // Has to be set before the text, since the same field writes to whichever target is
        // selected at that moment.
        Auftrag2D.TextAuswahl = f.auswahl;
        d.SetzeText(Feld::schrift, 0, "oben\x7f" "unten");
        EXPECT_EQ(f.text(Chart()), "oben\runten") << f.auswahl;
        // The field is rewritten as well, so it shows the same line breaks as the chart.
        EXPECT_EQ(d.Text(Feld::schrift, 0), "oben\runten") << f.auswahl;
        EXPECT_EQ(speicher().SchriftTipp(), f.tipp) << f.auswahl;
        d.SetzeText(Feld::schrift, 0, "");
    }
    Auftrag2D.TextAuswahl = 2;
    d.SetzeText(Feld::schrift, 0, "");
    // The menu entry for adding a text is off as long as the extra text has content, and emptying
    // the field turns it on again.
    d.SetzeText(Feld::schrift, 0, "x");
    EXPECT_FALSE(seite.Freigegeben("mnuAddText"));
    d.SetzeText(Feld::schrift, 0, "");
    EXPECT_TRUE(seite.Freigegeben("mnuAddText"));
}

TEST_F(Beschriftungsgestaltung, TextFontsAndBackground) {
    Auftrag2D.TextAuswahl = 4;
    // The numbers of the axis get a size and weight unlike the chosen font, to show that they take
    // over only its name and keep 7 and bold.
    Chart().Achse("Y").Zahlenschrift = {"Times", 7, true};
    const platform::FontSpec f{"Courier", 13, true, true, false, true};
    svc.fontDialog.answers = {f, std::nullopt};
    cmdFont_Click(Chart());
    EXPECT_EQ(Chart().Achse("Y").Titelschrift, f) << "strike-through too";
    EXPECT_EQ(Chart().Achse("Y").Zahlenschrift, (platform::FontSpec{"Courier", 7, true}));
    Auftrag2D.TextAuswahl = 1;
    // A copy of the whole header, so that the cancelled dialog is checked against its text and
    // colours as well as its font.
    const chart2d::Textfeld kopf = Chart().Kopf();
    cmdFont_Click(Chart());  // cancelled
    EXPECT_EQ(Chart().Kopf(), kopf);
    svc.colorDialog.answers = {RGB(9, 9, 9)};
    cmdSchriftHFarbe_Click(Chart(), d);
    EXPECT_EQ(Chart().Kopf().Hintergrund, RGB(9, 9, 9));
    EXPECT_EQ(d.Farbe(Farbknopf::cmdSchriftHFarbe, 0), RGB(9, 9, 9));
    Auftrag2D.TextAuswahl = 3;
    // With an axis title selected the button must not even open the colour dialog, so the number
    // of questions asked stays as it was.
    const size_t gefragt = svc.colorDialog.asked.size();
    cmdSchriftHFarbe_Click(Chart(), d);
    EXPECT_EQ(svc.colorDialog.asked.size(), gefragt) << "no background for an axis";
}

// Every font button asks for the text colour after the font, starting from
// the colour the text has: header, extra text, both axis titles, the curve
// labels, the marker texts and the legend. A cancelled colour keeps the font
// chosen and the colour; a cancelled font asks nothing more.
TEST_F(Beschriftungsgestaltung, FontButtonsAskTheTextColourAfterTheFont) {
    // One row per kind of text, so that the same sequence of clicks runs for the text page, the
    // curve labels, the marker texts and the legend.
    struct Fall {
        const char* name;
        void (*klick)(chart2d::Modell&);
        int auswahl;                                         // TextAuswahl for the text page
        // The pointers lead into the chart model and are read again after the clicks. This works
        // only as long as a click writes the colours in place and does not replace the objects.
        std::vector<uint32_t*> (*farben)(chart2d::Modell&);  // the text colours the button sets
        platform::FontSpec (*schrift)(chart2d::Modell&);
    };
    const Fall faelle[] = {
        {"Kopftext", cmdFont_Click, 1, [](chart2d::Modell& m) { return std::vector{&m.Kopf().Textfarbe}; },
         [](chart2d::Modell& m) { return m.Kopf().Schrift; }},
        {"Zusatztext", cmdFont_Click, 2, [](chart2d::Modell& m) { return std::vector{&m.Fuss().Textfarbe}; },
         [](chart2d::Modell& m) { return m.Fuss().Schrift; }},
        {"x-Achse", cmdFont_Click, 3, [](chart2d::Modell& m) { return std::vector{&m.Achse("X").Textfarbe}; },
         [](chart2d::Modell& m) { return m.Achse("X").Titelschrift; }},
        {"y-Achse", cmdFont_Click, 4, [](chart2d::Modell& m) { return std::vector{&m.Achse("Y").Textfarbe}; },
         [](chart2d::Modell& m) { return m.Achse("Y").Titelschrift; }},
        {"Kurvenetiketten", cmdFontLabel_Click, 0,
         [](chart2d::Modell& m) {
             std::vector<uint32_t*> v;
             for (int k = 1; k <= MaxKurven; ++k) v.push_back(&m.Beschriftung(k).Textfarbe);
             return v;
         },
         [](chart2d::Modell& m) { return m.Beschriftung(MaxKurven).Schrift; }},
        {"Markierungstexte", cmdMarkerSchrift_Click, 0,
         [](chart2d::Modell& m) {
             std::vector<uint32_t*> v;
             for (int k = ErsterMarkierungstext; k <= LetzterMarkierungstext; ++k) v.push_back(&m.Beschriftung(k).Textfarbe);
             return v;
         },
         [](chart2d::Modell& m) { return m.Beschriftung(LetzterMarkierungstext).Schrift; }},
        {"Legende", cmdLegFont_Click, 0, [](chart2d::Modell& m) { return std::vector{&m.Legende().Textfarbe}; },
         [](chart2d::Modell& m) { return m.Legende().Schrift; }},
    };
    // Remembered to show later that the font buttons change the text colour without touching the
    // colour buttons or the stored legend colour.
    const uint32_t labelFace = d.Farbe(Farbknopf::cmdLabelFColor, 0);
    const uint32_t legFace = d.Farbe(Farbknopf::cmdLegFColor, 0);
    const uint32_t legSchrift = Farben2D.FarbeLegendeSchrift;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Auftrag2D.TextAuswahl = f.auswahl;
        const std::vector<uint32_t*> farben = f.farben(Chart());
        *farben.front() = RGB(10, 20, 30);  // the first one is the start: label 1, label 26
        // Emptied for each row, so that the counts below start from zero.
        svc.colorDialog.asked.clear();
        svc.fontDialog.answers = {platform::FontSpec{"Courier", 15, true}};
        svc.colorDialog.answers = {RGB(200, 0, 0)};
        f.klick(Chart());
        // Exactly one question, opened with the colour of the first text. For a group of labels
        // the first one speaks for the rest.
        ASSERT_EQ(svc.colorDialog.asked, std::vector<uint32_t>{RGB(10, 20, 30)});
        // The answer goes to the whole group, including labels whose colour was different before.
        for (uint32_t* c : farben) EXPECT_EQ(*c, RGB(200, 0, 0));
        EXPECT_EQ(f.schrift(Chart()).name, "Courier");
        EXPECT_EQ(f.schrift(Chart()).size, 15);

        // The colour question cancelled: the font taken, the colour kept.
        svc.fontDialog.answers = {platform::FontSpec{"Times", 9}};
        svc.colorDialog.answers = {std::nullopt};
        f.klick(Chart());
        EXPECT_EQ(f.schrift(Chart()).name, "Times");
        for (uint32_t* c : farben) EXPECT_EQ(*c, RGB(200, 0, 0));
        // The font cancelled: no colour question, nothing changes.
        svc.fontDialog.answers = {std::nullopt};
        f.klick(Chart());
        // Two questions in total, one from the accepted click and one from the cancelled colour.
        // The click with the cancelled font added none.
        EXPECT_EQ(svc.colorDialog.asked.size(), 2u);
        EXPECT_EQ(f.schrift(Chart()).name, "Times");
    }
    // The colour buttons and the legend's stored colour are not the font button's.
    EXPECT_EQ(d.Farbe(Farbknopf::cmdLabelFColor, 0), labelFace);
    EXPECT_EQ(d.Farbe(Farbknopf::cmdLegFColor, 0), legFace);
    EXPECT_EQ(Farben2D.FarbeLegendeSchrift, legSchrift);

    // An axis title that follows the axes' colour starts from that colour.
    Auftrag2D.TextAuswahl = 3;
    // This value stands for following the foreground of the chart area. The dialog cannot start
    // from it, so it is given the real colour, here RGB(0, 0, 99).
    Chart().Achse("X").Textfarbe = chart2d::kWieVordergrund;
    Chart().Diagrammflaeche().Vordergrund = RGB(0, 0, 99);
    svc.colorDialog.asked.clear();
    svc.fontDialog.answers = {platform::FontSpec{"Courier", 15}};
    cmdFont_Click(Chart());
    EXPECT_EQ(svc.colorDialog.asked, std::vector<uint32_t>{RGB(0, 0, 99)});
    // The resolved colour must not be written back on cancel, or the title would stop following
    // later changes of the foreground.
    EXPECT_EQ(Chart().Achse("X").Textfarbe, chart2d::kWieVordergrund) << "cancelled: still following the axes";
}

}  // namespace
}  // namespace qirv
