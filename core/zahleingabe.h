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
// magnitude beyond the 64-bit range ("1e999", "1e-999"). Its leading part is
// never taken.
#include <optional>
#include <string>
#include <string_view>

namespace qirv {

enum class ZahlGrund {
    Gelesen,    // the text is one number
    Leer,       // nothing but blanks
    KeineZahl,  // not wholly one number
    Bereich,    // a number beyond the 64-bit range
};

struct ZahlLesung {
    double Wert = 0;
    ZahlGrund Grund = ZahlGrund::Gelesen;
    explicit operator bool() const { return Grund == ZahlGrund::Gelesen; }
};

// What an empty field stands for: no number (refused), or 0 where an empty
// field counts as 0 (an empty cell of a data row, a constant left out).
enum class LeeresFeld { Fehlt, Null };

ZahlLesung LiesZahl(std::string_view text, LeeresFeld leer = LeeresFeld::Fehlt);

// The text of the box that refuses `text`, naming it and, where the window
// does not make it plain, the field: "\"12abc\" im Feld \"T/K\" ist keine Zahl."
std::string ZahlFehlerText(std::string_view text, ZahlGrund grund, std::string_view feld = {});
inline constexpr const char* ZahlFehlerTitel = "EINGABE-FEHLER";

// The number of a field's text; a refused text shows the box (critical,
// ZahlFehlerTitel) and gives nothing.
std::optional<double> ZahlOderMeldung(std::string_view text, std::string_view feld = {},
                                      LeeresFeld leer = LeeresFeld::Fehlt);

}  // namespace qirv
