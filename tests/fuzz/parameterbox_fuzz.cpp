// The text of the curve-parameter box: any text offered for an isotherm,
// isobar or isochore, in any display units, with a cubic or a vapour-only
// model, taken alone or drawn. A refused text changes no preset; a preset
// taken is finite and positive and within the box's limits, a drawn curve has
// finite points, and a project written afterwards reads back.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/einheiten.h"
#include "core/eos.h"
#include "core/seqfile.h"
#include "core/state.h"
#include "curves/engine/kurvenwerte.h"
#include "curves/parameterbox.h"
#include "data/projekt.h"
#include "fenster2d.h"
#include "fuzz.h"
#include "platform/scripted.h"
#include "session/kurvendienste.h"
#include "session/programm.h"

using namespace qirv;
using namespace qirv::fuzz;

namespace {

constexpr int kModelle[] = {0, 2, 4, 6, 11};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t n) {
    Eingabe ein(daten, n);
    NeuerZustand();
    platform::ScriptedServices svc;
    fuzz::Fenster2D fenster;
    const int art = ein.Ganz(1, 3);
    const uint8_t schalter = ein.Byte();
    Butan(kModelle[ein.Ganz(0, std::size(kModelle) - 1)]);
    Einheit.EinheitenModus = ein.Ganz(0, 2);
    GetEinheitenFaktoren(Einheit.EinheitenModus, Einheit.VolFaktor, Einheit.EinheitT, Einheit.EinheitP,
                         Einheit.EinheitV);
    Option.KurvenPunktZahl = 50;
    Option.ParameterSpeichern = true;
    Kurven.KonnodeModus = schalter & 1;
    const bool nurUebernehmen = schalter & 2;
    const std::string text(ein.Rest());

    // The presets of a substance just chosen, and the request of a section.
    Vorgabe = {static_cast<float>(AktStoff.Tkrit), static_cast<float>(AktStoff.pkrit),
               static_cast<float>(Eos.vkritCalc > 0 ? Eos.vkritCalc : 0.25)};
    Diagramm2D.DiagrammTyp = art == 1 ? 1 : art == 2 ? 3 : 5;
    Diagramm2D.KurvenArt = art;
    Diagramm2D.AktBereich = {0.01f, 0.01f, 2, 10000};
    ParameterBoxLaden();
    fenster.geprueft = [](const KurvenErgebnis& e) {
        const size_t anzahl = static_cast<size_t>(e.Punkte.at(0).x);
        for (size_t i = 1; i <= anzahl && i < e.Punkte.size(); ++i) {
            const XYPunkt& q = e.Punkte[i];
            FUZZ_PRUEFE(std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z1) && std::isfinite(q.z2));
        }
    };
    const Vorgaben vorher = Vorgabe;
    const ParameterAntwort a = UebernimmParameter(text, nurUebernehmen);
    if (std::getenv("QIRV_FUZZ_ZEIGE"))
        std::fprintf(stderr, "kind %d: %s\n", art, a.Gueltig ? "taken" : a.Hinweis.c_str());

    const Vorgaben& v = Vorgabe;
    FUZZ_PRUEFE(std::isfinite(v.VorgabeT) && std::isfinite(v.Vorgabep) && std::isfinite(v.Vorgabev));
    if (!a.Gueltig) {
        FUZZ_PRUEFE(v.VorgabeT == vorher.VorgabeT && v.Vorgabep == vorher.Vorgabep && v.Vorgabev == vorher.Vorgabev);
        FUZZ_PRUEFE(fenster.gezeichnet == 0);
    } else {
        FUZZ_PRUEFE(ZahlAusFeld(text).has_value());
        FUZZ_PRUEFE(fenster.gezeichnet == (nurUebernehmen ? 0 : 1));
        // The value taken, back in display units: within the box's limits (to 32 bits).
        const double x = *ZahlAusFeld(text);
        if (art == 1) FUZZ_PRUEFE(v.VorgabeT > 0.9f * 0.999f && TemperaturImBereich(x, Einheit.TFaktor));
        if (art == 2) FUZZ_PRUEFE(v.Vorgabep > 0 && DruckImBereich(x, Einheit.pFaktor));
        if (art == 3) FUZZ_PRUEFE(v.Vorgabev > 0 && x > 0.001 && x <= 100000);
    }
    const std::string projekt = Ordner() + "/p.QC6";
    try {
        SchreibeProjektDatei(projekt, ProjektAusZustand());
        LeseProjektDatei(projekt);
    } catch (const DateiFehler& f) {
        Befund(f.what(), __FILE__, __LINE__);
    }
    return 0;
}
