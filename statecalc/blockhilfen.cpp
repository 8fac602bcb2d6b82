/*
 * Formats numbers, finds the liquid density of the PARTIAL concept, marks the phases in a result
 * record and reads T and p for the situation blocks. The density helper takes its model choice and
 * reference point from the shared Modell, so these must be set before the call.
 */
#include "statecalc/blockhilfen.h"

#include "core/calcfault.h"
#include "core/dichte.h"
#include "core/numtext.h"
#include "core/state.h"
#include "session/programm.h"
#include "statecalc/calcbatch.h"
#include "statecalc/datenpunkt.h"
#include "statecalc/saettigungsteile.h"

namespace qirv {

std::string Allgemein(double x) { return FormatAllgemein(x, Prog.Dezimaltrennzeichen); }
std::string Allgemein(float x) { return FormatAllgemein(x, Prog.Dezimaltrennzeichen); }

// On the Benson path `Fehler` is not written, so the caller has to initialise it, and
// Modell.RefPunkt must already hold a reference point. The vessel split fills it with
// CalcReferenzpunkt first.
double PartialFluessigDichte(double T, double rhoV, bool Warnen, bool& Fehler) {
    const Modellwahl& m = Modell;
    if (m.PartialBenson) {
        const auto& r = m.RefPunkt;
        return rhoL_MathiasCailletet(T, AktStoff.Tkrit, AktStoff.rhokrit, rhoV, r.T, r.pLV, r.rhoV, r.rhoL);
    }
    int f = 0;
    const double rhoL = rhoL_Datenbank(chk::to_float(T), Warnen, f);
    Fehler = f != 0;
    return rhoL;
}

void SetzePhasenmarke(ErgebnisSatz& satz, bool LPhase, bool VPhase, double rhoL, double rhoV,
                      bool dichteEinphasig) {
    if (VPhase && LPhase) {
        satz.Phase = PhaseVL;
        satz.rhoVBer = chk::to_float(rhoV);
        satz.rhoLBer = chk::to_float(rhoL);
    } else if (VPhase) {
        satz.Phase = PhaseV;
        if (dichteEinphasig) satz.rhoVBer = chk::to_float(rhoV);
    } else if (LPhase) {
        satz.Phase = PhaseL;
        if (dichteEinphasig) satz.rhoLBer = chk::to_float(rhoL);
    }
}

bool CalcBatchRechnung::GegebeneTp() {
    GetDatenpunktT(T, Farbe, Eingabetext, MeldungAufgetreten, MitMeldungen, Fehler, Werte);
    Eingabezeile(Ansicht.par1);
    if (Fehler) return false;
    // The pressure routine leaves Eingabetext alone on success, so the text is still the empty one
    // from the T routine.
    GetDatenpunktP(p, Farbe, Eingabetext, MeldungAufgetreten, MitMeldungen, Fehler, Werte);
    Eingabezeile(Ansicht.par1);
    if (Fehler) return false;
    // On success only the text changes, and par1 keeps the colour set by Eingabezeile.
    Ansicht.par1.Text = "T = " + MitMaske(T, "###0.000 K");
    Ansicht.par2.Text = "p = " + MitMaske(p, "####0.000 kPa");
    return true;
}

}  // namespace qirv
