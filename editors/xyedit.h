#pragma once
// The editor of free X-Y points (frmQXYEdit) as far as it is not a window: its
// state, the grid's rows, the enabling of its buttons, the input line's
// take-over, removing and zeroing points, the inactive mark, what a file load
// gives and a save writes, the recalculation of values, sorting and swapping.
//
// Grid row r shows point r + 1: column 0 its number, 1 the check box "aus"
// (ticked: inactive, z1 = -1), 2 x, 3 y.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/statereset.h"
#include "core/xypunkt.h"
#include "data/xydatei.h"
#include "editors/auswahltext.h"

namespace qirv {

// Window and grid, twips.
inline constexpr int XYBreite = 7428;
inline constexpr int XYHoehe = 8760;
inline constexpr int XYSpaltenZahl = 4;
inline constexpr std::array<int, XYSpaltenZahl> XYSpaltenBreite{500, 400, 1565, 1565};
inline constexpr int XYSpalteAus = 1;
inline constexpr int XYSpalteX = 2;
inline constexpr int XYSpalteY = 3;

// The editor's state. The window's load starts it afresh (an empty list);
// hiding the window keeps it.
struct XYEditorZustand {
    // Points 1 .. NXYPunkte; element 0 is no point (a file load leaves the count in its x).
    std::vector<XYPunkt> XYPunkte = std::vector<XYPunkt>(2);
    int NXYPunkte = 0;
    // Input line: false appends a point, true replaces point AktZeile.
    bool ZeileEditieren = false;
    int AktZeile = 1;
    std::array<double, 2> EingabeWert{};  // x and y as typed
    // The user typed into the input line and did not take the line over yet.
    bool EingabeGetippt = false;
    // The points were changed and not saved.
    bool XYGeaendert = false;
    int ManipArt = 0;      // the recalculation chosen (XYManip)
    double ManipWert = 1;  // its W
    bool AlsKurve = false;
    std::string Kommentar;  // first line of the file
    // The file (its name) whose points the list holds as they were loaded;
    // "" once they changed.
    std::string GeladeneDatei;
};
QIRV_STATE(XYEditorZustand, XYEdit)

inline bool XYInaktiv(const XYPunkt& p) { return p.z1 == -1.0f; }

// ---- grid -------------------------------------------------------------------------

// The row of point `nummer`: number, TAB, nothing, TAB, x, TAB, y, the values
// in the general number format with the system's separator `dezimal`.
std::string XYZeilenText(int nummer, const XYPunkt& p, char dezimal);
// The text of one value cell.
std::string XYZellText(float v, char dezimal);
// The text an input field shows for a value ("." and a blank before a value >= 0).
std::string XYFeldText(float v);

// ---- enabling ----------------------------------------------------------------------

struct XYFreigabe {
    bool Save = false, Erase = false, Manip = false, ChangeXY = false, Print = false;  // and mnuCopy2, mnuErase2
    bool Aus = false, XSort = false, YSort = false;
    bool Fitting = false;
    bool Picture2 = false;
    bool AlsKurve = false;   // optIsPoints(0)
    bool AlsPunkte = false;  // optIsPoints(1)
    bool operator==(const XYFreigabe&) const = default;
};
// N points, nFitPunkte of them counted inactive by the fitting window when it
// last took points over.
XYFreigabe XYKnoepfe(int N, int nFitPunkte);

// "  geladen: <name> (<N> Datenzeilen)".
std::string XYLadeCaption(std::string_view titel, int anzahl);
// The caption: the file's while the list holds its points as loaded, else
// "  X-Y-Daten-Editor". A change (XYGeaendert) forgets the file for good: a
// save writes the points but loads none.
std::string XYCaption(XYEditorZustand& z);

// What follows the window's height H: the comment frame stands 2200 twips
// above the bottom, the close button 1000 below the frame's top with its
// frame 160 above it, and the grid fills the rest down to 460 above the
// comment frame, never lower than 2000 twips.
struct XYLage {
    int KommentarOben = 0;
    int SchliessenOben = 0;
    int RahmenOben = 0;  // Frame3
    int GridHoehe = 0;
    bool operator==(const XYLage&) const = default;
};
XYLage XYGroessen(int fensterHoehe, int bandOben);

// ---- input line and rows -------------------------------------------------------------

// Takes x and y over as 32-bit values: appended as point N + 1 (active) or,
// while editing, into point AktZeile (its mark kept). Returns the point
// written; 0 when a value lies beyond the 32-bit range, AktZeile names no
// point or the list is full (MaxXYPunkte). Sets AktZeile and XYGeaendert;
// what was typed is in the list then (EingabeGetippt cleared).
int UebernimmXYEingabe(XYEditorZustand& z, double x, double y);

// Stores the value a cell of column XYSpalteX or XYSpalteY was given into point
// zeile + 1. False (nothing stored) for a row without a point, another column
// or a value beyond the 32-bit range.
bool SetzeXYZelle(XYEditorZustand& z, int zeile, int spalte, double wert);

// Removes points erster .. letzter (numbers from 1); marks travel with their
// points. Sets XYGeaendert when any went. Returns how many went.
int EntferneXYPunkte(XYEditorZustand& z, int erster, int letzter);

// x and y of the points whose cells lie in the marked rectangle become 0.
// Every function below that changes a point sets XYGeaendert.
void NulleXYZellen(XYEditorZustand& z, const Markierung& m);

// ---- files --------------------------------------------------------------------------------

// The points of a file become the list (all active); the comment with them.
// The input line edits point 1 and the points count as saved.
void UebernimmXYDatei(XYEditorZustand& z, const XYDateiInhalt& d);

// The point lines a save writes: x and y of every active point, in list order.
std::vector<XYWerte> XYSpeicherZeilen(const XYEditorZustand& z);

// ---- recalculating, sorting, swapping -----------------------------------------------------

// The recalculations, by the index of their option.
enum XYManip : int { ManipExp = 0, ManipLn = 1, ManipMal = 2, ManipPlus = 3, ManipKehrwert = 4, ManipEinsMinusX = 5 };
inline constexpr int XYManipZahl = 6;
inline constexpr std::array<const char*, XYManipZahl> XYManipTexte{"y = exp(y)", "y = ln(y)", "y = y * W",
                                                                  "y = y + W", "y = 1 / y", "x = 1 - x"};
// Whether the operation uses W.
inline bool ManipMitW(int art) { return art == ManipMal || art == ManipPlus; }

// Recalculates x or y of every active point by operation `art` with `W`. When
// any new value cannot be formed or does not fit a 32-bit value, nothing
// changes and the description of the failure comes back.
std::optional<std::string> ManipuliereXY(XYEditorZustand& z, int art, double W);
// The message of a failed recalculation.
std::string ManipFehlerText(std::string_view beschreibung);

// Ascending by x (or by y); equal keys keep their order, marks travel. A new
// order is a change (XYGeaendert).
void SortiereXY(XYEditorZustand& z, bool nachY);
// x and y of every point change places.
void TauscheXY(XYEditorZustand& z);

}  // namespace qirv
