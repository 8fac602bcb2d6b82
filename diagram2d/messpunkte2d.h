#pragma once
// Measured points in the 2D diagram window: the experimental data points
// (Daten.Datenpunkt) that belong to the current diagram, converted into its two
// coordinates, as a point set of chart group 2.
#include <string>

#include "core/xypunkt.h"
#include "diagram2d/seite2d.h"

namespace qirv {

struct Messdaten;

inline constexpr const char* KeineMesspunkteText =
    "keine experimentellen Punkte in diesem Diagrammbereich/für diesen Parameter;\r\n"
    "sichten Sie den vorhandenen Punktsatz im Editor für exper. Daten (über Menü Daten oder Icon)";

// The label of a point set from the data editor: "P." k, three blanks,
// "Einfügen" in quotes and ", Editor für exp. Daten "; rows of another
// substance than the diagram's add ", " and its name before the last blank.
std::string MesspunktsatzText(int punktsatz, const std::string& stoff = "");

// Whether the points of diagram `code` need the rows' molar mass (a density
// drawn as a volume).
bool MesspunkteBrauchenMolmasse(int code);

// The points of `daten` for the diagram `code` at the presets T (K) and p (kPa)
// of its isotherms and isobars, in display units (Einheit; densities become
// volumes with `Molmasse`, the rows' own, kg/kmol):
// the working list from element 1 on (element 0 unused), and whether a point
// qualified. Isotherms take the points within 0.5 % of T, isobars within
// 0.5 % of p (both ends outside); such a point counts as found also without a
// density. Inactive points, codes without a row (11, 12, the caloric ones) and
// values that are not finite give nothing. Densities are plotted in kg/m^3.
struct Messpunktauswahl {
    XYPunkte Liste = XYPunkte(1);
    bool Gefunden = false;
};
Messpunktauswahl MesspunkteFuer(int code, const Messdaten& daten, float T, float p, double Molmasse);

// ZeigePunkte: axis "Y2" takes the range of "Y"; then the handed points
// (Uebergabe.UebergabePunkte, `Extern`; a count of 0 draws nothing) or the data
// points for Diagramm2D at T, p with their own molar mass become point set
// `punktsatz` in the colour FarbVorwahl. `gefunden` is written on the data
// path only.
void ZeigePunkte(Diagramm2DSeite& s, int punktsatz, bool Extern, float T, float p, bool& gefunden);

// "Messpunkte aus dem Editor für exper. Daten (mit Datenprüfung) ": a new
// point set of the data points at the presets. Rows of another substance than
// the diagram's are drawn only on the user's word, labelled with their
// substance, and refused where a volume needs a molar mass the database lacks.
void mnuAddPunkte_Click(Diagramm2DSeite& s);

}  // namespace qirv
