#include "data/baqfrage.h"

#include "core/state.h"
#include "data/baq.h"
#include "platform/services.h"

namespace qirv {

void BatchSaveFrage(bool& Abbruch) {
    using namespace platform;
    Abbruch = false;
    const int antwort = MsgBox("Die Daten wurden nach Änderung noch nicht gespeichert.\n\njetzt in *.BAQ speichern?",
                               vbYesNoCancel + vbExclamation, "WARNUNG");
    if (antwort == vbCancel) {
        Abbruch = true;
    } else if (antwort == vbYes) {
        // Only points that reached their file may go: a cancelled dialog, No
        // to overwriting or a failed write keep them and the flag.
        if (SpeichereBAQ(Abbruch) != BAQSpeicherung::Gespeichert) Abbruch = true;
    }
}

bool TpRhoAenderungenErledigt() {
    if (!Daten.TpRhoGeaendert || Daten.AnzahlDatensaetze < 1) return true;
    bool abbruch = false;
    BatchSaveFrage(abbruch);
    return !abbruch;
}

}  // namespace qirv
