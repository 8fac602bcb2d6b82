// The 3D window's view: the mouse modes, the box zoom, the view scroll bars
// and "Reset", for Peng-Robinson water.
#include <gtest/gtest.h>

#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <cmath>
#include <string>
#include <vector>

#include "diagram3d/blicksteuerung.h"
#include "diagram3d/fenster3d.h"
#include "graph3d_fixture.h"
#include "maus.h"

namespace qirv {
namespace {

using chart3d::Blick;
using chart3d::Modell;
using test::Graph3D;
using test::Maus;
using test::Ziehe;

// The action map a mouse mode should have, as a vector to compare with the chart's. The local copy
// matters: begin and end must come from one object, not from two separate calls.
std::vector<chart3d::Aktionseintrag> KarteFuer(int modus) {
    const auto a = EinrichtungFuer(modus).Aktionen;
    return {a.begin(), a.end()};
}

// The middle of a part of a scroll bar (an arrow, the track beside the thumb).
QPoint Teil(QScrollBar* s, QStyle::SubControl teil) {
    // The option is filled by hand because QScrollBar keeps its own function for this protected.
    // Range, value and steps all count, since the style works out the thumb and the track beside
    // it from them.
    QStyleOptionSlider opt;
    opt.initFrom(s);
    opt.subControls = QStyle::SC_All;
    opt.orientation = s->orientation();
    opt.minimum = s->minimum();
    opt.maximum = s->maximum();
    opt.sliderPosition = s->sliderPosition();
    opt.sliderValue = s->value();
    opt.singleStep = s->singleStep();
    opt.pageStep = s->pageStep();
    opt.upsideDown = s->invertedAppearance();
    // The style also reads the direction from this state flag. Without it a horizontal bar could
    // be measured as a vertical one.
    if (s->orientation() == Qt::Horizontal) opt.state |= QStyle::State_Horizontal;
    return s->style()->subControlRect(QStyle::CC_ScrollBar, &opt, teil, s).center();
}

class Ansicht3D : public Graph3D {
protected:
    // The window's chart: its middle, and the view with a turn and a box zoom.
    static QPoint Mitte(frmGraph3D& w) { return w.Chart3D1->rect().center(); }
    // Draws a box of 80 by 60 pixels round the middle. Zoom mode must already be armed with
    // cmdZoom3D, otherwise this is an ordinary drag of the current mode.
    static void BoxZoom(frmGraph3D& w) {
        const QPoint m = Mitte(w);
        Maus(*w.Chart3D1, QEvent::MouseButtonPress, m - QPoint(40, 30), Qt::LeftButton, Qt::LeftButton);
        // A move has no button that caused it, so Qt expects NoButton first and the held button in
        // the second place.
        Maus(*w.Chart3D1, QEvent::MouseMove, m, Qt::NoButton, Qt::LeftButton);
        Maus(*w.Chart3D1, QEvent::MouseMove, m + QPoint(40, 30), Qt::NoButton, Qt::LeftButton);
        Maus(*w.Chart3D1, QEvent::MouseButtonRelease, m + QPoint(40, 30), Qt::LeftButton, Qt::NoButton);
    }
};

TEST_F(Ansicht3D, EachOptionSetsUpItsActionMapAndScrollBars) {
    auto& w = Oeffne(1);
    const Modell& c = Chart(w);
    EXPECT_EQ(w.Mausmodus, ModusDrehen);
    struct Fall {
        QRadioButton* option;
        int modus;
        // Enlarging has just one direction, so the horizontal bar is switched off in that mode and
        // on in the other two.
        bool h;
    } faelle[] = {{w.OptionScale, ModusVergroessern, false},
                  {w.OptionMove, ModusVerschieben, true},
                  {w.OptionSpin, ModusDrehen, true}};
    // The window starts in rotate mode, so that option comes last. This way each click really
    // changes the mode.
    for (const Fall& f : faelle) {
        // A bar off its middle is centred again.
        w.VScroll->setValue(w.VScroll->value() + 35);
        Klick(f.option);
        const std::string name = f.option->text().toStdString();
        EXPECT_EQ(w.Mausmodus, f.modus) << name;
        EXPECT_EQ(c.Aktionen(), KarteFuer(f.modus)) << name;
        EXPECT_EQ(w.HScroll->isEnabled(), f.h) << name;
        EXPECT_TRUE(w.VScroll->isEnabled()) << name;
        EXPECT_EQ(w.VScroll->value(), BildlaufMitte(w.VScroll->minimum(), w.VScroll->maximum())) << name;
        // The old value must follow the bar to the middle, because the next movement is measured
        // from it. Otherwise the view would jump by the 35 set above.
        EXPECT_EQ(w.VScrollAlt, w.VScroll->value()) << name;
        EXPECT_FALSE(w.VScrollZieht) << name;
    }
}

TEST_F(Ansicht3D, DraggingInRotateModeTurnsTheViewWithinItsLimits) {
    auto& w = Oeffne(1);
    const Modell& c = Chart(w);
    const Blick start = c.Blick();
    const QPoint m = Mitte(w);
    Ziehe(*w.Chart3D1, m, m + QPoint(40, 20));
    // Half a degree per pixel: 40 pixels to the right add 20 to the third angle, and 20 down add
    // 10 to the first.
    EXPECT_DOUBLE_EQ(c.Blick().Dritter, start.Dritter + 20);
    EXPECT_DOUBLE_EQ(c.Blick().Erster, start.Erster + 10);
    // 400 pixels down would add 200 degrees, so the first angle must stop at 120. The same way up
    // would lead to -80 and stops at 0.
    Ziehe(*w.Chart3D1, m + QPoint(0, -200), m + QPoint(0, 200));
    EXPECT_EQ(c.Blick().Erster, 120);
    Ziehe(*w.Chart3D1, m + QPoint(0, 200), m + QPoint(0, -200), 8);
    EXPECT_EQ(c.Blick().Erster, 0);
    EXPECT_EQ(c.Blick().Zweiter, 0);

    // "Rotieren" holds angles that came from elsewhere to the same limits.
    Chart(w).Blick().Erster = 150;
    Chart(w).Blick().Zweiter = 30;
    // Rotate mode is already on, and clicking a checked radio button changes nothing, so the way
    // leads through another mode first.
    Klick(w.OptionScale);
    Klick(w.OptionSpin);
    EXPECT_EQ(c.Blick().Erster, 120);
    EXPECT_EQ(c.Blick().Zweiter, 0);
}

TEST_F(Ansicht3D, ABoxZoomComesBackToTheModeBeforeWithTheDefaultPointer) {
    // The mode to return to has to be remembered when the zoom is armed, so all three are tried,
    // each in a window of its own.
    for (const int modus : {ModusVerschieben, ModusVergroessern, ModusDrehen}) {
        auto& w = Oeffne(1);
        const Modell& c = Chart(w);
        QRadioButton* option = modus == ModusVerschieben    ? w.OptionMove
                               : modus == ModusVergroessern ? w.OptionScale
                                                            : w.OptionSpin;
        Klick(option);
        Klick(w.cmdZoom3D);
        EXPECT_TRUE(w.ZoomAktiv);
        EXPECT_EQ(w.Mausmodus, ModusZoom);
        EXPECT_EQ(svc.cursor.pointer, platform::PointerCross);
        EXPECT_EQ(c.Aktionen(), KarteFuer(ModusZoom));
        // With both bars off, the view cannot be shifted while a zoom box is awaited.
        EXPECT_FALSE(w.HScroll->isEnabled());
        EXPECT_FALSE(w.VScroll->isEnabled());

        BoxZoom(w);
        EXPECT_GT(c.Blick().Skalierung, 2) << modus;
        EXPECT_FALSE(w.ZoomAktiv);
        EXPECT_TRUE(option->isChecked()) << modus;
        EXPECT_EQ(w.Mausmodus, modus);
        EXPECT_EQ(c.Aktionen(), KarteFuer(modus)) << modus;
        EXPECT_EQ(svc.cursor.pointer, platform::PointerDefault);
        EXPECT_TRUE(w.VScroll->isEnabled());
        // Dragging works as before the zoom.
        const Blick vorher = c.Blick();
        // A restored button alone would not prove that the mode works, so a real drag must change
        // the view again.
        Ziehe(*w.Chart3D1, Mitte(w), Mitte(w) + QPoint(10, 20));
        EXPECT_NE(c.Blick(), vorher) << modus;
        Schliesse();
    }
}

TEST_F(Ansicht3D, AnyReleaseEndsAnArmedZoomEvenWithoutABox) {
    auto& w = Oeffne(1);
    const Modell& c = Chart(w);
    Klick(w.cmdZoom3D);
    Klick(w.cmdZoom3D);  // pressed twice: the mode before stays rotate
    // The right button draws no box, yet its release must disarm the zoom. The scale stays at 1,
    // as nothing was enlarged.
    Maus(*w.Chart3D1, QEvent::MouseButtonPress, Mitte(w), Qt::RightButton, Qt::RightButton);
    Maus(*w.Chart3D1, QEvent::MouseButtonRelease, Mitte(w), Qt::RightButton, Qt::NoButton);
    EXPECT_FALSE(w.ZoomAktiv);
    EXPECT_EQ(w.Mausmodus, ModusDrehen);
    EXPECT_TRUE(w.OptionSpin->isChecked());
    EXPECT_EQ(c.Aktionen(), KarteFuer(ModusDrehen));
    EXPECT_EQ(c.Blick().Skalierung, 1);
    EXPECT_EQ(svc.cursor.pointer, platform::PointerDefault);
}

// A click on an arrow of a view scroll bar moves the view as a drag of 5
// pixels along the bar does, a click on the track as one of 30.
TEST_F(Ansicht3D, ScrollBarClicksReplayDragsOfTheirLength) {
    struct Fall {
        bool waagrecht;
        QStyle::SubControl teil;
        QPoint zug;
    } faelle[] = {
        {false, QStyle::SC_ScrollBarAddLine, {0, 5}},
        {false, QStyle::SC_ScrollBarSubPage, {0, -30}},
        {true, QStyle::SC_ScrollBarAddLine, {5, 0}},
        {true, QStyle::SC_ScrollBarAddPage, {30, 0}},
    };
    auto& w = Oeffne(1);
    const Modell& c = Chart(w);
    const Blick start = c.Blick();
    std::vector<Blick> blicke;
    for (const Fall& f : faelle) {
        const std::string fall = std::to_string(f.waagrecht) + " " + std::to_string(f.zug.x() + f.zug.y());
        Klick(w.cmdReset);
        // After a reset the bars stand in their middle. Their values serve here as the starting
        // point of the drag on the chart, in pixels, so one step on a bar equals one pixel of
        // mouse travel.
        const QPoint mitte(w.HScroll->value(), w.VScroll->value());
        Ziehe(*w.Chart3D1, mitte, mitte + f.zug, 1);
        const Blick maus = c.Blick();
        // If the drag did nothing, a scroll bar that did nothing as well would pass the comparison
        // below.
        ASSERT_NE(maus, start) << fall;

        Klick(w.cmdReset);
        ASSERT_EQ(c.Blick(), start);
        QScrollBar* s = f.waagrecht ? w.HScroll : w.VScroll;
        QTest::mouseClick(s, Qt::LeftButton, Qt::NoModifier, Teil(s, f.teil));
        EXPECT_EQ(c.Blick(), maus) << fall;
        EXPECT_EQ(QPoint(w.HScroll->value(), w.VScroll->value()), mitte + f.zug) << fall;
        EXPECT_EQ(w.HScrollAlt, w.HScroll->value()) << fall;
        EXPECT_EQ(w.VScrollAlt, w.VScroll->value()) << fall;
        // A click is a complete drag, begun and ended at once, so neither bar may think it is
        // still being pulled.
        EXPECT_FALSE(w.HScrollZieht || w.VScrollZieht) << fall;
        blicke.push_back(maus);
    }
    // The drags of 5 and -30 pixels lie 35 apart, which is 17.5 degrees. For the horizontal pair,
    // 30 and 5 lie 25 apart, so 12.5 degrees.
    EXPECT_DOUBLE_EQ(blicke[0].Erster - blicke[1].Erster, 0.5 * 35);
    EXPECT_DOUBLE_EQ(blicke[3].Dritter - blicke[2].Dritter, 0.5 * 25);
}

// Dragging the thumb turns the view while it moves; the drag ends where the
// value settles when the thumb is let go.
TEST_F(Ansicht3D, AThumbDragTurnsTheViewAsItMovesAndEndsAtTheRelease) {
    auto& w = Oeffne(1);
    const Modell& c = Chart(w);
    const Blick start = c.Blick();
    QScrollBar* s = w.VScroll;
    const int alt = s->value();
    const QPoint griff = Teil(s, QStyle::SC_ScrollBarSlider);
    Maus(*s, QEvent::MouseButtonPress, griff, Qt::LeftButton, Qt::LeftButton);
    Maus(*s, QEvent::MouseMove, griff + QPoint(0, 40), Qt::NoButton, Qt::LeftButton);
    const int position = s->sliderPosition();
    ASSERT_GT(position, alt);
    // The value stays put while the thumb is held and just the slider position moves, so the view
    // has to follow the position and not the value.
    EXPECT_EQ(s->value(), alt);
    EXPECT_TRUE(w.VScrollZieht);
    EXPECT_EQ(w.VScrollAlt, alt);
    EXPECT_DOUBLE_EQ(c.Blick().Erster, start.Erster + 0.5 * (position - alt));
    Maus(*s, QEvent::MouseButtonRelease, griff + QPoint(0, 40), Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(s->value(), position);
    EXPECT_FALSE(w.VScrollZieht);
    EXPECT_EQ(w.VScrollAlt, position);
    // The same angle as before the release: letting go must not apply the distance a second time.
    EXPECT_DOUBLE_EQ(c.Blick().Erster, start.Erster + 0.5 * (position - alt));
    EXPECT_EQ(c.Blick().Dritter, start.Dritter);
}

TEST_F(Ansicht3D, InEnlargeModeOnlyTheVerticalBarScalesTheView) {
    auto& w = Oeffne(1);
    const Modell& c = Chart(w);
    Klick(w.OptionScale);
    ASSERT_FALSE(w.HScroll->isEnabled());
    QTest::mouseClick(w.VScroll, Qt::LeftButton, Qt::NoModifier, Teil(w.VScroll, QStyle::SC_ScrollBarSubLine));
    // 5 pixels up enlarge by 2^(5/100).
    EXPECT_NEAR(c.Blick().Skalierung, std::exp2(0.05), 1e-12);
    // The third angle is still the start value, so the bar that turns the view in rotate mode
    // merely scales it here.
    EXPECT_EQ(c.Blick().Dritter, StartDrehung3Wert);
}

TEST_F(Ansicht3D, ResetGivesTheStartViewAndRotateModeBack) {
    auto& w = Oeffne(1);
    const Modell& c = Chart(w);
    const Blick start = c.Blick();
    ASSERT_EQ(start.Dritter, -35);
    // The stored start angle is a whole number, and this exact comparison needs the view to begin
    // on a whole degree too.
    ASSERT_EQ(start.Erster, w.StartDrehung1);
    // Turning, zooming, moving and a click on the track disturb each part of the view. Ending in
    // enlarge mode also leaves the horizontal bar off, so the reset has to switch it back on.
    Ziehe(*w.Chart3D1, Mitte(w), Mitte(w) + QPoint(60, -30));
    Klick(w.cmdZoom3D);
    BoxZoom(w);
    Klick(w.OptionMove);
    Ziehe(*w.Chart3D1, Mitte(w), Mitte(w) + QPoint(25, 15));
    QTest::mouseClick(w.HScroll, Qt::LeftButton, Qt::NoModifier, Teil(w.HScroll, QStyle::SC_ScrollBarAddPage));
    Klick(w.OptionScale);
    ASSERT_NE(c.Blick(), start);
    // The pointer is set to the cross by hand, because the finished zoom has already restored it
    // and the reset would have nothing to prove.
    svc.cursor.pointer = platform::PointerCross;

    Klick(w.cmdReset);
    EXPECT_EQ(c.Blick(), start);
    EXPECT_TRUE(w.OptionSpin->isChecked());
    EXPECT_EQ(w.Mausmodus, ModusDrehen);
    EXPECT_EQ(c.Aktionen(), KarteFuer(ModusDrehen));
    EXPECT_TRUE(w.HScroll->isEnabled());
    EXPECT_EQ(w.HScroll->value(), BildlaufMitte(w.HScroll->minimum(), w.HScroll->maximum()));
    EXPECT_EQ(svc.cursor.pointer, platform::PointerDefault);
}

}  // namespace
}  // namespace qirv
