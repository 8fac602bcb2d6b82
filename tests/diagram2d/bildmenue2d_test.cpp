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

// Tests pick a menu item with mnuBild_Click on the inherited page, press the form's button through
// gst, and read the results from the form double, the dialog doubles in svc and the order in
// Auftrag2D.
class Bildmenue : public test::Fenster2DTest {
protected:
    void SetUp() override {
        Fenster2DTest::SetUp();
        // Gives the scaling frame a known place. Its left edge, 240, is also the Left that
        // PagePreparedForEachOutput expects of the hint frame.
        gst.speicher.SetzeLage(Element::frPrintScaling, {240, 400, 3600, 1500});
    }
    std::vector<std::string> Liste() const { return gst.Eintraege(gst::Liste::cmbGraphFormat, 0); }
    // Zero-based like the entries in Liste(), so it can index them directly.
    int Auswahl() const { return gst.Liste(gst::Liste::cmbGraphFormat, 0); }
    test::GestaltungAufnahme gst;
};

TEST_F(Bildmenue, BlackSheetIsQuestionedForEveryItem) {
    Chart().Zeichenflaeche().Hintergrund = RGB(0, 0, 0);
    for (int i : {1, 2, 3}) {
        // The round before left page 5 open and the format list set up. Without this reset and the
        // one of the order below, the checks for page 0, an empty list and BildAusgabeArt 0 could
        // not show that Cancel changes nothing.
        gst.speicher.FormGST_Hide(true);
        Auftrag2D.BildAusgabeArt = 0;
        // One answer for one question: the second click finds none queued and gets the double's
        // default, which lets the item go on.
        svc.msg.answers = {platform::vbCancel};
        mnuBild_Click(seite, i);
        ASSERT_EQ(svc.msg.shown.size(), 1u) << i;
        EXPECT_EQ(svc.msg.shown[0].text, SchwarzesBlattText);
        EXPECT_EQ(svc.msg.shown[0].title, "WARNUNG");
        // In the Visual Basic message box codes, 1 for the OK and Cancel buttons plus 48 for the
        // exclamation icon.
        EXPECT_EQ(svc.msg.shown[0].style, 49);
        EXPECT_EQ(gst.speicher.Seite(), 0) << i;
        EXPECT_EQ(Auftrag2D.BildAusgabeArt, 0);
        EXPECT_FALSE(gst.Sichtbar(Element::frHinweis));
        EXPECT_TRUE(Liste().empty());
        svc.msg.shown.clear();
        mnuBild_Click(seite, i);  // OK goes on
        EXPECT_EQ(gst.speicher.Seite(), 5) << i;
        EXPECT_EQ(Auftrag2D.BildAusgabeArt, i);
        // The click answered with OK asked its question too. If that stayed in the list, the next
        // round would count two messages instead of one.
        svc.msg.shown.clear();
    }
    // Nearly black asks nothing.
    Chart().Zeichenflaeche().Hintergrund = RGB(1, 0, 0);
    // One step of red is enough to skip the question, so it depends on exact black and not on a
    // dark range.
    mnuBild_Click(seite, 2);
    EXPECT_TRUE(svc.msg.shown.empty());
}

TEST_F(Bildmenue, PagePreparedForEachOutput) {
    mnuBild_Click(seite, 1);
    EXPECT_EQ(Liste(), (std::vector<std::string>{"Bitmap-Grafik", "Vektor-Grafik"}));
    EXPECT_EQ(Auswahl(), 1);
    // The format code is not the list index: entry 1 of these two gives 3, the same code that SVG
    // has at index 2 of the file list.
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
    // A search that may start only at position 0 finds the text there or not at all, so this
    // checks how the label begins and leaves its remainder open.
    EXPECT_EQ(gst.Beschriftung(Element::Label45).rfind("Für evtl. weitere Bearbeitung", 0), 0u);

    // The printer comes after the file page on purpose: list, hint and format frame are filled or
    // visible at this point and have to be taken back.
    mnuBild_Click(seite, 3);
    EXPECT_TRUE(Liste().empty());
    // With no list to choose from, the code is 1 and not the 3 left by the file page.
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
    // (entries in the list, entry chosen, BildFormat)
    const std::tuple<int, int, std::optional<int>> faelle[] = {
        {2, 0, 1}, {2, 1, 3}, {4, 0, 1}, {4, 1, 2}, {4, 2, 3}, {4, 3, 4}, {4, -1, std::nullopt}, {4, 4, std::nullopt},
        {2, 2, std::nullopt}};
    // The number of entries tells the two lists apart: index 1 means code 3 in a list of two but
    // code 2 in a list of four. An index of -1 or one equal to the count lies outside the list and
    // gives no code.
    for (const auto& [anzahl, eintrag, format] : faelle)
        EXPECT_EQ(BildFormatAusListe(anzahl, eintrag), format) << anzahl << " " << eintrag;
    // Choosing an entry runs the list's handler.
    mnuBild_Click(seite, 2);
    // The menu has just preset code 3, so a 2 can only come from the handler.
    gst.SetzeListe(gst::Liste::cmbGraphFormat, 0, 1);
    EXPECT_EQ(Auftrag2D.BildFormat, 2);
    mnuBild_Click(seite, 1);
    gst.SetzeListe(gst::Liste::cmbGraphFormat, 0, 0);
    EXPECT_EQ(Auftrag2D.BildFormat, 1);
    // The codes run from 1 to 4. The neighbours on both sides give a null pointer, which a caller
    // has to check for.
    EXPECT_EQ(BilddateiartFuer(0), nullptr);
    EXPECT_EQ(BilddateiartFuer(5), nullptr);
}

