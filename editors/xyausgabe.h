#pragma once
// Where the X-Y editor sends its points: the 2D diagram window (a curve or a
// point set), the fitting window and the printer; and the paste of a text
// into its points. The points are those of the editor's state: 1 .. n, z1 = -1
// marking an inactive one (element 0 is no point).
#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/xypunkt.h"
#include "editors/auswahltext.h"
#include "editors/zeilenbearbeitung.h"
#include "statecalc/ergebnisliste.h"

namespace qirv {

inline constexpr const char* LeereDatenlisteText = "leere Datenliste";

// The active points 1 .. n in list order, count in x of element 0.
XYPunkte AktiveXYPunkte(const std::vector<XYPunkt>& punkte, int n);

// "&Zeichnen": the active points as a curve (`alsKurve`) or as a point set,
// into the open 2D window or a new data diagram. A single point is always a
// point set: `alsKurve` comes back as drawn. Refusals as boxes.
void ZeichneXYPunkte(const std::vector<XYPunkt>& punkte, int n, bool& alsKurve);

// The hand-over to the fitting window after the editor sorted its points by
// x: all points 1 .. n (inactive ones with z1 = -1, count in element 0) go as
// its fit points (Anpassung2D().UebergabeXY).
void UebergebeXYPunkte(const std::vector<XYPunkt>& punkte, int n);

// The heading's date of the printout: "14.03.2025, 09:05 Uhr" at `jetzt`
// without a file; with one its last change, "14.03.2025 09:05 Uhr" (`jetzt`
// when it cannot be read any more).
std::string XYKopfDatum(const std::string& datei, std::time_t jetzt);

// The printed list of the active points, numbered by their place in the list.
ListenItems XYDruckItems(const std::vector<XYPunkt>& punkte, int n, const std::string& datei,
                         const std::string& kopfDatum);

// What a paste did, for the grid to show it.
using XYEinfuegung = Einfuegung;

// Takes a text (lines broken by CR LF, LF or CR, fields by TAB; empty lines at
// the end count for nothing) into the points from the grid's cursor (zeile,
// spalte) on: line i into row zeile + i, field j into column spalte + j, up to
// column y. Rows beyond the list become new, active points (no more than
// MaxXYPunkte: the lines beyond are left out and counted); only the cells the
// text covers are read, an empty one as 0. A cell of columns x or y that is no
// number refuses the whole text (`Abgelehnt`).
XYEinfuegung FuegeXYEin(std::vector<XYPunkt>& punkte, int& n, std::string_view text, int zeile, int spalte);

}  // namespace qirv
