// Reference point of the Benson liquid density (PARTIAL concept).
#include <cmath>

#include "core/calcfault.h"
#include "core/modellnamen.h"
#include "core/dampfdruck.h"
#include "core/dichte.h"
#include "core/eos.h"
#include "core/numtext.h"
#include "core/state.h"
#include "core/trim.h"
#include "core/virial.h"

namespace qirv {
namespace {

std::string S(float x) { return Str(x); }

// Vapour density at the reference point from the first source that works: the
// chosen equation of state, the Pitzer-Curl virial equation, the ideal gas.
float VDichte(float TRef, float pRef, std::string& Text) {
    const Stoff& s = AktStoff;
    const double T = TRef, p = pRef;
    // Any failure in this block, whether a thrown CalcFault, the fehler flag or a density below
    // 1e-6, falls through to the next source. Text is extended only after the conversion to float
    // has succeeded, so it names just the source that was used.
    try {
        int gebiet = 0, n = 0;
        bool L = false, V = false, fehler = false;
        double rhoV = 0, rhoL = 0, vV = 0, vL = 0, q = 0, aO = 0, aU = 0;
        std::string t;
        CalcEOS_Tp(T, p, gebiet, L, V, rhoV, rhoL, vV, vL, n, q, aO, aU, t, fehler);
        if (!fehler && rhoV >= 1e-6) {
            float r = chk::to_float(rhoV);
            Text += S(r) + " (aus " + RTrim(ModellName(EOSNamen, Modell.EOSTyp)) + ")";
            return r;
        }
    } catch (const CalcFault&) {
    }
    // An Omega of 0 bypasses the virial estimate. Otherwise the molar volume is R T / p + B and
    // the density is Molmasse divided by it; as a side effect Eos.VirialB keeps the value for this
    // temperature.
    if (s.Omega != 0) {
        try {
            double B = CalcVirialB(16, T);
            Eos.VirialB = B;
            float r = chk::to_float(chk::div(s.Molmasse, chk::div(R * T, p) + B));
            Text += S(r) + " (aus Virial-EOS, PITZER/CURL)";
            return r;
        } catch (const CalcFault&) {
        }
    }
    // This last source stands outside the try blocks, so a fault here reaches the caller. A
    // pressure of 0 gives a density of 0.
    float r = chk::to_float(chk::div(s.Molmasse * p, R * T));
    Text += S(r) + " (aus Idealgas-EOS)";
    return r;
}

}  // namespace

// Tries the normal boiling point first and falls back to the stored single point, which then
// replaces TRef and pRef too. TRef is in and out: when neither branch sets it, the caller's value
// decides, and 0 leads to Fehler -1.
void CalcReferenzpunkt(float& TRef, float& pRef, float& rhoVRef, float& rhoLRef, std::string& Text, int& Fehler) {
    const Stoff& s = AktStoff;
    const auto& g = s.rhoLGl;
    const std::string H = " T(ref)/K           =" + S(s.Tsiede) + " (Normalsiede-T)\n" +
                          " p(LV)(ref)/kPa     = 101.325 (Normaldruck)\n";
    bool fertig = false;
    if (s.Tsiede > 1e-6) {
        TRef = s.Tsiede;
        pRef = static_cast<float>(NormDruck);
        rhoLRef = 0;
        if (g.Tmin >= 1) {
            int f = 0;
            float rho = 0;
            try {
                rho = rhoL_Datenbank(TRef, false, f);
            } catch (const CalcFault&) {
                f = -1;
            }
            if (f == 0) {
                rhoLRef = rho;
                Text = H + " rho(L)(ref)/kg/m^3 =" + S(rhoLRef) + " (aus Datenbank-Polynom rho(T))";
                fertig = true;
            }
        }
        // Straight line through the density Par[1] at temperature Par[3] with slope Par[2]; the
        // slope is tested by magnitude because it may be negative. With 800, -1 and 293.15, a
        // boiling point of 353.15 gives 800 - 60 = 740.
        if (!fertig && g.Par[1] > 1e-6 && std::fabs(g.Par[2]) > 1e-6 && g.Par[3] > 1e-6) {
            rhoLRef = chk::to_float(g.Par[1] + g.Par[2] * (static_cast<double>(TRef) - g.Par[3]));
            Text = H + " rho(L)(ref)/kg/m^3 =" + S(rhoLRef) + " (berechnet aus dRho/dT)";
            fertig = true;
        }
    }
    if (!fertig && g.Par[1] > 1e-6 && g.Par[3] > 1e-6) {
        TRef = g.Par[3];
        rhoLRef = g.Par[1];
        Text = "T(ref)/K         =" + S(TRef) + " (Datenbank-Einzelpunkt für Dichte)" + " rho(L)(ref)/kg/m^3 =" +
               S(rhoLRef) + " (Datenbank-Einzelpunkt bei T(ref))\n";
        int f = 0;
        double p = 0;
        try {
            p = pLV_Gleichung(TRef, Modell.pLVTyp, false, f);
        } catch (const CalcFault&) {
            p = 0;
        }
        pRef = chk::to_float(p);
        Text += "\n pLV(ref)/kPa     =" + S(pRef) + " (bei T(ref) mit " + Modell.pLVCode + "-Gleichung)";
    }
    if (TRef == 0) {
        Fehler = -1;
        return;
    }
    Fehler = 0;
    Text += "\n rho(V)(ref)/kg/m^3 =";
    rhoVRef = VDichte(TRef, pRef, Text);
}

}  // namespace qirv
