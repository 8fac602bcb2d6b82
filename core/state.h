#pragma once
// Shared program state of the property core: the current substance with its
// correlation blocks, the model choice, the results of the last equation-of-state
// evaluation, display units, the reference and ambient state and the data points.
// What the program keeps beside the physics (program directory, options,
// session and diagram state) is in session/.
// Plain structs with one global instance each (see platform/statereset.h); windows read
// and write them but never own them.
//
// Index conventions: arrays that the program numbers from 1 (coefficients
// "Par1".."Par7", W1..W10, A..I = 1..9) are sized N + 1 and element 0 is unused,
// so code reads like the formulas. Arrays numbered from 0 (EOSPar, vLoesung,
// LempeJiPar) are used as they are.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/statereset.h"

namespace qirv {

inline constexpr double R = 8.31451;          // kJ/(kmol K)
inline constexpr double NormDruck = 101.325;  // kPa
inline constexpr double StandardT = 298.15;   // K
inline constexpr float LeerWert = 1e-37f;     // empty database value
inline constexpr double NichtGegeben = 1e-6;  // inputs below this count as not given

// A correlation block: coefficients 1..N followed by the validity range in K.
template <int N>
struct KorrBlock {
    std::array<float, N + 1> K{};  // K[1]..K[N]
    int16_t Tmin = 0;
    int16_t Tmax = 0;
    bool operator==(const KorrBlock&) const = default;
};

// Density and heat-of-vaporisation blocks carry the critical temperature that
// their equation uses between the coefficients and the range.
template <int N>
struct KorrBlockTk {
    std::array<float, N + 1> Par{};  // Par[1]..Par[N]
    float Tkrit = 0;
    int16_t Tmin = 0;
    int16_t Tmax = 0;
    bool operator==(const KorrBlockTk&) const = default;
};

struct AugustPar {
    float A = 0;
    float B = 0;
    bool operator==(const AugustPar&) const = default;
};

// The current substance.
struct Stoff {
    std::string StoffName;  // UTF-8, trimmed
    std::string Formel;     // 12 characters
    std::string Struktur;   // 107 characters (Q07 only)
    std::string CASNr;      // 12 characters
    float Molmasse = 0;     // kg/kmol
    double Tkrit = 0;       // K
    double pkrit = 0;       // kPa
    double rhokrit = 0;     // kg/m^3
    double vkritExp = 0;    // m^3/kmol, Molmasse / rhokrit from the database
    double Omega = 0;       // acentric factor
    float Tsiede = 0;       // normal boiling point, K
    float Ttripel = 0;
    float ptripel = 0;
    float StoffWert94 = 0;

    // vapour-pressure equations (letters A.. map to K[1]..)
    KorrBlock<3> ParALP;   // Antoine below Tb
    KorrBlock<3> ParAHP;   // Antoine above Tb
    KorrBlock<9> ParFRO;   // extended Frost-Kalkwarf (database form)
    KorrBlock<10> ParWAG;  // Wagner W1..W10 (W9 Tc, W10 pc of the fit)
    AugustPar ParAUG;      // August from Tc, pc and Tb
    KorrBlock<9> ParKFW;   // correlated Frost-Kalkwarf forms
    KorrBlock<9> ParKFR;
    KorrBlock<3> ParTHO;   // correlated Antoine (Thompson)

    KorrBlockTk<7> rhoLGl;  // liquid density
    KorrBlockTk<7> rhoSGl;  // solid density (Par 1..4 used)
    KorrBlockTk<6> dhLVGl;  // heat of vaporisation

    KorrBlock<5> cpIdGPoly;
    KorrBlock<5> cpIdGSinh;
    KorrBlock<5> cpLPoly;
    KorrBlock<5> cpSPoly;
    bool cpIdGPolyDa = false;
    bool cpIdGSinhDa = false;
    bool cpLDa = false;
    bool cpSDa = false;

    float WatsonDhLVref = 0;
    float WatsonTref = 0;
    float WatsonExponent = 0;  // chosen in the model window
    float cpC2Grenze = 100;    // |C| from which liquid/solid cp records are the sinh/cosh form
    float dHBildung = 0;
    float dGBildung = 0;
    float S0IdGas = 0;

