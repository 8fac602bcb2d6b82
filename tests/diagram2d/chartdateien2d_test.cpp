// Chart design files of the 2D window: saving with its question, loading with
// its hint, the swap back and the rebuild of slots, menus and ranges, and what
// a refused file leaves.
#include "diagram2d/chartdateien2d.h"

#include <gtest/gtest.h>

#include "diagram2d/achsentausch2d.h"
#include "diagram2d/designmenue2d.h"
#include "diagram2d/kurvenslots.h"
#include "diagram2d/graph2d.h"
#include "fenster2d_fixture.h"
#include "session/sitzung.h"
#include "support/diagramm2d_fake.h"
#include "support/test_env.h"

namespace qirv {
namespace {

using platform::FileDialogResult;

// Queues one dialog answer per Speichere or Lade before the handler runs, because the handler asks
// for the file name while it is working. A click without a queued answer behaves as a cancelled
// dialog, which some tests below rely on. Each test has its own temporary directory, so files from
// one cannot reach another.
class Chartdatei : public test::Fenster2DTest {
protected:
    // Fills curve slot k with values that identify it: curve 3 gets X(1) = 10 * 1 + 3 = 13 and
    // Y(1) = 20, so a swap of the axes or a mix-up of curves shows in the numbers. AnzahlKurven is
    // left alone; a test that needs the count sets it itself.
    void Kurve(int k) {
        chart2d::Reihe& r = Chart().Reihe(1, k);
        r.SetzePunktzahl(3);
        for (int p = 1; p <= 3; ++p) {
            r.SetzeX(p, 10 * p + k);
            r.SetzeY(p, 20 * p);
        }
        r.Legendentext = "K." + std::to_string(k);
        r.Linie.Farbe = static_cast<uint32_t>(k * 1000);
        // Series are counted from 1 and the slot flags from 0, so curve 7 is marked as taken in
        // KurveFrei[6].
        Graph2D.KurveFrei[static_cast<size_t>(k - 1)] = false;
    }
    std::string Datei(const std::string& name) const { return (dir / name).string(); }
    void Speichere(const std::string& pfad) {
        svc.fileDialog.answers.push_back({false, pfad, 1});
        mnuSaveOC2_Click(seite);
    }
    void Lade(const std::string& pfad) {
        svc.fileDialog.answers.push_back({false, pfad, 1});
        mnuLoadOC2_Click(seite);
    }
    test::TempDir dir;
    test::GestaltungAufnahme gst;
};

TEST_F(Chartdatei, LoadRebuildsSlotsMenusAndRangesFromTheChart) {
    Kurve(2);
    Kurve(7);
    Chart().Reihe(1, 7).Legendentext = "K.7  Isobare p = 100 kPa";
    // Series 33 has a point but lies beyond the 24 curve slots, so the load must still count two
    // curves, 2 and 7.
    Chart().Reihe(1, 33).SetzePunktzahl(1);
    Chart().Beschriftung(27).Sichtbar = true;
    Chart().Achse("X").Min = 5;
    Chart().Achse("X").Max = 65;
    // 0.125 is exact in binary, so the comparison with 0.125f after the load needs no tolerance.
    Chart().Achse("Y").Min = 0.125;
    Chart().Achse("Y").Max = 75;
    Speichere(Datei("zwei.oc2"));
    ASSERT_TRUE(svc.msg.shown.empty());
    EXPECT_EQ(Verzeichnis.VerzeichnisOC2, Datei("zwei.oc2"));

    // A fresh diagram with other curves, extra values and ranges.
    Laden();
    Kurve(1);
    // This stale count has to be replaced by the count from the file: 2 is expected later, not 1 +
    // 2 = 3.
    Graph2D.AnzahlKurven = 1;
    Chart().Reihe(2, 4).SetzePunktzahl(2);
    Graph2D.KurvenZusatzwert(2, 1, 0) = 300;
    // What earlier curves in slots 2 and 7 left for the read-out.
    Graph2D.KurvenInfo[2] = "   K.2    Isotherme T = 300 K";
    Graph2D.KurvenInfo[7] = "   K.7    Isochore v = 1 m3/kmol";
    Graph2D.KurvenFarbe[2] = Graph2D.KurvenFarbe[7] = 1;
    // Both ranges start from values that differ from the saved axes, so the ranges checked after
    // the load must have been set by it.
    Diagramm2D.StdBereich = Diagramm2D.AktBereich = {0, 0, 1, 1};
    Chart().Reihe(1, 1).SetzePunktzahl(0);
    Chart().Reihe(2, 4).SetzePunktzahl(0);
    seite.SetzeFreigabe("mnuDelMarkLabels", false);
    gst.log.clear();
    Lade(Datei("zwei.oc2"));

    EXPECT_EQ(seite.Text("StatusBar2"), "Bildfile: " + Datei("zwei.oc2"));
    EXPECT_EQ(Graph2D.AnzahlKurven, 2);
    for (int k = 1; k <= 24; ++k) {
        EXPECT_EQ(Graph2D.KurveFrei[static_cast<size_t>(k - 1)], k != 2 && k != 7) << k;
        EXPECT_EQ(seite.Freigegeben("mnuSubDelKurv(" + std::to_string(k) + ")"), k == 2 || k == 7) << k;
    }
    EXPECT_TRUE(seite.Freigegeben("mnuSubDelKurv(0)"));
    EXPECT_TRUE(seite.Freigegeben("mnuDelKurv"));
    EXPECT_EQ(gst.Text(gst::Feld::txtLegend, 7), "K.7  Isobare p = 100 kPa");
    // The status text and colour of the loaded curves.
    EXPECT_EQ(Graph2D.KurvenInfo[2], "   K.2");
    EXPECT_EQ(Graph2D.KurvenInfo[7], "   K.7  Isobare p = 100 kPa");
    EXPECT_EQ(Graph2D.KurvenFarbe[2], 2000u);
    EXPECT_EQ(Graph2D.KurvenFarbe[7], 7000u);
    // No point sets: every point-set item off, every tab off.
    EXPECT_EQ(Graph2D.AnzahlPunktsaetze, 0);
    EXPECT_FALSE(seite.Freigegeben("mnuDelPoints"));
    for (int j = 0; j <= 12; ++j) EXPECT_FALSE(seite.Freigegeben("mnuSubDelPointSet(" + std::to_string(j) + ")")) << j;
    for (int t = 0; t < 12; ++t) EXPECT_FALSE(gst.TabAn(gst::Tabs::tabPunkte, t)) << t;
    // The marking items: always for a design of the program, the texts only when shown.
    for (const char* n : {"mnuDelMarkTP", "mnuDelCritPointEx", "mnuDelCritPointCalc", "mnuDelLabels", "mnuDelMarkLabels"})
        EXPECT_TRUE(seite.Freigegeben(n)) << n;
    // Ranges and coordinate fields from the loaded axes; no extra values.
    EXPECT_EQ(Diagramm2D.StdBereich, (Achsenbereich{5, 0.125f, 65, 75}));
    EXPECT_EQ(Diagramm2D.AktBereich, Diagramm2D.StdBereich);
    EXPECT_EQ(gst.Text(gst::Feld::coord, 1), " 5");
    EXPECT_EQ(gst.Text(gst::Feld::coord, 3), " .125");
    EXPECT_EQ(gst.Text(gst::Feld::coord, 4), " 75");
    EXPECT_EQ(gst.Mit("optScaling_Click"), (std::vector<std::string>{"optScaling_Click(1)", "optScaling_Click(0)",
                                                                     "optScaling_Click(1)", "optScaling_Click(0)"}));
    EXPECT_EQ(Graph2D.KurvenZusatzwert(2, 1, 0), 0);
    EXPECT_EQ(Verzeichnis.VerzeichnisOC2, Datei("zwei.oc2"));
}

// Point sets drawn before a load count no more: the design's own are counted
// afresh, and "Design" offers the point design only where the loaded chart
// holds point sets.
TEST_F(Chartdatei, ALoadCountsOnlyTheDesignsPointSets) {
    Kurve(1);
    Speichere(Datei("ohne.oc2"));
    Chart().Reihe(2, 3).SetzePunktzahl(2);
    Speichere(Datei("mit.oc2"));
    Chart().Reihe(2, 3).SetzePunktzahl(0);
    // With the one-time hint still due, the first load would show a message and the check for an
    // empty message list would fail.
    Hinweis.OC2Hinweis = false;
    struct Fall {
        const char* datei;
        int punktsaetze;
        bool punktDesign;
    };
    for (const Fall& f : {Fall{"ohne.oc2", 0, false}, Fall{"mit.oc2", 1, true}}) {
        SCOPED_TRACE(f.datei);
        // Two point sets drawn in the window before.
        for (int j : {1, 2}) {
            // In the second round the numbers 1 and 2 come back only if the first load has
            // released both sets.
            ASSERT_EQ(NimmPunktsatz(), j);
            Chart().Reihe(2, j).SetzePunktzahl(4);
        }
        ASSERT_EQ(Graph2D.AnzahlPunktsaetze, 2);
        Lade(Datei(f.datei));
        ASSERT_TRUE(svc.msg.shown.empty());
        // For mit.oc2 the count goes from 2 to 1, since set 3 of the file replaces the two drawn
        // ones rather than adding to them.
        EXPECT_EQ(Graph2D.AnzahlPunktsaetze, f.punktsaetze);
        mnuDesign_Click(seite);
        EXPECT_EQ(seite.Freigegeben("mnuPunktDesign"), f.punktDesign);
        EXPECT_TRUE(seite.Freigegeben("mnuKurvenDesign"));
    }
}

// Leaves both dialogs unanswered, so they count as cancelled and the test can examine what was
// requested.
TEST_F(Chartdatei, SaveAndLoadDialogs) {
    Verzeichnis.VerzeichnisOC2 = dir.str();
    mnuSaveOC2_Click(seite);
    Hinweis.OC2Hinweis = false;
    mnuLoadOC2_Click(seite);
    ASSERT_EQ(svc.fileDialog.requests.size(), 2u);
    const platform::FileDialogRequest& s = svc.fileDialog.requests[0];
    EXPECT_TRUE(s.save && s.overwritePrompt);
    EXPECT_EQ(s.title, "Speichern dieser 2D-Diagrammgestaltung");
    EXPECT_EQ(s.filter, "Diagramm-File (*.oc2)|*.oc2");
    const platform::FileDialogRequest& l = svc.fileDialog.requests[1];
    EXPECT_TRUE(!l.save && l.fileMustExist);
    EXPECT_EQ(l.title, "Laden einer abgespeicherten Diagrammvorlage");
    EXPECT_EQ(l.filter, "Diagramm-File (*.oc2)|*.oc2|Alle Dateien (*.*)|*.*");
    for (const auto& r : svc.fileDialog.requests) {
        EXPECT_EQ(r.defaultExt, ".oc2");
        EXPECT_EQ(r.initDir, dir.str());
    }
    EXPECT_TRUE(svc.msg.shown.empty()) << "cancelled silently";
    EXPECT_FALSE(Chart().Halt());
}

TEST_F(Chartdatei, SwappedSaveAsksAndNoKeepsEverything) {
    Kurve(3);
    cmdChangeXY_Click(seite);
    const chart2d::Chartstand vorher = Chart().Stand();
    svc.msg.answers = {platform::vbNo};
    mnuSaveOC2_Click(seite);
    ASSERT_EQ(svc.msg.shown.size(), 1u);
    EXPECT_EQ(svc.msg.shown[0].title, "Warnung");
    EXPECT_EQ(svc.msg.shown[0].style, 52);
    EXPECT_EQ(svc.msg.shown[0].text, OC2GekipptText);
    // The question comes before the file dialog, so after No no file name may have been asked for.
    EXPECT_TRUE(svc.fileDialog.requests.empty());
    EXPECT_TRUE(Diagramm.AchsenVertauscht);
    EXPECT_TRUE(Chart().Stand() == vorher);
    // Yes saves the swapped chart.
    Speichere(Datei("gekippt.oc2"));
    EXPECT_TRUE(std::filesystem::exists(dir / "gekippt.oc2"));
}

// The swap back happens ahead of the dialog and is not undone by a cancel: X(1) = 13 is again the
// value that Kurve wrote.
TEST_F(Chartdatei, LoadSwapsBackFirstAndHintsOncePerRunAlsoWhenCancelled) {
    Kurve(3);
    cmdChangeXY_Click(seite);
    mnuLoadOC2_Click(seite);  // cancelled
    EXPECT_FALSE(Diagramm.AchsenVertauscht);
    EXPECT_EQ(Chart().Reihe(1, 3).X(1), 13) << "swapped back";
    ASSERT_EQ(svc.msg.shown.size(), 1u);
    EXPECT_EQ(svc.msg.shown[0].title, "einmaliger Hinweis");
    EXPECT_EQ(svc.msg.shown[0].style, 48);
    EXPECT_EQ(svc.msg.shown[0].text, OC2HinweisText);
    EXPECT_FALSE(Hinweis.OC2Hinweis);
    mnuLoadOC2_Click(seite);
    EXPECT_EQ(svc.msg.shown.size(), 1u);
    EXPECT_FALSE(Chart().Halt());
}

// Changes the chart and the window after saving, so that anything taken over from a refused file
// would differ from the state noted before the load. One file is cut in half and the other does
// not exist; both must leave the same state behind.
TEST_F(Chartdatei, RefusedFileShowsWhyAndChangesNothing) {
    Kurve(2);
    Speichere(Datei("ganz.oc2"));
    const std::string text = test::ReadFile(dir / "ganz.oc2");
    test::WriteFile(dir / "kurz.oc2", text.substr(0, text.size() / 2));
    Kurve(5);
    Graph2D.KurvenZusatzwert(5, 1, 0) = 42;
    // Turns the hint off so that the one message expected per round is the error.
    Hinweis.OC2Hinweis = false;
    Verzeichnis.VerzeichnisOC2 = "vorher";
    seite.SetzeText("StatusBar2", "K.5");
    const chart2d::Chartstand vorher = Chart().Stand();
    const Achsenbereich bereich = Diagramm2D.AktBereich;
    const auto frei = Graph2D.KurveFrei;
    for (const std::string& name : {std::string("kurz.oc2"), std::string("fehlt.oc2")}) {
        svc.msg.shown.clear();
        Lade(Datei(name));
        ASSERT_EQ(svc.msg.shown.size(), 1u) << name;
        EXPECT_EQ(svc.msg.shown[0].title, "Fehler beim Lesen der OC2-Datei");
        EXPECT_FALSE(svc.msg.shown[0].text.empty());
        EXPECT_TRUE(Chart().Stand() == vorher) << name;
        EXPECT_EQ(seite.Text("StatusBar2"), "K.5");
        EXPECT_EQ(Verzeichnis.VerzeichnisOC2, "vorher");
        EXPECT_EQ(Diagramm2D.AktBereich, bereich);
        EXPECT_EQ(Graph2D.KurveFrei, frei);
        EXPECT_EQ(Graph2D.KurvenZusatzwert(5, 1, 0), 42);
        EXPECT_FALSE(Chart().Halt());
    }
}

TEST_F(Chartdatei, RefusedSaveShowsWhy) {
    // The subdirectory fehlt is never created, so the file cannot be written.
    Speichere((dir / "fehlt" / "x.oc2").string());
    ASSERT_EQ(svc.msg.shown.size(), 1u);
    EXPECT_EQ(svc.msg.shown[0].title, "Fehler beim Schreiben der OC2-Datei");
    EXPECT_FALSE(Chart().Halt());
}

}  // namespace
}  // namespace qirv
