#include "session/stoffsatz.h"

#include <tuple>

#include "core/dampfdruck.h"
#include "platform/forms.h"

namespace qirv {

void StoffsatzGeschrieben() {
    for (const char* name : StoffsatzFenster) platform::UnloadForm(name);
}

void KorrelierteDampfdruckgleichung(int Typ) {
    const Stoff& s = AktStoff;
    const auto vorher = std::tuple(s.ParKFW.K, s.ParKFR.K, s.ParTHO.K);
    InitDampfdruckParameter(Typ, static_cast<float>(s.Tkrit), static_cast<float>(s.pkrit), s.Tsiede);
    if (std::tuple(s.ParKFW.K, s.ParKFR.K, s.ParTHO.K) != vorher) StoffsatzGeschrieben();
}

void SchreibeStoffsatz(const Stoff& neu) {
    // Their unload handlers may still compute with the record they came from.
    StoffsatzGeschrieben();
    AktStoff = neu;
}

}  // namespace qirv
