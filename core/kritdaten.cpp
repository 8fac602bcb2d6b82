#include "core/kritdaten.h"

#include <cmath>

#include "core/numtext.h"
#include "core/state.h"

namespace qirv {
namespace {

std::string Getrimmt(const std::string& s, bool links) {
    size_t a = links ? s.find_first_not_of(' ') : 0;
    if (a == std::string::npos) return "";
    size_t b = s.find_last_not_of(' ');
    return s.substr(a, b - a + 1);
}

template <size_t N>
std::string Name(const std::array<std::string, N>& tabelle, int i) {
    return i >= 0 && static_cast<size_t>(i) < N ? tabelle[i] : std::string();
}

// Masked value with "." whatever the system writes.
std::string MitPunkt(double x, const char* maske) { return Format(x, maske, '.'); }

}  // namespace

std::string KritDatenText() {
    Modellwahl& m = Modell;
    const Stoff& s = AktStoff;
    m.ModellText.clear();
    const int situation = m.BerechnungsModus;
    if ((situation == 4 || situation == 5) && !m.GlobalKonzept)
        m.ModellText = Getrimmt(Name(m.pLVNamen, m.pLVTyp), true) + ";";
    if (situation == 6 || situation == 7) m.ModellText = Getrimmt(Name(m.HLVNamen, m.HLVTyp), false) + ";";

    std::string t = m.ModellText;
    if (s.Tkrit > 1e-6) t += " T(cr)/K = " + MitPunkt(s.Tkrit, "###.##");
    if (s.pkrit > 1e-6) t += "; p(cr)/kPa =" + MitPunkt(std::floor(s.pkrit), "0");
    if (s.vkritExp > 1e-6) t += "; v(cr, exp)/m^3/kmol= " + MitPunkt(s.vkritExp, "##0.0###");
    if (Eos.vkritCalc > 1e-6) t += "; v(cr, calc)= " + MitPunkt(Eos.vkritCalc, "##0.0###");
    return " " + t;
}

}  // namespace qirv
