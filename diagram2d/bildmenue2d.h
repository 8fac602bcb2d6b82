#pragma once
// The picture menu "  &Bild ..." of the 2D diagram window: an item prepares the
// design dialog's print page for the clipboard, a picture file or the printer
// and opens it; the page's "Ausführen" puts the chart out (BildAusgeben).
//
// The chart writes no metafiles: the file list offers BMP and PNG bitmaps, SVG
// and PDF vector pictures; the clipboard's vector copy is an SVG beside the bitmap.
#include <optional>
#include <string>
#include <vector>

#include "diagram2d/gestaltung2d.h"
#include "diagram2d/seite2d.h"

namespace qirv {

inline constexpr const char* SchwarzesBlattText =
    "Sie haben ein schwarzes Zeichenblatt gewählt.\n\nWollen Sie das wirklich so drucken?";

// Picture format codes of the chart: bitmap, and the vector code.
inline constexpr int BildBitmap2D = 1;
inline constexpr int BildVektor2D = 3;

// A picture file kind of the file list: its entry, the chart's format code and
// what the save dialog proposes. BildFormat holds its place in the list plus one.
struct Bilddateiart2D {
    const char* Eintrag;
    int Format;
    const char* Endung;
    const char* Filter;
    const char* Dateiname;
};
inline constexpr Bilddateiart2D Bilddateiarten2D[] = {
    {"Bitmap (.BMP)", BildBitmap2D, ".BMP", "Bitmap-file (*.BMP)|*.BMP", "*.BMP"},
    {"PNG-Bild (.PNG)", BildBitmap2D, ".PNG", "PNG-Bild (*.PNG)|*.PNG", "*.PNG"},
    {"SVG-Vektorgrafik (.SVG)", BildVektor2D, ".SVG", "SVG-Vektorgrafik (*.SVG)|*.SVG", "*.SVG"},
    {"PDF-Dokument (.PDF)", BildVektor2D, ".PDF", "PDF-Dokument (*.PDF)|*.PDF", "*.PDF"},
};
// The file kind of a BildFormat code of the file list (1 to 4), none else.
const Bilddateiart2D* BilddateiartFuer(int bildFormat);

// The title of the box that tells why a picture or a curve could not be put out.
inline constexpr const char* AusgabeFehlerTitel2D = "FEHLER";

// How the print page looks for an item of the menu (1 clipboard, 2 picture
// file, 3 printer).
struct Bildseite2D {
    std::string Titel;                   // caption of fraPrintIt
    bool Hinweis = false;                // the hint frame, at the left of frPrintScaling
    std::string HinweisText;             // Label45
    bool Druckfelder = false;            // frPrintScaling and frPrintPos
    bool Formatliste = false;            // frGraphFormat
    std::vector<std::string> Eintraege;  // of cmbGraphFormat
    int Auswahl = -1;                    // the entry selected
    std::optional<int> Format;           // BildFormat without a list
};
Bildseite2D BildseiteFuer(int index);

// cmbGraphFormat_Click: BildFormat for entry `index` of a list of `eintraege`
// entries. The clipboard's two give 1 and 3, the file list 1 to 4; none for
// no entry.
std::optional<int> BildFormatAusListe(int eintraege, int index);

// optSM_Click: "Vorgabe Breite" (4) sets Auftrag2D.DruckSkalierung to 2 and
// enables the width, "Vorgabe Höhe" (3) sets 3 and enables the height; the
// other field is disabled. Any other index changes nothing.
void optSM_Click(Gestaltungsdialog& gst, int index);

// mnuBild_Click: a black drawing sheet is questioned first (Cancel: no page);
// then Auftrag2D.BildAusgabeArt, the print page and the page shown.
void mnuBild_Click(Diagramm2DSeite& s, int index);

// "Ausführen" of the print page (cmdPrint_Click): hides the dialog and puts
// the chart out as Auftrag2D says: clipboard, picture file (the save dialog by
// BildFormat), or the default printer at the page's place in cm (printer pixels
// by the printer's resolution). A cancelled dialog ends it silently; a failed
// output shows its reason in a box titled "FEHLER".
void BildAusgeben(Diagramm2DSeite& s, Gestaltungsdialog& gst);

}  // namespace qirv
