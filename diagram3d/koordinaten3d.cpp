/*
 * Converts between the six box texts and the axis ranges. KoordinatenfeldOhneZahl finds a box to
 * refuse and KoordinatenFehlerText words the reason, while PruefeKoordinaten converts all six and
 * then checks them against each other.
 */
#include "diagram3d/koordinaten3d.h"

#include <cmath>
#include <limits>
#include <optional>

#include "core/calcfault.h"
#include "core/numtext.h"
#include "core/zahleingabe.h"

namespace qirv {

Koordinatenfelder Koordinatentexte(const Bereich3DDaten& b) {
    // The same order as w[0] to w[5] in PruefeKoordinaten; change both together.
    return {Str(b.ymin), Str(b.ymax), Str(b.xmin), Str(b.xmax), Str(b.zmin), Str(b.zmax)};
}

double KoordinateAusText(std::string_view text) {
    const ZahlLesung z = LiesZahl(text, LeeresFeld::Null);
    if (z) return z.Wert;
    if (z.Grund != ZahlGrund::Bereich) return std::numeric_limits<double>::quiet_NaN();
    // Beyond the range of a double: infinite, with the text's sign.
    const size_t a = text.find_first_not_of(" \t\r\n");
    // The sign is looked for behind leading blanks, so " -1e999" becomes minus infinity.
    return a != std::string_view::npos && text[a] == '-' ? -HUGE_VAL : HUGE_VAL;
}

namespace {
// A box's number as the ranges store it: a 32-bit float; an emptied box is 0.
ZahlLesung Koordinatenlesung(std::string_view text) {
    return LiesZahl(text, LeeresFeld::Null, Zahlspeicher::Bit32);
}
}  // namespace

int KoordinatenfeldOhneZahl(const Koordinatenfelder& felder) {
    for (size_t k = 0; k < felder.size(); ++k)
        if (!Koordinatenlesung(felder[k])) return static_cast<int>(k);
    return -1;
}

std::string KoordinatenFehlerText(const Koordinatenfelder& felder, int k) {
    const std::string& text = felder[static_cast<size_t>(k)];
    // Reads the text again for its reason. k must be a box index from 0 to 5, not the -1 that
    // means no bad box.
    return ZahlFehlerText(text, Koordinatenlesung(text).Grund, KoordinatenNamen3D[k]);
}

std::variant<Bereich3DDaten, std::string> PruefeKoordinaten(const Koordinatenfelder& felder,
                                                            const Bereich3DDaten& bisher) {
    std::array<float, 6> w{};
    bool endlich = true;
    for (size_t k = 0; k < felder.size(); ++k) {
        try {
            w[k] = chk::to_float(KoordinateAusText(felder[k]));
        } catch (const CalcFault&) {
            // w[k] stays 0, which could pass the checks below, so the flag has to carry the
            // failure.
            endlich = false;
        }
    }
    Bereich3DDaten b = bisher;
    b.ymin = w[0], b.ymax = w[1], b.xmin = w[2], b.xmax = w[3], b.zmin = w[4], b.zmax = w[5];
    // Tested before the order of the limits: y from -1 to -2 gives this text, not
    // GrenzenFolgeText.
    if (!endlich || b.xmin < 0 || b.ymin < 0) return std::string(UnzulaessigerWertText);
    // Equal limits fail too, even when only rounding makes them equal: 1 and 1.00000001 are the
    // same float.
    if (!(b.xmin < b.xmax && b.ymin < b.ymax && b.zmin < b.zmax)) return std::string(GrenzenFolgeText);
    return b;
}

}  // namespace qirv
