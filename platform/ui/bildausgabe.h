#pragma once
// Picture output of the charts: to the clipboard, into picture files and to the
// printer, all drawn by the same painting procedure of the chart. The codes are
// the charts' own: picture formats 1 bitmap, 2 Windows metafile, 3 enhanced
// metafile, 4 standard metafile; printer scaling 2 width given, 3 height given,
// 5 the whole page.
//
// There are no metafiles here: the metafile codes give vector pictures as SVG
// (or PDF for a file name ending in ".pdf"); a bitmap file is BMP, or PNG for a
// name ending in ".png". The clipboard holds a bitmap, and for the metafile
// codes an SVG beside it.
#include <QImage>
#include <QRect>
#include <QSize>
#include <functional>
#include <optional>
#include <string>

#include "platform/ergebnis.h"

class QPainter;
class QPrinter;

namespace qirv::platform {

enum Bildformat : int { BildBitmap = 1, BildMetafile = 2, BildErweitert = 3, BildStandard = 4 };
enum Druckskalierung : int { DruckBreiteVorgegeben = 2, DruckHoeheVorgegeben = 3, DruckGanzeSeite = 5 };

// Draws the picture into the rectangle of the painter's user space.
using Zeichner = std::function<void(QPainter&, const QRectF&)>;

// The picture of `groesse` pixels as a bitmap at 96 dots per inch.
QImage BildAlsBitmap(const Zeichner& zeichne, QSize groesse);
// The same as an SVG document.
QByteArray BildAlsSvg(const Zeichner& zeichne, QSize groesse);

Ergebnis BildInZwischenablage(const Zeichner& zeichne, QSize groesse, int format);
// Written through a temporary file that replaces `pfad` once complete.
Ergebnis BildInDatei(const Zeichner& zeichne, QSize groesse, const std::string& pfad, int format);

// Where a picture of `bild` proportions lands on the page for a print at
// `vorgabe` (left, top, width, height in printer pixels): scaling 2 keeps the
// width and takes the height from the picture, 3 the other way round, 5 fills
// the printable `seite` as far as the proportions allow, any other code uses
// width and height as given. Empty (with the reason) when a size that counts
// is not positive.
std::optional<QRectF> Druckrechteck(int skalierung, QRect vorgabe, QSizeF bild, QRectF seite,
                                    std::string* fehler = nullptr);

// Prints the picture on `drucker` at the place Druckrechteck gives; the format
// must be one of the four codes (the print is drawn as vectors for each).
// `gedruckt` (when given) receives the rectangle used.
Ergebnis BildDrucken(const Zeichner& zeichne, QSize groesse, QPrinter& drucker, int format, int skalierung, int links,
                     int oben, int breite, int hoehe, QRectF* gedruckt = nullptr);

}  // namespace qirv::platform