    std::array<double, 9> LempeJiPar{};  // elements 0..8
    // Value by value: a write of the same values changes nothing.
    bool operator==(const Stoff&) const = default;
};
QIRV_STATE(Stoff, AktStoff)

// The current substance's data changed in memory (a fit's take-over, the
// editor's, the Joback transfer) and not yet written to a private database:
// loading a substance, another database or the exit would drop them.
struct Stoffaenderung {
    bool Ungeschrieben = false;
    // Its CAS-RN as changed: the private database is written under it.
    std::string CASNr;
};
QIRV_STATE(Stoffaenderung, StoffAenderung)

// Marks AktStoff as changed and not written.
inline void StoffGeaendert() { StoffAenderung = {true, AktStoff.CASNr}; }

// The chosen models and concept flags.
struct Modellwahl {
    int EOSTyp = -1;            // -1 none chosen, 0 ideal gas, 2..8 cubic, 10..16 virial
    int pLVTyp = 0;             // 0 none, 1..8
    std::string pLVCode;        // "ALP", "AHP", ... or "<> "
    int HLVTyp = 0;
    int cpIdGTyp = 0;
    bool GlobalKonzept = true;     // choice in the model window
    bool GlobalBerechnung = true;  // concept of the current calculation
    bool PartialBenson = true;     // PARTIAL liquid density by Benson (else database)
    bool NurVPhase = false;        // equation of state valid for the vapour phase only

    int BerechnungsModus = 0;  // calculation situation 1..24 of the calculation menu
    std::string ModellText;    // models of the last calculation, for the result list

    // Reference point of the Benson liquid density (PARTIAL concept).
    struct RefPunktDaten {
        float T = 0, pLV = 0, rhoL = 0, rhoV = 0;
    } RefPunkt;
    bool RefDefiniert = false;
};
QIRV_STATE(Modellwahl, Modell)

// Entry i of a model name table, "" outside it.
template <size_t N>
std::string ModellName(const std::array<std::string, N>& tabelle, int i) {
    return i >= 0 && static_cast<size_t>(i) < N ? tabelle[i] : std::string();
}

// Constants and last results of the equation of state.
struct EosZustand {
    double EOSPar[4][4]{};  // (term 0 A, 1 B, 2 C, 3 D) x (kind 0 coefficient, 1 exponent/slope m)
    int AlphaTyp = 0;       // 1 power law, 2 Soave form
    double EOS_A = 0, EOS_B = 0, EOS_C = 0, EOS_D = 0;  // at the temperature last evaluated
    double vLoesung[3]{};   // volume roots, ascending; after saturation 0 liquid, 2 vapour
    int PhasenGebiet = 0;
    double vkritCalc = 0;
    double rhokritCalc = 0;
    double VirialB = 0;     // second virial coefficient of the last vapour-only solution
};
QIRV_STATE(EosZustand, Eos)

// Display units (molar, specific, reduced) and the energy basis.
struct Einheiten {
    int EinheitenModus = 0;
    double VolFaktor = 1;
    float TFaktor = 1;
    float pFaktor = 1;
    std::string EinheitT = " K";
    std::string EinheitP = " kPa";
    std::string EinheitV = " m^3/kmol";
    int EnergieBasis = 0;
    double EnergieFaktor = 1;
};
QIRV_STATE(Einheiten, Einheit)

// Curve presets of isotherms, isobars and isochores.
struct Vorgaben {
    float VorgabeT = 0;
    float Vorgabep = 0;
    float Vorgabev = 0;
};
QIRV_STATE(Vorgaben, Vorgabe)

// Reference state of caloric functions and ambient state of exergies.
struct Bezugszustand {
    int NormierungsCode = 1;  // 1 user reference, 10 conventional, 2 formation + absolute entropy
    float To = 298.15f;
    float po = 0;             // 0 means 101.325
    double hRef = 0;
    double sRef = 0;
    double Tu = 298.15;
    double pu = 101.325;
};
QIRV_STATE(Bezugszustand, Bezug)

// One experimental point; index 0 of Datenpunkt is the direct-input slot.
struct Messpunkt {
    bool Inaktiv = false;
    double T = 0;
    double p = 0;
    float rhoL = 0;
    float rhoV = 0;
    float dhLV = 0;
    float cp = 0;
    float Reserve = 0;
};

struct Messdaten {
    std::vector<Messpunkt> Datenpunkt = std::vector<Messpunkt>(1);
    int AnzahlDatensaetze = 0;
    int AktDatenpunkt = 0;
    bool StapelModus = false;  // batch over the loaded points instead of direct input
    bool TpRhoGeaendert = false;  // the points were changed and not saved
    // Counts the times the list ended (VerwirfMesspunkte); edits keep it.
    // Who took the list's points tells by it whether they are still there.
    int Wechsel = 0;
    // The substance the rows were typed or loaded for, as the substance list
    // holds it (CAS field, name field with its synonyms): kept under another
    // substance they stay its rows, and a save writes it.
    std::string StoffCAS, StoffListenName;
};
QIRV_STATE(Messdaten, Daten)

// The list dropped or emptied as a whole, in whatever way: every emptying
// comes here, since rows typed into an empty list later are a new list,
// which nobody took. Outside a file's load it comes through VerwirfMessdaten
// (data/baq.h), which forgets the file the rows came from as well.
inline void VerwirfMesspunkte(Messdaten& d = Daten) {
    d.AnzahlDatensaetze = 0;
    ++d.Wechsel;
    d.StoffCAS.clear();
    d.StoffListenName.clear();
}

}  // namespace qirv
