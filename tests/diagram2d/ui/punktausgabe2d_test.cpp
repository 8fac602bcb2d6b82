// Picture output, curve export and point deletion of the 2D window with its
// real design dialog on screen (offscreen): the print page's "Ausführen" for
// the clipboard, the four picture files and the printer, the curve page's
// export buttons, the delete buttons and hints, and a left click that deletes.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QMimeData>
#include <QRadioButton>
#include <QSvgRenderer>
#include <QTest>
#include <cmath>
#include <filesystem>

#include "../kurvenrechner_attrappe.h"
#include "core/cp1252.h"
#include "diagram2d/graph2d.h"
#include "diagram2d/kurvenslots.h"
#include "diagram2d/ui/frmqgraph2d.h"
#include "diagram2d/ui/frmqgraph2d_gestaltung.h"
#include "diagram2d/ui/reiterfeld.h"
#include "fenster2d_fixture.h"
#include "platform/scripted.h"
#include "session/programm.h"
#include "support/test_env.h"

namespace qirv {
namespace {

namespace fs = std::filesystem;
using D = frmQGraph2D_Gestaltung;

class Ausgabe2D : public test::Fenster2DBildschirm {
protected:
    void SetUp() override {
        Fenster2DBildschirm::SetUp();
        Oeffne();
    }
    static D& Dlg() { return D::Instance(); }
    static frmQGraph2D& F() { return frmQGraph2D::Instance(); }
    static QWidget* W(const std::string& name) {
        QWidget* w = Dlg().Steuerelement(name);
        EXPECT_TRUE(w) << name;
        return w;
    }
    static void Klick(const std::string& name) {
        auto* b = qobject_cast<QAbstractButton*>(W(name));
        ASSERT_TRUE(b->isEnabled() && b->isVisibleTo(b->window())) << name;
        QTest::mouseClick(b, Qt::LeftButton);
    }
    static void Waehle(const char* eintrag) {
        auto* liste = qobject_cast<QComboBox*>(W("cmbGraphFormat"));
        liste->setCurrentIndex(liste->findText(QString::fromUtf8(eintrag)));
    }
    static QPoint Pixel(double x, double y) {
        const chart2d::Punkt p = Chart().ZuPixel(x, y);
        return {static_cast<int>(std::lround(p.X)), static_cast<int>(std::lround(p.Y))};
    }
    void Zeichne(const XYPunkte& k) {
        rechner.antworten = {test::Ergebnis(k)};
        ui::Press(F().cmdDraw);
    }
    static int Punktsatz(const XYPunkte& p) {
        const int j = NimmPunktsatz();
        ZeichnePunktsatz(F(), j, p);
        return j;
    }
    static void Foto(const char* datei) {
        QCoreApplication::processEvents();
        const fs::path ordner = fs::path(QIRV_PROGRAM_DIR).parent_path() / "bildschirmfotos";
        fs::create_directories(ordner);
        ASSERT_TRUE(Dlg().grab().save(QString::fromStdString((ordner / datei).string())));
    }
    test::TempDir dir;
};

TEST_F(Ausgabe2D, PictureFilesClipboardAndPrinter) {
    Zeichne(test::Strecke(5, 10, 10, 90, 90));
    const struct {
        const char* eintrag;
        const char* name;
    } arten[] = {{"Bitmap (.BMP)", "bild.bmp"},
                 {"PNG-Bild (.PNG)", "bild.png"},
                 {"SVG-Vektorgrafik (.SVG)", "bild.svg"},
                 {"PDF-Dokument (.PDF)", "bild.pdf"}};
    for (const auto& a : arten) {
        F().Menue("mnuBild(2)")->trigger();
        Waehle(a.eintrag);
        const fs::path datei = dir / a.name;
        svc.fileDialog.answers = {{false, datei.string(), 1}};
        Klick("cmdPrint");
        EXPECT_FALSE(Dlg().Visible()) << a.name;
        ASSERT_TRUE(fs::exists(datei)) << a.name;
        EXPECT_GT(fs::file_size(datei), 100u) << a.name;
    }
    EXPECT_EQ(QImage(QString::fromStdString((dir / "bild.bmp").string())).size(), F().Chart2D1->size());
    EXPECT_EQ(QImage(QString::fromStdString((dir / "bild.png").string())).size(), F().Chart2D1->size());
    EXPECT_TRUE(QSvgRenderer(QString::fromStdString((dir / "bild.svg").string())).isValid());
    EXPECT_EQ(test::ReadFile(dir / "bild.pdf").substr(0, 4), "%PDF");
    EXPECT_TRUE(svc.msg.shown.empty());

    // Cancelled: no file, no box; a folder that cannot take the file: the reason.
    F().Menue("mnuBild(2)")->trigger();
    Klick("cmdPrint");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 4);
    EXPECT_TRUE(svc.msg.shown.empty());
    test::WriteFile(dir / "datei", "x");
    F().Menue("mnuBild(2)")->trigger();
    svc.fileDialog.answers = {{false, (dir / "datei" / "bild.svg").string(), 1}};
    Klick("cmdPrint");
    ASSERT_EQ(svc.msg.shown.size(), 1u);
    EXPECT_EQ(svc.msg.shown[0].title, "FEHLER");
    svc.msg.shown.clear();

    F().Menue("mnuBild(1)")->trigger();
    Waehle("Bitmap-Grafik");
    QGuiApplication::clipboard()->clear();
    Klick("cmdPrint");
    EXPECT_FALSE(Dlg().Visible());
    EXPECT_EQ(QGuiApplication::clipboard()->image().size(), F().Chart2D1->size());

