#pragma once
// Pieces shared by the saturation and heat-of-vaporisation situations of the
// state calculation: number texts, the marks of the report, the vapour root.
#include <string>
#include <string_view>

#include "core/calcfault.h"
#include "core/numtext.h"
#include "core/state.h"
#include "session/programm.h"
#include "statecalc/ergebnisansicht.h"

namespace qirv {

// A value with a classic mask, in the system's decimal separator.
inline std::string MitMaske(double x, std::string_view maske) { return Format(x, maske, Prog.Dezimaltrennzeichen); }

// A saturation pressure: below 0.01 kPa the general format of its 32-bit value
// (a mask would show nothing but zeros), otherwise the mask.
inline std::string DruckText(double p, std::string_view maske = "####0.000") {
    if (p < 0.01) return FormatAllgemein(chk::to_float(p), Prog.Dezimaltrennzeichen);
    return MitMaske(p, maske);
}

// A rule of soft hyphens (code 173), which frames the notes of the report.
inline std::string Weichstrichlinie(int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += "\xC2\xAD";
    return s;
}

// The text of a true error flag in the messages " (E...)".
inline constexpr const char* WahrText = "Wahr";

// par1 with the given value ("T = ..." or "p = ..."); beyond the critical limit
// in dark red with the refusal after it, and the message flag raised.
// True when refused.
inline bool KritischAbgelehnt(AnsichtText& par1, bool& MeldungAufgetreten, const std::string& wert, bool abgelehnt,
                              const char* ablehnung) {
    if (!abgelehnt) {
        par1.Text = wert;
        return false;
    }
    par1 = {wert + ablehnung, FarbeDunkelrot};
    MeldungAufgetreten = true;
    return true;
}

// The vapour volume among the n ascending roots in vLoesung of a state at the
// correlation's saturation point: the largest root when that point lies on the
// vapour side of the cubic's saturation, else the third root of three, else none.
inline double Dampfvolumen(int n, bool dampfseite) {
    if (n < 1) return 0;
    if (dampfseite) return Eos.vLoesung[n - 1];
    return n == 3 ? Eos.vLoesung[2] : 0;
}

}  // namespace qirv
