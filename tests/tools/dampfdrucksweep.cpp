// The take-over's vapour-pressure question and the fitting window's unit
// check over the sample substances: each substance's own vapour-pressure
// curve (its WAGNER block) sampled over four ranges, in the seven usual
// units of pressure and in K or degrees Celsius, with 0 to 3 per cent scatter
// (fixed seeds), fitted with ANTOINE, FROST-KALKWARF and WAGNER in both
// measures through the window's Start and taken over with "Parameter
// übernehmen", the question answered by its default. Blocks of points in kPa
// and K are right; all others wrong (taken over as if in kPa and K). WAGNER
// also with its critical data typed in the points' units, and right points
// beside critical data typed in another unit. The substances' data as the
// database gives them, without the triple point, and with only the critical
// point (a user's own substance).
//
// It drives only the window's and the take-over's own entry points and reads
// what their boxes say, so the same program judges the code before a change
// and after it. It prints a table of the outcomes and fails (exit code 1)
// where one of the targets is missed:
//   right blocks: none refused, at most 0.5 per cent asked;
//   wrong blocks whose range reaches a given T(b), triple point or T(krit),
//   or lies outside the substance's liquid range: none written unasked;
//   every unit the boxes name, and every factor they offer, the points' own.
//
//   dampfdrucksweep            the whole sweep (a minute or two)
//   dampfdrucksweep --kurz     a subset for CTest (a few seconds)
//   dampfdrucksweep --faelle   also every case that misses a target
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <numbers>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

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

constexpr const char* Bereiche[] = {"Tt-0.5Tc", "um Tb", "nahe Tc", "ganz"};
constexpr const char* Gleichungen[] = {"ANTOINE", "FROST-KALKWARF", "WAGNER"};
constexpr int Slots[] = {4, 5, 8};

// WAGNER's critical data: the page's (the substance's, kPa and K), typed in
// the points' units, or typed in another unit beside right points.
enum class Kritisch { Seite, WiePunkte, TcrCelsius, PcrEinheit };

struct Fall {
    int stoff = 0;             // index in the database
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
    bool Richtig() const {
        return druck == KPa && !celsius && pcrEinheit == KPa && !tcrCelsius;
    }
};

// What came of it.
struct Ergebnis {
    std::string start;      // "angeboten", "abgelehnt", "gewarnt: Einheit", "gewarnt"
    std::string uebernahme;  // "geschrieben", "gefragt", "abgelehnt", "" none
    std::string texte;       // the boxes' texts, for the findings
    bool ziel = false;       // a wrong block the question must catch
    // Points in degrees Celsius that in K leave the substance's liquid range
    // and read as degrees Celsius lie in it: a warning at Start without °C.
    bool celsiusUngenannt = false;
    bool einheitFalsch = false, faktorFalsch = false;
    std::string warum;       // what was named wrong
};

// ---- the substance's curve and data --------------------------------------------------

struct Stoffkurve {
    std::string name;
    Stoff stoff;
    double Tc = 0, pc = 0, Tmin = 0;
    double operator()(double T) const {
        const KorrBlock<10>& w = stoff.ParWAG;
        const double tau = 1 - T / Tc;
        return pc * std::exp((w.K[1] * tau + w.K[2] * std::pow(tau, 1.5) + w.K[3] * std::pow(tau, w.K[4]) +
                              w.K[5] * std::pow(tau, w.K[6])) *
                             Tc / T);
    }
};

bool Gegeben(double x) { return x > static_cast<double>(LeerWert) && x >= NichtGegeben; }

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
        case 2: a = std::max(unten, 0.8 * Tc), b = 0.99 * Tc; break;
        default: a = unten, b = 0.99 * Tc; break;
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

