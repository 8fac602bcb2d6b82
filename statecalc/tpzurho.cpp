// Situation 3: the phases and densities at the given T and p, with the critical
// data near the critical point and, for a declared liquid-vapour equilibrium,
// the liquid from the PARTIAL density models.
#include <cmath>

#include "calcsetup/eingabe.h"
#include "core/calcfault.h"
#include "core/eos.h"
#include "core/state.h"
#include "core/virial.h"
#include "statecalc/blockhilfen.h"
#include "statecalc/calcbatch.h"
#include "statecalc/saettigungsteile.h"

namespace qirv {

Blockende CalcBatchRechnung::TpZuRho() {
    const Stoff& s = AktStoff;
    const Modellwahl& m = Modell;

    auto blockende = [&] {
        // No heat of vaporisation is calculated in this situation, so a two-phase result stores 0
        // for it.
        SetzePhasenmarke(ErgebnisLokal, LPhase, VPhase, rhoL, rhoV);
        if (LPhase && VPhase) ErgebnisLokal.dhLVBer = 0;
        return Blockende::Schwanz;
    };

    if (!GegebeneTp()) return blockende();

    // Both distances must be inside the window. With T(cr) = 304.13 K, 304.10 K is near enough and
    // 304.20 K is not. The block only adds text; the calculation goes on as usual.
    if (std::fabs(T - s.Tkrit) < 0.05 && std::fabs(p - s.pkrit) < 0.02) {
        Bericht += "kritischer Punkt!\r\n";
        Bericht += " T(cr) = " + MitMaske(s.Tkrit, "####0.00 K") + "\r\n";
        Bericht += " p(cr) = " + MitMaske(s.pkrit, "#####.00 kPa") + "\r\n";
        const double vk = Eos.vkritCalc;
        // Keeps a missing critical volume out of the division and out of the report.
        if (vk > 1e-6) {
            Bericht += "rho(cr) = " + MitMaske(chk::div(s.Molmasse, vk), "####.0") + " kg/m^3\r\n";
            Bericht += "  v(cr) = " + Allgemein(chk::to_float(vk)) + " m^3/kmol\r\n";
        }
    }

    // Shows B only; the phases still come from CalcEOS_Tp below, for this model too.
    if (m.NurVPhase) {
        const float B = chk::to_float(CalcVirialB(m.EOSTyp, T));
        Ansicht.txtco2.Text = " Virialkoeff. B = " + Allgemein(B) + "  m^3/kmol";
    }
    int gebiet = 0;
    double quotient = 0, aOben = 0, aUnten = 0;
    std::string eosText;
    CalcEOS_Tp(T, p, gebiet, LPhase, VPhase, rhoV, rhoL, vV, vL, nLoesungen, quotient, aOben, aUnten, eosText,
               Fehler);
    // Leaves before the diagnosis and the density comparison, which would need a solved state.
    if (Fehler) {
        Meldung(FehlerKennung(Fehler));
        return blockende();
    }
    SetzeCEOSDiagnose(T, nLoesungen, aOben, aUnten, quotient, LPhase, VPhase);
    Ansicht.co1.Text = eosText;

    // Replaces the solved liquid by one from the PARTIAL models, but needs the solved vapour
    // volume as its partner.
    if (Eingabe.VorgabeGleichgewicht && m.RefDefiniert && vV > 1e-6) {
        const double dampf = chk::div(s.Molmasse, vV);
        const double fluessig = PartialFluessigDichte(T, dampf, false, Fehler);
        // Densities and phase flags change together and only once a usable liquid density is
        // there, so a failed attempt leaves the solved state whole.
        if (fluessig > FluessigDichteMin) {
            rhoV = dampf;
            rhoL = fluessig;
            vL = chk::div(s.Molmasse, rhoL);
            Bericht += std::string(12, ' ') +
                       (m.PartialBenson ? "nach BENSON-Methode:" : "nach Datenbankgleichung rho(T):") + "\r\n";
            VPhase = LPhase = true;
        } else {
            // No equilibrium without a liquid: the phases stay as solved.
            Meldung(KeineFluessigDichteText);
        }
    }

    // Comes last because the block above may have replaced both densities.
    DichteVergleich();
    return blockende();
}

}  // namespace qirv
