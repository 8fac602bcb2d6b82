/*
 * Offers changed rows to the loaded windows through LasseFensterFolgen.
 */
#include "session/messdatenfolge.h"

#include "session/fensterfolge.h"

namespace qirv {

void MessdatenFensterFolgen() {
    LasseFensterFolgen(
        MessdatenFenster,
        [](platform::LoadedForm& f) -> std::optional<NichtGefolgt> {
            auto* folger = dynamic_cast<MessdatenFolger*>(&f);
            // A window without the MessdatenFolger interface counts as following and stays open.
            return folger ? folger->MessdatenFolgen() : std::nullopt;
        },
        MessdatenAnlass);
}

}  // namespace qirv
