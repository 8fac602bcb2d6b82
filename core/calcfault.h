#pragma once
// Run-time failure policy of the numeric core.
//
// The numeric routines of the program were designed around a runtime that raises
// an error on division by zero, overflow, a negative radicand, the logarithm of a
// non-positive number or a negative base under a fractional power. C++ silently
// produces inf/NaN instead. Therefore every operation that can fail in that way
// goes through the checked helpers below, which throw CalcFault. A routine that
// "handles its own failures" catches CalcFault at exactly the place where it
// does so and turns it into its error flag; everything else lets the exception
// travel to the caller. No NaN or infinity may leave a routine as a valid result:
// `chk::fin` guards results computed with plain arithmetic.
#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>

namespace qirv {

class CalcFault : public std::runtime_error {
public:
    enum class Art { DivisionDurchNull, Ueberlauf, UngueltigesArgument };
    CalcFault(Art art, const char* what) : std::runtime_error(what), art_(art) {}
    Art art() const { return art_; }

private:
    Art art_;
};

// The description of a fault as the program's messages give it.
inline const char* FehlerBeschreibung(const CalcFault& f) {
    switch (f.art()) {
        case CalcFault::Art::DivisionDurchNull: return "Division durch Null";
        case CalcFault::Art::Ueberlauf: return "Überlauf";
        case CalcFault::Art::UngueltigesArgument: break;
    }
    return "Ungültiger Prozeduraufruf oder ungültiges Argument";
}

namespace chk {

[[noreturn]] inline void fail(CalcFault::Art art, const char* what) { throw CalcFault(art, what); }

// Result of plain arithmetic: overflow to inf or NaN is a failure.
inline double fin(double x) {
    if (std::isnan(x)) fail(CalcFault::Art::UngueltigesArgument, "invalid procedure call or argument");
    if (std::isinf(x)) fail(CalcFault::Art::Ueberlauf, "overflow");
    return x;
}

inline double div(double a, double b) {
    if (b == 0.0) fail(CalcFault::Art::DivisionDurchNull, "division by zero");
    return fin(a / b);
}

inline double sqrt(double x) {
    if (x < 0.0) fail(CalcFault::Art::UngueltigesArgument, "invalid procedure call or argument");
    return std::sqrt(fin(x));
}

// Natural logarithm.
inline double log(double x) {
    if (!(x > 0.0)) fail(CalcFault::Art::UngueltigesArgument, "invalid procedure call or argument");
    return fin(std::log(x));
}

inline double log10(double x) { return log(x) / 2.30258509299405; }

inline double exp(double x) { return fin(std::exp(fin(x))); }

// base ^ exponent with the rules of the classic power operator:
// a negative base needs an integer exponent, 0 ^ negative is a division by zero.
inline double pow(double base, double exponent) {
    fin(base);
    fin(exponent);
    if (base < 0.0 && exponent != std::floor(exponent))
        fail(CalcFault::Art::UngueltigesArgument, "invalid procedure call or argument");
    if (base == 0.0 && exponent < 0.0) fail(CalcFault::Art::DivisionDurchNull, "division by zero");
    return fin(std::pow(base, exponent));
}

// Conversion to a 32-bit float: a magnitude beyond its range is an overflow.
inline float to_float(double x) {
    fin(x);
    if (std::fabs(x) > static_cast<double>(std::numeric_limits<float>::max()))
        fail(CalcFault::Art::Ueberlauf, "overflow");
    return static_cast<float>(x);
}

// Rounding to a 16-bit integer, halves to the even neighbour; out of range is an overflow.
inline int16_t cint(double x) {
    fin(x);
    double r = std::nearbyint(x);  // default rounding mode: to nearest, ties to even
    if (r < -32768.0 || r > 32767.0) fail(CalcFault::Art::Ueberlauf, "overflow");
    return static_cast<int16_t>(r);
}

// Rounding to a 32-bit integer, halves to even.
inline int32_t clng(double x) {
    fin(x);
    double r = std::nearbyint(x);
    if (r < -2147483648.0 || r > 2147483647.0) fail(CalcFault::Art::Ueberlauf, "overflow");
    return static_cast<int32_t>(r);
}

}  // namespace chk
}  // namespace qirv
