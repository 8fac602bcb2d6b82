// Number texts and the small text helpers. Input: line 1 a value (strtod
// forms, "inf" and "nan" included), line 2 a format mask, the rest a text;
// Val and the reader of typed and pasted numbers (LiesZahl) read every part
// and the whole input.
#include <cmath>
#include <limits>
#include <string>

#include "core/calcfault.h"
#include "core/helpers.h"
#include "core/numtext.h"
#include "core/zahleingabe.h"
#include "fuzz.h"

using namespace qirv;
using namespace qirv::fuzz;

namespace {

void PruefeVal(std::string_view text) {
    try {
        FUZZ_PRUEFE(std::isfinite(Val(text)));
    } catch (const CalcFault& f) {
        FUZZ_PRUEFE(f.art() == CalcFault::Art::Ueberlauf);
    }
}

// The reader of what users type or paste: a number read is finite and made
// of number characters only; blanks around change nothing, nor does a decimal
// comma for the point.
void PruefeLiesZahl(std::string_view text) {
    const ZahlLesung z = LiesZahl(text);
    if (z) {
        FUZZ_PRUEFE(std::isfinite(z.Wert));
        FUZZ_PRUEFE(text.find_first_not_of("0123456789+-.,eE \t\r\n") == std::string_view::npos);
    } else {
        FUZZ_PRUEFE(z.Wert == 0);
        FUZZ_PRUEFE(!ZahlFehlerText(text, z.Grund, "Feld").empty());
    }
    const ZahlLesung umgeben = LiesZahl(" \t" + std::string(text) + "\r\n ");
    FUZZ_PRUEFE(umgeben.Grund == z.Grund && (umgeben.Wert == z.Wert || (std::isnan(umgeben.Wert) && std::isnan(z.Wert))));
    std::string punkt(text);
    for (char& c : punkt)
        if (c == ',') c = '.';
    const ZahlLesung p = LiesZahl(punkt);
    FUZZ_PRUEFE(p.Grund == z.Grund && p.Wert == z.Wert);
    const ZahlLesung leer = LiesZahl(text, LeeresFeld::Null);
    if (z.Grund == ZahlGrund::Leer) FUZZ_PRUEFE(leer && leer.Wert == 0);
    else FUZZ_PRUEFE(leer.Grund == z.Grund && leer.Wert == z.Wert);
}

// The plain texts of a finite value read back as that value (to their digits).
void PruefeRueckweg(double x) {
    // As the program writes them into fields and grid cells, the reader takes
    // them back: in either decimal separator.
    for (const std::string& t : {Str(x), FormatAllgemein(x, '.'), FormatAllgemein(x, ',')}) {
        const ZahlLesung z = LiesZahl(t);
        FUZZ_PRUEFE(z || z.Grund == ZahlGrund::Bereich);
        if (z) FUZZ_PRUEFE(std::fabs(z.Wert - x) <= std::fabs(x) * 1e-14 + std::numeric_limits<double>::min());
    }
    for (const std::string& t : {Str(x), FormatAllgemein(x, '.'), PrintZahl(x, '.')}) {
        double v = 0;
        try {
            v = Val(t);
        } catch (const CalcFault&) {
            FUZZ_PRUEFE(!"the text of a finite value overflows");
        }
        // Values below the normal range may read as 0.
        FUZZ_PRUEFE(std::fabs(v - x) <= std::fabs(x) * 1e-14 + std::numeric_limits<double>::min());
    }
    if (std::fabs(x) <= std::numeric_limits<float>::max()) {
        const float f = static_cast<float>(x);
        double v = 0;
        try {
            v = Val(Str(f));
        } catch (const CalcFault&) {
            FUZZ_PRUEFE(!"the text of a finite float overflows");
        }
        FUZZ_PRUEFE(std::fabs(v - f) <= std::fabs(f) * 1e-6 + 1e-44);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t n) {
    const std::string_view alles(reinterpret_cast<const char*>(daten), n);
    Eingabe e(daten, n);
    const std::string_view wert = e.Zeile();
    const std::string maske(e.Zeile());
    const std::string rest(e.Rest());
    const auto zahlen = Zahlen(wert);
    const double x = zahlen.empty() ? 0 : zahlen[0];

    for (std::string_view t : {alles, wert, std::string_view(maske), std::string_view(rest)}) {
        PruefeVal(t);
        PruefeLiesZahl(t);
    }
    if (std::isfinite(x)) PruefeRueckweg(x);

    for (char dezimal : {'.', ','}) {
        const std::string s = Format(x, maske, dezimal);
        if (std::isnan(x)) FUZZ_PRUEFE(s == "NaN");
        else if (std::isinf(x)) FUZZ_PRUEFE(s == (x < 0 ? "-Inf" : "Inf"));
        PruefeVal(s);
    }
    PruefeVal(KommaZuPunkt(rest));

    const int maxLen = static_cast<int>(zahlen.size() > 1 && std::fabs(zahlen[1]) < 1e6 ? zahlen[1] : 45);
    const std::string kurz = KuerzePfad(rest, maxLen);
    FUZZ_PRUEFE(kurz.size() <= rest.size() + 3);
    LoescheZeichen(rest, maxLen, static_cast<int>(x > -1e6 && x < 1e6 ? x : 1));
    EntferneLeerzeichen(rest);
    DateiNameAusPfad(rest);
    return 0;
}
