#pragma once
// The calculation menu "&Berechnung..." of the main window: opening it checks
// that a batch calculation has data and closes the windows of the previous
// calculation; an item sets the calculation situation (Modell.BerechnungsModus)
// from the menu table (app/menutabellen.h) and starts the calculation set-up.
// The handlers are procedures: the tool bar calls mnuCalc_Click too.

#include "calcsetup/starttp.h"  // KeineStapeldatenText

namespace qirv {

inline constexpr const char* VirialCaptionNurVPhase = "T => Virialkoeffizienten B";
inline constexpr const char* VirialCaptionKubisch = "T => Virialkoeffizienten B, Parameter der CEOS";

// The menu opens.
void mnuCalcMain_Click();
// An item of mnuCalc; index 20 is the database-functions submenu opening.
void mnuCalc_Click(int index);
// An item of mnuCalc_sub_database; index 0 is the vapour-pressure submenu opening.
void mnuCalc_sub_database_Click(int index);
void mnuCalc_sub_sub_database_Click(int index);

// Captions, visibility and enabled state of the first items and the vessel items
// for batch (true) or direct calculation, as the options set the mode.
void PasseRechenmenueAn(bool stapel);

}  // namespace qirv
