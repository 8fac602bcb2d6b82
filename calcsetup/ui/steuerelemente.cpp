/*
 * Gives text fields a key handler that works on character codes, answers F1 with context help, and
 * builds labels, frames and option groups for a dialog. A key press meets the filter on its field
 * first: editing keys and keys without a character go straight on to the text box, the others
 * become a code that the handler may keep, replace or clear. F1 is caught at the window instead
 * and resolved through a property on the focused control or its parents. Filters and button groups
 * belong to Qt parents and are deleted with them.
 */
#include "calcsetup/ui/steuerelemente.h"

#include <QButtonGroup>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>

#include "calcsetup/hilfe.h"
#include "platform/ui/forms.h"
#include "core/helpers.h"

namespace qirv::ui {

// The character code of a key as the classic KeyPress reports it; 0 for keys
// that produce no character.
int ZeichenCode(const QKeyEvent* e) {
    const int key = e->key();
    // Ctrl with a letter gives its place in the alphabet: C is 3, V is 22. Ctrl+H and Ctrl+M thus
    // share 8 and 13 with Backspace and Enter.
    if ((e->modifiers() & Qt::ControlModifier) && key >= Qt::Key_A && key <= Qt::Key_Z) return key - Qt::Key_A + 1;
    if (key == Qt::Key_Return || key == Qt::Key_Enter) return 13;
    if (key == Qt::Key_Backspace) return 8;
    const QString t = e->text();
    // Delete can carry character 127 as its text; it counts as 0 here, so the text box still
    // deletes.
    if (t.size() == 1 && t[0].unicode() >= 32 && t[0].unicode() != 127) return t[0].unicode();
    return 0;
}

bool IstBearbeitungsTaste(const QKeyEvent* e) {
    for (const QKeySequence::StandardKey k : {QKeySequence::SelectAll, QKeySequence::Copy, QKeySequence::Cut,
                                              QKeySequence::Paste, QKeySequence::Undo, QKeySequence::Redo})
        if (e->matches(k)) return true;
    return false;
}

namespace {

class KeyPressFilter : public QObject {
public:
    KeyPressFilter(QLineEdit* feld, KeyPressHandler handler) : QObject(feld), feld_(feld), handler_(std::move(handler)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != feld_ || event->type() != QEvent::KeyPress) return false;
        const auto* taste = static_cast<QKeyEvent*>(event);
        // Ctrl+A and the like select and edit the text as in any text box; as
        // characters a number rule would drop them, and a value typed after
        // Ctrl+A would be appended to the old one.
        if (IstBearbeitungsTaste(taste)) return false;
        const int code = ZeichenCode(taste);
        if (code == 0) return false;
        int neu = code;
        handler_(neu);
        // An unchanged code lets the original event through. A changed one is swallowed, and from
        // 32 up its character replaces the selection or goes in at the cursor: a comma (44) turned
        // into 46 types a point. The insertion sends no key event, so the handler is not asked
        // again.
        if (neu == code) return false;
        if (neu >= 32) feld_->insert(QString(QChar(neu)));
        return true;
    }

private:
    QLineEdit* feld_;
    KeyPressHandler handler_;
};

constexpr const char* HilfeKontext = "HelpContextID";

class F1Filter : public QObject {
public:
    explicit F1Filter(QWidget* fenster) : QObject(fenster), fenster_(fenster) {}

protected:
    // Keys that no control takes travel up to the window and pass here.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != fenster_ || event->type() != QEvent::KeyPress ||
            static_cast<QKeyEvent*>(event)->key() != Qt::Key_F1)
            return false;
        for (QWidget* w = fenster_->focusWidget() ? fenster_->focusWidget() : fenster_; w; w = w == fenster_ ? nullptr : w->parentWidget()) {
            const QVariant k = w->property(HilfeKontext);
            // A number of 0 counts as none, and the search goes on to the parent.
            if (k.isValid() && k.toInt() != 0) {
                ZeigeHilfe(k.toInt());
                return true;
            }
        }
        // F1 is used up even when no number was found, so it does not travel beyond this window.
        return true;
    }

private:
    QWidget* fenster_;
};

}  // namespace

void SetzeHilfeKontext(QWidget* control, int kontext) { control->setProperty(HilfeKontext, kontext); }

void VerbindeF1(QWidget* fenster, int kontext) {
    SetzeHilfeKontext(fenster, kontext);
    fenster->installEventFilter(new F1Filter(fenster));
}

void VerbindeKeyPress(QLineEdit* feld, KeyPressHandler handler) {
    feld->installEventFilter(new KeyPressFilter(feld, std::move(handler)));
}

bool ZiffernfeldTaste(int& KeyAscii) {
    if (KeyAscii == 3 || KeyAscii == 22) return false;
    if (!PruefeZifferTaste(KeyAscii)) {
        KeyAscii = 0;
        return false;
    }
    // Enter gets here only if the numeric filter accepted it. Clearing the code makes the field's
    // filter swallow the key, so it cannot press a dialog's default button.
    if (KeyAscii != 13) return false;
    KeyAscii = 0;
    return true;
}

std::optional<double> FeldZahlOderMeldung(QLineEdit* feld, std::string_view name, LeeresFeld leer,
                                          Zahlspeicher speicher) {
    const auto wert = ZahlOderMeldung(feld->text().toStdString(), name, leer, speicher);
    if (!wert) {
        feld->setFocus();
        feld->selectAll();
    }
    return wert;
}

QLabel* Etikett(QWidget* eltern, const char* text, int links, int oben, int breite, int hoehe) {
    auto* l = new QLabel(QString::fromUtf8(text), eltern);
    ui::Move(l, links, oben, breite, hoehe);
    return l;
}

QGroupBox* Rahmen(QWidget* eltern, const char* name, const char* titel, int links, int oben, int breite, int hoehe) {
    auto* g = new QGroupBox(QString::fromUtf8(titel), eltern);
    g->setObjectName(QString::fromUtf8(name));
    ui::Move(g, links, oben, breite, hoehe);
    return g;
}

void Optionsgruppe(std::initializer_list<QRadioButton*> optionen) {
    // The list must not be empty, since its first button supplies the parent that owns the group.
    auto* gruppe = new QButtonGroup((*optionen.begin())->parentWidget());
    for (auto* o : optionen) gruppe->addButton(o);
}

QString LabelText(const std::string& text) {
    QString t = QString::fromStdString(text);
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return t;
}

std::string GetipptText(const QString& beschriftung, const QString& wert) {
    // Blanks go first so that "=" is the last character, and again after it is cut: "p/kPa  = "
    // becomes "p/kPa =", then "p/kPa ", then "p/kPa".
    QString name = beschriftung.simplified();
    if (name.endsWith(QLatin1Char('='))) name.chop(1);
    return name.trimmed().toStdString() + " = " + wert.trimmed().toStdString();
}

}  // namespace qirv::ui
