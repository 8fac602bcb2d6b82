// Isobars 3 T-v and 4 T-rho, isochore 5 p-T of the equation of state. The
// two-phase boundary always comes from the cubic equation by the equal-area
// rule, whatever concept is chosen.
#include <cmath>

#include "core/calcfault.h"
#include "core/eos.h"
#include "core/state.h"
#include "core/virial.h"
#include "curves/engine/familien.h"
#include "curves/engine/kurvenwerte.h"
#include "curves/engine/punktliste.h"

namespace qirv {
namespace {

// x of a volume on an isobar: v (code 3) or rho (code 4, kg/m^3 in every unit mode).
double XWert(const KurvenKontext& k, double v) {
    if (k.Code == 3) return k.VolFaktor * v;
    return chk::div(AktStoff.Molmasse, v);
}

void IsobarenPunkt(KurvenKontext& k, double v, double T) {
    k.Anhaengen(XWert(k, v), k.TFaktor * T, k.ParP);
}

// The unstable and metastable course between the coexisting volumes at p,
// from the liquid to the vapour side, closed by the vapour saturation point.
void IsobareSKurve(KurvenKontext& k, double TLV) {
    const double p = k.ParP;
    const double vL = KleinsteWurzel(), vV = GroessteWurzel();
    if (vV - vL <= 0) return;
    const double dv = (vV - vL) / 150;
    Schritte(vL, vV, dv, [&](double v) {
        const double T = T_aus_pv(p, chk::div(AktStoff.Molmasse, v), true);
        // A failed solution gives 0: no state of the course.
        if (T <= 0) return Lauf::Weiter;
        IsobarenPunkt(k, v, T);
        k.Fenstertest();
        return Lauf::Weiter;
    });
    IsobarenPunkt(k, vV, TLV);
}

void Isobare(KurvenKontext& k) {
    const double p = k.ParP;
    const bool nurV = Modell.NurVPhase;
    // Below pc a cubic isobar crosses the two-phase region at T(LV).
    const bool zweiphasig = !nurV && p < AktStoff.pkrit;
    double TLV = 0;
    bool TLVGefunden = false;
    if (zweiphasig) {
        TLV = k.TLV(p, 0);
        TLVGefunden = k.Fehler == 0;
        if (Kurven.SKurveModus) {
            if (TLVGefunden) IsobareSKurve(k, TLV);
            return;
        }
    }

    Schritte(k.ymin, k.ymax, k.dY, [&](double y) {
        const double T = chk::div(y, k.TFaktor);
        if (!k.TemperaturSchritt(T)) return Lauf::Weiter;
        // The ideal gas is not held to the triple point.
        if (k.UnterTripel(T) && (!nurV || Modell.EOSTyp > 0)) return Lauf::Weiter;
        double v;
        if (nurV) {
            v = chk::fin(chk::div(R * T, p) + CalcVirialB(Modell.EOSTyp, T));
            if (v <= 0) return Lauf::Weiter;
        } else {
            CalcEOSParameter(T);
            const int n = k.Wurzeln(T, p);
            if (k.Fehler != 0) return Lauf::Weiter;
            if (n == 1) {
                v = KleinsteWurzel();
            } else if (!zweiphasig || T < TLV) {
                v = KleinsteWurzel();  // liquid
            } else if (TLVGefunden) {
                v = GroessteWurzel();  // vapour
            } else {
                // Without T(LV) a state of three roots has no phase.
                return Lauf::Weiter;
            }
        }
        IsobarenPunkt(k, v, T);
        k.FenstertestX();
        return Lauf::Weiter;
    });

    if (zweiphasig && TLVGefunden) {
        // The ends of the two-phase segment; the sort puts them in place.
        CalcEOSParameter(TLV);
        const int n = k.Wurzeln(TLV, p);
        if (k.Fehler == 0 && n == 3) {
            IsobarenPunkt(k, KleinsteWurzel(), TLV);
            IsobarenPunkt(k, GroessteWurzel(), TLV);
        }
    }
}

void Isochore(KurvenKontext& k) {
    const double v = k.ParV;
    const float vPreset = static_cast<float>(v);
    const double vc = Eos.vkritCalc;
    const bool nahKritisch = !Modell.NurVPhase && std::fabs(vPreset - vc) < std::fabs(vc) / 1000;
    SchritteBisEnde(k.xmax, k.xmin, -k.dX, 0.8, [&](double x) {
        const double T = chk::div(x, k.TFaktor);
        // T only falls from here.
        if (!k.TemperaturSchritt(T)) return Lauf::Ende;
        if (k.UnterTripel(T) && Modell.EOSTyp > 0) return Lauf::Ende;
        const double pLV = k.pLV(T);
        // Below Tc a cubic isochore needs p(LV) to tell the two-phase region:
        // a failed search gives no point (it returns a stray trial value).
        if (k.Fehler != 0 && !Modell.NurVPhase && T < AktStoff.Tkrit) return Lauf::Weiter;
        // Between the coexisting volumes the stable state is wet. Where the
        // cubic's own p lies against p(LV) does not tell it: between vc and the
        // middle root of a vapour-side isochore it lies below, and a window
        // below the temperature where the isochore enters the region never
        // sees where it crossed p(LV).
        const bool nass = pLV > 0 && v > KleinsteWurzel() && v < GroessteWurzel();
        double p;
        if (nahKritisch) {
            p = T >= AktStoff.Tkrit ? k.pEOS(T, v) : pLV;
        } else {
            p = k.pEOS(T, v);
            if (nass) p = pLV;
        }
        if (k.Fehler == 0 && p > 1e-6) {
            k.Anhaengen(k.TFaktor * T, k.pFaktor * p, v);
            k.Fenstertest();
        }
        return Lauf::Weiter;
    });
}

}  // namespace

Ausgang IsobarenIsochorenSchnitt(KurvenKontext& k) {
    if (k.Code == 5) {
        Isochore(k);
        k.Kopf(ZusatzVolumen);
        return Ausgang::Ende;
    }
    Isobare(k);
    SortierePunkteX(k.Anzahl(), k.Erg.Punkte);
    k.Kopf(ZusatzDruck);
    return Ausgang::Ende;
}

}  // namespace qirv