// Whether a wrong block's range reaches a given T(b), triple point or T(krit),
// or lies outside the substance's liquid range (a fifth of T(krit) taken as
// the coldest liquid where no triple point is given).
bool Ziel(const Stoff& s, double lo, double hi) {
    auto drin = [&](double T) { return lo <= T && T <= hi; };
    const bool Tt = Gegeben(s.Ttripel), Tc = Gegeben(s.Tkrit);
    if (Gegeben(s.Tsiede) && drin(s.Tsiede)) return true;
    if (Tt && Gegeben(s.ptripel) && drin(s.Ttripel)) return true;
    if (Tc && Gegeben(s.pkrit) && drin(s.Tkrit)) return true;
    return Ausserhalb(s, lo, hi);
}

Ergebnis Fuehre(const Fall& c, const Stoffkurve& k, platform::ScriptedServices& svc, unsigned saat) {
    Ergebnis e;
    Stoff stoff = k.stoff;
    NurDaten(stoff, c.daten);
    const auto bereich = TemperaturBereich(k, stoff, c.bereich);
    const int n = c.streuung == 0 || c.streuung == 0.02 ? 7 : 14;
    std::mt19937 zufall(saat);
    XYPunkte punkte(1);
    double lo = HUGE_VAL, hi = -HUGE_VAL;
    for (int i = 0; i < n; ++i) {
        const double T = bereich->first + (bereich->second - bereich->first) * i / (n - 1);
        // Box and Muller, the same with every standard library.
        const double u = (zufall() + 0.5) / 4294967296.0, v = (zufall() + 0.5) / 4294967296.0;
        const double normal = std::sqrt(-2 * std::log(u)) * std::cos(2 * std::numbers::pi * v);
        const double x = T - (c.celsius ? Celsius : 0);
        punkte.push_back({static_cast<float>(x),
                          static_cast<float>(k(T) * (1 + c.streuung * normal) / Einheiten[c.druck].kPa)});
        lo = std::min(lo, static_cast<double>(punkte.back().x));
        hi = std::max(hi, static_cast<double>(punkte.back().x));
    }
    e.ziel = !c.Richtig() && (Ziel(stoff, lo, hi) || (c.gleichung == 2 && (c.tcrCelsius || c.pcrEinheit != KPa)));
    const bool celsiusErkennbar = c.celsius && Ausserhalb(stoff, lo, hi) && !Ausserhalb(stoff, lo + Celsius, hi + Celsius);

    AktStoff = stoff;
    const Stoff vorher = AktStoff;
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
    Genannt g;
    std::string startText;
    for (const platform::ShownMessage& m : svc.msg.shown) {
        startText += "[" + m.title + "] " + m.text + "\n";
        if (m.title == "Warnung" || m.title == "Ausführung nicht möglich") Lies(m.text, g);
    }
    e.texte = startText;
    if (!a.cmdApply.Frei) {
        bool abgelehnt = false;
        for (const platform::ShownMessage& m : svc.msg.shown) abgelehnt = abgelehnt || m.title == "Ausführung nicht möglich";
        e.start = abgelehnt ? "abgelehnt" : g.irgendeine ? "gewarnt: Einheit" : "gewarnt";
    } else {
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
    }
    Beurteile(c, g, stoff, pcrGetippt, e);
    e.celsiusUngenannt = celsiusErkennbar && e.start == "gewarnt" && !g.punkteCelsius;
    AktStoff = vorher;
    return e;
}

// ---- the table -------------------------------------------------------------------------

struct Zeile {
    long richtig = 0, richtigAbgelehnt = 0, richtigGefragt = 0, richtigNichtAngeboten = 0;
    long falsch = 0, ziele = 0, zielUngefragt = 0, falschGefragt = 0, falschUngefragt = 0, falschNichtAngeboten = 0;
    long einheitFalsch = 0, faktorFalsch = 0, celsiusUngenannt = 0;
    void Zaehle(const Fall& c, const Ergebnis& e) {
        const bool geschrieben = e.uebernahme == "geschrieben";
        if (c.Richtig()) {
            ++richtig;
            // Refused: by the take-over, or the window's unit check warned the fit off.
            if (e.uebernahme == "abgelehnt" || e.start == "gewarnt: Einheit" || e.start == "abgelehnt") ++richtigAbgelehnt;
            else if (e.uebernahme == "gefragt") ++richtigGefragt;
            else if (e.start != "angeboten") ++richtigNichtAngeboten;
        } else {
            ++falsch;
            if (e.ziel) ++ziele;
            if (e.ziel && geschrieben) ++zielUngefragt;
            if (geschrieben) ++falschUngefragt;
            if (e.uebernahme == "gefragt") ++falschGefragt;
            if (e.start != "angeboten") ++falschNichtAngeboten;
        }
        einheitFalsch += e.einheitFalsch;
        faktorFalsch += e.faktorFalsch;
        celsiusUngenannt += e.celsiusUngenannt;
    }
};

