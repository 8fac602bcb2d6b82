#pragma once
// The model choice (frmQModell) without its window: which models the current
// substance offers, how a list text maps back to a model code, the Watson
// exponents, the help contexts, and the apply step that makes a choice take
// effect (constants, menus, status bar, default ranges).
//
// Lists hold model codes; the window shows their names from the tables of
// core/modellnamen.h without leading and trailing blanks.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/state.h"

namespace qirv {

// The first code in von..bis whose name, without leading and trailing blanks,
// equals `text` without them; -1 when none does.
int ModellCodeAusText(const std::string* tabelle, int von, int bis, std::string_view text);
int EOSCodeAusText(std::string_view text);   // 0..16
int pLVCodeAusText(std::string_view text);   // 0..8
int HLVCodeAusText(std::string_view text);   // 1..7 ("keine" gives -1)
int cpCodeAusText(std::string_view text);    // 0..2

// The name a list shows for a code.
std::string EOSListenText(int code);
std::string pLVListenText(int code);
std::string HLVListenText(int code);
std::string cpListenText(int code);

// Availability lists of the current substance, in the order the window lists them.
std::vector<int> DampfdruckListe();
// Sets the default equation of state while none is chosen (EOSTyp -1):
// Peng-Robinson, or Redlich-Kwong when the acentric factor is exactly 0.
void SetzeEOSVorgabe();
// A model chosen that needs the acentric factor stays on its list while the
// factor is missing, so the calculations go on with OMEGA = 0 as the apply
// step's warning says (equations of state 5..8, 14..16; heat of vaporisation 3, 7).
std::vector<int> EOSListe();
// A chosen database equation of the heat of vaporisation that the substance
// no longer has falls back to 0.
std::vector<int> HLVListe();
std::vector<int> CpListe();
// The ideal-gas cp model moved to one the substance has (0 when it has none).
void KorrigiereCpIdGTyp();
// The entry of the cp list for the corrected model.
int CpListenIndex();

// The entry (0-based) of `liste` whose code is `code`; 0 when code is 0 or absent.
int ListenIndexVon(const std::vector<int>& liste, int code);

// "0.38" and, with critical data, the exponent for Tr = Tsiede / Tkrit.
std::vector<std::string> WatsonListe();
// The Watson exponent as typed or chosen: a decimal comma reads as the point
// (a German user types "0,5"); nullopt for an empty text, one that is not
// wholly a number, or a number beyond the 32-bit range the exponent is.
std::optional<float> WatsonExponentAusText(const std::string& text);
// The refusal of such a text; it names the text, why, and the exponent kept.
inline constexpr const char* WatsonFehlerTitel = "Eingabefehler";
std::string WatsonFehlerText(const std::string& text, float behalten);

// Three-letter code of a vapour-pressure equation, "000" for none.
std::string pLVCodeVon(int pLVTyp);

// Availability of the database liquid density: the texts of Rx1 and Rx2.
std::array<std::string, 2> RhoLVerfuegbarkeit();

// Help context numbers of the help buttons that depend on the chosen model.
int EOSHilfeKontext(int EOSTyp);
int HLVHilfeKontext(int HLVTyp);
int pHilfeKontext(int pLVTyp);
inline constexpr int cpHilfeKontext = 15010;
inline constexpr int PriorHilfeKontext = 15270;
inline constexpr int RhoLHilfeKontext = 15300;

inline constexpr const char* GlobalHLVName = "aus kub.-EOS (GLOBAL-Berechnung)";

// The apply step. Angewendet is false when the constants of the equation of
// state failed; the menus, the status bar and the ranges then stay as they were.
// With a cubic equation and the options window loaded, PartialKurve is cleared
// and PartialKurveAus asks the caller to clear that window's check box.
struct ModellAnwendung {
    bool Angewendet = false;
    bool PartialKurveAus = false;
    explicit operator bool() const { return Angewendet; }
};
ModellAnwendung WendeModelleAn();

// The equation of state in effect with its concept, heat-of-vaporisation model
// and constants. A choice whose apply step is refused gives it back, so the
// list, the status bar and the calculations keep agreeing on one equation.
struct EOSStand {
    int EOSTyp = -1;
    int HLVTyp = 0;
    bool NurVPhase = false;
    bool GlobalKonzept = true;
    EosZustand Konstanten;
};
EOSStand MerkeEOSStand();
void StelleEOSStandHer(const EOSStand& stand);

// What the curve-parameter box shows after the equation of state changed.
struct KurvenBoxTexte {
    std::string Oben;           // txtOben
    bool Hinweis1Sichtbar = true;
    bool Hinweis2Setzen = false;
    std::string Hinweis2;       // txtbHinweis2
};
KurvenBoxTexte KurvenBoxNachEOSWechsel();
// The isochore proposes the critical volume of the new equation: the box's
// rText and the caption of the 2D window's cmdZInput. Empty when it does not.
std::string KritVolumenText();
std::string KritVolumenKnopfText();

// The three constants of the hand-input virial coefficient as the boxes show them.
std::array<std::string, 3> VirialKonstantenTexte();
// b0, b1, b2 from the three texts, read by the program's one reader (an empty
// text is 0: a constant left out). A text that is no number writes nothing and
// is refused in a box naming it ("b0" to "b2"); false then.
bool SetzeVirialKonstanten(const std::array<std::string, 3>& texte);
// The first of the three texts that is no number, -1 when all are numbers.
int VirialKonstanteOhneZahl(const std::array<std::string, 3>& texte);

}  // namespace qirv
