#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <cmath>
#include <filesystem>

#include "core/eos.h"
#include "core/state.h"
#include "platform/scripted.h"
#include "statecalc/ui/ergebnisdruck.h"
#include "support/test_env.h"
#include "tests/statecalc/ergebnislisten.h"

using namespace qirv;
using namespace qirv::test;

namespace {

// Pages of a PDF file: its page objects.
int PdfSeiten(const std::string& pdf) {
    int n = 0;
    for (size_t p = pdf.find("/Type /Page"); p != std::string::npos; p = pdf.find("/Type /Page", p + 1))
        if (pdf.compare(p, 12, "/Type /Pages") != 0) ++n;
    return n;
}

platform::PrintDialogResult InDatei(const std::string& pdf) {
    platform::PrintDialogResult r;
    r.cancelled = false;
    r.pdfFile = pdf;
    return r;
}

// Pages of the list of the program's points at the lines a PDF page takes.
size_t ErwarteteSeiten() {
    QPrinter drucker(QPrinter::HighResolution);
    drucker.setOutputFormat(QPrinter::PdfFormat);
    const ListenRaster raster = ListenRasterFuer(drucker);
    const int zeilen = static_cast<int>(std::floor(drucker.pageRect(QPrinter::DevicePixel).height() / raster.Zeile));
    EXPECT_GT(zeilen, 40);
    ListenItems items;
    BaueErgebnisListe(ListenDatenAusProgramm(true, true, Situation3Text), SeitenLayout(), items);
    return SetzeListenSeiten(items, '.', zeilen).size();
}

int Drucke(bool erweitert = true, const std::string& situation = Situation3Text, int fehler = 0,
           bool* gewaehlt = nullptr) {
    bool global = true;
    std::string text = situation;
    const bool g = PrintResult(erweitert, global, text, fehler);
    if (gewaehlt) *gewaehlt = g;
    return fehler;
}

struct Druck : ::testing::Test {
    platform::ScriptedServices dienste;
    TempDir ordner;
    std::string pdf = (ordner / "liste.pdf").string();
};

TEST_F(Druck, PrintsIntoThePdfTheDialogChose) {
    ListeSituation3();
    dienste.printDialog.answers.push_back(InDatei(pdf));
    EXPECT_EQ(Drucke(), 0);
    EXPECT_TRUE(dienste.msg.shown.empty());
    // The dialog offers neither the selection nor pages nor printing to a file.
    ASSERT_EQ(dienste.printDialog.requests.size(), 1u);
    const auto& anfrage = dienste.printDialog.requests[0];
    EXPECT_FALSE(anfrage.allowSelection || anfrage.allowPageRange || anfrage.allowPrintToFile);

    const std::string inhalt = ReadFile(pdf);
    ASSERT_TRUE(inhalt.starts_with("%PDF"));
    EXPECT_GE(PdfSeiten(inhalt), 1);
    EXPECT_EQ(PdfSeiten(inhalt), static_cast<int>(ErwarteteSeiten()));
    // The fixed-pitch font, regular and bold, is what the page carries.
    if (std::filesystem::exists("/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf")) {
        EXPECT_NE(inhalt.find("+DejaVuSansMono\n"), std::string::npos);
        EXPECT_NE(inhalt.find("+DejaVuSansMono-Bold\n"), std::string::npos);
    }
}

// Where the system can read a PDF back, the page has the list's texts.
TEST_F(Druck, PdfTextReadBack) {
    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    if (pdftotext.isEmpty()) GTEST_SKIP() << "pdftotext is not installed: the text of the page is not read back";
    ListeSituation3();
    dienste.printDialog.answers.push_back(InDatei(pdf));
    ASSERT_EQ(Drucke(), 0);
    QProcess p;
    p.start(pdftotext, {"-layout", QString::fromStdString(pdf), "-"});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_TRUE(text.contains("QIRV: Results of Calculation")) << text.toStdString();
    EXPECT_TRUE(text.contains("d2p/dV²")) << text.toStdString();
}

// As many pages as the page layout fills at the printer's lines per page.
TEST_F(Druck, LongListGoesOverSeveralPages) {
    ListeSituation3();
    Punkte(40);
    for (int i = 1; i <= 40; ++i) {
        Daten.Datenpunkt[i] = Messpunkt{.T = 300.0 + i, .p = 1000, .rhoL = 500, .rhoV = 10};
        auto& r = Rechenergebnis.Ergebnis[i];
        r.Phase = PhaseVL;
        r.rhoVBer = 10.5f;
        r.rhoLBer = 499;
        r.T = 300.0f + i;
        r.p = 1000;
        r.v = 0.1f;
        ErweiterteWerte(r);
    }
    dienste.printDialog.answers.push_back(InDatei(pdf));
    EXPECT_EQ(Drucke(), 0);
    const size_t seiten = ErwarteteSeiten();
    EXPECT_GT(seiten, 10u);
    EXPECT_EQ(PdfSeiten(ReadFile(pdf)), static_cast<int>(seiten));
}

TEST_F(Druck, CancelPrintsNothingAndSaysNothing) {
    ListeSituation3();
    bool gewaehlt = true;
    EXPECT_EQ(Drucke(true, Situation3Text, 0, &gewaehlt), 0);
    EXPECT_FALSE(gewaehlt) << "the caller learns of the cancel";
    EXPECT_EQ(dienste.printDialog.requests.size(), 1u);
    EXPECT_TRUE(dienste.msg.shown.empty());
    EXPECT_TRUE(std::filesystem::is_empty(ordner.path()));
}

// A dialog without a printer, a printer that cannot be opened, a record that is
// missing: one box "AUSGABE-FEHLER" with the reason, the flag set; what was
// printed before a missing record comes out.
TEST_F(Druck, FailuresReportAndSetTheFlag) {
    struct Fall {
        const char* name;
        platform::PrintDialogResult wahl;
        bool teilweise;
        const char* meldung;
        bool pdfDa;
    };
    platform::PrintDialogResult keinDrucker;
    keinDrucker.error = "Es ist kein Drucker eingerichtet.";
    const Fall faelle[] = {
        {"no printer", keinDrucker, false, "Es ist kein Drucker eingerichtet.", false},
        {"printer cannot be opened", InDatei((ordner / "fehlt" / "liste.pdf").string()), false,
         "Der Drucker kann nicht benutzt werden.", false},
        {"missing record", InDatei(pdf), true, "Index außerhalb des gültigen Bereichs", true},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        ListeSituation3();
        if (f.teilweise) Rechenergebnis.Ergebnis.resize(3);
        platform::ScriptedServices eigene;
        eigene.printDialog.answers.push_back(f.wahl);
        EXPECT_EQ(Drucke(), Wahr);
        ASSERT_EQ(eigene.msg.shown.size(), 1u);
        EXPECT_EQ(eigene.msg.shown[0].title, "AUSGABE-FEHLER");
        EXPECT_EQ(eigene.msg.shown[0].style, platform::vbCritical);
        EXPECT_EQ(eigene.msg.shown[0].text, f.meldung);
        EXPECT_EQ(std::filesystem::exists(pdf), f.pdfDa);
        if (f.pdfDa) {
            EXPECT_GE(PdfSeiten(ReadFile(pdf)), 1);
        }
    }
    // A later print that works leaves the flag as it was.
    ListeSituation3();
    dienste.printDialog.answers.push_back(InDatei(pdf));
    EXPECT_EQ(Drucke(true, Situation3Text, Wahr), Wahr);
}

// The first page painted into a picture of A4 at 150 dots per inch: text in
// the columns of the fixed-pitch font, the rules where their columns say.
TEST(DruckBild, FirstPageOnPaper) {
    ListeSituation3();
    ListenDaten d = ListenDatenAusProgramm(true, true, Situation3Text);
    ListenItems items;
    BaueErgebnisListe(d, SeitenLayout(), items);

    const int dpi = 150;
    QImage bild(static_cast<int>(8.27 * dpi), static_cast<int>(11.69 * dpi), QImage::Format_RGB32);
    bild.setDotsPerMeterX(static_cast<int>(std::lround(dpi / 0.0254)));
    bild.setDotsPerMeterY(static_cast<int>(std::lround(dpi / 0.0254)));
    bild.fill(Qt::white);
    const ListenRaster raster = ListenRasterFuer(bild);
    // 10 points of a fixed-pitch font: 6 points per column and about 12 per line.
    EXPECT_NEAR(raster.Spalte, 6.0 * dpi / 72, 0.3);
    EXPECT_NEAR(raster.Zeile, 11.6 * dpi / 72, 1.5);
    const int rand = dpi / 2;
    const int zeilen = static_cast<int>((bild.height() - 2 * rand) / raster.Zeile);
    const auto seiten = SetzeListenSeiten(items, '.', zeilen);
    {
        QPainter maler(&bild);
        maler.translate(rand, rand);
        MaleListenSeite(maler, seiten.at(0), raster);
    }
    const auto ziel = std::filesystem::path(QIRV_PROGRAM_DIR).parent_path() / "ergebnisliste_seite1.png";
    ASSERT_TRUE(bild.save(QString::fromStdString(ziel.string())));

    auto dunkel = [&](double x, double y) { return qGray(bild.pixel(rand + int(x), rand + int(y))) < 128; };
    // The rule under the head (text line 11) runs from 9 to 90 column widths.
    const double y = 11.5 * raster.Zeile;
    for (double x = 9 * raster.Spalte + 2; x < 90 * raster.Spalte - 2; x += raster.Spalte / 3)
        EXPECT_TRUE(dunkel(x, y)) << x;
    EXPECT_FALSE(dunkel(9 * raster.Spalte - 3, y));
    EXPECT_FALSE(dunkel(90 * raster.Spalte + 3, y));
    // Ink in the bold title's columns 32 to 59 of line 1, none left of it.
    auto tinte = [&](int spalteVon, int spalteBis, int zeile) {
        int n = 0;
        for (double x = (spalteVon - 1) * raster.Spalte; x < spalteBis * raster.Spalte; ++x)
            for (double yy = zeile * raster.Zeile; yy < (zeile + 1) * raster.Zeile; ++yy) n += dunkel(x, yy);
        return n;
    };
    EXPECT_GT(tinte(32, 59, 1), 100);
    EXPECT_EQ(tinte(1, 31, 1), 0);
    // The date in columns 71 to 80 of the first line.
    EXPECT_GT(tinte(71, 80, 0), 20);
    EXPECT_EQ(tinte(1, 70, 0), 0);
}

}  // namespace
