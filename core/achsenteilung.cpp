#include "core/achsenteilung.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace qirv::skala {
namespace {

// Bounds beyond this are held here, so that widening and log10 stay finite.
constexpr double kGrenze = 1e300;

// The number texts follow no locale: the C library's printf and strtod would
// take the decimal sign of LC_NUMERIC, which Qt sets from the environment.
double Lese(const std::string& text) {
    double v = 0;
    const char* a = text.data();
    if (!text.empty() && text[0] == '+') ++a;
    std::from_chars(a, text.data() + text.size(), v);
    return v;
}

// m x 10^e correctly rounded (10^e itself is not exact for e < 0).
double MalZehnHoch(int m, int e) { return Lese(std::to_string(m) + "e" + std::to_string(e)); }

// The fewest decimals (0..15) that write `a` without loss at the size of `a`.
// A value below half a unit of the last decimal is not written by rounding it
// away: 1E-07 needs seven decimals, not none.
int NoetigeStellen(double a) {
    a = std::fabs(a);
    if (a == 0) return 0;
    for (int d = 0; d < 15; ++d) {
        const double s = a * MalZehnHoch(1, d);
        if (s >= 0.5 && std::fabs(s - std::round(s)) <= 1e-6 * std::max(1.0, s)) return d;
    }
    return 15;
}

std::string Fest(double v, int stellen) {
    char text[400];
    const auto [ende, ec] = std::to_chars(text, text + sizeof text, v, std::chars_format::fixed, stellen);
    std::string s(text, ec == std::errc() ? ende : text);
    // Trailing zeros go ("0.50" is "0.5", "1.0" is "1")
    if (s.find('.') != std::string::npos) {
        s.erase(s.find_last_not_of('0') + 1);
        if (s.back() == '.') s.pop_back();
    }
    // "-0": a rounded zero has no sign
    if (s == "-0") s = "0";
    return s;
}

// "1.5E+08" style: mantissa with `stellen` decimals, exponent with sign and two digits.
std::string Exponent(double v, int e, int stellen) {
    double m = v / MalZehnHoch(1, e);
    std::string mant = Fest(m, stellen);
    if (std::fabs(Lese(mant)) >= 10) {
        ++e;
        mant = Fest(v / MalZehnHoch(1, e), stellen);
    }
    char exp[16];
    std::snprintf(exp, sizeof exp, "E%c%02d", e < 0 ? '-' : '+', std::abs(e));
    return mant + exp;
}

}  // namespace

Spanne WirksameSpanne(double min, double max, bool log) {
    if (!std::isfinite(min) || !std::isfinite(max)) return log ? Spanne{1, 10} : Spanne{0, 1};
    min = std::clamp(min, -kGrenze, kGrenze);
    max = std::clamp(max, -kGrenze, kGrenze);
    if (min > max) std::swap(min, max);
    if (log) {
        if (max <= 0) return {1, 10};
        if (min <= 0) min = max / 1000;
        min = std::max(min, 1 / kGrenze);
        if (min == max) return {min / 10, max * 10};
        return {min, max};
    }
    if (min == max) {
        const double d = min == 0 ? 1 : std::fabs(min) * 0.1;
        return {min - d, max + d};
    }
    return {min, max};
}

double AutoAbstand(double w) {
    if (!(w > 0) || !std::isfinite(w)) return 1;
    const int e = static_cast<int>(std::floor(std::log10(w / 10)));
    for (int k = 0; k < 3; ++k)
        for (int m : {1, 2, 5}) {
            const double s = MalZehnHoch(m, e + k);
            if (w / s <= 10 * (1 + 1e-12)) return s;
        }
    return MalZehnHoch(1, e + 3);
}

double GroebererAbstand(double abstand) {
    if (!(abstand > 0) || !std::isfinite(abstand)) return 1;
    const int e = static_cast<int>(std::floor(std::log10(abstand)));
    for (int k = 0; k < 2; ++k)
        for (int m : {1, 2, 5}) {
            const double s = MalZehnHoch(m, e + k);
            if (s > abstand * (1 + 1e-9)) return s;
        }
    return MalZehnHoch(1, e + 2);
}

std::vector<double> Teilung(Spanne s, bool log, double abstand) {
    std::vector<double> werte;
    if (!(abstand > 0) || !std::isfinite(abstand)) return werte;
    if (!log) {
        const double k0 = std::ceil(s.Min / abstand - 1e-9);
        const double k1 = std::floor(s.Max / abstand + 1e-9);
        const double n = k1 - k0;
        if (!std::isfinite(n) || n < 0 || n > 2000) return werte;
        for (int i = 0; i <= static_cast<int>(n); ++i) werte.push_back((k0 + i) * abstand);
        return werte;
    }
    const double l0 = std::log10(s.Min), l1 = std::log10(s.Max);
    if (l1 - l0 > 2 || abstand > 1) {
        const double k0 = std::ceil(l0 / abstand - 1e-9);
        const double k1 = std::floor(l1 / abstand + 1e-9);
        if (k1 - k0 > 2000) return werte;
        for (double k = k0; k <= k1; ++k) werte.push_back(MalZehnHoch(1, static_cast<int>(k * abstand)));
        return werte;
    }
    // Within about two decades: 1, 2, 5 per decade, or every digit when those are too few.
    auto sammle = [&](std::initializer_list<int> ziffern) {
        werte.clear();
        for (int e = static_cast<int>(std::floor(l0)) - 1; e <= static_cast<int>(std::ceil(l1)); ++e)
            for (int m : ziffern) {
                const double v = MalZehnHoch(m, e);
                if (v >= s.Min * (1 - 1e-12) && v <= s.Max * (1 + 1e-12)) werte.push_back(v);
            }
    };
    sammle({1, 2, 5});
    if (werte.size() < 3) sammle({1, 2, 3, 4, 5, 6, 7, 8, 9});
    return werte;
}

std::string ZahlText(double wert, bool log, double abstand) {
    if (wert == 0) return "0";
    if (log) {
        const int e = static_cast<int>(std::floor(std::log10(std::fabs(wert)) + 1e-9));
        if (e > -5 && e < 8) return Fest(wert, std::max(0, NoetigeStellen(wert)));
        return Exponent(wert, e, NoetigeStellen(wert / MalZehnHoch(1, e)));
    }
    abstand = std::fabs(abstand);
    if (abstand >= 1e7 || abstand < 1e-5) {
        const int e = static_cast<int>(std::floor(std::log10(std::fabs(wert)) + 1e-12));
        return Exponent(wert, e, std::min(15, NoetigeStellen(abstand / MalZehnHoch(1, e))));
    }
    return Fest(wert, NoetigeStellen(abstand));
}

}  // namespace qirv::skala
