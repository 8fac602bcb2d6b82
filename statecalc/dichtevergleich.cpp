// The liquid and the vapour side by side: densities in kg/m^3, volumes in the
// display unit of volumes. Liquid values start in column 35, vapour values in 55.
#include "core/einheiten.h"
#include "core/state.h"
#include "statecalc/calcbatch.h"
#include "statecalc/funktionstabelle.h"

namespace qirv {

void CalcBatchRechnung::DichteVergleich() {
    Einheiten& e = Einheit;
    Bericht += WerteZeile("Dichte", "rho/ (kg/m^3)  = ", LPhase, rhoL, VPhase, rhoV);
    GetEinheitenFaktoren(e.EinheitenModus, e.VolFaktor, e.EinheitT, e.EinheitP, e.EinheitV);
    Bericht += WerteZeile("Volumen", "v/ (" + e.EinheitV + ") = ", LPhase, e.VolFaktor * vL, VPhase, e.VolFaktor * vV);
    Werte[9] = e.VolFaktor * vV;
    Werte[19] = e.VolFaktor * vL;
}

}  // namespace qirv
