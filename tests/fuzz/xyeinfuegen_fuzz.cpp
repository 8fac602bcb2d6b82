// Clipboard text pasted into the X-Y points: any text at any cursor (first
// bytes: points already there, cursor row and column) over a list of up to
// four points, every other one inactive, with points left over behind it.
// Only the rows the text reaches may change, the inactive marks never, new
// points are active and zero where the text leaves them, every value is
// finite, and the lines are counted as any line break ends them. A text with
// an x or y cell that is no number (or beyond the 32-bit range a point holds)
// changes nothing and names such a cell; a cell taken holds the number the
// program's reader reads in it.
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "data/xydatei.h"
#include "editors/xyausgabe.h"
#include "editors/zeilenbearbeitung.h"
#include "fuzz.h"

using namespace qirv;
using namespace qirv::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t n) {
    Eingabe e(daten, n);
    const int alt = e.Ganz(0, 4);
    const int zeile = e.Ganz(0, 6);
    const int spalte = e.Ganz(0, 4);
    const std::string text(e.Rest());
    NeuerZustand();

    std::vector<XYPunkt> punkte(1);
    for (int i = 1; i <= alt + 2; ++i)
        punkte.push_back({static_cast<float>(i), 10.0f * static_cast<float>(i), i % 2 == 1 ? -1.0f : 0.0f, 0});
    const std::vector<XYPunkt> vorher = punkte;
    int N = alt;  // the last two are left over

    const XYEinfuegung r = FuegeXYEin(punkte, N, text, zeile, spalte);
    FUZZ_PRUEFE(r.Zeilen == ZaehleZeilen(text));
    if (r.Abgelehnt) {
        const ZahlLesung l = ZellZahl(r.Abgelehnt->Text, Zahlspeicher::Bit32);
        FUZZ_PRUEFE(r.Zeilen > 0 && !l && r.Abgelehnt->Grund == l.Grund);
        FUZZ_PRUEFE((r.Abgelehnt->Spalte == 2 || r.Abgelehnt->Spalte == 3) && r.Abgelehnt->Zeile >= zeile);
        FUZZ_PRUEFE(text.find(r.Abgelehnt->Text) != std::string::npos);
    }
    if (r.Zeilen == 0 || r.Abgelehnt) {
        FUZZ_PRUEFE(N == alt && punkte == vorher);
        return 0;
    }
    // Each cell the text wrote holds the number read from it, which a 32-bit
    // value holds (a text beyond that range refused the paste).
    for (const ZellText& z : VerteileAuswahlText(r.Text, r.Bereich)) {
        if (z.Spalte < 2) continue;
        const XYPunkt& p = punkte[static_cast<size_t>(z.Zeile) + 1];
        const double v = ZellZahl(z.Text, Zahlspeicher::Bit64).Wert;
        FUZZ_PRUEFE(std::fabs(v) <= 3.4028234663852886e38 && (v == 0 || static_cast<float>(v) != 0));
        FUZZ_PRUEFE((z.Spalte == 2 ? p.x : p.y) == static_cast<float>(v));
    }
    FUZZ_PRUEFE(punkte.size() == static_cast<size_t>(N) + 1);
    FUZZ_PRUEFE(N == r.Anzahl && N >= alt && N >= 1 && N <= MaxXYPunkte);
    FUZZ_PRUEFE(N == std::max(alt, std::min(zeile + r.Zeilen, MaxXYPunkte)));
    FUZZ_PRUEFE(r.Ausgelassen == std::max(0, zeile + r.Zeilen - MaxXYPunkte));
    FUZZ_PRUEFE(r.Bereich.ErsteZeile == zeile && r.Bereich.LetzteZeile == N - 1);
    FUZZ_PRUEFE(r.Bereich.ErsteSpalte == std::min(spalte, 3) && r.Bereich.LetzteSpalte == 3);
    for (int i = 1; i <= N; ++i) {
        const XYPunkt& p = punkte[static_cast<size_t>(i)];
        FUZZ_PRUEFE(std::isfinite(p.x) && std::isfinite(p.y));
        const bool erreicht = i - 1 >= zeile && i - 1 < zeile + r.Zeilen;
        const XYPunkt frueher = i <= alt ? vorher[static_cast<size_t>(i)] : XYPunkt{};
        FUZZ_PRUEFE(p.z1 == frueher.z1 && p.z2 == frueher.z2);
        if (!erreicht) FUZZ_PRUEFE(p == frueher);
        // Columns before the cursor's are not reached.
        if (spalte > 2) FUZZ_PRUEFE(p.x == frueher.x);
    }
    return 0;
}
