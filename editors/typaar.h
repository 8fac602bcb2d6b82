#pragma once
// The T-y pair of the experimental-point editor: T as x and one chosen column
// as y (Option.FitYSpalte: 1 p, 2 rho(V), 3 rho(L), 4 delta(LV)h, 5 cp). Which
// pair options are offered and which is chosen, the two control graphs into
// the 2D diagram window (y over T, ln p over 1/T), the hand-over of the pair
// to the fitting window and the export of the pair as an X-Y file.
//
// The window (editors/ui/frmtprhoedit.h) applies the choices to its options
// and grid; the graphs, the hand-over and the export run here on the program
// state Daten and reach the 2D window through Fenster2D().
#include <array>
#include <string>
#include <vector>

#include "core/state.h"
#include "core/xypunkt.h"
#include "session/kurvendienste.h"

namespace qirv {

// Columns of a point: 0 T, 1 p, 2 rho(V), 3 rho(L), 4 delta(LV)h, 5 cp; y
// column k stands in grid column k + 2.
inline constexpr int TySpaltenZahl = 6;
using TySpalten = std::array<int, TySpaltenZahl>;

// The value of column `spalte` of a point as a 32-bit value; 0 for another column.
float TyWert(const Messpunkt& p, int spalte);

// Per column, the points 1 .. anzahl whose value is above 1E-6 (inactive ones included).
TySpalten ZaehleTySpalten(const std::vector<Messpunkt>& punkte, int anzahl);

// What the refresh of the pair options sets.
struct TyAuswahl {
    std::array<bool, TySpaltenZahl> Frei{};  // 1..5: option k enabled
    // An option chosen by the fallback (its click handler runs); 0 none.
    int Klick = 0;
    // The chosen pair after the refresh; 0 none.
    int Gewaehlt = 0;
    // Columns whose cells turn light green (0 the T column).
    std::array<bool, TySpaltenZahl> Gruen{};
    bool LogGraf = false;  // cmdlogGraf enabled
};

// The page of the fitting window whose models fit the y column `spalte` (1 p,
// 2 rho(V), 3 rho(L), 4 delta(LV)h, 5 cp): rho(V) has none of its own and goes
// to the general page; -1 for no column.
int FitSeiteDerSpalte(int spalte);

// `gewaehlt`: the option chosen now (0 none).
TyAuswahl BerechneTyAuswahl(const TySpalten& n, int gewaehlt, int anzahl);

// What a click on pair option `index` sets: the y columns white, then the
// chosen one light green (`Gruen`) when its sum exceeds 1E-6 and the option
// is enabled; cmdlogGraf.
struct TyKlick {
    bool Gruen = false;
    bool LogGraf = false;
};
TyKlick BerechneTyKlick(const std::vector<Messpunkt>& punkte, int anzahl, int index, bool frei);

// The active points as (T, column `ySpalte`), count in x of element 0; y 0
// for a column outside 1..5.
XYPunkte AktiveTyPunkte(const std::vector<Messpunkt>& punkte, int anzahl, int ySpalte);

inline constexpr const char* NullWerteText = "T- und p-Spalte dürfen keine Null-Werte enthalten.";

// The active points as (1/T, ln p), or the refusal's text: no active point,
// or a T below 1E-6 or a p not above 0.
struct LnPPunkte {
    XYPunkte Punkte;
    std::string Fehler;
};
LnPPunkte BerechneLnPPunkte(const std::vector<Messpunkt>& punkte, int anzahl);

// The control graph y(T) of the active points: always a new data diagram.
void ZeichneYTGrafik();
// The control graph ln p over 1/T: one more point set in an open 2D window
// that plots ln(p/kPa) over 1/(T/K) (LnPAchsen), whose range and titles stay;
// otherwise a new data diagram. An open diagram of other axes is closed first,
// with Option.KurvenMischen after the question whether it may go (No: nothing
// is drawn), as the 2D dispatcher does.
void ZeichneLnPGrafik();
// The diagram that `d` describes plots ln(p/kPa) over 1/(T/K): the editor's
// own ln p graph, the fitting tool's, the vapour-pressure diagram in K and kPa.
bool LnPAchsen(const Diagramm2DAnfrage& d);

// The lines of the pair's export: T, the value of column k (0 for k 0) and
// 0, every point, inactive ones too.
std::vector<std::vector<float>> TyExportZeilen(const std::vector<Messpunkt>& punkte, int anzahl, int k);

// "als *.XY speichern": asks for the file and writes the pair with the
// comment; the refusals, the dialog and a failed write as the user sees them.
void SpeichereTyPaar(int k, const std::string& kommentar);

}  // namespace qirv
