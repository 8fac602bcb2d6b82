#pragma once
// The program's number texts, Qt-free.
//  - Str:        plain number text of the classic language (" .38", "-.5", "1E-05"),
//                "." always, 7 significant digits for 32-bit values, 15 for 64-bit.
//  - Format:     classic numeric format masks ("###0.000", ".00000000E+00",
//                "0.0### %", two sections "pos;neg") in a given decimal separator.
//  - Val:        numeric value of a text (leading numeric part, "." as point, 0 when none).
#include <string>
#include <string_view>

namespace qirv {

// Plain number text (no mask). See numtext.cpp for the exact exponent rule.
std::string Str(double x);
std::string Str(float x);
// Format of a value without a mask in the system's decimal separator
// (like Str but without the leading blank, and with `dezimal` as the point).
std::string FormatAllgemein(double x, char dezimal);

// A value formatted with a classic numeric mask. `dezimal` is the decimal
// separator written for the mask's "."; the mask itself is always written with ".".
std::string Format(double x, std::string_view maske, char dezimal = '.');

// The numeric value of a text: blanks and tabs are skipped, then the longest
// leading part that reads as a number with "." as decimal point ("E"/"e"/"D"/"d"
// exponent, "&H" hex); 0 when there is none.
double Val(std::string_view text);

// Number-field input rule: every "," becomes ".".
std::string KommaZuPunkt(std::string text);

}  // namespace qirv
