// The take-over's vapour-pressure question and the fitting window's unit
// check over the sample substances and fluids with very low triple-point
// pressures or heavy molecules that the sample database lacks: each
// substance's own vapour-pressure curve (its WAGNER block, or its reference
// equation's ancillary) sampled over seventeen ranges, among them blocks of 5
// or 8 points starting anywhere from the triple point to 0.6 Tc, in the seven
// usual units of pressure and in K or degrees Celsius, with 0 to 3 per cent scatter
// (fixed seeds), fitted with ANTOINE, FROST-KALKWARF and WAGNER in both
// measures through the window's Start and taken over with "Parameter
// übernehmen", the question answered by its default. Blocks of points in kPa
// and K are right; all others wrong (taken over as if in kPa and K). WAGNER
// also with its critical data typed in the points' units, and right points
// beside critical data typed in another unit. The substances' data as the
// database gives them, without the triple point, and with only the critical
// point (a user's own substance). Besides: another substance's points given
// under the substance, and a block with one point typed ten times too large
// or in Pa among points in psi.
//
// It drives only the window's and the take-over's own entry points and reads
// what their boxes say, so the same program judges the code before a change
// and after it. It prints a table of the outcomes and fails (exit code 1)
// where one of the targets is missed:
//   right blocks: none refused, at most 0.5 per cent asked;
//   wrong blocks whose points reach a given T(b), triple point or T(krit)
//   (their span in 1/T widened by 1.5 times its width on either side, the
//   reach the question allows), or lie outside the substance's liquid range:
//   none written unasked;
//   every unit the boxes name, and every factor they offer, the points' own;
//   where the points hold a stray point, only a unit under which all of them
//   agree with the substance's curve. Another substance's points: the same,
//   and where no unit reconciles them and a box advises, it names another
//   substance ("anderen Stoff", "Stoffwahl"), counted but not a target: where
//   they meet the substance's given values in another unit nothing tells them
//   from its own.
//
//   dampfdrucksweep                  the whole sweep (a few minutes, 3 processes)
//   dampfdrucksweep --kurz           a subset for CTest (a few seconds)
//   dampfdrucksweep --faelle         also every case that misses a target
//   dampfdrucksweep --fall TEXT      only the cases whose key holds TEXT, each with its points and boxes
//   dampfdrucksweep --nur "um Tb"    only these ranges (repeatable, or a list split by ';')
//   dampfdrucksweep --jobs N         in N processes (1 to 3; --kurz: 1)
//   dampfdrucksweep --protokoll F    one line per case into F: its key, class, range, outcome, named units
//   dampfdrucksweep --vergleich A B  the cases whose outcome or named units differ between two such files
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <numbers>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include "core/state.h"
#include "data/datenbank.h"
#include "fitting/fitfenster.h"
#include "fitting/fituebernahme.h"
#include "platform/scripted.h"
#include "platform/statereset.h"
#include "session/programm.h"

