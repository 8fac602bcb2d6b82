/*
 * Sends one chart through each way out of the widget, to file, printer and clipboard, and checks
 * what arrives. The fixture draws a surface in plain zone colours and keeps two pixel positions,
 * one in the lowest zone and one in the highest. Bitmaps, and vector pictures drawn back into an
 * image of the widget's size, must show the right colour at both. PDFs are checked by their first
 * bytes, and prints also by the rectangle that Drucken reports. Each test also makes a call that
 * has to fail.
 */
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QPainter>
#include <QPrinter>
#include <QSvgRenderer>
#include <cmath>
#include <filesystem>

#include "../gitterfuellung.h"
#include "diagram3d/konturen.h"
#include "diagram3d/ui/chart3d.h"
#include "platform/ui/bildausgabe.h"
#include "platform/ui/forms.h"
#include "support/test_env.h"

namespace qirv {
namespace {

using namespace chart3d;

// A paraboloid in five zones, seen from the top: its centre is zone 0, its
// corners are zone 4.
class Ausgabe3D : public ::testing::Test {
protected:
    Ausgabe3D() {
        w.resize(640, 480);
        auto& m = w.Modell();
        m.SetzeStapel(true);
        m.Blick() = {90, 0, 0};
        // With mesh, shading and contour lines off, the probed pixels carry nothing but their
        // zone's colour.
        m.Erhebung() = {false, false, false, 0, 0};
        m.Konturen() = {false, true, 5};
        m.LadeGitter(test::Paraboloid(41));
        m.Kopf().Text = "Paraboloid";
        m.SetzeStapel(false);
        // The pixels depend on the widget's size, the view and the axis limits, so they are taken
        // once all of these are set. Seen from straight above, the height does not move a pixel,
        // so the 8 need not match the surface at (1.9, 1.9).
        const auto& pr = m.Aufteilung().Projektion;
        mitte = pr.ZuPixel(0, 0, 0);
        ecke = pr.ZuPixel(1.9, 1.9, 8);
    }

    // Compares each channel with a tolerance of 8. Colours are given with red in the lowest byte,
    // so 0x0000FF is red.
    static bool Farbe(const QImage& b, Punkt p, uint32_t bgr) {
        const QColor ist = b.pixelColor(static_cast<int>(p.X), static_cast<int>(p.Y)), soll = ui::VonBGR(bgr);
        return std::abs(ist.red() - soll.red()) <= 8 && std::abs(ist.green() - soll.green()) <= 8 &&
               std::abs(ist.blue() - soll.blue()) <= 8;
    }
    void PruefeBild(const QImage& b, const char* was) {
        // A file that could not be read gives an image of size 0 x 0 and stops here, before a
        // pixel is looked up. The assertion leaves only this function; the calling test goes on.
        ASSERT_EQ(b.size(), w.size()) << was;
        EXPECT_TRUE(Farbe(b, mitte, Zonenfarbe(0, 5))) << was;
        EXPECT_TRUE(Farbe(b, ecke, Zonenfarbe(4, 5))) << was;
    }

