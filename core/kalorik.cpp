/*
 * Computes enthalpy, entropy, the energies derived from them, heat capacities and exergies by
 * adding a residual part to an ideal-gas part. CalcBezugswerte fixes the reference from which
 * CalcIdealgasFunktionen integrates, and Residualteil supplies the deviation for a phase row. The
 * same is done at Bezug.Tu and Bezug.pu, and the exergies are differences against that ambient
 * state. CalcThermoFunktionen takes one phase with its volume given; CalcKoexistenzFunktionen
 * finds the saturation pressure and volumes itself. The ambient solve works on shared
 * equation-of-state values, so both set the parameters for T again before a successful return.
 */
#include "core/kalorik.h"

#include <cmath>
#include <initializer_list>
#include <string>

#include "core/calcfault.h"
#include "core/eos.h"
#include "core/residual.h"
#include "core/saettigung.h"
#include "core/state.h"
#include "core/waermekapazitaet.h"

namespace qirv {

namespace {

constexpr float BezugsT = 298.15f;
constexpr float BezugsDruck = 101.325f;

// The molar residual part of one phase, filled into fresh tables.
struct Residualteil {
    AblTabelle Abl{};
    Abl2Tabelle Abl2{};
    ResTabelle Res{};
    void Rechne(int Zeile, double T, double p, double v) { CalcResidualFunktionen(Zeile, T, p, v, Abl, Abl2, Res); }
    double h(int Zeile) const { return R * Res[Zeile][4]; }
    double s(int Zeile) const { return R * Res[Zeile][3]; }
};

// One phase at the ambient state and the exergies of a state against it.
struct Umgebungsphase {
    double h = 0, s = 0, u = 0, v = 0;
    static Umgebungsphase Rechne(Residualteil& rest, int Zeile, double v, double hId, double sId) {
        rest.Rechne(Zeile, Bezug.Tu, Bezug.pu, v);
        Umgebungsphase a;
        a.h = hId + rest.h(Zeile);
        a.s = sId + rest.s(Zeile);
        a.v = v;
        a.u = a.h - Bezug.pu * v;
        return a;
    }
    // The parameters hide the members of the same name, hence this->; vZ is the volume of the
    // state, v that of the surroundings. With h 5000 and s 10 above the ambient values and Tu =
    // 300, eH is 5000 - 300 * 10 = 2000.
    void Exergien(double h, double u, double s, double vZ, double& eH, double& eU) const {
        eH = (h - this->h) - Bezug.Tu * (s - this->s);
        eU = (u - this->u) - Bezug.Tu * (s - this->s) + Bezug.pu * (vZ - v);
    }
};

// The ambient state: its volume and phase row from the equation of state.
struct Umgebung {
    double v = 0;
    int Zeile = 1;
    bool LPhase = false, VPhase = false;
    double vL = 0, vV = 0;
    bool Loese() {
        int gebiet = 0, n = 0;
        double rhoV = 0, rhoL = 0, Q = 0, Ao = 0, Au = 0;
        bool fehler = false;
        thread_local std::string text;
        CalcEOS_Tp(Bezug.Tu, Bezug.pu, gebiet, LPhase, VPhase, rhoV, rhoL, vV, vL, n, Q, Ao, Au, text, fehler);
        if (fehler) return false;
        // Where both phases exist the vapour is taken. The phase flags and both volumes stay
        // available for CalcKoexistenzFunktionen, which treats the phases separately.
        Zeile = VPhase ? 1 : 0;
        v = VPhase ? vV : vL;
        return true;
    }
};

bool Endlich(std::initializer_list<double> werte) {
    for (double x : werte)
        if (!std::isfinite(x)) return false;
    return true;
}

}  // namespace

void CalcBezugswerte(double p, double& h0, double& s0) {
    h0 = 0;
    s0 = 0;
    switch (Bezug.NormierungsCode) {
        case 2:
            h0 = AktStoff.dHBildung;
            s0 = AktStoff.S0IdGas;
            Bezug.po = BezugsDruck;
            Bezug.To = BezugsT;
            break;
        case 10:
            h0 = AktStoff.dHBildung;
            // Entropy of formation from dG = dH - T dS: dH = -100000 and dG = -70185 give -29815 /
            // 298.15 = -100.
            s0 = (static_cast<double>(AktStoff.dHBildung) - AktStoff.dGBildung) / 298.15;
            Bezug.po = BezugsDruck;
            Bezug.To = BezugsT;
            break;
        default:  // 1: the user's reference; other codes: none
            break;
    }
    const double po = Bezug.po == 0 ? 101.325 : Bezug.po;
    // Pressure term of the ideal gas: p = 2 po lowers s0 by R ln 2. For p <= 0 it is left out, as
    // the logarithm has no value there.
    if (p > 0) s0 -= R * chk::log(p / po);
}

void CalcIdealgasFunktionen(double T, double p, double& h, double& s, double& cp, int& Fehler) {
    Fehler = 0;
    double h0 = 0, s0 = 0;
    CalcBezugswerte(p, h0, s0);
    cp = cpIdealgas(T, Modell.cpIdGTyp, Fehler);
    // Read only after CalcBezugswerte, which may just have set Bezug.To; an earlier read would
    // integrate from the old reference temperature.
    const double To = Bezug.To;

    if (Modell.cpIdGTyp == 1) {
        const auto& K = AktStoff.cpIdGPoly.K;
        const double A = K[1], B = K[2], C = K[3], D = K[4], E = K[5];
        const double T2 = T * T, T3 = T2 * T, To2 = To * To, To3 = To2 * To;
        const double lnT = chk::log(chk::div(T, To));
        if (static_cast<double>(std::fabs(K[1])) >= 1e-8) {
            const double basisH = A * (T - To) + B / 2 * (T2 - To2) + C / 3 * (T3 - To3) + D / 4 * (T2 * T2 - To2 * To2);
            const double basisS = A * lnT + B * (T - To) + C / 2 * (T2 - To2) + D / 3 * (T3 - To3);
            // The size of K[5] decides which power of T it multiplies. With E = 1e5, To = 250 and
            // T = 500 the E / T^2 form adds 1e5 * (0.004 - 0.002) = 200 to h.
            if (static_cast<double>(std::fabs(K[5])) >= 1) {  // E / T^2
                h = chk::fin(basisH + E * (chk::div(1, To) - chk::div(1, T)) + h0);
                s = chk::fin(basisS - E / 2 * (chk::div(1, T2) - chk::div(1, To2)) + s0);
            } else {  // E T^4
                h = chk::fin(basisH + E / 5 * (T3 * T2 - To3 * To2) + h0);
                s = chk::fin(basisS + E / 4 * (T2 * T2 - To2 * To2) + s0);
            }
        } else {  // B + C T + D T^2 + E / T^2
            // Without K[1] the coefficients B, C and D stand one power of T lower: B is the
            // constant part and so takes the logarithm in s.
            h = chk::fin(B * (T - To) + C / 2 * (T2 - To2) + D / 3 * (T3 - To3) + E * (chk::div(1, To) - chk::div(1, T)) +
                         h0);
            s = chk::fin(B * lnT + C * (T - To) + D / 2 * (T2 - To2) - E / 2 * (chk::div(1, T2) - chk::div(1, To2)) + s0);
        }
    } else if (Modell.cpIdGTyp == 2) {
        if (T <= 0.1) {
            Fehler = Wahr;
            return;
        }
        const auto& K = AktStoff.cpIdGSinh.K;
        const double A = K[1], B = K[2], C = K[3], D = K[4], E = K[5];
        const double x1 = chk::div(C, T), x2 = chk::div(E, T), x3 = chk::div(C, To), x4 = chk::div(E, To);
        int f1 = 0, f2 = 0, f3 = 0, f4 = 0;
        const double coth1 = Coth(x1, f1), coth3 = Coth(x3, f3);
        const double tanh2 = Tanh(x2, f2), tanh4 = Tanh(x4, f4);
        if (f1 || f2 || f3 || f4) {
            Fehler = Wahr;
            return;
        }
        // Integral from To to T of cp = A + B ((C/T) / sinh(C/T))^2 + D ((E/T) / cosh(E/T))^2.
        h = chk::fin(B * C * (coth1 - coth3) + A * (T - To) - D * E * (tanh2 - tanh4) + h0);
        const double sinh1 = Sinh(x1, f1), cosh2 = Cosh(x2, f2);
        const double sinh3 = Sinh(x3, f3), cosh4 = Cosh(x4, f4);
        // The logarithms below need positive arguments, and the negated test also catches NaN. A
        // negative C, for instance, makes sinh1 negative. At this point h is already written, s is
        // not.
        if (!(sinh1 > 0 && cosh2 > 0 && sinh3 > 0 && cosh4 > 0)) {
            Fehler = Wahr;
            return;
        }
        s = chk::fin(A * (chk::log(T) - chk::log(To)) +
                     B * ((x1 * coth1 - chk::log(sinh1)) - (x3 * coth3 - chk::log(sinh3))) -
                     D * ((x2 * tanh2 - chk::log(cosh2)) - (x4 * tanh4 - chk::log(cosh4))) + s0);
    }
    h += Bezug.hRef;
    s += Bezug.sRef;
}

void CalcThermoFunktionen(double T, double p, double v, int Zeile, double& h, double& u, double& s, double& g,
                          double& a, double& cp, double& cv, double& cpId, double& eH, double& eU, double& w,
                          int& Fehler) {
    if (Zeile < 0 || Zeile > 1) chk::fail(CalcFault::Art::UngueltigesArgument, "subscript out of range");
    Fehler = 0;
    Residualteil rest;
    double hId = 0, sId = 0;
    CalcIdealgasFunktionen(T, p, hId, sId, cpId, Fehler);
    if (Fehler != 0) {
        Fehler = Wahr;
        return;
    }
    rest.Rechne(Zeile, T, p, v);
    // A reference into rest, whose row the ambient phase may overwrite further down, so everything
    // needed from it is copied out before that.
    const auto& r = rest.Res[Zeile];
    h = hId + R * r[4];
    u = h - p * v;
    s = sId + R * r[3];
    g = h - T * s;
    a = g - p * v;
    cp = r[9];
    cv = r[8];
    w = r[10];

    double hIdU = 0, sIdU = 0, cpIdU = 0;
    int f = 0;
    // Uses the same reference as the state itself, so its constant parts and hRef and sRef cancel
    // in the exergies.
    CalcIdealgasFunktionen(Bezug.Tu, Bezug.pu, hIdU, sIdU, cpIdU, f);
    if (f != 0) {
        Fehler = Wahr;
        return;
    }
    Umgebung umg;
    if (!umg.Loese()) {
        Fehler = Wahr;
        return;
    }
    Umgebungsphase::Rechne(rest, umg.Zeile, umg.v, hIdU, sIdU).Exergien(h, u, s, v, eH, eU);
    // Extreme pressures can overflow a value (pu (v - vu) at p = 1e-300, p v at 1e308).
    if (!Endlich({h, u, s, g, a, cp, cv, cpId, eH, eU, w})) {
        Fehler = Wahr;
        return;
    }

    // Leave the parameters and the root table as after a saturation search at T.
    CalcEOSParameter(T);
    // The saturation search runs only for its effect on the shared values: the pressure is dropped
    // and f does not reach Fehler, so a failure here leaves the results valid.
    double Q = 0, Ao = 0, Au = 0;
    pLV_CEOS(T, Q, Ao, Au, f);
}

void CalcKoexistenzFunktionen(double T, double& hL, double& hV, double& uL, double& uV, double& sL, double& sV,
                              double& gL, double& gV, double& aL, double& aV, double& eHL, double& eHV,
                              double& eUL, double& eUV, double& cpL, double& cpV, double& cvL, double& cvV,
                              int& Fehler) {
    Fehler = 0;
    Residualteil rest;
    // pLV_CEOS needs the parameters of T. At Tc with a computed critical density no other
    // equation-of-state solve comes before the residual functions.
    CalcEOSParameter(T);
    const double Tc = AktStoff.Tkrit;

    double pLV;
    if (T == Tc) {
        pLV = AktStoff.pkrit;
    } else {
        double Q = 0, Ao = 0, Au = 0;
        pLV = pLV_CEOS(T, Q, Ao, Au, Fehler);
        if (Fehler != 0) return;
    }

    double vL = 0, vV = 0;
    // At the critical point both phases share one volume. Without a computed critical density the
    // volumes come from the solver, as at other temperatures.
    if (T == Tc && Eos.rhokritCalc > 0) {
        vL = vV = AktStoff.Molmasse / Eos.rhokritCalc;
    } else {
        int gebiet = 0, n = 0;
        bool LPhase = false, VPhase = false, fehler = false;
        double rhoV = 0, rhoL = 0, Q = 0, Ao = 0, Au = 0;
        thread_local std::string text;
        CalcEOS_Tp(T, pLV, gebiet, LPhase, VPhase, rhoV, rhoL, vV, vL, n, Q, Ao, Au, text, fehler);
        if (fehler) {
            Fehler = Wahr;
            return;
        }
    }

    double hId = 0, sId = 0, cpId = 0;
    CalcIdealgasFunktionen(T, pLV, hId, sId, cpId, Fehler);
    if (Fehler != 0) return;

    rest.Rechne(0, T, pLV, vL);
    rest.Rechne(1, T, pLV, vV);
    const auto& r = rest.Res;
    // One ideal-gas part serves both phases, since T and pressure are the same; it cancels in hV -
    // hL, which leaves R (r[1][4] - r[0][4]).
    hL = hId + R * r[0][4];
    hV = hId + R * r[1][4];
    sL = sId + R * r[0][3];
    sV = sId + R * r[1][3];
    // Column 6 is a deviation over R and needs cpId added, while column 8 is already the complete
    // cv.
    cpL = cpId + R * r[0][6];
    cpV = cpId + R * r[1][6];
    cvL = r[0][8];
    cvV = r[1][8];
    uL = hL - pLV * vL;
    uV = hV - pLV * vV;
    gL = hL - T * sL;
    gV = hV - T * sV;
    aL = gL - pLV * vL;
    aV = gV - pLV * vV;

    Umgebung umg;
    if (!umg.Loese()) {
        Fehler = Wahr;
        return;
    }
    double hIdU = 0, sIdU = 0, cpIdU = 0;
    CalcIdealgasFunktionen(Bezug.Tu, Bezug.pu, hIdU, sIdU, cpIdU, Fehler);
    if (Fehler != 0) return;

    // Each phase of the equilibrium against the ambient phase of its own kind,
    // or against the only ambient phase there is.
    Umgebungsphase umgL, umgV;
    // These calls overwrite rows 0 and 1 of rest; the equilibrium values have been copied out by
    // now.
    if (umg.LPhase) umgL = Umgebungsphase::Rechne(rest, 0, umg.vL, hIdU, sIdU);
    if (umg.VPhase) umgV = Umgebungsphase::Rechne(rest, 1, umg.vV, hIdU, sIdU);
    if (umg.LPhase && !umg.VPhase) umgV = umgL;
    if (umg.VPhase && !umg.LPhase) umgL = umgV;
    umgL.Exergien(hL, uL, sL, vL, eHL, eUL);
    umgV.Exergien(hV, uV, sV, vV, eHV, eUV);
    if (!Endlich({hL, hV, uL, uV, sL, sV, gL, gV, aL, aV, eHL, eHV, eUL, eUV, cpL, cpV, cvL, cvV})) {
        Fehler = Wahr;
        return;
    }

    CalcEOSParameter(T);
}

}  // namespace qirv
