// The synonym file: any file is searched for a name and for a CAS-RN
// (line 1 the name, line 2 the CAS-RN, the rest the file).
#include <array>
#include <string>

#include "core/state.h"
#include "data/suche.h"
#include "data/synonyme.h"
#include "fuzz.h"
#include "platform/scripted.h"

using namespace qirv;
using namespace qirv::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t n) {
    Eingabe e(daten, n);
    std::string name(e.Zeile());
    std::string cas(e.Zeile());
    const std::string inhalt(e.Rest());
    NeuerZustand();
    platform::ScriptedServices svc;
    Datei("SYNOM7.TXT", inhalt);

    std::string gefunden, namenZeile;
    bool fehler = false;
    SucheSynonymCAS(name, gefunden, namenZeile, fehler);

    std::string namen, synonyme;
    FindSynonymVonCAS(cas, namen, synonyme, fehler);
    if (!synonyme.empty()) SynonymListeInhalt(namen, synonyme);

    AktStoff.CASNr = cas;
    PruefeCASundSynonyme(fehler);

    std::string zeile = inhalt.substr(0, inhalt.find('\n')), erster, letzter;
    std::array<std::string, 4> mitte;
    ZerlegeSynonymZeile(zeile, erster, mitte, letzter);
    return 0;
}
