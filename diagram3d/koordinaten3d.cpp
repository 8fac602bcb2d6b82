#include "diagram3d/koordinaten3d.h"

#include <cctype>
#include <cmath>
#include <limits>
#include <optional>

#include "core/calcfault.h"
#include "core/numtext.h"

namespace qirv {
namespace {

// "inf", "infinity" or "nan" at the start of `t`, after an optional sign.
std::optional<double> Sonderwert(std::string_view t) {
    double vorzeichen = 1;
    if (!t.empty() && (t.front() == '+' || t.front() == '-')) {
        if (t.front() == '-') vorzeichen = -1;
        t.remove_prefix(1);
    }
    const auto beginnt = [t](std::string_view wort) {
        if (t.size() < wort.size()) return false;
        for (size_t i = 0; i < wort.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(t[i])) != wort[i]) return false;
        return true;
    };
    if (beginnt("inf")) return vorzeichen * std::numeric_limits<double>::infinity();
    if (beginnt("nan")) return std::numeric_limits<double>::quiet_NaN();
    return std::nullopt;
}

}  // namespace

Koordinatenfelder Koordinatentexte(const Bereich3DDaten& b) {
    return {Str(b.ymin), Str(b.ymax), Str(b.xmin), Str(b.xmax), Str(b.zmin), Str(b.zmax)};
}

double KoordinateAusText(std::string_view text) {
    std::string t = KommaZuPunkt(std::string(text));
    const size_t a = t.find_first_not_of(' ');
    if (a == std::string::npos) return 0;
    t.erase(0, a);
    if (const auto s = Sonderwert(t)) return *s;
    try {
        return Val(t);
    } catch (const CalcFault&) {
        // Val throws only for a magnitude beyond a double; its sign is the text's.
        return t.front() == '-' ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
    }
}

std::variant<Bereich3DDaten, std::string> PruefeKoordinaten(const Koordinatenfelder& felder,
                                                            const Bereich3DDaten& bisher) {
    std::array<float, 6> w{};
    bool endlich = true;
    for (size_t k = 0; k < felder.size(); ++k) {
        try {
            w[k] = chk::to_float(KoordinateAusText(felder[k]));
        } catch (const CalcFault&) {
            endlich = false;
        }
    }
    Bereich3DDaten b = bisher;
    b.ymin = w[0], b.ymax = w[1], b.xmin = w[2], b.xmax = w[3], b.zmin = w[4], b.zmax = w[5];
    if (!endlich || b.xmin < 0 || b.ymin < 0) return std::string(UnzulaessigerWertText);
    if (!(b.xmin < b.xmax && b.ymin < b.ymax && b.zmin < b.zmax)) return std::string(GrenzenFolgeText);
    return b;
}

}  // namespace qirv
