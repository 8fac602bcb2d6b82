/*
 * Evaluates heat capacities of the substance in AktStoff from stored coefficient records.
 * CpPolynomLesart decides from the size of the coefficients which formula a record stands for;
 * cpPolynom and cpSinhCosh evaluate it, with coefficients counted from index 1. The ideal-gas
 * function catches arithmetic faults itself, while the liquid and solid ones let them through. The
 * hyperbolic functions share one wrapper that turns a fault into a flag.
 */
#include "core/waermekapazitaet.h"

#include <cmath>

#include "core/calcfault.h"
#include "core/trim.h"

namespace qirv {
namespace {

constexpr double Fehlt = 1e-6;  // a stored value below this is missing

// The magnitudes are compared as 32-bit values, like the stored coefficients.
double Betrag(float x) { return static_cast<double>(std::fabs(x)); }

template <class F>
double MitFehlerflag(int& Fehler, F f) {
    Fehler = 0;
    try {
        return f();
    } catch (const CalcFault&) {
        Fehler = -1;
        return 0;
    }
}

float cpKondensiert(const KorrBlock<5>& P, double T) {
    Stoff& s = AktStoff;
    // Refreshed in the shared substance before the reading is chosen, so the limit matches the
    // current CAS number.
    s.cpC2Grenze = CpC2GrenzeFuer(s.CASNr);
    if (CpPolynomLesart(P, CpElimKondensiert, s.cpC2Grenze) == CpLesart::SinhCosh)
        return chk::to_float(cpSinhCosh(P, T));
    return chk::to_float(cpPolynom(P, T, CpElimKondensiert));
}

}  // namespace

float CpC2GrenzeFuer(const std::string& CASNr) { return Trim(CASNr) == "7440-59-7" ? 500.0f : 100.0f; }

CpLesart CpPolynomLesart(const KorrBlock<5>& P, double Elim, float sinhGrenze) {
    const auto& k = P.K;
    // This test comes first because a large k[3] means the sinh/cosh form whatever the other
    // coefficients are.
    if (sinhGrenze > 0 && Betrag(k[3]) >= sinhGrenze) return CpLesart::SinhCosh;
    // Negated so that a NaN also lands here.
    if (!(Betrag(k[1]) >= 1e-8)) return CpLesart::Verschoben;
    // With Elim = 10, k[5] = 20 gives Shomate and k[5] = 5 gives Polynom.
    return Betrag(k[5]) >= Elim ? CpLesart::Shomate : CpLesart::Polynom;
}

double cpPolynom(const KorrBlock<5>& P, double T, double Elim) {
    const auto& k = P.K;
    // A limit of 0 rules out SinhCosh, so the default branch means Polynom.
    switch (CpPolynomLesart(P, Elim, 0)) {
        case CpLesart::Verschoben: return chk::fin(k[2] + k[3] * T + k[4] * T * T + chk::div(k[5], T * T));
        case CpLesart::Shomate: return chk::fin(k[1] + k[2] * T + k[3] * T * T + k[4] * T * T * T + chk::div(k[5], T * T));
        default: return chk::fin(k[1] + k[2] * T + k[3] * T * T + k[4] * T * T * T + k[5] * T * T * T * T);
    }
}

bool CpIdGPolyVorhanden(const KorrBlock<5>& P) { return P.Tmin > Fehlt; }

bool CpIdGSinhVorhanden(const KorrBlock<5>& P) { return std::fabs(static_cast<double>(P.Tmin) * P.K[1]) > Fehlt; }

bool CpKondensiertVorhanden(const KorrBlock<5>& P) {
    // A first coefficient of 0 is allowed if the second is set, as in the shifted form.
    return (std::fabs(P.K[1]) > Fehlt || std::fabs(P.K[2]) > Fehlt) && P.Tmin > Fehlt && P.Tmax > Fehlt;
}

double cpSinhCosh(const KorrBlock<5>& P, double T) {
    const auto& k = P.K;
    double x1 = chk::div(k[3], T);
    double x2 = chk::div(k[5], T);
    int f = 0;  // the flags are not looked at: a zero sinh divides by zero below
    double a = chk::div(x1, Sinh(x1, f));
    // An overflow in Cosh returns 0 and so becomes a division fault too.
    double b = chk::div(x2, Cosh(x2, f));
    return chk::fin(k[1] + k[2] * a * a + k[4] * b * b);
}

float cpIdealgas(double T, int CpModell, int& Fehler) {
    Fehler = 0;
    const Stoff& s = AktStoff;
    try {
        if (CpModell == 1) return chk::to_float(cpPolynom(s.cpIdGPoly, T, 1));
        if (CpModell == 2) return chk::to_float(cpSinhCosh(s.cpIdGSinh, T));
        return 0;
    } catch (const CalcFault&) {
        // Below 1.5 K the sinh/cosh form has reached its limit A.
        float cp = T < 1.5 ? s.cpIdGSinh.K[1] : 0.0f;
        if (cp == 0) Fehler = -1;
        return cp;
    }
}

float cpFluessigkeit(double T) { return cpKondensiert(AktStoff.cpLPoly, T); }

float cpFeststoff(double T) { return cpKondensiert(AktStoff.cpSPoly, T); }

double Sinh(double x, int& Fehler) {
    return MitFehlerflag(Fehler, [x] { return chk::fin((chk::exp(x) - chk::exp(-x)) / 2); });
}

double Cosh(double x, int& Fehler) {
    return MitFehlerflag(Fehler, [x] { return chk::fin((chk::exp(x) + chk::exp(-x)) / 2); });
}

double Coth(double x, int& Fehler) {
    return MitFehlerflag(Fehler, [x] {
        // At x = 0 the difference ep - em is 0, so the division faults and Fehler becomes -1.
        double ep = chk::exp(x), em = chk::exp(-x);
        return chk::div(ep + em, ep - em);
    });
}

double Tanh(double x, int& Fehler) {
    return MitFehlerflag(Fehler, [x] {
        double ep = chk::exp(x), em = chk::exp(-x);
        return chk::div(ep - em, ep + em);
    });
}

}  // namespace qirv
