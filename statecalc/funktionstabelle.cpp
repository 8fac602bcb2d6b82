// The table of thermodynamic functions that the common tail appends when the
// result window asks for it, and the pieces it shares with situation 8.
#include "statecalc/funktionstabelle.h"

#include <cmath>
#include <limits>

#include "core/calcfault.h"
#include "core/eos.h"
#include "core/kalorik.h"
#include "core/modellnamen.h"
#include "core/numtext.h"
#include "core/state.h"
#include "statecalc/calcbatch.h"

namespace qirv {
namespace {

inline constexpr const char* FehltText = " ---";

// The units of one row by energy basis 0 to 3.
struct FunktionsZeilenArt {
    // Filled to 17 characters by WerteZeile, so the texts in the table need not match in width
    // exactly.
    const char* Label;
    std::array<const char*, 4> Einheit;
    const char* Trenner;
    // The volume, index 0, has no row in the table; situation 8 writes that line itself.
    int Spalte;  // index into PhasenSpalten::Wert
};

// The order here is the order of the printed rows. The four units follow the energy basis, so a
// new basis needs an entry in every row and a wider range check in FunktionsZeilen.
const std::array<FunktionsZeilenArt, 9> Zeilen = {{
    {"Enthalpie        ", {"h/ (kJ/kmol) ", "h/ K", "h/ (R T)", "h/ (kJ/kg) "}, " = ", 1},
    {"Entropie         ", {"s/ (kJ/kmol/K) ", "s/ R ", "s / (1/K) ", "s / (kJ/(kg K)) "}, " = ", 2},
    {"Freie Enthalpie  ", {"g/ (kJ/kmol) ", "g/ K", "g/ (R T)", "g/ (kJ/kg) "}, " =", 3},
    {"Innere Energie   ", {"u/ (kJ/kmol) ", "u/ K", "u/ (R T)", "u/ (kJ/kg) "}, " =", 4},
    {"Freie Energie    ", {"a/ (kJ/kmol) ", "a/ K", "a/ (R T)", "a/ (kJ/kg)"}, " =", 5},
    {"Exergie von H    ", {"e/ (kJ/kmol)", "e/ K", "e/ (R T)", "e/ (kJ/kg) "}, " =", 6},
    {"Exergie von U    ", {"e/ (kJ/kmol)", "e/ K", "e/ (R T)", "e/ (kJ/kg) "}, " =", 7},
    {"Wärmekapazität   ", {"cp/(kJ/kmol/K)", "cp/ R ", "cp /(1/K) ", "cp /(kJ/(kg K)) "}, " =", 8},
    {"Wärmekapazität   ", {"cV/(kJ/kmol/K)", "cV/R ", "cV /(1/K) ", "cV /(kJ/(kg K)) "}, " =", 9},
}};

// An empty value becomes the marker text, while a computed 0 is printed as a number.
std::string Zahlfeld(std::optional<double> x) { return x ? Str(chk::to_float(*x)) : FehltText; }

// Not computed: the marker the core's call overwrites when it writes a value.
constexpr double Unberechnet = std::numeric_limits<double>::quiet_NaN();
// A NaN that the core itself writes counts as not computed too.
std::optional<double> Geschrieben(double x) { return std::isnan(x) ? std::nullopt : std::optional<double>(x); }

// Keeps a missing value missing, where a plain product would need a number to start from.
std::optional<double> Mal(double faktor, const std::optional<double>& x) {
    return x ? std::optional<double>(faktor * *x) : std::nullopt;
}

}  // namespace

// All outputs start as NaN, so whatever the core leaves alone, for instance when it stops early,
// comes back empty instead of as a number. Fehler is assigned on each call, also back to false; a
// caller that needs the earlier flag has to save it first. cpId is only there because the call
// demands it.
PhasenFunktionen BerechnePhase(double T, double p, double v, int Zeile, bool& Fehler) {
    double h = Unberechnet, u = Unberechnet, s = Unberechnet, g = Unberechnet, a = Unberechnet;
    double cp = Unberechnet, cV = Unberechnet, cpId = Unberechnet, eH = Unberechnet, eU = Unberechnet;
    double w = Unberechnet;
    int f = 0;
    CalcThermoFunktionen(T, p, v, Zeile, h, u, s, g, a, cp, cV, cpId, eH, eU, w, f);
    Fehler = f != 0;
    PhasenFunktionen r;
    r.v = v;
    r.h = Geschrieben(h);
    r.u = Geschrieben(u);
    r.s = Geschrieben(s);
    r.g = Geschrieben(g);
    r.a = Geschrieben(a);
    r.cp = Geschrieben(cp);
    r.cV = Geschrieben(cV);
    r.eH = Geschrieben(eH);
    r.eU = Geschrieben(eU);
    r.w = Geschrieben(w);
    return r;
}

PhasenSpalten InAnzeige(const PhasenFunktionen& f, double p) {
    const double EF = Einheit.EnergieFaktor;
    PhasenSpalten s;
    // The volume has its own factor and is always present, unlike the energies.
    s.Wert[0] = Einheit.VolFaktor * f.v;
    s.Wert[1] = Mal(EF, f.h);
    s.Wert[2] = Mal(EF, f.s);
    s.Wert[3] = Mal(EF, f.g);
    s.Wert[4] = Mal(EF, f.u);
    // Derived from the displayed g, so f.a is not read and a missing g leaves this column empty.
    // The product p v is molar and needs the energy factor, not VolFaktor: with EF = 0.05, g =
    // -5000, p = 100 and v = 20 the column is -250 - 0.05 * 2000 = -350.
    if (s.Wert[3]) s.Wert[5] = *s.Wert[3] - EF * p * f.v;
    s.Wert[6] = Mal(EF, f.eH);
    s.Wert[7] = Mal(EF, f.eU);
    s.Wert[8] = Mal(EF, f.cp);
    s.Wert[9] = Mal(EF, f.cV);
    s.w = f.w;
    return s;
}

void SchreibeSpalten(ErgebnisVektor& Werte, int Zeile, const PhasenSpalten& s) {
    // Ten columns follow from here in the order of Wert: cp, index 8, lands in 27 for the liquid
    // and in 17 for the vapour.
    const size_t erste = Zeile == 0 ? 19 : 9;
    // In the result vector a missing value and a true 0 look the same; only the report tells them
    // apart.
    for (size_t k = 0; k < s.Wert.size(); ++k) Werte[erste + k] = s.Wert[k].value_or(0);
    Werte[Zeile == 0 ? 39 : 40] = s.w.value_or(0);
}

std::string WerteZeile(const std::string& label, const std::string& mitte, bool L, std::optional<double> wL,
                       bool V, std::optional<double> wV) {
    // A phase that does not exist leaves its field blank; an existing phase without the value
    // shows the marker.
    return FesteBreite(label, 17) + mitte + FesteBreite(L ? Zahlfeld(wL) : "", 20) + (V ? Zahlfeld(wV) : "") +
           "\r\n";
}

std::string FunktionsZeilen(int EnergieBasis, bool L, const PhasenSpalten& fl, bool V, const PhasenSpalten& fv,
                            const std::string& schall) {
    // An energy basis outside 0 to 3 gives rows with a blank unit field instead of reading past
    // the array.
    const bool basis = EnergieBasis >= 0 && EnergieBasis <= 3;
    std::string text;
    for (const FunktionsZeilenArt& z : Zeilen) {
        const std::string einheit = basis ? z.Einheit[static_cast<size_t>(EnergieBasis)] : "";
        const auto k = static_cast<size_t>(z.Spalte);
        text += WerteZeile(z.Label, FesteBreite(einheit, 14) + z.Trenner, L, fl.Wert[k], V, fv.Wert[k]);
    }
    // The speed of sound stands outside the table because its unit is the same for every energy
    // basis and its label comes from the caller.
    text += WerteZeile(schall, FesteBreite("as/ (m/s)", 14) + " =", L, fl.w, V, fv.w);
    return text;
}

void CalcBatchRechnung::FunktionsTabelle() {
    if (!Rechenergebnis.ThermoFunktionenAusgeben) return;
    // T and p are taken back from the result vector, so the table describes the state reported
    // there whatever the members held before.
    T = Werte[0];
    p = Werte[1];
    const std::string sterne(68, '*');
    Bericht += sterne + "\r\n" + std::string(20, ' ') + "thermodynamische Funktionen\r\n" + sterne + "\r\n";

    int gebiet = 0;
    double quotient = 0, AOben = 0, AUnten = 0;
    std::string text;
    CalcEOS_Tp(T, p, gebiet, LPhase, VPhase, rhoV, rhoL, vV, vL, nLoesungen, quotient, AOben, AUnten, text, Fehler);
    // Without a solution the phases the state had show no values, and their
    // columns keep what the situation wrote.
    const bool geloest = !Fehler;
    PhasenSpalten fl, fv;
    if (geloest && LPhase) {
        fl = InAnzeige(BerechnePhase(T, p, vL, 0, Fehler), p);
        SchreibeSpalten(Werte, 0, fl);
    }
    // Tests `geloest` and not Fehler, which the liquid's call has just overwritten: a failed
    // liquid does not suppress the vapour.
    if (geloest && VPhase) {
        fv = InAnzeige(BerechnePhase(T, p, vV, 1, Fehler), p);
        SchreibeSpalten(Werte, 1, fv);
    }
    // The rows are written even without a solution; the empty columns then show the marker for
    // each phase whose flag is set.
    Bericht += FunktionsZeilen(Einheit.EnergieBasis, LPhase, fl, VPhase, fv, "Schallgeschw.") + "\r\n";
}

}  // namespace qirv
