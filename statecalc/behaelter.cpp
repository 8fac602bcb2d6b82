// The closed vessel (situations 9 GLOBAL, 10 PARTIAL): T, the mass m and the
// volume V give the pressure, the phases, how volume, mass and amount divide
// between liquid and vapour, and the liquid filling level.
#include "calcsetup/eingabe.h"
#include "core/calcfault.h"
#include "core/dampfdruck.h"
#include "core/dichte.h"
#include "core/eos.h"
#include "core/modellnamen.h"
#include "core/numtext.h"
#include "core/state.h"
#include "core/virial.h"
#include "platform/services.h"
#include "statecalc/blockhilfen.h"
#include "statecalc/calcbatch.h"
#include "statecalc/datenpunkt.h"
#include "statecalc/saettigungsteile.h"

namespace qirv {
namespace {

inline constexpr const char* NichtMoeglich = "Ausführung nicht möglich";

// A column line of the split: label, liquid value, vapour value from column 56.
std::string Spaltenzeile(const char* label, double fluessig, double dampf, std::string_view maske) {
    std::string zeile = std::string(label) + MitMaske(fluessig, maske);
    // Counted in characters of the code page; the labels and numbers are ASCII.
    if (zeile.size() < 55) zeile.append(55 - zeile.size(), ' ');
    return zeile + MitMaske(dampf, maske) + "\r\n";
}

}  // namespace

bool CalcBatchRechnung::BehaelterEingang() {
    const Berechnungseingabe& b = Eingabe;
    // Each value on its own: two negative ones would make a positive product.
    for (float x : {b.BehaelterT, b.BehaelterMenge, b.BehaelterV})
        if (!(x > NichtGegeben)) return false;
    T = b.BehaelterT;
    Werte[0] = T;
    if (Modus == 10 && T >= AktStoff.Tkrit) {
        platform::MsgBox("PARTIAL-Berechnung nur für Phasengleichgewicht - also für T < T(cr) - sinnvoll\n"
                         "(T(cr)/K =" +
                             Str(AktStoff.Tkrit) + ")",
                         platform::vbCritical + platform::vbOKOnly, NichtMoeglich);
        Status = StatusExit;
        return false;
    }
    if (MitMeldungen && chk::to_float(T) < AktStoff.Ttripel && !Modell.NurVPhase)
        platform::MsgBox(TripelpunktText, platform::vbExclamation + platform::vbOKOnly, "WARNUNG");
    rho = chk::div(b.BehaelterMenge, b.BehaelterV);
    return true;
}

void CalcBatchRechnung::CalcBehaelterAnteile(double& etaV) {
    const Stoff& s = AktStoff;
    Modellwahl& m = Modell;
    const double V = Eingabe.BehaelterV;
    const double masse = Eingabe.BehaelterMenge;

    if (!m.GlobalBerechnung) {
        int f = 0;
        const double pLV = pLV_Gleichung(T, m.pLVTyp, true, f);
        if (f != 0 || pLV == 0) return;

        std::string text;
        auto& r = m.RefPunkt;
        CalcReferenzpunkt(r.T, r.pLV, r.rhoV, r.rhoL, text, f);
        if (f != 0) {
            std::string meldung = "keine Referenzdaten für PARTIAL-Berechnung berechenbar";
            if (s.Tsiede == 0)
                meldung += "\n\nFür " + s.StoffName +
                           "\nist in der Datenbank keine Normal-Siedepemperatur verfügbar!\n\n"
                           "Verwenden Sie das GLOBAL-Berechnungskonzept (=> \"Modelle\").";
            platform::MsgBox(meldung, platform::vbCritical + platform::vbOKOnly, NichtMoeglich);
            return;
        }

        // The state before the saturated vapour is solved, for a liquid density that fails.
        const bool L0 = LPhase, V0 = VPhase;
        const double rhoV0 = rhoV, rhoL0 = rhoL, vV0 = vV, vL0 = vL;
        int gebiet = 0, n = 0;
        double quotient = 0, aOben = 0, aUnten = 0;
        bool fehlerTp = false;
        if (m.NurVPhase) {
            Eos.VirialB = CalcVirialB(m.EOSTyp, T);
            p = chk::div(R * T, v - Eos.VirialB);
            CalcEOS_Tp(T, p > pLV ? pLV : p, gebiet, LPhase, VPhase, rhoV, rhoL, vV, vL, n, quotient, aOben,
                       aUnten, text, fehlerTp);
        } else if (pLV > 0) {
            CalcEOS_Tp(T, pLV, gebiet, LPhase, VPhase, rhoV, rhoL, vV, vL, n, quotient, aOben, aUnten, text,
                       fehlerTp);
        }
        // Without both saturated densities, the liquid the denser, there is
        // nothing to split: the vessel is neither full of liquid nor of vapour.
        auto ohneAufteilung = [&](const char* text) {
            LPhase = L0, VPhase = V0;
            rhoV = rhoV0, rhoL = rhoL0, vV = vV0, vL = vL0;
            Meldung(text);
        };
        // The correlation's p(LV) beyond the cubic's vapour spinodal leaves one liquid root.
        if (!(rhoV > DampfDichteMin)) return ohneAufteilung(KeineDampfDichteText);
        bool fehlerRho = false;
        const double dichteL = PartialFluessigDichte(T, rhoV, true, fehlerRho);
        if (dichteL <= FluessigDichteMin) return ohneAufteilung(KeineFluessigDichteText);
        if (dichteL <= rhoV) return ohneAufteilung(FluessigNichtUeberDampfText);
        rhoL = dichteL;

        if (rho >= rhoL) {
            VPhase = false;
            LPhase = true;
            Fuellstand = 100;
            Status = StatusError2;
            rhoL = rho;
            etaV = 0;
            // No pressure for a vessel full of liquid.
            p = 0;
        } else if (rho <= rhoV) {
            VPhase = true;
            LPhase = false;
            p = p_EOS(T, v, f);
            Fuellstand = 0;
            etaV = 1;
            rhoV = rho;
        } else {
            LPhase = VPhase = true;
            p = pLV;
            etaV = chk::div(chk::div(V, masse) - chk::div(1, rhoL), chk::div(1, rhoV) - chk::div(1, rhoL));
        }
    }

    double VV = 0;  // m^3 of vapour
    if (VPhase && !LPhase)
        VV = V;
    else if (rhoV * rhoL > 0)
        VV = chk::div(rhoL * etaV * V, (rhoL - rhoV) * etaV + rhoV);
    if (rhoL > 0) vL = chk::div(s.Molmasse, rhoL);
    if (rhoV > 0) vV = chk::div(s.Molmasse, rhoV);

    const double VL = V - VV;
    Bericht += std::string(23, ' ') + "Verdampfungsgrad eta(V) = " + MitMaske(chk::to_float(etaV), "0.0#######") +
               "\r\n";
    Bericht += std::string(16, ' ') + "Volumenanteil V-Phase phi(V),% = " + MitMaske(VV / V, "0.0### %") + "\r\n";
    Bericht += std::string(5, ' ') + "Massen-/Stoffmengenanteil V-Phase  y(V),% = " +
               Str(chk::to_float(VV * rhoV / masse * 100)) + " %\r\n";
    Bericht += "\r\n";
    Bericht += Spaltenzeile("Volumen                  V/m^3  =  ", VL, VV, "##0.0000##");
    Bericht += Spaltenzeile("Masse                     m/kg  =  ", VL * rhoL, VV * rhoV, "##0.0000##");
    Bericht += Spaltenzeile("Stoffmenge               n/kmol =  ", chk::div(VL * rhoL, s.Molmasse),
                            chk::div(VV * rhoV, s.Molmasse), "##0.0000");
    Fuellstand = chk::to_float(VL * 100 / V);
}

}  // namespace qirv
