#pragma once
// The input line of the experimental-point editor, Qt-free: six fields T, p,
// rho(V), rho(L), delta(LV)h and cp, typed in the units the user chose (T in K
// or °C, p in kPa, atm or Torr, each density directly or as the volume V of n
// kmol: rho = M n / V). Every conversion between those units and the internal
// ones (K, kPa, kg/m^3, kJ/kmol, kJ/(kmol K)) is here; the points and the grid
// hold internal units only.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/state.h"
#include "core/zahleingabe.h"

namespace qirv {

inline constexpr int EingabeFeldZahl = 6;
using EingabeTexte = std::array<std::string, EingabeFeldZahl>;
using EingabeWerte = std::array<double, EingabeFeldZahl>;

// The units in force.
struct EingabeEinheiten {
    bool Celsius = false;
    // The pressure unit as its label shows it: "kPa", "atm" or "Torr"; with any
    // other text the pressure is neither converted nor shown.
    std::string DruckEinheit = "kPa";
    // Both densities are typed as the volume of MolMenge kmol.
    bool Volumen = false;
    double Molmasse = 0;  // kg/kmol
    double MolMenge = 1;  // kmol
};

// A field's number: the program's one reader (a "," is the point); an empty
// field is 0, a value left out of the row.
ZahlLesung EingabeZahl(std::string_view text);
// The first of the six texts that is no number, -1 when all are numbers.
int FeldOhneZahl(const EingabeTexte& texte);

// What field k's number v stands for in internal units; nullopt keeps the value
// the field had. A volume of 0 or less stands for no density (0).
std::optional<double> EingabeWertAusFeld(int k, double v, const EingabeEinheiten& e);

// The text field k shows for the internal value w in the chosen unit, rounded
// as the field shows it (T to 3 decimals, p in kPa to 5, the others as 32-bit
// values); nullopt leaves the field as it is (a volume for a density of 0 or
// less, fields 4 and 5).
std::optional<std::string> FeldTextAusWert(int k, double w, const EingabeEinheiten& e);

// The texts of the six fields for a point of the list: T and p in kPa or K with
// all their digits. With volumes chosen a density of 0 or less shows " 0".
std::array<std::optional<std::string>, EingabeFeldZahl> FeldTexteAusPunkt(const Messpunkt& p,
                                                                         const EingabeEinheiten& e);

// The take-over refuses a line whose six numbers, as typed, add up to exactly 0
// (texts that are numbers, FeldOhneZahl).
bool EingabeLeer(const EingabeTexte& texte);

// The six values a take-over writes, read from the texts (numbers, FeldOhneZahl)
// in the units `e`: what the fields show, never a value left from an earlier
// text. The first field whose value the point cannot hold, a conversion
// beyond the range or a 32-bit value (fields 2 to 5) beyond that range, is
// named with the reason ZahlGrund::Bereich.
struct EingabeLesung {
    EingabeWerte Werte{};
    int Feld = -1;  // the field refused, -1 none
};
EingabeLesung LiesEingabe(const EingabeTexte& texte, const EingabeEinheiten& e);

// Takes the values over into the points: appended as point N + 1 (active), or
// into point aktZeile (its inactive mark kept). A 32-bit field whose value lies
// beyond that range is not written (LiesEingabe refuses such values). Returns the point written, 0 when aktZeile
// names no point or the list is full (MaxDatenpunkte, what a data file holds).
int UebernimmEingabe(Messdaten& d, bool editieren, int aktZeile, const EingabeWerte& werte);

// Why a volume typed for rows of substance `eigener`, kept while `aktueller`
// is current, cannot be taken: the database holds no molar mass for them.
std::string FremdeMolmasseFehltText(std::string_view eigener, std::string_view aktueller);

// Tool tip of the volume option: names the molar mass ("####.##" in the
// system's separator).
std::string VolumenTooltip(double Molmasse, char dezimal);

// "Zeile <n>".
std::string ZeilenText(int n);

}  // namespace qirv
