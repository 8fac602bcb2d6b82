// Every writer of the program against a full file system, a read-only one
// and a folder at the chosen name, as a user meets them: water with Peng-Robinson from the sample
// database, an isotherm in the 2D window and the 3D window open. Each save
// is refused with a message that says in German what failed and names the
// file; the file that was there keeps its content, and no name or flag says
// that anything was saved. As root, permissions do not stop a write, so the
// test makes its own small file systems; where it may not mount, it is skipped.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QTest>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/ui/mdiqirv.h"
#include "calcsetup/ui/frmqmodell.h"
#include "core/eos.h"
#include "core/state.h"
#include "curves/ui/frmtpvsinputbox.h"
#include "data/baq.h"
#include "data/projekt.h"
#include "data/protokoll.h"
#include "data/xydatei.h"
#include "dbeditor/privatdatenbank.h"
#include "diagram2d/bildmenue2d.h"
#include "diagram2d/chartdateien2d.h"
#include "diagram2d/gestaltung2d.h"
#include "diagram2d/graph2d.h"
#include "diagram2d/kurvenexport2d.h"
#include "diagram2d/ui/frmqgraph2d.h"
#include "diagram3d/designdialog3d.h"
#include "diagram3d/ui/frmgraph3d.h"
#include "editors/typaar.h"
#include "editors/xydateidialog.h"
#include "editors/xyedit.h"
#include "platform/forms.h"
#include "platform/scripted.h"
#include "session/programm.h"
#include "session/sitzung.h"
#include "statecalc/listendatei.h"
#include "mitbeispielbank.h"
#include "support/messpunkte.h"
#include "support/test_env.h"

namespace qirv {
namespace {

namespace fs = std::filesystem;

// One writer: the file it writes, the title of its message, how it is run
// for a path (answering its dialogs) and what must not have changed after.
struct Schreiber {
    const char* datei;
    std::string titel;
    std::function<void(const std::string& pfad)> schreibe;
    std::function<void()> nichtsGeaendert = [] {};
    // What its message says of a folder at the chosen name.
    const char* ordnerGrund = "Der Name ist ein Ordner";
};

class Schreibfehler : public test::MitBeispielbank {
protected:
    void SetUp() override {
        test::MitBeispielbank::SetUp();
        ASSERT_NO_FATAL_FAILURE(WasserIsotherme());
        auto& w = mdiQIRV::Instance();
        svc.msg.answers.push_back(platform::vbYes);
        w.Menu("mnu3DSub(0)")->trigger();
        ASSERT_TRUE(frmGraph3D::Loaded());

        test::SetzePunkte({test::Punkt(300, 3.5, 0.02f, 996, 44000, 75), test::Punkt(350, 41.7, 0.26f, 973, 42000, 76)});
        Protokoll.ProtokollWerte.resize(2);
        Protokoll.ProtokollWerte[1][0] = 300;
        Protokoll.ProtokollWerte[1][1] = 3.5f;
        Protokoll.ProtokollZeilen = 1;
        XYEdit.XYPunkte = {XYPunkt{}, XYPunkt{1, 2}, XYPunkt{3, 4}};
        XYEdit.NXYPunkte = 2;
        // Names of files that were written before.
        Projekt.ProjektDatei = "/ort/projekt.QC6";
        Projekt.ProjektTitel = "projekt.QC6";
        Projekt.VerzeichnisProjekt = "/ort";
        BAQ.BatchFileName = "/ort/daten.BAQ";
        BAQ.BAQTitel = "daten.BAQ";
        BAQ.VerzeichnisBAQ = "/ort";
        XYDateien.XYDatei = "/ort/alt.XY";
        Verzeichnis.VerzeichnisXY = "/ort";
    }
    // The X-Y writers share the current X-Y file: the editor's printout names it.
    static void XYNamenBleiben() {
        EXPECT_EQ(XYDateien.XYDatei, "/ort/alt.XY");
        EXPECT_EQ(Verzeichnis.VerzeichnisXY, "/ort");
    }
    std::vector<Schreiber> AlleSchreiber() {
        auto datei = [this](const std::string& pfad) { svc.fileDialog.answers.push_back({false, pfad, 1}); };
        auto& g = frmQGraph2D::Instance();
        auto& g3 = frmGraph3D::Instance();
        return {
            {"projekt.QC6", "Fehler beim Abspeichern der Sitzungs-Datei",
             [=, this](const std::string& p) {
                 datei(p);
                 svc.input.answers.push_back(std::string("Kommentar"));
                 ProjektSpeichernUnter();
             },
             [] {
                 EXPECT_EQ(Projekt.ProjektDatei, "/ort/projekt.QC6");
                 EXPECT_EQ(Projekt.ProjektTitel, "projekt.QC6");
                 EXPECT_EQ(Projekt.VerzeichnisProjekt, "/ort");
             }},
            {"daten.BAQ", "Fehler beim Schreiben der BAQ-Datei",
             [=, this](const std::string& p) {
                 datei(p);
                 svc.msg.answers.push_back(platform::vbYes);  // over the old file
                 bool abbruch = true;
                 EXPECT_EQ(SpeichereBAQ(abbruch), BAQSpeicherung::NichtGespeichert);
             },
             [] {
                 EXPECT_EQ(BAQ.BatchFileName, "/ort/daten.BAQ");
                 EXPECT_EQ(BAQ.BAQTitel, "daten.BAQ");
                 EXPECT_EQ(BAQ.VerzeichnisBAQ, "/ort");
             }},
            {"editor.XY", "FEHLER",
             [=](const std::string& p) {
                 datei(p);
                 EXPECT_EQ(SpeichereXYDatei(XYEdit), XYSpeicherung::Fehlgeschlagen);
             },
             XYNamenBleiben},
            {"paar.XY", "FEHLER",
             [=](const std::string& p) {
                 datei(p);
                 SpeichereTyPaar(1, "T-p");
             },
             XYNamenBleiben},
            {"kurve.XY", AusgabeFehlerTitel2D,
             [=, this, &g](const std::string& p) {
                 datei(p);
                 svc.msg.answers.push_back(platform::vbYes);  // over the old file
                 cmdSaveCurveAsXY_Click(g, Gestaltung2D());
             },
             XYNamenBleiben},
            {"liste.LST", "Ausgabe-Fehler",
             [](const std::string& p) {
                 std::string name = p, text = "Zustand";
                 bool erweitert = false, global = true;
                 int fehler = 0;
                 ResultFile(name, erweitert, global, text, fehler);
                 EXPECT_EQ(fehler, Wahr);
             }},
            {"protokoll.CSV", "Fehler beim Schreiben der Protokoll-Datei",
             [](const std::string& p) {
                 // The run's own record file, written before: the only one it writes over.
                 Protokoll.ProtokollDatei = p;
                 Protokoll.AngelegteDatei = p;
                 EXPECT_FALSE(SchreibeProtokoll());
                 EXPECT_EQ(Protokoll.ProtokollDatei, p);
                 EXPECT_EQ(Protokoll.ProtokollZeilen, 1);
             }},
            {"privat.Q07", "Ausführung nicht möglich",
             [=](const std::string& p) {
                 datei(p);
                 SchreibePrivateDatenbank(7);
             },
             [] {}, "Es ist kein gewöhnliches File."},
            {"gestalt.oc2", OC2SchreibFehlerTitel,
             [=, &g](const std::string& p) {
                 datei(p);
                 mnuSaveOC2_Click(g);
             }},
            {"gestalt.oc3", DesignSchreibFehlerTitel,
             [=, &g3](const std::string& p) {
                 datei(p);
                 g3.Menue("mnuSaveOC3")->trigger();
             }},
            {"bild2d.png", AusgabeFehlerTitel2D,
             [=, &g](const std::string& p) {
                 mnuBild_Click(g, 2);
                 Auftrag2D.BildFormat = 2;  // PNG
                 datei(p);
                 BildAusgeben(g, Gestaltung2D());
             }},
            {"bild3d.svg", AusgabeFehlerTitel3D,
             [=, &g3](const std::string& p) {
                 g3.Menue("mnuBild(2)")->trigger();
                 datei(p);
                 ui::Press(g3.cmdPrint);
             }},
        };
    }

