// The 3D window's menus "&Einfügen" and "&Löschen" (critical point, contour
// lines, ceiling projection), the page "Projektion" and the coordinate panel,
// for Peng-Robinson water.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QTest>
#include <algorithm>
#include <string>

#include "diagram3d/flaeche3d.h"
#include "diagram3d/koordinaten3d.h"
#include "diagram3d/kritischerpunkt.h"
#include "diagram3d/szene.h"
#include "graph3d_fixture.h"

namespace qirv {
namespace {

using chart3d::Modell;
using test::Graph3D;

// Whether the chart's picture holds a text of one line `text`.
bool ZeigtText(const Modell& m, const std::string& text) {
    // The scene is built anew from the model, so the answer reflects what would be drawn now, not
    // a label's flag. The whole list of lines is compared: a text of two lines, one of them
    // `text`, does not count.
    const chart3d::Szene s = chart3d::BaueSzene(m);
    return std::any_of(s.Texte.begin(), s.Texte.end(),
                       [&](const chart3d::Szenentext& t) { return t.Zeilen == std::vector<std::string>{text}; });
}

// Each `typ` gets a window of its own. `Schliesse` at the end of the pass destroys it, and the
// next pass relies on that when it requires label 1 to be hidden at the start.
TEST_F(Graph3D, TheCriticalPointMarkerStandsAtTheTablesPointAndGoesWithDelete) {
    for (int typ : {1, 3, 6}) {
        auto& w = Oeffne(typ);
        const Modell& c = Chart(w);
        ASSERT_FALSE(c.Beschriftung(1).Sichtbar) << typ;
        Waehle(w, "mnuAddCritPoint");
        const chart3d::Beschriftung& b = c.Beschriftung(1);
        const auto k = KritischerPunkt3D(typ);
        ASSERT_TRUE(k) << typ;
        // Compared without tolerance: the marker has to carry the three coordinates from
        // `KritischerPunkt3D` unrounded.
        EXPECT_EQ((Punkt3D{b.X, b.Y, b.Z}), *k) << typ;
        EXPECT_EQ(b.Text, "CrP");
        EXPECT_EQ(b.Schrift, (platform::FontSpec{"ARIAL", 9, true}));
        EXPECT_TRUE(b.Sichtbar);
        EXPECT_TRUE(ZeigtText(c, "CrP")) << typ;
        EXPECT_TRUE(svc.msg.shown.empty());

        Waehle(w, "mnuDelCritPoint");
        EXPECT_FALSE(c.Beschriftung(1).Sichtbar);
        // Deleting only hides label 1. The label and its text stay in the model, so the picture
        // has to be checked separately from the text.
        EXPECT_EQ(c.Beschriftung(1).Text, "CrP");
        EXPECT_FALSE(ZeigtText(c, "CrP")) << typ;
        Schliesse();
    }
}

// For `typ` 4 the menu item answers with a message and leaves label 1 wholly as it was, hidden
// included.
TEST_F(Graph3D, OnTheCpSurfaceTheCriticalPointIsOnlyAHint) {
    auto& w = Oeffne(4);
    const Modell& c = Chart(w);
    // A copy, not a reference: a reference would follow the model, and the comparison after the
    // menu call would then compare the label with itself.
    const chart3d::Beschriftung vorher = c.Beschriftung(1);
    Waehle(w, "mnuAddCritPoint");
    ASSERT_EQ(svc.msg.shown.size(), 1u);
    EXPECT_EQ(svc.msg.shown[0].text, "am kritischen Punkt cp => unendlich");
    EXPECT_EQ(svc.msg.shown[0].title, "Hinweis");
    EXPECT_EQ(svc.msg.shown[0].style, platform::vbInformation | platform::vbOKOnly);
    EXPECT_EQ(c.Beschriftung(1), vorher);
    EXPECT_FALSE(c.Beschriftung(1).Sichtbar);
    EXPECT_FALSE(ZeigtText(c, "CrP"));
}

TEST_F(Graph3D, ContourLinesComeWithTheirPageAndDeletingLeavesTheBoxTicked) {
    auto& w = Oeffne(1);
    const Modell& c = Chart(w);
    // Another page is chosen and the panel hidden first, so that the menu item has to bring back
    // the panel as well as turn to its page.
    w.ZeigeGestaltung(0);
    w.fraTabs3->hide();
    Waehle(w, "mnuAddIsobars");
    EXPECT_TRUE(w.fraTabs3->isVisible());
    EXPECT_EQ(w.tab3DDesign->tabText(w.tab3DDesign->currentIndex()).toStdString(), "z-Schnitte");
    EXPECT_TRUE(w.chkContoured->isChecked());
    EXPECT_TRUE(c.Konturen().Linien);

    Waehle(w, "mnuDelIsobars");
    EXPECT_FALSE(c.Konturen().Linien);
    // From here box and chart disagree: the lines are off while the box is still ticked. That is
    // why it takes two clicks below to get them back, the first one only unticking the box.
    EXPECT_TRUE(w.chkContoured->isChecked());
    EXPECT_TRUE(w.fraTabs3->isVisible());
    // Unticking and ticking the box brings them back.
    Klick(w.chkContoured);
    Klick(w.chkContoured);
    EXPECT_TRUE(c.Konturen().Linien);
}

// Covers the menu item from three starting points: boxes unticked, boxes already ticked, and the
// flat view with zones on the surface, from which deleting has to restore mesh and shading.
TEST_F(Graph3D, TheCeilingProjectionComesWithItsPageAndDeletingGivesThePlain3DLook) {
    auto& w = Oeffne(1);
    const Modell& c = Chart(w);
    Waehle(w, "mnuAddProjection");
    EXPECT_TRUE(w.fraTabs3->isVisible());
    EXPECT_EQ(w.tab3DDesign->tabText(w.tab3DDesign->currentIndex()).toStdString(), "Projektion");
    EXPECT_TRUE(w.chkCeilingCont->isChecked());
    EXPECT_TRUE(w.chkCeilingZon->isChecked());
    EXPECT_EQ(c.Decke(), (chart3d::Decke{true, true}));
    // Chosen again with both boxes ticked: nothing but the page.
    w.ZeigeGestaltung(4);
    // The whole chart state is kept as a copy. If choosing the item again toggled the two ceiling
    // boxes instead of setting them, the comparison below would fail. The move to page 4
    // beforehand makes the return to page 1 visible.
    const chart3d::Chartstand stand = c.Stand();
    Waehle(w, "mnuAddProjection");
    EXPECT_EQ(w.tab3DDesign->currentIndex(), 1);
    EXPECT_EQ(c.Stand(), stand);

    // The flat view with zones and contour lines of the surface, then deleted.
    Klick(w.chk2Dprojection);
    w.ZeigeGestaltung(2);
    Klick(w.chkZoned);
    // Required here so that the zones found missing after the deletion were really removed by it
    // and not absent all along.
    ASSERT_TRUE(c.Konturen().Zonen);
    Waehle(w, "mnuDelProjection");
    EXPECT_FALSE(w.chkCeilingCont->isChecked());
    EXPECT_FALSE(w.chkCeilingZon->isChecked());
    EXPECT_EQ(c.Decke(), (chart3d::Decke{false, false}));
    EXPECT_FALSE(w.fraTabs3->isVisible());
    EXPECT_FALSE(c.Konturen().Zonen);
    EXPECT_FALSE(c.Konturen().Linien);
    EXPECT_TRUE(c.Erhebung().Netz);
    EXPECT_TRUE(c.Erhebung().Schattierung);
    // Only the two ceiling boxes follow the deletion. These three stay ticked although flat view
    // and surface zones are gone from the chart, so a box must not be read as the state of the
    // model.
    for (QCheckBox* b : {w.chk2Dprojection, w.chkZoned, w.chkShaded})
        EXPECT_TRUE(b->isChecked()) << b->objectName().toStdString();
}

// On the default surface the projection shows over the whole ceiling, over
// the surface where that lies below it, and the marker "CrP" stands on a light
// ground wherever it falls.
TEST_F(Graph3D, TheCeilingProjectionAndTheMarkerShowOverTheSurface) {
    auto& w = Oeffne(1);
    const Modell& c = Chart(w);
    const QImage vorher = w.Chart3D1->Bild();
    Waehle(w, "mnuAddProjection");
    Waehle(w, "mnuAddCritPoint");
    Klick(w.cmdCloseTab);
    const QImage nachher = w.Chart3D1->Bild();
    const chart3d::Aufteilung a = c.Aufteilung();
    QPolygonF decke;
    // The corners are taken in the order 4, 5, 7, 6 to walk round the outline of the ceiling. In
    // the order 4, 5, 6, 7 two edges would cross, and the odd-even fill below would count only
    // parts of the area.
    for (int e : {4, 5, 7, 6}) decke << QPointF(a.Ecken[static_cast<size_t>(e)].X, a.Ecken[static_cast<size_t>(e)].Y);
    const QRect r = decke.boundingRect().toRect();
    int innen = 0, anders = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            // The bounding rectangle is larger than a slanted ceiling, so each pixel is tested by
            // its centre, hence the 0.5, and skipped when that lies outside.
            if (!decke.containsPoint(QPointF(x + 0.5, y + 0.5), Qt::OddEvenFill)) continue;
            ++innen;
            const QColor p = vorher.pixelColor(x, y), q = nachher.pixelColor(x, y);
            // The differences of the three channels are summed, and the comparison adds 1 or 0. A
            // grey going from 200 to 180 gives 3 * 20 = 60 and does not count; one more step in a
            // single channel gives 61 and does.
            anders += std::abs(p.red() - q.red()) + std::abs(p.green() - q.green()) + std::abs(p.blue() - q.blue()) > 60;
        }
    // A share says little over a few pixels, so a large area is required first. With 10001 pixels
    // inside, at least 9001 must have changed to pass the 90 percent below.
    ASSERT_GT(innen, 10000);
    EXPECT_GT(anders, 0.9 * innen) << anders << " of " << innen;

