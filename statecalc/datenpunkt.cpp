/*
 * Copies T, p or density of the current data point into the caller's variable and, if present,
 * into the result vector. A missing value instead gives a dark red caption and sets both flags. T
 * has to be read first, because only its routine clears the caption.
 */
#include "statecalc/datenpunkt.h"

#include "core/calcfault.h"
#include "core/state.h"
#include "platform/services.h"
#include "statecalc/ergebnisansicht.h"

namespace qirv {
namespace {

// A negative index becomes a huge size_t, so at() throws for it just as for one past the end.
const Messpunkt& AktuellerPunkt() { return Daten.Datenpunkt.at(static_cast<size_t>(Daten.AktDatenpunkt)); }

// The missing-value rule of all three routines.
bool Fehlt(double x, const char* meldung, uint32_t& Farbe, std::string& text, bool& MeldungAufgetreten,
           bool& Fehler) {
    // A value equal to NichtGegeben counts as given; the vessel entry is stricter and demands more
    // than that.
    if (!(x < NichtGegeben)) return false;
    Farbe = FarbeDunkelrot;
    text = meldung;
    MeldungAufgetreten = true;
    Fehler = true;
    return true;
}

// Situations valid below the triple point: ideal-gas cp, solid cp, solid density.
bool UnterTripelpunktGueltig(int situation) { return situation == 16 || situation == 18 || situation == 24; }

}  // namespace

void GetDatenpunktT(double& T, uint32_t& Farbe, std::string& text, bool& MeldungAufgetreten, bool MitMeldungen,
                    bool& Fehler, ErgebnisVektor& Werte) {
    T = AktuellerPunkt().T;
    Fehler = false;
    text.clear();
    if (Fehlt(T, KeinTText, Farbe, text, MeldungAufgetreten, Fehler)) return;
    // The hint does not stop the calculation, and T is still stored.
    if (MitMeldungen && chk::to_float(T) < AktStoff.Ttripel && !Modell.NurVPhase &&
        !UnterTripelpunktGueltig(Modell.BerechnungsModus))
        platform::MsgBox(TripelpunktText, platform::vbExclamation + platform::vbOKOnly, "Hinweis");
    Werte[0] = T;
}

void GetDatenpunktP(double& p, uint32_t& Farbe, std::string& text, bool& MeldungAufgetreten, bool,
                    bool& Fehler, ErgebnisVektor& Werte) {
    p = AktuellerPunkt().p;
    Fehler = false;
    if (Fehlt(p, KeinPText, Farbe, text, MeldungAufgetreten, Fehler)) return;
    Werte[1] = p;
}

void GetDatenpunktRho(double& rho, uint32_t& Farbe, std::string& text, bool& MeldungAufgetreten, bool,
                      bool& Fehler, ErgebnisVektor& Werte) {
    // The given density is held in the rhoV field of the data point, whatever phase results.
    rho = AktuellerPunkt().rhoV;
    Fehler = false;
    if (Fehlt(rho, KeinRhoText, Farbe, text, MeldungAufgetreten, Fehler)) return;
    Werte[2] = rho;
    Werte[3] = chk::fin(AktStoff.Molmasse * Einheit.VolFaktor / rho);
}

// The message texts start with a comma because they continue MeldungsKopf on the same line.
void CalcBatchMeldung(bool& MeldungAufgetreten, const std::string& Meldung, uint32_t& Farbe, std::string& Bericht) {
    MeldungAufgetreten = true;
    Farbe = FarbeDunkelrot;
    Bericht += std::string(25, ' ') + MeldungsKopf + Meldung + "\r\n";
}

}  // namespace qirv
