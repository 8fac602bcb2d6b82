#pragma once
// The menu bar and tool bar of the main window as data: one table of every menu
// item (names, captions, nesting, design-time state) and one of the tool-bar
// buttons. The main window builds its menus from them.
#include <span>
#include <string_view>

namespace qirv {

inline constexpr int kDeaktiviert = 1;  // disabled in the design
inline constexpr int kVerborgen = 2;    // hidden in the design

struct MenuZeile {
    int Ebene;            // 0 menu bar, 1 item of a menu, 2 item of a submenu, ...
    const char* Name;     // "mnuCalc(15)" for an item of a menu array; "" for a plain separator
    const char* Caption;  // "-" is a separator line
    int Flags = 0;
};

// Every menu of the main window, top to bottom; an item with items below it
// (greater Ebene) is a menu or submenu. The two pop-up menus of the data grids
// are the hidden menu-bar items "mnuEdit1" and "mnuEdit2".
std::span<const MenuZeile> HauptMenue();
const MenuZeile* FindeMenuZeile(std::string_view name);

struct ToolbarKnopf {
    int Index;            // 1..32
    const char* ToolTip;  // nullptr: a separator
    bool Platzhalter = false;  // room for the strip with the data lamp
};

inline constexpr int ToolbarKnopfZahl = 32;
// Buttons 1..32 in order.
std::span<const ToolbarKnopf> ToolbarKnoepfe();

}  // namespace qirv
