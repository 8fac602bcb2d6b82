#include "diagram2d/bildmenue2d.h"

#include <cmath>

#include "core/numtext.h"
#include "diagram2d/graph2d.h"
#include "diagram2d/versuche.h"
#include "platform/services.h"

namespace qirv {
namespace {

using gst::Element;

constexpr const char* AusgabeFehlerTitel = "Ausgabe-Fehler";
// Printer scaling codes of the chart: width given, height given, the whole page.
constexpr int DruckBreite = 2, DruckHoehe = 3, DruckSeite = 5;
constexpr int TwipsProCm = 567;

int Twips(double cm) { return static_cast<int>(std::lround(cm * TwipsProCm)); }

double Zentimeter(const Gestaltungsdialog& gst, gst::Feld feld) {
    try {
        return Val(gst.Text(feld, 0));
    } catch (const std::exception&) {
        return 0;
    }
}

void Melde(const platform::Ergebnis& e) {
    if (!e) platform::MsgBox(e.Fehler, platform::vbCritical, AusgabeFehlerTitel);
}

void InDatei(Diagramm2DSeite& s, const Gestaltungsdialog& gst) {
    // The kind selected in the file list; the format code alone cannot tell BMP from PNG.
    const std::vector<std::string> e = gst.Eintraege(gst::Liste::cmbGraphFormat, 0);
    const int wahl = gst.Liste(gst::Liste::cmbGraphFormat, 0);
    const Bilddateiart2D* art = &Bilddateiarten2D[2];
    if (wahl >= 0 && wahl < static_cast<int>(e.size()))
        for (const Bilddateiart2D& a : Bilddateiarten2D)
            if (e[static_cast<size_t>(wahl)] == a.Eintrag) art = &a;
    platform::FileDialogRequest req;
    req.save = true;
    req.title = "Speichere Bild-File";
    req.overwritePrompt = true;
    req.defaultExt = art->Endung;
    req.filter = art->Filter;
    const platform::FileDialogResult r = platform::Svc().fileDialog->Show(req);
    if (r.cancelled || r.path.empty()) return;
    Melde(s.BildInDatei(r.path, art->Format));
}

void ZumDrucker(Diagramm2DSeite& s, const Gestaltungsdialog& gst) {
    platform::PrintDialogRequest req;
    req.defaultPrinter = true;
    const platform::PrintDialogResult wahl = platform::Svc().printDialog->Show(req);
    if (!wahl.error.empty()) {
        platform::MsgBox(wahl.error, platform::vbCritical, AusgabeFehlerTitel);
        return;
    }
    if (wahl.cancelled) return;
    const int option = gst.Gewaehlt(gst::Option::optSM);
    const int skalierung = option == 4 ? DruckBreite : option == 3 ? DruckHoehe : DruckSeite;
    // The page's place counts from half a centimetre in from the paper's edge.
    const platform::TwipsRect lage{Twips(Zentimeter(gst, gst::Feld::txtLeft_in_cm) - 0.5),
                                   Twips(Zentimeter(gst, gst::Feld::txtTop_in_cm) - 0.5),
                                   Twips(Zentimeter(gst, gst::Feld::txtWidth_in_cm)),
                                   Twips(Zentimeter(gst, gst::Feld::txtHeight_in_cm))};
    Melde(s.BildDrucken(wahl, Auftrag2D.BildFormat, skalierung, lage));
}

}  // namespace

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
        b.Auswahl = 2;
    }
    return b;
}

std::optional<int> BildFormatFuer(const std::string& eintrag) {
    if (eintrag == "Bitmap-Grafik") return BildBitmap2D;
    if (eintrag == "Vektor-Grafik") return BildVektor2D;
    for (const Bilddateiart2D& a : Bilddateiarten2D)
        if (eintrag == a.Eintrag) return a.Format;
    return std::nullopt;
}

void mnuBild_Click(Diagramm2DSeite& s, int index) {
    Gestaltungsdialog& gst = Gestaltung2D();
    gst.SetzeSichtbar(Element::frHinweis, false);
    platform::TwipsRect hinweis = gst.Lage(Element::frHinweis);
    hinweis.Top = 880;
    hinweis.Height = 2240;
    gst.SetzeLage(Element::frHinweis, hinweis);
    gst.LeereListe(gst::Liste::cmbGraphFormat, 0);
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
        hinweis.Left = gst.Lage(Element::frPrintScaling).Left;
        gst.SetzeLage(Element::frHinweis, hinweis);
        gst.SetzeBeschriftung(Element::Label45, b.HinweisText);
    }
    gst.SetzeSichtbar(Element::frPrintScaling, b.Druckfelder);
    gst.SetzeSichtbar(Element::frPrintPos, b.Druckfelder);
    gst.SetzeSichtbar(Element::frGraphFormat, b.Formatliste);
    gst.SetzeBeschriftung(Element::fraPrintIt, b.Titel);
    if (b.Format) Auftrag2D.BildFormat = *b.Format;
    gst.FormGST_Show(5);
    gst.SetzeAbbruch(gst::Schliessknopf::cmdPrintGST_Close);
}

void BildAusgeben(Diagramm2DSeite& s, Gestaltungsdialog& gst) {
    gst.FormGST_Hide(true);
    switch (Auftrag2D.BildAusgabeArt) {
        case 1: Melde(s.BildInZwischenablage(Auftrag2D.BildFormat)); break;
        case 2: InDatei(s, gst); break;
        case 3: ZumDrucker(s, gst); break;
        default: break;
    }
}

}  // namespace qirv