    const chart3d::Szene s = chart3d::BaueSzene(c);
    const auto t = std::find_if(s.Texte.begin(), s.Texte.end(), [](const chart3d::Szenentext& t) {
        return t.Zeilen == std::vector<std::string>{"CrP"};
    });
    ASSERT_NE(t, s.Texte.end());
    // Two opposite corners of the text's box are sampled just inside its edge, to meet the ground
    // rather than the lettering. The cast cuts off the fraction: a right edge at 100.0 gives 98.5
    // and so pixel 98.
    for (auto [x, y] : {std::pair{t->Box.Links + 1, t->Box.Oben + 1}, {t->Box.Rechts() - 1.5, t->Box.Unten() - 1.5}}) {
        const QColor p = nachher.pixelColor(static_cast<int>(x), static_cast<int>(y));
        EXPECT_GT(p.lightness(), 190) << x << ", " << y << ": " << p.name().toStdString();
    }
}

// Follows the surface's zones through both states of the flat view: while it is on they obey the
// ceiling box, once it is off that box reaches the ceiling alone.
TEST_F(Graph3D, TheFlatViewShowsContourLinesAndItsZonesFollowTheCeilingBox) {
    auto& w = Oeffne(6);
    const Modell& c = Chart(w);
    w.ZeigeGestaltung(1);
    QCoreApplication::processEvents();
    Klick(w.chk2Dprojection);
    EXPECT_FALSE(c.Erhebung().Netz);
    EXPECT_FALSE(c.Erhebung().Schattierung);
    EXPECT_TRUE(c.Konturen().Linien);
    EXPECT_FALSE(c.Konturen().Zonen);
    // The flat view switches shading off in the chart but leaves its box ticked; the ticked box
    // agrees with the chart again once the flat view is left.
    EXPECT_TRUE(w.chkShaded->isChecked());

    // "mit Farbzonen" switches the ceiling's zones and the surface's.
    for (bool an : {true, false, true}) {
        // The box starts unticked, so three clicks give on, off, on. The odd number matters: the
        // box is left ticked, and the first click after the flat view has ended must switch the
        // ceiling's zones off.
        Klick(w.chkCeilingZon);
        EXPECT_EQ(c.Decke().Zonen, an);
        EXPECT_EQ(c.Konturen().Zonen, an);
    }
    w.ZeigeGestaltung(2);
    // The zones are already on through the ceiling box, which has not ticked this one. Ticking it
    // too makes the next step a real test: leaving the flat view must remove the zones against a
    // ticked box.
    Klick(w.chkZoned);
    ASSERT_TRUE(w.chkZoned->isChecked());
    ASSERT_TRUE(c.Konturen().Zonen);

    // Unticked: the surface's zones go, whatever "Farbzonen zeigen" says.
    w.ZeigeGestaltung(1);
    Klick(w.chk2Dprojection);
    EXPECT_FALSE(c.Konturen().Zonen);
    EXPECT_TRUE(w.chkZoned->isChecked());
    EXPECT_TRUE(c.Erhebung().Netz);
    EXPECT_TRUE(c.Erhebung().Schattierung);
    EXPECT_TRUE(c.Konturen().Linien);
    // Now only the ceiling follows the box.
    Klick(w.chkCeilingZon);
    EXPECT_FALSE(c.Decke().Zonen);
    EXPECT_FALSE(c.Konturen().Zonen);
    Klick(w.chkCeilingZon);
    EXPECT_TRUE(c.Decke().Zonen);
    EXPECT_FALSE(c.Konturen().Zonen);
    // The contour-line projection has its own box.
    Klick(w.chkCeilingCont);
    EXPECT_EQ(c.Decke(), (chart3d::Decke{true, true}));
    // "Schließen" hides the panel; the flags stay.
    Klick(w.cmdCloseTab);
    EXPECT_FALSE(w.fraTabs3->isVisible());
    EXPECT_EQ(c.Decke(), (chart3d::Decke{true, true}));
}

// ---- coordinate panel ----------------------------------------------------------

class Koordinatenpanel : public Graph3D {
protected:
    // The boxes are numbered from 1 and the array from 0, so box 6 goes to index 5. The order is y
    // min, y max, x min, x max, z min, z max.
    static Koordinatenfelder Felder(const frmGraph3D& w) {
        Koordinatenfelder f;
        for (int k = 1; k <= 6; ++k) f[k - 1] = w.coord3[k]->text().toStdString();
        return f;
    }
    // Sends real key events, so the boxes' filtering of keys takes part, which `setText` would
    // bypass. Selecting everything first lets the first key replace the old text instead of adding
    // to it.
    static void Tippe(QLineEdit* feld, const char* text) {
        feld->setFocus();
        feld->selectAll();
        QTest::keyClicks(feld, text);
    }
};

// Opening the panel is not a mere display: it writes the z limits of the computed surface into the
// global `Bereich3D`, and cancelling does not take them back.
TEST_F(Koordinatenpanel, OpensWithTheZLimitsTheChartShows) {
    auto& w = Oeffne(6);
    const Modell& c = Chart(w);
    ASSERT_TRUE(c.Achse("Z").MinAutomatisch);
    chart3d::Spanne daten;
    ASSERT_TRUE(c.Gitter().ZBereich(daten));
    const Bereich3DDaten vorher = Bereich3D;
    Klick(w.cmdCoord3);
    EXPECT_TRUE(w.fraCoord3Input->isVisible());
    // The surface's limits are narrowed to `float` before the comparison, because an exact match
    // against the unrounded values could fail in the last digits.
    EXPECT_EQ(Bereich3D.zmin, static_cast<float>(daten.Min));
    EXPECT_EQ(Bereich3D.zmax, static_cast<float>(daten.Max));
    // Shows that opening did the writing: had the stored minimum matched the surface beforehand,
    // the check above would hold without it.
    EXPECT_NE(Bereich3D.zmin, vorher.zmin);
    EXPECT_EQ(Bereich3D.xmax, vorher.xmax);
    EXPECT_EQ(Felder(w), Koordinatentexte(Bereich3D));
    EXPECT_EQ(w.L[8]->text().toStdString(), "z(min)");
    // The focus in the first box, its text selected.
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), w.coord3[1]);
    EXPECT_EQ(w.coord3[1]->selectedText(), w.coord3[1]->text());

    // "Abbrechen" keeps what opening took.
    const Bereich3DDaten geoeffnet = Bereich3D;
    Tippe(w.coord3[2], "700");
    Klick(w.cmdCoord3_Esc);
    EXPECT_FALSE(w.fraCoord3Input->isVisible());
    EXPECT_EQ(Bereich3D, geoeffnet);
    // The menu item opens it as well.
    Waehle(w, "mnuCoord3");
    EXPECT_TRUE(w.fraCoord3Input->isVisible());
    // The 700 typed before "Abbrechen" must be gone: the boxes are filled from the stored range
    // again, not from their last texts.
    EXPECT_EQ(Felder(w), Koordinatentexte(geoeffnet));
}

