/*
 * Selects the measured rows that fit the current diagram, converts them to its axes and enters
 * them as a point set. The menu handler settles questions about rows of another substance, takes a
 * slot and calls ZeigePunkte, which has MesspunkteFuer compute the points and then draws them.
 * MesspunkteFuer works from its arguments and the global unit factors and does not touch the
 * chart. The found flag travels back to the handler, which frees the slot again if no row fitted.
 */
#include "diagram2d/messpunkte2d.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/state.h"
#include "core/trim.h"
#include "data/baq.h"
#include "data/datenbank.h"
#include "diagram2d/codes2d.h"
#include "diagram2d/gestaltung2d.h"
#include "diagram2d/graph2d.h"
#include "diagram2d/kurvenslots.h"
#include "diagram2d/versuche.h"
#include "platform/services.h"
#include "session/kurvendienste.h"

namespace qirv {
namespace {

using codes2d::In;

// A measured value counts only above this (a 32-bit constant, as the values are).
constexpr float Grenze = 1e-6f;

}  // namespace

// The substance is named only when the caller passes one, which it does for rows of another
// substance. Set 2 without a name begins with "P.2" and ends in a blank.
std::string MesspunktsatzText(int punktsatz, const std::string& stoff) {
    return "P." + std::to_string(punktsatz) + "   \"Einfügen\", Editor für exp. Daten" +
           (stoff.empty() ? "" : ", " + stoff) + " ";
}

// These are the codes whose cases in MesspunkteFuer turn a density into a volume; a new case that
// uses M must be added here too.
bool MesspunkteBrauchenMolmasse(int code) { return In(code, {{1, 3}, {6, 7}, {106, 106}}); }

Messpunktauswahl MesspunkteFuer(int code, const Messdaten& daten, float T, float p, double Molmasse) {
    Messpunktauswahl a;
    const Einheiten& e = Einheit;
    const double tf = e.TFaktor, pf = e.pFaktor, vf = e.VolFaktor, M = Molmasse;
    // Checked after narrowing to 32 bits, so a value that is finite as a double but too large for
    // a float is dropped as well.
    const auto dazu = [&a](double x, double y) {
        const float fx = static_cast<float>(x), fy = static_cast<float>(y);
        if (!std::isfinite(fx) || !std::isfinite(fy)) return;
        a.Liste.push_back({fx, fy});
        a.Gefunden = true;
    };
    const bool isotherme = In(code, {{1, 2}, {26, 26}});
    const bool isobare = In(code, {{3, 4}});
    // Rows count from 1 and element 0 is not read, hence size - 1. An empty vector gives -1 and
    // the loop does not run.
    const int n = std::min(daten.AnzahlDatensaetze, static_cast<int>(daten.Datenpunkt.size()) - 1);
    for (int i = 1; i <= n; ++i) {
        const Messpunkt& d = daten.Datenpunkt[static_cast<size_t>(i)];
        if (d.Inaktiv) continue;
        const float Tm = static_cast<float>(d.T), pm = static_cast<float>(d.p);
        const float rL = d.rhoL, rV = d.rhoV;
        const bool fluessig = rL > Grenze, dampf = rV > Grenze;
        // Molar volume is molar mass over density: M = 18 and 1000 kg/m^3 give 0.018 m^3/kmol. The
        // 0 for a missing density only avoids the division.
        const double vL = fluessig ? M / rL : 0, vV = dampf ? M / rV : 0;
        const double x_p = pm * pf, x_T = Tm * tf;

        if (isotherme) {
            // The window is 0.5 % to either side: for T = 300 it runs from 298.5 to 301.5. The
            // negated form also rejects NaN. Code 27 shares its plot with 26 below but is not
            // limited to one temperature.
            if (!(Tm > 0.995 * T && Tm < 1.005 * T && pm > Grenze)) continue;
            // A row in the window counts as found even if it has no density and adds no point, so
            // the handler then keeps an empty set without a message.
            a.Gefunden = true;
        } else if (isobare) {
            if (!(pm > p - 0.005 * p && pm < p + 0.005 * p && Tm > Grenze)) continue;
            a.Gefunden = true;
        }
        switch (code) {
            case 1:
                if (fluessig) dazu(vL * vf, x_p);
                if (dampf) dazu(vV * vf, x_p);
                break;
            case 2:
                if (dampf) dazu(x_p, x_p * vV * vf);
                if (fluessig) dazu(x_p, x_p * vL * vf);
                break;
            case 26:
            case 27:
                // The product tests both factors at once: a zero in either one drops the point.
                // Densities are plotted as stored, without a unit factor.
                if (rV * pm > Grenze) dazu(x_p, rV);
                if (pm * rL > Grenze) dazu(x_p, rL);
                break;
            case 3:
                if (dampf) dazu(vV * vf, x_T);
                if (fluessig) dazu(vL * vf, x_T);
                break;
            case 4:
                // Densities in kg/m^3 whatever the display unit, as the curves of code 4.
                if (dampf) dazu(rV, x_T);
                if (fluessig) dazu(rL, x_T);
                break;
            case 6:
                if (!(pm > Grenze)) break;
                if (dampf) dazu(vV * vf, x_p);
                if (fluessig) dazu(vL * vf, x_p);
                break;
            case 7:
                if (!(Tm > Grenze)) break;
                if (dampf) dazu(vV * vf, x_T);
                if (fluessig) dazu(vL * vf, x_T);
                break;
            case 8:
            case 300:
                if (rV * Tm > Grenze) dazu(x_T, rV);
                if (Tm * rL > Grenze) dazu(x_T, rL);
                break;
            case 106:
                // p v in display units, as code 2 and the curves of code 106.
                if (rV * pm > Grenze) dazu(x_p, x_p * (M / rV) * vf);
                if (pm * rL > Grenze) dazu(x_p, x_p * (M / rL) * vf);
                break;
            case 10:
                // The factors are applied before the reciprocal and the logarithm. With both
                // factors 1, 300 and 100 give x = 0.00333 and y = 4.605.
                if (Tm * pm > Grenze) dazu(1 / x_T, std::log(x_p));
                break;
            case 13:
            case 305:
                if (Tm * d.dhLV > Grenze) dazu(x_T, d.dhLV);
                break;
            default:
                // A code in neither list adds nothing and leaves Gefunden false.
                if (In(code, {{5, 5}, {9, 9}, {306, 309}, {312, 315}}) && Tm * pm > Grenze) dazu(x_T, x_p);
                if (In(code, {{302, 304}, {311, 311}}) && Tm * d.cp > Grenze) dazu(x_T, d.cp);
                break;
        }
    }
    return a;
}

// For external points `gefunden` is left as the caller set it; otherwise it is reset and then
// taken from the selection.
void ZeigePunkte(Diagramm2DSeite& s, int punktsatz, bool Extern, float T, float p, bool& gefunden) {
    if (Extern) {
        ZeigeUebergabePunkte(s, punktsatz);
        return;
    }
    Versuche([&] {
        chart2d::Modell& m = s.Chart();
        m.Achse("Y2").Max = m.Achse("Y").Max;
        m.Achse("Y2").Min = m.Achse("Y").Min;
    });
    gefunden = false;
    // A missing molar mass becomes 0, which matters only to the volume codes; for rows of another
    // substance the menu handler turns those codes away beforehand.
    const Messpunktauswahl a = MesspunkteFuer(Diagramm2D.DiagrammTyp, Daten, T, p, MolmasseDerMessdaten().value_or(0));
    gefunden = a.Gefunden;
    ZeichnePunktsatz(s, punktsatz, a.Liste);
}

void mnuAddPunkte_Click(Diagramm2DSeite& s) {
    using namespace platform;
    // The diagram is the current substance's; the rows may be another's.
    const std::string fremd = FremdeMessdatenText(Bank.StoffIndex);
    // An empty `fremd` means the rows belong to the current substance; `stoff` then stays empty
    // and the legend names none.
    const std::string stoff = fremd.empty() ? "" : StoffDerMessdaten();
    if (!fremd.empty()) {
        if (!MolmasseDerMessdaten() && MesspunkteBrauchenMolmasse(Diagramm2D.DiagrammTyp)) {
            MsgBox(fremd + "\n\nDie geladene Datenbank enthält die Molmasse von " + stoff +
                       " nicht;\nihre Dichten lassen sich nicht in Volumina umrechnen.",
                   vbCritical, "Ausführung nicht möglich");
            return;
        }
        // The second button is the default, so confirming without choosing declines. Both
        // questions come before NimmPunktsatz, so a refusal occupies no slot.
        if (MsgBox(fremd + "\n\nTrotzdem als Punkte zu " + stoff + " in das Diagramm von " + Trim(AktStoff.StoffName) +
                       " einzeichnen?",
                   vbYesNo + vbQuestion + vbDefaultButton2, "Warnung") != vbYes)
            return;
    }
    Slots2D& g = Graph2D;
    Diagramm2D.DatenQuelle = 2;
    const int k = NimmPunktsatz();
    if (k == 0) return;
    Diagramm2D.DatenArt = 2;
    // Colours are indexed by the set number itself, while PunktsatzFrei and the dialog's tabs use
    // k - 1. The mouse read-out shows this colour for the set.
    g.PunktsatzFarbe[static_cast<size_t>(k)] = g.FarbVorwahl;
    bool gefunden = false;
    ZeigePunkte(s, k, false, Vorgabe.VorgabeT, Vorgabe.Vorgabep, gefunden);
    if (!gefunden && Diagramm2D.DiagrammTyp > 0) {
        platform::MsgBox(KeineMesspunkteText, platform::vbCritical, "Ausführung nicht möglich");
        // The slot is free again; its series stays shown without points.
        g.PunktsatzFrei[static_cast<size_t>(k - 1)] = true;
        g.AnzahlPunktsaetze = BelegtePunktsaetze();
        return;
    }
    Gestaltungsdialog& gst = Gestaltung2D();
    gst.SchalteTab(gst::Tabs::tabPunkte, k - 1, true);
    gst.WaehleTab(gst::Tabs::tabPunkte, k - 1);
    const std::string text = MesspunktsatzText(k, stoff);
    Versuche([&] { s.Chart().Reihe(2, k).Legendentext = text; });
    gst.SetzeText(gst::Feld::txtLegPoints, k, text);
    Versuche([&] {
        s.SetzeFreigabe("mnuDelPoints", true);
        s.SetzeFreigabe("mnuSubDelPointSet(" + std::to_string(k) + ")", true);
    });
    // Counted from the chart series, not from the rows: one row with both densities can give two
    // points.
    Versuche([&] { gst.SetzeText(gst::Feld::lblNumPoints, k, std::to_string(s.Chart().Reihe(2, k).Punktzahl())); });
}

}  // namespace qirv
