#include "curves/bereiche.h"

#include <algorithm>

#include "core/calcfault.h"
#include "core/einheiten.h"
#include "core/state.h"
#include "core/waermekapazitaet.h"
#include "platform/services.h"
#include "session/kurvendienste.h"
#include "session/sitzung.h"

namespace qirv {
namespace {

float F(double x) { return chk::to_float(x); }

// Upper limit of the exergy axes along isobars and isochores, by Tc.
float ExergieMaximum(double Tc) {
    if (Tc < 150) return 30000;
    if (Tc < 320) return 40000;
    if (Tc < 550) return 50000;
    if (Tc < 620) return 70000;
    return 120000;
}

}  // namespace

void IniStandardBereich(Bereichsvorgaben& b) {
    const Stoff& s = AktStoff;
    if (s.Tkrit < 0.1 || s.pkrit < 0.1) return;
    try {
        Einheiten& e = Einheit;
        GetEinheitenFaktoren(e.EinheitenModus, e.VolFaktor, e.EinheitT, e.EinheitP, e.EinheitV);
        const double Tc = s.Tkrit, pc = s.pkrit, Ttr = s.Ttripel;
        const double TF = e.TFaktor, pF = e.pFaktor, EF = e.EnergieFaktor;
        const bool alle = KurvenAnfrage.BereicheNeu;
        const bool nurV = Modell.NurVPhase;

        // The limits a user may have chosen stay unless everything is recomputed.
        if (b.TMax == 0 || alle) b.TMax = F(1.1 * Tc * TF);
        if (b.TMin == 0 || alle) {
            b.TMin = F(nurV ? 0.3 * Ttr * TF : Ttr * TF - 5);
            if (b.TMin <= 0) b.TMin = 0.01f;
        }
        if (b.TMin < 1e-6) b.TMin = F(0.5 * Tc * TF);
        if (b.pMax == 0 || alle) b.pMax = F(1.4 * pc * pF);
        b.pMin = 0.001f;
        b.rhoMin = 0;
        b.vMin = 0;

        // A vapour-only model has no critical volume of its own: the database's.
        const double vc = nurV ? s.vkritExp : Eos.vkritCalc;
        const double rhoc = nurV ? s.rhokrit : Eos.rhokritCalc;
        b.vMax = F(7 * vc * e.VolFaktor);
        if (b.vMax == 0) b.vMax = 1.5f;
        b.rhoMax = F(3.5 * rhoc);
        b.pvMax = F(pF * pc * b.vMax);
        b.pvMin = 0;

        // Reduced pressure: ln(pc pFaktor) is 0.
        b.lnpMax = e.EinheitenModus == 2 ? 0.5f : F(1.1 * chk::log(pc * pF));
        b.lnpMin = -5;
        b.InvTMax = F(Ttr > 1e-6 ? chk::div(1, (Ttr - 5) * TF) : chk::div(2.3, Tc * TF));
        b.InvTMin = F(chk::div(1, (Tc + 10) * TF));
        b.AnstiegMax = -500;
        b.AnstiegMin = -6000;
        const int normierung = Bezug.NormierungsCode;
        const bool absolut = normierung == 10 || normierung == 2;
        if (normierung == 1) {
            b.hMax = F(80000 * EF);
            b.hMin = F(-80000 * EF);
        } else if (absolut) {
            b.hMax = 0;
            b.hMin = F(-300000 * EF);
        }
        b.aMax = 10000;
        b.aMin = -10000;
        if (normierung == 1 || absolut) {
            b.sMax = F((absolut ? 200 : 250) * EF);
            b.sMin = F(-250 * EF);
        }
        b.cpMin = -10;
        int fehler = 0;
        b.cpMax = F(3 * cpIdealgas(Tc, Modell.cpIdGTyp, fehler) * EF);
        b.dhLVMin = 0;
        b.dhLVMax = F(50000 * EF);
        b.TResMax = std::max(b.TMax, F(300 * TF));
        b.JTMax = 0.04f;
        b.JTMin = -0.005f;
        b.sResMin = F(-498.8706 * EF);
        b.sResMax = F(20 * EF);
        b.hResMin = F(-49887.06 * EF);
        b.hResMax = F(1000 * EF);
        b.eMin = -1000;
        b.eMax = ExergieMaximum(Tc);
    } catch (const CalcFault&) {
        platform::MsgBox("Fehler augetreten in Sub IniStandardBereich", platform::vbCritical,
                         "Ausführung nicht möglich");
    }
}

}  // namespace qirv
