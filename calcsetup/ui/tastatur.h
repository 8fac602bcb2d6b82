#pragma once
// Number fields of the set-up dialogs: the classic KeyPress of a text field and
// the selection of the whole text when a field receives the focus.
#include <QLineEdit>
#include <QString>
#include <functional>
#include <string>

namespace qirv::ui {

// The handler gets the key as a character code (13 Enter, 8 Backspace, 3 Ctrl+C,
// 22 Ctrl+V, a printable character as itself). It may change the code, so that
// another character is typed, or set it to 0, so that the key is dropped. Keys
// without a character (arrows, Tab, Esc, function keys) never reach it.
using KeyPressHandler = std::function<void(int& KeyAscii)>;
void VerbindeKeyPress(QLineEdit* feld, KeyPressHandler handler);

// Receiving the focus selects the whole text of the field.
void MarkiereBeiFokus(QLineEdit* feld);

// A program text for a label: line breaks CR LF become LF.
QString LabelText(const std::string& text);

}  // namespace qirv::ui
