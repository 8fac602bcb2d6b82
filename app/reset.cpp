#include "app/reset.h"

#include <string_view>
#include <utility>

#include "app/rechenmenue.h"
#include "core/eos.h"
#include "core/state.h"
#include "data/datenbank.h"
#include "platform/forms.h"
#include "platform/mainwindow.h"
#include "session/sitzung.h"

namespace qirv {

void SchliesseStoffFenster(bool mitStoff) {
    // A window that is not loaded stays so; the loaded ones run their unload handlers.
    for (const char* name : AbhaengigeFenster)
        if (mitStoff || std::string_view(name) != fensternamen::frmJOBACK) platform::UnloadForm(name);
}

void ResetProgrammStatus() { ResetProgrammStatus(Bank.StoffIndex != 0); }

void ResetProgrammStatus(bool mitStoff) {
    SchliesseStoffFenster(mitStoff);

    // No substance, direct input, reference and ambient state, default ranges.
    // The experimental points stay, and so does their changed flag: the exit
    // and a project load still offer them for saving.
    // Direct input; after a batch mode the calculation menu as direct input has it.
    if (std::exchange(Daten.StapelModus, false)) PasseRechenmenueAn(false);
    Bank.StoffIndex = 0;
    // Changed substance data cannot be written without their substance.
    StoffAenderung = {};
    Modell.HLVTyp = 0;
    Bezug.hRef = 0;
    Bezug.sRef = 0;
    Bezug.To = 298.15f;
    Bezug.po = 0;
    Bezug.Tu = 298.15;
    Bezug.pu = 101.325;
    // Every range 0, to be recomputed for the next substance; the free-energy pair stays.
    auto& b = Diagramm.BereichsVorgabe;
    const float aMax = b.aMax, aMin = b.aMin;
    b = Bereichsvorgaben{};
    b.aMax = aMax;
    b.aMin = aMin;

    // GLOBAL concept.
    Modell.GlobalBerechnung = true;
    Modell.GlobalKonzept = true;

    // No equation-of-state constants.
    LoescheEOSBlock();

    // What needs a substance is disabled.
    auto& w = platform::MainWindow();
    // The rows' editor too, as its button: it would load files for no substance.
    for (const char* name : {"mnuCalcMain", "mnuOptions", "mnuFitting", "mnu2D", "mnu3D", "mnuData_SaveProject",
                             "mnuData_EditDatenbank", "cmdDatenDiagnose", "mnuData_BatchEdit"})
        w.SetEnabled(name, false);
    for (int knopf : {8, 11, 15, 20, 22, 28, 32}) w.SetEnabled("Toolbar1(" + std::to_string(knopf) + ")", false);
}

}  // namespace qirv
