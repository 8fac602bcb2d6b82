#pragma once
// Text sizes for the charts' layouts: how wide a line and how high a line of a
// font is, in pixels at 96 per inch. The widgets measure with the fonts they
// draw with (platform/ui/schriften.h); without a widget an estimate serves.
#include <string>
#include <string_view>
#include <vector>

#include "platform/services.h"

namespace qirv::platform {

class Textmass {
public:
    virtual ~Textmass() = default;
    virtual double Breite(const FontSpec& schrift, std::string_view zeile) const = 0;
    virtual double Zeilenhoehe(const FontSpec& schrift) const = 0;
};

// An estimate without a font system, for a chart without a widget.
class Schaetzmass : public Textmass {
public:
    double Breite(const FontSpec& schrift, std::string_view zeile) const override;
    double Zeilenhoehe(const FontSpec& schrift) const override;
};

double Pixelgroesse(const FontSpec& schrift);  // points to pixels

// The lines of a text: CR, LF or CR LF break it.
std::vector<std::string> Zeilen(std::string_view text);

// The width of the widest of `zeilen`.
double ZeilenBreite(const Textmass& m, const FontSpec& f, const std::vector<std::string>& zeilen);

}  // namespace qirv::platform
