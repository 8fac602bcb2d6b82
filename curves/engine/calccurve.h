#pragma once
// The curve engine: the point list of one curve of the current 2D diagram, for
// the diagram window's draw command.
#include <optional>
#include <string>

#include "session/kurvendienste.h"
#include "core/xypunkt.h"

namespace qirv {

// Outcome of CalcCurve.
enum KurvenStatusWert : int {
    KurveNormal = 0,
    KurveLaufzeitfehler = -1,      // Meldung holds the error; the "FEHLER" box was shown
    KurveOhneErgebnis = -2,        // fewer than two points
    KurveHebelGleicheWerte = 1,    // lever rule: phases equal in the fixing quantity, the given value not
    KurveUnterTripel = 2,          // points below the triple point; lever rule undetermined
    KurveOhneKritischeDichte = 3,  // the model has no critical volume
    KurveKonnodeAbgelehnt = 4,     // tie line refused
    KurveAbgebrochen = 5,          // stopped early with more than two points
    KurveAusserhalb = 10,          // left through the end label with no point in the window
};

// The note of a Joule-Thomson curve (34, 105, 190) without an ideal-gas cp,
// with status -2: the cp model the diagram menu asks for is missing.
inline constexpr const char* KeinIdealgasCpText = "es stehen keine cp(idG)-Modellparameter zur Verfügung";

// Fields of the request that a curve sets: the database functions take
// KurvenArt 7 and (some of them) write their validity limits, K.
struct AnfrageFelder {
    std::optional<int> KurvenArt;
    std::optional<float> TGrenzeLo, TGrenzeHi;
};

// A curve as the engine hands it back. Punkte[0] is the header: x the number
// n of points, z1 and z2 the kinds (ZusatzArt) of the points' z1 and z2.
// Punkte[1..n] in drawing order, x and y in display units, z1 and z2 in
// internal units. AlleAusserhalb: the curve as drawn does not meet the inside
// of the range (no point in it, no line between consecutive points through it).
struct KurvenErgebnis {
    XYPunkte Punkte = XYPunkte(2);  // the fresh list of the draw command: elements 0 and 1
    std::string Meldung;            // note for the curve's legend
    bool AlleAusserhalb = false;
    int Status = KurveNormal;
    AnfrageFelder AnfrageNeu;       // what the run set in its request
};

// Copies the request fields a curve set into the caller's request.
void UebernimmAnfrageFelder(const KurvenErgebnis& e, Diagramm2DAnfrage& anfrage);

// Computes the curve of anfrage.DiagrammTyp over anfrage.AktBereich with
// Option.KurvenPunktZahl steps. ParT, ParP, ParV: the presets (K, kPa,
// m^3/kmol) that the draw command passes whatever the curve kind.
// `bisher` is what the caller holds: a span of 0 in x or y returns it as it is,
// a code without a curve family returns its list (status 0, AlleAusserhalb
// true), and a run that ends early keeps the points appended so far.
// Leaves set for other parts: Kurven.pLVPartial and TLVPartial (with
// Option.PartialKurve), the equation-of-state constants at ParT (Eos), the
// display factors and unit texts (Einheit) and Einheit.EnergieFaktor (of ParT,
// or of the last temperature a family stepped over).
// Handles every run-time fault itself: status -1, "Call from CalcCurve:" with
// the error's text in Meldung and in a critical box titled "FEHLER".
KurvenErgebnis CalcCurve(const Diagramm2DAnfrage& anfrage, double ParT, double ParP, double ParV,
                         KurvenErgebnis bisher = {});

}  // namespace qirv