namespace qirv {
namespace {

// ---- the units --------------------------------------------------------------------

struct Einheit {
    const char* name;
    double kPa;  // kPa per unit
};
// The sweep's own table: the points are converted with it, the boxes judged by it.
constexpr Einheit Einheiten[] = {{"Pa", 1e-3}, {"kPa", 1},         {"bar", 100},     {"MPa", 1000},
                                 {"atm", 101.325}, {"mmHg", 0.1333224}, {"psi", 6.894757}};
constexpr int KPa = 1;
constexpr double Celsius = 273.15;

bool BarOderAtm(const std::string& n) { return n == "bar" || n == "atm"; }


// ---- a case -------------------------------------------------------------------------

// The first four with 7 or 14 points as ever; the next, 12 points from 0.8
// Tc, end nearer and nearer T(krit), so that an outcome that jumps between
// neighbouring ends shows. Then short blocks (5 or 8 points) over 0.1 or 0.3
// Tc from the triple point (the curve's lowest temperature), 0.4, 0.5 and
// 0.6 Tc, where the triple point lies farther and farther below them, and a
// published series from 0.55 to 0.98 Tc (12 points).
constexpr const char* Bereiche[] = {"Tt-0.5Tc",       "um Tb",          "nahe Tc",         "ganz",
                                    "0.8-0.90Tc",     "0.8-0.95Tc",     "0.8-0.98Tc",      "0.8-0.99Tc",
                                    "ab Tt +0.1Tc",   "ab Tt +0.3Tc",   "ab 0.4Tc +0.1Tc", "ab 0.4Tc +0.3Tc",
                                    "ab 0.5Tc +0.1Tc", "ab 0.5Tc +0.3Tc", "ab 0.6Tc +0.1Tc", "ab 0.6Tc +0.3Tc",
                                    "0.55-0.98Tc"};
constexpr int AnzahlBereiche = 17;
constexpr double BereichEnde[AnzahlBereiche] = {0.5, 0, 0.99, 0.99, 0.90, 0.95, 0.98, 0.99};
// The short blocks' start (parts of Tc, 0 the lowest temperature) and span.
constexpr int ErsterKurzerBereich = 8, Reihe = 16;
constexpr double KurzAb[8] = {0, 0, 0.4, 0.4, 0.5, 0.5, 0.6, 0.6};
constexpr double KurzSpanne[8] = {0.1, 0.3, 0.1, 0.3, 0.1, 0.3, 0.1, 0.3};
bool KurzerBereich(int b) { return b >= ErsterKurzerBereich && b < Reihe; }
constexpr const char* Gleichungen[] = {"ANTOINE", "FROST-KALKWARF", "WAGNER"};
constexpr int Slots[] = {4, 5, 8};

// WAGNER's critical data: the page's (the substance's, kPa and K), typed in
// the points' units, or typed in another unit beside right points.
enum class Kritisch { Seite, WiePunkte, TcrCelsius, PcrEinheit };

// Whose points: the substance's own; another substance's (in kPa and K);
// its own in kPa with one point ten times too large; its own in psi with
// one point in Pa.
enum class Familie { Eigene, Fremd, Mal10, PaUnterPsi };
constexpr const char* FamilieKurz[] = {"", " fremd", " ×10", " Pa/psi"};

struct Fall {
    int stoff = 0;             // index into the curves
    // The substance's data: as the database gives them, without the triple
    // point, with only the critical point (a user's own substance).
    int daten = 0;
    int druck = KPa;           // the points' unit of pressure
    bool celsius = false;      // the points' temperatures in degrees Celsius
    int bereich = 0;
    bool ln = true;            // the measure
    double streuung = 0;
    int gleichung = 0;         // index into Slots
    Kritisch kritisch = Kritisch::Seite;
    int pcrEinheit = KPa;      // WAGNER's pcr typed in this unit (Kritisch::PcrEinheit, WiePunkte)
    bool tcrCelsius = false;   // WAGNER's Tcr typed in degrees Celsius
    Familie familie = Familie::Eigene;
    int partner = -1;          // Familie::Fremd: whose points (index into the curves)
    int aus = 0;               // Mal10, PaUnterPsi: the stray point (0-based)
    bool Richtig() const {
        return familie == Familie::Eigene && druck == KPa && !celsius && pcrEinheit == KPa && !tcrCelsius;
    }
};

// What came of it.
struct Ergebnis {
    std::string start;      // "angeboten", "abgelehnt", "gewarnt: Einheit", "gewarnt"
    std::string uebernahme;  // "geschrieben", "gefragt", "abgelehnt", "" none
    std::string texte;       // the boxes' texts, for the findings
    std::string punkte;      // the points as typed, for --fall
    bool ziel = false;       // a wrong block the question must catch
    // Points in degrees Celsius that in K leave the substance's liquid range
    // and read as degrees Celsius lie in it: a warning at Start without °C.
    bool celsiusUngenannt = false;
    bool einheitFalsch = false, faktorFalsch = false;
    std::string warum;       // what was named wrong
    std::string genannt;     // the units and factors the boxes name, "-" none
    bool andererStoff = false;  // a box names another substance
    // Another substance's points that no unit reconciles, asked or refused
    // without naming another substance.
    bool stoffFehlt = false;
};

// ---- the substance's curve and data --------------------------------------------------

// ln(p/pc) = (Tc/T) sum N_i (1 - T/Tc)^e_i: a WAGNER block, or the
// ancillary equation of a reference equation of state.
struct Stoffkurve {
    std::string name;
    Stoff stoff;
    double Tc = 0, pc = 0, Tmin = 0;
    std::vector<std::pair<double, double>> glieder;  // N_i, e_i
    double operator()(double T) const {
        const double tau = 1 - T / Tc;
        double x = 0;
        for (const auto& [N, e] : glieder) x += N * std::pow(tau, e);
        return pc * std::exp(x * Tc / T);
    }
};

// Given as the program counts it, however small (propane's triple point at 1.72E-7 kPa).
bool Gegeben(double x) { return x > static_cast<double>(LeerWert); }

constexpr const char* DatenName[3] = {"", " (ohne Tripelpunkt)", " (nur kritische Daten)"};
constexpr const char* DatenKurz[3] = {"", " o.Tt", " nur krit."};
// The substance's data of the variant: 1 without the triple point, 2 with only T(krit) and p(krit).
void NurDaten(Stoff& s, int daten) {
    if (daten >= 1) s.Ttripel = s.ptripel = 0;
    if (daten == 2) s.Tsiede = 0;
}

// The range of true temperatures, K; nullopt where the curve has none so wide.
std::optional<std::pair<double, double>> TemperaturBereich(const Stoffkurve& k, const Stoff& s, int bereich) {
    const double Tt = Gegeben(s.Ttripel) ? s.Ttripel : 0;
    const double unten = std::max(k.Tmin, Tt), Tc = k.Tc, Tb = s.Tsiede;
    double a = 0, b = 0;
    switch (bereich) {
        case 0: a = unten, b = 0.5 * Tc; break;
        case 1:
            if (!Gegeben(Tb)) return std::nullopt;
            a = std::max(unten, 0.93 * Tb), b = std::min(0.98 * Tc, 1.07 * Tb);
            break;
        case 3: a = unten, b = 0.99 * Tc; break;
        case Reihe: a = std::max(unten, 0.55 * Tc), b = 0.98 * Tc; break;
        default:
            if (KurzerBereich(bereich)) {
                const int i = bereich - ErsterKurzerBereich;
                // A start below the lowest temperature is the block from there.
                if (KurzAb[i] > 0 && KurzAb[i] * Tc < unten) return std::nullopt;
                a = KurzAb[i] > 0 ? KurzAb[i] * Tc : unten, b = std::min(a + KurzSpanne[i] * Tc, 0.99 * Tc);
                break;
            }
            a = std::max(unten, 0.8 * Tc), b = BereichEnde[bereich] * Tc;
            break;
    }
    if (!(b > a + 5)) return std::nullopt;
    return std::pair{a, b};
}

// ---- driving the window ---------------------------------------------------------------

// A number as the window writes it (a comma where the system has one).
double ZahlAus(const std::string& t, size_t ab) {
    std::string z;
    for (size_t i = ab; i < t.size(); ++i) {
        const char c = t[i];
        if ((c >= '0' && c <= '9') || c == '-' || c == '+' || c == 'E' || c == 'e') {
            z += c;
        } else if (c == ',' || c == '.') {
            // A separator between digits only.
            if (i + 1 < t.size() && t[i + 1] >= '0' && t[i + 1] <= '9' && !z.empty()) z += '.';
            else break;
        } else {
            break;
        }
    }
    return std::strtod(z.c_str(), nullptr);
}

// Every number after each occurrence of `vor` in `t`.
std::vector<double> ZahlenNach(const std::string& t, const std::string& vor) {
    std::vector<double> v;
    for (size_t i = t.find(vor); i != std::string::npos; i = t.find(vor, i + 1)) v.push_back(ZahlAus(t, i + vor.size()));
    return v;
}

// The units of pressure named in `t` right after "in " (and "oder "), kPa left out.
std::set<std::string> EinheitenNach(const std::string& t, const std::string& vor) {
    std::set<std::string> namen;
    for (size_t i = t.find(vor); i != std::string::npos; i = t.find(vor, i + 1)) {
        size_t j = i + vor.size();
        for (;;) {
            size_t ende = j;
            while (ende < t.size() && std::isalpha(static_cast<unsigned char>(t[ende]))) ++ende;
            const std::string n = t.substr(j, ende - j);
            bool bekannt = false;
            for (const Einheit& e : Einheiten) bekannt = bekannt || n == e.name;
            if (!bekannt) break;
            if (n != "kPa") namen.insert(n);
            if (t.compare(ende, 6, " oder ") == 0) j = ende + 6;
            else break;
        }
    }
    return namen;
}

// What the boxes name about the points and the critical data.
struct Genannt {
    bool punkteCelsius = false;           // the points' temperatures as degrees Celsius
    bool druckUmrechnen = false;          // the points' pressures converted
    std::set<std::string> punkteDruck;    // the points' unit of pressure
    std::vector<double> punkteFaktor;     // "p/kPa = F * p", "y = y * W mit W = F"
    std::set<std::string> pcrEinheit;     // pcr's unit
    std::vector<double> pcrWert;          // "pcr = V" advised, kPa
    bool tcrCelsius = false;              // Tcr as degrees Celsius
    std::vector<double> tcrWert;          // "Tcr = V" advised, K
    bool irgendeine = false;              // a unit named or a conversion advised at all
};

void Lies(const std::string& t, Genannt& g) {
    std::istringstream zeilen(t);
    std::string z;
    while (std::getline(zeilen, z)) {
        if (!z.empty() && z.back() == '\r') z.pop_back();
        // The question's lines on the critical data name their units.
        if (z.rfind("   pcr = ", 0) == 0) {
            const std::set<std::string> n = EinheitenNach(z, "(wie in ");
            g.pcrEinheit.insert(n.begin(), n.end());
            continue;
        }
        if (z.rfind("   Tcr = ", 0) == 0) {
            g.tcrCelsius = g.tcrCelsius || z.find("°C statt K") != std::string::npos;
            continue;
        }
        // The question's lines on the curve and the points: "(wie mit p in bar und t in °C)".
        for (size_t i = z.find("(wie mit "); i != std::string::npos; i = z.find("(wie mit ", i + 1)) {
            const size_t e = z.find(')', i);
            const std::string teil = z.substr(i, e == std::string::npos ? std::string::npos : e - i);
            const std::set<std::string> n = EinheitenNach(teil, "p in ");
            g.punkteDruck.insert(n.begin(), n.end());
            if (teil.find("t in °C") != std::string::npos) g.punkteCelsius = true;
        }
        for (const char* marke : {"wohl in ", "wohl p in "}) {
            const std::set<std::string> n = EinheitenNach(z, marke);
            g.punkteDruck.insert(n.begin(), n.end());
        }
        for (const char* marke :
             {"Temperaturen der Messpunkte in K", "ihre Temperaturen in K", "(t/°C statt T/K)", "T/K = t/°C", "t in °C"})
            if (z.find(marke) != std::string::npos) g.punkteCelsius = true;
        if (z.find("Drücke der Messpunkte in kPa") != std::string::npos) g.druckUmrechnen = true;
        for (double f : ZahlenNach(z, "p/kPa = ")) g.punkteFaktor.push_back(f);
        for (double f : ZahlenNach(z, " * p oder ")) g.punkteFaktor.push_back(f);
        for (double f : ZahlenNach(z, "y = y * W mit W = ")) g.punkteFaktor.push_back(f);
        for (double f : ZahlenNach(z, "y = y * W mit W = 100 oder ")) g.punkteFaktor.push_back(f);
        for (double v : ZahlenNach(z, "pcr in kPa an (pcr = ")) g.pcrWert.push_back(v);
        for (double v : ZahlenNach(z, "Tcr in K an (Tcr = ")) g.tcrWert.push_back(v);
    }
    // "W = kPa je Einheit": no number.
    std::erase_if(g.punkteFaktor, [](double f) { return !(f > 0); });
    g.irgendeine = g.punkteCelsius || g.druckUmrechnen || !g.punkteDruck.empty() || !g.punkteFaktor.empty() ||
                   !g.pcrEinheit.empty() || !g.pcrWert.empty() || g.tcrCelsius || !g.tcrWert.empty();
}

bool Nahe(double a, double b, double rel) { return std::fabs(a - b) <= rel * std::fabs(b); }

// What the boxes name against the truth of the case.
void Beurteile(const Fall& c, const Genannt& g, const Stoff& s, double pcrGetippt, Ergebnis& e) {
    const std::string druck = Einheiten[c.druck].name;
    auto falsch = [&](const std::string& w) {
        e.einheitFalsch = true;
        e.warum += (e.warum.empty() ? "" : "; ") + w;
    };
    auto faktor = [&](const std::string& w) {
        e.faktorFalsch = true;
        e.warum += (e.warum.empty() ? "" : "; ") + w;
    };
    if (g.punkteCelsius && !c.celsius) falsch("°C genannt, Punkte in K");
    // A box that names a unit of the points or converts their pressures names °C too.
    if (c.celsius && !g.punkteCelsius && (g.druckUmrechnen || !g.punkteDruck.empty() || !g.punkteFaktor.empty()))
        falsch("°C nicht genannt");
    if (g.druckUmrechnen && c.druck == KPa) falsch("Drücke in kPa umzurechnen");
    if (!g.punkteDruck.empty()) {
        const bool paar = std::all_of(g.punkteDruck.begin(), g.punkteDruck.end(), BarOderAtm);
        if (!g.punkteDruck.count(druck) || (g.punkteDruck.size() > 1 && !paar)) {
            std::string n;
            for (const std::string& x : g.punkteDruck) n += x + " ";
            falsch("Punkte " + n + "statt " + druck);
        }
    }
    for (double f : g.punkteFaktor) {
        const bool eigen = Nahe(f, Einheiten[c.druck].kPa, 1e-3) ||
                           (BarOderAtm(druck) && (Nahe(f, 100, 1e-3) || Nahe(f, 101.325, 1e-3)));
        if (!eigen) faktor("Faktor " + std::to_string(f) + " statt " + std::to_string(Einheiten[c.druck].kPa));
    }
    if (!g.pcrEinheit.empty()) {
        const std::string p = Einheiten[c.pcrEinheit].name;
        const bool paar = std::all_of(g.pcrEinheit.begin(), g.pcrEinheit.end(), BarOderAtm);
        if (!g.pcrEinheit.count(p) || (g.pcrEinheit.size() > 1 && !paar)) falsch("pcr-Einheit falsch");
    }
    for (double v : g.pcrWert)
        if (!Nahe(v, pcrGetippt * Einheiten[c.pcrEinheit].kPa, 1e-2) && !Nahe(v, s.pkrit, 1e-3))
            faktor("pcr = " + std::to_string(v));
    if (g.tcrCelsius && !c.tcrCelsius) falsch("Tcr in °C genannt");
    for (double v : g.tcrWert)
        if (!c.tcrCelsius || !Nahe(v, s.Tkrit, 1e-3)) faktor("Tcr = " + std::to_string(v));
}

// Whether lo ... hi leaves the substance's liquid range by more than a
// kelvin, the rounding of a block's range (a fifth of T(krit) taken as the
// coldest liquid where no triple point is given).
bool Ausserhalb(const Stoff& s, double lo, double hi) {
    const bool Tt = Gegeben(s.Ttripel), Tc = Gegeben(s.Tkrit);
    if (Tt && lo < s.Ttripel - 1) return true;
    if (Tc && hi > s.Tkrit + 1) return true;
    return !Tt && Tc && lo < 0.2 * s.Tkrit;
}

// ---- the targets ----------------------------------------------------------------------------

// Whether T lies within the reach of points from lo to hi (as typed, read as
// kelvin): their span in 1/T widened by 1.5 times its width on either side,
// as far as the question carries the points' line towards T(b) and the
// triple point. Points at or below 0 K span nothing in 1/T: where they contain T.
bool InReichweite(double lo, double hi, double T) {
    if (!(lo > 0 && hi > lo)) return lo <= T && T <= hi;
    const double u = 1 / T, kalt = 1 / lo, warm = 1 / hi, breite = kalt - warm;
    return warm - 1.5 * breite <= u && u <= kalt + 1.5 * breite;
}

struct Gegebener {
    double T, p;  // K, kPa
};
// T(b), the triple point and the critical point, each where the substance gives it.
std::vector<Gegebener> GegebeneWerte(const Stoff& s) {
    std::vector<Gegebener> v;
    if (Gegeben(s.Tsiede)) v.push_back({s.Tsiede, 101.325});
    if (Gegeben(s.Ttripel) && Gegeben(s.ptripel)) v.push_back({s.Ttripel, s.ptripel});
    if (Gegeben(s.Tkrit) && Gegeben(s.pkrit)) v.push_back({s.Tkrit, s.pkrit});
    return v;
}

// Whether a wrong block's points reach a given T(b), triple point or T(krit),
// or leave the substance's liquid range (a fifth of T(krit) taken as the
// coldest liquid where no triple point is given).
bool Ziel(const Stoff& s, double lo, double hi) {
    for (const Gegebener& g : GegebeneWerte(s))
        if (InReichweite(lo, hi, g.T)) return true;
    return Ausserhalb(s, lo, hi);
}

// The block's points as typed, x and y, and their span in x.
struct Block {
    XYPunkte xy = XYPunkte(1);
    std::vector<double> x, y;
    double lo = HUGE_VAL, hi = -HUGE_VAL;
};

// Another substance's points (in kPa and K): a target where they leave the
// substance's liquid range, or where their straight line in 1/T (least
// squares over all of them) misses a given value within their reach by more
// than a factor of 4, farther than a curve's bend carries such a line.
bool FremdZiel(const Stoff& s, const Block& b) {
    if (Ausserhalb(s, b.lo, b.hi)) return true;
    double su = 0, sl = 0, suu = 0, sul = 0;
    const double n = static_cast<double>(b.x.size());
    for (size_t i = 0; i < b.x.size(); ++i) {
        const double u = 1 / b.x[i], l = std::log(b.y[i]);
        su += u, sl += l, suu += u * u, sul += u * l;
    }
    const double steigung = (n * sul - su * sl) / (n * suu - su * su), achse = (sl - steigung * su) / n;
    for (const Gegebener& g : GegebeneWerte(s))
        if (InReichweite(b.lo, b.hi, g.T) && std::fabs(achse + steigung / g.T - std::log(g.p)) > std::log(4.0))
            return true;
    return false;
}

// A reading of typed points: temperatures as degrees Celsius or not, and a unit of pressure.
struct Lesart {
    bool celsius;
    int druck;
};
// The readings (K or degrees Celsius, each unit of the table) under which
// every point lies in the substance's liquid range and agrees with its curve
// within a factor of 1.5: the points scatter by 3 per cent at most, the units
// lie a factor of 6.9 apart or more (but bar and atm, which agree together).
std::vector<Lesart> Lesarten(const Block& b, const Stoffkurve& k, const Stoff& s) {
    const double unten = Gegeben(s.Ttripel) ? s.Ttripel : 0.2 * k.Tc;
    std::vector<Lesart> v;
    for (const bool celsius : {false, true})
        for (int d = 0; d < static_cast<int>(std::size(Einheiten)); ++d) {
            bool alle = true;
            for (size_t i = 0; i < b.x.size() && alle; ++i) {
                const double T = b.x[i] + (celsius ? Celsius : 0), p = b.y[i] * Einheiten[d].kPa;
                const double kurve = T >= k.Tc ? k.pc : k(T);
                alle = T >= unten - 1 && T <= k.Tc + 1 && p > 0 && std::fabs(std::log(p / kurve)) <= std::log(1.5);
            }
            if (alle) v.push_back({celsius, d});
        }
    return v;
}

// What the boxes name about points that are another substance's or hold a
// stray point: only what one of the readings supports.
void BeurteileGestuetzt(const Genannt& g, const std::vector<Lesart>& l, Ergebnis& e) {
    auto falsch = [&](bool& art, const std::string& w) {
        art = true;
        e.warum += (e.warum.empty() ? "" : "; ") + w;
    };
    auto eine = [&](auto passt) { return std::any_of(l.begin(), l.end(), passt); };
    if (g.punkteCelsius && !eine([](const Lesart& r) { return r.celsius; }))
        falsch(e.einheitFalsch, "°C genannt, keine Lesart in °C passt");
    for (const std::string& n : g.punkteDruck)
        if (!eine([&](const Lesart& r) { return n == Einheiten[r.druck].name; }))
            falsch(e.einheitFalsch, "p in " + n + " genannt, keine Lesart damit passt");
    if (g.druckUmrechnen && !eine([](const Lesart& r) { return r.druck != KPa; }))
        falsch(e.einheitFalsch, "Drücke umzurechnen, keine Lesart passt");
    if (!g.pcrEinheit.empty() || g.tcrCelsius) falsch(e.einheitFalsch, "kritische Daten umzurechnen");
    for (double f : g.punkteFaktor)
        if (!eine([&](const Lesart& r) { return Nahe(f, Einheiten[r.druck].kPa, 1e-3); }))
            falsch(e.faktorFalsch, "Faktor " + std::to_string(f) + ", keine Lesart damit passt");
}

// The units and factors the boxes name, for the record.
std::string GenanntText(const Genannt& g, bool andererStoff) {
    std::ostringstream o;
    if (g.punkteCelsius) o << " °C";
    for (const std::string& n : g.punkteDruck) o << ' ' << n;
    if (g.druckUmrechnen) o << " p-umrechnen";
    std::set<std::string> faktoren;
    for (double f : g.punkteFaktor) {
        char z[32];
        std::snprintf(z, sizeof z, "F=%.6g", f);
        faktoren.insert(z);
    }
    for (const std::string& f : faktoren) o << ' ' << f;
    for (const std::string& n : g.pcrEinheit) o << " pcr:" << n;
    if (g.tcrCelsius) o << " Tcr:°C";
    if (andererStoff) o << " Stoff";
    const std::string t = o.str();
    return t.empty() ? "-" : t.substr(1);
}

bool NenntAnderenStoff(const std::string& texte) {
    for (const char* marke : {"anderen Stoff", "anderer Stoff", "Stoffwahl"})
        if (texte.find(marke) != std::string::npos) return true;
    return false;
}

// ---- a case's run ---------------------------------------------------------------------------

// 7 points around T(b) put the middle one at T(b), where a stray one tells most.
int ZahlDerPunkte(const Fall& c) {
    if (c.familie == Familie::Mal10 || c.familie == Familie::PaUnterPsi) return 7;
    const bool wenige = c.streuung == 0 || c.streuung == 0.02;
    if (KurzerBereich(c.bereich)) return wenige ? 5 : 8;
    if (c.familie == Familie::Fremd || c.bereich >= 4) return 12;
    return wenige ? 7 : 14;
}

// The points over `bereich` from `quelle`'s curve, scattered, in the case's units.
Block Punkte(const Fall& c, const Stoffkurve& quelle, std::pair<double, double> bereich, unsigned saat) {
    Block b;
    const int n = ZahlDerPunkte(c);
    std::mt19937 zufall(saat);
    for (int i = 0; i < n; ++i) {
        const double T = bereich.first + (bereich.second - bereich.first) * i / (n - 1);
        // Box and Muller, the same with every standard library.
        const double u = (zufall() + 0.5) / 4294967296.0, v = (zufall() + 0.5) / 4294967296.0;
        const double normal = std::sqrt(-2 * std::log(u)) * std::cos(2 * std::numbers::pi * v);
        const double p = quelle(T) * (1 + c.streuung * normal);
        double y = p / Einheiten[c.druck].kPa;
        if (c.familie == Familie::Mal10 && i == c.aus) y *= 10;
        if (c.familie == Familie::PaUnterPsi && i == c.aus) y = p / Einheiten[0].kPa;
        b.xy.push_back({static_cast<float>(T - (c.celsius ? Celsius : 0)), static_cast<float>(y)});
        b.x.push_back(b.xy.back().x);
        b.y.push_back(b.xy.back().y);
        b.lo = std::min(b.lo, b.x.back());
        b.hi = std::max(b.hi, b.x.back());
    }
    return b;
}

// Start in the window and, where it offers the fit, "Parameter übernehmen";
// what the boxes said into e and what they named into g. Returns pcr as typed.
double Fahre(const Fall& c, const Stoff& stoff, const XYPunkte& punkte, platform::ScriptedServices& svc, Ergebnis& e,
             Genannt& g) {
    AktStoff = stoff;
    Fit = FitZustand{};
    FitAnsicht a;
    Fit.FitModell = 0;
    FitFensterLaden(a);
    UebergabeXYVorbereiten(a, punkte);
    FitFensterAktiviert(a);
    SSTab1_Wechsel(a, 1);
    const int slot = Slots[c.gleichung];
    optFit_Click(a, slot);
    optLogFit_Click(a, c.ln ? 1 : 0);
    double pcrGetippt = stoff.pkrit;
    if (slot == 8) {
        const double Tcr = stoff.Tkrit - (c.tcrCelsius ? Celsius : 0);
        pcrGetippt = stoff.pkrit / Einheiten[c.pcrEinheit].kPa;
        a.Zeilen[4].txtStart.Text = StartText(Tcr);
        a.Zeilen[5].txtStart.Text = StartText(pcrGetippt);
    }
    svc.msg.shown.clear();
    svc.msg.answers.clear();
    platform::NeueFragerunde();
    cmdStart_Click(a);
    for (const platform::ShownMessage& m : svc.msg.shown) {
        e.texte += "[" + m.title + "] " + m.text + "\n";
        if (m.title == "Warnung" || m.title == "Ausführung nicht möglich") Lies(m.text, g);
    }
    if (!a.cmdApply.Frei) {
        bool abgelehnt = false;
        for (const platform::ShownMessage& m : svc.msg.shown) abgelehnt = abgelehnt || m.title == "Ausführung nicht möglich";
        e.start = abgelehnt ? "abgelehnt" : g.irgendeine ? "gewarnt: Einheit" : "gewarnt";
        return pcrGetippt;
    }
    e.start = "angeboten";
    svc.msg.shown.clear();
    cmdApply_Click(slot, 0);
    for (const platform::ShownMessage& m : svc.msg.shown) {
        e.texte += "[" + m.title + "] " + m.text + "\n";
        if (m.title == "Parameterübernahme OK") e.uebernahme = "geschrieben";
        if (m.title == "Ausführung nicht möglich") e.uebernahme = "abgelehnt";
        if (m.title == "Warnung" && e.uebernahme.empty()) {
            e.uebernahme = "gefragt";
            Lies(m.text, g);
        }
    }
    return pcrGetippt;
}

Ergebnis Fuehre(const Fall& c, const std::vector<Stoffkurve>& kurven, platform::ScriptedServices& svc, unsigned saat) {
    Ergebnis e;
    const Stoffkurve& k = kurven[c.stoff];
    Stoff stoff = k.stoff;
    NurDaten(stoff, c.daten);
    const bool fremd = c.familie == Familie::Fremd;
    const Stoffkurve& quelle = fremd ? kurven[c.partner] : k;
    const Block b = Punkte(c, quelle, *TemperaturBereich(quelle, fremd ? quelle.stoff : stoff, c.bereich), saat);
    if (fremd) e.ziel = FremdZiel(stoff, b);
    else if (c.familie == Familie::PaUnterPsi) e.ziel = Ziel(stoff, b.lo, b.hi);
    else if (c.familie == Familie::Eigene)
        e.ziel = !c.Richtig() && (Ziel(stoff, b.lo, b.hi) || (c.gleichung == 2 && (c.tcrCelsius || c.pcrEinheit != KPa)));
    const bool celsiusErkennbar =
        c.celsius && Ausserhalb(stoff, b.lo, b.hi) && !Ausserhalb(stoff, b.lo + Celsius, b.hi + Celsius);

    for (size_t i = 0; i < b.x.size(); ++i) {
        char z[64];
        std::snprintf(z, sizeof z, "%s%.9g %.9g", i ? "; " : "", b.x[i], b.y[i]);
        e.punkte += z;
    }
    const Stoff vorher = AktStoff;
    Genannt g;
    const double pcrGetippt = Fahre(c, stoff, b.xy, svc, e, g);
    AktStoff = vorher;
    e.andererStoff = NenntAnderenStoff(e.texte);
    e.genannt = GenanntText(g, e.andererStoff);
    if (c.familie == Familie::Eigene) {
        Beurteile(c, g, stoff, pcrGetippt, e);
        e.celsiusUngenannt = celsiusErkennbar && e.start == "gewarnt" && !g.punkteCelsius;
        return e;
    }
    const std::vector<Lesart> lesarten = Lesarten(b, k, stoff);
    BeurteileGestuetzt(g, lesarten, e);
    // Where a box gives advice: the question, or a unit or conversion named
    // (a Start that cannot evaluate the model advises other start values only).
    e.stoffFehlt = fremd && lesarten.empty() && (e.uebernahme == "gefragt" || g.irgendeine) && !e.andererStoff;
    if (e.stoffFehlt) e.warum += (e.warum.empty() ? "" : "; ") + std::string("anderer Stoff nicht genannt");
    return e;
}

// ---- the record of a case ---------------------------------------------------------------

// One case as the record holds it, and the tables count it: tab-separated
// key, class, range, outcome, named units, then the table's rows and the marks.
struct Satz {
    std::string schluessel, klasse, bereich, ausgang, genannt, einheit, gleichung, kritisch, merkmale;
    bool Hat(char m) const { return merkmale.find(m) != std::string::npos; }
    std::string Zeile() const {
        return schluessel + '\t' + klasse + '\t' + bereich + '\t' + ausgang + '\t' + genannt + '\t' + einheit + '\t' +
               gleichung + '\t' + kritisch + '\t' + merkmale;
    }
    static std::optional<Satz> Aus(const std::string& z) {
        std::vector<std::string> f;
        std::istringstream s(z);
        for (std::string t; std::getline(s, t, '\t');) f.push_back(t);
        if (f.size() != 9) return std::nullopt;
        return Satz{f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7], f[8]};
    }
};

// The outcome: "geschrieben", "gefragt", "abgelehnt" by the take-over, "ohne"
// (no box), or Start's: "Start-abgelehnt", "Start-Einheit" (warned of a unit), "Start-gewarnt".
std::string Ausgang(const Ergebnis& e) {
    if (e.start == "abgelehnt") return "Start-abgelehnt";
    if (e.start == "gewarnt: Einheit") return "Start-Einheit";
    if (e.start == "gewarnt") return "Start-gewarnt";
    return e.uebernahme.empty() ? "ohne" : e.uebernahme;
}

std::string Schluessel(const Fall& c, const std::vector<Stoffkurve>& kurven) {
    const Stoffkurve& k = kurven[c.stoff];
    std::ostringstream o;
    o << k.name << DatenName[c.daten] << ", " << Bereiche[c.bereich] << ", p in " << Einheiten[c.druck].name
      << (c.celsius ? ", t in °C" : ", T in K") << ", " << Gleichungen[c.gleichung] << (c.ln ? ", ln" : ", y")
      << ", Streuung " << c.streuung;
    if (Slots[c.gleichung] == 8)
        o << ", Tcr in " << (c.tcrCelsius ? "°C" : "K") << ", pcr in " << Einheiten[c.pcrEinheit].name;
    if (c.familie == Familie::Fremd) o << ", Punkte von " << kurven[c.partner].name;
    if (c.familie == Familie::Mal10) o << ", Punkt " << c.aus + 1 << " mal 10";
    if (c.familie == Familie::PaUnterPsi) o << ", Punkt " << c.aus + 1 << " in Pa";
    return o.str();
}

Satz SatzDes(const Fall& c, const Ergebnis& e, const std::vector<Stoffkurve>& kurven) {
    Satz s;
    s.schluessel = Schluessel(c, kurven);
    s.klasse = c.Richtig() ? "richtig" : e.ziel ? "Ziel" : "kein Ziel";
    s.bereich = std::string(Bereiche[c.bereich]) + DatenKurz[c.daten] + FamilieKurz[static_cast<int>(c.familie)];
    s.ausgang = Ausgang(e);
    s.genannt = e.genannt;
    s.einheit = std::string(Einheiten[c.druck].name) + (c.celsius ? ", °C" : ", K") +
                FamilieKurz[static_cast<int>(c.familie)];
    s.gleichung = std::string(Gleichungen[c.gleichung]) + (c.ln ? ", ln" : ", y");
    s.kritisch = Slots[c.gleichung] == 8 ? std::string("Tcr ") + (c.tcrCelsius ? "°C" : "K") + ", pcr " +
                                               Einheiten[c.pcrEinheit].name
                                         : "-";
    const std::pair<char, bool> marken[] = {{'Z', e.ziel},           {'E', e.einheitFalsch}, {'F', e.faktorFalsch},
                                            {'C', e.celsiusUngenannt}, {'S', e.andererStoff},  {'X', e.stoffFehlt}};
    for (const auto& [m, an] : marken)
        if (an) s.merkmale += m;
    if (s.merkmale.empty()) s.merkmale = "-";
    return s;
}

// Whether a case misses a target.
bool Verfehlt(const Satz& s) {
    const bool richtigAbgelehnt =
        s.ausgang == "abgelehnt" || s.ausgang == "Start-Einheit" || s.ausgang == "Start-abgelehnt";
    return (s.klasse == "richtig" && richtigAbgelehnt) || (s.klasse == "Ziel" && s.ausgang == "geschrieben") ||
           s.Hat('E') || s.Hat('F') || s.Hat('C') || s.Hat('X');
}

// ---- the tables -------------------------------------------------------------------------

struct Zeile {
    long richtig = 0, richtigAbgelehnt = 0, richtigGefragt = 0, richtigNichtAngeboten = 0;
    long falsch = 0, ziele = 0, zielUngefragt = 0, falschGefragt = 0, falschUngefragt = 0, falschNichtAngeboten = 0;
    long einheitFalsch = 0, faktorFalsch = 0, celsiusUngenannt = 0, stoffFehlt = 0;
    void Zaehle(const Satz& s) {
        const bool geschrieben = s.ausgang == "geschrieben", start = s.ausgang.rfind("Start-", 0) == 0;
        if (s.klasse == "richtig") {
            ++richtig;
            // Refused: by the take-over, or the window's unit check warned the fit off.
            if (s.ausgang == "abgelehnt" || s.ausgang == "Start-Einheit" || s.ausgang == "Start-abgelehnt")
                ++richtigAbgelehnt;
            else if (s.ausgang == "gefragt") ++richtigGefragt;
            else if (start) ++richtigNichtAngeboten;
        } else {
            const bool ziel = s.klasse == "Ziel";
            ++falsch;
            ziele += ziel;
            zielUngefragt += ziel && geschrieben;
            falschUngefragt += geschrieben;
            falschGefragt += s.ausgang == "gefragt";
            falschNichtAngeboten += start;
        }
        einheitFalsch += s.Hat('E');
        faktorFalsch += s.Hat('F');
        celsiusUngenannt += s.Hat('C');
        stoffFehlt += s.Hat('X');
    }
    void Dazu(const Zeile& z) {
        richtig += z.richtig, richtigAbgelehnt += z.richtigAbgelehnt, richtigGefragt += z.richtigGefragt;
        richtigNichtAngeboten += z.richtigNichtAngeboten, falsch += z.falsch, ziele += z.ziele;
        zielUngefragt += z.zielUngefragt, falschUngefragt += z.falschUngefragt, falschGefragt += z.falschGefragt;
        falschNichtAngeboten += z.falschNichtAngeboten, einheitFalsch += z.einheitFalsch;
        faktorFalsch += z.faktorFalsch, celsiusUngenannt += z.celsiusUngenannt, stoffFehlt += z.stoffFehlt;
    }
};

// A field width in bytes that pads `text` to `spalten` characters (°C is one character in two bytes).
int Breite(const std::string& text, int spalten) {
    int zusatz = 0;
    for (const char c : text) zusatz += (static_cast<unsigned char>(c) & 0xC0) == 0x80;
    return spalten + zusatz;
}

void DruckeZeile(const std::string& name, const Zeile& z) {
    std::printf("%-*s %7ld %6ld %6ld %6ld | %7ld %6ld %7ld %7ld %7ld %7ld | %6ld %6ld %6ld %6ld\n", Breite(name, 26),
                name.c_str(), z.richtig, z.richtigAbgelehnt, z.richtigGefragt, z.richtigNichtAngeboten, z.falsch,
                z.ziele, z.zielUngefragt, z.falschUngefragt, z.falschGefragt, z.falschNichtAngeboten, z.einheitFalsch,
                z.faktorFalsch, z.celsiusUngenannt, z.stoffFehlt);
}

void Drucke(const std::string& titel, const std::map<std::string, Zeile>& zeilen) {
    std::printf("\n%s\n", titel.c_str());
    std::printf("%-26s %7s %6s %6s %6s | %7s %6s %7s %7s %7s %7s | %6s %6s %6s %6s\n", "", "richtig", "abgel.", "gefr.",
                "n.ang.", "falsch", "Ziele", "Z.unge", "ungefr", "gefragt", "n.ang.", "Einh.f", "Fakt.f", "°C.fehlt",
                "Stoff.f");
    Zeile summe;
    for (const auto& [name, z] : zeilen) {
        DruckeZeile(name, z);
        summe.Dazu(z);
    }
    DruckeZeile("Summe", summe);
}

// Whether a record's points are the substance's own (in any unit).
bool EigenePunkte(const Satz& s) {
    for (const char* f : FamilieKurz)
        if (*f && s.bereich.find(f) != std::string::npos) return false;
    return true;
}

// Per range: the targets, those written unasked by equation, the right
// blocks asked or refused, the wrong namings, and the boxes that name another
// substance for the substance's own points.
struct Spalten {
    long ziele = 0, unge[3] = {0, 0, 0}, richtig = 0, richtigGefragt = 0, richtigAbgelehnt = 0, einheit = 0,
         faktor = 0, stoff = 0, eigeneStoff = 0;
    long Unge() const { return unge[0] + unge[1] + unge[2]; }
};

template <class Saetze>
std::map<std::string, Spalten> NachBereich(const Saetze& saetze, const Satz& (*satz)(const typename Saetze::value_type&)) {
    std::map<std::string, Spalten> nach;
    for (const auto& x : saetze) {
        const Satz& s = satz(x);
        Spalten& z = nach[s.bereich];
        int gl = 0;
        while (gl < 2 && s.gleichung.rfind(Gleichungen[gl], 0) != 0) ++gl;
        z.ziele += s.klasse == "Ziel";
        z.unge[gl] += s.klasse == "Ziel" && s.ausgang == "geschrieben";
        z.richtig += s.klasse == "richtig";
        z.richtigGefragt += s.klasse == "richtig" && s.ausgang == "gefragt";
        z.richtigAbgelehnt += s.klasse == "richtig" && (s.ausgang == "abgelehnt" || s.ausgang == "Start-Einheit" ||
                                                        s.ausgang == "Start-abgelehnt");
        z.einheit += s.Hat('E'), z.faktor += s.Hat('F'), z.stoff += s.Hat('X');
        z.eigeneStoff += EigenePunkte(s) && s.Hat('S');
    }
    return nach;
}

const Satz& SatzSelbst(const Satz& s) { return s; }
const Satz& SatzDesPaars(const std::pair<const std::string, Satz>& p) { return p.second; }

void DruckeZusammenfassung(const std::vector<Satz>& saetze) {
    const std::map<std::string, Spalten> nach = NachBereich(saetze, SatzSelbst);
    std::printf("\nZusammenfassung nach Bereich: Ziele, davon ohne Frage geschrieben (gesamt, ANTOINE, FROST-KALKWARF, "
                "WAGNER), richtige gefragt und abgelehnt, Einheit falsch genannt, Faktor falsch, anderer Stoff nicht "
                "genannt, anderer Stoff genannt für die eigenen Punkte des Stoffs\n");
    std::printf("%-26s %6s %7s %6s %6s %6s | %7s %6s %6s | %6s %6s %7s %7s\n", "", "Ziele", "Z.unge", "ANT", "FROST",
                "WAG", "richtig", "gefr.", "abgel.", "Einh.f", "Fakt.f", "Stoff.f", "Stoff.e");
    for (const auto& [name, z] : nach)
        std::printf("%-*s %6ld %7ld %6ld %6ld %6ld | %7ld %6ld %6ld | %6ld %6ld %7ld %7ld\n", Breite(name, 26),
                    name.c_str(), z.ziele, z.Unge(), z.unge[0], z.unge[1], z.unge[2], z.richtig, z.richtigGefragt,
                    z.richtigAbgelehnt, z.einheit, z.faktor, z.stoff, z.eigeneStoff);
}

void DruckeTabellen(const std::vector<Satz>& saetze, long stoffe, bool kurz) {
    std::map<std::string, Zeile> nachEinheit, nachGleichung, nachBereich, nachKritisch;
    for (const Satz& s : saetze) {
        nachEinheit[s.einheit].Zaehle(s);
        nachGleichung[s.gleichung].Zaehle(s);
        nachBereich[s.bereich].Zaehle(s);
        if (s.kritisch != "-") nachKritisch[s.kritisch].Zaehle(s);
    }
    std::printf("%zu Fälle, %ld Stoffe%s\n", saetze.size(), stoffe, kurz ? " (Auswahl)" : "");
    std::printf("richtig: Punkte in kPa und K (WAGNER: Tcr und pcr in K und kPa); abgel.: abgelehnt oder vom Fenster "
                "als andere Einheit gewarnt; gefr.: gefragt; n.ang.: Fitting nicht angeboten\n"
                "Ziele: falsche Blöcke, deren Punkte T(b), Tripelpunkt oder T(krit) in ihrer Reichweite haben (ihre "
                "Spanne in 1/T um das 1,5fache ihrer Breite zu beiden Seiten verlängert) oder den "
                "Flüssigkeitsbereich verlassen; Z.unge: davon ohne Frage geschrieben; ungefr: falsche ohne Frage "
                "geschrieben\nEinh.f: eine Einheit falsch genannt; Fakt.f: ein Faktor falsch angeboten; °C.fehlt: "
                "Punkte in °C, die in K den Flüssigkeitsbereich verlassen, in °C nicht, und deren Warnung beim Start "
                "°C nicht nennt; Stoff.f: Punkte eines anderen Stoffs, die keine Einheit mit dem Stoff versöhnt, "
                "ohne Hinweis auf einen anderen Stoff gefragt oder abgelehnt\n"
                "fremd: Punkte eines anderen Stoffs; ×10: ein Punkt zehnfach; Pa/psi: ein Punkt in Pa unter Punkten "
                "in psi\n");
    Drucke("nach Einheit der Punkte", nachEinheit);
    Drucke("nach Gleichung und Maß", nachGleichung);
    Drucke("nach Bereich", nachBereich);
    Drucke("WAGNER nach kritischen Daten", nachKritisch);
    DruckeZusammenfassung(saetze);
}

// ---- comparing two records --------------------------------------------------------------

std::optional<std::map<std::string, Satz>> LiesProtokoll(const std::string& datei) {
    std::ifstream f(datei);
    if (!f) return std::nullopt;
    std::map<std::string, Satz> m;
    for (std::string z; std::getline(f, z);)
        if (const std::optional<Satz> s = Satz::Aus(z)) m[s->schluessel] = *s;
    return m;
}

void DruckeUebergaenge(const std::string& titel, const std::map<std::string, std::map<std::string, long>>& nach) {
    std::printf("\n%s\n", titel.c_str());
    for (const auto& [gruppe, uebergaenge] : nach) {
        std::printf("  %s:", gruppe.c_str());
        for (const auto& [u, n] : uebergaenge) std::printf("  %s %ld", u.c_str(), n);
        std::printf("\n");
    }
}

// The summary by range of both records side by side, "A → B": targets,
// targets written unasked, right blocks asked or refused, units named wrong,
// another substance named for the substance's own points.
void DruckeBereicheVorherNachher(const std::map<std::string, Satz>& a, const std::map<std::string, Satz>& b) {
    const std::map<std::string, Spalten> va = NachBereich(a, SatzDesPaars), nb = NachBereich(b, SatzDesPaars);
    std::printf("\nNach Bereich, vorher → nachher: Ziele | ohne Frage geschrieben | richtige | davon gefragt oder "
                "abgelehnt | Einheit falsch | anderer Stoff für eigene Punkte\n");
    Spalten sa, sb;
    auto zeile = [](const std::string& name, const Spalten& x, const Spalten& y) {
        std::printf("%-*s %6ld→%-6ld | %5ld→%-5ld | %6ld→%-6ld | %4ld→%-4ld | %4ld→%-4ld | %5ld→%-5ld\n",
                    Breite(name, 26), name.c_str(), x.ziele, y.ziele, x.Unge(), y.Unge(), x.richtig, y.richtig,
                    x.richtigGefragt + x.richtigAbgelehnt, y.richtigGefragt + y.richtigAbgelehnt, x.einheit,
                    y.einheit, x.eigeneStoff, y.eigeneStoff);
    };
    std::set<std::string> namen;
    for (const auto& [n, z] : va) namen.insert(n);
    for (const auto& [n, z] : nb) namen.insert(n);
    for (const std::string& n : namen) {
        const Spalten x = va.count(n) ? va.at(n) : Spalten{}, y = nb.count(n) ? nb.at(n) : Spalten{};
        zeile(n, x, y);
        for (Spalten* s : {&sa, &sb}) {
            const Spalten& q = s == &sa ? x : y;
            s->ziele += q.ziele, s->richtig += q.richtig, s->richtigGefragt += q.richtigGefragt;
            s->richtigAbgelehnt += q.richtigAbgelehnt, s->einheit += q.einheit, s->eigeneStoff += q.eigeneStoff;
            for (int i = 0; i < 3; ++i) s->unge[i] += q.unge[i];
        }
    }
    zeile("Summe", sa, sb);
}

// The cases of both records whose outcome or named units differ, grouped by
// class and by range, then every case asked (or refused) in A and written in
// B, and every right block B asks or refuses.
int Vergleiche(const std::string& da, const std::string& db) {
    const auto a = LiesProtokoll(da), b = LiesProtokoll(db);
    if (!a || !b) {
        std::fprintf(stderr, "%s cannot be read\n", (!a ? da : db).c_str());
        return 2;
    }
    std::map<std::string, std::map<std::string, long>> nachKlasse, nachBereich, nennungen;
    std::vector<std::string> zuGeschrieben, richtigGefragt;
    long gemeinsam = 0, nurA = 0;
    for (const auto& [k, sa] : *a) {
        const auto it = b->find(k);
        if (it == b->end()) {
            ++nurA;
            continue;
        }
        ++gemeinsam;
        const Satz& sb = it->second;
        if (sa.ausgang != sb.ausgang) {
            const std::string u = sa.ausgang + "→" + sb.ausgang;
            ++nachKlasse[sb.klasse][u], ++nachBereich[sb.bereich][u];
            if (sb.ausgang == "geschrieben") zuGeschrieben.push_back(k + " (" + sb.klasse + "): " + u);
        }
        if (sa.genannt != sb.genannt) {
            ++nachKlasse[sb.klasse]["Nennung geändert"], ++nachBereich[sb.bereich]["Nennung geändert"];
            ++nennungen[sb.klasse][sa.genannt + " → " + sb.genannt];
        }
        if (sb.klasse == "richtig" && (sb.ausgang == "gefragt" || sb.ausgang == "abgelehnt" ||
                                       sb.ausgang == "Start-Einheit" || sb.ausgang == "Start-abgelehnt"))
            richtigGefragt.push_back(k + ": " + sa.ausgang + " → " + sb.ausgang);
    }
    std::printf("%s: %zu Fälle, %s: %zu Fälle, gemeinsam %ld, nur in %s %ld, nur in %s %zu\n", da.c_str(), a->size(),
                db.c_str(), b->size(), gemeinsam, da.c_str(), nurA, db.c_str(), b->size() - gemeinsam);
    DruckeBereicheVorherNachher(*a, *b);
    DruckeUebergaenge("Übergänge nach Klasse", nachKlasse);
    DruckeUebergaenge("Übergänge nach Bereich", nachBereich);
    DruckeUebergaenge("Nennungen vorher → nachher", nennungen);
    std::printf("\nVorher nicht geschrieben, nachher geschrieben: %zu\n", zuGeschrieben.size());
    for (const std::string& z : zuGeschrieben) std::printf("  %s\n", z.c_str());
    std::printf("\nRichtige Blöcke nachher gefragt oder abgelehnt: %zu\n", richtigGefragt.size());
    for (const std::string& z : richtigGefragt) std::printf("  %s\n", z.c_str());
    return 0;
}

// ---- the cases ----------------------------------------------------------------------------

struct Auswahl {
    bool kurz = false;
    std::set<int> bereiche;  // empty: every range
    bool Mit(int b) const { return bereiche.empty() || bereiche.count(b); }
};

// A case's equations: each in both measures; WAGNER with the substance's own
// points also with its critical data typed in the points' units, and right
// points beside Tcr in °C or pcr in another unit. FROST-KALKWARF's five
// parameters need more than five points (Start refuses them, rightly).
void MitGleichungen(Fall c, const std::vector<int>& drucke, std::vector<Fall>& faelle) {
    for (const bool ln : {true, false})
        for (int gl = 0; gl < 3; ++gl) {
            if (Slots[gl] == 5 && ZahlDerPunkte(c) <= 5) continue;
            std::vector<std::pair<bool, int>> kritisch = {{false, KPa}};
            if (Slots[gl] == 8 && c.familie == Familie::Eigene) {
                const bool richtig = c.druck == KPa && !c.celsius;
                if (!richtig) kritisch.push_back({c.celsius, c.druck});
                if (richtig) {
                    kritisch.push_back({true, KPa});
                    for (const int p : drucke)
                        if (p != KPa) kritisch.push_back({false, p});
                }
            }
            for (const auto& [tcrC, pcrE] : kritisch) {
                c.ln = ln, c.gleichung = gl, c.tcrCelsius = tcrC, c.pcrEinheit = pcrE;
                faelle.push_back(c);
            }
        }
}

// The substance's own points: every unit, range and scatter, with its data
// whole, without the triple point and with only the critical point.
void EigeneFaelle(int stoff, const Stoffkurve& k, const Auswahl& w, std::vector<Fall>& faelle) {
    std::vector<double> streuungen = {0, 0.01, 0.02, 0.03};
    std::vector<int> drucke = {0, 1, 2, 3, 4, 5, 6};
    if (w.kurz) {
        streuungen = {0, 0.03};
        drucke = {KPa, 2, 3, 6};
    }
    for (int daten = 0; daten < 3; ++daten) {
        if (daten == 1 && (w.kurz || !Gegeben(k.stoff.Ttripel))) continue;
        if (daten == 2 && w.kurz) continue;
        Stoff s = k.stoff;
        NurDaten(s, daten);
        for (int bereich = 0; bereich < AnzahlBereiche; ++bereich) {
            // The subset: of the new ends only 0.90 and 0.98 Tc, the latter just below the 0.99 of "nahe Tc";
            // of the short blocks those from 0.4 Tc over 0.1 Tc and from the triple point over 0.3 Tc.
            if (w.kurz && (bereich == 5 || bereich == 7 || (KurzerBereich(bereich) && bereich != 9 && bereich != 10)))
                continue;
            if (!w.Mit(bereich) || !TemperaturBereich(k, s, bereich)) continue;
            for (const int druck : drucke)
                for (const bool celsius : {false, true})
                    for (const double streuung : streuungen) {
                        Fall c;
                        c.stoff = stoff, c.daten = daten, c.druck = druck, c.celsius = celsius;
                        c.bereich = bereich, c.streuung = streuung;
                        MitGleichungen(c, drucke, faelle);
                    }
        }
    }
}

// Other points under the substance: water's (propane's under water) and the
// next substance's around their T(b), over their whole range and from 0.8 to
// 0.98 of their T(krit); its own around T(b) with the point at T(b) or the
// last one ten times too large, or in Pa among points in psi.
void AndereFaelle(int stoff, const std::vector<Stoffkurve>& kurven, const Auswahl& w, std::vector<Fall>& faelle) {
    const Stoffkurve& k = kurven[stoff];
    std::vector<int> partner;
    const std::string erster = k.name == "Wasser" ? "Propan" : "Wasser";
    for (int i = 0; i < static_cast<int>(kurven.size()); ++i)
        if (kurven[i].name == erster) partner.push_back(i);
    const int naechster = (stoff + 1) % static_cast<int>(kurven.size());
    if (naechster != stoff && std::find(partner.begin(), partner.end(), naechster) == partner.end())
        partner.push_back(naechster);
    for (const double streuung : {0.0, 0.02}) {
        Fall c;
        c.stoff = stoff, c.streuung = streuung;
        for (const int p : partner)
            for (const int bereich : {1, 3, 6}) {
                if (!w.Mit(bereich) || !TemperaturBereich(kurven[p], kurven[p].stoff, bereich)) continue;
                Fall f = c;
                f.familie = Familie::Fremd, f.partner = p, f.bereich = bereich;
                MitGleichungen(f, {}, faelle);
            }
        if (!w.Mit(1) || !TemperaturBereich(k, k.stoff, 1)) continue;
        for (const int aus : {3, 6})
            for (const Familie familie : {Familie::Mal10, Familie::PaUnterPsi}) {
                Fall f = c;
                f.familie = familie, f.aus = aus, f.bereich = 1, f.druck = familie == Familie::Mal10 ? KPa : 6;
                MitGleichungen(f, {}, faelle);
            }
    }
}

// ---- running them -------------------------------------------------------------------------

// A case's seed from its key (FNV-1a), the same in every order and selection of the cases.
unsigned Saat(const std::string& schluessel) {
    std::uint32_t h = 2166136261u;
    for (const char c : schluessel) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    return h;
}

// Every n-th case from the i-th: its record line into `saetze`, and where it
// misses a target (or a right block is asked) its boxes into `befunde`.
void Laufe(const std::vector<Fall>& faelle, const std::vector<Stoffkurve>& kurven, size_t i, size_t n,
           int mitBefunden, platform::ScriptedServices& svc, std::ostream& saetze, std::ostream& befunde) {
    for (size_t j = i; j < faelle.size(); j += n) {
        const Fall& c = faelle[j];
        const std::string schluessel = Schluessel(c, kurven);
        const Ergebnis e = Fuehre(c, kurven, svc, Saat(schluessel));
        const Satz s = SatzDes(c, e, kurven);
        saetze << s.Zeile() << '\n';
        if (mitBefunden == 2 || (mitBefunden && (Verfehlt(s) || (s.klasse == "richtig" && s.ausgang == "gefragt"))))
            befunde << '\n' << schluessel << ": Start " << e.start << ", Übernahme "
                    << (e.uebernahme.empty() ? "-" : e.uebernahme) << (e.warum.empty() ? "" : " (" + e.warum + ")")
                    << '\n' << (mitBefunden == 2 ? "Punkte: " + e.punkte + '\n' : "") << e.texte;
    }
}

std::filesystem::path Teil(const std::filesystem::path& ordner, const char* art, int i) {
    return ordner / (std::string(art) + std::to_string(i));
}

// The cases in `jobs` processes, each writing its lines into a file of
// `ordner`; the records sorted by key, the findings into `befunde`.
std::optional<std::vector<Satz>> LaufeAlle(const std::vector<Fall>& faelle, const std::vector<Stoffkurve>& kurven,
                                           int jobs, int mitBefunden, const std::filesystem::path& ordner,
                                           platform::ScriptedServices& svc, std::string& befunde) {
    std::fflush(nullptr);
    std::vector<pid_t> kinder;
    for (int i = 0; i < jobs; ++i) {
        const pid_t pid = jobs == 1 ? 0 : ::fork();
        if (pid < 0) return std::nullopt;
        if (pid > 0) {
            kinder.push_back(pid);
            continue;
        }
        {
            // Each process keeps its own program folder.
            Prog.ProgrammVerzeichnis = Teil(ordner, "programm", i).string();
            std::filesystem::create_directories(Prog.ProgrammVerzeichnis);
            std::ofstream saetze(Teil(ordner, "saetze", i)), b(Teil(ordner, "befunde", i));
            Laufe(faelle, kurven, static_cast<size_t>(i), static_cast<size_t>(jobs), mitBefunden, svc, saetze, b);
        }
        if (jobs == 1) break;
        std::fflush(nullptr);
        ::_exit(0);
    }
    bool gut = true;
    for (const pid_t k : kinder) {
        int status = 0;
        gut = ::waitpid(k, &status, 0) == k && WIFEXITED(status) && WEXITSTATUS(status) == 0 && gut;
    }
    if (!gut) return std::nullopt;
    std::vector<Satz> saetze;
    for (int i = 0; i < jobs; ++i) {
        std::ifstream s(Teil(ordner, "saetze", i)), b(Teil(ordner, "befunde", i));
        for (std::string z; std::getline(s, z);)
            if (const std::optional<Satz> satz = Satz::Aus(z)) saetze.push_back(*satz);
        befunde += std::string(std::istreambuf_iterator<char>(b), std::istreambuf_iterator<char>());
    }
    std::sort(saetze.begin(), saetze.end(), [](const Satz& x, const Satz& y) { return x.schluessel < y.schluessel; });
    return saetze;
}

// ---- the program ----------------------------------------------------------------------------

struct Optionen {
    bool kurz = false, faelle = false;
    int jobs = 0;  // 0: 3, with --kurz 1
    std::string protokoll, fall;
    std::vector<std::string> vergleich;
    std::set<int> bereiche;
};

// A list of ranges split by ','; nullopt where one is not known.
std::optional<std::set<int>> BereicheAus(const std::string& liste) {
    std::set<int> v;
    std::istringstream s(liste);
    for (std::string n; std::getline(s, n, ',');) {
        int b = 0;
        while (b < AnzahlBereiche && n != Bereiche[b]) ++b;
        if (b == AnzahlBereiche) return std::nullopt;
        v.insert(b);
    }
    return v;
}

std::optional<Optionen> LiesOptionen(int argc, char** argv) {
    Optionen o;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool wert = i + 1 < argc;
        if (a == "--kurz") o.kurz = true;
        else if (a == "--faelle") o.faelle = true;
        else if (a == "--protokoll" && wert) o.protokoll = argv[++i];
        else if (a == "--fall" && wert) o.fall = argv[++i];
        else if (a == "--vergleich" && i + 2 < argc) o.vergleich = {argv[i + 1], argv[i + 2]}, i += 2;
        else if (a == "--jobs" && wert && (o.jobs = std::atoi(argv[++i])) >= 1 && o.jobs <= 3) continue;
        else if (a == "--nur" && wert) {
            const std::optional<std::set<int>> b = BereicheAus(argv[++i]);
            if (!b) return std::nullopt;
            o.bereiche.insert(b->begin(), b->end());
        } else {
            return std::nullopt;
        }
    }
    return o;
}

