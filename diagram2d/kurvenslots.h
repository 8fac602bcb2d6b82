#pragma once
// The curve and point-set slots of the 2D diagram window: curve slot k is
// series k of chart group 1 with chart label k, point-set slot j is series j
// of chart group 2. Every curve enters the chart through NeueKurveAnlegen and
// SetzeKurvenStil; every point set takes its slot through NimmPunktsatz.
//
// A new curve or point set takes the lowest free slot and is refused when none
// is free; the counts are always the number of taken slots.
#include <string>
#include <vector>

#include "core/xypunkt.h"
#include "diagram2d/seite2d.h"

namespace qirv {

inline constexpr const char* MaxKurvenText = "Maximal  24 Kurven möglich\n\rLöschen Sie vorhandene Kurven";
inline constexpr const char* MaxPunktsaetzeText =
    "Es dürfen max. 12 Punktsätze geladen werden.\r\nLöschen Sie evtl. die vorhandenen Messpunkte.";

// The number of taken curve slots and of taken point-set slots.
int BelegteKurven();
int BelegtePunktsaetze();

// Takes the lowest free curve slot for the points `punkte` (element 0's x the
// count n): its series gets n points, the colour FarbVorwahl and the legend
// entry "K." k; its label is attached near the end of the part left of the
// current range's xmax. The slot's status text is cleared and its colour is
// FarbVorwahl, so the read-out never shows a former curve's; it depends on
// every part of the record until its drawer says less. With every slot taken:
// the "WARNUNG" box, keinPlatz true and `kurve` as it was.
void NeueKurveAnlegen(Diagramm2DSeite& s, int& kurve, const XYPunkte& punkte, bool& keinPlatz);

// A write changed the parts `geaendert` (Datenteil bits) of the substance's
// record: every curve drawn before it from one of those parts and not marked
// yet says so, counted from the diagram's start: its legend entry and
// status-bar text end in KurveAltText(n), its label in KurveAltEtikett.
void MarkiereKurvenVorDatenaenderung(Diagramm2DSeite& s, unsigned geaendert);
// The same for the write the windows follow now (GeschriebeneDatenteile).
void MarkiereKurvenVorDatenaenderung(Diagramm2DSeite& s);
std::string KurveAltText(int aenderung);
inline constexpr const char* KurveAltEtikett = " (alt)";

// The status-bar text of a curve that the draw command did not compute: its
// legend entry after three blanks, as the draw command's texts begin.
std::string KurvenInfoAusLegende(const std::string& legende);

// Writes the points into series `kurve` and shows it and its label.
// ausserhalb: at least 3 points and none inside Diagramm2D.AktBereich (borders
// count as inside).
void SetzeKurvenStil(Diagramm2DSeite& s, int kurve, const XYPunkte& punkte, bool& ausserhalb);

// The extra read-out values of curve `kurve`: z1 and z2 of elements 0 to n,
// no further than index MaxZusatzPunkt.
void MerkeZusatzwerte(int kurve, const XYPunkte& punkte);

// Gives a curve slot whose series got no points back at once.
void GibKurveZurueck(int kurve);

// Takes the lowest free point-set slot (AktPunktsatz) and returns it; 0 when
// all twelve are taken, after the "Ausführung nicht möglich" box (its text is
// left in Graph2D.KurvenMeldung).
int NimmPunktsatz();

// Draws the working list `xy` (pairs from element 1 on; element 0 unused) as
// point set `punktsatz` in the colour FarbVorwahl; axis "Y2" takes the range
// of "Y".
void ZeichnePunktsatz(Diagramm2DSeite& s, int punktsatz, const XYPunkte& xy);

// The points handed over in Uebergabe.UebergabePunkte as point set
// `punktsatz`; a count of 0 draws nothing (after "Y2" took the range of "Y").
void ZeigeUebergabePunkte(Diagramm2DSeite& s, int punktsatz);

}  // namespace qirv
