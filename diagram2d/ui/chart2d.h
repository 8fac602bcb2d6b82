#pragma once
// The 2D chart control of the diagram window: a thin widget over the chart
// model of diagram2d/chart2d.h. It paints through MaleChart, repaints when the
// model changes (once when the repaint hold is released), reports the mouse in
// chart pixels, offers the zoom rectangle and puts the picture out.
//
//   Chart2D1->Modell().Reihe(1, k).Linie.Farbe = FarbVorwahl;
//   Chart2D1->Modell().SetzeHalt(true); ... ; Chart2D1->Modell().SetzeHalt(false);
#include <QImage>
#include <QPoint>
#include <QWidget>
#include <optional>
#include <string>
#include <utility>

#include "diagram2d/chart2d.h"
#include "diagram2d/ui/chartmaler.h"
#include "platform/ui/schriften.h"
#include "platform/ergebnis.h"
#include "platform/ui/chartflaeche.h"

class QPrinter;

namespace qirv {

class Chart2D : public platform::ChartFlaeche, private chart2d::Ansicht {
    Q_OBJECT
public:
    explicit Chart2D(QWidget* parent = nullptr);
    ~Chart2D() override;

    chart2d::Modell& Modell() { return modell_; }
    const chart2d::Modell& Modell() const { return modell_; }

    // The chart as laid out at the widget's size, scaled into `ziel`.
    void Zeichne(QPainter& p, const QRectF& ziel) const override;

    // Zoom mode: a left press begins a rectangle, Esc while dragging drops it;
    // the release makes the rectangle the range of "X" and "Y" (unless it is
    // under 3 pixels wide or high) and only then reports the release. The mode
    // stays until it is switched off.
    void SetzeZoomModus(bool an);
    bool ZoomModus() const { return zoomModus_; }
    // Back to the range before the first zoom; nothing when there was none.
    void ZoomZuruecksetzen();

    // Picture output, Bild(): platform::ChartFlaeche.

    // Buttons: 1 left, 2 right, 4 middle. Shift: 1 shift, 2 control, 4 alt.
    // Positions in chart pixels.
signals:
    void MausRunter(int knopf, int shift, QPoint pixel);
    void MausBewegt(int knoepfe, int shift, QPoint pixel);
    void MausHoch(int knopf, int shift, QPoint pixel);

protected:
    bool Angehalten() const override { return modell_.Halt(); }
    void MaleDarueber(QPainter& p) const override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    // chart2d::Ansicht
    int Breite() const override { return width(); }
    int Hoehe() const override { return height(); }
    const chart2d::Textmass& Mass() const override { return mass_; }
    void Neuzeichnen() override;

    std::pair<QPoint, QPoint> Ecken() const;
    void Zoome(QPoint a, QPoint b);

    struct Bereiche {
        double xmin, xmax, ymin, ymax;
    };
    void SetzeBereiche(const Bereiche& b);

    platform::QtTextmass mass_;
    chart2d::Modell modell_;
    bool zoomModus_ = false;
    bool ziehen_ = false;
    QPoint anfang_, ende_;
    std::optional<Bereiche> vorZoom_;
};

}  // namespace qirv
