#pragma once
// State of the fitting tool: the chosen model slot, the fit points, the
// parameters with their scale factors and fixings, the critical data of the
// models that need them and the window's choices that the numerics read.
// It outlives the fitting window; the window and the numerics read and write
// the one instance `Fit`. The numeric routines take the state as an argument,
// so they also run on a local copy.
//
// The window's set-up knows some fields under other names:
//   TcrFKT = Tcr_FRO, TcrWagner = Tcr_WAG, pcrWagner = pcr_WAG, TcrRhoL = Tcr_RHO,
//   TcrHLV = Tcr_HLV, NPunkte = AnzFitPunkte, Startwert = StartVorgabe,
//   EinzelwertRichtung = EinzelwertModus.
#include <algorithm>
#include <array>
#include <numbers>
#include <string>
#include <vector>

#include "platform/statereset.h"
#include "core/xypunkt.h"

namespace qirv {

// Parameters by position: 1..7 for the rows A..G, element 0 unused.
using ParVektor = std::array<double, 8>;
// Fit parameters A(1) ... A(MaxPar).
inline constexpr int MaxPar = 7;

// Mark of a standard deviation that cannot be computed.
inline constexpr double KeineStdAbw = -9999;

// A read of the substance data that never happens (Bank.StoffGelesen counts from 0).
inline constexpr int KeinStoffGelesen = -1;

// The slots of the fitting window (the model index FitModell).
inline constexpr int FitSlotAnzahl = 20;
inline constexpr int FitModellSpline = 19;

struct FitZustand {
    int FitModell = 0;  // slot 0..19

    // Where the points come from, as the last hand-over of an editor said;
    // besides it only their editor dropping them unkept clears these. The
    // T-p-rho editor's points are gathered from its list at every activation
    // by FitSpalte, until the list is dropped or emptied (Daten.Wechsel); the X-Y
    // editor's are those it sent.
    int FitQuelle = 0;  // 1 T-p-rho editor, 2 X-Y editor
    int FitSpalte = 0;  // T-p-rho: the y column of the pair sent (1 p .. 5 cp; 0 none)
    int FitDatenWechsel = 0;  // T-p-rho: Daten.Wechsel at the hand-over
    // The substance the points are of: the current one at the hand-over, or
    // the one the T-p-rho rows were typed or loaded for.
    std::string FitStoffName, FitStoffCAS;
    // Bank.StoffGelesen at the hand-over for the current substance (edited
    // since, it is still that one); KeinStoffGelesen for rows of another.
    int FitStoffGelesen = 0;
    // The points are T-p-rho rows that carry their substance: sent again,
    // they are still that substance's.
    bool FitStoffZeilen = false;

    // Points 1..AnzFitPunkte in the order of their editor, inactive ones
    // included (z1 = -1); element 0 holds the count in x.
    std::vector<XYPunkt> FitPunkte = std::vector<XYPunkt>(1);
    int AnzFitPunkte = 0;  // loaded points (the spline's nodes are counted in SplineX(0))
    int NFitPunkte = 0;    // loaded points marked inactive

    int NPar = 0;  // parameters of the slot, fixed ones included
    ParVektor FitPar{};
    ParVektor FitStdAbw{};
    ParVektor ParSkala{1, 1, 1, 1, 1, 1, 1, 1};
    std::array<bool, 8> ParFixiert{};     // by position; in the linear slots: term switched off
    std::array<float, 8> StartVorgabe{};  // default start values of the slot, by position

    double Tcr_FRO = 0;  // K, Thodos correlation of slot 6
    double Tcr_WAG = 0;  // K, Wagner equation (slot 8)
    double pcr_WAG = 0;  // kPa
    double Tcr_RHO = 0;  // K, slots 9 and 10
    double Tcr_HLV = 0;  // K, slots 14 and 15

    bool LogFit = false;      // sum of squares over ln(y) differences
    int EinzelwertModus = 0;  // single value: 0 y from x, 1 x from y