// A field width in bytes that pads `text` to `spalten` characters (°C is one character in two bytes).
int Breite(const std::string& text, int spalten) {
    int zusatz = 0;
    for (const char c : text) zusatz += (static_cast<unsigned char>(c) & 0xC0) == 0x80;
    return spalten + zusatz;
}

void Drucke(const std::string& titel, const std::map<std::string, Zeile>& zeilen) {
    std::printf("\n%s\n", titel.c_str());
    std::printf("%-22s %7s %6s %6s %6s | %7s %6s %7s %7s %7s %7s | %6s %6s %6s\n", "", "richtig", "abgel.", "gefr.",
                "n.ang.", "falsch", "Ziele", "Z.unge", "ungefr", "gefragt", "n.ang.", "Einh.f", "Fakt.f", "°C.fehlt");
    Zeile summe;
    for (const auto& [name, z] : zeilen) {
        std::printf("%-*s %7ld %6ld %6ld %6ld | %7ld %6ld %7ld %7ld %7ld %7ld | %6ld %6ld %6ld\n", Breite(name, 22),
                    name.c_str(), z.richtig, z.richtigAbgelehnt, z.richtigGefragt, z.richtigNichtAngeboten, z.falsch,
                    z.ziele, z.zielUngefragt, z.falschUngefragt, z.falschGefragt, z.falschNichtAngeboten,
                    z.einheitFalsch, z.faktorFalsch, z.celsiusUngenannt);
        summe.richtig += z.richtig, summe.richtigAbgelehnt += z.richtigAbgelehnt, summe.richtigGefragt += z.richtigGefragt;
        summe.richtigNichtAngeboten += z.richtigNichtAngeboten, summe.falsch += z.falsch, summe.ziele += z.ziele;
        summe.zielUngefragt += z.zielUngefragt, summe.falschUngefragt += z.falschUngefragt;
        summe.falschGefragt += z.falschGefragt, summe.falschNichtAngeboten += z.falschNichtAngeboten;
        summe.einheitFalsch += z.einheitFalsch, summe.faktorFalsch += z.faktorFalsch;
        summe.celsiusUngenannt += z.celsiusUngenannt;
    }
    std::printf("%-22s %7ld %6ld %6ld %6ld | %7ld %6ld %7ld %7ld %7ld %7ld | %6ld %6ld %6ld\n", "Summe", summe.richtig,
                summe.richtigAbgelehnt, summe.richtigGefragt, summe.richtigNichtAngeboten, summe.falsch, summe.ziele,
                summe.zielUngefragt, summe.falschUngefragt, summe.falschGefragt, summe.falschNichtAngeboten,
                summe.einheitFalsch, summe.faktorFalsch, summe.celsiusUngenannt);
}

std::string Beschreibung(const Fall& c, const Stoffkurve& k) {
    std::ostringstream o;
    o << k.name << DatenName[c.daten] << ", " << Bereiche[c.bereich] << ", p in "
      << Einheiten[c.druck].name << (c.celsius ? ", t in °C" : ", T in K") << ", " << Gleichungen[c.gleichung]
      << (c.ln ? ", ln" : ", y") << ", Streuung " << c.streuung;
    if (Slots[c.gleichung] == 8)
        o << ", Tcr in " << (c.tcrCelsius ? "°C" : "K") << ", pcr in " << Einheiten[c.pcrEinheit].name;
    return o.str();
}

