/*
 * Asks for a path, has the chart written to it or read from it, and after a read brings the window
 * back in step with the chart. A load swaps the axes back, shows the dialog, calls LadeDesign and
 * then NachDesignLaden, which clears menu and counters before Kurven and Punktsaetze count up from
 * zero. The results land in Graph2D, which the design menu reads later, and in the ranges of
 * Diagramm2D. The chart is held meanwhile, and each way out has to release it.
 */
#include "diagram2d/chartdateien2d.h"

#include "diagram2d/achsentausch2d.h"
#include "diagram2d/designdatei.h"
#include "diagram2d/designmenue2d.h"
#include "diagram2d/fenster2d.h"
#include "diagram2d/gestaltung2d.h"
#include "diagram2d/koordinaten2d.h"
#include "diagram2d/kurvenslots.h"
#include "diagram2d/graph2d.h"
#include "diagram2d/versuche.h"
#include "platform/services.h"
#include "session/kurvendienste.h"
#include "session/sitzung.h"
#include "session/stoffsatz.h"

namespace qirv {
namespace {

using platform::MsgBox;


// One flag turns the request round: saving offers only the *.oc2 filter, loading adds the filter
// for other files. The start directory is set from the last path used, file name included.
platform::FileDialogRequest Dialog(bool speichern) {
    platform::FileDialogRequest req;
    req.save = speichern;
    req.initDir = Verzeichnis.VerzeichnisOC2;
    req.defaultExt = ".oc2";
    req.filter = speichern ? std::string(OC2Filter) : OC2Filter + std::string(platform::AlleDateienFilter);
    req.title = speichern ? "Speichern dieser 2D-Diagrammgestaltung" : "Laden einer abgespeicherten Diagrammvorlage";
    req.overwritePrompt = speichern;
    req.fileMustExist = !speichern;
    return req;
}

// Index 0 of both submenus goes off with the rest, since the first occupied slot switches it on
// again. The counter must be zeroed here because Kurven only adds to it.
void Loeschmenue(Diagramm2DSeite& s, Slots2D& g) {
    for (int k = 0; k <= MaxKurven; ++k) s.SetzeFreigabe(MenueEintrag("mnuSubDelKurv", k), false);
    s.SetzeFreigabe("mnuDelKurv", false);
    s.SetzeFreigabe("mnuDelPoints", false);
    for (int j = 0; j <= MaxPunktsaetze; ++j) s.SetzeFreigabe(MenueEintrag("mnuSubDelPointSet", j), false);
    for (const char* n : {"mnuDelMarkTP", "mnuDelCritPointEx", "mnuDelCritPointCalc"}) s.SetzeFreigabe(n, false);
    g.AnzahlKurven = 0;
}

// Curve slots, markings and their delete items from chart group 1.
void Kurven(Diagramm2DSeite& s, Gestaltungsdialog& gst, Slots2D& g) {
    const chart2d::Modell& m = s.Chart();
    // With 39 series in the group n is 38, so the last series is not visited. Each series has its
    // own Versuche: one that fails is passed over and the next still gets its turn.
    const int n = chart2d::Modell::Reihenzahl(1) - 1;
    for (int i = 1; i <= n; ++i) {
        Versuche([&] {
            if (i <= MaxKurven) {
                s.SetzeFreigabe("mnuDelLabels", true);
                const chart2d::Reihe& r = m.Reihe(1, i);
                const bool belegt = r.Punktzahl() > 0;
                // KurveFrei counts from 0, the other curve arrays from 1: curve 3 is KurveFrei[2]
                // but KurvenFarbe[3].
                g.KurveFrei[static_cast<size_t>(i - 1)] = !belegt;
                if (!belegt) return;
                gst.SetzeText(gst::Feld::txtLegend, i, r.Legendentext);
                g.KurvenFarbe[static_cast<size_t>(i)] = r.Linie.Farbe;
                g.KurvenInfo[static_cast<size_t>(i)] = KurvenInfoAusLegende(r.Legendentext);
                // A curve of a file: what it was computed from is not known.
                g.KurvenDatenteile[static_cast<size_t>(i)] = AlleDatenteile;
                ++g.AnzahlKurven;
                s.SetzeFreigabe("mnuSubDelKurv(0)", true);
                s.SetzeFreigabe(MenueEintrag("mnuSubDelKurv", i), true);
                s.SetzeFreigabe("mnuDelKurv", true);
            } else if (i > BereichsReihe) {
                if (m.Beschriftung(i).Sichtbar) s.SetzeFreigabe("mnuDelMarkLabels", true);
                // The critical points are series 33 (database) and 34 (calculated).
                if (i <= 31) s.SetzeFreigabe("mnuDelMarkTP", true);
                if (i == 33) s.SetzeFreigabe("mnuDelCritPointEx", true);
                if (i == 34) s.SetzeFreigabe("mnuDelCritPointCalc", true);
            }
        });
    }
}

void Punktsaetze(Diagramm2DSeite& s, Gestaltungsdialog& gst, Slots2D& g) {
    // NimmPunktsatzAuf clears a free flag but never sets one, so flags and tabs are reset for the
    // whole range first; sets of the previous chart would otherwise stay marked as occupied.
    for (int k = 1; k <= MaxPunktsaetze; ++k) {
        g.PunktsatzFrei[static_cast<size_t>(k - 1)] = true;
        gst.SchalteTab(gst::Tabs::tabPunkte, k - 1, false);
    }
    g.AnzahlPunktsaetze = 0;
    for (int k = 1; k <= MaxPunktsaetze; ++k) {
        if (!NimmPunktsatzAuf(s, gst, k)) continue;
        ++g.AnzahlPunktsaetze;
        Versuche([&] { g.PunktsatzFarbe[static_cast<size_t>(k)] = s.Chart().Reihe(2, k).Symbol.Farbe; });
    }
}

}  // namespace

void mnuSaveOC2_Click(Diagramm2DSeite& s) {
    if (Diagramm.AchsenVertauscht &&
        MsgBox(OC2GekipptText, platform::vbYesNo + platform::vbExclamation, "Warnung") == platform::vbNo)
        return;
    chart2d::Modell& m = s.Chart();
    m.SetzeHalt(true);
    const platform::FileDialogResult r = platform::Svc().fileDialog->Show(Dialog(true));
    if (!r.cancelled && !r.path.empty()) {
        // Remembered before the write, so the next dialog starts here even if writing fails.
        // Loading keeps the path only after success.
        Verzeichnis.VerzeichnisOC2 = r.path;
        const platform::Ergebnis e = chart2d::SpeichereDesign(m, r.path);
        if (!e) MsgBox(e.Fehler, platform::vbCritical, OC2SchreibFehlerTitel);
    }
    m.SetzeHalt(false);
}

void mnuLoadOC2_Click(Diagramm2DSeite& s) {
    // Done before the dialog, so the axes stay swapped back even if the user cancels.
    AchsenZuruecktauschen(s);
    if (Hinweis.OC2Hinweis) {
        MsgBox(OC2HinweisText, platform::vbExclamation, "einmaliger Hinweis");
        Hinweis.OC2Hinweis = false;
    }
    chart2d::Modell& m = s.Chart();
    m.SetzeHalt(true);
    const platform::FileDialogResult r = platform::Svc().fileDialog->Show(Dialog(false));
    if (r.cancelled || r.path.empty()) {
        m.SetzeHalt(false);
        return;
    }
    const platform::Ergebnis e = chart2d::LadeDesign(m, r.path);
    if (!e) {
        m.SetzeHalt(false);
        MsgBox(e.Fehler, platform::vbCritical, OC2LeseFehlerTitel);
        return;
    }
    s.SetzeText("StatusBar2", "Bildfile: " + r.path);
    Verzeichnis.VerzeichnisOC2 = r.path;
    NachDesignLaden(s);
}

void NachDesignLaden(Diagramm2DSeite& s) {
    chart2d::Modell& m = s.Chart();
    Gestaltungsdialog& gst = Gestaltung2D();
    Slots2D& g = Graph2D;
    // On success mnuLoadOC2_Click arrives with its hold still on and relies on the release further
    // down.
    m.SetzeHalt(true);
    Loeschmenue(s, g);
    Kurven(s, gst, g);
    Punktsaetze(s, gst, g);
    Diagramm2DAnfrage& d = Diagramm2D;
    // The order is x min, y min, x max, y max: x from 0 to 10 and y from 1 to 5 give {0, 1, 10,
    // 5}.
    d.StdBereich = {static_cast<float>(m.Achse("X").Min), static_cast<float>(m.Achse("Y").Min),
                    static_cast<float>(m.Achse("X").Max), static_cast<float>(m.Achse("Y").Max)};
    d.AktBereich = d.StdBereich;
    SchreibeKoordinaten(gst::Feld::coord);
    for (int i : {1, 0, 1, 0}) gst.optScaling_Click(i);
    m.SetzeHalt(false);
    // The design file has no fields for these values, so those of the curves before the load would
    // remain.
    for (int k = 0; k <= MaxKurven; ++k)
        for (int p = 0; p <= MaxZusatzPunkt; ++p)
            for (int j = 0; j < 2; ++j) g.KurvenZusatzwert(k, p, j) = 0;
    Fenster2DAnordnen(s);
}

}  // namespace qirv
