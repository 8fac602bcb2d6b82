#pragma once
// The working values of one CalcCurve run, shared by the frame and the curve
// families, and the rules every family builds its list by.
#include <cmath>
#include <initializer_list>
#include <optional>
#include <string>

#include "core/numtext.h"
#include "core/residual.h"
#include "core/state.h"
#include "curves/engine/calccurve.h"

namespace qirv {

// How a family leaves: through the common end, or through the end label,
// where a run that found no point in the window gets status 10.
enum class Ausgang { Ende, Endmarke };

// Whether a stepping loop goes on.
enum class Lauf { Weiter, Ende };

class KurvenKontext {
public:
    KurvenKontext(const Diagramm2DAnfrage& anfrage, KurvenErgebnis& ergebnis, double ParT, double ParP,
                  double ParV);

    const Diagramm2DAnfrage& Anfrage;
    KurvenErgebnis& Erg;
    const int Code;  // Anfrage.DiagrammTyp
    double ParT, ParP, ParV;

    // Current range (display units) and step widths.
    float xmin, ymin, xmax, ymax;
    double dX = 0, dY = 0;

    int Fehler = 0;        // error flag handed to the core routines
    std::string CodeText;  // three letters of the vapour-pressure equation, "000" without one

    // Display factors: TFaktor and pFaktor as GetEinheitenFaktoren set them in Einheit.
    float TFaktor = 1, pFaktor = 1;

    // Values that outlast the run; Zurueckschreiben puts them into the program state.
    float pLVPartial, TLVPartial;
    double EnergieFaktor;
    double VolFaktor;
    std::string EinheitT, EinheitP, EinheitV;
    // Of the coexistence point evaluation and the residual functions (Kurvenwerte).
    float KonnodeX1, KonnodeY1, KonnodeX2, KonnodeY2;
    double TKoexIsochore, pKoexIsochore;
    ResTabelle ResKurve;

    // Core routines on the run's error flag (Fehler).
    double pLV(double T);                  // p(LV) by the equal-area rule
    double TLV(double p, double TStart);  // T(LV) by the equal-area rule
    double pEOS(double T, double v);       // p of the equation of state
    int Wurzeln(double T, double p);       // volume roots at the constants last set; their count
    // Row `zeile` of ResKurve for the state (T, p, v); nothing is reported.
    void Residual(int zeile, double T, double p, double v);

    // Points appended so far.
    int Anzahl() const { return n_; }
    const XYPunkt& Letzter() const { return Erg.Punkte[n_]; }

    // Appends one point (values stored as 32-bit floats; a field not given is
    // not written). A point with a value beyond the 32-bit range is left out:
    // false, and the list stays as it was.
    bool Anhaengen(double x, double y);
    bool Anhaengen(double x, double y, double z1);
    // A saturation state's point, appended only where the list holds x and y
    // as they are (Darstellbar): far below the triple point p(LV) rounds to 0
    // and the vapour volume leaves the range. False when left out.
    bool Zustandspunkt(double x, double y, double z1);
    bool Anhaengen(double x, double y, double z1, double z2);
    // While AlleAusserhalb holds: clears it when the point just appended lies
    // strictly inside the range (both axes, x or y only). After an append that
    // left its point out they do nothing: the list's last point is then an
    // older one, or the header (0, 0), which a window reaching below 0 holds.
    void Fenstertest();
    void FenstertestX();
    void FenstertestY();
    // Element 0 when the family ends: the kind of z1, then the count.
    void Kopf(int z1Art);
    void Kopf(int z1Art, int z2Art);

    // A curve that cannot be drawn at all, and why: status -2, no point,
    // AlleAusserhalb false (it is not a matter of the window), the header
    // with the kind of z1 and the count 0.
    void OhneErgebnis(const std::string& meldung, int z1Art);

    // Fields of the request that a curve sets (database functions); they
    // reach the caller in the result (KurvenErgebnis::AnfrageNeu).
    void SetzeKurvenArt(int art);
    void SetzeTGrenzen(float lo, float hi);

