#pragma once
// Painting the 2D chart with QPainter: one procedure for the widget, the
// pictures and the printer. The chart is laid out at its own size in pixels
// and scaled into the target rectangle.
#include <QRectF>

#include "diagram2d/chart2d.h"

class QPainter;

namespace qirv {

// Text sizes from the fonts the chart draws with (platform/ui/schriften.h).
class QtTextmass : public chart2d::Textmass {
public:
    double Breite(const platform::FontSpec& schrift, std::string_view zeile) const override;
    double Zeilenhoehe(const platform::FontSpec& schrift) const override;
};

void MaleChart(QPainter& p, const QRectF& ziel, const chart2d::Modell& chart);

}  // namespace qirv
