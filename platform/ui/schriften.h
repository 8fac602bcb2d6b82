#pragma once
// Fonts of the charts. The program keeps the classic font names ("ARIAL"), so
// that they read back as set; on this system "Arial" in any case is drawn with
// DejaVu Sans from fonts-dejavu-core, loaded from its files, so that pictures
// come out the same whatever the font configuration says.
#include <QFont>
#include <QString>
#include <string>

#include "platform/services.h"
#include "platform/textmass.h"

namespace qirv::platform {

// The family drawn for a font name.
QString SchriftFamilie(const std::string& name);

// A font of fixed pitch for text laid out in character columns (printed
// lists): DejaVu Sans Mono from its files, else the system's fixed font.
QString FesteSchriftFamilie();

// The same family for text in character columns on the screen, at `punkte`
// points (0: the size of the desktop's fixed font). The desktop's own fixed
// font may be one that Qt does not know as fixed pitch.
QFont FesteSchrift(double punkte = 0);

// The Qt font for a chart font of `schrift.size` points, for a painter on a
// device of `dpi` dots per inch whose user space has 96 units per inch: the
// text gets size x 96 / 72 units there, on screen, picture and printer alike.
QFont ChartSchrift(const FontSpec& schrift, double dpi = 96);

// Text sizes from the fonts the charts draw with.
class QtTextmass : public Textmass {
public:
    double Breite(const FontSpec& schrift, std::string_view zeile) const override;
    double Zeilenhoehe(const FontSpec& schrift) const override;
};

}  // namespace qirv::platform