TEST_F(Bildmenue, ScalingOptionsSwitchTheSizeFields) {
    // The window's load chose "Vorgabe Breite".
    EXPECT_EQ(Auftrag2D.DruckSkalierung, 2);
    EXPECT_TRUE(gst.Freigegeben(Element::txtWidth_in_cm, 0));
    EXPECT_TRUE(gst.Freigegeben(Element::Label8, 0));
    EXPECT_FALSE(gst.Freigegeben(Element::txtHeight_in_cm, 0));
    EXPECT_FALSE(gst.Freigegeben(Element::Label9, 0));
    // The option's index and the scaling value are different numbers: index 3 sets 3, index 4 sets
    // 2.
    gst.Waehle(gst::Option::optSM, 3);
    EXPECT_EQ(Auftrag2D.DruckSkalierung, 3);
    EXPECT_FALSE(gst.Freigegeben(Element::txtWidth_in_cm, 0));
    EXPECT_FALSE(gst.Freigegeben(Element::Label8, 0));
    EXPECT_TRUE(gst.Freigegeben(Element::txtHeight_in_cm, 0));
    EXPECT_TRUE(gst.Freigegeben(Element::Label9, 0));
    // The handler is called directly with an index equal to a valid scaling value. DruckSkalierung
    // staying at 3 shows that the index is not simply copied.
    optSM_Click(gst, 2);  // any other index leaves everything
    EXPECT_EQ(Auftrag2D.DruckSkalierung, 3);
    EXPECT_TRUE(gst.Freigegeben(Element::txtHeight_in_cm, 0));
    gst.Waehle(gst::Option::optSM, 4);
    EXPECT_EQ(Auftrag2D.DruckSkalierung, 2);
    EXPECT_TRUE(gst.Freigegeben(Element::txtWidth_in_cm, 0));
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
        EXPECT_EQ(r.fileName, "*" + std::string(endung));
        EXPECT_TRUE(r.initDir.empty());
        // The last number is coarser than BildFormat: PNG has code 2 and PDF code 4, yet they are
        // written with 1 and 3. Within each pair only the file name differs.
        EXPECT_EQ(seite.ausgaben.back(), "Datei /tmp/bild" + std::string(endung) + " " + std::to_string(format));
    }
    EXPECT_EQ(seite.ausgaben.front(), "Zwischenablage 1");
    // Cancelled: nothing written, nothing said.
    const size_t vorher = seite.ausgaben.size();
    // Each queued answer has been used, so the dialog double reports a cancel. The order still
    // stands for a file, as no other menu item was chosen since.
    gst.cmdPrint_Click();
    EXPECT_EQ(seite.ausgaben.size(), vorher);
    EXPECT_TRUE(svc.msg.shown.empty());
}

