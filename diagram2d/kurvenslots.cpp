/*
 * Keeps track of which curve and point-set slots are taken and writes points and colours into the
 * matching chart series. A curve gets its slot from NeueKurveAnlegen and its points from
 * SetzeKurvenStil, and GibKurveZurueck frees the slot again; a point set goes through
 * NimmPunktsatz and ZeichnePunktsatz. The free flags in Graph2D decide, and the stored counts are
 * recomputed from them. Slot numbers start at 1: the flag arrays are read at the number minus 1,
 * the per-curve arrays such as KurvenInfo at the number itself.
 */
#include "diagram2d/kurvenslots.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "session/kurvendienste.h"
#include "session/stoffsatz.h"
#include "curves/kurvenfenster.h"
#include "diagram2d/gestaltung2d.h"
#include "diagram2d/graph2d.h"
#include "diagram2d/regeln2d.h"
#include "diagram2d/versuche.h"
#include "platform/services.h"

namespace qirv {
namespace {

// The count n of a point list (x of element 0), never beyond its points.
int Anzahl(const XYPunkte& punkte) {
    if (punkte.empty()) return 0;
    const double n = std::nearbyint(static_cast<double>(punkte[0].x));
    // Written as a negation so that a NaN also yields 0; converting it to int would be undefined.
    if (!(n > 0)) return 0;
    // Element 0 holds the count, so at most size - 1 points follow it. A count of 12 in a list of
    // 10 elements gives 9.
    return static_cast<int>(std::min<double>(n, static_cast<double>(punkte.size() - 1)));
}

}  // namespace

int BelegteKurven() {
    return static_cast<int>(std::count(Graph2D.KurveFrei.begin(), Graph2D.KurveFrei.end(), false));
}

int BelegtePunktsaetze() {
    return static_cast<int>(std::count(Graph2D.PunktsatzFrei.begin(), Graph2D.PunktsatzFrei.end(), false));
}

void NeueKurveAnlegen(Diagramm2DSeite& s, int& kurve, const XYPunkte& punkte, bool& keinPlatz) {
    Slots2D& g = Graph2D;
    keinPlatz = false;
    const auto frei = std::find(g.KurveFrei.begin(), g.KurveFrei.end(), true);
    if (frei == g.KurveFrei.end()) {
        g.AnzahlKurven = BelegteKurven();
        keinPlatz = true;
        platform::MsgBox(MaxKurvenText, platform::vbExclamation, "WARNUNG");
        return;
    }
    // The position of the first free flag plus 1: flags taken, taken, free give slot 3.
    const int k = static_cast<int>(frei - g.KurveFrei.begin()) + 1;
    kurve = k;
    g.AktKurve = k;
    chart2d::Modell& m = s.Chart();
    Versuche([&] { m.Reihe(1, k).Legendentext = "K." + std::to_string(k); });
    // The chart takes the count as given; a list shorter than it is cut there.
    Versuche([&] { m.Reihe(1, k).SetzePunktzahl(static_cast<int>(std::lround(punkte.empty() ? 0 : punkte[0].x))); });
    *frei = false;
    // Counted after the flag has been cleared, so the new curve is included.
    g.AnzahlKurven = BelegteKurven();
    g.KurvenInfo[static_cast<size_t>(k)].clear();
    // Zero stands for "not marked yet". Without this reset a reused slot would keep the former
    // curve's number and MarkiereKurvenVorDatenaenderung would pass over the new curve.
    g.KurveVorAenderung[static_cast<size_t>(k)] = 0;
    g.KurvenDatenteile[static_cast<size_t>(k)] = AlleDatenteile;
    g.KurvenFarbe[static_cast<size_t>(k)] = g.FarbVorwahl;
    Versuche([&] { m.Reihe(1, k).Linie.Farbe = g.FarbVorwahl; });
    Gestaltung2D().SetzeFarbe(gst::Farbknopf::cmdKurvenFarbe, k, g.FarbVorwahl);
    Versuche([&] { m.Reihe(1, k).Symbol.Farbe = g.FarbVorwahl; });
    Versuche([&] { s.SetzeFreigabe("mnuDelKurv", true); });
    Versuche([&] { s.SetzeFreigabe("mnuSubDelKurv(0)", true); });
    Versuche([&] {
        m.Beschriftung(k).Punkt = Etikettpunkt(punkte, Diagramm2D.AktBereich.xmax, k);
        // The slider gets the same point as the label, so both start in step.
        Gestaltung2D().SetzeSchieber(gst::Schieber::scrShiftLab, k, m.Beschriftung(k).Punkt);
    });
}

std::string KurvenInfoAusLegende(const std::string& legende) { return "   " + legende; }

std::string KurveAltText(int aenderung) { return " (vor Datenänderung " + std::to_string(aenderung) + ")"; }

void MarkiereKurvenVorDatenaenderung(Diagramm2DSeite& s, unsigned geaendert) {
    Slots2D& g = Graph2D;
    // The counter rises with every call, even when no curve gets marked, so n numbers the data
    // changes and not the marks.
    const int n = ++g.Datenaenderungen;
    chart2d::Modell& m = s.Chart();
    for (int k = 1; k <= MaxKurven; ++k) {
        const size_t i = static_cast<size_t>(k);
        // Free slots are skipped, and so are marked ones: a curve marked at change 2 keeps that
        // number when change 3 comes.
        if (g.KurveFrei[i - 1] || g.KurveVorAenderung[i] != 0) continue;
        // Bitwise test for a common part. A curve depending on bits 1 and 4 (mask 5) is left alone
        // by a change of bit 2, since 5 & 2 is 0.
        if ((g.KurvenDatenteile[i] & geaendert) == 0) continue;
        g.KurveVorAenderung[i] = n;
        const std::string alt = KurveAltText(n);
        std::string& info = g.KurvenInfo[i];
        // Trailing blanks are cut before the mark is added. For an empty or all-blank text the
        // search returns npos, and npos + 1 wraps to 0, so only the mark remains.
        info = info.substr(0, info.find_last_not_of(' ') + 1) + alt;
        Versuche([&] {
            std::string& legende = m.Reihe(1, k).Legendentext;
            legende = legende.substr(0, legende.find_last_not_of(' ') + 1) + alt;
            Gestaltung2D().SetzeText(gst::Feld::txtLegend, k, m.Reihe(1, k).Legendentext);
        });
        Versuche([&] { m.Beschriftung(k).Text += KurveAltEtikett; });
    }
}

void MarkiereKurvenVorDatenaenderung(Diagramm2DSeite& s) { MarkiereKurvenVorDatenaenderung(s, GeschriebeneDatenteile()); }

void SetzeKurvenStil(Diagramm2DSeite& s, int kurve, const XYPunkte& punkte, bool& ausserhalb) {
    const int n = Anzahl(punkte);
    // Assumed outside until a point within the range, or too short a list, clears it.
    ausserhalb = true;
    chart2d::Modell& m = s.Chart();
    m.SetzeHalt(true);
    Versuche([&] { m.Reihe(1, kurve).Linie.Farbe = Graph2D.FarbVorwahl; });
    Versuche([&] {
        m.Reihe(1, kurve).Anzeige = chart2d::Gezeigt;
        m.Reihe(1, kurve).SetzePunktzahl(n);
    });
    // Fewer than three points never count as outside; clearing the flag here also spares the range
    // test in the loop.
    if (n < 3) ausserhalb = false;
    const Achsenbereich& b = Diagramm2D.AktBereich;
    Versuche([&] {
        chart2d::Reihe& r = m.Reihe(1, kurve);
        for (int i = 1; i <= n; ++i) {
            const XYPunkt& p = punkte[static_cast<size_t>(i)];
            r.SetzeX(i, p.x);
            r.SetzeY(i, p.y);
            if (ausserhalb && b.xmin <= p.x && p.x <= b.xmax && b.ymin <= p.y && p.y <= b.ymax) ausserhalb = false;
        }
    });
    Versuche([&] { m.Beschriftung(kurve).Sichtbar = true; });
    m.SetzeHalt(false);
}

void MerkeZusatzwerte(int kurve, const XYPunkte& punkte) {
    const int bis = std::min(Anzahl(punkte), MaxZusatzPunkt);
    // For an empty list Anzahl gives 0, so i <= bis alone would still read element 0; the size
    // test prevents that.
    for (int i = 0; i <= bis && static_cast<size_t>(i) < punkte.size(); ++i) {
        Graph2D.KurvenZusatzwert(kurve, i, 0) = punkte[static_cast<size_t>(i)].z1;
        Graph2D.KurvenZusatzwert(kurve, i, 1) = punkte[static_cast<size_t>(i)].z2;
    }
}

void GibKurveZurueck(int kurve) {
    Graph2D.KurveFrei[static_cast<size_t>(kurve - 1)] = true;
    Graph2D.AnzahlKurven = BelegteKurven();
}

int NimmPunktsatz() {
    Slots2D& g = Graph2D;
    const auto frei = std::find(g.PunktsatzFrei.begin(), g.PunktsatzFrei.end(), true);
    if (frei == g.PunktsatzFrei.end()) {
        g.AnzahlPunktsaetze = BelegtePunktsaetze();
        g.KurvenMeldung = MaxPunktsaetzeText;
        platform::MsgBox(g.KurvenMeldung, platform::vbCritical, "Ausführung nicht möglich");
        return 0;
    }
    *frei = false;
    g.AnzahlPunktsaetze = BelegtePunktsaetze();
    // Set only on success; a refused request leaves AktPunktsatz as it was and returns 0.
    g.AktPunktsatz = static_cast<int>(frei - g.PunktsatzFrei.begin()) + 1;
    return g.AktPunktsatz;
}

void ZeichnePunktsatz(Diagramm2DSeite& s, int punktsatz, const XYPunkte& xy) {
    // The count comes from the list's size, not from element 0 as in SetzeKurvenStil. An empty
    // list gives -1, hence the clamp to 0 for the series; the loop then does not run.
    const int n = static_cast<int>(xy.size()) - 1;
    chart2d::Modell& m = s.Chart();
    m.SetzeHalt(true);
    Gestaltung2D().SetzeFarbe(gst::Farbknopf::cmdPunktFarbe, punktsatz, Graph2D.FarbVorwahl);
    Versuche([&] {
        chart2d::Reihe& r = m.Reihe(2, punktsatz);
        r.Symbol.Farbe = Graph2D.FarbVorwahl;
        r.Anzeige = chart2d::Gezeigt;
        r.SetzePunktzahl(std::max(n, 0));
        for (int i = 1; i <= n; ++i) {
            r.SetzeX(i, xy[static_cast<size_t>(i)].x);
            r.SetzeY(i, xy[static_cast<size_t>(i)].y);
        }
    });
    m.SetzeHalt(false);
}

void ZeigeUebergabePunkte(Diagramm2DSeite& s, int punktsatz) {
    chart2d::Modell& m = s.Chart();
    // The Y2 range is copied before the count is looked at, so it follows Y even when there is
    // nothing to draw.
    m.Achse("Y2").Max = m.Achse("Y").Max;
    m.Achse("Y2").Min = m.Achse("Y").Min;
    const XYPunkte& u = Uebergabe.UebergabePunkte;
    const int n = Anzahl(u);
    if (n == 0) return;
    // One element more than points, because ZeichnePunktsatz takes size - 1 as the count and
    // starts at element 1.
    XYPunkte liste(static_cast<size_t>(n) + 1);
    for (int i = 1; i <= n; ++i) liste[static_cast<size_t>(i)] = {u[static_cast<size_t>(i)].x, u[static_cast<size_t>(i)].y};
    ZeichnePunktsatz(s, punktsatz, liste);
}

}  // namespace qirv
