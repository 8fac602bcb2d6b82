/*
 * Turns a solved state (T, p, v) of one phase into derivatives of the equation of state and from
 * these into residual functions, heat capacities and the speed of sound. CalcResidualFunktionen
 * drives the chain: it refreshes the parameters in the shared Eos, has them differentiated by T,
 * and passes the result on to fill the derivative tables it then reads. The order is fixed, since
 * each stage uses what the one before left in Eos or the tables. The routines it calls stop at a
 * fault, while the driver catches faults step by step. CalcMechKoeffizienten stands apart and
 * needs a filled Abl row.
 */
#include "core/residual.h"

#include <cmath>

#include "core/calcfault.h"
#include "core/eos.h"
#include "core/state.h"
#include "core/virial.h"
#include "core/waermekapazitaet.h"

namespace qirv {

namespace {

// The residual functions go on after an arithmetic failure: the target of the
// failing assignment keeps its value and the next assignment follows.
template <class F>
inline void Setze(double& ziel, F&& wert) {
    // The right-hand side is evaluated and checked by chk::fin before the assignment takes place,
    // so ziel is either fully updated or untouched.
    try {
        ziel = chk::fin(wert());
    } catch (const CalcFault&) {
    }
}

// Guards a whole routine rather than one assignment: whatever the step wrote before its fault
// stays written, and the steps after it still run.
template <class F>
inline void VersucheSchritt(F&& schritt) {
    try {
        schritt();
    } catch (const CalcFault&) {
    }
}

// A phase row other than 0 or 1 is an invalid subscript.
inline void PruefeZeile(int Zeile) {
    if (Zeile < 0 || Zeile > 1) chk::fail(CalcFault::Art::UngueltigesArgument, "subscript out of range");
}

// Power-law derivatives of c T^n (with X = c T^n already evaluated).
inline void PotenzAbleitung(double X, double n, double T, double& dX, double& d2X) {
    // Reusing X avoids a second power call. For c = 2, n = 2, T = 3, X is 18, dX is 2 * 18 / 3 =
    // 12 and d2X is 2 * 18 / 9 = 4; n = 0 gives 0 for both.
    dX = chk::fin(n * X / T);
    d2X = chk::fin(n * (n - 1) * X / (T * T));
}

// The attraction term of the residual functions splits into terms of the form
// (v v' + X'(2v + X)) / (v + X)^2 with X = C or D; f is that term, f1 its total
// derivative along the isobar.
struct Glied {
    double f, f1;
};
inline Glied GliedAbleitung(double v, double v1, double v2, double X, double X1, double X2) {
    // The term is the derivative of ln(v + X) + X/(v + X) along the isobar; n is its numerator and
    // n1 the derivative of n. With v = 2, X = 1, v1 = 1 and the other derivatives 0, f is 2/9 and
    // f1 is 1/9 - 4/27 = -1/27.
    const double y = v + X;
    const double n = v * v1 + X1 * (2 * v + X);
    const double n1 = v1 * v1 + v * v2 + X2 * (2 * v + X) + X1 * (2 * v1 + X1);
    return {n / (y * y), n1 / (y * y) - 2 * n * (v1 + X1) / (y * y * y)};
}

}  // namespace

void CalcParameterAbleitungen(double T, ParameterAbleitungen& d) {
    const double A = Eos.EOS_A, B = Eos.EOS_B, C = Eos.EOS_C, D = Eos.EOS_D;
    const double Tc = AktStoff.Tkrit;
    // Cleared first because type 7 sets none of these six below; its B, C and D count as constant
    // in T.
    d.dB = d.d2B = d.dC = d.d2C = d.dD = d.d2D = 0;
    const int typ = Modell.EOSTyp;
    if (typ == 7 || typ == 8) {
        auto& P = AktStoff.LempeJiPar;
        const double Tr = chk::div(T, Tc);
        const double x = chk::pow(Tr, 0.75);
        double alpha, F, F1;
        if (T <= Tc) {
            alpha = (1 - x) * (1 - x) * (0.76528558 - x) * P[5] + (1 - x) * (0.76528558 - x) * P[4] +
                    (1 - x) * P[3] + 1;
            // F is minus the derivative of alpha with respect to x, and F1 is the second
            // derivative. The chain rule through x = Tr^0.75 on P[0] alpha^2 then gives the
            // factors 1.5, 1.125 and 0.375 below. A change to alpha must be carried into both.
            F = (2.53057116 - 3 * x) * (1 - x) * P[5] + (1.76528558 - 2 * x) * P[4] + P[3];
            F1 = (5.53057116 - 6 * x) * P[5] + 2 * P[4];
        } else {
            // Above Tc only the linear term remains. At T = Tc, x is 1 and alpha is 1 in both
            // branches, so alpha itself has no step there.
            alpha = (1 - x) * P[3] + 1;
            F = P[3];
            F1 = 0;
        }
        d.dA = chk::fin(-1.5 * P[0] * alpha * F / (chk::pow(Tr, 0.25) * Tc));
        d.d2A = chk::fin(P[0] * (1.125 * (F * F + alpha * F1) / chk::sqrt(Tr) + 0.375 * alpha * F / chk::pow(Tr, 1.25)) /
                         (Tc * Tc));
        if (typ == 8) {
            const double Bc = chk::div(P[7] * R * Tc, AktStoff.pkrit);
            // P refers to the shared substance data, so this ratio persists after the call; it
            // must be set before s uses it. B, C and D share one temperature function and differ
            // by constant factors: P[8] = 0.5 gives s = 1.5 and the factors -0.5 for C and 1 for
            // D.
            P[8] = chk::div(1 - 3 * P[2] + P[7], P[7]);
            const double s = chk::sqrt(P[8] * P[8] + 4 * P[8]);
            const double g1 = 2 * P[1] * (1 - Tr) / Tc;
            const double g2 = chk::div(-2 * P[1], Tc * Tc);
            d.dB = chk::fin(Bc * g1);
            d.d2B = chk::fin(Bc * g2);
            d.dC = chk::fin(Bc * (P[8] - s) / 2 * g1);
            d.d2C = chk::fin(Bc * (P[8] - s) / 2 * g2);
            d.dD = chk::fin(Bc * (P[8] + s) / 2 * g1);
            d.d2D = chk::fin(Bc * (P[8] + s) / 2 * g2);
        }
    } else {
        const auto& M = Eos.EOSPar;
        PotenzAbleitung(A, M[0][1], T, d.dA, d.d2A);
        PotenzAbleitung(B, M[1][1], T, d.dB, d.d2B);
        PotenzAbleitung(C, M[2][1], T, d.dC, d.d2C);
        PotenzAbleitung(D, M[3][1], T, d.dD, d.d2D);
        if (Eos.AlphaTyp == 2) {  // Soave form: the slope m sits where the exponent would
            const double a = M[0][0], m = M[0][1];
            // Replaces the power-law dA and d2A with those of a alpha^2. At T = Tc = 400 and m =
            // 0.5, alpha is 1, alpha1 is -0.000625 and dA is -0.00125 a.
            const double wTTc = chk::sqrt(T * Tc);
            const double alpha = 1 + m * (1 - chk::sqrt(chk::div(T, Tc)));
            const double alpha1 = chk::div(-m, 2 * wTTc);
            const double alpha2 = chk::div(m, 4 * T * wTTc);
            d.dA = chk::fin(2 * a * alpha * alpha1);
            d.d2A = chk::fin(2 * a * (alpha1 * alpha1 + alpha * alpha2));
        }
    }
    // Quotient rule on A/(R T), so dA and d2A must be final here. A constant A still gives -A/(R
    // T^2).
    d.dAdT_RT = chk::div(T * d.dA - A, R * T * T);
    d.d2AdT2_RT = chk::div(T * T * d.d2A - 2 * T * d.dA + 2 * A, R * T * T * T);
}

void CalcEOSAbleitungen(int Zeile, double T, double p, double v, AblTabelle& Abl, Abl2Tabelle& Abl2,
                        double& dBdT, double& d2BdT2, const ParameterAbleitungen& d) {
    const double A = Eos.EOS_A, B = Eos.EOS_B, C = Eos.EOS_C, D = Eos.EOS_D;
    const double Bv = Eos.VirialB;
    PruefeZeile(Zeile);
    // The negated form also returns for a NaN volume, because its comparisons are false. The row
    // then keeps the values of an earlier call.
    if (!(std::fabs(v - B) >= 1e-11 && std::fabs(v - Bv) >= 1e-11)) return;
    auto& a = Abl[Zeile];
    auto& a2 = Abl2[Zeile];

    if (!Modell.NurVPhase) {
        // Differentiates p = R T/(v - B) - A/((v + C)(v + D)); Q is the second denominator and Q1
        // its slope in v.
        const double w = v - B;
        const double Q = (v + C) * (v + D);
        const double Q1 = 2 * v + C + D;
        const double QT = d.dC * (v + D) + d.dD * (v + C);  // dQ/dT at v
        const double RT = R * T;
        a[1] = chk::fin(chk::div(A * Q1, Q * Q) - chk::div(RT, w * w));
        a[2] = chk::fin(chk::div(R * (T * d.dB + w), w * w) - chk::div(d.dA, Q) + chk::div(A * QT, Q * Q));
        a[3] = chk::div(1.0, a[1]);
        // At constant p, a[1] dv + a[2] dT = 0, hence the minus sign. Entries 3 to 6 all derive
        // from 1 and 2, so those come first; where the isotherm is flat, a[1] is 0 and the
        // divisions by it fault.
        a[4] = chk::div(-a[2], a[1]);
        a[5] = chk::div(1.0, a[4]);
        a[6] = chk::div(1.0, a[2]);
        const double S = C + D;
        a2[1] = chk::fin(2 * (RT / (w * w * w) - A * (3 * v * v + 3 * v * S + S * S - C * D) / (Q * Q * Q)));

        // Along the isobar: GT = d/dT (dp/dT)v and Gv = d/dT (dp/dv)T.
        const double v1 = a[4];
        const double QTT = d.d2C * (v + D) + 2 * d.dC * d.dD + d.d2D * (v + C);
        const double pTT = 2 * R * d.dB / (w * w) + RT * d.d2B / (w * w) + 2 * RT * d.dB * d.dB / (w * w * w) -
                           d.d2A / Q + 2 * d.dA * QT / (Q * Q) + A * QTT / (Q * Q) - 2 * A * QT * QT / (Q * Q * Q);
        const double pTv = -R / (w * w) - 2 * RT * d.dB / (w * w * w) + d.dA * Q1 / (Q * Q) +
                           A * (d.dC + d.dD) / (Q * Q) - 2 * A * QT * Q1 / (Q * Q * Q);
        const double GT = chk::fin(pTT + pTv * v1);
        const double Gv = chk::fin(pTv + a2[1] * v1);
        // Differentiating a[1] v1 + a[2] = 0 once more along the isobar gives this second
        // derivative. The inverse function follows as -v2/v1^3: v1 = 2 and v2 = 3 give -3/8.
        a2[4] = chk::div(-(Gv * v1 + GT), a[1]);
        a2[5] = chk::div(-a2[4], v1 * v1 * v1);
        return;
    }

    // Vapour-only forms p = R T / (v - Bv): derivatives of the virial coefficient.
    const double Tc = AktStoff.Tkrit;
    switch (Modell.EOSTyp) {
        case 16: {  // Pitzer-Curl
            const double Tr = chk::div(T, Tc);
            const double Tr2 = Tr * Tr, Tr3 = Tr2 * Tr, Tr8 = Tr3 * Tr3 * Tr2;
            // t0 and t1 are the slopes in Tr multiplied by Tr, u0 and u1 the negated second
            // derivatives multiplied by Tr^2. A term c/Tr^k in t therefore becomes (k + 1) c/Tr^k
            // in u, as in 9 * 0.0584 = 0.5256; change the two sets together.
            const double t0 = 0.33 / Tr + 0.277 / Tr2 + 0.0363 / Tr3;
            const double t1 = -0.46 / Tr + 1 / Tr2 + 0.291 / Tr3 + 0.0584 / Tr8;
            const double u0 = 0.66 / Tr + 0.831 / Tr2 + 0.1452 / Tr3;
            const double u1 = -0.92 / Tr + 3 / Tr2 + 1.164 / Tr3 + 0.5256 / Tr8;
            const double w = AktStoff.Omega;
            dBdT = chk::fin((t0 + w * t1) * R / (Tr * AktStoff.pkrit));
            d2BdT2 = chk::fin(-(u0 + w * u1) * R / (Tr * AktStoff.pkrit * T));
            break;
        }
        case 10: {  // hand input b0 - b1 / T^b2
            const double b1 = Eos.EOSPar[1][1], b2 = Eos.EOSPar[1][2];
            dBdT = chk::fin(b1 * b2 * chk::pow(T, -(b2 + 1)));
            d2BdT2 = chk::fin(-b1 * b2 * (b2 + 1) * chk::pow(T, -(b2 + 2)));
            break;
        }
        default:  // ideal gas and the virial forms of the cubics: Bv = B - A/(R T)
            // Relies on d having been computed for this same T.
            dBdT = chk::fin(d.dB - d.dAdT_RT);
            d2BdT2 = chk::fin(d.d2B - d.d2AdT2_RT);
            break;
    }
    const double w = v - Bv;
    // Uses p in place of R T / w, so p, T and v must belong to the same solved state.
    a[1] = chk::div(-p * p, R * T);
    a[2] = chk::div(R * (T * dBdT + w), w * w);
    a[3] = chk::div(1.0, a[1]);
    a[4] = chk::fin(chk::div(R, p) + dBdT);
    a[5] = chk::div(p, p * dBdT + R);
    a[6] = chk::div(1.0, a[2]);
    a2[1] = chk::div(2 * R * T, w * w * w);
    a2[4] = d2BdT2;
    a2[5] = chk::div(-a2[4], a[4] * a[4] * a[4]);
}

void CalcResidualFunktionen(int Zeile, double T, double p, double v, AblTabelle& Abl, Abl2Tabelle& Abl2,
                            ResTabelle& Res) {
    if (Zeile < 0 || Zeile > 1) return;
    auto& r = Res[Zeile];
    const bool virial = Modell.NurVPhase;

    double RT = 0;
    Setze(RT, [&] { return R * T; });
    // The virial coefficient of this temperature, whatever state was solved last.
    if (virial) Setze(Eos.VirialB, [&] { return CalcVirialB(Modell.EOSTyp, T); });
    VersucheSchritt([&] { CalcEOSParameter(T); });
    const double A = Eos.EOS_A, B = Eos.EOS_B, C = Eos.EOS_C, D = Eos.EOS_D;
    double u = 0;
    Setze(u, [&] { return chk::div(A, RT); });
    // The zeros here and in dBv and d2Bv are what the formulas below use for anything a failed
    // step did not reach.
    ParameterAbleitungen d;
    VersucheSchritt([&] { CalcParameterAbleitungen(T, d); });
    double dBv = 0, d2Bv = 0;
    VersucheSchritt([&] { CalcEOSAbleitungen(Zeile, T, p, v, Abl, Abl2, dBv, d2Bv, d); });

    if (virial) {
        const double Bv = Eos.VirialB;
        // ln phi is Bv p/(R T) here; the next two entries are its first and second T-derivatives
        // at constant p.
        Setze(r[0], [&] { return chk::div(Bv * p, RT); });
        Setze(r[1], [&] { return chk::div(p, RT) * (dBv - chk::div(Bv, T)); });
        Setze(r[2], [&] { return chk::div(p, RT * T) * (T * d2Bv - 2 * (dBv - chk::div(Bv, T))); });
    } else {
        if (std::fabs(v - B) < 1e-17) return;
        const double v1 = Abl[Zeile][4];   // dv/dT at p
        const double v2 = Abl2[Zeile][4];  // d2v/dT2 at p
        const double u1 = d.dAdT_RT, u2 = d.d2AdT2_RT;
        const double w = v - B;
        // Ideal and repulsive part: ln(R T/(p (v - B))) + B/(v - B); K its T-derivative.
        const double G = v * v1 - 2 * v * d.dB + B * d.dB;
        const double G1 = v1 * v1 + v * v2 - 2 * v1 * d.dB - 2 * v * d.d2B + d.dB * d.dB + B * d.d2B;
        double K = 0, K1 = 0;
        Setze(K, [&] { return 1 / T - G / (w * w); });
        Setze(K1, [&] { return -1 / (T * T) - G1 / (w * w) + 2 * G * (v1 - d.dB) / (w * w * w); });
        // NaN marks a failed logarithm, for instance when v is below B. It spoils only r[0], which
        // then keeps its old value, while r[1] and r[2] are built from K and K1.
        const double lnIdeal = [&] {
            try {
                return chk::log(chk::div(RT, p * w)) + chk::div(B, w);
            } catch (const CalcFault&) {
                return std::nan("");
            }
        }();
        // The general form divides by C - D, so equal values need their own limit form.
        if (C != D) {
            const double Dl = C - D, Dl1 = d.dC - d.dD, Dl2 = d.d2C - d.d2D;
            double L = 0, M = 0, M1 = 0, S = 0, S1 = 0;
            Setze(L, [&] { return chk::log(chk::div(v + D, v + C)) - C / (v + C) + D / (v + D); });
            // M is the T-derivative of u/Dl and M1 the second; S and S1 are the same for L. r[1]
            // and r[2] are thus the product rule applied to u/Dl * L.
            Setze(M, [&] { return (u1 * Dl - u * Dl1) / (Dl * Dl); });
            Setze(M1, [&] { return (u2 * Dl - u * Dl2) / (Dl * Dl) - 2 * Dl1 * (u1 * Dl - u * Dl1) / (Dl * Dl * Dl); });
            Setze(S, [&] {
                return GliedAbleitung(v, v1, v2, D, d.dD, d.d2D).f - GliedAbleitung(v, v1, v2, C, d.dC, d.d2C).f;
            });
            Setze(S1, [&] {
                return GliedAbleitung(v, v1, v2, D, d.dD, d.d2D).f1 - GliedAbleitung(v, v1, v2, C, d.dC, d.d2C).f1;
            });
            Setze(r[0], [&] { return lnIdeal + u / Dl * L; });
            Setze(r[1], [&] { return K + M * L + u / Dl * S; });
            Setze(r[2], [&] { return K1 + M1 * L + 2 * M * S + u / Dl * S1; });
        } else {  // C = D (van der Waals, Berthelot)
            const double E = 2 * v + C, E1 = 2 * v1 + d.dC, E2 = 2 * v2 + d.d2C;
            const double Y = v + C, Y1 = v1 + d.dC, Y2 = v2 + d.d2C;
            // With C = 0 the last term becomes 2 u/v, the familiar van der Waals result.
            Setze(r[0], [&] { return lnIdeal - u * E / (Y * Y); });
            Setze(r[1], [&] { return K - (u1 * E + u * E1) / (Y * Y) + 2 * u * E * Y1 / (Y * Y * Y); });
            Setze(r[2], [&] {
                return K1 - (u2 * E + 2 * u1 * E1 + u * E2) / (Y * Y) + 2 * (u1 * E + u * E1) * Y1 / (Y * Y * Y) +
                       2 * ((u1 * E + u * E1) * Y1 + u * E * Y2) / (Y * Y * Y) - 6 * u * E * Y1 * Y1 / (Y * Y * Y * Y);
            });
        }
    }

    // These four follow from ln phi and its T-derivatives alone. They are consistent with g = h -
    // T s: -T^2 r[1] + T r[0] + T^2 r[1] = T r[0].
    Setze(r[3], [&] { return -r[0] - T * r[1]; });
    Setze(r[4], [&] { return -T * T * r[1]; });
    Setze(r[5], [&] { return T * r[0]; });
    Setze(r[6], [&] { return -T * (2 * r[1] + T * r[2]); });

    int fehlerCp = 0;
    double cpId = 0;
    Setze(cpId, [&] { return static_cast<double>(cpIdealgas(T, Modell.cpIdGTyp, fehlerCp)); });
    // Also stops for a cp of 0, the value left when its computation faults. Entries 0 to 6 are
    // already done by then.
    if (fehlerCp != 0 || !(cpId > 0)) return;
    const auto& a = Abl[Zeile];
    const double M = AktStoff.Molmasse;
    // r[9] comes first despite its index, because r[7], r[8] and r[10] use it, and r[10] also
    // needs r[8].
    Setze(r[9], [&] { return R * r[6] + cpId; });
    Setze(r[7], [&] { return chk::div(T * a[4] - v, r[9]); });
    Setze(r[8], [&] { return r[9] - T * a[2] * a[4]; });
    // a[1] is negative for a mechanically stable state, which makes the root's argument positive;
    // the factor 1000 turns kPa into Pa.
    Setze(r[10], [&] { return chk::div(v, M) * chk::sqrt(-chk::div(r[9], r[8]) * a[1] * 1000 * M); });
}

void CalcMechKoeffizienten(int Zeile, double p, double v, const AblTabelle& Abl, KoeffTabelle& Koeff) {
    PruefeZeile(Zeile);
    const auto& a = Abl[Zeile];
    auto& k = Koeff[Zeile];
    // Needs the Abl row of the same p and v. For an ideal gas at 300 K, k[1] and k[3] are both
    // 1/300 and k[2] is 1/p.
    k[1] = chk::div(a[4], v);
    k[2] = chk::div(-a[3], v);
    k[3] = chk::div(a[2], p);
}

}  // namespace qirv
