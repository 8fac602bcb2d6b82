/*
 * Changes and reads the X-Y editor's state without touching a window. Values come in from the
 * input line, a grid cell or a file, and all land in XYPunkte, where NXYPunkte says how many
 * elements after element 0 are points. Changes are recorded in XYGeaendert, which XYCaption later
 * reads to decide whether the list still stands for the loaded file. UebernimmXYDatei clears that
 * flag but does not set GeladeneDatei, so the name has to be set separately.
 */
#include "editors/xyedit.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/calcfault.h"
#include "core/numtext.h"
#include "editors/tauschsortierung.h"
#include "editors/zeilenbearbeitung.h"

namespace qirv {

namespace {

// The new value of operation `art` for a point, in 64-bit arithmetic; throws
// CalcFault when it cannot be formed or does not fit a 32-bit value.
float ManipWertVon(const XYPunkt& p, int art, double W) {
    // Formed in double and narrowed once at the end: for y = 100, exp(y) is about 2.7e43, fine as
    // a double but beyond the 32-bit range, so to_float refuses it.
    const double x = p.x, y = p.y;
    double neu = 0;
    switch (art) {
        case ManipExp: neu = chk::exp(y); break;
        case ManipLn: neu = chk::log(y); break;
        case ManipMal: neu = chk::fin(y * W); break;
        case ManipPlus: neu = chk::fin(y + W); break;
        case ManipKehrwert: neu = chk::div(1.0, y); break;
        case ManipEinsMinusX: neu = chk::fin(1.0 - x); break;
        default: chk::fail(CalcFault::Art::UngueltigesArgument, "invalid procedure call or argument");
    }
    return chk::to_float(neu);
}

}  // namespace

// ---- grid -----------------------------------------------------------------------------

std::string XYZellText(float v, char dezimal) { return FormatAllgemein(v, dezimal); }

// The two tabs in a row leave column 1, the check box, without text, so that x and y land in
// columns 2 and 3.
std::string XYZeilenText(int nummer, const XYPunkt& p, char dezimal) {
    return std::to_string(nummer) + "\t\t" + XYZellText(p.x, dezimal) + "\t" + XYZellText(p.y, dezimal);
}

std::string XYFeldText(float v) { return Str(v); }

// ---- enabling -------------------------------------------------------------------------

XYFreigabe XYKnoepfe(int N, int nFitPunkte) {
    XYFreigabe f;
    f.Save = f.Erase = f.Manip = f.ChangeXY = f.Print = N >= 1;
    f.Aus = f.XSort = f.YSort = N >= 2;
    // At least three points must remain after the inactive ones are taken off: N = 5 with
    // nFitPunkte = 3 leaves 2, and Fitting stays off.
    f.Fitting = N - nFitPunkte >= 3;
    f.Picture2 = N >= 3;
    f.AlsKurve = N >= 2;
    f.AlsPunkte = N >= 1;
    return f;
}

std::string XYLadeCaption(std::string_view titel, int anzahl) {
    return "  geladen: " + std::string(titel) + " (" + std::to_string(anzahl) + " Datenzeilen)";
}

std::string XYCaption(XYEditorZustand& z) {
    // Asking for the caption changes the state. It has to happen while XYGeaendert is still set:
    // if a save cleared the flag first, the old file name would survive the change.
    if (z.XYGeaendert) z.GeladeneDatei.clear();
    return z.GeladeneDatei.empty() ? "  X-Y-Daten-Editor" : XYLadeCaption(z.GeladeneDatei, z.NXYPunkte);
}

// Example: height 8760 and bandOben 600 give KommentarOben 6560, SchliessenOben 7560, RahmenOben
// 7400 and GridHoehe 6560 - 600 - 460 = 5500.
XYLage XYGroessen(int fensterHoehe, int bandOben) {
    XYLage l;
    l.KommentarOben = fensterHoehe - 2200;
    l.SchliessenOben = l.KommentarOben + 1000;
    l.RahmenOben = l.SchliessenOben - 160;
    l.GridHoehe = std::max(2000, l.KommentarOben - bandOben - 460);
    return l;
}

// ---- input line and rows ----------------------------------------------------------------

int UebernimmXYEingabe(XYEditorZustand& z, double x, double y) {
    // Both values are checked before anything is touched, so a y out of range does not leave a
    // half-filled new point behind.
    const auto fx = Als32(x), fy = Als32(y);
    if (!fx || !fy) return 0;
    int i = z.AktZeile;
    if (z.ZeileEditieren) {
        if (i < 1 || i > z.NXYPunkte) return 0;
    } else {
        if (z.NXYPunkte >= MaxXYPunkte) return 0;
        i = z.NXYPunkte + 1;
        z.XYPunkte.resize(static_cast<size_t>(i) + 1);
        // The vector may already be longer than the count (a fresh state has two elements and no
        // point), and resize would then keep the old element with its mark.
        z.XYPunkte[static_cast<size_t>(i)] = XYPunkt{};
        z.NXYPunkte = i;
    }
    XYPunkt& p = z.XYPunkte.at(static_cast<size_t>(i));
    p.x = *fx;
    p.y = *fy;
    z.AktZeile = i;
    z.XYGeaendert = true;
    z.EingabeGetippt = false;
    return i;
}

// Does not set XYGeaendert; the caller does that when true comes back, as NulleXYZellen shows.
bool SetzeXYZelle(XYEditorZustand& z, int zeile, int spalte, double wert) {
    const int i = zeile + 1;
    if (i < 1 || i > z.NXYPunkte || (spalte != XYSpalteX && spalte != XYSpalteY)) return false;
    const auto f = Als32(wert);
    if (!f) return false;
    XYPunkt& p = z.XYPunkte.at(static_cast<size_t>(i));
    (spalte == XYSpalteX ? p.x : p.y) = *f;
    return true;
}

int EntferneXYPunkte(XYEditorZustand& z, int erster, int letzter) {
    // AktZeile is not moved along. If it ends up beyond the list, UebernimmXYEingabe returns 0
    // while editing.
    const int k = EntfernePunkteAus(z.XYPunkte, z.NXYPunkte, erster, letzter);
    if (k > 0) z.XYGeaendert = true;
    return k;
}

void NulleXYZellen(XYEditorZustand& z, const Markierung& m) {
    if (m.Leer()) return;
    // Rows are clipped to the existing points, columns are not: SetzeXYZelle refuses the number
    // and check box columns, so marking only those changes nothing and sets no flag.
    for (int r = std::max(m.ErsteZeile, 0); r <= std::min(m.LetzteZeile, z.NXYPunkte - 1); ++r)
        for (int c = m.ErsteSpalte; c <= m.LetzteSpalte; ++c)
            if (SetzeXYZelle(z, r, c, 0)) z.XYGeaendert = true;
}

// ---- files ------------------------------------------------------------------------------------

void UebernimmXYDatei(XYEditorZustand& z, const XYDateiInhalt& d) {
    z.XYPunkte = d.Punkte;
    // Element 0 must exist even for a file without points, since the count is derived from the
    // size and stored in that element.
    if (z.XYPunkte.empty()) z.XYPunkte.resize(1);
    z.NXYPunkte = static_cast<int>(z.XYPunkte.size()) - 1;
    // Appending and removing points do not update this count; NXYPunkte is the one to rely on.
    z.XYPunkte[0] = XYPunkt{static_cast<float>(z.NXYPunkte), 0, 0, 0};
    for (size_t i = 1; i < z.XYPunkte.size(); ++i) z.XYPunkte[i].z1 = 0;
    z.Kommentar = d.Kommentar;
    z.ZeileEditieren = true;
    z.AktZeile = 1;
    z.XYGeaendert = false;
}

std::vector<XYWerte> XYSpeicherZeilen(const XYEditorZustand& z) {
    std::vector<XYWerte> zeilen;
    for (int i = 1; i <= z.NXYPunkte && static_cast<size_t>(i) < z.XYPunkte.size(); ++i) {
        const XYPunkt& p = z.XYPunkte[static_cast<size_t>(i)];
        if (!XYInaktiv(p)) zeilen.push_back({p.x, p.y});
    }
    return zeilen;
}

// ---- recalculating, sorting, swapping ------------------------------------------------------

std::optional<std::string> ManipuliereXY(XYEditorZustand& z, int art, double W) {
    // An empty vector gives n = -1; neu then has no elements and both loops are skipped.
    const int n = std::min(z.NXYPunkte, static_cast<int>(z.XYPunkte.size()) - 1);
    std::vector<float> neu(static_cast<size_t>(n) + 1);
    // Every new value is formed before the first is stored.
    try {
        for (int i = 1; i <= n; ++i)
            if (!XYInaktiv(z.XYPunkte[static_cast<size_t>(i)]))
                neu[static_cast<size_t>(i)] = ManipWertVon(z.XYPunkte[static_cast<size_t>(i)], art, W);
    } catch (const CalcFault& f) {
        return std::string(FehlerBeschreibung(f));
    }
    for (int i = 1; i <= n; ++i) {
        XYPunkt& p = z.XYPunkte[static_cast<size_t>(i)];
        // For an inactive point neu still holds 0, which would overwrite its value without this
        // test.
        if (XYInaktiv(p)) continue;
        (art == ManipEinsMinusX ? p.x : p.y) = neu[static_cast<size_t>(i)];
        z.XYGeaendert = true;
    }
    return std::nullopt;
}

std::string ManipFehlerText(std::string_view beschreibung) {
    return std::string(beschreibung) +
           "\n\nMit den vorliegenden Daten ist diese Aktion nicht ausführbar.\n"
           "(Die problematischen Punkte können \"inaktiv\" gesetzt (=> Häkchen in Checkbox)\n"
           "oder gelöscht werden.)";
}

void SortiereXY(XYEditorZustand& z, bool nachY) {
    const int n = std::min(z.NXYPunkte, static_cast<int>(z.XYPunkte.size()) - 1);
    // Also keeps begin() + 1 below from being formed on an empty vector. Element 0 stays outside
    // the sorted range.
    if (n < 2) return;
    auto erster = z.XYPunkte.begin() + 1;
    const bool bewegt = nachY ? TauschSortiere(erster, erster + n, [](const XYPunkt& p) { return p.y; })
                              : TauschSortiere(erster, erster + n, [](const XYPunkt& p) { return p.x; });
    // The file keeps the list's order: a new order is a change.
    if (bewegt) z.XYGeaendert = true;
}

void TauscheXY(XYEditorZustand& z) {
    // Inactive points are swapped too, unlike in ManipuliereXY, so swapping twice restores the
    // whole list.
    for (int i = 1; i <= z.NXYPunkte && static_cast<size_t>(i) < z.XYPunkte.size(); ++i) {
        std::swap(z.XYPunkte[static_cast<size_t>(i)].x, z.XYPunkte[static_cast<size_t>(i)].y);
        z.XYGeaendert = true;
    }
}

}  // namespace qirv