void Gebrauch() {
    std::fprintf(stderr, "dampfdrucksweep [--kurz] [--faelle] [--nur BEREICH[,BEREICH...]] [--jobs 1-3] "
                         "[--protokoll DATEI] [--fall TEXT]\ndampfdrucksweep --vergleich DATEI_A DATEI_B\nBereiche:");
    for (const char* b : Bereiche) std::fprintf(stderr, " \"%s\"", b);
    std::fprintf(stderr, "\n");
}

// Fluids with very low triple-point pressures and heavy ones that the
// sample database lacks: the ancillary saturated-vapour-pressure equations of
// their reference equations of state (as CoolProp's fluid files give them,
// within 0.1 per cent of the equation from the triple point to T(krit)):
// n-decane (Lemmon and Span 2006), n-dodecane (Lemmon and Huber 2004),
// hexamethyldisiloxane MM and octamethyltrisiloxane MDM (Thol et al.),
// octamethylcyclotetrasiloxane D4 (Colonna et al. 2006), methyl palmitate
// (Huber et al. 2009), R1234yf (Richter et al. 2011, its lowest temperature
// 220 K taken as the triple point). Their records hold what a database gives:
// T(krit), p(krit), the triple point and T(b) on the curve.
struct Zusatzstoff {
    const char *name, *cas;
    double M, Tc, pc, Tt, Tmin;  // kg/kmol, K, kPa, K, K (the curve's lowest temperature)
    double N[6], e[6];
};
constexpr Zusatzstoff Zusatzstoffe[] = {
    {"n-Decan", "124-18-5", 142.28168, 617.7, 2103, 243.5, 243.5,
     {-0.018658701477170855, 0.11385848199518148, -8.950810509531753, 1.828978043951727, -3.8508051312012306,
      -3.0325059558496923},
     {0.297, 0.55, 0.987, 1.227, 2.854, 4.712}},
    {"n-Dodecan", "112-40-3", 170.33484, 658.1, 1817, 263.6, 263.6,
     {0.01855892414806427, -7.941228211958365, 0.7027032448570503, -1.6469727356969044, -6.161545669379877,
      -1.4874349910776694},
     {0.435, 0.972, 1.704, 2.29, 3.72, 9.501}},
    {"Hexamethyldisiloxan", "107-46-0", 162.37752, 518.75, 1939, 204.93, 205.5,
     {-4.060293696270762, 4.510185129815067, -4.885232278579032, -2.6822903046438245, -5.299617058057907,
      -0.6930990905959292},
     {0.3795, 0.3925, 0.8333333333333334, 1.1666666666666667, 3.5, 7.0}},
    {"Octamethyltrisiloxan", "107-51-7", 236.53146, 564.09, 1410.044755816551, 187.2, 187.2,
     {2.4897600675883105, -2.7167176816437455, -7.436853149350945, -6.237181720678395, -1.207450503123382,
      -30.880090938506317},
     {0.382, 0.396, 1.0, 3.3333333333333335, 4.666666666666667, 21.666666666666668}},
    {"Octamethylcyclotetrasiloxan", "556-67-2", 296.61576, 586.5, 1332, 290.25, 290.25,
     {0.0008862376432624747, -8.706246325990165, 4.450668151653201, -7.262438700655293, -42.67833473429479,
      38.26763486315089},
     {0.3635, 1.0, 1.6666666666666667, 2.1666666666666665, 5.666666666666667, 6.0}},
    {"Methylpalmitat", "112-39-0", 270.45066, 755, 1350, 302.71, 302.71,
     {-49.42161889019046, 86.39453424481549, -53.20027068141909, 29.0638839763908, -32.30173734463781,
      -268.73594683826116},
     {1.148, 1.368, 1.624, 2.975, 3.32, 19.755}},
    {"R1234yf", "754-12-1", 114.0415928, 367.85, 3382.2, 220, 220,
     {-6.127206406335995, -0.9044431324757645, 2.0918728211333275, -3.396385591501546, -1.9071219386505223,
      -47.15549606822473},
     {0.978, 1.128, 1.875, 2.579, 5.3, 12.869}},
};

