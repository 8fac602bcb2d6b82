#include "core/drucklage.h"

#include <cmath>

#include "core/calcfault.h"
#include "core/numtext.h"

namespace qirv {
namespace {

constexpr double kTwipsProZentimeter = 567;
constexpr double kRandAbzug = 0.5;  // centimetres off each margin
constexpr double kMaxPixel = 2147483647.0;

}  // namespace

float TwipsProPixel(int dpi) { return dpi > 0 ? static_cast<float>(1440.0 / dpi) : 0.0f; }

double ZentimeterAusText(std::string_view text) { return Val(KommaZuPunkt(std::string(text))); }

std::optional<Drucklage> DrucklageAus(const Druckfelder& f, float tx, float ty, std::string* fehler) {
    const auto nein = [fehler](const char* grund) -> std::optional<Drucklage> {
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
    Drucklage l;
    l.Oben = pixel(oben - kRandAbzug, ty);
    l.Links = pixel(links - kRandAbzug, tx);
    l.Breite = pixel(breite, tx);
    l.Hoehe = pixel(hoehe, ty);
    if (!passt) return nein("Die Maße des Ausdrucks sind zu groß.");
    return l;
}

}  // namespace qirv
