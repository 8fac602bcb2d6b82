#pragma once
// The state input dialog (frmParinput) without its window: the program state it
// shares with the start of a calculation, the state calculation and the vessel
// picture, the layout per input kind and situation, the unit conversions between
// density, volume, mass and amount, and reading, checking and storing the values.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "platform/statereset.h"

namespace qirv {

struct Berechnungseingabe {
    int EingabeArt = 0;                // what the input dialog asks for (below)
    bool VorgabeGleichgewicht = false;  // the given T and p of situation 3 lie on the equilibrium
    // The closed vessel; the mass is stored whichever quantity is typed.
    float BehaelterV = 0;              // m^3
    float BehaelterMenge = 0;          // kg
    float BehaelterT = 0;              // K
    bool BehaelterMengeArt = false;    // the amount n is typed (else the mass m)
    // Results of the last vessel calculation, for the vessel picture.
    float BehaelterP = 0;              // kPa
    double BehaelterFuellstand = 0;    // liquid, per cent by volume
    std::string BehaelterStatus;
};
QIRV_STATE(Berechnungseingabe, Eingabe)

inline constexpr int EingabeBezugspunkt = 4;  // reference point of the Benson density
inline constexpr int EingabeBehaelter = 33;   // vessel (situations 9 and 10)
inline constexpr int EingabeDirekt = 100;     // + situation: direct input of a state

inline constexpr int EingabeFelder = 4;
using FeldTexte = std::array<std::string, EingabeFelder>;
using FeldSchalter = std::array<bool, EingabeFelder>;

// ---- layout ------------------------------------------------------------------

// Fields shown for a direct input of the situation: 0 T, 1 p, 2 density or
// volume, 3 liquid density. Situations without a row show all four.
FeldSchalter DirektFelderSichtbar(int situation);
// The density/volume choice is shown (situations 1 and 13).
bool DichteWahlSichtbar(int situation);
// Field 2 takes a density or a volume (situations 1, 3 and 13).
bool MitDichteOderVolumen(int situation);
// Fields, labels and buttons move up and the dialog gets lower wherever the
// density/volume frame above the fields stays hidden: everywhere but the direct
// input of situations 1 and 13 (situation 3 would keep an empty band).
bool LayoutNachOben(int eingabeArt, int situation);
inline constexpr int LayoutHub = 1000;  // twips

struct FeldBeschriftung {
    std::string Caption;
    std::array<std::string, EingabeFelder> Labels;
};
// Caption and labels of an input kind ("" for a label that keeps its text).
FeldBeschriftung Beschriftung(int eingabeArt, bool globalBerechnung);

// Label and tool tips of field 2 for a volume in the display mode (0 molar,
// 1 specific, 2 reduced): as the dialog opens, and after the choice "V" is clicked.
struct VolumenBeschriftung {
    std::string Label;
    std::string Tooltip;                  // of field 2 and its label
    std::optional<std::string> TooltipV;  // of the option "V"; nullopt keeps it
};
VolumenBeschriftung VolumenBeimLaden(int einheitenModus);
VolumenBeschriftung VolumenBeimKlick(int einheitenModus);

inline constexpr const char* DichteLabel = " rho/kg/m^3 = ";
inline constexpr const char* DichteTooltip = " Eingabe Dichte kg/m^3";

// ---- numbers -----------------------------------------------------------------

// The text of a field for a value: the 32-bit value in the short general form;
// a value beyond the 32-bit range keeps its 64-bit text, so that it reads back
// as what it is and is refused on confirmation.
std::string FeldText(double x);
// The number of a field text, read by the program's one reader (a "," is the
// point); nullopt for a text that is not wholly one number.
std::optional<double> FeldZahl(std::string_view text);
// The first of the fields `felder` whose text is no number; -1 when every one is.
int ErstesFeldOhneZahl(const FeldTexte& texte, const FeldSchalter& felder);
// The field's name for the box that refuses its text: its label without the
// blanks and the "=" around it ("        T/K = " names "T/K").
std::string FeldName(std::string_view label);

// Volume in display units for a density: M / rho * VolFaktor.
double VolumenAusDichte(double rho, double Molmasse, double VolFaktor);
// Density for a volume in display units: M / (v / VolFaktor).
double DichteAusVolumen(double v, double Molmasse, double VolFaktor);
// Vessel: the amount for a mass and the mass for an amount (0 without a molar mass).
double MengeAusMasse(double m, double Molmasse);
double MasseAusMenge(double n, double Molmasse);

// ---- keyboard ----------------------------------------------------------------

// The field that has the focus when the dialog opens: the first of `felder`
// that holds nothing yet (no number or 0), else the first of them; -1 none.
int ErstesLeeresFeld(const FeldTexte& texte, const FeldSchalter& felder);
// The field Enter moves to from `feld`: the next of `felder`; -1 from the last,
// where Enter calculates.
int NaechstesFeld(int feld, const FeldSchalter& felder);

// ---- confirmation ------------------------------------------------------------

inline constexpr const char* EingabeFehlerText = "keine gültige Eingabe";
inline constexpr const char* EingabeFehlerTitel = "Ausführung nicht möglich";

// A given value: a finite number above 1e-6 within the 32-bit range.
bool GueltigeVorgabe(double x);
// Every visible field holds a given value; with a volume in field 2 the density
// it stands for must be one too. (A text that is no number is refused before,
// naming it: ErstesFeldOhneZahl.)
bool EingabeGueltig(const FeldTexte& texte, const FeldSchalter& sichtbar, bool volumenInFeld2);

// The Speichere... functions write a field only while its text is a number
// (the confirmation refuses a visible field that is none): a value is never
// 0 from a text that is no number.
// Writes the fields into the reference point of the Benson density.
void SpeichereBezugspunkt(const FeldTexte& texte);
// Writes volume (field 0), mass (field 1) and temperature (field 3) of the vessel.
void SpeichereBehaelter(const FeldTexte& texte);
// Writes all four fields, hidden ones too, into the direct-input slot
// Datenpunkt[0]: T, p, the vapour density (field 2 as a volume converted when
// `volumen` and not 0) and the liquid density.
void SpeichereDirekteingabe(const FeldTexte& texte, bool volumen);

// Runs the state calculation for the vessel and takes over its results; false
// when it ended with "EXIT" (then nothing is taken over).
bool BerechneBehaelter(int situation);
// A change of field 2 in direct input goes into Datenpunkt[0].rhoV at once: the
// density itself, or the density of a positive volume; a text that is no
// number (yet) writes nothing.
void UebernimmDichteFeld(std::string_view text, bool volumen);

// Runs the state calculation for the direct input.
void BerechneDirekteingabe(int situation);

}  // namespace qirv
