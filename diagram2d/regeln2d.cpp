/*
 * Works out menu items, captions and layout figures for the 2D window from plain values; nothing
 * here keeps state or touches a window. Menus and captions are chosen by diagram code through In,
 * whose pairs are inclusive ranges, a single code being written twice. The chart sizes form a
 * chain: outer window size, chart control in twips, chart area in pixels, then the legend's place,
 * each step taking the result of the one before.
 */
#include "diagram2d/regeln2d.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "core/numtext.h"
#include "core/state.h"
#include "core/trim.h"
#include "diagram2d/codes2d.h"
#include "diagram2d/seite2d.h"

namespace qirv {
namespace {

using codes2d::In;
using codes2d::MitPunkt;

// nearbyint follows the current rounding mode, by default halves to even: 2.5 gives 2, 3.5 gives
// 4.
int Runde(double x) { return static_cast<int>(std::nearbyint(x)); }


}  // namespace

Markierungsmenue MarkierungsmenueFuer(int code, std::string_view achsen, bool nurVPhase) {
    Markierungsmenue m;
    m.mnuMarkT = achsen.find('T') != std::string_view::npos;
    m.mnuMarkP = achsen.find('p') != std::string_view::npos;
    // True when exactly "v" follows the first letter: "pv" qualifies, "vT" does not. The size test
    // must come first, as substr(1) throws on an empty text.
    m.mnuMarkV = (achsen.size() >= 1 && achsen.substr(1) == "v") || code == 301;
    m.mnuMarkCritPointCalc =
        !nurVPhase && In(code, {{1, 10}, {14, 18}, {20, 24}, {26, 27}, {70, 71}, {73, 75}, {88, 88}, {90, 91},
                                {93, 97}, {106, 107}, {109, 109}, {120, 121}, {148, 153}, {155, 160}, {180, 185},
                                {300, 301}, {306, 311}});
    // Comes after the list above and overrides it, whatever nurVPhase says: with nurVPhase set,
    // code 5 still gets the calculated critical point, code 14 does not.
    if (code < 13 || In(code, {{26, 27}, {106, 106}, {300, 301}}) || code >= 306) {
        m.mnuMarkCritPointEx = true;
        m.mnuMarkCritPointCalc = true;
    }
    m.mnuMarkKoex = code < 6 || In(code, {{14, 26}, {107, 107}, {109, 109}, {148, 160}, {180, 185}});
    m.mnuMarkIsohygre = m.mnuMarkKoex;
    m.mnuMarkInversion = In(code, {{2, 2}, {5, 5}, {9, 9}, {106, 106}, {306, 318}});
    m.mnuMarkKonnode = !nurVPhase && (code < 5 || In(code, {{14, 16}, {18, 26}, {30, 31}, {33, 33}, {40, 41},
                                                            {43, 43}, {107, 107}, {109, 109}, {148, 151},
                                                            {153, 185}}));
    // Code 22 is the only one here that depends on nurVPhase.
    m.mnuMarkSKurve = In(code, {{1, 4}, {14, 20}, {23, 26}, {148, 160}}) || (code == 22 && !nurVPhase);
    return m;
}

Aktivierung2D AktivierungFuer(int code, bool residualDiagramm, int anzahlDatensaetze, bool nurVPhase) {
    Aktivierung2D a;
    a.mnuAddProcessLine = !residualDiagramm;
    if (In(code, {{0, 10}, {13, 13}, {26, 27}, {106, 106}, {300, 300}, {302, 309}, {311, 315}}))
        a.mnuAddPunkte = anzahlDatensaetze > 0;
    a.mnuMarkHalbierende = code == 8;
    // Otherwise mnuMarkB stays empty rather than false, so "leave as it is" can be told from
    // "disable".
    if (In(code, {{1, 1}, {3, 4}, {6, 8}, {156, 160}}) && !nurVPhase) a.mnuMarkB = true;
    return a;
}

std::optional<std::string> ZInputBeschriftung(int code, const Einheiten& e, const Vorgaben& v, char dezimal) {
    const bool reduziert = e.EinheitenModus == 2;
    // The three code lists of this function do not overlap, so each code has one caption; 21 is a
    // T section although its neighbours 20 and 22 are p sections.
    if (In(code, {{1, 2}, {21, 21}, {26, 26}, {40, 43}, {107, 107}, {109, 109}, {148, 160}})) {
        if (reduziert) return " T(red) = " + MitPunkt(e.TFaktor * v.VorgabeT, "###0.00", dezimal);
        return " T = " + MitPunkt(v.VorgabeT, "#######.00", dezimal) + " K";
    }
    // The isobars 14 and 25 ask p in the parameter box as the others do.
    if (In(code, {{3, 4}, {14, 20}, {22, 25}, {30, 34}})) {
        if (reduziert) return "p(red) = " + MitPunkt(e.pFaktor * v.Vorgabep, "###0.00##", dezimal);
        return "p = " + MitPunkt(v.Vorgabep, "######0.00##", dezimal) + " kPa";
    }
    // So does the isochore 180 for v.
    if (In(code, {{5, 5}, {180, 185}})) {
        // v is scaled in every unit mode, whereas T and p are scaled only in the reduced one.
        const double wert = v.Vorgabev * e.VolFaktor;
        if (reduziert) return "v(red) = " + MitPunkt(wert, "##0.00##", dezimal);
        return "v = " + MitPunkt(wert, "####0.00###", dezimal) + "  m^3/" + (e.EinheitenModus == 0 ? " kmol" : " kg");
    }
    return std::nullopt;
}

std::string Fenstertitel2D(std::string_view stoffName) { return " 2D-Diagramm, " + Trim(stoffName); }

Reihenlage2D Reihenlage(const Knopfreihe2D& r) {
    Reihenlage2D l;
    const int nachReset = r.ZoomReset.Left + r.ZoomReset.Width + 15;
    // 3351 as designed; buttons widened for the desktop's font push it along.
    l.P = nachReset + 21;
    // With nachReset = 3330 and both buttons shown, each 1000 wide, ZInput goes to 3330, ChangeXY
    // to 4355 and P becomes 3351 + 2000 + 15 = 5366, just right of ChangeXY's end at 5355.
    if (r.ZInputSichtbar) {
        l.ZInputLinks = nachReset;
        if (r.ChangeXYSichtbar) {
            l.P += r.ZInput.Width + r.ChangeXY.Width + 15;
            l.ChangeXYLinks = *l.ZInputLinks + r.ZInput.Width + 25;
        } else {
            l.P += r.ZInput.Width + 15;
        }
    } else if (r.ChangeXYSichtbar) {
        l.P += r.ChangeXY.Width + 25;
        l.ChangeXYLinks = nachReset;
    }
    // Each label starts where the previous one ends, so a wider label pushes all later ones along.
    l.NrLinks = l.P;
    l.XLinks = l.NrLinks + r.Nr.Width;
    l.YLinks = l.XLinks + r.X.Width;
    l.ZLinks = l.YLinks + r.Y.Width;
    l.ColLinks = l.NrLinks + 10;
    l.ColBreite = r.Nr.Width - 10;
    l.ColOben = r.Nr.Top + 240;
    return l;
}

int ChartBreiteFuer(int fensterBreite) { return fensterBreite - 100; }
int ChartHoeheFuer(int fensterHoehe, int statusHoehe) { return fensterHoehe - statusHoehe - 580; }
int DiagrammflaechenBreite(int chartBreite) { return Runde(chartBreite * 0.8 / TwipsProPixel2D); }
int DiagrammflaechenHoehe(int chartHoehe) { return Runde(chartHoehe * 0.85 / TwipsProPixel2D); }
int LegendeLinksFuer(int flaechenBreite, int legendePosH) {
    return legendePosH != 0 ? legendePosH : flaechenBreite - 220;
}
int LegendeObenFuer(int flaechenHoehe, int legendePosV) {
    return legendePosV != 0 ? legendePosV : Runde(flaechenHoehe / 5.0);
}

Chartmasse2D ChartmasseFuer(int fensterBreite, int fensterHoehe, int statusHoehe, int legendePosH,
                            int legendePosV) {
    Chartmasse2D m;
    // Width and height are judged separately: a window of 5000 by 600 gets ChartBreite 4900, while
    // ChartHoehe stays 0 and the height's optional values stay empty.
    if (fensterBreite > 350) {
        m.ChartBreite = ChartBreiteFuer(fensterBreite);
        m.FlaechenBreite = DiagrammflaechenBreite(m.ChartBreite);
        m.LegendeLinks = LegendeLinksFuer(*m.FlaechenBreite, legendePosH);
    }
    if (fensterHoehe > 680) {
        m.ChartHoehe = ChartHoeheFuer(fensterHoehe, statusHoehe);
        m.FlaechenHoehe = DiagrammflaechenHoehe(m.ChartHoehe);
        m.LegendeOben = LegendeObenFuer(*m.FlaechenHoehe, legendePosV);
    }
    return m;
}

int Etikettpunkt(const XYPunkte& punkte, float xmax, int kurve) {
    if (punkte.empty()) return 0;
    const long n = std::lround(punkte[0].x);
    int m = 0;
    // Searches from the end for the last point left of xmax. The start is capped by the list's
    // real size, in case the header count is larger; if no point qualifies, m and the result are
    // 0.
    for (long i = std::min<long>(n, static_cast<long>(punkte.size()) - 1); i >= 1; --i)
        if (punkte[static_cast<size_t>(i)].x < xmax) {
            m = static_cast<int>(i);
            break;
        }
    // The share falls by 3 % of m per curve, which keeps labels of neighbouring curves apart: m =
    // 100 gives 80 for curve 1 and 11 for curve 24. Short curves can round down to 0.
    return Runde(m / 1.2 - 0.03 * m * kurve);
}

}  // namespace qirv