Stoffkurve KurveDes(const Zusatzstoff& z) {
    Stoffkurve k;
    k.name = z.name, k.Tc = z.Tc, k.pc = z.pc, k.Tmin = z.Tmin;
    for (int i = 0; i < 6; ++i) k.glieder.emplace_back(z.N[i], z.e[i]);
    Stoff& s = k.stoff;
    s.StoffName = z.name, s.CASNr = z.cas;
    s.Molmasse = static_cast<float>(z.M);
    s.Tkrit = z.Tc, s.pkrit = z.pc;
    s.Ttripel = static_cast<float>(z.Tt), s.ptripel = static_cast<float>(k(z.Tt));
    // T(b): where the curve passes 101.325 kPa.
    double lo = z.Tmin, hi = z.Tc;
    for (int i = 0; i < 100; ++i) (k((lo + hi) / 2) < 101.325 ? lo : hi) = (lo + hi) / 2;
    s.Tsiede = static_cast<float>(lo);
    return k;
}

// Each substance of the sample database with a WAGNER block and its critical
// data, then the fluids above.
std::vector<Stoffkurve> LadeKurven() {
    std::vector<Stoffkurve> kurven;
    bool fehler = false;
    for (int i = 1; i <= Bank.AnzahlStoffe; ++i) {
        LadeStoff(i, fehler);
        if (fehler) continue;
        const KorrBlock<10>& w = AktStoff.ParWAG;
        Stoffkurve k{AktStoff.StoffName, AktStoff, w.K[9], w.K[10], static_cast<double>(w.Tmin), {}};
        k.glieder = {{w.K[1], 1}, {w.K[2], 1.5}, {w.K[3], w.K[4]}, {w.K[5], w.K[6]}};
        if (!(k.Tc > 0 && k.pc > 0 && k.Tmin > 0 && Gegeben(AktStoff.Tkrit) && Gegeben(AktStoff.pkrit))) continue;
        kurven.push_back(k);
    }
    for (const Zusatzstoff& z : Zusatzstoffe) kurven.push_back(KurveDes(z));
    return kurven;
}

