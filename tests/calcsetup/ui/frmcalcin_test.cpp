/*
 * Tests the dialog that chooses between GLOBAL and PARTIAL calculation of the vapour-liquid
 * equilibrium, and with PARTIAL the source of the liquid density and its reference point. The
 * situation, the equation type and the substance data go in through globals before the dialog
 * opens; clicks on the options then write the choice to Modell at once. "Weiter >" leads on to the
 * result window and the input dialog, or back to a diagram, while Esc closes without opening
 * anything. The fakes of the base fixture record these follow-up calls, and real input dialogs are
 * inspected directly.
 */
#include "calcsetup/ui/frmcalcin.h"

#include <QApplication>
#include <QTest>
#include <string>
#include <vector>

#include "calcsetup/globalpartial.h"
#include "calcsetup/starttp.h"
#include "calcsetup/ui/fenster.h"
#include "calcsetup/ui/rechenfenster.h"
#include "calcsetup/ui/steuerelemente.h"
#include "session/kurvendienste.h"
#include "session/programm.h"
#include "support/test_env.h"

namespace qirv {
namespace {

// Adds the substance data that decide what the dialog can propose. Both data helpers change
// AktStoff, so they have to run after the base SetUp has made propane current and before Oeffne.
class GlobalPartialFenster : public test::CalcSetupFenster {
protected:
    // A liquid-density equation valid from 250 K to 400 K: 584.02 kg/m^3 at Tb.
    static void MitDichtegleichung() {
        // Two coefficients make a straight line, rho(T) = 1000 - 1.8 T, so densities can be worked
        // out by hand: 1000 - 1.8 * 231.1 = 584.02.
        auto& g = AktStoff.rhoLGl;
        g.Par[1] = 1000;
        g.Par[2] = -1.8f;
        g.Tkrit = 369.83f;
        g.Tmin = 250;
        g.Tmax = 400;
    }
    static void OhneSiedepunktUndDichtegleichung() {
        // A boiling point of 0 and an emptied equation count as not available; SetzePropan had set
        // Tsiede to 231.1 K.
        AktStoff.Tsiede = 0;
        AktStoff.rhoLGl = {};
    }
    static frmCalcIn& Oeffne(int situation) {
        // Set before the window is fetched, because the dialog picks its texts, its preselected
        // concept and its enabled options from the situation when it opens.
        Modell.BerechnungsModus = situation;
        auto& w = frmCalcIn::Instance();
        w.Show();
        return w;
    }
};

TEST_F(GlobalPartialFenster, WithBoilingPointAndDensityEquationTheProposalIsMadeAtOnce) {
    MitDichtegleichung();
    auto& w = Oeffne(4);
    EXPECT_EQ(w.Caption().toStdString(), "Wahl GLOBAL- oder PARTIAL-Berechnung für Phasengleichgewicht V-L");
    EXPECT_EQ(w.Width(), 8000);
    // 7032 high, grown only by what the explanation at the top needs in the desktop's font.
    EXPECT_EQ(w.Height() - ui::Height(w.GlobalSit), 7032 - 1000);
    // The label may grow beyond 1000 twips with the font but not shrink; the window grows by the
    // same amount, so the difference of the two heights stays at 6032.
    EXPECT_GE(ui::Height(w.GlobalSit), 1000);
    EXPECT_EQ(ui::Width(w.RefRahmen), 7900);
    EXPECT_EQ(ui::Width(w.RefVorschlag), 7700);

    // Cubic equation and GLOBAL concept of the model window: GLOBAL, everything else off.
    EXPECT_TRUE(w.opt_glob[0]->isChecked());
    EXPECT_TRUE(Modell.GlobalBerechnung);
    EXPECT_FALSE(Modell.PartialBenson);
    EXPECT_FALSE(w.optPartialBenson[0]->isEnabled());
    EXPECT_FALSE(w.optPartialBenson[1]->isEnabled());
    EXPECT_TRUE(w.lblRhoLimits->isHidden());
    EXPECT_FALSE(w.RefRahmen->isEnabled());
    EXPECT_EQ(w.GlobalSit->text(), ui::LabelText(CalcInText(CalcInFall::A2)));
    EXPECT_EQ(Eingabe.EingabeArt, EingabeBezugspunkt);

    const auto& r = Modell.RefPunkt;
    EXPECT_EQ(r.T, 231.1f);
    EXPECT_EQ(r.pLV, 101.325f);
    // The tolerance leaves room for the 32-bit storage of -1.8 and of the boiling point.
    EXPECT_NEAR(r.rhoL, 1000 - 1.8 * 231.1, 0.01);
    EXPECT_GT(r.rhoV, 2);  // saturated propane vapour at 1 atm: about 2.4 kg/m^3
    EXPECT_LT(r.rhoV, 3);
    // The count is in bytes of UTF-8: the heading has 55 characters with its line break, and the
    // "ü" takes two bytes, which makes 56.
    EXPECT_EQ(Text(w.RefVorschlag).substr(0, 56), "Vorschlag für Bezugspunkt entsprechend Datensituation:\n");
    EXPECT_NE(Text(w.RefVorschlag).find("(aus Datenbank-Polynom rho(T))"), std::string::npos);
    // The input dialog is loaded hidden with the proposed values.
    ASSERT_TRUE(frmParinput::Loaded());
    auto& e = frmParinput::Instance();
    EXPECT_FALSE(e.Visible());
    EXPECT_EQ(Text(e.par[0]), " 231.1");
    EXPECT_EQ(Text(e.par[2]), FeldText(r.rhoL));
}

// PARTIAL: both liquid-density sources, the range of the equation.
TEST_F(GlobalPartialFenster, PartialOffersBothLiquidDensitySourcesInTheRangeOfTheEquation) {
    MitDichtegleichung();
    auto& w = Oeffne(4);
    // The density sources are disabled under GLOBAL; this click is what enables them. The range
    // text below comes from Tmin = 250 and Tmax = 400 of the equation.
    Klicke(w.opt_glob[1]);
    EXPECT_FALSE(Modell.GlobalBerechnung);
    EXPECT_TRUE(w.opt_glob[1]->isChecked());
    EXPECT_FALSE(w.opt_glob[0]->isChecked());
    EXPECT_TRUE(w.optPartialBenson[0]->isChecked()) << "the concept leaves the density source as it is";
    EXPECT_TRUE(w.Ref_opt[0]->isChecked());
    EXPECT_TRUE(w.optPartialBenson[0]->isEnabled());
    EXPECT_TRUE(w.optPartialBenson[1]->isEnabled());
    EXPECT_TRUE(w.lblRhoLimits->isVisible());
    EXPECT_TRUE(w.lblRhoLimits->isEnabled());
    EXPECT_EQ(Text(w.lblRhoLimits), "gültig im Bereich T/K = 250... 400");
    EXPECT_EQ(w.GlobalSit->text(), ui::LabelText(KonzeptText(true, false)));
    EXPECT_FALSE(w.RefRahmen->isEnabled()) << "the frame waits for the Benson option";
}

// Benson: the reference frame; "Eingabe" only with hand input.
TEST_F(GlobalPartialFenster, BensonOpensTheReferenceFrameWithInputOnlyByHand) {
    MitDichtegleichung();
    auto& w = Oeffne(4);
    // PARTIAL has to come first: under GLOBAL the Benson option is disabled and a click on it
    // would do nothing.
    Klicke(w.opt_glob[1]);
    Klicke(w.optPartialBenson[1]);
    EXPECT_TRUE(Modell.PartialBenson);
    EXPECT_TRUE(w.RefRahmen->isEnabled());
    for (auto* o : w.Ref_opt) EXPECT_TRUE(o->isEnabled());
    EXPECT_TRUE(w.BENSON_HELP->isEnabled());
    EXPECT_FALSE(w.RefInput->isEnabled());
    EXPECT_EQ(Text(w.GlobalSit), "Die L-Dichte wird mit der BENSON-Methode berechnet.");
    // Index 2 is the input by hand. The preselected option 0 left the "Eingabe" button off, and so
    // does option 1.
    Klicke(w.Ref_opt[2]);
    EXPECT_TRUE(w.RefInput->isEnabled());
}

// The reference point typed by hand goes with the dialog: a point not taken
// with the input's own OK is named in the box, one taken is not.
TEST_F(GlobalPartialFenster, ClosingNamesAReferencePointTypedAndNotTaken) {
    // The part that the OK and Esc cases share; just the sentence in front of it tells how the
    // dialog was closed.
    const std::string eingabe =
        "\nDieses Fenster wurde dafür geschlossen:\n\n\"Eingabe: Bezugspunkt\": Es gehört zur Wahl der "
        "Dichtequelle.\n    nicht übernommen: T/K = 300";
    const struct {
        const char* fall;
        bool uebernehmen;      // the input's OK clicked
        bool ok;               // the dialog's OK, else ESC
        std::string hinweis;   // empty: no box
    } faelle[] = {
        {"OK", false, true, "Die Dichtequelle ist gewählt." + eingabe},
        {"ESC", false, false, "Die Wahl der Dichtequelle wurde abgebrochen." + eingabe},
        {"taken, OK", true, true, ""},
    };
    for (const auto& f : faelle) {
        // Names the case in each failure message of this pass, since the cases run through the
        // same assertions.
        SCOPED_TRACE(f.fall);
        MitDichtegleichung();
        auto& w = Oeffne(4);
        Klicke(w.opt_glob[1]);
        Klicke(w.optPartialBenson[1]);
        Klicke(w.Ref_opt[2]);
        Klicke(w.RefInput);
        ASSERT_TRUE(frmParinput::Loaded());
        auto& e = frmParinput::Instance();
        e.par[0]->setFocus();
        e.par[0]->selectAll();
        QTest::keyClick(e.par[0], Qt::Key_Backspace);
        QTest::keyClicks(e.par[0], QStringLiteral("300"));
        // The input's own OK stores the 300 K together with the proposed values in the other
        // boxes, so nothing is left to be named when the dialog closes.
        if (f.uebernehmen) Klicke(e.cmdParameter_OK);
        svc.msg.shown.clear();
        Klicke(f.ok ? w.OK : w.ESC);
        // Picked by title, so that another message raised while closing does not upset the
        // comparison.
        std::vector<std::string> hinweise;
        for (const auto& m : svc.msg.shown)
            if (m.title == "Hinweis") hinweise.push_back(m.text);
        EXPECT_EQ(hinweise, f.hinweis.empty() ? std::vector<std::string>{} : std::vector<std::string>{f.hinweis});
        // "Weiter >" can leave the input dialog open for the direct input. Both windows are
        // unloaded so that the next case begins with freshly loaded ones.
        frmCalcIn::UnloadDefault();
        frmParinput::UnloadDefault();
    }
}

TEST_F(GlobalPartialFenster, TheBensonApproximationKeepsTheProposedVapourDensity) {
    MitDichtegleichung();
    auto& w = Oeffne(4);
    // r refers to the live reference point and follows each click, while rhoV is a copy of the
    // proposal taken before the clicks. Comparing r.rhoV with a second reference would prove
    // nothing.
    const auto& r = Modell.RefPunkt;
    const float rhoV = r.rhoV;
    Klicke(w.opt_glob[1]);
    Klicke(w.optPartialBenson[1]);
    // The detour through the input by hand enables "Eingabe" first, so the check after the next
    // click shows that it is switched off again.
    Klicke(w.Ref_opt[2]);
    Klicke(w.Ref_opt[1]);
    EXPECT_FALSE(w.RefInput->isEnabled());
    EXPECT_EQ(r.rhoV, rhoV);
    EXPECT_EQ(r.pLV, 101.325f);
    // 6 is the equation type set by SetzePropan; it appears in the text as Peng / Robinson, which
    // the next line looks for.
    EXPECT_EQ(w.RefVorschlag->text(), ui::LabelText(BensonNaeherungText(r, 6)));
    EXPECT_NE(Text(w.RefVorschlag).find("(CEOS Peng / Robinson)"), std::string::npos);
}

TEST_F(GlobalPartialFenster, BackToTheDatabaseEquationOrToGlobalTheBensonControlsGoOff) {
    MitDichtegleichung();
    auto& w = Oeffne(4);
    Klicke(w.opt_glob[1]);
    Klicke(w.optPartialBenson[1]);
    // Moves away from the preselected option first, so the frame is switched off from a changed
    // state and not from the one it opened in.
    Klicke(w.Ref_opt[1]);

    // Back to the database equation: the frame is off again.
    Klicke(w.optPartialBenson[0]);
    EXPECT_FALSE(Modell.PartialBenson);
    EXPECT_FALSE(w.RefRahmen->isEnabled());
    EXPECT_EQ(Text(w.GlobalSit), "Die L-Dichte wird mit der Datenbankfunktion rho(L) = Fu(T) berechnet.");

    // GLOBAL again: the partial controls go off.
    Klicke(w.opt_glob[0]);
    EXPECT_TRUE(Modell.GlobalBerechnung);
    EXPECT_FALSE(w.optPartialBenson[1]->isEnabled());
    EXPECT_TRUE(w.lblRhoLimits->isHidden());
}

TEST_F(GlobalPartialFenster, WithoutBoilingPointAndDensityEquationOnlyBensonWithHandInputRemains) {
    OhneSiedepunktUndDichtegleichung();
    auto& w = Oeffne(5);
    EXPECT_EQ(Text(w.RefVorschlag), "Vorschlag für Bezugspunkt entspr. Datensituation:") << "no proposal";
    EXPECT_EQ(Modell.RefPunkt.T, 0);
    Klicke(w.opt_glob[1]);
    EXPECT_FALSE(w.optPartialBenson[0]->isEnabled());
    EXPECT_TRUE(w.optPartialBenson[1]->isEnabled());
    // The range label stays visible but greyed, and tells why the database source cannot be
    // chosen.
    EXPECT_TRUE(w.lblRhoLimits->isVisible());
    EXPECT_FALSE(w.lblRhoLimits->isEnabled());
    EXPECT_EQ(Text(w.lblRhoLimits), "(keine Datenbank-Funktion verfügbar.)");

    // An incomplete reference point does not stop "Weiter >".
    ui::Press(w.OK);
    // T of the reference point is still 0, so the point does not count as defined. The dialog
    // closes all the same and the direct input opens, with 100 + 5 = 105 as its kind.
    EXPECT_FALSE(Modell.RefDefiniert);
    EXPECT_FALSE(frmCalcIn::Loaded());
    EXPECT_EQ(zustand.ereignisse, std::vector<std::string>{"Zeigen"});
    ASSERT_TRUE(frmParinput::Loaded());
    EXPECT_TRUE(frmParinput::Instance().Visible());
    EXPECT_EQ(Eingabe.EingabeArt, 105);
    EXPECT_EQ(frmParinput::Instance().Caption().toStdString(), "Eingabe Direktberechnung");
}

TEST_F(GlobalPartialFenster, TheSituationChoosesTextsAndConcept) {
    struct Fall {
        int situation;
        int eos;
        bool gleichgewicht, globalKonzept;
        int hlv;
        CalcInFall fall;
        bool global, globHilfe, globalWaehlbar;
    };
    // The A texts belong to the cubic type 6, the B texts to types 16 and 0; the digit is 1 where
    // T and p were declared an equilibrium and 2 where not. Situations 6 and 10, and HLVTyp 6 in
    // situation 4, give C. GLOBAL is preselected in the A2 row alone, and just situation 10 locks
    // its option.
    const Fall faelle[] = {
        {3, 6, true, true, 0, CalcInFall::A1, false, true, true},
        {4, 6, false, true, 0, CalcInFall::A2, true, true, true},
        {3, 16, true, true, 0, CalcInFall::B1, false, true, true},
        {5, 0, false, true, 0, CalcInFall::B2, false, true, true},
        {6, 6, false, true, 0, CalcInFall::C, false, false, true},
        {4, 6, false, true, 6, CalcInFall::C, false, false, true},
        {10, 6, false, true, 0, CalcInFall::C, false, false, false},
    };
    for (const auto& f : faelle) {
        // Sets the equation type and NurVPhase together and computes the constants, so it has to
        // come before the dialog opens.
        test::SetzePropan(f.eos);
        Modell.GlobalKonzept = f.globalKonzept;
        Modell.HLVTyp = f.hlv;
        Eingabe.VorgabeGleichgewicht = f.gleichgewicht;
        auto& w = Oeffne(f.situation);
        const std::string fall = std::to_string(f.situation) + " eos " + std::to_string(f.eos);
        EXPECT_EQ(w.GlobalSit->text(), ui::LabelText(CalcInText(f.fall))) << fall;
        EXPECT_EQ(Modell.GlobalBerechnung, f.global) << fall;
        EXPECT_EQ(w.opt_glob[0]->isChecked(), f.global) << fall;
        EXPECT_FALSE(Modell.PartialBenson) << fall;
        EXPECT_TRUE(w.optPartialBenson[0]->isChecked()) << fall;
        EXPECT_EQ(w.GlobHilfe->isVisible(), f.globHilfe) << fall;
        EXPECT_EQ(w.opt_glob[0]->isEnabled(), f.globalWaehlbar) << fall;
        EXPECT_TRUE(w.R1->isVisible()) << fall;
        // The next row needs a newly loaded dialog, because texts and preselection are chosen on
        // opening. The input dialog goes too, as it can be loaded hidden with a proposal.
        frmCalcIn::UnloadDefault();
        frmParinput::UnloadDefault();
    }
}

TEST_F(GlobalPartialFenster, ThePartialConceptOfTheModelWindowShowsOnlyANotice) {
    // With this concept there is nothing to choose, so the options, the frame and the cancel
    // button are hidden and the window shrinks to twice the height of its text.
    Modell.GlobalKonzept = false;
    auto& w = Oeffne(4);
    EXPECT_EQ(w.Caption().toStdString(), "Berechnungs-Situation");
    EXPECT_EQ(Text(w.GlobalSit),
              "Gleichgewichtsberechnung V-L erfolgt mit der aktuellen Dampfdruckgleichung.\n\n"
              "(PARTIAL-Berechnungskonzept)");
    EXPECT_TRUE(w.RefRahmen->isHidden());
    EXPECT_TRUE(w.R1->isHidden());
    EXPECT_TRUE(w.ESC->isHidden());
    EXPECT_EQ(w.Height(), 2 * ui::Height(w.GlobalSit));
    EXPECT_EQ(w.Left(), (ui::ScreenWidthTwips() - 8000) / 2);
    EXPECT_EQ(w.Top(), (ui::ScreenHeightTwips() - w.Height()) / 2);
    EXPECT_EQ(ui::Top(w.GlobalSit), 50);
    // The button starts 1.2 of its widths from the right edge of the 8000 twips, which leaves a
    // gap of 0.2 widths, and 2.5 of its heights above the bottom. Rounding to whole twips has to
    // match the dialog's own.
    EXPECT_EQ(ui::Left(w.OK), static_cast<int>(std::lround(8000 - 1.2 * ui::Width(w.OK))));
    EXPECT_EQ(ui::Top(w.OK), static_cast<int>(std::lround(w.Height() - 2.5 * ui::Height(w.OK))));
    // The key goes to the window itself, not to the button, and still has to act as OK.
    QTest::keyClick(&w, Qt::Key_Return);
    EXPECT_FALSE(frmCalcIn::Loaded());
    EXPECT_FALSE(Modell.GlobalBerechnung);
    EXPECT_FALSE(Modell.PartialBenson);
    EXPECT_EQ(Eingabe.EingabeArt, 104);
}

// Enter presses "Weiter >" also while an option button has the focus, as it
// mostly has in this dialog.
TEST_F(GlobalPartialFenster, EnterOnAnOptionButtonGoesOn) {
    MitDichtegleichung();
    auto& w = Oeffne(4);
    // QApplication::focusWidget() gives no widget until a window of the program is active, so the
    // focus check below would fail without this wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w, test::Frist(5000)));
    Klicke(w.opt_glob[1]);
    w.opt_glob[1]->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), w.opt_glob[1]);
    QTest::keyClick(w.opt_glob[1], Qt::Key_Return);
    EXPECT_FALSE(frmCalcIn::Loaded());
    EXPECT_TRUE(frmParinput::Loaded()) << "the input dialog of the direct input follows";
    EXPECT_EQ(Eingabe.EingabeArt, 104);
}

