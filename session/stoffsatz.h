#pragma once
// Writes into the current substance's record (AktStoff) while it stays
// current: the take-overs of the substance data editor (OK and the private
// database's label), of a fit and of the Joback estimator, the triple-point
// pressure from the vapour-pressure equation and the correlated
// vapour-pressure equation in use recomputed. Each goes through here, so that
// no window goes on computing with values taken from the record before.
#include "core/state.h"
#include "platform/fensternamen.h"

namespace qirv {

// The windows whose values were computed from the record when they loaded and
// that compute with them or write them back: the reference state (its factor
// from the molar mass, po from the saturation state), the virial hand input
// (the constants of the equation of state in use as its proposal), the
// calculation's windows (the Benson reference point, values in display units,
// the last state and its report), the curve-parameter box and the process-line
// dialog (proposals and limits from the critical data). A change of the record
// closes them, as another substance does; the other windows of the substance
// stay (app/reset.h: StoffsatzfesteFenster).
inline constexpr const char* StoffsatzFenster[] = {
    fensternamen::frmReferenz, fensternamen::frmBParInput, fensternamen::frmIsoCalc,
    fensternamen::frmCalcIn,   fensternamen::frmParinput,  fensternamen::frmKessel,
    fensternamen::frmQCalcOut, fensternamen::frmTpVSInputBox, fensternamen::frmInputProzessLinien,
};

// Makes `neu` the current substance's record; the windows of StoffsatzFenster
// close first.
void SchreibeStoffsatz(const Stoff& neu);
// For a record changed in place: closes the windows of StoffsatzFenster.
void StoffsatzGeschrieben();
// The correlated vapour-pressure equation `Typ` (6, 7, 8) set up anew from the
// record's critical and boiling point (InitDampfdruckParameter); a block that
// changes is a write. A p(cr) <= 0 or Tb = Tc: the CalcFault reaches the caller.
void KorrelierteDampfdruckgleichung(int Typ);

}  // namespace qirv