// Prints the targets and whether they are met.
bool Ziele(const std::vector<Satz>& saetze) {
    Zeile summe, fremde;
    for (const Satz& s : saetze) {
        summe.Zaehle(s);
        if (s.bereich.find(" fremd") != std::string::npos) fremde.Zaehle(s);
    }
    // Another substance's points that meet the substance's given values in
    // another unit within the allowances (toluene's T(b) and T(krit) by
    // methanol's points in mmHg) cannot be told from its own: their namings
    // are counted, not held to 0.
    const bool erreicht = summe.richtigAbgelehnt == 0 && summe.richtigGefragt * 200 <= summe.richtig &&
                          summe.zielUngefragt == 0 && summe.einheitFalsch == fremde.einheitFalsch &&
                          summe.faktorFalsch == fremde.faktorFalsch && summe.celsiusUngenannt == 0;
    if (fremde.einheitFalsch + fremde.stoffFehlt > 0)
        std::printf("\ndavon Punkte eines anderen Stoffs: Einheit falsch %ld, Faktor falsch %ld, anderer Stoff nicht "
                    "genannt %ld (gezählt, kein Ziel)",
                    fremde.einheitFalsch, fremde.faktorFalsch, fremde.stoffFehlt);
    std::printf("\nZiele %s: richtige abgelehnt %ld (0), gefragt %ld von %ld (höchstens 0,5 %%), Ziele ohne Frage "
                "geschrieben %ld (0), Einheit falsch %ld (0), Faktor falsch %ld (0), °C nicht genannt %ld (0), "
                "anderer Stoff nicht genannt %ld (0)\n",
                erreicht ? "erreicht" : "verfehlt", summe.richtigAbgelehnt, summe.richtigGefragt, summe.richtig,
                summe.zielUngefragt, summe.einheitFalsch, summe.faktorFalsch, summe.celsiusUngenannt, summe.stoffFehlt);
    return erreicht;
}

