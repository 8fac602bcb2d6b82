/*
 * Connects the chart model to a Qt widget: mouse and key events become actions of the model, and
 * the model's scene is painted. A handler hands event kind, modifier bits and position to Melde,
 * which looks up the action and runs it if there is one. The last mouse position and the state of
 * the left button are kept between events for dragging and for keys.
 */
#include "diagram3d/ui/chart3d.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "diagram3d/ui/szenenmaler.h"

namespace qirv {
namespace {

using chart3d::Ereignis;

// Modifier bits of the action map: 1 left button held, 2 shift, 4 control.
int Modifikator(bool links, Qt::KeyboardModifiers m) {
    // The bits add up: dragging with shift held gives 1 + 2 = 3.
    return (links ? 1 : 0) | (m & Qt::ShiftModifier ? 2 : 0) | (m & Qt::ControlModifier ? 4 : 0);
}

}  // namespace

Chart3D::Chart3D(QWidget* parent) : ChartFlaeche(parent) { modell_.SetzeAnsicht(this); }

// Detaches the view first, so that the model keeps no pointer to a widget being destroyed.
Chart3D::~Chart3D() { modell_.SetzeAnsicht(nullptr); }

void Chart3D::Neuzeichnen() { Veraltet(); }

void Chart3D::Zeichne(QPainter& p, const QRectF& ziel) const { MaleSzene(p, ziel, chart3d::BaueSzene(modell_)); }

void Chart3D::MaleDarueber(QPainter& p) const {
    if (const auto r = modell_.Zoomrahmen()) {
        p.setPen(QPen(Qt::black, 1, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        // The half pixel puts the one pixel wide pen on pixel centres.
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
        // The button bit stays 0 here and on release; the event kind already names the button.
        Melde(Ereignis::LinksRunter, Modifikator(false, e->modifiers()), 0, p);
    }
    emit MausRunter(Knopf(e->button()), Umschalt(e->modifiers()), p);
}

void Chart3D::mouseMoveEvent(QMouseEvent* e) {
    letzte_ = Pixel(e->position());
    // Needs both: the press was received here, and the button is still down.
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
        // A key event has no mouse position, so the last known one is used. Without a matching
        // action, Escape goes on to QWidget like other keys.
        if (Melde(Ereignis::Taste, Modifikator(linksGedrueckt_, e->modifiers()), 27, letzte_)) {
            e->accept();
            return;
        }
    }
    QWidget::keyPressEvent(e);
}

}  // namespace qirv
