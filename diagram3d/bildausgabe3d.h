#pragma once
// The picture output panel of the 3D window (fraPrintIt): what each route of
// the menu "&Bild..." shows, the format lists and the codes they give the
// chart's output, the file dialog's presets per format, the printer's scaling
// options, and the print layout from centimetres to printer pixels.
//
// Picture files are BMP or PNG bitmaps and SVG or PDF vector pictures (the
// chart's output writes PNG for a name ending ".png" and PDF for ".pdf"); the
// clipboard takes a bitmap, or for "Vektor-Grafik" an SVG beside it.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/drucklage.h"

namespace qirv {

enum Bildziel3D : int { ZielZwischenablage = 1, ZielBilddatei = 2, ZielDrucker = 3 };

// Format codes: the chart's own (1 bitmap, 3 vector), and two that name the
// file differently and turn into 1 and 3 before output.
inline constexpr int BildBitmap3D = 1;
inline constexpr int BildVektor3D = 3;
inline constexpr int BildPng3D = 11;
inline constexpr int BildPdf3D = 13;

struct Formateintrag3D {
    std::string Text;
    int Format = 0;
    bool operator==(const Formateintrag3D&) const = default;
};

// What choosing a route sets up on the panel.
struct Ausgabepanel3D {
    std::string Ueberschrift;  // the panel's caption
    std::string Knopf;         // caption of cmdPrint
    bool Formatwahl = false;   // frGraphFormat shown
    bool Druckwahl = false;    // frPrintScaling and frPrintPos shown
    std::vector<Formateintrag3D> Formate;
    int Vorwahl = -1;  // the entry selected (running the list's handler)
    int Format = 0;    // the format code set directly (printer)
};
Ausgabepanel3D AusgabepanelFuer(int ziel);

// The code of the entry at `position` of a format list of `eintraege`
// entries: two entries are the clipboard list, any other count the file list.
// None for a position outside the list.
std::optional<int> FormatAusListe(int eintraege, int position);

// The Save As dialog's presets for a picture file, and the code the chart
// writes with. None for a code that is no file format.
struct Bilddateivorgabe {
    std::string Endung;  // ".SVG"
    std::string Filter;  // "SVG-Vektorgrafik (*.SVG)|*.SVG"
    std::string Name;    // "*.SVG"
    int Format = 0;
};
std::optional<Bilddateivorgabe> BilddateivorgabeFuer(int format);
inline constexpr const char* BilddateiTitel = "Speichere Bild-File";
// The title of the box that says why an output failed.
inline constexpr const char* AusgabeFehlerTitel3D = "Ausgabe-Fehler";

// Printer scaling by the option optSM(index), 2 to 4: the chart's code and
// the size boxes it needs.
struct Druckskalierung3D {
    int Code = 0;
    bool Breite = false, Hoehe = false;
    bool operator==(const Druckskalierung3D&) const = default;
};
Druckskalierung3D DruckskalierungFuer(int index);
inline constexpr int StartSkalierungIndex = 4;  // "Vorgabe Breite"

// The print layout from the four centimetre boxes (core/drucklage.h).
using Drucklage3D = Drucklage;
using Druckfelder3D = Druckfelder;

}  // namespace qirv
