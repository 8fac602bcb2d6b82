#include "diagram3d/bildausgabe3d.h"

#include <cmath>

#include "core/calcfault.h"
#include "core/numtext.h"

namespace qirv {
namespace {

constexpr double kTwipsProZentimeter = 567;
constexpr double kRandAbzug = 0.5;  // centimetres off each margin
constexpr double kMaxPixel = 2147483647.0;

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
        p.Format = BildBitmap3D;
    } else if (ziel == ZielZwischenablage) {
        p.Ueberschrift = "zur Zwischenablage";
        p.Formatwahl = true;
        p.Formate = Ablageliste();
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
    const auto& liste = eintraege == 2 ? Ablageliste() : Dateiliste();
    if (position < 0 || position >= static_cast<int>(liste.size())) return std::nullopt;
    return liste[static_cast<size_t>(position)].Format;
}

std::optional<Bilddateivorgabe> BilddateivorgabeFuer(int format) {
    switch (format) {
        case BildBitmap3D:
            return Bilddateivorgabe{".BMP", "Bitmap-file (*.BMP)|*.BMP", "*.BMP", BildBitmap3D};
        case BildPng3D:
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
        default:
            return {2, true, false};
    }
}

float TwipsProPixel(int dpi) { return dpi > 0 ? static_cast<float>(1440.0 / dpi) : 0.0f; }

double ZentimeterAusText(std::string_view text) { return Val(KommaZuPunkt(std::string(text))); }

std::optional<Drucklage3D> DrucklageAus(const Druckfelder3D& f, float tx, float ty, std::string* fehler) {
    const auto nein = [fehler](const char* grund) -> std::optional<Drucklage3D> {
        if (fehler) *fehler = grund;
        return std::nullopt;
    };
    if (!(tx > 0) || !(ty > 0)) return nein("Der Drucker meldet keine Auflösung.");
    double oben = 0, links = 0, breite = 0, hoehe = 0;
    try {
        oben = ZentimeterAusText(f.Oben);
        links = ZentimeterAusText(f.Links);
        breite = ZentimeterAusText(f.Breite);
        hoehe = ZentimeterAusText(f.Hoehe);
    } catch (const CalcFault&) {
        return nein("Die Maße des Ausdrucks sind zu groß.");
    }
    bool passt = true;
    // Each quotient as a 32-bit float, then whole pixels, halves to even.
    const auto pixel = [&passt](double cm, float twipsProPixel) {
        const float q = static_cast<float>(cm * kTwipsProZentimeter / twipsProPixel);
        if (!std::isfinite(q) || std::fabs(q) > kMaxPixel) {
            passt = false;
            return 0;
        }
        return static_cast<int>(std::nearbyint(q));
    };
    Drucklage3D l;
    l.Oben = pixel(oben - kRandAbzug, ty);
    l.Links = pixel(links - kRandAbzug, tx);
    l.Breite = pixel(breite, tx);
    l.Hoehe = pixel(hoehe, ty);
    if (!passt) return nein("Die Maße des Ausdrucks sind zu groß.");
    return l;
}

}  // namespace qirv
