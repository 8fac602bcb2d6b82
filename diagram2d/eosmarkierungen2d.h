#pragma once
// Items of the insert menu that draw curves only the equation of state's
// liquid-vapour region has: the coexistence curve projected into the diagram,
// the line of constant vapour fraction (through the process-line dialog), the
// Joule-Thomson inversion curve, the unstable and metastable course of the
// isotherm or isobar, and the tie line at the preset. None computes points: each
// changes the request Diagramm2D or a mode of the curve engine for one or two
// runs of the draw command and puts it back whatever happens. The rectilinear
// diameter of the rho-T projection draws the same way.
#include "diagram2d/seite2d.h"

namespace qirv {

inline constexpr const char* KoexNurKubischText = "VL-Koexistenzkurve nur für kubische EOS möglich.";
inline constexpr const char* IsohygreNurKubischText = "Isohygren nur für kubische EOS möglich.";
inline constexpr const char* InversionNurKubischText = "Inversionskurve nur mit kubischer EOS möglich.";
inline constexpr const char* KonnodeNurKubischText = "Konnode V-L nur für kubische EOS möglich";
inline constexpr const char* NurUnterTKritText = "nur im Zweiphasengebiet V-L möglich (T < T(cr))";
inline constexpr const char* NurUnterPKritText = "nur im Zweiphasengebiet V-L möglich (p < p(cr))";
inline constexpr const char* NichtVKritText = "nur im Zweiphasengebiet V-L möglich (v <> v(cr))";

// The code the inversion curve is drawn with.
int InversionsProjektion(int code);

// "Koexistenzkurve Dampf-Flüssigkeit (= Projektion)": liquid, then vapour branch.
void mnuMarkKoex_Click(Seitenquelle2D& quelle);
// "Linie konst. Verdampfungsgrads (Isohygre)": the process-line dialog asks eta(V).
void mnuMarkIsohygre_Click();
void mnuMarkInversion_Click(Seitenquelle2D& quelle);
// "instabile/metastabile Region" of the isotherm or isobar at the preset.
void mnuMarkSKurve_Click(Seitenquelle2D& quelle);
// "Konnode Dampf-Flüssigkeit" at the preset.
void mnuMarkKonnode_Click(Seitenquelle2D& quelle);
// "Rho-Halbierende (CAILLETET/MATHIAS)": a curve of code 80; the diagram is
// code 8 again afterwards.
void mnuMarkHalbierende_Click(Seitenquelle2D& quelle);

}  // namespace qirv
