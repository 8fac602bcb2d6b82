#pragma once
// The reference-state dialog (frmReferenz) without its window: the factor
// between kJ/kmol and the display basis, the unit captions, the start value of
// po, the choices of normalisation and the check and storing of the six values.
#include <array>
#include <string>

namespace qirv {

// f = 1, 1/R, 1/(R To) or 1/M for the energy basis 0 to 3; 1 when it cannot be
// formed (no molar mass).
double ReferenzFaktor(int EnergieBasis, double To);
// Captions of the user reference (unit of h) and of the unit of s.
std::string EinheitH(int EnergieBasis);
std::string EinheitS(int EnergieBasis);
// The name of field `feld` (0 h, 1 s, 2 To, 3 po, 4 T(u), 5 p(u)) with its unit.
std::string ReferenzFeldName(int feld, int EnergieBasis);

// The hint on the saturation pressure at To: cubic equation and To below Tc.
bool SaettigungsHinweisSichtbar();
// A po of 0 becomes the equal-area saturation pressure at To when there is one,
// else 101.325; the value is stored at once.
void SetzePoVoreinstellung();

// Options: 0 user reference, 1 conventional normalisation, 2 formation quantities.
int OptionFuerNormierung(int NormierungsCode);  // -1 for an unknown code
int NormierungFuerOption(int option);
// The formation-based options need the substance's formation data.
bool NormierungsOptionMoeglich(int option);
// Choosing the conventional normalisation resets h, s, To and po at once.
void WaehleKonventionelleNormierung();

inline constexpr const char* ReferenzFehlerTitel = "Ausführung nicht möglich";
inline constexpr const char* ReferenzFehlerText =
    "keine gültige Eingabe:\nTo/K, T(u)/K und p(u)/kPa müssen größer als 0 sein, po/kPa darf nicht negativ sein"
    " (0 steht für 101.325).";

// The first of the six texts that is no number (the program's one reader: an
// empty field too), -1 when all are numbers.
int ReferenzFeldOhneZahl(const std::array<std::string, 6>& texte);

// Checks the six texts (h, s in the display basis, To, po, T(u), p(u)) and
// stores them with the code of the option; false (nothing stored) when a text
// is no number, To, T(u) or p(u) is not positive, po negative or a value out
// of range.
bool SpeichereReferenz(const std::array<std::string, 6>& texte, double f, int option);

}  // namespace qirv
