/*
 * Checks how StartTpVorgabe turns the situation in Modell.BerechnungsModus, the batch flag
 * Daten.StapelModus and HLVTyp into the windows to open and the input kind in Eingabe.EingabeArt.
 * The inputs must stand in the globals before the call. Recording fakes write down each requested
 * window as a text, and the tests compare whole lists, so a wrong order fails as well as a missing
 * window. Message boxes are answered from a script.
 */
#include "calcsetup/starttp.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "calcsetup/eingabe.h"
#include "core/state.h"
#include "platform/scripted.h"
#include "support/dienste_fake.h"
#include "support/messpunkte.h"

namespace qirv {
namespace {

using Liste = std::vector<std::string>;

class StartTp : public ::testing::Test {
protected:
    void SetUp() override { Vorher(); }
    // Separate from SetUp so that the table test can restore this state for each row. Direct
    // starts in that table never expect 77, so finding it afterwards means that EingabeArt was
    // left alone.
    void Vorher() {
        Eingabe.EingabeArt = 77;  // what an earlier start left
        Eingabe.VorgabeGleichgewicht = true;
    }
    platform::ScriptedServices svc;
    // Has to stand above fenster, whose initialiser takes the address of this log. Members are
    // built in the order of declaration and destroyed in reverse, so the log also outlives the
    // fake that writes to it.
    test::ZustandsDiensteAufnahme zustand;
    // The set-up windows log into the result-window log, so the order shows.
    test::RechenFensterAufnahme fenster{&zustand.ereignisse};
    test::KurvenDiensteAufnahme kurven;
};

TEST_F(StartTp, TheSituationAndTheModeDecideWhichWindowsOpen) {
    struct Fall {
        int situation;
        bool stapel;
        int hlv;
        Liste fenster;     // set-up windows, result window, input dialog, in order
        bool prozess;      // the process-line dialog
        int eingabeArt;
    };
    const Liste ergebnisUndEingabe{"Zeigen", "Parinput"};
    const Liste nurErgebnis{"Zeigen"};
    const Liste calcIn{"CalcIn"};
    // Direct starts give 100 plus the situation, for example 111 for 11 and 124 for 24, except 9
    // and 10, which give 33. Batch rows keep 77. With HLVTyp 6 the situations 6 and 7 go through
    // CalcIn; with 2 or 1 they go straight to the result window.
    const Fall faelle[] = {
        {1, false, 0, ergebnisUndEingabe, false, 101},
        {2, false, 0, ergebnisUndEingabe, false, 102},
        {4, false, 0, calcIn, false, 104},
        {5, true, 0, calcIn, false, 77},
        {6, false, 6, calcIn, false, 106},
        {7, true, 6, calcIn, false, 77},
        {6, false, 2, ergebnisUndEingabe, false, 106},
        {7, true, 1, nurErgebnis, false, 77},
        {8, false, 0, {"Zeigen", "Parinput Fokus"}, false, 108},
        {8, true, 0, nurErgebnis, false, 77},
        {9, false, 0, ergebnisUndEingabe, false, 33},
        {9, true, 0, nurErgebnis, false, 77},
        {10, false, 0, calcIn, false, 33},
        {10, true, 0, nurErgebnis, false, 77},
        {11, false, 0, ergebnisUndEingabe, false, 111},
        {12, false, 0, {}, true, 112},
        {12, true, 0, {}, true, 77},
        {13, false, 0, ergebnisUndEingabe, false, 113},
        {14, false, 0, ergebnisUndEingabe, false, 114},
        {22, true, 0, nurErgebnis, false, 77},
        {24, false, 0, ergebnisUndEingabe, false, 124},
    };
    for (const auto& f : faelle) {
        // A start changes both values, so without this a row would see what the row before left
        // and a batch row could not expect 77.
        Vorher();
        zustand.ereignisse.clear();
        kurven.ereignisse.clear();
        Modell.BerechnungsModus = f.situation;
        Modell.HLVTyp = f.hlv;
        Daten.StapelModus = f.stapel;
        // A batch runs over rows.
        test::SetzePunkte(f.stapel ? std::vector<Messpunkt>{test::Punkt(300, 100)} : std::vector<Messpunkt>{});

        StartTpVorgabe();

        const std::string fall = std::to_string(f.situation) + (f.stapel ? " Stapel" : " direkt");
        EXPECT_EQ(zustand.ereignisse, f.fenster) << fall;
        EXPECT_EQ(kurven.ereignisse, f.prozess ? Liste{"ProzessLinien"} : Liste{}) << fall;
        EXPECT_EQ(Eingabe.EingabeArt, f.eingabeArt) << fall;
        EXPECT_EQ(Modell.BerechnungsModus, f.situation) << fall;
        // A direct start of situation 10 is left out of this check; its batch start has to clear
        // the flag like the other rows.
        if (f.situation != 10 || f.stapel) {
            EXPECT_FALSE(Eingabe.VorgabeGleichgewicht) << fall;
        }
    }
    EXPECT_TRUE(svc.msg.shown.empty());
    EXPECT_TRUE(zustand.aufrufe.empty());  // nothing is calculated here
}

TEST_F(StartTp, SituationZeroIsSituationOne) {
    // The mode is rewritten before the input kind is derived from it, hence 101 and not 100.
    Modell.BerechnungsModus = 0;
    StartTpVorgabe();
    EXPECT_EQ(Modell.BerechnungsModus, 1);
    EXPECT_EQ(Eingabe.EingabeArt, 101);
    EXPECT_EQ(zustand.ereignisse, (Liste{"Zeigen", "Parinput"}));
}

TEST_F(StartTp, TheLiquidDensitySituationNeedsACubicEquation) {
    for (bool stapel : {false, true}) {
        // The refusal sets the mode back to 0, so it has to be set again for the second pass.
        // EingabeArt is not reset between the passes, because a refused start leaves it at 77.
        Modell.BerechnungsModus = 2;
        Modell.NurVPhase = true;
        Daten.StapelModus = stapel;
        StartTpVorgabe();
        ASSERT_EQ(svc.msg.shown.size(), 1u);
        EXPECT_EQ(svc.msg.shown[0].text, "nur möglich mit einer kubischen EOS");
        EXPECT_EQ(svc.msg.shown[0].title, "Ausführung nicht möglich");
        EXPECT_EQ(svc.msg.shown[0].style, platform::vbCritical);
        EXPECT_EQ(Modell.BerechnungsModus, 0);
        EXPECT_EQ(Eingabe.EingabeArt, 77);
        EXPECT_TRUE(zustand.ereignisse.empty());
        svc.msg.shown.clear();
    }
}

TEST_F(StartTp, GivenTAndPAskWhetherTheyLieOnTheEquilibrium) {
    struct Fall {
        std::optional<int> antwort;  // nullopt: Enter, the default button
        bool gleichgewicht;
        Liste fenster;
    };
    // With no answer queued the scripted box returns its default button. vbDefaultButton2 makes
    // that "No" in a Yes/No box, so the last row expects the same as the one before it.
    const Fall faelle[] = {
        {platform::vbYes, true, {"CalcIn"}},
        {platform::vbNo, false, {"Zeigen", "Parinput"}},
        {std::nullopt, false, {"Zeigen", "Parinput"}},
    };
    for (const auto& f : faelle) {
        zustand.ereignisse.clear();
        svc.msg.shown.clear();
        if (f.antwort) svc.msg.answers.push_back(*f.antwort);
        // Starts at the opposite of the expected value, so the check below passes only if the
        // answer was written to the flag.
        Eingabe.VorgabeGleichgewicht = !f.gleichgewicht;
        Modell.BerechnungsModus = 3;

        StartTpVorgabe();

        ASSERT_EQ(svc.msg.shown.size(), 1u);
        const auto& m = svc.msg.shown[0];
        EXPECT_EQ(m.text,
                  "Sollen die Vorgabewerte T, p ein V-L-Phasengleichgewicht beschreiben?\n\n"
                  "ACHTUNG: Bei \"Ja\" wird die Existenz einer L-Phase vorausgesetzt\n"
                  "und eine \"PARTIAL-Berechnung\" durchgeführt.");
        EXPECT_EQ(m.title, "T-p-Vorgabe");
        EXPECT_EQ(m.style, platform::vbYesNo + platform::vbExclamation + platform::vbDefaultButton2);
        EXPECT_EQ(Eingabe.VorgabeGleichgewicht, f.gleichgewicht);
        EXPECT_EQ(Eingabe.EingabeArt, 103);
        EXPECT_EQ(zustand.ereignisse, f.fenster);
    }

    // In batch mode nobody is asked.
    svc.msg.shown.clear();
    zustand.ereignisse.clear();
    Daten.StapelModus = true;
    test::SetzePunkte({test::Punkt(300, 100)});
    // Set to true so that the false expected below must come from the start itself: in a batch the
    // equilibrium is not assumed.
    Eingabe.VorgabeGleichgewicht = true;
    StartTpVorgabe();
    EXPECT_TRUE(svc.msg.shown.empty());
    EXPECT_FALSE(Eingabe.VorgabeGleichgewicht);
    EXPECT_EQ(zustand.ereignisse, (Liste{"Zeigen"}));
}

}  // namespace
}  // namespace qirv
