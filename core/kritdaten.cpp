/*
 * Builds the critical-data line of a report from the values that are known, with the name of the
 * saturation or vaporisation model in front where the calculation mode calls for one.
 * KritDatenText also replaces Modell.ModellText, which ends up empty in the other modes.
 */
#include "core/kritdaten.h"
#include "core/modellnamen.h"

#include <cmath>

#include "core/calcfault.h"
#include "core/numtext.h"
#include "core/state.h"
#include "core/trim.h"

namespace qirv {
namespace {

// Masked value with "." whatever the system writes.
std::string MitPunkt(double x, const char* maske) { return Format(x, maske, '.'); }

}  // namespace

double KritVolumenExp(const Stoff& s) {
    // A stored value below this is missing.
    constexpr double fehlt = 1e-6;
    return s.rhokrit > fehlt ? chk::div(s.Molmasse, s.rhokrit) : 0.0;
}

std::string KritDatenText() {
    Modellwahl& m = Modell;
    const Stoff& s = AktStoff;
    m.ModellText.clear();
    const int situation = m.BerechnungsModus;
    // Some pLVNamen entries begin with blanks, so both ends are trimmed here.
    if ((situation == 4 || situation == 5) && !m.GlobalKonzept)
        m.ModellText = Trim(ModellName(pLVNamen, m.pLVTyp)) + ";";
    if (situation == 6 || situation == 7) m.ModellText = RTrim(ModellName(HLVNamen, m.HLVTyp)) + ";";

    std::string t = m.ModellText;
    if (s.Tkrit > 1e-6) t += " T(cr)/K = " + MitPunkt(s.Tkrit, "###.##");
    // Rounded down, not to the nearest: 4863.7 shows as 4863.
    if (s.pkrit > 1e-6) t += "; p(cr)/kPa =" + MitPunkt(std::floor(s.pkrit), "0");
    if (s.vkritExp > 1e-6) t += "; v(cr, exp)/m^3/kmol= " + MitPunkt(s.vkritExp, "##0.0###");
    if (Eos.vkritCalc > 1e-6) t += "; v(cr, calc)= " + MitPunkt(Eos.vkritCalc, "##0.0###");
    return " " + t;
}

}  // namespace qirv
