#pragma once
// The pictures of the main window's tool-bar buttons and the program icon,
// drawn here so that the program needs no picture files.
#include <QIcon>

namespace qirv {

// The picture of tool-bar button `index` (null icon for buttons without one).
QIcon ToolbarSymbol(int index);
QIcon ProgrammSymbol();

}  // namespace qirv
