#include "fitting/fituebernahme.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <optional>
#include <vector>

#include "core/dichte.h"
#include "core/trim.h"
#include "core/numtext.h"
#include "core/verdampfung.h"
#include "core/waermekapazitaet.h"
#include "data/datenbank.h"
#include "data/messdatenstoff.h"
#include "editors/typaar.h"
#include "fitting/fitmodelle.h"
#include "fitting/fitslots.h"
#include "fitting/stoffvergleich.h"
#include "platform/services.h"
#include "session/fensterdienste.h"
#include "session/stoffsatz.h"

namespace qirv {
namespace {

constexpr const char* ZeilenEnde = "\r\n";

// A value as the block stores it; false when it does not fit 32 bits.
bool Speicherbar(double v) { return std::isfinite(v) && std::fabs(v) <= FLT_MAX; }

std::string Zahl(double x) { return FormatAllgemein(x, '.'); }

// The record a heat-capacity slot writes for the phase (0 ideal gas, 1 liquid, 2 solid).
KorrBlock<5>& CpSatz(Stoff& s, int k, int phase) {
    if (k == 18) return s.cpIdGSinh;
    return phase == 0 ? s.cpIdGPoly : phase == 1 ? s.cpLPoly : s.cpSPoly;
}

// Why the calculations would read the record `b` of slot k (16..18) as another
// function than the one fitted with `p`, or count it as missing; "" when it
// reads back as fitted. The rules are the core's (core/waermekapazitaet.h).
std::string CpGrund(int k, int phase, const ParVektor& p, const KorrBlock<5>& b, const Stoff& s) {
    if (k == 18) {
        // The fitted function is A alone when B C D E vanishes (cpSinh); the core
        // always adds both terms, which are 0 only with B = D = 0 and C given.
        if (!(std::fabs(p[2] * p[3] * p[4] * p[5]) >= 1e-35) && !(b.K[2] == 0 && b.K[4] == 0 && b.K[3] != 0))
            return "Mit B, C, D oder E = 0 ist die gefittete DIPPR-Gleichung nur die Konstante A;\r\n"
                   "QIRV rechnet mit allen Gliedern der Gleichung.";
        if (!CpIdGSinhVorhanden(b))
            return std::string("Die DIPPR-Gleichung gälte in den Stoffdaten als nicht vorhanden (") +
                   (std::fabs(b.K[1]) > 1e-6f ? "T(min) = 0 K" : "A = 0") + ").";
        return "";
    }
    const bool gas = phase == 0;
    const double Elim = gas ? CpElimIdealgas : CpElimKondensiert;
    const float grenze = gas ? 0.0f : CpC2GrenzeFuer(s.CASNr);
    switch (CpPolynomLesart(b, Elim, grenze)) {
        case CpLesart::Verschoben:
            return "Mit A = 0 liest QIRV die c(p)-Gleichung mit um eins verschobenen Potenzen:\r\n"
                   "cp = B + C*T + D*T^2 + E/T^2.";
        case CpLesart::SinhCosh:
            return "Mit |C| >= " + Zahl(grenze) + " liest QIRV die c(p)-Gleichung " +
                   (phase == 1 ? "der Flüssigkeit" : "des Feststoffs") + " als DIPPR-Funktion.";
        case CpLesart::Shomate:
            if (k == 16)
                return "Mit |E| >= " + Zahl(Elim) + " liest QIRV das letzte Glied als E/T^2 (SHOMATE), nicht als E*T^4.";
            break;
        case CpLesart::Polynom:
            // E = 0 is the same function in both forms.
            if (k == 17 && b.K[5] != 0)
                return "Mit |E| < " + Zahl(Elim) + " liest QIRV das letzte Glied als E*T^4, nicht als E/T^2 (SHOMATE).";
            break;
    }
    if (!(gas ? CpIdGPolyVorhanden(b) : CpKondensiertVorhanden(b)))
        return "Die c(p)-Gleichung gälte in den Stoffdaten als nicht vorhanden (T(min) und T(max) müssen über 0 K liegen).";
    return "";
}

// Why the calculations would read the liquid-density record `b` of slot k
// (9 Rackett, 10 Leuna, 11 polynomial) as another function or as none; "" when
// it reads back as fitted. The rules are the core's (core/dichte.h).
std::string RhoLGrund(int k, const KorrBlockTk<7>& b) {
    const RhoLLesart l = RhoLGlLesart(b);
    if (l == RhoLLesart::Einzelpunkt)
        return "Mit T(min) = 0 K liest QIRV die Dichtegleichung als Einzelpunkt mit Steigung: rho = A + B*(T - C).";
    if (k == 9) {
        if (l != RhoLLesart::Keine) return "";
        return b.Tkrit > 0 ? "Mit C <= 0 gibt QIRV für die RACKETT-Gleichung keine Dichte."
                           : "Mit T(cr) <= 0 K gibt QIRV für die RACKETT-Gleichung keine Dichte.";
    }
    if (l != RhoLLesart::Polynom)
        return "Mit |A| <= 1E-6 liest QIRV die Dichtegleichung als RACKETT-Gleichung: rho = B / C^(1 + (1 - T/T(cr))^D).";
    return "";
}

// The same for the heat-of-vaporisation record of slots 14 and 15 (core/verdampfung.h).
std::string DhLVGrund(const KorrBlockTk<6>& b) {
    if (!DhLVMitTkrit(b)) return "Mit T(cr) <= 1E-6 K gibt QIRV für die Gleichung delta(LV)h = Fu(T) keinen Wert.";
    return "";
}

// The vapour-pressure curve of slot k (4..8) against the substance's own data
// where they are given, however small: Wagner's critical data against
// T(krit) and p(krit); the range of the points against its liquid range; at
// its normal boiling point, triple point and critical point what the points
// themselves say (fitting/stoffvergleich.h), where they cover that point or
// lie near it. Nothing is judged by the fit's own scatter: a poor fit passes
// no more easily, and a right one extrapolated poorly is no question of the
// substance's data.

// Typed critical data beyond these parts of the substance's differ from it:
// critical data of one substance from different sources agree far closer.
constexpr double TcrAbstand = 0.02, PcrAbstand = 0.1;

// As the block and the substance data hold them, in 32 bits.
std::string Zahl7(double x) { return FormatAllgemein(static_cast<float>(x), '.'); }

// Three digits tell a pressure of the curve or of the points.
double DreiStellen(double x) {
    char drei[32];
    const char* ende = std::to_chars(drei, drei + sizeof drei, x, std::chars_format::general, 3).ptr;
    double gerundet = 0;
    std::from_chars(drei, ende, gerundet);
    return gerundet;
}

const char* WasDes(StoffPunkt::Art a) {
    switch (a) {
        case StoffPunkt::Siedepunkt: return "der Normalsiedetemperatur der Stoffdaten";
        case StoffPunkt::Tripelpunkt: return "der Tripelpunkttemperatur der Stoffdaten";
        case StoffPunkt::KritischerPunkt: break;
    }
    return "der kritischen Temperatur der Stoffdaten";
}

// "   p = 1.01 kPa nach den Messpunkten bei der Normalsiedetemperatur der Stoffdaten 373.124 K statt 101.325 kPa"
std::string PunktZeile(double p, const char* woher, const StoffPunkt& x) {
    return "   p = " + Zahl7(DreiStellen(p)) + " kPa nach " + woher + " bei " + WasDes(x.art) + " " + Zahl7(x.T) +
           " K statt " + Zahl7(x.p) + " kPa";
}

// "p in bar oder atm und t in °C": the units the points are in, as the substance's data tell them.
std::string EinheitenText(const Einheitsbefund& b) {
    std::string druck;
    if (b.DruckUmrechnen())
        for (const int e : b.druck) druck += std::string(druck.empty() ? "p in " : " oder ") + DruckEinheiten[e].Name;
    if (!b.celsius) return druck;
    return druck + (druck.empty() ? "" : " und ") + "t in °C";
}

// "p/kPa = 100 * p oder 101.325 * p, T/K = t/°C + 273.15": the points' own factors.
std::string UmrechnungenText(const Einheitsbefund& b) {
    std::string t;
    if (b.DruckUmrechnen())
        for (const int e : b.druck)
            t += std::string(t.empty() ? "p/kPa = " : " oder ") + Zahl7(DruckEinheiten[e].kPa) + " * p";
    if (b.celsius) t += std::string(t.empty() ? "" : ", ") + "T/K = t/°C + " + Zahl7(273.15);
    return t;
}

// The points beyond the substance's liquid range (Fluessigbereich::Verlassen).
std::string BereichsZeile(int verlassen, const Fluessigbereich& b, const Punktkurve& k) {
    if (verlassen > 0)
        return "   die Messpunkte reichen bis " + Zahl7(k.Tmax()) + " K, über die kritische Temperatur der Stoffdaten " +
               Zahl7(b.oben) + " K";
    if (b.tripel)
        return "   die Messpunkte reichen bis " + Zahl7(k.Tmin()) + " K, unter die Tripelpunkttemperatur der Stoffdaten " +
               Zahl7(b.unten) + " K";
    return "   die Messpunkte reichen bis " + Zahl7(k.Tmin()) +
           " K, unter ein Fünftel der kritischen Temperatur der Stoffdaten (" + Zahl7(b.unten) +
           " K): so kalt ist keine Flüssigkeit";
}

// Wagner's Tcr and pcr against the substance's critical data ("" they
// agree), with the units that would make them agree (bar and atm together).
std::string KritischeDatenDesBlocks(const FitZustand& f, const Stoff& s) {
    std::string zeilen;
    if (StoffWertGegeben(s.pkrit) && std::fabs(std::log(f.pcr_WAG / s.pkrit)) > std::log(1 + PcrAbstand)) {
        std::string einheiten;
        for (const DruckEinheit& e : DruckEinheiten)
            if (e.kPa != 1 && std::fabs(std::log(f.pcr_WAG * e.kPa / s.pkrit)) <= std::log(1 + PcrAbstand))
                einheiten += (einheiten.empty() ? "" : " oder ") + std::string(e.Name);
        zeilen += std::string(ZeilenEnde) + "   pcr = " + Zahl7(f.pcr_WAG) + " kPa, p(krit) der Stoffdaten " +
                  Zahl7(s.pkrit) + " kPa" + (einheiten.empty() ? "" : " (wie in " + einheiten + " statt kPa)");
    }
    if (StoffWertGegeben(s.Tkrit) && std::fabs(f.Tcr_WAG - s.Tkrit) > TcrAbstand * s.Tkrit)
        zeilen += std::string(ZeilenEnde) + "   Tcr = " + Zahl7(f.Tcr_WAG) + " K, T(krit) der Stoffdaten " +
                  Zahl7(s.Tkrit) + " K" +
                  (std::fabs(f.Tcr_WAG + 273.15 - s.Tkrit) <= TcrAbstand * s.Tkrit ? " (wie in °C statt K)" : "");
    return zeilen;
}

// The lines on the points where they differ from the substance ("" none).
std::string KurvenZeilen(const FitZustand& f, const Stoff& s, const Einheitsbefund& befund) {
    const Punktkurve punkte(f);
    if (punkte.Leer()) return "";
    const std::string wie = befund.Genannt() ? " (wie mit " + EinheitenText(befund) + ")" : "";
    const Fluessigbereich bereich = FluessigbereichDes(s);
    const int verlassen = bereich.Verlassen(punkte.Tmin(), punkte.Tmax());
    std::string zeilen;
    if (verlassen != 0) zeilen += ZeilenEnde + BereichsZeile(verlassen, bereich, punkte) + wie;
    // Beyond the liquid range the range says enough.
    if (befund.steigung && verlassen == 0)
        zeilen += std::string(ZeilenEnde) + "   die Messpunkte steigen in ln p über 1/T " +
                  Zahl7(DreiStellen(*befund.steigung)) + "-mal so steil an wie die Stoffdaten zwischen " +
                  Zahl7(befund.st.von.T) + " K und " + Zahl7(befund.st.bis.T) + " K";
    for (const StoffPunkt& x : GegebenePunkte(s)) {
        const std::optional<PunktVergleich> v = VergleichMit(punkte, x, bereich.oben, OmegaDesStoffs(s));
        // Beyond the liquid range a line through the points says nothing of the substance's.
        if (!v || (v->verlaengert && verlassen != 0) || !v->Fragt()) continue;
        if (v->undenkbar)
            zeilen += std::string(ZeilenEnde) + "   die Messpunkte biegen sich zur kritischen Temperatur der Stoffdaten " +
                      Zahl7(x.T) + " K hin mit dem azentrischen Faktor " + Zahl7(DreiStellen(v->omega)) +
                      ", wie kein Dampfdruck";
        else
            zeilen += ZeilenEnde + PunktZeile(x.p * std::exp(v->Gesagt()),
                                              v->verlaengert ? "den verlängerten Messpunkten" : "den Messpunkten", x);
        // A straight line beyond them tells no unit; T(krit) along their bend does.
        if (v->nennt) zeilen += wie;
    }
    return zeilen;
}

// The question where the block differs from the substance's data ("" it
// does not): each value beside its counterpart, the units that the points
// are in where the substance's data tell them, what may be wrong and where
// it is changed; "Nein" writes nothing.
std::string DampfdruckFrage(int k, const FitZustand& f, const Stoff& s) {
    const std::string kritisch = k == 8 ? KritischeDatenDesBlocks(f, s) : "";
    const Einheitsbefund befund = BefundDerPunkte(f, s);
    const std::string kurve = KurvenZeilen(f, s, befund);
    if (kritisch.empty() && kurve.empty()) return "";
    const std::string umrechnen = f.FitQuelle == 2 ? "rechnen Sie sie im X-Y-Editor um (\"Tabellenwerte umrechnen\")"
                                                    : "geben Sie sie im T-p-rho-Editor in K und kPa ein";
    std::string falsch;
    // In no usual unit do they meet the substance's data: they may be another substance's.
    if (!kurve.empty() && befund.keine)
        falsch += std::string(ZeilenEnde) +
                  "   die Messpunkte: in keiner üblichen Einheit passen sie zu den Stoffdaten; sind es die eines "
                  "anderen Stoffs, wählen Sie diesen (\"Stoffwahl\") und starten Sie das Fitting neu;";
    else if (befund.Genannt())
        falsch += std::string(ZeilenEnde) + "   die Messpunkte: wohl " + EinheitenText(befund) + " (" +
                  UmrechnungenText(befund) + "): " + umrechnen + " und starten Sie das Fitting neu;";
    // Nothing tells their unit; where no reading of theirs meets the
    // substance's data, they may as well be another substance's.
    else if (!kurve.empty())
        falsch += std::string(ZeilenEnde) + "   die Messpunkte: sind sie in einer anderen Einheit als kPa und K, " +
                  umrechnen + " und starten Sie das Fitting neu;" +
                  (befund.keineLesung ? " sind es die eines anderen Stoffs, wählen Sie diesen (\"Stoffwahl\");" : "");
    if (!kritisch.empty())
        falsch += std::string(ZeilenEnde) +
                  "   Tcr oder pcr: geben Sie sie in den Feldern \"Tcr/K\" und \"pcr/kPa\" in K und kPa an;";
    return "Die Dampfdruckgleichung passt nicht zu den Stoffdaten von " + s.StoffName + ":" + kritisch + kurve +
           ZeilenEnde + ZeilenEnde + "Falsch sein können" + falsch + ZeilenEnde +
           "   die Stoffdaten: ändern Sie sie im Stoffdaten-Editor (\"Daten/Stoffdaten-Editor\")." + ZeilenEnde +
           ZeilenEnde + "Die Parameter trotzdem übernehmen?";
}

// The availability flag of the record slot k writes for the phase.
bool& CpDa(Stoff& s, int k, int phase) {
    if (k == 18) return s.cpIdGSinhDa;
    return phase == 0 ? s.cpIdGPolyDa : phase == 1 ? s.cpLDa : s.cpSDa;
}

}  // namespace

double RundeGerade(double x) { return std::nearbyint(x); }

namespace {

// The smallest and largest x of the active points, each to the nearest whole
// number; false where they do not fit 16 bits.
bool BereichDerPunkte(const FitZustand& f, int& Tmin, int& Tmax) {
    double lo = 0, hi = 0;
    bool erster = true;
    for (int i = 1; i <= LetzterFitPunkt(f); ++i) {
        const XYPunkt& p = f.FitPunkte[static_cast<size_t>(i)];
        if (!PunktAktiv(p)) continue;
        if (erster || p.x < lo) lo = p.x;
        if (erster || p.x > hi) hi = p.x;
        erster = false;
    }
    lo = RundeGerade(lo);
    hi = RundeGerade(hi);
    if (lo < -32768 || lo > 32767 || hi < -32768 || hi > 32767) return false;
    Tmin = static_cast<int>(lo);
    Tmax = static_cast<int>(hi);
    return true;
}

// Writes the block of slot k into s with the range Tmin..Tmax; the values
// written, for the check of their range.
std::vector<double> SchreibeBlock(int k, const FitZustand& f, int phase, int Tmin, int Tmax, Stoff& s) {
    const ParVektor& p = f.FitPar;
    const double fk = LgFaktor(f, k) == 1.0 ? Ln10 : 1.0;  // ln form: divide by ln 10
    std::vector<double> werte;
    auto block = [&](auto& b, std::initializer_list<double> v) {
        size_t i = 1;
        for (double x : v) {
            werte.push_back(x);
            b.K[i++] = static_cast<float>(x);
        }
        b.Tmin = static_cast<int16_t>(Tmin);
        b.Tmax = static_cast<int16_t>(Tmax);
    };
    auto blockTk = [&](auto& b, std::initializer_list<double> v, double Tk) {
        size_t i = 1;
        for (double x : v) {
            werte.push_back(x);
            b.Par[i++] = static_cast<float>(x);
        }
        werte.push_back(Tk);
        b.Tkrit = static_cast<float>(Tk);
        b.Tmin = static_cast<int16_t>(Tmin);
        b.Tmax = static_cast<int16_t>(Tmax);
    };
    switch (k) {
        case 4: block(s.ParALP, {p[1] / fk, p[2] / fk, p[3]}); break;
        case 5: block(s.ParFRO, {p[1] / fk, p[2] / fk, p[3], p[4], p[5] / fk, 0, 0, 0, 0}); break;
        case 6: {
            const float B = static_cast<float>(p[2] / fk);
            block(s.ParFRO, {p[1] / fk, B, p[3], 1.80 * B / f.Tcr_FRO + 2.67, p[4] / fk, 0, 0, 0, 0});
            break;
        }
        case 7: block(s.ParFRO, {p[1] / fk, p[2] / fk, 273.15, p[3], 0, 0, 0, p[4] / fk, p[5]}); break;
        case 8: block(s.ParWAG, {p[1], p[2], p[3], 3, p[4], 6, 0, 0, f.Tcr_WAG, f.pcr_WAG}); break;
        case 9: blockTk(s.rhoLGl, {0, p[1], p[2], p[3], 0, 0, 0}, f.Tcr_RHO); break;
        case 10: blockTk(s.rhoLGl, {p[1], p[2], p[3], p[4], 0, 0, p[5]}, f.Tcr_RHO); break;
        case 11: blockTk(s.rhoLGl, {p[1], p[2], p[3], p[4], 0, 0, 0}, 0); break;
        case 14: blockTk(s.dhLVGl, {p[1], p[2], p[3], 0, 0, 0}, f.Tcr_HLV); break;
        case 15: blockTk(s.dhLVGl, {p[1], 0, p[2], p[3], p[4], p[5]}, f.Tcr_HLV); break;
        case 16:
        case 17:
        case 18: block(CpSatz(s, k, phase), {p[1], p[2], p[3], p[4], p[5]}); break;
        default: break;
    }
    return werte;
}

// Why the block of slot k written into s would not be the fitted function
// as the calculations read it ("" it is).
std::string LesartGrund(int k, const FitZustand& f, int phase, Stoff& s) {
    if (k >= 9 && k <= 11) return RhoLGrund(k, s.rhoLGl);
    if (k == 14 || k == 15) return DhLVGrund(s.dhLVGl);
    if (k >= 16) return CpGrund(k, phase, f.FitPar, CpSatz(s, k, phase), s);
    return "";
}

}  // namespace

FitUebernahme BerechneFitUebernahme(int k, const FitZustand& f, int phase, const Stoff& alt) {
    FitUebernahme u;
    u.Neu = alt;
    auto ablehnen = [&](std::string text) {
        u.Abgelehnt = true;
        u.Meldung = std::move(text);
        return u;
    };
    if (k == 3)
        return ablehnen(std::string("AUGUST/DUPRÉ-RANKINE sind keine von QIRV verwendeten Gleichungen.") + ZeilenEnde +
                        "Wenn Sie AUGUST verwenden wollen, wählen Sie ANTOINE mit C-fixiert = 273.15.");
    const bool mitBlock = (k >= 4 && k <= 11) || (k >= 14 && k <= 18);
    if (!mitBlock) return ablehnen("Für dieses Fitting-Modell gibt es keine Gleichung in den Stoffdaten.");
    if (k == 18 && phase != 0)
        return ablehnen("Die DIPPR-Gleichung für c(p) gibt es in den Stoffdaten nur für das ideale Gas.");
    // The range of the active points, whatever their order.
    if (!BereichDerPunkte(f, u.Tmin, u.Tmax))
        return ablehnen("Der Temperaturbereich der Messpunkte lässt sich nicht speichern (-32768 ... 32767 K).");
    for (double w : SchreibeBlock(k, f, phase, u.Tmin, u.Tmax, u.Neu))
        if (!Speicherbar(w)) {
            u.Neu = alt;
            return ablehnen("Ein Parameter liegt außerhalb des speicherbaren Zahlenbereichs.");
        }
    // A block that the calculations would read as another function is refused;
    // a heat-capacity record they read as fitted can be chosen at once.
    if (const std::string grund = LesartGrund(k, f, phase, u.Neu); !grund.empty()) {
        u.Neu = alt;
        return ablehnen(grund);
    }
    if (k >= 16) CpDa(u.Neu, k, phase) = true;
    if (k >= 4 && k <= 8) u.Frage = DampfdruckFrage(k, f, alt);
    if (k >= 4 && k <= 7)
        u.Hinweis = std::string("Diese Parameter werden") + (LgFaktor(f, k) == 1.0 ? " (nach Umrechnung auf lg) " : " ") +
                    "in die" + ZeilenEnde +
                    (k == 4 ? "ANTOINE (Lo-p)-Gleichung von QIRV eingefügt."
                            : "FROST-KALKWARF-MILLER-Gleichung von QIRV eingefügt.");
    return u;
}

namespace {

// Why points of the T-p-rho editor are not of the kind slot k correlates ("" they are):
// the column of the pair they were sent with.
std::string FremdePunkte(int k) {
    if (Fit.FitQuelle != 1) return "";
    const int seite = FitSlotDaten(k).Seite;
    if (FitSeiteDerSpalte(Fit.FitSpalte) == seite) return "";
    static constexpr const char* art[6] = {"keine Messwerte",           "Dampfdrücke p",
                                           "Dampfdichten rho(V)",       "Flüssigkeitsdichten rho(L)",
                                           "Verdampfungsenthalpien delta(LV)h", "Wärmekapazitäten cp"};
    const int spalte = Fit.FitSpalte >= 1 && Fit.FitSpalte <= 5 ? Fit.FitSpalte : 0;
    return std::string("Die Fitting-Punkte aus dem T-p-rho-Editor sind ") + art[spalte] + ";" + ZeilenEnde +
           "die Gleichung der Seite \"" + FitSeitenTitel[static_cast<size_t>(seite)] +
           "\" wird aus ihnen nicht übernommen." + ZeilenEnde + ZeilenEnde + "Es wurde nichts übernommen.";
}

// Why the points belong to another substance than the current one ("" they do not):
// T-p-rho rows of another, or points sent while another one was current. The
// substance they were sent for, edited since, is still that one; one chosen
// since is told by name and CAS-RN. The box names the CAS-RNs wherever they
// differ: names alone may read as one substance ("Chlor", "CHLOR"). Rows that
// carry their substance stay its rows when sent again; points of the X-Y
// editor are the substance's they are sent for.
std::string FremderStoff() {
    if (Fit.FitStoffGelesen == Bank.StoffGelesen) return "";
    const std::string casVorher = Trim(Fit.FitStoffCAS), casJetzt = Trim(AktStoff.CASNr);
    const bool gleicheCAS = casVorher == casJetzt;
    if (gleicheCAS && Fit.FitStoffName == AktStoff.StoffName) return "";
    auto mitCAS = [&](const std::string& name, const std::string& cas) {
        if (gleicheCAS) return name;
        return name + (cas.empty() ? std::string(" (ohne CAS-RN)") : " (CAS-RN " + cas + ")");
    };
    if (Fit.FitStoffZeilen)
        return "Die Fitting-Punkte gehören zu " + mitCAS(Fit.FitStoffName, casVorher) + ", nicht zu " +
               mitCAS(AktStoff.StoffName, casJetzt) + ", dem aktuellen Stoff." + ZeilenEnde + ZeilenEnde +
               "Es wurde nichts übernommen. Die Parameter lassen sich nur in die Stoffdaten von " + Fit.FitStoffName +
               " übernehmen (" + WegZumStoff(Fit.FitStoffCAS, Fit.FitStoffName) + ").";
    return "Die Fitting-Punkte wurden für " + mitCAS(Fit.FitStoffName, casVorher) + " gesendet; aktueller Stoff ist " +
           mitCAS(AktStoff.StoffName, casJetzt) + "." + ZeilenEnde + ZeilenEnde +
           "Es wurde nichts übernommen. Gehören die Punkte zu " + AktStoff.StoffName +
           ", senden Sie sie im Editor erneut (\"Daten zum Fitting senden\").";
}

}  // namespace

void cmdApply_Click(int k, int phase) {
    // Parameters of another slot, other critical data or other points are never written.
    std::string grund;
    if (!FitErgebnisAktuell(Fit) || (k != 0 && k != Fit.FitModell))
        grund = std::string("Es gibt kein aktuelles Fitting-Ergebnis zum Übernehmen:") + ZeilenEnde +
                "Modell, kritische Daten, lg-Form, Fixierungen oder Messpunkte wurden seit dem" + ZeilenEnde +
                "letzten Fitting geändert, oder das letzte Fitting wurde nicht ausgeführt." + ZeilenEnde + ZeilenEnde +
                "Es wurde nichts übernommen; starten Sie das Fitting neu.";
    else if (Fit.ErgebnisGewarnt)
        grund = std::string("Das letzte Fitting ist nicht konvergiert oder ließ sich nicht auswerten;") + ZeilenEnde +
                "seine Parameter werden nicht übernommen." + ZeilenEnde + ZeilenEnde +
                "Starten Sie das Fitting mit anderen Startwerten oder weniger freien Parametern "
                "(\"Startwert fixiert\") neu.";
    else if (grund = FremderStoff(); grund.empty())
        grund = FremdePunkte(k);
    if (!grund.empty()) {
        platform::MsgBox(grund, platform::vbCritical, "Ausführung nicht möglich");
        return;
    }
    const FitUebernahme u = BerechneFitUebernahme(k, Fit, phase, AktStoff);
    if (u.Abgelehnt) {
        platform::MsgBox(u.Meldung, platform::vbCritical, "Ausführung nicht möglich");
        return;
    }
    // A curve that differs from the substance's data may be right where they are not.
    constexpr int FrageStil = platform::vbYesNo + platform::vbExclamation + platform::vbDefaultButton2;
    if (!u.Frage.empty() && platform::MsgBox(u.Frage, FrageStil, "Warnung") != platform::vbYes) return;
    // Loaded again, the editor shows what is written; what was typed in it
    // goes only with the user's word, and without it nothing is written. A
    // refusal above writes nothing and leaves it as it is.
    if (!StoffEditor().DarfSchliessen(EditorTuer::FitUebernahme)) return;
    StoffEditor().Schliesse();
    if (!u.Hinweis.empty()) platform::MsgBox(u.Hinweis, platform::vbOKOnly, "");
    SchreibeStoffsatz(u.Neu);
    // Until a private database holds them, the parameters live in memory only.
    StoffGeaendert();
    platform::MsgBox(std::string("Diese Parameter sind nun in der jeweiligen Datenbankfunktion von QIRV aktiv") + ZeilenEnde +
                         "und können unter \"Daten/Stoffdaten-Editor\" eingesehen werden." + ZeilenEnde + ZeilenEnde +
                         "Einzelwertberechnungen y = f(T) können unter" + ZeilenEnde +
                         "Berechnung/Datenbankfunktionen durchgeführt werden.",
                     platform::vbInformation, "Parameterübernahme OK");
}

}  // namespace qirv
