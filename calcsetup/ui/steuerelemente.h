#pragma once
// Controls of the set-up dialogs: number fields with the classic KeyPress and
// the selection of the whole text on focus, option-button arrays, label texts.
#include <QLineEdit>
#include <QRadioButton>
#include <QString>
#include <functional>
#include <initializer_list>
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

// The option buttons of one array exclude each other, and only each other
// (without a group Qt also counts the options of frames inside the same parent).
void Optionsgruppe(std::initializer_list<QRadioButton*> optionen);

// A program text for a label: line breaks CR LF become LF.
QString LabelText(const std::string& text);

}  // namespace qirv::ui
