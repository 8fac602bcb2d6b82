/*
 * Decides at each call who puts out the result list: a test's fake, else the program's own, else
 * an object that only reports failure, so callers never meet a null pointer.
 */
#include "statecalc/listenausgabe.h"

#include "platform/statereset.h"

namespace qirv {
namespace {

class KeineListe : public ErgebnisListenAusgabe {
public:
    // Returns true because false would mean a cancelled printer choice.
    bool PrintResult(bool, bool, const std::string&, bool& Fehler) override {
        Fehler = true;
        return true;
    }
    void ResultFile(std::string&, bool, bool, const std::string&, bool& Fehler) override { Fehler = true; }
};

KeineListe keine;
ErgebnisListenAusgabe* fake = nullptr;

struct ListenAnschluss {
    ErgebnisListenAusgabe* programm = nullptr;
};
QIRV_STATE(ListenAnschluss, listenAnschluss)

}  // namespace

ErgebnisListenAusgabe& ErgebnisListe() {
    if (fake) return *fake;
    return listenAnschluss.programm ? *listenAnschluss.programm : keine;
}

// Comparing addresses works because there is only one `keine`.
bool ErgebnisListeVorhanden() { return &ErgebnisListe() != &keine; }

void InstalliereErgebnisListe(ErgebnisListenAusgabe* ausgabe) { fake = ausgabe; }

void SetzeProgrammErgebnisListe(ErgebnisListenAusgabe* ausgabe) { listenAnschluss.programm = ausgabe; }

}  // namespace qirv
