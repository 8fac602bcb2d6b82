#pragma once
// Where a chart lands on the printed page: the print pages of the 2D and 3D
// windows give left and top edge, width and height in centimetres as text;
// the chart prints in printer pixels.
#include <optional>
#include <string>
#include <string_view>

#include "core/zahleingabe.h"

namespace qirv {

// Twips per printer pixel at `dpi` dots per inch, as a 32-bit float.
float TwipsProPixel(int dpi);

// A centimetre box, read by the program's one reader (a comma is the point);
// an empty box is 0.
ZahlLesung ZentimeterAusText(std::string_view text);

// Left, top, width and height in whole printer pixels (halves to even) from
// the four boxes: 567 twips per centimetre, 0.5 cm off both margins. None
// (with the reason) when a box is no number or a value does not fit a printer
// pixel count.
struct Drucklage {
    int Links = 0, Oben = 0, Breite = 0, Hoehe = 0;
    bool operator==(const Drucklage&) const = default;
};
struct Druckfelder {
    std::string Oben, Links, Breite, Hoehe;
};
// The refusal of the first box that is no number, naming its text and the box;
// "" when all four are numbers. The windows ask it before the printer dialog.
std::string DruckfelderFehler(const Druckfelder& felder);
std::optional<Drucklage> DrucklageAus(const Druckfelder& felder, float twipsProPixelX, float twipsProPixelY,
                                      std::string* fehler = nullptr);

}  // namespace qirv
