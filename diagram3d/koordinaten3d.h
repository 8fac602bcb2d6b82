#pragma once
// The coordinate panel of the 3D window: its six boxes coord3(1..6) hold the
// axis ranges of Bereich3D in the order y min, y max, x min, x max, z min,
// z max, and "neu zeichnen" takes them over after a check.
#include <array>
#include <string>
#include <string_view>
#include <variant>

#include "curves/zentrale3d.h"

namespace qirv {

inline constexpr const char* GrenzenFolgeText = "Untere Grenzen müssen kleiner als obere Grenzen sein!";
inline constexpr const char* UnzulaessigerWertText = "Es wurde ein unzulässiger Wert eingegeben.";
inline constexpr const char* EingabeFehlerTitel = "EINGABE-FEHLER";

using Koordinatenfelder = std::array<std::string, 6>;

// The boxes' texts for `bereich`: plain number texts with a point.
Koordinatenfelder Koordinatentexte(const Bereich3DDaten& bereich);

// The boxes' names, as the panel labels them, in the order of the boxes.
inline constexpr const char* KoordinatenNamen3D[] = {"y(min)", "y(max)", "x(min)", "x(max)", "z(min)", "z(max)"};

// The number a box holds, read by the program's one reader: blanks around it
// dropped, a comma counts as the point (a pasted "1,5" as a typed one), an
// emptied box is 0. A text that is not wholly a number ("1E2xyz", "inf") is
// not a number (NaN); a magnitude beyond the range of a double is infinite.
double KoordinateAusText(std::string_view text);

// The first box whose text is no number a 32-bit float holds (an empty box is
// 0; "1e39" is beyond that range), -1 when every one is; "neu zeichnen"
// refuses it with KoordinatenFehlerText, naming its text, box and reason, and
// the boxes keep what was typed.
int KoordinatenfeldOhneZahl(const Koordinatenfelder& felder);
std::string KoordinatenFehlerText(const Koordinatenfelder& felder, int k);

// The ranges of the six boxes, each taken as a 32-bit float, or the error
// text: lower limits not below their upper ones give GrenzenFolgeText; a
// negative x or y minimum, or a value not finite as a 32-bit float (or no
// number at all), gives UnzulaessigerWertText in its place. A negative z
// minimum is allowed. The titles of `bisher` stay.
std::variant<Bereich3DDaten, std::string> PruefeKoordinaten(const Koordinatenfelder& felder,
                                                            const Bereich3DDaten& bisher);

}  // namespace qirv
