// Sections with a caloric quantity on both axes: isotherms stepped over p and
// isobars stepped over T, each over the range the process-line dialog asked
// for (ProzLin.Von .. Bis), not over the window.
#include <utility>

#include "core/calcfault.h"
#include "core/eos.h"
#include "core/saettigung.h"
#include "core/state.h"
#include "curves/engine/familien.h"
#include "curves/engine/konnode.h"
#include "curves/engine/kurvenwerte.h"
#include "curves/engine/zustandsfunktionen.h"
#include "session/programm.h"
#include "session/sitzung.h"

namespace qirv {
namespace {

bool IstIsotherme(int code) { return code == 21 || code == 107 || code == 109; }

void Punkt(KurvenKontext& k, const Zustandsfunktionen& f, double z1, double z2) {
    const auto [x, y] = ExergieAchsen(k.Code, f);
    k.Anhaengen(k.EnergieFaktor * x, k.EnergieFaktor * y, z1, z2);
}

// The state the equation of state finds stable at (T, p), in its phase row; in
// the band around the coexistence value the phase of the step's side.
bool StabilerZustand(double T, double p, Seite seite, Zustandsfunktionen& f) {
    Phasenzustand z;
    if (!PhasenBei(T, p, z)) return false;
    const bool fluessig = NimmtFluessigkeit(z, seite);
    return ThermoFunktionen(T, p, fluessig ? z.vL : z.vV, fluessig ? 0 : 1, f);
}

// From p(LV) on the list passes from the last vapour state to the first liquid
// state; nothing is inserted between them.
void Isotherme(KurvenKontext& k, double von, double bis, double d) {
    const double T = k.ParT;
    const double pLV = KoexistenzDruck(k, T);
    SchritteBisEnde(von, bis, d, 0.9, [&](double p) {
        if (Option.KurveNurUeberTripel && Modell.EOSTyp > 0 && static_cast<float>(p) < AktStoff.ptripel)
            return Lauf::Weiter;
        Zustandsfunktionen f;
        if (!StabilerZustand(T, p, SeiteBeiDruck(p, pLV), f)) return Lauf::Weiter;
        Punkt(k, f, p, T);
        k.Fenstertest();
        return Lauf::Weiter;
    });
}

void Isobare(KurvenKontext& k, double von, double bis, double d) {
    const double p = k.ParP;
    const double TLV = KoexistenzTemperatur(k, p);
    SchritteBisEnde(von, bis, d, 0.9, [&](double T) {
        if (!k.TemperaturSchritt(T)) return Lauf::Weiter;
        if (static_cast<float>(T) < AktStoff.Ttripel) {
            if (Option.KurveNurUeberTripel && Modell.EOSTyp > 0) return Lauf::Weiter;
            k.Erg.Status = KurveUnterTripel;
        }
        Zustandsfunktionen f;
        if (!StabilerZustand(T, p, SeiteBeiTemperatur(T, TLV), f)) return Lauf::Weiter;
        Punkt(k, f, T, p);
        k.Fenstertest();
        return Lauf::Weiter;
    });
}

// The metastable and unstable course of the cubic isobar between the two
// coexisting volumes at T(LV), closed by the saturated vapour. No triple-point
// limit, no status.
void IsobareSKurve(KurvenKontext& k) {
    const double p = k.ParP;
    int fehler = 0;
    double Q = 0, Ao = 0, Au = 0;
    TLV_CEOS(p, Q, Ao, Au, 0, fehler);
    if (fehler != 0) return;
    const double vL = KleinsteWurzel(), vV = GroessteWurzel();
    const double dv = (vV - vL) / 800;
    Schritte(vL, vV, dv, [&](double v) {
        const double T = T_aus_pv(p, chk::div(AktStoff.Molmasse, v), true);
        // A failed solution gives 0: no state of the course.
        if (T <= 0) return Lauf::Weiter;
        Zustandsfunktionen f;
        if (!ThermoFunktionen(T, p, v, 1, f)) return Lauf::Weiter;
        k.SetzeEnergieFaktor(T);
        Punkt(k, f, T, p);
        k.Fenstertest();
        return Lauf::Weiter;
    });

    // The saturated vapour closes the course; the state functions above left
    // other roots behind, so T(LV) is solved again.
    const double TLV = TLV_CEOS(p, Q, Ao, Au, 0, fehler);
    if (fehler != 0) return;
    Zustandsfunktionen f;
    if (!ThermoFunktionen(TLV, p, GroessteWurzel(), 1, f)) return;
    k.SetzeEnergieFaktor(TLV);
    Punkt(k, f, TLV, p);
}

}  // namespace

Ausgang ExergieSchnitt(KurvenKontext& k) {
    const bool isotherme = IstIsotherme(k.Code);
    double von = Diagramm.ProzLin.Von, bis = Diagramm.ProzLin.Bis;
    if (von > bis) std::swap(von, bis);
    const double d = chk::div(bis - von, Option.KurvenPunktZahl);
    if (!isotherme && Kurven.SKurveModus) {
        IsobareSKurve(k);
    } else if (d > 0) {
        // An empty range (the dialog never confirmed) has no step: no points.
        if (isotherme)
            Isotherme(k, von, bis, d);
        else
            Isobare(k, von, bis, d);
    }
    if (isotherme)
        k.Kopf(ZusatzDruck, ZusatzTemperatur);
    else
        k.Kopf(ZusatzTemperatur, ZusatzDruck);
    return Ausgang::Ende;
}

}  // namespace qirv
