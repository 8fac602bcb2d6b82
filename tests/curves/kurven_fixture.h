#pragma once
// Shared set-up of the curve-engine tests: a van der Waals fluid (closed forms:
// b = R Tc / (8 pc), a = 27/64 (R Tc)^2 / pc, vc = 3 b, Zc = 3/8) with the
// critical data of n-butane, requests over a range, and the points of a result.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/eos.h"
#include "session/kurvendienste.h"
#include "core/saettigung.h"
#include "core/state.h"
#include "curves/engine/calccurve.h"

namespace qirv::test {

inline constexpr double VdwTc = 425.1;
inline constexpr double Vdwpc = 3796;
inline constexpr float VdwM = 58.123f;

struct VanDerWaals {
    double a = 27.0 / 64.0 * R * R * VdwTc * VdwTc / Vdwpc;
    double b = R * VdwTc / (8 * Vdwpc);
    double vc = 3 * b;
    double p(double T, double v) const { return R * T / (v - b) - a / (v * v); }
    // How far p at a volume read back from a 32-bit x may lie from the curve's p.
    double pToleranz(double T, double v) const {
        const double dpdv = -R * T / ((v - b) * (v - b)) + 2 * a / (v * v * v);
        return 2e-6 * std::fabs(p(T, v)) + std::fabs(dpdv) * v * 1.2e-7;
    }
};

// Makes the van der Waals fluid (code 2, or 11, its virial form) current.
inline VanDerWaals VanDerWaalsStoff(int code = 2) {
    AktStoff.Tkrit = VdwTc;
    AktStoff.pkrit = Vdwpc;
    AktStoff.Omega = 0.2;
    AktStoff.Molmasse = VdwM;
    AktStoff.Tsiede = 272.7f;
    Modell.EOSTyp = code;
    Modell.NurVPhase = code == 0 || code >= 10;
    int fehler = 0;
    CalcEOSKonstanten(code, fehler);
    EXPECT_EQ(fehler, 0);
    return {};
}

// A constant ideal-gas cp (kJ/(kmol K)), so that the caloric functions of the
// van der Waals fluid have closed forms too.
inline void KonstantesIdealgasCp(float cp = static_cast<float>(4 * R)) {
    AktStoff.cpIdGPoly.K = {0, cp, 0, 0, 0, 0};
    Modell.cpIdGTyp = 1;
}

// The vapour-pressure equation of the PARTIAL curves: Antoine (code 1),
// log10 p = 6 - 1000 / (t + 240), t in degrees Celsius.
inline void AntoineGleichung() {
    AktStoff.ParALP.K = {0, 6.0f, 1000, 240};
    Modell.pLVTyp = 1;
}

// Display units of mode 0 molar, 1 specific, 2 reduced, as the options set them.
inline void Einheiten(int modus) { Einheit.EinheitenModus = modus; }

inline Diagramm2DAnfrage Anfrage(int code, float xmin, float xmax, float ymin, float ymax) {
    Diagramm2DAnfrage a;
    a.DiagrammTyp = code;
    a.AktBereich = {xmin, ymin, xmax, ymax};
    a.StdBereich = a.AktBereich;
    return a;
}

// Points 1..n of a result, n from the header.
inline std::vector<XYPunkt> Punkte(const KurvenErgebnis& e) {
    const int n = static_cast<int>(e.Punkte.at(0).x);
    EXPECT_EQ(static_cast<size_t>(n) + 1, e.Punkte.size());
    return {e.Punkte.begin() + 1, e.Punkte.begin() + 1 + n};
}

// What the equation of state finds at (T, p): the phases and their volumes.
struct Phasenbefund {
    bool L = false, V = false;
    double vL = 0, vV = 0;
};
inline Phasenbefund StabilePhasen(double T, double p) {
    Phasenbefund z;
    int gebiet = 0, n = 0;
    bool fehler = false;
    double rhoV = 0, rhoL = 0, Q = 0, Ao = 0, Au = 0;
    std::string text;
    CalcEOS_Tp(T, p, gebiet, z.L, z.V, rhoV, rhoL, z.vV, z.vL, n, Q, Ao, Au, text, fehler);
    EXPECT_FALSE(fehler) << T << " " << p;
    return z;
}

// Saturation pressure and volumes of the cubic at T: liquid, vapour and the
// middle root between them.
struct Saettigungszustand {
    double p, vL, vV, vM;
};
inline Saettigungszustand Saettigung(double T) {
    double Q = 0, Ao = 0, Au = 0;
    int fehler = 0;
    const double p = pLV_CEOS(T, Q, Ao, Au, fehler);
    EXPECT_EQ(fehler, 0) << T;
    return {p, Eos.vLoesung[0], Eos.vLoesung[2], Eos.vLoesung[1]};
}

}  // namespace qirv::test
