// Clipboard text pasted into the experimental points: any text at any cursor
// (first bytes: points already there, cursor row and column) over a list of up
// to four points, every other one inactive, with records left over behind it.
// Only the rows the text reaches may change, the inactive marks never, new
// points are active and zero where the text leaves them, nothing is not finite,
// and the lines are counted as any line break ends them. A text with a value
// cell that is no number (or beyond the range its column stores) changes
// nothing and names such a cell; each cell taken holds what the reader reads.
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "core/state.h"
#include "data/baq.h"
#include "editors/tprholiste.h"
#include "editors/zeilenbearbeitung.h"
#include "fuzz.h"

using namespace qirv;
using namespace qirv::fuzz;

namespace {

bool Gleich(const Messpunkt& a, const Messpunkt& b) {
    return a.T == b.T && a.p == b.p && a.rhoV == b.rhoV && a.rhoL == b.rhoL && a.dhLV == b.dhLV && a.cp == b.cp &&
           a.Inaktiv == b.Inaktiv;
}

bool Endlich(const Messpunkt& m) {
    return std::isfinite(m.T) && std::isfinite(m.p) && std::isfinite(m.rhoV) && std::isfinite(m.rhoL) &&
           std::isfinite(m.dhLV) && std::isfinite(m.cp);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t n) {
    Eingabe e(daten, n);
    const int alt = e.Ganz(0, 4);
    const int zeile = e.Ganz(0, 6);
    const int spalte = e.Ganz(0, 8);
    const std::string text(e.Rest());
    NeuerZustand();

    Daten.Datenpunkt.assign(1, Messpunkt{});
    for (int i = 1; i <= alt + 2; ++i) {
        Messpunkt m;
        m.T = 300 + i;
        m.p = 100 + i;
        m.rhoV = static_cast<float>(i);
        m.rhoL = 900.0f + static_cast<float>(i);
        m.dhLV = 40000;
        m.cp = 75;
        m.Inaktiv = i % 2 == 1;
        Daten.Datenpunkt.push_back(m);
    }
    Daten.AnzahlDatensaetze = alt;  // the last two are left over
    const std::vector<Messpunkt> vorher = Daten.Datenpunkt;

    const TpRhoEinfuegung r = FuegeEin(Daten, text, zeile, spalte);
    const int N = Daten.AnzahlDatensaetze;
    FUZZ_PRUEFE(r.Zeilen == ZaehleZeilen(text));
    if (r.Abgelehnt) {
        const ZahlLesung l = ZellZahl(r.Abgelehnt->Text, TpRhoSpaltenSpeicher(r.Abgelehnt->Spalte));
        FUZZ_PRUEFE(r.Zeilen > 0 && !l && r.Abgelehnt->Grund == l.Grund);
        FUZZ_PRUEFE(IstWertSpalte(r.Abgelehnt->Spalte) && r.Abgelehnt->Zeile >= zeile);
        FUZZ_PRUEFE(text.find(r.Abgelehnt->Text) != std::string::npos);
    }
    if (r.Zeilen == 0 || r.Abgelehnt) {
        // Nothing happens.
        FUZZ_PRUEFE(N == alt && Daten.Datenpunkt.size() == vorher.size());
        for (size_t i = 1; i < vorher.size(); ++i) FUZZ_PRUEFE(Gleich(Daten.Datenpunkt[i], vorher[i]));
        return 0;
    }
    FUZZ_PRUEFE(Daten.Datenpunkt.size() == static_cast<size_t>(N) + 1);
    FUZZ_PRUEFE(N == r.Anzahl && N >= alt && N >= 1 && N <= MaxDatenpunkte);
    FUZZ_PRUEFE(N >= zeile + r.Zeilen - 1 && N <= std::max(alt, zeile + r.Zeilen));
    FUZZ_PRUEFE(r.Bereich.ErsteZeile == zeile && r.Bereich.LetzteZeile == r.ZeilenGemacht - 1);
    FUZZ_PRUEFE(r.Bereich.ErsteSpalte == std::min(spalte, 7) && r.Bereich.LetzteSpalte == 7);
    // Each value cell the text wrote holds the number read from it, as the
    // column stores it (a 32-bit column's text beyond that range refused it).
    for (const ZellText& z : VerteileAuswahlText(r.Text, r.Bereich)) {
        if (!IstWertSpalte(z.Spalte) || z.Zeile >= N) continue;
        const double v = ZellZahl(z.Text, Zahlspeicher::Bit64).Wert;
        const double soll = TpRhoSpaltenSpeicher(z.Spalte) == Zahlspeicher::Bit32 ? static_cast<float>(v) : v;
        FUZZ_PRUEFE(SpaltenWert(Daten.Datenpunkt[static_cast<size_t>(z.Zeile) + 1], z.Spalte) == soll);
    }
    for (int i = 1; i <= N; ++i) {
        const Messpunkt& m = Daten.Datenpunkt[i];
        FUZZ_PRUEFE(Endlich(m));
        const bool erreicht = i - 1 >= zeile && i - 1 < zeile + r.Zeilen;
        if (i <= alt) {
            FUZZ_PRUEFE(m.Inaktiv == vorher[i].Inaktiv);
            if (!erreicht) FUZZ_PRUEFE(Gleich(m, vorher[i]));
            // Columns before the cursor's are not reached.
            if (spalte > 2) FUZZ_PRUEFE(m.T == vorher[i].T);
        } else {
            FUZZ_PRUEFE(!m.Inaktiv);
            if (!erreicht) FUZZ_PRUEFE(Gleich(m, Messpunkt{}));
            if (spalte > 2) FUZZ_PRUEFE(m.T == 0);
        }
    }
    return 0;
}
