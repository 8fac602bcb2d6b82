#pragma once
// The vapour-pressure equations the substance data editor correlates from the
// critical point and the normal boiling point as typed into its fields DD(4),
// DD(5) and DD(1): August (code 5), Frost-Kalkwarf with the van der Waals (6)
// or the Redlich/Kwong constant (7), Antoine after Thompson (8). They return
// coefficients; the substance's own blocks stay as they are until the data
// are taken over. Also where the triple-point pressure comes from (optpSL).
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/state.h"
#include "dbeditor/feldkarte.h"

namespace qirv {

inline constexpr const char* AusfuehrungNichtMoeglich = "Ausführung nicht möglich";

// T(cr), p(cr) and T_b as the fields give them, as 32-bit floats (an empty
// field or "<>" 0); nullopt when one of the texts is no number or lies beyond
// that range.
struct KorrelationsPunkte {
    float Tc = 0;
    float pc = 0;
    float Tb = 0;
};
std::optional<KorrelationsPunkte> LiesKorrelationsPunkte(const EditorTexte& DD);
// Why they cannot be read: the box's text naming the first field whose text is
// no number or beyond that range; "" when they can.
std::string KorrelationsPunkteFehler(const EditorTexte& DD);

// Why the points give no correlation (T_b equal to T(cr), p(cr) not above 0),
// as the box says it; empty when they give one.
std::string KeineKorrelationGrund(const KorrelationsPunkte& p);

// August, ln p = A + B/T through (T_b, 101.325 kPa) and the critical point:
// A = B = 0 when Tc pc Tb (32-bit) is not above 1e-6; nullopt for no correlation.
std::optional<AugustPar> AugustKorrelation(const KorrelationsPunkte& p);
// Antoine after Thompson: A, B, C; nullopt for no correlation (or T(cr) or T_b below 1e-6).
std::optional<KorrBlock<3>> ThompsonKorrelation(const KorrelationsPunkte& p);

// What a "neu berechnen" button (code 5 to 8) writes into the fields, or the
// message of its refusal ("Ausführung nicht möglich"; the fields stay).
struct NeuBerechnung {
    std::vector<std::pair<int, std::string>> Felder;
    std::string Meldung;
};
// `s`: the substance as last taken over, for the Frost-Kalkwarf frames' limit
// rows and, when T(cr) or T_b is missing, their coefficients.
NeuBerechnung NeuBerechnen(int code, const EditorTexte& DD, const Stoff& s);

// OK first fills the August fields when the points allow it and A or B is 0.
bool OKKorreliertErstAugust(const EditorTexte& DD);

// The triple-point pressure of optpSL's Index 0, from the database record, or
// of Index 1, from the chosen vapour-pressure equation at the substance's
// Ttripel (a warning beyond its range when `warnen`). Nothing is written;
// nullopt: none (no database open, no pressure from the equation).
std::optional<float> TripelDruck(int Index, bool warnen);

// optpSL: sets pSLAusDatenbank and ptripel to TripelDruck(Index, true) and
// returns DD(3)'s new text; nullopt when nothing changes (no database open, or
// the box "Fehler beim Berechnen des Dampfdrucks" was shown).
std::optional<std::string> TripelDruckAus(int Index);

}  // namespace qirv
