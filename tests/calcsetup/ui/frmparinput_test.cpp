/*
 * Drives the parameter dialog frmParinput with keystrokes, clicks and pasted text, and checks what
 * it shows, what it writes to the global state and which calculations it starts. The dialog takes
 * its layout from Modell.BerechnungsModus and Eingabe.EingabeArt, so a test sets these and the
 * substance data first and only then asks for the instance. Typed text goes from the four par
 * fields through the confirm button into the input slot, the vessel values or the reference point.
 * Calculation runs land in zustand and message boxes in svc.msg. Loops over several cases unload
 * the dialog after each round, so that the next one is built from fresh state.
 */
#include "calcsetup/ui/frmparinput.h"

#include "calcsetup/ui/bilder.h"
#include "calcsetup/ui/fenster.h"
#include "session/programm.h"
#include "session/sitzung.h"
#include "support/dienste_fake.h"
#include "platform/ui/qtservices.h"
#include "support/test_env.h"

#include <QApplication>
#include <QKeySequence>
#include <algorithm>

namespace qirv {
namespace {

// Stands in for the result window, which the dialog's close button unloads.
class Ergebnisfenster : public ui::DefaultForm<Ergebnisfenster> {
public:
    // Closing the dialog reaches the result window by this text, the same key the close test
    // passes to platform::IsFormLoaded. A different spelling here would leave that test without a
    // window to unload.
    static constexpr const char* Name = "frmQCalcOut";
    static constexpr ui::FormKind Kind = ui::FormKind::MdiChild;
};

// Opens the dialog in one of its kinds and reads its layout. The helpers write global state before
// they create the form, because caption, fields and sizes depend on it.
class EingabeFenster : public test::CalcSetupFenster {
protected:
    // The result window goes before the base class cleans up, also when a test stopped early at a
    // failed ASSERT. Most tests never create it, so the unload has to cope with a form that is not
    // loaded.
    void TearDown() override {
        Ergebnisfenster::UnloadDefault();
        CalcSetupFenster::TearDown();
    }
    // For direct input the kind carries the situation too: situation 8 gives EingabeArt =
    // EingabeDirekt + 8. Both globals must be set before Instance(), and a dialog still loaded
    // from an earlier round must be unloaded first.
    static frmParinput& Direkt(int situation) {
        Modell.BerechnungsModus = situation;
        Eingabe.EingabeArt = EingabeDirekt + situation;
        auto& w = frmParinput::Instance();
        w.Show();
        return w;
    }
    // Unlike direct input, the vessel has one EingabeArt for all situations. Whether it is 9 or 10
    // shows only in BerechnungsModus.
    static frmParinput& Behaelter(int situation = 9) {
        Modell.BerechnungsModus = situation;
        Eingabe.EingabeArt = EingabeBehaelter;
        auto& w = frmParinput::Instance();
        w.Show();
        return w;
    }
    // isHidden() reports a field's own hide flag, not whether it is on the screen. The result is
    // therefore also right for a dialog that has been created but not shown, as in the reference
    // point test.
    static std::vector<int> SichtbareFelder(const frmParinput& w) {
        std::vector<int> f;
        for (int i = 0; i < 4; ++i)
            if (!w.par[i]->isHidden()) f.push_back(i);
        return f;
    }
};

// The slot stores a density, while the field shows a molar volume as long as RhoVWahl is -1. With
// a molar mass of 44 and a factor of 1, density 2 shows as 44 / 2 = 22, and typing 11 stores 44 /
// 11 = 4.
TEST_F(EingabeFenster, AMolarVolumeStandsForTheDensityOfTheSlot) {
    AktStoff.Molmasse = 44;
    Einheit.EinheitenModus = 0;
    Einheit.VolFaktor = 1;
    Option.RhoVWahl = -1;
    Daten.Datenpunkt[0].rhoV = 2;
    Daten.Datenpunkt[0].T = 300;
    auto& w = Direkt(1);
    EXPECT_EQ(SichtbareFelder(w), (std::vector<int>{0, 2}));
    EXPECT_TRUE(w.fraRhoVInput->isVisible());
    EXPECT_TRUE(w.optRhoV[1]->isChecked());
    EXPECT_EQ(Text(w.par[0]), " 300");
    EXPECT_EQ(Text(w.par[2]), " 22");
    EXPECT_EQ(Text(w.Bz[2]), " V/m^3/kmol = ");
    EXPECT_EQ(w.par[2]->toolTip().toStdString(), " Eingabe molares Volumen, vgl. Optionen ");
    EXPECT_EQ(w.optRhoV[1]->toolTip().toStdString(), " Eingabe mol. Volumen, vgl. \"Optionen\" ");
    EXPECT_EQ(w.optRhoV[0]->toolTip().toStdString(), " Eingabe Dichte kg/m^3");

    Tippe(w.par[2], "11");
    EXPECT_FLOAT_EQ(Daten.Datenpunkt[0].rhoV, 4) << "typing a volume sets the density at once";

    // Back to the density: the field shows it, the tool tips go.
    Klicke(w.optRhoV[0]);
    // The click changes only how the value is shown: RhoVWahl goes from -1 to 0 and the field
    // turns from 11 to the stored density 4. From here on typed text is taken as the density
    // itself.
    EXPECT_EQ(Option.RhoVWahl, 0);
    EXPECT_EQ(Text(w.par[2]), " 4");
    EXPECT_EQ(Text(w.Bz[2]), " rho/kg/m^3 = ");
    EXPECT_TRUE(w.par[2]->toolTip().isEmpty());
    Tippe(w.par[2], "5");
    EXPECT_FLOAT_EQ(Daten.Datenpunkt[0].rhoV, 5);
    // A pasted text that is no number sets no density (it set 0, or its leading part).
    ui::SetText(w.par[2], "5,5x");
    EXPECT_FLOAT_EQ(Daten.Datenpunkt[0].rhoV, 5);
    // A number has to stand in the field again before confirming, since a text that is not a
    // number would be refused with a box and no calculation would follow.
    ui::SetText(w.par[2], "5");

    // Confirming calculates with the slot and leaves the dialog open.
    ui::Press(w.cmdParameter_OK);
    ASSERT_EQ(zustand.aufrufe.size(), 1u);
    EXPECT_EQ(zustand.aufrufe[0].BerechnungsModus, 1);
    EXPECT_DOUBLE_EQ(zustand.aufrufe[0].Direkteingabe.T, 300);
    EXPECT_FLOAT_EQ(zustand.aufrufe[0].Direkteingabe.rhoV, 5);
    // The order counts: IsoCalc is switched off before the batch runs, and the result is shown
    // before the focus moves. The vessel kind has no "Fokus" entry, because there the focus stays
    // in the dialog.
    EXPECT_EQ(zustand.ereignisse, (std::vector<std::string>{"IsoCalc aus", "CalcBatch 1", "Zeigen", "Fokus"}));
    EXPECT_TRUE(frmParinput::Loaded());
}

TEST_F(EingabeFenster, VolumeLabelsOfTheOtherUnitModes) {
    AktStoff.Molmasse = 44;
    Option.RhoVWahl = -1;
    Daten.Datenpunkt[0].rhoV = 4;
    struct Fall {
        int modus;
        double faktor;
        const char* label;
        const char* text;
    };
    // The molar volume is 44 / 4 = 11, and VolFaktor scales it to the unit of the mode: 11 * (1 /
    // 44) = .25 and 11 * (1 / 0.2) = 55. The stored density must still be 4 afterwards, so opening
    // the dialog may not write a rounded value back.
    for (const Fall& f : {Fall{1, 1.0 / 44, "  V/m^3/kg  = ", " .25"}, Fall{2, 1 / 0.2, "  V/(m^3/m^3)= ", " 55"}}) {
        Einheit.EinheitenModus = f.modus;
        Einheit.VolFaktor = f.faktor;
        auto& w = Direkt(13);
        EXPECT_EQ(Text(w.Bz[2]), f.label) << f.modus;
        EXPECT_EQ(Text(w.par[2]), f.text) << f.modus;
        EXPECT_TRUE(w.optRhoV[1]->toolTip().isEmpty()) << f.modus;
        EXPECT_FLOAT_EQ(Daten.Datenpunkt[0].rhoV, 4) << f.modus;
        frmParinput::UnloadDefault();
    }
}

// Situations that show field 2 also show the density or volume frame, which makes the dialog 1000
// units taller. Field 1 then sits at 1240 + 360 = 1600 instead of 600, and the buttons at 3850 -
// 1150 = 2700 instead of 1700.
TEST_F(EingabeFenster, LayoutPerSituation) {
    struct Fall {
        int situation;
        std::vector<int> felder;
        int hoehe;
        bool rahmen;
    };
    const Fall faelle[] = {
        {1, {0, 2}, 3850, true},  {2, {0, 3}, 2850, false},   {3, {0, 1}, 2850, false}, {8, {0, 1}, 2850, false},
        {4, {0}, 2850, false},    {5, {1}, 2850, false},      {13, {1, 2}, 3850, true}, {20, {0}, 2850, false},
    };
    for (const auto& f : faelle) {
        auto& w = Direkt(f.situation);
        EXPECT_EQ(w.Caption().toStdString(), "Eingabe Direktberechnung");
        EXPECT_EQ(SichtbareFelder(w), f.felder) << f.situation;
        EXPECT_EQ(w.Height(), f.hoehe) << f.situation;
        EXPECT_EQ(w.fraRhoVInput->isVisible(), f.rahmen) << f.situation;
        EXPECT_TRUE(w.fram_n->isHidden());
        EXPECT_TRUE(w.Picture1->isHidden());
        EXPECT_EQ(ui::Top(w.par[1]), (f.hoehe == 3850 ? 1240 : 240) + 360) << f.situation;
        EXPECT_EQ(ui::Top(w.cmdParameter_OK), f.hoehe - 1150) << f.situation;
        EXPECT_EQ(ui::Top(w.cmdClose), f.hoehe - 1150) << f.situation;
        EXPECT_EQ(Text(w.cmdParameter_OK), "&Berechnen");
        // Without this the next Direkt() would get the form that is already laid out for the
        // previous situation.
        frmParinput::UnloadDefault();
    }
    // The liquid-density field keeps the label of its design.
    EXPECT_EQ(Text(Direkt(2).Bz[3]), "rho(V)ref =");
}

// Enter moves on to the next visible field; in the last one it calculates, as
// "Berechnen" does.
TEST_F(EingabeFenster, EnterMovesToTheNextVisibleFieldAndInTheLastOneCalculates) {
    // The molar mass is needed by the vessel case, where field 2 follows field 1: typing 300 there
    // gives 300 / 20 = 15 in the read-only field. That is why the typing loop can skip it.
    AktStoff.Molmasse = 20;
    struct Fall {
        int art, situation;
        std::vector<int> felder;  // the visible fields in the order Enter takes
        const char* rechnung;
    } faelle[] = {
        {EingabeDirekt + 1, 1, {0, 2}, "CalcBatch 1"},
        {EingabeDirekt + 8, 8, {0, 1}, "CalcBatch 8"},
        {EingabeBehaelter, 9, {0, 1, 2, 3}, "CalcBatch 9"},
    };
    for (const Fall& f : faelle) {
        zustand.ereignisse.clear();
        Modell.BerechnungsModus = f.situation;
        Eingabe.EingabeArt = f.art;
        auto& w = frmParinput::Instance();
        w.Show();
        for (int feld : f.felder)
            if (!w.par[feld]->isReadOnly()) Tippe(w.par[feld], "300");
        // Walks all neighbouring pairs, for {0, 2} just the step from 0 to 2. In the vessel the
        // read-only field 2 is still a stop on the way, because Enter goes by visibility and not
        // by whether a field can be edited.
        for (size_t k = 0; k + 1 < f.felder.size(); ++k) {
            w.par[f.felder[k]]->setFocus();
            QTest::keyClick(w.par[f.felder[k]], Qt::Key_Return);
            // The window's own focusWidget() remembers the child that last took the focus, even if
            // the window is not the active one. The check does not depend on the window manager.
            EXPECT_EQ(w.focusWidget(), w.par[f.felder[k + 1]]) << f.situation;
        }
        // Checked before Enter is pressed in the last field. Together with the count of 1 below it
        // shows that the calculation comes from that key alone and runs once.
        EXPECT_EQ(std::count(zustand.ereignisse.begin(), zustand.ereignisse.end(), f.rechnung), 0) << f.situation;
        QTest::keyClick(w.par[f.felder.back()], Qt::Key_Return);
        EXPECT_EQ(std::count(zustand.ereignisse.begin(), zustand.ereignisse.end(), f.rechnung), 1) << f.situation;
        EXPECT_TRUE(svc.msg.shown.empty());
        frmParinput::UnloadDefault();
        // Objects passed to deleteLater() are destroyed only when such events are delivered, and
        // no event loop runs between the rounds. Sending them here keeps remains of one dialog out
        // of the next.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The dialog opens with the focus in the first field that holds nothing yet,
// its text selected: digits typed at once replace it.
TEST_F(EingabeFenster, TheFirstFocusIsInTheFirstEmptyField) {
    struct Fall {
        int situation;
        double T;
        float rhoV;
        int feld;
    } faelle[] = {
        {1, 0, 0, 0},    // nothing given yet
        {1, 300, 0, 2},  // T kept from the last calculation
        {1, 300, 2, 0},  // everything given: the first field
        {5, 300, 0, 1},  // p alone: T is hidden
    };
    // The pressure is 0 in every round, so in situation 5, where only field 1 is visible, that
    // field counts as empty although T is 300. Empty fields that are hidden must not attract the
    // focus.
    for (const Fall& f : faelle) {
        Daten.Datenpunkt[0].T = f.T;
        Daten.Datenpunkt[0].p = 0;
        Daten.Datenpunkt[0].rhoV = f.rhoV;
        auto& w = Direkt(f.situation);
        // QApplication::focusWidget() gives null as long as no window of the program is active, so
        // the test has to wait for activation before it reads the focus.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w, test::Frist(5000)));
        QCoreApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), w.par[f.feld]) << f.situation << " " << f.T << " " << f.rhoV;
        // The keys go to whatever holds the focus. Only a selected text is replaced: without the
        // selection a field showing " 300" would keep its old digits next to the 42.
        QTest::keyClicks(QApplication::focusWidget(), "42");
        EXPECT_EQ(Text(w.par[f.feld]), "42");
        frmParinput::UnloadDefault();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Alt and a letter press one button each; "Berechnen" keeps its B.
TEST_F(EingabeFenster, EachButtonHasItsOwnMnemonic) {
    // Each kind shows its own set of buttons, so clashes are looked for per kind. The letter B is
    // demanded only of the two kinds whose confirm button calculates.
    for (auto [art, situation] : {std::pair{EingabeDirekt + 1, 1}, {EingabeBehaelter, 9}, {EingabeBezugspunkt, 4}}) {
        Modell.BerechnungsModus = situation;
        Eingabe.EingabeArt = art;
        auto& w = frmParinput::Instance();
        w.Show();
        std::vector<QKeySequence> tasten;
        for (const QAbstractButton* b : w.findChildren<QAbstractButton*>()) {
            if (!b->isVisibleTo(&w)) continue;
            const QKeySequence t = QKeySequence::mnemonic(b->text());
            if (t.isEmpty()) continue;
            // Counted before the key is added, so the second button with the same letter is the
            // one reported. Hidden buttons and texts without an ampersand were skipped above and
            // cannot clash.
            EXPECT_EQ(std::count(tasten.begin(), tasten.end(), t), 0) << Text(b);
            tasten.push_back(t);
        }
        if (art != EingabeBezugspunkt) {
            EXPECT_EQ(QKeySequence::mnemonic(w.cmdParameter_OK->text()), QKeySequence(Qt::ALT | Qt::Key_B));
        }
        EXPECT_FALSE(QKeySequence::mnemonic(w.cmdClose->text()).isEmpty());
        EXPECT_EQ(w.cmdClose->text().remove(QLatin1Char('&')).toStdString(), "Berechnung beenden <Esc>");
        frmParinput::UnloadDefault();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The filter drops a, +, the blank and x, turns the comma into a point and lets e and - pass, so
// "a1+2 ,5e-3x" becomes "12.5e-3". After Backspace the Left key puts the cursor before the minus
// sign, and the 7 lands there: "12.5e7-".
TEST_F(EingabeFenster, TheKeyFilterOfNumberFields) {
    auto& w = Direkt(4);
    Tippe(w.par[0], "a1+2 ,5e-3x");
    EXPECT_EQ(Text(w.par[0]), "12.5e-3");
    QTest::keyClick(w.par[0], Qt::Key_Backspace);
    EXPECT_EQ(Text(w.par[0]), "12.5e-");
    QTest::keyClick(w.par[0], Qt::Key_Left);  // keys without a character pass
    QTest::keyClick(w.par[0], '7');
    EXPECT_EQ(Text(w.par[0]), "12.5e7-");
}

// Only the sum (direct input) or the product (reference point, vessel) of the
// fields was tested, so negative values passed.
TEST_F(EingabeFenster, InvalidInputIsRefusedAndNothingIsCalculated) {
    // The position in texte is the index of the field, and texts for hidden or read-only fields
    // are skipped. The rows cover sums and products that look valid: 300 + -5 is 295, and -2 * -10
    // * 300 is 6000, yet both are refused.
    struct Fall {
        int art, situation;
        std::vector<std::string> texte;
    };
    const Fall faelle[] = {
        {EingabeDirekt + 8, 8, {"300", "-5"}},           // one positive among negative ones
        {EingabeDirekt + 8, 8, {"-300", "-5"}},
        {EingabeDirekt + 8, 8, {"300", "0"}},
        {EingabeDirekt + 1, 1, {"300", "", "1e39"}},      // beyond 32 bits
        {EingabeDirekt + 5, 5, {"", "0"}},
        {EingabeBehaelter, 9, {"-2", "-10", "", "300"}},  // product positive
        {EingabeBehaelter, 9, {"2", "10", "", "0"}},
        {EingabeBezugspunkt, 4, {"231", "101.3", "580", "0"}},
        {EingabeBezugspunkt, 4, {"-231", "-101.3", "580", "2"}},
    };
    for (const auto& f : faelle) {
        svc.msg.shown.clear();
        Modell.BerechnungsModus = f.situation;
        Eingabe.EingabeArt = f.art;
        // Reset in each round so that the check for T == 0 below proves this refusal wrote
        // nothing, whatever an earlier round did.
        Modell.RefPunkt = {};
        auto& w = frmParinput::Instance();
        w.Show();
        for (size_t i = 0; i < f.texte.size(); ++i)
            if (!w.par[i]->isHidden() && !w.par[i]->isReadOnly()) Tippe(w.par[i], QString::fromStdString(f.texte[i]));
        Klicke(w.cmdParameter_OK);
        ASSERT_EQ(svc.msg.shown.size(), 1u) << f.art << " " << f.texte[0];
        EXPECT_EQ(svc.msg.shown[0].text, "keine gültige Eingabe");
        EXPECT_EQ(svc.msg.shown[0].title, "Ausführung nicht möglich");
        EXPECT_EQ(svc.msg.shown[0].style, platform::vbCritical);
        EXPECT_TRUE(frmParinput::Loaded()) << "the dialog stays open";
        EXPECT_EQ(Modell.RefPunkt.T, 0);
        EXPECT_EQ(Eingabe.BehaelterV, 0);
        frmParinput::UnloadDefault();
    }
    // zustand is not cleared inside the loop, so these two checks sum up all nine cases: no
    // calculation at all, and IsoCalc switched on again in three of them.
    EXPECT_TRUE(zustand.aufrufe.empty());
    EXPECT_EQ(std::count(zustand.ereignisse.begin(), zustand.ereignisse.end(), "IsoCalc an"), 3);
}

// "T, p => H, U, S, ...": "300,5" and "1,5" pasted with Ctrl+V are 300.5 K and
// 1.5 kPa (the key filter never sees a paste; the leading parts 300 and 1 were
// computed without a word). A text that is not wholly a number, or an empty
// field, is named with its field in a box, keeps the keyboard, and nothing is
// computed or written into the state.
TEST_F(EingabeFenster, PastedNumbersAreReadWholeAndATextThatIsNoNumberIsNamed) {
    struct Fall {
        const char *T, *p;
        const char* meldung;  // "" computed
    } faelle[] = {
        {"300,5", "1,5", ""},
        {" 300.5 ", "1,5E0", ""},
        {"300,5", "12abc", "\"12abc\" im Feld \"p/kPa\" ist keine Zahl."},
        {"300,5x", "1,5", "\"300,5x\" im Feld \"T/K\" ist keine Zahl."},
        {"300.000,5", "1,5", "\"300.000,5\" im Feld \"T/K\" ist keine Zahl."},
        {"300,5", "", "Das Feld \"p/kPa\" ist leer: es braucht eine Zahl."},
    };
    platform::QtClipboard ablage;  // the program's own clipboard service: the desktop's clipboard
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.T) + " / " + f.p);
        svc.msg.shown.clear();
        zustand.aufrufe.clear();
        // The start values 250 and 100 differ from each pasted number. If a refused input wrote
        // even one of its two fields, the checks for "nothing written" would see it.
        Daten.Datenpunkt[0].T = 250;
        Daten.Datenpunkt[0].p = 100;
        auto& w = Direkt(8);
        for (int i : {0, 1}) {
            const char* text = i == 0 ? f.T : f.p;
            // The field is emptied first because a paste is inserted at the cursor. For the empty
            // case the paste adds nothing and the field stays empty, which leads to the message
            // about the missing number.
            Tippe(w.par[i], "");
            ablage.SetText(text);
            QTest::keyClick(w.par[i], Qt::Key_V, Qt::ControlModifier);
            // The text must arrive unchanged, comma included. Turning "300,5" into 300.5 is then
            // the work of the confirm step and not of the key filter.
            ASSERT_EQ(Text(w.par[i]), text);
        }
        Klicke(w.cmdParameter_OK);
        if (!*f.meldung) {
            EXPECT_TRUE(svc.msg.shown.empty());
            ASSERT_EQ(zustand.aufrufe.size(), 1u);
            EXPECT_EQ(zustand.aufrufe[0].BerechnungsModus, 8);
            EXPECT_DOUBLE_EQ(zustand.aufrufe[0].Direkteingabe.T, 300.5);
            EXPECT_DOUBLE_EQ(zustand.aufrufe[0].Direkteingabe.p, 1.5);
        } else {
            ASSERT_EQ(svc.msg.shown.size(), 1u);
            EXPECT_EQ(svc.msg.shown[0].text, f.meldung);
            EXPECT_EQ(svc.msg.shown[0].title, "EINGABE-FEHLER");
            EXPECT_EQ(svc.msg.shown[0].style, platform::vbCritical);
            EXPECT_TRUE(zustand.aufrufe.empty()) << "nothing computed";
            EXPECT_EQ(Daten.Datenpunkt[0].T, 250) << "nothing written";
            EXPECT_EQ(Daten.Datenpunkt[0].p, 100);
            EXPECT_TRUE(frmParinput::Loaded());
            // Each message names one field by its label, so the expected focus can be read from
            // it: "T/K" means field 0, otherwise it is "p/kPa" in field 1.
            const bool tFalsch = std::string(f.meldung).find("T/K") != std::string::npos;
            EXPECT_EQ(w.focusWidget(), w.par[tFalsch ? 0 : 1]) << "the field named has the keyboard";
        }
        frmParinput::UnloadDefault();
    }
}

// The vessel and the reference point read their fields alike; the typed
// quantity of the vessel is followed by the other only while it is a number.
TEST_F(EingabeFenster, TheVesselAndTheReferencePointNameATextThatIsNoNumber) {
    AktStoff.Molmasse = 20;
    auto& b = Behaelter();
    // With a molar mass of 20, a mass of 10 gives the amount 10 / 20 = .5. This value must survive
    // the pasted "10kg", since a text that is no number does not update the other field.
    Tippe(b.par[0], "2,5");
    Tippe(b.par[1], "10");
    EXPECT_EQ(Text(b.par[2]), " .5");
    ui::SetText(b.par[1], "10kg");  // pasted: the key filter would drop the letters
    EXPECT_EQ(Text(b.par[2]), " .5") << "no amount of the leading 10 or of 0";
    Tippe(b.par[3], "300");
    Klicke(b.cmdParameter_OK);
    ASSERT_EQ(svc.msg.shown.size(), 1u);
    EXPECT_EQ(svc.msg.shown[0].text, "\"10kg\" im Feld \"m/kg\" ist keine Zahl.");
    EXPECT_EQ(Eingabe.BehaelterV, 0) << "nothing stored";
    EXPECT_TRUE(zustand.aufrufe.empty());
    Tippe(b.par[1], "10,5");
    Klicke(b.cmdParameter_OK);
    EXPECT_EQ(Eingabe.BehaelterV, 2.5f);
    EXPECT_EQ(Eingabe.BehaelterMenge, 10.5f);
    // The kind is fixed when the form is created, so the vessel has to go before the same form can
    // open as the reference point.
    frmParinput::UnloadDefault();

    svc.msg.shown.clear();
    Modell.RefPunkt = {};
    Modell.BerechnungsModus = 4;
    Eingabe.EingabeArt = EingabeBezugspunkt;
    auto& r = frmParinput::Instance();
    r.Show();
    // SetText goes past the key filter, so the commas stay in the fields and have to be understood
    // when they are read: "231,1" ends up as 231.1.
    for (int i = 0; i < 4; ++i) ui::SetText(r.par[i], QString::fromUtf8(std::array{"231,1", "101,325", "580", "2.4x"}[i]));
    Klicke(r.cmdParameter_OK);
    ASSERT_EQ(svc.msg.shown.size(), 1u);
    EXPECT_EQ(svc.msg.shown[0].text, "\"2.4x\" im Feld \"rho_V/kg/m^3\" ist keine Zahl.");
    // The first three fields hold valid numbers, yet nothing is stored: all four must be read
    // before the first one is written to RefPunkt.
    EXPECT_EQ(Modell.RefPunkt.T, 0);
    Tippe(r.par[3], "2,4");
    Klicke(r.cmdParameter_OK);
    // The reference point closes the dialog once it is accepted, whereas direct input and the
    // vessel leave it open for another calculation.
    EXPECT_FALSE(frmParinput::Loaded());
    EXPECT_EQ(Modell.RefPunkt.T, 231.1f);
    EXPECT_EQ(Modell.RefPunkt.pLV, 101.325f);
    EXPECT_EQ(Modell.RefPunkt.rhoV, 2.4f);
}

// Confirming reads every field into the slot, not just the visible ones. Situation 4 shows only T,
// so the stored density 7 is not handed on: the hidden field reads " 0", and 0 goes into the
// calculation.
TEST_F(EingabeFenster, TheSlotTakesAllFourFieldsAlsoHiddenOnes) {
    Daten.Datenpunkt[0].rhoV = 7;
    auto& w = Direkt(4);
    EXPECT_EQ(Text(w.par[2]), " 0");
    Tippe(w.par[0], "250");
    Klicke(w.cmdParameter_OK);
    ASSERT_EQ(zustand.aufrufe.size(), 1u);
    EXPECT_DOUBLE_EQ(zustand.aufrufe[0].Direkteingabe.T, 250);
    EXPECT_EQ(zustand.aufrufe[0].Direkteingabe.rhoV, 0) << "the hidden field 2 still shows its design text";
    EXPECT_DOUBLE_EQ(zustand.aufrufe[0].Direkteingabe.p, 0);
}

// Mass and amount are two views of one quantity, and only the chosen one can be edited. The other
// turns yellow, moves 200 units to the right and follows: 10 / 20 = .5 as amount, or 2 * 20 = 40
// as mass.
TEST_F(EingabeFenster, TheVesselConvertsBetweenMassAndAmount) {
    AktStoff.Molmasse = 20;
    auto& w = Behaelter();
    EXPECT_EQ(w.Caption().toStdString(), "Behälter-Berechnung (GLOBAL)");
    EXPECT_TRUE(w.Picture1->isVisible());
    EXPECT_TRUE(w.fram_n->isVisible());
    EXPECT_EQ(w.Width(), 6700);
    EXPECT_TRUE(w.optm_n[0]->isChecked());
    EXPECT_FALSE(w.par[1]->isReadOnly());
    EXPECT_TRUE(w.par[2]->isReadOnly());
    EXPECT_EQ(w.par[2]->palette().color(QPalette::Base), frmParinput::Hellgelb);
    EXPECT_EQ(ui::Left(w.par[2]), ui::Left(w.par[0]) + 200);

    Tippe(w.par[1], "10");
    EXPECT_EQ(Text(w.par[2]), " .5");

    Klicke(w.optm_n[1]);
    EXPECT_TRUE(Eingabe.BehaelterMengeArt);
    EXPECT_TRUE(w.par[1]->isReadOnly());
    EXPECT_FALSE(w.par[2]->isReadOnly());
    EXPECT_EQ(w.par[2]->palette().color(QPalette::Base), QColor(Qt::white));
    EXPECT_EQ(ui::Left(w.par[2]), ui::Left(w.par[0]));
    EXPECT_EQ(ui::Left(w.par[1]), ui::Left(w.par[0]) + 200);
    Tippe(w.par[2], "2");
    EXPECT_EQ(Text(w.par[1]), " 40");

    // Confirming stores the mass, calculates, shows both windows and keeps the focus here.
    test::RechenFensterAufnahme fenster{&zustand.ereignisse};
    // Queues the answer for the next calculation. Its first two numbers are the ones the dialog
    // has to carry over into BehaelterP and BehaelterFuellstand.
    zustand.antworten.push_back({1234.5678, 37.5f, true, true, 3, ""});
    Tippe(w.par[0], "2");
    Tippe(w.par[3], "290");
    Klicke(w.cmdParameter_OK);
    EXPECT_EQ(Eingabe.BehaelterV, 2);
    // The user typed the amount 2, but what is stored is the mass, 2 * 20 = 40, whichever of the
    // two was the input.
    EXPECT_EQ(Eingabe.BehaelterMenge, 40);
    EXPECT_EQ(Eingabe.BehaelterT, 290);
    EXPECT_EQ(Eingabe.BehaelterP, 1234.5678f);
    EXPECT_EQ(Eingabe.BehaelterFuellstand, 37.5);
    EXPECT_EQ(zustand.ereignisse, (std::vector<std::string>{"IsoCalc aus", "CalcBatch 9", "Zeigen", "Kessel"}));
    EXPECT_EQ(std::count(zustand.ereignisse.begin(), zustand.ereignisse.end(), "Kessel"), 1);
    EXPECT_TRUE(frmParinput::Loaded());
}

TEST_F(EingabeFenster, TheVesselOpensWithTheStoredValues) {
    AktStoff.Molmasse = 20;
    Eingabe.BehaelterV = 2;
    Eingabe.BehaelterMenge = 10;
    Eingabe.BehaelterT = 300;
    Modell.GlobalBerechnung = false;
    auto& w = Behaelter(10);
    EXPECT_EQ(w.Caption().toStdString(), "Behälter-Berechnung (PARTIAL)");
    EXPECT_EQ(Text(w.par[0]), " 2");
    EXPECT_EQ(Text(w.par[1]), " 10");
    EXPECT_EQ(Text(w.par[2]), " .5");
    EXPECT_EQ(Text(w.par[3]), " 300");
    EXPECT_EQ(Text(w.Bz[1]), "      m/kg    ");
    EXPECT_EQ(w.Height(), 2850);
    EXPECT_EQ(ui::Top(w.fram_n), ui::Top(w.par[1]) - 110);
    frmParinput::UnloadDefault();

    // With the amount typed the stored mass is not shown again.
    Eingabe.BehaelterMengeArt = true;
    // Only the mass is kept in BehaelterMenge, so with the amount as input there is no typed value
    // to bring back. Both fields start at 0 although 10 is still stored.
    auto& n = Behaelter(10);
    EXPECT_EQ(Text(n.par[1]), " 0");
    EXPECT_EQ(Text(n.par[2]), " 0");
    EXPECT_TRUE(n.optm_n[1]->isChecked());
}

TEST_F(EingabeFenster, AVesselCalculationThatExitsTakesNothingOver) {
    AktStoff.Molmasse = 20;
    Eingabe.BehaelterV = 2;
    Eingabe.BehaelterMenge = 10;
    Eingabe.BehaelterT = 400;
    Eingabe.BehaelterP = 55;
    test::RechenFensterAufnahme fenster{&zustand.ereignisse};
    // This answer ends with "EXIT" and offers the values 900 and 50. Neither may be taken over:
    // the old pressure 55 stays, and no window is shown after the batch.
    zustand.antworten.push_back({900, 50, false, false, 1, "EXIT"});
    auto& w = Behaelter(10);
    ui::Press(w.cmdParameter_OK);
    EXPECT_EQ(zustand.ereignisse, (std::vector<std::string>{"IsoCalc aus", "CalcBatch 10"}));
    EXPECT_EQ(Eingabe.BehaelterP, 55);
}

TEST_F(EingabeFenster, TheReferencePointKind) {
    Modell.BerechnungsModus = 4;
    Eingabe.EingabeArt = EingabeBezugspunkt;
    // Stored as floats and shown with the digits a float can carry, so 584.02f reads " 584.02" and
    // not its longer double expansion.
    Modell.RefPunkt = {231.1f, 101.325f, 584.02f, 2.4f};
    auto& w = frmParinput::Instance();
    EXPECT_EQ(Text(w.par[0]), " 231.1");
    EXPECT_EQ(Text(w.par[1]), " 101.325");
    EXPECT_EQ(Text(w.par[2]), " 584.02");
    EXPECT_EQ(Text(w.par[3]), " 2.4");
    EXPECT_EQ(Text(w.Bz[3]), "rho_V/kg/m^3= ");
    EXPECT_EQ(SichtbareFelder(w), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_TRUE(w.fram_n->isHidden());
}

// A field with the focus has a help topic of its own. When the dialog itself gets the key, its
// general topic opens instead.
TEST_F(EingabeFenster, F1ShowsTheTopicOfTheFieldOrOfTheDialog) {
    auto& w = Direkt(8);
    w.par[1]->setFocus();
    QTest::keyClick(w.par[1], Qt::Key_F1);
    w.setFocus();
    QTest::keyClick(&w, Qt::Key_F1);
    ASSERT_EQ(svc.help.topics.size(), 2u);
    EXPECT_EQ(svc.help.topics[0].contextId, 11016);
    EXPECT_EQ(svc.help.topics[1].contextId, 11000);
}

TEST_F(EingabeFenster, CloseEndsTheCalculationWindows) {
    Ergebnisfenster::Instance();
    auto& w = Direkt(3);
    // A position set by hand makes sure the stored one is read from the window at closing and not
    // left over from a default.
    w.SetPosition({2000, 1000});
    QTest::keyClick(w.par[0], Qt::Key_Escape);
    EXPECT_FALSE(frmParinput::Loaded());
    EXPECT_FALSE(platform::IsFormLoaded("frmQCalcOut"));
    EXPECT_EQ(FensterPos.PosParinput.Left, 2000);
    EXPECT_EQ(FensterPos.PosParinput.Top, 1000);
}

}  // namespace
}  // namespace qirv