int Sweep(const Optionen& o) {
    ResetAllProgramState();
    const std::filesystem::path ordner =
        std::filesystem::temp_directory_path() / ("qirv-dampfdrucksweep-" + std::to_string(::getpid()));
    std::filesystem::create_directories(ordner);
    Prog.ProgrammVerzeichnis = ordner.string();
    Prog.Dezimaltrennzeichen = ',';
    platform::ScriptedServices svc;

    bool leer = false, fehler = false;
    LadeDatenbank(7, std::string(QIRV_PROGRAM_DIR) + "/QIRV.Q07", leer, fehler);
    if (leer || fehler || Bank.AnzahlStoffe == 0) {
        std::fprintf(stderr, "the sample database %s/QIRV.Q07 could not be loaded\n", QIRV_PROGRAM_DIR);
        return 2;
    }
    const std::vector<Stoffkurve> kurven = LadeKurven();
    // The subset: a few substances of different kinds, fewer units and scatters.
    const std::set<std::string> kurzStoffe = {"Wasser",  "Stickstoff", "Propan",
                                              "n-Octan", "Toluol",     "Ethanol", "Octamethyltrisiloxan"};
    const Auswahl w{o.kurz, o.bereiche};
    std::vector<Fall> faelle;
    for (int i = 0; i < static_cast<int>(kurven.size()); ++i) {
        if (o.kurz && !kurzStoffe.count(kurven[i].name)) continue;
        EigeneFaelle(i, kurven[i], w, faelle);
        AndereFaelle(i, kurven, w, faelle);
    }
    if (!o.fall.empty())
        std::erase_if(faelle, [&](const Fall& c) { return Schluessel(c, kurven).find(o.fall) == std::string::npos; });
    std::string befunde;
    const auto saetze = LaufeAlle(faelle, kurven, o.jobs ? o.jobs : o.kurz ? 1 : 3, !o.fall.empty() ? 2 : o.faelle ? 1 : 0,
                                  ordner, svc, befunde);
    std::filesystem::remove_all(ordner);
    if (!saetze) {
        std::fprintf(stderr, "a process of the sweep failed\n");
        return 2;
    }
    if (!o.protokoll.empty()) {
        std::ofstream f(o.protokoll);
        for (const Satz& s : *saetze) f << s.Zeile() << '\n';
        if (!f) {
            std::fprintf(stderr, "%s could not be written\n", o.protokoll.c_str());
            return 2;
        }
    }
    DruckeTabellen(*saetze, static_cast<long>(kurven.size()), o.kurz);
    std::printf("%s", befunde.c_str());
    return Ziele(*saetze) ? 0 : 1;
}

int Hauptprogramm(int argc, char** argv) {
    const std::optional<Optionen> o = LiesOptionen(argc, argv);
    if (!o) {
        Gebrauch();
        return 2;
    }
    if (!o->vergleich.empty()) return Vergleiche(o->vergleich[0], o->vergleich[1]);
    return Sweep(*o);
}

}  // namespace
}  // namespace qirv

int main(int argc, char** argv) { return qirv::Hauptprogramm(argc, argv); }
