// Curves along the liquid-vapour equilibrium, from Tc downward: 9 p(LV) over T,
// 10 ln p(LV) over 1/T, 11 its slope d ln p(LV)/d(1/T), 13 the heat of
// vaporisation. p(LV) comes from the cubic equation under GLOBAL, otherwise
// from the chosen vapour-pressure equation.
#include <cmath>
#include <string>

#include "core/calcfault.h"
#include "core/dampfdruck.h"
#include "core/numtext.h"
#include "core/state.h"
#include "core/verdampfung.h"
#include "curves/engine/familien.h"
#include "curves/engine/punktliste.h"
#include "platform/services.h"
#include "session/programm.h"

namespace qirv {
namespace {

double Dampfdruck(KurvenKontext& k, double T) {
    if (Modell.GlobalKonzept) return k.pLV(T);
    return pLV_Gleichung(T, Modell.pLVTyp, false, k.Fehler);
}

void DampfdruckT(KurvenKontext& k) {
    const double TF = k.TFaktor;
    SchritteZumFenster(TF * AktStoff.Tkrit, k.xmax, k.xmin, -k.dX, [&](double x) {
        const double T = chk::div(x, TF);
        if (!k.TemperaturSchritt(T) || k.UnterTripel(T)) return Lauf::Ende;
        const double p = Dampfdruck(k, T);
        if (k.Fehler == 0 && p > 1e-6) {
            k.Anhaengen(x, k.pFaktor * p);
            k.Fenstertest();
        }
        return Lauf::Weiter;
    });
    SortierePunkteX(k.Anzahl(), k.Erg.Punkte);
}

// x = 1/T in display units, from the critical point up to the right edge.
template <class F>
void UeberKehrwertT(KurvenKontext& k, F&& schritt) {
    const double TF = k.TFaktor;
    SchritteZumFenster(chk::div(1.0, TF * AktStoff.Tkrit), k.xmin, k.xmax, k.dX, [&](double x) {
        const double T = chk::div(1.0, TF * x);
        if (!k.TemperaturSchritt(T) || k.UnterTripel(T)) return Lauf::Ende;
        schritt(x, T);
        return Lauf::Weiter;
    });
}

void LogDampfdruck(KurvenKontext& k) {
    UeberKehrwertT(k, [&](double x, double T) {
        const double p = Dampfdruck(k, T);
        if (p > 0.01 && k.Fehler == 0) {
            k.Anhaengen(x, chk::log(k.pFaktor * p));
            k.Fenstertest();
        }
    });
}

constexpr const char* GlobalMeldung =
    "nur für Dampfdruckgleichungen entspr. \"Modelle\" möglich (PARTIAL-Konzept),\r\n"
    "nicht für die Dampfdruckberechnung mittels CEOS (GLOBAL-Konzept)\r\n"
    "\r\n"
    "Ändern Sie unter \"Modelle\" auf PARTIAL-Konzept";

// False when the curve is refused (GLOBAL has no equation to differentiate).
bool Anstieg(KurvenKontext& k) {
    if (Modell.GlobalKonzept) {
        k.Erg.Meldung = GlobalMeldung;
        platform::MsgBox(k.Erg.Meldung, platform::vbCritical, "Ausführung nicht möglich");
        return false;
    }
    float maximum = -37000, xMaximum = 0;
    UeberKehrwertT(k, [&](double x, double T) {
        const float s = dlnpLV_d1T(T, Modell.pLVTyp, k.Fehler);
        if (k.Fehler != 0) return;
        // Of equal values the first, hottest one stays.
        if (s > maximum) {
            maximum = s;
            xMaximum = static_cast<float>(x);
        }
        k.Anhaengen(x, s);
        k.Fenstertest();
    });
    // Only the Frost-Kalkwarf and Wagner forms have a maximum worth naming, and
    // only where it lies away from the left edge and below the top of the window.
    const bool mitMaximum = k.CodeText == "FRO" || k.CodeText == "WAG" || k.CodeText == "KFW" || k.CodeText == "KFR";
    const float linkerRand = chk::to_float(k.xmin + 2 * k.dX / (k.TFaktor * AktStoff.Tkrit));
    const float obererRand = chk::to_float(k.ymax - 5 * k.dY);
    if (mitMaximum && xMaximum > linkerRand && obererRand > maximum) {
        const float T = chk::to_float(chk::div(1.0, xMaximum));
        k.Erg.Meldung = " Kurven-Maximum bei T/K = " + Format(T, "#####0.0", Prog.Dezimaltrennzeichen);
    }
    return true;
}

// Whether the chosen heat-of-vaporisation model is the database equation and
// T lies at or above its own critical temperature (or it has none).
bool DatenbankGleichungOhneWert(double T) {
    const auto& g = AktStoff.dhLVGl;
    return Modell.HLVTyp == 1 && !(DhLVMitTkrit(g) && T < g.Tkrit);
}

void Verdampfungsenthalpie(KurvenKontext& k, double& letzterDruck) {
    const double TF = k.TFaktor;
    Schritte(k.xmax, k.xmin, -k.dX, [&](double x) {
        double T = chk::div(x, TF);
        if (!k.TemperaturSchritt(T)) return Lauf::Ende;
        if (T > AktStoff.Tkrit) return Lauf::Weiter;
        if (static_cast<float>(T) < AktStoff.Ttripel) {
            if (Option.KurveNurUeberTripel) return Lauf::Ende;
            k.Erg.Status = KurveUnterTripel;
        }
        double p = 0, zV = 0, zL = 0, AOben = 0, AUnten = 0;
        int abweichung = 0, nLoesungen = 0;
        std::string methode, quelle;
        int32_t h = 0;
        try {
            h = CalcDeltaHLV(Modell.HLVTyp, T, p, Modell.pLVTyp, false, zV, zL, abweichung, nLoesungen, AOben, AUnten,
                             methode, quelle, k.Fehler);
        } catch (const CalcFault&) {
            // The database equation has no value at and above its own critical
            // temperature, which may lie below the substance's: the step is lost,
            // not the curve. Any other fault is the curve's run-time error.
            if (!DatenbankGleichungOhneWert(T)) throw;
            return Lauf::Weiter;
        }
        const double y = k.EnergieFaktor * h;
        letzterDruck = p;
        if (k.Fehler != 0) return Lauf::Weiter;
        if (p > 0)
            k.Anhaengen(TF * T, y, p);
        else
            k.Anhaengen(TF * T, y);
        k.Fenstertest();
        return Lauf::Weiter;
    });
    SortierePunkteX(k.Anzahl(), k.Erg.Punkte);
}

}  // namespace

Ausgang Dampfdruckkurve(KurvenKontext& k) {
    int z1Art = ZusatzKeine;
    switch (k.Code) {
        case 9:
            DampfdruckT(k);
            break;
        case 10:
            LogDampfdruck(k);
            break;
        case 11:
            if (!Anstieg(k)) return Ausgang::Ende;
            break;
        default: {
            double letzterDruck = 0;
            Verdampfungsenthalpie(k, letzterDruck);
            if (letzterDruck > 0) z1Art = ZusatzDruck;
            break;
        }
    }
    k.Kopf(z1Art);
    return Ausgang::Ende;
}

}  // namespace qirv
