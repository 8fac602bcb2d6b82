// The liquid and the vapour side by side: densities in kg/m^3, volumes in the
// display unit of volumes. Liquid values start in column 35, vapour values in 55.
#include "core/calcfault.h"
#include "core/einheiten.h"
#include "core/modellnamen.h"
#include "core/numtext.h"
#include "core/state.h"
#include "statecalc/calcbatch.h"

namespace qirv {
namespace {

std::string Zahl(double x) { return Str(chk::to_float(x)); }

std::string Zeile(const std::string& label, const std::string& groesse, bool L, double wertL, bool V, double wertV) {
    return FesteBreite(label, 17) + groesse + FesteBreite(L ? Zahl(wertL) : "", 20) + (V ? Zahl(wertV) : "") +
           "\r\n";
}

}  // namespace

void CalcBatchRechnung::DichteVergleich() {
    Einheiten& e = Einheit;
    Bericht += Zeile("Dichte", "rho/ (kg/m^3)  = ", LPhase, rhoL, VPhase, rhoV);
    GetEinheitenFaktoren(e.EinheitenModus, e.VolFaktor, e.EinheitT, e.EinheitP, e.EinheitV);
    Bericht += Zeile("Volumen", "v/ (" + e.EinheitV + ") = ", LPhase, e.VolFaktor * vL, VPhase, e.VolFaktor * vV);
    Werte[9] = e.VolFaktor * vV;
    Werte[19] = e.VolFaktor * vL;
}

}  // namespace qirv
