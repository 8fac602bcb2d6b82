// Situations 6 and 7: the heat of vaporisation by the chosen model at the
// temperature (6) or the pressure (7) of the data point, with the entropy of
// vaporisation and the comparison with the database equation.
#include <cmath>

#include "core/calcfault.h"
#include "core/eos.h"
#include "core/modellnamen.h"
#include "core/numtext.h"
#include "core/state.h"
#include "core/verdampfung.h"
#include "statecalc/calcbatch.h"
#include "statecalc/datenpunkt.h"
#include "statecalc/saettigungsteile.h"

namespace qirv {
namespace {

// The model code of the database equation. It is used twice: to leave out the comparison when this
// model is the chosen one, and to calculate the comparison value otherwise.
constexpr int HLVDatenbank = 1;

struct EnergieLabels {
    const char* h;
    const char* s;
};

// Gives only the texts. The numbers beside them are scaled by Einheit.EnergieFaktor, so factor and
// EnergieBasis must belong to the same unit. Codes other than 1 to 3 are labelled as kJ/kmol.
EnergieLabels LabelsFuer(int EnergieBasis) {
    switch (EnergieBasis) {
        case 1:
            return {"delta(LV)h/K", "delta(LV)s/R"};
        case 2:
            return {"delta(LV)h/(R T)", "delta(LV)s/(1/K))"};
        case 3:
            return {"delta(LV)h/(kJ/kg)", "delta(LV)s/(kJ/(kg K))"};
        default:
            return {"delta(LV)h/(kJ/kmol)", "delta(LV)s/(kJ/(kmol K))"};
    }
}

// Two decimals below 1000, one from 1000 on.
std::string EnthalpieText(float h) { return MitMaske(h, h < 1000 ? "##0.00" : "##########.0"); }

}  // namespace

// Both modes meet in one call of CalcDeltaHLV: the data point gives T or p, the critical check
// stops what has no two-phase state, and the model gives the heat in the internal unit.
// Einheit.EnergieFaktor converts it only on output, once for Werte and once for the report, while
// dhLV itself stays unconverted. Each return goes through ende().
Blockende CalcBatchRechnung::Verdampfung() {
    const Stoff& s = AktStoff;
    const Modellwahl& m = Modell;
    const bool beiT = Modus == 6;
    float dhLV = 0;

    // Captures by reference, so it stores dhLV and T as they stand at the moment of the return: 0
    // for a point refused before the model ran. T may still be 0 when a pressure point is refused;
    // the test on T then avoids the division and leaves Werte[30] as it was.
    auto ende = [&] {
        ErgebnisLokal.Phase = PhaseVL;
        ErgebnisLokal.dhLVBer = dhLV;
        Werte[29] = dhLV * Einheit.EnergieFaktor;
        if (T > 0) Werte[30] = Werte[29] / T;
        return Blockende::Schwanz;
    };

    // The quantity that is not given is set to 0 first, so that no value of an earlier point is
    // carried along. CalcEOSParameter needs a temperature and therefore stands only in this
    // branch.
    if (beiT) {
        p = 0;
        GetDatenpunktT(T, Farbe, Eingabetext, MeldungAufgetreten, MitMeldungen, Fehler, Werte);
        Eingabezeile(Ansicht.par1);
        CalcEOSParameter(T);
        if (Fehler) return ende();
        // The critical point itself is refused too, as the heat of vaporisation vanishes there:
        // with T(cr) = 369.83 K an input of 369.83 K stops here. The pressure branch compares with
        // p(cr) in the same way.
        if (KritischAbgelehnt(Ansicht.par1, MeldungAufgetreten, "T = " + MitMaske(T, "###0.000 K"), T >= s.Tkrit,
                              " >= T(cr) !!!"))
            return ende();
    } else {
        T = 0;
        GetDatenpunktP(p, Farbe, Eingabetext, MeldungAufgetreten, MitMeldungen, Fehler, Werte);
        Eingabezeile(Ansicht.par1);
        if (Fehler) return ende();
        if (KritischAbgelehnt(Ansicht.par1, MeldungAufgetreten, "p = " + MitMaske(p, "###0.000 kPa"), p >= s.pkrit,
                              " >= p(cr) !!!"))
            return ende();
    }

    double zV = 0, zL = 0, AOben = 0, AUnten = 0;
    int abweichung = 0, f = 0;
    std::string methode, quelle;
    // Models 5 and 6 are the ones whose report lists z(L) and z(V) further down.
    const bool warnen = m.HLVTyp == 5 || m.HLVTyp == 6;
    dhLV = static_cast<float>(CalcDeltaHLV(m.HLVTyp, T, p, m.pLVTyp, warnen, zV, zL, abweichung, nLoesungen, AOben,
                                           AUnten, methode, quelle, f));
    Fehler = f != 0;
    if (Fehler) {
        // A value of 0 stored as a result would pass for a heat of vaporisation.
        Meldung(quelle.empty() ? quelle : " " + quelle);
        return ende();
    }
    // Reached only after a successful calculation, because nLoesungen, AOben and AUnten are filled
    // by the call above.
    SaettigungsDiagnose(T, nLoesungen, AOben, AUnten, 0);

    // The report.
    const float dhE = chk::to_float(dhLV * Einheit.EnergieFaktor);
    Ansicht.co1.Farbe = FarbeSchwarz;
    Ansicht.co1.Groesse = 8;
    Ansicht.co1.Text = quelle;
    Bericht += "Verdampfungsenthalpie aus " + methode + "\r\n";
    if (!beiT)
        Ansicht.txtco2.Text = " T(LV) = " + MitMaske(T, "####.000 K");
    else if (p > 1e-6)
        Ansicht.txtco2.Text = " p(LV) = " + DruckText(p) + " kPa";
    Bericht += Weichstrichlinie(70) + "\r\n";
    const EnergieLabels label = LabelsFuer(Einheit.EnergieBasis);
    Bericht += std::string(20, ' ') + label.h + " = " + EnthalpieText(dhE) + "\r\n\r\n";
    Bericht += "(Verdampfungsentropie delta(LV)s = delta(LV)h / T:\r\n";
    // dhE is already converted, so the quotient comes out in the chosen energy unit per kelvin:
    // 15000 kJ/kmol at 300 K gives 50 kJ/(kmol K).
    Bericht += std::string(label.s) + " = " + Str(chk::to_float(chk::div(dhE, T))) + ")\r\n\r\n";
    if (m.HLVTyp == 5 || m.HLVTyp == 6) {
        Bericht += "es wurden folgende Kompressibilitätsfaktoren z benutzt:\r\n";
        Bericht += std::string(13, ' ') + "z(L) = " + Str(chk::to_float(zL)) + std::string(16, ' ') + "z(V) = " +
                   Str(chk::to_float(zV)) + "\r\n";
        Bericht += "z(V) von " + ModellName(EOSNamen, m.EOSTyp) + "\r\n";
        Bericht += m.HLVTyp == 6 ? "rho(L) für z(L)-Berechnung nach MATHIAS/CAILLETET/BENSON\r\n"
                                 : "rho(L) für z(L)-Berechnung aus Datenbankfunktion rho(L) = Fu(T)\r\n";
    }
    // The comparison needs a database equation: without its critical
    // temperature the equation has no value at all.
    if (m.HLVTyp != HLVDatenbank && DhLVMitTkrit(s.dhLVGl)) {
        // This call writes into the same zV, zL, methode and quelle as the main calculation, so it
        // must come after the lines that print them. Its result goes into dhDB and not into dhLV,
        // so ende() still stores the value of the chosen model.
        const float dhDB = chk::to_float(
            Einheit.EnergieFaktor * CalcDeltaHLV(HLVDatenbank, T, p, m.pLVTyp, false, zV, zL, abweichung, nLoesungen,
                                                 AOben, AUnten, methode, quelle, f));
        Fehler = f != 0;
        // The comparison line appears only for a deviation code between -4 and 4; with 5 or -5 the
        // report ends without it.
        if (std::abs(abweichung) < 5)
            Bericht += " \r\nVergleich mit Datenbankfunktion: " + std::string(label.h) + " = " + EnthalpieText(dhDB) +
                       "\r\n";
    }
    return ende();
}

}  // namespace qirv
