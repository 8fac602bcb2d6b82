// The coordinate range typed into the design dialog: reading and judging the
// four fields, refusing values that are not finite as 32-bit floats, both
// coordinate groups, and the menu that opens the coordinates page.
#include "diagram2d/koordinaten2d.h"

#include <gtest/gtest.h>

#include <limits>

#include "fenster2d_fixture.h"
#include "session/sitzung.h"
#include "support/diagramm2d_fake.h"

namespace qirv {
namespace {

// Each field is wholly a number (a decimal comma the point) as a 32-bit float;
// a text that is not ("650.5abc" was 650.5, "" and "nan" were 0), or a number
// beyond that range ("1e39"), is named by its field before any range is
// judged, the first such field in order.
TEST(Koordinaten, FieldsAreWhollyNumbersJudgedAsA32BitFloat) {
    const float inf = std::numeric_limits<float>::infinity();
    struct Fall {
        std::array<std::string, 4> felder;
        Bereichsurteil urteil;
        Achsenbereich bereich;  // xmin, ymin, xmax, ymax when valid
        int feld = -1;          // KeineZahl: the field named
        ZahlGrund grund = ZahlGrund::Gelesen;
    } faelle[] = {
        {{"1.5E3", "2e3", "-1", " 1"}, Bereichsurteil::Gueltig, {1500, -1, 2000, 1}},
        {{" 250", "650,5", "0", "1,5"}, Bereichsurteil::Gueltig, {250, 0, 650.5f, 1.5f}},
        {{"-3.4e38", "3.4e38", "0", "1"}, Bereichsurteil::Gueltig, {-3.4e38f, 0, 3.4e38f, 1}},
        {{" 250", "650.5abc", "0", "1,5"}, Bereichsurteil::KeineZahl, {}, 1, ZahlGrund::KeineZahl},
        {{"0", "100", "", "1"}, Bereichsurteil::KeineZahl, {}, 2, ZahlGrund::Leer},
        {{"nan", "100", "inf", "1"}, Bereichsurteil::KeineZahl, {}, 0, ZahlGrund::KeineZahl},
        {{"", "", "", ""}, Bereichsurteil::KeineZahl, {}, 0, ZahlGrund::Leer},
        // No number comes before a wrong order.
        {{"5", "5", "0", "1.2.3"}, Bereichsurteil::KeineZahl, {}, 3, ZahlGrund::KeineZahl},
        {{"5", "5", "0", "1"}, Bereichsurteil::Reihenfolge, {}},
        {{"300", "200", "0", "1"}, Bereichsurteil::Reihenfolge, {}},
        {{"0", "1", "2", "-2"}, Bereichsurteil::Reihenfolge, {}},
        {{"0", "1e39", "0", "1"}, Bereichsurteil::KeineZahl, {}, 1, ZahlGrund::Bereich},
        {{"0", "1", "-1e39", "1"}, Bereichsurteil::KeineZahl, {}, 2, ZahlGrund::Bereich},
        {{"0", "1", "0", "1e400"}, Bereichsurteil::KeineZahl, {}, 3, ZahlGrund::Bereich},
        {{"0", "1", "1e-50", "1"}, Bereichsurteil::KeineZahl, {}, 2, ZahlGrund::Bereich},
        // In field order, and before a wrong order.
        {{"1e39", "1", "0", "1"}, Bereichsurteil::KeineZahl, {}, 0, ZahlGrund::Bereich},
        {{"5", "5", "1e39", "1.2.3"}, Bereichsurteil::KeineZahl, {}, 2, ZahlGrund::Bereich},
    };
    for (const Fall& f : faelle) {
        const Bereichspruefung p = PruefeBereich(f.felder);
        EXPECT_EQ(p.Urteil, f.urteil) << f.felder[0] << " " << f.felder[1];
        if (f.urteil == Bereichsurteil::Gueltig) {
            EXPECT_EQ(p.Bereich, f.bereich) << f.felder[0];
        }
        if (f.urteil == Bereichsurteil::KeineZahl) {
            EXPECT_EQ(p.Feld, f.feld) << f.felder[0];
            EXPECT_EQ(p.Grund, f.grund) << f.felder[0];
        }
    }
    EXPECT_FALSE(Koordinatenwert("1e39"));
    EXPECT_EQ(Koordinatenwert(" 1.5E3"), 1500.f);
    EXPECT_NE(Koordinatenwert("3.4028235e38"), inf);
}

class Koordinatenseite : public test::Fenster2DTest {
protected:
    void Tippe(gst::Feld gruppe, std::array<const char*, 4> t) {
        for (int i = 1; i <= 4; ++i) Gestaltung2D().SetzeText(gruppe, i, t[static_cast<size_t>(i - 1)]);
    }
    std::array<std::string, 4> Felder(gst::Feld gruppe) const {
        std::array<std::string, 4> f;
        for (int i = 1; i <= 4; ++i) f[static_cast<size_t>(i - 1)] = Gestaltung2D().Text(gruppe, i);
        return f;
    }
};

// A number beyond the 32-bit range is named as such with its field (it got
// "Eingabewert nicht im gültigen Bereich"); the fields keep what was typed and
// nothing is stored.
TEST_F(Koordinatenseite, ANumberBeyondTheRangeIsNamedAndNothingIsStored) {
    Diagramm2D.AktBereich = {-10, 0.5f, 250, 1e6f};
    Diagramm2D.DiagrammTyp = 5;
    const Diagramm2DAnfrage vorher = Diagramm2D;
    const Bereichsvorgaben vorgaben = Diagramm.BereichsVorgabe;
    const double xmax = Chart().Achse("X").Max;
    const struct {
        std::array<const char*, 4> felder;
        const char* meldung;
    } faelle[] = {
        {{"0", "1e39", "0", "1"}, "\"1e39\" im Feld \"x(max)\" liegt außerhalb des Zahlenbereichs."},
        {{"-1e39", "1", "0", "1"}, "\"-1e39\" im Feld \"x(min)\" liegt außerhalb des Zahlenbereichs."},
        {{"0", "1", "0", "1e999"}, "\"1e999\" im Feld \"y(max)\" liegt außerhalb des Zahlenbereichs."},
    };
    for (const auto& f : faelle) {
        svc.msg.shown.clear();
        Tippe(gst::Feld::coord, f.felder);
        EXPECT_FALSE(PruefeYBereich(seite));
        ASSERT_EQ(svc.msg.shown.size(), 1u);
        EXPECT_EQ(svc.msg.shown[0].text, f.meldung);
        EXPECT_EQ(svc.msg.shown[0].title, "EINGABE-FEHLER");
        EXPECT_EQ(svc.msg.shown[0].style, 16);
        EXPECT_EQ(Diagramm2D, vorher);
        EXPECT_EQ(Diagramm.BereichsVorgabe, vorgaben);
        EXPECT_EQ(Chart().Achse("X").Max, xmax);
        EXPECT_EQ(Felder(gst::Feld::coord),
                  (std::array<std::string, 4>{f.felder[0], f.felder[1], f.felder[2], f.felder[3]}));
    }
}

// The general page's group: the same check on its own fields; the
// coordinates page's frame and fields are not touched.
TEST_F(Koordinatenseite, GeneralPageGroupIsCheckedOnItsOwnFields) {
    test::GestaltungAufnahme gst;
    Laden();
    Diagramm2D.DiagrammTyp = 1;
    Tippe(gst::Feld::coord, {"1", "2", "3", "4"});
    Tippe(gst::Feld::Tabcoord, {"0.1", "5", "10", "8000"});
    gst.log.clear();
    EXPECT_TRUE(PruefeYBereich(seite, gst::Feld::Tabcoord));
    EXPECT_EQ(Diagramm2D.AktBereich, (Achsenbereich{0.1f, 10, 5, 8000}));
    EXPECT_EQ(Diagramm2D.StdBereich, Diagramm2D.AktBereich);
    EXPECT_EQ(std::tuple(Diagramm.BereichsVorgabe.pMax, Diagramm.BereichsVorgabe.pMin), std::tuple(8000.f, 10.f));
    EXPECT_EQ(Chart().Achse("Y").Max, 8000);
    EXPECT_TRUE(gst.Mit("fraCoordInput").empty());
    EXPECT_EQ(gst.Text(gst::Feld::coord, 1), "1");

    Tippe(gst::Feld::Tabcoord, {"7", "7", "0", "1"});
    gst.log.clear();
    EXPECT_FALSE(PruefeYBereich(seite, gst::Feld::Tabcoord));
    EXPECT_EQ(Felder(gst::Feld::Tabcoord), (std::array<std::string, 4>{" .1", " 5", " 10", " 8000"}));
    EXPECT_EQ(gst.Text(gst::Feld::coord, 1), "1");
    EXPECT_EQ(gst.Mit("optScaling_Click").size(), 4u);
}

TEST_F(Koordinatenseite, MenuOpensTheCoordinatesPageWithTheCurrentRange) {
    test::GestaltungAufnahme gst;
    Laden();
    Diagramm2D.AktBereich = {200, -5, 600.25f, 8000};
    gst.speicher.FormGST_Show(1);
    gst.log.clear();
    mnuCoord_Click();
    EXPECT_EQ(gst.log, (std::vector<std::string>{"FormGST_Hide(1)", "coord(1) sichtbar", "coord(2) sichtbar",
                                                 "coord(3) sichtbar", "coord(4) sichtbar", "coord(2) =  600.25",
                                                 "coord(1) =  200", "coord(4) =  8000", "coord(3) = -5",
                                                 "FormGST_Show(6)", "Abbruch cmdCoordGST_Close", "Fokus coord(1)"}));
    EXPECT_EQ(gst.speicher.Seite(), 6);
    EXPECT_TRUE(gst.speicher.Sichtbar());
    EXPECT_FALSE(gst.speicher.Verborgen(gst::Rahmen::fraCoordInput));

    // A valid input hides the page's frame.
    Tippe(gst::Feld::coord, {"250", "500", "0", "10"});
    EXPECT_TRUE(PruefeYBereich(seite));
    EXPECT_TRUE(gst.speicher.Verborgen(gst::Rahmen::fraCoordInput));
}

}  // namespace
}  // namespace qirv
