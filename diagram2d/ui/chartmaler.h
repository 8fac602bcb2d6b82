#pragma once
// Painting the 2D chart with QPainter: one procedure for the widget, the
// pictures and the printer. The chart is laid out at its own size in pixels
// and scaled into the target rectangle.
#include <QRectF>

#include "diagram2d/chart2d.h"

class QPainter;

namespace qirv {

void MaleChart(QPainter& p, const QRectF& ziel, const chart2d::Modell& chart);

}  // namespace qirv