// Every explanation the dialog shows at the top has all its lines above the
// frame "Berechnungs-Modus", and the buttons stay inside the window.
TEST_F(GlobalPartialFenster, TheExplanationShowsAllItsLinesAboveTheConcept) {
    MitDichtegleichung();
    // Cubic and other equations, with and without a declared equilibrium, and HLVTyp 6 load
    // different explanations of different length.
    struct Fall {
        int situation, EOSTyp, HLVTyp;
        bool gleichgewicht;
    } faelle[] = {{3, 6, 1, true}, {4, 6, 1, false}, {4, 16, 1, false}, {3, 16, 1, true}, {6, 6, 6, false}};
    for (const Fall& f : faelle) {
        test::SetzePropan(f.EOSTyp);
        MitDichtegleichung();
        Modell.GlobalKonzept = true;
        Modell.HLVTyp = f.HLVTyp;
        Eingabe.VorgabeGleichgewicht = f.gleichgewicht;
        auto& w = Oeffne(f.situation);
        // Run after loading and after each click, because a click can swap the explanation.
        // heightForWidth tells what the wrapped text needs at the label's present width; if that
        // exceeds the label's height, lines are cut off. The label must also end above R1, and the
        // OK button above the lower edge less the height of the window frame.
        auto passt = [&](const char* nach) {
            EXPECT_LE(w.GlobalSit->heightForWidth(w.GlobalSit->width()), w.GlobalSit->height())
                << f.situation << " " << nach << ": " << Text(w.GlobalSit);
            EXPECT_LE(ui::Top(w.GlobalSit) + ui::Height(w.GlobalSit), ui::Top(w.R1)) << f.situation << " " << nach;
            EXPECT_LE(ui::Top(w.OK) + ui::Height(w.OK), w.Height() - ui::RahmenHoehe) << f.situation;
        };
        passt("load");
        for (QRadioButton* o : {w.opt_glob[1], w.optPartialBenson[1], w.optPartialBenson[0], w.opt_glob[0]}) {
            // The last click of the loop asks for GLOBAL, which raises a message with type 16; the
            // list is emptied so that messages do not pile up over the clicks.
            svc.msg.shown.clear();
            Klicke(o);
            passt(o->text().toUtf8().constData());
        }
        frmCalcIn::UnloadDefault();
        frmParinput::UnloadDefault();
        // Carries out the deletions that unloading has put off, so that no old window is left when
        // the next row builds its own.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(GlobalPartialFenster, GlobalNeedsACubicEquation) {
    test::SetzePropan(16);
    auto& w = Oeffne(4);
    // The option is not greyed for this equation. The click is answered with the message, and the
    // choice falls back to PARTIAL with its density sources still enabled.
    Klicke(w.opt_glob[0]);
    ASSERT_EQ(svc.msg.shown.size(), 1u);
    EXPECT_EQ(svc.msg.shown[0].text,
              "GLOBAL-Berechnung ist nur mit einer kubischen EOS möglich (=> Fenster \"Modelle\").");
    EXPECT_EQ(svc.msg.shown[0].title, "Ausführung nicht möglich");
    EXPECT_EQ(svc.msg.shown[0].style, platform::vbCritical);
    EXPECT_TRUE(w.opt_glob[1]->isChecked());
    EXPECT_FALSE(Modell.GlobalBerechnung);
    EXPECT_TRUE(w.optPartialBenson[1]->isEnabled());
}

TEST_F(GlobalPartialFenster, WeiterOpensTheNextWindowsBySituationAndMode) {
    struct Fall {
        int situation;
        bool stapel;
        std::vector<std::string> ereignisse;
        bool eingabe;
        int eingabeArt;
    };
    // A direct start ends in the visible input dialog, with kind 100 + 4 = 104 or the one for
    // situation 10. In a batch no input follows, and the kind remains the one the dialog set for
    // its reference point when it opened. Situation 10 does not ask for the result window in
    // either mode.
    const Fall faelle[] = {
        {4, false, {"Zeigen"}, true, 104},
        {10, false, {}, true, EingabeBehaelter},
        {4, true, {"Zeigen"}, false, EingabeBezugspunkt},
        {10, true, {}, false, EingabeBezugspunkt},
    };
    for (const auto& f : faelle) {
        // Emptied per row because the lists are compared whole. The curve log is left to collect
        // over all rows, and the check after the loop covers them together.
        zustand.ereignisse.clear();
        Daten.StapelModus = f.stapel;
        auto& w = Oeffne(f.situation);
        ui::Press(w.OK);
        EXPECT_EQ(zustand.ereignisse, f.ereignisse) << f.situation << " " << f.stapel;
        EXPECT_EQ(frmParinput::Loaded(), f.eingabe) << f.situation << " " << f.stapel;
        EXPECT_EQ(Eingabe.EingabeArt, f.eingabeArt) << f.situation << " " << f.stapel;
        if (f.eingabe) {
            EXPECT_TRUE(frmParinput::Instance().Visible());
        }
        frmParinput::UnloadDefault();
    }
    EXPECT_TRUE(kurven.ereignisse.empty());
}

TEST_F(GlobalPartialFenster, WeiterDrawsTheDiagramOnlyWhenTheDiagramPathOpenedTheDialog) {
    // The follow-up calls have to reach the real windows here, as the test presses the buttons of
    // the dialog that they open.
    InstalliereRechenFenster();
    // HLVTyp 6 together with situation 6 is the combination that sends StartTpVorgabe through this
    // dialog and not straight to the result window.
    Modell.HLVTyp = 6;
    Modell.BerechnungsModus = 6;

    // The diagram path: "Weiter >" hands the heat-of-vaporisation request back.
    Diagramm2D.DiagrammTyp = DiagrammTypVerdampfungsenthalpie;
    ZeigeCalcInFuerDiagramm();
    ASSERT_TRUE(frmCalcIn::Loaded());
    ui::Press(frmCalcIn::Instance().OK);
    EXPECT_EQ(kurven.ereignisse, std::vector<std::string>{"Graf2D 13"});
    // On the diagram path the request goes back to the curve service in place of the calculation
    // windows, so neither the result window nor the input dialog may open.
    EXPECT_TRUE(zustand.ereignisse.empty());
    EXPECT_FALSE(frmParinput::Loaded());
    EXPECT_FALSE(frmCalcIn::Loaded());

    // A later calculation through the same dialog, the request still code 13:
    // the calculation windows open, the diagram is not drawn again.
    kurven.ereignisse.clear();
    StartTpVorgabe();
    ASSERT_TRUE(frmCalcIn::Loaded());
    ui::Press(frmCalcIn::Instance().OK);
    EXPECT_TRUE(kurven.ereignisse.empty());
    EXPECT_EQ(zustand.ereignisse, std::vector<std::string>{"Zeigen"});
    ASSERT_TRUE(frmParinput::Loaded());
    // The kind follows the situation again, which shows that this pass took the calculation path
    // to its end.
    EXPECT_EQ(Eingabe.EingabeArt, EingabeDirekt + 6);
    frmParinput::UnloadDefault();

    // A diagram dialog given up with Esc leaves nothing behind for the next one.
    ZeigeCalcInFuerDiagramm();
    ui::Press(frmCalcIn::Instance().ESC);
    // DiagrammTyp still holds the diagram request, so an empty curve log after this "Weiter >"
    // shows that Esc has dropped the mark of the diagram path.
    Modell.BerechnungsModus = 4;
    frmCalcIn::Instance().Show();
    ui::Press(frmCalcIn::Instance().OK);
    EXPECT_TRUE(kurven.ereignisse.empty());
}

TEST_F(GlobalPartialFenster, HandInputOfTheReferencePoint) {
    MitDichtegleichung();
    auto& w = Oeffne(4);
    Klicke(w.opt_glob[1]);
    Klicke(w.optPartialBenson[1]);
    Klicke(w.Ref_opt[2]);
    Klicke(w.RefInput);
    auto& e = frmParinput::Instance();
    ASSERT_TRUE(e.Visible());
    EXPECT_EQ(e.Caption().toStdString(), "Eingabe: Bezugspunkt");
    EXPECT_EQ(Text(e.cmdParameter_OK), "OK");
    Tippe(e.par[0], "240");
    Tippe(e.par[1], "150");
    Tippe(e.par[2], "570");
    // The minus sign can be typed, so the check has to happen on OK. One negative density refuses
    // the whole set: the good 240 K must not arrive in the reference point either.
    Tippe(e.par[3], "-3.5");
    Klicke(e.cmdParameter_OK);
    ASSERT_EQ(svc.msg.shown.size(), 1u);
    EXPECT_EQ(svc.msg.shown[0].text, "keine gültige Eingabe");
    EXPECT_EQ(Modell.RefPunkt.T, 231.1f) << "nothing stored";
    Tippe(e.par[3], "3,5");
    EXPECT_EQ(Text(e.par[3]), "3.5") << "the comma is typed as a point";
    Klicke(e.cmdParameter_OK);
    EXPECT_FALSE(frmParinput::Loaded());
    const auto& r = Modell.RefPunkt;
    EXPECT_EQ(r.T, 240);
    EXPECT_EQ(r.pLV, 150);
    EXPECT_EQ(r.rhoL, 570);
    EXPECT_EQ(r.rhoV, 3.5f);
    EXPECT_TRUE(zustand.aufrufe.empty()) << "the reference point calculates nothing";
    // Closing with "Weiter >" marks the point as defined because it is now complete; with T still
    // at 0 the flag stayed false.
    ui::Press(w.OK);
    EXPECT_TRUE(Modell.RefDefiniert);
}

TEST_F(GlobalPartialFenster, CancelKeepsWhatTheOptionsSetAndClosesBothDialogs) {
    Modell.GlobalKonzept = true;
    auto& w = Oeffne(3);  // not declared as equilibrium: GLOBAL proposed
    // The options write to Modell when they are clicked, and Esc does not roll that back; the last
    // click counts, so GlobalBerechnung is true at the end.
    Klicke(w.opt_glob[1]);
    Klicke(w.opt_glob[0]);
    // An unusual position, so that finding it in FensterPos shows that closing by Esc saves it
    // too.
    const TwipsPos pos{1234, 567};
    w.SetPosition(pos);
    QTest::keyClick(&w, Qt::Key_Escape);
    EXPECT_FALSE(frmCalcIn::Loaded());
    EXPECT_FALSE(frmParinput::Loaded());
    EXPECT_TRUE(Modell.GlobalBerechnung);
    EXPECT_TRUE(zustand.ereignisse.empty());
    EXPECT_EQ(FensterPos.PosCalcIn.Left, 1234);
    EXPECT_EQ(FensterPos.PosCalcIn.Top, 567);
}

TEST_F(GlobalPartialFenster, HelpButtons) {
    auto& w = Oeffne(4);
    ui::Press(w.GlobHilfe);
    ui::Press(w.BENSON_HELP);
    ASSERT_EQ(svc.help.topics.size(), 2u);
    EXPECT_EQ(svc.help.topics[0].contextId, 3060);
    EXPECT_EQ(svc.help.topics[1].contextId, 3100);
    EXPECT_EQ(svc.help.topics[0].helpFile, Prog.ProgrammVerzeichnis + "/QIRV_50.chm");
    // F1 asks for the topic of the control that has the focus.
    w.opt_glob[1]->setFocus();
    // The list of topics is not emptied, so the F1 request becomes its third entry, index 2.
    QTest::keyClick(w.opt_glob[1], Qt::Key_F1);
    ASSERT_EQ(svc.help.topics.size(), 3u);
    EXPECT_EQ(svc.help.topics[2].contextId, 3080);
}

}  // namespace
}  // namespace qirv
