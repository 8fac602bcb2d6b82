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
#include "platform/ergebnis.h"

class QPrinter;

namespace qirv {

class Chart2D : public QWidget, private chart2d::Ansicht {
    Q_OBJECT
public:
    explicit Chart2D(QWidget* parent = nullptr);
    ~Chart2D() override;

    chart2d::Modell& Modell() { return modell_; }
    const chart2d::Modell& Modell() const { return modell_; }

    // The chart as laid out at the widget's size, scaled into `ziel`.
    void Zeichne(QPainter& p, const QRectF& ziel) const;
    // The chart as a bitmap of the widget's size.
    QImage Bild() const;

    // Zoom mode: a left press begins a rectangle, Esc while dragging drops it;
    // the release makes the rectangle the range of "X" and "Y" (unless it is
    // under 3 pixels wide or high) and only then reports the release. The mode
    // stays until it is switched off.
    void SetzeZoomModus(bool an);
    bool ZoomModus() const { return zoomModus_; }
    // Back to the range before the first zoom; nothing when there was none.
    void ZoomZuruecksetzen();

    // Picture output (codes: platform/ui/bildausgabe.h).
    platform::Ergebnis BildInZwischenablage(int format) const;
    platform::Ergebnis BildInDatei(const std::string& pfad, int format) const;
    platform::Ergebnis Drucken(QPrinter& drucker, int format, int skalierung, int links, int oben, int breite,
                               int hoehe, QRectF* gedruckt = nullptr) const;

    // Buttons: 1 left, 2 right, 4 middle. Shift: 1 shift, 2 control, 4 alt.
    // Positions in chart pixels.
signals:
    void MausRunter(int knopf, int shift, QPoint pixel);
    void MausBewegt(int knoepfe, int shift, QPoint pixel);
    void MausHoch(int knopf, int shift, QPoint pixel);

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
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

    QPoint Pixel(const QPointF& p) const;
    std::pair<QPoint, QPoint> Ecken() const;
    void Zoome(QPoint a, QPoint b);

    struct Bereiche {
        double xmin, xmax, ymin, ymax;
    };
    void SetzeBereiche(const Bereiche& b);

    QtTextmass mass_;
    chart2d::Modell modell_;
    QImage puffer_;
    bool veraltet_ = true;
    bool zoomModus_ = false;
    bool ziehen_ = false;
    QPoint anfang_, ende_;
    std::optional<Bereiche> vorZoom_;
};

}  // namespace qirv
