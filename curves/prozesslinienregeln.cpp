/*
 * Carries out the rules behind one dialog for process lines and section parameters. Opening copies
 * the shared presets into a ProzessLinienKopien, fills the view and adapts it to the line type.
 * The buttons then work out a start point or a kappa, and confirming checks the boxes, writes the
 * line to Diagramm.ProzLin and has the 2D window draw or the polytrope calculated. Data passes
 * through globals (Diagramm.ProzLin, Diagramm2D, Vorgabe, KurvenAnfrage), so opening must come
 * before confirming, closing and unloading, which rely on the copies and on the KurvenArt set
 * there. Boxes 0 and 2 hold temperatures and boxes 1 and 3 pressures, except for the straight line
 * and the vapour fraction.
 */
#include "curves/prozesslinienregeln.h"

#include <cmath>
#include <initializer_list>
#include <limits>

#include "core/calcfault.h"
#include "core/eos.h"
#include "core/kalorik.h"
#include "core/numtext.h"
#include "core/saettigung.h"
#include "core/state.h"
#include "core/trim.h"
#include "core/waermekapazitaet.h"
#include "core/zahleingabe.h"
#include "curves/kurvenfenster.h"
#include "curves/parameterbox.h"
#include "curves/polytropenaustausch.h"
#include "platform/services.h"
#include "session/fensterfolge.h"
#include "session/kurvendienste.h"
#include "session/programm.h"
#include "session/sitzung.h"
#include "session/zustandsdienste.h"

