#pragma once
// The room the text of a caption takes in its control and whether the user can
// read it whole there, measured with the control's font: a wrapping label by
// the lines it breaks into, a text box by the text it scrolls, a frame by its
// caption.
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QStyleOptionGroupBox>
#include <optional>
#include <string>
#include <vector>

namespace qirv::test {

// Where the text of a caption control is drawn and the room it has there, in
// the control's coordinates; empty for a control without text.
struct Textraum {
    QString text;
    QRect braucht, hat;
};

inline std::optional<Textraum> TextraumVon(const QWidget* w) {
    if (const auto* l = qobject_cast<const QLabel*>(w)) {
        if (l->text().isEmpty()) return std::nullopt;
        const QRect hat = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
        const int art = static_cast<int>(l->alignment()) | (l->wordWrap() ? Qt::TextWordWrap : 0);
        return Textraum{l->text(), QFontMetrics(l->font()).boundingRect(hat, art, l->text()), hat};
    }
    if (const auto* e = qobject_cast<const QLineEdit*>(w)) {
        if (e->text().isEmpty()) return std::nullopt;
        QStyleOptionFrame opt;
        opt.initFrom(e);
        opt.lineWidth = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, e) : 0;
        opt.state |= QStyle::State_Sunken;
        // The box keeps two pixels free either side of its text.
        const QRect hat = e->style()
                              ->subElementRect(QStyle::SE_LineEditContents, &opt, e)
                              .marginsRemoved(e->textMargins())
                              .adjusted(2, 0, -2, 0);
        const int breite = QFontMetrics(e->font()).horizontalAdvance(e->text());
        return Textraum{e->text(), QRect(hat.left(), hat.top(), breite, hat.height()), hat};
    }
    if (const auto* g = qobject_cast<const QGroupBox*>(w)) {
        if (g->title().isEmpty()) return std::nullopt;
        QStyleOptionGroupBox opt;
        opt.initFrom(g);
        opt.text = g->title();
        opt.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        const QRect titel = g->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, g);
        // The caption may run to the frame's right edge less its indent on the left.
        const QRect hat(titel.left(), titel.top(), g->width() - 2 * titel.left(), titel.height());
        const QSize text = QFontMetrics(g->font()).size(0, g->title());
        return Textraum{g->title(), QRect(titel.topLeft(), text), hat};
    }
    return std::nullopt;
}

inline std::string Abmessung(const QRect& r) { return std::to_string(r.width()) + "x" + std::to_string(r.height()); }

// Captions of `fenster` whose text the user cannot read whole: more than its
// control has room for, cut by the frame or window around it, or under another
// control of the window; as "name \"text\" needs 412x13 px, has 311x19 px".
inline std::vector<std::string> UnlesbareBeschriftungen(const QWidget& fenster) {
    std::vector<std::string> zu;
    const QList<QWidget*> alle = fenster.findChildren<QWidget*>();
    for (const QWidget* w : alle) {
        if (!w->isVisibleTo(&fenster)) continue;
        const std::optional<Textraum> t = TextraumVon(w);
        if (!t) continue;
        const std::string name = w->objectName().toStdString() + " \"" + t->text.toStdString() + "\"";
        if (!t->hat.contains(t->braucht)) {
            zu.push_back(name + " needs " + Abmessung(t->braucht) + " px, has " + Abmessung(t->hat) + " px");
            continue;
        }
        // What the frames and the window around it leave in view.
        const QRect text(w->mapTo(&fenster, t->braucht.topLeft()), t->braucht.size());
        for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget()) {
            if (!QRect(p->mapTo(&fenster, QPoint(0, 0)), p->size()).contains(text))
                zu.push_back(name + " cut by " + p->objectName().toStdString());
            if (p == &fenster) break;
        }
        for (const QWidget* andere : alle) {
            if (andere == w || !andere->isVisibleTo(&fenster) || andere->isAncestorOf(w) || w->isAncestorOf(andere))
                continue;
            // Inside another control it is that control's own part.
            bool eigen = false;
            for (const QWidget* p = andere->parentWidget(); p && p != &fenster; p = p->parentWidget())
                eigen = eigen || !qobject_cast<const QGroupBox*>(p);
            if (eigen) continue;
            // A label without a background covers only with its text.
            QRect deckt = andere->rect();
            if (const auto* l = qobject_cast<const QLabel*>(andere); l && !l->autoFillBackground()) {
                const std::optional<Textraum> u = TextraumVon(l);
                deckt = u ? u->braucht : QRect();
            }
            if (deckt.isValid() && QRect(andere->mapTo(&fenster, deckt.topLeft()), deckt.size()).intersects(text))
                zu.push_back(name + " under " + andere->objectName().toStdString());
        }
    }
    return zu;
}

}  // namespace qirv::test
