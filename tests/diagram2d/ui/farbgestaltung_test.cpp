// The design dialog's colours, presets, frame, margins, the curve and
// point-set style rows, legend, labels and the text page on screen
// (offscreen), with the real window and scripted colour and font dialogs;
// pictures of the tabs.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTest>
#include <filesystem>

#include "diagram2d/designmenue2d.h"
#include "diagram2d/graph2d.h"
#include "diagram2d/ui/chart2d.h"
#include "diagram2d/ui/frmqgraph2d.h"
#include "diagram2d/ui/frmqgraph2d_gestaltung.h"
#include "diagram2d/ui/reiterfeld.h"
#include "fenster2d_fixture.h"
#include "platform/mainwindow.h"

namespace qirv {
namespace {

namespace fs = std::filesystem;
using namespace gst;
using D = frmQGraph2D_Gestaltung;
using platform::RGB;

// Each test starts with the diagram window open inside the main window, and the inherited TearDown
// unloads it again. The helpers are static because dialog, chart and window are all reached
// through Instance(), not through members of the test. Controls are found by their name as text,
// with the index in brackets for control arrays.
class Farbgestaltung2D : public test::Fenster2DBildschirm {
protected:
    void SetUp() override {
        // The base SetUp must come first: it attaches the window class and waits until the main
        // window is exposed, and Oeffne then shows the diagram in it.
        Fenster2DBildschirm::SetUp();
        Oeffne();
    }
    static D& Dlg() { return D::Instance(); }
    template <class W = QWidget>
    static W* Element(const std::string& name) {
        // The cast gives null for an unknown name as well as for a control of another class.
        // EXPECT records that and goes on, so the name and W have to match, because callers use
        // the pointer at once.
        auto* w = qobject_cast<W*>(Dlg().Steuerelement(name));
        EXPECT_TRUE(w) << name;
        return w;
    }
    static void Klick(const std::string& name) {
        auto* b = Element<QAbstractButton>(name);
        // A failed ASSERT leaves this helper, not the test that called it. It asks for an enabled
        // control but not for a visible one, so a test may click a button whose tab is not in
        // front.
        ASSERT_TRUE(b->isEnabled()) << name;
        // Option and check boxes answer on their indicator and caption only.
        const bool kasten = qobject_cast<QPushButton*>(b) == nullptr;
        // A box 20 pixels high is hit at (8, 10), near its left edge, while a push button is hit
        // in its centre. The events are processed afterwards so that the next line of the test
        // sees the finished result.
        QTest::mouseClick(b, Qt::LeftButton, {}, kasten ? QPoint(8, b->height() / 2) : b->rect().center());
        QCoreApplication::processEvents();
    }
    static QImage Bild() { return frmQGraph2D::Instance().Chart2D1->Bild(); }
    static void Foto(QWidget* w, const char* datei) {
        QCoreApplication::processEvents();
        const fs::path ordner = fs::path(QIRV_PROGRAM_DIR).parent_path() / "bildschirmfotos";
        fs::create_directories(ordner);
        // save() returns false when the file cannot be written, so a missing picture fails the
        // test instead of going unnoticed. The folder lies beside the program directory, not in
        // it.
        ASSERT_TRUE(w->grab().save(QString::fromStdString((ordner / datei).string())));
    }
};

TEST_F(Farbgestaltung2D, CancelledColourButtonsChangeNeitherChartNorFaces) {
    // SchalteTab counts tabs from 0 but the controls count from 1: tab 2 belongs to
    // cmdKurvenFarbe(3) and tab 0 to cmdPunktFarbe(1).
    Gestaltung2D().SchalteTab(Tabs::tabKurven, 2, true);
    Gestaltung2D().SchalteTab(Tabs::tabPunkte, 0, true);
    Gestaltung2D().FormGST_Show(1);
    const char* knoepfe[] = {"cmdDiaAxColor",  "cmdGitterFarbe", "cmdColorPlotArea", "cmdRandCol_out",
                             "cmdRandCol_in",  "cmdKurvenFarbe(3)", "cmdPunktFarbe(1)", "cmdLegBColor",
                             "cmdLegFColor",   "cmdLabelFColor", "cmdLabelBColor"};
    const char* schriften[] = {"cmdLegFont", "cmdFontLabel", "cmdMarkerSchrift"};
    // The picture is taken after the tabs are switched on and the page is shown, so a later
    // difference can come from the colour and font buttons alone.
    const QImage vorher = Bild();
    std::map<std::string, QString> gesichter;
    for (const char* k : knoepfe) gesichter[k] = Element(k)->styleSheet();
    // An empty optional is a cancelled dialog, and there is one for each of the eleven buttons.
    svc.colorDialog.answers.assign(std::size(knoepfe), std::nullopt);
    for (const char* k : knoepfe) {
        // The curve and point-set buttons sit on their own pages.
        const std::string n = k;
        Gestaltung2D().FormGST_Show(n.find("Kurven") != std::string::npos ? 2 : n.find("Punkt") != std::string::npos ? 3 : 1);
        Klick(k);
    }
    // This count gives the later comparison its meaning: a button that opened no dialog would
    // leave the chart unchanged too.
    EXPECT_EQ(svc.colorDialog.asked.size(), std::size(knoepfe));
    Gestaltung2D().FormGST_Show(1);
    for (const char* k : schriften) Klick(k);
    EXPECT_EQ(svc.fontDialog.asked.size(), std::size(schriften));
    // The text page's font and background, on the header.
    Klick("cmdHeaderDesign");
    svc.colorDialog.answers = {std::nullopt};
    Klick("cmdFont");
    Klick("cmdSchriftHFarbe");
    EXPECT_EQ(svc.fontDialog.asked.size(), std::size(schriften) + 1);
    // The count rises by one, from 11 to 12, although two buttons were clicked. The header's font
    // button goes on to the colour question after a font was chosen, and here the font was
    // cancelled.
    EXPECT_EQ(svc.colorDialog.asked.size(), std::size(knoepfe) + 1);
    EXPECT_EQ(Bild(), vorher);
    for (const char* k : knoepfe) EXPECT_EQ(Element(k)->styleSheet(), gesichter[k]) << k;
    // A colour chosen shows on chart and face.
    Gestaltung2D().FormGST_Show(1);
    // The counter-check: with a real answer the picture and the style sheet do differ, so the
    // equalities above are able to fail.
    svc.colorDialog.answers = {RGB(0, 0, 255)};
    Klick("cmdRandCol_out");
    EXPECT_EQ(Chart().Chart().Hintergrund, RGB(0, 0, 255));
    EXPECT_NE(Bild(), vorher);
    EXPECT_NE(Element("cmdRandCol_out")->styleSheet(), gesichter["cmdRandCol_out"]);
}

TEST_F(Farbgestaltung2D, UpDownsCountFromTheValueShownAndFrameOptionsEnableTheWidth) {
    D& d = Dlg();
    Gestaltung2D().SchalteTab(Tabs::tabPunkte, 0, true);
    Gestaltung2D().FormGST_Show(3);
    auto* groesse = Element<QSpinBox>("UpDown1_PointSize(1)");
    // The box has to start from the 6 its label shows. If it counted from a value of its own, the
    // step would not lead to 7.
    EXPECT_EQ(Element<QLabel>("Label56(1)")->text(), "6");
    groesse->stepUp();
    EXPECT_EQ(Element<QLabel>("Label56(1)")->text(), "7");
    // Group 2 of the chart holds the point sets and group 1 the curves; the second number counts
    // from 1 within the group.
    EXPECT_EQ(Chart().Reihe(2, 1).Symbol.Groesse, 7);
    auto* stil = Element<QComboBox>("cmbPunktStil(1)");
    stil->setCurrentIndex(4);
    // The position in the list is not the chart's symbol number: position 4 stands for form 6.
    EXPECT_EQ(Chart().Reihe(2, 1).Symbol.Form, 6);

    Gestaltung2D().FormGST_Show(1);
    d.tabDesign->setCurrentIndex(1);
    EXPECT_FALSE(Element("UpDownRBreite")->isEnabled());
    Klick("optFrameType(2)");
    EXPECT_EQ(Chart().Chart().Rahmen, chart2d::RahmenNormal);
    ASSERT_TRUE(Element("UpDownRBreite")->isEnabled());
    Element<QSpinBox>("UpDownRBreite")->stepUp();
    EXPECT_EQ(Element<QLabel>("labRBreite")->text(), "2");
    EXPECT_EQ(Chart().Chart().Rahmenbreite, 2);
    Klick("optFrameType(0)");
    // The width can be set while a frame is chosen. Option 2 enables it and option 0 locks it
    // again.
    EXPECT_FALSE(Element("UpDownRBreite")->isEnabled());

    d.tabDesign->setCurrentIndex(3);
    EXPECT_FALSE(Element("frRandBreite")->isEnabled());
    Klick("chkAutoRand");
    ASSERT_TRUE(Element("frRandBreite")->isEnabled());
    auto* unten = Element<QScrollBar>("scrHU");
    // The bar's range is 30 to 120, so Qt bounds the 10 to 30. Bar and chart must then agree on
    // 30, and the margin is no longer automatic.
    unten->setValue(10);
    EXPECT_EQ(unten->minimum(), 30);
    EXPECT_EQ(unten->maximum(), 120);
    EXPECT_EQ(unten->value(), 30);
    EXPECT_EQ(Chart().Zeichenflaeche().Raender[chart2d::RandUnten], (chart2d::Rand{30, false}));
    Klick("chkAutoRand");
    EXPECT_TRUE(Chart().Zeichenflaeche().Raender[chart2d::RandUnten].Automatisch);
}

// build/bildschirmfotos/gestaltung2d_farben_*.png: the design-pattern tab and
// the window after "Gesamtblatt schwarz" and after "PA hellgrau", a curve
// style row in use.
TEST_F(Farbgestaltung2D, PresetsOnScreen) {
    D& d = Dlg();
    Gestaltung2D().FormGST_Show(1);
    d.tabDesign->setCurrentIndex(2);
    Klick("cmdFullBlack");
    EXPECT_EQ(Chart().Zeichenflaeche().Hintergrund, 0u);
    Foto(&d, "gestaltung2d_farben_muster.png");
    Foto(frmQGraph2D::Instance().SubWindow(), "gestaltung2d_farben_schwarz.png");
    Klick("cmdPlotAreaColGrey");
    // This preset runs on top of the black one and not on a fresh chart, so it has to replace the
    // black plot area and leave the diagram's foreground black.
    EXPECT_EQ(Chart().Zeichenflaeche().Hintergrund, RGB(251, 251, 251));
    EXPECT_EQ(Chart().Diagrammflaeche().Vordergrund, 0u);
    Foto(frmQGraph2D::Instance().SubWindow(), "gestaltung2d_farben_hellgrau.png");
    d.tabDesign->setCurrentIndex(1);
    Foto(&d, "gestaltung2d_farben_rahmen.png");
    d.tabDesign->setCurrentIndex(3);
    Foto(&d, "gestaltung2d_farben_raender.png");
    Gestaltung2D().SchalteTab(Tabs::tabKurven, 0, true);
    Gestaltung2D().FormGST_Show(2);
    Element<QComboBox>("cmbKStil(1)")->setCurrentIndex(2);
    EXPECT_EQ(Chart().Reihe(1, 1).Linie.Muster, chart2d::LiniePunktiert);
    auto* breite = Element<QSpinBox>("UpDown1_KBreite(1)");
    // The line edit inside the spin box is checked as well, since it is a widget of its own and
    // can be disabled separately.
    ASSERT_TRUE(breite->isEnabled() && breite->findChild<QLineEdit*>()->isEnabled());
    breite->stepUp();
    EXPECT_EQ(Chart().Reihe(1, 1).Linie.Breite, 2);
    Foto(&d, "gestaltung2d_farben_kurve.png");
}

TEST_F(Farbgestaltung2D, TextPageKeepsLineBreaksAsOneCrAndTheExtraTextItemFollows) {
    D& d = Dlg();
    auto& f = frmQGraph2D::Instance();
    auto* text = Element<QPlainTextEdit>("schrift");
    const struct {
        int auswahl;
        // A captureless lambda converts to this function pointer. It reads the text from the chart
        // at the time of the check, after the typing, so the table holds no outdated copy.
        std::string (*inhalt)(chart2d::Modell&);
        bool tipp;
    } faelle[] = {{1, [](chart2d::Modell& m) { return m.Kopf().Text; }, true},
                  {3, [](chart2d::Modell& m) { return m.Achse("X").Titel; }, false}};
    for (const auto& fall : faelle) {
        mnuTextDesign_Click(f, fall.auswahl);
        text->setFocus();
        text->selectAll();
        QTest::keyClick(text, Qt::Key_Delete);
        QTest::keyClicks(text, "oben");
        // The break typed with Ctrl+Enter must reach the chart as a single carriage return,
        // without a line feed: "oben\runten" is 10 characters long.
        QTest::keyClick(text, Qt::Key_Return, Qt::ControlModifier);
        QTest::keyClicks(text, "unten");
        EXPECT_EQ(fall.inhalt(Chart()), "oben\runten") << fall.auswahl;
        EXPECT_EQ(text->toolTip().isEmpty(), !fall.tipp) << fall.auswahl;
        EXPECT_TRUE(d.isVisible()) << "Enter presses no default button";
    }
    Foto(&d, "gestaltung2d_farben_textseite.png");
    // The extra text: emptied, "Zusatztext" comes; a first character takes it away.
    mnuTextDesign_Click(f, 2);
    // Selection 2 edits the chart's footer text. The menu entry for adding it is open exactly
    // while that text is empty, so deleting enables it and the first "Z" disables it.
    text->selectAll();
    QTest::keyClick(text, Qt::Key_Delete);
    EXPECT_TRUE(f.Freigegeben("mnuAddText"));
    QTest::keyClicks(text, "Z");
    EXPECT_FALSE(f.Freigegeben("mnuAddText"));
    EXPECT_EQ(Chart().Fuss().Text, "Z");
    // An axis font: only the second font's name follows.
    mnuTextDesign_Click(f, 4);
    // A copy taken before the change: the title takes over size 17, while the numbers take the
    // name "Courier" and must keep the size stored here.
    const platform::FontSpec zahlen = Chart().Achse("Y").Zahlenschrift;
    svc.fontDialog.answers = {platform::FontSpec{"Courier", 17, true, false, false, true}};
    Klick("cmdFont");
    EXPECT_EQ(Chart().Achse("Y").Titelschrift.size, 17);
    EXPECT_EQ(Chart().Achse("Y").Zahlenschrift.name, "Courier");
    EXPECT_EQ(Chart().Achse("Y").Zahlenschrift.size, zahlen.size);
}

// "Schriftart/-farbe" on the header: after the font the colour question; the
// header shows in the colour chosen.
TEST_F(Farbgestaltung2D, TheHeadersFontButtonPaintsItInTheColourChosen) {
    auto& f = frmQGraph2D::Instance();
    mnuTextDesign_Click(f, 1);
    auto* text = Element<QPlainTextEdit>("schrift");
    text->selectAll();
    QTest::keyClicks(text, "KOPFTEXT");
    const auto rote = [] {
        // The fixed 32-bit format makes pixel() comparable with qRgb. The match is exact, so
        // blended pixels at the edges of letters are not counted.
        const QImage b = Bild().convertToFormat(QImage::Format_RGB32);
        int n = 0;
        for (int y = 0; y < b.height(); ++y)
            for (int x = 0; x < b.width(); ++x) n += b.pixel(x, y) == qRgb(220, 0, 0);
        return n;
    };
    ASSERT_EQ(rote(), 0);
    svc.fontDialog.answers = {platform::FontSpec{"DejaVu Sans", 20, true}};
    // Both answers have to be ready before the click, because cmdFont asks for the font and then
    // for the colour in one go.
    svc.colorDialog.answers = {RGB(220, 0, 0)};
    Klick("cmdFont");
    EXPECT_EQ(Chart().Kopf().Textfarbe, RGB(220, 0, 0));
    EXPECT_GT(rote(), 20) << "the header's letters in red";
    Foto(f.SubWindow(), "gestaltung2d_kopftext_farbe.png");
}

TEST_F(Farbgestaltung2D, LegendSwitchesCascadeAndLegendTextsMakeTheLines) {
    D& d = Dlg();
    auto& f = frmQGraph2D::Instance();
    for (int k : {1, 5}) {
        Gestaltung2D().SchalteTab(Tabs::tabKurven, k - 1, true);
        chart2d::Reihe& r = Chart().Reihe(1, k);
        // The number of points is set before points 1 and 2 are written by index. Curve 5 then
        // runs from (10, 50) to (90, 55).
        r.SetzePunktzahl(2);
        r.SetzeX(1, 10);
        r.SetzeY(1, 10 * k);
        r.SetzeX(2, 90);
        r.SetzeY(2, 10 * k + 5);
    }
    Gestaltung2D().SetzeText(Feld::txtLegend, 1, "erste Kurve");
    Gestaltung2D().SetzeText(Feld::txtLegend, 5, "fünfte Kurve");
    Gestaltung2D().FormGST_Show(2);
    d.tabKurven->setCurrentIndex(4);
    EXPECT_EQ(Chart().Aufteilung().Legendenzeilen.size(), 2u);
    // chkLegend1 counts from 0, so index 4 is the box on the tab of curve 5, whereas txtLegend and
    // chkEinzelLabelSichtbar use 5 for the same curve. One click hides the whole legend and clears
    // the box on every curve tab.
    Klick("chkLegend1(4)");
    EXPECT_FALSE(Chart().Legende().Sichtbar);
    EXPECT_FALSE(Element<QCheckBox>("chkLegend")->isChecked());
    for (int i = 0; i < MaxKurven; ++i) EXPECT_FALSE(Element<QCheckBox>("chkLegend1(" + std::to_string(i) + ")")->isChecked()) << i;
    EXPECT_FALSE(f.Freigegeben("mnuDelLegend"));
    EXPECT_TRUE(f.Freigegeben("mnuAddLegend"));
    Klick("chkLegend1(4)");
    EXPECT_TRUE(Chart().Legende().Sichtbar);

    // Emptied, the line goes (the legend shrinks on screen); one character brings it back.
    auto* feld = Element<QLineEdit>("txtLegend(5)");
    // The layout is asked again at each call, because deleting or typing a legend text changes it.
    const auto hoehe = [] { return Chart().Aufteilung().Legende->Hoehe; };
    const double zwei = hoehe();
    const QImage mitZeile = Bild();
    feld->selectAll();
    QTest::keyClick(feld, Qt::Key_Delete);
    EXPECT_EQ(Chart().Aufteilung().Legendenzeilen.size(), 1u);
    EXPECT_LT(hoehe(), zwei);
    EXPECT_NE(Bild(), mitZeile);
    QTest::keyClicks(feld, "f");
    EXPECT_EQ(Chart().Aufteilung().Legendenzeilen.size(), 2u);
    // The text is now "f" and not "fünfte Kurve", yet the height must be the same as before: it
    // follows the number of lines, not their wording.
    EXPECT_EQ(hoehe(), zwei);

    // One label shown enables "alle Kurvenetiketts"; unchecking any one takes it away.
    for (int k : {1, 5}) Gestaltung2D().SetzeHaken(Kasten::chkEinzelLabelSichtbar, k, false);
    Klick("chkEinzelLabelSichtbar(5)");
    EXPECT_TRUE(f.Freigegeben("mnuDelLabels"));
    EXPECT_TRUE(Chart().Beschriftung(5).Sichtbar);
    Gestaltung2D().SetzeHaken(Kasten::chkEinzelLabelSichtbar, 1, true);
    d.tabKurven->setCurrentIndex(0);
    Klick("chkEinzelLabelSichtbar(1)");
    // The menu entry goes although label 5 still shows: unchecking label 1 is enough.
    EXPECT_FALSE(f.Freigegeben("mnuDelLabels"));
    EXPECT_TRUE(Chart().Beschriftung(5).Sichtbar);
    Foto(&d, "gestaltung2d_farben_kurvenseite.png");
    Gestaltung2D().FormGST_Show(1);
    d.tabDesign->setCurrentIndex(4);
    Foto(&d, "gestaltung2d_farben_legende.png");
    d.tabDesign->setCurrentIndex(9);
    Foto(&d, "gestaltung2d_farben_etikett.png");
    d.tabDesign->setCurrentIndex(11);
    Foto(&d, "gestaltung2d_farben_markierungen.png");
}

}  // namespace
}  // namespace qirv
