#pragma once
// What the database and file routines ask of windows that are built elsewhere
// (main window, substance choice window). The application installs these hooks;
// an empty hook means the window is not there and the call does nothing.
#include <functional>
#include <string>

#include "core/statereset.h"

namespace qirv {

struct DatenHooks {
    // Text of a panel (1 to 4) of the main window's status bar.
    std::function<void(int panel, const std::string& text)> StatusText;
    // The main window's aktualisiereBankAnzeige: shows the loaded database in panel 1.
    std::function<void()> AktualisiereBankAnzeige;
    // CheckStoffdatenStatus and SetStatusFarbe: grades the current substance's
    // data and colours the data traffic light.
    std::function<void()> DatenAmpel;
    // Set only while the substance choice window is loaded: shows the database
    // file name in its field txtDatenbank.
    std::function<void(const std::string& dateiName)> StoffWahlDatenbank;
};
QIRV_STATE(DatenHooks, DatenSeams)

inline void ZeigeStatusText(int panel, const std::string& text) {
    if (DatenSeams.StatusText) DatenSeams.StatusText(panel, text);
}

}  // namespace qirv
