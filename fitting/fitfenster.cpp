#include "fitting/fitfenster.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "core/akima.h"
#include "core/calcfault.h"
#include "core/helpers.h"
#include "core/numtext.h"
#include "core/state.h"
#include "core/trim.h"
#include "core/zahleingabe.h"
#include "curves/kurvenfenster.h"
#include "data/baq.h"
#include "data/datenbank.h"
#include "data/messdatenstoff.h"
#include "editors/typaar.h"
#include "fitting/fitmodelle.h"
#include "fitting/fitslots.h"
#include "fitting/marquardt.h"
#include "fitting/regression.h"
#include "fitting/stoffvergleich.h"
#include "platform/services.h"
#include "session/kurvendienste.h"
#include "session/programm.h"

namespace qirv {
namespace {

constexpr const char* Abgelehnt = "Ausführung nicht möglich";
constexpr const char* CrLf = "\r\n";
// In place of the deviation of a parameter held at a bound.
constexpr const char* MarkeAnGrenze = "an Grenze";
// What to try after an end the fit reached: steps that lead elsewhere, since
// from its own results ("<<") the fit ends there again. One line each: the
// box wraps it.
constexpr const char* NaechsterSchritt =
    "Versuchen Sie andere Startwerte als die Ergebnisse oder weniger freie Parameter (\"Startwert fixiert\").";
// After a stop at a limit the results lead on.
constexpr const char* NachDemLimit =
    "Versuchen Sie andere Startwerte (\"<<\" übernimmt die Ergebnisse als Startwerte) "
    "oder weniger freie Parameter (\"Startwert fixiert\").";
// Where the model is negligible at the data, other fixed values may bring it there.
constexpr const char* NachVernachlaessigbar =
    "Versuchen Sie andere Startwerte oder andere fixierte Werte (\"Startwert fixiert\").";
// A point far off the others pulls every fit; its residual shows it.
constexpr const char* ResiduenHinweis =
    "Einzelne Messpunkte weit abseits der übrigen zeigt das Diagramm \"Residuen\".";
// The definition under FQS while the sum runs over ln differences.
constexpr const char* FQSLnDefinition = "Fehlerquadratsumme FQS = sum[ln((p(i),calc) - ln(p(i),exp))^2]";

void Ablehnen(const std::string& text, const std::string& titel = Abgelehnt) {
    platform::MsgBox(text, platform::vbCritical, titel);
}

FitZeile& Zeile(FitAnsicht& a, int i) { return a.Zeilen[static_cast<size_t>(i)]; }

double KritWert(KritFeld feld) {
    switch (feld) {
        case KritFeld::TcrFKT: return Fit.Tcr_FRO;
        case KritFeld::TcrWagner: return Fit.Tcr_WAG;
        case KritFeld::pcrWagner: return Fit.pcr_WAG;
        case KritFeld::TcrRhoL: return Fit.Tcr_RHO;
        case KritFeld::TcrHLV: return Fit.Tcr_HLV;
        case KritFeld::Keins: break;
    }
    return 0;
}

// A box's number by the program's one reader; 0 for a text that is no number
// (a box the window wrote, or one the Start has refused before: KeineZahlAbgelehnt).
double Lies(const std::string& text) { return LiesZahl(text).Wert; }

// The name of a box by its label ("x = " names "x").
std::string Feldname(std::string t) {
    while (!t.empty() && (t.back() == ' ' || t.back() == '=')) t.pop_back();
    return t;
}

void GraphKnoepfe(FitAnsicht& a, bool an) {
    a.fraGraph.Frei = a.cmdGraphResid.Frei = a.cmdGraphFunction.Frei = an;
}

void EinzelwerteFrei(FitAnsicht& a, bool an) {
    a.cmdCalc.Frei = a.fraCalc.Frei = a.Label13.Frei = an;
    for (int i = 0; i < 2; ++i) {
        a.optCalcS[static_cast<size_t>(i)].Frei = an;
        a.txtXY[static_cast<size_t>(i)].Frei = an;
        a.lblXY[static_cast<size_t>(i)].Frei = an;
    }
}

void QualitaetLeeren(FitAnsicht& a) {
    a.lblFQS1.Frei = a.lblFQS2.Frei = a.lblsr1.Frei = a.lblsr2.Frei = false;
    a.lblFQS2.Text.clear();
    a.lblsr2.Text.clear();
}

// The quality frame's caption: the active points and the NPar of the model shown.
void QualitaetTitel(FitAnsicht& a) {
    a.fraFQS.Text = "Qualität des Fitting (N = " + std::to_string(AktiveFitPunkte(Fit)) +
                    ", NPar = " + std::to_string(GezeigtesModell(a) < 0 ? 0 : Fit.NPar) + ")";
}

// No model marked on the page shown: no option marked, no rows, no result.
void OhneModell(FitAnsicht& a) {
    a.optFit = a.optFitFett = -1;
    for (FitZeile& z : a.Zeilen)
        for (FitSteuer* s : {&z.lblPar, &z.txtStart, &z.cmdleft, &z.txtPar, &z.lblPlusMinus, &z.txtStDev, &z.chkFix})
            s->Sichtbar = false;
    a.cmdLeftAll.Sichtbar = false;
    a.KopfSichtbar = false;
    LoescheFitErgebnis(a);
    QualitaetLeeren(a);
    QualitaetTitel(a);
}

// The equation captions in the chosen logarithm.
std::string LgGleichung(int slot, bool lg) {
    const char* l = lg ? "lg" : "ln";
    const std::string L = l;
    switch (slot) {
        case 3: return L + "(p/kPa) = A - B / (T/K) + D " + L + "(T/K)";
        case 4: return L + "(p/kPa) = A - B / (C + t/°C)";
        case 5:
        case 6: return L + "(p/kPa) = A + B/(C+T/K-273.15) + D " + L + "(T/K) + E (p/kPa)/(T/K)^2";
        case 7: return L + "(p/kPa) = A + B / (T/K) + D " + L + "(T/K) + H(T/K)^I";
        default: return {};
    }
}

// "(Icon 8)." or "(Icon 9)." after the spline's refusals, by the last source.
std::string EditorHinweis(const char* tpRho, const char* xy) {
    if (Diagramm2D.DatenQuelle == 2) return tpRho;
    if (Diagramm2D.DatenQuelle == 1) return xy;
    return {};
}

// The name of a parameter row as its label shows it ("A = " -> "A").
std::string ParName(const FitAnsicht& a, int zeile) { return Feldname(a.Zeilen[static_cast<size_t>(zeile)].lblPar.Text); }

// The row of parameter position k: slot 6 has its E, the fourth position, in row 5.
int ZeileDerPosition(int k) { return Fit.FitModell == 6 && k == 4 ? 4 : k - 1; }

// The hint on the parameters held at a bound ("" none), with their values
// in their own units.
std::string Grenzhinweis(const FitAnsicht& a, const std::array<bool, 8>& anGrenze, const ParVektor& q,
                         const ParVektor& skala) {
    std::string zeilen;
    int anzahl = 0;
    for (int k = 1; k <= 7; ++k) {
        if (!anGrenze[static_cast<size_t>(k)]) continue;
        ++anzahl;
        const double wert = q[static_cast<size_t>(k)] * skala[static_cast<size_t>(k)];
        zeilen += std::string(CrLf) + "   " + ParName(a, ZeileDerPosition(k)) + " = " + ErgebnisText(wert) +
                  (q[static_cast<size_t>(k)] < 0 ? " (untere Grenze)" : " (obere Grenze)");
    }
    if (anzahl == 0) return {};
    const bool einer = anzahl == 1;
    return std::string(einer ? "Ein Parameter liegt an der Grenze seines Wertebereichs:"
                             : "Parameter liegen an der Grenze ihres Wertebereichs:") +
           zeilen + CrLf + CrLf + "Statt der Standardabweichung steht " +
           (einer ? "bei diesem Parameter \"" : "bei diesen Parametern \"") + MarkeAnGrenze + "\".";
}

// What a fit offered with a hint is: a minimum the steps from these start
// values reached, not the best of all (the Marquardt steps find the minimum
// near their path); and what to do for another.
std::string MinimumHinweis(bool anGrenze) {
    return std::string("Das Ergebnis ist ein Minimum von FQS") + (anGrenze ? " innerhalb dieser Grenzen" : "") +
           ", von diesen Startwerten aus erreicht; andere Startwerte können zu einem anderen, auch kleineren "
           "Minimum führen." + CrLf + CrLf + NaechsterSchritt + CrLf + ResiduenHinweis;
}

// Points by their x, at most five named.
std::string XWerte(const std::vector<int>& punkte) {
    std::string t;
    const size_t genannt = std::min<size_t>(punkte.size(), 5);
    for (size_t i = 0; i < genannt; ++i)
        t += (i ? "; " : "") + ErgebnisText(Fit.FitPunkte[static_cast<size_t>(punkte[i])].x);
    if (punkte.size() > genannt) t += " und " + std::to_string(punkte.size() - genannt) + " weiteren Punkten";
    return t;
}

// The points where the model has no value, after `einleitung`.
std::string OhneWertText(const std::vector<int>& punkte,
                         const std::string& einleitung = "Das Modell hat keinen Wert bei x = ") {
    if (punkte.empty()) return {};
    return std::string(CrLf) + CrLf + einleitung + XWerte(punkte) + ".";
}

// The end of the warnings on an end where nothing was fitted.
std::string NichtsAngepasst() {
    return std::string("die Standardabweichungen sind nicht bestimmbar (-9999).") + CrLf + CrLf +
           NachVernachlaessigbar + CrLf + ResiduenHinweis;
}

// The warning on a model negligible at the points but those named.
std::string VernachlaessigbarText(const std::vector<int>& ausser) {
    const bool alle = ausser.empty();
    return std::string("Das Fitting-Modell ist mit diesen Parametern an den Messpunkten vernachlässigbar klein") +
           (alle ? "" : ", außer bei x = " + XWerte(ausser)) + ";" + CrLf + "FQS ist die Quadratsumme der " +
           (alle ? "" : "übrigen ") + "Messwerte selbst," + CrLf + NichtsAngepasst();
}

// The warning on an end where no free parameter acts at any point.
std::string WirkungslosText() {
    return std::string("Die freien Parameter wirken mit diesen Werten an keinem Messpunkt auf das Fitting-Modell;") +
           CrLf + "die angezeigten Parameter sind kein Fitting-Ergebnis," + CrLf + NichtsAngepasst();
}

// The page's start values where the fit did not begin from them: each
// parameter the page leaves free with its start value ("(nicht fixiert)"
// where it was fixed), and each the page fixes whose value or fixing differs
// ("(fixiert)"); "" where the fit began from the page's values. The values
// as the model's choice wrote them into the start boxes, read as those read.
std::string SeitenWerte(const FitAnsicht& a) {
    std::string werte;
    bool anders = false;
    for (int k = 1; k <= std::min(Fit.NPar, MaxPar); ++k) {
        const int zeile = ZeileDerPosition(k);
        const std::string text = StartText(Fit.StartVorgabe[static_cast<size_t>(k)]);
        const bool seiteFix = FitSlotDaten(Fit.FitModell).Fixiert[static_cast<size_t>(zeile)];
        const bool fix = Fit.ParFixiert[static_cast<size_t>(k)];
        const bool gleich = fix == seiteFix && Lies(a.Zeilen[static_cast<size_t>(zeile)].txtStart.Text) == Lies(text);
        anders = anders || !gleich;
        if (seiteFix && gleich) continue;
        werte += std::string(werte.empty() ? "" : "; ") + ParName(a, zeile) + " = " + ErgebnisText(Lies(text)) +
                 (seiteFix ? " (fixiert)" : fix ? " (nicht fixiert)" : "");
    }
    return anders ? werte : "";
}

// The smallest active x.
double KleinstesX() {
    double x = HUGE_VAL;
    for (int i = 1; i <= LetzterFitPunkt(Fit); ++i) {
        const XYPunkt& p = Fit.FitPunkte[static_cast<size_t>(i)];
        if (PunktAktiv(p)) x = std::min<double>(x, p.x);
    }
    return x;
}

// Where the fit began from the page's values, they lead to the same end: a
// step that changes what the fit can reach. B/(C + T - 273.15) with C fixed
// where the pole lies at half the smallest x; Frost-Kalkwarf's root ceases
// only where E p / T^2 > 0 grows too large: E fixed at 0, without which the
// equation has a value everywhere. Wagner's curve leaves its range between
// the points (a sum beyond 50, p below 1e-35 kPa) where p / pcr lies off
// what it can follow: points far off the others.
std::string AndererSchritt(const FitAnsicht& a, const ModellLuecke& l) {
    const int slot = Fit.FitModell;
    std::string t = std::string("Die Startwerte waren schon die der Seite.") + CrLf;
    if (l.Pol && slot >= 4 && slot <= 6) {
        const double x = KleinstesX();
        const double C = 273.15 - (x - std::max(0.5 * std::fabs(x), 1.0));
        return t + "Fixieren Sie " + ParName(a, 2) + " bei " + ErgebnisText(C) +
               " (\"Startwert fixiert\"): dann liegt die Polstelle unter dem kleinsten x.";
    }
    // Critical data in another unit than the points are told before (KritischText).
    if (!l.Pol && slot == 8)
        return t + "Versuchen Sie andere Startwerte oder weniger freie Parameter (\"Startwert fixiert\")." + CrLf +
               ResiduenHinweis;
    if (!l.Pol && (slot == 5 || slot == 6))
        return t + "Fixieren Sie " + ParName(a, 4) + " bei 0 (\"Startwert fixiert\"): ohne den Term mit " +
               ParName(a, 4) + " hat die Gleichung überall einen Wert.";
    return t + "Versuchen Sie andere Startwerte oder weniger freie Parameter (\"Startwert fixiert\").";
}

// "100" or "100 oder 101,325"; "kPa je Einheit" where the factor is not told.
std::string FaktorText(const std::vector<double>& faktoren) {
    if (faktoren.empty()) return "kPa je Einheit";
    std::string t;
    for (const double f : faktoren) t += (t.empty() ? "" : " oder ") + ErgebnisText(f);
    return t;
}

// How the editor the points came from converts them: the X-Y editor's table
// conversion (its factors where they are known), the T-p-rho editor's units
// of its input line.
std::string Umrechnung(bool druck, bool temperatur, const std::vector<double>& faktoren) {
    if (Fit.FitQuelle != 2)
        return std::string(" (im T-p-rho-Editor mit \"") + (temperatur ? "Temp.-Einheit" : "") +
               (druck && temperatur ? "\" und \"" : "") + (druck ? "Druck-Einheit" : "") +
               "\" der Eingabezeile, oder in K und kPa eingeben)";
    std::string t = " (im X-Y-Editor mit \"Tabellenwerte umrechnen\": ";
    if (druck) t += "y = y * W mit W = " + FaktorText(faktoren);
    if (druck && temperatur) t += "; ";
    if (temperatur) t += "nach \"x <==> y\" y = y + W mit W = " + ErgebnisText(273.15) + ", dann wieder \"x <==> y\"";
    return t + ")";
}

// The step that converts the points: their pressures (with their own units'
// factors where told, bar and atm both), their temperatures or both.
std::string PunkteUmrechnen(bool p, bool t, const std::vector<double>& faktoren) {
    std::string wie;
    if (p && !faktoren.empty()) {
        std::string namen;
        for (const double f : faktoren)
            for (const DruckEinheit& e : DruckEinheiten)
                if (e.kPa == f) namen += (namen.empty() ? "" : " oder ") + std::string(e.Name);
        wie = "wohl in " + namen + " gegeben: ";
        for (size_t i = 0; i < faktoren.size(); ++i) wie += (i ? " oder " : "p/kPa = ") + ErgebnisText(faktoren[i]) + " * p";
    }
    if (t) wie += (wie.empty() ? "" : ", ") + std::string("T/K = t/°C + ") + ErgebnisText(273.15);
    return std::string("Rechnen Sie ") + (p ? "die Drücke der Messpunkte in kPa" : "") + (p && t ? " und " : "") +
           (t ? (p ? "ihre Temperaturen" : "die Temperaturen der Messpunkte") + std::string(" in K") : "") + " um" +
           (wie.empty() ? "" : " (" + wie + ")") + Umrechnung(p, t, faktoren) + ".";
}

// Vapour pressures whose units the substance's own data tell as other than
// kPa and K (stoffvergleich.h): why, and the step that converts them; ""
// where they do not.
std::string EinheitNachStoffdaten() {
    if (FitSlotDaten(Fit.FitModell).Seite != 1) return "";
    const Einheitsbefund b = BefundDerPunkte(Fit, AktStoff);
    if (!b.Genannt()) return "";
    const Fluessigbereich bereich = FluessigbereichDes(AktStoff);
    const Punktkurve k(Fit);
    std::string grund;
    if (b.verlassen > 0)
        grund = "sie reichen bis x = " + ErgebnisText(k.Tmax()) + ", über die kritische Temperatur (" +
                ErgebnisText(bereich.oben) + " K)";
    else if (b.verlassen < 0 && bereich.tripel)
        grund = "sie reichen bis x = " + ErgebnisText(k.Tmin()) + ", unter die Tripelpunkttemperatur (" +
                ErgebnisText(bereich.unten) + " K)";
    else if (b.verlassen < 0)
        grund = "sie reichen bis x = " + ErgebnisText(k.Tmin()) + ", unter ein Fünftel der kritischen Temperatur (" +
                ErgebnisText(bereich.unten) + " K): so kalt ist keine Flüssigkeit";
    else if (b.abweichung) {
        static constexpr const char* was[3] = {"der Normalsiedetemperatur", "der Tripelpunkttemperatur",
                                               "der kritischen Temperatur"};
        grund = std::string("bei ") + was[b.abweichung->art] + " (" + ErgebnisText(b.abweichung->T) +
                " K) geben sie p = " + ErgebnisText(b.abweichungP) + " statt " + ErgebnisText(b.abweichung->p) + " kPa";
    }
    std::vector<double> faktoren;
    if (b.DruckUmrechnen())
        for (const int e : b.druck) faktoren.push_back(DruckEinheiten[e].kPa);
    return "In K und kPa passen die Messpunkte nicht zu den Stoffdaten von " + AktStoff.StoffName +
           (grund.empty() ? "" : ": " + grund) + "." + CrLf + PunkteUmrechnen(b.DruckUmrechnen(), b.celsius, faktoren);
}

// The warning on an end whose model has a pole or no value between the
// points, and the step that leads elsewhere: the units of the points where
// the substance's data tell them, else the page's values where the start
// differed from them, otherwise another step.
std::string LueckenText(const FitAnsicht& a, const ModellLuecke& l) {
    const std::string t = std::string("Das Fitting-Modell hat mit diesen Parametern ") +
                          (l.Pol ? "eine Polstelle" : "keinen Wert") + " bei x = " + ErgebnisText(l.x) + "," + CrLf +
                          "zwischen dem kleinsten und dem größten x der aktiven Messpunkte;" + CrLf +
                          "die angezeigten Parameter sind kein Fitting der Messpunkte und werden nicht übernommen," +
                          CrLf + "ihre Standardabweichungen sind nicht bestimmbar (-9999)." + CrLf + CrLf;
    if (l.Nullpunkt)
        return t + "Die aktiven Messpunkte liegen beiderseits von x = 0: lassen Sie die Punkte mit x <= 0 weg " +
               "oder wählen Sie ein anderes Modell.";
    // Points in another unit than kPa and K: no start value leads to a curve of the substance.
    if (const std::string einheit = EinheitNachStoffdaten(); !einheit.empty()) return t + einheit;
    if (const std::string werte = SeitenWerte(a); !werte.empty())
        return t + "Starten Sie das Fitting neu mit den Startwerten der Seite: " + werte + ".";
    return t + AndererSchritt(a, l);
}

// "3 der 30 aktiven Messpunkte liegen"
std::string PunkteLiegen(const std::vector<int>& punkte) {
    return std::to_string(punkte.size()) + " der " + std::to_string(AktiveFitPunkte(Fit)) +
           " aktiven Messpunkte " + (punkte.size() == 1 ? "liegt" : "liegen");
}

// The step after points beyond Tcr: Tcr in kelvin where it reads as degrees
// Celsius beside the points (most of them beyond it, every one below it
// plus 273.15), else a Tcr above the highest point or the points from the
// first one beyond it left out.
std::string TcrSchritt(const UeberKritisch& k, const std::string& feld) {
    double hoechstes = -HUGE_VAL, erstes = HUGE_VAL;
    for (int i = 1; i <= LetzterFitPunkt(Fit); ++i) {
        const XYPunkt& q = Fit.FitPunkte[static_cast<size_t>(i)];
        if (PunktAktiv(q)) hoechstes = std::max<double>(hoechstes, q.x);
    }
    for (int i : k.UeberTcr) erstes = std::min<double>(erstes, Fit.FitPunkte[static_cast<size_t>(i)].x);
    if (2 * k.UeberTcr.size() > static_cast<size_t>(AktiveFitPunkte(Fit)) && hoechstes < Fit.Tcr_WAG + 273.15)
        return "Geben Sie Tcr im Feld \"" + feld + "\" in der Einheit der Messwerte an," + CrLf +
               "oder setzen Sie die Messpunkte über Tcr im Dateneditor \"inaktiv\".";
    return "Geben Sie im Feld \"" + feld + "\" ein Tcr über dem höchsten Messpunkt (x = " + ErgebnisText(hoechstes) +
           ") an," + CrLf + "oder setzen Sie die Messpunkte ab x = " + ErgebnisText(erstes) +
           " im Dateneditor \"inaktiv\".";
}

// The sums that tell a datum in another unit than the points: "mit ...".
std::string EinheitsSummen(const EinheitsVerdacht& v, const std::string& mit) {
    return "mit " + mit + " folgt die Gleichung den Messpunkten mit der Quadratsumme der ln(p)-Differenzen " +
           ErgebnisText(v.SummeDort) + " statt " + ErgebnisText(v.Summe) + ";" + CrLf;
}

// The usual unit whose kPa are f within 1 per cent; none where there is none.
std::vector<double> EinheitMitFaktor(double f) {
    for (const DruckEinheit& e : DruckEinheiten)
        if (std::fabs(std::log(f / e.kPa)) <= std::log(1.01)) {
            // 1.3 per cent apart, a ratio of sums does not tell bar from atm.
            if (e.kPa == 100 || e.kPa == 101.325) return {100, 101.325};
            return {e.kPa};
        }
    return {};
}

// What the ways the sums leave and the substance's data say of the units
// (kPa per unit of the points' pressures P and of pcr U, 1 for kPa): T(krit)
// whether Tcr is in degrees Celsius; the substance's own comparison of the
// points (stoffvergleich.h) their temperatures and P; p(krit) U; a way's
// ratio U / P the one of them not told.
struct EinheitsDeutung {
    bool temperaturOffen = false, punkteCelsius = false, tcrCelsius = false;
    bool druck = false;
    // The points' pressures in another unit (their factors, empty: not
    // told), pcr in another unit (its values in kPa); both ways where
    // neither is told.
    bool punkteDruck = false, pcrDruck = false, beideWege = false;
    std::vector<double> punkteFaktoren, pcrWerte;
};

bool NaheBei(double a, double b, double teil) { return b > 0 && std::fabs(std::log(a / b)) <= std::log(1 + teil); }

// The points' temperatures as the substance tells them, else as every way
// left does; Tcr in degrees
// Celsius where T(krit) says so, and then the ways, taken with the Tcr
// typed, tell nothing.
void DeuteTemperaturen(const Einheitsbefund& b, std::vector<EinheitsWeg>& wege, EinheitsDeutung& d) {
    const double Tkrit = StoffWertGegeben(AktStoff.Tkrit) ? AktStoff.Tkrit : 0;
    d.tcrCelsius = Tkrit > 0 && !NaheBei(Fit.Tcr_WAG, Tkrit, 0.02) && NaheBei(Fit.Tcr_WAG + 273.15, Tkrit, 0.02);
    if (d.tcrCelsius) wege.clear();
    if (b.celsius || b.kelvin) {
        d.punkteCelsius = b.celsius;
        // Ways that read the temperatures otherwise are none (n-dodecane's
        // points in bar up to 0.5 Tc: the lowest sum read them as degrees
        // Celsius and in MPa).
        std::erase_if(wege, [&b](const EinheitsWeg& w) { return w.Temperatur != b.celsius; });
    } else if (b.offen) {
        // The sums far below Tc may follow either reading (the ways often
        // lie within a factor of 10).
        d.temperaturOffen = true;
    } else if (!wege.empty()) {
        const auto celsius = [](const EinheitsWeg& w) { return w.Temperatur; };
        d.punkteCelsius = std::all_of(wege.begin(), wege.end(), celsius);
        d.temperaturOffen = !d.punkteCelsius && std::any_of(wege.begin(), wege.end(), celsius);
    }
}

// The units of pressure (kPa per unit): pcr's U by p(krit), of bar and atm
// the nearer; the points' P by the substance's comparison; the one not told
// by the ways' ratios U / P, both where neither is told.
void DeuteDruecke(const Einheitsbefund& b, const std::vector<EinheitsWeg>& wege, bool entschieden,
                  EinheitsDeutung& d) {
    const double pkrit = StoffWertGegeben(AktStoff.pkrit) ? AktStoff.pkrit : 0;
    auto dazu = [](std::vector<double>& v, const std::vector<double>& x) {
        for (const double e : x)
            if (std::find(v.begin(), v.end(), e) == v.end()) v.push_back(e);
    };
    std::vector<double> U, P, Uw, Pw;
    double naechste = std::log(1.1);
    for (const DruckEinheit& e : DruckEinheiten)
        if (pkrit > 0 && std::fabs(std::log(Fit.pcr_WAG * e.kPa / pkrit)) <= naechste) {
            naechste = std::fabs(std::log(Fit.pcr_WAG * e.kPa / pkrit));
            U = {e.kPa};
        }
    for (const int e : b.druck) P.push_back(DruckEinheiten[e].kPa);
    for (const EinheitsWeg& w : wege) {
        const double r = w.Druckfaktor;
        if (!U.empty() && P.empty()) dazu(Pw, EinheitMitFaktor(U[0] / r));
        if (U.empty() && !P.empty())
            for (const double p : P) dazu(Uw, EinheitMitFaktor(r * p));
        if (U.empty() && P.empty()) {
            dazu(Pw, EinheitMitFaktor(1 / r));
            dazu(Uw, EinheitMitFaktor(r));
            d.beideWege = true;
        }
    }
    // pcr's unit told, the points' from the sums only where they decide it:
    // far below Tc the lowest sum may lie a factor of 10 off (methyl
    // palmitate's points in bar and degrees Celsius up to 0.5 Tc beside pcr
    // in kPa came nearest with MPa's).
    if (!U.empty() && P.empty() && !entschieden) Pw.clear();
    if (P.empty()) P = Pw;
    if (U.empty()) U = Uw;
    // Another unit than kPa; its factors as alternatives (bar and atm, or
    // what the ways leave).
    const auto anders = [](const std::vector<double>& e) { return !e.empty() && !(e.size() == 1 && e[0] == 1); };
    d.punkteDruck = anders(P);
    if (d.punkteDruck) d.punkteFaktoren = P;
    std::sort(d.punkteFaktoren.begin(), d.punkteFaktoren.end());
    d.pcrDruck = anders(U);
    if (d.pcrDruck)
        for (const double u : U) d.pcrWerte.push_back(Fit.pcr_WAG * u);
    d.beideWege = d.beideWege && d.punkteDruck && d.pcrDruck;
    d.druck = d.punkteDruck || d.pcrDruck;
}

EinheitsDeutung DeuteEinheiten(const EinheitsVerdacht& v) {
    EinheitsDeutung d;
    const Einheitsbefund b = BefundDerPunkte(Fit, AktStoff);
    std::vector<EinheitsWeg> wege = v.Wege;
    DeuteTemperaturen(b, wege, d);
    // The lowest way left out, the sums decide nothing.
    DeuteDruecke(b, wege, v.Eindeutig && wege.size() == v.Wege.size(), d);
    return d;
}

// Whether the sums and the substance tell the units: which reading of the
// temperatures, whether pressures differ, and then a factor of the points'
// unit or pcr's value (where the sums alone do not tell pcr's unit, the
// substance's p(krit)).
bool Erkannt(const EinheitsDeutung& d) {
    if (d.temperaturOffen) return false;
    if (!d.druck) return d.tcrCelsius || d.punkteCelsius;
    return !d.punkteFaktoren.empty() || !d.pcrWerte.empty();
}

std::string EinheitsSchritt(const EinheitsVerdacht& v) {
    const EinheitsDeutung d = DeuteEinheiten(v);
    if (!Erkannt(d))
        return "Prüfen Sie, in welchen Einheiten die Messpunkte, Tcr und pcr gegeben sind; rechnen Sie sie in K und "
               "kPa um.";
    std::string schritte;
    auto dazu = [&schritte](const std::string& s) { schritte += (schritte.empty() ? "" : CrLf) + s; };
    if (d.tcrCelsius)
        dazu("Geben Sie im Feld \"Tcr/K\" Tcr in K an (Tcr = " + ErgebnisText(Fit.Tcr_WAG + 273.15) + ").");
    auto pcrUm = [&d]() {
        std::string werte;
        for (const double w : d.pcrWerte) werte += (werte.empty() ? "" : " oder ") + ErgebnisText(w);
        return std::string("Geben Sie im Feld \"pcr/kPa\" pcr in kPa an") +
               (werte.empty() ? "" : " (pcr = " + werte + ")") + ".";
    };
    if (d.beideWege) {
        // Neither tells which is in kPa: both ways.
        dazu("Sind die Drücke der Messpunkte in kPa: " + pcrUm());
        schritte += std::string(CrLf) + "Sonst: " + PunkteUmrechnen(true, false, d.punkteFaktoren);
        if (d.punkteCelsius) dazu(PunkteUmrechnen(false, true, {}));
        return schritte;
    }
    if (d.pcrDruck) dazu(pcrUm());
    if (d.punkteDruck || d.punkteCelsius) dazu(PunkteUmrechnen(d.punkteDruck, d.punkteCelsius, d.punkteFaktoren));
    return schritte;
}

// The warning on a Wagner end beyond the critical data it used: points
// beyond Tcr (the equation has no value there, nothing was fitted), Tcr or
// pcr in another unit than the points, points above pcr; the field of the
// datum and the step that leads to a fit.
std::string KritischText(const FitAnsicht& a, const UeberKritisch& k) {
    const std::string tcr = ParName(a, Fit.NPar), pcr = ParName(a, Fit.NPar + 1);
    const std::string keinFitting = std::string("die angezeigten Parameter sind kein Fitting der Messpunkte und werden "
                                                "nicht übernommen,") +
                                    CrLf + "ihre Standardabweichungen sind nicht bestimmbar (-9999)." + CrLf + CrLf;
    if (!k.UeberTcr.empty())
        return PunkteLiegen(k.UeberTcr) + " über der kritischen Temperatur Tcr = " + ErgebnisText(Fit.Tcr_WAG) +
               " (Feld \"" + tcr + "\")," + CrLf + "bei x = " + XWerte(k.UeberTcr) + ";" + CrLf +
               "dort hat die Gleichung keinen Wert: es wurde nichts angepasst." + CrLf + CrLf + TcrSchritt(k, tcr);
    if (k.Einheit && k.UeberPcr.empty()) {
        const EinheitsVerdacht& v = *k.Einheit;
        const std::string celsius = "T/K = t/°C + " + ErgebnisText(273.15);
        const std::string beide = "Tcr = " + ErgebnisText(Fit.Tcr_WAG) + " und pcr = " + ErgebnisText(Fit.pcr_WAG) +
                                  " (Felder \"" + tcr + "\", \"" + pcr + "\") und die Messpunkte unterscheiden sich ";
        // What differs as the sums and the substance tell it (DeuteEinheiten):
        // Tcr in degrees Celsius or the points' temperatures, the pressures.
        const EinheitsDeutung d = DeuteEinheiten(v);
        const bool erkannt = Erkannt(d);
        const bool temperatur = erkannt && (d.punkteCelsius || d.tcrCelsius), druck = erkannt && d.druck;
        const std::string wieC = d.tcrCelsius ? "(Tcr in °C statt K)" : "(t/°C statt T/K)";
        const std::string kopf =
            temperatur && !druck
                ? "Tcr = " + ErgebnisText(Fit.Tcr_WAG) + " (Feld \"" + tcr + "\") und die Temperaturen der " +
                      "Messpunkte unterscheiden sich wie um 273,15 K " + wieC + ":"
            : druck && !temperatur
                ? "pcr = " + ErgebnisText(Fit.pcr_WAG) + " (Feld \"" + pcr + "\") und die Drücke der Messpunkte " +
                      "unterscheiden sich wie durch eine Einheit:"
            : druck ? beide + "wie um 273,15 K " + wieC + " und durch eine Einheit des Drucks:"
                    : beide + "wie durch eine Einheit:";
        // The sums of the lowest way; taken with a Tcr in degrees Celsius they
        // tell no unit, nor where they read the points' temperatures as degrees
        // Celsius that the substance's data tell as kelvin (water's scattered
        // points up to 0.5 Tc beside pcr typed in mmHg).
        const bool celsiusGegenStoff = v.Temperatur && !d.punkteCelsius && !d.temperaturOffen;
        const std::string mit =
            !v.Eindeutig || d.tcrCelsius || celsiusGegenStoff ? "einer anderen Einheit"
            : v.Druck    ? "pcr = " + ErgebnisText(v.Wert) + (v.Temperatur ? " und " + celsius : "")
                         : celsius;
        return kopf + CrLf + EinheitsSummen(v, mit) + keinFitting + EinheitsSchritt(v);
    }
    const std::string schritt = k.Einheit ? EinheitsSchritt(*k.Einheit)
                                          : "Prüfen Sie diese Messpunkte und pcr im Feld \"" + pcr + "\";" + CrLf +
                                                "Messpunkte, die kein Dampfdruck sein können, setzen Sie im "
                                                "Dateneditor \"inaktiv\"." +
                                                CrLf + ResiduenHinweis;
    return PunkteLiegen(k.UeberPcr) + " über dem kritischen Druck pcr = " + ErgebnisText(Fit.pcr_WAG) + " (Feld \"" +
           pcr + "\")," + CrLf + "bei x = " + XWerte(k.UeberPcr) + ";" + CrLf + "über pcr gibt es keinen Dampfdruck:" +
           CrLf + keinFitting + schritt;
}

// The names of the shown results that do not fit the 32-bit range of the
// boxes ("" none): they would read "Inf".
std::string UeberDemBereich(const FitAnsicht& a, const ParVektor& par, const ParVektor& abw, double FQS, double sr) {
    std::string namen;
    auto pruefe = [&](double v, const std::string& name) {
        if (v != KeineStdAbw && !Als32(v)) namen += std::string(CrLf) + "   " + name;
    };
    pruefe(FQS, "FQS");
    pruefe(sr, "s(R)");
    // The spline shows no parameters.
    for (int k = 1; k <= (Fit.FitModell == FitModellSpline ? 0 : std::min(Fit.NPar, MaxPar)); ++k) {
        const std::string name = ParName(a, ZeileDerPosition(k));
        pruefe(par[static_cast<size_t>(k)], name);
        pruefe(abw[static_cast<size_t>(k)], "Standardabweichung von " + name);
    }
    return namen;
}

// The polynomial and the combined expression are fitted by linear regression,
// in y differences whatever measure is chosen.
bool MitRegression(int slot) { return FitSlotDaten(slot).Loeser == FitLoeser::Regression; }

// D of the Thodos slot as it was fitted: the ln form divides B by ln 10.
double ThodosD(double B, double Tcr) {
    const double f = LgFaktor(Fit, 6) == 1.0 ? Ln10 : 1.0;
    return 1.8 * B / (f * Tcr) + 2.67;
}

}  // namespace

FitAnsicht::FitAnsicht() {
    for (int s = 0; s < FitSlotAnzahl; ++s) lblFittingEq[static_cast<size_t>(s)] = FitSlotDaten(s).Gleichung;
    static constexpr const char* labels[7] = {"A = ", "B = ", "C = ", "D = ", "E = ", "F = ", "G = "};
    for (int i = 0; i < 7; ++i) Zeilen[static_cast<size_t>(i)].lblPar.Text = labels[i];
    fraSplineSmoothing.Sichtbar = cmdSplineParAnzeigen.Sichtbar = false;
}

std::string StartText(double wert) { return Str(static_cast<float>(wert)); }

std::string ErgebnisText(double wert) {
    return FormatAllgemein(static_cast<float>(wert), Prog.Dezimaltrennzeichen);
}

int SplineKnoten() {
    if (Spline.SplineX.empty()) return 0;
    return static_cast<int>(std::lround(Spline.SplineX[0]));
}

FitZustand FitZurAuswertung() {
    FitZustand f = Fit;
    if (f.FitModell == FitModellSpline) f.AnzFitPunkte = SplineKnoten();
    return f;
}

// ---- load, activation, points ----------------------------------------------------

void FitFensterLaden(FitAnsicht& a) {
    a.fraSplineSmoothing.Sichtbar = false;
    a.cmdSplineParAnzeigen.Sichtbar = false;
    a.cmdGotoTpRhoEditorFrei = Daten.AnzahlDatensaetze >= 1;
    Spline.SplineGlaettung = 0;
    txtSplineWicht_Change(a, "0");
    Diagramm2D.DatenDiagramm = true;
    a.cmdStartMarkiert = a.cmdGraphFunctionMarkiert = Fit.AnzFitPunkte != 0;
    QualitaetLeeren(a);
    a.optcpPhase = 0;
    // The critical data of the current substance before the slot lays its rows out.
    Fit.Tcr_FRO = Fit.Tcr_WAG = Fit.Tcr_RHO = Fit.Tcr_HLV = AktStoff.Tkrit;
    Fit.pcr_WAG = AktStoff.pkrit;
    // The boxes of a fresh window: 4, 5 and 6 checked before the slot takes
    // its start values from them.
    Fit.chkLg.fill(false);
    for (int s = 3; s <= 7; ++s) a.lblFittingEq[static_cast<size_t>(s)] = LgGleichung(s, false);
    for (int s : {4, 5, 6}) chkLg_Click(a, s, true);
    // The page of the slot it marks: a window never opens on a model it hides.
    a.Seite = FitSlotDaten(Fit.FitModell).Seite;
    WaehleOptFit(a, Fit.FitModell);
    optCalc_Click(a, 0);
    optLogFit_Click(a, 0);
    a.cmdApplyTipp = "...in den aktuell geladenen Datenbestand von " + AktStoff.StoffName + " (vgl. Stoffdaten-Editor) ";
}

void LadeFitDaten(FitAnsicht& a) {
    FitZustand& f = Fit;
    f.NFitPunkte = 0;
    std::string quelle;
    // The list the points were sent from went as a whole: its rows now were never sent.
    if (f.FitQuelle == 1 && f.FitDatenWechsel != Daten.Wechsel) VergissFitPunkte(f);
    if (f.FitQuelle == 1) {
        const int n = std::max(0, std::min(Daten.AnzahlDatensaetze, static_cast<int>(Daten.Datenpunkt.size()) - 1));
        f.FitPunkte.assign(static_cast<size_t>(n) + 1, XYPunkt{});
        f.AnzFitPunkte = n;
        for (int i = 1; i <= n; ++i) {
            const Messpunkt& m = Daten.Datenpunkt[static_cast<size_t>(i)];
            XYPunkt& p = f.FitPunkte[static_cast<size_t>(i)];
            p.x = static_cast<float>(m.T);
            // The column of the pair sent, not the one the editor shows now.
            if (f.FitSpalte >= 1) p.y = TyWert(m, f.FitSpalte);
            if (m.Inaktiv) {
                p.z1 = -1;
                ++f.NFitPunkte;
            }
        }
        quelle = "T-p-Rho-Editor";
    } else if (f.FitQuelle == 2) {
        const long n = f.FitPunkte.empty() ? 0 : std::lround(f.FitPunkte[0].x);
        f.AnzFitPunkte = static_cast<int>(std::clamp<long>(n, 0, static_cast<long>(f.FitPunkte.size()) - 1));
        for (int i = 1; i <= f.AnzFitPunkte; ++i)
            if (!PunktAktiv(f.FitPunkte[static_cast<size_t>(i)])) ++f.NFitPunkte;
        quelle = "XY-Editor";
    }
    // The caption names the points Start fits: also none active, also none at all.
    if (quelle.empty() || f.AnzFitPunkte == 0)
        a.Caption = " Fitting y = f(T) (noch keine Daten geladen)";
    else
        a.Caption = " Fitting y = f(T) (" + std::to_string(AktiveFitPunkte(f)) + " (aktive) Datensätze geladen aus " +
                    quelle + ")";
}

void FitPunkteAuffrischen(FitAnsicht& a) {
    LadeFitDaten(a);
    // Points edited, left out or sent anew since the fit: the result is of other data.
    if (Fit.ErgebnisModell >= 0 && !FitErgebnisAktuell(Fit)) VerwirfFitErgebnis(a);
    QualitaetTitel(a);
}

void FitFensterAktiviert(FitAnsicht& a) {
    // A hand-over may have marked a model off the page it shows.
    SeiteZeigen(a, a.Seite);
    FitPunkteAuffrischen(a);
    // With the ln measure chosen FQS is the sum over ln differences (but for
    // the regressions), and the definition says so; otherwise that of the model shown.
    const int modell = GezeigtesModell(a);
    if (a.optLogFit == 1 && !MitRegression(modell))
        a.Label9 = FQSLnDefinition;
    else
        a.Label9 = modell >= 3 && modell <= 8 ? "Fehlerquadrasumme FQS = sum[(p(i),calc - p(i),exp)^2]"
                                              : "Fehlerquadrasumme FQS = sum[(y(i),calc - y(i),exp)^2]";
    a.Label12Sichtbar = a.Seite != 0;
}

// ---- model choice and option groups ----------------------------------------------

void WaehleOptFit(FitAnsicht& a, int slot) {
    if (a.optFit == slot) return;
    a.optFit = slot;
    optFit_Click(a, slot);
}

int GezeigtesModell(const FitAnsicht& a) {
    return a.optFit >= 0 && FitSlotDaten(a.optFit).Seite == a.Seite ? a.optFit : -1;
}

void SeiteZeigen(FitAnsicht& a, int seite) {
    a.Seite = seite;
    if (a.optFit >= 0 && GezeigtesModell(a) < 0) OhneModell(a);
}

void optFit_Click(FitAnsicht& a, int slot) {
    a.optFit = slot;
    a.cmdSplineParAnzeigen.Sichtbar = false;
    a.fraSplineSmoothing.Sichtbar = false;
    a.fraFQS.Sichtbar = true;
    a.KopfSichtbar = true;
    a.Label12Sichtbar = true;
    a.cmdLeftAll.Sichtbar = true;
    a.cmdGraphLnp.Text = "ln(p) = f(1/T)";
    a.optFitFett = slot;

    VerwirfFitErgebnis(a);

    Fenster2D().Schliessen();

    if (slot < FitModellSpline) {
        for (FitZeile& z : a.Zeilen) {
            z.ParFett = true;
            z.txtPar.Text.clear();
            z.txtStDev.Text.clear();
            for (FitSteuer* s : {&z.lblPar, &z.txtStart, &z.cmdleft, &z.txtPar, &z.lblPlusMinus, &z.txtStDev, &z.chkFix}) {
                s->Sichtbar = false;
                s->Frei = true;
            }
            z.Fix = false;
        }
        a.cmdLeftAll.Frei = true;
        static constexpr const char* labels[7] = {"A = ", "B = ", "C = ", "D = ", "E = ", "F = ", "G = "};
        for (int i = 0; i < 7; ++i) Zeile(a, i).lblPar.Text = labels[i];
    }

    WaehleFitSlot(Fit, slot, AktStoff.Tkrit);
    const FitSlot& s = FitSlotDaten(slot);
    const bool linear = slot == 0 || slot == 1;
    if (s.Loeser == FitLoeser::Regression || s.Loeser == FitLoeser::Marquardt) {
        for (int i = 0; i < 7; ++i) {
            Zeile(a, i).lblPar.Text = s.Labels[static_cast<size_t>(i)];
            Zeile(a, i).Fix = s.Fixiert[static_cast<size_t>(i)];
        }
        if (linear) {
            a.cmdLeftAll.Frei = false;
            a.cmdGraphFunction.Text = "y = f(x)";
            for (FitZeile& z : a.Zeilen) {
                z.txtStart.Sichtbar = false;
                z.cmdleft.Frei = false;
                z.lblPlusMinus.Sichtbar = false;
                z.txtStart.Text = " 0";
            }
        }
        if (slot == 6) Zeile(a, 3).cmdleft.Frei = Zeile(a, 3).txtStart.Frei = Zeile(a, 3).chkFix.Frei = false;
        for (const FitHilfszeile& h : s.Hilfszeilen) {
            if (h.Zeile < 0) continue;
            FitZeile& z = Zeile(a, h.Zeile);
            z.lblPar.Text = h.Label;
            z.lblPar.Sichtbar = z.txtStart.Sichtbar = z.chkFix.Sichtbar = true;
            z.Fix = true;
            z.chkFix.Frei = false;
            z.txtStart.Text = StartText(KritWert(h.Feld));
            if (slot == 8) z.cmdleft.Frei = z.txtPar.Frei = z.lblPlusMinus.Frei = z.txtStDev.Frei = false;
        }
    } else if (s.Loeser == FitLoeser::Spline) {
        a.KopfSichtbar = false;
        a.Label12Sichtbar = false;
        a.cmdLeftAll.Sichtbar = false;
        a.cmdApply.Frei = false;
        a.cmdGraphLnp.Text = std::string("Spline-Kurve 1. Abl.") + CrLf + "y' = (dy/dx)";
        a.cmdGraphFunction.Text = std::string("Spline-Kurve") + CrLf + "y = f(x)";
        for (FitZeile& z : a.Zeilen)
            for (FitSteuer* c : {&z.lblPar, &z.txtStart, &z.cmdleft, &z.txtPar, &z.lblPlusMinus, &z.txtStDev, &z.chkFix})
                c->Sichtbar = false;
    }

    if (slot != FitModellSpline) {
        // Slot 6 shows its D row beside the four parameters.
        const int zeilen = slot == 6 ? 5 : std::clamp(Fit.NPar, 0, 7);
        for (int k = 1; k <= zeilen; ++k) {
            FitZeile& z = Zeile(a, k - 1);
            z.lblPar.Sichtbar = z.cmdleft.Sichtbar = z.txtPar.Sichtbar = z.chkFix.Sichtbar = true;
            if (!linear) z.txtStart.Sichtbar = z.txtStDev.Sichtbar = z.lblPlusMinus.Sichtbar = true;
            z.txtStart.Text = StartText(Fit.StartVorgabe[static_cast<size_t>(k)]);
        }
        a.cmdLeftAllHoehe = (285 + 36) * Fit.NPar;
        if (linear) {
            for (FitZeile& z : a.Zeilen) {
                z.txtStart.Sichtbar = z.Fix;
                z.txtStart.Frei = !z.Fix;
                z.txtStart.Text = " 0";
            }
        }
        if (slot == 6) {
            Zeile(a, 4).txtStart.Text = StartText(Fit.StartVorgabe[4]);
            Zeile(a, 3).txtStart.Text = " -";
        }
    }
    QualitaetLeeren(a);
    FitFensterAktiviert(a);
}

void optCalc_Click(FitAnsicht& a, int index) {
    Fit.EinzelwertModus = index;
    a.optCalc = index;
    for (int i = 0; i < 2; ++i) {
        a.txtXY[static_cast<size_t>(i)].Text = " 0";
        const bool ausgabe = (index == 0) == (i == 1);
        a.txtXYGesperrt[static_cast<size_t>(i)] = ausgabe;
        a.txtXYGelb[static_cast<size_t>(i)] = ausgabe;
    }
}

void optcpPhase_Click(FitAnsicht& a, int phase) {
    if (a.optcpPhase == phase) return;
    a.optcpPhase = phase;
    LoescheFitErgebnis(a);
}

void optLogFit_Click(FitAnsicht& a, int index) {
    a.optLogFit = index;
    a.Label9 = index == 0 || MitRegression(GezeigtesModell(a)) ? "Fehlerquadratsumme FQS = sum[(p(i),calc - p(i),exp)^2]"
                                                               : FQSLnDefinition;
}

// ---- controls -----------------------------------------------------------------------

void VerwirfFitErgebnis(FitAnsicht& a) {
    Fit.ErgebnisModell = -1;
    Fit.ErgebnisGewarnt = false;
    Fit.ErgebnisPunkte.clear();
    GraphKnoepfe(a, false);
    a.cmdGraphLnp.Frei = false;
    a.cmdApply.Frei = false;
    EinzelwerteFrei(a, false);
    a.txtXY[Fit.EinzelwertModus == 0 ? 1 : 0].Text = " 0";
    a.cmdSplineParAnzeigen.Sichtbar = false;
}

void LoescheFitErgebnis(FitAnsicht& a) {
    for (FitZeile& z : a.Zeilen) {
        z.txtPar.Text.clear();
        z.txtStDev.Text.clear();
    }
    a.lblFQS2.Text.clear();
    a.lblsr2.Text.clear();
    // Nothing shown, nothing to hand on: the fixings or the lg form changed.
    VerwirfFitErgebnis(a);
}

void cmdleft_Click(FitAnsicht& a, int zeile) {
    FitZeile& z = Zeile(a, zeile);
    if (z.txtPar.Text.empty()) return;
    // The value as a start box writes it, whatever separator the result shows.
    z.txtStart.Text = StartText(static_cast<float>(Lies(z.txtPar.Text)));
}

void cmdLeftAll_Click(FitAnsicht& a) {
    // By position: Thodos's E sits in the row after D, which follows from B.
    for (int k = 1; k <= std::clamp(Fit.NPar, 0, MaxPar); ++k) cmdleft_Click(a, ZeileDerPosition(k));
}

void chkFix_Click(FitAnsicht& a, int zeile, bool an) {
    FitZeile& z = Zeile(a, zeile);
    z.Fix = an;
    if (Fit.FitModell == 0 || Fit.FitModell == 1) {
        z.txtStart.Sichtbar = an;
        z.txtStart.Frei = !an;
    }
    z.txtStart.Text = an ? " 0." : StartText(Fit.StartVorgabe[static_cast<size_t>(zeile) + 1]);
    LoescheFitErgebnis(a);
}

void chkLg_Click(FitAnsicht& a, int slot, bool an) {
    if (slot < 3 || slot > 7) return;
    Fit.chkLg[static_cast<size_t>(slot)] = an;
    if (slot == Fit.FitModell) LoescheFitErgebnis(a);
    a.lblFittingEq[static_cast<size_t>(slot)] = LgGleichung(slot, an);
}

void SSTab1_Wechsel(FitAnsicht& a, int seite) {
    a.Seite = seite;
    a.cmdGraphFunction.Text = "y = f(T)";
    a.cmdGraphLnp.Frei = false;
    a.optLogFitFrei = {true, true};
    optLogFit_Click(a, 0);
    int erstes = 0;
    switch (seite) {
        case 0:
            a.optLogFitFrei[1] = false;
            a.cmdGraphFunction.Text = "y = f(x)";
            erstes = 0;
            break;
        case 1:
            optLogFit_Click(a, 1);
            a.cmdGraphFunction.Text = "p = f(T)";
            a.cmdGraphLnp.Frei = true;
            erstes = 3;
            break;
        case 2: erstes = 9; break;
        case 3: erstes = 14; break;
        default: erstes = 16; break;
    }
    a.Label12Sichtbar = seite != 0;
    if (a.optFit != FitModellSpline) a.optFit = -1;
    optFit_Click(a, erstes);
    a.optFit = -1;
    WaehleOptFit(a, erstes);
}

void cmdCalc_Click(FitAnsicht& a) {
    // The given value must be a number; the box names it.
    const int gegeben = Fit.EinzelwertModus == 0 ? 0 : 1;
    const auto wert = ZahlOderMeldung(a.txtXY[static_cast<size_t>(gegeben)].Text,
                                      Feldname(a.lblXY[static_cast<size_t>(gegeben)].Text));
    if (!wert) return;
    const FitZustand f = FitZurAuswertung();
    if (Fit.EinzelwertModus == 0) {
        const double x = *wert;
        FitWert w;
        try {
            w = CalcFitFunktion(f, x, f.FitModell);
        } catch (const CalcFault&) {
            w.Fehler = true;
        }
        a.txtXY[1].Text = w.Fehler ? "Error" : ErgebnisText(w.Wert);
    } else {
        const double y = *wert;
        XausYErgebnis r;
        try {
            r = CalcXausY(f, y, f.FitModell);
        } catch (const CalcFault&) {
            r.Fehler = true;
        }
        a.txtXY[0].Text = r.Fehler ? "Error" : ErgebnisText(r.x);
    }
}

void txtSplineWicht_Change(FitAnsicht& a, const std::string& text) {
    a.txtSplineWicht.Text = text;
    a.cmdGraphLnp.Frei = a.cmdGraphFunction.Frei = a.cmdGraphResid.Frei = false;
    a.lblEingabetest.clear();
    // A text that is no number (yet) is told beside the box and changes
    // nothing; the Start refuses it.
    const ZahlLesung z = LiesZahl(text);
    if (!z) {
        a.lblEingabetest = ZahlFehlerText(text, z.Grund);
        return;
    }
    const double sm = z.Wert;
    if (sm >= 0 && sm <= 1000) {
        Spline.SplineGlaettung = sm;
        a.lblEingabetest = sm == 0 ? "OHNE GLÄTTUNG" : "AKIMA-SPLINE MIT GLÄTTUNG";
        return;
    }
    txtSplineWicht_Change(a, "0");
    a.lblEingabetest = "Eingabe außerhalb des zulässigen Bereichs";
}

// ---- the fit -------------------------------------------------------------------------

ParVektor SolverStartwerte(const FitAnsicht& a, std::array<bool, 8>& fix) {
    ParVektor q{};
    for (int k = 1; k <= 7; ++k) {
        const FitZeile& z = a.Zeilen[static_cast<size_t>(k) - 1];
        fix[static_cast<size_t>(k)] = z.Fix;
        q[static_cast<size_t>(k)] = Lies(z.txtStart.Text) / Fit.ParSkala[static_cast<size_t>(k)];
    }
    // Thodos: the fourth parameter is E in row 4.
    if (Fit.FitModell == 6) {
        q[4] = Lies(a.Zeilen[4].txtStart.Text);
        fix[4] = a.Zeilen[4].Fix;
    }
    return q;
}

namespace {

// What Start fits: the slot, its active points and the solver's start vector.
struct FitAuftrag {
    int slot = 0;
    int N = 0;  // active points
    ParVektor q{};
};

// What a fit gives the window: parameters and deviations (scaled for the
// nonlinear slots), FQS, the texts of its boxes and the held positions.
struct FitAusgang {
    ParVektor par{}, abw{};
    double FQS = 0;
    bool warnen = false;
    std::string warnung, hinweis;
    std::array<bool, 8> anGrenze{};
};

// A Tcr below 0 is typed, but in degrees Celsius: in kelvin there is none.
// True (with the box shown) for such a one.
bool TcrInCelsius(const FitAnsicht& a, double Tcr, int zeile) {
    if (!(Tcr < 0 && Tcr + 273.15 > 0)) return false;
    const std::string feld = ParName(a, zeile);
    Ablehnen("Tcr = " + ErgebnisText(Tcr) + " (Feld \"" + feld +
             "\"): eine Temperatur unter 0 gibt es in K nicht, Tcr ist wohl in °C gegeben." + CrLf + CrLf +
             "Geben Sie im Feld \"" + feld + "\" Tcr in K an (Tcr = " + ErgebnisText(Tcr + 273.15) +
             ") und starten Sie das Fitting neu.");
    return true;
}

// The rows whose boxes give the slot's critical data.
std::vector<int> KritischeZeilen(int slot) {
    const int n = Fit.NPar;
    switch (slot) {
        case 6: return {n + 1};
        case 8: return {n, n + 1};
        case 9:
        case 10:
        case 14:
        case 15: return {n};
        default: return {};
    }
}

// A box the fit reads whose text is no number: named in the box, nothing
// fitted. The start values of the solver's parameters; the critical values
// (an empty box there is the value missing, which its own refusal names);
// the spline's Sm.
bool KeineZahlAbgelehnt(const FitAnsicht& a, int slot) {
    const auto abgelehnt = [&](int zeile, LeeresFeld leer) {
        return !ZahlOderMeldung(a.Zeilen[static_cast<size_t>(zeile)].txtStart.Text, ParName(a, zeile), leer);
    };
    if (FitSlotDaten(slot).Loeser == FitLoeser::Marquardt)
        for (int k = 1; k <= std::min(Fit.NPar, MaxPar); ++k)
            if (abgelehnt(ZeileDerPosition(k), LeeresFeld::Fehlt)) return true;
    for (int zeile : KritischeZeilen(slot))
        if (zeile >= 0 && zeile < MaxPar && abgelehnt(zeile, LeeresFeld::Null)) return true;
    return slot == FitModellSpline && !ZahlOderMeldung(a.txtSplineWicht.Text, "Sm");
}

// The critical data the slot reads from the boxes below its rows; false
// (with the box shown) where one is missing.
bool LiesKritischeDaten(FitAnsicht& a, int slot) {
    FitZustand& f = Fit;
    auto start = [&](int zeile) { return Lies(Zeile(a, zeile).txtStart.Text); };
    auto inCelsius = [&](double Tcr, int zeile) { return TcrInCelsius(a, Tcr, zeile); };
    bool tcrFehlt = false, pcrFehlt = false;
    switch (slot) {
        case 6:
            f.Tcr_FRO = start(f.NPar + 1);
            if (inCelsius(f.Tcr_FRO, f.NPar + 1)) return false;
            if (f.Tcr_FRO < NichtGegeben) {
                Ablehnen("Tcr wird für die Korrelation von Parameter D benötigt.");
                return false;
            }
            break;
        case 8:
            f.Tcr_WAG = start(f.NPar);
            f.pcr_WAG = start(f.NPar + 1);
            if (inCelsius(f.Tcr_WAG, f.NPar)) return false;
            tcrFehlt = f.Tcr_WAG < NichtGegeben;
            pcrFehlt = f.pcr_WAG < NichtGegeben;
            break;
        case 9:
        case 10:
            f.Tcr_RHO = start(f.NPar);
            if (inCelsius(f.Tcr_RHO, f.NPar)) return false;
            tcrFehlt = f.Tcr_RHO < NichtGegeben;
            break;
        case 14:
        case 15:
            f.Tcr_HLV = start(f.NPar);
            if (inCelsius(f.Tcr_HLV, f.NPar)) return false;
            tcrFehlt = f.Tcr_HLV < NichtGegeben;
            break;
        default: break;
    }
    if (tcrFehlt) {
        Ablehnen("Tcr muss gegeben sein");
        return false;
    }
    if (pcrFehlt) {
        Ablehnen("pcr muss gegeben sein");
        return false;
    }
    return true;
}

// The active points of a vapour-pressure slot at or below 0, where x is T
// in K: none such is a temperature in kelvin.
std::vector<int> NichtInKelvin(int slot) {
    std::vector<int> v;
    if (FitSlotDaten(slot).Seite != 1) return v;
    for (int i = 1; i <= LetzterFitPunkt(Fit); ++i) {
        const XYPunkt& q = Fit.FitPunkte[static_cast<size_t>(i)];
        if (PunktAktiv(q) && !(q.x > 0)) v.push_back(i);
    }
    return v;
}

std::string NichtInKelvinText(const std::vector<int>& punkte) {
    return std::to_string(punkte.size()) + " der " + std::to_string(AktiveFitPunkte(Fit)) + " aktiven Messpunkte " +
           (punkte.size() == 1 ? "hat" : "haben") + " eine Temperatur bei oder unter 0, bei x = " + XWerte(punkte) +
           ";" + CrLf + "in K gibt es sie nicht: die Temperaturen der Messpunkte sind wohl in °C." + CrLf + CrLf +
           "Rechnen Sie die Temperaturen der Messpunkte in K um (T/K = t/°C + " + ErgebnisText(273.15) + ")" +
           Umrechnung(false, true, {}) + " und starten Sie das Fitting neu.";
}

// The window's inputs for Start, checked; nullopt (with the box shown) where
// Start is refused.
std::optional<FitAuftrag> LiesEingaben(FitAnsicht& a) {
    FitZustand& f = Fit;
    if (f.AnzFitPunkte == 0) {
        Ablehnen(std::string("Noch keine Daten vorhanden,") + CrLf +
                 "manuelle Dateneingabe oder Laden per File über Dateneditor notwendig" + CrLf + CrLf +
                 "Die Daten können entweder aus dem T-p-rho-delta(LV)h-Editor oder" + CrLf +
                 "aus dem X-Y-Editor bezogen werden (von dort \"Daten zum Fitting senden\").");
        return std::nullopt;
    }
    if (GezeigtesModell(a) < 0) {
        Ablehnen("Auf der Seite \"" + std::string(FitSeitenTitel[static_cast<size_t>(a.Seite)]) +
                 "\" ist kein Modell gewählt." + CrLf + CrLf + "Wählen Sie ein Modell und starten Sie das Fitting dann.");
        return std::nullopt;
    }
    Fenster2D().Schliessen();
    a.lblXY[1].Text = "y =";
    a.cmdSplineParAnzeigen.Sichtbar = false;

    FitAuftrag auftrag;
    const int slot = auftrag.slot = f.FitModell;
    if (KeineZahlAbgelehnt(a, slot)) return std::nullopt;
    if (!LiesKritischeDaten(a, slot)) return std::nullopt;

    const int N = auftrag.N = AktiveFitPunkte(f);
    if (slot != FitModellSpline && N <= f.NPar) {
        Ablehnen(std::string("Die Zahl der (aktiven) Messpunkte muss größer als die Gesamtzahl der Parameter sein!") +
                 CrLf + CrLf + "Ergänzen Sie die Daten im Dateneditor;" + CrLf +
                 "auch Mehrfach-Eingabe von Punkten kann hilfreich sein.");
        return std::nullopt;
    }
    // The vapour-pressure equations take T in kelvin, which is above 0.
    if (const std::vector<int> nichtKelvin = NichtInKelvin(slot); !nichtKelvin.empty()) {
        Ablehnen(NichtInKelvinText(nichtKelvin));
        return std::nullopt;
    }
    if (slot == FitModellSpline && N < 3) {
        Ablehnen(std::string("für Spline mindestens 3 aktive Punkte!") + CrLf + CrLf +
                 EditorHinweis("Gehen Sie zum Editor für experimentelle Daten (Icon 8).",
                               "Gehen Sie zum XY-Editor (Icon 9)."));
        return std::nullopt;
    }

    std::array<bool, 8> fix{};
    auftrag.q = SolverStartwerte(a, fix);
    if (FitSlotDaten(slot).Loeser == FitLoeser::Marquardt)
        for (int k = 1; k <= f.NPar; ++k)
            if (!std::isfinite(auftrag.q[static_cast<size_t>(k)])) {
                Ablehnen("Der Startwert von " + ParName(a, ZeileDerPosition(k)) +
                         " liegt außerhalb des Zahlenbereichs der Rechnung." + CrLf + CrLf + "Ändern Sie den Startwert.");
                return std::nullopt;
            }
    f.ParFixiert = fix;
    f.LogFit = a.optLogFit == 1;
    return auftrag;
}

// The spline through the active points gathered, in their order; false
// (with its box shown) where it cannot be laid.
bool FitteSpline() {
    FitZustand& f = Fit;
    SplineZustand& s = Spline;
    const int n = LetzterFitPunkt(f);
    for (auto* v : {&s.SplineX, &s.SplineY, &s.AkimaD, &s.AkimaC, &s.AkimaB, &s.AkimaA})
        v->assign(static_cast<size_t>(n) + 6, 0.0);
    int m = 0;
    for (int i = 1; i <= n; ++i) {
        const XYPunkt& p = f.FitPunkte[static_cast<size_t>(i)];
        if (!PunktAktiv(p)) continue;
        ++m;
        s.SplineX[static_cast<size_t>(m)] = p.x;
        s.SplineY[static_cast<size_t>(m)] = p.y;
    }
    s.SplineX[0] = m;
    int knoten = 0;
    if (PruefeSplineDaten(s.SplineX, s.SplineY, knoten) != 0) {
        platform::MsgBox(std::string("Für diese Spline-Anwendung sind keine Mehrfach-x-Werte erlaubt.") + CrLf + CrLf +
                             "Gehen Sie zum " +
                             EditorHinweis("Editor für experimentelle Daten (Icon 8)\r\n", "XY-Editor (Icon 9)\r\n") +
                             " und löschen Sie die mehrfachen x-Werte." + CrLf + CrLf +
                             "Lassen Sie jeweils nur EINEN x-Wert stehen.",
                         platform::vbCritical, "Test auf Spline-Anwendbarkeit der exper. Daten");
        s.SplineX[0] = 0;
        return false;
    }
    if (!CalcAkimaSpline(knoten, s.SplineGlaettung, s.SplineX, s.SplineY, s.AkimaD, s.AkimaC, s.AkimaB, s.AkimaA)) {
        s.SplineX[0] = 0;
        return false;
    }
    s.SplineX[0] = knoten;
    return true;
}

// The warning on an end that is no fit: points beyond the critical data, a
// failure, a model with a pole or no value between the points, a stop short
// of the optimum, or an end where nothing was fitted; "" for a fit.
std::string EndeOhneFitting(const FitAnsicht& a, const MarquardtErgebnis& r) {
    // Points no curve of the model passes explain any other end.
    if (r.Kritisch) return KritischText(a, *r.Kritisch);
    if (r.Fehler)
        return std::string("Das Fitting-Modell lässt sich mit diesen Startwerten nicht auswerten;") + CrLf +
               "es wurde nichts angepasst. Ändern Sie die Startwerte." + OhneWertText(r.OhneWert);
    // Whatever the end at the points: the curve between them is none of theirs.
    if (r.Luecke) return LueckenText(a, *r.Luecke);
    if (r.Abbruch || r.Stillstand) {
        // A stop short at the edge of the model's domain names the points beyond.
        const std::string amRand = OhneWertText(r.Randpunkte, "Zum Minimum hin hat das Modell keinen Wert bei x = ");
        return std::string(r.Abbruch ? "Das Fitting wurde an einer Iterationsgrenze abgebrochen;"
                                     : "Das Fitting ist vor dem Minimum von FQS stehen geblieben;") +
               CrLf + "die angezeigten Parameter sind nicht konvergiert," + CrLf +
               "ihre Standardabweichungen sind nicht bestimmbar (-9999)." + amRand + CrLf + CrLf +
               (r.Abbruch ? NachDemLimit : NaechsterSchritt) + CrLf + ResiduenHinweis;
    }
    if (r.Vernachlaessigbar) return VernachlaessigbarText(r.NichtVernachlaessigbar);
    if (r.Wirkungslos) return WirkungslosText();
    return "";
}

// The same, and where the substance's data tell the vapour pressures' units
// as others than kPa and K, the step that converts them: no start value
// leads to a curve of the substance (the gap's and the unit check's own
// texts name it already).
std::string EndWarnung(const FitAnsicht& a, const MarquardtErgebnis& r) {
    const std::string w = EndeOhneFitting(a, r);
    if (w.empty() || (r.Kritisch && r.Kritisch->Einheit) || (!r.Kritisch && !r.Fehler && r.Luecke)) return w;
    const std::string einheit = EinheitNachStoffdaten();
    return einheit.empty() ? w : w + CrLf + CrLf + einheit;
}

// The Marquardt fit with the window's texts of its end.
FitAusgang FitteMarquardt(const FitAnsicht& a, const FitAuftrag& auftrag) {
    const FitZustand& f = Fit;
    const MarquardtErgebnis r = FitteNichtlinear(f, f.NPar, auftrag.N, auftrag.q);
    FitAusgang aus;
    aus.par = r.FitPar;
    aus.abw = r.FitStdAbw;
    aus.FQS = r.FQS;
    aus.warnung = EndWarnung(a, r);
    aus.warnen = !aus.warnung.empty();
    if (aus.warnen) return aus;
    aus.anGrenze = r.AnGrenze;
    std::string teile;
    if (r.Singulaer)
        teile = std::string("Die Standardabweichungen sind nicht bestimmbar (-9999):") + CrLf +
                "die Messpunkte legen nicht alle Parameter fest" + CrLf +
                "(ein Parameter wirkt nicht auf die Funktion oder hängt von anderen ab).";
    const std::string grenze = Grenzhinweis(a, aus.anGrenze, r.FitPar, f.ParSkala);
    if (!grenze.empty()) teile += (teile.empty() ? "" : std::string(CrLf) + CrLf) + grenze;
    if (!teile.empty()) aus.hinweis = teile + CrLf + CrLf + MinimumHinweis(!grenze.empty());
    return aus;
}

// The fit of the slot; nullopt (with its box shown) where it was refused or
// failed. The parameters come back unscaled.
std::optional<FitAusgang> FitteSlot(const FitAnsicht& a, const FitAuftrag& auftrag) {
    FitZustand& f = Fit;
    const int slot = auftrag.slot;
    FitAusgang aus;
    aus.par = f.FitPar;
    aus.abw = f.FitStdAbw;
    SetHourglass();
    try {
        if (slot == 0 || slot == 1) {
            RegressionsErgebnis r = LineareRegression(f, f.NPar, auftrag.q);
            if (r.Abgelehnt) {
                ResetHourglass();
                return std::nullopt;
            }
            aus.par = r.FitPar;
            aus.abw.fill(0);
            aus.FQS = r.FQS;
        } else if (slot == FitModellSpline) {
            if (!FitteSpline()) {
                ResetHourglass();
                return std::nullopt;
            }
            aus.par.fill(0);
            aus.abw.fill(0);
        } else {
            aus = FitteMarquardt(a, auftrag);
        }
    } catch (const CalcFault&) {
        ResetHourglass();
        Ablehnen("Das Fitting ist an einem Rechenfehler gescheitert;\r\n"
                 "das letzte Ergebnis bleibt nur zur Ansicht stehen.");
        return std::nullopt;
    }
    for (int k = 1; k <= 7; ++k) {
        const size_t i = static_cast<size_t>(k);
        aus.par[i] *= f.ParSkala[i];
        if (aus.abw[i] != KeineStdAbw) aus.abw[i] *= f.ParSkala[i];
    }
    ResetHourglass();
    return aus;
}

// The result in Fit and in the window: parameters, deviations, FQS and s(R),
// the buttons it enables, and the boxes of its warning or hint.
void ZeigeErgebnis(FitAnsicht& a, const FitAuftrag& auftrag, FitAusgang aus) {
    FitZustand& f = Fit;
    const int slot = auftrag.slot;
    const int N = auftrag.N;
    const ParVektor& par = aus.par;
    const ParVektor& abw = aus.abw;
    f.FitPar = par;
    f.FitStdAbw = abw;

    a.fraFQS.Frei = a.lblFQS1.Frei = a.lblFQS2.Frei = a.lblsr1.Frei = a.lblsr2.Frei = true;
    a.lblFQS2.Text = ErgebnisText(aus.FQS);
    double sr = 0;
    if (slot != FitModellSpline && aus.FQS >= 0 && N > f.NPar) sr = std::sqrt(aus.FQS / (N - f.NPar));
    a.lblsr2.Text = aus.FQS == KeineStdAbw ? ErgebnisText(KeineStdAbw) : ErgebnisText(sr);
    // A result the boxes cannot hold is no result to take over.
    if (const std::string namen = UeberDemBereich(a, par, abw, aus.FQS, sr); !namen.empty()) {
        aus.warnung += std::string(aus.warnen ? std::string(CrLf) + CrLf : "") +
                       "Diese Ergebnisse liegen außerhalb des Zahlenbereichs der Anzeige (3" +
                       Prog.Dezimaltrennzeichen + "4E+38):" + namen + CrLf +
                       CrLf + "Die Parameter können nicht übernommen werden.";
        aus.warnen = true;
    }

    GraphKnoepfe(a, true);
    EinzelwerteFrei(a, true);
    a.cmdGraphLnp.Frei = a.Seite == 1 || slot == FitModellSpline;
    // The polynomial, the combined expression and the spline have no block in the substance data.
    a.cmdApply.Frei = slot != 0 && slot != 1 && slot != FitModellSpline && !aus.warnen;
    // A parameter held at a bound has no deviation, but it is not exact
    // either; the linear regression computes none.
    auto abweichung = [&](int k) {
        if (slot == 0 || slot == 1) return std::string();
        return aus.anGrenze[static_cast<size_t>(k)] ? std::string(MarkeAnGrenze)
                                                    : ErgebnisText(abw[static_cast<size_t>(k)]);
    };
    for (int k = 1; k <= 7; ++k) {
        Zeile(a, k - 1).txtPar.Text = ErgebnisText(par[static_cast<size_t>(k)]);
        Zeile(a, k - 1).txtStDev.Text = abweichung(k);
    }
    if (slot == 6) {
        Zeile(a, 3).txtPar.Text = ErgebnisText(ThodosD(par[2], f.Tcr_FRO));
        Zeile(a, 3).txtStDev.Text.clear();
        Zeile(a, 4).txtPar.Text = ErgebnisText(par[4]);
        Zeile(a, 4).txtStDev.Text = abweichung(4);
    }
    a.cmdSplineParAnzeigen.Sichtbar = slot == FitModellSpline;
    f.ErgebnisModell = slot;
    f.ErgebnisGewarnt = aus.warnen;
    f.ErgebnisPunkte = GeladeneFitPunkte(f);
    // Its boxes stand over the results they speak of.
    if ((aus.warnen || !aus.hinweis.empty()) && a.Auffrischen) a.Auffrischen();
    if (aus.warnen) platform::MsgBox(aus.warnung, platform::vbExclamation, "Warnung");
    if (!aus.hinweis.empty()) platform::MsgBox(aus.hinweis, platform::vbInformation, "Hinweis");
}

// The driver: a result where it did not refuse or fail.
void Fitte(FitAnsicht& a) {
    const std::optional<FitAuftrag> auftrag = LiesEingaben(a);
    if (!auftrag) return;
    std::optional<FitAusgang> aus = FitteSlot(a, *auftrag);
    if (!aus) return;
    ZeigeErgebnis(a, *auftrag, std::move(*aus));
}

}  // namespace

void cmdStart_Click(FitAnsicht& a) {
    // The points as their source holds them now.
    FitPunkteAuffrischen(a);
    // No earlier result is handed on while a box of this Start is open, nor
    // after one refused or failed: it may have stored other critical data,
    // and the points or settings it refused are not those of that result.
    VerwirfFitErgebnis(a);
    if (a.Auffrischen) a.Auffrischen();
    Fitte(a);
}

// ---- the editors' hand-over --------------------------------------------------------

namespace {

// The record of the points sent: source, column and the substance they are
// of. The T-p-rho editor's rows are the substance's they were typed or loaded
// for, kept under another one too; the X-Y editor's points belong to none,
// they are sent for the current substance.
void MerkeHerkunft(int quelle, int spalte) {
    Fit.FitQuelle = quelle;
    Fit.FitSpalte = spalte;
    Fit.FitDatenWechsel = Daten.Wechsel;
    Fit.FitStoffZeilen = quelle == 1 && !Daten.StoffCAS.empty();
    if (Fit.FitStoffZeilen && MessdatenEinesAnderenStoffs()) {
        Fit.FitStoffName = StoffDerMessdaten();
        Fit.FitStoffCAS = Daten.StoffCAS;
        Fit.FitStoffGelesen = KeinStoffGelesen;
        return;
    }
    Fit.FitStoffName = AktStoff.StoffName;
    Fit.FitStoffCAS = AktStoff.CASNr;
    Fit.FitStoffGelesen = Bank.StoffGelesen;
}

}  // namespace

std::string StoffDerFitPunkte() {
    return Fit.FitStoffGelesen == KeinStoffGelesen ? Fit.FitStoffName : Trim(AktStoff.StoffName);
}

void UebergabeTpRhoVorbereiten(FitAnsicht& a, int k) {
    static constexpr int modell[6] = {-1, 3, 9, 9, 14, 16};
    if (k >= 1 && k <= 5) {
        a.Seite = FitSeiteDerSpalte(k);
        WaehleOptFit(a, modell[k]);
    }
    if (k == 0) optLogFit_Click(a, 0);
    if (k == 1) optLogFit_Click(a, 1);
    a.cmdGraphFunction.Text = k == 0 ? "y = f(x)" : k == 1 ? "p = f(T)" : "y = f(T)";
    // Without a pair chosen, the column the editor's options chose last.
    MerkeHerkunft(1, k >= 1 && k <= 5 ? k : Option.FitYSpalte);
}

void UebergabeXYVorbereiten(FitAnsicht& a, const XYPunkte& punkte) {
    MerkeHerkunft(2, 0);
    Fit.FitPunkte = punkte.empty() ? XYPunkte(1) : punkte;
    Fit.FitPunkte[0].x = static_cast<float>(Fit.FitPunkte.size() - 1);
    a.cmdGraphFunction.Text = "y = f(x)";
    SeiteZeigen(a, 0);
}

void NachUebergabe(FitAnsicht& a) {
    a.cmdGraphFunction.Frei = a.cmdGraphResid.Frei = a.cmdGraphLnp.Frei = false;
    a.cmdStartMarkiert = a.cmdGraphFunctionMarkiert = true;
}

}  // namespace qirv
