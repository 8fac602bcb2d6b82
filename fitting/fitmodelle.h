#pragma once
// The model functions of the fitting tool: the value of a slot's equation at x,
// the residual of one fit point for the solver's scaled parameters, the
// inversion x(y), and the models that need more than a closed expression
// (Frost-Kalkwarf with its Thodos variant, Wagner, the DIPPR heat capacity).
//
// Slots and their equations (p1..p7 by position, T = x in K, F = ln 10 for
// the lg form of the vapour-pressure slots 3..7 and 1 for the ln form):
//    0 polynomial of degree 5            1 p1 + p2 x + p3 x^2 + p4 x^3 + p5/x + p6/x^2 + p7 ln x
//    3 exp(F p1 - F p2/T + p3 ln T)      4 exp(F p1 - F p2/(p3 + T - 273.15))
//    5 Frost-Kalkwarf (p0_FRO)           6 the same, D from the Thodos correlation, E = p4
//    7 exp(F p1 + F p2/T + p3 ln T + F p4 T^p5)
//    8 Wagner (p0_WAG)                   9 p1 / p2^(1 + (1 - T/Tcr)^p3)
//   10 p1 + p2 T + p3 T^2 + p4 T^3 + p5 (1 - T/Tcr)^(1/3)
//   11 p1 + p2 T + p3 T^2 + p4 T^3
//   14 p1 exp(-p2 Tr) (1 - Tr)^p3        15 p1 (1 - Tr)^(p2 + p3 Tr + p4 Tr^2 + p5 Tr^3)
//   16 p1 + p2 T + p3 T^2 + p4 T^3 + p5 T^4
//   17 p1 + p2 T + p3 T^2 + p4 T^3 + p5/T^2 (0 for T <= 0)
//   18 DIPPR heat capacity (cpSinh)     19 the Akima spline of the fitting tool (core/akima.h)
//   2, 12, 13 and any other index: 0
// Slots 14 and 15 use Tr = 0 when their Tcr is not above 0.
//
// Failures never come back as NaN or infinity: a value that cannot be
// computed is 0 with the flag set.
#include <optional>
#include <vector>

#include "fitting/fitzustand.h"

