// Situation 13: the temperature at which the equation of state gives the
// point's pressure at its density (inside the two-phase region the saturation
// temperature at p), then the phases at that T and p.
#include "core/calcfault.h"
#include "core/eos.h"
#include "core/state.h"
#include "statecalc/blockhilfen.h"
#include "statecalc/calcbatch.h"
#include "statecalc/datenpunkt.h"
#include "statecalc/saettigungsteile.h"

namespace qirv {

Blockende CalcBatchRechnung::PRhoZuT() {
    auto blockende = [&] {
        ErgebnisLokal.TBer = chk::to_float(T);
        SetzePhasenmarke(ErgebnisLokal, LPhase, VPhase, rhoL, rhoV, false);
        return Blockende::Schwanz;
    };

    GetDatenpunktP(p, Farbe, Eingabetext, MeldungAufgetreten, MitMeldungen, Fehler, Werte);
    Eingabezeile(Ansicht.par1);
    if (Fehler) return blockende();
    Ansicht.par1.Text = "p = " + MitMaske(p, "####0.000 kPa");
    GetDatenpunktRho(rho, Farbe, Eingabetext, MeldungAufgetreten, MitMeldungen, Fehler, Werte);
    Eingabezeile(Ansicht.par2);
    if (Fehler) return blockende();
    Ansicht.par2.Text = "rho = " + MitMaske(rho, "###0.0###") + " kg/m^3";

    T = T_aus_pv(p, rho, false);
    if (!(T > 0)) {
        // Without a temperature there is no state: the point is not stored as calculated.
        T = 0;
        Ansicht.txtco2Rot = true;
        Ansicht.txtco2.Text = " Fehler";
        Meldung(", keine T-Lösung");
        return blockende();
    }
    Ansicht.txtco2Rot = false;
    Ansicht.txtco2.Text = " T = " + MitMaske(chk::to_float(T), "###0.000 K");
    int gebiet = 0;
    double quotient = 0, aOben = 0, aUnten = 0;
    std::string eosText;
    CalcEOS_Tp(T, p, gebiet, LPhase, VPhase, rhoV, rhoL, vV, vL, nLoesungen, quotient, aOben, aUnten, eosText,
               Fehler);
    SetzeCEOSDiagnose(T, nLoesungen, aOben, aUnten, quotient, LPhase, VPhase);
    DichteVergleich();
    Werte[0] = T;
    return blockende();
}

}  // namespace qirv
