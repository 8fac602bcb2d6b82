#pragma once
// The fitting window frmQFitting as plain values and its handlers, Qt-free:
// the window (fitting/ui/frmqfitting.h) shows a `FitAnsicht` and runs these
// procedures on it; tests run them on a value of their own. The fit state
// that outlives the window is `Fit` (fitting/fitzustand.h) with `Spline`
// (core/akima.h); the view holds what the window's controls show.
//
// Number texts: start boxes and critical data are written as the classic
// plain text with "." (" 1500", " .3", "-1E-05"), since the boxes take "."
// only and the driver reads them back; results, deviations, FQS, s(R) and the
// single values follow the system's decimal separator.
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "fitting/fitzustand.h"

namespace qirv {

// One control: caption or text, shown, enabled.
struct FitSteuer {
    std::string Text;
    bool Sichtbar = true;
    bool Frei = true;
};

// One row of the parameter table (A..G).
struct FitZeile {
    FitSteuer lblPar, txtStart, chkFix, txtPar, lblPlusMinus, txtStDev, cmdleft{"<"};
    bool Fix = false;      // chkFix checked
    bool ParFett = false;  // txtPar in bold
};

// Colours of the window (0x00BBGGRR).
inline constexpr uint32_t FitFarbeMarkiert = 0x00C0FFC0;  // start or graph button to press next
inline constexpr uint32_t FitFarbeErgebnis = 0x00C0FFFF;  // computed box of the single values

struct FitAnsicht {
    std::string Caption = "   Fitting";
    int Seite = 0;        // page of SSTab1
    int optFit = -1;      // the model option that is set; -1 none
    int optFitFett = -1;  // the option shown in bold
    std::array<std::string, FitSlotAnzahl> lblFittingEq;
    std::array<FitZeile, 7> Zeilen;
    FitSteuer cmdLeftAll{"<<"};
    int cmdLeftAllHoehe = 0;  // twips
    bool KopfSichtbar = true;  // Label1, Label2, Label3 and the table's lines
    bool Label12Sichtbar = true;
    FitSteuer fraFQS{"Qualität des Fittings"}, lblFQS1{"FQS = "}, lblFQS2, lblsr1{"s(R) = "}, lblsr2;
    std::string Label9;
    FitSteuer fraGraph{"Diagramm"}, cmdGraphFunction{"y = f(T)"}, cmdGraphLnp{"ln(p)=f(1/T)"},
        cmdGraphResid{" Residuen"};
    FitSteuer cmdApply{"Parameter übernehmen"}, cmdCalc{"Rechnen <Enter>"}, fraCalc{"Einzelwerte"},
        Label13{"inter- und extrapolieren"};
    std::array<FitSteuer, 2> optCalcS{}, txtXY{FitSteuer{" 0"}, FitSteuer{" 0"}};
    std::array<FitSteuer, 2> lblXY{FitSteuer{"x = "}, FitSteuer{"y = "}};
    std::array<bool, 2> txtXYGesperrt{};
    std::array<bool, 2> txtXYGelb{};
    int optCalc = -1;    // chosen single-value option
    int optLogFit = -1;  // chosen measure
    std::array<bool, 2> optLogFitFrei{true, true};
    bool cmdStartMarkiert = false;
    bool cmdGraphFunctionMarkiert = false;
    FitSteuer fraSplineSmoothing, cmdSplineParAnzeigen{"Spline-Parameter anzeigen"}, txtSplineWicht;
    std::string lblEingabetest;
    int optcpPhase = 0;  // 0 ideal gas, 1 liquid, 2 solid
    bool cmdGotoTpRhoEditorFrei = false;
    std::string cmdApplyTipp;
    // Shows the view now, before a box opens over the window (the window sets
    // it): the box is about what the window then shows.
    std::function<void()> Auffrischen;

