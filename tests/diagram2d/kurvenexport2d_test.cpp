// The curve page's exports: a curve's points to an X-Y file and to the clipboard.
#include "diagram2d/kurvenexport2d.h"

#include <gtest/gtest.h>

#include "core/cp1252.h"
#include "diagram2d/graph2d.h"
#include "fenster2d_fixture.h"
#include "session/programm.h"
#include "session/sitzung.h"
#include "support/test_env.h"

namespace qirv {
namespace {

// Exports the curve of the selected tab and compares the file or clipboard text with the expected
// characters. SetUp fills series 5 and selects tab 4, because tabs count from 0 and series from 1.
// Exportiere scripts one dialog answer and then clicks, and Datei reads the result back. The
// handlers also read and write session globals such as Prog, Option and XYDateien, which the tests
// set or check directly.
class Kurvenexport : public test::Fenster2DTest {
protected:
    void SetUp() override {
        Fenster2DTest::SetUp();
        Kurve(5, {{300, 101.325}, {-273.15, 0.001}});
        gst.WaehleTab(gst::Tabs::tabKurven, 4);  // "K. 5"
    }
    // Replaces the points of series k. The series counts its points from 1, so element i of the
    // vector becomes point i + 1.
    void Kurve(int k, const std::vector<std::pair<double, double>>& punkte) {
        chart2d::Reihe& r = Chart().Reihe(1, k);
        r.SetzePunktzahl(static_cast<int>(punkte.size()));
        for (size_t i = 0; i < punkte.size(); ++i) {
            r.SetzeX(static_cast<int>(i) + 1, punkte[i].first);
            r.SetzeY(static_cast<int>(i) + 1, punkte[i].second);
        }
    }
    // Exports to `pfad` as if chosen in the dialog.
    void Exportiere(const std::string& pfad) {
        // The assignment replaces the queue, so each export has exactly one answer of its own. A
        // click without a scripted answer counts as cancelled.
        svc.fileDialog.answers = {{false, pfad, 1}};
        cmdSaveCurveAsXY_Click(seite, gst);
    }
    // The file is read as Windows-1252 and converted, so that the umlaut in the path on its first
    // line compares equal to the UTF-8 text of the test.
    std::string Datei(const std::string& pfad) { return Cp1252ToUtf8(test::ReadFile(pfad)); }

