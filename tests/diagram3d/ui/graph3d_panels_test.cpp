// The 3D window's text panel, picture output panel, design files, the right
// mouse button, the pages "Rahmen", "Gitter" and "Diagr.-fläche" and dragging
// the panels, for Peng-Robinson water.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QRubberBand>
#include <QSvgRenderer>
#include <QTest>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <unistd.h>

#include "diagram3d/bildausgabe3d.h"
#include "diagram3d/designdialog3d.h"
#include "diagram3d/texte3d.h"
#include "graph3d_fixture.h"
#include "maus.h"
#include "platform/ui/forms.h"
#include "session/sitzung.h"
#include "support/test_env.h"

namespace qirv {
namespace {

namespace fs = std::filesystem;
using chart3d::Modell;
using test::Graph3D;

std::string Lies(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

platform::FileDialogResult Datei(const fs::path& p) {
    platform::FileDialogResult r;
    r.cancelled = false;
    r.path = p.string();
    return r;
}

std::string Box(const frmGraph3D& w) { return w.schrift->toPlainText().toStdString(); }

// ---- text panel ----------------------------------------------------------------------

TEST_F(Graph3D, EachKeyOfTheTextPanelChangesTheHeaderAtOnceAndCtrlEnterBreaksTheLine) {
    auto& w = Oeffne(1);
    const Modell& c = Chart(w);
    Waehle(w, "mnuTextDesign(1)");
    EXPECT_TRUE(w.fraSchrift->isVisible());
    EXPECT_EQ(w.fraSchrift->title().toStdString(), "Gestaltung Kopftext");
    EXPECT_EQ(w.TextAuswahl3D, 1);
    EXPECT_EQ(Box(w), AlsBoxtext(c.Kopf().Text));
    EXPECT_EQ(w.schrift->toolTip().toStdString(), "neue Zeile einfügen: <Strg><Enter>");

    w.schrift->clear();
    EXPECT_EQ(c.Kopf().Text, "");
    std::string bisher;
    for (char k : std::string("Wasser")) {
        QTest::keyClick(w.schrift, k);
        bisher += k;
        EXPECT_EQ(c.Kopf().Text, bisher);
    }
    // Ctrl+Enter in the middle: one CR in the chart, the caret at the end.
    QTextCursor cursor = w.schrift->textCursor();
    cursor.setPosition(3);
    w.schrift->setTextCursor(cursor);
    QTest::keyClick(w.schrift, Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(c.Kopf().Text, "Was\rser");
    EXPECT_EQ(Box(w), "Was\nser");
    EXPECT_TRUE(w.schrift->textCursor().atEnd());
    QTest::keyClick(w.schrift, '!');
    EXPECT_EQ(c.Kopf().Text, "Was\rser!");

    // Closing keeps the text; reopening shows the chart's text again.
    QTest::keyClick(&w, Qt::Key_Escape);
    EXPECT_FALSE(w.fraSchrift->isVisible());
    EXPECT_EQ(c.Kopf().Text, "Was\rser!");
    Waehle(w, "mnuTextDesign(1)");
    EXPECT_EQ(Box(w), "Was\nser!");
}

// Header and footer have position, frame and background; axis titles do not,
// and their box has no tooltip. Each choice edits its own text.
TEST_F(Graph3D, EachTextHasItsCaptionControlsAndText) {
    auto& w = Oeffne(1);
    const Modell& c = Chart(w);
    for (int wahl = 1; wahl <= 5; ++wahl) {
        const Textpanel3D& p = TextpanelFuer(wahl);
        Waehle(w, ("mnuTextDesign(" + std::to_string(wahl) + ")").c_str());
        EXPECT_EQ(w.fraSchrift->title().toStdString(), p.Ueberschrift) << wahl;
        EXPECT_EQ(Box(w), AlsBoxtext(Charttext(c, wahl))) << wahl;
        for (QWidget* s : std::initializer_list<QWidget*>{w.VScroll1, w.HScroll1, w.fraTextShift, w.chkTextFrame,
                                                          w.cmdSchriftHFarbe})
            EXPECT_EQ(s->isEnabled(), p.KopfOderFuss) << wahl << " " << s->objectName().toStdString();
        EXPECT_TRUE(w.cmdFont->isEnabled()) << wahl;
        EXPECT_TRUE(w.cmdSchriftVFarbe->isEnabled()) << wahl;
        EXPECT_EQ(w.schrift->toolTip().isEmpty(), !p.KopfOderFuss) << wahl;
        QTest::keyClick(w.schrift, 'Q');
        EXPECT_EQ(Charttext(c, wahl), AlsCharttext(Box(w))) << wahl;
        EXPECT_EQ(Charttext(c, wahl).back(), 'Q') << wahl;
    }
    // "Zusatztext" of "&Einfügen" opens the footer.
    Klick(w.cmdSchriftFertig);
    Waehle(w, "mnuAddFooter");
    EXPECT_TRUE(w.fraSchrift->isVisible());
    EXPECT_EQ(w.TextAuswahl3D, 2);
    EXPECT_EQ(w.fraSchrift->title().toStdString(), "Gestaltung Zusatztext");
}

// The bars (0 to 800, 3 per arrow) place the header; the frame box shows a
// border of type 1 as ticked and writes 4 or 0.
TEST_F(Graph3D, TheBarsMoveTheHeaderAndTheBoxFramesIt) {
    auto& w = Oeffne(1);
    Modell& c = Chart(w);
    c.Kopf().Rahmen = 1;
    const chart3d::Textfeld fuss = c.Fuss();
    Waehle(w, "mnuTextDesign(1)");
    for (QScrollBar* b : {w.VScroll1, w.HScroll1}) {
        EXPECT_EQ(b->minimum(), 0);
        EXPECT_EQ(b->maximum(), 800);
        EXPECT_EQ(b->singleStep(), 3);
    }
    const Textort3D ort = *TextortFuer(c, 1);
    EXPECT_EQ(w.VScroll1->value(), ort.Oben);
    EXPECT_EQ(w.HScroll1->value(), ort.Links);
    w.VScroll1->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(c.Kopf().Oben, ort.Oben + 3);
    w.HScroll1->setValue(120);
    EXPECT_EQ(c.Kopf().Links, 120);

    EXPECT_TRUE(w.chkTextFrame->isChecked());
    Klick(w.chkTextFrame);
    EXPECT_EQ(c.Kopf().Rahmen, 0);
    Klick(w.chkTextFrame);
    EXPECT_EQ(c.Kopf().Rahmen, 4);
    // The footer is not touched.
    EXPECT_EQ(c.Fuss(), fuss);
}

// A header or footer whose place the chart chooses (as a design file that
// names none leaves it): the vertical bar stands at the top of the text as the
// chart draws it, the horizontal one at its left edge, and opening the panel
// leaves the placing to the chart.
TEST_F(Graph3D, TheBarsOfATextThatTheChartPlacesStandWhereItIsDrawn) {
    auto& w = Oeffne(1);
    Modell& c = Chart(w);
    c.Fuss().Text = "Peng / Robinson";
    for (int wahl : {1, 2}) {
        SCOPED_TRACE(wahl);
        chart3d::Textfeld& t = wahl == 1 ? c.Kopf() : c.Fuss();
        t.Links.reset();
        t.Oben.reset();
        const chart3d::Aufteilung a = c.Aufteilung();
        const auto& gezeichnet = wahl == 1 ? a.Kopf : a.Fuss;
        ASSERT_TRUE(gezeichnet);
        const long oben = std::lround(gezeichnet->Box.Oben), links = std::lround(gezeichnet->Box.Links);
        ASSERT_NE(oben, links);
        Waehle(w, ("mnuTextDesign(" + std::to_string(wahl) + ")").c_str());
        EXPECT_EQ(w.VScroll1->value(), oben);
        EXPECT_EQ(w.HScroll1->value(), links);
        EXPECT_FALSE(t.Oben);
        EXPECT_FALSE(t.Links);
    }
}

// The font of an axis title starts from the x axis's first lettering font
// and sets all six; a text colour of an axis title colours the chart area.
TEST_F(Graph3D, FontAndColourOfAnAxisTitle) {
    auto& w = Oeffne(1);
    Modell& c = Chart(w);
    c.Achse("X").Titelschrift = {"Courier", 13, true, false};
    c.Achse("Y").Titelschrift = {"Times", 8, false, true};
    Waehle(w, "mnuTextDesign(4)");
    const platform::FontSpec neu{"DejaVu Serif", 11.5, false, true};
    svc.fontDialog.answers.push_back(neu);
    Klick(w.cmdFont);
    ASSERT_EQ(svc.fontDialog.asked.size(), 1u);
    EXPECT_EQ(svc.fontDialog.asked[0].name, "Courier");
    EXPECT_EQ(svc.fontDialog.asked[0].size, 13);
    EXPECT_TRUE(svc.fontDialog.asked[0].bold);
    for (const char* a : {"X", "Y", "Z"})
        for (const platform::FontSpec& f : {c.Achse(a).Titelschrift, c.Achse(a).Zahlenschrift}) {
            EXPECT_EQ(f.name, neu.name) << a;
            EXPECT_EQ(f.size, neu.size) << a;
            EXPECT_EQ(f.bold, neu.bold) << a;
            EXPECT_EQ(f.italic, neu.italic) << a;
        }
    EXPECT_FALSE(c.Stapel());

    // The text colour dialog opens on black; for the z title it colours the chart area.
    Waehle(w, "mnuTextDesign(5)");
    svc.colorDialog.answers.push_back(0x0000C0u);
    Klick(w.cmdSchriftVFarbe);
    ASSERT_EQ(svc.colorDialog.asked.size(), 1u);
    EXPECT_EQ(svc.colorDialog.asked[0], 0u);
    EXPECT_EQ(c.Diagrammflaeche().Vordergrund, 0x0000C0u);
    EXPECT_EQ(c.Kopf().Textfarbe, 0u);

    // Header: its own font, text and background colour; the background
    // dialog starts on the colour of the dialog's last use.
    Waehle(w, "mnuTextDesign(1)");
    svc.fontDialog.answers.push_back(platform::FontSpec{"DejaVu Sans", 20, true, false});
    Klick(w.cmdFont);
    EXPECT_EQ(c.Kopf().Schrift.size, 20);
    EXPECT_EQ(c.Achse("X").Titelschrift.name, neu.name);
    svc.colorDialog.answers.push_back(0x00FF00u);
    Klick(w.cmdSchriftHFarbe);
    EXPECT_EQ(svc.colorDialog.asked.back(), 0x0000C0u);
    EXPECT_EQ(c.Kopf().Hintergrund, 0x00FF00u);
}

// Cancelled colour and font dialogs change nothing, whatever the text.
TEST_F(Graph3D, CancelledColourAndFontDialogsLeaveTheLookAsItWas) {
    auto& w = Oeffne(1);
    Modell& c = Chart(w);
    c.Achse("X").Gitterfarbe = 0x112233;
    c.Achse("Y").Gitterfarbe = 0x445566;
    c.Kopf().Textfarbe = 0x778899;
    const chart3d::Chartstand vorher = c.Stand();
    for (int wahl = 1; wahl <= 5; ++wahl) {
        Waehle(w, ("mnuTextDesign(" + std::to_string(wahl) + ")").c_str());
        for (QPushButton* b : {w.cmdFont, w.cmdSchriftVFarbe, w.cmdSchriftHFarbe})
            if (b->isEnabled()) Klick(b);
    }
    Klick(w.cmdSchriftFertig);
    w.ZeigeGestaltung(4);
    Klick(w.cmdGitterFarbe);
    w.ZeigeGestaltung(0);
    Klick(w.cmdVFarbe);
    Klick(w.cmdHFarbe);
    EXPECT_EQ(svc.colorDialog.asked.size(), 7u + 3);
    EXPECT_EQ(svc.fontDialog.asked.size(), 5u);
    EXPECT_EQ(c.Stand(), vorher);
    EXPECT_FALSE(c.Stapel());
    EXPECT_EQ(Knopffarbe(w.cmdGitterFarbe), ui::VonBGR(0x112233));
}

// ---- picture output ---------------------------------------------------------------------

class Ausgabe : public Graph3D {
protected:
    test::TempDir dir;
};

// Enter on the file route offers *.SVG; each entry writes its format.
TEST_F(Ausgabe, EachFileEntryWritesItsFormat) {
    auto& w = Oeffne(1);
    Waehle(w, "mnuBild(2)");
    EXPECT_TRUE(w.fraPrintIt->isVisible());
    EXPECT_EQ(w.fraPrintIt->title().toStdString(), "Bildfile schreiben");
    ASSERT_EQ(w.cmbGraphFormat->count(), 4);
    EXPECT_EQ(w.cmbGraphFormat->currentText().toStdString(), "SVG-Vektorgrafik (.SVG)");
    EXPECT_EQ(w.BildFormat3D, BildVektor3D);
    EXPECT_TRUE(w.frGraphFormat->isVisible());
    EXPECT_FALSE(w.frPrintScaling->isVisible());

    svc.fileDialog.answers.push_back(Datei(dir / "bild.svg"));
    ASSERT_EQ(QApplication::focusWidget(), w.cmbGraphFormat);
    QTest::keyClick(w.cmbGraphFormat, Qt::Key_Return);
    EXPECT_FALSE(w.fraPrintIt->isVisible());
    ASSERT_EQ(svc.fileDialog.requests.size(), 1u);
    const platform::FileDialogRequest& r = svc.fileDialog.requests[0];
    EXPECT_TRUE(r.save);
    EXPECT_EQ(r.title, "Speichere Bild-File");
    EXPECT_EQ(r.fileName, "*.SVG");
    EXPECT_EQ(r.defaultExt, ".SVG");
    EXPECT_EQ(r.filter, "SVG-Vektorgrafik (*.SVG)|*.SVG");
    EXPECT_TRUE(r.overwritePrompt);
    QSvgRenderer svg(QString::fromStdString((dir / "bild.svg").string()));
    EXPECT_TRUE(svg.isValid());
    EXPECT_TRUE(svc.msg.shown.empty());
    // The closed panel no longer answers Enter.
    QTest::keyClick(&w, Qt::Key_Return);
    EXPECT_EQ(svc.fileDialog.requests.size(), 1u);

    struct Fall {
        int eintrag;
        const char* name;
        const char* endung;
    } faelle[] = {{0, "bild.bmp", ".BMP"}, {1, "bild.png", ".PNG"}, {3, "bild.pdf", ".PDF"}};
    for (const Fall& f : faelle) {
        Waehle(w, "mnuBild(2)");
        w.cmbGraphFormat->setCurrentIndex(f.eintrag);
        svc.fileDialog.answers.push_back(Datei(dir / f.name));
        Klick(w.cmdPrint);
        EXPECT_EQ(svc.fileDialog.requests.back().defaultExt, f.endung) << f.name;
        const fs::path p = dir / f.name;
        ASSERT_TRUE(fs::exists(p)) << f.name;
        if (f.eintrag == 3) {
            EXPECT_EQ(Lies(p).substr(0, 4), "%PDF");
        } else {
            const QImage bild(QString::fromStdString(p.string()));
            EXPECT_EQ(bild.size(), w.Chart3D1->size()) << f.name;
        }
    }
    EXPECT_TRUE(svc.msg.shown.empty());
}

// Cancel writes nothing and says nothing; Esc presses "Abbrechen"; a folder
// that cannot be written gives the reason.
TEST_F(Ausgabe, CancelEscAndAFolderThatCannotBeWritten) {
    auto& w = Oeffne(1);
    Waehle(w, "mnuBild(2)");
    Klick(w.cmdPrint);  // the dialog answers "cancelled"
    EXPECT_EQ(svc.fileDialog.requests.size(), 1u);
    EXPECT_FALSE(w.fraPrintIt->isVisible());
    EXPECT_TRUE(fs::is_empty(dir.path()));
    EXPECT_TRUE(svc.msg.shown.empty());

    Waehle(w, "mnuBild(2)");
    EXPECT_EQ(w.cmdPrint_Esc->text().toStdString(), "Abbrechen");
    QTest::keyClick(&w, Qt::Key_Escape);
    EXPECT_FALSE(w.fraPrintIt->isVisible());
    EXPECT_EQ(svc.fileDialog.requests.size(), 1u);

    // A read-only folder (root writes there all the same) and a folder that is a file.
    const fs::path nurLesen = dir / "nurlesen";
    fs::create_directory(nurLesen);
    fs::permissions(nurLesen, fs::perms::owner_read | fs::perms::owner_exec);
    std::ofstream(dir / "datei.txt") << "x";
    std::vector<fs::path> ziele{dir / "datei.txt" / "bild.svg"};
    if (access(nurLesen.c_str(), W_OK) != 0) ziele.push_back(nurLesen / "bild.svg");
    for (const fs::path& ziel : ziele) {
        svc.msg.shown.clear();
        Waehle(w, "mnuBild(2)");
        svc.fileDialog.answers.push_back(Datei(ziel));
        Klick(w.cmdPrint);
        EXPECT_FALSE(fs::exists(ziel));
        ASSERT_EQ(svc.msg.shown.size(), 1u) << ziel;
        EXPECT_EQ(svc.msg.shown[0].title, AusgabeFehlerTitel3D);
        EXPECT_FALSE(svc.msg.shown[0].text.empty());
    }
    fs::permissions(nurLesen, fs::perms::owner_all);
}

// The clipboard takes "Vektor-Grafik": an SVG beside the bitmap.
TEST_F(Ausgabe, TheClipboardRouteOffersVectorGraphics) {
    auto& w = Oeffne(1);
    Waehle(w, "mnuBild(1)");
    EXPECT_EQ(w.fraPrintIt->title().toStdString(), "zur Zwischenablage");
    ASSERT_EQ(w.cmbGraphFormat->count(), 2);
    EXPECT_EQ(w.cmbGraphFormat->currentText().toStdString(), "Vektor-Grafik");
    EXPECT_EQ(w.BildFormat3D, 3);
    QGuiApplication::clipboard()->clear();
    Klick(w.cmdPrint);
    const QMimeData* daten = QGuiApplication::clipboard()->mimeData();
    ASSERT_TRUE(daten);
    EXPECT_TRUE(daten->hasImage());
    EXPECT_TRUE(daten->hasFormat("image/svg+xml"));
    w.cmbGraphFormat->setCurrentIndex(0);
    EXPECT_EQ(w.BildFormat3D, 1);
}

// Printing into a PDF with the start values: "Vorgabe Breite", the
// centimetres converted at the printer's resolution, the disabled height passed too.
TEST_F(Ausgabe, PrintingPassesTheStartValuesInPrinterPixels) {
    auto& w = Oeffne(1);
    Waehle(w, "mnuBild(3)");
    EXPECT_EQ(w.fraPrintIt->title().toStdString(), "Drucken");
    EXPECT_EQ(w.cmdPrint->text().toStdString(), "zum Drucker");
    EXPECT_FALSE(w.frGraphFormat->isVisible());
    EXPECT_TRUE(w.frPrintScaling->isVisible());
    EXPECT_TRUE(w.frPrintPos->isVisible());
    EXPECT_EQ(w.BildFormat3D, 1);
    EXPECT_EQ(w.DruckSkalierung3D, 2);
    EXPECT_FALSE(w.txtHeight_in_cm->isEnabled());

    platform::PrintDialogResult drucker;
    drucker.cancelled = false;
    drucker.pdfFile = (dir / "druck.pdf").string();
    svc.printDialog.answers.push_back(drucker);
    Klick(w.cmdPrint);
    EXPECT_FALSE(w.fraPrintIt->isVisible());
    EXPECT_TRUE(svc.msg.shown.empty());
    EXPECT_EQ(Lies(dir / "druck.pdf").substr(0, 4), "%PDF");
    ASSERT_TRUE(w.LetzteDrucklage);
    // At 1200 dpi: 1.2 twips per pixel.
    const Drucklage3D soll = *DrucklageAus({" 3", " 4", " 15", " 10"}, 1.2f, 1.2f);
    EXPECT_EQ(*w.LetzteDrucklage, soll);
    EXPECT_EQ(soll.Links, 1654);
    EXPECT_EQ(soll.Oben, 1181);

    // "A4-Format voll" disables both boxes; a comma is the point.
    Waehle(w, "mnuBild(3)");
    Klick(w.optSM[2]);
    EXPECT_EQ(w.DruckSkalierung3D, 5);
    EXPECT_FALSE(w.txtWidth_in_cm->isEnabled());
    w.txtTop_in_cm->setText("2,5");
    svc.printDialog.answers.push_back(drucker);
    Klick(w.cmdPrint);
    EXPECT_EQ(w.LetzteDrucklage->Oben, 945);  // (2.5 - 0.5) cm at 567 twips, 1.2 twips per pixel
    EXPECT_EQ(w.LetzteDrucklage->Breite, soll.Breite);

    // "2,5cm" was 2 cm: a box that is no number is named before the printer
    // is asked for, and nothing is printed.
    Waehle(w, "mnuBild(3)");
    w.txtTop_in_cm->setText("2,5cm");
    const size_t gefragt = svc.printDialog.requests.size();
    Klick(w.cmdPrint);
    ASSERT_EQ(svc.msg.shown.size(), 1u);
    EXPECT_EQ(svc.msg.shown[0].text, "\"2,5cm\" im Feld \"Rand oben\" ist keine Zahl.");
    EXPECT_EQ(svc.msg.shown[0].title, "EINGABE-FEHLER");
    EXPECT_EQ(svc.printDialog.requests.size(), gefragt);
    EXPECT_EQ(w.LetzteDrucklage->Oben, 945);
    svc.msg.shown.clear();
    w.txtTop_in_cm->setText("2,5");

    // No printer: the reason; a cancelled printer choice: nothing.
    svc.printDialog.answers.push_back(platform::PrintDialogResult{});
    Waehle(w, "mnuBild(3)");
    Klick(w.cmdPrint);
    EXPECT_TRUE(svc.msg.shown.empty());
    platform::PrintDialogResult keiner;
    keiner.error = "Kein Drucker eingerichtet.";
    svc.printDialog.answers.push_back(keiner);
    Waehle(w, "mnuBild(3)");
    Klick(w.cmdPrint);
    ASSERT_EQ(svc.msg.shown.size(), 1u);
    EXPECT_EQ(svc.msg.shown[0].text, keiner.error);
}

// ---- design files -------------------------------------------------------------------------

// Saved into a new file, the look comes back by loading it; the surface
// stays and the window is laid out anew.
TEST_F(Ausgabe, ADesignFileBringsTheLookBack) {
    auto& w = Oeffne(1);
    Modell& c = Chart(w);
    const fs::path datei = dir / "neu.oc3";
    Verzeichnis.VerzeichnisOC3 = dir.str();
    svc.fileDialog.answers.push_back(Datei(datei));
    Waehle(w, "mnuSaveOC3");
    const platform::FileDialogRequest& s = svc.fileDialog.requests.at(0);
    EXPECT_FALSE(s.fileMustExist);
    EXPECT_EQ(s.initDir, dir.str());
    ASSERT_TRUE(fs::exists(datei));
    EXPECT_EQ(Verzeichnis.VerzeichnisOC3, datei.string());
    const chart3d::Chartstand gespeichert = c.Stand();
    const chart3d::Hoehengitter gitter = c.Gitter();

    c.Kopf().Text = "anders";
    c.Erhebung().Vorn = 0x123456;
    c.Blick().Erster = 10;
    c.Achse("Z").Gittermuster = 4;
    ui::SetLeft(w.fraTabs3, 3000);
    svc.fileDialog.answers.push_back(Datei(datei));
    Waehle(w, "mnuLoadOC3");
    EXPECT_TRUE(svc.fileDialog.requests.at(1).fileMustExist);
    EXPECT_EQ(svc.fileDialog.requests.at(1).initDir, datei.string());
    EXPECT_EQ(c.Stand(), gespeichert);
    EXPECT_EQ(c.Gitter(), gitter);
    EXPECT_NE(ui::Left(w.fraTabs3), 3000);
    EXPECT_FALSE(c.Stapel());
    EXPECT_TRUE(svc.msg.shown.empty());

    // Cancelling either dialog changes nothing.
    c.Kopf().Text = "anders";
    const chart3d::Chartstand jetzt = c.Stand();
    Waehle(w, "mnuLoadOC3");
    Waehle(w, "mnuSaveOC3");
    EXPECT_EQ(c.Stand(), jetzt);
    EXPECT_EQ(Verzeichnis.VerzeichnisOC3, datei.string());
    EXPECT_FALSE(c.Stapel());
    EXPECT_TRUE(svc.msg.shown.empty());
}

TEST_F(Ausgabe, ACorruptDesignFileIsRefusedWithItsReason) {
    auto& w = Oeffne(1);
    Modell& c = Chart(w);
    const fs::path kaputt = dir / "kaputt.oc3";
    std::ofstream(kaputt) << "kein Diagramm\r\n";
    Verzeichnis.VerzeichnisOC3 = dir.str();
    const chart3d::Chartstand vorher = c.Stand();
    svc.fileDialog.answers.push_back(Datei(kaputt));
    Waehle(w, "mnuLoadOC3");
    EXPECT_EQ(c.Stand(), vorher);
    EXPECT_EQ(Verzeichnis.VerzeichnisOC3, dir.str());
    ASSERT_EQ(svc.msg.shown.size(), 1u);
    EXPECT_EQ(svc.msg.shown[0].title, DesignLeseFehlerTitel);
    EXPECT_FALSE(c.Stapel());

    // A folder that cannot hold the file: the reason, the name kept.
    svc.msg.shown.clear();
    std::ofstream(dir / "datei.txt") << "x";
    svc.fileDialog.answers.push_back(Datei(dir / "datei.txt" / "neu.oc3"));
    Waehle(w, "mnuSaveOC3");
    ASSERT_EQ(svc.msg.shown.size(), 1u);
    EXPECT_EQ(svc.msg.shown[0].title, DesignSchreibFehlerTitel);
    EXPECT_EQ(Verzeichnis.VerzeichnisOC3, (dir / "datei.txt" / "neu.oc3").string());
}

// A chart of 1000 labels, each its own, comes back whole from its design
// file; a 1001st is not taken, neither added nor from a file that lists one.
TEST_F(Ausgabe, AThousandLabelsComeBackFromTheirFileAndNoMore) {
    auto& w = Oeffne(1);
    Modell& c = Chart(w);
    ASSERT_EQ(c.Beschriftungszahl(), 2) << "the window's own two";
    c.SetzeStapel(true);
    while (c.Beschriftungszahl() < 1000) {
        const int k = c.NeueBeschriftung();
        c.Beschriftung(k) = {"Marke " + std::to_string(k), {"ARIAL", 9}, static_cast<uint32_t>(k), k % 100 == 0,
                             0.01 * k, 300.0 + k, 10.0 * k};
    }
    c.SetzeStapel(false);
    EXPECT_THROW(c.NeueBeschriftung(), std::out_of_range);
    ASSERT_EQ(c.Beschriftungszahl(), 1000);

    const fs::path datei = dir / "tausend.oc3";
    Verzeichnis.VerzeichnisOC3 = dir.str();
    svc.fileDialog.answers.push_back(Datei(datei));
    Waehle(w, "mnuSaveOC3");
    const chart3d::Chartstand gespeichert = c.Stand();
    c.Beschriftung(1000).Text = "anders";
    c.Beschriftung(1).Sichtbar = !c.Beschriftung(1).Sichtbar;
    svc.fileDialog.answers.push_back(Datei(datei));
    Waehle(w, "mnuLoadOC3");
    EXPECT_TRUE(svc.msg.shown.empty()) << svc.msg.shown[0].text;
    ASSERT_EQ(c.Beschriftungszahl(), 1000);
    EXPECT_EQ(c.Beschriftung(1000).Text, "Marke 1000");
    EXPECT_EQ(c.Stand(), gespeichert);

    // The same file with a 1001st label written into it by hand.
    std::string text = Lies(datei);
    const size_t zahl = text.find("\nbeschriftungen 1000\n");
    const size_t letzte = text.find("\nbeschriftung 1000 ");
    const size_t ende = text.rfind("\nende");
    ASSERT_TRUE(zahl != std::string::npos && letzte != std::string::npos && ende != std::string::npos);
    const std::string eintrag = "\nbeschriftung 1001 " + text.substr(letzte + 19, ende - letzte - 19);
    text.insert(ende, eintrag);
    text.replace(zahl, 20, "\nbeschriftungen 1001");
    const fs::path mehr = dir / "tausendeins.oc3";
    std::ofstream(mehr, std::ios::binary) << text;
    svc.fileDialog.answers.push_back(Datei(mehr));
    Waehle(w, "mnuLoadOC3");
    ASSERT_EQ(svc.msg.shown.size(), 1u);
    EXPECT_EQ(svc.msg.shown[0].title, DesignLeseFehlerTitel);
    EXPECT_NE(svc.msg.shown[0].text.find("Wert 1001 außerhalb des Bereichs"), std::string::npos)
        << svc.msg.shown[0].text;
    EXPECT_NE(svc.msg.shown[0].text.find(mehr.string()), std::string::npos) << svc.msg.shown[0].text;
    EXPECT_EQ(c.Stand(), gespeichert);
}

// ---- right button, frames, grid, chart area, dragging ---------------------------------------

TEST_F(Graph3D, TheRightButtonOpensTheDesignPanelOnItsLastPage) {
    auto& w = Oeffne(1);
    w.ZeigeGestaltung(4);
    Klick(w.cmdCloseTab);
    const QPoint mitte = w.Chart3D1->rect().center();
    test::Maus(*w.Chart3D1, QEvent::MouseButtonPress, mitte, Qt::LeftButton, Qt::LeftButton);
    test::Maus(*w.Chart3D1, QEvent::MouseButtonRelease, mitte, Qt::LeftButton, Qt::NoButton);
    EXPECT_FALSE(w.fraTabs3->isVisible());
    test::Maus(*w.Chart3D1, QEvent::MouseButtonPress, mitte, Qt::RightButton, Qt::RightButton);
    test::Maus(*w.Chart3D1, QEvent::MouseButtonRelease, mitte, Qt::RightButton, Qt::NoButton);
    EXPECT_TRUE(w.fraTabs3->isVisible());
    EXPECT_EQ(w.tab3DDesign->currentIndex(), 4);

    // "Diagramm-Erscheinung, x-y-Maschenlinien, ..." opens the page "x-y-Linien".
    Klick(w.cmdCloseTab);
    Waehle(w, "mnuIXIY");
    EXPECT_TRUE(w.fraTabs3->isVisible());
    EXPECT_EQ(w.tab3DDesign->currentIndex(), 6);
    EXPECT_EQ(w.tab3DDesign->tabText(6).toStdString(), "x-y-Linien");
}

TEST_F(Graph3D, FramesAndGridLines) {
    auto& w = Oeffne(1);
    Modell& c = Chart(w);
    w.ZeigeGestaltung(3);
    EXPECT_TRUE(w.chkCubeFrame->isChecked());
    EXPECT_EQ(c.Diagrammflaeche().Rahmen, 6);
    EXPECT_EQ(c.Chart().Rahmen, 0);
    Klick(w.chkFrame);
    EXPECT_EQ(c.Chart().Rahmen, 6);
    Klick(w.chkFrame);
    EXPECT_EQ(c.Chart().Rahmen, 0);
    Klick(w.chkCubeFrame);
    EXPECT_EQ(c.Diagrammflaeche().Rahmen, 0);

    w.ZeigeGestaltung(4);
    Klick(w.opt2Gitter[0]);
    EXPECT_EQ(w.GitterMuster3D, 4);
    for (const char* a : {"X", "Y", "Z"}) EXPECT_EQ(c.Achse(a).Gittermuster, 4) << a;
    Klick(w.opt2Gitter[1]);
    for (const char* a : {"X", "Y", "Z"}) EXPECT_EQ(c.Achse(a).Gittermuster, 2) << a;

    c.Achse("X").Gitterfarbe = 0x404040;
    svc.colorDialog.answers.push_back(0x00A000u);
    Klick(w.cmdGitterFarbe);
    ASSERT_EQ(svc.colorDialog.asked.size(), 1u);
    EXPECT_EQ(svc.colorDialog.asked[0], 0x404040u);
    for (const char* a : {"X", "Y", "Z"}) EXPECT_EQ(c.Achse(a).Gitterfarbe, 0x00A000u) << a;
    EXPECT_EQ(Knopffarbe(w.cmdGitterFarbe), ui::VonBGR(0x00A000));
    EXPECT_FALSE(c.Stapel());
}

// The top and left bars move their edge by 5 and keep the opposite one;
// height and width are set as they are.
TEST_F(Graph3D, TheChartAreaBarsMoveItsEdges) {
    auto& w = Oeffne(1);
    Modell& c = Chart(w);
    w.ZeigeGestaltung(5);
    const chart3d::Flaechenlage start = c.Lage();
    EXPECT_EQ(w.scrVOChartArea->value(), start.Oben);
    EXPECT_EQ(w.scrHLChartArea->value(), start.Links);

    w.scrVOChartArea->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    chart3d::Flaechenlage l = c.Lage();
    EXPECT_EQ(l.Oben, start.Oben + 5);
    EXPECT_EQ(l.Oben + l.Hoehe, start.Oben + start.Hoehe);
    w.scrHLChartArea->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    l = c.Lage();
    EXPECT_EQ(l.Links, start.Links + 5);
    EXPECT_EQ(l.Links + l.Breite, start.Links + start.Breite);

    w.scrVChartArea->setValue(400);
    EXPECT_EQ(c.Lage().Hoehe, 400);
    w.scrHChartArea->setValue(700);
    EXPECT_EQ(c.Lage().Breite, 700);
    EXPECT_EQ(c.Lage().Oben, start.Oben + 5);
    EXPECT_FALSE(c.Stapel());
}

// A panel grabbed on its free area lands by its grab point where it is
// dropped on the chart; dropped elsewhere it stays.
TEST_F(Graph3D, APanelDraggedOverTheChartLandsByItsGrabPoint) {
    auto& w = Oeffne(1);
    Waehle(w, "mnuDiagramLook");
    QWidget* panel = w.fraTabs3;
    // A free point of the frame: left of the tab control.
    QPoint griff(2, panel->height() / 2);
    ASSERT_FALSE(panel->childAt(griff));
    const auto zieheNach = [&](QPoint imInnern) {
        const QPoint p = panel->mapFrom(w.Innen, imInnern);
        test::Maus(*panel, QEvent::MouseButtonPress, griff, Qt::LeftButton, Qt::LeftButton);
        test::Maus(*panel, QEvent::MouseMove, p, Qt::NoButton, Qt::LeftButton);
        // On the way an outline shows where the panel would go; the panel waits.
        QRubberBand* umriss = w.Innen->findChild<QRubberBand*>();
        EXPECT_TRUE(umriss && umriss->isVisible());
        if (umriss) {
            EXPECT_EQ(umriss->geometry().topLeft(), imInnern - griff);
        }
        test::Maus(*panel, QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton);
        if (umriss) {
            EXPECT_FALSE(umriss->isVisible());
        }
    };
    const QPoint ziel = w.Chart3D1->geometry().center();
    zieheNach(ziel);
    const QPoint aufChart = w.Chart3D1->mapFrom(w.Innen, ziel);
    EXPECT_EQ(w.ZiehX3D, static_cast<float>(ui::Twips(griff.x())));
    EXPECT_EQ(ui::Left(panel), ui::Twips(aufChart.x()) - ui::Twips(griff.x()));
    EXPECT_EQ(ui::Top(panel), ui::Twips(aufChart.y()) - ui::Twips(griff.y()) + 250);

    // Dropped on the view scroll bar beside the chart: it stays.
    const int links = ui::Left(panel), oben = ui::Top(panel);
    zieheNach(w.VScroll->geometry().center());
    EXPECT_EQ(ui::Left(panel), links);
    EXPECT_EQ(ui::Top(panel), oben);
    // A press on a control of the panel drags nothing.
    QTest::mouseClick(w.cmdCloseTab, Qt::LeftButton);
    EXPECT_FALSE(panel->isVisible());
}

// The window with each panel as a user meets it, into build/bildschirmfotos/.
TEST_F(Graph3D, ScreenshotsOfThePanels) {
    const fs::path ordner = fs::path(QIRV_PROGRAM_DIR).parent_path() / "bildschirmfotos";
    fs::create_directories(ordner);
    const auto foto = [&](QWidget& w, const std::string& name) {
        QCoreApplication::processEvents();
        EXPECT_TRUE(w.grab().save(QString::fromStdString((ordner / (name + ".png")).string()))) << name;
    };
    auto& w = Oeffne(1);
    Waehle(w, "mnuTextDesign(1)");
    foto(w, "graph3d_text_kopf");
    Waehle(w, "mnuTextDesign(3)");
    foto(*w.fraSchrift, "graph3d_text_achse");
    Klick(w.cmdSchriftFertig);
    for (int ziel = 1; ziel <= 3; ++ziel) {
        Waehle(w, ("mnuBild(" + std::to_string(ziel) + ")").c_str());
        for (QAbstractButton* b : w.fraPrintIt->findChildren<QAbstractButton*>())
            if (b->isVisible()) {
                EXPECT_GE(b->width(), ui::Px(ui::KnopfTextBreite(b))) << b->objectName().toStdString();
            }
        EXPECT_TRUE(w.fraPrintIt->rect().contains(w.cmdPrint->geometry())) << ziel;
        foto(w, "graph3d_bild" + std::to_string(ziel));
    }
    Klick(w.cmdPrint_Esc);
    Waehle(w, "mnuIXIY");
    foto(w, "graph3d_xylinien");
    // The panel dragged by its free edge beside "Schließen": its outline on the way.
    const QPoint griff(8, w.fraTabs3->height() - 8);
    EXPECT_FALSE(w.fraTabs3->childAt(griff));
    test::Maus(*w.fraTabs3, QEvent::MouseButtonPress, griff, Qt::LeftButton, Qt::LeftButton);
    test::Maus(*w.fraTabs3, QEvent::MouseMove, griff - QPoint(-40, 200), Qt::NoButton, Qt::LeftButton);
    foto(w, "graph3d_ziehen");
    test::Maus(*w.fraTabs3, QEvent::MouseButtonRelease, griff - QPoint(-40, 200), Qt::LeftButton, Qt::NoButton);
    Klick(w.cmdCloseTab);

    // A look made with the panels: two framed header lines, a footer, the
    // outer frame, dotted grid lines, a smaller chart area.
    Waehle(w, "mnuTextDesign(1)");
    QTest::keyClick(w.schrift, Qt::Key_Return, Qt::ControlModifier);
    QTest::keyClicks(w.schrift, "zweite Zeile");
    Klick(w.chkTextFrame);
    Waehle(w, "mnuAddFooter");
    QTest::keyClicks(w.schrift, "Zusatztext ");
    w.schrift->insertPlainText(QString::fromUtf8("für Öl und Wässer"));
    Klick(w.cmdSchriftFertig);
    w.ZeigeGestaltung(3);
    Klick(w.chkFrame);
    w.ZeigeGestaltung(4);
    Klick(w.opt2Gitter[0]);
    w.ZeigeGestaltung(5);
    for (int k = 0; k < 4; ++k) w.scrHLChartArea->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    Klick(w.cmdCloseTab);
    EXPECT_EQ(Chart(w).Kopf().Rahmen, 4);
    foto(w, "graph3d_gestaltet");
}

}  // namespace
}  // namespace qirv
