// Situation 8: the thermodynamic functions of every phase that exists at the
// given T and p. The iso calculator runs it again and again and reads the
// result columns (liquid 19 + k, vapour 9 + k for v, h, s, g, u, a, eH, eU).
#include "core/calcfault.h"
#include "core/einheiten.h"
#include "core/eos.h"
#include "core/numtext.h"
#include "core/state.h"
#include "session/programm.h"
#include "statecalc/calcbatch.h"
#include "statecalc/datenpunkt.h"
#include "statecalc/eosloesung.h"
#include "statecalc/funktionstabelle.h"

namespace qirv {

Blockende CalcBatchRechnung::Funktionen() {
    if (!GegebeneTp()) return Blockende::Abschluss;

    int gebiet = 0;
    double quotient = 0, AOben = 0, AUnten = 0;
    std::string text;
    CalcEOS_Tp(T, p, gebiet, LPhase, VPhase, rhoV, rhoL, vV, vL, nLoesungen, quotient, AOben, AUnten, text, Fehler);
    if (Fehler) {
        // No state to describe: the report says so, the record is cleared, and
        // with both flags False the iso search sees a failed trial.
        LPhase = false;
        VPhase = false;
        Meldung(FehlerKennung(Fehler));
        return Blockende::Schwanz;
    }
    SetzeCEOSDiagnose(T, nLoesungen, AOben, AUnten, quotient, LPhase, VPhase);

    // The volume factor of the display before the columns, so that the volume
    // columns and the volume row agree.
    Einheiten& e = Einheit;
    GetEinheitenFaktoren(e.EinheitenModus, e.VolFaktor, e.EinheitT, e.EinheitP, e.EinheitV);
    PhasenFunktionen fl, fv;
    PhasenSpalten sl, sv;
    if (LPhase) {
        fl = BerechnePhase(T, p, vL, 0, Fehler);
        sl = InAnzeige(fl, p);
        SchreibeSpalten(Werte, 0, sl);
    }
    if (VPhase) {
        fv = BerechnePhase(T, p, vV, 1, Fehler);
        sv = InAnzeige(fv, p);
        SchreibeSpalten(Werte, 1, sv);
    }

    Bericht += "\r\n";
    Bericht += WerteZeile("Volumen", "v/ (" + e.EinheitV + ")  = ", LPhase, sl.Wert[0], VPhase, sv.Wert[0]);
    Bericht += FunktionsZeilen(e.EnergieBasis, LPhase, sl, VPhase, sv, "Schallgeschwind.");
    Bericht += "\r\n";

    // The record keeps the phase computed last, molar; what the core did not
    // compute stays 0.
    const PhasenFunktionen& f = VPhase ? fv : fl;
    ErgebnisLokal.Phase = VPhase ? PhaseV : PhaseL;
    auto wert = [](const std::optional<double>& x) { return x ? chk::to_float(*x) : 0.0f; };
    ErgebnisLokal.h = wert(f.h);
    ErgebnisLokal.s = wert(f.s);
    ErgebnisLokal.g = f.h && f.s ? chk::to_float(*f.h - T * *f.s) : 0.0f;
    ErgebnisLokal.eH = wert(f.eH);
    ErgebnisLokal.eU = wert(f.eU);
    return Blockende::Schwanz;
}

}  // namespace qirv
