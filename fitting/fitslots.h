#pragma once
// The twenty model slots of the fitting window as data: page, captions, solver,
// number of parameters, row labels, start values, scale factors, default
// fixings and the rows that carry critical data. The window lays its parameter
// table out from here; the residuals take their scaled positions from here.
#include <array>

#include "fitting/fitzustand.h"

namespace qirv {

enum class FitLoeser { Keiner, Regression, Marquardt, Spline };

// The critical datum a row beyond the parameters shows.
enum class KritFeld { Keins, TcrFKT, TcrWagner, pcrWagner, TcrRhoL, TcrHLV };

struct FitHilfszeile {
    int Zeile = -1;  // row 0..6; -1 none
    const char* Label = "";
    KritFeld Feld = KritFeld::Keins;
};

struct FitSlot {
    int Seite = 0;  // page of the tab control
    const char* Beschriftung = "";  // caption of the option button
    const char* Gleichung = "";     // equation caption as the window opens ("" none)
    const char* Tooltip = "";       // tooltip of the option button (slot 6: of its equation too)
    bool Sichtbar = true;           // the reserve slots are hidden
    FitLoeser Loeser = FitLoeser::Keiner;
    int NPar = 0;            // 0: the choice leaves NPar as it is (reserve); slot 19 counts points
    int Zeilen = 0;          // parameter rows shown (slot 6 shows D beside its four parameters)
    std::array<const char*, 7> Labels{"A = ", "B = ", "C = ", "D = ", "E = ", "F = ", "G = "};
    std::array<float, 8> StartLg{};  // start values by position; the only set where the slot has one form
    std::array<float, 8> StartLn{};  // start values of the ln form (slots 4 and 5)
    bool StartNachLg = false;        // the lg box chooses between both sets
    ParVektor Skala{1, 1, 1, 1, 1, 1, 1, 1};
    std::array<bool, 7> Fixiert{};  // rows whose fix box the choice checks
    std::array<FitHilfszeile, 2> Hilfszeilen{};
};

// Captions of the five pages of the tab control.
inline constexpr std::array<const char*, 5> FitSeitenTitel = {"Allgemein", "Dampfdruck p(LV)", "Dichte rho(L)",
                                                              "delta(LV)h", "Wärmekapaz. c(p)"};

// The slot's row of the table; an index outside 0..19 gives an empty reserve entry.
const FitSlot& FitSlotDaten(int slot);

// True where the window gives position k (1..7) of the slot a scale factor other than 1.
bool PositionSkaliert(int slot, int k);

// Start values of the slot by position, as 32-bit floats. Slot 5's D follows
// from its B and Tkrit (Tkrit above 10 K; otherwise -5); slot 6's B is
// -12 TcrFKT / 1.8. The lg box (`lg`) picks the set of slots 4 and 5.
std::array<float, 8> SlotStartwerte(int slot, bool lg, double Tkrit, double TcrFKT);

// The model choice's effect on the fit state: FitModell, NPar (slot 19:
// (active points - 1) x 4; reserve slots keep it), FitPar cleared, scale
// factors, start values and the default fixings by position. Slots 0..18 clear
// FitPar and reset the factors first; the spline keeps both.
void WaehleFitSlot(FitZustand& f, int slot, double Tkrit);

}  // namespace qirv
