// Grid, tick and number spacings of the axes and the six spacing fields of the
// design dialog: manual and automatic, with the fields' number reading.
#include "diagram2d/achsenskalierung2d.h"

#include <gtest/gtest.h>

#include "diagram2d/fenster2d.h"
#include "fenster2d_fixture.h"
#include "core/numtext.h"
#include "session/programm.h"

namespace qirv {
namespace {

using chart2d::Abstandsart;
using gst::Element;
using gst::Feld;

class Skalierung : public test::Fenster2DTest {
protected:
    Gestaltungsdialog& d = Gestaltung2D();
    std::vector<std::string> Felder() const {
        std::vector<std::string> t;
        for (Feld f : {Feld::txtXGridValue, Feld::txtYGridValue, Feld::txtXTickValue, Feld::txtYTickValue,
                       Feld::txtXZiffValue, Feld::txtYZiffValue})
            t.push_back(d.Text(f, 0));
        return t;
    }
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
    const chart2d::Chartstand vorher = Chart().Stand();
    const auto felder = Felder();
    for (int modus : {2, -1}) {
        SetzeAchsenSkalierung(seite, modus);
        EXPECT_TRUE(Chart().Stand() == vorher) << modus;
        EXPECT_EQ(Felder(), felder) << modus;
    }
}

TEST_F(Skalierung, ManualTakesTheGridFieldsAndFixesTheTicksWhereTheyWere) {
    SetzeAchsenSkalierung(seite, 0);
    EXPECT_FALSE(FelderFrei());
    const double xTicks = Chart().Abstand("X", Abstandsart::Ticks);
    const double yTicks = Chart().Abstand("Y", Abstandsart::Ticks);
    d.SetzeText(Feld::txtXGridValue, 0, "0.25");
    SetzeAchsenSkalierung(seite, 1);
    EXPECT_TRUE(FelderFrei());
    const chart2d::Achse& x = Chart().Achse("X");
    EXPECT_EQ(x.Gitter, (chart2d::Abstand{0.25, false}));
    // The ticks stay where the automatic mode put them (and their boxes show).
    EXPECT_EQ(x.Ticks, (chart2d::Abstand{xTicks, false}));
    EXPECT_EQ(Chart().Achse("Y").Ticks, (chart2d::Abstand{yTicks, false}));
    EXPECT_TRUE(x.Zahlen.Automatisch);
    EXPECT_TRUE(Chart().Achse("Y").Zahlen.Automatisch);
    EXPECT_DOUBLE_EQ(Chart().Abstand("X", Abstandsart::Gitter), 0.25);
}

TEST_F(Skalierung, GridFieldWithoutANumberGivesZero) {
    for (const char* text : {"", "abc", " ,5x"}) {
        SetzeAchsenSkalierung(seite, 0);
        d.SetzeText(Feld::txtYGridValue, 0, text);
        SetzeAchsenSkalierung(seite, 1);
        const double erwartet = std::string(text) == " ,5x" ? 0.5 : 0;
        EXPECT_EQ(Chart().Achse("Y").Gitter, (chart2d::Abstand{erwartet, false})) << text;
    }
}

TEST_F(Skalierung, AutomaticThenManualKeepsTheSpacingsTheChartChose) {
    const std::pair<Achsenbereich, bool> faelle[] = {{{0, 0, 100, 100}, false}, {{-3.5f, 0.001f, 7.25f, 0.0042f}, false},
                                                     {{1, 1, 1e5f, 1e3f}, true}};
    for (const auto& [bereich, log] : faelle) {
        Diagramm2D.AktBereich = bereich;
        SetzeAchsenBereich(seite);
        Chart().Achse("X").Logarithmisch = log;
        SetzeAchsenSkalierung(seite, 0);
        const double x = Chart().Abstand("X", Abstandsart::Gitter), y = Chart().Abstand("Y", Abstandsart::Gitter);
        EXPECT_EQ(d.Text(Feld::txtXGridValue, 0), Str(x));
        SetzeAchsenSkalierung(seite, 1);
        EXPECT_FALSE(Chart().Achse("X").Gitter.Automatisch);
        EXPECT_DOUBLE_EQ(Chart().Abstand("X", Abstandsart::Gitter), x) << bereich.xmax;
        EXPECT_DOUBLE_EQ(Chart().Abstand("Y", Abstandsart::Gitter), y) << bereich.ymax;
    }
}

TEST_F(Skalierung, AutomaticModeWritesAPointWhateverTheSystemSeparator) {
    Prog.Dezimaltrennzeichen = ',';
    Diagramm2D.AktBereich = {0, 0, 1, 0.03f};
    SetzeAchsenBereich(seite);
    SetzeAchsenSkalierung(seite, 0);
    EXPECT_EQ(Felder(), (std::vector<std::string>{" .1", " .005", " .1", " .005", " .1", " .005"}));
    // ... which the manual mode reads back.
    SetzeAchsenSkalierung(seite, 1);
    EXPECT_DOUBLE_EQ(Chart().Achse("Y").Gitter.Wert, 0.005);
}

}  // namespace
}  // namespace qirv
