#pragma once
// X-Y data files (*.XY, and *.LRG of the same layout): one comment line, then
// one point per line, its values separated by one character. Every writer of
// the program (the X-Y editor, the pair export of the experimental-point
// editor, the curve export of the diagram window) goes through XYDateiText /
// SchreibeXYDatei; the X-Y editor reads them with LeseXYDatei.
//
// Values are written as ".0000000E+00" with "." whatever the locale, lines end
// with CR LF, the file is Windows-1252. The reader takes CR LF, LF or CR,
// skips empty lines and reads each value as the leading number of its text
// after every "," has become ".".
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/statereset.h"
#include "core/xypunkt.h"

namespace qirv {

// The current X-Y file, shared by everyone who loads or writes one: its path
// (the dialogs start with it) and the name without folder of the last one loaded.
struct XYDateiStand {
    std::string XYDatei;
    std::string XYDateiTitel;
};
QIRV_STATE(XYDateiStand, XYDateien)

// A list of X-Y points holds no more than a 16-bit count.
inline constexpr int MaxXYPunkte = 32767;
// Largest X-Y file read and written: a full list of three values a line (the
// pair export), each of the longest text, takes 1.5 MB; the rest is room for
// the comment.
inline constexpr size_t XYDateiGrenze = size_t{4} << 20;

// A value as the files hold it.
std::string XYZahlText(float x);

// The values of one point line, in order (x, y and, for the pair export, a third).
using XYWerte = std::vector<float>;

// The text of a file, UTF-8, every line ended by CR LF. A line break in the
// comment becomes a blank, so that the comment stays the first line.
std::string XYDateiText(std::string_view kommentar, const std::vector<XYWerte>& zeilen, char trenner);

// Writes that text in Windows-1252 through the safe writer: when anything
// fails the file keeps its old content. Throws DateiFehler, also, writing
// nothing, for a text beyond XYDateiGrenze.
void SchreibeXYDatei(const std::string& pfad, std::string_view kommentar, const std::vector<XYWerte>& zeilen,
                     char trenner);

// Saves an X-Y file at the path a save dialog gave (`gewaehlt`; a bare name
// lies in the program folder) with the separator TrennzeichenXY. The names
// follow only a file that was written: then XYDatei and VerzeichnisXY name it
// and the result is true. A failure shows its reason and the path under
// "FEHLER"; the names stay those of the last file.
bool SpeichereXYDateiUnter(const std::string& gewaehlt, std::string_view kommentar,
                           const std::vector<XYWerte>& zeilen);
// XYDatei and VerzeichnisXY := the chosen path and its folder.
void MerkeXYDatei(const std::string& gewaehlt);

// The separator of a point line: TAB before ";" before "," before the blank.
// `trenner` keeps its value when the line holds none of them.
void ErmittleTrennzeichen(std::string_view zeile, char& trenner);

// What a file holds.
struct XYDateiInhalt {
    std::string Kommentar;
    char Trenner = 0;  // 0: no point line holds a separator
    // Element 0 carries the count in x, points 1 .. count follow (all active).
    XYPunkte Punkte = XYPunkte(1);
    // The file holds more than MaxXYPunkte points: Punkte stops there.
    bool ZuViele = false;

    int Anzahl() const { return static_cast<int>(Punkte.size()) - 1; }
};

// The points of a file's lines, the first of them the comment (texts UTF-8).
// The separator is that of the first point line. A point line without the
// separator gives (x, 0); everything from a second separator on is ignored.
// With the blank as separator a run of blanks counts as one and blanks at
// the start of a line are none. A value beyond the 32-bit range reads as 0.
XYDateiInhalt LeseXYZeilen(const std::vector<std::string>& zeilen);

// Reads a file; throws DateiFehler when it cannot be read.
XYDateiInhalt LeseXYDatei(const std::string& pfad);

}  // namespace qirv
