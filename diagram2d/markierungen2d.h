#pragma once
// The markings of the 2D diagram window that are straight lines or single
// symbols: the temperature marks (series 26 to 28), the pressure marks (29,
// 30), the lines at v = b (31) and at the critical volume (32), and the
// critical point of the database (33) and of the equation of state (34). Each
// line lives in a marking series of chart group 1 with the chart label of the
// same number as its text; markings take no curve slot.
//
// What a marking writes is computed first as a value (the lines, texts, text
// points and placement codes for the current request, substance and units),
// then written into the chart. A value that is missing (a database value of
// 1e-6 or less, a failed vapour-pressure evaluation, a division by zero, the
// logarithm of a value that is not positive) leaves its series and label as
// they were; nothing that is not finite reaches the chart.
#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "diagram2d/seite2d.h"

namespace qirv {

// Marking series and labels of chart group 1.
inline constexpr int ReiheTKrit = 26;
inline constexpr int ReiheTTripel = 27;
inline constexpr int ReiheTSiede = 28;
inline constexpr int ReihePKrit = 29;  // also the lower limit line of MarkTGrenzen
inline constexpr int ReihePZwei = 30;  // triple-point or vapour pressure; the upper limit line
inline constexpr int ReiheVGleichB = 31;
inline constexpr int ReiheVKrit = 32;
inline constexpr int ReiheKritPunktDatenbank = 33;
inline constexpr int ReiheKritPunktBerechnet = 34;

inline constexpr const char* TKritText = "T(cr)";
inline constexpr const char* TTripelText = "T(Trip.P.)";
// The boiling texts stand 22 blanks to the right of their point.
inline const std::string TLVBeiPText = std::string(22, ' ') + "T(LV) bei p";
inline const std::string TLVNormalText = std::string(22, ' ') + "T(LV) bei Normaldruck";
inline constexpr const char* PKritText = "p(cr)";
inline constexpr const char* PTripelText = "p(SLV)";
inline constexpr const char* PLVBeiTText = "p(LV) bei T ";
inline constexpr const char* VKritText = "v(crit)";
inline constexpr const char* VGleichBText = "v = b";

// One marking series with its label; a part left empty keeps what the chart holds.
struct Markierung {
    int Reihe = 0;
    std::optional<std::array<double, 4>> Linie;  // x1, y1, x2, y2 in display units
    std::optional<std::string> Text;
    std::optional<double> TextX, TextY;  // the label's point in data coordinates
    // Placement codes of the label: alignment of its lines, the second code,
    // anchor (1 right of the point, 2 left, 16 above, 32 below).
    std::optional<int> Code1, Code2, Code3;
    bool operator==(const Markierung&) const = default;
};
using Markierungen = std::vector<Markierung>;

// The entry of series `reihe`, nullptr when the marking leaves it alone.
const Markierung* FindeMarkierung(const Markierungen& m, int reihe);

// The temperature marks for Diagramm2D: vertical lines at T(cr), T(Trip.P.)
// and the boiling temperature when T is the x quantity, horizontal ones when
// it is the y quantity, vertical lines at 1/T over reciprocal temperature (codes
// 10 and 11, or the fitting tool's ln p graph while its model is the August
// equation). With Option.PartialKurve the vertical boiling line stands at T(LV)
// of the vapour-pressure equation at Vorgabep, evaluated (with its warnings)
// for each line end and the text.
Markierungen TMarkierungen();
// The pressure marks: p(cr) and p(SLV), or with Option.PartialKurve p(LV) at
// VorgabeT, vertical when p is the x quantity, horizontal when it is the y
// quantity, and at ln p in code 10. p(LV) is evaluated for the test and for
// each of its three uses.
Markierungen PMarkierungen();
// The line at the critical volume of the equation of state.
Markierung VKritMarkierung();
// The line at v = b (in code 4 at the density Molmasse / b, in code 8
// horizontal from T = 0 to 10000); nullopt for a code without such a line.
std::optional<Markierung> VGleichBMarkierung();

// Writes the parts of `m` into its series and label: a line makes the series
// two points long; a text point places the label at data coordinates.
void SchreibeMarkierung(chart2d::Modell& chart, const Markierung& m);

// The point of the critical point in the p-v-T and database-function diagrams,
// with the critical volume `vc` (m^3/kmol) and density `rhoc` (kg/m^3).
std::optional<std::pair<double, double>> KritischerPunktPVT(int code, double vc, double rhoc);
// The point of the equation of state's critical point in the diagrams of
// caloric functions: the functions of the liquid-side state at T(cr), p(cr),
// with the energy factor of T(cr). nullopt when the code has no entry, the
// solution or the evaluation fails, or the row needs rhokritCalc and it is not
// positive.
std::optional<std::pair<double, double>> KritischerPunktKalorisch(int code);
// The energy display factor for the basis at the temperature T (K).
double EnergieFaktorBei(int basis, double T, double molmasse);

// The menu items of the insert menu (each enables its delete items).
void mnuMarkT_Click(Diagramm2DSeite& s);
void mnuMarkP_Click(Diagramm2DSeite& s);
void mnuMarkV_Click(Diagramm2DSeite& s);
void mnuMarkB_Click(Diagramm2DSeite& s);
void mnuMarkCritPointEx_Click(Diagramm2DSeite& s);
void mnuMarkCritPointCalc_Click(Diagramm2DSeite& s);
// The calculated critical point (series 34, a star).
void MarkKritPunktBerechnet(Diagramm2DSeite& s);

}  // namespace qirv
