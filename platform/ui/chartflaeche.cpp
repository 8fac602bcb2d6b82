/*
 * Paints a chart widget from a buffered image and passes its picture on to the clipboard, file and
 * print functions. The derived class supplies Zeichne, which serves the screen and those outputs
 * alike, the latter at the widget's current size. Veraltet and a resize only mark the buffer as
 * stale; paintEvent decides whether to draw it anew.
 */
#include "platform/ui/chartflaeche.h"

#include <QPainter>
#include <cmath>

#include "platform/ui/bildausgabe.h"

namespace qirv::platform {

ChartFlaeche::ChartFlaeche(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);
    setFocusPolicy(Qt::ClickFocus);
    // Qt need not clear the background first, as the buffer covers the whole widget.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QImage ChartFlaeche::Bild() const {
    return BildAlsBitmap([this](QPainter& p, const QRectF& r) { Zeichne(p, r); }, size());
}

Ergebnis ChartFlaeche::BildInZwischenablage(int format) const {
    // The qualifier is needed: unqualified, the name would find this member instead of the free
    // function.
    return platform::BildInZwischenablage([this](QPainter& p, const QRectF& r) { Zeichne(p, r); }, size(), format);
}

Ergebnis ChartFlaeche::BildInDatei(const std::string& pfad, int format) const {
    return platform::BildInDatei([this](QPainter& p, const QRectF& r) { Zeichne(p, r); }, size(), pfad, format);
}

Ergebnis ChartFlaeche::Drucken(QPrinter& drucker, int format, int skalierung, int links, int oben, int breite,
                               int hoehe, QRectF* gedruckt) const {
    return BildDrucken([this](QPainter& p, const QRectF& r) { Zeichne(p, r); }, size(), drucker, format, skalierung,
                       links, oben, breite, hoehe, gedruckt);
}

int ChartFlaeche::Knopf(Qt::MouseButtons b) {
    int k = 0;
    if (b & Qt::LeftButton) k |= 1;
    if (b & Qt::RightButton) k |= 2;
    if (b & Qt::MiddleButton) k |= 4;
    return k;
}

int ChartFlaeche::Umschalt(Qt::KeyboardModifiers m) {
    int s = 0;
    if (m & Qt::ShiftModifier) s |= 1;
    if (m & Qt::ControlModifier) s |= 2;
    if (m & Qt::AltModifier) s |= 4;
    return s;
}

QPoint ChartFlaeche::Pixel(const QPointF& p) {
    return {static_cast<int>(std::lround(p.x())), static_cast<int>(std::lround(p.y()))};
}

void ChartFlaeche::Veraltet() {
    veraltet_ = true;
    update();
}

void ChartFlaeche::resizeEvent(QResizeEvent* e) {
    veraltet_ = true;
    QWidget::resizeEvent(e);
}

void ChartFlaeche::paintEvent(QPaintEvent*) {
    // While repaints are held the last picture stays; it is drawn anew once released.
    const qreal dpr = devicePixelRatioF();
    // The buffer is kept in device pixels: a 200 x 100 widget at a ratio of 1.5 needs 300 x 150.
    const QSize noetig = size() * dpr;
    // A buffer of the wrong size is redrawn even while repaints are held, since the old picture
    // would no longer fit the widget.
    if (puffer_.size() != noetig || (veraltet_ && !Angehalten())) {
        puffer_ = QImage(noetig, QImage::Format_RGB32);
        puffer_.setDevicePixelRatio(dpr);
        puffer_.fill(Qt::white);
        QPainter bp(&puffer_);
        Zeichne(bp, QRectF(QPointF(0, 0), QSizeF(size())));
        // A picture drawn during a hold stays marked as stale, so the first paint after the
        // release draws it again.
        veraltet_ = Angehalten();
    }
    QPainter p(this);
    p.drawImage(QPointF(0, 0), puffer_);
    // Goes onto the widget, not into the buffer, so the overlay can change without the chart being
    // drawn anew.
    MaleDarueber(p);
}

}  // namespace qirv::platform