// Two kinds of refusal behave differently. A number that breaks a rule for the range restores all
// six boxes; a text that cannot be read as a usable number is named with its box and left
// standing. In both cases range, surface and open panel stay.
TEST_F(Koordinatenpanel, AnInvalidEntryIsShownAndEveryBoxRestored) {
    struct Fall {
        int box;
        const char* text;
        const char* fehler;
    } faelle[] = {
        {4, nullptr, GrenzenFolgeText},         // x max = x min
        {1, "-5", UnzulaessigerWertText},       // y min negative
    };
    auto& w = Oeffne(1);
    const Modell& c = Chart(w);
    const chart3d::Hoehengitter gitter = c.Gitter();
    Klick(w.cmdCoord3);
    const Bereich3DDaten bereich = Bereich3D;
    const Koordinatenfelder texte = Felder(w);
    for (const Fall& f : faelle) {
        svc.msg.shown.clear();
        // A valid change in another box comes first, so that the check covers the restoring of
        // boxes that were not at fault.
        Tippe(w.coord3[2], "750");
        // A null `text` means the present text of box 3, x min, which is index 2. Put into box 4
        // it makes both x limits equal, whatever range the window started with.
        Tippe(w.coord3[f.box], f.text ? f.text : texte[2].c_str());
        Klick(w.cmdCoord3_OK);
        ASSERT_EQ(svc.msg.shown.size(), 1u) << f.box;
        EXPECT_EQ(svc.msg.shown[0].text, f.fehler);
        EXPECT_EQ(svc.msg.shown[0].title, "EINGABE-FEHLER");
        EXPECT_EQ(svc.msg.shown[0].style, platform::vbCritical | platform::vbOKOnly);
        EXPECT_EQ(Felder(w), texte) << f.box;
        EXPECT_TRUE(w.fraCoord3Input->isVisible()) << f.box;
        EXPECT_EQ(Bereich3D, bereich) << f.box;
        EXPECT_EQ(c.Gitter(), gitter) << f.box;
    }
    // "nan" can only be pasted: it is no number; "1e39" lies beyond a 32-bit
    // float. Each is named with its box, which keeps it for the user to mend.
    const struct {
        int box;
        const char* text;
        const char* meldung;
    } benannt[] = {
        {5, "nan", "\"nan\" im Feld \"z(min)\" ist keine Zahl."},
        {6, "1e39", "\"1e39\" im Feld \"z(max)\" liegt außerhalb des Zahlenbereichs."},
    };
    for (const auto& f : benannt) {
        QApplication::clipboard()->setText(f.text);
        w.coord3[f.box]->setFocus();
        w.coord3[f.box]->selectAll();
        QTest::keyClick(w.coord3[f.box], Qt::Key_V, Qt::ControlModifier);
        // Makes sure the paste arrived unfiltered; otherwise the message below would be about some
        // other text.
        ASSERT_EQ(w.coord3[f.box]->text().toStdString(), f.text);
        svc.msg.shown.clear();
        Klick(w.cmdCoord3_OK);
        ASSERT_EQ(svc.msg.shown.size(), 1u);
        EXPECT_EQ(svc.msg.shown[0].text, f.meldung);
        EXPECT_EQ(svc.msg.shown[0].title, "EINGABE-FEHLER");
        // The expected texts are the original ones with just the faulty box replaced, for "nan" in
        // box 5 that is index 4.
        Koordinatenfelder getippt = texte;
        getippt[static_cast<size_t>(f.box - 1)] = f.text;
        EXPECT_EQ(Felder(w), getippt);
        EXPECT_TRUE(w.fraCoord3Input->isVisible());
        EXPECT_EQ(Bereich3D, bereich);
        EXPECT_EQ(c.Gitter(), gitter);
        // The bad text is put back by hand because the panel keeps it. Left there, "nan" would
        // still stand in box 5 when box 6 is tried, and more than one entry would be wrong.
        w.coord3[f.box]->setText(QString::fromStdString(texte[static_cast<size_t>(f.box - 1)]));
    }
}

