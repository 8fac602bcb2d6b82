// Caloric functions of the saturated liquid and vapour of the cubic equation
// of state, laid into the axes of the caloric sections. A line of constant
// vapour fraction mixes the two phases: F = FL + EtaV (FV - FL).
#include "core/calcfault.h"
#include "core/dampfdruck.h"
#include "core/state.h"
#include "curves/engine/familien.h"
#include "curves/engine/punktliste.h"
#include "curves/engine/zustandsfunktionen.h"
#include "session/kurvendienste.h"
#include "session/programm.h"
#include "session/sitzung.h"

namespace qirv {
namespace {

double Mischung(double L, double V) { return L + KurvenAnfrage.EtaV * (V - L); }

struct Familie1Code {
    int code;
    bool ueberDruck;  // x = p, else x = T
    Funktion y;
};

constexpr Familie1Code Familie1[] = {
    {68, true, Funktion::A},   {69, true, Funktion::U},   {70, true, Funktion::H},   {71, true, Funktion::S},
    {72, true, Funktion::Cp},  {73, true, Funktion::G},   {74, true, Funktion::EH},  {75, true, Funktion::EU},
    {88, false, Funktion::Cv}, {90, false, Funktion::H},  {91, false, Funktion::S},  {92, false, Funktion::Cp},
    {93, false, Funktion::G},  {94, false, Funktion::EH}, {95, false, Funktion::EU}, {98, false, Funktion::A},
    {99, false, Funktion::U},
};

const Familie1Code* Familie1Fuer(int code) {
    for (const auto& c : Familie1)
        if (c.code == code) return &c;
    return nullptr;
}

// Over p or T, from the right edge of the window to the left; both phases
// from their own state functions at the saturation state of the step.
void UeberDruckOderTemperatur(KurvenKontext& k, const Familie1Code& c) {
    const Stoff& s = AktStoff;
    const bool cpKurve = c.code == 72 || c.code == 92;
    const bool cpFilter = cpKurve || c.code == 88;
    // cp of the evaluation made just before: codes 72 and 92 drop a step whose
    // cp rose against it, so their first evaluated step always goes.
    float cpVorher = 0;
    Phasenzustand z;
    Zustandsfunktionen L, V;

    Schritte(k.xmax, k.xmin, -k.dX, [&](double xD) {
        double T, p;
        if (c.ueberDruck) {
            p = chk::div(xD, k.pFaktor);
            if (p > s.pkrit) return Lauf::Weiter;
            T = k.TLV(p, 0);
            if (T < 1e-6) return Lauf::Weiter;
            // The triple point is a temperature, as on the temperature codes: the
            // equation's p(LV) there need not be the database's triple-point
            // pressure. T falls with p.
            if (static_cast<float>(T) < s.Ttripel) {
                if (Option.KurveNurUeberTripel) return Lauf::Ende;
                k.Erg.Status = KurveUnterTripel;
            }
        } else {
            T = chk::div(xD, k.TFaktor);
            if (static_cast<float>(T) < s.Ttripel) {
                if (Option.KurveNurUeberTripel) return Lauf::Ende;
                k.Erg.Status = KurveUnterTripel;
            }
            p = k.pLV(T);
            if (p < 1e-6) return Lauf::Weiter;
        }
        k.SetzeEnergieFaktor(T);
        // The saturation state stands in for the error flags of the core.
        PhasenBei(T, p, z);

        ThermoFunktionen(T, p, z.vL, 0, L);
        const float cpL = static_cast<float>(L.cp);
        const bool cpLGestiegen = cpL > cpVorher;
        cpVorher = cpL;
        if (cpKurve && cpLGestiegen) return Lauf::Weiter;
        ThermoFunktionen(T, p, z.vV, 1, V);
        cpVorher = static_cast<float>(V.cp);
        if (cpKurve && static_cast<float>(V.cp) > cpL) return Lauf::Weiter;

        const double FL = Wert(L, c.y, T), FV = Wert(V, c.y, T);
        if (cpFilter && (FL < 0 || FL > 5000 || FV < 0 || FV > 5000)) return Lauf::Weiter;
        const double y = k.EnergieFaktor * Mischung(FL, FV);
        if (c.ueberDruck)
            k.Anhaengen(k.pFaktor * p, y, T);
        else
            k.Anhaengen(k.TFaktor * T, y, p);
        k.Fenstertest();
        return Lauf::Weiter;
    });
    k.Kopf(c.ueberDruck ? ZusatzTemperatur : ZusatzDruck);
}

// The critical point closes families 2 and 3: the state of the equation at
// (Tc, pc). False when it cannot be evaluated.
bool KritischerPunkt(KurvenKontext& k, double& vc, Zustandsfunktionen& f) {
    const Stoff& s = AktStoff;
    k.SetzeEnergieFaktor(s.Tkrit);
    Phasenzustand z;
    if (!PhasenBei(s.Tkrit, s.pkrit, z)) return false;
    vc = z.vL;
    return ThermoFunktionen(s.Tkrit, s.pkrit, vc, 0, f);
}

Funktion VolumenFunktion(int code) {
    switch (code) {
        case 89:
            return Funktion::Cv;
        case 97:
            return Funktion::A;
        case 100:
            return Funktion::U;
        case 101:
            return Funktion::S;
        default:
            return Funktion::EU;
    }
}

// Over v: the temperature rises from 0.1 K to Tc; the curve starts where the
// vapour branch comes within reach of the window, and at the triple point
// where curves are drawn only above it.
void KoexistenzUeberVolumen(KurvenKontext& k) {
    const Stoff& s = AktStoff;
    const Funktion was = VolumenFunktion(k.Code);
    const double dT = chk::div(s.Tkrit, Option.KurvenPunktZahl);
    Phasenzustand z;
    Zustandsfunktionen L, V;
    Schritte(0.1, s.Tkrit, dT, [&](double T) {
        k.SetzeEnergieFaktor(T);
        if (k.UnterTripel(T)) return Lauf::Weiter;
        const double p = k.pLV(T);
        PhasenBei(T, p, z);
        if (k.VolFaktor * z.vV > 50.0 * k.xmax) return Lauf::Weiter;
        if (!(z.vL > 1.08 * Eos.EOS_B && z.vV > 1.08 * Eos.EOS_B)) return Lauf::Weiter;
        KoexistenzFunktionen(T, L, V);
        const double v = Mischung(z.vL, z.vV);
        k.Anhaengen(k.VolFaktor * v, k.EnergieFaktor * Mischung(Wert(L, was, T), Wert(V, was, T)), T);
        k.Fenstertest();
        return Lauf::Weiter;
    });

    const bool mitKritisch = k.Code == 100 || k.Code == 101 || k.Code == 102;
    if (mitKritisch && Eos.rhokritCalc > 0) {
        double vc = 0;
        Zustandsfunktionen f;
        if (KritischerPunkt(k, vc, f))
            k.Anhaengen(k.VolFaktor * vc, k.EnergieFaktor * Wert(f, was, s.Tkrit), s.Tkrit);
    }
    // The coexistence curve itself is drawn as one line over y.
    if (mitKritisch && KurvenAnfrage.EtaV == 0) SortierePunkteY(k.Anzahl(), k.Erg.Punkte);
    k.Kopf(ZusatzTemperatur);
}

// Energy over energy: the pressure runs over the default pressure range in
// steps of 0.3 of the usual width; T from the chosen vapour-pressure equation.
void EnergieUeberEnergie(KurvenKontext& k) {
    const Stoff& s = AktStoff;
    const Bereichsvorgaben& b = Diagramm.BereichsVorgabe;
    Funktion xWas = Funktion::H, yWas = Funktion::EH;
    if (k.Code == 120) {
        xWas = Funktion::S;
        yWas = Funktion::H;
    } else if (k.Code == 121) {
        xWas = Funktion::TuS;
    }
    float pA = b.pMin;
    if (pA <= 0) pA = 0.05f;
    k.dX = chk::div(0.3 * (b.pMax - pA), Option.KurvenPunktZahl);
    Zustandsfunktionen L, V;
    Schritte(pA, b.pMax, k.dX, [&](double pD) {
        const double p = chk::div(pD, k.pFaktor);
        const double T = TLV_Gleichung(p, Modell.pLVTyp, false);
        if (T < 1e-6 || T > s.Tkrit) return Lauf::Weiter;
        if (k.UnterTripel(T)) return Lauf::Weiter;
        k.SetzeEnergieFaktor(T);
        if (!KoexistenzFunktionen(T, L, V)) return Lauf::Weiter;
        const double EF = k.EnergieFaktor;
        k.Anhaengen(Mischung(EF * Wert(L, xWas, T), EF * Wert(V, xWas, T)),
                    Mischung(EF * Wert(L, yWas, T), EF * Wert(V, yWas, T)), p);
        k.Fenstertest();
        return Lauf::Weiter;
    });

    double vc = 0;
    Zustandsfunktionen f;
    if (KritischerPunkt(k, vc, f))
        k.Anhaengen(k.EnergieFaktor * Wert(f, xWas, s.Tkrit), k.EnergieFaktor * Wert(f, yWas, s.Tkrit), s.pkrit);
    k.Kopf(ZusatzDruck);
}

}  // namespace

Ausgang KalorischeKoexistenz(KurvenKontext& k) {
    if (const Familie1Code* c = Familie1Fuer(k.Code)) {
        UeberDruckOderTemperatur(k, *c);
    } else if (k.Code == 96 || k.Code == 120 || k.Code == 121) {
        EnergieUeberEnergie(k);
    } else {
        KoexistenzUeberVolumen(k);
    }
    return Ausgang::Ende;
}

}  // namespace qirv
