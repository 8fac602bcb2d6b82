/*
 * Moves numbers between the six text fields of the input line and the stored points, converting
 * units on the way. Towards the points, LiesEingabe reads and converts the texts, and
 * UebernimmEingabe writes the resulting values into an existing or an appended record. Towards the
 * fields, FeldTexteAusPunkt fills all six from a point, while FeldTextAusWert renders a single
 * value after a change of unit. An empty optional means "leave the target alone" in both
 * directions, so callers must test it before use.
 */
#include "editors/tprhoeingabe.h"

#include <cmath>
#include <limits>

#include "core/numtext.h"
#include "core/trim.h"
#include "data/baq.h"

namespace qirv {

namespace {

constexpr double Atm = 101.325;  // kPa
constexpr double Torr = 760;     // per atm
constexpr double Kelvin0 = 273.15;

std::optional<std::string> Str32(double x) {
    if (auto f = Als32(x)) return Str(*f);
    return std::nullopt;
}

// x rounded half up to 1/faktor, as the field shows it.
std::optional<std::string> Gerundet(double x, double faktor) {
    // For x = 25.1234 and faktor 1000: floor(25123.4 + 0.5) = 25123, shown as 25.123. A product
    // that overflows gives infinity and therefore no text.
    const double r = std::floor(x * faktor + 0.5) / faktor;
    if (!std::isfinite(r)) return std::nullopt;
    return Str(r);
}

std::optional<double> Endlich(double x) {
    if (!std::isfinite(x)) return std::nullopt;
    return x;
}

void Setze32(float& feld, double x) {
    if (auto f = Als32(x)) feld = *f;
}

}  // namespace

ZahlLesung EingabeZahl(std::string_view text) { return LiesZahl(text, LeeresFeld::Null); }

// Checks in field order, so the index returned is the leftmost offending field even when several
// are wrong.
int FeldOhneZahl(const EingabeTexte& texte) {
    for (int k = 0; k < EingabeFeldZahl; ++k)
        if (!EingabeZahl(texte[static_cast<size_t>(k)])) return k;
    return -1;
}

// With atm, 2 becomes 202.65 kPa; with Torr, 380 becomes 380 * 101.325 / 760 = 50.6625 kPa. As a
// volume, V = 4 with M = 18 and n = 2 gives a density of 9. The test for v <= 0 comes before the
// division, so an empty volume field (0) ends as density 0 instead of infinity.
std::optional<double> EingabeWertAusFeld(int k, double v, const EingabeEinheiten& e) {
    switch (k) {
        case 0: return e.Celsius ? v + Kelvin0 : v;
        case 1:
            if (e.DruckEinheit == "kPa") return v;
            if (e.DruckEinheit == "atm") return Endlich(v * Atm);
            if (e.DruckEinheit == "Torr") return Endlich(v * Atm / Torr);
            return std::nullopt;
        case 2:
        case 3:
            if (!e.Volumen) return v;
            if (v <= 0) return 0.0;
            return Endlich(e.Molmasse * e.MolMenge / v);
        case 4:
        case 5: return v;
        default: return std::nullopt;
    }
}

std::optional<std::string> FeldTextAusWert(int k, double w, const EingabeEinheiten& e) {
    switch (k) {
        case 0: return Gerundet(e.Celsius ? w - Kelvin0 : w, 1000);
        case 1:
            if (e.DruckEinheit == "kPa") return Gerundet(w, 100000);
            if (e.DruckEinheit == "atm") return Str32(w / Atm);
            if (e.DruckEinheit == "Torr") return Str32(w / Atm * Torr);
            return std::nullopt;
        case 2:
        case 3:
            if (!e.Volumen) return Str32(w);
            if (w <= 0) return std::nullopt;
            return Str32(e.Molmasse * e.MolMenge / w);
        default: return std::nullopt;
    }
}

std::array<std::optional<std::string>, EingabeFeldZahl> FeldTexteAusPunkt(const Messpunkt& p,
                                                                         const EingabeEinheiten& e) {
    std::array<std::optional<std::string>, EingabeFeldZahl> t;
    // Only the Celsius text is rounded: subtracting 273.15 leaves binary remainders, so 300 K
    // would otherwise show digits beyond 26.85.
    t[0] = e.Celsius ? Gerundet(p.T - Kelvin0, 1000) : Str(p.T);
    if (e.DruckEinheit == "kPa")
        t[1] = Str(p.p);
    else if (e.DruckEinheit == "atm")
        t[1] = Str32(p.p / Atm);
    else if (e.DruckEinheit == "Torr")
        t[1] = Str32(p.p * Torr / Atm);
    const auto dichte = [&](float rho) -> std::optional<std::string> {
        if (!e.Volumen) return Str(rho);
        // Without a density the field must not keep the volume of another row.
        if (rho <= 0) return Str(0.0f);
        return Str32(e.Molmasse * e.MolMenge / rho);
    };
    t[2] = dichte(p.rhoV);
    t[3] = dichte(p.rhoL);
    t[4] = Str(p.dhLV);
    t[5] = Str(p.cp);
    return t;
}

// Adds the numbers before any conversion, so a 0 typed with Celsius chosen counts as 0 and not as
// 273.15.
bool EingabeLeer(const EingabeTexte& texte) {
    double summe = 0;
    for (const std::string& t : texte) summe += EingabeZahl(t).Wert;
    return summe == 0;
}

// Stops at the first refused field. Fields before it are already filled in Werte and the rest are
// still 0, so a caller must look at Feld before using the values.
EingabeLesung LiesEingabe(const EingabeTexte& texte, const EingabeEinheiten& e) {
    EingabeLesung l;
    for (int k = 0; k < EingabeFeldZahl; ++k) {
        const std::optional<double> w = EingabeWertAusFeld(k, EingabeZahl(texte[static_cast<size_t>(k)]).Wert, e);
        // T and p are stored as 64-bit values, the others as 32-bit ones.
        if (!w || (k >= 2 && !Passt32(*w))) {
            l.Feld = k;
            return l;
        }
        l.Werte[static_cast<size_t>(k)] = *w;
    }
    return l;
}

// Points are numbered from 1 and record 0 is no point, so a list of N points needs N + 1 records.
// Both refusals return before anything is changed.
int UebernimmEingabe(Messdaten& d, bool editieren, int aktZeile, const EingabeWerte& werte) {
    int i = aktZeile;
    if (editieren) {
        if (i < 1 || i > d.AnzahlDatensaetze || static_cast<size_t>(i) >= d.Datenpunkt.size()) return 0;
    } else {
        // The data files hold at most this many points.
        if (d.AnzahlDatensaetze >= MaxDatenpunkte) return 0;
        i = d.AnzahlDatensaetze + 1;
        d.Datenpunkt.resize(static_cast<size_t>(i) + 1);
        // The vector may already have held a record at this index, which resize would keep; the
        // assignment clears its old values and its inactive mark.
        d.Datenpunkt[i] = Messpunkt{};
        d.AnzahlDatensaetze = i;
    }
    // The reference is taken only after the resize, which may move the records and would leave an
    // earlier reference dangling.
    Messpunkt& p = d.Datenpunkt[i];
    p.T = werte[0];
    p.p = werte[1];
    Setze32(p.rhoL, werte[3]);
    Setze32(p.rhoV, werte[2]);
    Setze32(p.dhLV, werte[4]);
    Setze32(p.cp, werte[5]);
    return i;
}

std::string FremdeMolmasseFehltText(std::string_view eigener, std::string_view aktueller) {
    const std::string e = Trim(eigener);
    return "Die exper. Daten gehören zu " + e + ", nicht zu " + Trim(aktueller) + ";\ndie Molmasse von " + e +
           " ist in der geladenen Datenbank nicht enthalten.\n\nEin Volumen kann nicht in eine Dichte "
           "umgerechnet werden;\ngeben Sie die Dichte ein (\"rho\").";
}

std::string VolumenTooltip(double Molmasse, char dezimal) {
    return " Übernahme des Eingabewertes nach Umrechnung rho = M n / V (Molmasse M/(kg/kmol) = " +
           Format(Molmasse, "####.##", dezimal) + ") ";
}

std::string ZeilenText(int n) { return "Zeile " + std::to_string(n); }

}  // namespace qirv