// Follows a valid entry through its stations: boxes, `Bereich3D`, axes of the chart and the
// surface computed from the new range.
TEST_F(Koordinatenpanel, AValidEntryStoresTheRangeSetsTheAxesAndRecomputesTheSurface) {
    auto& w = Oeffne(6);
    Modell& c = Chart(w);
    Klick(w.cmdCoord3);
    Tippe(w.coord3[1], "400");
    Tippe(w.coord3[2], "700");
    Tippe(w.coord3[6], "30000");
    // Enter in a box presses "neu zeichnen".
    QTest::keyClick(w.coord3[6], Qt::Key_Return);
    EXPECT_TRUE(svc.msg.shown.empty());
    EXPECT_FALSE(w.fraCoord3Input->isVisible());
    EXPECT_EQ(Bereich3D.ymin, 400);
    EXPECT_EQ(Bereich3D.ymax, 700);
    EXPECT_EQ(Bereich3D.zmax, 30000);
    EXPECT_EQ(Bereich3D.Titel3DZ, c.Achse("Z").Titel);
    EXPECT_EQ(c.Achse("Y").Min, 400);
    EXPECT_EQ(c.Achse("Y").Max, 700);
    // The caloric z range is fixed now: the limits opening took and the new maximum.
    EXPECT_FALSE(c.Achse("Z").MinAutomatisch);
    EXPECT_FALSE(c.Achse("Z").MaxAutomatisch);
    EXPECT_EQ(c.Achse("Z").Max, 30000);
    // The surface is computed a second time here from the stored range and the window's own grid
    // counts. Equality shows that the chart holds values for the new range and not the old surface
    // under new axes.
    EXPECT_EQ(c.Gitter(), CalcCurve3D(6, w.GitterNX, w.GitterNY, Bereich3D, false));
    EXPECT_EQ(c.Gitter().Y(0), 400);

    // Closed, the panel's button no longer answers Enter.
    const Bereich3DDaten danach = Bereich3D;
    Klick(w.cmdCoord3);
    // A differing value is left in the box on purpose. If Enter still reached the closed panel's
    // button, 650 would be stored as y max; it has to remain 700.
    Tippe(w.coord3[2], "650");
    Klick(w.cmdCoord3_Esc);
    w.Chart3D1->setFocus();
    QTest::keyClick(w.Chart3D1, Qt::Key_Return);
    EXPECT_EQ(Bereich3D.ymax, danach.ymax);
    EXPECT_EQ(c.Achse("Y").Max, 700);
}