    FitAnsicht();
};

// ---- load, activation, points ------------------------------------------------

// Form_Load without the window's place: presets, the critical data from the
// current substance, the slot FitModell, the lg boxes, both option groups.
void FitFensterLaden(FitAnsicht& a);
// Form_Activate: gathers the points, the quality frame's caption, Label9, Label12.
void FitFensterAktiviert(FitAnsicht& a);
// LadeFitDaten: the points of the source Fit.FitQuelle into Fit.FitPunkte and
// the window's caption, which names them also where none is active.
void LadeFitDaten(FitAnsicht& a);
// The points gathered anew (activation, Start, take-over): a result of other
// points is discarded, the quality frame counts them.
void FitPunkteAuffrischen(FitAnsicht& a);

// ---- model choice and option groups ------------------------------------------

// optFit_Click: lays the table out for `slot`, clears the last result, closes
// the 2D window and ends with the activation.
void optFit_Click(FitAnsicht& a, int slot);
// Setting optFit(slot) from code: runs the handler when it was not set.
void WaehleOptFit(FitAnsicht& a, int slot);
// The model marked on the page shown: its slot, or -1 where that page holds
// no marked option. Start fits it, "Parameter übernehmen" writes it.
int GezeigtesModell(const FitAnsicht& a);
// A page shown from code (an editor's hand-over or pair option), not by the
// tab handler: where it does not hold the marked model, no model is marked
// and the table shows none, so nothing is fitted or taken over unseen.
void SeiteZeigen(FitAnsicht& a, int seite);
void optCalc_Click(FitAnsicht& a, int index);
// The phase option `phase` clicked (0 ideal gas, 1 liquid, 2 solid): another
// phase clears the results, which were fitted for the take-over into the
// block of the phase shown.
void optcpPhase_Click(FitAnsicht& a, int phase);
void optLogFit_Click(FitAnsicht& a, int index);

// ---- controls ------------------------------------------------------------------

// The result in Fit is no longer the fit of the slot and the points: take-over,
// graphs, single values and the spline table are off, the single value's
// output box is reset; the values shown stay (for "<").
void VerwirfFitErgebnis(FitAnsicht& a);
// Empties the results shown, and so discards the result.
void LoescheFitErgebnis(FitAnsicht& a);
void cmdleft_Click(FitAnsicht& a, int zeile);
void cmdLeftAll_Click(FitAnsicht& a);
// The fix box of row `zeile` after the user (or code) set it to `an`.
void chkFix_Click(FitAnsicht& a, int zeile, bool an);
// The lg box of slot `slot` (3..7) set to `an`.
void chkLg_Click(FitAnsicht& a, int slot, bool an);
// The user changed the page of SSTab1 to `seite`.
void SSTab1_Wechsel(FitAnsicht& a, int seite);
void cmdCalc_Click(FitAnsicht& a);
// The smoothing box's text changed to `text`.
void txtSplineWicht_Change(FitAnsicht& a, const std::string& text);
// The node count of the last spline fit (SplineX(0)).
int SplineKnoten();

// ---- the fit -------------------------------------------------------------------

// The solver's start vector from the start boxes (each divided by its scale
// factor) and the fixings from the fix boxes, by position.
ParVektor SolverStartwerte(const FitAnsicht& a, std::array<bool, 8>& fix);

// cmdStart_Click: checks, solver, display. Refusals and failures show their
// box and leave the last result shown but discarded (VerwirfFitErgebnis).
void cmdStart_Click(FitAnsicht& a);

// The state to evaluate the fitted model with: the spline counts its nodes,
// whatever the window gathered since.
FitZustand FitZurAuswertung();

// Texts of numbers as the window writes them.
std::string StartText(double wert);     // start boxes, critical data: "." always
std::string ErgebnisText(double wert);  // results: 32-bit general format, system separator

// The editors' hand-over (see diagram2d/nachbarn2d.h): what the window's
// controls get before it shows itself.
void UebergabeTpRhoVorbereiten(FitAnsicht& a, int k);
void UebergabeXYVorbereiten(FitAnsicht& a, const XYPunkte& punkte);
// After it showed itself: graph buttons off, start and function graph marked.
void NachUebergabe(FitAnsicht& a);
// The substance whose points the fit's graphs show, as the 2D window names
// it: the current one, or the rows' own where they were another's when sent.
std::string StoffDerFitPunkte();

}  // namespace qirv
