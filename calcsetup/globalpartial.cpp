/*
 * Explains to the user how the two phase densities and the vapour pressure will be obtained, and
 * proposes and tests the reference point of the Benson density. CalcInSituation reduces the
 * settings to one case, which CalcInText turns into its German text; the other text functions
 * describe the concept and the density source. For the reference point, BensonNaeherung fills in
 * an estimate, BensonNaeherungText reports it and RefPunktDefiniert tells whether a point is
 * complete.
 */
#include "calcsetup/globalpartial.h"

#include <cmath>
#include <limits>

#include "core/dichte.h"
#include "core/modellnamen.h"
#include "core/numtext.h"
#include "core/trim.h"

namespace qirv {
namespace {
// A 32-bit value under a mask is rounded as its own decimal text reads (373.15,
// not 373.149994); the masks write the system's separator, this text a point.
std::string FormatSingle(float x, const char* maske) { return Format(Val(Str(x)), maske, '.'); }
}  // namespace

CalcInFall CalcInSituation(int situation, int HLVTyp, bool NurVPhase, bool VorgabeGleichgewicht, bool GlobalKonzept) {
    // The order of the tests is the rule. This one overrides all other settings: situation 6 gives
    // C even for an equation limited to the vapour phase.
    if (situation >= 6 || HLVTyp == 6) return CalcInFall::C;
    // The equilibrium flag counts in situation 3 only. In situation 2 it is ignored, and the
    // choice falls to NurVPhase and then GlobalKonzept.
    const bool gleichgewicht = situation == 3 && VorgabeGleichgewicht;
    if (NurVPhase) return gleichgewicht ? CalcInFall::B1 : CalcInFall::B2;
    // Tested before the concept, so given equilibrium values lead to A1, the PARTIAL text, even
    // while GlobalKonzept is set.
    if (gleichgewicht) return CalcInFall::A1;
    return GlobalKonzept ? CalcInFall::A2 : CalcInFall::A3;
}

std::string CalcInText(CalcInFall fall) {
    switch (fall) {
        case CalcInFall::A1:
            return "Annahme, dass die Vorgabewerte exakt das Phasengleichgewicht beschreiben.\r\n"
                   "Für diesen Fall ist die PARTIAL-Berechnung zu wählen: Mittels EOS wird die "
                   "Dampfdichte berechnet, mittels der Benson-Methode die Flüssigkeitsdichte";
        case CalcInFall::A2:
            return "Die gewählte EOS ermöglicht die Berechnung beider Gleichgewichtsphasen"
                   " L und V (\"GLOBAL-Berechnung\"). Ihre Anwendung kann jedoch auf die V-Phase"
                   " beschränkt werden (\"PARTIAL-Berechnung\"); die L-Dichte wird dann mittels"
                   " BENSON-Methode oder Datenbank-Gleichung rho(T) berechnet, p(LV) bzw. T(LV) mittels "
                   "Dampfdruckgleichung.";
        case CalcInFall::A3:
            return "Gleichgewichtsberechnung V-L erfolgt mit der aktuellen Dampfdruckgleichung.\r\n\r\n"
                   "(PARTIAL-Berechnungskonzept)";
        case CalcInFall::B1:
            return "Annahme, dass die Vorgabewerte das Phasengleichgewicht beschreiben.\r\n"
                   "Mittels EOS wird die V-Dichte berechnet, mittels der BENSON-Methode die L-Dichte";
        case CalcInFall::B2:
            return "Die gewählte EOS ist nur für die V-Phasen-Berechnung anwendbar.\r\n"
                   "Die L-Dichte wird mit der BENSON-Methode berechnet,"
                   " p(LV) bzw. T(LV) mittels aktueller Dampfdruckgleichung (\"PARTIAL-Berechnung\").";
        case CalcInFall::C:
            return "Die Berechnung der Dichte (bzw. des Molvolumens) der L-Phase erfolgt"
                   "nach der BENSON-Methode. Dazu ist (neben dem kritischen Punkt)"
                   "ein zweiter Bezugspunkt festzulegen.";
    }
    // Reached only by a value outside the cases above, which gets an empty text.
    return {};
}

// The limits are whole numbers, so this asks for at least 1 K in both: 270 and 420 pass, 270 and 0
// do not.
bool RhoLGleichungDa(int16_t Tmin, int16_t Tmax) { return Tmin > 1e-6 && Tmax > 1e-6; }

std::string RhoLimitsText(int16_t Tmin, int16_t Tmax) {
    if (!RhoLGleichungDa(Tmin, Tmax)) return "(keine Datenbank-Funktion verfügbar.)";
    // Str puts a blank before a positive number, so the limits 270 and 420 read "T/K = 270...
    // 420".
    return "gültig im Bereich T/K =" + Str(int{Tmin}) + "..." + Str(int{Tmax});
}

std::string KonzeptText(bool partial, bool partialBenson) {
    if (!partial)
        return "GLOBAL-Berechnung: L- und V-Dichte sowie Dampfdruck p(LV) bzw. Siedetemperatur p(LV) mittels "
               "kubischer Zustandsgleichung.";
    // The choice between Benson and the database equation matters only from here on; a GLOBAL
    // calculation has returned above without looking at it.
    return std::string("PARTIAL-Berechnung: L-Dichte mittels ") +
           (partialBenson ? "BENSON-Methode (Mathias-Cailletet), " : " Datenbankgleichung rho(L) = Fu(T), ") +
           "V-Dichte mittels EOS berechnet. Die p(LV)- bzw. T(LV)-Berechnung erfolgt mit der aktuellen "
           "Dampfdruckgleichung.";
}

std::string DichteQuelleText(bool benson) {
    return benson ? "Die L-Dichte wird mit der BENSON-Methode berechnet."
                  : "Die L-Dichte wird mit der Datenbankfunktion rho(L) = Fu(T) berechnet.";
}

std::string VorschlagText(const std::string& text) {
    return "Vorschlag für Bezugspunkt entsprechend Datensituation:\r\n" + text;
}

// Sets three of the four values: normal boiling point, normal pressure and the liquid density
// estimated from the critical data. rhoV stays as it was, so the caller has to supply it from the
// equation of state before the point is reported or tested.
void BensonNaeherung(Modellwahl::RefPunktDaten& r) {
    r.T = AktStoff.Tsiede;
    r.pLV = static_cast<float>(NormDruck);
    r.rhoL = rhoLref_Benson(NormDruck, AktStoff.pkrit, AktStoff.rhokrit);
}

std::string BensonNaeherungText(const Modellwahl::RefPunktDaten& r, int EOSTyp) {
    // Temperature and densities are taken from the point, but the pressure is fixed text. It
    // therefore fits only a point whose pLV is the normal pressure, as BensonNaeherung sets it.
    return "Bezugspunkt mit BENSON-Näherungsformel für rho(L):\r\n"
           " T(ref)/K           = " + FormatSingle(r.T, "####.#") + " (Normalsiedetemp.)\r\n"
           " p(LV)(ref)/kPa     = 101.325  (Normaldruck)\r\n"
           " rho(L)(ref)/kg/m^3 = " + FormatSingle(r.rhoL, "####.#") + " (BENSON-Näherung)\r\n"
           " rho(V)(ref)/kg/m^3 = " + FormatSingle(r.rhoV, "##.###") + " (" + RTrim(ModellName(EOSNamen, EOSTyp)) + ")";
}

bool RefPunktDefiniert(const Modellwahl::RefPunktDaten& r) {
    // One product tests all four values at once, since a single 0 makes it 0. For example 100 kPa,
    // 270 K, 600 and 2.5 kg/m^3 give 4.05e7, which counts as defined. The cast on the first factor
    // makes the whole chain run in 64 bits.
    const double produkt = static_cast<double>(r.pLV) * r.T * r.rhoL * r.rhoV;
    // NaN, infinity and products beyond the 32-bit range count as undefined, and they must leave
    // here because the cast below needs a value that fits.
    if (!std::isfinite(produkt) || std::fabs(produkt) > std::numeric_limits<float>::max()) return false;
    return static_cast<float>(produkt) > 1e-6f;
}

}  // namespace qirv
