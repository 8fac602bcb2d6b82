#pragma once
// Writes into the current substance's record (AktStoff) while it stays
// current: the take-overs of the substance data editor (OK and the private
// database's label), of a fit and of the Joback estimator, the triple-point
// pressure from the vapour-pressure equation, the correlated vapour-pressure
// equation in use set up anew and the Watson exponent. Each goes through here.
//
// A write that leaves the record as it was does nothing. After one that
// changed it, the open windows whose values came from the record follow it:
// each brings what it shows and computes with up to date and keeps what the
// user typed in it. A window that cannot is closed, and one box names it with
// the values typed in it that were not taken.
#include <string>
#include <vector>

#include "core/state.h"
#include "platform/fensternamen.h"
#include "session/stoffsatzfolger.h"

namespace qirv {

// The windows whose values came from the record, in the order they follow a
// write: the input dialog (the dependent vessel field, a volume shown from a
// density), the result window (its point calculated anew) before the vessel
// picture and the iso calculator, which show its result; the GLOBAL/PARTIAL
// choice (the reference point proposed), the reference state (its factor
// from the molar mass), the virial hand input (the constants proposed), the
// curve-parameter box and the process-line dialog (hints and values from the
// critical data and the ideal-gas cp), the 2D window (its curves drawn from
// the record before are marked). The other windows of the substance need
// nothing (app/reset.h: StoffsatzfesteFenster).
inline constexpr const char* StoffsatzFenster[] = {
    fensternamen::frmParinput, fensternamen::frmQCalcOut,     fensternamen::frmKessel,
    fensternamen::frmIsoCalc,  fensternamen::frmCalcIn,       fensternamen::frmReferenz,
    fensternamen::frmBParInput, fensternamen::frmTpVSInputBox, fensternamen::frmInputProzessLinien,
    fensternamen::frmQGraph2D,
};

// Parts of the record, as bits: what a write changed and what a window's
// values were computed from.
enum Datenteil : unsigned {
    // Name, formula, structure and CAS-RN: nothing is computed with them.
    DatenteilKennung = 1u,
    // The formation data (dH, dG of formation, S0 of the ideal gas): only the
    // enthalpy and entropy of the normalisations 2 and 10 start from them.
    DatenteilBildung = 2u,
    // Everything else the calculations read.
    DatenteilUebrige = 4u,
};
inline constexpr unsigned AlleDatenteile = DatenteilKennung | DatenteilBildung | DatenteilUebrige;

// The parts in which the records differ as the calculations see them (the
// correlated vapour-pressure blocks not in use are none).
unsigned GeaenderteDatenteile(const Stoff& vorher, const Stoff& nachher);
// While the windows follow a write: the parts it changed; else all.
unsigned GeschriebeneDatenteile();

// One write, which may take several steps (the editor's take-over computes
// the constants of the equation of state after the record and applies the
// models): the windows follow when the outermost one ends.
class Stoffsatzschreibung {
public:
    Stoffsatzschreibung();
    ~Stoffsatzschreibung();
    Stoffsatzschreibung(const Stoffsatzschreibung&) = delete;
    Stoffsatzschreibung& operator=(const Stoffsatzschreibung&) = delete;
};

// Makes `neu` the current substance's record; true when that changed it.
bool SchreibeStoffsatz(const Stoff& neu);
// The correlated vapour-pressure equation `Typ` (6, 7, 8) of `s` set up anew
// from its critical and boiling point, as InitDampfdruckParameter does for the
// record. A p(cr) <= 0 or Tb = Tc: the CalcFault reaches the caller.
void KorreliereDampfdruckgleichung(Stoff& s, int Typ);
// The same for the record, through SchreibeStoffsatz; nothing written on a fault.
void KorrelierteDampfdruckgleichung(int Typ);

// The box of the windows closed: its title and text.
inline constexpr const char* StoffsatzFolgeTitel = "Hinweis";
std::string StoffsatzFolgeText(const std::vector<NichtGefolgt>& fenster);

}  // namespace qirv