    // "Vorgabe Höhe" on a PDF printer.
    F().Menue("mnuBild(3)")->trigger();
    Klick(gst::Name(gst::Option::optSM, 3));
    EXPECT_EQ(Auftrag2D.DruckSkalierung, 3);
    EXPECT_FALSE(W("txtWidth_in_cm")->isEnabled());
    EXPECT_TRUE(W("txtHeight_in_cm")->isEnabled());
    platform::PrintDialogResult pdf;
    pdf.cancelled = false;
    pdf.pdfFile = (dir / "druck.pdf").string();
    svc.printDialog.answers = {pdf};
    Klick("cmdPrint");
    EXPECT_EQ(test::ReadFile(dir / "druck.pdf").substr(0, 4), "%PDF");
    EXPECT_TRUE(svc.msg.shown.empty());
    F().Menue("mnuBild(3)")->trigger();
    Klick(gst::Name(gst::Option::optSM, 4));
    EXPECT_TRUE(W("txtWidth_in_cm")->isEnabled());
    EXPECT_FALSE(W("Label9")->isEnabled());
}

TEST_F(Ausgabe2D, CurvePageExportsAndDeletes) {
    Zeichne(test::Strecke(3, 10, 20, 30, 40));
    Zeichne(test::Strecke(2, 50, 60, 70, 80));
    F().Menue("mnuKurvenDesign")->trigger();
    QTest::mouseClick(Dlg().tabKurven->Reiter(1), Qt::LeftButton);
    const fs::path datei = dir / "kurve.XY";
    svc.fileDialog.answers = {{false, datei.string(), 1}};
    Klick("cmdSaveCurveAsXY");
    EXPECT_EQ(Cp1252ToUtf8(test::ReadFile(datei)),
              "Kurvenpunkte, File " + datei.string() + "\r\n.5000000E+02;.6000000E+02\r\n.7000000E+02;.8000000E+02\r\n");
    Klick("cmdClipboard");
    EXPECT_EQ(svc.clipboard.text, "50\t60\r\n70\t80\r\n");
    Klick("cmdMsgDelPoint");
    ASSERT_EQ(svc.msg.shown.size(), 1u);
    EXPECT_EQ(svc.msg.shown[0].title, "So wird ein einzelner Kurvenpunkt gelöscht");
    EXPECT_TRUE(Dlg().Visible());
    Foto("gestaltung2d_seite2_export.png");
    Klick("cmdDelKurv");
    EXPECT_TRUE(Graph2D.KurveFrei[1]);
    EXPECT_EQ(Graph2D.AnzahlKurven, 1);
    EXPECT_EQ(svc.msg.shown.size(), 1u) << "asks nothing";
}

TEST_F(Ausgabe2D, LeftClickDeletesPointsAndThePointPageDeletesSets) {
    Zeichne(test::Strecke(5, 10, 10, 50, 50));  // points at 10, 20, 30, 40, 50
    const int j = Punktsatz(test::Strecke(5, 10, 80, 90, 80));
    // A measured point right on curve point 2: two questions, the curve first.
    const int n = Punktsatz(test::Strecke(1, 20, 20, 20, 20));
    svc.msg.answers = {platform::vbNo, platform::vbNo};
    QTest::mouseClick(F().Chart2D1, Qt::LeftButton, {}, Pixel(20, 20) + QPoint(2, 2));
    ASSERT_EQ(svc.msg.shown.size(), 2u);
    EXPECT_EQ(svc.msg.shown[0].title, "Löschen eines Kurvenpunktes");
    EXPECT_EQ(svc.msg.shown[1].title, "Löschen eines einzelnen Messpunktes");
    svc.msg.shown.clear();
    svc.msg.answers = {platform::vbYes};
    QTest::mouseClick(F().Chart2D1, Qt::LeftButton, {}, Pixel(50, 80));
    ASSERT_EQ(svc.msg.shown.size(), 1u);
    EXPECT_EQ(svc.msg.shown[0].text.find("Dieser Messpunkt-Satz enthält 5 Einzel-Messpunkte") != std::string::npos,
              true);
    EXPECT_EQ(Chart().Reihe(2, j).Punktzahl(), 4);
    EXPECT_EQ(Chart().Reihe(2, j).X(3), 70);
    EXPECT_EQ(qobject_cast<QLabel*>(W(gst::Name(gst::Feld::lblNumPoints, j)))->text().toStdString(), "4");

    svc.msg.shown.clear();
    F().Menue("mnuPunktDesign")->trigger();
    Klick("cmdDelSinglePoint");
    ASSERT_EQ(svc.msg.shown.size(), 1u);
    EXPECT_EQ(svc.msg.shown[0].title, "So wird ein einzelner Messpunkt gelöscht");
    Foto("gestaltung2d_seite3_loeschen.png");
    QTest::mouseClick(Dlg().tabPunkte->Reiter(n - 1), Qt::LeftButton);
    Klick("cmdDelPointSet");
    EXPECT_TRUE(Graph2D.PunktsatzFrei[static_cast<size_t>(n - 1)]);
    EXPECT_FALSE(Graph2D.PunktsatzFrei[static_cast<size_t>(j - 1)]);
    EXPECT_EQ(svc.msg.shown.size(), 1u);
}

}  // namespace
}  // namespace qirv