    // The member has the name of the namespace, yet gst::Tabs still works: a name before :: is
    // looked up among namespaces and types only.
    Gestaltungsdialog& gst = Gestaltung2D();
    test::TempDir dir;
};

TEST_F(Kurvenexport, XYFileHoldsTheCurveWithAPointWhateverTheLocale) {
    const std::string pfad = (dir / "Kurve für K5.XY").string();
    // Numbers have seven digits after the point and no leading zero: 300 is .3 times ten to the
    // 3rd, hence .3000000E+03, and 0.001 becomes .1000000E-02.
    const std::string soll = "Kurvenpunkte, File " + pfad + "\r\n.3000000E+03;.1013250E+03\r\n-.2731500E+03;.1000000E-02\r\n";
    for (char dezimal : {'.', ','}) {
        Prog.Dezimaltrennzeichen = dezimal;
        // The second pass meets the file written by the first and is asked whether to overwrite
        // it, so a yes must be waiting.
        svc.msg.answers = {platform::vbYes};
        Exportiere(pfad);
        EXPECT_EQ(Datei(pfad), soll) << dezimal;
    }
    const platform::FileDialogRequest& r = svc.fileDialog.requests.front();
    EXPECT_TRUE(r.save);
    EXPECT_FALSE(r.overwritePrompt);
    EXPECT_EQ(r.title, "Kurve speichern als *.XY");
    EXPECT_EQ(r.filter, "systemeigene XY-Textdatei (*.XY)|*.XY");
    EXPECT_EQ(r.defaultExt, ".XY");
    EXPECT_EQ(XYDateien.XYDatei, pfad);
    EXPECT_EQ(Verzeichnis.VerzeichnisXY, dir.str());
    // The second run started from the first one's choice.
    EXPECT_EQ(svc.fileDialog.requests.back().fileName, pfad);
    EXPECT_EQ(svc.fileDialog.requests.back().initDir, dir.str());
}

TEST_F(Kurvenexport, SeparatorOfTheOptionsAndAnEmptyCurve) {
    const std::pair<const char*, const char*> trenner[] = {{"\t", ".3000000E+03\t.1013250E+03"},
                                                            {",", ".3000000E+03,.1013250E+03"}};
    for (const auto& [t, zeile] : trenner) {
        Option.TrennzeichenXY = t;
        // Each separator gets its own file name, so no overwrite question comes up and the message
        // list can be checked as empty at the end.
        const std::string pfad = (dir / (std::string("t") + (t[0] == '\t' ? "tab" : "komma") + ".XY")).string();
        Exportiere(pfad);
        EXPECT_EQ(test::CrLfZeilen(Datei(pfad)).at(1), zeile);
    }
    // A curve without points still produces a file, holding just the heading line.
    gst.WaehleTab(gst::Tabs::tabKurven, 6);  // "K. 7", no points
    const std::string leer = (dir / "leer.XY").string();
    Exportiere(leer);
    EXPECT_EQ(Datei(leer), "Kurvenpunkte, File " + leer + "\r\n");
    EXPECT_TRUE(svc.msg.shown.empty());
}

TEST_F(Kurvenexport, TabTwelveExportsSeriesTwelve) {
    Kurve(12, {{1.5, 2}});
    gst.WaehleTab(gst::Tabs::tabKurven, 11);  // "K.12"
    const std::string pfad = (dir / "k12.XY").string();
    Exportiere(pfad);
    EXPECT_EQ(test::CrLfZeilen(Datei(pfad)).at(1), ".1500000E+01;.2000000E+01");
}

TEST_F(Kurvenexport, AnExistingFileIsReplacedOnlyAfterYes) {
    const std::string pfad = (dir / "da.XY").string();
    test::WriteFile(pfad, "alt\r\n");
    // Enter answers "Nein".
    Exportiere(pfad);
    ASSERT_EQ(svc.msg.shown.size(), 1u);
    EXPECT_EQ(svc.msg.shown[0].text, "Eine solche Datei ist bereits vorhanden.\r\nÜberschreiben?");
    EXPECT_EQ(svc.msg.shown[0].title, "WARNUNG");
    EXPECT_EQ(svc.msg.shown[0].style, platform::vbYesNo + platform::vbQuestion + platform::vbDefaultButton2);
    EXPECT_EQ(test::ReadFile(pfad), "alt\r\n");
    EXPECT_EQ(XYDateien.XYDatei, pfad) << "the choice is kept all the same";
    svc.msg.answers = {platform::vbYes};
    Exportiere(pfad);
    // The heading and the two points of series 5 make three lines, so the old content is gone.
    EXPECT_EQ(test::CrLfZeilen(Datei(pfad)).size(), 3u);
}

TEST_F(Kurvenexport, CancelledDialogKeepsThePathsAndAFailedWriteSaysWhy) {
    XYDateien.XYDatei = "/alt/a.XY";
    Verzeichnis.VerzeichnisXY = "/alt";
    cmdSaveCurveAsXY_Click(seite, gst);  // unscripted: cancelled
    EXPECT_EQ(XYDateien.XYDatei, "/alt/a.XY");
    EXPECT_EQ(Verzeichnis.VerzeichnisXY, "/alt");
    EXPECT_TRUE(svc.msg.shown.empty());
    // A plain file takes the place of the directory, so creating k.XY beneath it must fail without
    // depending on access rights.
    test::WriteFile(dir / "datei", "x");
    Exportiere((dir / "datei" / "k.XY").string());
    ASSERT_EQ(svc.msg.shown.size(), 1u);
    EXPECT_EQ(svc.msg.shown[0].title, "FEHLER");
    EXPECT_EQ(svc.msg.shown[0].style, platform::vbCritical);
    EXPECT_FALSE(svc.msg.shown[0].text.empty());
}

// Unlike the file, the clipboard text uses the decimal separator of the program, always with a tab
// between x and y. A curve without points puts an empty text there instead of leaving the previous
// one.
TEST_F(Kurvenexport, ClipboardTextFollowsTheDecimalSeparator) {
    Kurve(5, {{300, 101.325}});
    Prog.Dezimaltrennzeichen = ',';
    cmdClipboard_Click(seite, gst);
    EXPECT_EQ(svc.clipboard.text, "300\t101,325\r\n");
    Prog.Dezimaltrennzeichen = '.';
    cmdClipboard_Click(seite, gst);
    EXPECT_EQ(svc.clipboard.text, "300\t101.325\r\n");
    gst.WaehleTab(gst::Tabs::tabKurven, 6);
    cmdClipboard_Click(seite, gst);
    EXPECT_EQ(svc.clipboard.text, "");
}

}  // namespace
}  // namespace qirv
