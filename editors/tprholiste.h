#pragma once
// What the experimental-point editor does with its list as a whole, Qt-free:
// removing marked rows, zeroing marked cells, sorting by T or p, taking a
// pasted text into the points, and the printed table. Grid row r stands for
// point r + 1; grid columns 2 to 7 hold T, p, rho(V), rho(L), delta(LV)h, cp.
#include <optional>
#include <string>
#include <string_view>

#include "core/state.h"
#include "editors/auswahltext.h"
#include "editors/tprhoedit.h"
#include "editors/zeilenbearbeitung.h"
#include "statecalc/ergebnisliste.h"

namespace qirv {

// ---- the values behind the grid's columns ----

// The last value column (cp).
inline constexpr int TpRhoSpalteCp = 7;
bool IstWertSpalte(int spalte);
// The value of grid column `spalte` (2 to 7) of a point; 0 for other columns.
double SpaltenWert(const Messpunkt& p, int spalte);
// What grid column `spalte` stores its values as: T and p as 64-bit values,
// the others as 32-bit ones. A cell typed or pasted is read for it (ZellZahl).
Zahlspeicher TpRhoSpaltenSpeicher(int spalte);
// Stores v as the value of grid column `spalte`. A value that the field cannot
// hold counts as 0.
void SetzeSpaltenWert(Messpunkt& p, int spalte, double v);

// ---- rows ----

// Removes points erster..letzter (numbers from 1, clipped to the list); the
// points behind move up with their inactive marks. Returns how many went.
int EntfernePunkte(Messdaten& d, int erster, int letzter);

// Sets the values of the marked cells to 0 (TpRhoGeaendert when any). Rows
// without a point and the columns of number and check box hold no value.
void NulleMarkierteWerte(Messdaten& d, const Markierung& m);

// Ascending by T or by p (TauschSortiere: equal keys keep their order, the
// inactive mark travels with its point).
enum class TpRhoSortierung { NachT, Nachp };
void SortierePunkte(Messdaten& d, TpRhoSortierung nach);

// ---- pasting ----

// What a paste did, for the grid to show it.
struct TpRhoEinfuegung : Einfuegung {
    int ZeilenGemacht = 0;  // grid rows while the text is spread
};

// Takes a text (lines broken by CR LF, LF or CR, fields by TAB) into the points
// from the grid's cursor (zeile, spalte) on: line i into row zeile + i, field j
// into column spalte + j, within the columns up to cp. Empty lines at the end
// count for nothing. Rows the text needs beyond the list become new, active
// points (no more than MaxDatenpunkte in all: the lines beyond are left out
// and counted); only the cells the text covers
// are read into the points (an empty cell as 0), other points and the inactive
// marks stay as they are; a value cell that is no number refuses the whole
// text (`Abgelehnt`). A last row that the paste made and left without any value goes again.
// A paste of any line is a change (TpRhoGeaendert).
TpRhoEinfuegung FuegeEin(Messdaten& d, std::string_view text, int zeile, int spalte);

// ---- printing ----

// The printed table of all points, inactive ones too, in character columns:
// rule, heading and units, rule, then one line per point, rule. No title and
// no page heading; values in internal units.
ListenItems TpRhoDruckItems(const Messdaten& d);

}  // namespace qirv
