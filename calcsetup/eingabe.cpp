/*
 * Carries the state input from field texts to stored values and on to the state calculation. A
 * text is read by FeldZahl, checked by EingabeGueltig, written by a Speichere function into the
 * shared program state and only then calculated. The calculation receives just the situation and a
 * point index, so storing has to come first. Volumes are converted on the way, and the slot holds
 * densities.
 */
#include "calcsetup/eingabe.h"

#include <cmath>
#include <limits>

#include "core/numtext.h"
#include "core/trim.h"
#include "core/zahleingabe.h"
#include "core/state.h"
#include "session/zustandsdienste.h"

namespace qirv {
namespace {

constexpr double FloatMax = std::numeric_limits<float>::max();

// Stored values are 32-bit; a value the checks let through always fits, and a
// hidden field never holds more than a 32-bit value the dialog wrote itself.
float AlsFloat(double x) {
    if (!std::isfinite(x)) return 0;
    // Converting a double beyond the float range is undefined in C++, so such values are clamped
    // before the cast.
    if (x > FloatMax) return std::numeric_limits<float>::max();
    if (x < -FloatMax) return -std::numeric_limits<float>::max();
    return static_cast<float>(x);
}

bool Situation(int s, std::initializer_list<int> liste) {
    for (int x : liste)
        if (x == s) return true;
    return false;
}

}  // namespace

FeldSchalter DirektFelderSichtbar(int situation) {
    if (situation == 1) return {true, false, true, false};
    if (situation == 2) return {true, false, false, true};
    if (situation == 3 || situation == 8) return {true, true, false, false};
    // Situation 12 is in neither the list nor the range 14 to 24, so it falls through to the last
    // line and shows all four fields.
    if (Situation(situation, {4, 6, 11}) || (situation >= 14 && situation <= 24)) return {true, false, false, false};
    if (situation == 5 || situation == 7) return {false, true, false, false};
    if (situation == 13) return {false, true, true, false};
    return {true, true, true, true};
}

bool DichteWahlSichtbar(int situation) { return situation == 1 || situation == 13; }
bool MitDichteOderVolumen(int situation) { return Situation(situation, {1, 3, 13}); }
bool LayoutNachOben(int eingabeArt, int situation) {
    // The input kind is 100 plus the situation, hence the strict comparison: kind 101 with
    // situation 1 keeps the layout, while kind 103 with situation 3 and the vessel kind 33 move it
    // up.
    return !(eingabeArt > EingabeDirekt && DichteWahlSichtbar(situation));
}

FeldBeschriftung Beschriftung(int eingabeArt, bool globalBerechnung) {
    if (eingabeArt == EingabeBezugspunkt)
        return {"Eingabe: Bezugspunkt", {"        T/K = ", "  p(LV)/kPa = ", "rho_L/kg/m^3= ", "rho_V/kg/m^3= "}};
    if (eingabeArt == EingabeBehaelter)
        return {globalBerechnung ? "Behälter-Berechnung (GLOBAL)" : "Behälter-Berechnung (PARTIAL)",
                {"      V/m^3   ", "      m/kg    ", "      n/kmol  ", "      T/K     "}};
    if (eingabeArt > EingabeDirekt) return {"Eingabe Direktberechnung", {"        T/K = ", "      p/kPa = ", "", ""}};
    return {};
}

VolumenBeschriftung VolumenBeimLaden(int einheitenModus) {
    switch (einheitenModus) {
        case 1:
            return {"  V/m^3/kg  = ", "Eingabe spezif. Volumen, vgl. Optionen ", ""};
        case 2:
            return {"  V/(m^3/m^3)= ", "Eingabe reduz. Volumen, vgl. Optionen ", ""};
        default:
            return {" V/m^3/kmol = ", " Eingabe molares Volumen, vgl. Optionen ",
                    " Eingabe mol. Volumen, vgl. \"Optionen\" "};
    }
}

VolumenBeschriftung VolumenBeimKlick(int einheitenModus) {
    switch (einheitenModus) {
        case 1:
            return {"  V/m^3/kg  = ", "Eingabe spez. Volumen, vgl. \"Optionen\" ", std::nullopt};
        case 2:
            return {" V/(m^3/m^3) = ", "Eingabe reduz. Volumen, vgl. \"Optionen\" ", std::nullopt};
        default: {
            const std::string t = " Eingabe molares Volumen, vgl. \"Optionen\" ";
            return {" V/m^3/kmol = ", t, t};
        }
    }
}

std::string FeldText(double x) {
    if (!std::isfinite(x)) return Str(0.0f);
    // The range is tested before the cast below, which would be undefined for a larger value. NaN
    // and infinity have already left as the text of 0.
    if (std::fabs(x) > FloatMax) return Str(x);
    return Str(static_cast<float>(x));
}

std::optional<double> FeldZahl(std::string_view text) {
    const ZahlLesung z = LiesZahl(text);
    if (!z) return std::nullopt;
    return z.Wert;
}

int ErstesFeldOhneZahl(const FeldTexte& texte, const FeldSchalter& felder) {
    for (int i = 0; i < EingabeFelder; ++i)
        if (felder[i] && !FeldZahl(texte[i])) return i;
    return -1;
}

std::string FeldName(std::string_view label) {
    std::string name = Trim(label);
    // The first trim brings the "=" to the end, the second removes the blank that stood before it:
    // "        T/K = " becomes "T/K =", then "T/K". Only one "=" is taken off.
    if (!name.empty() && name.back() == '=') name = Trim(name.substr(0, name.size() - 1));
    return name;
}

int ErstesLeeresFeld(const FeldTexte& texte, const FeldSchalter& felder) {
    // value_or(0) treats an unreadable text like a typed 0, so both count as empty. The second
    // loop is reached only when every shown field holds a number other than 0.
    for (int i = 0; i < EingabeFelder; ++i)
        if (felder[i] && FeldZahl(texte[i]).value_or(0) == 0) return i;
    for (int i = 0; i < EingabeFelder; ++i)
        if (felder[i]) return i;
    return -1;
}

int NaechstesFeld(int feld, const FeldSchalter& felder) {
    for (int i = feld + 1; i < EingabeFelder; ++i)
        if (felder[i]) return i;
    return -1;
}

double VolumenAusDichte(double rho, double Molmasse, double VolFaktor) {
    // With M = 50, a density of 500 kg/m^3 and factor 1 the volume is 0.1 m^3/kmol. A density of 0
    // gives infinity or NaN, which is returned as 0.
    const double v = Molmasse / rho * VolFaktor;
    return std::isfinite(v) ? v : 0;
}

double DichteAusVolumen(double v, double Molmasse, double VolFaktor) {
    // Inverse of VolumenAusDichte: volume 0.1 with M = 50 and factor 1 gives 500 kg/m^3 again. A
    // volume of 0 yields no finite quotient and returns 0, which EingabeGueltig then refuses as a
    // density.
    const double rho = Molmasse / (v / VolFaktor);
    return std::isfinite(rho) ? rho : 0;
}

// The guard keeps a substance without a molar mass from dividing by zero. 100 kg with M = 50 are 2
// kmol.
double MengeAusMasse(double m, double Molmasse) { return Molmasse > 0 ? m / Molmasse : 0; }
double MasseAusMenge(double n, double Molmasse) { return n * Molmasse; }

bool GueltigeVorgabe(double x) { return std::isfinite(x) && x > NichtGegeben && x <= FloatMax; }

bool EingabeGueltig(const FeldTexte& texte, const FeldSchalter& sichtbar, bool volumenInFeld2) {
    // A text that is no number is no given value.
    const auto gegeben = [](std::optional<double> x) { return x && GueltigeVorgabe(*x); };
    for (int i = 0; i < EingabeFelder; ++i)
        if (sichtbar[i] && !gegeben(FeldZahl(texte[i]))) return false;
    // A volume can pass the check above and still stand for an unusable density: 1e9 with M = 50
    // and factor 1 gives 5e-8 kg/m^3, below the limit of 1e-6, and is refused here.
    if (volumenInFeld2 && sichtbar[2]) {
        const auto v = FeldZahl(texte[2]);
        if (!v || !gegeben(DichteAusVolumen(*v, AktStoff.Molmasse, Einheit.VolFaktor))) return false;
    }
    return true;
}

namespace {
// Writes field `text` into `ziel` while it is a number.
void SchreibeFeld(float& ziel, std::string_view text) {
    // The type of the target picks the overload, as a float reference cannot bind to a double.
    // Only this one narrows and clamps through AlsFloat; the other keeps the full 64-bit value.
    if (const auto x = FeldZahl(text)) ziel = AlsFloat(*x);
}
void SchreibeFeld(double& ziel, std::string_view text) {
    if (const auto x = FeldZahl(text)) ziel = *x;
}
}  // namespace

void SpeichereBezugspunkt(const FeldTexte& texte) {
    auto& r = Modell.RefPunkt;
    SchreibeFeld(r.T, texte[0]);
    SchreibeFeld(r.pLV, texte[1]);
    SchreibeFeld(r.rhoL, texte[2]);
    SchreibeFeld(r.rhoV, texte[3]);
}

void SpeichereBehaelter(const FeldTexte& texte) {
    // Field 2, the amount n, is not stored. When n is typed, its mass has to be in field 1 before
    // this call, for instance through MasseAusMenge.
    SchreibeFeld(Eingabe.BehaelterV, texte[0]);
    SchreibeFeld(Eingabe.BehaelterMenge, texte[1]);
    SchreibeFeld(Eingabe.BehaelterT, texte[3]);
}

void SpeichereDirekteingabe(const FeldTexte& texte, bool volumen) {
    Messpunkt& d = Daten.Datenpunkt.at(0);
    SchreibeFeld(d.T, texte[0]);
    SchreibeFeld(d.p, texte[1]);
    // A volume of 0 skips the conversion and is stored as 0. With M = 50 and factor 1, a volume of
    // 0.1 is stored as density 500.
    if (const auto v = FeldZahl(texte[2]))
        d.rhoV = AlsFloat(volumen && *v != 0 ? DichteAusVolumen(*v, AktStoff.Molmasse, Einheit.VolFaktor) : *v);
    SchreibeFeld(d.rhoL, texte[3]);
}

void UebernimmDichteFeld(std::string_view text, bool volumen) {
    const auto zahl = FeldZahl(text);
    if (!zahl) return;
    const double v = *zahl;
    if (!volumen)
        Daten.Datenpunkt.at(0).rhoV = AlsFloat(v);
    else if (v > 0)
        Daten.Datenpunkt.at(0).rhoV = AlsFloat(DichteAusVolumen(v, AktStoff.Molmasse, Einheit.VolFaktor));
}

namespace {
// Runs the calculation on point 0, the slot SpeichereDirekteingabe fills. The result values go
// into the shared ErgebnisWerte, pressure and filling level come back through the references, and
// the phase flags and number of solutions are dropped.
std::string RufeCalcBatch(int situation, double& p, float& fuellstand) {
    int punkt = 0;
    bool L = false, V = false;
    int n = 0;
    std::string status;
    Zustandsberechnung().CalcBatch(situation, punkt, false, true, p, fuellstand, L, V, n, ErgebnisWerte, status);
    return status;
}
}  // namespace

bool BerechneBehaelter(int situation) {
    double p = 0;
    float fuellstand = 0;
    const std::string status = RufeCalcBatch(situation, p, fuellstand);
    // Returning before the assignments keeps pressure, level and status of the previous vessel
    // calculation together. ErgebnisWerte was already handed to the calculation and is not covered
    // by this.
    if (status == StatusExit) return false;
    Eingabe.BehaelterP = AlsFloat(p);
    Eingabe.BehaelterFuellstand = fuellstand;
    Eingabe.BehaelterStatus = status;
    return true;
}

void BerechneDirekteingabe(int situation) {
    double p = 0;
    float fuellstand = 0;
    // Status, pressure and level are dropped here; the caller finds the results in ErgebnisWerte
    // and gets no sign of an "EXIT".
    RufeCalcBatch(situation, p, fuellstand);
}

}  // namespace qirv
