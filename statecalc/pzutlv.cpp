// Situation 5: the saturation temperature at the pressure of the data point,
// with the densities of both phases where the chosen way gives them and the
// heat of vaporisation of the cubic equation of state in the GLOBAL concept.
#include "core/calcfault.h"
#include "core/dampfdruck.h"
#include "core/dichte.h"
#include "core/eos.h"
#include "core/modellnamen.h"
#include "core/saettigung.h"
#include "core/state.h"
#include "core/trim.h"
#include "core/verdampfung.h"
#include "core/virial.h"
#include "statecalc/blockhilfen.h"
#include "statecalc/calcbatch.h"
#include "statecalc/datenpunkt.h"
#include "statecalc/saettigungsteile.h"

namespace qirv {
namespace {

// Reads the stored temperature directly, without messages; an index outside the table makes at()
// throw.
double DatenpunktT() { return Daten.Datenpunkt.at(static_cast<size_t>(Daten.AktDatenpunkt)).T; }

}  // namespace

// Three ways lead to T(LV). Without GlobalBerechnung it comes from the vapour pressure equation or
// the data point, and the densities are found separately. In the GLOBAL concept the cubic equation
// gives temperature, densities and heat. Otherwise the vapour pressure equation gives the
// temperature alone.
Blockende CalcBatchRechnung::PZuTLV() {
    const Stoff& s = AktStoff;
    const Modellwahl& m = Modell;
    // Set before any check, so refusals also carry the two-phase mark that ende writes.
    LPhase = true;
    VPhase = true;
    double quotient = 0, AOben = 0, AUnten = 0;
    float dhLV = 0;

    // Every return goes through here. dhLV stays 0 unless the GLOBAL concept fills it, so the
    // other ways store 0 as heat.
    auto ende = [&] {
        ErgebnisLokal.Phase = PhaseVL;
        ErgebnisLokal.TBer = chk::to_float(T);
        ErgebnisLokal.rhoVBer = chk::to_float(rhoV);
        ErgebnisLokal.rhoLBer = chk::to_float(rhoL);
        ErgebnisLokal.dhLVBer = dhLV;
        Werte[0] = T;
        Werte[29] = dhLV * Einheit.EnergieFaktor;
        // The heat divided by T is the entropy of vaporisation; the test avoids dividing by a zero
        // temperature.
        if (T > 0) Werte[30] = Werte[29] / T;
        return Blockende::Schwanz;
    };

    GetDatenpunktP(p, Farbe, Eingabetext, MeldungAufgetreten, MitMeldungen, Fehler, Werte);
    Eingabezeile(Ansicht.par1);
    if (Fehler) return ende();
    // A pressure equal to p(cr) is still accepted; only one above it is refused.
    if (KritischAbgelehnt(Ansicht.par1, MeldungAufgetreten, "p = " + MitMaske(p, "###0.000 kPa"), p > s.pkrit,
                          " > p(cr) !!!"))
        return ende();

    if (!m.GlobalBerechnung) {
        double TLV = 0;
        if (m.pLVTyp > 0) {
            TLV = TLV_Gleichung(p, m.pLVTyp, true);
            // Values below NichtGegeben stand for a missing temperature, here and for the data
            // point below.
            if (TLV < NichtGegeben) {
                Meldung(Meldungstext);
                return ende();
            }
            Ansicht.co1.Text = "T(LV) aus akt. Dampfdruckgleichung:";
            Ansicht.txtco2.Text = " T(LV) = " + MitMaske(TLV, "####.000 K");
        } else {
            TLV = DatenpunktT();
            if (TLV < NichtGegeben) {
                Ansicht.txtco2 = {" kein T(LV) verfügbar o. berechenbar", FarbeDunkelrot};
                MeldungAufgetreten = true;
                return ende();
            }
            Ansicht.txtco2.Text = " T(LV) (aus Datenpunkt) = " + MitMaske(TLV, "####.0# K");
        }

        if (m.NurVPhase) {
            Eos.VirialB = CalcVirialB(m.EOSTyp, TLV);
            // Virial equation cut after B: v = R T / p + B. With R T / p = 25 and B = -1 the
            // vapour volume is 24 m^3/kmol.
            vV = chk::div(R * TLV, p) + Eos.VirialB;
        } else {
            int f = 0;
            // The cubic has its own saturation temperature at p, which usually differs from TLV.
            // It is needed to tell on which side of the cubic's saturation TLV lies.
            const double TKubisch = TLV_CEOS(p, quotient, AOben, AUnten, 0, f);
            Fehler = f != 0;
            if (Fehler) {
                // Without the cubic's saturation temperature the vapour root
                // cannot be told; T(LV) of the correlation stands, without densities.
                vV = 0;
            } else {
                // The parameters have to belong to TLV, not to TKubisch, before the roots are
                // solved.
                CalcEOSParameter(TLV);
                SolveCubicEOS(TLV, p, nLoesungen, f);
                Fehler = f != 0;
                SaettigungsDiagnose(TKubisch, 3, AOben, AUnten, quotient);
                // If TKubisch is 300.0 K, a TLV of 300.2 K lies on the vapour side and takes the
                // largest root. At 299.8 K the third of three roots is taken, and with a single
                // root the volume is 0.
                vV = Dampfvolumen(nLoesungen, TLV >= TKubisch);
            }
        }
        PartialDichten(TLV, "nach Datenbankgleichung rho(T)");
        T = TLV;
        return ende();
    }

    if (m.GlobalKonzept) {
        int f = 0;
        T = TLV_CEOS(p, quotient, AOben, AUnten, 0, f);
        Fehler = f != 0;
        if (Fehler) {
            Meldung(FehlerKennung(true));
            return ende();
        }
        // The names of the cubic models begin with "CEOS" themselves.
        const std::string name = Trim(ModellName(EOSNamen, m.EOSTyp));
        Ansicht.co1.Text = "T(LV) aus " + (name.rfind("CEOS", 0) == 0 ? name : "CEOS " + name);
        Ansicht.txtco2.Text = " T(LV) = " + MitMaske(T, "###0.000 K");
        SaettigungsDiagnose(T, 3, AOben, AUnten, quotient);
        KubischeDichten();

        double zV = 0, zL = 0;
        int abweichung = 0;
        std::string methode, quelle;
        const bool warnen = m.HLVTyp == 5 || m.HLVTyp == 6;
        // The leading 7 asks for the heat from the cubic equation whatever m.HLVTyp says; that
        // choice only decides, through warnen, whether warnings are wanted.
        dhLV = static_cast<float>(CalcDeltaHLV(7, T, p, m.pLVTyp, warnen, zV, zL, abweichung, nLoesungen, AOben,
                                               AUnten, methode, quelle, f));
        Fehler = f != 0;
        return ende();
    }

    // Only the temperature is found on this way, and the report says that densities are not
    // possible. On failure wert stays empty, which clears the result line.
    T = TLV_Gleichung(p, m.pLVTyp, true);
    std::string wert;
    if (T < NichtGegeben) {
        Meldung(Meldungstext);
    } else {
        wert = "T(LV) = " + MitMaske(T, "###0.0# K");
        Ansicht.Liste.Farbe = FarbeDunkelrot;
        const std::string linie = Weichstrichlinie(75) + "\r\n";
        Bericht += linie + std::string(10, ' ') + "(Dichte-Berechnung nicht möglich mit Dampfdruckgleichung)\r\n" + linie;
    }
    Ansicht.txtco2.Text = wert;
    return ende();
}

}  // namespace qirv