    // EnergieFaktor of the basis Einheit.EnergieBasis at T; all four are
    // computed, so T = 0 or Molmasse = 0 is a run-time fault whatever the basis.
    void SetzeEnergieFaktor(double T);
    // The step of a curve at temperature T: sets EnergieFaktor for it. False at
    // or below 1e-6 K (a window whose T axis reaches 0 or below; its steps
    // land on 0 give or take rounding): there is no state, and the core takes
    // such a T as none given. The family leaves the step out, or ends where T
    // only falls.
    bool TemperaturSchritt(double T);
    // The option "only above the triple point" stops a curve at this temperature.
    bool UnterTripel(double T) const;
    // At a temperature below the triple point: true when the option stops the
    // curve there (for the ideal gas only if `idealgasStopp`); otherwise the
    // status becomes 2 and the curve goes on.
    bool TripelEnde(double T, bool idealgasStopp);

    // "nur Teilkurve Gasphase": a vapour-only model's isotherm over p below Tc
    // ends at p(LV) of its vapour-pressure equation, its isobar over T below pc
    // at T(LV). The end in x of such a course: that value, or the window's edge
    // (xmax, xmin) where the value lies beyond it, so that a window far inside
    // the gas part is not stepped to from the saturation value. Without the
    // gas part the edge.
    double GasteilBisDruck() const;
    double GasteilAbTemperatur() const;

    void Zurueckschreiben() const;

private:
    XYPunkt& Neu();
    bool Punkt(std::initializer_list<double> werte);
    int n_ = 0;
    bool letzterDa_ = false;  // the last append kept its point
    AblTabelle abl_{};
    Abl2Tabelle abl2_{};
    double maxwell_ = 0, aOben_ = 0, aUnten_ = 0;  // scratch of the equal-area searches
};

// Whether a value keeps itself as the 32-bit float the list stores: within
// the range, and not rounded to 0 unless it is 0. Far below the triple point
// p(LV) rounds to 0 and the vapour volume leaves the range; such a state is no
// point of the list.
inline bool Darstellbar(double w) {
    const std::optional<float> f = Als32(w);
    return f && (*f != 0 || w == 0);
}

// The volume roots the core leaves, ascending. After a saturation search the
// smallest is the liquid's and the largest the vapour's; with one root it is
// the smallest and the largest entry is 0.
inline double KleinsteWurzel() { return Eos.vLoesung[0]; }
inline double GroessteWurzel() { return Eos.vLoesung[2]; }

// Three letters of vapour-pressure equation `pLVTyp` ("ALP" .. "THO"), "000" without one.
std::string DampfdruckCode(int pLVTyp);

// For x from `von` to `bis` in steps of `schritt`: the counting loop that adds
// the step while x does not pass `bis` (rounding decides whether `bis` itself
// is reached). A step that no longer moves x ends the loop.
template <class F>
void Schritte(double von, double bis, double schritt, F&& f) {
    for (double x = von; schritt >= 0 ? x <= bis : x >= bis;) {
        if (f(x) == Lauf::Ende) return;
        const double naechstes = x + schritt;
        if (naechstes == x) return;
        x = naechstes;
    }
}

// Where a loop over the grid `von`, `von` + `schritt`, ... that runs towards
// the window edge `rand` starts: at the last grid value at or beyond `rand`, so
// that a window far from `von` (a zoomed one) costs no steps outside it and
// its curve still reaches the edge; at `von` itself when `rand` does not lie
// ahead of it.
inline double GitterAnfang(double von, double schritt, double rand) {
    const double schritte = std::floor((rand - von) / schritt);
    return schritte > 0 ? von + schritte * schritt : von;
}

// Schritte from `von` to `bis` for a curve that starts at the critical point
// `von`: that step, then the grid from the window edge `rand` on (GitterAnfang).
template <class F>
void SchritteZumFenster(double von, double rand, double bis, double schritt, F&& f) {
    const double anfang = GitterAnfang(von, schritt, rand);
    if (anfang != von && f(von) == Lauf::Ende) return;
    Schritte(anfang, bis, schritt, f);
}

// The same loop run to `bis` plus `ueber` steps, a value beyond `bis` replaced
// by `bis`, so that `bis` is always the last value.
template <class F>
void SchritteBisEnde(double von, double bis, double schritt, double ueber, F&& f) {
    Schritte(von, bis + ueber * schritt, schritt, [&](double x) {
        const bool jenseits = schritt >= 0 ? x > bis : x < bis;
        return f(jenseits ? bis : x);
    });
}

}  // namespace qirv
