/*
 * Moves the user's reference state between its display form and the shared record Bezug, and
 * supplies the captions and presets for it. ReferenzFaktor gives the factor from stored to shown
 * energy; SpeichereReferenz divides by the factor it is handed, so captions, shown values and f
 * must belong to one energy basis. The six texts travel in a fixed order, h, s, To, po, T(u),
 * p(u), and the field functions rely on the same index.
 */
#include "calcsetup/referenz.h"

#include <cmath>
#include <limits>
#include <optional>

#include "calcsetup/eingabe.h"
#include "core/calcfault.h"
#include "core/einheiten.h"
#include "core/saettigung.h"
#include "core/state.h"
#include "core/trim.h"

namespace qirv {

double ReferenzFaktor(int EnergieBasis, double To) {
    try {
        return EnergieFaktorFuer(EnergieBasis, To);
    } catch (const CalcFault&) {
        return 1;
    }
}

std::string EinheitH(int EnergieBasis) {
    switch (EnergieBasis) {
        case 1: return "h /K";
        case 2: return "h /(R T)";
        case 3: return "h /(kJ/kg)";
        default: return "h /(kJ/kmol)";
    }
}

std::string EinheitS(int EnergieBasis) {
    switch (EnergieBasis) {
        case 1: return "s /R";
        case 2: return "s /(1/K) ";
        case 3: return "s /(kJ/(kg K))";
        default: return "s /(kJ/kmol/K)";
    }
}

std::string ReferenzFeldName(int feld, int EnergieBasis) {
    switch (feld) {
        case 0: return EinheitH(EnergieBasis);
        case 1: return Trim(EinheitS(EnergieBasis));
        case 2: return "To/K";
        case 3: return "po/kPa";
        case 4: return "T(u)/K";
        default: return "p(u)/kPa";
    }
}

bool SaettigungsHinweisSichtbar() { return !Modell.NurVPhase && Bezug.To < AktStoff.Tkrit; }

void SetzePoVoreinstellung() {
    if (Bezug.po != 0) return;
    double q = 0, aO = 0, aU = 0;
    int fehler = 0;
    const double p = pLV_CEOS(Bezug.To, q, aO, aU, fehler);
    // A failed search says so by its flag, whatever it returns (0, or its last trial).
    // A found pressure too small for po's 32 bits would be stored as 0, which
    // reads as "not set"; the preset is then the normal pressure.
    const bool gefunden = fehler == 0 && p <= std::numeric_limits<float>::max() && static_cast<float>(p) > 0;
    Bezug.po = gefunden ? static_cast<float>(p) : static_cast<float>(NormDruck);
}

int OptionFuerNormierung(int NormierungsCode) {
    switch (NormierungsCode) {
        case 1: return 0;
        case 10: return 1;
        case 2: return 2;
        default: return -1;
    }
}

// Reverses OptionFuerNormierung for the options 0 to 2. Any other value, such as the -1 of an
// unknown code, ends as code 1, the user reference.
int NormierungFuerOption(int option) { return option == 1 ? 10 : option == 2 ? 2 : 1; }

bool NormierungsOptionMoeglich(int option) {
    const Stoff& s = AktStoff;
    // A formation value of exactly 0 counts as missing.
    if (option == 1) return s.dHBildung != 0 && s.dGBildung != 0;
    if (option == 2) return s.S0IdGas != 0 && s.dHBildung != 0;
    return true;
}

// NormierungsCode is left alone here; it follows when SpeichereReferenz stores the option.
void WaehleKonventionelleNormierung() {
    Bezug.hRef = 0;
    Bezug.sRef = 0;
    Bezug.po = static_cast<float>(NormDruck);
    Bezug.To = static_cast<float>(StandardT);
}

int ReferenzFeldOhneZahl(const std::array<std::string, 6>& texte) {
    for (size_t i = 0; i < texte.size(); ++i)
        if (!FeldZahl(texte[i])) return static_cast<int>(i);
    return -1;
}

bool SpeichereReferenz(const std::array<std::string, 6>& texte, double f, int option) {
    std::array<double, 6> w{};
    for (size_t i = 0; i < w.size(); ++i) {
        const auto z = FeldZahl(texte[i]);
        if (!z) return false;
        w[i] = *z;
    }
    const double floatMax = std::numeric_limits<float>::max();
    // Undoes the display factor: with f = 1/R a typed h of 2 is stored as 2 R. An f of 0 gives an
    // infinity or NaN, which the isfinite test refuses.
    const double h = w[0] / f, s = w[1] / f;
    const double To = w[2], po = w[3], Tu = w[4], pu = w[5];
    // To, T(u) and p(u) enter logarithms and divisions; po 0 stands for 101.325.
    if (!(To <= floatMax && static_cast<float>(To) > 0 && po >= 0 && po <= floatMax && Tu > 0 && pu > 0))
        return false;
    if (!std::isfinite(h) || !std::isfinite(s)) return false;
    // Bezug is written after the last check, so a refusal leaves the old reference whole.
    Bezug.hRef = h;
    Bezug.sRef = s;
    Bezug.To = static_cast<float>(To);
    Bezug.po = static_cast<float>(po);
    Bezug.Tu = Tu;
    Bezug.pu = pu;
    Bezug.NormierungsCode = NormierungFuerOption(option);
    return true;
}

}  // namespace qirv
