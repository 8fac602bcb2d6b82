// The result file of the Lempe-Ji parameter program: any text (first byte: the
// equation code, 7 or 8) is read by Daten_Ji over parameters already set. Only a
// complete and valid set is stored (finite numbers, z(cr) between 0 and 1);
// anything else shows one message, sets status 3 and keeps the parameters.
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "fuzz.h"
#include "platform/scripted.h"
#include "session/lempeji.h"

using namespace qirv;
using namespace qirv::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t n) {
    Eingabe e(daten, n);
    const int code = (e.Byte() & 1) ? 8 : 7;
    const std::string inhalt(e.Rest());
    NeuerZustand();
    platform::ScriptedServices svc;
    Datei(LempeJiErgebnisDatei(code), inhalt);

    std::array<double, 9> par;
    for (size_t i = 0; i < par.size(); ++i) par[i] = 10.0 + static_cast<double>(i);
    const std::array<double, 9> vorher = par;
    int status = 0;
    PruefeLempeJiDatei(code, par, status);
    // QIRV_FUZZ_ZEIGE=1 shows whether the parameters were taken.
    if (std::getenv("QIRV_FUZZ_ZEIGE")) std::fprintf(stderr, "status %d, z(cr) %g\n", status, par[2]);
    if (status != 0) {
        FUZZ_PRUEFE(status == 3 && par == vorher && svc.msg.shown.size() == 1);
        return 0;
    }
    FUZZ_PRUEFE(svc.msg.shown.empty());
    for (size_t i = 1; i <= 5; ++i) FUZZ_PRUEFE(std::isfinite(par[i]));
    FUZZ_PRUEFE(par[2] > 0 && par[2] < 1);
    FUZZ_PRUEFE(code == 8 || par[1] == 0);
    FUZZ_PRUEFE(par[0] == vorher[0] && par[6] == vorher[6] && par[7] == vorher[7] && par[8] == vorher[8]);
    return 0;
}
