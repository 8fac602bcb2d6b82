/*
 * Turns four centimetre texts into a whole-pixel rectangle for the printer. The texts are checked
 * first, then read again, scaled through twips and rounded. A refusal gives no rectangle and hands
 * its reason to the caller's string, if there is one.
 */
#include "core/drucklage.h"

#include <cmath>

#include "core/zahleingabe.h"

namespace qirv {
namespace {

constexpr double kTwipsProZentimeter = 567;
constexpr double kRandAbzug = 0.5;  // centimetres off each margin
constexpr double kMaxPixel = 2147483647.0;

}  // namespace

// 360 dpi gives 4 twips per pixel. The 0 for an unusable dpi is what DrucklageAus refuses as a
// missing resolution.
float TwipsProPixel(int dpi) { return dpi > 0 ? static_cast<float>(1440.0 / dpi) : 0.0f; }

ZahlLesung ZentimeterAusText(std::string_view text) { return LiesZahl(text, LeeresFeld::Null); }

std::string DruckfelderFehler(const Druckfelder& f) {
    const std::pair<const std::string*, const char*> felder[] = {
        {&f.Oben, "Rand oben"}, {&f.Links, "Rand links"}, {&f.Breite, "Breite"}, {&f.Hoehe, "Höhe"}};
    for (const auto& [text, name] : felder)
        if (const ZahlLesung z = ZentimeterAusText(*text); !z) return ZahlFehlerText(*text, z.Grund, name);
    return {};
}

std::optional<Drucklage> DrucklageAus(const Druckfelder& f, float tx, float ty, std::string* fehler) {
    const auto nein = [fehler](const std::string& grund) -> std::optional<Drucklage> {
        if (fehler) *fehler = grund;
        return std::nullopt;
    };
    if (const std::string keineZahl = DruckfelderFehler(f); !keineZahl.empty()) return nein(keineZahl);
    if (!(tx > 0) || !(ty > 0)) return nein("Der Drucker meldet keine Auflösung.");
    const double oben = ZentimeterAusText(f.Oben).Wert, links = ZentimeterAusText(f.Links).Wert;
    const double breite = ZentimeterAusText(f.Breite).Wert, hoehe = ZentimeterAusText(f.Hoehe).Wert;
    bool passt = true;
    // Each quotient as a 32-bit float, then whole pixels, halves to even.
    const auto pixel = [&passt](double cm, float twipsProPixel) {
        // At 4 twips per pixel, a 2.5 cm margin less 0.5 gives 1134 / 4 = 283.5 and rounds to 284;
        // a 6 cm width gives 850.5 and rounds to 850.
        const float q = static_cast<float>(cm * kTwipsProZentimeter / twipsProPixel);
        // Must come before the cast, since converting a value outside the int range is undefined.
        if (!std::isfinite(q) || std::fabs(q) > kMaxPixel) {
            passt = false;
            return 0;
        }
        return static_cast<int>(std::nearbyint(q));
    };
    Drucklage l;
    // A margin under 0.5 cm, such as an empty box, gives a negative position.
    l.Oben = pixel(oben - kRandAbzug, ty);
    l.Links = pixel(links - kRandAbzug, tx);
    l.Breite = pixel(breite, tx);
    l.Hoehe = pixel(hoehe, ty);
    if (!passt) return nein("Die Maße des Ausdrucks sind zu groß.");
    return l;
}

}  // namespace qirv
