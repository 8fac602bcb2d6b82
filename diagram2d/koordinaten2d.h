#pragma once
// The coordinate range of the 2D diagram as it is typed into the design
// dialog: the menu "&Koordinatenbereich" that opens the coordinates page with
// the current range, and the check PruefeYBereich that takes a typed range,
// shared by the window (its load, the zoom reset) and the dialog's apply
// buttons on both of its coordinate groups.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/zahleingabe.h"
#include "diagram2d/gestaltung2d.h"
#include "diagram2d/seite2d.h"
#include "session/kurvendienste.h"

namespace qirv {

inline constexpr const char* UntereGrenzeText = "Untere Grenze muss kleiner als obere Grenze sein";

// A field's value, read by the program's one reader ("," or "." as the point),
// as a 32-bit float; nullopt for a text that is no number or a number beyond
// the 32-bit range.
std::optional<float> Koordinatenwert(std::string_view text);
// The fields' names, as the dialog labels them.
inline constexpr const char* KoordinatenNamen[] = {"x(min)", "x(max)", "y(min)", "y(max)"};

enum class Bereichsurteil { Gueltig, KeineZahl, Reihenfolge };
struct Bereichspruefung {
    Bereichsurteil Urteil = Bereichsurteil::Gueltig;
    Achsenbereich Bereich;  // as read, when valid
    int Feld = -1;          // KeineZahl: the field (0 .. 3) and why
    ZahlGrund Grund = ZahlGrund::Gelesen;
};
// The four fields x min, x max, y min, y max: every text a number a 32-bit
// value holds (else KeineZahl, the first such field in order, with the reason
// ZahlGrund::Bereich for one beyond that range), each lower limit strictly
// below its upper one.
Bereichspruefung PruefeBereich(const std::array<std::string, 4>& felder);

// A valid range carried over into the calculation ranges of temperature and
// pressure of the axis that carries them, by diagram code.
void SetzeBereichsvorgaben(int code, const Achsenbereich& b, Bereichsvorgaben& v);

// The fields of a coordinate group (gst::Feld::coord or Tabcoord) show the
// range `b`, the current range Diagramm2D.AktBereich unless said otherwise.
void SchreibeKoordinaten(gst::Feld gruppe);
void SchreibeKoordinaten(gst::Feld gruppe, const Achsenbereich& b);

// Takes the range typed into a coordinate group of the design dialog. A text
// that is no number, or a number beyond the 32-bit range, is refused with the
// "EINGABE-FEHLER" box naming it (the fields keep what was typed); a lower
// limit not below its upper one is refused with that box and the fields show
// the current range again; otherwise
// the range becomes the standard and current one, goes to the chart and into
// the calculation ranges (the coordinates page's frame is hidden). Either way
// the spacings become automatic for the range shown. True when taken.
bool PruefeYBereich(Diagramm2DSeite& s, gst::Feld gruppe = gst::Feld::coord);

// "&Koordinatenbereich": the coordinates page with the current range, its
// close button the cancel button, the focus in x(min).
void mnuCoord_Click();

}  // namespace qirv
