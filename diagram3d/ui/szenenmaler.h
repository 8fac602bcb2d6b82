#pragma once
// Painting the 3D chart's scene with QPainter: one procedure for the widget,
// the pictures and the printer. The scene is laid out at the chart's own size
// in pixels and scaled into the target rectangle.
#include <QRectF>

#include "diagram3d/szene.h"

class QPainter;

namespace qirv {

void MaleSzene(QPainter& p, const QRectF& ziel, const chart3d::Szene& szene);

}  // namespace qirv
