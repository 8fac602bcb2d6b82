#pragma once
// The rules of the 2D diagram window that need no window: which items the
// insert menu offers for a diagram, what activating the window changes, the
// caption of the parameter button, the window caption and the layout of the
// button row and the chart. Qt-free; the window's procedures (graph2dfenster.h)
// apply them.
#include <optional>
#include <string>
#include <string_view>

#include "core/xypunkt.h"
#include "platform/forms.h"

namespace qirv {

struct Einheiten;
struct Vorgaben;

// The marking items the insert menu offers for a diagram (as the window
// loads). The delete items of markings and labels start disabled.
struct Markierungsmenue {
    bool mnuMarkT = false;
    bool mnuMarkP = false;
    bool mnuMarkV = false;
    bool mnuMarkCritPointCalc = false;
    bool mnuMarkCritPointEx = false;
    bool mnuMarkKoex = false;
    bool mnuMarkIsohygre = false;
    bool mnuMarkInversion = false;
    bool mnuMarkKonnode = false;
    bool mnuMarkSKurve = false;
    bool operator==(const Markierungsmenue&) const = default;
};
// `code`: Diagramm2D.DiagrammTyp; `achsen`: Diagramm2D.DiagrammCode.
Markierungsmenue MarkierungsmenueFuer(int code, std::string_view achsen, bool nurVPhase);
// The items the load disables before it applies the rules.
inline constexpr const char* MarkierungenAnfangsAus[] = {
    "mnuMarkHalbierende", "mnuMarkB",            "mnuDelMarkLabels",    "mnuDelLabels",
    "mnuDelMarkTP",       "mnuDelCritPointEx",   "mnuDelCritPointCalc", "mnuDelLegend"};

// What activating the window sets.
struct Aktivierung2D {
    bool mnuAddPunkte = false;       // measured points of the data editor
    bool mnuAddProcessLine = false;  // all seven process-line items
    bool mnuMarkHalbierende = false;
    std::optional<bool> mnuMarkB;    // only ever enabled here
    bool operator==(const Aktivierung2D&) const = default;
};
Aktivierung2D AktivierungFuer(int code, bool residualDiagramm, int anzahlDatensaetze, bool nurVPhase);

// The caption of the parameter button cmdZInput for the diagram code: the
// preset T of isothermal, p of isobaric, v of isochoric sections; nullopt
// leaves it as it is. Numbers in the system's format `dezimal`, a decimal
// comma then written as a point.
std::optional<std::string> ZInputBeschriftung(int code, const Einheiten& e, const Vorgaben& v, char dezimal);

// " 2D-Diagramm, " and the substance's name without blanks around it.
std::string Fenstertitel2D(std::string_view stoffName);

// The button row as it stands (twips) and which of the two middle buttons show.
struct Knopfreihe2D {
    platform::TwipsRect ZoomReset, ZInput, ChangeXY;
    bool ZInputSichtbar = false;
    bool ChangeXYSichtbar = false;
    platform::TwipsRect Nr, X, Y;  // read-out labels lblMausPosNr, lblMausPosX, lblMausPosY
};
// Where the middle buttons and the read-out labels go.
struct Reihenlage2D {
    int P = 0;  // the read-out row's left
    std::optional<int> ZInputLinks, ChangeXYLinks;
    int NrLinks = 0, XLinks = 0, YLinks = 0, ZLinks = 0;
    int ColLinks = 0, ColBreite = 0, ColOben = 0;  // the colour bar under lblMausPosNr
};
Reihenlage2D Reihenlage(const Knopfreihe2D& r);

// Sizes of the chart for a window of that outer size (twips).
int ChartBreiteFuer(int fensterBreite);
int ChartHoeheFuer(int fensterHoehe, int statusHoehe);
// The chart area inside a chart control of that size, pixels.
int DiagrammflaechenBreite(int chartBreite);
int DiagrammflaechenHoehe(int chartHoehe);
// The legend's place: the stored one (0: none), else the default.
int LegendeLinksFuer(int flaechenBreite, int legendePosH);
int LegendeObenFuer(int flaechenHoehe, int legendePosV);

// What a resize changes of the chart: nullopt where the window is too small
// (outer width 350 or less, height 680 or less) to change anything but the
// chart's size, which is then 0.
struct Chartmasse2D {
    int ChartBreite = 0, ChartHoehe = 0;  // twips
    std::optional<int> FlaechenBreite, FlaechenHoehe, LegendeLinks, LegendeOben;  // pixels
};
Chartmasse2D ChartmasseFuer(int fensterBreite, int fensterHoehe, int statusHoehe, int legendePosH,
                            int legendePosV);

// The point index a new curve's label k is attached to: about 80 % (curve 1)
// down to 11 % (curve 24) of the part of the curve left of `xmax`.
int Etikettpunkt(const XYPunkte& punkte, float xmax, int kurve);

}  // namespace qirv
