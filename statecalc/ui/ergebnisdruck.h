#pragma once
// The result list on the printer: the page layout of statecalc/ergebnisliste.h
// in a fixed-pitch font of 10 points, so that character columns are exact;
// bold titles, rules drawn as lines, a new page when one is full.
#include <QFont>
#include <string>

#include "platform/ergebnis.h"
#include "statecalc/ergebnisliste.h"

class QPainter;
class QPaintDevice;
class QPrinter;

namespace qirv {

// The list font on `geraet`: width of a character column, height of a text
// line and the baseline's distance from a line's top, in device pixels.
struct ListenRaster {
    QFont Schrift;
    QFont Fett;
    double Spalte = 0;
    double Zeile = 0;
    double Grundlinie = 0;
};
ListenRaster ListenRasterFuer(QPaintDevice& geraet);

// Paints one page with its top left corner at the painter's origin.
void MaleListenSeite(QPainter& maler, const ListenSeite& seite, const ListenRaster& raster);

// Prints the items on the printer, as many pages as they fill. A failure
// (printer that cannot be opened, a page that cannot be started) ends the job
// with what was printed so far.
platform::Ergebnis DruckeListe(QPrinter& drucker, const ListenItems& items, char dezimal);

// Asks for a printer (print dialog of the desktop services) and prints the
// result list of the loaded points. A cancelled dialog prints nothing, says
// nothing and returns false. Failing, it shows the reason in a box
// "AUSGABE-FEHLER" and sets `Fehler` to Wahr; it never clears it. Arguments as
// for ResultFile.
bool PrintResult(bool& Erweitert, bool& Global, std::string& Situationstext, int& Fehler);

}  // namespace qirv
