/*
 * Holds the working state of one curve run and turns computed values into the result's point list.
 * The constructor copies the range from the request and the factors, units and carried-over values
 * from the program state, so a run works on its own copies until Zurueckschreiben stores the
 * lasting ones. Appends go through Punkt, which records in letzterDa_ whether the point was kept;
 * the window tests rely on that flag and therefore belong directly after the append. Kopf comes
 * last, because it writes the count reached by then into element 0.
 */
#include "curves/engine/kurvenkontext.h"

#include "core/calcfault.h"
#include "core/eos.h"
#include "core/residual.h"
#include "core/saettigung.h"
#include "core/state.h"
#include "curves/engine/kurvenwerte.h"
#include "session/programm.h"

namespace qirv {

// Anfrage and Erg are held as references, so both must outlive the context.
KurvenKontext::KurvenKontext(const Diagramm2DAnfrage& anfrage, KurvenErgebnis& ergebnis, double T, double p,
                             double v)
    : Anfrage(anfrage),
      Erg(ergebnis),
      Code(anfrage.DiagrammTyp),
      ParT(T),
      ParP(p),
      ParV(v),
      xmin(anfrage.AktBereich.xmin),
      ymin(anfrage.AktBereich.ymin),
      xmax(anfrage.AktBereich.xmax),
      ymax(anfrage.AktBereich.ymax),
      TFaktor(Einheit.TFaktor),
      pFaktor(Einheit.pFaktor),
      pLVPartial(Kurven.pLVPartial),
      TLVPartial(Kurven.TLVPartial),
      EnergieFaktor(Einheit.EnergieFaktor),
      VolFaktor(Einheit.VolFaktor),
      EinheitT(Einheit.EinheitT),
      EinheitP(Einheit.EinheitP),
      EinheitV(Einheit.EinheitV),
      KonnodeX1(Kurven.KonnodeX1),
      KonnodeY1(Kurven.KonnodeY1),
      KonnodeX2(Kurven.KonnodeX2),
      KonnodeY2(Kurven.KonnodeY2),
      TKoexIsochore(Kurven.TKoexIsochore),
      pKoexIsochore(Kurven.pKoexIsochore),
      ResKurve(Kurven.ResKurve) {}

// This and the next three wrappers pass Fehler on without clearing it; a caller that judges one
// call by the flag sets it to 0 first.
double KurvenKontext::pLV(double T) { return pLV_CEOS(T, maxwell_, aOben_, aUnten_, Fehler); }

double KurvenKontext::TLV(double p, double TStart) {
    return TLV_CEOS(p, maxwell_, aOben_, aUnten_, TStart, Fehler);
}

double KurvenKontext::pEOS(double T, double v) { return p_EOS(T, v, Fehler); }

int KurvenKontext::Wurzeln(double T, double p) {
    int n = 0;
    SolveCubicEOS(T, p, n, Fehler);
    return n;
}

void KurvenKontext::Residual(int zeile, double T, double p, double v) {
    CalcResidualFunktionen(zeile, T, p, v, abl_, abl2_, ResKurve);
}

// Element 0 is reserved for the header, so the first point gets index 1 and the list is one longer
// than n_. The resize may move the list, so the returned reference holds only until the next
// append.
XYPunkt& KurvenKontext::Neu() {
    // The counter is a 16-bit integer.
    if (n_ >= 32767) chk::fail(CalcFault::Art::Ueberlauf, "overflow");
    ++n_;
    Erg.Punkte.resize(n_ + 1);
    return Erg.Punkte[n_];
}

bool KurvenKontext::Punkt(std::initializer_list<double> werte) {
    letzterDa_ = false;
    float f[4] = {};
    size_t i = 0;
    for (const double w : werte) {
        // NaN is a fault of the computation; a value beyond the 32-bit range
        // (a state near 0 K, a correlation far outside its range) is only no
        // point of the list.
        if (std::isnan(w)) chk::fin(w);
        // All values are converted before Neu is called, so a refusal at the last one still leaves
        // the list and the counter untouched.
        const std::optional<float> g = Als32(w);
        if (!g) return false;
        f[i++] = *g;
    }
    XYPunkt& p = Neu();
    p.x = f[0];
    p.y = f[1];
    if (werte.size() > 2) p.z1 = f[2];
    if (werte.size() > 3) p.z2 = f[3];
    letzterDa_ = true;
    return true;
}

bool KurvenKontext::Anhaengen(double x, double y) { return Punkt({x, y}); }

bool KurvenKontext::Anhaengen(double x, double y, double z1) { return Punkt({x, y, z1}); }

bool KurvenKontext::Zustandspunkt(double x, double y, double z1) {
    if (Darstellbar(x) && Darstellbar(y)) return Anhaengen(x, y, z1);
    // Punkt is not reached here, so the flag must be cleared by hand; otherwise a following window
    // test would judge the previous point.
    letzterDa_ = false;
    return false;
}

bool KurvenKontext::Anhaengen(double x, double y, double z1, double z2) { return Punkt({x, y, z1, z2}); }

void KurvenKontext::Fenstertest() {
    if (!letzterDa_) return;
    const XYPunkt& p = Letzter();
    if (Erg.AlleAusserhalb && xmin < p.x && p.x < xmax && ymin < p.y && p.y < ymax) Erg.AlleAusserhalb = false;
}

void KurvenKontext::FenstertestX() {
    if (!letzterDa_) return;
    const XYPunkt& p = Letzter();
    if (Erg.AlleAusserhalb && xmin < p.x && p.x < xmax) Erg.AlleAusserhalb = false;
}

void KurvenKontext::FenstertestY() {
    if (!letzterDa_) return;
    const XYPunkt& p = Letzter();
    if (Erg.AlleAusserhalb && ymin < p.y && p.y < ymax) Erg.AlleAusserhalb = false;
}

void KurvenKontext::Kopf(int z1Art) {
    // Without any point the list is still empty, and the header needs its element.
    if (Erg.Punkte.empty()) Erg.Punkte.resize(1);
    XYPunkt& kopf = Erg.Punkte[0];
    kopf.z1 = static_cast<float>(z1Art);
    kopf.x = static_cast<float>(n_);
}

void KurvenKontext::Kopf(int z1Art, int z2Art) {
    Kopf(z1Art);
    Erg.Punkte[0].z2 = static_cast<float>(z2Art);
}

void KurvenKontext::OhneErgebnis(const std::string& meldung, int z1Art) {
    Erg.Status = KurveOhneErgebnis;
    Erg.Meldung = meldung;
    Erg.AlleAusserhalb = false;
    // The header takes the current count, so it is 0 only if nothing was appended before.
    Kopf(z1Art);
}

void KurvenKontext::SetzeKurvenArt(int art) { Erg.AnfrageNeu.KurvenArt = art; }

void KurvenKontext::SetzeTGrenzen(float lo, float hi) {
    Erg.AnfrageNeu.TGrenzeLo = lo;
    Erg.AnfrageNeu.TGrenzeHi = hi;
}

void KurvenKontext::SetzeEnergieFaktor(double T) {
    const double faktoren[4] = {1.0, 1.0 / R, chk::div(1.0, R * T), chk::div(1.0, AktStoff.Molmasse)};
    const int basis = Einheit.EnergieBasis;
    // Another basis is out of the table's range: a subscript fault.
    if (basis < 0 || basis > 3) chk::fail(CalcFault::Art::UngueltigesArgument, "subscript out of range");
    EnergieFaktor = faktoren[basis];
}

bool KurvenKontext::TemperaturSchritt(double T) {
    // Written as a negation so that NaN is refused too; the test must precede SetzeEnergieFaktor,
    // which divides by R * T.
    if (!(T > 1e-6)) return false;
    SetzeEnergieFaktor(T);
    return true;
}

bool KurvenKontext::UnterTripel(double T) const {
    // T is rounded to 32 bits first, so a step that falls short of the triple point only by double
    // rounding does not count as below it.
    return Option.KurveNurUeberTripel && static_cast<float>(T) < AktStoff.Ttripel;
}

bool KurvenKontext::TripelEnde(double T, bool idealgasStopp) {
    if (!(static_cast<float>(T) < AktStoff.Ttripel)) return false;
    if (Option.KurveNurUeberTripel && (idealgasStopp || Modell.EOSTyp > 0)) return true;
    Erg.Status = KurveUnterTripel;
    return false;
}

double KurvenKontext::GasteilBisDruck() const {
    const bool gasteil = Option.PartialKurve && Modell.NurVPhase &&
                         static_cast<float>(AktStoff.Tkrit) > static_cast<float>(ParT);
    const float pLVx = pLVPartial * pFaktor;
    // With p(LV) at 5 in display units, a window up to 10 ends the course at 5, while one up to 3
    // ends it at 3.
    return gasteil && pLVx < xmax ? pLVx : xmax;
}

double KurvenKontext::GasteilAbTemperatur() const {
    const bool gasteil = Option.PartialKurve && Modell.NurVPhase &&
                         static_cast<float>(AktStoff.pkrit) > static_cast<float>(ParP);
    const float TLVx = TLVPartial * TFaktor;
    // The mirror case, a lower end: T(LV) at 300 gives 300 for a window from 250, but 350 for one
    // from 350.
    return gasteil && TLVx > xmin ? TLVx : xmin;
}

// Const refers to the context alone; the program state is changed. TFaktor, pFaktor and the range
// are not written back.
void KurvenKontext::Zurueckschreiben() const {
    Kurven.pLVPartial = pLVPartial;
    Kurven.TLVPartial = TLVPartial;
    Einheit.EnergieFaktor = EnergieFaktor;
    Einheit.VolFaktor = VolFaktor;
    Einheit.EinheitT = EinheitT;
    Einheit.EinheitP = EinheitP;
    Einheit.EinheitV = EinheitV;
    Kurven.KonnodeX1 = KonnodeX1;
    Kurven.KonnodeY1 = KonnodeY1;
    Kurven.KonnodeX2 = KonnodeX2;
    Kurven.KonnodeY2 = KonnodeY2;
    Kurven.TKoexIsochore = TKoexIsochore;
    Kurven.pKoexIsochore = pKoexIsochore;
    Kurven.ResKurve = ResKurve;
}

}  // namespace qirv
