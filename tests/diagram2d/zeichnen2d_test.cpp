// The draw command over a replaced curve engine: the boxes for each status,
// the two branches of the coexistence projections, the once-per-run isochore
// hint, the slot refusal, the extra values, the status-bar line, and when the
// fitting tool may rebuild the window.
#include "diagram2d/zeichnen2d.h"

#include <gtest/gtest.h>

#include "session/sitzung.h"
#include "core/state.h"
#include "curves/engine/kurvenwerte.h"
#include "diagram2d/gestaltung2d.h"
#include "diagram2d/kurvenslots.h"
#include "fenster2d_fixture.h"
#include "support/diagramm2d_fake.h"

namespace qirv {
namespace {

using test::Ergebnis;
using test::Strecke;

// Fixture for the draw command. A test scripts the engine through rechner.antworten, presses the
// button with Zeichne(), then reads the results from the engine's call log, the boxes in
// svc.msg.shown, the chart series and the global Graph2D, Diagramm2D and KurvenAnfrage.
class Zeichnen : public test::Fenster2DTest {
protected:
    void Zeichne() { cmdDraw_Click(seite); }
};

// Checks the status table alone, without a window. What the command then does with each message is
// tested in EveryStatusEndsTheCommandOrAddsTheCurve.
TEST(Statusmeldungen, EachStatusHasItsBoxAndEndsOrGoesOn) {
    struct Fall {
        int status;
        // Matters for status 2 only: with it set, the triple-point warning is dropped and the row
        // expects no box.
        bool nurV;
        const char* titel;  // nullptr: no box
        // Goes with the title: 16 for "ABBRUCH" and "Ausführung nicht möglich", 48 for "WARNUNG",
        // 64 for "Hinweis".
        int stil;
        const char* text;
        // True where the command must stop without adding the curve, here for -2, -1, 3 and 4;
        // after the other boxes drawing goes on.
        bool ende;
    } faelle[] = {
        {-2, false, "ABBRUCH", 16, "\r\nNotiz", true},
        {-1, false, "ABBRUCH", 16, "Es ist ein kritischer Fehler aufgetreten:\r\nNotiz", true},
        {2, false, "WARNUNG", 48, "Es wurde teilweise bei T < T(Trip.P.) gerechnet! (Tripelpunkt)\r\n(=> Optionen)", false},
        {2, true, nullptr, 0, "", false},
        {3, false, "Ausführung nicht möglich", 16, "keine kritische Dichte verfügbar", true},
        {4, false, "Ausführung nicht möglich", 16, "Konnoden nur für T < T(cr), p < p(cr)\r\nund v <> v(cr) möglich.",
         true},
        {5, false, "Hinweis", 64,
         "Die Kurvenberechnung wurde abgebrochen.\r\nMöglicherweise wurde die VL-Koexistenzkurve erreicht.\r\n\r\n"
         "Kontrollieren Sie durch Einfügen der Koexistenzkurve.",
         false},
        {10, false, "WARNUNG", 48,
         "Kurve befindet sich nicht im eingestellten Koordinatenfenster\r\n\r\nVergrößern Sie das Koordinatenfenster.",
         false},
        {0, false, nullptr, 0, "", false},
        {1, false, nullptr, 0, "", false},
    };
    for (const Fall& f : faelle) {
        // The note is passed for each status, but only -2 and -1 carry it in their text, so the
        // other rows also prove that it does not leak in.
        const auto m = MeldungFuerStatus(f.status, "Notiz", f.nurV);
        // Rows without a title expect an empty result; their style, text and end flag are only
        // fillers and are not compared.
        if (!f.titel) {
            EXPECT_FALSE(m) << f.status;
            continue;
        }
        ASSERT_TRUE(m) << f.status;
        EXPECT_EQ(*m, (Statusmeldung{f.text, f.titel, f.stil, f.ende})) << f.status;
    }
}

// Runs the statuses through the whole command. Status 10 is left to the next test, where it meets
// the out-of-window flag.
TEST_F(Zeichnen, EveryStatusEndsTheCommandOrAddsTheCurve) {
    struct Fall {
        int status;
        bool nurV;
        int boxen;
        int kurven;
    } faelle[] = {{-2, false, 1, 0}, {-1, false, 1, 0}, {2, false, 1, 1}, {2, true, 0, 1}, {3, false, 1, 0},
                  {4, false, 1, 0},  {5, false, 1, 1},  {0, false, 0, 1}, {1, false, 0, 1}};
    for (const Fall& f : faelle) {
        // A new window for each row, so that the counts of boxes and curves start at zero and do
        // not add up over the table.
        Laden();
        seite.SetzeText("StatusBar2", "");
        Modell.NurVPhase = f.nurV;
        // Only -2 comes back without points. For -1, 3 and 4 the engine delivers 12 points, so the
        // expected count of 0 in the series shows that the status, not an empty curve, stopped the
        // drawing.
        rechner.antworten = {Ergebnis(Strecke(f.status == -2 ? 0 : 12, 10, 10, 90, 90), f.status, "Notiz")};
        Zeichne();
        EXPECT_EQ(static_cast<int>(svc.msg.shown.size()), f.boxen) << f.status;
        EXPECT_EQ(Graph2D.AnzahlKurven, f.kurven) << f.status;
        EXPECT_EQ(Chart().Reihe(1, 1).Punktzahl(), f.kurven ? 12 : 0) << f.status;
        // The status bar was emptied before the draw, so text in it means that this draw wrote it;
        // that must happen exactly when a curve was added.
        EXPECT_EQ(seite.Text("StatusBar2").empty(), f.kurven == 0) << f.status;
    }
}

TEST_F(Zeichnen, OutOfWindowBoxComesBeforeTheStatusTenBoxAndTheCurveIsAdded) {
    // The last argument is the out-of-window flag, which is separate from the status. With both
    // set, each brings its own box.
    rechner.antworten = {Ergebnis(Strecke(12, 200, 200, 300, 300), KurveAusserhalb, "", true)};
    Zeichne();
    ASSERT_EQ(svc.msg.shown.size(), 2u);
    EXPECT_EQ(svc.msg.shown[0].text, KurveAusserhalbText);
    EXPECT_EQ(svc.msg.shown[0].title, "WARNUNG");
    EXPECT_EQ(svc.msg.shown[0].style, 48);
    EXPECT_EQ(svc.msg.shown[1].text.rfind("Kurve befindet sich nicht", 0), 0u);
    EXPECT_EQ(Graph2D.AnzahlKurven, 1);
    EXPECT_EQ(Chart().Reihe(1, 1).Punktzahl(), 12);

    // The flag with another status: the first box only.
    svc.msg.shown.clear();
    rechner.antworten = {Ergebnis(Strecke(12, 200, 200, 300, 300), KurveNormal, "", true)};
    Zeichne();
    EXPECT_EQ(Boxen(), std::vector<std::string>{"WARNUNG"});
    // The window was not reloaded, so this curve joins the first one.
    EXPECT_EQ(Graph2D.AnzahlKurven, 2);
}

// For codes 6, 7, 12, 27 and 106 a request with EtaV = 0 makes one press compute two curves. Any
// other EtaV in the table, or codes 8 and 5, gives a single curve.
TEST_F(Zeichnen, CoexistenceProjectionsDrawLiquidThenVapourBranch) {
    struct Fall {
        int code;
        double etaV;
        int kurven;
    } faelle[] = {{6, 0, 2}, {7, 0, 2}, {12, 0, 2}, {27, 0, 2}, {106, 0, 2},
                  {6, 0.5, 1}, {6, 1, 1}, {8, 0, 1}, {5, 0, 1}};
    for (const Fall& f : faelle) {
        Laden();
        rechner.aufrufe.clear();
        Diagramm2D.DiagrammTyp = f.code;
        Diagramm2D.KurvenArt = 5;
        KurvenAnfrage.EtaV = f.etaV;
        // The different lengths, 10 and 20 points, tell the branches apart in the chart. Where one
        // curve is expected, the second answer is not asked for.
        rechner.antworten = {Ergebnis(Strecke(10, 5, 5, 50, 50)), Ergebnis(Strecke(20, 5, 5, 50, 50))};
        Zeichne();
        ASSERT_EQ(static_cast<int>(rechner.aufrufe.size()), f.kurven) << f.code;
        EXPECT_EQ(Graph2D.AnzahlKurven, f.kurven) << f.code;
        if (f.kurven == 2) {
            EXPECT_EQ(rechner.aufrufe[0].EtaV, 0);
            EXPECT_EQ(rechner.aufrufe[1].EtaV, 1);
            EXPECT_EQ(Chart().Reihe(1, 1).Punktzahl(), 10) << "liquid branch in the lower slot";
            EXPECT_EQ(Chart().Reihe(1, 2).Punktzahl(), 20);
            EXPECT_EQ(Chart().Reihe(1, 1).Legendentext.rfind("K.1 (L) ", 0), 0u) << f.code;
            EXPECT_EQ(Chart().Reihe(1, 2).Legendentext.rfind("K.2 (V) ", 0), 0u) << "each branch its own legend text";
            // The request is left at the vapour branch. The repeated press at the end of this test
            // depends on that: EtaV is no longer 0, so nothing is doubled.
            EXPECT_EQ(KurvenAnfrage.EtaV, 1);
        } else {
            EXPECT_EQ(KurvenAnfrage.EtaV, f.etaV) << f.code;
        }
    }
    // Pressed again with the same request: only the vapour branch.
    Laden();
    Diagramm2D.DiagrammTyp = 6;
    KurvenAnfrage.EtaV = 0;
    Zeichne();
    rechner.aufrufe.clear();
    Zeichne();
    EXPECT_EQ(rechner.aufrufe.size(), 1u);
    // Two curves from the first press and one from the second.
    EXPECT_EQ(Graph2D.AnzahlKurven, 3);
}

TEST_F(Zeichnen, IsochoreHintOncePerRunBeforeTheCurveIsComputed) {
    Diagramm2D.KurvenArt = 3;
    ASSERT_TRUE(Hinweis.IsochorenHinweis);
    // A start value no expected count equals: if the engine were never called, the check for 1
    // would fail.
    size_t boxenBeimRechnen = 99;
    // Records how many boxes had been shown at the moment the engine computes, which is how the
    // test sees the order of hint and computation.
    rechner.beimRechnen = [&] { boxenBeimRechnen = svc.msg.shown.size(); };
    Zeichne();
    ASSERT_EQ(svc.msg.shown.size(), 1u);
    EXPECT_EQ(boxenBeimRechnen, 1u);
    EXPECT_EQ(svc.msg.shown[0].title, "einmaliger Hinweis");
    EXPECT_EQ(svc.msg.shown[0].style, 48);
    const std::string& t = svc.msg.shown[0].text;
    EXPECT_EQ(t.rfind("Empfehlung:\r\nFügen Sie anschließend", 0), 0u);
    EXPECT_EQ(t.substr(t.size() - 18), "\r\nQIRV-HTML-Hilfe.");
    EXPECT_FALSE(Hinweis.IsochorenHinweis);
    // Another window of the same run: no hint.
    Laden();
    Zeichne();
    EXPECT_TRUE(svc.msg.shown.empty());
    // Not for other curve kinds.
    Hinweis.IsochorenHinweis = true;
    // The flag was set again just before, so a missing hint now comes from the curve kind and not
    // from a hint already used up. The flag must also survive this draw.
    Diagramm2D.KurvenArt = 1;
    Zeichne();
    EXPECT_TRUE(svc.msg.shown.empty());
    EXPECT_TRUE(Hinweis.IsochorenHinweis);
}

TEST_F(Zeichnen, TwentyFifthCurveIsComputedThenRefusedAndTheStatusBarStays) {
    // Fills all 24 slots; the engine's default answer is enough for a curve.
    for (int i = 1; i <= 24; ++i) Zeichne();
    ASSERT_EQ(Graph2D.AnzahlKurven, 24);
    const std::string status = seite.Text("StatusBar2");
    EXPECT_EQ(status.rfind("   K.24  ", 0), 0u);
    // Snapshot of the whole chart state, so that any trace of the refused curve would show up in
    // the comparison below.
    const chart2d::Chartstand vorher = Chart().Stand();
    Zeichne();
    // 25 calls for 24 curves: the slot is asked for only after the engine has computed.
    EXPECT_EQ(rechner.aufrufe.size(), 25u);
    EXPECT_EQ(Boxen(), std::vector<std::string>{"WARNUNG"});
    EXPECT_EQ(seite.Text("StatusBar2"), status);
    EXPECT_TRUE(Chart().Stand() == vorher);
    EXPECT_EQ(Graph2D.AnzahlKurven, 24);
}

TEST_F(Zeichnen, CurveOfFifteenHundredPointsKeepsExtraValuesUpToTwelveHundred) {
    // Fills the second column with stale values. A command that failed to write the extra values
    // would leave 5 at point 1200 instead of -1200.
    for (int i = 0; i <= MaxZusatzPunkt; ++i) Graph2D.KurvenZusatzwert(1, i, 1) = 5;
    rechner.antworten = {Ergebnis(Strecke(1500, 1, 1, 99, 99))};
    Zeichne();
    EXPECT_EQ(Chart().Reihe(1, 1).Punktzahl(), 1500);
    // Index 0 holds no point's values but the kinds of the two columns, temperature and pressure;
    // the values of the curve's points follow from there.
    EXPECT_EQ(Graph2D.KurvenZusatzwert(1, 0, 0), ZusatzTemperatur);
    EXPECT_EQ(Graph2D.KurvenZusatzwert(1, 0, 1), ZusatzDruck);
    EXPECT_EQ(Graph2D.KurvenZusatzwert(1, 1200, 0), 1200);
    EXPECT_EQ(Graph2D.KurvenZusatzwert(1, 1200, 1), -1200);
}

TEST_F(Zeichnen, ThirdSlotGetsItsStatusLineLegendLabelAndColour) {
    Graph2D.FarbVorwahl = platform::RGB(10, 20, 30);
    // Two draws occupy slots 1 and 2, so the curve under test lands in slot 3.
    Zeichne();
    Zeichne();
    rechner.antworten = {Ergebnis(Strecke(10, 5, 5, 50, 50), KurveNormal, "Notiz")};
    Zeichne();
    // The description: the engine's note and, for a code without texts of its own, the model's name.
    EXPECT_EQ(seite.Text("StatusBar2"), "   K.3    Notiz ");
    EXPECT_EQ(Graph2D.KurvenInfo[3], "   K.3    Notiz ");
    EXPECT_EQ(Graph2D.KurvenFarbe[3], platform::RGB(10, 20, 30));
    // The legend has only the slot's number here, without the "(L)" or "(V)" that the coexistence
    // branches get.
    EXPECT_EQ(Chart().Reihe(1, 3).Legendentext, "K.3 ");
    EXPECT_EQ(Gestaltung2D().Text(gst::Feld::txtLegend, 3), "K.3 ");
    EXPECT_EQ(Chart().Beschriftung(3).Text, "3");
    EXPECT_TRUE(Chart().Beschriftung(3).Sichtbar);
    EXPECT_TRUE(seite.Freigegeben("mnuDelLabels"));
    EXPECT_TRUE(Gestaltung2D().TabAn(gst::Tabs::tabKurven, 2));
    EXPECT_TRUE(seite.Sichtbar("txtFarbeStatusbar2"));
    EXPECT_EQ(seite.Farbe("txtFarbeStatusbar2"), platform::RGB(10, 20, 30));
    EXPECT_EQ(seite.Text("txtFarbeStatusbar2"), "");
}

TEST_F(Zeichnen, RunPassesThePresetsAndTakesTheFieldsTheCurveSet) {
    // The presets are floats and the request is compared with double literals. 310.5, 2000.25 and
    // 0.5 are exact in binary, so the equality checks hold without a tolerance.
    Vorgabe = {310.5f, 2000.25f, 0.5f};
    KurvenErgebnis e = Ergebnis(Strecke(10, 5, 5, 50, 50));
    // The engine may hand back a changed request; the command must copy these fields into
    // Diagramm2D after the run.
    e.AnfrageNeu.KurvenArt = 7;
    e.AnfrageNeu.TGrenzeLo = 250;
    rechner.antworten = {e};
    Zeichne();
    ASSERT_EQ(rechner.aufrufe.size(), 1u);
    EXPECT_EQ(rechner.aufrufe[0].T, 310.5);
    EXPECT_EQ(rechner.aufrufe[0].p, 2000.25);
    EXPECT_EQ(rechner.aufrufe[0].v, 0.5);
    EXPECT_EQ(Diagramm2D.KurvenArt, 7);
    EXPECT_EQ(Diagramm2D.TGrenzeLo, 250);
}

TEST_F(Zeichnen, CurveWithoutPointsGivesItsSlotBackSilently) {
    rechner.antworten = {Ergebnis(Strecke(0, 0, 0, 0, 0))};
    Zeichne();
    EXPECT_TRUE(svc.msg.shown.empty());
    EXPECT_EQ(Graph2D.AnzahlKurven, 0);
    // The first slot has index 0 here, while KurvenInfo and KurvenFarbe keep slot 3 at index 3.
    EXPECT_TRUE(Graph2D.KurveFrei[0]);
    EXPECT_EQ(seite.Text("StatusBar2"), "");
}

TEST_F(Zeichnen, TieLineIsDrawnTwiceAsWide) {
    Kurven.KonnodeModus = true;
    Zeichne();
    EXPECT_EQ(Chart().Reihe(1, 1).Linie.Breite, 2);
    EXPECT_EQ(Gestaltung2D().Text(gst::Feld::Label39, 1), "2");
    Kurven.KonnodeModus = false;
    // Drawn in the same window, so this is slot 2; the double width must not carry over once the
    // mode is off.
    Zeichne();
    EXPECT_EQ(Chart().Reihe(1, 2).Linie.Breite, 1);
}

// The fitting tool rebuilds the window only while it shows the fitting graph.
TEST_F(Zeichnen, FittingToolIsPressedOnlyForItsOwnGraph) {
    test::AnpassungAufnahme fit;
    struct Fall {
        bool fitGraph, geladen;
        int gedrueckt;
    } faelle[] = {{false, true, 0}, {true, false, 0}, {true, true, 1}};
    // Both conditions are needed: the tool loaded and the window showing the fitting graph. The
    // press count is reset for each row.
    for (const Fall& f : faelle) {
        fit.gedrueckt = 0;
        fit.geladen = f.geladen;
        Graph2D.FitGraph = f.fitGraph;
        Zeichne();
        EXPECT_EQ(fit.gedrueckt, f.gedrueckt) << f.fitGraph << f.geladen;
    }
    // The last row set FitGraph to true, so the false below can only come from the loading.
    Laden();
    EXPECT_FALSE(Graph2D.FitGraph) << "a new window holds no fitting graph";
}

}  // namespace
}  // namespace qirv
