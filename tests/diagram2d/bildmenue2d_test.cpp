// The picture menu: the black-sheet question, the print page prepared for the
// clipboard, a picture file or the printer, and the output of "Ausführen".
#include "diagram2d/bildmenue2d.h"

#include <gtest/gtest.h>

#include "diagram2d/graph2d.h"
#include "fenster2d_fixture.h"
#include "support/diagramm2d_fake.h"

namespace qirv {
namespace {

using gst::Element;
using platform::RGB;

class Bildmenue : public test::Fenster2DTest {
protected:
    void SetUp() override {
        Fenster2DTest::SetUp();
        gst.speicher.SetzeLage(Element::frPrintScaling, {240, 400, 3600, 1500});
    }
    std::vector<std::string> Liste() const { return gst.Eintraege(gst::Liste::cmbGraphFormat, 0); }
    int Auswahl() const { return gst.Liste(gst::Liste::cmbGraphFormat, 0); }
    test::GestaltungAufnahme gst;
};

TEST_F(Bildmenue, BlackSheetIsQuestionedForEveryItem) {
    Chart().Zeichenflaeche().Hintergrund = RGB(0, 0, 0);
    for (int i : {1, 2, 3}) {
        gst.speicher.FormGST_Hide(true);
        Auftrag2D.BildAusgabeArt = 0;
        svc.msg.answers = {platform::vbCancel};
        mnuBild_Click(seite, i);
        ASSERT_EQ(svc.msg.shown.size(), 1u) << i;
        EXPECT_EQ(svc.msg.shown[0].text, SchwarzesBlattText);
        EXPECT_EQ(svc.msg.shown[0].title, "WARNUNG");
        EXPECT_EQ(svc.msg.shown[0].style, 49);
        EXPECT_EQ(gst.speicher.Seite(), 0) << i;
        EXPECT_EQ(Auftrag2D.BildAusgabeArt, 0);
        EXPECT_FALSE(gst.Sichtbar(Element::frHinweis));
        EXPECT_TRUE(Liste().empty());
        svc.msg.shown.clear();
        mnuBild_Click(seite, i);  // OK goes on
        EXPECT_EQ(gst.speicher.Seite(), 5) << i;
        EXPECT_EQ(Auftrag2D.BildAusgabeArt, i);
        svc.msg.shown.clear();
    }
    // Nearly black asks nothing.
    Chart().Zeichenflaeche().Hintergrund = RGB(1, 0, 0);
    mnuBild_Click(seite, 2);
    EXPECT_TRUE(svc.msg.shown.empty());
}

TEST_F(Bildmenue, PagePreparedForEachOutput) {
    mnuBild_Click(seite, 1);
    EXPECT_EQ(Liste(), (std::vector<std::string>{"Bitmap-Grafik", "Vektor-Grafik"}));
    EXPECT_EQ(Auswahl(), 1);
    EXPECT_EQ(Auftrag2D.BildFormat, 3);
    EXPECT_EQ(gst.Beschriftung(Element::fraPrintIt), "zur Zwischenablage");
    EXPECT_EQ(gst.Beschriftung(Element::Label45),
              "\nTesten Sie, ob die Vektor- oder die Bitmap-Kopie für Ihren Fall das bessere Ergebnis liefert.");
    EXPECT_TRUE(gst.Sichtbar(Element::frHinweis));
    EXPECT_EQ(gst.Lage(Element::frHinweis).Left, 240);
    EXPECT_EQ(gst.Lage(Element::frHinweis).Top, 880);
    EXPECT_EQ(gst.Lage(Element::frHinweis).Height, 2240);
    EXPECT_FALSE(gst.Sichtbar(Element::frPrintScaling));
    EXPECT_FALSE(gst.Sichtbar(Element::frPrintPos));
    EXPECT_TRUE(gst.Sichtbar(Element::frGraphFormat));
    EXPECT_EQ(gst.speicher.Abbruch(), gst::Schliessknopf::cmdPrintGST_Close);

    mnuBild_Click(seite, 2);
    mnuBild_Click(seite, 2);  // the same page again, no entry twice
    EXPECT_EQ(Liste(), (std::vector<std::string>{"Bitmap (.BMP)", "PNG-Bild (.PNG)", "SVG-Vektorgrafik (.SVG)",
                                                 "PDF-Dokument (.PDF)"}));
    EXPECT_EQ(Liste()[static_cast<size_t>(Auswahl())], "SVG-Vektorgrafik (.SVG)");
    EXPECT_EQ(Auftrag2D.BildFormat, 3);
    EXPECT_EQ(gst.Beschriftung(Element::fraPrintIt), "Bildfile schreiben");
    EXPECT_EQ(gst.Beschriftung(Element::Label45).rfind("Für evtl. weitere Bearbeitung", 0), 0u);

    mnuBild_Click(seite, 3);
    EXPECT_TRUE(Liste().empty());
    EXPECT_EQ(Auftrag2D.BildFormat, 1);
    EXPECT_EQ(Auftrag2D.BildAusgabeArt, 3);
    EXPECT_EQ(gst.Beschriftung(Element::fraPrintIt), "Drucken");
    EXPECT_FALSE(gst.Sichtbar(Element::frHinweis)) << "left hidden after the file page";
    EXPECT_FALSE(gst.Sichtbar(Element::frGraphFormat));
    EXPECT_TRUE(gst.Sichtbar(Element::frPrintScaling));
    EXPECT_TRUE(gst.Sichtbar(Element::frPrintPos));
    EXPECT_EQ(gst.speicher.Seite(), 5);
}

TEST_F(Bildmenue, FormatCodesOfTheEntries) {
    const std::pair<const char*, int> faelle[] = {{"Bitmap-Grafik", 1},   {"Vektor-Grafik", 3},
                                                  {"Bitmap (.BMP)", 1},   {"PNG-Bild (.PNG)", 1},
                                                  {"SVG-Vektorgrafik (.SVG)", 3}, {"PDF-Dokument (.PDF)", 3}};
    for (const auto& [eintrag, format] : faelle) EXPECT_EQ(BildFormatFuer(eintrag), format) << eintrag;
    EXPECT_EQ(BildFormatFuer("MetaFile (.WMF)"), std::nullopt);
}

TEST_F(Bildmenue, ClipboardAndFileTakeTheFormatChosen) {
    mnuBild_Click(seite, 1);
    gst.SetzeListe(gst::Liste::cmbGraphFormat, 0, 0);
    gst.cmdPrint_Click();
    EXPECT_FALSE(gst.speicher.Sichtbar());
    // Each file kind: its dialog, the chart's code and the name chosen.
    const std::tuple<int, const char*, const char*, int> arten[] = {
        {0, ".BMP", "Bitmap-file (*.BMP)|*.BMP", 1},
        {1, ".PNG", "PNG-Bild (*.PNG)|*.PNG", 1},
        {2, ".SVG", "SVG-Vektorgrafik (*.SVG)|*.SVG", 3},
        {3, ".PDF", "PDF-Dokument (*.PDF)|*.PDF", 3},
    };
    for (const auto& [eintrag, endung, filter, format] : arten) {
        mnuBild_Click(seite, 2);
        gst.SetzeListe(gst::Liste::cmbGraphFormat, 0, eintrag);
        svc.fileDialog.answers = {{false, "/tmp/bild" + std::string(endung), 1}};
        gst.cmdPrint_Click();
        const platform::FileDialogRequest& r = svc.fileDialog.requests.back();
        EXPECT_EQ(r.title, "Speichere Bild-File");
        EXPECT_TRUE(r.save && r.overwritePrompt);
        EXPECT_EQ(r.defaultExt, endung);
        EXPECT_EQ(r.filter, filter);
        EXPECT_EQ(seite.ausgaben.back(), "Datei /tmp/bild" + std::string(endung) + " " + std::to_string(format));
    }
    EXPECT_EQ(seite.ausgaben.front(), "Zwischenablage 1");
    // Cancelled: nothing written, nothing said.
    const size_t vorher = seite.ausgaben.size();
    gst.cmdPrint_Click();
    EXPECT_EQ(seite.ausgaben.size(), vorher);
    EXPECT_TRUE(svc.msg.shown.empty());
}

TEST_F(Bildmenue, FailedOutputShowsItsReason) {
    seite.ausgabe = platform::Ergebnis::Fehlschlag("Zugriff verweigert: /tmp/x.png");
    mnuBild_Click(seite, 2);
    svc.fileDialog.answers = {{false, "/tmp/x.png", 1}};
    gst.cmdPrint_Click();
    ASSERT_EQ(svc.msg.shown.size(), 1u);
    EXPECT_EQ(svc.msg.shown[0].title, "Ausgabe-Fehler");
    EXPECT_EQ(svc.msg.shown[0].text, "Zugriff verweigert: /tmp/x.png");
}

TEST_F(Bildmenue, PrinterPrintsAtThePlaceOfThePageWithItsScaling) {
    mnuBild_Click(seite, 3);
    platform::PrintDialogResult drucker;
    drucker.cancelled = false;
    drucker.printerName = "PDF";
    svc.printDialog.answers = {drucker, drucker};
    gst.cmdPrint_Click();
    ASSERT_EQ(svc.printDialog.requests.size(), 1u);
    EXPECT_TRUE(svc.printDialog.requests[0].defaultPrinter);
    // Presets: left and top 3 cm, 15 x 10 cm, width given.
    EXPECT_EQ(seite.ausgaben.back(), "Drucker PDF 1 2 1418 1418 8505 5670");
    gst.Waehle(gst::Option::optSM, 3);
    gst.SetzeText(gst::Feld::txtLeft_in_cm, 0, "0.5");
    gst.cmdPrint_Click();
    EXPECT_EQ(seite.ausgaben.back(), "Drucker PDF 1 3 0 1418 8505 5670");
    // No printer: the reason, nothing printed.
    platform::PrintDialogResult keiner;
    keiner.error = "Kein Drucker eingerichtet.";
    svc.printDialog.answers = {keiner};
    gst.cmdPrint_Click();
    EXPECT_EQ(seite.ausgaben.size(), 2u);
    ASSERT_EQ(svc.msg.shown.size(), 1u);
    EXPECT_EQ(svc.msg.shown[0].text, "Kein Drucker eingerichtet.");
}

}  // namespace
}  // namespace qirv
