/*
 * Computes the heat of vaporisation of the substance in AktStoff by one of seven models.
 * CalcDeltaHLV first fills in a missing p, then a missing T, writes both back to the caller,
 * evaluates the chosen model and rounds the result to a whole number. Failures it detects itself
 * come back as Fehler -1 with a result of 0, while a CalcFault from the checked arithmetic passes
 * through. CalcDeltaHLVDatenbank evaluates the database equation alone and turns such a fault into
 * its flag.
 */
#include "core/verdampfung.h"
#include "core/modellnamen.h"

#include <cmath>

#include "core/calcfault.h"
#include "core/dampfdruck.h"
#include "core/dichte.h"
#include "core/eos.h"
#include "core/numtext.h"
#include "core/residual.h"
#include "core/saettigung.h"
#include "core/state.h"
#include "core/trim.h"
#include "platform/services.h"

namespace qirv {
double DhLVGleichung(double T) {
    const auto& g = AktStoff.dhLVGl;
    const auto& P = g.Par;
    double Tr = chk::div(T, g.Tkrit);
    return chk::fin(P[1] * chk::exp(-P[2] * Tr) * chk::pow(1 - Tr, P[3] + P[4] * Tr + P[5] * Tr * Tr + P[6] * Tr * Tr * Tr));
}

namespace {

// Gives a static empty point when the index is negative or past the end, so callers need no bounds
// test.
const Messpunkt& AktuellerDatenpunkt() {
    static const Messpunkt leer{};
    const auto& d = Daten;
    if (d.AktDatenpunkt < 0 || static_cast<size_t>(d.AktDatenpunkt) >= d.Datenpunkt.size()) return leer;
    return d.Datenpunkt[d.AktDatenpunkt];
}

void Fehlschlag(int& Fehler) { Fehler = -1; }

// Vapour and liquid root of the equation of state at (T, p); 0 where there is none.
struct Phasen {
    double rhoV = 0, rhoL = 0, vV = 0, vL = 0;
};
// Drops the solver's text and error flag: callers detect a missing phase by its zero density or
// volume.
Phasen LoeseTp(double T, double p, int& nLoesungen, double& quotient, double& AOben, double& AUnten) {
    int gebiet = 0;
    bool L = false, V = false, f = false;
    std::string text;
    Phasen ph;
    CalcEOS_Tp(T, p, gebiet, L, V, ph.rhoV, ph.rhoL, ph.vV, ph.vL, nLoesungen, quotient, AOben, AUnten, text, f);
    return ph;
}

}  // namespace

bool DhLVMitTkrit(const KorrBlockTk<6>& g) { return g.Tkrit > 1e-6; }

float CalcDeltaHLVDatenbank(double T, int& Fehler) {
    if (!DhLVMitTkrit(AktStoff.dhLVGl)) return 0;
    try {
        return chk::to_float(DhLVGleichung(T));
    } catch (const CalcFault&) {
        Fehler = -1;
        return 0;
    }
}

int32_t CalcDeltaHLV(int Modus, double& T, double& p, int pLVTyp, bool Warnen, double& zV, double& zL,
                     int& Abweichung, int& nLoesungen, double& AOben, double& AUnten, std::string& MethodenText,
                     std::string& QuellenText, int& Fehler) {
    const Stoff& s = AktStoff;
    const Modellwahl& m = Modell;
    // Keeps 1 - Tr from going negative under the fractional powers of the models.
    if (T > s.Tkrit) {
        Fehler = -1;
        return 0;
    }
    Fehler = 0;
    Abweichung = 0;
    double quotient = 0;

    // Complete p from T.
    if (p <= 1e-6) {
        // Models 1, 3 and 4 have no branch here, since their formulas do not use p.
        if (Modus == 7) {
            int f = 0;
            p = pLV_CEOS(T, quotient, AOben, AUnten, f);
            if (f) {
                QuellenText = "p(LV) von EOS: Fehler " + std::to_string(f);
                Fehlschlag(Fehler);
                return 0;
            }
            QuellenText = "p = p(LV) von kubischer EOS";
        } else if (Modus == 2 || Modus == 5 || Modus == 6) {
            int f = 0;
            p = pLV_Gleichung(T, pLVTyp, Warnen, f);
            QuellenText = "p = p(LV) von Dampfdruckgleichung:";
            // The flag f is not consulted: p itself decides whether the data point has to step in.
            if (p <= 1e-6) {
                p = AktuellerDatenpunkt().p;
                if (p <= 1e-6) {
                    QuellenText = "kein p verfügbar";
                    Fehlschlag(Fehler);
                    return 0;
                }
                QuellenText = "p(LV) = p aus akt. Datenpunkt";
            }
        }
    }

    // Complete T from p.
    if (T <= 1e-6) {
        if (Modus == 7) {
            int f = 0;
            T = TLV_CEOS(p, quotient, AOben, AUnten, 0, f);
            if (f) {
                QuellenText = "T(LV) von EOS: Fehler " + std::to_string(f);
                Fehlschlag(Fehler);
                return 0;
            }
            QuellenText = "T = T(LV) von kubischer EOS";
        } else {
            T = TLV_Gleichung(p, pLVTyp, Warnen);
            QuellenText = "T = T(LV) von Dampfdruckgleichung " + Trim(ModellName(pLVNamen, pLVTyp));
            if (T <= 1e-6) {
                T = AktuellerDatenpunkt().T;
                if (T < 1e-6) {
                    QuellenText = "kein T verfügbar";
                    Fehlschlag(Fehler);
                    return 0;
                }
                QuellenText = "(T(LV) aus aktuellem Datenpunkt)";
            }
        }
        // The test at entry saw only the T passed in, so a T computed or taken from the data point
        // is tested here.
        if (T > s.Tkrit) {
            QuellenText = "T > T(cr)!";
            Fehlschlag(Fehler);
            return 0;
        }
    }

    double dh = 0;
    switch (Modus) {
        case 1: {
            MethodenText = "delta(LV)h = Fu(T) (Datenbank-Parameter)";
            dh = DhLVGleichung(T);
            const auto& g = s.dhLVGl;
            // The distance is positive on either side of the range: Tmin = 300 and T = 290 give
            // 10, which warns; 5 does not. The heat is returned either way.
            if (T < g.Tmin)
                Abweichung = chk::cint(g.Tmin - T);
            else if (T > g.Tmax)
                Abweichung = chk::cint(T - g.Tmax);
            if (std::abs(Abweichung) > 5 && Warnen)
                platform::MsgBox("Temperatur " + std::to_string(Abweichung) +
                                     " K außerhalb Parameter-Gültigkeitsbereich\n(vgl. unter Daten/Parameter delta(LV)h = Fu(T))",
                                 platform::vbExclamation, "Warnung zur Gleichung delta(LV)h = Fu(T)");
            break;
        }
        case 2: {
            MethodenText = "CHEN-Korrelation";
            double Tr = chk::div(T, s.Tkrit), pr = chk::div(p, s.pkrit);
            // R is already folded into the coefficients. With Tr = 0.7 and pr = 0.1 the logarithm
            // is -1 and the fraction is 20.186 / 0.37, so dh is about 54.6 T. A pr that is not
            // positive leaves dh at 0.
            if (pr > 0) dh = T * chk::div(33.08 * Tr - 32.74 - 29.77 * chk::log10(pr), 1.07 - Tr);
            break;
        }
        case 3: {
            MethodenText = "CARRUTH/KOBAYASHI-Korrelation";
            double Tr = chk::div(T, s.Tkrit);
            dh = R * s.Tkrit * (7.08 * chk::pow(1 - Tr, 0.354) + 10.95 * s.Omega * chk::pow(1 - Tr, 0.456));
            break;
        }
        case 4:
            MethodenText = "WATSON-Korrelation, n =" + Str(s.WatsonExponent);
            // Scales the reference heat by the distance to the critical point: Tkrit = 500,
            // WatsonTref = 400 and T = 450 give 0.5 to the power WatsonExponent.
            dh = s.WatsonDhLVref * chk::pow(chk::div(s.Tkrit - T, s.Tkrit - s.WatsonTref), s.WatsonExponent);
            break;
        case 5:
        case 6: {
            MethodenText = " aktueller Dampfdruckgleichung";
            const double rhoV = LoeseTp(T, p, nLoesungen, quotient, AOben, AUnten).rhoV;
            double rhoL = 0;
            if (Modus == 5) {
                int fr = 0;
                rhoL = rhoL_Datenbank(static_cast<float>(T), Warnen, fr);
            } else {
                const auto& r = m.RefPunkt;
                rhoL = rhoL_MathiasCailletet(T, s.Tkrit, s.rhokrit, rhoV, r.T, r.pLV, r.rhoV, r.rhoL);
            }
            // A density left at 0 makes the product 0, so one test covers both phases before the
            // divisions.
            if (rhoL * rhoV <= 1e-6) {
                Fehlschlag(Fehler);
                return 0;
            }
            zV = chk::div(s.Molmasse * p, R * T * rhoV);
            zL = chk::div(s.Molmasse * p, R * T * rhoL);
            int fs = 0;
            double steigung = dlnpLV_d1T(T, pLVTyp, fs);
            // A failed slope would pass as a heat of vaporisation of 0.
            if (fs) {
                Fehlschlag(Fehler);
                return 0;
            }
            // Clausius-Clapeyron solved for the heat. The slope is taken over 1/T and so is
            // negative, which the minus sign turns round: a slope of -5000 K and zV - zL = 0.96
            // give about 39900 with R = 8.314.
            dh = -R * steigung * (zV - zL);
            break;
        }
        case 7: {
            MethodenText = ModellName(EOSNamen, m.EOSTyp);
            const Phasen ph = LoeseTp(T, p, nLoesungen, quotient, AOben, AUnten);
            const double vV = ph.vV, vL = ph.vL;
            if (vV * vL <= 1e-6) {
                Fehlschlag(Fehler);
                return 0;
            }
            // Entries the residual functions could not compute stay NaN, which the
            // rounding below turns into a fault instead of a wrong heat.
            AblTabelle Abl{};
            Abl2Tabelle Abl2{};
            ResTabelle Res;
            for (auto& zeile : Res) zeile.fill(std::nan(""));
            CalcResidualFunktionen(1, T, p, vV, Abl, Abl2, Res);
            CalcResidualFunktionen(0, T, p, vL, Abl, Abl2, Res);
            // Both phases have the same T, so the ideal-gas enthalpy cancels and the residual
            // parts alone give the heat. Row 1 is the vapour, row 0 the liquid.
            dh = R * (Res[1][4] - Res[0][4]);
            break;
        }
        default:
            dh = 0;
    }
    // A fault raised here or in a formula leaves Fehler at 0, so callers must catch CalcFault as
    // well as test the flag.
    return chk::clng(dh);
}

}  // namespace qirv
