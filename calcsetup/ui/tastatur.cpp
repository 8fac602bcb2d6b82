/*
 * Attaches two independent event filters to a text field: one offers typed characters to a handler
 * as codes, the other selects the text when focus arrives. Each filter is a child of its field and
 * lives as long as it does.
 */
#include "calcsetup/ui/tastatur.h"

#include <QEvent>
#include <QKeyEvent>
#include <QTimer>

namespace qirv::ui {
namespace {

// The character code of a key as the classic KeyPress reports it; 0 for keys
// that produce no character.
int ZeichenCode(const QKeyEvent* e) {
    const int key = e->key();
    if ((e->modifiers() & Qt::ControlModifier) && key >= Qt::Key_A && key <= Qt::Key_Z) return key - Qt::Key_A + 1;
    if (key == Qt::Key_Return || key == Qt::Key_Enter) return 13;
    if (key == Qt::Key_Backspace) return 8;
    const QString t = e->text();
    if (t.size() == 1 && t[0].unicode() >= 32 && t[0].unicode() != 127) return t[0].unicode();
    return 0;
}

class KeyPressFilter : public QObject {
public:
    KeyPressFilter(QLineEdit* feld, KeyPressHandler handler) : QObject(feld), feld_(feld), handler_(std::move(handler)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != feld_ || event->type() != QEvent::KeyPress) return false;
        // Ctrl+letter reaches the handler too, as 1 to 26. A handler must leave 3 and 22 unchanged
        // if copy and paste are to work.
        const int code = ZeichenCode(static_cast<QKeyEvent*>(event));
        if (code == 0) return false;
        int neu = code;
        handler_(neu);
        // Only an unchanged code lets the text box process the key itself. A changed code below
        // 32, 0 included, types nothing.
        if (neu == code) return false;
        if (neu >= 32) feld_->insert(QString(QChar(neu)));
        return true;
    }

private:
    QLineEdit* feld_;
    KeyPressHandler handler_;
};

class FokusFilter : public QObject {
public:
    explicit FokusFilter(QLineEdit* feld) : QObject(feld), feld_(feld) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // A mouse click places the cursor after the focus arrives: select afterwards.
        if (watched == feld_ && event->type() == QEvent::FocusIn) QTimer::singleShot(0, feld_, &QLineEdit::selectAll);
        // The event is only observed; the field still needs it to show its cursor.
        return false;
    }

private:
    QLineEdit* feld_;
};

}  // namespace

void VerbindeKeyPress(QLineEdit* feld, KeyPressHandler handler) {
    feld->installEventFilter(new KeyPressFilter(feld, std::move(handler)));
}

void MarkiereBeiFokus(QLineEdit* feld) { feld->installEventFilter(new FokusFilter(feld)); }

QString LabelText(const std::string& text) {
    QString t = QString::fromStdString(text);
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return t;
}

}  // namespace qirv::ui
