#pragma once
// Which window of the program a task bar or pager asked the window manager to
// minimize: ICCCM's WM_CHANGE_STATE to the iconic state, sent to the root
// window (Qt's showMinimized() sends the same). A window manager that
// minimizes a window together with the windows it belongs to (openbox) does
// the same for a dialog's own minimize button: only the request tells whether
// the user asked for the main window. Watched on X11 only; elsewhere none is
// ever asked for.
class QWindow;

namespace qirv::ui {

// Starts watching the requests; once is enough.
void BeobachteMinimierWuensche();
// The window asked for last, until VergissMinimierWunsch; nullptr for none.
QWindow* MinimierenVerlangt();
void VergissMinimierWunsch();

}  // namespace qirv::ui
