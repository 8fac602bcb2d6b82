// Substance database files: any file is opened as *.Q07 and as *.Q06, its list
// read apart and in use, and its first substances made current. A file that
// fails leaves the database in use as it was.
#include <string>

#include "core/state.h"
#include "data/datenbank.h"
#include "fuzz.h"
#include "platform/scripted.h"

using namespace qirv;
using namespace qirv::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t n) {
    const std::string_view bytes(reinterpret_cast<const char*>(daten), n);
    NeuerZustand();
    platform::ScriptedServices svc;
    LadeBeispielbank();
    for (int typ : {7, 6}) {
        const std::string pfad = Datei(typ == 7 ? "f.Q07" : "f.Q06", bytes);
        StoffListenPuffer liste;
        bool leer = false, fehler = false;
        DatenbankBefund befund;
        LeseStoffListe(typ, pfad, liste, leer, fehler, &befund);
        if (!leer && !fehler) FUZZ_PRUEFE(liste.AnzahlStoffe >= 1 && liste.cas.size() == size_t(liste.AnzahlStoffe) + 1);
        // A failure has its reason, and every reason but an empty file (no
        // bytes, or no substance behind a header that counts none) is named
        // in words.
        FUZZ_PRUEFE((leer || fehler) == (befund.Mangel != DatenbankMangel::Keiner));
        if (befund.Mangel == DatenbankMangel::Leer)
            FUZZ_PRUEFE(befund.Groesse == 0 || (befund.Stoffe < 1 && befund.Saetze == 0));
        else if (leer || fehler)
            FUZZ_PRUEFE(!DatenbankMangelText("Datei ", pfad, typ, befund).empty());

        const std::string vorher = Bank.PfadDatenbankQ07;
        const int anzahlVorher = Bank.AnzahlStoffe, typVorher = Bank.DatenbankTyp;
        LadeDatenbank(typ, pfad, leer, fehler);
        if (leer || fehler) {
            FUZZ_PRUEFE(Bank.PfadDatenbankQ07 == vorher && Bank.AnzahlStoffe == anzahlVorher);
            FUZZ_PRUEFE(Bank.DatenbankTyp == typVorher);
            continue;
        }
        FUZZ_PRUEFE(Bank.DatenbankTyp == typ && Bank.AnzahlStoffe >= 1);
        FUZZ_PRUEFE(Bank.StoffListe.size() == size_t(Bank.AnzahlStoffe) + 1);
        FUZZ_PRUEFE(Bank.CASListe.size() == size_t(Bank.AnzahlStoffe) + 1);
        FUZZ_PRUEFE(Bank.StoffIndex >= 0 && Bank.StoffIndex <= Bank.AnzahlStoffe);
        for (int i = 1; i <= Bank.AnzahlStoffe && i <= 8; ++i) {
            Bank.StoffIndex = i;
            bool f = false;
            LadeStoff(i, f);
        }
    }
    return 0;
}
