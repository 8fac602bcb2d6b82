// Situations 14 to 24: one temperature correlation of the substance database
// at the temperature of the data point, without an equation of state, with
// the validity limits of the correlation.
#include <cstdint>
#include <string>

#include "core/calcfault.h"
#include "core/dampfdruck.h"
#include "core/dichte.h"
#include "core/numtext.h"
#include "core/state.h"
#include "core/verdampfung.h"
#include "core/waermekapazitaet.h"
#include "platform/services.h"
#include "session/programm.h"
#include "statecalc/calcbatch.h"
#include "statecalc/datenpunkt.h"
#include "statecalc/saettigungsteile.h"

namespace qirv {
namespace {

// What one member of the branch evaluates and shows.
struct Glied {
    float unten = 0, oben = 0;  // validity limits, K
    float wert = 0;
    std::string label, einheit;
};

// The density blocks hold, in their linear form, the temperature about which
// the form holds in Par(3); it is valid 10 K to either side.
void DichteGrenzen(const KorrBlockTk<7>& g, Glied& gl) {
    // In the linear form, a Par[3] of 293.15 gives limits of 283.15 and 303.15. The range check in
    // DatenbankFunktionen() adds another 10 K, so its warning starts below 273.15 or above 313.15.
    if (g.Tmin == 0 && g.Par[1] > 1e-6) {
        gl.unten = g.Par[3] - 10;
        gl.oben = g.Par[3] + 10;
    } else {
        gl.unten = g.Tmin;
        gl.oben = g.Tmax;
    }
}

void Grenzen(int16_t Tmin, int16_t Tmax, Glied& gl) {
    gl.unten = Tmin;
    gl.oben = Tmax;
}

// Basis 1 shows the heat of vaporisation in kelvin and basis 2 without a unit. A heat capacity is
// such an energy per kelvin, so in EinheitCp() basis 1 has no unit and basis 2 has 1/K. The two
// tables must be changed together.
const char* EinheitDhLV(int EnergieBasis) {
    switch (EnergieBasis) {
        case 0:
            return " kJ/kmol";
        case 1:
            return " K";
        case 3:
            return " kJ/kg";
        default:
            return " ";
    }
}

const char* EinheitCp(int EnergieBasis) {
    switch (EnergieBasis) {
        case 0:
            return " kJ/(kmol/)";
        case 2:
            return " 1/K";
        case 3:
            return " kJ/(kg K)";
        default:
            return " ";
    }
}

}  // namespace

// Each case fills `gl` with limits, value, label and unit, and a failure goes into `f`. The range
// check, the error exit and the output after the switch then serve all situations alike. The
// converted value usually goes into its column of Werte within the case, before failure is
// checked.
Blockende CalcBatchRechnung::DatenbankFunktionen() {
    const Stoff& s = AktStoff;
    Einheiten& e = Einheit;
    GetDatenpunktT(T, Farbe, Eingabetext, MeldungAufgetreten, MitMeldungen, Fehler, Werte);
    Eingabezeile(Ansicht.par1);
    // Uses the same limit as the missing-value rule of GetDatenpunktT(), so a missing T leaves at
    // once with its caption in par1 and without the common tail.
    if (T < NichtGegeben) return Blockende::Sofort;
    Fehler = false;

    Glied gl;
    int f = 0;
    // The molar volume of a density member (14, 24), with its two report lines;
    // a density of 0 or less is no result.
    auto volumen = [&] {
        // Written as a negated comparison so that NaN is refused as well. It also keeps zero out
        // of the division below, and `v` then stays as it was.
        if (!(gl.wert > 0)) {
            f = -1;
            return false;
        }
        // A molar mass of 18 and a density of 1000 give 0.018 m^3/kmol; dividing by the molar mass
        // again gives the 0.001 m^3/kg of the second line.
        v = chk::div(s.Molmasse, gl.wert);
        Bericht += "\r\n" + std::string(12, ' ') + "v  /m^3/kmol = " + MitMaske(v, "##0.000###") + "\r\n" +
                   std::string(12, ' ') + "v  /m^3/kg   = " + MitMaske(chk::div(v, s.Molmasse), "##0.000###") +
                   "\r\n";
        return true;
    };
    // `spalte` is the column of Werte for this kind of heat capacity. The value is stored after
    // conversion to the chosen energy basis, in float precision.
    auto waermekapazitaet = [&](double cp, const char* label, int spalte) {
        gl.wert = chk::to_float(cp * e.EnergieFaktor);
        gl.label = label;
        gl.einheit = EinheitCp(e.EnergieBasis);
        Werte[spalte] = gl.wert;
    };
    // `nr` selects the equation directly instead of Modell.pLVTyp, so each menu situation shows
    // its own correlation. The pressure goes into `gl` and column 1 in the chosen unit; the member
    // `p`, which is in kPa, is not touched.
    auto dampfdruck = [&](int nr, const char* label, int16_t Tmin, int16_t Tmax) {
        Grenzen(Tmin, Tmax, gl);
        gl.wert = chk::to_float(pLV_Gleichung(T, nr, true, f) * e.pFaktor);
        gl.label = label;
        gl.einheit = e.EinheitP;
        Werte[1] = gl.wert;
    };

    switch (Modus) {
        case 14:
            DichteGrenzen(s.rhoLGl, gl);
            gl.wert = rhoL_Datenbank(chk::to_float(T), false, f);
            gl.label = " rho(L) = ";
            gl.einheit = " kg/m^3";
            // The volume column is filled only when the density is positive, whereas column 4
            // takes the density in either case. The call must follow the assignment of `gl.wert`,
            // which it reads.
            if (volumen()) Werte[19] = e.VolFaktor * v;
            Werte[4] = gl.wert;
            break;
        case 15:
            Grenzen(s.dhLVGl.Tmin, s.dhLVGl.Tmax, gl);
            // Above the equation's critical temperature there is no heat of vaporisation.
            if (s.dhLVGl.Tkrit > 0 && T > s.dhLVGl.Tkrit)
                f = -1;
            else
                gl.wert = chk::to_float(chk::to_float(DhLVGleichung(T)) * e.EnergieFaktor);
            gl.label = " delta(LV)h = ";
            gl.einheit = EinheitDhLV(e.EnergieBasis);
            Werte[29] = gl.wert;
            // The heat divided by T is the entropy of vaporisation: 40000 at 400 K gives 100.
            // Above the critical temperature `gl.wert` is still 0, so both columns become 0.
            Werte[30] = gl.wert / T;
            break;
        case 16:
            if (Modell.cpIdGTyp == 1) Grenzen(s.cpIdGPoly.Tmin, s.cpIdGPoly.Tmax, gl);
            if (Modell.cpIdGTyp == 2) Grenzen(s.cpIdGSinh.Tmin, s.cpIdGSinh.Tmax, gl);
            waermekapazitaet(cpIdealgas(T, Modell.cpIdGTyp, f), " cp_IdGas = ", 7);
            break;
        case 17:
            Grenzen(s.cpLPoly.Tmin, s.cpLPoly.Tmax, gl);
            waermekapazitaet(cpFluessigkeit(T), " cp(L) = ", 27);
            break;
        case 18:
            Grenzen(s.cpSPoly.Tmin, s.cpSPoly.Tmax, gl);
            waermekapazitaet(cpFeststoff(T), " cp(S) = ", 5);
            break;
        case 19:
            dampfdruck(3, " p(LV), erw. Frost-Kalkwarf = ", s.ParFRO.Tmin, s.ParFRO.Tmax);
            break;
        case 20:
            dampfdruck(4, " p(LV), Wagner = ", s.ParWAG.Tmin, s.ParWAG.Tmax);
            break;
        case 21:
            dampfdruck(1, " p(LV), Antoine (Lo-p) = ", s.ParALP.Tmin, s.ParALP.Tmax);
            break;
        case 22:
            dampfdruck(2, " p(LV), Antoine (Hi-p) = ", s.ParAHP.Tmin, s.ParAHP.Tmax);
            break;
        case 24:
            DichteGrenzen(s.rhoSGl, gl);
            gl.wert = rhoS_Datenbank(chk::to_float(T), false, f);
            gl.label = " rho(S) = ";
            gl.einheit = " kg/m^3";
            // Here the call serves for `v`, the two report lines and the failure flag; unlike
            // situation 14, no column of Werte receives the volume.
            volumen();
            break;
        default:
            break;  // 23: no correlation
    }
    Fehler = f != 0;

    // Only warns; the calculation goes on. With limits of 200 and 400 K, 410 K passes silently and
    // 411 K brings the box. Standing before the error exit, it can appear ahead of the error box.
    if (gl.unten - T > 10 || T - gl.oben > 10) {
        const char sep = Prog.Dezimaltrennzeichen;
        platform::MsgBox("T liegt mehr als 10 K außerhalb des Gültigkeitsbereichs der Gleichung\n(T/K = " +
                             FormatAllgemein(gl.unten, sep) + "..." + FormatAllgemein(gl.oben, sep) + ")",
                         platform::vbExclamation, "WARNUNG");
    }
    // Leaves before the captions and the validity lines are written, but values already put into
    // Werte by the switch remain there.
    if (Fehler) {
        platform::MsgBox("Berechnungsfehler aufgetreten", platform::vbExclamation, "Ausführung nicht möglich");
        return Blockende::Schwanz;
    }
    // Replaces the text only; the colour comes from Eingabezeile above.
    Ansicht.par1.Text = "T = " + MitMaske(T, "###0.000 K");
    Ansicht.co1.Text = " Berechnung aus der Datenbankfunktion " + gl.label + " Fu(T)";
    Ansicht.txtco2.Text = gl.label + Str(gl.wert) + gl.einheit;
    Werte[0] = T;
    // The limits appear as whole kelvins, so a lower limit of 283.15 reads 283.
    Bericht += "\r\n Die Funktion ist gültig innerhalb folgender Temperaturgrenzen:\r\n T(Lo)/K = " +
               std::to_string(chk::clng(gl.unten)) + "\r\n T(Hi)/K = " + std::to_string(chk::clng(gl.oben));
    return Blockende::Schwanz;
}

}  // namespace qirv
