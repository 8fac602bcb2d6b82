#pragma once
// The start of a state calculation from the calculation menu: from the chosen
// situation (Modell.BerechnungsModus), direct input or batch and the models it
// decides which windows open and in which order. It computes nothing itself; it
// sets the input kind that the input dialog reads when it loads and whether the
// given T and p of situation 3 lie on the liquid-vapour equilibrium.
//
// The windows it opens are reached through services: the set-up windows through
// RechenFensterDienst() (session/fensterdienste.h), the result window and the
// process-line dialog through the state-calculation and curve services.

namespace qirv {

inline constexpr const char* StartTpNurKubischText = "nur möglich mit einer kubischen EOS";
inline constexpr const char* StartTpGleichgewichtFrage =
    "Sollen die Vorgabewerte T, p ein V-L-Phasengleichgewicht beschreiben?\n\n"
    "ACHTUNG: Bei \"Ja\" wird die Existenz einer L-Phase vorausgesetzt\n"
    "und eine \"PARTIAL-Berechnung\" durchgeführt.";
inline constexpr const char* StartTpGleichgewichtTitel = "T-p-Vorgabe";
// A batch calculation without rows: the calculation menu says so as it opens,
// and every start refuses with it.
inline constexpr const char* KeineStapeldatenText =
    "Diese Berechnungsart ist nur möglich, wenn exper. T-p-rho-...-Daten\n"
    " (\"Stapeldaten\") bereitgestellt sind.\n\n"
    "Geben Sie experimentelle Daten ein\n"
    "(per File oder Neueingabe) => Icon 7 oder Menü \"Daten/Editor exp. Daten...\"";

void StartTpVorgabe();
// The tool bar's vessel button offers what the calculation menu offers: it is
// enabled exactly while the menu and its vessel item for the concept chosen
// ("mnuCalc(15)" GLOBAL, "mnuCalc(16)" PARTIAL) are. Called wherever these change.
void BehaelterKnopfFolgen();
// The diagram path into the GLOBAL/PARTIAL dialog (heat of vaporisation with the
// Benson liquid density): "Weiter >" then passes Diagramm2D on to the dispatcher.
void ZeigeCalcInFuerDiagramm();

}  // namespace qirv