namespace qirv {

struct FitWert {
    double Wert = 0;
    bool Fehler = false;
};

// Hyperbolic functions that give 0 from 709.78 up (and where e^-x overflows).
double sinh(double x);
double cosh(double x);

// Frost-Kalkwarf vapour pressure: the root p of
// ln p / F = A + B/(C - 273.15 + T) + D ln T / F + E p / T^2, F from the lg box
// of f.FitModell. With Thodos the vector is (A, B, C, E) and D = 1.80 B / Tcr
// + 2.67 in the lg form, 1.80 B / (ln 10 Tcr) + 2.67 in the ln form. Newton
// steps in p from the equation without its E term (at most 901; a step that
// cannot be computed leaves its variable as it was, convergence counts only
// on a step whose equation was evaluated); where they find no root (|p| or
// the slope vanishing, no convergence, three steps in a row whose equation
// cannot be evaluated, p < 1e-120) it is bracketed in ln p and taken by
// safeguarded steps. 0 with Fehler only where the equation has no root (E > 0
// with E p / T^2 too large, decided before any step), T <= 0, the pole, or
// p outside 1e-120 ... the 64-bit range.
FitWert p0_FRO(const FitZustand& f, double T, const ParVektor& b, double Tcr, bool Thodos);

// The Newton steps p0_FRO has taken in this thread so far: the work of a
// Frost-Kalkwarf fit, whose every residual is such an iteration.
long FrostKalkwarfSchritte();

// Wagner vapour pressure pcr exp((b1 X + b2 X^1.5 + b3 X^3 + b4 X^6) Tcr / T),
// X = 1 - T/Tcr. With T below 1e-6, X below 1e-6 (T at or above Tcr), an
// exponent sum beyond 50 in magnitude or p below 1e-35: 0 with Fehler. Arithmetic faults go to the caller.
FitWert p0_WAG(double T, const ParVektor& b, double Tcr, double pcr);

// The vapour-pressure equation of slot 7 at T, exp(F A + F B/T + C ln T + F D T^E),
// F the logarithm factor of its form; the flag where T <= 0 or a term or the
// value is not finite (the classic operators' failures, tested).
FitWert pDIPPR(double T, const ParVektor& p, double F);

// DIPPR heat capacity A + B ((C/T)/sinh(C/T))^2 + D ((E/T)/cosh(E/T))^2; A
// alone when B C D E is below 1e-35 in magnitude. Catches its own faults.
FitWert cpSinh(double T, const ParVektor& b);

// Value of model `Modell` at x with f.FitPar as they are, rounded to a 32-bit
// float. Fehler reports this call only; callers that keep a flag over several
// calls combine it with theirs.
FitWert CalcFitFunktion(const FitZustand& f, double x, int Modell);

// Residual of point i for the scaled parameter vector q of the solver: the
// model (f.FitModell) at p(k) = ParSkala(k) q(k) on the slot's scaled
// positions, minus y (with f.LogFit: ln of both). A model value that fails
// counts as 0; a residual that cannot be formed (a logarithm of a value <= 0)
// is nullopt.
std::optional<double> CalcResiduals(const FitZustand& f, int i, const ParVektor& q);

// The same residual, and whether the model failed there: the solver takes no
// point where the model fails for a fit.
struct Residuum {
    std::optional<double> r;
    bool ModellFehler = false;
};
Residuum ResiduumBei(const FitZustand& f, int i, const ParVektor& q);

// Where the model has a pole or no value between the lowest and the highest
// active x: a curve that no converged fit of the points can be. Pol: a term
// grows beyond every bound there; otherwise the model has no value there.
struct ModellLuecke {
    double x = 0;
    bool Pol = false;
    // x = 0 inside the range of the points: there whatever the parameters.
    bool Nullpunkt = false;
};

// The first such place of model `Modell` with the unscaled parameters p over
// the active points of f, nullopt where there is none. The poles its formula
// shows: B/(C + T - 273.15) of Antoine and Frost-Kalkwarf (B not 0), E/T^2 of
// Shomate (E not 0) where T = 0 lies in the range; no value at T = 0 of the
// DIPPR cp over a range on both sides of 0, nor at Tcr of Rackett, Majer and
// the DIPPR heat of vaporisation where their power of 1 - T/Tcr has a negative
// exponent there. Otherwise the model taken at each point and between each two
// neighbouring points (a Frost-Kalkwarf root that ceases, a Wagner sum beyond
// its limits, a value beyond the 32-bit range the window keeps, which it shows
// as "Error"). Where the model fails at a point in 64 bits no end reaches this check.
std::optional<ModellLuecke> LueckeImBereich(const FitZustand& f, int Modell, const ParVektor& p);

// The usual units of pressure, in kPa.
struct DruckEinheit {
    const char* Name;
    double kPa;
};
inline constexpr DruckEinheit DruckEinheiten[] = {{"Pa", 1e-3},     {"kPa", 1},           {"bar", 100},
                                                  {"MPa", 1000},    {"atm", 101.325},     {"mmHg", 0.1333224},
                                                  {"psi", 6.894757}};

// Whether Wagner's critical data and the points differ as by a unit: the
// least sum of ln p differences of the equation through the points (its four
// parameters are linear in ln p) with pcr scaled by the ratio of two usual
// units (Pa, kPa, bar, MPa, atm, mmHg, psi; at least 2 apart), with the
// points' temperatures taken as degrees Celsius, or both, is below a
// hundredth of the sum with the typed values, over at least 7 points, every
// one of them: a way that leaves out a point (read as degrees Celsius beyond
// Tcr) sums over fewer. With the right values no other one comes near that;
// a point far off keeps every sum high. Which unit it is the points tell only
// where no other comes within a factor of 10 of the lowest sum: over points
// far below Tc the sums change slowly with pcr, and the lowest may lie
// between two units. Data that do not reach near Tc may not decide it: the
// window asks the substance's own data then, and the take-over checks the
// block against them.
struct EinheitsWeg {
    double Druckfaktor = 1;   // pcr times this is in the points' unit of pressure
    bool Temperatur = false;  // the points in degrees Celsius
    double Summe = 0;
};
struct EinheitsVerdacht {
    bool Temperatur = false;  // points in degrees Celsius beside Tcr in K
    bool Druck = false;       // pcr in another unit of pressure than the points
    bool Eindeutig = true;    // the unit told: Druckfaktor and Wert hold
    double Druckfaktor = 1;   // pcr times this is in the points' unit of pressure
    double Wert = 0;          // pcr in the unit of the points
    double Summe = 0;         // least sum of ln p differences with the typed values
    double SummeDort = 0;     // the lowest in another unit
    // Every way within a factor of 10 of the lowest sum, the lowest first.
    std::vector<EinheitsWeg> Wege;
};
std::optional<EinheitsVerdacht> KritischeDatenInAndererEinheit(const FitZustand& f);

// Half a unit of the last significant digit of v as typed (its shortest
// decimal form): 5 for 22060, 0.05 for 7642.4.
double Rundungsspanne(double v);

// The active points of a Wagner fit (slot 8) beyond the critical data it
// used: no vapour pressure lies above pcr, and the equation has no value
// from (1 - 1e-6) Tcr on, where a point at Tcr lies too. A point above pcr
// by no more than a unit of pcr's last digit (twice Rundungsspanne) is none:
// a pcr typed to fewer digits, rounded or cut off (3395 for 3395.8), lies
// below the highest points of data that reach Tc.
struct UeberKritisch {
    std::vector<int> UeberTcr;  // T where the equation has no value
    std::vector<int> UeberPcr;  // the others with p above pcr
    std::optional<EinheitsVerdacht> Einheit;
};
// nullopt for the other slots and where every active point lies within and
// no unit differs.
std::optional<UeberKritisch> PunkteUeberKritisch(const FitZustand& f);

struct XausYErgebnis {
    double x = 0;
    bool Fehler = false;
    int Schritte = 0;  // Newton steps taken
};

// The x at which model `Modell` takes the value y: Newton steps with a
// difference quotient (step 2e-5, on the model values before their rounding to
// 32 bits), started on the straight line through the corners of the active
// points. Fehler with x = 0 when that line does not exist (fewer than two
// distinct x, no spread in y) or the arithmetic fails; Fehler with the last x
// when the model fails on the way, 100 steps do not converge, or x lies
// beyond the 32-bit range of the window's boxes.
XausYErgebnis CalcXausY(const FitZustand& f, double y, int Modell);

}  // namespace qirv
