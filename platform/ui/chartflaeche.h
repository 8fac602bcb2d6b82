#pragma once
// What the 2D and the 3D chart widget share: the picture drawn once per change
// into a buffer and kept while the chart holds its repaints, the mouse's
// buttons and modifiers as the charts report them, and the picture output.
#include <QImage>
#include <QPoint>
#include <QWidget>
#include <string>

#include "platform/ergebnis.h"

class QPrinter;

namespace qirv::platform {

class ChartFlaeche : public QWidget {
    Q_OBJECT
public:
    explicit ChartFlaeche(QWidget* parent = nullptr);

    // The chart as laid out at the widget's size, scaled into `ziel`.
    virtual void Zeichne(QPainter& p, const QRectF& ziel) const = 0;
    // The chart as a bitmap of the widget's size.
    QImage Bild() const;

    // Picture output (codes: platform/ui/bildausgabe.h).
    Ergebnis BildInZwischenablage(int format) const;
    Ergebnis BildInDatei(const std::string& pfad, int format) const;
    Ergebnis Drucken(QPrinter& drucker, int format, int skalierung, int links, int oben, int breite, int hoehe,
                     QRectF* gedruckt = nullptr) const;

    // Buttons: 1 left, 2 right, 4 middle. Shift: 1 shift, 2 control, 4 alt.
    static int Knopf(Qt::MouseButtons b);
    static int Umschalt(Qt::KeyboardModifiers m);
    // A position in whole chart pixels.
    static QPoint Pixel(const QPointF& p);

protected:
    // The chart changed: drawn anew at the next paint, unless repaints are held.
    void Veraltet();
    virtual bool Angehalten() const = 0;
    // Drawn over the picture at every paint (a zoom frame, say).
    virtual void MaleDarueber(QPainter&) const {}

    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    QImage puffer_;
    bool veraltet_ = true;
};

}  // namespace qirv::platform
