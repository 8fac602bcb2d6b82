/*
 * Reaches into windows by name: Control looks up the loaded form and then its child, and the other
 * functions act on what it returns. A null result, from a missing window or control, ends each
 * call without effect. Changes to fields and check boxes go through the ui helpers rather than
 * straight to Qt.
 */
#include "calcsetup/ui/fremdfenster.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>

#include "platform/ui/forms.h"

namespace qirv::ui {

namespace {
// The class is part of the search: a control with the right name but another type also gives null.
template <class W = QWidget>
W* Control(std::string_view fenster, const char* name) {
    Form* f = LoadedFormByName(fenster);
    return f ? f->findChild<W*>(QString::fromUtf8(name)) : nullptr;
}
}  // namespace

void DrueckeFremdKnopf(std::string_view fenster, const char* knopf) {
    if (auto* b = Control<QAbstractButton>(fenster, knopf)) Press(b);
}

void SetzeFremdText(std::string_view fenster, const char* control, const std::string& text) {
    QWidget* w = Control(fenster, control);
    const QString t = QString::fromStdString(text);
    // One name may stand for any of these classes, so the type is tried in turn; a null w fails
    // each cast.
    if (auto* e = qobject_cast<QLineEdit*>(w))
        SetText(e, t);
    else if (auto* p = qobject_cast<QPlainTextEdit*>(w))
        SetText(p, t);
    else if (auto* l = qobject_cast<QLabel*>(w))
        l->setText(t);
    else if (auto* b = qobject_cast<QAbstractButton*>(w))
        b->setText(t);
}

void SetzeFremdSichtbar(std::string_view fenster, const char* control, bool sichtbar) {
    if (QWidget* w = Control(fenster, control)) w->setVisible(sichtbar);
}

void SetzeFremdHaken(std::string_view fenster, const char* box, bool an) {
    if (auto* c = Control<QCheckBox>(fenster, box)) SetChecked(c, an);
}

void SetzeFremdSeite(std::string_view fenster, const char* tabs, int seite) {
    if (auto* t = Control<QTabWidget>(fenster, tabs)) t->setCurrentIndex(seite);
}

std::optional<std::string> FremdGetippt(std::string_view fenster, const char* feld) {
    const auto* e = Control<QLineEdit>(fenster, feld);
    if (!e || !e->isModified()) return std::nullopt;
    return e->text().toStdString();
}

void SetzeFremdGetippt(std::string_view fenster, const char* feld, const std::string& text) {
    auto* e = Control<QLineEdit>(fenster, feld);
    if (!e) return;
    // The order matters: setting a line edit's text clears its modified flag, and FremdGetippt
    // would then report nothing typed.
    SetText(e, QString::fromStdString(text));
    e->setModified(true);
}

}  // namespace qirv::ui
