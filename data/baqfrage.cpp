#include "data/baqfrage.h"

#include "core/state.h"
#include "core/trim.h"
#include "data/baq.h"
#include "data/messdatenstoff.h"
#include "platform/services.h"

namespace qirv {

namespace {

int BAQSpeicherFrage() {
    using namespace platform;
    std::string frage = "Die Daten wurden nach Änderung noch nicht gespeichert.";
    // Rows the user did not touch: what changed is their substance's CAS-RN.
    if (const std::string vorher = VorigeCASDerMessdaten(); !vorher.empty())
        frage += "\n\nIhr Stoff " + StoffDerMessdaten() + " hat jetzt die CAS-RN " + Trim(Daten.StoffCAS) +
                 " statt " + vorher + ".";
    return MsgBox(frage + "\n\njetzt in *.BAQ speichern?", vbYesNoCancel + vbExclamation, "WARNUNG");
}

bool PunkteUngespeichert() { return Daten.TpRhoGeaendert && Daten.AnzahlDatensaetze >= 1; }

}  // namespace

void BatchSaveFrage(bool& Abbruch) {
    using namespace platform;
    Abbruch = false;
    const int antwort = BAQSpeicherFrage();
    if (antwort == vbCancel) {
        Abbruch = true;
    } else if (antwort == vbYes) {
        // Only points that reached their file may go: a cancelled dialog, No
        // to overwriting or a failed write keep them and the flag.
        if (SpeichereBAQ(Abbruch) != BAQSpeicherung::Gespeichert) Abbruch = true;
    }
}

bool TpRhoAenderungenErledigt() {
    if (!PunkteUngespeichert()) return true;
    bool abbruch = false;
    BatchSaveFrage(abbruch);
    return !abbruch;
}

bool TpRhoAenderungenGesichert() {
    using namespace platform;
    while (PunkteUngespeichert()) {
        const int antwort = BAQSpeicherFrage();
        if (antwort == vbCancel) return false;
        if (antwort != vbYes) return true;
        bool abbruch = false;
        SpeichereBAQ(abbruch);
    }
    return true;
}

}  // namespace qirv
