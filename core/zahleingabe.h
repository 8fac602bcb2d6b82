#pragma once
// The one reader of every number a user types or pastes: fields, grid cells,
// input boxes, pasted blocks. Our own files have their own readers (seqfile).
//
// A text is read when it is wholly one number: blanks (space, tab, CR, LF)
// around it are dropped; an optional sign; digits with at most one decimal
// separator, "." or "," (".5", ",5", "5." are numbers); an optional exponent
// "E"/"e" with an optional sign and digits ("1E-5", "1,5e3"). Everything
// else is refused with its reason: an empty text, a second separator
// ("1,2,3", "1.000,5": no thousands separators), letters or a leading part
// that would read ("12abc", "1e"), "&H" and other bases, "inf", "nan", and a
// magnitude beyond the 64-bit range ("1e999", "1e-999"), or beyond the 32-bit
// range where the value is stored as one ("1e39"). Its leading part is never
// taken.
#include <optional>
#include <string>
#include <string_view>

namespace qirv {

enum class ZahlGrund {
    Gelesen,    // the text is one number
    Leer,       // nothing but blanks
    KeineZahl,  // not wholly one number
    Bereich,    // a number beyond the range of the value it is stored as
};

struct ZahlLesung {
    double Wert = 0;
    ZahlGrund Grund = ZahlGrund::Gelesen;
    explicit operator bool() const { return Grund == ZahlGrund::Gelesen; }
};

// What an empty field stands for: no number (refused), or 0 where an empty
// field counts as 0 (an empty cell of a data row, a constant left out).
enum class LeeresFeld { Fehlt, Null };

// What the number is stored as. A 32-bit value holds no magnitude beyond
// about 3.4e38, and one below about 1.4e-45 would become 0: both are out of
// its range.
enum class Zahlspeicher { Bit64, Bit32 };

ZahlLesung LiesZahl(std::string_view text, LeeresFeld leer = LeeresFeld::Fehlt,
                    Zahlspeicher speicher = Zahlspeicher::Bit64);
// Whether x keeps its magnitude as a 32-bit value (what Bit32 reads).
bool Passt32(double x);

// The text of the box that refuses `text`, naming it and, where the window
// does not make it plain, the field: "\"12abc\" im Feld \"T/K\" ist keine Zahl."
std::string ZahlFehlerText(std::string_view text, ZahlGrund grund, std::string_view feld = {});
inline constexpr const char* ZahlFehlerTitel = "EINGABE-FEHLER";

// The number of a field's text; a refused text shows the box (critical,
// ZahlFehlerTitel) and gives nothing.
std::optional<double> ZahlOderMeldung(std::string_view text, std::string_view feld = {},
                                      LeeresFeld leer = LeeresFeld::Fehlt, Zahlspeicher speicher = Zahlspeicher::Bit64);

}  // namespace qirv
