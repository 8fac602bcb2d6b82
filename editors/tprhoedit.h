#pragma once
// The editor of the experimental points (frmTpRhoEdit) as far as it is not a
// window: the grid's columns and cell texts, the enabling of its buttons by the
// point count, its caption and what a change of its height moves.
#include <array>
#include <string>
#include <string_view>

#include "core/state.h"

namespace qirv {

// Window and grid, twips. The window's width cannot be changed.
inline constexpr int TpRhoBreite = 12416;
inline constexpr int TpRhoHoehe = 9280;
inline constexpr int TpRhoSpaltenZahl = 8;
inline constexpr int TpRhoFesteSpalten = 2;
// Number, check box "aus", then T, p, rho(V), rho(L), delta(LV)h and cp: the
// vapour density stands before the liquid density.
inline constexpr std::array<int, TpRhoSpaltenZahl> TpRhoSpaltenBreite{500, 400, 1500, 1500, 1500, 1500, 1500, 1500};
inline constexpr int TpRhoSpaltenBreiteMax = 1500;
// The column of the inactive mark and the first value column (T).
inline constexpr int TpRhoSpalteAus = 1;
inline constexpr int TpRhoSpalteT = 2;

// The one row an empty list shows; no point stands behind it.
inline constexpr const char* LeereListe = "leere Liste";
inline constexpr const char* LeereListeZeile = "\t\tleere Liste";

using TpRhoZeile = std::array<std::string, TpRhoSpaltenZahl>;

// The cells of point `nummer` in the general number format with the system's
// separator `dezimal`; the check-box column carries no text.
TpRhoZeile TpRhoZellen(int nummer, const Messpunkt& p, char dezimal);
// The cells of a row the input line wrote: T and p from their 32-bit values.
TpRhoZeile TpRhoEingabeZellen(int nummer, const Messpunkt& p, char dezimal);
// A row as the grid appends it: the cells joined by TAB.
std::string TpRhoZeilenText(const TpRhoZeile& zellen);

// The buttons that follow the point count N. LogGraf needs the pair T-p chosen.
struct TpRhoFreigabe {
    bool BatchAdd = false, BatchSave = false, Erase = false, Aus = false, PrintTpVListe = false, SaveXY = false;
    bool TSort = false, pSort = false, GraphFunction = false;
    bool LogGraf = false;
    bool Fitting = false;
    bool operator==(const TpRhoFreigabe&) const = default;
};
TpRhoFreigabe TpRhoKnoepfe(int N, bool paarTp);

// "exper. Daten <substance>, eingeben/editieren (File <file>)", both names trimmed.
std::string TpRhoCaption(std::string_view stoffName, std::string_view dateiName);
// After a data file was loaded: " experimentelle Daten, <substance> (File <file title>)".
std::string TpRhoDateiCaption(std::string_view stoffName, std::string_view dateiTitel);

// What follows the window's height: the comment frame keeps its distance from
// the bottom, the close button stands beside it, and the grid fills the rest
// down to the frame, never lower than 2000 twips.
struct TpRhoLage {
    int KommentarOben = 0;
    int SchliessenOben = 0;
    int GridHoehe = 0;
    bool operator==(const TpRhoLage&) const = default;
};
TpRhoLage TpRhoGroessen(int fensterHoehe, int bandOben);

}  // namespace qirv
