#include "platform/ui/fokusmarkierung.h"

#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QMdiSubWindow>
#include <QTimer>
#include <optional>

namespace qirv::ui {

namespace {

// The window a control belongs to for the keyboard: its child window in an
// MDI area, else its top-level window.
const QWidget* TastaturFenster(const QWidget* w) {
    for (; w; w = w->parentWidget())
        if (w->isWindow() || qobject_cast<const QMdiSubWindow*>(w)) return w;
    return nullptr;
}

bool Minimiert(const QWidget* w) {
    for (; w; w = w->parentWidget())
        if (w->isMinimized()) return true;
    return false;
}

class FokusMarkierung : public QObject {
public:
    FokusMarkierung(QWidget* traeger, QLineEdit* feld) : QObject(feld), traeger_(traeger), feld_(feld) {
        traeger->installEventFilter(this);
        // Another control of the window took the keyboard meanwhile: the
        // field's next focus is a move inside the window. Every field hears
        // every focus change: only one the user left looks further.
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* jetzt) {
            if (verlassen_ && Daneben(jetzt)) verlassen_.reset();
        });
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        QLineEdit* feld = Feld();
        if (o != traeger_ || !feld) return false;
        if (e->type() == QEvent::FocusOut) Verlassen(*feld);
        else if (e->type() == QEvent::FocusIn) Betreten(*feld, static_cast<QFocusEvent*>(e)->reason());
        else if (e->type() == QEvent::Hide && Geschlossen()) verlassen_.reset();
        return false;
    }

private:
    // The field, none once its destructor ran: a field destroyed with the
    // keyboard (its window closed or unloaded) takes the focus away in what
    // is left of it, a plain widget, where nothing of the line edit remains.
    QLineEdit* Feld() const { return qobject_cast<QLineEdit*>(feld_); }
    // Closed, the window opens anew next time; minimized, it comes back.
    bool Geschlossen() const { return !traeger_->isVisible() && !Minimiert(traeger_); }
    // A control the user can move to beside the field in its window. What
    // holds the field (the child window, its scroll area) only passes the
    // keyboard on; a window going down hands it to its hidden controls.
    bool Daneben(const QWidget* w) const {
        return w && w->isVisible() && !w->isAncestorOf(traeger_) && TastaturFenster(w) == TastaturFenster(traeger_);
    }

    struct Stand {
        QString text;
        int anker = 0;
        int cursor = 0;
    };

    // The keyboard went to another control of the window (a move inside it),
    // or away with the window: to another window, to none, to what holds the
    // field, or to a menu (the field keeps the focus while it is open). Taken
    // before the line edit drops its selection, as it does where the focus
    // goes to another child window.
    void Verlassen(const QLineEdit& feld) {
        if (Daneben(QApplication::focusWidget())) {
            verlassen_.reset();
            return;
        }
        const int cursor = feld.cursorPosition();
        int anker = cursor;
        if (feld.hasSelectedText())
            anker = feld.selectionStart() == cursor ? feld.selectionEnd() : feld.selectionStart();
        verlassen_ = Stand{feld.text(), anker, cursor};
    }

    void Betreten(QLineEdit& feld, Qt::FocusReason grund) {
        const std::optional<Stand> stand = verlassen_;
        verlassen_.reset();
        // A click into the field is the user's move into it, also where it
        // activates the field's child window. A value the program wrote
        // meanwhile is a new one, as in a window opened anew.
        if (grund != Qt::MouseFocusReason && stand && stand->text == feld.text()) {
            feld.setSelection(stand->anker, stand->cursor - stand->anker);
            return;
        }
        // A click places the cursor after the focus arrives: select afterwards.
        QTimer::singleShot(0, &feld, &QLineEdit::selectAll);
    }

    QWidget* traeger_;  // the field or what holds it: it outlives the rule
    QWidget* feld_;
    std::optional<Stand> verlassen_;  // as the user left it with its window
};

}  // namespace

void MarkiereBeiFokus(QLineEdit* feld) { new FokusMarkierung(feld, feld); }

void MarkiereBeiFokus(QWidget* traeger, QLineEdit* feld) { new FokusMarkierung(traeger, feld); }

}  // namespace qirv::ui
