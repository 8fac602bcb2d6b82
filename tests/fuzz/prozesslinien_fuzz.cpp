// The boxes of the process-line dialog: any texts in its five boxes and its
// kappa box, for any type, open diagram, range, phase and display units, on
// a van der Waals fluid, its virial form, Peng-Robinson or the ideal gas. A
// confirmation that is refused changes nothing of the request and the presets;
// whatever is taken is finite, a project written afterwards reads back, and
// no line ends in a run-time error, and every point of a line the 2D window
// draws is finite and, in the diagrams whose axes show it, lies at positive
// T, p, v, rho and pv, carries a positive T, p or v, and lies not below the
// triple point while curves are drawn only above it.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "core/eos.h"
#include "core/einheiten.h"
#include "core/seqfile.h"
#include "core/state.h"
#include "curves/bereiche.h"
#include "curves/prozesslinienregeln.h"
#include "data/projekt.h"
#include "fenster2d.h"
#include "fuzz.h"
#include "platform/scripted.h"
#include "session/kurvendienste.h"
#include "session/programm.h"
#include "session/sitzung.h"

using namespace qirv;
using namespace qirv::fuzz;

namespace {

constexpr int kCodes[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27,
                          90, 107, 109, 150, 151, 152, 153, 154, 155, 156, 158, 181, 183, 184, 185};
constexpr int kModelle[] = {0, 2, 6, 11};

bool Endlich(const Prozesslinie& p) {
    bool ok = std::isfinite(p.Von) && std::isfinite(p.Bis) && std::isfinite(p.T1) && std::isfinite(p.p1);
    for (float x : p.Linie) ok = ok && std::isfinite(x);
    for (float x : p.Ergebnis) ok = ok && std::isfinite(x);
    return ok;
}

bool VorgabenGleich(const Vorgaben& a, const Vorgaben& b) {
    return a.VorgabeT == b.VorgabeT && a.Vorgabep == b.Vorgabep && a.Vorgabev == b.Vorgabev;
}

// The axes of the open diagram that show a state quantity, which a point of
// a line of states has only as a positive number.
struct Achsen {
    bool xT = false, xp = false, xv = false, xrho = false, yT = false, yp = false, yrho = false, ypv = false;
};
Achsen AchsenVon(int diagramm) {
    switch (diagramm) {
        case 1: case 6: return {.xv = true, .yp = true};
        case 2: case 106: return {.xp = true, .ypv = true};
        case 3: case 7: return {.xv = true, .yT = true};
        case 4: case 12: return {.xrho = true, .yT = true};
        case 5: case 9: return {.xT = true, .yp = true};
        case 8: return {.xT = true, .yrho = true};
        case 26: case 27: return {.xp = true, .yrho = true};
        case 150: case 151: case 152: case 153: case 154: case 155: return {.xp = true};
        case 156: case 157: case 158: case 159: case 160: return {.xv = true};
        case 21: case 22: case 23: case 24: case 107: case 109: return {};
        default: return {.xT = true};  // the caloric functions over T
    }
}

// The points of a process line drawn into the open diagram.
void PruefeLinie(const KurvenErgebnis& e, int code) {
    // A run-time error first: it leaves the header unwritten, which would
    // read as a wrong count.
    if (e.Status == -1) Befund(("run-time error: " + e.Meldung).c_str(), __FILE__, __LINE__);
    const size_t n = static_cast<size_t>(e.Punkte.at(0).x);
    FUZZ_PRUEFE(e.Punkte.size() == n + 1 || (n == 0 && e.Punkte.size() == 2));
    for (size_t i = 1; i <= n; ++i) {
        const XYPunkt& q = e.Punkte[i];
        FUZZ_PRUEFE(std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z1) && std::isfinite(q.z2));
    }
    // Only the lines of states.
    if (code < 202 || code > 211) return;
    const int diagramm = Diagramm.ProzLin.DiagrammTyp;
    const Achsen a = AchsenVon(diagramm);
    // What z1 of the points carries (the header's kind): a T, p or v is positive.
    const int art = static_cast<int>(e.Punkte[0].z1);
    const bool zustandsgroesse = art == ZusatzTemperatur || art == ZusatzDruck || art == ZusatzVolumen;
    const double Tunten = Option.KurveNurUeberTripel && Modell.EOSTyp > 0 ? AktStoff.Ttripel : 0;
    for (size_t i = 1; i <= n; ++i) {
        const XYPunkt& q = e.Punkte[i];
        FUZZ_PRUEFE(!(a.xT || a.xp || a.xv || a.xrho) || q.x > 0);
        FUZZ_PRUEFE(!(a.yT || a.yp || a.yrho || a.ypv) || q.y > 0);
        FUZZ_PRUEFE(!zustandsgroesse || q.z1 > 0);
        // The temperature where the point shows one: on an axis, or carried in z1.
        std::optional<double> T;
        if (a.xT) T = q.x / Einheit.TFaktor;
        else if (a.yT) T = q.y / Einheit.TFaktor;
        else if (art == ZusatzTemperatur) T = q.z1;
        if (T) FUZZ_PRUEFE(*T > 0 && *T >= Tunten * (1 - 1e-6));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t n) {
    Eingabe ein(daten, n);
    NeuerZustand();
    platform::ScriptedServices svc;
    fuzz::Fenster2D fenster;
    const int typ = ein.Ganz(0, 8);
    const int code = kCodes[ein.Ganz(0, std::size(kCodes) - 1)];
    const uint8_t schalter = ein.Byte();
    Butan(kModelle[ein.Ganz(0, std::size(kModelle) - 1)]);
    Einheit.EinheitenModus = ein.Ganz(0, 2);
    Einheit.EnergieBasis = ein.Ganz(0, 3);
    GetEinheitenFaktoren(Einheit.EinheitenModus, Einheit.VolFaktor, Einheit.EinheitT, Einheit.EinheitP,
                         Einheit.EinheitV);
    Option.KurvenPunktZahl = 50 + ein.Ganz(0, 100);
    // The default ranges, and the open diagram's range from them.
    IniStandardBereich(Diagramm.BereichsVorgabe);
    Option.KurveNurUeberTripel = schalter & 1;
    Option.ParameterSpeichern = true;
    ProzessLinienEingabe e;
    for (std::string& p : e.Par) p = std::string(ein.Zeile());
    const std::string kappa(ein.Zeile());
    e.EndeZuAnfang = schalter & 2;
    e.IdealEOS = schalter & 4;

    Prozesslinie& pl = Diagramm.ProzLin;
    pl.Typ = static_cast<uint8_t>(typ);
    pl.Aktiv = typ <= 6;
    pl.Phase = (schalter & 8) ? 1 : 0;
    Diagramm2D.DiagrammTyp = code;
    SetzeDiagrammBereich(Diagramm.BereichsVorgabe, Diagramm2D);
    ProzessLinienKopien kopien;
    ProzessLinienLaden(true, kopien);
    if (schalter & 16) WaehleHomoHetero(1);
    if (typ >= 3 && typ <= 6) pl.Bereich = (schalter & 32) ? 1 : 0;
    KappaGetippt(kappa);
    if (schalter & 64) WaehleKappa(0, e.Par[0]);
    BerechneStartpunkt(e.Par[0], e.Par[1]);

    fenster.geprueft = [](const KurvenErgebnis& r) { PruefeLinie(r, Diagramm2D.DiagrammTyp); };
    const Prozesslinie vorher = pl;
    const Vorgaben vorgaben = Vorgabe;
    const size_t meldungen = svc.msg.shown.size();
    const ProzessLinienAntwort a = BestaetigeProzessLinie(e, kopien);
    const bool abgelehnt = !a.Schliessen && svc.msg.shown.size() > meldungen &&
                           svc.msg.shown.back().text != PolytropenFehlerText;
    if (std::getenv("QIRV_FUZZ_ZEIGE"))
        std::fprintf(stderr, "type %d code %d: %s\n", typ, code,
                     a.Schliessen ? "taken" : abgelehnt ? svc.msg.shown.back().text.c_str() : "stays open");
    if (abgelehnt) {
        // A refusal changes nothing and draws nothing.
        FUZZ_PRUEFE(pl == vorher && VorgabenGleich(Vorgabe, vorgaben));
        FUZZ_PRUEFE(fenster.gezeichnet == 0);
    }
    if (a.Schliessen) SchliesseProzessLinien(e);
    EntladeProzessLinien(kopien);

    FUZZ_PRUEFE(Endlich(pl));
    FUZZ_PRUEFE(std::isfinite(Vorgabe.VorgabeT) && std::isfinite(Vorgabe.Vorgabep) && std::isfinite(Vorgabe.Vorgabev));
    FUZZ_PRUEFE(std::isfinite(KurvenAnfrage.EtaV) && std::isfinite(Option.PolytropenExponent));
    // What the project keeps of it loads again.
    const std::string projekt = Ordner() + "/p.QC6";
    try {
        SchreibeProjektDatei(projekt, ProjektAusZustand());
    } catch (const DateiFehler& f) {
        Befund(f.what(), __FILE__, __LINE__);
    }
    const ProjektInhalt gelesen = LeseProjektDatei(projekt);
    // To the seven digits a project holds.
    const auto nah = [](float a, float b) { return std::fabs(a - b) <= 1e-6f * std::fabs(b); };
    FUZZ_PRUEFE(nah(gelesen.VorgabeT, Vorgabe.VorgabeT) && nah(gelesen.Vorgabep, Vorgabe.Vorgabep));
    return 0;
}
