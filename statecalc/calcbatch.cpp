/*
 * Carries one calculation from the reset of the shared state to the returned report. Rechne() runs
 * Prolog() and then Situation(), which picks a block through BlockFuer(). The Blockende coming
 * back decides whether the common tail, only the closing steps or nothing more follows. A message
 * raised by a block does not stop the run but sets a flag, and Schwanz() then stores a cleared
 * record instead of a result. Exceptions derived from std::exception end in the one handler of
 * Rechne().
 */
#include "statecalc/calcbatch.h"

#include <stdexcept>

#include "core/calcfault.h"
#include "core/einheiten.h"
#include "core/state.h"
#include "platform/fensternamen.h"
#include "platform/forms.h"
#include "platform/services.h"
#include "statecalc/datenpunkt.h"
#include "statecalc/eosloesung.h"

namespace qirv {

SituationsBlock BlockFuer(int Modus) {
    switch (Modus) {
        case 1:
        case 2:
        case 9:
        case 10:
            return SituationsBlock::TRhoZuP;
        case 3:
            return SituationsBlock::TpZuRho;
        case 13:
            return SituationsBlock::PRhoZuT;
        case 4:
            return SituationsBlock::TZuPLV;
        case 5:
            return SituationsBlock::PZuTLV;
        case 6:
        case 7:
            return SituationsBlock::Verdampfung;
        case 8:
            return SituationsBlock::Funktionen;
        case 11:
            return SituationsBlock::Virialvergleich;
        case 12:
            return SituationsBlock::Polytrope;
        default:
            // No case label above lies between 14 and 24, so that whole range is decided here: 23
            // gives DatenbankFunktionen, while 0 and 25 give Keiner.
            return Modus >= 14 && Modus <= 24 ? SituationsBlock::DatenbankFunktionen : SituationsBlock::Keiner;
    }
}

// The reference members bind to the caller's variables, not to the argument struct. The struct may
// be a temporary, but the variables must outlive this object.
CalcBatchRechnung::CalcBatchRechnung(const CalcBatchArgumente& a)
    : Modus(a.Modus),
      PunktNr(a.PunktNr),
      OhneAnzeige(a.OhneAnzeige),
      MitMeldungen(a.MitMeldungen),
      p(a.p),
      Fuellstand(a.Fuellstand),
      LPhase(a.LPhase),
      VPhase(a.VPhase),
      nLoesungen(a.nLoesungen),
      Werte(a.Werte),
      Status(a.Status) {}

CalcBatchErgebnis CalcBatchRechnung::Rechne() {
    // Stands before the try, so a second call reaches the caller as an exception instead of ending
    // in the warning box. Prolog() does not reset T, rho, v, the phase densities or `ausgang_`, so
    // a second run would start from old values.
    if (gerechnet_) throw std::logic_error("CalcBatchRechnung runs once");
    gerechnet_ = true;
    try {
        // Inside the try, so a fault while resetting is reported like one in a block.
        Prolog();
        switch (Situation()) {
            case Blockende::Schwanz:
                Schwanz();
                break;
            case Blockende::Abschluss:
                ausgang_ = CalcBatchAusgang::Abschluss;
                Abschluss(false);
                break;
            case Blockende::Sofort:
                ausgang_ = CalcBatchAusgang::Sofort;
                break;
        }
    } catch (const std::exception& e) {
        // Whatever failed, the calculation ends here: no record, no report in the window.
        ausgang_ = CalcBatchAusgang::Fehler;
        // An index rejected by at() arrives as std::out_of_range. It gets a fixed text, since the
        // library's own wording differs between implementations.
        const bool index = dynamic_cast<const std::out_of_range*>(&e) != nullptr;
        platform::MsgBox(std::string(MeldungsKopf) + "\n" + (index ? "Subscript out of range" : e.what()),
                         platform::vbOKOnly, "WARNUNG");
    }
    // Also reached after the handler: the caller gets the report as far as it was written, and the
    // reference arguments keep what was assigned before the fault.
    return {Bericht, Ansicht, ausgang_};
}

void CalcBatchRechnung::Prolog() {
    // The roots and the diagnosis record outlive the call. Clearing them keeps a block that never
    // solves the equation of state from leaving the previous calculation's roots behind.
    Eos.vLoesung[0] = Eos.vLoesung[1] = Eos.vLoesung[2] = 0;
    CEOSDiagnoseDaten.AnzahlLoesungen = 0;
    CEOSDiagnoseDaten.AOben = 0;
    CEOSDiagnoseDaten.AUnten = 0;
    CEOSDiagnoseDaten.MaxwellQuotient = 0;

    Fehler = false;
    Meldungstext.clear();
    // Black texts, co1 regular at 8 points, empty captions and report.
    Ansicht = ErgebnisAnsicht{};
    // Has to follow the assignment of a fresh ErgebnisAnsicht, which would overwrite it.
    Ansicht.InfoSuperCritSichtbar = true;
    platform::UnloadForm(fensternamen::frmPictureSuperCrit);
    MeldungAufgetreten = false;
    Werte.fill(0);
    Bericht.clear();
    // Both flags are the caller's variables, so whatever phases were passed in are lost here and a
    // block has to set them anew.
    VPhase = false;
    LPhase = false;
    // Only the chosen basis: a preset T of 0 or a molar mass of 0 matter only
    // where the factor needs them.
    Einheit.EnergieFaktor = EnergieFaktorFuer(Einheit.EnergieBasis, Vorgabe.VorgabeT);
}

Blockende CalcBatchRechnung::Situation() {
    switch (BlockFuer(Modus)) {
        case SituationsBlock::TRhoZuP:
            return TRhoZuP();
        case SituationsBlock::TpZuRho:
            return TpZuRho();
        case SituationsBlock::PRhoZuT:
            return PRhoZuT();
        case SituationsBlock::TZuPLV:
            return TZuPLV();
        case SituationsBlock::PZuTLV:
            return PZuTLV();
        case SituationsBlock::Verdampfung:
            return Verdampfung();
        case SituationsBlock::Funktionen:
            return Funktionen();
        case SituationsBlock::Virialvergleich:
            return Virialvergleich();
        case SituationsBlock::Polytrope:
            return Polytrope();
        case SituationsBlock::DatenbankFunktionen:
            return DatenbankFunktionen();
        case SituationsBlock::Keiner:
            break;
    }
    // Reached for Keiner only; the tail then runs on the state as Prolog() left it.
    return Blockende::Schwanz;
}

void CalcBatchRechnung::SaettigungsDiagnose(double TDiagnose, int anzahl, double AOben, double AUnten,
                                        double quotient) {
    SetzeCEOSDiagnose(TDiagnose, anzahl, AOben, AUnten, quotient, true, true);
}

// Only records the message. The block has to return by itself, and the record is not cleared until
// Schwanz() sees the flag.
void CalcBatchRechnung::Meldung(const std::string& text) {
    CalcBatchMeldung(MeldungAufgetreten, text, Farbe, Bericht);
    Ansicht.Liste.Farbe = Farbe;
}

void CalcBatchRechnung::Schwanz() {
    // Runs before the flag is tested, so the phase report is produced on the message path too.
    PhasenBericht();
    if (MeldungAufgetreten) {
        LoescheErgebnisLokal();
        // Storing the cleared record replaces an earlier result of this point. A PunktNr outside
        // the array throws here and ends in the handler of Rechne(), before the closing steps.
        Rechenergebnis.Ergebnis.at(static_cast<size_t>(PunktNr)) = ErgebnisLokal;
        ausgang_ = CalcBatchAusgang::Meldung;
        Abschluss(false);
        return;
    }
    GegebenerZustand();
    FunktionsTabelle();
    ParameterBlock();
    Abschluss(true);
}

void CalcBatchRechnung::LoescheErgebnisLokal() {
    ErgebnisLokal.Phase = PhaseLeer;
    ErgebnisLokal.TBer = 0;
    ErgebnisLokal.pBer = 0;
    ErgebnisLokal.rhoVBer = 0;
    ErgebnisLokal.rhoLBer = 0;
    ErgebnisLokal.dhLVBer = 0;
}

CalcBatchErgebnis CalcBatch(int Modus, int PunktNr, bool OhneAnzeige, bool MitMeldungen, double& p,
                            float& Fuellstand, bool& LPhase, bool& VPhase, int& nLoesungen, ErgebnisVektor& Werte,
                            std::string& Status) {
    // A new object for each call satisfies the run-once rule of Rechne().
    CalcBatchRechnung rechnung(
        {Modus, PunktNr, OhneAnzeige, MitMeldungen, p, Fuellstand, LPhase, VPhase, nLoesungen, Werte, Status});
    return rechnung.Rechne();
}

}  // namespace qirv
