// The texts of a drawn curve: slot tag, legend text, status-bar description
// and curve label, from both stages, for the codes whose pieces differ; and
// how the draw command hands the program's state to them.
#include "diagram2d/kurventexte.h"

#include <gtest/gtest.h>

#include <functional>

#include "core/state.h"
#include "curves/engine/kurvenwerte.h"
#include "diagram2d/graph2d.h"
#include "diagram2d/zeichnen2d.h"
#include "fenster2d_fixture.h"
#include "session/kurvendienste.h"
#include "session/programm.h"
#include "session/sitzung.h"

namespace qirv {
namespace {

// The same string goes into d.EOS through Grunddaten and into every expected text that names the
// model, so the table checks where the model name stands and not how it is spelled. It is a
// std::string so that the literals around it can be joined with +.
const std::string PR = "CEOS Peng / Robinson";

// Starting data for each row of the table. A row changes only what it is about; the rest keeps
// these values or the defaults of KurvenTextDaten, and the expected texts rely on both: 300 shows
// up as "300.0 K", 100 as "100.0 kPa", the decimal point applies where no Dezimal is set, and the
// GLOBAL row never sets GlobalKonzept. Changing a value here changes the expectations of rows that
// do not mention it.
KurvenTextDaten Grunddaten() {
    KurvenTextDaten d;
    d.Kurve = 1;
    d.EOS = PR;
    d.VorgabeT = 300;
    d.Vorgabep = 100;
    d.StoffName = "Wasser";
    // The isochore rows are judged against this volume: 0.1 gives (L), 0.2f gives (crit), 0.5 lies
    // on the vapour side. 0.2000006f and 0.1999994f are still printed as "0.2", so in those rows
    // only the phase mark shows which side was chosen.
    d.vkritCalc = 0.2;
    return d;
}

// Runs the whole chain from the inside out: the start is made from slot and message, the first
// stage works on that result, the second on the result of the first. Both stages get the same
// data. The message travels apart from the flag d.Meldung, so a row with a note has to set both.
KurvenTexte BeideStufen(const KurvenTextDaten& d, const std::string& meldung) {
    return KurvenTexteStufe2(d, KurvenTexteStufe1(d, KurvenTexteAnfang(d.Kurve, meldung)));
}

// The comparison is exact, blanks included. Doubled blanks, a blank at the end, an empty place
// between two commas or a missing closing quote in an expected string are part of what is checked
// and must not be tidied up.
TEST(KurvenTexte, EveryPieceAsWrittenForTheCodesThatDiffer) {
    // One row of the table. setze changes a fresh copy of the starting data, and was names the row
    // in a failure message. The legend and the description are std::string because they are put
    // together with PR; the others are plain literals.
    struct Fall {
        const char* was;
        std::function<void(KurvenTextDaten&)> setze;
        const char* meldung;
        const char* tag;
        std::string legende, beschreibung;
        const char* etikett;
    } faelle[] = {
        {"p-V projection, liquid branch in slot 4",
         [](KurvenTextDaten& d) { d.Kurve = 4; d.DiagrammTyp = 6; d.KurvenArt = 5; d.EtaV = 0; }, "", "K.4 (L) ",
         "K.4 (L) p-V-Projektion, " + PR + " ",
         "  p-V-Projektion (Koexistenzkurve V - L); " + PR + " (entsprechend Einstellung \"Modelle\")", "4 (L)"},
        {"p-V projection, vapour branch in slot 5",
         [](KurvenTextDaten& d) { d.Kurve = 5; d.DiagrammTyp = 6; d.KurvenArt = 5; d.EtaV = 1; }, "", "K.5 (V) ",
         "K.5 (V) p-V-Projektion, " + PR + " ",
         "  p-V-Projektion (Koexistenzkurve V - L); " + PR + " (entsprechend Einstellung \"Modelle\")", "5 (V)"},
        {"A-p projection: the tag is marked, the label is not",
         [](KurvenTextDaten& d) { d.DiagrammTyp = 68; d.KurvenArt = 5; d.EtaV = 0; }, "", "K.1 (L) ",
         "K.1 (L) A-p-Projektion aus " + PR + " ",
         "  A-p-Projektion (Koexistenzkurve V - L); " + PR + " (entsprechend Einstellung \"Modelle\")", "1"},
        {"G-T projection in slot 2: one mark for both branches",
         [](KurvenTextDaten& d) { d.Kurve = 2; d.DiagrammTyp = 93; d.KurvenArt = 5; d.EtaV = 0; }, "", "K.2 (V-L) ",
         "K.2 (V-L) G-T-Projektion aus " + PR + " ",
         "  Freie Enthalpie G-T-Projektion (Koexistenzkurve V - L); " + PR + " (entsprechend Einstellung \"Modelle\")",
         "2 (L)"},
        {"rho-p projection: nothing after the model",
         [](KurvenTextDaten& d) { d.DiagrammTyp = 27; d.KurvenArt = 5; d.EtaV = 0.5; }, "", "K.1 ",
         "K.1 rho-p-Projektion aus " + PR,
         "  Dichten rho(L), rho(V) = Fu(p); " + PR + " (entsprechend Einstellung \"Modelle\")", "1"},
        {"p-v isotherm at 300 K",
         [](KurvenTextDaten& d) { d.DiagrammTyp = 1; d.KurvenArt = 1; }, "", "K.1 ",
         "K.1  p-V-Schnitt, T = 300.0 K , " + PR + " ",
         " p-V-Schnitt (isotherm),  " + PR + " (entsprechend Einstellung \"Modelle/EOS\")", "1"},
        {"p-v isotherm under a decimal comma",
         [](KurvenTextDaten& d) { d.DiagrammTyp = 1; d.KurvenArt = 1; d.VorgabeT = 373.15f; d.Dezimal = ','; }, "",
         "K.1 ", "K.1  p-V-Schnitt, T = 373.15 K , " + PR + " ",
         " p-V-Schnitt (isotherm),  " + PR + " (entsprechend Einstellung \"Modelle/EOS\")", "1"},
        {"T-V isobar: the p text without \"p = \"",
         [](KurvenTextDaten& d) { d.DiagrammTyp = 3; d.KurvenArt = 2; d.Vorgabep = 1013.25f; d.Dezimal = ','; }, "",
         "K.1 ", "K.1  T-V-Schnitt, 1013.25 kPa, " + PR + " ",
         " T-V-Schnitt (isobar),  " + PR + " (entsprechend Einstellung \"Modelle/EOS\")", "1"},
        {"code 33 lacks the closing quote and parenthesis",
         [](KurvenTextDaten& d) { d.DiagrammTyp = 33; d.KurvenArt = 2; }, "", "K.1 ",
         "K.1  Resid. delta(Cp)-T-Schnitt, 100.0 kPa, " + PR + " ",
         " Residualfunktion Wärmekapazität delta(Cp)-T-Schnitt (isobar),  " + PR +
             " (entsprechend Einstellung \"Modelle/EOS",
         "1"},
        {"code 34 too", [](KurvenTextDaten& d) { d.DiagrammTyp = 34; d.KurvenArt = 2; }, "", "K.1 ",
         "K.1  J-Th-Koeff. delta-T-Schnitt, 100.0 kPa, " + PR + " ",
         " Joule-Thomson-Koeffizient delta-T-Schnitt (isobar),  " + PR + " (entsprechend Einstellung \"Modelle/EOS",
         "1"},
        {"p-T isochore at the critical volume",
         [](KurvenTextDaten& d) { d.DiagrammTyp = 5; d.KurvenArt = 3; d.Vorgabev = 0.2f; }, "", "K.1 ",
         "K.1  p-T-Schnitt (crit), 0.2 m^3/kmol , " + PR + " ",
         " p-T-Schnitt (crit-Phase; isochor),  , " + PR + " (entsprechend Einstellung Modelle/EOS)", "1(cr)"},
        {"a few millionths above it: vapour side",
         [](KurvenTextDaten& d) { d.DiagrammTyp = 5; d.KurvenArt = 3; d.Vorgabev = 0.2000006f; }, "", "K.1 ",
         "K.1  p-T-Schnitt (V), 0.2 m^3/kmol , " + PR + " ",
         " p-T-Schnitt (V-Phase; isochor),  , " + PR + " (entsprechend Einstellung Modelle/EOS)", "1(V)"},
        {"a few millionths below it: liquid side",
         [](KurvenTextDaten& d) { d.DiagrammTyp = 5; d.KurvenArt = 3; d.Vorgabev = 0.1999994f; }, "", "K.1 ",
         "K.1  p-T-Schnitt (L), 0.2 m^3/kmol , " + PR + " ",
         " p-T-Schnitt (L-Phase; isochor),  , " + PR + " (entsprechend Einstellung Modelle/EOS)", "1(L)"},
        {"Cv-T isochore in specific units",
         [](KurvenTextDaten& d) {
             // The legend shows the preset times the volume factor, 0.1 * 0.5 = 0.05, with the
             // unit m^3/kg that goes with EinheitenModus 1. The phase is (L), the preset 0.1 being
             // below the critical volume of 0.2.
             d.DiagrammTyp = 185; d.KurvenArt = 3; d.Vorgabev = 0.1f; d.EinheitenModus = 1; d.VolFaktor = 0.5;
         },
         "", "K.1 ", "K.1  Cv-T-Schnitt (L), 0.05 m^3/kg , " + PR + " (entsprechend Einstellung Modelle)",
         " Cv-T-Schnitt (L-Phase; isochor),  , " + PR + " (entsprechend Einstellung Modelle/EOS)", "1(L)"},
        {"an isochore of another code keeps the texts of its phase",
         [](KurvenTextDaten& d) { d.DiagrammTyp = 0; d.KurvenArt = 3; d.Vorgabev = 0.1f; }, "", "K.1 ",
         "K.1  (L) 0.1 m^3/kmol , " + PR + " ", "   " + PR, "1(L)"},
        {"PARTIAL vapour pressure with an engine note: the note, not the equation",
         [](KurvenTextDaten& d) {
             // With the flag set and a message given, the description consists of the note alone,
             // while the legend still names the equation from pLVName. The inversion curve further
             // down also shows its note, but there the model name follows it.
             d.DiagrammTyp = 9; d.KurvenArt = 5; d.GlobalKonzept = false; d.Meldung = true; d.pLVTyp = 4;
             d.pLVName = "Wagner (KDB-Gl)";
         },
         "Notiz", "K.1 ", "K.1 p(LV) Wagner (KDB-Gl) ", "  Notiz", "1"},
        {"PARTIAL August without a note: its parameters in the system's format",
         [](KurvenTextDaten& d) {
             // No flag and no message here, so the description is built from the equation itself.
             // The parameters follow Dezimal: 12.5 becomes "12,5", and 3000 is written without
             // decimals.
             d.DiagrammTyp = 10; d.KurvenArt = 5; d.GlobalKonzept = false; d.pLVTyp = 5;
             d.pLVName = "August (korreliert)"; d.AugustA = 12.5f; d.AugustB = 3000; d.Dezimal = ',';
         },
         "", "K.1 ", "K.1 p(LV) August (korreliert) ",
         "  p(LV) entsprechend EVP-Einstellung \"Modelle\" August (korreliert), PARTIAL-Konzept; AUGUST-Par: A = "
         "12,5, B = 3000 K",
         "1"},
        {"GLOBAL vapour pressure", [](KurvenTextDaten& d) { d.DiagrammTyp = 11; d.KurvenArt = 5; }, "", "K.1 ",
         "K.1 p(LV) aus " + PR + " ",
         "  p(LV) berechnet aus " + PR + " (entsprechend Einstellung \"Modelle\"), GLOBAL-Konzept", "1"},
        {"heat of vaporisation",
         [](KurvenTextDaten& d) { d.DiagrammTyp = 13; d.KurvenArt = 5; d.HLVName = "Watson-Korrelation"; }, "",
         "K.1 ", "K.1 delta(LV)H, Watson-Korrelation ",
         "  delta(LV)H = Fu(T): Watson-Korrelation (entsprechend Einstellung \"Modelle\")", "1"},
        {"database function 301 in reduced display",
         [](KurvenTextDaten& d) {
             // The reduced display changes the wording of the legend and of the description, but
             // the limits of validity stay in kelvin: 150 and 600.5 appear as "150 ...600,5 K".
             // The molar row after this one has the same ending with 600.
             d.DiagrammTyp = 301; d.KurvenArt = 7; d.EinheitenModus = 2; d.TGrenzeLo = 150; d.TGrenzeHi = 600.5f;
             d.Dezimal = ',';
         },
         "", "K.1 ", "K.1 red.Vol. aus KDB-Gl. rho(L)", "  v_L(red) vs. T(red), Gültigkeit T = 150 ...600,5 K", "1"},
        {"database function 301 in molar display",
         [](KurvenTextDaten& d) { d.DiagrammTyp = 301; d.KurvenArt = 7; d.TGrenzeLo = 150; d.TGrenzeHi = 600; }, "",
         "K.1 ", "K.1 mol.Vol. aus KDB-Gl. rho(L)",
         "  L-Volumen aus Datenbankfkt. rho(L) = f(T), V_molar vs. T, Gültigkeit T = 150 ...600 K", "1"},
        {"inversion curve 190",
         [](KurvenTextDaten& d) { d.DiagrammTyp = 190; d.KurvenArt = 6; d.Meldung = true; }, "Notiz", "K.1 ",
         "K.1   Inversionskurve , " + PR + " ", "  Notiz " + PR, "(1) delta = 0 "},
        {"isohygre at 0.5 under a decimal comma",
         [](KurvenTextDaten& d) {
             // Diagram code and curve kind are those of the p-V projection in the first rows.
             // ProzLinTyp 8 takes precedence over them, so the texts speak of an isohygre, the tag
             // carries no phase mark, and the description starts without leading blanks.
             d.DiagrammTyp = 6; d.KurvenArt = 5; d.EtaV = 0.5; d.ProzLinTyp = 8; d.Dezimal = ',';
         },
         "", "K.1 ", "K.1  Isohygre etaV = 0,5  " + PR,
         "Isohygre (Projektion V-L) für etaV = 0,5  aus " + PR + " (entsprechend Einstellung \"Modelle\")", "1"},
        {"h-s section at a temperature",
         [](KurvenTextDaten& d) { d.DiagrammTyp = 107; d.DiagrammTypGesichert = 107; d.ProzLinTyp = 7; }, "", "K.1 ",
         "K.1  H-S-Schnitt, T = 300.0 K , " + PR + " ",
         " Enthalpie H vs. Entropie S, Schnitt isotherm; " + PR + " (entsprechend Einstellung \"Modelle/EOS\")", "1"},
        {"liquid branch of the coexistence curve in the h-s diagram of an isobar: a projection",
         [](KurvenTextDaten& d) {
             // ProzLinTyp is 7 as in the h-s section above, but KurvenArt 5 marks a coexistence
             // curve, so the texts must say projection and carry the branch mark that EtaV 0
             // gives. The pressure of 1000 must not appear in any of them.
             d.Kurve = 2; d.DiagrammTyp = 120; d.KurvenArt = 5; d.EtaV = 0; d.DiagrammTypGesichert = 24;
             d.ProzLinTyp = 7; d.Vorgabep = 1000;
         },
         "", "K.2 (L) ", "K.2 (L) H-S-Projektion aus " + PR + " ",
         "  H-S-Projektion (Koexistenzkurve V - L); " + PR + " (entsprechend Einstellung \"Modelle\")", "2 (L)"},
        {"vapour branch in the exergy diagram of an isotherm: a projection",
         [](KurvenTextDaten& d) {
             // The counterpart for the other branch: EtaV 1 gives (V) in the tag and in the label,
             // and the isotherm's preset temperature stays out of the texts.
             d.Kurve = 3; d.DiagrammTyp = 96; d.KurvenArt = 5; d.EtaV = 1; d.DiagrammTypGesichert = 21;
             d.ProzLinTyp = 7;
         },
         "", "K.3 (V) ", "K.3 (V) E(H)-H-Projektion aus " + PR + " ",
         "  Exergie der Enthalpie E(H)-H-Projektion (Koexistenzkurve V - L); " + PR +
             " (entsprechend Einstellung \"Modelle\")",
         "3 (V)"},
        {"process line of type 7: without the tag",
         [](KurvenTextDaten& d) { d.DiagrammTyp = 22; d.ProzLinAktiv = true; d.ProzLinTyp = 7; }, "", "K.1 ",
         "Prozesslinie ", "   " + PR, "1"},
        {"isothermal process line",
         [](KurvenTextDaten& d) { d.DiagrammTyp = 1; d.KurvenArt = 1; d.ProzLinAktiv = true; d.ProzLinTyp = 1; }, "",
         "K.1 ", "K.1 Prozesslinie Isotherme 300.0 K ", "   " + PR, "1"},
        {"isobaric process line",
         [](KurvenTextDaten& d) { d.DiagrammTyp = 1; d.ProzLinAktiv = true; d.ProzLinTyp = 2; }, "", "K.1 ",
         "K.1 Prozesslinie Isobare 100.0 kPa ", "   " + PR, "1"},
        {"tie line on an isotherm",
         [](KurvenTextDaten& d) { d.DiagrammTyp = 1; d.KurvenArt = 1; d.KonnodeModus = true; d.VorgabeT = 373.15f; },
         "", "K.1 ", "K.1   Konnode ; T = 373.15 K; " + PR, "Wasser: Konnode VL ; T = 373.15 K ;  " + PR, "1"},
        {"tie line on a vapour-side isochore: v text, plain number, label n alone",
         [](KurvenTextDaten& d) {
             // The two texts format the same number differently: the legend follows Dezimal and
             // writes "0,5", the description writes "0.5" with a point. An ordinary isochore at
             // this volume would get the label "1(V)"; a tie line gets the bare number.
             d.DiagrammTyp = 5; d.KurvenArt = 3; d.KonnodeModus = true; d.Vorgabev = 0.5f; d.Dezimal = ',';
         },
         "", "K.1 ", "K.1   Konnode ; v = 0,5 m^3/kmol; " + PR, "Wasser: Konnode V-L ; v/m^3/kmol = 0.5;  " + PR,
         "1"},
        {"unstable course of an isobar",
         [](KurvenTextDaten& d) {
             // Unlike the tie line on an isochore, both texts here follow the decimal comma:
             // 1013.25 becomes "1013,25" in the legend and in the description. In the description
             // the unit follows the number without a blank.
             d.DiagrammTyp = 3; d.KurvenArt = 2; d.SKurveModus = true; d.Vorgabep = 1013.25f; d.Dezimal = ',';
         },
         "", "K.1 ", "K.1   instab./metastab. Kurve ;p = 1013,25 kPa;" + PR,
         "Wasser: Einfügung instabile/metastabile Kurve ; p = 1013,25kPa;  " + PR, "1"},
    };
    // The checks are EXPECT and not ASSERT, so a wrong text in one row does not hide the rows
    // after it. Each row starts from new data and sees nothing of the row before.
    for (const Fall& f : faelle) {
        KurvenTextDaten d = Grunddaten();
        f.setze(d);
        const KurvenTexte t = BeideStufen(d, f.meldung);
        EXPECT_EQ(t.Tag, f.tag) << f.was;
        EXPECT_EQ(t.LegendenText, f.legende) << f.was;
        EXPECT_EQ(t.KurvenLegende, f.beschreibung) << f.was;
        EXPECT_EQ(t.Etikett, f.etikett) << f.was;
        // The flag must be true for a line of constant vapour fraction and false for every other
        // row. The draw test below shows Diagramm.ProzLin.Typ going back to 0 after such a line.
        EXPECT_EQ(t.IsohygreErledigt, d.ProzLinTyp == 8) << f.was;
    }
}

// The draw command's hooks: what a curve shows after a run, the line of
// constant vapour fraction gives its type back, the label changes on the chart.
class TexteImLauf : public test::Fenster2DTest {};

TEST_F(TexteImLauf, DrawnCurvesCarryTheirTextsInChartStatusBarAndDialog) {
    Modell.EOSTyp = 6;
    Diagramm2D.DiagrammTyp = 6;
    Diagramm2D.KurvenArt = 5;
    // The request asks for the liquid branch, yet one click yields two curves: the liquid branch
    // in slot 1 and the vapour branch in slot 2, each with its own mark.
    KurvenAnfrage.EtaV = 0;
    cmdDraw_Click(seite);
    ASSERT_EQ(Graph2D.AnzahlKurven, 2);
    EXPECT_EQ(Chart().Reihe(1, 1).Legendentext, "K.1 (L) p-V-Projektion, " + PR + " ");
    EXPECT_EQ(Chart().Reihe(1, 2).Legendentext, "K.2 (V) p-V-Projektion, " + PR + " ");
    EXPECT_EQ(Chart().Beschriftung(1).Text, "1 (L)");
    EXPECT_EQ(Chart().Beschriftung(2).Text, "2 (V)");
    // The stored line is three blanks, the tag without its phase mark, two blanks and then the
    // description. This description begins with two blanks of its own, which makes four after
    // "K.2"; the isohygre below has none, so only two follow "K.3".
    EXPECT_EQ(Graph2D.KurvenInfo[2],
              "   K.2    p-V-Projektion (Koexistenzkurve V - L); " + PR + " (entsprechend Einstellung \"Modelle\")");

    Diagramm2D.DiagrammTyp = 6;
    KurvenAnfrage.EtaV = 0.25;
    // Type 8 turns the next draw into an isohygre at the fraction 0.25. The two curves already
    // drawn stay, so it lands in slot 3, and the program's decimal separator has to reach its
    // texts as "0,25".
    Diagramm.ProzLin.Typ = 8;
    Prog.Dezimaltrennzeichen = ',';
    cmdDraw_Click(seite);
    EXPECT_EQ(Chart().Reihe(1, 3).Legendentext, "K.3  Isohygre etaV = 0,25  " + PR);
    EXPECT_EQ(seite.Text("StatusBar2"), "   K.3  Isohygre (Projektion V-L) für etaV = 0,25  aus " + PR +
                                            " (entsprechend Einstellung \"Modelle\")");
    EXPECT_EQ(Diagramm.ProzLin.Typ, 0) << "the next draw is an ordinary one";
}

}  // namespace
}  // namespace qirv
