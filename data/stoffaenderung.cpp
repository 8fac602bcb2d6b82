/*
 * Settles unwritten substance changes in a loop that asks, writes through the editor and ends once
 * the mark is reset or the user answers anything but Ja.
 */
#include "data/stoffaenderung.h"

#include <utility>

#include "core/state.h"
#include "platform/services.h"
#include "session/fensterdienste.h"

namespace qirv {

bool StoffAenderungenErledigt(const std::string& titel) {
    using namespace platform;
    while (StoffAenderung.Ungeschrieben) {
        const int antwort = MsgBox(StoffAenderungFrage, vbYesNoCancel | vbQuestion, titel);
        if (antwort == vbCancel) return false;
        if (antwort != vbYes) return true;
        // The file takes the CAS-RN the changed data were marked with.
        const std::string markiert = std::exchange(AktStoff.CASNr, StoffAenderung.CASNr);
        const bool geschrieben = StoffEditor().SchreibePrivateDatenbank();
        // Put back after a failed write too, so the current substance keeps its own CAS-RN.
        AktStoff.CASNr = markiert;
        if (geschrieben) StoffAenderung = {};
    }
    return true;
}

}  // namespace qirv
