/*
 * Builds one constant table of twenty fitting models and copies a chosen entry into the fit state.
 * The table is filled on first use and then only read; lookups go through FitSlotDaten, which
 * answers any index. WaehleFitSlot is where the data takes effect: it resets the state, then sets
 * parameter count, scale factors, start values and fixings from the entry. Two index bases meet
 * here: Labels, Fixiert and Hilfszeilen count rows from 0, while StartLg, StartLn and Skala count
 * parameter positions from 1 and leave element 0 unused.
 */
#include "fitting/fitslots.h"

namespace qirv {
namespace {

using L = FitLoeser;
using K = KritFeld;

constexpr float f32(double x) { return static_cast<float>(x); }

// Each block sets only what differs from the FitSlot defaults, so a field not named here keeps its
// default: page 0, scale factor 1, row not fixed, labels A to G.
std::array<FitSlot, FitSlotAnzahl> BaueTabelle() {
    std::array<FitSlot, FitSlotAnzahl> t{};
    // Loeser stays Keiner, and that is what makes WaehleFitSlot stop early for these slots.
    auto reserve = [&](int i, const char* text) {
        FitSlot& s = t[i];
        s.Beschriftung = text;
        s.Sichtbar = false;
    };

    {
        FitSlot& s = t[0];
        s.Beschriftung = "Polynom";
        s.Gleichung = "y = A + B x + C  x^2 + D  x^3 + E x^4 + F x^5";
        s.Loeser = L::Regression;
        s.NPar = s.Zeilen = 6;
        // Rows 3 to 5 are D, E and F, so the default fit is the quadratic A + B x + C x^2.
        s.Fixiert = {false, false, false, true, true, true, false};
    }
    {
        FitSlot& s = t[1];
        s.Beschriftung = "Kombi-Ausdruck";
        s.Gleichung = "y = A + B x + C  x^2 + D  x^3 + E/x + F/x^2 + G ln(x)";
        s.Loeser = L::Regression;
        s.NPar = s.Zeilen = 7;
        s.Fixiert = {false, false, false, false, false, true, true};
    }
    reserve(2, "Res2, unsichtbar              ");
    {
        FitSlot& s = t[3];
        s.Seite = 1;
        s.Beschriftung = "AUGUST, DUPRÉ-RANKINE";
        s.Gleichung = "ln(p/kPa) = A - B / (T/K) + D ln(T/K)";
        s.Tooltip = " D = 0: AUGUST-Gleichung; vgl. Hilfetext Dampfdruckgleichungen ";
        s.Loeser = L::Marquardt;
        s.NPar = s.Zeilen = 3;
        // The third parameter is called D because the equation has no C; with Zeilen = 3 the
        // labels from index 3 on belong to no parameter row.
        s.Labels = {"A = ", "B = ", "D = ", "D = ", "E = ", "F = ", "G = "};
        s.StartLg = {0, 20, 1500, -1};
        s.Skala[2] = 1000;
    }
    {
        FitSlot& s = t[4];
        s.Seite = 1;
        s.Beschriftung = "ANTOINE";
        s.Gleichung = "lg(p/kPa) = A - B / (C + t/°C)";
        s.Loeser = L::Marquardt;
        s.NPar = s.Zeilen = 3;
        s.StartLg = {0, 5, 1500, 200};
        // ln p is ln 10 times lg p, so A and B start larger in this form, while C is a temperature
        // offset and stays the same.
        s.StartLn = {0, 10, 3000, 200};
        s.StartNachLg = true;
        s.Skala[2] = 1000;
    }
    {
        FitSlot& s = t[5];
        s.Seite = 1;
        s.Beschriftung = "FROST-KALKWARF";
        s.Gleichung = "lg(p/kPa) = A + B/(C+T/K-273.15) + D lg(T/K) + E (p/kPa)/(T/K)^2";
        s.Loeser = L::Marquardt;
        s.NPar = s.Zeilen = 5;
        // The 0 at position 4 is a placeholder that SlotStartwerte overwrites.
        s.StartLg = {0, 20, -3000, f32(273.15), 0, 5};  // D follows from B
        s.StartLn = {0, 50, -5000, f32(273.15), 0, 5};
        s.StartNachLg = true;
        s.Skala[2] = 1000;
        // Row 2 is C. Held at 273.15 it cancels the -273.15 in the equation, which leaves B/(T/K).
        s.Fixiert[2] = true;
    }
    {
        FitSlot& s = t[6];
        s.Seite = 1;
        s.Beschriftung = "FROST-KALKWARF/THODOS";
        // Copies the caption from slot 5, so that block has to run before this one.
        s.Gleichung = t[5].Gleichung;
        s.Tooltip = " Parameter D nach THODOS korreliert: D = 1.80 /Tcr * B + 2.67 ";
        s.Loeser = L::Marquardt;
        s.NPar = 4;    // A, B, C, E: D follows from B
        s.Zeilen = 5;  // the D row shows " -"
        // Position 4 is E here, not D, since D is no parameter of its own; rows and positions part
        // from there on.
        s.StartLg = {0, 20, 0, f32(273.15), 5};  // B follows from TcrFKT
        s.Skala[2] = 1000;
        s.Fixiert[2] = s.Fixiert[3] = true;
        // Row 5 is the first one below the five parameter rows 0 to 4.
        s.Hilfszeilen[0] = {5, "Tcr/K = ", K::TcrFKT};
    }
    {
        FitSlot& s = t[7];
        s.Seite = 1;
        s.Beschriftung = "DIPPR-Gleichung";
        s.Gleichung = "ln(p/kPa) = A + B / (T/K) + D ln(T/K) + H(T/K)^I";
        s.Tooltip = " RIEDEL/PLANK/MILLER-Gleichung, s. Hilfeindex ";
        s.Loeser = L::Marquardt;
        s.NPar = s.Zeilen = 5;
        s.Labels = {"A = ", "B = ", "D = ", "H = ", "I = ", "F = ", "G = "};
        s.StartLg = {0, 20, -1500, -1, f32(1e-5), 2};
        s.Skala[2] = 1000;
        s.Skala[4] = 1e-5;
        // Row 4 is the exponent I, held at its start value 2 by default.
        s.Fixiert[4] = true;
    }
    {
        FitSlot& s = t[8];
        s.Seite = 1;
        s.Beschriftung = "WAGNER";
        s.Gleichung = "ln(p/pcr) = (A X + B X^1.5 + C X^3 + D X^6) / (T/Tcr)  (mit X = 1 - T/Tcr)";
        s.Loeser = L::Marquardt;
        s.NPar = s.Zeilen = 4;
        s.StartLg = {0, 1, 1, 1, 1};
        s.Hilfszeilen[0] = {4, "Tcr/K = ", K::TcrWagner};
        s.Hilfszeilen[1] = {5, "pcr/kPa = ", K::pcrWagner};
    }
    {
        FitSlot& s = t[9];
        s.Seite = 2;
        s.Beschriftung = "RACKETT  (DIPPR)";
        s.Gleichung = "rho(L) = A / ( B^(X^C) )    mit X = 1 + T/Tcr";
        s.Loeser = L::Marquardt;
        s.NPar = s.Zeilen = 3;
        s.StartLg = {0, 75, f32(0.3), f32(0.24)};
        s.Hilfszeilen[0] = {3, "Tcr/K = ", K::TcrRhoL};
    }
    {
        FitSlot& s = t[10];
        s.Seite = 2;
        s.Beschriftung = "LEUNA-Gleichung";
        s.Gleichung = "rho(L) = A + B (T/K) + C (T/K)^2 + D (T/K)^3 + E (1 - T/Tcr)^1/3";
        s.Loeser = L::Marquardt;
        s.NPar = s.Zeilen = 5;
        s.StartLg = {0, 500, -1, f32(0.002), f32(-2e-6), 500};
        s.Skala[3] = 0.001;
        s.Skala[4] = 1e-6;
        s.Hilfszeilen[0] = {5, "Tcr/K = ", K::TcrRhoL};
    }
    {
        FitSlot& s = t[11];
        s.Seite = 2;
        s.Beschriftung = "Polynom";
        s.Gleichung = "rho(L) = A + B T +  C  T^2 +  D T^3 ";
        s.Loeser = L::Marquardt;
        s.NPar = s.Zeilen = 4;
        s.StartLg = {0, 600, 1, f32(-0.001), f32(-1e-6)};
        s.Skala[1] = 10;
        s.Skala[3] = 0.001;
        s.Skala[4] = 1e-6;
    }
    reserve(12, "Res12, unsichtbar              ");
    reserve(13, "Res13, unsichtbar              ");
    {
        FitSlot& s = t[14];
        s.Seite = 3;
        s.Beschriftung = "MAJER-Gleichung";
        s.Gleichung = "delta(LV)h = A*(1-Tr)^beta  exp(-alpha Tr)";
        s.Loeser = L::Marquardt;
        s.NPar = s.Zeilen = 3;
        s.Labels = {"A = ", "alpha = ", "beta = ", "D = ", "E = ", "F = ", "G = "};
        s.StartLg = {0, 30000, f32(0.3), f32(0.3)};
        s.Skala[1] = 1000;
        s.Hilfszeilen[0] = {3, "Tcr/K = ", K::TcrHLV};
    }
    {
        FitSlot& s = t[15];
        s.Seite = 3;
        s.Beschriftung = "DIPPR-Gleichung";
        s.Gleichung = "delta(LV)h = A*(1-Tr)^(B + C*Tr + D*Tr^2 + E*Tr^3)";
        s.Loeser = L::Marquardt;
        s.NPar = s.Zeilen = 5;
        s.StartLg = {0, 30000, f32(0.3), f32(0.3), 0, 0};
        s.Skala[1] = 1000;
        // D and E start at 0 and are fixed, so the default exponent is B + C*Tr.
        s.Fixiert[3] = s.Fixiert[4] = true;
        s.Hilfszeilen[0] = {5, "Tcr/K = ", K::TcrHLV};
    }
    {
        FitSlot& s = t[16];
        s.Seite = 4;
        s.Beschriftung = "Polynom";
        s.Gleichung = "cp = A + B T +  C  T^2 +  D T^3 +  E T^4";
        s.Loeser = L::Marquardt;
        s.NPar = s.Zeilen = 5;
        s.StartLg = {0, 20, f32(0.02), f32(-1e-5), f32(-1e-8), 0};
        s.Skala[3] = 1e-5;
        s.Skala[4] = 1e-8;
        s.Skala[5] = 1e-11;
        // E is held at its start value 0, which makes the default fit a cubic.
        s.Fixiert[4] = true;
    }
    {
        FitSlot& s = t[17];
        s.Seite = 4;
        s.Beschriftung = "SHOMATE-Gleichung";
        s.Gleichung = "cp = A + B T +  C T^2 + DT^3 +  E/ (T^2)";
        s.Loeser = L::Marquardt;
        s.NPar = s.Zeilen = 5;
        s.StartLg = {0, 30, f32(0.2), f32(-2e-5), f32(-1e-8), -1000000};
        s.Skala[3] = 1e-5;
        s.Skala[4] = 1e-8;
        s.Skala[5] = 1e6;
    }
    {
        FitSlot& s = t[18];
        s.Seite = 4;
        s.Beschriftung = "DIPPR-Gleichung";
        s.Gleichung = "cp = A + B*((C/T)/sinh(C/T))^2 + D*((E/T)/cosh(E/T))^2";
        s.Loeser = L::Marquardt;
        s.NPar = s.Zeilen = 5;
        s.StartLg = {0, 60, 300, 1500, 200, 500};
        for (int k = 1; k <= 5; ++k) s.Skala[k] = 1000;
    }
    {
        // NPar stays 0 because WaehleFitSlot derives the spline's count from the active points.
        FitSlot& s = t[19];
        s.Beschriftung = "kubischer Spline    (Interpolations-Methode)";
        s.Loeser = L::Spline;
    }
    return t;
}

const std::array<FitSlot, FitSlotAnzahl>& Tabelle() {
    // Built once, on the first call; references handed out stay valid until the program ends.
    static const std::array<FitSlot, FitSlotAnzahl> t = BaueTabelle();
    return t;
}

}  // namespace

const FitSlot& FitSlotDaten(int slot) {
    static const FitSlot leer{.Sichtbar = false};
    if (slot < 0 || slot >= FitSlotAnzahl) return leer;
    return Tabelle()[static_cast<size_t>(slot)];
}

bool PositionSkaliert(int slot, int k) {
    if (k < 1 || k > 7) return false;
    // Exact comparison works because the factors are assigned literals, never computed.
    return FitSlotDaten(slot).Skala[static_cast<size_t>(k)] != 1.0;
}

std::array<float, 8> SlotStartwerte(int slot, bool lg, double Tkrit, double TcrFKT) {
    const FitSlot& s = FitSlotDaten(slot);
    // Slots without StartNachLg use StartLg whatever lg says, as slots 3 and 7 do.
    std::array<float, 8> w = (s.StartNachLg && !lg) ? s.StartLn : s.StartLg;
    // Uses B from the set just chosen: with Tkrit = 500, the lg form gives 1.8 * -3000 / 500 +
    // 2.67 = -8.13, the ln form -15.33. The limit of 10 also keeps a zero Tkrit out of the
    // division.
    if (slot == 5) w[4] = Tkrit > 10 ? static_cast<float>(1.8 * w[2] / Tkrit + 2.67) : -5.0f;
    // This B makes D = 1.80 / Tcr * B + 2.67 start at -12 + 2.67 = -9.33 whatever the critical
    // temperature; TcrFKT = 540 gives B = -3600.
    if (slot == 6) w[2] = static_cast<float>(-12 * TcrFKT / 1.8);
    return w;
}

// For slot 6, f.Tcr_FRO must be set before the call, as its start value B is computed from it
// here.
void WaehleFitSlot(FitZustand& f, int slot, double Tkrit) {
    const FitSlot& s = FitSlotDaten(slot);
    // Runs before the solver is looked at, so a reserve slot clears the old parameters too.
    if (slot < FitModellSpline) {
        f.FitPar.fill(0);
        f.ParSkala.fill(1);
        f.ParFixiert.fill(false);
    }
    f.FitModell = slot;
    if (s.Loeser == FitLoeser::Keiner) return;  // reserve: nothing else changes
    if (s.Loeser == FitLoeser::Spline) {
        // A cubic has four coefficients per interval between neighbouring points: 5 active points
        // give 4 * 4 = 16.
        f.NPar = (AktiveFitPunkte(f) - 1) * 4;
        return;
    }
    f.NPar = s.NPar;
    f.ParSkala = s.Skala;
    // The range test comes first so that chkLg is read only for slots 3 to 7.
    const bool lg = slot >= 3 && slot <= 7 && f.chkLg[static_cast<size_t>(slot)];
    f.StartVorgabe = SlotStartwerte(slot, lg, Tkrit, f.Tcr_FRO);
    // Shifts from row to position: row 0 becomes position 1.
    for (int k = 1; k <= 7; ++k) f.ParFixiert[static_cast<size_t>(k)] = s.Fixiert[static_cast<size_t>(k - 1)];
    // The loop gave position 4 the fixed flag of the D row; taking row 4 instead leaves E free.
    if (slot == 6) f.ParFixiert[4] = s.Fixiert[4];  // its fourth parameter is E in row 4
}

}  // namespace qirv
