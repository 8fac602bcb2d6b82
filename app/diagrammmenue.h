#pragma once
// The menus "&2D-Diagramme..." and "&3D-Diagramme..." of the main window. A 2D
// item writes the diagram code, the curve kind and the two-letter code of the
// axes from the menu table (app/menutabellen.h) into the request Diagramm2D and
// passes it to the 2D dispatcher; a 3D item sets the surface type and calls the
// 3D dispatcher. The substance database editor calls the two database handlers.
#include <string_view>

namespace qirv {

inline constexpr const char* NurKubischText =
    "Phasengleichgewichts-Berechnungen sind nur mit einer kubischen Zustandsgleichung möglich";
inline constexpr const char* NurPartialText =
    "nur für Dampfdruckgleichungen entspr. \"Modelle\" möglich (PARTIAL-Konzept),\n"
    "nicht für die Dampfdruckberechnung mittels CEOS (GLOBAL-Konzept)\n\n"
    "Ändern Sie unter \"Modelle\" auf PARTIAL-Konzept";
inline constexpr const char* KeinCpIdGModellText = "es stehen keine cp(idG)-Modellparameter zur Verfügung";
inline constexpr const char* RealesVerhaltenFrage =
    "Reales Verhalten zeichnen?\n\n(Nein = Zeichnen von S-Kurven im unterkritischen Bereich)";
inline constexpr const char* Grafik3DFehlerText =
    "Falls keine 3D_Zeichenfläche angezeigt wird:\n"
    "Das 3D-Grafikmodul olch3x8.ocx wurde bei der Installation möglicherweise nicht ordnungsgemäß registriert.\n"
    "Bitte versuchen Sie eine manuelle Registrierung (s. unsere Website).";

// The 2D menu opens.
void mnu2D_Click();
// A submenu entry of mnuGraf opens (19: the database functions).
void mnuGraf_Click(int index);
// An item of one of the 2D arrays ("mnuGraf_sub_cut", ... "mnuGraf_sub_proj").
void Diagramm2DWaehlen(std::string_view feld, int index);
void mnuInversionsKurve_Click();
// Database functions of T; index 0 is the vapour-pressure submenu opening.
void mnuGraf_sub_database_Click(int index);
// Vapour-pressure curves: 0 to 3 the database equations of the menu, 4 to 7
// the correlated equations, which only the database editor asks for.
void mnuGraf_sub_sub_database_Click(int index);

void mnu3DSub_Click(int index);

}  // namespace qirv
