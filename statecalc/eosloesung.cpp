/*
 * Turns an error flag into message text and records a solved state for the diagnosis window. The
 * roots come from the global Eos, so the record must be set before another solution overwrites
 * them.
 */
#include "statecalc/eosloesung.h"

#include "core/calcfault.h"
#include "core/state.h"
#include "session/zustandsdienste.h"

namespace qirv {

// The flag as the system writes a Boolean.
std::string FehlerKennung(bool Fehler) { return std::string(" (E") + (Fehler ? "Wahr" : "Falsch") + ")"; }

void SetzeCEOSDiagnose(double T, int nLoesungen, double AOben, double AUnten, double Quotient, bool LPhase,
                       bool VPhase) {
    CEOSDiagnoseSatz& d = CEOSDiagnoseDaten;
    d.T = chk::to_float(T);
    // Roots fill indices 1 to 3; index 0 is not written.
    for (int i = 0; i < 3; ++i) d.v[static_cast<size_t>(i) + 1] = Eos.vLoesung[i];
    d.AnzahlLoesungen = nLoesungen;
    d.AOben = chk::to_float(AOben);
    d.AUnten = chk::to_float(AUnten);
    d.MaxwellQuotient = Quotient;
    d.LPhase = LPhase;
    d.VPhase = VPhase;
}

}  // namespace qirv
