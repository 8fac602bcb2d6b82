/*
 * Decides what keys, typed cell texts and pasted blocks mean for a point grid, and words the
 * related messages. A paste is split into lines, spread over a marking and checked cell by cell
 * through ZellZahl before any cell is handed back. No function here writes to a point list:
 * PruefeEinfuegung returns the cells and the new count, and the caller applies them.
 */
#include "editors/zeilenbearbeitung.h"

#include "core/helpers.h"

namespace qirv {

std::string EntfernenFrage(int erster, int letzter) {
    if (erster == letzter) return "Zeile " + std::to_string(erster) + " wirklich entfernen?";
    return "Zeilen " + std::to_string(erster) + " bis " + std::to_string(letzter) + " wirklich entfernen?";
}

std::string EinfuegeGrenzeText(int eingefuegt, int zeilen, int grenze) {
    return "Die Liste fasst höchstens " + std::to_string(grenze) + " Punkte.\nVon " + std::to_string(zeilen) +
           " Zeilen wurden " + std::to_string(eingefuegt) + " eingefügt.";
}

std::string VolleListeText(int grenze) {
    return "Die Liste fasst höchstens " + std::to_string(grenze) + " Punkte.\nDie Zeile wurde nicht zugefügt.";
}

int ZellEditTaste(int taste, bool punkteDa, bool dezimalKomma) {
    if (!punkteDa) return 0;
    if (taste == 13) return taste;
    int k = taste;
    // The filter turns "," into ".".
    if (!PruefeZifferTaste(k)) return 0;
    // Tests k, not taste, because the filter may have rewritten it: with a decimal comma both ","
    // and "." come out as ",".
    if (k == '.') return dezimalKomma ? ',' : '.';
    return k;
}

ZahlLesung ZellZahl(std::string_view text, Zahlspeicher speicher) {
    return LiesZahl(text, LeeresFeld::Null, speicher);
}

std::optional<ZellAblehnung> ErsteKeineZahl(const std::vector<ZellText>& zellen, int von, int bis,
                                            Zahlspeicher (*speicher)(int spalte)) {
    for (const ZellText& z : zellen) {
        // Skipped before speicher is asked, so that function only has to know the columns von ..
        // bis, and text in other columns cannot refuse a paste.
        if (z.Spalte < von || z.Spalte > bis) continue;
        if (const ZahlLesung l = ZellZahl(z.Text, speicher(z.Spalte)); !l)
            return ZellAblehnung{z.Zeile, z.Spalte, z.Text, l.Grund};
    }
    return std::nullopt;
}

std::string ZellFehlerText(const ZellAblehnung& a, std::string_view spalte) {
    return ZahlFehlerText(a.Text, a.Grund, "Zeile " + std::to_string(a.Zeile + 1) + ", " + std::string(spalte));
}

std::optional<EinfuegeZellen> PruefeEinfuegung(Einfuegung& e, std::string_view text, int zeile, int spalte, int alt,
                                               int grenze, const EinfuegeSpalten& spalten) {
    const ZellTexte zeilen = EingefuegteZeilen(text);
    zeile = std::max(zeile, 0);
    spalte = std::clamp(spalte, 0, spalten.Letzte);
    // Leaves before e is filled in, so a fresh Einfuegung keeps Zeilen = 0, the sign that nothing
    // was pasted.
    if (zeilen.empty() || zeile >= grenze) return std::nullopt;

    // Example: zeile 8, 5 lines, grenze 10 gives min(13, 10) = 10; two lines fit and Ausgelassen
    // becomes 5 - (10 - 8) = 3.
    const int noetig = static_cast<int>(std::min<long long>(zeile + static_cast<long long>(zeilen.size()), grenze));
    EinfuegeZellen z;
    // A paste into the middle of a longer list must not shorten it.
    z.Punkte = std::max(alt, noetig);
    e.Zeilen = static_cast<int>(zeilen.size());
    e.Text = AuswahlText(zeilen);
    e.Bereich = {zeile, spalte, z.Punkte - 1, spalten.Letzte};
    z.Zellen = VerteileAuswahlText(e.Text, e.Bereich);
    // A cell that is no number: nothing of the text is taken.
    e.Abgelehnt = ErsteKeineZahl(z.Zellen, spalten.Von, spalten.Bis, spalten.Speicher);
    if (e.Abgelehnt) {
        // Anzahl is set only on refusal; after success the count is in the returned Punkte.
        e.Anzahl = alt;
        return std::nullopt;
    }
    e.Ausgelassen = e.Zeilen - (noetig - zeile);
    return z;
}

GridBefehl GridTastenBefehl(int taste, int shift) {
    constexpr int Strg = 2;
    // Shift state must be exactly Ctrl: Ctrl+Shift+C (3) gives Keiner.
    if (taste == 'C' && shift == Strg) return GridBefehl::Kopieren;
    if (taste == 'V' && shift == Strg) return GridBefehl::Einfuegen;
    if (taste == 46) return GridBefehl::Nullen;
    return GridBefehl::Keiner;
}

}  // namespace qirv
