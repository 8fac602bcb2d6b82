#pragma once
// Which window of the program a task bar or pager asked the window manager to
// minimize: ICCCM's WM_CHANGE_STATE to the iconic state, sent to the root
// window (Qt's showMinimized() sends the same). A window manager that
// minimizes a window together with the windows it belongs to (openbox) does
// the same for a dialog's own minimize button: only the request tells whether
// the user asked for the main window. Watched on X11 only, on a connection of
// its own (Qt would take the other news of the root window for its own);
// elsewhere no window is ever asked for.
class QWindow;

namespace qirv::ui {

// Starts watching the requests; once is enough.
void BeobachteMinimierWuensche();
// `fenster` came back from minimized: a request for it is done.
void WiederGezeigt(const QWindow* fenster);
// The window asked to be minimized last, until it comes back; nullptr for
// none. Both read the requests sent so far first: the X server hands a request
// over no later than to the window manager, so the program has it before it
// learns what the window manager made of it.
QWindow* MinimierenVerlangt();

}  // namespace qirv::ui
