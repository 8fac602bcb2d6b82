// Project files: any file is read, previewed and loaded. What is read is
// written and read again to the same lines (numbers to their digits); a load
// that fails leaves the database, substance and models in use as they were.
#include <cmath>
#include <limits>
#include <utility>
#include <string>

#include "core/cp1252.h"
#include "core/seqfile.h"
#include "core/trim.h"
#include "core/state.h"
#include "session/programm.h"
#include "data/baq.h"
#include "data/datenbank.h"
#include "data/projekt.h"
#include "fuzz.h"
#include "platform/scripted.h"

using namespace qirv;
using namespace qirv::fuzz;

namespace {

// Equal to the digits written: 7 for 32-bit, 15 for 64-bit values; below the
// normal range a value may read as 0.
bool Nah(double a, double b, double rel, double klein) {
    return a == b || std::fabs(a - b) <= std::fabs(a) * rel + klein;
}

void PruefeGleich(const ProjektInhalt& p, const ProjektInhalt& q) {
    FUZZ_PRUEFE(p.Datum == q.Datum && p.Kommentar == q.Kommentar && p.DatenbankPfad == q.DatenbankPfad);
    FUZZ_PRUEFE(p.BAQDatei == q.BAQDatei && p.Anzahl == q.Anzahl && p.CAS == q.CAS);
    for (auto [a, b] : {std::pair{p.VorgabeT, q.VorgabeT}, {p.Vorgabep, q.Vorgabep}, {p.Vorgabev, q.Vorgabev},
                        {p.WatsonExponent, q.WatsonExponent}, {p.To, q.To}, {p.po, q.po}})
        FUZZ_PRUEFE(Nah(a, b, 1e-6, std::numeric_limits<float>::min()));
    for (auto [a, b] : {std::pair{p.EnergieFaktor, q.EnergieFaktor}, {p.hRef, q.hRef}, {p.sRef, q.sRef},
                        {p.Tu, q.Tu}, {p.pu, q.pu}, {p.b0, q.b0}, {p.b1, q.b1}, {p.b2, q.b2}})
        FUZZ_PRUEFE(Nah(a, b, 1e-14, std::numeric_limits<double>::min()));
    FUZZ_PRUEFE(p.EinheitenModus == q.EinheitenModus && p.EnergieBasis == q.EnergieBasis);
    FUZZ_PRUEFE(p.KurveNurUeberTripel == q.KurveNurUeberTripel && p.KurvenPunktZahl == q.KurvenPunktZahl);
    FUZZ_PRUEFE(p.TrennzeichenCSV == q.TrennzeichenCSV && p.pLVTyp == q.pLVTyp && p.EOSTyp == q.EOSTyp);
    FUZZ_PRUEFE(p.cpIdGTyp == q.cpIdGTyp && p.HLVTyp == q.HLVTyp && p.GlobalKonzept == q.GlobalKonzept);
    FUZZ_PRUEFE(p.NormierungsCode == q.NormierungsCode && p.ProzLinBereich == q.ProzLinBereich);
    FUZZ_PRUEFE(p.FitYSpalte == q.FitYSpalte && p.ParameterSpeichern == q.ParameterSpeichern);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t n) {
    NeuerZustand();
    platform::ScriptedServices svc;
    const std::string pfad = Datei("p.QC6", std::string_view(reinterpret_cast<const char*>(daten), n));

    // What the writer writes, the reader reads back: the lines of a file read,
    // and texts made of the input's pieces (as Windows-1252 text).
    const auto zurueck = [](const ProjektInhalt& p) {
        try {
            SchreibeProjektDatei(Ordner() + "/q.QC6", p);
            PruefeGleich(p, LeseProjektDatei(Ordner() + "/q.QC6"));
        } catch (const DateiFehler& f) {
            Befund(f.what(), __FILE__, __LINE__);
        }
    };
    try {
        zurueck(LeseProjektDatei(pfad));
    } catch (const DateiFehler&) {
    }
    Eingabe e(daten, n);
    ProjektInhalt t;
    for (std::string* feld : {&t.Datum, &t.Kommentar, &t.DatenbankPfad, &t.BAQDatei, &t.CAS})
        *feld = Cp1252ToUtf8(e.Zeile());
    t.CAS = Trim(t.CAS);
    t.TrennzeichenCSV = static_cast<char>(e.Byte() & 0x7F);
    zurueck(t);

    std::string datei = pfad, datum, stoff, kommentar, bank, baq;
    int anzahl = 0;
    bool bankOk = false, stoffOk = false;
    LeseProjektKopf(datei, datum, stoff, kommentar, bank, baq, anzahl, bankOk, stoffOk);

    // A database in use, with a substance and a model, that a failed load keeps.
    LadeBeispielbank();
    Modell.EOSTyp = 6;
    const std::string bankVorher = Bank.PfadDatenbankQ07;
    const int stoffVorher = Bank.StoffIndex, anzahlVorher = Bank.AnzahlStoffe;
    bool geladen = false;
    std::string baqDatei;
    svc.msg.shown.clear();
    LadeProjekt(pfad, baqDatei, geladen);
    if (!geladen) {
        FUZZ_PRUEFE(!svc.msg.shown.empty());  // every failure says why
        FUZZ_PRUEFE(Bank.PfadDatenbankQ07 == bankVorher && Bank.DatenbankTyp == 7);
        FUZZ_PRUEFE(Bank.StoffIndex == stoffVorher && Bank.AnzahlStoffe == anzahlVorher);
        FUZZ_PRUEFE(AktStoff.StoffName == "Wasser" && Modell.EOSTyp == 6);
    } else {
        FUZZ_PRUEFE(Bank.StoffIndex >= 1 && Bank.StoffIndex <= Bank.AnzahlStoffe);
        // Values the rest of the program divides by or indexes with are in range.
        FUZZ_PRUEFE(Option.KurvenPunktZahl >= 50 && Option.KurvenPunktZahl <= 800);
        FUZZ_PRUEFE(Option.FitYSpalte >= 0 && Option.FitYSpalte <= 5);
        FUZZ_PRUEFE(Option.ProzLinBereich == 0 || Option.ProzLinBereich == 1);
        const int nc = Bezug.NormierungsCode;
        FUZZ_PRUEFE(nc == 1 || nc == 2 || nc == 10);
        FUZZ_PRUEFE(Modell.pLVTyp >= 0 && Modell.pLVTyp <= 8 && Modell.EOSTyp >= 0 && Modell.EOSTyp <= 16);
    }
    return 0;
}
