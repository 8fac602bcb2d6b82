/*
 * Turns the x-y point list of an editor into its outputs: a drawing, a fitting hand-over and a
 * printable item list, and merges pasted text back into it. Points start at element 1; element 0
 * is a head whose x carries the count in the lists handed on. Drawing goes through the shared
 * Uebergabe and Diagramm2D state, which is filled before the window is told to draw. Drawing and
 * printing skip inactive points, while the fitting hand-over copies them too.
 */
#include "editors/xyausgabe.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <cstdio>
#include <exception>
#include <filesystem>

#include "curves/kurvenfenster.h"
#include "curves/zentrale2d.h"
#include "data/xydatei.h"
#include "diagram2d/nachbarn2d.h"
#include "core/numtext.h"
#include "editors/datengrafik.h"
#include "session/fensterpos.h"
#include "session/kurvendienste.h"
#include "session/programmpfad.h"

namespace qirv {

namespace {

constexpr int SpalteX = 2;
constexpr int SpalteY = 3;

// Exactly -1 in z1 switches a point off; any other value, 0 included, leaves it active.
bool Aktiv(const XYPunkt& p) { return p.z1 != -1.0f; }

// A point holds x and y as 32-bit values.
Zahlspeicher XYSpaltenSpeicher(int) { return Zahlspeicher::Bit32; }

// Limits n to the points really stored behind the head element. With 5 elements and n = 9 the
// result is 4; an empty vector or a negative n gives 0.
int Anzahl(const std::vector<XYPunkt>& punkte, int n) {
    return std::clamp(n, 0, std::max(0, static_cast<int>(punkte.size()) - 1));
}

std::string Zeit(const std::tm& t, const char* trenner) {
    char buf[48];
    // tm_mon counts from 0 and tm_year from 1900, hence the two additions.
    std::snprintf(buf, sizeof buf, "%02d.%02d.%04d%s%02d:%02d Uhr", t.tm_mday, t.tm_mon + 1, t.tm_year + 1900,
                  trenner, t.tm_hour, t.tm_min);
    return buf;
}

std::tm Ortszeit(std::time_t t) {
    std::tm tm{};
    localtime_r(&t, &tm);
    return tm;
}

}  // namespace

XYPunkte AktiveXYPunkte(const std::vector<XYPunkt>& punkte, int n) {
    XYPunkte l(1);
    for (int i = 1; i <= Anzahl(punkte, n); ++i) {
        const XYPunkt& p = punkte[static_cast<size_t>(i)];
        if (Aktiv(p)) l.push_back({p.x, p.y});
    }
    // Set last, because only now is the number of active points known; the head itself is not
    // counted.
    l[0].x = static_cast<float>(l.size() - 1);
    return l;
}

// Draws the active points as a curve or as single points. alsKurve is also an output: a lone point
// sets it to false for the caller.
void ZeichneXYPunkte(const std::vector<XYPunkt>& punkte, int n, bool& alsKurve) {
    // Cleared before the checks, so that an early return leaves no points of an earlier drawing
    // behind.
    Uebergabe.UebergabePunkte.assign(2, XYPunkt{});
    if (Anzahl(punkte, n) == 0) {
        ZeigeNichtMoeglich(LeereDatenlisteText);
        return;
    }
    XYPunkte aktive = AktiveXYPunkte(punkte, n);
    const int m = PunktZahl(aktive);
    if (m == 0) {
        ZeigeNichtMoeglich(KeinAktiverPunktText);
        return;
    }
    if (m == 1) alsKurve = false;
    Uebergabe.UebergabePunkte = std::move(aktive);
    const bool kurve = alsKurve;
    try {
        Diagramm2DFenster& f = Fenster2D();
        Diagramm2DAnfrage& d = Diagramm2D;
        // Title, axes, range and position are set only when the window is not yet loaded; one
        // already open keeps its own. The range is taken from the points handed over above, so
        // that assignment must come first.
        if (!f.Geladen()) {
            d.DatenDiagramm = true;
            d.DiagrammCode = "YX";
            Zeichnen2D.SofortZeichnen = false;
            d.AktBereich = DatenBereich(Uebergabe.UebergabePunkte);
            d.Titel = "Punkte x - y";
            d.TitelY = "y";
            d.TitelX = "x";
            f.AllesLoeschen();
            f.SetzeLage(FensterPos.PosGraph2DDaten);
            f.StatusleisteZeigen(false);
            f.Zeigen();
            f.SetzeFusszeile("");
            f.ChangeXYZeigen(false);
            f.ZInputSichtbar(false);
            f.FarbKnoepfeZeigen(true);
        }
        d.DatenArt = 1;
        if (kurve)
            f.ExternKurveDruecken();
        else
            f.ExternPunkteDruecken();
        f.Fokus();
    } catch (const std::exception& e) {
        ZeigeNichtMoeglich(e.what());
    }
}

void UebergebeXYPunkte(const std::vector<XYPunkt>& punkte, int n) {
    Diagramm2D.DatenQuelle = 1;
    const int k = Anzahl(punkte, n);
    XYPunkte fit(punkte.begin(), punkte.begin() + k + 1);
    fit[0].x = static_cast<float>(k);
    Anpassung2D().UebergabeXY(fit);
}

// An unnamed list gets the current time, a file its last change. If that can't be read, the error
// code keeps the call from throwing and jetzt stands in.
std::string XYKopfDatum(const std::string& datei, std::time_t jetzt) {
    if (datei.empty()) return Zeit(Ortszeit(jetzt), ", ");
    namespace fs = std::filesystem;
    std::error_code fehler;
    const auto geaendert = fs::last_write_time(ProgrammPfad(datei), fehler);
    std::time_t t = jetzt;
    if (!fehler) {
        const auto system = std::chrono::file_clock::to_sys(geaendert);
        t = std::chrono::system_clock::to_time_t(system);
    }
    return Zeit(Ortszeit(t), " ");
}

ListenItems XYDruckItems(const std::vector<XYPunkt>& punkte, int n, const std::string& datei,
                         const std::string& kopfDatum) {
    using Art = ListenItem::Art;
    ListenItems items;
    const auto text = [&](std::string t) { items.push_back({Art::Text, std::move(t), 0, 0}); };
    const auto tab = [&](int s) { items.push_back({Art::Tab, {}, 0, s}); };
    const auto ende = [&] { items.push_back({Art::Ende, {}, 0, 0}); };
    const auto regel = [&] {
        tab(12);
        text(std::string(35, '-'));
        ende();
    };
    const std::string einzug(12, ' ');
    for (int i = 0; i < 3; ++i) ende();
    if (datei.empty()) {
        text(einzug + "Liste XY-Daten vom " + kopfDatum);
        ende();
        ende();
    } else {
        text(einzug + "Liste von XY-Datenfile " + datei);
        ende();
        ende();
        text(einzug + kopfDatum);
        ende();
    }
    // Both headings meet here with their last line ended, so this adds one blank line before the
    // rule.
    ende();
    regel();
    tab(21);
    text("X");
    tab(34);
    text("Y");
    ende();
    regel();
    for (int i = 1; i <= Anzahl(punkte, n); ++i) {
        const XYPunkt& p = punkte[static_cast<size_t>(i)];
        if (!Aktiv(p)) continue;
        tab(12);
        // Prints the position in the full list, so skipped points leave gaps: with point 2
        // inactive the rows read 1, 3.
        text(std::to_string(i));
        tab(20);
        items.push_back({Art::Zahl32, {}, p.x, 0});
        tab(33);
        items.push_back({Art::Zahl32, {}, p.y, 0});
        ende();
    }
    regel();
    return items;
}

// Writes pasted cells into the list from the given cell on, growing it as needed. If the check
// rejects the text, points and n stay unchanged and e is returned as the check left it.
XYEinfuegung FuegeXYEin(std::vector<XYPunkt>& punkte, int& n, std::string_view text, int zeile, int spalte) {
    XYEinfuegung e;
    const int alt = Anzahl(punkte, n);
    const auto zellen = PruefeEinfuegung(e, text, zeile, spalte, alt, MaxXYPunkte,
                                         {SpalteY, SpalteX, SpalteY, XYSpaltenSpeicher});
    if (!zellen) return e;

    // New points are zero and active, whatever the list held beyond its count.
    n = alt;
    // Cutting back to the old count first makes the second resize create fresh elements. With 11
    // elements, n = 4 and 6 points after pasting, the size goes to 5 and then 7, so old contents
    // of points 5 and 6 can't reappear.
    punkte.resize(static_cast<size_t>(n) + 1);
    n = zellen->Punkte;
    punkte.resize(static_cast<size_t>(n) + 1);
    for (const ZellText& z : zellen->Zellen) {
        // Cell rows count from 0, points from 1. A point's coordinate that no cell addresses keeps
        // its value.
        XYPunkt& p = punkte[static_cast<size_t>(z.Zeile) + 1];
        const float wert = static_cast<float>(ZellZahl(z.Text, Zahlspeicher::Bit32).Wert);
        if (z.Spalte == SpalteX) p.x = wert;
        if (z.Spalte == SpalteY) p.y = wert;
    }
    e.Anzahl = n;
    return e;
}

}  // namespace qirv
