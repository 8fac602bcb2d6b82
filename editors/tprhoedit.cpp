/*
 * Turns measured points into what the editor window displays: arrays of cell texts, one tab-joined
 * line per row, button states, captions and vertical positions. Both cell builders meet in Zellen
 * and differ only in how T and p become text. Nothing here keeps state, so the functions can be
 * called in any order.
 */
#include "editors/tprhoedit.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/numtext.h"
#include "core/trim.h"

namespace qirv {

namespace {

// A 64-bit value shown as its 32-bit value; one beyond that range as it is.
std::string Text32(double x, char dezimal) {
    // The range is tested before the cast, because narrowing a double beyond the float range is
    // undefined. NaN and infinity fail the test too and are formatted as doubles.
    if (std::isfinite(x) && std::fabs(x) <= std::numeric_limits<float>::max())
        return FormatAllgemein(static_cast<float>(x), dezimal);
    return FormatAllgemein(x, dezimal);
}

TpRhoZeile Zellen(int nummer, const std::string& T, const std::string& p, const Messpunkt& m, char dezimal) {
    return {FormatAllgemein(nummer, dezimal), "", T, p, FormatAllgemein(m.rhoV, dezimal),
            FormatAllgemein(m.rhoL, dezimal), FormatAllgemein(m.dhLV, dezimal), FormatAllgemein(m.cp, dezimal)};
}

}  // namespace

TpRhoZeile TpRhoZellen(int nummer, const Messpunkt& p, char dezimal) {
    return Zellen(nummer, FormatAllgemein(p.T, dezimal), FormatAllgemein(p.p, dezimal), p, dezimal);
}

TpRhoZeile TpRhoEingabeZellen(int nummer, const Messpunkt& p, char dezimal) {
    return Zellen(nummer, Text32(p.T, dezimal), Text32(p.p, dezimal), p, dezimal);
}

std::string TpRhoZeilenText(const TpRhoZeile& zellen) {
    std::string text;
    for (size_t i = 0; i < zellen.size(); ++i) {
        if (i > 0) text += '\t';
        text += zellen[i];
    }
    return text;
}

TpRhoFreigabe TpRhoKnoepfe(int N, bool paarTp) {
    TpRhoFreigabe f;
    const bool eins = N >= 1, zwei = N >= 2;
    f.BatchAdd = f.BatchSave = f.Erase = f.Aus = f.PrintTpVListe = f.SaveXY = eins;
    f.TSort = f.pSort = f.GraphFunction = zwei;
    f.LogGraf = zwei && paarTp;
    f.Fitting = N >= 3;
    return f;
}

std::string TpRhoCaption(std::string_view stoffName, std::string_view dateiName) {
    return "exper. Daten " + Trim(stoffName) + ", eingeben/editieren (File " +
           Trim(dateiName) + ")";
}

std::string TpRhoDateiCaption(std::string_view stoffName, std::string_view dateiTitel) {
    return " experimentelle Daten, " + Trim(stoffName) + " (File " + Trim(dateiTitel) + ")";
}

// With fensterHoehe 9280 and bandOben 1000, the frame stands at 7780, the button at 7940, and the
// grid gets 7780 - 1000 - 400 = 6380.
TpRhoLage TpRhoGroessen(int fensterHoehe, int bandOben) {
    TpRhoLage l;
    l.KommentarOben = fensterHoehe - 1500;
    l.SchliessenOben = l.KommentarOben + 160;
    l.GridHoehe = std::max(2000, l.KommentarOben - bandOben - 400);
    return l;
}

}  // namespace qirv