int Hauptprogramm(int argc, char** argv) {
    bool kurz = false, faelle = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--kurz") kurz = true;
        else if (a == "--faelle") faelle = true;
        else {
            std::fprintf(stderr, "dampfdrucksweep [--kurz] [--faelle]\n");
            return 2;
        }
    }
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
    std::vector<Stoffkurve> kurven;
    for (int i = 1; i <= Bank.AnzahlStoffe; ++i) {
        LadeStoff(i, fehler);
        if (fehler) continue;
        const KorrBlock<10>& w = AktStoff.ParWAG;
        Stoffkurve k{AktStoff.StoffName, AktStoff, w.K[9], w.K[10], static_cast<double>(w.Tmin)};
        if (!(k.Tc > 0 && k.pc > 0 && k.Tmin > 0 && Gegeben(AktStoff.Tkrit) && Gegeben(AktStoff.pkrit))) continue;
        kurven.push_back(k);
    }
    // The subset: a few substances of different kinds, fewer units and scatters.
    const std::set<std::string> kurzStoffe = {"Wasser", "Stickstoff", "Propan", "n-Octan", "Toluol", "Ethanol"};
    std::vector<double> streuungen = {0, 0.01, 0.02, 0.03};
    std::vector<int> drucke = {0, 1, 2, 3, 4, 5, 6};
    if (kurz) {
        streuungen = {0, 0.03};
        drucke = {KPa, 2, 3, 6};
    }

    std::map<std::string, Zeile> nachEinheit, nachGleichung, nachBereich, nachKritisch;
    std::vector<std::string> befunde;
    long anzahl = 0;
    unsigned saat = 1;
    for (const Stoffkurve& k : kurven) {
        if (kurz && !kurzStoffe.count(k.name)) continue;
        for (int daten = 0; daten < 3; ++daten) {
            if (daten == 1 && (kurz || !Gegeben(k.stoff.Ttripel))) continue;
            if (daten == 2 && kurz) continue;
            for (const int druck : drucke)
                for (const bool celsius : {false, true})
                    for (int bereich = 0; bereich < 4; ++bereich)
                        for (const bool ln : {true, false})
                            for (const double streuung : streuungen)
                                for (int gl = 0; gl < 3; ++gl) {
                                    std::vector<std::pair<bool, int>> kritisch = {{false, KPa}};
                                    if (Slots[gl] == 8) {
                                        const bool richtig = druck == KPa && !celsius;
                                        if (!richtig) kritisch.push_back({celsius, druck});
                                        if (richtig) {
                                            kritisch.push_back({true, KPa});
                                            for (const int p : drucke)
                                                if (p != KPa) kritisch.push_back({false, p});
                                        }
                                    }
                                    for (const auto& [tcrC, pcrE] : kritisch) {
                                        Fall c;
                                        c.daten = daten;
                                        c.druck = druck;
                                        c.celsius = celsius;
                                        c.bereich = bereich;
                                        c.ln = ln;
                                        c.streuung = streuung;
                                        c.gleichung = gl;
                                        c.tcrCelsius = tcrC;
                                        c.pcrEinheit = pcrE;
                                        Stoff s = k.stoff;
                                        NurDaten(s, daten);
                                        ++saat;
                                        if (!TemperaturBereich(k, s, bereich)) continue;
                                        const Ergebnis e = Fuehre(c, k, svc, saat);
                                        ++anzahl;
                                        const std::string einheit =
                                            std::string(Einheiten[druck].name) + (celsius ? ", °C" : ", K");
                                        nachEinheit[einheit].Zaehle(c, e);
                                        nachGleichung[std::string(Gleichungen[gl]) + (ln ? ", ln" : ", y")].Zaehle(c, e);
                                        nachBereich[std::string(Bereiche[bereich]) + DatenKurz[daten]]
                                            .Zaehle(c, e);
                                        if (Slots[gl] == 8)
                                            nachKritisch[std::string("Tcr ") + (tcrC ? "°C" : "K") + ", pcr " +
                                                         Einheiten[pcrE].name]
                                                .Zaehle(c, e);
                                        const bool verfehlt =
                                            (c.Richtig() && (e.uebernahme == "abgelehnt" || e.start == "gewarnt: Einheit" ||
                                                             e.start == "abgelehnt")) ||
                                            (e.ziel && e.uebernahme == "geschrieben") || e.einheitFalsch || e.faktorFalsch ||
                                            e.celsiusUngenannt;
                                        if (faelle && (verfehlt || e.celsiusUngenannt ||
                                                       (c.Richtig() && e.uebernahme == "gefragt")))
                                            befunde.push_back(Beschreibung(c, k) + ": Start " + e.start + ", Übernahme " +
                                                              (e.uebernahme.empty() ? "-" : e.uebernahme) +
                                                              (e.warum.empty() ? "" : " (" + e.warum + ")") + "\n" +
                                                              e.texte);
                                    }
                                }
        }
    }
    std::printf("%ld Fälle, %zu Stoffe%s\n", anzahl, kurven.size(), kurz ? " (Auswahl)" : "");
    std::printf("richtig: Punkte in kPa und K (WAGNER: Tcr und pcr in K und kPa); abgel.: abgelehnt oder vom Fenster "
                "als andere Einheit gewarnt; gefr.: gefragt; n.ang.: Fitting nicht angeboten\n"
                "Ziele: falsche Blöcke, deren Bereich T(b), Tripelpunkt oder T(krit) erreicht oder außerhalb des "
                "Flüssigkeitsbereichs liegt; Z.unge: davon ohne Frage geschrieben; ungefr: falsche ohne Frage "
                "geschrieben\nEinh.f: eine Einheit falsch genannt; Fakt.f: ein Faktor falsch angeboten; °C.fehlt: "
                "Punkte in °C, die in K den Flüssigkeitsbereich verlassen, in °C nicht, und deren Warnung beim Start "
                "°C nicht nennt\n");
    Drucke("nach Einheit der Punkte", nachEinheit);
    Drucke("nach Gleichung und Maß", nachGleichung);
    Drucke("nach Bereich", nachBereich);
    Drucke("WAGNER nach kritischen Daten", nachKritisch);
    for (const std::string& b : befunde) std::printf("\n%s", b.c_str());

    Zeile summe;
    for (const auto& [name, z] : nachEinheit) {
        summe.richtig += z.richtig, summe.richtigAbgelehnt += z.richtigAbgelehnt;
        summe.richtigGefragt += z.richtigGefragt, summe.zielUngefragt += z.zielUngefragt;
        summe.einheitFalsch += z.einheitFalsch, summe.faktorFalsch += z.faktorFalsch;
        summe.celsiusUngenannt += z.celsiusUngenannt;
    }
    std::filesystem::remove_all(ordner);
    const bool erreicht = summe.richtigAbgelehnt == 0 && summe.richtigGefragt * 200 <= summe.richtig &&
                          summe.zielUngefragt == 0 && summe.einheitFalsch == 0 && summe.faktorFalsch == 0 &&
                          summe.celsiusUngenannt == 0;
    std::printf("\nZiele %s: richtige abgelehnt %ld (0), gefragt %ld von %ld (höchstens 0,5 %%), Ziele ohne Frage "
                "geschrieben %ld (0), Einheit falsch %ld (0), Faktor falsch %ld (0), °C nicht genannt %ld (0)\n",
                erreicht ? "erreicht" : "verfehlt", summe.richtigAbgelehnt, summe.richtigGefragt, summe.richtig,
                summe.zielUngefragt, summe.einheitFalsch, summe.faktorFalsch, summe.celsiusUngenannt);
    return erreicht ? 0 : 1;
}

}  // namespace
}  // namespace qirv

int main(int argc, char** argv) { return qirv::Hauptprogramm(argc, argv); }
