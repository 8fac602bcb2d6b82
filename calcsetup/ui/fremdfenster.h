#pragma once
// Controls of other windows, reached by the window's name and the control's
// name (its objectName), for windows whose class a caller does not know or
// that are built elsewhere. Every call does nothing while that window is not
// loaded or has no such control, and none of them loads a window.
#include <optional>
#include <string>
#include <string_view>

namespace qirv::ui {

// Presses a command button (its click handler runs, as ui::Press).
void DrueckeFremdKnopf(std::string_view fenster, const char* knopf);
// Text of a text field (change handler as ui::SetText), a label or a button.
void SetzeFremdText(std::string_view fenster, const char* control, const std::string& text);
void SetzeFremdSichtbar(std::string_view fenster, const char* control, bool sichtbar);
// Value of a check box (click handler as ui::SetChecked).
void SetzeFremdHaken(std::string_view fenster, const char* box, bool an);
// Page of a tab control.
void SetzeFremdSeite(std::string_view fenster, const char* tabs, int seite);
// What the user typed into a text field since the program last set it;
// nullopt when nothing.
std::optional<std::string> FremdGetippt(std::string_view fenster, const char* feld);
// Gives a text field `text` as typed by the user (its change handler runs).
void SetzeFremdGetippt(std::string_view fenster, const char* feld, const std::string& text);

}  // namespace qirv::ui
