/*
 * Checks the rules behind the input dialogs without opening one: which fields show, how they are
 * labelled, how texts become numbers, and where confirmed values are stored. Texts are validated
 * and written by separate functions, and both must refuse a text that is not wholly a number. The
 * results land in the global Daten, Eingabe and Modell, and volumes are converted with
 * AktStoff.Molmasse, so the tests set these first. The vessel calculation runs against recorded
 * services with prepared answers.
 */
#include "calcsetup/eingabe.h"

#include <gtest/gtest.h>

#include "core/state.h"
#include "support/dienste_fake.h"

namespace qirv {
namespace {

TEST(Eingabe, FieldsShownPerSituation) {
    struct Fall {
        int situation;
        // The switches follow the field order T, p, vapour density, liquid density.
        FeldSchalter felder;
        bool dichteWahl, nachOben;
    };
    // The density choice belongs to the situations that show the third field without the fourth.
    // Situation 9 shows all four and so has no choice, and the layout moves up wherever the choice
    // is absent.
    const Fall faelle[] = {
        {1, {true, false, true, false}, true, false},   {2, {true, false, false, true}, false, true},
        {3, {true, true, false, false}, false, true},   {8, {true, true, false, false}, false, true},
        {4, {true, false, false, false}, false, true},  {11, {true, false, false, false}, false, true},
        {24, {true, false, false, false}, false, true}, {5, {false, true, false, false}, false, true},
        {7, {false, true, false, false}, false, true},   {13, {false, true, true, false}, true, false},
        {9, {true, true, true, true}, false, true},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(DirektFelderSichtbar(f.situation), f.felder) << f.situation;
        EXPECT_EQ(DichteWahlSichtbar(f.situation), f.dichteWahl) << f.situation;
        EXPECT_EQ(LayoutNachOben(EingabeDirekt + f.situation, f.situation), f.nachOben) << f.situation;
    }
    // The vessel and the reference point never show the density frame.
    for (int situation : {1, 3, 9, 13}) {
        EXPECT_TRUE(LayoutNachOben(EingabeBehaelter, situation)) << situation;
        EXPECT_TRUE(LayoutNachOben(EingabeBezugspunkt, situation)) << situation;
    }
    EXPECT_TRUE(MitDichteOderVolumen(3));
}

TEST(Eingabe, CaptionsAndLabelsPerInputKind) {
    EXPECT_EQ(Beschriftung(EingabeBezugspunkt, true).Labels[2], "rho_L/kg/m^3= ");
    EXPECT_EQ(Beschriftung(EingabeBehaelter, true).Caption, "Behälter-Berechnung (GLOBAL)");
    EXPECT_EQ(Beschriftung(EingabeBehaelter, false).Caption, "Behälter-Berechnung (PARTIAL)");
    EXPECT_EQ(Beschriftung(EingabeBehaelter, false).Labels[2], "      n/kmol  ");
    const auto d = Beschriftung(105, false);
    EXPECT_EQ(d.Caption, "Eingabe Direktberechnung");
    EXPECT_EQ(d.Labels[1], "      p/kPa = ");
    EXPECT_EQ(d.Labels[3], "") << "the label of field 3 keeps its design text";
    // An empty label means that the caller leaves the text alone, not that it clears it.
    EXPECT_EQ(Beschriftung(7, false).Caption, "");
}

TEST(Eingabe, VolumeLabelsDifferBetweenOpeningAndClicking) {
    EXPECT_EQ(VolumenBeimLaden(0).TooltipV, " Eingabe mol. Volumen, vgl. \"Optionen\" ");
    EXPECT_EQ(VolumenBeimKlick(0).TooltipV, " Eingabe molares Volumen, vgl. \"Optionen\" ");
    EXPECT_EQ(VolumenBeimLaden(1).TooltipV, "");
    // No value is different from the empty text above: opening sets an empty tooltip, a click
    // gives none at all.
    EXPECT_FALSE(VolumenBeimKlick(1).TooltipV.has_value());
    EXPECT_EQ(VolumenBeimLaden(2).Label, "  V/(m^3/m^3)= ");
    EXPECT_EQ(VolumenBeimKlick(2).Label, " V/(m^3/m^3) = ");
    EXPECT_EQ(VolumenBeimLaden(1).Tooltip, "Eingabe spezif. Volumen, vgl. Optionen ");
    EXPECT_EQ(VolumenBeimKlick(1).Tooltip, "Eingabe spez. Volumen, vgl. \"Optionen\" ");
}

TEST(Eingabe, UnitConversions) {
    // 44 / 2 * 1 = 22, and the way back below is 44 / 11 * 1 = 4.
    EXPECT_DOUBLE_EQ(VolumenAusDichte(2, 44, 1), 22);
    EXPECT_DOUBLE_EQ(DichteAusVolumen(11, 44, 1), 4);
    // specific volume: the factor is 1/M, so v = 1/rho
    EXPECT_DOUBLE_EQ(VolumenAusDichte(4, 44, 1.0 / 44), 0.25);
    EXPECT_DOUBLE_EQ(DichteAusVolumen(0.25, 44, 1.0 / 44), 4);
    EXPECT_DOUBLE_EQ(DichteAusVolumen(0, 44, 1), 0) << "no infinity";
    EXPECT_DOUBLE_EQ(MengeAusMasse(10, 20), 0.5);
    EXPECT_DOUBLE_EQ(MasseAusMenge(2, 20), 40);
    // A molar mass of 0 gives an amount of 0 instead of a division by zero.
    EXPECT_DOUBLE_EQ(MengeAusMasse(10, 0), 0);
}

TEST(Eingabe, FieldTextsAreThe32BitShortForm) {
    EXPECT_EQ(FeldText(0.5), " .5");
    EXPECT_EQ(FeldText(40), " 40");
    EXPECT_EQ(FeldText(-2.5), "-2.5");
    // The double sum is 0.30000000000000004; the short form drops the rounding error.
    EXPECT_EQ(FeldText(0.1 + 0.2), " .3");
    // 1e39 exceeds the largest 32-bit value of about 3.4e38 but fits a double, while 1e400 fits
    // neither and is no number.
    EXPECT_EQ(FeldZahl(FeldText(1e39)), 1e39) << "beyond 32 bits the text keeps the value";
    EXPECT_FALSE(FeldZahl("1e400").has_value());
    // Wholly a number or none: never the leading part.
    EXPECT_EQ(FeldZahl("300,5"), 300.5);
    EXPECT_FALSE(FeldZahl("12abc").has_value());
    EXPECT_FALSE(FeldZahl("").has_value());
    EXPECT_EQ(FeldName("        T/K = "), "T/K");
    EXPECT_EQ(FeldName("      V/m^3   "), "V/m^3");
    // Returns the index of the first visible field that is no number, here 1 for "12abc". The
    // empty and the "x" field are hidden and do not count, so the next line gets -1.
    EXPECT_EQ(ErstesFeldOhneZahl({"300", "12abc", "", "x"}, {true, true, false, false}), 1);
    EXPECT_EQ(ErstesFeldOhneZahl({"300", "1,5", "", "x"}, {true, true, false, false}), -1);
}

// Every visible field must be a given value: the sum or product of the fields
// let negative values through.
TEST(Eingabe, EveryVisibleFieldMustBeAGivenValue) {
    AktStoff.Molmasse = 44;
    struct Fall {
        FeldTexte texte;
        FeldSchalter sichtbar;
        // True when the third text is a volume, which is turned into a density before it is
        // judged.
        bool volumen;
        bool gueltig;
    };
    const FeldSchalter alle{true, true, true, true};
    // T and the third field visible, as for an input of temperature and density or volume.
    const FeldSchalter tRho{true, false, true, false};
    const Fall faelle[] = {
        {{"300", "100", "2", "500"}, alle, false, true},
        {{"300", "-100", "2", "500"}, alle, false, false},   // positive sum
        {{"-300", "-100", "2", "500"}, alle, false, false},  // positive product
        {{"300", "0", "2", " 0"}, tRho, false, true},        // hidden fields are not looked at
        {{"300", "0", "0", " 0"}, tRho, false, false},
        {{"300", "0", "1e-7", " 0"}, tRho, false, false},     // below "not given"
        {{"300", "0", "1e39", " 0"}, tRho, false, false},     // beyond 32 bits
        {{"300", "0", "1e400", " 0"}, tRho, false, false},
        {{"300", "0", "abc", " 0"}, tRho, false, false},
        {{"300", "0", "22", " 0"}, tRho, true, true},
    };
    // In the last case the volume 22 gives a density of 44 / 22 = 2 and is accepted.
    for (const auto& f : faelle)
        EXPECT_EQ(EingabeGueltig(f.texte, f.sichtbar, f.volumen), f.gueltig)
            << f.texte[0] << " " << f.texte[1] << " " << f.texte[2] << " " << f.texte[3];
    // 1e35 / 1e-5 = 1e40, too large for 32 bits although both inputs fit.
    AktStoff.Molmasse = 1e35f;
    EXPECT_FALSE(EingabeGueltig({"300", "0", "1e-5", " 0"}, tRho, true)) << "the density is beyond 32 bits";
    AktStoff.Molmasse = 0;
    EXPECT_FALSE(EingabeGueltig({"300", "0", "22", " 0"}, tRho, true)) << "no density without a molar mass";
}

TEST(Eingabe, DirectInputWritesAllFourFieldsIntoSlotZero) {
    AktStoff.Molmasse = 44;
    SpeichereDirekteingabe({"300.5", "1500", "11", "512"}, true);
    const Messpunkt& d = Daten.Datenpunkt[0];
    EXPECT_DOUBLE_EQ(d.T, 300.5);
    EXPECT_DOUBLE_EQ(d.p, 1500);
    // The volume 11 becomes 44 / 11 = 4. The fourth field is stored as typed, since it is a
    // density even when the third is a volume.
    EXPECT_FLOAT_EQ(d.rhoV, 4);
    EXPECT_FLOAT_EQ(d.rhoL, 512);
    SpeichereDirekteingabe({"300", " 0", " 0", " 0"}, true);
    // The volume 0 takes the path without a division and gives the density 0.
    EXPECT_EQ(Daten.Datenpunkt[0].rhoV, 0) << "a hidden design text stores 0";
    SpeichereDirekteingabe({"300", " 0", "2.5", " 0"}, false);
    EXPECT_FLOAT_EQ(Daten.Datenpunkt[0].rhoV, 2.5);
}

// A field whose text is no number writes nothing: never 0 from it (hidden
// fields are written too, and the confirmation checks only visible ones).
TEST(Eingabe, AFieldThatIsNoNumberWritesNothing) {
    Messpunkt& d = Daten.Datenpunkt.at(0);
    // The record holds the liquid density before the vapour density, here 4 and 3, while the texts
    // come the other way round.
    d = Messpunkt{false, 1, 2, 4, 3, 0, 0, 0};
    SpeichereDirekteingabe({"300,5", "12abc", "", "x"}, false);
    EXPECT_EQ(d.T, 300.5);
    EXPECT_EQ(d.p, 2);
    EXPECT_EQ(d.rhoV, 3);
    EXPECT_EQ(d.rhoL, 4);
    // "1e400" stands for a volume here, and rhoV keeps its 3: no conversion is tried with a text
    // that is no number. The fields beside it are still written.
    SpeichereDirekteingabe({"", "1,5", "1e400", "5"}, true);
    EXPECT_EQ(d.T, 300.5);
    EXPECT_EQ(d.p, 1.5);
    EXPECT_EQ(d.rhoV, 3);
    EXPECT_EQ(d.rhoL, 5);

    Eingabe.BehaelterV = 7, Eingabe.BehaelterMenge = 8, Eingabe.BehaelterT = 9;
    // The "3" is a number, yet nothing changes: the stored values come from fields 0, 1 and 3, and
    // the third text is not stored.
    SpeichereBehaelter({"2x", "", "3", "-"});
    EXPECT_EQ(Eingabe.BehaelterV, 7);
    EXPECT_EQ(Eingabe.BehaelterMenge, 8);
    EXPECT_EQ(Eingabe.BehaelterT, 9);
    Modell.RefPunkt = {231.1f, 101.325f, 580, 2.4f};
    SpeichereBezugspunkt({"abc", "1.0.1", "", "2,5"});
    // The values are held in 32 bits, so the expected ones need the f ending; 231.1 as a double
    // would not be equal.
    EXPECT_EQ(Modell.RefPunkt.T, 231.1f);
    EXPECT_EQ(Modell.RefPunkt.pLV, 101.325f);
    EXPECT_EQ(Modell.RefPunkt.rhoL, 580);
    EXPECT_EQ(Modell.RefPunkt.rhoV, 2.5f);
}

TEST(Eingabe, VesselAndReferencePointStores) {
    SpeichereBehaelter({"2", "10", " .5", "300"});
    EXPECT_EQ(Eingabe.BehaelterV, 2);
    EXPECT_EQ(Eingabe.BehaelterMenge, 10);
    EXPECT_EQ(Eingabe.BehaelterT, 300);
    SpeichereBezugspunkt({"231.1", "101.325", "580", "2.4"});
    EXPECT_EQ(Modell.RefPunkt.T, 231.1f);
    EXPECT_EQ(Modell.RefPunkt.pLV, 101.325f);
    EXPECT_EQ(Modell.RefPunkt.rhoL, 580);
    EXPECT_EQ(Modell.RefPunkt.rhoV, 2.4f);
}

TEST(Eingabe, VesselCalculationTakesOverItsResultsUnlessItExits) {
    test::ZustandsDiensteAufnahme dienste;
    // The answers are used up in the order of the calls: a success, an error that still gives
    // results, and an exit.
    dienste.antworten.push_back({1234.5678, 42.5f, true, true, 3, ""});
    dienste.antworten.push_back({0, 100, false, false, 1, StatusError2});
    dienste.antworten.push_back({999, 7, false, false, 1, StatusExit});

    EXPECT_TRUE(BerechneBehaelter(9));
    EXPECT_EQ(Eingabe.BehaelterP, 1234.5678f);
    EXPECT_EQ(Eingabe.BehaelterFuellstand, 42.5);
    EXPECT_EQ(Eingabe.BehaelterStatus, "");
    // An error status still counts as a result: the call returns true and status and fill level
    // are taken over.
    EXPECT_TRUE(BerechneBehaelter(10));
    EXPECT_EQ(Eingabe.BehaelterStatus, StatusError2);
    EXPECT_EQ(Eingabe.BehaelterFuellstand, 100);
    EXPECT_FALSE(BerechneBehaelter(10));
    // The 0 comes from the second answer; the 999 of the exit is dropped, and the status stays
    // that of the call before.
    EXPECT_EQ(Eingabe.BehaelterP, 0) << "EXIT takes nothing over";
    EXPECT_EQ(Eingabe.BehaelterStatus, StatusError2);

    ASSERT_EQ(dienste.aufrufe.size(), 3u);
    // The vessel calculates in slot 0, with display and messages on, for both modes.
    for (const auto& a : dienste.aufrufe) {
        EXPECT_EQ(a.Punkt, 0);
        EXPECT_FALSE(a.OhneAnzeige);
        EXPECT_TRUE(a.MitMeldungen);
    }
    EXPECT_EQ(dienste.aufrufe[0].BerechnungsModus, 9);
}

}  // namespace
}  // namespace qirv
