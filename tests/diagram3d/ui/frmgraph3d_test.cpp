// The 3D diagram window for Peng-Robinson water, opened by the 3D set-up as
// the program opens it: what its load shows, closing and reopening, the
// layout of a narrow window, and the surface look options.
#include "diagram3d/ui/frmgraph3d.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QToolButton>
#include <cmath>
#include <filesystem>
#include <string>

#include "diagram3d/fenster3d.h"
#include "diagram3d/flaeche3d.h"
#include "graph3d_fixture.h"
#include "maus.h"

namespace qirv {
namespace {

using chart3d::Modell;

using test::Graph3D;

// Everything here is read straight after the load, before any click, so a default that changes in
// the load shows up first in this test. The expected values are starting points that later tests
// step on from, such as the 65 and 50 lines and the 25 contour levels.
TEST_F(Graph3D, TheLoadShowsTheSurfaceOfTheRequest) {
    auto& w = Oeffne(1);
    const Modell& c = Chart(w);
    EXPECT_TRUE(w.Visible());
    EXPECT_EQ(w.Caption().toStdString(), " 3D-Diagramm, Wasser");
    EXPECT_EQ(w.Left(), 7300);
    EXPECT_EQ(w.Top(), 600);
    // The computed fraction of the screen need not fall on a whole pixel, so one pixel's worth of
    // twips is allowed either way.
    EXPECT_NEAR(w.Width(), 0.65 * ui::ScreenWidthTwips(), ui::TwipsProPixel);
    EXPECT_NEAR(w.Height(), 0.77 * ui::ScreenHeightTwips(), ui::TwipsProPixel);

    // Header centred over the chart, in the size of the screen.
    EXPECT_EQ(c.Kopf().Text, "Druck p(v, T) für Wasser");
    EXPECT_EQ(c.Kopf().Schrift.size, Graph3DKopfgroesse(ui::ScreenWidthTwips() / ui::TwipsProPixel));
    EXPECT_EQ(c.Fuss().Schrift.size, c.Kopf().Schrift.size);
    const chart3d::Aufteilung a = c.Aufteilung();
    // The title box is an optional that the next lines dereference, so a missing one has to stop
    // the test here.
    ASSERT_TRUE(a.Kopf);
    // The middle of the title box is its left edge plus half its width. One unit of tolerance
    // absorbs rounding when a width is halved.
    EXPECT_NEAR(a.Kopf->Box.Links + a.Kopf->Box.Breite / 2, a.Breite / 2.0, 1);
    EXPECT_EQ(a.Kopf->Box.Oben, 25);

    // The boxes as the load leaves them, and what they set on the chart.
    for (QCheckBox* b : {w.ChkXGrid_XY, w.chkXGrid_XZ, w.chkYGrid_XY, w.chkYGrid_YZ, w.chkZGrid_XZ, w.chkZGrid_YZ,
                         w.chkXMesh, w.chkSolid, w.chkShaded, w.chkCubeFrame})
        EXPECT_TRUE(b->isChecked()) << b->objectName().toStdString();
    for (QCheckBox* b : {w.chkYMesh, w.chkFrame, w.chkIsothermenHalbe, w.chkIsochorenHalbe, w.chkZoned,
                         w.chkContoured, w.chkTransparent})
        EXPECT_FALSE(b->isChecked()) << b->objectName().toStdString();
    // A half-line box follows the line box of its own direction. chkYMesh starts off, so this one
    // is grey, while chkXMesh starts on and leaves the other usable.
    EXPECT_FALSE(w.chkIsochorenHalbe->isEnabled());
    EXPECT_TRUE(w.chkIsothermenHalbe->isEnabled());
    EXPECT_EQ(c.Achse("X").Gitter, (chart3d::Gitterebenen{true, true, false}));
    EXPECT_EQ(c.Achse("Y").Gitter, (chart3d::Gitterebenen{true, false, true}));
    EXPECT_EQ(c.Achse("Z").Gitter, (chart3d::Gitterebenen{false, true, true}));
    // Both line filters start at 1. Ticking a half-line box sets its filter to 2, and unticking it
    // sets 0, not this initial 1.
    EXPECT_EQ(c.Oberflaeche(), (chart3d::Oberflaeche{true, true, false, 1, 1}));
    // The model keeps colours with blue in the high byte, while QColor takes red, green, blue. So
    // 0xFF0000 shows on the button as QColor(0, 0, 255), and 0xC0C0C0 as 192 in all three parts.
    EXPECT_EQ(c.Erhebung(), (chart3d::Erhebung{true, true, false, 0xFF0000, 0xC0C0C0}));
    EXPECT_EQ(Knopffarbe(w.cmdVFarbe), QColor(0, 0, 255));
    EXPECT_EQ(Knopffarbe(w.cmdHFarbe), QColor(192, 192, 192));
    EXPECT_EQ(Knopffarbe(w.cmdGitterFarbe), QColor(128, 128, 128));
    // As loaded, the level count equals the number on the label LabX, 25 each. Once the counter is
    // used, the model holds one level more than the label says.
    EXPECT_EQ(c.Konturen().Stufen, 25);
    EXPECT_FALSE(c.Konturen().Zonen);
    EXPECT_EQ(c.Diagrammflaeche().Rahmen, chart3d::RahmenFlaeche);
    EXPECT_EQ(c.Chart().Rahmen, chart3d::OhneRahmen);
    EXPECT_TRUE(w.OptionSpin->isChecked());
    EXPECT_EQ(w.OptionSpin->text().toStdString(), "Rotieren");
    // The button with index 1 goes with pattern 2 in GitterMuster3D, checked further down, so
    // index and stored value differ by one.
    EXPECT_TRUE(w.opt2Gitter[1]->isChecked());
    EXPECT_EQ(w.opt2Gitter[1]->text().toStdString(), "volle Linie");
    EXPECT_TRUE(w.optSM[4]->isChecked());
    EXPECT_EQ(w.lblIsoV->text().toStdString(), "65");
    EXPECT_EQ(w.lblIsoT->text().toStdString(), "50");
    EXPECT_EQ(w.LabX->text().toStdString(), "25");
    // The leading blank belongs to the text of both boxes, so a trimmed number would fail here.
    EXPECT_EQ(w.txtTop_in_cm->text().toStdString(), " 3");
    EXPECT_EQ(w.txtWidth_in_cm->text().toStdString(), " 15");

    // The view: third angle -35, second 0, the first kept as the start.
    EXPECT_EQ(c.Blick().Dritter, -35);
    EXPECT_EQ(c.Blick().Zweiter, 0);
    // The first angle is not a fixed number in this test. The window keeps it rounded to a whole
    // degree, and "Reset" has to lead back to it.
    EXPECT_EQ(w.StartDrehung1, static_cast<int>(std::lround(c.Blick().Erster)));
    EXPECT_EQ(w.StartDrehung3, -35);

    // Axes and the grid: the Qt-free surface of the request.
    const Bereich3DDaten b = Bereich3D;
    EXPECT_EQ(c.Achse("X").Titel, "v / (m^3/kmol)");
    EXPECT_EQ(c.Achse("Y").Titel, "T / K");
    EXPECT_EQ(c.Achse("Z").Titel, "p / kPa");
    for (const char* achse : {"X", "Y", "Z"}) {
        // With the automatic off at both ends, the axis shows the range of the request instead of
        // one fitted to the data. The caloric surfaces differ in this on the Z axis.
        EXPECT_FALSE(c.Achse(achse).MinAutomatisch) << achse;
        EXPECT_FALSE(c.Achse(achse).MaxAutomatisch) << achse;
        EXPECT_EQ(c.Achse(achse).Titelschrift.name, "ARIAL");
        EXPECT_EQ(c.Achse(achse).Zahlenschrift.size, 8);
    }
    EXPECT_EQ(c.Achse("Z").Min, b.zmin);
    EXPECT_EQ(c.Achse("X").Max, b.xmax);
    // The grid is computed again with the arguments the labels show, 65 and 50, and compared as a
    // whole, so one differing node is enough to fail.
    EXPECT_EQ(c.Gitter(), CalcCurve3D(1, 65, 50, b, false));
    // The count is of intervals, and n intervals need n + 1 nodes: 65 give 66 rows, and likewise
    // 50 give 51 columns.
    EXPECT_EQ(c.Gitter().Zeilen, 66);

    // Panels hidden; every menu item has its handler, so nothing waits disabled.
    for (QWidget* p : {static_cast<QWidget*>(w.fraTabs3), static_cast<QWidget*>(w.fraCoord3Input),
                       static_cast<QWidget*>(w.fraPrintIt), static_cast<QWidget*>(w.fraSchrift)})
        EXPECT_FALSE(p->isVisible()) << p->objectName().toStdString();
    // Calling front() on an empty list would be undefined, but the streamed message is evaluated
    // only when the expectation fails, and then the list has an entry.
    EXPECT_TRUE(w.Spaeter().empty()) << w.Spaeter().front()->objectName().toStdString();
    for (QAction* a : w.Menueleiste->findChildren<QAction*>()) {
        // Separators and entries without text carry no command, so their state says nothing about
        // a handler.
        if (a->isSeparator() || a->text().isEmpty()) continue;
        EXPECT_TRUE(a->isEnabled()) << a->objectName().toStdString();
    }
    // The widgets have different classes, so the list type must be spelled out for the loop to
    // compile. The loop variable c hides the chart model c inside this loop.
    for (QWidget* c : std::initializer_list<QWidget*>{w.OptionSpin, w.OptionMove, w.OptionScale, w.cmdReset,
                                                      w.cmdZoom3D, w.cmdCoord3, w.HScroll, w.VScroll, w.cmdCloseTab,
                                                      w.chkCeilingCont, w.chkCeilingZon, w.chk2Dprojection,
                                                      w.fraCoord3Input, w.chkFrame, w.chkCubeFrame, w.cmdGitterFarbe,
                                                      w.opt2Gitter[0], w.scrVOChartArea, w.scrHChartArea})
        EXPECT_TRUE(c->isEnabled()) << c->objectName().toStdString();
    // The next line dereferences the result of the same lookup, so a missing entry has to end the
    // test here.
    ASSERT_TRUE(w.Menue("mnuBild(2)"));
    EXPECT_EQ(w.Menue("mnuBild(2)")->text().toStdString(), "... als Bildfile speichern (BMP, PNG, SVG, PDF)");
    EXPECT_EQ(w.Menue("mnuHaupt")->text().toStdString(), "&Haupmenü");
    EXPECT_EQ(w.Menue("mnuTextDesign(5)")->text().toStdString(), "z-Achsentext");
    EXPECT_TRUE(w.cmd3DHelp->isEnabled());

    // "volle Linie" on all three axes, "Vorgabe Breite" with only its width box.
    EXPECT_EQ(w.GitterMuster3D, 2);
    for (const char* achse : {"X", "Y", "Z"}) EXPECT_EQ(c.Achse(achse).Gittermuster, 2) << achse;
    // Scaling 2 fixes the width, which is why the width box takes input and the height box is
    // grey.
    EXPECT_EQ(w.DruckSkalierung3D, 2);
    EXPECT_TRUE(w.txtWidth_in_cm->isEnabled());
    EXPECT_FALSE(w.txtHeight_in_cm->isEnabled());
    EXPECT_EQ(w.TextAuswahl3D, 0);
    EXPECT_EQ(w.BildZiel3D, 0);
}

// Goes through two surface types with a given z range and two caloric ones. Each opens in a window
// of its own, so no axis setting carries over from the type before.
TEST_F(Graph3D, CoordinateCaptionsAndTheZAxisFollowTheSurfaceType) {
    struct Fall {
        int typ;
        // The order is the Y axis pair, then X, then Z. For type 1 that is T, v, p, matching the
        // axis titles Y = T, X = v, Z = p.
        const char* etiketten[6];
    } faelle[] = {
        {1, {"T(min)", "T(max)", "v(min)", "v(max)", "p(min)", "p(max)"}},
        {3, {"p(min)", "p(max)", "v(min)", "v(max)", "T(min)", "T(max)"}},
        {6, {"T(min)", "T(max)", "p(min)", "p(max)", "z(min)", "z(max)"}},
        {9, {"T(min)", "T(max)", "p(min)", "p(max)", "z(min)", "z(max)"}},
    };
    for (const Fall& f : faelle) {
        auto& w = Oeffne(f.typ);
        // The six captions sit in L[4] to L[9], hence the offset of 4 between the table and the
        // label array.
        for (int k = 0; k < 6; ++k) EXPECT_EQ(w.L[k + 4]->text().toStdString(), f.etiketten[k]) << f.typ << " L" << k + 4;
        const Modell& c = Chart(w);
        // The table has types 1 and 3 below this border and 6 and 9 above it. Below it the z
        // limits are fixed, from it on the chart finds them from the data.
        const bool kalorisch = f.typ >= 4;
        EXPECT_EQ(c.Achse("Z").MinAutomatisch, kalorisch) << f.typ;
        EXPECT_EQ(c.Achse("Z").MaxAutomatisch, kalorisch) << f.typ;
        if (kalorisch) {
            // The data range without holes, not the markers.
            chart3d::Spanne z;
            // ZBereich fills z and reports whether it found a range. Without the stop, the
            // comparisons below would run on numbers that were never set.
            ASSERT_TRUE(c.Gitter().ZBereich(z));
            EXPECT_EQ(c.Grenzen("Z").Min, z.Min) << f.typ;
            EXPECT_EQ(c.Grenzen("Z").Max, z.Max) << f.typ;
            // A surface that came out almost flat would still agree with its own limits, so the
            // spread is checked separately.
            EXPECT_GT(z.Max - z.Min, 100) << f.typ;
        }
        Schliesse();
    }
}

TEST_F(Graph3D, ClosingKeepsThePositionAndReopeningRecomputesTheSize) {
    // The size is noted before the window is moved, because reopening must give this computed size
    // and not the one the user left.
    auto& w = Oeffne(2);
    const int breite = w.Width(), hoehe = w.Height();
    w.Move(1500, 2250, 6000, 5000);
    ASSERT_TRUE(w.Unload());
    // No event loop runs between the lines of a test, so objects waiting for deletion are
    // delivered here by hand. The old window must be gone before the next one opens, and w must
    // not be used after this line.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(FensterPos.PosGraph3D.Left, 1500);
    EXPECT_EQ(FensterPos.PosGraph3D.Top, 2250);
    auto& neu = Oeffne(2);
    // Position and size go separate ways: 1500 and 2250 come back, while the 6000 by 5000 given
    // above are dropped for the size noted at the start.
    EXPECT_EQ(neu.Left(), 1500);
    EXPECT_EQ(neu.Top(), 2250);
    EXPECT_EQ(neu.Width(), breite);
    EXPECT_EQ(neu.Height(), hoehe);
}

TEST_F(Graph3D, AWindowTooNarrowOrTooLowHasNoChartAndGrowingBringsItBack) {
    auto& w = Oeffne(1);
    const int breite = ui::Width(w.Chart3D1), hoehe = ui::Height(w.Chart3D1);
    // A chart that was tiny from the beginning would make the zero sizes below meaningless, so a
    // proper size is required first.
    ASSERT_GT(breite, 3000);
    ASSERT_GT(hoehe, 2000);
    // Width and height are driven to zero one after the other, each followed by growth, so each
    // direction is seen to vanish and come back on its own.
    w.SetWidth(350);
    EXPECT_EQ(ui::Width(w.Chart3D1), 0);
    // The growth starts from the width the window really has now, which need not be the 350 asked
    // for.
    w.SetWidth(w.Width() + 7000);
    EXPECT_EQ(ui::Width(w.Chart3D1), ui::Twips(w.Innen->width()));
    w.SetHeight(680);
    EXPECT_EQ(ui::Height(w.Chart3D1), 0);
    // The same fractions as in the load, so the chart must come back to the size noted at the
    // start, give or take a pixel.
    w.Move(w.Left(), w.Top(), 0.65 * ui::ScreenWidthTwips(), 0.77 * ui::ScreenHeightTwips());
    EXPECT_NEAR(ui::Width(w.Chart3D1), breite, ui::TwipsProPixel);
    EXPECT_NEAR(ui::Height(w.Chart3D1), hoehe, ui::TwipsProPixel);
    // The chart area fills the chart below the header's strip; the panels sit
    // in its corners, the scroll bars along its edges.
    const chart3d::Flaechenlage lage = Chart(w).Lage();
    EXPECT_EQ(lage.Oben, 25);
    // The drawing area begins where the vertical bar ends, so the bar covers no part of the
    // surface.
    EXPECT_EQ(lage.Links, w.VScroll->width());
    EXPECT_EQ(lage.Oben + lage.Hoehe, w.Chart3D1->height());
    EXPECT_EQ(lage.Links + lage.Breite, w.Chart3D1->width());
    const QRect chart = w.Chart3D1->geometry();
    // These geometries are all relative to Innen, so the corners can be compared directly. Qt's
    // right and bottom are the last pixel inside, which does no harm as both sides count alike.
    EXPECT_EQ(w.fraTabs3->geometry().bottomRight(), chart.bottomRight());
    EXPECT_EQ(w.fraCoord3Input->geometry().topRight(), chart.topRight());
    EXPECT_EQ(w.HScroll->geometry().right(), chart.right());
    EXPECT_EQ(w.HScroll->geometry().top(), chart.top());
    EXPECT_EQ(w.VScroll->geometry().left(), chart.left());
    EXPECT_TRUE(w.Innen->rect().contains(w.fraTabs3->geometry()));
}

// Each box sets its own chart flag, clicked or set from code.
TEST_F(Graph3D, EachLookBoxSetsItsChartFlag) {
    auto& w = Oeffne(1);
    Modell& c = Chart(w);
    struct Fall {
        QCheckBox* box;
        // Reads the flag from the model passed in at the time of the call, so one entry serves
        // both before and after the click.
        std::function<bool(const Modell&)> flagge;
    } faelle[] = {
        {w.chkZoned, [](const Modell& m) { return m.Konturen().Zonen; }},
        {w.chkContoured, [](const Modell& m) { return m.Konturen().Linien; }},
        {w.chkShaded, [](const Modell& m) { return m.Erhebung().Schattierung; }},
        {w.chkTransparent, [](const Modell& m) { return m.Erhebung().Transparent; }},
        {w.chkSolid, [](const Modell& m) { return m.Oberflaeche().Massiv; }},
        {w.ChkXGrid_XY, [](const Modell& m) { return m.Achse("X").Gitter.XY; }},
        {w.chkXGrid_XZ, [](const Modell& m) { return m.Achse("X").Gitter.XZ; }},
        {w.chkYGrid_XY, [](const Modell& m) { return m.Achse("Y").Gitter.XY; }},
        {w.chkYGrid_YZ, [](const Modell& m) { return m.Achse("Y").Gitter.YZ; }},
        {w.chkZGrid_XZ, [](const Modell& m) { return m.Achse("Z").Gitter.XZ; }},
        {w.chkZGrid_YZ, [](const Modell& m) { return m.Achse("Z").Gitter.YZ; }},
        {w.chkXMesh, [](const Modell& m) { return m.Oberflaeche().XLinien; }},
        {w.chkYMesh, [](const Modell& m) { return m.Oberflaeche().YLinien; }},
    };
    // The boxes live on the pages of the design panel, and a hidden box could not take the mouse
    // click below.
    w.ZeigeGestaltung(0);
    for (const Fall& f : faelle) {
        const std::string name = f.box->objectName().toStdString();
        // The tab widget accepts only its own pages here, so a box must be a direct child of its
        // page, not of a frame on it.
        w.tab3DDesign->setCurrentWidget(f.box->parentWidget());
        QCoreApplication::processEvents();
        // A copy of the whole look. Comparing against it after the box is set back catches a
        // handler that also changed some other flag.
        const chart3d::Chartstand vorher = c.Stand();
        const bool war = f.box->isChecked();
        // Box and chart must agree before the click, otherwise the flip below would prove nothing.
        ASSERT_EQ(f.flagge(c), war) << name;
        // The flag is flipped with the mouse and put back from code, so both ways of changing a
        // box are tested in one pass.
        Klick(f.box);
        EXPECT_EQ(f.flagge(c), !war) << name;
        // Nothing else of the look changed.
        ui::SetChecked(f.box, war);
        EXPECT_EQ(c.Stand(), vorher) << name;
    }
    // After all the clicking the heights are still those of the load: look options must not
    // recompute or alter the surface.
    EXPECT_EQ(Chart(w).Gitter(), CalcCurve3D(1, 65, 50, Bereich3D, false));
}

TEST_F(Graph3D, LinesOffGreysTheHalfLineBoxWhichKeepsTickAndFilter) {
    auto& w = Oeffne(1);
    Modell& c = Chart(w);
    struct Gruppe {
        QCheckBox* linien;
        QCheckBox* halbe;
        // A pointer to member lets one loop check both directions. In c.Oberflaeche().*g.filter
        // the member access g.filter binds first, so no brackets are needed.
        int chart3d::Oberflaeche::*filter;
    } gruppen[] = {{w.chkXMesh, w.chkIsothermenHalbe, &chart3d::Oberflaeche::XFilter},
                   {w.chkYMesh, w.chkIsochorenHalbe, &chart3d::Oberflaeche::YFilter}};
    w.ZeigeGestaltung(6);
    for (const Gruppe& g : gruppen) {
        const std::string name = g.halbe->objectName().toStdString();
        // The X lines start on and the Y lines off. Switching them on first gives both groups the
        // same starting point.
        ui::SetChecked(g.linien, true);
        ASSERT_TRUE(g.halbe->isEnabled()) << name;
        Klick(g.halbe);
        EXPECT_TRUE(g.halbe->isChecked()) << name;
        EXPECT_EQ(c.Oberflaeche().*g.filter, 2) << name;
        Klick(g.linien);
        EXPECT_FALSE(g.linien->isChecked()) << name;
        EXPECT_FALSE(g.halbe->isEnabled()) << name;
        EXPECT_TRUE(g.halbe->isChecked()) << name;
        // Greying the box leaves the filter at 2, so the lines return with the same thinning when
        // they are switched on again.
        EXPECT_EQ(c.Oberflaeche().*g.filter, 2) << name;
        Klick(g.linien);
        EXPECT_TRUE(g.halbe->isEnabled()) << name;
        EXPECT_TRUE(g.halbe->isChecked()) << name;
        Klick(g.halbe);
        // Unticking writes 0, not the 1 that the load put there.
        EXPECT_EQ(c.Oberflaeche().*g.filter, 0) << name;
    }
}

// The counters behave in two ways: the contour levels change at once, while the line counts wait
// for a redraw button because they need a new grid.
TEST_F(Graph3D, TheCountersStepTheirLabelsWithinTheirRanges) {
    auto& w = Oeffne(1);
    Modell& c = Chart(w);
    w.ZeigeGestaltung(2);
    QCoreApplication::processEvents();
    // z cuts: the contour levels at once.
    Klick(w.UpDown1_IsoZ->Auf());
    EXPECT_EQ(w.LabX->text().toStdString(), "26");
    // n cuts make n + 1 levels: the label 26 gives 27 here, and the lower stop 1 gives 2 below.
    EXPECT_EQ(c.Konturen().Stufen, 27);
    // From 26 thirty steps down would reach -4, so the label must stop at 1.
    for (int k = 0; k < 30; ++k) w.UpDown1_IsoZ->Schritt(-1);
    EXPECT_EQ(w.LabX->text().toStdString(), "1");
    EXPECT_EQ(c.Konturen().Stufen, 2);

    // y lines: nothing until "neu zeichnen", then one more node.
    w.ZeigeGestaltung(6);
    QCoreApplication::processEvents();
    // A copy, not a reference, as it has to survive the redraw to be of any use in the comparison
    // below.
    const chart3d::Hoehengitter vorher = c.Gitter();
    Klick(w.UpDown1_IsoT->Auf());
    EXPECT_EQ(w.lblIsoT->text().toStdString(), "51");
    EXPECT_EQ(w.GitterNY, 51);
    // The label and GitterNY have moved on, but the drawn grid is still the old one until the
    // button is pressed.
    EXPECT_EQ(c.Gitter(), vorher);
    Klick(w.cmdNewDraw[1]);
    // 51 lines make 52 columns. The rows stay at 65 + 1 = 66, since the X count was not touched.
    EXPECT_EQ(c.Gitter().Spalten, 52);
    EXPECT_EQ(c.Gitter().Zeilen, 66);
    // x lines, stopped at their limits, drawn by the other button.
    for (int k = 0; k < 100; ++k) w.UpDown1_IsoV->Schritt(1);
    // From 65 a hundred steps up would give 165, and from 80 a hundred down would give -20, so the
    // range ends at 80 and 5.
    EXPECT_EQ(w.lblIsoV->text().toStdString(), "80");
    for (int k = 0; k < 100; ++k) w.UpDown1_IsoV->Schritt(-1);
    EXPECT_EQ(w.lblIsoV->text().toStdString(), "5");
    EXPECT_EQ(w.GitterNX, 5);
    Klick(w.cmdNewDraw[0]);
    // Redrawing with the new X count keeps the 51 set earlier for Y, so the two counts do not
    // reset each other.
    EXPECT_EQ(c.Gitter(), CalcCurve3D(1, 5, 51, Bereich3D, false));
}

// Each button is pressed twice, first with the dialog cancelled and then with a colour chosen, and
// both the model and the button face are checked each time.
TEST_F(Graph3D, TheColourButtonsSetTheSurfaceColoursAndShowThem) {
    auto& w = Oeffne(1);
    Modell& c = Chart(w);
    w.ZeigeGestaltung(0);
    QCoreApplication::processEvents();
    struct Fall {
        QPushButton* knopf;
        uint32_t chart3d::Erhebung::*farbe;
        uint32_t vorher;
    } faelle[] = {{w.cmdVFarbe, &chart3d::Erhebung::Vorn, 0xFF0000},
                  {w.cmdHFarbe, &chart3d::Erhebung::Hinten, 0xC0C0C0}};
    for (const Fall& f : faelle) {
        const std::string name = f.knopf->objectName().toStdString();
        // The list of questions grows with each dialog, so it is emptied to leave just the one
        // from the next click.
        svc.colorDialog.asked.clear();
        // An empty optional stands for a cancelled dialog, which must leave both the colour and
        // the button as they were.
        svc.colorDialog.answers = {std::nullopt};
        Klick(f.knopf);
        // The dialog has to open on the colour now in use, so that the user starts from it.
        ASSERT_EQ(svc.colorDialog.asked, std::vector<uint32_t>{f.vorher}) << name;
        EXPECT_EQ(c.Erhebung().*f.farbe, f.vorher) << name;
        EXPECT_EQ(Knopffarbe(f.knopf), ui::VonBGR(f.vorher)) << name;
        svc.colorDialog.answers = {0x00FF00};
        Klick(f.knopf);
        EXPECT_EQ(c.Erhebung().*f.farbe, 0x00FF00u) << name;
        EXPECT_EQ(Knopffarbe(f.knopf), QColor(0, 255, 0)) << name;
    }
}

TEST_F(Graph3D, TheHelpButtonExplainsAnEmptyChart) {
    auto& w = Oeffne(1);
    Klick(w.cmd3DHelp);
    // The message is read by index below, so exactly one must have been shown before that is
    // valid.
    ASSERT_EQ(svc.msg.shown.size(), 1u);
    EXPECT_EQ(svc.msg.shown[0].title, "Hinweis");
    EXPECT_EQ(svc.msg.shown[0].style, platform::vbOKOnly);
    // The pieces join into one string of four lines, with no line break after the last.
    EXPECT_EQ(svc.msg.shown[0].text,
              "Falls einmal im Koordinatenraum keine Funktionsfläche gezeichnet wird,\n"
              "kann das zwei Ursachen haben:\n"
              "1.) Zu wenig Speicherplatz, starten Sie das Programm neu.\n"
              "2.) Untaugliche Vorgaben für die Achsenbereiche");
}

// The window with a surface and with its design panel on each page, into
// build/bildschirmfotos/graph3d_*.png. No caption of a button or box is cut.
TEST_F(Graph3D, Screenshots) {
    namespace fs = std::filesystem;
    const fs::path ordner = fs::path(QIRV_PROGRAM_DIR).parent_path() / "bildschirmfotos";
    fs::create_directories(ordner);
    // Pending layout and paint work is done before the grab, otherwise the picture could show the
    // state before the last change. The name in the message tells which picture failed to save.
    const auto foto = [&](QWidget& w, const std::string& name) {
        QCoreApplication::processEvents();
        const QPixmap bild = w.grab();
        EXPECT_TRUE(bild.save(QString::fromStdString((ordner / (name + ".png")).string()))) << name;
    };
    for (int typ : {1, 6}) {
        auto& w = Oeffne(typ);
        foto(w, "graph3d_typ" + std::to_string(typ));
        // The window is unloaded and its deferred deletion carried out before the next type opens,
        // so each picture shows a fresh window.
        frmGraph3D::UnloadDefault();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    auto& w = Oeffne(1);
    for (int seite = 0; seite < w.tab3DDesign->count(); ++seite) {
        w.ZeigeGestaltung(seite);
        QCoreApplication::processEvents();
        for (QAbstractButton* b : w.tab3DDesign->currentWidget()->findChildren<QAbstractButton*>()) {
            // Buttons without text have no caption to be cut, and tool buttons are left out of the
            // measurement.
            if (b->text().isEmpty() || qobject_cast<QToolButton*>(b)) continue;
            // The width the caption needs is converted to pixels, the unit in which Qt reports the
            // button's width.
            EXPECT_GE(b->width(), ui::Px(ui::KnopfTextBreite(b))) << b->objectName().toStdString();
        }
        EXPECT_TRUE(w.fraTabs3->rect().contains(w.cmdCloseTab->geometry()));
        foto(w, "graph3d_gestaltung" + std::to_string(seite));
    }
    for (QWidget* panel : {static_cast<QWidget*>(w.fraCoord3Input), static_cast<QWidget*>(w.fraPrintIt),
                           static_cast<QWidget*>(w.fraSchrift)}) {
        // Each panel is shown alone, raised above its neighbours and hidden again, so it does not
        // turn up in the pictures that follow.
        panel->show();
        panel->raise();
        foto(*panel, "graph3d_" + panel->objectName().toStdString());
        panel->hide();
    }

    // The view modes: turned, moved, enlarged, a zoom box being drawn.
    Klick(w.cmdCloseTab);
    const QPoint mitte = w.Chart3D1->rect().center();
    test::Ziehe(*w.Chart3D1, mitte, mitte + QPoint(40, 16));
    foto(w, "graph3d_drehen");
    Klick(w.OptionMove);
    test::Ziehe(*w.Chart3D1, mitte, mitte + QPoint(-30, 20));
    foto(w, "graph3d_verschieben");
    Klick(w.OptionScale);
    test::Ziehe(*w.Chart3D1, mitte, mitte + QPoint(0, -30));
    foto(w, "graph3d_vergroessern");
    Klick(w.cmdZoom3D);
    // The press, the move and the release are sent one by one so that a picture can be taken
    // between them, while the zoom box is still open.
    test::Maus(*w.Chart3D1, QEvent::MouseButtonPress, mitte - QPoint(60, 40), Qt::LeftButton, Qt::LeftButton);
    test::Maus(*w.Chart3D1, QEvent::MouseMove, mitte + QPoint(50, 30), Qt::NoButton, Qt::LeftButton);
    foto(w, "graph3d_zoom");
    test::Maus(*w.Chart3D1, QEvent::MouseButtonRelease, mitte + QPoint(50, 30), Qt::LeftButton, Qt::NoButton);
    foto(w, "graph3d_gezoomt");
    Schliesse();

    // The enthalpy with the critical point, contour lines and the ceiling
    // projection; then flat; then with the coordinate panel.
    auto& h = Oeffne(6);
    Waehle(h, "mnuAddCritPoint");
    Waehle(h, "mnuAddIsobars");
    Waehle(h, "mnuAddProjection");
    Klick(h.cmdCloseTab);
    foto(h, "graph3d_zusaetze");
    Waehle(h, "mnuDiagramLook");
    // The box sits on the design panel, so the menu entry opens that first. The panel is closed
    // again after the picture to uncover the chart.
    Klick(h.chk2Dprojection);
    foto(h, "graph3d_2dansicht");
    Klick(h.cmdCloseTab);
    Klick(h.cmdCoord3);
    EXPECT_TRUE(h.fraCoord3Input->isVisible());
    foto(h, "graph3d_koordinaten");
}

}  // namespace
}  // namespace qirv