TEST_F(Bildmenue, FailedOutputShowsItsReason) {
    // Sets the result the page returns for its next output; the reason has to reach the message
    // box unchanged.
    seite.ausgabe = platform::Ergebnis::Fehlschlag("Zugriff verweigert: /tmp/x.png");
    mnuBild_Click(seite, 2);
    svc.fileDialog.answers = {{false, "/tmp/x.png", 1}};
    gst.cmdPrint_Click();
    ASSERT_EQ(svc.msg.shown.size(), 1u);
    EXPECT_EQ(svc.msg.shown[0].title, "FEHLER");
    EXPECT_EQ(svc.msg.shown[0].style, platform::vbCritical);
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
    // Presets at 600 dpi: left and top 3 cm, 15 x 10 cm, width given; the
    // disabled height is passed too (2362.5 pixels halve to the even 2362).
    EXPECT_EQ(seite.ausgaben.back(), "Drucker PDF 1 2 591 591 3544 2362");
    gst.Waehle(gst::Option::optSM, 3);
    gst.SetzeText(gst::Feld::txtLeft_in_cm, 0, "0.5");
    gst.cmdPrint_Click();
    // At 600 dpi a centimetre counts 236.25 pixels, and margins are reduced by 0.5 cm first: left
    // 0.5 cm gives 0, top 3 cm gives 2.5 * 236.25 = 590.6, so 591. Sizes are not reduced: 15 *
    // 236.25 = 3543.75, so 3544.
    EXPECT_EQ(seite.ausgaben.back(), "Drucker PDF 1 3 0 591 3544 2362");
    // A comma is the decimal point ("2,5" cm is 472.5 pixels), leading blanks
    // are skipped, an empty box is 0 cm; other resolutions across and down.
    const std::pair<const char*, const char*> felder[] = {
        {"2,5", "Drucker PDF 1 3 472 591 3544 2362"}, {" 3", "Drucker PDF 1 3 591 591 3544 2362"},
        {"", "Drucker PDF 1 3 -118 591 3544 2362"}};
    for (const auto& [text, soll] : felder) {
        gst.SetzeText(gst::Feld::txtLeft_in_cm, 0, text);
        svc.printDialog.answers = {drucker};
        gst.cmdPrint_Click();
        // With the 0.5 cm taken off, "2,5" leaves 2 * 236.25 = 472.5, a half that goes to the even
        // 472. The empty box gives -0.5 * 236.25 = -118.1, and the negative margin is passed on as
        // -118.
        EXPECT_EQ(seite.ausgaben.back(), soll) << text;
    }
    // A box that is no number ("abc" was 0 cm, "2,5cm" 2 cm) is named before
    // any printer is asked for; nothing is printed.
    for (const auto& [text, meldung] : {std::pair{"abc", "\"abc\" im Feld \"Rand links\" ist keine Zahl."},
                                        std::pair{"2,5cm", "\"2,5cm\" im Feld \"Rand links\" ist keine Zahl."}}) {
        // Both counts are taken before the click, since outputs and requests of the earlier prints
        // are still in the lists.
        const size_t vorher = seite.ausgaben.size(), gefragt = svc.printDialog.requests.size();
        svc.msg.shown.clear();
        gst.SetzeText(gst::Feld::txtLeft_in_cm, 0, text);
        gst.cmdPrint_Click();
        EXPECT_EQ(seite.ausgaben.size(), vorher) << text;
        EXPECT_EQ(svc.printDialog.requests.size(), gefragt) << text;
        ASSERT_EQ(svc.msg.shown.size(), 1u);
        EXPECT_EQ(svc.msg.shown[0].text, meldung);
        EXPECT_EQ(svc.msg.shown[0].title, "EINGABE-FEHLER");
    }
    svc.msg.shown.clear();
    seite.druckerDpi = {300, 1200};
    // The box still holds "2,5cm", which would stop this print before the printer is asked for.
    gst.SetzeText(gst::Feld::txtLeft_in_cm, 0, "0.5");
    svc.printDialog.answers = {drucker};
    gst.cmdPrint_Click();
    // Across, 300 dpi make 118.125 pixels per cm: 15 cm are 1771.9, so 1772. Down, 1200 dpi make
    // 472.5: the top margin is 2.5 * 472.5 = 1181.25, so 1181, and 10 cm are 4725.
    EXPECT_EQ(seite.ausgaben.back(), "Drucker PDF 1 3 0 1181 1772 4725");
    const size_t gedruckt = seite.ausgaben.size();
    // A size beyond any printer: the reason, nothing printed.
    gst.SetzeText(gst::Feld::txtHeight_in_cm, 0, "1e300");
    svc.printDialog.answers = {drucker};
    gst.cmdPrint_Click();
    EXPECT_EQ(seite.ausgaben.size(), gedruckt);
    ASSERT_EQ(svc.msg.shown.size(), 1u);
    // "1e300" is a valid number and passes the check of the boxes, so the title is not
    // "EINGABE-FEHLER".
    EXPECT_EQ(svc.msg.shown[0].title, "FEHLER");
    svc.msg.shown.clear();
    // Restores a printable height, so that the next failure can only come from the printer dialog.
    gst.SetzeText(gst::Feld::txtHeight_in_cm, 0, " 10");
    // No printer: the reason, nothing printed.
    platform::PrintDialogResult keiner;
    // A dialog result carrying an error is reported, unlike the cancelled file dialog, which ends
    // in silence.
    keiner.error = "Kein Drucker eingerichtet.";
    svc.printDialog.answers = {keiner};
    gst.cmdPrint_Click();
    EXPECT_EQ(seite.ausgaben.size(), gedruckt);
    ASSERT_EQ(svc.msg.shown.size(), 1u);
    EXPECT_EQ(svc.msg.shown[0].text, "Kein Drucker eingerichtet.");
    EXPECT_EQ(svc.msg.shown[0].title, "FEHLER");
}

}  // namespace
}  // namespace qirv
