#pragma once
// Before a result list with its extended section goes out: every point of the
// batch run that was calculated without the extended output (it was switched on
// at a later point) is calculated again with it, so that its record holds its
// own given state, derivatives and residual functions.
//
// The runs are silent: no report, no data-point messages, and what the program
// shows of the current point (the data point, its result vector, roots and
// diagnosis data) stays as it was. Nothing happens while the extended output is
// off or in a situation whose list has no extended section.

namespace qirv {

void RechneErweiterteListenPunkte();

// After a write into the substance's record: every point of the batch run that
// was calculated (or refused) is calculated again, as silently, so that the
// list holds no result of the record before. The current point is left to the
// result window, which shows its report.
void RechneListenPunkteNeu();

}  // namespace qirv
