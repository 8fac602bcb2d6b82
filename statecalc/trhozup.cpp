// Situations 1 and 2: the pressure and the phases from T and a density of the
// data point (1 its vapour density, 2 its liquid density). The vessel
// situations 9 and 10 take T and m/V instead and share the rest of the way.
#include <array>

#include "core/calcfault.h"
#include "core/eos.h"
#include "core/kalorik.h"
#include "core/modellnamen.h"
#include "core/numtext.h"
#include "core/saettigung.h"
#include "core/state.h"
#include "core/trim.h"
#include "core/virial.h"
#include "statecalc/blockhilfen.h"
#include "statecalc/calcbatch.h"
#include "statecalc/datenpunkt.h"
#include "statecalc/saettigungsteile.h"

namespace qirv {
namespace {

// The caloric functions of the two-phase mixture, z = etaV z(V) + (1 - etaV) z(L).
std::string GlobaleFunktionen(double T, double etaV, double vL, double vV) {
    // Expects a state with both phases: etaV is the vapour share in moles, from 0 to 1, and vL and
    // vV are the molar volumes of the two phases. The caloric values of each phase are fetched
    // here at T.
    const Einheiten& e = Einheit;
    struct Satz {
        const char* titel;
        const char* energie;
        const char* entropie;
    };
    // Per R and per R T carry the units of their basis, not those of the specific set.
    static const std::array<Satz, 4> saetze = {{
        {"molare globale Funktionen", "kJ/kmol", "kJ/(kmol K)"},
        {"spezifische globale Funktionen", "K", "R"},
        {"spezifische globale Funktionen", "R T", "1/K"},
        {"spezifische globale Funktionen", "kJ/kg", "kJ/(kg K)"},
    }};
    // EnergieBasis picks the row, 0 to 3; at() throws for anything else.
    const Satz& satz = saetze.at(static_cast<size_t>(e.EnergieBasis));
    const std::string titel = std::string(satz.titel) + "  z = y(V) z(V) + (1 - y(V)) z(L)";
    const std::string energie = FesteBreite(satz.energie, 14);
    const std::string entropie = satz.entropie;
    // The volume row is scaled to the display unit, so it names that unit.
    const std::string volumen = Trim(e.EinheitV);

    // size() counts bytes, which fits because the titles in the table hold no umlauts.
    std::string text = "\r\n" + titel + "\r\n" + std::string(titel.size(), '=') + "\r\n";
    double hL = 0, hV = 0, uL = 0, uV = 0, sL = 0, sV = 0, gL = 0, gV = 0, aL = 0, aV = 0;
    double eHL = 0, eHV = 0, eUL = 0, eUV = 0, cpL = 0, cpV = 0, cvL = 0, cvV = 0;
    int fehler = 0;
    CalcKoexistenzFunktionen(T, hL, hV, uL, uV, sL, sV, gL, gV, aL, aV, eHL, eHV, eUL, eUV, cpL, cpV, cvL, cvV,
                             fehler);
    // Weights by moles: with etaV = 0.25, z(L) = 100 and z(V) = 300 the mixture has 0.25 * 300 +
    // 0.75 * 100 = 150.
    auto misch = [etaV](double zL, double zV) { return chk::fin(etaV * zV + (1 - etaV) * zL); };
    auto zeile = [&text](const char* label, double wert, const std::string& einheit) {
        text += std::string(label) + Str(chk::to_float(wert)) + "  " + einheit + "\r\n";
    };
    // Volumes mix linearly by moles, densities do not, so the density is taken from the mixed
    // volume. With molar mass 44, vL = 0.05, vV = 2 and etaV = 0.5, vm is 1.025 and the density
    // about 42.9 kg/m^3; averaging 880 and 22 would give 451.
    const double vm = misch(vL, vV);
    // One factor serves energies, entropies and heat capacities, because changing the amount basis
    // scales them alike.
    const double f = e.EnergieFaktor;
    zeile("Dichte rho        = ", chk::div(AktStoff.Molmasse, vm), "kg/m^3");
    zeile("Volumen v         = ", vm * e.VolFaktor, volumen);
    zeile("Enthalpie h       = ", misch(hL, hV) * f, energie);
    zeile("Entropie s        = ", misch(sL, sV) * f, entropie);
    zeile("Freie Enthalpie g = ", misch(gL, gV) * f, energie);
    zeile("Innere Energie u  = ", misch(uL, uV) * f, energie);
    zeile("Freie Energie a   = ", misch(aL, aV) * f, energie);
    zeile("Exergie eH        = ", misch(eHL, eHV) * f, energie);
    zeile("Exergie eU        = ", misch(eUL, eUV) * f, energie);
    zeile("Wärmekapazität cp = ", misch(cpL, cpV) * f, entropie);
    zeile("Wärmekapazität cV = ", misch(cvL, cvV) * f, entropie);
    return text;
}

}  // namespace

// Turns the density into a molar volume v, then finds the pressure by the chosen model: from the
// virial equation, or by placing v among the saturation roots of the cubic. The vessel situations
// branch off to CalcBehaelterAnteile on the way.
Blockende CalcBatchRechnung::TRhoZuP() {
    const bool behaelter = Modus == 9 || Modus == 10;
    const Stoff& s = AktStoff;
    const Modellwahl& m = Modell;
    double etaV = 0;
    double pLV = 0;
    double quotient = 0, aOben = 0, aUnten = 0;
    std::string eosText;

    // Every way ends here: the phase mark and the pressure, then the tail. A
    // refusal has no pressure of its own and writes none: p still holds what the
    // caller passed, the pressure of an earlier point.
    auto blockende = [&](bool mitDruck = true) {
        SetzePhasenmarke(ErgebnisLokal, LPhase, VPhase, rhoL, rhoV);
        if (mitDruck) {
            ErgebnisLokal.pBer = chk::to_float(p);
            Werte[1] = p;
        }
        return Blockende::Schwanz;
    };
    // A refusal: its message line, the report red.
    auto verweigert = [&](const std::string& text) {
        Meldung(text);
        return blockende(false);
    };

    if (behaelter) {
        // The one exit that bypasses blockende: neither phase mark nor pressure is written. On
        // success T and rho must be set, as the code below uses them without another check.
        if (!BehaelterEingang()) return Blockende::Sofort;
    } else {
        GetDatenpunktT(T, Farbe, Eingabetext, MeldungAufgetreten, MitMeldungen, Fehler, Werte);
        Eingabezeile(Ansicht.par1);
        if (Fehler) return blockende(false);
        if (Modus == 1) {
            GetDatenpunktRho(rho, Farbe, Eingabetext, MeldungAufgetreten, MitMeldungen, Fehler, Werte);
            Eingabezeile(Ansicht.par1);
        } else {
            // The liquid density of the point under calculation, as the other routines read it.
            rho = Daten.Datenpunkt.at(static_cast<size_t>(Daten.AktDatenpunkt)).rhoL;
        }
        // The check for a missing density serves both sources, the reading routine and the direct
        // access.
        if (rho < NichtGegeben) {
            Ansicht.par2 = {KeinRhoText, FarbeDunkelrot};
            MeldungAufgetreten = true;
            return blockende(false);
        }
    }

    Ansicht.par1.Text = "T = " + MitMaske(T, "###0.000 K");
    Ansicht.par2.Text = "rho = " + MitMaske(rho, "###0.0###") + " kg/m^3";
    // Molar mass over density gives m^3/kmol, the unit of B and of the roots: 44 / 880 = 0.05.
    v = chk::div(s.Molmasse, rho);

    if (m.NurVPhase) {
        VPhase = true;
        etaV = 1;
        Eos.VirialB = CalcVirialB(m.EOSTyp, T);
        // At v = B the pressure below has a pole, and under it the pressure would be negative.
        if (v <= Eos.VirialB) {
            // No pressure: the vessel split would divide by v - B.
            Ansicht.txtco2.Text = " p = ";
            return verweigert(", keine p-Lösung (v < b)");
        }
        // Virial equation solved for p: with R T = 2500, v = 2.4 and B = -0.1 it gives 2500 / 2.5
        // = 1000 kPa.
        p = chk::div(R * T, v - Eos.VirialB);
        rhoV = rho;
        vV = v;
        if (!behaelter) {
            Ansicht.txtco2.Text = " p = " + (p < 0.01 ? Allgemein(chk::to_float(p)) + " kPa"
                                                       : MitMaske(p, "######0.000 kPa"));
            // The plain situation is finished here; the vessel goes on to the density comparison
            // and the common pressure text.
            return blockende();
        }
        CalcBehaelterAnteile(etaV);
    } else if (Modus == 10) {
        // Situation 10 takes no pressure from the cubic branch below; etaV goes in as 0.
        CalcBehaelterAnteile(etaV);
    } else {
        int f = 0;
        // Compared in 32 bits, so a T that differs from T(cr) only in later digits counts as
        // critical and takes the one-phase way.
        if (chk::to_float(T) < chk::to_float(s.Tkrit)) {
            // Also supplies the saturation roots in Eos.vLoesung that the comparison with v relies
            // on.
            pLV = pLV_CEOS(T, quotient, aOben, aUnten, f);
            nLoesungen = 3;
            Fehler = f != 0;
            if (Fehler || pLV < 1e-6) return verweigert(FehlerKennung(Fehler));
            // Points into Eos and is no copy, so solving the cubic again would change the values.
            // Ascending order is assumed: w[0] is the saturated liquid, w[2] the saturated vapour.
            const double* w = Eos.vLoesung;
            // With roots 0.05, 0.3 and 2.0, v = 2.5 is vapour, v = 0.04 is liquid and v = 1.025 a
            // mixture. A v equal to an outer root counts as a mixture, with etaV 0 or 1.
            if (v > w[2]) {
                VPhase = true;
                LPhase = false;
                etaV = 1;
                p = p_EOS(T, v, f);
                Fehler = f != 0;
                if (Fehler) return verweigert(Meldungstext);
                vV = v;
                rhoV = rho;
            } else if (v < w[0]) {
                LPhase = true;
                VPhase = false;
                etaV = 0;
                // A cubic equation has no physical pressure at or below the covolume b, so p_EOS
                // is not called there and the message text is set by hand.
                const bool ueberB = v > Eos.EOS_B;
                if (ueberB) {
                    p = p_EOS(T, v, f);
                    Fehler = f != 0;
                }
                if (!ueberB || Fehler) {
                    if (!ueberB) Meldungstext = " (v <= b)";
                    if (m.GlobalBerechnung) Status = StatusError1;
                    return verweigert(Meldungstext);
                }
                vL = v;
                rhoL = rho;
            } else {
                LPhase = VPhase = true;
                // Between the outer roots the cubic follows its unstable loop, so p_EOS at v would
                // not give the equilibrium pressure; the saturation pressure holds for the whole
                // range.
                p = pLV;
                vL = w[0];
                vV = w[2];
                rhoL = chk::div(s.Molmasse, vL);
                rhoV = chk::div(s.Molmasse, vV);
            }
            if (LPhase && VPhase) {
                // Lever rule: with v = 1.025 between 0.05 and 2.0, etaV = 0.975 / 1.95 = 0.5.
                etaV = chk::div(v - w[0], w[2] - w[0]);
                if (!behaelter)
                    Bericht += std::string(22, ' ') + "Verdampfungsgrad eta(V) = " + MitMaske(etaV, "0.0#######") +
                               "\r\n\r\n";
            } else if (pLV > 1e-6) {
                Ansicht.co1.Text = "vgl. mit Dampfdruck aus " + Trim(ModellName(EOSNamen, m.EOSTyp)) +
                                   ": p(LV) = " + (pLV < 0.01 ? Allgemein(pLV) : MitMaske(pLV, "###0.000")) + " kPa";
            }
        } else {
            // From T(cr) upwards there is no saturation to compare with, so the state is filed as
            // all vapour with one root.
            VPhase = true;
            etaV = 1;
            p = p_EOS(T, v, f);
            Fehler = f != 0;
            if (Fehler) return verweigert(Meldungstext);
            nLoesungen = 1;
            vV = v;
            rhoV = rho;
        }
        // Has to run before CalcEOS_Tp, which gets the same variables and can overwrite them.
        SetzeCEOSDiagnose(T, nLoesungen, aOben, aUnten, quotient, LPhase, VPhase);
        // Needs etaV, so it waits until the placing among the roots is done.
        if (Modus == 9) CalcBehaelterAnteile(etaV);
        int gebiet = 0;
        // Settles phases, volumes and densities once more at T and the pressure just found. etaV
        // is not passed on and keeps its value from the lever rule.
        CalcEOS_Tp(T, p, gebiet, LPhase, VPhase, rhoV, rhoL, vV, vL, nLoesungen, quotient, aOben, aUnten, eosText,
                   Fehler);
    }

    DichteVergleich();
    // Compared in 32 bits, unlike the caption below: where T or p is under its critical value only
    // in double precision, the caption says vapour pressure but the mixture table is left out.
    const bool zweiPhasig32 = LPhase && VPhase && chk::to_float(T) < chk::to_float(s.Tkrit) &&
                              chk::to_float(p) < chk::to_float(s.pkrit);
    // Follows DichteVergleich so that the table comes after anything that call reports.
    if (zweiPhasig32) Bericht += GlobaleFunktionen(T, etaV, vL, vV);

    // A pressure of exactly 0 is named an error only without GlobalBerechnung. DruckText keeps
    // small pressures readable: 0.0042 would shrink to 0.004 under the mask.
    const std::string druck = p == 0 && !m.GlobalBerechnung ? " (Fehler)" : DruckText(p);
    const bool dampfdruck = LPhase && VPhase && T < s.Tkrit && p < s.pkrit;
    Ansicht.txtco2.Text = (dampfdruck ? " Dampfdruck p/kPa = " : " Systemdruck p/kPa = ") + druck;
    return blockende();
}

}  // namespace qirv
