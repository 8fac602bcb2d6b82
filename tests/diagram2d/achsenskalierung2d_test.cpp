// Grid, tick and number spacings of the axes and the six spacing fields of the
// design dialog: manual and automatic, with the fields' number reading.
#include "diagram2d/achsenskalierung2d.h"

#include <gtest/gtest.h>

#include "diagram2d/achsengestaltung2d.h"
#include "diagram2d/fenster2d.h"
#include "fenster2d_fixture.h"
#include "core/numtext.h"
#include "session/programm.h"

namespace qirv {
namespace {

using chart2d::Abstandsart;
using gst::Element;
using gst::Feld;

// Works on the chart and the design dialog together: a spacing counts as applied when the chart
// holds it, and as shown when the field's text gives it.
class Skalierung : public test::Fenster2DTest {
protected:
    Gestaltungsdialog& d = Gestaltung2D();
    // The order is x before y, for grid, then ticks, then numbers. The expected lists further down
    // rely on it, so a new field has to be added to both.
    std::vector<std::string> Felder() const {
        std::vector<std::string> t;
        for (Feld f : {Feld::txtXGridValue, Feld::txtYGridValue, Feld::txtXTickValue, Feld::txtYTickValue,
                       Feld::txtXZiffValue, Feld::txtYZiffValue})
            t.push_back(d.Text(f, 0));
        return t;
    }
    // True needs the six fields enabled together. A false result shows only that at least one of
    // them is locked, not which.
    bool FelderFrei() const {
        bool frei = true;
        for (Element e : {Element::txtXGridValue, Element::txtYGridValue, Element::txtXTickValue,
                          Element::txtYTickValue, Element::txtXZiffValue, Element::txtYZiffValue})
            frei = frei && d.Freigegeben(e, 0);
        return frei;
    }
};

TEST_F(Skalierung, OtherModesChangeNeitherChartNorFields) {
    d.SetzeText(Feld::txtXGridValue, 0, "7");
    // The snapshot is taken after typing, so whatever the typed 7 itself did is already in it and
    // only the mode call is measured.
    const chart2d::Chartstand vorher = Chart().Stand();
    const auto felder = Felder();
    // The modes used elsewhere are 0 for automatic and 1 for manual. 2 and -1 lie just outside
    // them on either side and have to be ignored.
    for (int modus : {2, -1}) {
        SetzeAchsenSkalierung(seite, modus);
        EXPECT_TRUE(Chart().Stand() == vorher) << modus;
        EXPECT_EQ(Felder(), felder) << modus;
    }
}

TEST_F(Skalierung, ManualTakesTheGridFieldsAndFixesTheTicksWhereTheyWere) {
    SetzeAchsenSkalierung(seite, 0);
    EXPECT_FALSE(FelderFrei());
    // Read while the automatic mode is on, because the manual mode is expected to freeze exactly
    // these values.
    const double xTicks = Chart().Abstand("X", Abstandsart::Ticks);
    const double yTicks = Chart().Abstand("Y", Abstandsart::Ticks);
    // Typed while the mode is still automatic. The call with mode 1 is what carries the text into
    // the chart.
    d.SetzeText(Feld::txtXGridValue, 0, "0.25");
    SetzeAchsenSkalierung(seite, 1);
    EXPECT_TRUE(FelderFrei());
    const chart2d::Achse& x = Chart().Achse("X");
    EXPECT_EQ(x.Gitter, (chart2d::Abstand{0.25, false}));
    // The ticks stay where the automatic mode put them (and their boxes show).
    EXPECT_EQ(x.Ticks, (chart2d::Abstand{xTicks, false}));
    EXPECT_EQ(Chart().Achse("Y").Ticks, (chart2d::Abstand{yTicks, false}));
    // Only grid and ticks become fixed. The number spacings stay automatic on both axes.
    EXPECT_TRUE(x.Zahlen.Automatisch);
    EXPECT_TRUE(Chart().Achse("Y").Zahlen.Automatisch);
    EXPECT_DOUBLE_EQ(Chart().Abstand("X", Abstandsart::Gitter), 0.25);
}

// A spacing box whose text is no number sets no spacing (it gave the chart 0,
// or 0.5 of " ,5x"); leaving the box names the text, and the box shows the
// spacing in effect again. A decimal comma is the point.
TEST_F(Skalierung, ASpacingBoxWithoutANumberKeepsTheSpacingAndIsNamedOnLeaving) {
    // An empty field has a message of its own. Other bad texts are quoted unchanged, including the
    // leading blank of " .5x".
    const struct {
        const char* text;
        const char* meldung;
    } faelle[] = {
        {"", "Das Feld \"Gitter-Abstand, Y-Achse\" ist leer: es braucht eine Zahl."},
        {"abc", "\"abc\" im Feld \"Gitter-Abstand, Y-Achse\" ist keine Zahl."},
        {" .5x", "\" .5x\" im Feld \"Gitter-Abstand, Y-Achse\" ist keine Zahl."},
    };
    for (const auto& f : faelle) {
        // Emptied per case, so that the count of one box further down belongs to this case alone.
        svc.msg.shown.clear();
        // A spacing of 12.5 typed and in force.
        SetzeAchsenSkalierung(seite, 0);
        // Going to automatic and back to manual gives the three cases the same start: "12,5" is
        // read as 12.5, whatever the case before left behind.
        d.SetzeText(Feld::txtYGridValue, 0, "12,5");
        SetzeAchsenSkalierung(seite, 1);
        ASSERT_EQ(Chart().Achse("Y").Gitter, (chart2d::Abstand{12.5, false}));
        d.SetzeText(Feld::txtYGridValue, 0, f.text);
        // Applying the manual mode again with the bad text must neither change the spacing nor
        // open a box. The message belongs to leaving the field.
        SetzeAchsenSkalierung(seite, 1);
        EXPECT_EQ(Chart().Achse("Y").Gitter, (chart2d::Abstand{12.5, false})) << f.text;
        EXPECT_TRUE(svc.msg.shown.empty()) << "no box while typing";
        // False reports that the text was rejected. By then the box has been shown and the field
        // rewritten to " 12.5", with the leading blank of the number format.
        EXPECT_FALSE(Abstandsfeld_Verlassen(Chart(), d, Feld::txtYGridValue));
        ASSERT_EQ(svc.msg.shown.size(), 1u);
        EXPECT_EQ(svc.msg.shown[0].text, f.meldung);
        EXPECT_EQ(svc.msg.shown[0].title, "EINGABE-FEHLER");
        EXPECT_EQ(d.Text(Feld::txtYGridValue, 0), " 12.5");
        EXPECT_EQ(Chart().Achse("Y").Gitter, (chart2d::Abstand{12.5, false}));
    }
    // No mode call is needed here: while the manual mode is on, typing a valid number reaches the
    // chart at once, and leaving the field then returns true.
    d.SetzeText(Feld::txtYGridValue, 0, "2,5");
    EXPECT_EQ(Chart().Achse("Y").Gitter, (chart2d::Abstand{2.5, false}));
    EXPECT_TRUE(Abstandsfeld_Verlassen(Chart(), d, Feld::txtYGridValue));
}

TEST_F(Skalierung, AutomaticThenManualKeepsTheSpacingsTheChartChose) {
    // A range is written as xmin, ymin, xmax, ymax. The second case has a negative start and a
    // very narrow y range, the third a logarithmic x axis from 1 to 100000.
    const std::pair<Achsenbereich, bool> faelle[] = {{{0, 0, 100, 100}, false}, {{-3.5f, 0.001f, 7.25f, 0.0042f}, false},
                                                     {{1, 1, 1e5f, 1e3f}, true}};
    for (const auto& [bereich, log] : faelle) {
        Diagramm2D.AktBereich = bereich;
        SetzeAchsenBereich(seite);
        Chart().Achse("X").Logarithmisch = log;
        SetzeAchsenSkalierung(seite, 0);
        // Abstand gives the spacing in effect in either mode, while Achse().Gitter holds the
        // stored value together with its automatic flag.
        const double x = Chart().Abstand("X", Abstandsart::Gitter), y = Chart().Abstand("Y", Abstandsart::Gitter);
        EXPECT_EQ(d.Text(Feld::txtXGridValue, 0), Str(x));
        SetzeAchsenSkalierung(seite, 1);
        EXPECT_FALSE(Chart().Achse("X").Gitter.Automatisch);
        // The manual mode takes the grid from the field's text, so equality here means that the
        // way from number to text and back loses nothing.
        EXPECT_DOUBLE_EQ(Chart().Abstand("X", Abstandsart::Gitter), x) << bereich.xmax;
        EXPECT_DOUBLE_EQ(Chart().Abstand("Y", Abstandsart::Gitter), y) << bereich.ymax;
    }
}

TEST_F(Skalierung, AutomaticModeWritesAPointWhateverTheSystemSeparator) {
    Prog.Dezimaltrennzeichen = ',';
    Diagramm2D.AktBereich = {0, 0, 1, 0.03f};
    SetzeAchsenBereich(seite);
    SetzeAchsenSkalierung(seite, 0);
    // In the order of Felder: x from 0 to 1 gets ten steps of .1, y from 0 to 0.03 gets six steps
    // of .005. The texts keep the point although the separator is a comma.
    EXPECT_EQ(Felder(), (std::vector<std::string>{" .1", " .005", " .1", " .005", " .1", " .005"}));
    // ... which the manual mode reads back.
    SetzeAchsenSkalierung(seite, 1);
    EXPECT_DOUBLE_EQ(Chart().Achse("Y").Gitter.Wert, 0.005);
}

}  // namespace
}  // namespace qirv
