#include "core/eos.h"

#include <cmath>

#include "core/calcfault.h"
#include "core/lempeji_seam.h"
#include "core/saettigung.h"
#include "core/state.h"
#include "core/virial.h"
#include "platform/services.h"

namespace qirv {

namespace {

const char* const TitelNichtMoeglich = "Ausführung nicht möglich";

// c * T^n; the models of the program mostly have n = 0.
double Potenzterm(double c, double T, double n) {
    if (n == 0.0) return c;
    return chk::fin(c * chk::pow(T, n));
}

}  // namespace

const EOSKonstantenSatz& EOSKonstanten() {
    static const EOSKonstantenSatz k = [] {
        EOSKonstantenSatz s{};
        const double c = std::cbrt(2.0) - 1.0;
        s.OmegaA_RK = 1.0 / (9.0 * c);
        s.OmegaB_RK = c / 3.0;
        const double Y = std::cbrt(std::pow(2.0, 4.5) + 13.0);
        s.OmegaB_PR = -1.0 / 32.0 - 21.0 / (32.0 * Y) + 3.0 * Y / 32.0;
        s.OmegaA_PR = (10.0 / 3.0) * s.OmegaB_PR * s.OmegaB_PR + (4.0 / 3.0) * s.OmegaB_PR + 1.0 / 3.0;
        return s;
    }();
    return k;
}

double mSRK(double omega) { return 0.48 + 1.574 * omega - 0.176 * omega * omega; }
double mPR(double omega) { return 0.37464 + 1.54226 * omega - 0.26992 * omega * omega; }

void LoescheEOSBlock() {
    for (auto& zeile : Eos.EOSPar)
        for (auto& zelle : zeile) zelle = 0;
}

double VkritAusZ(double z) { return chk::div(z * R * AktStoff.Tkrit, AktStoff.pkrit); }

void CalcEOSKonstanten(int EOSTyp, int& Fehler) {
    const double Tc = AktStoff.Tkrit;
    const double pc = AktStoff.pkrit;
    if (Tc * pc < 1e-6) return;

    Fehler = 0;
    Eos.AlphaTyp = 1;
    Eos.vkritCalc = 0;
    try {
        if (EOSTyp != 1) LoescheEOSBlock();
        auto& P = Eos.EOSPar;
        const auto& K = EOSKonstanten();
        const double R2Tc2_pc = chk::div(R * R * Tc * Tc, pc);
        const double RTc_pc = chk::div(R * Tc, pc);
        switch (EOSTyp) {
            case 0:
                Eos.vkritCalc = RTc_pc;
                break;
            case 2:
            case 11:  // van der Waals
                P[0][0] = 27.0 / 64.0 * R2Tc2_pc;
                P[1][0] = RTc_pc / 8.0;
                Eos.vkritCalc = VkritAusZ(3.0 / 8.0);
                break;
            case 3:
            case 12:  // Berthelot
                P[0][0] = chk::fin(27.0 / 64.0 * R2Tc2_pc * Tc);
                P[0][1] = -1;
                P[1][0] = RTc_pc / 8.0;
                Eos.vkritCalc = VkritAusZ(3.0 / 8.0);
                break;
            case 4:
            case 13:  // Redlich-Kwong
                P[0][0] = chk::fin(K.OmegaA_RK * R2Tc2_pc * chk::sqrt(Tc));
                P[0][1] = -0.5;
                P[1][0] = K.OmegaB_RK * RTc_pc;
                P[3][0] = P[1][0];
                Eos.vkritCalc = VkritAusZ(1.0 / 3.0);
                break;
            case 5:
            case 14:  // Soave-Redlich-Kwong
                P[0][0] = K.OmegaA_RK * R2Tc2_pc;
                P[0][1] = mSRK(AktStoff.Omega);
                P[1][0] = K.OmegaB_RK * RTc_pc;
                P[3][0] = P[1][0];
                Eos.AlphaTyp = 2;
                Eos.vkritCalc = VkritAusZ(1.0 / 3.0);
                break;
            case 6:
            case 15:  // Peng-Robinson
                P[0][0] = K.OmegaA_PR * R2Tc2_pc;
                P[0][1] = mPR(AktStoff.Omega);
                P[1][0] = K.OmegaB_PR * RTc_pc;
                P[2][0] = (1.0 - std::sqrt(2.0)) * P[1][0];
                P[3][0] = (1.0 + std::sqrt(2.0)) * P[1][0];
                Eos.AlphaTyp = 2;
                Eos.vkritCalc = VkritAusZ(0.3074);
                break;
            case 7:
            case 8: {  // Lempe-Ji I, II
                int status = 3;  // no exchange plugged in: no parameters
                if (LempeJiRechnung) LempeJiRechnung(EOSTyp, status);
                if (status > 0) {
                    Fehler = status;
                    platform::MsgBox("Fehler bei der EOS-Parameterberechnung (Lempe-Ji-Modell)",
                                     platform::vbCritical, TitelNichtMoeglich);
                    return;
                }
                auto& LJ = AktStoff.LempeJiPar;
                const double z = LJ[2];
                const double Pz = 6 * z - 1;
                const double Q = 1 - 3 * z;
                const double S = 27 * z * z * Q - 2 * Q * Q * Q + 27 * z * z * z;
                const double Dis = 4 * Pz * Pz * Pz + S * S;
                const double W = chk::pow(S + chk::sqrt(Dis), 1.0 / 3.0);
                const double k3 = std::cbrt(2.0);
                const double Ob = chk::fin(-Q / 3 - chk::div(k3 * Pz, 3 * W) + W / (3 * k3));
                const double w = chk::div(1 - 3 * z + Ob, Ob);
                LJ[7] = Ob;
                LJ[8] = w;
                LJ[6] = chk::fin(3 * z * z + w * Ob + 2 * w * Ob * Ob);
                LJ[0] = chk::fin(LJ[6] * R2Tc2_pc);
                Eos.vkritCalc = VkritAusZ(z);
                break;
            }
            default:  // 1, 9, 10 (hand input written later), 16 and unknown codes
                break;
        }
        Eos.rhokritCalc = 0;
        if (Modell.NurVPhase) Eos.vkritCalc = 0;
        if (Eos.vkritCalc > 1e-6) Eos.rhokritCalc = chk::div(AktStoff.Molmasse, Eos.vkritCalc);
    } catch (const CalcFault&) {
        Fehler = 1;
        platform::MsgBox("Fehler bei der EOS-Parameterberechnung\n\n", platform::vbCritical, TitelNichtMoeglich);
    }
}

double EOS_A_AusKonstanten(double T) {
    const auto& P = Eos.EOSPar;
    if (Eos.AlphaTyp != 1) {
        const double f = 1.0 + P[0][1] * (1.0 - chk::sqrt(chk::div(T, AktStoff.Tkrit)));
        return chk::fin(P[0][0] * f * f);
    }
    return Potenzterm(P[0][0], T, P[0][1]);
}

double EOS_B_AusKonstanten(double T) { return Potenzterm(Eos.EOSPar[1][0], T, Eos.EOSPar[1][1]); }

void CalcEOSParameter(double T) {
    if (T < 1e-6) return;
    const int typ = Modell.EOSTyp;
    if (typ == 7 || typ == 8) {
        CalcLempeJiParameter(T, AktStoff.LempeJiPar, Eos.EOS_A, Eos.EOS_B, Eos.EOS_C, Eos.EOS_D);
        return;
    }
    const auto& P = Eos.EOSPar;
    Eos.EOS_B = EOS_B_AusKonstanten(T);
    Eos.EOS_C = Potenzterm(P[2][0], T, P[2][1]);
    Eos.EOS_D = Potenzterm(P[3][0], T, P[3][1]);
    Eos.EOS_A = EOS_A_AusKonstanten(T);
}

void CalcLempeJiParameter(double T, const std::array<double, 9>& P, double& A, double& B, double& C, double& D) {
    const double Tc = AktStoff.Tkrit;
    const double x = chk::pow(chk::div(T, Tc), 0.75);
    const double e = 1.0 - x;
    double s;
    if (T <= Tc)
        s = 1.0 + P[3] * e + (P[4] + P[5] * e) * e * (0.76528558 - x);
    else
        s = 1.0 + P[3] * e;
    A = chk::fin(P[0] * s * s);
    const int typ = Modell.EOSTyp;
    if (typ != 7 && typ != 8) return;

    const double bc = chk::div(P[7] * R * Tc, AktStoff.pkrit);
    double f = 1.0;
    if (typ == 8) {
        const double t = 1.0 - T / Tc;
        f = 1.0 - P[1] * t * t;
    }
    const double w = P[8];
    const double wurzel = chk::sqrt(w * w + 4.0 * w);
    B = chk::fin(f * bc);
    C = chk::fin(f * 0.5 * (w - wurzel) * bc);
    D = chk::fin(f * 0.5 * (w + wurzel) * bc);
}

namespace {

// One Newton run on v^3 + a2 v^2 + a1 v + a0 = 0; false when it does not converge.
bool NewtonKubisch(double v, double a2, double a1, double a0, double& wurzel) {
    for (int schritt = 0; schritt < 200; ++schritt) {
        const double fs = (3.0 * v + 2.0 * a2) * v + a1;
        if (std::fabs(fs) < 1e-80) return false;
        const double f = chk::fin(((v + a2) * v + a1) * v + a0);
        const double dv = chk::div(-f, fs);
        v = chk::fin(v + dv);
        if (std::fabs(chk::div(dv, v)) <= 5e-7) {
            wurzel = v;
            return true;
        }
    }
    return false;
}

inline void Tausche(double& a, double& b) {
    if (a > b) {
        const double t = a;
        a = b;
        b = t;
    }
}

}  // namespace

void SolveCubicEOS(double T, double p, int& nLoesungen, int& Fehler) {
    const double A = Eos.EOS_A, B = Eos.EOS_B, C = Eos.EOS_C, D = Eos.EOS_D;
    const double RT_p = chk::div(R * T, p);
    const double u = RT_p + B;
    const double a2 = C + D - u;
    const double a1 = chk::fin(C * D + A / p - (C + D) * u);
    const double a0 = chk::fin(-A * B / p - C * D * u);

    double* v = Eos.vLoesung;
    Fehler = 0;
    nLoesungen = 0;
    v[0] = 0;
    v[2] = 0;

    double r = 0;
    if (!NewtonKubisch(RT_p, a2, a1, a0, r) && !NewtonKubisch(2.0 * B, a2, a1, a0, r)) {
        Fehler = Wahr;
        return;
    }
    v[0] = r;
    // The other two roots from the deflated quadratic v^2 + e v + q, with
    // (v - r)(v^2 + e v + q) = v^3 + a2 v^2 + a1 v + a0. When r is the large
    // root (a vapour root at low pressure is many decades above the others),
    // e = r + a2 and q = e r + a1 cancel to noise; q = -a0/r and e = (q - a1)/r
    // give the same quadratic without the cancellation.
    double e, q;
    if (std::fabs(r) * r * r > std::fabs(a0)) {
        q = chk::div(-a0, r);
        e = chk::div(q - a1, r);
    } else {
        e = r + a2;
        q = e * r + a1;
    }
    const double h = -e / 2.0;
    const double disc = h * h - q;
    if (disc < 0) {
        nLoesungen = 1;
        return;
    }
    nLoesungen = 3;
    const double w = chk::sqrt(disc);
    v[1] = h - w;
    v[2] = h + w;
    Tausche(v[0], v[1]);
    Tausche(v[1], v[2]);
    Tausche(v[0], v[1]);
    // Two roots below the co-volume: only the largest is physical.
    if (v[0] < B && v[1] < B) {
        nLoesungen = 1;
        v[0] = v[2];
    }
}

void CalcEOS_Tp(double T, double p, int& /*Gebiet*/, bool& LPhase, bool& VPhase, double& rhoV, double& rhoL,
                double& vV, double& vL, int& nLoesungen, double& MaxwellQuotient, double& AOben, double& AUnten,
                std::string& Text, bool& Fehler) {
    Fehler = false;
    Text.clear();
    nLoesungen = 0;
    try {
        const double M = AktStoff.Molmasse;
        const double Tc = AktStoff.Tkrit;
        const double pc = AktStoff.pkrit;

        // No state at a temperature that is not positive (the parameters of
        // the equation are not even formed there) or at values that are not finite.
        if (!(T > 0) || !std::isfinite(T) || !std::isfinite(p)) {
            Fehler = true;
            return;
        }

        if (Modell.NurVPhase) {
            if (!(p > 0)) {
                Fehler = true;
                return;
            }
            Eos.VirialB = CalcVirialB(Modell.EOSTyp, T);
            // At high pressure and low temperature a negative B outweighs R T / p:
            // that is no volume of a gas.
            const double v = chk::fin(chk::div(R * T, p) + Eos.VirialB);
            if (!(v > 0)) {
                Fehler = true;
                return;
            }
            Text.assign("EOS nur für die V-Phase anwendbar!");
            LPhase = false;
            VPhase = true;
            vV = v;
            rhoV = chk::div(M, v);
            rhoL = 0;
            vL = 0;
            return;
        }

        const float pf = chk::to_float(p), pcf = chk::to_float(pc);
        if ((T < Tc && pf < pcf) || (T == Tc && pf == pcf))
            Eos.PhasenGebiet = 0;
        else if (T <= Tc && p >= pc)
            Eos.PhasenGebiet = 1;
        else if (T > Tc && p > pc)
            Eos.PhasenGebiet = 2;
        else if (T >= Tc && p <= pc)
            Eos.PhasenGebiet = 3;

        CalcEOSParameter(T);
        int fSolve = 0;
        SolveCubicEOS(T, p, nLoesungen, fSolve);
        const double* v = Eos.vLoesung;
        // A co-volume that turns negative (Lempe-Ji II far above Tc) lets
        // roots at or below 0 through: they are no volume of a phase.
        if (fSolve != 0 || v[0] <= Eos.EOS_B || v[0] <= 0) {
            Fehler = true;
            return;
        }

        if (nLoesungen == 3) {
            Text.assign("3 V-Lösungen der EOS");
            vV = v[2];
            rhoV = chk::div(M, vV);
            vL = v[0];
            rhoL = chk::div(M, vL);
            int fMaxwell = 0;
            MaxwellQuotient = MaxwellResiduum(T, p, AOben, AUnten, fMaxwell);
            if (fMaxwell != 0) Fehler = true;
            const double Q = MaxwellQuotient;
            if (std::fabs(Q) < 0.001) LPhase = VPhase = true;
            if (Q >= 0.001 || T > Tc) {
                LPhase = false;
                VPhase = true;
            }
            if (Q <= -0.001) {
                LPhase = true;
                VPhase = false;
            }
            return;
        }

        Text.assign("1 V-Lösung der EOS");
        const double w = v[0];
        const double vk = Eos.vkritCalc;
        if (T == Tc && p == pc) {
            LPhase = VPhase = true;
            vV = vL = w;
            rhoV = rhoL = chk::div(M, w);
        } else if (T <= Tc && p <= pc) {
            if (w > vk) {
                LPhase = false;
                VPhase = true;
                vV = w;
                if (w > 0) rhoV = M / w;
            } else if (w < vk) {
                LPhase = true;
                VPhase = false;
                vL = w;
                if (w > 0) rhoL = M / w;
            }
        } else {
            LPhase = VPhase = true;
            vV = vL = w;
            if (w > 0) rhoV = rhoL = M / w;
            Text.append("; überkritisch");
        }
        // Near the critical volume both phases are the critical state; the
        // volumes follow the flags so that no caller reads a stale phase.
        if (std::fabs(w - vk) < 0.001) {
            Eos.PhasenGebiet = 4;
            LPhase = VPhase = true;
            vV = vL = w;
            if (w > 0) rhoV = rhoL = M / w;
            Text.append("; kritisch");
        }
    } catch (const CalcFault&) {
        Fehler = true;
    }
}

double p_EOS(double T, double v, int& Fehler) {
    Fehler = 0;
    if (Modell.NurVPhase) {
        Eos.EOS_B = CalcVirialB(Modell.EOSTyp, T);
        if (v <= Eos.EOS_B) {
            Fehler = Wahr;
            return 0;
        }
        return chk::div(R * T, v - Eos.EOS_B);
    }
    // The parameters at T first: the co-volume of Lempe-Ji II depends on T, and a
    // B left by another model must not decide the test.
    CalcEOSParameter(T);
    const double B = Eos.EOS_B;
    if (v <= B) {
        Fehler = Wahr;
        return 0;
    }
    return chk::fin(chk::div(R * T, v - B) - chk::div(Eos.EOS_A, (v + Eos.EOS_C) * (v + Eos.EOS_D)));
}

namespace {

// Newton function of T_aus_pv: T(p, v) from the equation solved for T, minus T.
double TFunktion(double T, double p, double v) {
    CalcEOSParameter(T);
    const double A = Eos.EOS_A, B = Eos.EOS_B, C = Eos.EOS_C, D = Eos.EOS_D;
    return chk::fin((p + chk::div(A, (v + C) * (v + D))) * (v - B) / R - T);
}

}  // namespace

double T_aus_pv(double p, double rho, bool OhnePhasenTest) {
    // Only positive pressures and densities are states whose temperature is asked
    // (a negative pair would even give a positive p v).
    if (!(p > 0) || !(rho > 0) || !std::isfinite(p) || !std::isfinite(rho)) return 0;
    try {
        const double Tc = AktStoff.Tkrit;
        const double pc = AktStoff.pkrit;
        const double v = chk::div(AktStoff.Molmasse, rho);

        if (Modell.NurVPhase) {
            // Far below Tc the steps shrink slowly (by the factor -p B'(T) / R
            // each): a small absolute step there is still far from the
            // temperature, and where the factor nears -1 a thousand steps do
            // not reach a small relative one. Every third step a steady factor
            // q is taken to the limit of its series (Aitken).
            double T = p * v / R;
            double Told, schrittAlt = 0;
            int schritte = 0;
            do {
                if (++schritte > 1000) return 0;
                Told = T;
                T = chk::fin(p * (v - CalcVirialB(Modell.EOSTyp, Told)) / R);
                const double schritt = T - Told;
                const double q = schrittAlt != 0 ? schritt / schrittAlt : 0;
                schrittAlt = schritt;
                if (schritte % 3 == 0 && std::fabs(q) > 0.5 && std::fabs(q) < 1) {
                    const double grenze = T + schritt * q / (1 - q);
                    if (grenze > 0 && std::isfinite(grenze)) {
                        T = grenze;
                        schrittAlt = 0;
                    }
                }
            } while (!(std::fabs(T - Told) <= 1e-12 * std::fabs(T) || T < 0));
            return T > 0 ? T : 0;
        }

        // Start at the normal boiling point below pc (at Tc when there is none).
        double T = (chk::to_float(p) < chk::to_float(pc) && AktStoff.Tsiede > 1e-6) ? AktStoff.Tsiede : Tc;
        for (int schritt = 1;; ++schritt) {
            if (schritt > 2000) return 0;
            const double g = TFunktion(T, p, v);
            const double g1 = TFunktion(T + 1e-6, p, v);
            const double dT = chk::div(-g, chk::div(g1 - g, 1e-6));
            T = chk::fin(T + dT);
            if (std::fabs(chk::div(dT, T)) <= 1e-5) break;
        }
        // A volume at or below the co-volume is no state of the equation, even
        // where the Newton iteration finds a formal solution.
        CalcEOSParameter(T);
        if (v <= Eos.EOS_B) return 0;
        if (T >= Tc || OhnePhasenTest) return T > 0 ? T : 0;

        // Below Tc: a state inside the two-phase region of the cubic lies on the
        // equilibrium, at the saturation temperature of p.
        int n = 0, f = 0;
        SolveCubicEOS(T, p, n, f);
        if (n == 1) return T > 0 ? T : 0;
        double Q = 0, Ao = 0, Au = 0;
        const double pLV = pLV_CEOS(T, Q, Ao, Au, f);
        if (pLV == 0) return 0;
        if (v <= Eos.vLoesung[0] || v >= Eos.vLoesung[2]) return T > 0 ? T : 0;

        if (static_cast<double>(chk::to_float(p)) < static_cast<double>(chk::to_float(pc)) / 1.5) {
            T = TLV_CEOS(p, Q, Ao, Au, 0.0, f);
        } else {
            for (int schritt = 1;; ++schritt) {
                if (schritt > 2000) return 0;
                const double p1 = pLV_CEOS(T, Q, Ao, Au, f);
                if (p1 == 0) {
                    T -= Tc / 10.0;
                    continue;
                }
                const double p2 = pLV_CEOS(T + 1e-6, Q, Ao, Au, f);
                const double f1 = p - p1;
                const double f2 = p - p2;
                const double dT = chk::div(-f1, chk::div(f2 - f1, 1e-6));
                T = chk::fin(T + dT);
                if (std::fabs(chk::div(dT, T)) <= 1e-5) break;
            }
        }
        return T > 0 ? T : 0;
    } catch (const CalcFault&) {
        return 0;
    }
}

}  // namespace qirv
