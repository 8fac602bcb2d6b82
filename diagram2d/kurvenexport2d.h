#pragma once
// The curve page's exports of the 2D design dialog: the points of the curve
// whose tab is selected to an X-Y file (data/xydatei.h, the one writer of that
// format) or to the clipboard as tab-separated text.
#include <string>
#include <vector>

#include "data/xydatei.h"
#include "diagram2d/chart2d.h"
#include "diagram2d/gestaltung2d.h"
#include "diagram2d/seite2d.h"

namespace qirv {

// The comment line of a curve's X-Y file.
std::string KurvenXYKommentar(const std::string& pfad);
// x and y of every point of the series, as 32-bit floats.
std::vector<XYWerte> KurvenXYZeilen(const chart2d::Reihe& r);
// One line "x TAB y CR LF" per point, in the short number form with `dezimal`.
std::string KurvenClipboardText(const chart2d::Reihe& r, char dezimal);

// cmdSaveCurveAsXY_Click: the save dialog ("Kurve speichern als *.XY"); an
// existing file is replaced only after "Überschreiben?" is answered Yes.
// XYDatei and VerzeichnisXY follow a file that was written, and the choice
// after No. A write error shows its reason in a box titled "FEHLER" and keeps
// the names; a cancelled dialog changes nothing.
void cmdSaveCurveAsXY_Click(Diagramm2DSeite& s, const Gestaltungsdialog& gst);
// cmdClipboard_Click: the curve's points as text on the clipboard.
void cmdClipboard_Click(Diagramm2DSeite& s, const Gestaltungsdialog& gst);

}  // namespace qirv
