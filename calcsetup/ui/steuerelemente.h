#pragma once
// Controls of the set-up dialogs: number fields with the classic KeyPress and
// the selection of the whole text on focus, the number a field holds, option-button
// arrays, F1 help, label texts.
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QString>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "core/zahleingabe.h"

#include "platform/ui/fokusmarkierung.h"

class QGroupBox;
class QKeyEvent;

namespace qirv::ui {

// The handler gets the key as a character code (13 Enter, 8 Backspace, a
// printable character as itself). It may change the code, so that another
// character is typed, or set it to 0, so that the key is dropped. Keys without
// a character (arrows, Home, End, Tab, Esc, function keys) and the editing
// keys (IstBearbeitungsTaste) never reach it.
using KeyPressHandler = std::function<void(int& KeyAscii)>;
// The character code of a key event as such a handler gets it; 0 for keys
// without a character.
int ZeichenCode(const QKeyEvent* e);
// The standard editing keys of a text box (select all, copy, cut, paste, undo,
// redo). They never reach a handler: the text box does what they mean.
bool IstBearbeitungsTaste(const QKeyEvent* e);
void VerbindeKeyPress(QLineEdit* feld, KeyPressHandler handler);

// The key rule of number fields, for a KeyPress handler: Ctrl+C and Ctrl+V
// pass, every other key goes through the numeric key filter (a refused key is
// dropped). True for Enter, which is dropped as well: the caller moves the focus.
bool ZiffernfeldTaste(int& KeyAscii);

// The number of a field's text, read at a window's button by the one reader. A
// text that is no number is named in the box of ZahlOderMeldung (`name`: the
// field as the box names it), and the field gets the keyboard with its text
// selected, so the user's next key replaces it; nothing is given then.
std::optional<double> FeldZahlOderMeldung(QLineEdit* feld, std::string_view name,
                                          LeeresFeld leer = LeeresFeld::Fehlt,
                                          Zahlspeicher speicher = Zahlspeicher::Bit64);

// A label with a fixed text at a place in twips.
QLabel* Etikett(QWidget* eltern, const char* text, int links, int oben, int breite, int hoehe = 285);
// A titled frame at a design position (twips).
QGroupBox* Rahmen(QWidget* eltern, const char* name, const char* titel, int links, int oben, int breite, int hoehe);

// The option buttons of one array exclude each other, and only each other
// (without a group Qt also counts the options of frames inside the same parent).
void Optionsgruppe(std::initializer_list<QRadioButton*> optionen);

// F1 opens the help file at the context number of the focused control, or of
// its nearest parent that has one; the window's own number (0: none) is the
// last resort.
void SetzeHilfeKontext(QWidget* control, int kontext);
void VerbindeF1(QWidget* fenster, int kontext);

// A program text for a label: line breaks CR LF become LF.
QString LabelText(const std::string& text);

// A value typed in a field as a box names it: the field's label, blanks and a
// closing "=" left off, " = " and the value ("p/kPa = 500").
std::string GetipptText(const QString& beschriftung, const QString& wert);

}  // namespace qirv::ui
