#pragma once
// The iso calculator without its window: the search CalcIsoPunkt and the texts
// the window shows. From the state of the direct input (Datenpunkt[0]) one of
// the functions v, h, s, g, u, a, eH, eU of the liquid or the vapour is held
// fixed while T (or p) takes a new value; the search finds the p (or T) at
// which the function has its fixed value again. Every evaluation is the state
// calculation of situation 8, which leaves the functions in the result vector.
#include <string>

namespace qirv {

inline constexpr int IsoSituation = 8;
inline constexpr int IsoTGegeben = 0;  // IsoTpWahl: T given, p searched
inline constexpr int IsoPGegeben = 1;  // p given, T searched
inline constexpr int IsoFunktionen = 8;

// The result column of the function (0 v, 1 h, 2 s, 3 g, 4 u, 5 a, 6 eH, 7 eU)
// for the vapour (9 + f) or the liquid (19 + f).
int IsoSpalte(int IsoFunktion, bool VPhase);

struct IsoPunkt {
    double Ergebnis = 0;  // the p (kPa) or T (K) found; 0 on failure
    bool Fehler = false;
};

// Searches from the value in Datenpunkt[0]; the other of T and p stays. On
// success the slot holds the solution, on failure the last trial. A trial that
// finds no state ends the search. The report of one last calculation at the
// slot goes to the result window.
IsoPunkt CalcIsoPunkt(int TpWahl, int IsoFunktion, double Wert, bool VPhase);

// The window's search: the given T (TpWahl IsoTGegeben) or p `vorgabe` into
// the slot, then the search. One without solution puts the slot back as it was
// before, the given value too, and shows that state: a failed search does not
// become the start of the next.
IsoPunkt IsoSuchen(int TpWahl, int IsoFunktion, double Wert, bool VPhase, double vorgabe);

// Which phases exist at the slot: one calculation with its report shown.
struct IsoPhasen {
    bool L = false;
    bool V = false;
};
IsoPhasen ZeigeIsoZustand();

// ---- texts of the window ------------------------------------------------------

inline constexpr const char* IsoCaption = "   \"Iso-Rechner\"";
inline constexpr const char* IsoKeineLoesung = "keine Lösung";
inline constexpr int IsoHilfeKontext = 15380;

// Label of the fixed value: "V  = ", "H  = ", ..., "E(H)=", "E(U)=".
const char* IsoFunktionsLabel(int IsoFunktion);

// The result label, the given-value label and the given value. As the window
// loads (and after a reset) the result label of a given T keeps a blank at its end.
struct IsoVorgabeTexte {
    std::string Ergebnis;  // txtTpCalc
    std::string Label;     // Label1
    std::string Vorgabe;   // txtTpVorgabe
};
IsoVorgabeTexte IsoVorgabe(int TpWahl, bool beimLaden);

// The result text of a search: the label and the value, or "keine Lösung".
std::string IsoErgebnisText(int TpWahl, const IsoPunkt& punkt);

}  // namespace qirv
