/*
 * Pairs temperature with one other quantity of the measured points, to choose, draw or export it.
 * Columns here run from 0 (T) to 5 (cp), and TyWert translates them into fields for all the other
 * functions. The counting and selection functions work only on their arguments and return what the
 * window should enable or highlight. The two drawing functions read the global list, place their
 * points in Uebergabe, describe the diagram in Diagramm2D and then drive the shared 2D window.
 * Drawing leaves out inactive points, whereas counting and export include them.
 */
#include "editors/typaar.h"

#include <cmath>
#include <exception>
#include <string_view>
#include <utility>

#include "curves/kurvenfenster.h"
#include "curves/zentrale2d.h"
#include "core/trim.h"
#include "data/baq.h"
#include "data/messdatenstoff.h"
#include "data/xydatei.h"
#include "editors/datengrafik.h"
#include "platform/services.h"
#include "session/fensterpos.h"
#include "session/kurvendienste.h"
#include "session/programm.h"
#include "session/sitzung.h"

namespace qirv {

namespace {

// Zero means "no value" in a point, so only values above this small threshold count; negative ones
// and NaN do not.
bool Zaehlt(float wert) { return wert > 1e-6f; }

// The index runs from 1, as record 0 is no point. at() throws if a caller's count exceeds the
// stored records.
const Messpunkt& Punkt(const std::vector<Messpunkt>& punkte, int i) { return punkte.at(static_cast<size_t>(i)); }

// Any failure of the 2D window shows its own text.
template <class F>
void Grafik(F&& schritte) {
    try {
        schritte();
    } catch (const std::exception& e) {
        ZeigeNichtMoeglich(e.what());
    }
}

// The substance whose rows the graphs show, as the 2D window names it: the
// current one, or the rows' own where they were kept under another.
std::string StoffDerGrafik() {
    return MessdatenEinesAnderenStoffs() ? StoffDerMessdaten() : Trim(AktStoff.StoffName);
}

// A data diagram of the editors never draws the last curve request on its load.
void DatenDiagrammAnfrage() {
    // Has to run before the window is shown, because these settings govern what it does when it
    // loads.
    Diagramm2D.DatenDiagramm = true;
    Diagramm2D.DiagrammCode = "YX";
    Zeichnen2D.SofortZeichnen = false;
}

}  // namespace

// T and p are narrowed from 64-bit to 32-bit here, so diagrams and exports built on this carry
// float precision. These columns are two lower than those of the grid, where T is column 2.
float TyWert(const Messpunkt& p, int spalte) {
    switch (spalte) {
        case 0: return static_cast<float>(p.T);
        case 1: return static_cast<float>(p.p);
        case 2: return p.rhoV;
        case 3: return p.rhoL;
        case 4: return p.dhLV;
        case 5: return p.cp;
        default: return 0;
    }
}

// Counts usable values per column over all points, inactive ones included. A point with T but no
// cp raises only the count of T.
TySpalten ZaehleTySpalten(const std::vector<Messpunkt>& punkte, int anzahl) {
    TySpalten n{};
    for (int i = 1; i <= anzahl; ++i)
        for (int c = 0; c < TySpaltenZahl; ++c)
            if (Zaehlt(TyWert(Punkt(punkte, i), c))) ++n[static_cast<size_t>(c)];
    return n;
}

// A quantity can be chosen when at least 3 temperatures and one value of its own exist. An earlier
// choice survives only if it is still free. Otherwise the first column with a value is chosen, and
// freed even when there are fewer than 3 temperatures: counts {2, 0, 1, 0, 0, 0} give Klick =
// Gewaehlt = 2.
TyAuswahl BerechneTyAuswahl(const TySpalten& n, int gewaehlt, int anzahl) {
    TyAuswahl a;
    for (int k = 1; k < TySpaltenZahl; ++k) a.Frei[static_cast<size_t>(k)] = n[0] >= 3 && n[static_cast<size_t>(k)] >= 1;
    if (gewaehlt >= 1 && gewaehlt < TySpaltenZahl && a.Frei[static_cast<size_t>(gewaehlt)]) a.Gewaehlt = gewaehlt;
    int ySumme = 0;
    for (int k = 1; k < TySpaltenZahl; ++k) ySumme += n[static_cast<size_t>(k)];
    if (n[0] >= 1 && a.Gewaehlt == 0 && ySumme >= 1) {
        // The search needs no upper bound, because ySumme >= 1 guarantees a column with a count
        // above zero.
        int k = 1;
        while (n[static_cast<size_t>(k)] == 0) ++k;
        a.Frei[static_cast<size_t>(k)] = true;
        a.Klick = k;
        a.Gewaehlt = k;
    }
    // With no quantity chosen, Gewaehlt is 0 and this looks at T itself, in agreement with the T
    // test below.
    if (n[static_cast<size_t>(a.Gewaehlt)] >= 1) a.Gruen[static_cast<size_t>(a.Gewaehlt)] = true;
    a.LogGraf = anzahl > 1 && a.Gewaehlt == 1;
    if (n[0] > 0) a.Gruen[0] = true;
    return a;
}

int FitSeiteDerSpalte(int spalte) {
    // The first two quantities are swapped: column 1 (p) belongs to page 1 and column 2 (rhoV) to
    // page 0. From column 3 on, the page is the column less one. Entry 0 is there so that the
    // column can serve as index.
    static constexpr int seite[6] = {-1, 1, 0, 2, 3, 4};
    return spalte >= 1 && spalte <= 5 ? seite[spalte] : -1;
}

// Judges the column by the sum of its values over all points, inactive ones too, and shows it
// green only when it is also free. The logarithmic graph needs the pressure column and at least
// two points.
TyKlick BerechneTyKlick(const std::vector<Messpunkt>& punkte, int anzahl, int index, bool frei) {
    TyKlick k;
    k.LogGraf = index == 1 && anzahl > 1;
    float summe = 0;
    for (int i = 1; i <= anzahl; ++i) summe += TyWert(Punkt(punkte, i), index);
    k.Gruen = summe > 1e-6f && frei;
    return k;
}

// Builds the list layout used for the 2D window: record 0 carries the number of points in x, and
// the points follow from index 1. Of 3 points with the second inactive, 2 remain and l[0].x is 2.
// A ySpalte outside 1 to 5 yields y = 0 for each point.
XYPunkte AktiveTyPunkte(const std::vector<Messpunkt>& punkte, int anzahl, int ySpalte) {
    XYPunkte l(1);
    for (int i = 1; i <= anzahl; ++i) {
        const Messpunkt& p = Punkt(punkte, i);
        if (p.Inaktiv) continue;
        l.push_back({TyWert(p, 0), ySpalte >= 1 && ySpalte <= 5 ? TyWert(p, ySpalte) : 0.0f});
    }
    l[0].x = static_cast<float>(l.size() - 1);
    return l;
}

// Checks all points in a first pass and converts them in a second, so an unsuitable point never
// leaves a half-converted list. On an error the points returned are still plain T and p; callers
// have to test Fehler first. T = 250 K and p = 1 kPa become x = 0.004 and y = 0.
LnPPunkte BerechneLnPPunkte(const std::vector<Messpunkt>& punkte, int anzahl) {
    LnPPunkte r;
    r.Punkte = AktiveTyPunkte(punkte, anzahl, 1);
    const int n = PunktZahl(r.Punkte);
    if (n == 0) {
        r.Fehler = KeinAktiverPunktText;
        return r;
    }
    for (int i = 1; i <= n; ++i) {
        const XYPunkt& p = r.Punkte[static_cast<size_t>(i)];
        // The logarithm of a negative pressure has no value to draw.
        if (p.x < 1e-6f || p.y <= 0) {
            r.Fehler = NullWerteText;
            return r;
        }
    }
    for (int i = 1; i <= n; ++i) {
        XYPunkt& p = r.Punkte[static_cast<size_t>(i)];
        p.x = 1.0f / p.x;
        p.y = static_cast<float>(std::log(static_cast<double>(p.y)));
    }
    return r;
}

void ZeichneYTGrafik() {
    // The points are collected and tested before the window is touched, so a list without active
    // points leaves an open diagram as it is.
    XYPunkte punkte = AktiveTyPunkte(Daten.Datenpunkt, Daten.AnzahlDatensaetze, Option.FitYSpalte);
    if (PunktZahl(punkte) == 0) {
        ZeigeNichtMoeglich(KeinAktiverPunktText);
        return;
    }
    Grafik([&] {
        Diagramm2DFenster& f = Fenster2D();
        // This graph always starts afresh: a loaded diagram is closed without asking, whatever its
        // axes are.
        if (f.Geladen()) f.Schliessen();
        Uebergabe.UebergabePunkte = std::move(punkte);
        Diagramm2DAnfrage& d = Diagramm2D;
        // The range is read from Uebergabe because the local list has just been moved from.
        d.AktBereich = DatenBereich(Uebergabe.UebergabePunkte);
        d.Titel = "experimentelle Punkte y(T)";
        d.TitelY = "y";
        d.TitelX = "T / K";
        d.DatenArt = 2;
        DatenDiagrammAnfrage();
        // Clearing and showing come before the substance name and the hidden controls, and the
        // points are handed over last, once the request and the window are set up.
        f.AllesLoeschen();
        f.Zeigen();
        f.SetzeStoff(StoffDerGrafik());
        f.StatusleisteZeigen(false);
        f.DrawZeigen(false);
        f.ChangeXYZeigen(false);
        f.ZInputSichtbar(false);
        f.ExternPunkteDruecken();
        f.Fokus();
    });
}

// Compares both titles exactly, blanks included, so a changed title text must be changed here as
// well. The first pair is what ZeichneLnPGrafik itself sets, which lets a second call recognise
// its own diagram and keep it.
bool LnPAchsen(const Diagramm2DAnfrage& d) {
    // The titles say what the axes hold; the reduced vapour-pressure diagram
    // and the slope over 1/T have others.
    static constexpr std::pair<std::string_view, std::string_view> achsen[] = {
        {"1/ (T/K)", "ln {p}"}, {"1/ (T/K)", "ln (p/kPa)"}, {"1/T / (1/K) ", "ln(p/kPa) "}};
    for (const auto& [x, y] : achsen)
        if (d.TitelX == x && d.TitelY == y) return true;
    return false;
}

// Adds the points to an open diagram when its axes and substance fit; otherwise it closes that
// diagram and builds a new one. Unlike ZeichneYTGrafik, it can thus lay measured points over
// curves already drawn.
void ZeichneLnPGrafik() {
    LnPPunkte l = BerechneLnPPunkte(Daten.Datenpunkt, Daten.AnzahlDatensaetze);
    if (!l.Fehler.empty()) {
        ZeigeNichtMoeglich(l.Fehler);
        return;
    }
    Uebergabe.UebergabePunkte = std::move(l.Punkte);
    Grafik([] {
        Diagramm2DFenster& f = Fenster2D();
        Diagramm2DAnfrage& d = Diagramm2D;
        // In a diagram of other axes the points would stand far outside its
        // range, invisible and meaningless; in one of another substance they
        // would pass for its points.
        const bool fremd = f.Geladen() && LnPAchsen(d) && f.Stoff() != StoffDerGrafik();
        // Two cases lead to replacing the diagram: unsuitable axes, or suitable axes with another
        // substance. fremd is true only in the second, and selects the question that names both
        // substances.
        if (f.Geladen() && (!LnPAchsen(d) || fremd)) {
            const std::string frage = fremd ? "Das vorhandene Diagramm zeigt Daten zu " + f.Stoff() +
                                                  ", die exper. Daten gehören zu " + StoffDerGrafik() +
                                                  ".\n\nDas vorhandene Diagramm löschen?"
                                            : AchsenPassenNichtText;
            // The question appears only when KurvenMischen is set; without it the diagram is
            // closed at once. "No" is the default button and leaves the lambda with the open
            // diagram still in place.
            if (Option.KurvenMischen &&
                platform::MsgBox(frage, platform::vbYesNo + platform::vbExclamation + platform::vbDefaultButton2,
                                 "Warnung") == platform::vbNo)
                return;
            f.Schliessen();
        }
        // Geladen() is asked again because the window may just have been closed above; in that
        // case the new diagram is built in the other branch.
        if (f.Geladen()) {
            // The open diagram keeps its axes: range and titles stay its own.
            d.DatenDiagramm = true;
            f.ExternPunkteDruecken();
        } else {
            d.AktBereich = DatenBereich(Uebergabe.UebergabePunkte);
            d.Titel = "experimentelle Punkte ln{p} = f(1/T)";
            d.TitelY = "ln {p}";
            d.TitelX = "1/ (T/K)";
            DatenDiagrammAnfrage();
            f.SetzeLage(FensterPos.PosGraph2DDaten);
            f.AllesLoeschen();
            f.Zeigen();
            f.SetzeStoff(StoffDerGrafik());
            f.DrawZeigen(false);
            f.ChangeXYZeigen(false);
            f.ZInputSichtbar(false);
            d.DatenArt = 2;
            f.ExternPunkteDruecken();
        }
        f.Fokus();
    });
}

// Unlike AktiveTyPunkte, this keeps inactive points and has no leading count record. T = 300 and p
// = 100 with k = 1 give the row {300, 100, 0}; the third number is 0 in every row.
std::vector<std::vector<float>> TyExportZeilen(const std::vector<Messpunkt>& punkte, int anzahl, int k) {
    std::vector<std::vector<float>> zeilen;
    for (int i = 1; i <= anzahl; ++i) {
        const Messpunkt& p = Punkt(punkte, i);
        zeilen.push_back({TyWert(p, 0), k >= 1 && k <= 5 ? TyWert(p, k) : 0.0f, 0.0f});
    }
    return zeilen;
}

// An empty list is reported before the dialog opens. Cancelling, or a result without a path, ends
// quietly with nothing written.
void SpeichereTyPaar(int k, const std::string& kommentar) {
    using namespace platform;
    if (Daten.AnzahlDatensaetze < 1) {
        ZeigeNichtMoeglich("keine Daten zum Abspeichern verfügbar");
        return;
    }
    FileDialogRequest req;
    req.save = true;
    req.fileName = XYDateien.XYDatei;
    req.initDir = Prog.ProgrammVerzeichnis;
    req.title = "T-y-Daten speichern unter ...";
    req.defaultExt = ".XY";
    req.filter = "x-y-Daten (*.XY)|*.XY";
    req.overwritePrompt = true;
    const FileDialogResult res = Svc().fileDialog->Show(req);
    if (res.cancelled || res.path.empty()) return;
    SpeichereXYDateiUnter(res.path, kommentar, TyExportZeilen(Daten.Datenpunkt, Daten.AnzahlDatensaetze, k));
}

}  // namespace qirv
