/*
 * Holds the fixed choices of the picture output panel as tables and switches. A target gives the
 * panel's set-up, a position in its format list gives a format code, and that code gives the file
 * dialog's presets with the code the chart writes with. No state is kept apart from the two
 * constant lists.
 */
#include "diagram3d/bildausgabe3d.h"

namespace qirv {
namespace {

// The order matters: Vorwahl and FormatAusListe address entries by position.
const std::vector<Formateintrag3D>& Ablageliste() {
    static const std::vector<Formateintrag3D> liste{{"Bitmap-Grafik", BildBitmap3D}, {"Vektor-Grafik", BildVektor3D}};
    return liste;
}

const std::vector<Formateintrag3D>& Dateiliste() {
    static const std::vector<Formateintrag3D> liste{{"Bitmap (.BMP)", BildBitmap3D},
                                                    {"PNG-Bild (.PNG)", BildPng3D},
                                                    {"SVG-Vektorgrafik (.SVG)", BildVektor3D},
                                                    {"PDF-Dokument (.PDF)", BildPdf3D}};
    return liste;
}

}  // namespace

Ausgabepanel3D AusgabepanelFuer(int ziel) {
    Ausgabepanel3D p;
    p.Knopf = "Ausführen";
    if (ziel == ZielDrucker) {
        p.Ueberschrift = "Drucken";
        p.Knopf = "zum Drucker";
        p.Druckwahl = true;
        // The printer route has no list to choose from, so the code is set directly and Vorwahl
        // stays -1.
        p.Format = BildBitmap3D;
    } else if (ziel == ZielZwischenablage) {
        p.Ueberschrift = "zur Zwischenablage";
        p.Formatwahl = true;
        p.Formate = Ablageliste();
        // Position 1 is "Vektor-Grafik"; in the file list below, position 2 is SVG.
        p.Vorwahl = 1;
    } else {
        p.Ueberschrift = "Bildfile schreiben";
        p.Formatwahl = true;
        p.Formate = Dateiliste();
        p.Vorwahl = 2;
    }
    return p;
}

std::optional<int> FormatAusListe(int eintraege, int position) {
    // The length alone tells the lists apart: position 1 gives code 3 with two entries but 11 with
    // four. A third clipboard entry would select the file list.
    const auto& liste = eintraege == 2 ? Ablageliste() : Dateiliste();
    if (position < 0 || position >= static_cast<int>(liste.size())) return std::nullopt;
    return liste[static_cast<size_t>(position)].Format;
}

std::optional<Bilddateivorgabe> BilddateivorgabeFuer(int format) {
    switch (format) {
        case BildBitmap3D:
            return Bilddateivorgabe{".BMP", "Bitmap-file (*.BMP)|*.BMP", "*.BMP", BildBitmap3D};
        case BildPng3D:
            // The file is named .PNG, but the chart gets code 1; PDF likewise turns from 13 into
            // 3.
            return Bilddateivorgabe{".PNG", "PNG-Bild (*.PNG)|*.PNG", "*.PNG", BildBitmap3D};
        case BildVektor3D:
            return Bilddateivorgabe{".SVG", "SVG-Vektorgrafik (*.SVG)|*.SVG", "*.SVG", BildVektor3D};
        case BildPdf3D:
            return Bilddateivorgabe{".PDF", "PDF-Dokument (*.PDF)|*.PDF", "*.PDF", BildVektor3D};
        default:
            return std::nullopt;
    }
}

Druckskalierung3D DruckskalierungFuer(int index) {
    switch (index) {
        case 2:
            return {5, false, false};
        case 3:
            return {3, false, true};
        // Covers option 4, the start value, and any other index: the width box is needed.
        default:
            return {2, true, false};
    }
}

}  // namespace qirv
