// Situation 4: the saturation pressure at the temperature of the data point,
// with the densities of both phases where the chosen way gives them and the
// heat of vaporisation of the cubic equation of state in the GLOBAL way.
#include "core/calcfault.h"
#include "core/dichte.h"
#include "core/dampfdruck.h"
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

constexpr double Nie = 1e30;  // a value at or above this was never a result

double DatenpunktP() { return Daten.Datenpunkt.at(static_cast<size_t>(Daten.AktDatenpunkt)).p; }

}  // namespace

void CalcBatchRechnung::PartialDichten(double TLV, const char* datenbankZeile) {
    const Stoff& s = AktStoff;
    const Modellwahl& m = Modell;
    if (!m.RefDefiniert || !(vV > 1e-6)) return;
    rhoV = chk::div(s.Molmasse, vV);
    bool fehler = false;  // a failed equation shows as a density of 0
    rhoL = PartialFluessigDichte(TLV, rhoV, true, fehler);
    // No liquid density is no equilibrium: a message, not density lines of 0.
    if (rhoL <= FluessigDichteMin) return Meldung(KeineFluessigDichteText);
    vL = chk::div(s.Molmasse, rhoL);
    Bericht += std::string(12, ' ') + (m.PartialBenson ? "nach BENSON-Methode:" : datenbankZeile) + "\r\n";
    DichteVergleich();
}

void CalcBatchRechnung::KubischeDichten() {
    const float M = AktStoff.Molmasse;
    vL = Eos.vLoesung[0];
    vV = Eos.vLoesung[2];
    if (vL > 1e-6) rhoL = chk::div(M, vL);
    if (vV > 1e-6) rhoV = chk::div(M, vV);
    Bericht += std::string(12, ' ') + "aus kubischer EOS:\r\n";
    DichteVergleich();
}

Blockende CalcBatchRechnung::TZuPLV() {
    const Stoff& s = AktStoff;
    const Modellwahl& m = Modell;
    LPhase = true;
    VPhase = true;
    double quotient = 0, AOben = 0, AUnten = 0;
    float dhLV = 0;

    GetDatenpunktT(T, Farbe, Eingabetext, MeldungAufgetreten, MitMeldungen, Fehler, Werte);
    Eingabezeile(Ansicht.par1);
    CalcEOSParameter(T);

    // Every way ends in the same steps: the record and the columns 1, 29 and 30.
    // A point refused before it has a pressure of its own writes none: p still
    // holds what the caller passed, the pressure of an earlier point.
    bool mitDruck = false;
    auto ende = [&] {
        ErgebnisLokal.Phase = PhaseVL;
        if (mitDruck && p < Nie) {
            ErgebnisLokal.pBer = chk::to_float(p);
            Werte[1] = p;
        }
        if (rhoV < Nie) ErgebnisLokal.rhoVBer = chk::to_float(rhoV);
        if (rhoL < Nie) ErgebnisLokal.rhoLBer = chk::to_float(rhoL);
        if (dhLV < static_cast<float>(Nie)) {
            ErgebnisLokal.dhLVBer = dhLV;
            Werte[29] = dhLV * Einheit.EnergieFaktor;
            if (T > 0) Werte[30] = Werte[29] / T;
        }
        return Blockende::Schwanz;
    };

    if (Fehler) return ende();
    if (KritischAbgelehnt(Ansicht.par1, MeldungAufgetreten, "T = " + MitMaske(T, "###0.000 K"), T > s.Tkrit,
                          " > T(cr) !!!"))
        return ende();

    if (!m.GlobalBerechnung) {
        double pLV = 0;
        if (m.pLVTyp > 0) {
            int f = 0;
            pLV = pLV_Gleichung(T, m.pLVTyp, true, f);
            if (f) {
                Fehler = true;
                Meldung(Meldungstext);
                return ende();
            }
            Ansicht.co1.Text =
                "p(LV) aus aktueller Dampfdruckgleichung " + Trim(ModellName(pLVNamen, m.pLVTyp)) + ":";
            Ansicht.txtco2.Text = " p(LV) = " + DruckText(pLV) + " kPa";
        } else {
            pLV = DatenpunktP();
            Ansicht.co1.Text = "keine Dampfdruckgleichung verfügbar";
            if (pLV < NichtGegeben) {
                Ansicht.txtco2 = {"  kein p(LV) aus Datenpunkt verfügbar", FarbeDunkelrot};
                MeldungAufgetreten = true;
                return ende();
            }
            Ansicht.txtco2.Text = " p(LV)(aus Datenpunkt) = " + DruckText(pLV, "####0.0#") + " kPa";
        }

        if (m.NurVPhase) {
            Eos.VirialB = CalcVirialB(m.EOSTyp, T);
            vV = chk::div(R * T, pLV) + Eos.VirialB;
        } else {
            int f = 0;
            const double pKubisch = pLV_CEOS(T, quotient, AOben, AUnten, f);
            Fehler = f != 0;
            if (Fehler) {
                // Without the cubic's saturation pressure the vapour root cannot
                // be told; the correlation's p(LV) stands, without densities.
                vV = 0;
            } else {
                SolveCubicEOS(T, pLV, nLoesungen, f);
                Fehler = f != 0;
                SaettigungsDiagnose(T, 3, AOben, AUnten, quotient);
                vV = Dampfvolumen(nLoesungen, pLV <= pKubisch);
            }
        }
        PartialDichten(T, "nach Datenbankgleichung rho(T):");
        p = pLV;
        mitDruck = true;
        return ende();
    }

    mitDruck = true;  // both GLOBAL ways set p
    if (m.GlobalKonzept) {
        int f = 0;
        p = pLV_CEOS(T, quotient, AOben, AUnten, f);
        Fehler = f != 0;
        if (Fehler) {
            Meldung(FehlerKennung(true));
            return ende();
        }
        Ansicht.co1.Text = "p(LV) aus " + Trim(ModellName(EOSNamen, m.EOSTyp));
        Ansicht.txtco2.Text = " p(LV) = " + DruckText(p) + " kPa";
        SaettigungsDiagnose(T, 3, AOben, AUnten, quotient);
        KubischeDichten();
    } else {
        int f = 0;
        p = pLV_Gleichung(T, m.pLVTyp, true, f);
        Fehler = f != 0;
        if (Fehler) {
            Meldung(Meldungstext);
        } else {
            Ansicht.txtco2.Text = " p(LV) = " + DruckText(p) + " kPa";
            Ansicht.Liste.Farbe = FarbeDunkelrot;
            const std::string linie = Weichstrichlinie(74) + "\r\n";
            Bericht += linie + std::string(10, ' ') + "(Dichte-Berechnung nicht möglich mit Dampfdruckgleichung!)\r\n" +
                       linie;
        }
    }

    // The heat of vaporisation of the cubic equation of state, in both GLOBAL
    // ways; with p 0 after a failed vapour-pressure equation it also finds p(LV).
    double zV = 0, zL = 0;
    int abweichung = 0, f = 0;
    std::string methode, quelle;
    const bool warnen = m.HLVTyp == 5 || m.HLVTyp == 6;
    dhLV = static_cast<float>(
        CalcDeltaHLV(7, T, p, m.pLVTyp, warnen, zV, zL, abweichung, nLoesungen, AOben, AUnten, methode, quelle, f));
    Fehler = f != 0;
    return ende();
}

}  // namespace qirv
