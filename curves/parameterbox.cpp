/*
 * Proposes a preset for the curve kind in Diagramm2D.KurvenArt and takes the user's value back
 * into Vorgabe. Presets are stored as floats without display scaling: the factors in Einheit are
 * multiplied in when the box is filled and divided out when a value is taken. ParameterBoxLaden
 * hands over to one Lade function, UebernimmParameter to one Nimm function, which checks the value
 * before it stores it. Closing the box, showing the 2D window and drawing wait until the Nimm
 * function has returned true, so a refused value gets no further than its hint or message box.
 */
#include "curves/parameterbox.h"

#include <cmath>
#include <string>

#include "core/calcfault.h"
#include "core/einheiten.h"
#include "core/eos.h"
#include "session/kurvendienste.h"
#include "core/modellnamen.h"
#include "core/numtext.h"
#include "session/sitzung.h"
#include "core/state.h"
#include "core/trim.h"
#include "core/zahleingabe.h"
#include "curves/engine/kurvenwerte.h"
#include "curves/kurvenfenster.h"
#include "curves/zentrale2d.h"
#include "platform/services.h"
#include "session/fensterfolge.h"

namespace qirv {
namespace {

bool Reduziert() { return Einheit.EinheitenModus == 2; }

// Works in place on the shared Einheit. TFaktor and pFaktor are not passed, so only the volume
// factor and the unit names are renewed here.
void Einheitenfaktoren() {
    Einheiten& e = Einheit;
    GetEinheitenFaktoren(e.EinheitenModus, e.VolFaktor, e.EinheitT, e.EinheitP, e.EinheitV);
}

// The covolume b of the cubic equation, m^3/kmol.
double Kovolumen() { return Eos.EOSPar[1][0]; }

std::string BText(double b) { return " (b = " + Str(static_cast<float>(b * Einheit.VolFaktor)) + " m^3/kmol)"; }

void LadeIsotherme(ParameterBoxInhalt& b, bool& kritisch) {
    const float T = Vorgabe.VorgabeT;
    b.Wert = Format(Einheit.TFaktor * T, "#####0.0##");
    b.Bezeichnung = Reduziert() ? "T(red) = " : "T/K = ";
    b.Caption = Reduziert() ? " Vorgabe-Parameter = als reduzierte Temperatur" : " Vorgabe-Temperatur in K";
    // Compared before scaling, with an absolute tolerance, because a preset narrowed to float
    // rarely equals the critical value exactly. With Tkrit 647.096 a preset of 647.0955 still
    // counts as critical.
    kritisch = std::fabs(T - AktStoff.Tkrit) < 0.001;
    if (kritisch)
        b.Hinweis = Reduziert() ? "Erste Vorgabetemperatur ist T(red) = 1" : "Erste Vorgabe-Temperatur ist T(cr)/K";
}

void LadeIsobare(ParameterBoxInhalt& b, bool& kritisch) {
    const double pc = AktStoff.pkrit;
    // A reference on purpose: the lowering for tie lines changes the stored preset, not just the
    // proposal. With pc = 22000 a preset of 22000 becomes 20900.
    float& p = Vorgabe.Vorgabep;
    const bool konnode = Kurven.KonnodeModus;
    // A tie line needs a pressure below the critical one. The preset is a
    // 32-bit copy of pc, so that is what it is compared with.
    if (konnode && p == static_cast<float>(pc)) p = static_cast<float>(pc - pc / 20);
    b.Wert = Format(Einheit.pFaktor * p, "#####0.0###");
    b.Bezeichnung = Reduziert() ? "p(red) = " : "p/kPa = ";
    b.Caption = Reduziert() ? " Vorgabe als reduzierter Druck" : " Vorgabe-Druck in kPa";
    // Tested after the lowering, so a preset just moved to 0.95 pc is no longer announced as
    // critical.
    kritisch = std::fabs(p - pc) < 0.001;
    if (kritisch) b.Hinweis = Reduziert() ? "Erster Vorgabe-Druck ist p(red) = 1" : "Erster Vorgabe-Druck ist p(cr)/kPa";
    if (konnode) {
        b.ZeichnenAn = false;
        b.OKText = WeiterText;
    }
}

void LadeIsochore(ParameterBoxInhalt& b, bool& kritisch) {
    const Modellwahl& m = Modell;
    // The covolume hints apply only when the equation also describes the liquid; with NurVPhase
    // the b fields stay off and empty.
    if (!m.NurVPhase) {
        b.bFelderAn = true;
        b.bHinweis1 = "Beachten Sie: v muss größer als der EOS-Parameter b sein. ";
        if (m.EOSTyp == 7) {
            try {
                CalcLempeJiParameter(StandardT, AktStoff.LempeJiPar, Eos.EOS_A, Eos.EOS_B, Eos.EOS_C, Eos.EOS_D);
                b.bHinweis2 = BText(Eos.EOS_B);
            } catch (const CalcFault&) {
                // without its parameters the equation names no b
            }
        } else if (m.EOSTyp == 8) {
            // Takes back only the switch set above; the text in bHinweis1 stays filled.
            b.bFelderAn = false;
        } else {
            b.bHinweis2 = BText(Kovolumen());
        }
    }
    // Must come before Wert, Bezeichnung and Caption, which use the volume factor and the unit
    // name renewed here.
    Einheitenfaktoren();
    const Einheiten& e = Einheit;
    const float v = Vorgabe.Vorgabev;
    b.Wert = Str(static_cast<float>(v * e.VolFaktor));
    b.Bezeichnung = "V/" + e.EinheitV + " = ";
    b.Caption = Reduziert() ? " Vorgabe als reduziertes Volumen" : " Vorgabe-Volumen in " + e.EinheitV;
    kritisch = std::fabs(v - Eos.vkritCalc) < 0.0001;
    if (kritisch)
        b.Hinweis = Reduziert() ? "Erstes Vorgabe-Volumen ist V(crit, red) = 1" : "Erstes Vorgabe-Volumen ist V(cr)/" + e.EinheitV;
}

void Rot(ParameterAntwort& a, const char* text) {
    a.Hinweis = text;
    a.HinweisRot = true;
}

// The isochore; false when the value is not taken.
bool NimmIsochore(double x, ParameterAntwort& a) {
    Einheiten& e = Einheit;
    float& v = Vorgabe.Vorgabev;
    const bool kubisch = !Modell.NurVPhase;
    const double b = Kovolumen();
    // The input is brought to the unit of b first. This return leaves the preset, the window
    // caption and the unit factors untouched.
    if (kubisch && x / e.VolFaktor <= b) {
        Rot(a, VKleinerBText);
        return false;
    }
    // Both limits apply to the number as typed, in display units; for T and p the lower limit is
    // scaled by the factor instead.
    const bool gueltig = x > 0.001 && x <= 100000;
    if (gueltig) {
        v = static_cast<float>(x / e.VolFaktor);
        // A warning only, the value is already stored. With b = 0.03, an input of 0.03 is refused
        // above, 0.0305 lies below 0.0309 and warns, and 0.031 passes silently.
        if (kubisch && 1.03 * b > v) platform::MsgBox(VNaheBText, platform::vbExclamation, "Warnung");
    } else {
        Rot(a, NichtImBereichText);
        a.bFelderAn = true;
    }
    // Also reached after a value out of range; the caption then shows the preset that still
    // stands.
    if (Diagramm2DFenster& f = Fenster2D(); f.Geladen()) {
        const std::string t = Format(v * e.VolFaktor, "####0.00###");
        f.ZInputText(Reduziert() ? "v(red.) = " + t : "v = " + t + e.EinheitV);
    }
    // Renewed only now, so that the check, the stored value and the caption all use the same
    // factor.
    Einheitenfaktoren();
    return gueltig;
}

bool NimmIsobare(double x, ParameterAntwort& a) {
    const Einheiten& e = Einheit;
    float& p = Vorgabe.Vorgabep;
    if (x <= 0) {
        platform::MsgBox(DruckNullText, platform::vbCritical, AusfuehrungNichtMoeglich);
        return false;
    }
    // A value out of range leaves p alone but does not return yet, so the caption below is still
    // rewritten from the standing preset.
    const bool gueltig = DruckImBereich(x, e.pFaktor);
    if (gueltig)
        p = static_cast<float>(x / e.pFaktor);
    else
        Rot(a, NichtImBereichText);
    if (Diagramm2DFenster& f = Fenster2D(); f.Geladen() && !Kurven.KonnodeModus) {
        f.ZInputText(Reduziert() ? "p(red) = " + Format(p * e.pFaktor, "######0.00##")
                                 : "p = " + Format(p, "######0.00##") + " kPa");
    }
    return gueltig;
}

bool NimmIsotherme(double x, ParameterAntwort& a) {
    Einheiten& e = Einheit;
    float& T = Vorgabe.VorgabeT;
    if (x <= 0) {
        platform::MsgBox(TemperaturNullText, platform::vbCritical, AusfuehrungNichtMoeglich);
        return false;
    }
    // Returns at once, so unlike the other two kinds a refused temperature does not touch the
    // window caption.
    if (!TemperaturImBereich(x, e.TFaktor)) {
        Rot(a, NichtImBereichText);
        return false;
    }
    T = static_cast<float>(x / e.TFaktor);
    if (Diagramm2DFenster& f = Fenster2D(); f.Geladen()) {
        f.ZInputText(Reduziert() ? " T(red) = " + Format(T * e.TFaktor, "######0.00")
                                 : " T = " + Format(T, "#######.00#") + " K");
    }
    try {
        // The factor is computed for the new T, so it has to follow the assignment above. If the
        // call throws, nothing is assigned.
        e.EnergieFaktor = EnergieFaktorFuer(e.EnergieBasis, T);
    } catch (const CalcFault&) {
        // a specific basis without molar mass: the factor stays
    }
    return true;
}

}  // namespace

// Only the lower limit scales with the factor; the upper one is fixed in display units. With
// TFaktor 1, 0.9 is refused and 0.91 taken; with 0.002 the limit drops to 0.0018.
bool TemperaturImBereich(double x, double TFaktor) { return x > 0.9 * TFaktor && x <= 1000000; }

bool DruckImBereich(double x, double pFaktor) { return x > 0.001 * pFaktor && x <= 1000000; }

ParameterBoxInhalt ParameterBoxLaden() {
    ParameterBoxInhalt b;
    bool kritisch = false;
    switch (Diagramm2D.KurvenArt) {
        case 1: LadeIsotherme(b, kritisch); break;
        case 2: LadeIsobare(b, kritisch); break;
        case 3: LadeIsochore(b, kritisch); break;
        default: break;
    }
    // Written for every kind, so a flag left from an earlier box is cleared.
    Diagramm.pVorgabeKritisch = kritisch;
    b.Oben = " für Schnitt-Kurve (" + Trim(ModellName(EOSNamen, Modell.EOSTyp)) + ")";
    return b;
}

std::optional<double> ZahlAusFeld(std::string_view text) {
    const ZahlLesung z = LiesZahl(text);
    if (!z) return std::nullopt;
    return z.Wert;
}

ParameterAntwort UebernimmParameter(std::string_view text, bool nurUebernehmen) {
    ParameterAntwort a;
    const int art = Diagramm2D.KurvenArt;
    // A kind without a parameter gives the default answer: not valid, and no hint.
    if (art < 1 || art > 3) return a;
    const ZahlLesung z = LiesZahl(text);
    if (!z) {
        // The hint names the text that is no number.
        a.Hinweis = ZahlFehlerText(text, z.Grund);
        a.HinweisRot = true;
        return a;
    }
    const std::optional<double> x = z.Wert;
    const bool gueltig = art == 1 ? NimmIsotherme(*x, a) : art == 2 ? NimmIsobare(*x, a) : NimmIsochore(*x, a);
    if (!gueltig) return a;

    a.Gueltig = true;
    bool& sofort = Zeichnen2D.SofortZeichnen;
    // Must be set before Zeigen, because a window that loads there reads it to decide whether to
    // draw.
    sofort = !nurUebernehmen;
    ParameterBox().Schliessen();
    Diagramm2DFenster& f = Fenster2D();
    // A window that loads now draws the curve as it loads.
    const bool warGeladen = f.Geladen();
    f.Zeigen();
    if (sofort) {
        // Pressed only for a window that was open before; one loaded by Zeigen has drawn already
        // and would draw twice.
        if (warGeladen) f.DrawDruecken();
        // Reset so that a later load of the window does not draw on its own.
        sofort = false;
    }
    return a;
}

std::string ParameterBoxErsetztText(const NichtGefolgt& alt, const std::string& neu) {
    return FensterErsetztText("Die Vorgabe der Kurve wird jetzt für \"" + Trim(neu) + "\" gebraucht.", alt);
}

}  // namespace qirv
