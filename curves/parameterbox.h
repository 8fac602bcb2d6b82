#pragma once
// The rules of the curve-parameter box (frmTpVSInputBox): what it proposes for
// the curve kind of the 2D request (isotherm: VorgabeT, isobar: Vorgabep,
// isochore: Vorgabev, in display units), which values it takes, and what
// taking one does: the new preset, the caption of the 2D window's parameter
// button, and, unless only "übernehmen und schließen" was chosen, a draw.
#include <optional>
#include <string>
#include <string_view>

#include "session/stoffsatzfolger.h"

namespace qirv {

inline constexpr const char* NichtImBereichText = "diese Eingabe ist nicht im Gültigkeitsbereich!";
inline constexpr const char* VKleinerBText = "Eingabe v <= b nicht möglich";
inline constexpr const char* VNaheBText =
    "v ist sehr nahe b.\nEs treten möglicherweise Probleme bei der Berechnung auf.";
inline constexpr const char* DruckNullText = "Der Vorgabe-Druck muss größer Null sein!";
inline constexpr const char* TemperaturNullText = "Die Vorgabe-Temperatur muss größer Null sein!";
// Title of the boxes that refuse a curve request.
inline constexpr const char* AusfuehrungNichtMoeglich = "Ausführung nicht möglich";
inline constexpr const char* UebernehmenText = "übernehmen und schließen";
inline constexpr const char* WeiterText = "Weiter";

// The values the box takes for a temperature and a pressure, in display
// units with their factor (1 for K and kPa): above 0.9 K and 0.001 kPa, and
// up to 1E6 either.
bool TemperaturImBereich(double x, double TFaktor);
bool DruckImBereich(double x, double pFaktor);

// What the box shows as it loads.
struct ParameterBoxInhalt {
    std::string Caption;      // the window's caption; "" for a kind without a parameter
    std::string Oben;         // txtOben
    std::string Bezeichnung;  // lblText0
    std::string Wert;         // rText
    std::string Hinweis;      // txtHinweis: set only when the proposal is the critical value
    bool bFelderAn = false;   // txtbHinweis1/2: the rule v > b of a cubic isochore
    std::string bHinweis1;
    std::string bHinweis2;
    bool ZeichnenAn = true;   // cmdOKAndDraw; off in tie-line mode
    std::string OKText = UebernehmenText;  // cmdOK
};

// Fills the box for Diagramm2D.KurvenArt. Effects: in tie-line mode
// (Kurven.KonnodeModus) an isobar preset equal to pc becomes 0.95 pc;
// Diagramm.pVorgabeKritisch tells whether the critical value is proposed; an
// isochore refreshes the display factors, and for the Lempe-Ji I equation sets
// EOS_A..EOS_D at 298.15 K.
ParameterBoxInhalt ParameterBoxLaden();

// The number a field holds, read by the program's one reader (LiesZahl): its
// whole text, blanks around it ignored, a comma counting as the decimal point.
// nullopt for a text that is no number ("12abc", "", "1,5,3").
std::optional<double> ZahlAusFeld(std::string_view text);

// What the box shows after a value was offered.
struct ParameterAntwort {
    bool Gueltig = false;     // taken: the box is closed
    std::string Hinweis;      // txtHinweis ("" cleared, black)
    bool HinweisRot = false;
    bool bFelderAn = false;   // the b fields are switched on
};

// Takes the value of rText for Diagramm2D.KurvenArt (cmdOKAndDraw and Enter;
// cmdOK with nurUebernehmen). A value at or below 0 for T or p is refused in a
// box; an isochore volume at or below the covolume of a cubic equation, a
// value outside the kind's range or a text that is no number gets a red hint.
// A valid value becomes the preset (an isotherm also sets EnergieFaktor at
// its temperature); then the box closes, the 2D window is shown and, unless
// nurUebernehmen, draws the curve. The 2D window's parameter button is
// captioned with the preset whenever the window is loaded (isotherms only
// after a valid value, isobars not in tie-line mode).
ParameterAntwort UebernimmParameter(std::string_view text, bool nurUebernehmen);

// The box "Hinweis" (its text) when a request of another curve kind fills the
// open box anew: `alt` the box as it was with the value typed in it, `neu` the
// caption it has now.
inline constexpr const char* ParameterBoxErsetztGrund = "Es dient nur einer Kurvenart zugleich.";
std::string ParameterBoxErsetztText(const NichtGefolgt& alt, const std::string& neu);

}  // namespace qirv
