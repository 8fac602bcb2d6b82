// Experimental data files: any file is previewed and loaded (first byte: the
// answer to the questions and whether to append) onto two points already
// loaded. A load that fails or is declined leaves points and data-file state as
// they were; a load that succeeds is written and read back to the same points.
#include <cmath>
#include <limits>
#include <string>

#include "core/seqfile.h"
#include "core/state.h"
#include "data/baq.h"
#include "data/datenbank.h"
#include "fuzz.h"
#include "platform/scripted.h"

using namespace qirv;
using namespace qirv::fuzz;

namespace {

// Equal values pass at once, equal infinities too, whose difference would be NaN. Otherwise the
// allowance grows with a, and klein covers values near zero: with rel 1e-6, 1000 and 1000.001 are
// about at the limit.
bool Nah(double a, double b, double rel, double klein) {
    return a == b || std::fabs(a - b) <= std::fabs(a) * rel + klein;
}

// Compares by position, entry 0 included. T and p must agree far more closely than the other
// numbers, and the smallest normal double or float is the absolute allowance.
bool GleichePunkte(const std::vector<Messpunkt>& a, const std::vector<Messpunkt>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        constexpr double d = std::numeric_limits<double>::min();
        constexpr double f = std::numeric_limits<float>::min();
        if (!Nah(a[i].T, b[i].T, 1e-14, d) || !Nah(a[i].p, b[i].p, 1e-14, d) || !Nah(a[i].rhoV, b[i].rhoV, 1e-6, f) ||
            !Nah(a[i].rhoL, b[i].rhoL, 1e-6, f) || !Nah(a[i].dhLV, b[i].dhLV, 1e-6, f) ||
            !Nah(a[i].cp, b[i].cp, 1e-6, f) || a[i].Inaktiv != b[i].Inaktiv)
            return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t n) {
    Eingabe e(daten, n);
    // Bit 0 appends, bit 1 answers yes, bit 2 leaves no substance current: a 3 appends with yes
    // and ethanol.
    const uint8_t wahl = e.Byte();
    const std::string inhalt(e.Rest());
    NeuerZustand();
    platform::ScriptedServices svc;
    LadeBeispielbank();
    Bank.StoffIndex = (wahl & 4) ? 0 : 2;  // no substance, or ethanol, current
    const std::string pfad = Datei("d.BAQ", inhalt);

    // The preview's results go unchecked; it only has to return.
    std::string datei = pfad, datum, stoffName, cas, kommentar;
    int anzahl = 0;
    bool ok = false;
    LeseBAQKopf(datei, datum, stoffName, cas, anzahl, kommentar, ok);

    // Entry 0 is no point, so two points need three entries. T = 300 and the inactive flag mark
    // points 1 and 2 for the checks after appending.
    Daten.Datenpunkt.assign(3, Messpunkt{});
    Daten.Datenpunkt[1].T = 300;
    Daten.Datenpunkt[2].Inaktiv = true;
    Daten.AnzahlDatensaetze = 2;
    BAQ.BatchFileName = "alt.BAQ";
    BAQ.BAQKommentar = "alt";
    BAQ.BAQCAS = "64-17-5";
    BAQ.BAQStoff = "Ethanol";
    const Messdaten datenVorher = Daten;
    const BAQzustand baqVorher = BAQ;
    const bool anfuegen = wahl & 1;
    // Three equal answers, so the order of the questions does not matter.
    for (int i = 0; i < 3; ++i) svc.msg.answers.push_back((wahl & 2) ? platform::vbYes : platform::vbNo);
    ok = false;
    LadeBatchFile(pfad, ok, anfuegen);
    if (!ok) {
        FUZZ_PRUEFE(Daten.AnzahlDatensaetze == 2 && GleichePunkte(Daten.Datenpunkt, datenVorher.Datenpunkt));
        FUZZ_PRUEFE(BAQ.BatchFileName == baqVorher.BatchFileName && BAQ.BAQKommentar == baqVorher.BAQKommentar);
        FUZZ_PRUEFE(BAQ.BAQCAS == baqVorher.BAQCAS && BAQ.BAQStoff == baqVorher.BAQStoff);
        return 0;
    }
    FUZZ_PRUEFE(Daten.AnzahlDatensaetze >= 1 && Daten.AnzahlDatensaetze <= MaxDatenpunkte);
    FUZZ_PRUEFE(Daten.Datenpunkt.size() == static_cast<size_t>(Daten.AnzahlDatensaetze) + 1);
    // Appending must add at least one point behind the old two, whose marks stay in place.
    if (anfuegen) {
        FUZZ_PRUEFE(Daten.AnzahlDatensaetze > 2 && Daten.Datenpunkt[2].Inaktiv);
        FUZZ_PRUEFE(Daten.Datenpunkt[1].T == 300);
    }
    for (const Messpunkt& m : Daten.Datenpunkt)
        FUZZ_PRUEFE(std::isfinite(m.T) && std::isfinite(m.p) && std::isfinite(m.rhoV) && std::isfinite(m.cp));
    if (Bank.StoffIndex < 1) return 0;

    // What was loaded is written and read back.
    const std::vector<Messpunkt> geladen = Daten.Datenpunkt;
    const std::string kommentarGeladen = BAQ.BAQKommentar;
    const std::string zurueck = Ordner() + "/z.BAQ";
    SchreibeBAQDatei(zurueck);
    // Replaces what is left of the first load's answers; a leftover no could decline this one.
    svc.msg.answers.assign(3, platform::vbYes);
    bool wieder = false;
    LadeBatchFile(zurueck, wieder, false);
    FUZZ_PRUEFE(wieder);
    std::vector<Messpunkt> erwartet = geladen;
    // The flag is not expected to survive the file, so every point read back counts as active;
    // entry 0 must come back with its default values.
    for (Messpunkt& m : erwartet) m.Inaktiv = false;
    erwartet[0] = Messpunkt{};
    FUZZ_PRUEFE(GleichePunkte(Daten.Datenpunkt, erwartet));
    FUZZ_PRUEFE(BAQ.BAQKommentar == kommentarGeladen);
    return 0;
}
