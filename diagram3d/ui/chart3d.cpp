#include "diagram3d/ui/chart3d.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>

#include "diagram3d/ui/szenenmaler.h"
#include "platform/ui/bildausgabe.h"

namespace qirv {
namespace {

using chart3d::Ereignis;

int Knopf(Qt::MouseButtons b) {
    int k = 0;
    if (b & Qt::LeftButton) k |= 1;
    if (b & Qt::RightButton) k |= 2;
    if (b & Qt::MiddleButton) k |= 4;
    return k;
}

int Umschalt(Qt::KeyboardModifiers m) {
    int s = 0;
    if (m & Qt::ShiftModifier) s |= 1;
    if (m & Qt::ControlModifier) s |= 2;
    if (m & Qt::AltModifier) s |= 4;
    return s;
}

// Modifier bits of the action map: 1 left button held, 2 shift, 4 control.
int Modifikator(bool links, Qt::KeyboardModifiers m) {
    return (links ? 1 : 0) | (m & Qt::ShiftModifier ? 2 : 0) | (m & Qt::ControlModifier ? 4 : 0);
}

QPoint Pixel(const QPointF& p) { return {static_cast<int>(std::lround(p.x())), static_cast<int>(std::lround(p.y()))}; }

}  // namespace

Chart3D::Chart3D(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);
    setFocusPolicy(Qt::ClickFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    modell_.SetzeAnsicht(this);
}

Chart3D::~Chart3D() { modell_.SetzeAnsicht(nullptr); }

void Chart3D::Neuzeichnen() {
    veraltet_ = true;
    update();
}

void Chart3D::Zeichne(QPainter& p, const QRectF& ziel) const { MaleSzene(p, ziel, chart3d::BaueSzene(modell_)); }

QImage Chart3D::Bild() const {
    return platform::BildAlsBitmap([this](QPainter& p, const QRectF& r) { Zeichne(p, r); }, size());
}

void Chart3D::resizeEvent(QResizeEvent* e) {
    veraltet_ = true;
    QWidget::resizeEvent(e);
}

void Chart3D::paintEvent(QPaintEvent*) {
    // In batch mode the last picture stays; it is drawn anew once the batch ends.
    const qreal dpr = devicePixelRatioF();
    const QSize noetig = size() * dpr;
    if (puffer_.size() != noetig || (veraltet_ && !modell_.Stapel())) {
        puffer_ = QImage(noetig, QImage::Format_RGB32);
        puffer_.setDevicePixelRatio(dpr);
        puffer_.fill(Qt::white);
        QPainter bp(&puffer_);
        Zeichne(bp, QRectF(QPointF(0, 0), QSizeF(size())));
        veraltet_ = modell_.Stapel();
    }
    QPainter p(this);
    p.drawImage(QPointF(0, 0), puffer_);
    if (const auto r = modell_.Zoomrahmen()) {
        p.setPen(QPen(Qt::black, 1, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(r->Links + 0.5, r->Oben + 0.5, r->Breite, r->Hoehe));
    }
}

void Chart3D::RufeAktionAuf(int aktion, int x, int y) {
    modell_.FuehreAktionAus(aktion, x, y);
    update();  // the zoom box
}

bool Chart3D::Melde(Ereignis art, int modifikator, int taste, QPoint p) {
    const auto aktion = modell_.AktionFuer(art, modifikator, taste);
    if (!aktion) return false;
    RufeAktionAuf(*aktion, p.x(), p.y());
    return true;
}

void Chart3D::mousePressEvent(QMouseEvent* e) {
    const QPoint p = Pixel(e->position());
    letzte_ = p;
    if (e->button() == Qt::LeftButton) {
        linksGedrueckt_ = true;
        setFocus(Qt::MouseFocusReason);
        Melde(Ereignis::LinksRunter, Modifikator(false, e->modifiers()), 0, p);
    }
    emit MausRunter(Knopf(e->button()), Umschalt(e->modifiers()), p);
}

void Chart3D::mouseMoveEvent(QMouseEvent* e) {
    letzte_ = Pixel(e->position());
    if (linksGedrueckt_ && (e->buttons() & Qt::LeftButton))
        Melde(Ereignis::LinksZiehen, Modifikator(true, e->modifiers()), 0, letzte_);
}

void Chart3D::mouseReleaseEvent(QMouseEvent* e) {
    const QPoint p = Pixel(e->position());
    if (e->button() == Qt::LeftButton && linksGedrueckt_) {
        linksGedrueckt_ = false;
        Melde(Ereignis::LinksHoch, Modifikator(false, e->modifiers()), 0, p);
    }
    emit MausHoch(Knopf(e->button()), Umschalt(e->modifiers()), p);
}

void Chart3D::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        if (Melde(Ereignis::Taste, Modifikator(linksGedrueckt_, e->modifiers()), 27, letzte_)) {
            e->accept();
            return;
        }
    }
    QWidget::keyPressEvent(e);
}

platform::Ergebnis Chart3D::BildInZwischenablage(int format) const {
    return platform::BildInZwischenablage([this](QPainter& p, const QRectF& r) { Zeichne(p, r); }, size(), format);
}

platform::Ergebnis Chart3D::BildInDatei(const std::string& pfad, int format) const {
    return platform::BildInDatei([this](QPainter& p, const QRectF& r) { Zeichne(p, r); }, size(), pfad, format);
}

platform::Ergebnis Chart3D::Drucken(QPrinter& drucker, int format, int skalierung, int links, int oben, int breite,
                                    int hoehe, QRectF* gedruckt) const {
    return platform::BildDrucken([this](QPainter& p, const QRectF& r) { Zeichne(p, r); }, size(), drucker, format,
                                 skalierung, links, oben, breite, hoehe, gedruckt);
}

}  // namespace qirv
