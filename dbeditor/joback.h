#pragma once
// Group contributions after Joback and Reid (critical data after Lydersen's
// relations): from the numbers of 41 structural groups in a molecule the
// ideal-gas formation quantities at 298.15 K, the ideal-gas cp polynomial, the
// critical data with the normal boiling and melting temperatures, and the
// acentric factor after Lee and Kesler. Values, texts as the window shows them,
// and the transfer into the substance data editor or the current substance.
//
// Sums are 32-bit floats as the window keeps them; the atom count and the sum
// of the V(cr) increments are built from 16-bit products. What the method
// cannot give (group 33 "-N= (nonring)" has no ΔGf, cp, Vc and Tf increments,
// group 35 "=NH" no critical ones) comes back as "not available".
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/zahleingabe.h"

namespace qirv::joback {

inline constexpr int AnzahlGruppen = 41;

struct Gruppe {
    const char* Name;  // the caption of its count field
    int16_t Atome;
    float M;           // kg/kmol
    float dHf, dGf;    // kJ/mol
    float a, b, c, d;  // cp in J/(mol K) = a + b T + c T^2 + d T^3
    float Tc, pc;      // dimensionless
    int16_t Vc;        // cm^3/mol
    float Tb, Tf;      // K
};

const std::array<Gruppe, AnzahlGruppen>& Gruppen();

// The groups the method treats apart.
inline constexpr int GruppeNKette = 33;  // "-N= (nonring)"
inline constexpr int GruppeNH = 35;      // "=NH"

// The six frames of count fields: caption, first and last group.
struct Rahmen {
    const char* Titel;
    int Erste, Letzte;
};
inline constexpr std::array<Rahmen, 6> InkrementRahmen{{
    {"Ketten-Inkrem. C, H", 0, 9},
    {"Ring-Inkrem. C, H", 10, 14},
    {"Halogen-Inkremente", 15, 18},
    {"Sauerstoff-Inkremente", 19, 28},
    {"Stickstoff-Inkremente", 29, 37},
    {"Schwefel-Inkremente", 38, 40},
}};

// Constants of the relations.
inline constexpr float BildungH0 = 68290;   // kJ/kmol
inline constexpr float BildungG0 = 53880;   // kJ/kmol
inline constexpr float CpC0 = -37.93f;
inline constexpr float CpC1 = 0.21f;
inline constexpr float CpC2 = -0.000391f;
inline constexpr float CpC3 = 2.06e-7f;
inline constexpr float Tb0 = 198;           // K
inline constexpr float Tf0 = 122;           // K: 122, not 122.5
inline constexpr double Pc0 = 0.113;
inline constexpr double PcAtom = 0.0032;
inline constexpr double Vc0 = 17.5;         // cm^3/mol
inline constexpr double Tc0 = 0.584;
inline constexpr double Tc1 = 0.965;
inline constexpr double KPaZuAtm = 0.98692327 / 100;

inline constexpr const char* Nicht = " ---";  // what the window shows for a value not available
inline constexpr const char* Titel = "Ausführung nicht möglich";

using Anzahlen = std::array<int16_t, AnzahlGruppen>;

// A count as typed: the field's number (the program's one reader) rounded to
// the nearest integer, halves to the even neighbour; an empty field counts 0,
// negative counts stay. nullopt for a text that is no number or a number
// beyond the 16-bit range.
std::optional<int16_t> Anzahl(std::string_view text);

// The counts of all fields, or the box that refuses them.
struct Zaehlung {
    Anzahlen n{};
    std::string Meldung;  // not empty: refused
};
Zaehlung LiesAnzahlen(const std::array<std::string, AnzahlGruppen>& texte);

// Whether some count is above 0: without one the calculations give nothing.
bool Positiv(const Anzahlen& n);

// The counts typed that no calculation has read, as a box names them
// ("-CH3 = 2"): each field whose count differs from the one in `gerechnet`
// (what the last calculation read; 0 after the load and Reset) or that is no
// count. A caption two frames share names its frame too
// ("-CH2- (Ring-Inkrem. C, H) = 6").
std::vector<std::string> NichtGerechnet(const std::array<std::string, AnzahlGruppen>& texte,
                                        const Anzahlen& gerechnet);

// The box when the window is opened for another mode, which closes it: the
// mode is fixed for the life of the loaded window.
std::string AufgabeWechselText(std::string_view neueAufgabe);
inline constexpr const char* AufgabeWechselGrund = "Es dient nur einer Aufgabe zugleich.";

// Formation quantities at 298.15 K, kJ/kmol.
struct Bildung {
    float dH = 0;
    float dG = 0;
    bool dGDa = false;  // not with group 33
    float M = 0;
};
std::optional<Bildung> BerechneBildung(const Anzahlen& n);

// Ideal-gas cp/(kJ/(kmol K)) = C0 + C1 T + C2 T^2 + C3 T^3, T in K.
struct Cp {
    std::array<float, 4> C{};
    bool Da = false;  // not with group 33
    float M = 0;
};
std::optional<Cp> BerechneCp(const Anzahlen& n);
double CpBei(const Cp& cp, double T);

// The sums of the critical-data calculation, up to the boiling temperature it asks for.
struct KritSummen {
    float Tc = 0, pc = 0, Tb = 0, Tf = 0, M = 0;
    int32_t N = 0;   // atoms
    int32_t Vc = 0;  // cm^3/mol
    float TbSchaetzung = 0;  // K
    bool OhneVcTf = false;   // group 33: no V(cr), T(SL), rho(cr)
};
// nullopt without a positive count; the message for a product beyond 16 bits
// or group 35, which has no critical increments.
struct KritVorlauf {
    std::optional<KritSummen> Summen;
    std::string Meldung;
    bool Gruppe35 = false;  // the message is the one of group 35: the fields show " ---"
};
KritVorlauf BerechneKritSummen(const Anzahlen& n);

// The message of group 35.
inline constexpr const char* MeldungNH = "Das Inkrement (=NH) steht für diese berechnung leider nicht zur Verfügung";

// The input box for the normal boiling temperature.
inline constexpr const char* TbTitel = "Input Normalsiedetemperatur T(LV), NP";
inline constexpr const char* TbFrage =
    "Falls ein experimenteller Wert des Normalsiedepunkts\n"
    "zur Verfügung steht, kann er zur Verbesserung von T(cr)\n"
    "hier eingegeben werden, andernfalls wird der aus den\n"
    "Inkrementen berechnete Wert verwendet.\n"
    "\n"
    "T(LV),NP /K";
// Its default answer: the estimate with one decimal, "." whatever the separator.
std::string TbVorschlag(float TbSchaetzung, char dezimal);


// Critical data from the sums and the boiling temperature T_b.
struct Kritisch {
    float Tb = 0, Tf = 0, pc = 0, Vc = 0, Tc = 0;
    std::optional<float> Rho;  // nullopt when V(cr) is not above 0
    float M = 0;
    bool OhneVcTf = false;
};
struct KritErgebnis {
    std::optional<Kritisch> Werte;  // nullopt: T_b is 0 (nothing happens) or refused
    std::string Meldung;            // not empty: refused
};
KritErgebnis BerechneKritisch(const KritSummen& s, double Tb);

// The acentric factor after Lee and Kesler from T(cr)/K, T_b/K and p(cr)/kPa.
struct Omega {
    std::optional<float> Wert;  // nullopt: T(cr) or p(cr) not positive, or refused
    std::string Meldung;        // not empty: refused
};
Omega AzentrischerFaktor(double Tc, double Tb, double pc);
inline constexpr const char* OmegaTitel = "azentrischer Faktor";
// The text of its box.
std::string OmegaText(float omega, char dezimal);

// ---- what the window shows ----

// The text for a value shown with `maske` in the system's separator.
struct BildungsTexte {
    std::string H, G, MM;
};
BildungsTexte Texte(const Bildung& b, char dezimal);

struct CpTexte {
    std::array<std::string, 4> C;
    std::optional<std::string> MM;  // nullopt: the field keeps its text
};
CpTexte Texte(const Cp& c, char dezimal);

struct KritTexte {
    std::string Tc, pc, Vc, Tb, Tf, Rhoc, MM;
    std::optional<std::string> RhocTip;  // nullopt: the tip stays
};
KritTexte Texte(const Kritisch& k, char dezimal);

// ---- transfer ----

// The results a calculation showed, as the window keeps them for its transfer.
struct Gezeigt {
    std::optional<float> dH, dG;             // formation quantities
    std::optional<std::array<float, 4>> C;   // cp polynomial
};
// Writes what was shown into the substance data editor's fields when it is
// loaded, else into the current substance. Mode 0 formation quantities (each
// only when not 0), 1 the cp polynomial (only when C0 C1 C2 C3 is not 0, with
// C4 empty and the range 250 to 1000 K); mode 2 transfers nothing. Without
// the editor and without a current substance there is no record to write
// into (the one left in memory is the substance's before a database load):
// false, nothing written.
bool Uebertrage(int modus, const Gezeigt& g);
inline constexpr const char* KeinStoffText =
    "Kein Stoff gewählt.\nErst Stoff wählen oder Projekt laden;\nerst danach können Schätzwerte übernommen werden.";

}  // namespace qirv::joback
