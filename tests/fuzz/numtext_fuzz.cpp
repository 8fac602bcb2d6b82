// Number texts and the small text helpers. Input: line 1 a value (strtod
// forms, "inf" and "nan" included), line 2 a format mask, the rest a text;
// Val reads every part and the whole input.
#include <cmath>
#include <limits>
#include <string>

#include "core/calcfault.h"
#include "core/helpers.h"
#include "core/numtext.h"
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

// The plain texts of a finite value read back as that value (to their digits).
void PruefeRueckweg(double x) {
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

    for (std::string_view t : {alles, wert, std::string_view(maske), std::string_view(rest)}) PruefeVal(t);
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