    // Runs every writer on a file that exists with the content "alt" in a
    // small file system that `stoeren` makes unwritable.
    void PruefeAlle(const std::function<void(test::KleinesDateisystem&)>& stoeren, const std::string& grund) {
        test::KleinesDateisystem klein(256 * 1024);
        if (!klein.Bereit()) GTEST_SKIP() << klein.Grund();
        const std::vector<Schreiber> schreiber = AlleSchreiber();
        for (const Schreiber& s : schreiber) test::WriteFile(klein / s.datei, "alt");
        stoeren(klein);
        for (const Schreiber& s : schreiber) {
            SCOPED_TRACE(s.datei);
            const std::string pfad = (klein / s.datei).string();
            PruefeAbgelehnt(s, pfad, grund);
            EXPECT_EQ(test::ReadFile(pfad), "alt");
        }
        KeineResteIn(klein.path(), schreiber.size());
    }
    // Runs one writer for `pfad`, which it cannot write: it says so and why.
    void PruefeAbgelehnt(const Schreiber& s, const std::string& pfad, const std::string& grund) {
        svc.msg.shown.clear();
        s.schreibe(pfad);
        QCoreApplication::processEvents();
        ASSERT_FALSE(svc.msg.shown.empty()) << "no message";
        const auto& m = svc.msg.shown.back();
        EXPECT_EQ(m.title, s.titel);
        EXPECT_NE(m.text.find(grund), std::string::npos) << m.text;
        EXPECT_NE(m.text.find(pfad), std::string::npos) << m.text;
        s.nichtsGeaendert();
    }
    static void KeineResteIn(const fs::path& ordner, size_t ziele) {
        std::vector<std::string> namen;
        for (const auto& e : fs::directory_iterator(ordner))
            if (e.path().filename() != ".fuellung") namen.push_back(e.path().filename().string());
        EXPECT_EQ(namen.size(), ziele) << "a temporary file was left";
    }
};

TEST_F(Schreibfehler, OnAFullFileSystemEveryWriterSaysSoAndKeepsTheOldFile) {
    PruefeAlle([](test::KleinesDateisystem& k) { k.Fuellen(); }, "Datenträger voll");
}

TEST_F(Schreibfehler, OnAReadOnlyFileSystemEveryWriterSaysSoAndKeepsTheOldFile) {
    PruefeAlle([](test::KleinesDateisystem& k) { k.Schreibschutz(); }, "Datenträger schreibgeschützt");
}

TEST_F(Schreibfehler, AFolderAtTheChosenNameIsRefusedByEveryWriter) {
    test::TempDir dir;
    const std::vector<Schreiber> schreiber = AlleSchreiber();
    for (const Schreiber& s : schreiber) {
        SCOPED_TRACE(s.datei);
        const fs::path pfad = dir / s.datei;
        fs::create_directory(pfad);
        PruefeAbgelehnt(s, pfad.string(), s.ordnerGrund);
        EXPECT_TRUE(fs::is_directory(pfad));
        EXPECT_TRUE(fs::is_empty(pfad));
    }
    KeineResteIn(dir.path(), schreiber.size());
}

}  // namespace
}  // namespace qirv
