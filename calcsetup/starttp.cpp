#include "calcsetup/starttp.h"

#include <string>

#include "calcsetup/eingabe.h"
#include "core/state.h"
#include "data/messdatenstoff.h"
#include "platform/mainwindow.h"
#include "platform/services.h"
#include "session/fensterdienste.h"
#include "session/kurvendienste.h"
#include "session/zustandsdienste.h"

namespace qirv {
namespace {

void ZeigeCalcIn() { RechenFensterDienst().ZeigeCalcIn(); }

void ZeigeParinput(bool fokus) { RechenFensterDienst().ZeigeParinput(fokus); }

// The heat-of-vaporisation model from the vapour-pressure equation with the
// Benson liquid density needs the reference point of the GLOBAL/PARTIAL dialog.
constexpr int HLVTypBenson = 6;

}  // namespace

void StartTpVorgabe() {
    auto& m = Modell;
    // A dialog opened from here serves the calculation, whatever diagram came before.
    KurvenAnfrage.CalcInFuerDiagramm = false;
    // Without a situation chosen, the first.
    if (m.BerechnungsModus == 0) m.BerechnungsModus = 1;
    const int situation = m.BerechnungsModus;
    // The vapour-only equations have no saturation state.
    if (situation == 2 && m.NurVPhase) {
        platform::MsgBox(StartTpNurKubischText, platform::vbCritical, "Ausführung nicht möglich");
        m.BerechnungsModus = 0;
        return;
    }
    const bool direkt = !Daten.StapelModus;
    // A batch without rows has nothing to calculate (the vessel read a row
    // that was not there).
    if (!direkt && Daten.AnzahlDatensaetze < 1) {
        platform::MsgBox(KeineStapeldatenText, platform::vbCritical, "Ausführung nicht möglich");
        m.BerechnungsModus = 0;
        return;
    }
    // Rows of another substance are no presets of this one's calculation.
    if (!direkt) {
        if (const std::string fremd = FremdeStapeldatenText(); !fremd.empty()) {
            platform::MsgBox(fremd, platform::vbCritical, "Ausführung nicht möglich");
            m.BerechnungsModus = 0;
            return;
        }
    }
    // Batch mode keeps the input kind: no input dialog opens there.
    if (direkt) {
        if (situation == 9 || situation == 10) {
            Eingabe.EingabeArt = EingabeBehaelter;
            if (situation == 10) {
                ZeigeCalcIn();
                return;
            }
        } else {
            Eingabe.EingabeArt = EingabeDirekt + situation;
        }
    }
    // Situation 3 asks whether T and p lie on the equilibrium.
    if (direkt && situation == 3) {
        Eingabe.VorgabeGleichgewicht =
            platform::MsgBox(StartTpGleichgewichtFrage,
                             platform::vbYesNo + platform::vbExclamation + platform::vbDefaultButton2,
                             StartTpGleichgewichtTitel) == platform::vbYes;
    } else {
        Eingabe.VorgabeGleichgewicht = false;
    }
    // Which windows open.
    const bool calcIn = situation == 4 || situation == 5 || (situation == 3 && Eingabe.VorgabeGleichgewicht) ||
                        ((situation == 6 || situation == 7) && m.HLVTyp == HLVTypBenson);
    if (calcIn) {
        ZeigeCalcIn();
    } else if (situation == 12) {
        Kurvenberechnung().ZeigeProzessLinien();
    } else {
        Zustandsberechnung().ErgebnisFensterZeigen();
        if (direkt) {
            if (situation == 8) Eingabe.EingabeArt = EingabeDirekt + 8;
            ZeigeParinput(situation == 8);
        }
    }
}

void BehaelterKnopfFolgen() {
    auto& w = platform::MainWindow();
    const char* item = Modell.GlobalKonzept ? "mnuCalc(15)" : "mnuCalc(16)";
    w.SetEnabled("Toolbar1(15)", w.Enabled("mnuCalcMain") && w.Enabled(item));
}

void ZeigeCalcInFuerDiagramm() {
    KurvenAnfrage.CalcInFuerDiagramm = true;
    ZeigeCalcIn();
}

}  // namespace qirv
