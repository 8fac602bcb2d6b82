#pragma once
// The pictures of the main window's tool-bar buttons and the program icon,
// drawn here so that the program needs no picture files.
#include <QIcon>

class QPainter;

namespace qirv {

// The picture of tool-bar button `index` (null icon for buttons without one).
QIcon ToolbarSymbol(int index);
QIcon ProgrammSymbol();
// The program's emblem drawn into a 24 x 24 coordinate system (scale the
// painter for other sizes); the program icon and the desktop's icon use it.
void ZeichneProgrammSymbol(QPainter& p);

}  // namespace qirv