// A typed comma turns into a point at once, while a pasted one stays visible and is understood
// only when the boxes are read. Both must end as the same kind of number.
TEST_F(Koordinatenpanel, ACommaTypedOrPastedIsThePointAndLettersButEAreDropped) {
    auto& w = Oeffne(1);
    Klick(w.cmdCoord3);
    Tippe(w.coord3[3], "1,5");
    EXPECT_EQ(w.coord3[3]->text().toStdString(), "1.5");
    QApplication::clipboard()->setText("2,5");
    w.coord3[4]->setFocus();
    w.coord3[4]->selectAll();
    QTest::keyClick(w.coord3[4], Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(w.coord3[4]->text().toStdString(), "2,5");
    // Copying passes as well.
    w.coord3[3]->selectAll();
    QTest::keyClick(w.coord3[3], Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), "1.5");
    // Of the typed keys a, b and x are dropped, while digits, point, minus and both spellings of E
    // pass: "3a.bE1xe-2" becomes "3.E1e-2". The filter looks at single keys, so the result need
    // not be a number.
    Tippe(w.coord3[5], "3a.bE1xe-2");
    EXPECT_EQ(w.coord3[5]->text().toStdString(), "3.E1e-2");
    // Gives z max a value well above the 30 entered for z min further down, so the limits are in
    // order when the range is accepted.
    Tippe(w.coord3[6], "4e4");
    // "3.E1e-2" is no number: it was read as far as "3.E1".
    Klick(w.cmdCoord3_OK);
    ASSERT_EQ(svc.msg.shown.size(), 1u);
    EXPECT_EQ(svc.msg.shown[0].text, "\"3.E1e-2\" im Feld \"z(min)\" ist keine Zahl.");
    EXPECT_EQ(w.coord3[4]->text().toStdString(), "2,5") << "what was typed stays";
    svc.msg.shown.clear();
    Tippe(w.coord3[5], "3.E1");
    Klick(w.cmdCoord3_OK);
    EXPECT_TRUE(svc.msg.shown.empty());
    // 1.5 and 2.5 have exact binary forms, so these limits can be compared without tolerance, also
    // against the grid's first x value.
    EXPECT_EQ(Bereich3D.xmin, 1.5f);
    EXPECT_EQ(Bereich3D.xmax, 2.5f);
    EXPECT_EQ(Bereich3D.zmin, 30.f);
    EXPECT_EQ(Bereich3D.zmax, 4e4f);
    EXPECT_EQ(Chart(w).Gitter().X(0), 1.5);
}

