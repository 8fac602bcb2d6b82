/*
 * Joins the chart widget to its model: the widget registers as the model's view, paints through
 * MaleChart and turns a mouse drag into new axis ranges. While ziehen_ is set, anfang_ and ende_
 * hold the raw drag points, and Ecken clamps them for both the drawing and the zoom. The mouse
 * signals go out after the widget's own handling, so a listener already finds the new ranges.
 */
#include "diagram2d/ui/chart2d.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>


namespace qirv {
namespace {

constexpr int kMindestZoom = 3;  // pixels

}  // namespace

Chart2D::Chart2D(QWidget* parent) : ChartFlaeche(parent) { modell_.SetzeAnsicht(this); }

// Runs before the members are destroyed, so the model never keeps a pointer to a view that is
// gone.
Chart2D::~Chart2D() { modell_.SetzeAnsicht(nullptr); }

void Chart2D::Neuzeichnen() { Veraltet(); }

void Chart2D::Zeichne(QPainter& p, const QRectF& ziel) const { MaleChart(p, ziel, modell_); }

void Chart2D::MaleDarueber(QPainter& p) const {
    if (!ziehen_) return;
    const auto [a, b] = Ecken();
    p.setPen(QPen(Qt::black, 1, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(QPointF(a) + QPointF(0.5, 0.5), QPointF(b) + QPointF(0.5, 0.5)));
}

// The corners of the zoom rectangle, held inside the plot area.
std::pair<QPoint, QPoint> Chart2D::Ecken() const {
    const auto z = modell_.Aufteilung().Zeichenflaeche;
    auto halte = [&](QPoint q) {
        // Rounds inward, so a corner cannot leave the plot area: edges at 60.4 and 500.7 allow 61
        // to 500.
        return QPoint(std::clamp(q.x(), static_cast<int>(std::ceil(z.Links)), static_cast<int>(std::floor(z.Rechts()))),
                      std::clamp(q.y(), static_cast<int>(std::ceil(z.Oben)), static_cast<int>(std::floor(z.Unten()))));
    };
    return {halte(anfang_), halte(ende_)};
}

void Chart2D::SetzeZoomModus(bool an) {
    zoomModus_ = an;
    if (!an && ziehen_) {
        ziehen_ = false;
        update();
    }
}

void Chart2D::SetzeBereiche(const Bereiche& b) {
    // The hold spans both axes, so no repaint shows the new X range with the old Y range.
    modell_.SetzeHalt(true);
    auto& x = modell_.Achse("X");
    x.Min = b.xmin;
    x.Max = b.xmax;
    auto& y = modell_.Achse("Y");
    y.Min = b.ymin;
    y.Max = b.ymax;
    modell_.SetzeHalt(false);
}

void Chart2D::Zoome(QPoint a, QPoint b) {
    const auto abb = modell_.Aufteilung().Abb;
    const chart2d::Punkt p0 = abb.ZuDaten(a.x(), a.y());
    const chart2d::Punkt p1 = abb.ZuDaten(b.x(), b.y());
    const auto& x = modell_.Stand().X;
    const auto& y = modell_.Stand().Y;
    // Kept from the first zoom only. After 0 to 100, then 20 to 60, then 30 to 40, the reset goes
    // back to 0 to 100.
    if (!vorZoom_) vorZoom_ = Bereiche{x.Min, x.Max, y.Min, y.Max};
    // The drag may run in any direction, so the smaller value is picked for each minimum.
    SetzeBereiche({std::min(p0.X, p1.X), std::max(p0.X, p1.X), std::min(p0.Y, p1.Y), std::max(p0.Y, p1.Y)});
}

void Chart2D::ZoomZuruecksetzen() {
    if (ziehen_) {
        ziehen_ = false;
        update();
    }
    if (!vorZoom_) return;
    const Bereiche b = *vorZoom_;
    vorZoom_.reset();
    SetzeBereiche(b);
}

void Chart2D::mousePressEvent(QMouseEvent* e) {
    const QPoint p = Pixel(e->position());
    if (zoomModus_ && e->button() == Qt::LeftButton) {
        ziehen_ = true;
        anfang_ = ende_ = p;
        setFocus(Qt::MouseFocusReason);
        update();
    }
    emit MausRunter(Knopf(e->button()), Umschalt(e->modifiers()), p);
}

void Chart2D::mouseMoveEvent(QMouseEvent* e) {
    const QPoint p = Pixel(e->position());
    if (ziehen_) {
        ende_ = p;
        update();
    }
    emit MausBewegt(Knopf(e->buttons()), Umschalt(e->modifiers()), p);
}

void Chart2D::mouseReleaseEvent(QMouseEvent* e) {
    const QPoint p = Pixel(e->position());
    if (ziehen_ && e->button() == Qt::LeftButton) {
        ziehen_ = false;
        ende_ = p;
        const auto [a, b] = Ecken();
        // Measured after clamping; a rectangle of 40 by 2 pixels is dropped and the ranges stay.
        if (std::abs(a.x() - b.x()) >= kMindestZoom && std::abs(a.y() - b.y()) >= kMindestZoom) Zoome(a, b);
        update();
    }
    emit MausHoch(Knopf(e->button()), Umschalt(e->modifiers()), p);
}

void Chart2D::keyPressEvent(QKeyEvent* e) {
    if (ziehen_ && e->key() == Qt::Key_Escape) {
        ziehen_ = false;
        update();
        e->accept();
        return;
    }
    QWidget::keyPressEvent(e);
}

}  // namespace qirv
