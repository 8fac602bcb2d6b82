#pragma once
// Window tests: what of a window the user sees, reads and clicks, on the
// screen (in global coordinates), and whether a menu bar or a text shows whole.
#include <QAbstractButton>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QRect>
#include <QTabBar>
#include <QToolButton>
#include <QWidget>
#include <string>
#include <vector>

#include "diagram2d/ui/frmqgraph2d.h"

namespace qirv::test {

inline std::string RechteckText(const QRect& r) {
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
           std::to_string(r.height());
}

// The part of `w` on the screen: its rectangle as far as its parents show it.
inline QRect AmSchirm(const QWidget* w) {
    QRect r(w->mapToGlobal(QPoint(0, 0)), w->size());
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        r &= QRect(p->mapToGlobal(QPoint(0, 0)), p->size());
    return r;
}

struct Fensterteil {
    std::string name;
    QRect lage;  // on the screen
};

// What the user clicks in a child window: its title bar, its tab bars, every
// button shown and the labels that act on a click (a pointing hand).
inline std::vector<Fensterteil> Bedienteile(const QWidget& fenster) {
    std::vector<Fensterteil> teile;
    if (const auto* sub = qobject_cast<const QMdiSubWindow*>(fenster.parentWidget())) {
        const QPoint oben = sub->mapToGlobal(QPoint(0, 0));
        teile.push_back({"title bar", QRect(oben, QSize(sub->width(), fenster.mapToGlobal(QPoint(0, 0)).y() - oben.y()))});
    }
    for (const QWidget* w : fenster.findChildren<QWidget*>()) {
        if (!w->isVisible()) continue;
        if (const auto* b = qobject_cast<const QAbstractButton*>(w))
            teile.push_back({"button \"" + b->text().toStdString() + "\"", AmSchirm(b)});
        else if (qobject_cast<const QTabBar*>(w))
            teile.push_back({"tab bar", AmSchirm(w)});
        else if (const auto* l = qobject_cast<const QLabel*>(w);
                 l && l->testAttribute(Qt::WA_SetCursor) && l->cursor().shape() == Qt::PointingHandCursor)
            teile.push_back({"line \"" + l->text().toStdString() + "\"", AmSchirm(l)});
    }
    return teile;
}

// Empty when the menu bar shows every item whole, else what it folds or cuts.
inline std::string MenueleisteGefaltet(const QMenuBar& leiste) {
    std::string fehler;
    const auto* falte = leiste.findChild<QToolButton*>("qt_menubar_ext_button");
    if (falte && !falte->isHidden())
        fehler += "folds items behind \"»\" at a width of " + std::to_string(leiste.width()) + "; ";
    for (QAction* a : leiste.actions())
        if (a->isVisible() && !leiste.rect().contains(leiste.actionGeometry(a)))
            fehler += a->text().toStdString() + " at " + RechteckText(leiste.actionGeometry(a)) + " beyond " +
                      RechteckText(leiste.rect()) + "; ";
    return fehler;
}

// Records where each window of class T stands when it is shown (the geometry
// Qt gives the window system as it maps the window).
template <class T>
class Zeigeorte : public QObject {
public:
    Zeigeorte() { QCoreApplication::instance()->installEventFilter(this); }
    std::vector<QRect> orte;

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Show)
            if (const auto* w = qobject_cast<const T*>(o); w && w->isWindow()) orte.push_back(w->geometry());
        return false;
    }
};

// Whether the label's one-line text fits its width.
inline bool TextGanz(const QLabel& l) {
    return l.fontMetrics().horizontalAdvance(l.text()) <= l.contentsRect().width();
}

// The 2D window's texts a user reads, on the screen: the status line, the
// chart's title, the numbers and titles of its axes and its legend.
inline std::vector<Fensterteil> Diagrammtexte(const frmQGraph2D& g) {
    std::vector<Fensterteil> teile{{"status line", AmSchirm(g.StatusBar2)}};
    const chart2d::Aufteilung a = g.Chart2D1->Modell().Aufteilung();
    const auto amSchirm = [&g](const platform::Rechteck& r) {
        const QRect im = QRectF(r.Links, r.Oben, r.Breite, r.Hoehe).toAlignedRect();
        return QRect(g.Chart2D1->mapToGlobal(im.topLeft()), im.size()) & AmSchirm(g.Chart2D1);
    };
    if (a.Kopf) teile.push_back({"title", amSchirm(*a.Kopf)});
    if (a.Legende) teile.push_back({"legend", amSchirm(*a.Legende)});
    for (const auto& [achse, bild] : {std::pair{"x", &a.X}, {"y", &a.Y}, {"y2", &a.Y2}}) {
        if (!bild->Sichtbar) continue;
        for (const chart2d::Marke& m : bild->Zahlen) teile.push_back({achse + (" number " + m.Text), amSchirm(m.Box)});
        if (bild->Titel) teile.push_back({achse + std::string(" title"), amSchirm(*bild->Titel)});
    }
    return teile;
}

}  // namespace qirv::test
