#pragma once
// What both point editors do alike with the rows of their grid, Qt-free:
// removing a block of points, the question before it, and the keys a cell
// takes while it is edited in place, the numbers of cells typed or pasted.
#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/zahleingabe.h"
#include "editors/auswahltext.h"

namespace qirv {

// Removes points erster .. letzter (numbers from 1, clipped to 1 .. anzahl)
// from a list whose element 0 is no point. The points behind move up whole,
// their marks with them; the list shrinks to anzahl + 1 elements. Returns how
// many went.
template <class Punkt>
int EntfernePunkteAus(std::vector<Punkt>& liste, int& anzahl, int erster, int letzter) {
    anzahl = std::max(anzahl, 0);
    if (liste.size() < static_cast<size_t>(anzahl) + 1) liste.resize(static_cast<size_t>(anzahl) + 1);
    erster = std::max(erster, 1);
    letzter = std::min(letzter, anzahl);
    if (erster > letzter) return 0;
    liste.erase(liste.begin() + erster, liste.begin() + letzter + 1);
    const int k = letzter - erster + 1;
    anzahl -= k;
    liste.resize(static_cast<size_t>(anzahl) + 1);
    return k;
}

// "Zeile 3 wirklich entfernen?", or "Zeilen 2 bis 4 wirklich entfernen?".
std::string EntfernenFrage(int erster, int letzter);

// What a paste says when the list had no room for all its lines: `grenze`
// points at most, `eingefuegt` of the text's `zeilen` lines taken.
std::string EinfuegeGrenzeText(int eingefuegt, int zeilen, int grenze);
// Why a row typed into a list of `grenze` points is not added.
std::string VolleListeText(int grenze);

// A character typed into a cell edited in place: the character the cell
// takes, 0 when it is swallowed. Without points every key is swallowed; Enter
// passes (it ends the edit); a key the number filter refuses is swallowed; "."
// and "," become the system's decimal separator.
int ZellEditTaste(int taste, bool punkteDa, bool dezimalKomma);

// The number of a cell's text, typed or pasted: the program's one reader (a
// "," is the point); an empty cell is 0, a value left out of a row. A cell
// whose value is stored as 32-bit refuses a number beyond that range.
ZahlLesung ZellZahl(std::string_view text, Zahlspeicher speicher);

// A cell whose text is no number: nothing of its edit or paste is taken.
struct ZellAblehnung {
    int Zeile = 0;  // grid row from 0
    int Spalte = 0;
    std::string Text;
    ZahlGrund Grund = ZahlGrund::KeineZahl;
};
// The first of `zellen` within the columns von .. bis whose text is no number
// the column can hold (`speicher`: what the column stores its values as).
std::optional<ZellAblehnung> ErsteKeineZahl(const std::vector<ZellText>& zellen, int von, int bis,
                                            Zahlspeicher (*speicher)(int spalte));
// The box's text for it, naming the text, the row and the column `spalte`.
std::string ZellFehlerText(const ZellAblehnung& a, std::string_view spalte);

// What a paste did, for the grid to show it.
struct Einfuegung {
    int Zeilen = 0;       // lines of the text; 0: nothing was pasted
    std::string Text;     // those lines, as the grid spreads them
    Markierung Bereich;   // the marking they are spread over
    int Anzahl = 0;       // points afterwards
    int Ausgelassen = 0;  // lines beyond the list's last possible point, not taken
    // The first cell that is no number: nothing was taken, the points are as they were.
    std::optional<ZellAblehnung> Abgelehnt;
};

// The grid columns a paste fills: from the cursor's up to `Letzte`; the values
// stand in `Von` .. `Bis`, each read as `Speicher(spalte)` stores it.
struct EinfuegeSpalten {
    int Letzte = 0;
    int Von = 0;
    int Bis = 0;
    Zahlspeicher (*Speicher)(int spalte) = nullptr;
};
// The cells a checked paste writes, and the points the list has with them.
struct EinfuegeZellen {
    std::vector<ZellText> Zellen;
    int Punkte = 0;
};
// Checks a paste into a list of `alt` points (at most `grenze`) from the
// grid's cursor (zeile, spalte) before anything of it is taken, and fills in
// `e`: its lines, their text and marking and the lines beyond `grenze`; or the
// first value cell that is no number (`Abgelehnt`; `Anzahl` is then `alt`).
// The cells to write; nothing when there is nothing to take.
std::optional<EinfuegeZellen> PruefeEinfuegung(Einfuegung& e, std::string_view text, int zeile, int spalte, int alt,
                                               int grenze, const EinfuegeSpalten& spalten);

// What a key pressed in a grid (no cell being edited) asks for, by its key
// code and shift state (1 Shift, 2 Ctrl, 4 Alt, summed): Ctrl+C copies the
// marked cells, Ctrl+V pastes, Delete zeroes them whatever the shift state.
enum class GridBefehl { Keiner, Kopieren, Einfuegen, Nullen };
GridBefehl GridTastenBefehl(int taste, int shift);

}  // namespace qirv
