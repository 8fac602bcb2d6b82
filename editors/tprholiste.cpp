/*
 * Changes or prints the list of measured points as a whole, addressing values by grid column. The
 * editing functions first bring the count and the vector into agreement through Ordne, then work
 * on records 1 to N. SpaltenWert and SetzeSpaltenWert are the one mapping from column to field,
 * shared by zeroing, pasting and printing. Pasting checks the complete text before it touches the
 * list, and printing reads the list without putting it in order.
 */
#include "editors/tprholiste.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/numtext.h"
#include "data/baq.h"
#include "editors/tauschsortierung.h"
#include "editors/zeilenbearbeitung.h"

namespace qirv {

namespace {

// The points as a vector of exactly N + 1 records.
int Ordne(Messdaten& d) {
    // Record 0 is kept even for an empty list, so 3 points mean 4 records and begin() + 1 is valid
    // for every count. Records beyond the count are dropped, and missing ones are added with
    // default values.
    const int n = std::clamp(d.AnzahlDatensaetze, 0, MaxDatenpunkte);
    d.Datenpunkt.resize(static_cast<size_t>(n) + 1);
    d.AnzahlDatensaetze = n;
    return n;
}

// Adds the six value columns; FuegeEin uses the result to see whether the last new row received
// anything.
double Summe(const Messpunkt& p) {
    double s = 0;
    for (int c = 2; c <= TpRhoSpalteCp; ++c) s += SpaltenWert(p, c);
    return s;
}

}  // namespace

bool IstWertSpalte(int spalte) { return spalte >= 2 && spalte <= TpRhoSpalteCp; }

double SpaltenWert(const Messpunkt& p, int spalte) {
    switch (spalte) {
        case 2: return p.T;
        case 3: return p.p;
        case 4: return p.rhoV;
        case 5: return p.rhoL;
        case 6: return p.dhLV;
        case 7: return p.cp;
        default: return 0;
    }
}

Zahlspeicher TpRhoSpaltenSpeicher(int spalte) {
    return spalte == TpRhoSpalteT || spalte == TpRhoSpalteT + 1 ? Zahlspeicher::Bit64 : Zahlspeicher::Bit32;
}

void SetzeSpaltenWert(Messpunkt& p, int spalte, double v) {
    // NaN and infinity are caught here for all columns, since T and p are assigned without a
    // further check. The 32-bit columns also turn a finite value into 0 when Als32 yields nothing
    // for it.
    if (!std::isfinite(v)) v = 0;
    switch (spalte) {
        case 2: p.T = v; break;
        case 3: p.p = v; break;
        case 4: p.rhoV = Als32(v).value_or(0); break;
        case 5: p.rhoL = Als32(v).value_or(0); break;
        case 6: p.dhLV = Als32(v).value_or(0); break;
        case 7: p.cp = Als32(v).value_or(0); break;
        default: break;
    }
}

// Putting the list in order first makes the count handed to EntfernePunkteAus match the records it
// works on.
int EntfernePunkte(Messdaten& d, int erster, int letzter) {
    Ordne(d);
    const int weg = EntfernePunkteAus(d.Datenpunkt, d.AnzahlDatensaetze, erster, letzter);
    // The last row gone ends the list: rows typed next begin a new one.
    if (d.AnzahlDatensaetze == 0) VerwirfMessdaten(d);
    return weg;
}

void NulleMarkierteWerte(Messdaten& d, const Markierung& m) {
    if (m.Leer()) return;
    const int n = Ordne(d);
    // The mark is clipped to rows 0 to n - 1 and columns 2 to 7. In a list of 3 points, a mark
    // over rows 0 to 4 and columns 0 to 3 zeroes T and p of points 1 to 3. The change flag is set
    // inside the loop, so a mark that covers no value leaves it untouched.
    for (int r = std::max(m.ErsteZeile, 0); r <= std::min(m.LetzteZeile, n - 1); ++r)
        for (int c = std::max(m.ErsteSpalte, 2); c <= std::min(m.LetzteSpalte, TpRhoSpalteCp); ++c) {
            SetzeSpaltenWert(d.Datenpunkt[static_cast<size_t>(r) + 1], c, 0);
            d.TpRhoGeaendert = true;
        }
}

void SortierePunkte(Messdaten& d, TpRhoSortierung nach) {
    const int n = Ordne(d);
    // Taken after Ordne, whose resize can invalidate iterators. Starting at record 1 keeps the
    // unused record 0 out of the sort.
    const auto anfang = d.Datenpunkt.begin() + 1;
    if (nach == TpRhoSortierung::NachT)
        TauschSortiere(anfang, anfang + n, [](const Messpunkt& p) { return p.T; });
    else
        TauschSortiere(anfang, anfang + n, [](const Messpunkt& p) { return p.p; });
}

// PruefeEinfuegung fills the report and returns the cells with the new point count, or nothing
// when the text is refused. Only after that is the list resized and written.
TpRhoEinfuegung FuegeEin(Messdaten& d, std::string_view text, int zeile, int spalte) {
    TpRhoEinfuegung e;
    // A refused text leaves the list exactly as it was: it is put in order after the check.
    const int alt = std::clamp(d.AnzahlDatensaetze, 0, MaxDatenpunkte);
    const auto zellen = PruefeEinfuegung(e, text, zeile, spalte, alt, MaxDatenpunkte,
                                         {TpRhoSpalteCp, TpRhoSpalteT, TpRhoSpalteCp, TpRhoSpaltenSpeicher});
    if (!zellen) return e;

    Ordne(d);
    // New points are zero and active.
    int n = zellen->Punkte;
    d.Datenpunkt.resize(static_cast<size_t>(n) + 1);
    d.AnzahlDatensaetze = n;
    d.TpRhoGeaendert = true;
    e.ZeilenGemacht = n;
    // Cells that land in the number or check-box column are skipped, as no value stands behind
    // them.
    for (const ZellText& z : zellen->Zellen)
        if (IstWertSpalte(z.Spalte))
            SetzeSpaltenWert(d.Datenpunkt[static_cast<size_t>(z.Zeile) + 1], z.Spalte,
                             ZellZahl(z.Text, TpRhoSpaltenSpeicher(z.Spalte)).Wert);

    // With 2 points before and 5 after, an all-zero fifth point is removed: ZeilenGemacht stays 5
    // and Anzahl becomes 4. Rows that existed before the paste are not dropped, nor is the only
    // row of a list.
    if (n > 1 && n > alt && Summe(d.Datenpunkt[static_cast<size_t>(n)]) == 0) {
        --n;
        d.Datenpunkt.resize(static_cast<size_t>(n) + 1);
        d.AnzahlDatensaetze = n;
    }
    e.Anzahl = n;
    return e;
}

ListenItems TpRhoDruckItems(const Messdaten& d) {
    using Art = ListenItem::Art;
    ListenItems items;
    const auto text = [&](std::string t) { items.push_back({Art::Text, std::move(t), 0, 0}); };
    const auto tab = [&](int n) { items.push_back({Art::Tab, {}, 0, n}); };
    const auto ende = [&] { items.push_back({Art::Ende, {}, 0, 0}); };
    const auto zahl = [&](Art art, double x) { items.push_back({art, {}, x, 0}); };
    const auto regel = [&] {
        tab(12);
        text(std::string(88, '_'));
        ende();
    };
    static constexpr int spalten[] = {20, 33, 48, 61, 74, 87};
    static constexpr const char* koepfe[] = {"T /", "p /", "rhoV/", "rhoL/", "delta(LV)h /", "cp /"};
    static constexpr const char* einheiten[] = {"K", "kPa", "kg/m^3", "kg/m^3", "kJ/kmol", "kJ/(kmol K)"};

    for (int i = 0; i < 3; ++i) ende();
    regel();
    // Both arrays have the same type and length, so one loop prints the heading line and then the
    // units line at the same tab stops.
    for (const auto* zeile : {koepfe, einheiten}) {
        for (int k = 0; k < 6; ++k) {
            tab(spalten[k]);
            text(zeile[k]);
        }
        ende();
    }
    regel();
    ende();
    items.push_back({Art::FettAus, {}, 0, 0});
    // The list is const and cannot be put in order here, so the smaller of count and stored
    // records limits the loop. An empty vector gives -1 and prints no points.
    const int n = std::min(d.AnzahlDatensaetze, static_cast<int>(d.Datenpunkt.size()) - 1);
    for (int i = 1; i <= n; ++i) {
        const Messpunkt& p = d.Datenpunkt[static_cast<size_t>(i)];
        tab(12);
        text(std::to_string(i));
        for (int c = 2; c <= TpRhoSpalteCp; ++c) {
            // Grid column 2 (T) uses the first tab stop, 20, and column 7 (cp) the last, 87.
            tab(spalten[c - 2]);
            zahl(c <= 3 ? Art::Zahl64 : Art::Zahl32, SpaltenWert(p, c));
        }
        ende();
    }
    regel();
    return items;
}

}  // namespace qirv
