#pragma once
// What the database and file routines ask of windows that are built elsewhere
// (main window, substance choice window). The application installs these hooks;
// an empty hook (or a null window) means that part is not there and the call
// does nothing.
#include <functional>
#include <string>

#include "platform/statereset.h"

namespace qirv {

// The substance choice window (frmQStoffWahl) as the search and the loaders see it.
class StoffWahlFensterZugriff {
public:
    virtual ~StoffWahlFensterZugriff() = default;
    // Selects a position of its list box (0-based); runs its selection handler.
    virtual void WaehleListenPosition(int position) = 0;
    // The position selected in its list box (0-based).
    virtual int ListenPosition() const = 0;
    // Its number field Text1 and its name field NameCombo.
    virtual void ZeigeNummer(const std::string& text) = 0;
    virtual void ZeigeName(const std::string& text) = 0;
    // Its database field txtDatenbank.
    virtual void ZeigeDatenbank(const std::string& dateiName) = 0;
    // Another database is in use: the list shows the new substance list.
    virtual void NeueDatenbank() {}
};

struct DatenHooks {
    // Text of a panel (1 to 4) of the main window's status bar.
    std::function<void(int panel, const std::string& text)> StatusText;
    // Enables or disables a control of the main window, named as the window names
    // it: "Toolbar1(22)" for tool-bar button 22, "mnuData_BatchEdit" for a menu item.
    std::function<void(const std::string& control, bool on)> SetzeAktiv;
    // The main window's aktualisiereBankAnzeige: shows the loaded database in panel 1.
    std::function<void()> AktualisiereBankAnzeige;
    // CheckStoffdatenStatus and SetStatusFarbe: grades the current substance's
    // data and colours the data traffic light.
    std::function<void()> DatenAmpel;
    // Set while the substance choice window is loaded.
    StoffWahlFensterZugriff* StoffWahl = nullptr;
    // The main window's ResetProgrammStatus: back to no current substance.
    std::function<void()> ResetProgrammStatus;
    // The own file dialog with previews (see data/dateidialog.h).
    std::function<void(std::string& Pfad, std::string& Titel, std::string& Verzeichnis, const std::string& Filter,
                       const std::string& Ueberschrift, bool& Abbruch)>
        ZeigeDateiDialog;
};
QIRV_STATE(DatenHooks, DatenSeams)

inline void ZeigeStatusText(int panel, const std::string& text) {
    if (DatenSeams.StatusText) DatenSeams.StatusText(panel, text);
}

inline void SetzeAktiv(const std::string& control, bool on) {
    if (DatenSeams.SetzeAktiv) DatenSeams.SetzeAktiv(control, on);
}

}  // namespace qirv
