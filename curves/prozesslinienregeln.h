#pragma once
// The rules of the process-line dialog (frmInputProzessLinien): what it shows
// for the request Diagramm.ProzLin as it opens, the start-point calculation,
// kappa from the ideal-gas cp, and what confirming, closing and unloading do.
// One dialog serves the process lines of the 2D diagram (ProzLin.Typ 0 to 6,
// drawn by the curve engine, the polytrope through the polytropic-process
// program), the lines of constant vapour fraction (8), the parameter of the
// exergy and h-s sections (7) and the polytropic process of the calculation
// menu (6 with KurvenAnfrage.PolytropenBerechnung).
//
// Numbers go into the boxes as Str does; a box reads as its whole text, a
// comma counting as the point; an empty box reads 0.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "session/stoffsatzfolger.h"

namespace qirv {

inline constexpr int ProzessLinienHilfe = 10401;
inline constexpr int ProzessLinienHoehe = 4040;      // twips, whole window
inline constexpr int ProzessLinienKurzHoehe = 2864;  // types 0, 7 and 8

inline constexpr const char* UnzulaessigText = "unzulässige Eingabe";
inline constexpr const char* UnvollstaendigText = "Eingabe nicht vollständig oder ungültig";
inline constexpr const char* PolytropenFehlerText = "Fehler bei der Polytropenberechnung";

// The code of the coexistence projection that the curve of constant vapour
// fraction (and the coexistence marking) draws in a diagram; other codes stay.
int KoexistenzProjektion(int diagrammTyp);

// What the dialog keeps while it is open: the presets and the curve kind it
// found, and what it was opened for.
struct ProzessLinienKopien {
    float VorgabeT = 0;
    float Vorgabep = 0;
    float Vorgabev = 0;
    int KurvenArt = 0;
    int Typ = 0;
    bool Berechnung = false;  // PolytropenBerechnung
    int DiagrammTyp = 0;      // the open diagram's code
    bool TkritVorschlag = false;  // VorgabeT was the record's T(cr)
};

// The first temperature of a T section's parameter (type 7) as the dialog
// proposes it for the preset T: T(cr) of the record, with its hint, where the
// preset is T(cr); else the preset in display units and no hint.
struct SchnittTemperatur {
    std::string Par;
    std::string Hinweis;
};
SchnittTemperatur SchnittVorgabeT(float T);
// The same for a dialog open with `k` after a write into the record; nullopt
// where it shows no such proposal. A T(cr) proposed is the record's now,
// unless `getippt`: a value typed over it.
std::optional<SchnittTemperatur> SchnittVorgabeNeu(const ProzessLinienKopien& k, bool getippt);

// What the dialog shows as it opens. Indices of the arrays are those of the
// control arrays par(0..4), lblPar0..3, optTp, optPhase, optHomoHetero.
struct ProzessLinienAnsicht {
    std::string Caption;
    bool Kurzform = false;  // short form: lower window, check box hidden
    std::array<std::string, 5> Par;
    std::array<std::string, 4> Bezeichnung = {" T1/ K = ", "p1/kPa = ", " T2/ K = ", "p2/kPa = "};
    std::array<bool, 5> ParSichtbar = {true, true, true, true, false};
    std::array<bool, 4> ParAn = {true, true, true, true};  // box and its label enabled
    int Betont = -1;                 // the box of the constant of an isotherm or isobar
    std::string AnfangRahmen = "Anfangspunkt";
    bool EndRahmenSichtbar = true;
    std::string Hinweis;             // Label5
    bool HinweisSichtbar = false;    // while the 2D window is loaded
    bool EndeZuAnfang = false;       // the check box ticked
    bool EndeZuAnfangSichtbar = false;
    bool PhaseSichtbar = true;       // frame and options
    bool PhaseRahmenAn = false;
    std::array<bool, 2> PhaseAn{};
    int PhaseWahl = -1;              // option selected, -1 none
    bool HomoHeteroSichtbar = true;
    bool HeteroAn = true;
    bool BereichSichtbar = false;    // the range options optTp
    bool BereichAn = true;
    int BereichWahl = 0;             // 0 "T-Bereich", 1 "p-Bereich"
    bool Pfeil = true;               // lblPfeil shown (at the row of BereichWahl)
    bool StartpunktSichtbar = false; // cmdVScalc and txtVSCalc
    std::string StartpunktKnopf;
    std::string StartpunktTipp;
    bool IdealEOSSichtbar = false;
    int IdealEOSWahl = 0;            // 0 ideal gas, 1 the current equation of state
    bool KappaSichtbar = false;      // bz1, cmbKappa, bz2, par(4)
    std::array<std::string, 2> KappaEintraege;
    std::string KappaText;
    std::string ZeichnenText = "Zeichnen";
    std::string SchliessenText = "Abbrechen <Esc>";
};

// The opening: sets the request's fields (DiagrammTypGesichert, presets of 0
// to the critical values, KurvenArt 0 or the section kind, ProzLin.DiagrammTyp,
// ProzLin.Bereich, ProzLin.Hetero false; PolytropenBerechnung false for any
// type but the polytrope) and gives the view and the copies.
// `diagramm2DGeladen`: whether the 2D window is loaded; its hint and the check
// box of the last curve's end are the 2D's lines, not the calculation's.
ProzessLinienAnsicht ProzessLinienLaden(bool diagramm2DGeladen, ProzessLinienKopien& kopien);

// Captions of the homogeneous/heterogeneous choice (optHomoHetero_Click);
// sets ProzLin.Hetero.
struct HomoHeteroTexte {
    std::string Anfang, Ende, PhaseL, PhaseV;
    std::string Caption;  // "" keeps the window's caption (types other than 3, 4, 5)
};
HomoHeteroTexte WaehleHomoHetero(int index);

// The start-point calculation (cmdVScalc) at T = par(0), p = par(1).
struct StartpunktAnzeige {
    bool Gerechnet = false;      // false: T or p not above 0, nothing changes
    bool Fehler = false;         // no solution: "ERROR" on red
    std::string Text;            // lines separated by CR LF
    bool BeideFreigeben = false; // both phase options enabled first
    std::optional<int> Waehle;   // phase option to select (its handler sets ProzLin.Phase)
    std::optional<int> Sperre;   // phase option to disable
};
// A box that is no number is refused, named with its label `name0`/`name1`.
StartpunktAnzeige BerechneStartpunkt(const std::string& par0, const std::string& par1, std::string_view name0 = {},
                                     std::string_view name1 = {});

// The entries of cmbKappa for T1 = par(0).
std::array<std::string, 2> KappaEintraege(const std::string& par0);
// Choosing entry `index` of cmbKappa: the new combo text (kappa from the
// ideal-gas cp at T1 or To; a missing temperature is reported and the text
// cleared; a T1 that is no number is refused, named with its label `name0`).
// Sets KurvenAnfrage.PolytropenKappa.
std::string WaehleKappa(int index, const std::string& par0, std::string_view name0 = {});
// Typing in cmbKappa.
void KappaGetippt(const std::string& text);

// The dialog's inputs at confirmation.
struct ProzessLinienEingabe {
    std::array<std::string, 5> Par;
    std::string KappaText;  // the kappa box as typed or chosen (type 6)
    // The boxes' labels, as a refusal names the box ("T1/ K").
    std::array<std::string, 5> Namen;
    std::string KappaName;
    bool EndeZuAnfang = false;
    bool IdealEOS = true;  // optIdealEOS(0) selected
};

struct ProzessLinienAntwort {
    bool Schliessen = false;  // accepted: cmdClose_Click runs and the dialog unloads
    std::optional<std::string> Par1;            // new text of par(1) (eta(V) 0 -> "1E-35")
    std::optional<StartpunktAnzeige> Startpunkt;  // what the start-point calculation showed
};

// cmdDrawPL: checks the inputs (refusals in a box, the dialog stays open),
// fills ProzLin, sets the diagram code of the line and presses the 2D window's
// cmdDraw once, or runs the polytropic exchange, then puts the code and the
// presets back (type 7 keeps its new parameter).
ProzessLinienAntwort BestaetigeProzessLinie(const ProzessLinienEingabe& e, const ProzessLinienKopien& kopien);

// cmdClose: type 7 takes the parameter over (display units to K and kPa) and
// captions the 2D window's parameter button. False (the dialog stays open)
// when a box it takes is no number.
bool SchliesseProzessLinien(const ProzessLinienEingabe& e);

// The box "Hinweis" (its text) when another request takes the open dialog
// over: `alt` the dialog as it was with the values typed in it, `neu` the
// caption it has now.
inline constexpr const char* ProzessLinienErsetztGrund = "Es dient nur einer Anfrage zugleich.";
std::string ProzessLinienErsetztText(const NichtGefolgt& alt, const std::string& neu);

// Form_QueryUnload: ProzLin.Aktiv false, the curve kind back.
void EntladeProzessLinien(const ProzessLinienKopien& kopien);

}  // namespace qirv