// Esc belongs to the panel opened last, even while the focus is in a box of the other one.
TEST_F(Koordinatenpanel, EscClosesThePanelOpenedLast) {
    auto& w = Oeffne(1);
    Klick(w.cmdCoord3);
    QTest::keyClick(w.coord3[2], Qt::Key_Escape);
    EXPECT_FALSE(w.fraCoord3Input->isVisible());

    Klick(w.cmdCoord3);
    Waehle(w, "mnuDiagramLook");
    EXPECT_TRUE(w.fraTabs3->isVisible());
    QTest::keyClick(w.coord3[1], Qt::Key_Escape);
    EXPECT_FALSE(w.fraTabs3->isVisible());
    EXPECT_TRUE(w.fraCoord3Input->isVisible());
    QTest::keyClick(w.coord3[1], Qt::Key_Escape);
    // Closing the design panel does not hand Esc back to the coordinate panel. It stays open until
    // its button is pressed again, which claims the key although the panel is already showing.
    EXPECT_TRUE(w.fraCoord3Input->isVisible());
    // Opened again, the panel takes Esc back.
    Klick(w.cmdCoord3);
    QTest::keyClick(w.coord3[1], Qt::Key_Escape);
    EXPECT_FALSE(w.fraCoord3Input->isVisible());
}

}  // namespace
}  // namespace qirv
