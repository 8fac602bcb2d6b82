// The end of every report: the parameters of the equation of state at the last
// temperature the core evaluated, then the closing steps.
#include "core/calcfault.h"
#include "core/modellnamen.h"
#include "core/cp1252.h"
#include "core/numtext.h"
#include "core/state.h"
#include "core/trim.h"
#include "core/virial.h"
#include "statecalc/calcbatch.h"

namespace qirv {
namespace {

inline constexpr int HLVTypKubisch = 7;  // heat of vaporisation from the cubic equation of state

// Both ends count: 14 and 24 are in, 13 and 25 are out. Abschluss tests its own narrower range, 14
// to 22, so the two conditions cannot be swapped.
bool DatenbankSituation(int Modus) { return Modus >= 14 && Modus <= 24; }

std::string EOSName() { return Trim(ModellName(EOSNamen, Modell.EOSTyp)); }

}  // namespace

// Appends one section to Bericht or nothing. The cubic models print the A to D that the last
// evaluation left in Eos, while the virial model works out B afresh at T.
void CalcBatchRechnung::ParameterBlock() {
    const Modellwahl& m = Modell;
    const bool verdampfung = Modus == 6 || Modus == 7;
    if (!m.NurVPhase) {
        // Written as a negation so that a NaN temperature leaves here too.
        if (!(T > 1e-6) || Modus == 12 || DatenbankSituation(Modus)) return;
        if (verdampfung && m.HLVTyp != HLVTypKubisch) return;
        const std::string kopf = "Parameter der generalisierten kub. EOS (" + EOSName() + "):";
        // The underline takes its length from Cp1252Length, since size() would count the bytes of
        // the heading.
        Bericht += "\r\n" + kopf + "\r\n" + std::string(Cp1252Length(kopf), '=');
        Bericht += "\r\n  A =" + Str(Eos.EOS_A);
        Bericht += "\r\n  B =" + Str(Eos.EOS_B);
        Bericht += "\r\n  C =" + Str(Eos.EOS_C);
        Bericht += "\r\n  D =" + Str(Eos.EOS_D);
        return;
    }
    if (Modus == 0 || Modus == 11 || Modus == 12 || DatenbankSituation(Modus)) return;
    const float B = chk::to_float(CalcVirialB(m.EOSTyp, T));
    Bericht += "\r\nVirialkoeffizient (" + EOSName() + "):  B =" + Str(B) + " m^3/kmol";
}

void CalcBatchRechnung::Abschluss(bool satzSpeichern) {
    // at() throws for a PunktNr outside the result array, before anything below has run.
    if (satzSpeichern) Rechenergebnis.Ergebnis.at(static_cast<size_t>(PunktNr)) = ErgebnisLokal;
    // With both phases or neither, Fuellstand keeps its value.
    if (VPhase && !LPhase) Fuellstand = 0;
    if (LPhase && !VPhase) Fuellstand = 100;
    // The list receives the whole of Bericht, so text appended later would not show.
    if (!OhneAnzeige) Ansicht.Liste.Text = Bericht;

    const Modellwahl& m = Modell;
    const bool verdampfung = Modus == 6 || Modus == 7;
    // Situations 4 and 5 also need GlobalKonzept, and 6 and 7 the heat from the cubic equation.
    const bool an = !Fehler && !m.NurVPhase && m.GlobalBerechnung && Modus != 11 && Modus != 12 &&
                    !(Modus >= 14 && Modus <= 22) && (m.GlobalKonzept || (Modus != 4 && Modus != 5)) &&
                    (!verdampfung || m.HLVTyp == HLVTypKubisch);
    Ansicht.Diagnose = an ? AnsichtKnopf{true, FarbeHellgruen} : AnsichtKnopf{false, platform::vbButtonFace};
}

}  // namespace qirv