    Chart3D w;
    Punkt mitte, ecke;
    test::TempDir dir;
};

TEST_F(Ausgabe3D, BitmapVectorAndPdfFilesShowTheChart) {
    // The endings do not tell the content: the .WMF and .EMF files are both read back as SVG
    // below.
    const std::string bmp = (dir / "bild.BMP").string(), svg = (dir / "bild.WMF").string();
    const std::string emf = (dir / "bild.EMF").string(), pdf = (dir / "bild.pdf").string();
    ASSERT_TRUE(w.BildInDatei(bmp, platform::BildBitmap).Ok());
    ASSERT_TRUE(w.BildInDatei(svg, platform::BildErweitert).Ok());
    ASSERT_TRUE(w.BildInDatei(emf, platform::BildStandard).Ok());
    ASSERT_TRUE(w.BildInDatei(pdf, platform::BildMetafile).Ok());
    PruefeBild(QImage(QString::fromStdString(bmp), "BMP"), "BMP");
    // The vector picture drawn back shows the same zones at the same places.
    for (const auto& datei : {svg, emf}) {
        QSvgRenderer leser(QString::fromStdString(datei));
        ASSERT_TRUE(leser.isValid()) << datei;
        QImage zurueck(w.size(), QImage::Format_RGB32);
        // A new QImage holds undefined pixels, so it is filled before the picture is drawn over
        // it.
        zurueck.fill(Qt::white);
        {
            // The inner block ends the painter before the image is saved and probed.
            QPainter p(&zurueck);
            leser.render(&p, QRectF(QPointF(0, 0), QSizeF(w.size())));
        }
        zurueck.save(QString::fromStdString(
            (std::filesystem::path(QIRV_PROGRAM_DIR).parent_path() / "chart3d_svg.png").string()));
        PruefeBild(zurueck, "SVG");
    }
    EXPECT_EQ(test::ReadFile(pdf).substr(0, 5), "%PDF-");
    // Failures say why and leave nothing behind.
    const auto falsch = w.BildInDatei((dir / "x.bmp").string(), 13);
    EXPECT_FALSE(falsch.Ok());
    EXPECT_FALSE(falsch.Fehler.empty());
    EXPECT_FALSE(std::filesystem::exists(dir / "x.bmp"));
    // The folder "fehlt" is never created, so the file cannot be opened.
    EXPECT_FALSE(w.BildInDatei((dir / "fehlt" / "x.bmp").string(), platform::BildBitmap).Ok());
}

TEST_F(Ausgabe3D, PrintingToPdfWithEachScaling) {
    // The window's defaults: top 3 cm, left 4 cm, width 15 cm, height 10 cm, less 0.5 cm at both margins.
    struct Fall {
        int skalierung;
        bool ganzeSeite;
        double breiteCm, hoeheCm;  // of the print, 0 where the proportions decide
    };
    // One given side fixes the other through the widget's 4:3 proportions: a height of 10 cm makes
    // the print 13.33 cm wide, a width of 15 cm makes it 11.25 cm high.
    for (const Fall f :
         {Fall{platform::DruckGanzeSeite, true, 0, 0}, Fall{platform::DruckHoeheVorgegeben, false, 0, 10},
          Fall{platform::DruckBreiteVorgegeben, false, 15, 0}}) {
        const std::string pdf = (dir / ("druck" + std::to_string(f.skalierung) + ".pdf")).string();
        QPrinter drucker(QPrinter::HighResolution);
        drucker.setOutputFormat(QPrinter::PdfFormat);
        drucker.setPageSize(QPageSize(QPageSize::A4));
        drucker.setOutputFileName(QString::fromStdString(pdf));
        // Printer dots per centimetre, from dots per inch. The expected values below are rounded
        // exactly as the arguments are, so they can be compared without a tolerance.
        const double proCm = drucker.resolution() / 2.54;
        QRectF gedruckt;
        const auto e = w.Drucken(drucker, platform::BildBitmap, f.skalierung, std::lround(3.5 * proCm),
                                 std::lround(2.5 * proCm), std::lround(15 * proCm), std::lround(10 * proCm), &gedruckt);
        ASSERT_TRUE(e.Ok()) << e.Fehler;
        EXPECT_NEAR(gedruckt.width() / gedruckt.height(), 640.0 / 480.0, 1e-9) << f.skalierung;
        const QRectF seite = drucker.pageRect(QPrinter::DevicePixel);
        if (f.ganzeSeite) {
            EXPECT_NEAR(gedruckt.width(), seite.width(), 1e-6);  // A4 upright: the width decides
            // A whole-page print ignores the margins passed in and starts at the corner of the
            // printable area.
            EXPECT_EQ(gedruckt.topLeft(), QPointF(0, 0));
        } else {
            EXPECT_EQ(gedruckt.topLeft(), QPointF(std::lround(3.5 * proCm), std::lround(2.5 * proCm)));
            if (f.breiteCm > 0) {
                EXPECT_EQ(gedruckt.width(), std::lround(f.breiteCm * proCm));
            }
            if (f.hoeheCm > 0) {
                EXPECT_EQ(gedruckt.height(), std::lround(f.hoeheCm * proCm));
            }
        }
        EXPECT_EQ(test::ReadFile(pdf).substr(0, 5), "%PDF-") << f.skalierung;
    }
    QPrinter drucker;
    drucker.setOutputFormat(QPrinter::PdfFormat);
    drucker.setOutputFileName(QString::fromStdString((dir / "null.pdf").string()));
    // The given width is 0, so no print size follows from it. The call has to give up before the
    // printer creates its file.
    const auto null = w.Drucken(drucker, platform::BildBitmap, platform::DruckBreiteVorgegeben, 100, 100, 0, 500);
    EXPECT_FALSE(null.Ok());
    EXPECT_FALSE(null.Fehler.empty());
    EXPECT_FALSE(std::filesystem::exists(dir / "null.pdf"));
}

TEST_F(Ausgabe3D, TheClipboardHoldsThePicture) {
    QClipboard* ablage = QGuiApplication::clipboard();
    // Emptied first, so that a picture left from earlier cannot pass for this one.
    ablage->clear();
    ASSERT_TRUE(w.BildInZwischenablage(platform::BildBitmap).Ok());
    PruefeBild(ablage->image(), "clipboard bitmap");
    ASSERT_TRUE(w.BildInZwischenablage(platform::BildErweitert).Ok());
    // Fetched after the second copy, because new clipboard content replaces the old data object.
    // This kind offers a plain image beside the SVG, for programs that read only one of them.
    const QMimeData* daten = ablage->mimeData();
    ASSERT_TRUE(daten);
    EXPECT_TRUE(daten->hasImage());
    EXPECT_TRUE(QSvgRenderer(daten->data("image/svg+xml")).isValid());
    EXPECT_FALSE(w.BildInZwischenablage(0).Ok());
}

}  // namespace
}  // namespace qirv
