/*
 * Brings the chart to the clipboard, a picture file or the printer in two steps. mnuBild_Click
 * stores the kind of output in Auftrag2D and sets up the print page as BildseiteFuer describes it;
 * BildAusgeben later reads that kind back and runs the matching output. Format and print scaling
 * also travel through Auftrag2D, so the page must be prepared before anything is put out. The
 * chart's own output results go through Melde, which shows a box only on failure.
 */
#include "diagram2d/bildmenue2d.h"

#include <iterator>

#include "core/drucklage.h"
#include "core/helpers.h"
#include "diagram2d/graph2d.h"
#include "diagram2d/versuche.h"
#include "platform/services.h"

namespace qirv {
namespace {

using gst::Element;

void Melde(const platform::Ergebnis& e) {
    if (!e) platform::MsgBox(e.Fehler, platform::vbCritical, AusgabeFehlerTitel2D);
}

void InDatei(Diagramm2DSeite& s) {
    const Bilddateiart2D* art = BilddateiartFuer(Auftrag2D.BildFormat);
    platform::FileDialogRequest req;
    req.save = true;
    req.title = "Speichere Bild-File";
    req.overwritePrompt = true;
    if (art) {
        req.defaultExt = art->Endung;
        req.filter = art->Filter;
        req.fileName = art->Dateiname;
    }
    const platform::FileDialogResult r = platform::Svc().fileDialog->Show(req);
    if (r.cancelled || DateiNameAusPfad(r.path).empty()) return;
    // Without a known kind the chart takes the picture by the name's ending.
    Melde(s.BildInDatei(r.path, art ? art->Format : BildBitmap2D));
}

void ZumDrucker(Diagramm2DSeite& s, const Gestaltungsdialog& gst) {
    const Druckfelder felder{gst.Text(gst::Feld::txtTop_in_cm, 0), gst.Text(gst::Feld::txtLeft_in_cm, 0),
                             gst.Text(gst::Feld::txtWidth_in_cm, 0), gst.Text(gst::Feld::txtHeight_in_cm, 0)};
    // A box that is no number is named before any printer is asked for.
    if (const std::string keineZahl = DruckfelderFehler(felder); !keineZahl.empty()) {
        platform::MsgBox(keineZahl, platform::vbCritical, ZahlFehlerTitel);
        return;
    }
    platform::PrintDialogRequest req;
    req.defaultPrinter = true;
    const platform::PrintDialogResult wahl = platform::Svc().printDialog->Show(req);
    if (!wahl.error.empty()) {
        platform::MsgBox(wahl.error, platform::vbCritical, AusgabeFehlerTitel2D);
        return;
    }
    if (wahl.cancelled) return;
    const auto [dpiX, dpiY] = s.DruckerAufloesung(wahl);
    std::string fehler;
    // The boxes hold centimetres; the twips per pixel turn them into printer pixels. The
    // resolution belongs to the chosen printer, so this can only follow the print dialog.
    const std::optional<Drucklage> lage = DrucklageAus(felder, TwipsProPixel(dpiX), TwipsProPixel(dpiY), &fehler);
    if (!lage) {
        platform::MsgBox(fehler, platform::vbCritical, AusgabeFehlerTitel2D);
        return;
    }
    Melde(s.BildDrucken(wahl, Auftrag2D.BildFormat, Auftrag2D.DruckSkalierung, *lage));
}

}  // namespace

// Every index other than 1 and 3 gets the file page, while BildAusgeben writes a file for 2 alone.
Bildseite2D BildseiteFuer(int index) {
    Bildseite2D b;
    if (index == 3) {
        b.Titel = "Drucken";
        b.Druckfelder = true;
        b.Format = BildBitmap2D;
    } else if (index == 1) {
        b.Titel = "zur Zwischenablage";
        b.Hinweis = true;
        b.HinweisText =
            "\nTesten Sie, ob die Vektor- oder die Bitmap-Kopie für Ihren Fall das bessere Ergebnis liefert.";
        b.Formatliste = true;
        b.Eintraege = {"Bitmap-Grafik", "Vektor-Grafik"};
        b.Auswahl = 1;
    } else {
        b.Titel = "Bildfile schreiben";
        b.Hinweis = true;
        b.HinweisText =
            "Für evtl. weitere Bearbeitung eines Diagramms (zusätzl. Texte, Einfärbungen, etc.) => "
            "Open-Source-Progr. Inkscape verwenden\n";
        b.Formatliste = true;
        for (const Bilddateiart2D& a : Bilddateiarten2D) b.Eintraege.push_back(a.Eintrag);
        // Counted from 0, so 2 preselects the third file kind, SVG; on the clipboard page 1 is the
        // second entry, the vector copy.
        b.Auswahl = 2;
    }
    return b;
}

const Bilddateiart2D* BilddateiartFuer(int bildFormat) {
    // The codes count from 1: 4 gives the last element, 0 and 5 give null, which InDatei answers
    // with a dialog without proposals.
    if (bildFormat < 1 || bildFormat > static_cast<int>(std::size(Bilddateiarten2D))) return nullptr;
    return &Bilddateiarten2D[bildFormat - 1];
}

std::optional<int> BildFormatAusListe(int eintraege, int index) {
    if (index < 0 || index >= eintraege) return std::nullopt;
    // The list's length tells the two lists apart, so a file list of exactly two entries would be
    // taken for the clipboard's. The same number also differs in meaning: 3 from the clipboard
    // list is the chart's vector code, 3 from the file list is the place of SVG, which
    // BilddateiartFuer turns into a format code.
    if (eintraege == 2) return index == 0 ? BildBitmap2D : BildVektor2D;
    return index + 1;
}

void optSM_Click(Gestaltungsdialog& gst, int index) {
    if (index != 3 && index != 4) return;
    const bool breite = index == 4;
    Auftrag2D.DruckSkalierung = breite ? 2 : 3;
    gst.SetzeFreigabe(Element::Label8, 0, breite);
    gst.SetzeFreigabe(Element::txtWidth_in_cm, 0, breite);
    gst.SetzeFreigabe(Element::Label9, 0, !breite);
    gst.SetzeFreigabe(Element::txtHeight_in_cm, 0, !breite);
}

void mnuBild_Click(Diagramm2DSeite& s, int index) {
    Gestaltungsdialog& gst = Gestaltung2D();
    gst.SetzeSichtbar(Element::frHinweis, false);
    platform::TwipsRect hinweis = gst.Lage(Element::frHinweis);
    hinweis.Top = 880;
    hinweis.Height = 2240;
    gst.SetzeLage(Element::frHinweis, hinweis);
    // Emptied before the entries are added, or they would pile up with each opening. This also
    // precedes the question below, so Cancel leaves the list empty and the hint hidden.
    gst.LeereListe(gst::Liste::cmbGraphFormat, 0);
    // Only the low 24 bits, the colour itself, decide whether the sheet is black.
    if ((s.Chart().Zeichenflaeche().Hintergrund & 0xFFFFFF) == 0 &&
        platform::MsgBox(SchwarzesBlattText, platform::vbOKCancel + platform::vbExclamation, "WARNUNG") ==
            platform::vbCancel)
        return;
    Auftrag2D.BildAusgabeArt = index;
    const Bildseite2D b = BildseiteFuer(index);
    for (const std::string& e : b.Eintraege) gst.FuegeEintragHinzu(gst::Liste::cmbGraphFormat, 0, e);
    if (b.Auswahl >= 0) gst.SetzeListe(gst::Liste::cmbGraphFormat, 0, b.Auswahl);
    if (b.Hinweis) {
        gst.SetzeSichtbar(Element::frHinweis, true);
        // The rectangle still carries the Top and Height set above; only Left is taken from the
        // scaling frame.
        hinweis.Left = gst.Lage(Element::frPrintScaling).Left;
        gst.SetzeLage(Element::frHinweis, hinweis);
        gst.SetzeBeschriftung(Element::Label45, b.HinweisText);
    }
    gst.SetzeSichtbar(Element::frPrintScaling, b.Druckfelder);
    gst.SetzeSichtbar(Element::frPrintPos, b.Druckfelder);
    gst.SetzeSichtbar(Element::frGraphFormat, b.Formatliste);
    gst.SetzeBeschriftung(Element::fraPrintIt, b.Titel);
    // Only the printer page brings a format of its own, because it shows no list to choose one
    // from.
    if (b.Format) Auftrag2D.BildFormat = *b.Format;
    gst.FormGST_Show(5);
    gst.SetzeAbbruch(gst::Schliessknopf::cmdPrintGST_Close);
}

void BildAusgeben(Diagramm2DSeite& s, Gestaltungsdialog& gst) {
    // ZumDrucker reads the position and size boxes after this, so hiding the dialog must keep
    // their texts.
    gst.FormGST_Hide(true);
    switch (Auftrag2D.BildAusgabeArt) {
        case 1: Melde(s.BildInZwischenablage(Auftrag2D.BildFormat)); break;
        case 2: InDatei(s); break;
        case 3: ZumDrucker(s, gst); break;
        default: break;
    }
}

}  // namespace qirv