    // The "lg" boxes of the vapour-pressure slots 3..7: true = parameters of the
    // form in decimal logarithms. The window's load checks 4, 5 and 6.
    std::array<bool, 8> chkLg{false, false, false, false, true, true, true, false};

    // What FitPar holds for the take-over, the graphs and the single values:
    // the fit of slot ErgebnisModell to ErgebnisPunkte (the points 1..n then
    // loaded). -1: no such result, since nothing was fitted, the last Start
    // was refused or failed (it may have stored other critical data), or the
    // slot, its lg form, its fixings, the phase or the points changed after the fit.
    int ErgebnisModell = -1;
    // Its end came with a warning (no fit of the points: stopped short, not
    // evaluable, a pole between them, nothing fitted, beyond the boxes' range):
    // shown, never taken over.
    bool ErgebnisGewarnt = false;
    std::vector<XYPunkt> ErgebnisPunkte;
};
QIRV_STATE(FitZustand, Fit)

inline bool PunktAktiv(const XYPunkt& p) { return p.z1 != -1.0f; }

// Index of the last loaded point that the list really holds.
inline int LetzterFitPunkt(const FitZustand& f) {
    return std::max(0, std::min(f.AnzFitPunkte, static_cast<int>(f.FitPunkte.size()) - 1));
}

// Number of active points as the window counts them.
inline int AktiveFitPunkte(const FitZustand& f) { return f.AnzFitPunkte - f.NFitPunkte; }

// The points 1..n now loaded.
inline std::vector<XYPunkt> GeladeneFitPunkte(const FitZustand& f) {
    if (f.FitPunkte.empty()) return {};
    return {f.FitPunkte.begin() + 1, f.FitPunkte.begin() + 1 + LetzterFitPunkt(f)};
}

// Whether FitPar holds the fit of the chosen slot to the points now loaded.
inline bool FitErgebnisAktuell(const FitZustand& f) {
    if (f.ErgebnisModell < 0 || f.ErgebnisModell != f.FitModell) return false;
    const std::vector<XYPunkt> jetzt = GeladeneFitPunkte(f);
    return std::equal(jetzt.begin(), jetzt.end(), f.ErgebnisPunkte.begin(), f.ErgebnisPunkte.end(),
                      [](const XYPunkt& p, const XYPunkt& q) {
                          return p.x == q.x && p.y == q.y && PunktAktiv(p) == PunktAktiv(q);
                      });
}

// Puts `punkte` into the list from index 1 and sets both counts.
inline void SetzeFitPunkte(FitZustand& f, const std::vector<XYPunkt>& punkte) {
    f.FitPunkte.assign(1, XYPunkt{});
    f.FitPunkte.insert(f.FitPunkte.end(), punkte.begin(), punkte.end());
    f.AnzFitPunkte = static_cast<int>(punkte.size());
    f.FitPunkte[0].x = static_cast<float>(f.AnzFitPunkte);
    f.NFitPunkte = static_cast<int>(std::count_if(punkte.begin(), punkte.end(), [](const XYPunkt& p) { return !PunktAktiv(p); }));
}

// The points sent went with their editor's list unkept: the fit holds none
// until an editor sends again.
inline void VergissFitPunkte(FitZustand& f) {
    f.FitQuelle = 0;
    f.FitSpalte = 0;
    f.FitStoffName.clear();
    f.FitStoffCAS.clear();
    f.FitStoffZeilen = false;
    SetzeFitPunkte(f, {});
}

// The logarithm factor of the vapour-pressure slots 3..7: ln 10 for the lg
// form, 1 for the ln form.
inline constexpr double Ln10 = std::numbers::ln10;
inline double LgFaktor(const FitZustand& f, int Modell) {
    if (Modell < 3 || Modell > 7) return Ln10;
    return f.chkLg[static_cast<size_t>(Modell)] ? Ln10 : 1.0;
}

}  // namespace qirv