namespace qirv {
namespace {

constexpr const char* ZeilenEnde = "\r\n";

void Stop(const std::string& text) { platform::MsgBox(text, platform::vbCritical, AusfuehrungNichtMoeglich); }

// A number of the program's texts ("&" of the classic language): 32-bit digits
// in the system's separator.
std::string Text(double x) { return FormatAllgemein(static_cast<float>(x), Prog.Dezimaltrennzeichen); }

// A box's number: an empty box reads 0, a text that is no number nullopt.
std::optional<double> Feld(const std::string& text) {
    if (Trim(text).empty()) return 0.0;
    return ZahlAusFeld(text);
}
// Unreadable text becomes 0 here just like an empty box, so a caller that has to tell the two
// apart must ask Feld first.
double Wert(const std::string& text) { return Feld(text).value_or(0); }

bool Enthalten(int x, std::initializer_list<int> liste) {
    for (int y : liste)
        if (x == y) return true;
    return false;
}

// The section kind of the parameter input by the open diagram code.
int Schnittart(int code) {
    // Kind 1 holds the temperature and runs over pressure, kind 2 holds the pressure and runs over
    // temperature, and 0 means the diagram has no section parameter.
    if (Enthalten(code, {21, 107, 109})) return 1;
    if (Enthalten(code, {22, 23, 24})) return 2;
    return 0;
}

// Whether a preset temperature is the record's T(cr), as the proposal counts it.
bool IstTkrit(float T) { return std::fabs(T - AktStoff.Tkrit) < 0.001; }

// ---- opening ----------------------------------------------------------------------

}  // namespace

// Gives the text of the temperature box together with its hint. T comes in K and is scaled to
// display units, unless it counts as the critical temperature: then the record's own value is
// written, or 1 in the reduced mode 2, and the hint says so.
SchnittTemperatur SchnittVorgabeT(float T) {
    const Einheiten& e = Einheit;
    if (!IstTkrit(T)) return {Str(T * e.TFaktor), ""};
    const bool reduziert = e.EinheitenModus == 2;
    return {reduziert ? " 1" : Str(AktStoff.Tkrit), reduziert ? "Hinweis: Erste Vorgabe-Temperatur ist T(red) = 1"
                                                              : "Hinweis: Erste Vorgabe-Temperatur ist T(cr)/K"};
}

// Renews the temperature box of an open section dialog, using the record and units in force now. A
// dialog that opened on the proposed T(cr) follows the current record's T(cr) until the user has
// typed; otherwise the temperature copied at opening is shown again. With any other line type or
// section kind there is nothing to renew, and the result is nullopt.
std::optional<SchnittTemperatur> SchnittVorgabeNeu(const ProzessLinienKopien& k, bool getippt) {
    if (k.Typ != 7 || Schnittart(k.DiagrammTyp) != 1) return std::nullopt;
    if (k.TkritVorschlag && !getippt) return SchnittVorgabeT(static_cast<float>(AktStoff.Tkrit));
    return SchnittVorgabeT(k.VorgabeT);
}

namespace {

// Adapts the view to the line type. It runs after ProzessLinienLaden has put general values into
// the boxes, the hint and the visibility flags, because several cases overwrite them and the
// polytrope reads box 0. It also changes shared state: Bereich for isotherm, isobar and sections,
// and KurvenArt for sections.
void LadeTyp(ProzessLinienAnsicht& v) {
    Prozesslinie& pl = Diagramm.ProzLin;
    const bool berechnung = KurvenAnfrage.PolytropenBerechnung;
    const auto kurz = [&v] {
        v.Kurzform = true;
        v.EndeZuAnfangSichtbar = false;
    };
    const auto startpunkt = [&v](const char* knopf, const char* tipp) {
        v.StartpunktSichtbar = true;
        v.StartpunktKnopf = knopf;
        v.StartpunktTipp = tipp;
    };
    switch (pl.Typ) {
        case 0:
            v.Caption = "Einfügen Gerade (x1, y1) - (x2, y2)";
            kurz();
            v.Bezeichnung = {"x1 = ", "y1 = ", "x2 = ", "y2 = "};
            v.Pfeil = false;
            v.PhaseSichtbar = false;
            v.HomoHeteroSichtbar = false;
            break;
        case 1:
        case 2: {
            // The isotherm runs over p, the isobar over T; the box of its
            // constant is emphasised, the other end is off.
            const bool isotherme = pl.Typ == 1;
            v.Caption = isotherme ? "Einfügen Isotherme" : "Einfügen Isobare";
            pl.Bereich = isotherme ? 0 : 1;
            v.ParAn[isotherme ? 2 : 3] = false;
            v.Betont = isotherme ? 0 : 1;
            v.HomoHeteroSichtbar = false;
            startpunkt("Phase bestimmen", " bestimmt Phase (V, L) für Anfangspunkt ");
            break;
        }
        case 3:
            v.Caption = "Einfügen Isochore";
            v.BereichSichtbar = true;
            startpunkt("v berechnen", " bestimmt Volumen und Phase (V, L) für Anfangspunkt ");
            break;
        case 4:
            v.Caption = "Einfügen Isentrope (= Adiabate-reversibel)";
            v.BereichSichtbar = true;
            startpunkt("s berechnen", " fixierter Entropiewert ");
            break;
        case 5:
            v.Caption = "Einfügen Isenthalpe";
            v.BereichSichtbar = true;
            startpunkt("h berechnen", " fixierter Enthalpiewert ");
            break;
        case 6:
            v.Caption = berechnung ? "Berechnung Polytropen-Prozess"
                                   : "Einfügen Polytrope (Zusatz-Information => \"Berechnung\")";
            v.BereichSichtbar = true;
            v.IdealEOSSichtbar = true;
            // The list position is the reverse of what the stored number suggests: PolytropenEOS 2
            // selects entry 1, and anything else selects entry 0. Polytrope writes the number back
            // as 1 for the ideal equation of state and 2 otherwise.
            v.IdealEOSWahl = Option.PolytropenEOS == 2 ? 1 : 0;
            v.PhaseSichtbar = false;
            v.ParSichtbar[4] = true;
            v.Par[4] = Str(Option.PolytropenExponent);
            v.HomoHeteroSichtbar = false;
            v.KappaSichtbar = true;
            // The first entry quotes T1, so box 0 must have its text by now.
            v.KappaEintraege = KappaEintraege(v.Par[0]);
            break;
        case 7: {
            v.Caption = "Parameter-Eingabe";
            v.SchliessenText = "übernehmen\r\nund schließen";
            kurz();
            v.PhaseSichtbar = false;
            v.Hinweis.clear();
            v.BereichSichtbar = true;
            v.HomoHeteroSichtbar = false;
            const Einheiten& e = Einheit;
            const Bereichsvorgaben& b = Diagramm.BereichsVorgabe;
            const int art = Schnittart(pl.DiagrammTyp);
            // The kind stays in KurvenArt while the dialog is open; UebernimmSchnittParameter,
            // ZInputText and SchliesseProzessLinien read it there to know which box is the
            // parameter and which two are the range.
            Diagramm2D.KurvenArt = art;
            if (art == 1) {
                // The diagram code dictates what the section runs over, so the range choice is
                // preset and switched off. The constant sits in box 0, the pressure limits in
                // boxes 1 and 3.
                pl.Bereich = 0;
                v.BereichAn = false;
                const SchnittTemperatur t = SchnittVorgabeT(Vorgabe.VorgabeT);
                v.Par[0] = t.Par;
                v.Hinweis = t.Hinweis;
                v.Par[1] = Str(b.pMin);
                v.Par[3] = Str(b.pMax);
            } else if (art == 2) {
                // Mirror image of the case above: the constant pressure is in box 1 and the
                // temperature limits are in boxes 0 and 2.
                pl.Bereich = 1;
                v.BereichAn = false;
                v.Par[1] = Str(Vorgabe.Vorgabep * e.pFaktor);
                v.Par[0] = Str(b.TMin);
                v.Par[2] = Str(b.TMax);
            }
            v.Betont = pl.Bereich == 0 ? 0 : 1;
            break;
        }
        case 8:
            v.Caption = "Einfügen einer Linie konstanten Verdampfungsgrads eta(V)";
            kurz();
            // The vapour fraction uses box 1 while box 0 is hidden, which is why the checks on
            // confirmation treat index 1 specially for type 8.
            v.Bezeichnung[1] = "eta(V) = ";
            v.Hinweis = "  Verdampfungsgrad (0 <= eta(V) <= 1)";
            v.EndRahmenSichtbar = false;
            v.AnfangRahmen = "Vorgabe eta(V)";
            v.ParSichtbar[0] = false;
            v.PhaseSichtbar = false;
            v.HomoHeteroSichtbar = false;
            v.Pfeil = false;
            break;
        default: break;
    }
}

// ---- start point ------------------------------------------------------------------

std::string VolumenEinheit() {
    switch (Einheit.EinheitenModus) {
        case 0: return " m^3/kmol";
        case 1: return " m^3/kg";
        default: return "  ";
    }
}

// s (isentrope) or h (isenthalpe) of the state in the display basis.
double KalorischerWert(bool entropie, double T, double p, double v, int zeile) {
    // The call fills all of these at once, and just s or h is used. Callers pass zeile 0 with a
    // liquid volume or the critical one and zeile 1 with a vapour volume, so volume and zeile have
    // to be changed together.
    double h = 0, u = 0, s = 0, g = 0, a = 0, cp = 0, cv = 0, cpId = 0, eH = 0, eU = 0, w = 0;
    int fehler = 0;
    CalcThermoFunktionen(T, p, v, zeile, h, u, s, g, a, cp, cv, cpId, eH, eU, w, fehler);
    return (entropie ? s : h) * Einheit.EnergieFaktor;
}

// Solves the equation of state at T and p, sorts the result into one of eight situations and words
// the text for the line type. Isotherm and isobar get the name of the phase alone; isochore,
// isentrope and isenthalpe also get the value held constant along the line and, where the phase is
// clear, a proposed phase choice.
void Startpunkt(int typ, double T, double p, StartpunktAnzeige& a) {
    int gebiet = 0, n = 0;
    bool L = false, V = false, fehler = false;
    double rhoV = 0, rhoL = 0, vV = 0, vL = 0, Q = 0, Ao = 0, Au = 0;
    std::string text;
    // Cleared before the call so that a region left by an earlier calculation cannot be taken for
    // this state's region below.
    Eos.PhasenGebiet = -1;
    CalcEOS_Tp(T, p, gebiet, L, V, rhoV, rhoL, vV, vL, n, Q, Ao, Au, text, fehler);
    if (fehler) {
        a.Fehler = true;
        a.Text = "ERROR";
        return;
    }
    // The order of the names is the index into lagetext and schluss; a new situation needs its
    // text at the same position in both arrays.
    enum { NurV, NurL, Beide, Kritisch, UeberL, UeberV, UeberLV, Keine } lage;
    const int pg = Eos.PhasenGebiet;
    // The two phase flags decide first. Both flags count as equilibrium only together with n == 3;
    // every other combination falls back on the region code. For example, L and V both set with n
    // = 1 and region 2 ends as UeberLV.
    if (V && !L) lage = NurV;
    else if (L && !V) lage = NurL;
    else if (L && V && n == 3) lage = Beide;
    else lage = pg == 4 ? Kritisch : pg == 1 ? UeberL : pg == 3 ? UeberV : pg == 2 ? UeberLV : Keine;

    const char* lagetext[] = {"V-Phase", "L-Phase", "Phasengleichg. V-L", "kritischer Punkt",
                              "überkritisch (L)", "überkritisch (V)", "überkritisch (L = V)", ""};
    if (typ == 1 || typ == 2) {
        if (lage != Keine) a.Text = std::string(ZeilenEnde) + "    " + lagetext[lage];
        return;
    }
    if (typ < 3 || typ > 5) return;

    // Both phase buttons are released first; a call of phase() below can then lock one of them
    // again.
    a.BeideFreigeben = true;
    // Which phase the state takes; for the isentrope and isenthalpe the choice
    // follows only in the heterogeneous region.
    const bool optionen = typ == 3 || Diagramm.ProzLin.Hetero;
    // Index 0 is the liquid choice and 1 the vapour choice, so 1 - waehle is the opposite one. A
    // pure vapour state calls phase(1): vapour is selected and liquid (0) is locked.
    const auto phase = [&a, optionen](int waehle) {
        if (!optionen) return;
        a.Waehle = waehle;
        a.Sperre = 1 - waehle;
    };
    const char* schluss[] = {" V-Phase", " L-Phase", " heterogen L + V", " kritischer Punkt",
                             "    überkritisch (L)", "    überkritisch (V)", " überkritisch (L = V)", ""};
    if (typ == 3) {
        const double f = Einheit.VolFaktor;
        const std::string ve = VolumenEinheit();
        const auto zeile = [&](double v) { return " v = " + Text(f * v) + ve + ZeilenEnde + ZeilenEnde; };
        switch (lage) {
            case NurV: a.Text = zeile(vV); phase(1); break;
            case NurL: a.Text = zeile(vL); phase(0); break;
            // Both phases are possible here, so both volumes are listed and phase() is not called:
            // the choice stays with the user.
            case Beide:
                a.Text = " v(L) = " + Text(f * vL) + ve + ZeilenEnde + " v(V) = " + Text(f * vV) + ve + ZeilenEnde;
                break;
            case Kritisch: a.Text = zeile(Eos.vkritCalc); break;
            case UeberL: a.Text = zeile(vL); phase(0); break;
            case UeberV: a.Text = zeile(vV); phase(1); break;
            case UeberLV: a.Text = zeile(vL); break;
            case Keine: break;
        }
        a.Text += schluss[lage];
        return;
    }
    const bool entropie = typ == 4;
    const int basis = Einheit.EnergieBasis;
    // Bases 0 and 3 have a unit to show; for any other basis the number stands without one.
    const std::string einheit = basis == 0   ? (entropie ? " kJ/(kmol K)" : " kJ/kmol")
                                : basis == 3 ? (entropie ? " kJ/(kg K)" : " kJ/kg")
                                             : "";
    const std::string name = entropie ? "s" : "h";
    const auto zeile = [&](double v, int z) {
        return " " + name + " = " + Text(KalorischerWert(entropie, T, p, v, z)) + einheit + ZeilenEnde + ZeilenEnde;
    };
    switch (lage) {
        case NurV: a.Text = zeile(vV, 1); phase(1); break;
        case NurL: a.Text = zeile(vL, 0); phase(0); break;
        case Beide:
            a.Text = " " + name + "(L) = " + Text(KalorischerWert(entropie, T, p, vL, 0)) + einheit + ZeilenEnde + " " +
                     name + "(V) = " + Text(KalorischerWert(entropie, T, p, vV, 1)) + einheit + ZeilenEnde;
            break;
        case Kritisch: {
            // At the critical point the record's T(cr) and p(cr) are used with the calculated
            // critical volume, in place of the T and p handed in.
            const double X = KalorischerWert(entropie, AktStoff.Tkrit, AktStoff.pkrit, Eos.vkritCalc, 0);
            a.Text = " " + name + " = " + Text(X) + einheit + ZeilenEnde + (entropie ? "" : ZeilenEnde);
            break;
        }
        case UeberL: a.Text = zeile(vL, 0); phase(0); break;
        case UeberV: a.Text = zeile(vV, 1); phase(1); break;
        case UeberLV: a.Text = zeile(vV, 1); break;
        case Keine: break;
    }
    a.Text += schluss[lage];
}

// ---- confirmation -------------------------------------------------------------------

// Whether the boxes the request reads lie within their limits. A temperature
// or pressure that fixes a curve or a state (the start state, the section
// parameter) takes the curve-parameter box's limits (the section parameter in
// display units, the other types in K and kPa); the ends of a range, which
// the default ranges may put at 0.001 or below, at most the box's 1E6 in
// magnitude; the polytrope's exponent within 32 bits. The straight line's
// points (any axis) and the vapour fraction have rules of their own.
bool BoxenImBereich(const std::array<double, 5>& w, int typ, int bereich) {
    // Written as an upper bound that must hold, so a value that is not a number fails it too. The
    // sign plays no part here: -5 passes, 2E6 does not.
    const auto bereichsEnde = [](double x) { return std::fabs(x) <= 1000000; };
    switch (typ) {
        case 0: return true;
        case 7:
            // The parameter and the range of a section: T over p or p over T.
            if (bereich == 0)
                return TemperaturImBereich(w[0], Einheit.TFaktor) && bereichsEnde(w[1]) && bereichsEnde(w[3]);
            return DruckImBereich(w[1], Einheit.pFaktor) && bereichsEnde(w[0]) && bereichsEnde(w[2]);
        case 8: return true;
        default:
            if (!TemperaturImBereich(w[0], 1) || !DruckImBereich(w[1], 1)) return false;
            // Only the end box that belongs to the chosen range is tested: box 2 for a temperature
            // range, box 3 for a pressure range. The other one is not part of the request.
            if (!bereichsEnde(bereich == 1 ? w[2] : w[3])) return false;
            return typ != 6 || Als32(w[4]).has_value();
    }
}

// The first box the request reads whose text is no number; -1 when all are numbers.
int UnlesbareBox(const ProzessLinienEingabe& e, int typ, int bereich) {
    for (int i = 0; i < 4; ++i) {
        // Type 8 reads box 1 alone and the straight line reads all four. The rest read boxes 0 and
        // 1 plus the end of the chosen range: an isochore over pressure (bereich 0) reads boxes 0,
        // 1 and 3, so stray text in box 2 does not block it.
        const bool gelesen = typ == 8 ? i == 1 : typ == 0 || i < 2 || (i == 2 ? bereich == 1 : bereich == 0);
        if (gelesen && !Feld(e.Par[static_cast<size_t>(i)])) return i;
    }
    return typ == 6 && !Feld(e.Par[4]) ? 4 : -1;
}

// The refusal of a box that is no number: its text and label named before the reason.
void StopKeineZahl(const std::string& text, std::string_view feld, const char* grund) {
    Stop(ZahlFehlerText(text, LiesZahl(text).Grund, feld) + "\n\n" + grund);
}

// A box a button reads: empty stands for 0 (nothing to compute), a text that
// is no number is refused by the one reader's box.
std::optional<double> GelesenOderGemeldet(const std::string& text, std::string_view feld) {
    // Unlike Feld, this reports unreadable text itself, so a caller that gets nullopt just stops
    // and needs no message of its own.
    if (Trim(text).empty()) return 0.0;
    return ZahlOderMeldung(text, feld);
}

// The refusals of the polytrope (exponent n, range given in T or p, kappa);
// false after the box.
bool PolytropeMoeglich(double n, int bereich, const std::string& kappaText, std::string_view kappaName) {
    // With n = 1 the polytrope is an isotherm, so the temperature does not change and a
    // temperature range cannot describe it; a pressure range can.
    if (n == 1 && bereich == 1) {
        Stop("Bedingung Polytropen-Exp. n = 1 (=> isotherm) ist im\nWiderspruch zur Angabe eines T-Bereichs.");
        return false;
    }
    static constexpr const char* KeinKappa = "noch kein gültiges kappa vorhanden\n\nGeben Sie Ihren Wert ein oder klicken "
                                             "Sie auf die\nCombo-Box, um einen angebotenen Wert zu übernehmen.";
    // A typed kappa that is no number is named (it stands as 0, no kappa).
    if (!Trim(kappaText).empty() && !LiesZahl(kappaText)) {
        StopKeineZahl(kappaText, kappaName, KeinKappa);
        return false;
    }
    // The number comes from the request, where WaehleKappa or KappaGetippt left it, while the text
    // is used just to name an unreadable entry. The negated comparison below also refuses a kappa
    // that is not a number, which kappa < 1e-6 would let through.
    const double kappa = KurvenAnfrage.PolytropenKappa;
    if (!(kappa >= 1e-6) || !Als32(kappa).has_value()) {
        Stop(KeinKappa);
        return false;
    }
    return true;
}

// Step of the polytrope; false when it ends the confirmation.
bool Polytrope(const ProzessLinienEingabe& e, double n) {
    const Prozesslinie& pl = Diagramm.ProzLin;
    // Exponent and equation of state are stored as options before the calculation starts, so the
    // next opening of the dialog proposes them again, even if this calculation fails.
    Option.PolytropenExponent = n;
    Option.PolytropenEOS = e.IdealEOS ? 1 : 2;
    // Announces the single point when an ideal-gas isotherm over a pressure range is asked for in
    // one of these diagrams. It is a hint, and the calculation goes on.
    if (n == 1 && pl.Bereich == 0 && Option.PolytropenEOS == 1 &&
        Enthalten(Diagramm2D.DiagrammTyp, {13, 15, 90, 99, 183}))
        platform::MsgBox("Es wird nur 1 Punkt gezeichnet, da die Funktion hier druckunabhängig ist.",
                         platform::vbInformation, "Hinweis");
    std::string text;
    int status = 0;
    StarteKOMPRA(text, status);
    if (status != 0) {
        Stop(PolytropenFehlerText);
        return false;
    }
    // A calculation from the menu puts its text into the result window; a line for the diagram
    // goes to the 2D window instead. That is why the confirmation does not press Draw for a
    // polytrope.
    if (KurvenAnfrage.PolytropenBerechnung) {
        KurvenAnfrage.PolytropenMeldung = ZeilenEnde + text;
        Zustandsberechnung().ErgebnisFensterZeigen();
    } else {
        Fenster2D().ExternKurveDruecken();
    }
    return true;
}

// The section parameter in K or kPa from the display units; the 2D window's
// parameter button names it.
void UebernimmSchnittParameter(const std::array<double, 5>& w, bool von1bis3) {
    // Writes the section constant to Vorgabe and the range to ProzLin. With von1bis3 the range is
    // read from the boxes; without it, Von and Bis must already hold the box values. They are
    // divided in place, so a second call without von1bis3 would convert them twice. With a pFaktor
    // of 0.01, 50 in the box becomes 5000 kPa.
    Prozesslinie& pl = Diagramm.ProzLin;
    const Einheiten& e = Einheit;
    Vorgaben& vg = Vorgabe;
    const int art = Diagramm2D.KurvenArt;
    if (art == 1) {
        vg.VorgabeT = static_cast<float>(w[0] / e.TFaktor);
        if (von1bis3) {
            pl.Bereich = 0;
            pl.Von = w[1];
            pl.Bis = w[3];
        }
        pl.Von /= e.pFaktor;
        pl.Bis /= e.pFaktor;
    } else if (art == 2) {
        vg.Vorgabep = static_cast<float>(w[1] / e.pFaktor);
        if (von1bis3) {
            pl.Bereich = 1;
            pl.Von = w[0];
            pl.Bis = w[2];
        }
        pl.Von /= e.TFaktor;
        pl.Bis /= e.TFaktor;
    }
}

std::string ZInputText() {
    // The units are fixed because Vorgabe holds K and kPa whatever the display uses;
    // UebernimmSchnittParameter must therefore have run before.
    const int art = Diagramm2D.KurvenArt;
    if (art == 1) return "T = " + Text(Vorgabe.VorgabeT) + " K";
    if (art == 2) return "p = " + Text(Vorgabe.Vorgabep) + " kPa";
    return "";
}

std::array<double, 5> Werte(const ProzessLinienEingabe& e) {
    // Boxes that are empty or unreadable arrive as 0, so the boxes a request needs are tested for
    // readability before their numbers are used.
    std::array<double, 5> w{};
    for (size_t i = 0; i < w.size(); ++i) w[i] = Wert(e.Par[i]);
    return w;
}

}  // namespace

// Replaces a diagram code by the one under which a line of constant vapour fraction is drawn.
// Several codes may share a target, as 21 and 22 both give 96, and a code without an entry, such
// as 6, comes back unchanged.
int KoexistenzProjektion(int code) {
    static const int tabelle[][2] = {
        {1, 6},     {2, 106},   {3, 7},     {4, 12},    {5, 9},     {14, 99},   {15, 90},   {16, 91},
        {17, 93},   {18, 94},   {19, 92},   {20, 95},   {21, 96},   {22, 96},   {23, 121},  {24, 120},
        {25, 98},   {26, 27},   {107, 120}, {109, 121}, {148, 68},  {149, 69},  {150, 70},  {151, 71},
        {152, 73},  {153, 74},  {154, 72},  {155, 75},  {156, 97},  {157, 100}, {158, 101}, {159, 89},
        {160, 102}, {180, 94},  {181, 95},  {182, 98},  {183, 99},  {184, 91},  {185, 88},
    };
    for (const auto& z : tabelle)
        if (z[0] == code) return z[1];
    return code;
}

// Prepares the dialog in a fixed order: fill missing presets, copy the shared values, reset them
// for this line, set the general view and then let LadeTyp adapt it. The caller must keep kopien
// for confirming and unloading, which put values back from it.
ProzessLinienAnsicht ProzessLinienLaden(bool diagramm2DGeladen, ProzessLinienKopien& kopien) {
    ProzessLinienAnsicht v;
    Prozesslinie& pl = Diagramm.ProzLin;
    Diagramm2DAnfrage& d = Diagramm2D;
    Vorgaben& vg = Vorgabe;
    const bool nurV = Modell.NurVPhase;

    // The calculation menu asks for the polytrope only; any other line is the
    // 2D's, whatever the flag still holds from the last calculation.
    if (pl.Typ != 6) KurvenAnfrage.PolytropenBerechnung = false;
    const bool berechnung = KurvenAnfrage.PolytropenBerechnung;
    // Confirming overwrites DiagrammTyp with the code of the line to be drawn and takes the
    // diagram's own code back from here.
    d.DiagrammTypGesichert = d.DiagrammTyp;
    // A zero preset means none was set and is replaced by the critical value before the copy is
    // taken, so what is restored later is the critical value and not 0.
    if (vg.VorgabeT == 0) vg.VorgabeT = static_cast<float>(AktStoff.Tkrit);
    if (vg.Vorgabep == 0) vg.Vorgabep = static_cast<float>(AktStoff.pkrit);
    // The copy has to come before KurvenArt is cleared just below, since unloading restores
    // KurvenArt from it. The last member records whether the temperature was the T(cr) proposal,
    // which SchnittVorgabeNeu needs when the record changes.
    kopien = {vg.VorgabeT, vg.Vorgabep, vg.Vorgabev, d.KurvenArt, pl.Typ, berechnung, d.DiagrammTyp,
              IstTkrit(vg.VorgabeT)};
    d.KurvenArt = 0;
    pl.DiagrammTyp = d.DiagrammTyp;
    if (d.DiagrammTyp == 107) pl.Bereich = 0;
    if (d.DiagrammTyp == 24) pl.Bereich = 1;
    pl.Hetero = false;

    v.EndeZuAnfang = pl.EndeZuAnfang;
    v.ZeichnenText = berechnung ? "Berechnen" : "Zeichnen";
    // The first entry is the liquid choice, which stays off for a model that covers the vapour
    // phase alone.
    v.PhaseAn = {!nurV && pl.Aktiv, pl.Aktiv};
    v.PhaseRahmenAn = pl.Aktiv;
    // The hint to read the start on a curve of the diagram and the start at
    // the last curve's end serve the lines drawn into it.
    v.HinweisSichtbar = diagramm2DGeladen && !berechnung;
    v.Hinweis = "Ermitteln Sie auf einer Kurve  den Anfangspunkt der Prozesslinie mit dem Mauszeiger.";
    v.EndeZuAnfangSichtbar = v.HinweisSichtbar;
    v.KappaText = FormatAllgemein(static_cast<float>(KurvenAnfrage.PolytropenKappa), '.');

    // When lines are chained, temperature and pressure at the end of the last curve become the new
    // start. The straight line is left out and keeps its own four stored values.
    const bool vomEnde = pl.Typ != 0 && pl.EndeZuAnfang;
    v.Par[0] = Str(vomEnde ? pl.Ergebnis[0] : pl.Linie[0]);
    v.Par[1] = Str(vomEnde ? pl.Ergebnis[1] : pl.Linie[1]);
    v.Par[2] = Str(pl.Linie[2]);
    v.Par[3] = Str(pl.Linie[3]);
    if (pl.Phase == 0) v.PhaseWahl = 0;
    // Placed after the test for phase 0 so that a vapour-only model overrides a stored liquid
    // choice.
    if (pl.Phase == 1 || nurV) v.PhaseWahl = 1;

    LadeTyp(v);

    if (nurV) v.HeteroAn = false;
    // Read after LadeTyp, which may have changed Bereich. The option order is reversed: a
    // temperature range (Bereich 1) is option 0, a pressure range option 1.
    v.BereichWahl = pl.Bereich == 1 ? 0 : 1;
    return v;
}

// Switches between the homogeneous line (index 0) and the heterogeneous one (index 1) and returns
// the matching labels. The choice is kept in ProzLin.Hetero, where the start-point calculation and
// the confirmation look it up. The caption is filled for isochore, isentrope and isenthalpe and
// stays empty for other types.
HomoHeteroTexte WaehleHomoHetero(int index) {
    Prozesslinie& pl = Diagramm.ProzLin;
    const bool hetero = index == 1;
    pl.Hetero = hetero;
    HomoHeteroTexte t;
    t.Anfang = hetero ? "Anfangspunkt (1. Konnode)" : "Anfangspunkt";
    t.Ende = hetero ? "Endpunkt (letzte Konnode)" : "Endpunkt";
    t.PhaseL = hetero ? "L-Sättigung" : "L-Phase";
    t.PhaseV = hetero ? "V-Sättigung" : "V-Phase";
    const char* linie = pl.Typ == 3 ? "Isochore" : pl.Typ == 4 ? "Isentrope" : pl.Typ == 5 ? "Isenthalpe" : nullptr;
    if (linie)
        t.Caption = std::string("Einfügen ") + linie + (hetero ? " im heterogenen Gebiet V - L" : " homogen");
    return t;
}

// Calculates the start point from the temperature and pressure boxes for the line type in ProzLin.
// Unreadable, empty, zero or negative input returns with Gerechnet not set. An unreadable
// temperature ends it before the pressure is looked at, so one message appears and not two. Types
// outside 1 to 5 are marked as calculated without any text.
StartpunktAnzeige BerechneStartpunkt(const std::string& par0, const std::string& par1, std::string_view name0,
                                     std::string_view name1) {
    StartpunktAnzeige a;
    const std::optional<double> T = GelesenOderGemeldet(par0, name0);
    if (!T) return a;
    const std::optional<double> p = GelesenOderGemeldet(par1, name1);
    if (!p || !(*T > 0) || !(*p > 0)) return a;
    a.Gerechnet = true;
    const int typ = Diagramm.ProzLin.Typ;
    if (typ >= 1 && typ <= 5) {
        try {
            Startpunkt(typ, *T, *p, a);
        } catch (const CalcFault&) {
            // The fault may come after parts of the answer were filled, such as the released
            // buttons, so the answer starts afresh and carries the error alone.
            a = StartpunktAnzeige{};
            a.Gerechnet = a.Fehler = true;
            a.Text = "ERROR";
        }
    }
    if (a.Fehler) return a;
    // Comes last to override whatever phase Startpunkt proposed: liquid is locked and vapour
    // selected.
    if (Modell.NurVPhase) {
        a.Sperre = 0;
        a.Waehle = 1;
    }
    return a;
}

// The order of the two texts matches the index WaehleKappa receives: 0 for T1, 1 for the reference
// temperature.
std::array<std::string, 2> KappaEintraege(const std::string& par0) {
    return {"aus T1 = " + Text(Wert(par0)) + " berechnet", "aus T(ref) = " + Text(Bezug.To) + " berechnet"};
}

// Works out kappa of the ideal gas as cp / (cp - R) at T1 or at the reference temperature, stores
// it in the request and returns the text for the box. With cp = 29.1 and R = 8.314 this is 29.1 /
// 20.786, about 1.40. Where no kappa results, the stored one is set to 0, which PolytropeMoeglich
// refuses, so an older value cannot slip into the calculation.
std::string WaehleKappa(int index, const std::string& par0, std::string_view name0) {
    double& kappa = KurvenAnfrage.PolytropenKappa;
    // For the reference temperature, box 0 is not read; the 0.0 is just a filler that passes the
    // test below, and bad text in the box causes no message.
    const std::optional<double> T1 = index == 0 ? GelesenOderGemeldet(par0, name0) : 0.0;
    if (!T1) {
        kappa = 0;
        return "";
    }
    const float T = index == 0 ? static_cast<float>(*T1) : Bezug.To;
    if (T < 1e-6f) {
        Stop(index == 0 ? "noch keine gültige Temperatur T1 angegeben" : "keine gültige Referenztemperatur gefunden");
        kappa = 0;
        return "";
    }
    int fehler = 0;
    const float cp = cpIdealgas(T, Modell.cpIdGTyp, fehler);
    const float k = cp / (cp - static_cast<float>(R));
    // A cp equal to R makes the divisor 0 and the quotient infinite; such a result is dropped like
    // a missing one.
    if (!std::isfinite(k)) {
        kappa = 0;
        return "";
    }
    const std::string text = FormatAllgemein(k, '.');
    // Read back from the text, so that the calculation uses exactly the digits shown in the box
    // and not the unrounded quotient.
    kappa = Wert(text);
    return text;
}

// Text that is no number is stored as 0 while the user types, without a message; the refusal
// follows on confirmation.
void KappaGetippt(const std::string& text) { KurvenAnfrage.PolytropenKappa = Wert(text); }

// Checks the boxes on a local copy of the line, commits that copy, has the line drawn or
// calculated and then puts the shared diagram code and presets back. Schliessen is set at the very
// end, so the earlier returns after a refusal do not ask for the dialog to close.
ProzessLinienAntwort BestaetigeProzessLinie(const ProzessLinienEingabe& e, const ProzessLinienKopien& kopien) {
    ProzessLinienAntwort antwort;
    Diagramm2DAnfrage& d = Diagramm2D;
    // The dialog confirms the line it was opened for: a request begun since
    // (a polytropic calculation refused before its dialog opened) set the
    // type and the calculation flag for another one.
    Diagramm.ProzLin.Typ = static_cast<uint8_t>(kopien.Typ);
    KurvenAnfrage.PolytropenBerechnung = kopien.Berechnung;
    const int typ = Diagramm.ProzLin.Typ;
    if (const int i = UnlesbareBox(e, typ, Diagramm.ProzLin.Bereich); i >= 0) {
        StopKeineZahl(e.Par[static_cast<size_t>(i)], e.Namen[static_cast<size_t>(i)],
                      typ == 0 || typ == 8 ? UnzulaessigText : UnvollstaendigText);
        return antwort;
    }
    std::array<double, 5> w = Werte(e);

    // Every check comes before anything of the request changes: a refused
    // confirmation leaves it as it was.
    Prozesslinie neu = Diagramm.ProzLin;
    // The range follows the box layout: temperatures from boxes 0 and 2, pressures from boxes 1
    // and 3.
    if (neu.Bereich == 1) {
        neu.Von = w[0];
        neu.Bis = w[2];
    } else {
        neu.Von = w[1];
        neu.Bis = w[3];
    }
    // The four boxes are the line's 32-bit values, whatever the type reads of
    // them; the vapour fraction has its own rule below.
    for (size_t i = 0; i < 4; ++i)
        if (!(typ == 8 && i == 1) && !Als32(w[i]).has_value()) {
            Stop(NichtImBereichText);
            return antwort;
        }
    neu.Linie = {static_cast<float>(w[0]), static_cast<float>(w[1]), static_cast<float>(w[2]),
                 static_cast<float>(w[3])};
    if (typ == 8) {
        // A vapour fraction of exactly 0 would draw the plain coexistence curve.
        if (w[1] == 0) {
            // The tiny replacement is handed back for the box as well, so that the display agrees
            // with the value drawn.
            antwort.Par1 = "1E-35";
            w[1] = 1e-35;
        } else if (w[1] < 0 || w[1] > 1) {
            Stop(UnzulaessigText);
            return antwort;
        }
    } else if (neu.Linie[0] == neu.Linie[2] && neu.Linie[1] == neu.Linie[3]) {
        // Start and end coincide. They are compared as 32-bit values, so 300 and 300.00001 count
        // as the same point, because neighbouring floats near 300 lie about 0.00003 apart.
        Stop(UnzulaessigText);
        return antwort;
    }
    neu.T1 = w[0];
    neu.p1 = w[1];
    neu.EndeZuAnfang = e.EndeZuAnfang;

    if (typ >= 1 && typ <= 7) {
        // The tests below write into one message, and a later one replaces an earlier one, so
        // their order sets the priority: an invalid range (Von equal to Bis) wins over the others.
        // The limits are tested only if nothing else was found.
        std::string M;
        if (neu.Hetero && neu.Bereich == 0) {
            // For a heterogeneous line given over pressure, Von and Bis become temperatures while
            // Bereich stays 0. The end pressure must be checked against p(cr) first, since no
            // saturation temperature exists above it.
            neu.Von = neu.T1;
            if (neu.Bis > AktStoff.pkrit) {
                Stop("Druck für Endkonnode muss kleiner/gleich p(cr) = " + Text(AktStoff.pkrit) + " sein");
                return antwort;
            }
            // The range becomes one of temperatures up to the end pressure's
            // saturation temperature; without one there is no range.
            double Q = 0, Ao = 0, Au = 0;
            int fehler = 0;
            const double p2 = neu.Bis;
            neu.Bis = p2 > 0 ? TLV_CEOS(p2, Q, Ao, Au, 0, fehler) : 0;
            // Besides a reported error, this catches a result of 0 or one that is not a number.
            // Bis is then set to 0 so that the tests below work with a defined value.
            if (fehler != 0 || !(neu.Bis > 0)) {
                neu.Bis = 0;
                M = UnvollstaendigText;
            }
        } else if (neu.Hetero) {
            if (neu.Bis > AktStoff.Tkrit)
                M = "Temperatur für Endkonnode muss kleiner/gleich T(cr) = " + Text(AktStoff.Tkrit) + " sein";
            if (neu.T1 > AktStoff.Tkrit)
                M = "Temperatur für Anfangskonnode muss kleiner/gleich T(cr) = " + Text(AktStoff.Tkrit) + " sein";
        }
        // Tests the boxes and not Von and Bis, because a heterogeneous pressure range has just
        // been turned into temperatures.
        if ((neu.Bereich == 0 && (w[1] <= 0 || w[3] <= 0)) || (neu.Bereich == 1 && (w[0] <= 0 || w[2] <= 0)))
            M = UnvollstaendigText;
        if (w[0] <= 0 || w[1] <= 0) M = "T- und p-Vorgabe müssen größer Null sein";
        if (neu.Von == neu.Bis) M = "Bereichsangabe ungültig";
        if (M.empty() && !BoxenImBereich(w, typ, neu.Bereich)) M = NichtImBereichText;
        if (!M.empty()) {
            Stop(M);
            return antwort;
        }
    }
    if (typ == 6 && !PolytropeMoeglich(w[4], neu.Bereich, e.KappaText, e.KappaName)) return antwort;

    Prozesslinie& pl = Diagramm.ProzLin;
    // From here on the request is changed; the start-point calculation below depends on it, as it
    // reads Typ and Hetero from the shared line and not from the copy.
    pl = neu;
    // The start-point calculation, as a click of its button: the phase follows.
    antwort.Startpunkt = BerechneStartpunkt(e.Par[0], e.Par[1]);
    // In the two-phase region no phase is proposed, and the phase already stored in the line
    // remains.
    if (antwort.Startpunkt->Waehle) pl.Phase = static_cast<uint8_t>(*antwort.Startpunkt->Waehle);

    if (typ != 6) pl.Werte.fill(0);
    // The codes set here tell the 2D window what to draw and hold only until Draw has been
    // pressed; afterwards the diagram's own code returns.
    switch (typ) {
        case 0: d.DiagrammTyp = 201; break;
        case 1:
            // The constant temperature reaches the drawing through the shared preset, which is put
            // back from kopien after drawing; the isobar does the same with the pressure.
            Vorgabe.VorgabeT = static_cast<float>(w[0]);
            d.DiagrammTyp = 202;
            break;
        case 2:
            Vorgabe.Vorgabep = static_cast<float>(w[1]);
            d.DiagrammTyp = 204;
            break;
        case 3: d.DiagrammTyp = pl.Hetero ? 211 : 206; break;
        case 4:
        case 5: d.DiagrammTyp = pl.Hetero ? 211 : 210; break;
        case 6:
            if (!Polytrope(e, w[4])) return antwort;
            break;
        case 7: {
            Diagramm2DFenster& f = Fenster2D();
            f.ZInputSichtbar(true);
            // Von and Bis were already taken from the boxes above, so false leaves just the
            // conversion to K and kPa to be done.
            UebernimmSchnittParameter(w, false);
            if (const std::string t = ZInputText(); !t.empty()) f.ZInputText(t);
            break;
        }
        case 8:
            KurvenAnfrage.EtaV = w[1];
            d.KurvenArt = 5;
            // The curve is drawn in the projection that belongs to the open diagram, so the lookup
            // must start from the diagram's own code, which is still in DiagrammTyp at this point.
            d.DiagrammTyp = KoexistenzProjektion(d.DiagrammTyp);
            break;
        default: break;
    }
    if (typ != 6 && !KurvenAnfrage.PolytropenBerechnung) Fenster2D().DrawDruecken();

    // Must follow the drawing: restored any earlier, the window would draw the plain diagram again
    // and not the line.
    d.DiagrammTyp = d.DiagrammTypGesichert;
    // For a section the new preset is the very result of the dialog and has to survive; for other
    // types it was a means of passing the constant along.
    if (typ != 7) {
        Vorgabe.VorgabeT = kopien.VorgabeT;
        Vorgabe.Vorgabep = kopien.Vorgabep;
    }
    Vorgabe.Vorgabev = kopien.Vorgabev;
    pl.Aktiv = false;
    antwort.Schliessen = true;
    return antwort;
}

// Takes a section's parameter and range over when the dialog closes; other line types, and
// diagrams without a section kind, close without any check. False follows a refusal that has
// already been shown.
bool SchliesseProzessLinien(const ProzessLinienEingabe& e) {
    const Prozesslinie& pl = Diagramm.ProzLin;
    if (pl.Typ != 7) return true;
    const int art = Diagramm2D.KurvenArt;
    if (art != 1 && art != 2) return true;
    // The boxes that are taken over must be numbers within their limits.
    const size_t ende = art == 1 ? 3 : 2;
    for (size_t i : {size_t{0}, size_t{1}, ende})
        if (!Feld(e.Par[i])) {
            StopKeineZahl(e.Par[i], e.Namen[i], UnvollstaendigText);
            return false;
        }
    if (!BoxenImBereich(Werte(e), 7, art == 1 ? 0 : 1)) {
        Stop(NichtImBereichText);
        return false;
    }
    // The range is read from the boxes anew, because a confirmation before this may already have
    // converted Von and Bis to K or kPa.
    UebernimmSchnittParameter(Werte(e), true);
    if (Diagramm2DFenster& f = Fenster2D(); f.Geladen()) f.ZInputText(ZInputText());
    return true;
}

std::string ProzessLinienErsetztText(const NichtGefolgt& alt, const std::string& neu) {
    return FensterErsetztText("Die Eingabe-Parameter für Prozesslinien werden jetzt für \"" + neu + "\" gebraucht.",
                              alt);
}

// Puts back the KurvenArt that opening had cleared and that a section or a vapour-fraction line
// may have set since. It needs the copies made at opening of this same dialog.
void EntladeProzessLinien(const ProzessLinienKopien& kopien) {
    Diagramm.ProzLin.Aktiv = false;
    Diagramm2D.KurvenArt = kopien.KurvenArt;
}

}  // namespace qirv
