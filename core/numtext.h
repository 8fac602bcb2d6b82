#pragma once
// The program's number texts, Qt-free.
//  - Str:        plain number text of the classic language (" .38", "-.5", " 1E-05"),
//                "." always, 7 significant digits for 32-bit values, 15 for 64-bit.
//  - Format:     classic numeric format masks ("###0.000", ".00000000E+00",
//                "0.0### %", two sections "pos;neg") in a given decimal separator.
//  - Val:        numeric value of a text (leading numeric part, "." as point, 0 when none).
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace qirv {

// Plain number text (no mask). See numtext.cpp for the exact exponent rule.
std::string Str(double x);
std::string Str(float x);
std::string Str(int x);  // 16- and 32-bit integers: " 250", "-3"

// Format of a value without a mask in the system's decimal separator: the
// general format of the classic runtime, i.e. Str's digits and exponent rule but
// without the leading blank, with a zero before the separator ("0,75") and with
// `dezimal` as the point.
std::string FormatAllgemein(double x, char dezimal);
std::string FormatAllgemein(float x, char dezimal);
std::string FormatAllgemein(int x, char dezimal);

// A number item of a printed text line (lists, printouts): Str's text with
// `dezimal` as the point, followed by one blank (" .5 ", "-2,5 ").
std::string PrintZahl(double x, char dezimal);
std::string PrintZahl(float x, char dezimal);
std::string PrintZahl(int x, char dezimal);

// A value formatted with a classic numeric mask. `dezimal` is the decimal
// separator written for the mask's "."; the mask itself is always written with ".".
std::string Format(double x, std::string_view maske, char dezimal = '.');

// The numeric value of a text: blanks, tabs and line feeds are ignored, then the
// longest leading part that reads as a number with "." as decimal point
// ("E"/"e"/"D"/"d" exponent, "&H" hex, "&O" octal); 0 when there is none.
// A magnitude beyond the double range throws CalcFault (overflow).
double Val(std::string_view text);

// Number-field input rule: every "," becomes ".".
std::string KommaZuPunkt(std::string text);

// `v` as a 32-bit value, or nothing when it is not finite or does not fit.
inline std::optional<float> Als32(double v) {
    if (!std::isfinite(v) || std::fabs(v) > std::numeric_limits<float>::max()) return std::nullopt;
    return static_cast<float>(v);
}

}  // namespace qirv
