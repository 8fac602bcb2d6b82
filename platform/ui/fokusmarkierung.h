#pragma once
// Number fields that select their whole text when the user moves into them
// inside the program (a click, Tab, Enter or code moving on, a window opening
// on them), so that a value typed replaces the old one. A field that gets the
// keyboard back because its window or the program was activated again
// (another program, a task bar, another window of the program, "Fenster...",
// a menu closed) keeps its text, cursor and selection as the user left them:
// the keys typed next go on where the user stopped.
#include <QLineEdit>
#include <QWidget>

namespace qirv::ui {

void MarkiereBeiFokus(QLineEdit* feld);
// The same for a field whose focus events go to `traeger` (the line edit of
// an editable combo box: the combo box).
void MarkiereBeiFokus(QWidget* traeger, QLineEdit* feld);

}  // namespace qirv::ui
