// The Joback window: its three modes, propan-2-ol typed in, group 33 and 35,
// the transfer into the editor or the substance, the count fields' keys, and
// the editor's buttons that open it.
#include "dbeditor/ui/frmjoback.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <array>
#include <string>
#include <vector>

#include "../editor_fixture.h"
#include "core/state.h"
#include "data/datenbank.h"
#include "dbeditor/ui/frmqbankedit.h"
#include "platform/forms.h"
#include "platform/scripted.h"
#include "session/fensterdienste.h"
#include "session/fensterpos.h"
#include "session/programm.h"
#include "session/sitzung.h"
#include "support/dienste_fake.h"

namespace qirv {
namespace {

class Joback : public ::testing::Test {
protected:
    // Unloading writes the window's place into FensterPos, and one test moves the window. The
    // start positions are therefore set anew before each test, or the 16024 and 500 expected in
    // the mode test would depend on which test ran first.
    void SetUp() override { SetzeStartPositionen(20000); }
    void TearDown() override {
        // Unloading goes by name, so the same loop serves the tests that open only the Joback
        // window and the last one, which opens the real editor as well.
        for (const char* n : {"frmJOBACK", "frmQBankEdit"}) platform::UnloadForm(n);
        // A widget given to deleteLater() dies only when a DeferredDelete event is delivered, and
        // processEvents() alone does not promise that. Sending those events here, with nullptr
        // meaning every receiver, keeps an old window from living on into the next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Opened in `modus` as its openers do: unloaded first.
    static frmJOBACK& Oeffne(int modus) {
        // The order matters: the old window is unloaded and really destroyed, then the mode is
        // written, and only then does Instance() build a window that loads in that mode. A
        // reference returned by an earlier call is dead from here on.
        frmJOBACK::UnloadDefault();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Auftrag.JobackModus = modus;
        auto& w = frmJOBACK::Instance();
        w.Show();
        QCoreApplication::processEvents();
        return w;
    }
    static std::string Text(const QLineEdit* f) { return f->text().toStdString(); }
    // Types through key events, so the field's own key handling takes part: "x2,5" arrives as
    // "2.5". Select-all and Backspace first remove the old count. With an empty text no key
    // follows and the field stays empty. Tests that need a text the keys would not let through use
    // ui::SetText instead.
    static void Tippe(QLineEdit* f, const char* text) {
        f->setFocus();
        f->selectAll();
        QTest::keyClick(f, Qt::Key_Backspace);
        QTest::keyClicks(f, QString::fromUtf8(text));
    }
    // A real mouse click, which Qt does not deliver as a press to a disabled button. Where a test
    // wants to reach the handler behind a disabled button it uses ui::Press.
    static void Klicke(QPushButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
    // Propan-2-ol: 2 x "-CH3", 1 x ">CH-", 1 x "-OH (alcohol)".
    static void Propanol(frmJOBACK& w) {
        Tippe(w.txtInkr[0], "2");
        Tippe(w.txtInkr[2], "1");
        Tippe(w.txtInkr[19], "1");
    }
    // The order of this list is what the expected vectors and indices below rely on: 0 is T(cr), 1
    // p(cr), 2 v(cr), 3 the critical density, 4 and 5 the two temperatures T_f and T_b, 6 the
    // molar mass. The first six are the result fields that group 35 fills with " ---".
    static std::vector<std::string> Kritisch(const frmJOBACK& w) {
        return {Text(w.txtTc), Text(w.txtpc), Text(w.txtVc), Text(w.txtRhoc),
                Text(w.txtTf), Text(w.txtTb), Text(w.txtMM)};
    }

    // Answers the boxes from queues the test fills and records what was asked and shown. The
    // records grow through a whole test, so a test that counts boxes per step clears them in
    // between. As a member it outlives TearDown(), so it is still there while the windows unload.
    platform::ScriptedServices svc;
};

TEST_F(Joback, EachModeShowsItsFrameItsButtonAndTheTransferCaption) {
    const struct {
        int modus;
        const char* titel;
        // Pointers to members, not to widgets: each pass opens a new window, and w.*m.rahmen picks
        // the frame out of the one now open. A plain widget pointer would dangle after the next
        // Oeffne().
        QGroupBox* frmJOBACK::*rahmen;
        QPushButton* frmJOBACK::*knopf;
    } modi[] = {
        {0, "JOBACK-Berechnung von Bildungsgrößen aus Molekül-Inkrementen", &frmJOBACK::fraBildung,
         &frmJOBACK::cmdCalcBildung},
        {1, "JOBACK-Berechnung Idealgas-cp aus Molekül-Inkrementen", &frmJOBACK::fracp, &frmJOBACK::cmdCalccp},
        {2, "LYDERSEN/JOBACK-Berechnung kritischer Daten", &frmJOBACK::fraCritData, &frmJOBACK::cmdCalcCrit},
    };
    // Two editor states times three modes give six windows. The editor's state shows only in the
    // caption of the transfer button; everything else is expected alike in both rounds.
    for (bool mitEditor : {false, true}) {
        test::StoffEditorAufnahme editor;
        editor.geladen = mitEditor;
        for (const auto& m : modi) {
            auto& w = Oeffne(m.modus);
            EXPECT_EQ(w.Caption().toStdString(), m.titel);
            for (QGroupBox* r : {w.fraBildung, w.fracp, w.fraCritData}) {
                // The right side is true for one of the three frames only, so this checks both
                // that the mode's frame shows and that the other two are hidden. The button loop
                // below works the same way.
                EXPECT_EQ(r->isVisible(), r == w.*m.rahmen) << m.modus << " " << r->objectName().toStdString();
                EXPECT_EQ(r->geometry(), w.fraBildung->geometry()) << "every mode in the same place";
            }
            for (QPushButton* b : {w.cmdCalcBildung, w.cmdCalccp, w.cmdCalcCrit}) {
                EXPECT_EQ(b->isVisible(), b == w.*m.knopf) << m.modus << " " << b->objectName().toStdString();
                EXPECT_EQ(b->text().toStdString(), "Berechnen");
                EXPECT_EQ(b->geometry(), w.cmdCalcBildung->geometry());
            }
            EXPECT_EQ(w.cmdOmega->isVisible(), m.modus == 2);
            EXPECT_EQ(w.txtStatus->text().toStdString(),
                      " Beispiel Propan-2-ol (Isopropanol): 2x -CH3, 1x >CH-, 1x -OH (Alkohol)");
            EXPECT_EQ(w.cmdApply->text().toStdString(),
                      mitEditor ? "Übertragen in Daten-Editor" : "Übernehmen in Datenbasis");
            EXPECT_FALSE(w.cmdApply->isEnabled()) << "nothing computed yet";
            // The window is not moved inside the loop, so the place saved at one unload and used
            // by the next load stays the same through all six windows.
            EXPECT_EQ(w.Left(), 16024);
            EXPECT_EQ(w.Top(), 500);
            // Mode 2 never transfers: the button stays disabled after a calculation too.
            Propanol(w);
            // In mode 2 this click also raises the boiling-point box. No answer is queued, so the
            // offered temperature is taken and the calculation runs to its end; the disabled
            // transfer button is then a rule of the mode and not the result of a cancel.
            Klicke(w.*m.knopf);
            EXPECT_EQ(w.cmdApply->isEnabled(), m.modus != 2) << m.modus;
        }
    }
    // The place is kept for the next load.
    auto& w = Oeffne(0);
    // 3000 and 2000 differ from the start place 16024 and 500, so values left unchanged could not
    // pass. The window is gone after the unload, hence the check on FensterPos and not on w.
    w.Move(3000, 2000);
    frmJOBACK::UnloadDefault();
    EXPECT_EQ(FensterPos.PosJoback.Left, 3000);
    EXPECT_EQ(FensterPos.PosJoback.Top, 2000);
}

TEST_F(Joback, PropanolInTheCriticalModeAndItsAcentricFactor) {
    // The whole course runs once per decimal separator. Both records are cleared at the start of a
    // round because the sizes checked below count from the first box of that round.
    for (char dezimal : {'.', ','}) {
        Prog.Dezimaltrennzeichen = dezimal;
        svc.input.asked.clear();
        svc.msg.shown.clear();
        auto& w = Oeffne(2);
        Propanol(w);
        for (int i = 0; i < joback::AnzahlGruppen; ++i)
            EXPECT_EQ(w.lblInkr[static_cast<size_t>(i)]->font().bold(), i == 0 || i == 2 || i == 19) << i;

        // A cancelled input box changes no field.
        svc.input.answers.push_back(std::nullopt);
        // The queued nullopt stands for Cancel. The question must still have been asked once,
        // which shows that the calculation got as far as the box before it stopped.
        Klicke(w.cmdCalcCrit);
        ASSERT_EQ(svc.input.asked.size(), 1u);
        EXPECT_EQ(Kritisch(w), std::vector<std::string>(7, ""));

        // Unscripted, the box answers what it offers.
        Klicke(w.cmdCalcCrit);
        ASSERT_EQ(svc.input.asked.size(), 2u);
        // Refers into the record of questions, which grows with the third calculation further
        // down, so it is read only before that.
        const platform::AskedInput& a = svc.input.asked[1];
        EXPECT_EQ(a.title, "Input Normalsiedetemperatur T(LV), NP");
        // The offered text keeps the decimal point in the comma round too, and it is read back
        // correctly there: the field then shows "359,8".
        EXPECT_EQ(a.defaultText, "359.8") << dezimal;
        EXPECT_TRUE(a.prompt.starts_with("Falls ein experimenteller Wert des Normalsiedepunkts\n"));
        EXPECT_TRUE(a.prompt.ends_with("verwendet.\n\nT(LV),NP /K"));
        // The values hang together: the density is M over v(cr), 60.096 / 0.2165 = 277.6. The
        // pressure has no decimals and so reads " 5059" in both rounds, with the leading blank
        // kept for a positive number.
        const std::vector<std::string> soll =
            dezimal == '.'
                ? std::vector<std::string>{"525.7", " 5059", "0.2165", "277.6", "168.9", "359.8", "60.096"}
                : std::vector<std::string>{"525,7", " 5059", "0,2165", "277,6", "168,9", "359,8", "60,096"};
        EXPECT_EQ(Kritisch(w), soll);
        EXPECT_EQ(w.txtRhoc->toolTip().toStdString(),
                  "kritische Dichte berechnet aus v(cr) mit M = " + soll[6] + " kg/kmol ");

        // The acentric factor reads the window's own fields, decimal comma or not.
        Klicke(w.cmdOmega);
        ASSERT_EQ(svc.msg.shown.size(), 1u);
        EXPECT_EQ(svc.msg.shown[0].title, "azentrischer Faktor");
        EXPECT_EQ(svc.msg.shown[0].style, platform::vbOKOnly);
        EXPECT_TRUE(svc.msg.shown[0].text.ends_with(dezimal == '.' ? " omega = 0.571" : " omega = 0,571"))
            << svc.msg.shown[0].text;

        // A given boiling point typed with a comma.
        svc.input.answers.push_back("359,78");
        Klicke(w.cmdCalcCrit);
        // The field rounds, the calculation does not: 359.78 and the 359.8 offered before both
        // show as 359.8, yet T(cr) falls from 525.7 to 525.6. The comma in the answer is
        // understood in the point round as well.
        EXPECT_EQ(Text(w.txtTb), dezimal == '.' ? "359.8" : "359,8");
        EXPECT_EQ(Text(w.txtTc), dezimal == '.' ? "525.6" : "525,6");
    }
}

// Texts pasted into the window are read whole: a count "1x" (was 1) is named
// with its group and nothing is calculated; a boiling point answered "359,78K"
// (was 359) is named and no field changes, an empty answer ends silently as a
// cancel does, and "359,78" is 359.78 K.
TEST_F(Joback, APastedCountOrAnswerThatIsNoNumberIsNamedAndNothingIsCalculated) {
    auto& w = Oeffne(2);
    Propanol(w);
    // Set from code because typing could not produce this text: the count field's keys would drop
    // the "x".
    ui::SetText(w.txtInkr[19], "1x");
    EXPECT_TRUE(w.lblInkr[19]->font().bold()) << "it counts until the calculation names it";
    Klicke(w.cmdCalcCrit);
    ASSERT_EQ(svc.msg.shown.size(), 1u);
    EXPECT_EQ(svc.msg.shown[0].text, "\"1x\" ist keine Zahl.\n\nAnzahl der Gruppe \"-OH (alcohol)\" (Sauerstoff-Inkremente)");
    EXPECT_TRUE(svc.input.asked.empty()) << "nothing calculated, nothing asked";
    EXPECT_EQ(Kritisch(w), std::vector<std::string>(7, ""));

    svc.msg.shown.clear();
    ui::SetText(w.txtInkr[19], "1");
    // Both answers leave the seven fields empty, but only the first raises a box. That is why
    // exactly one box is expected after the loop, not one per pass.
    for (const char* antwort : {"359,78K", ""}) {
        svc.input.answers.push_back(antwort);
        Klicke(w.cmdCalcCrit);
        EXPECT_EQ(Kritisch(w), std::vector<std::string>(7, "")) << antwort;
    }
    ASSERT_EQ(svc.msg.shown.size(), 1u);
    EXPECT_EQ(svc.msg.shown[0].text, "\"359,78K\" im Feld \"T(LV),NP /K\" ist keine Zahl.");
    EXPECT_EQ(svc.msg.shown[0].title, "EINGABE-FEHLER");
    svc.input.answers.push_back("359,78");
    Klicke(w.cmdCalcCrit);
    EXPECT_EQ(Text(w.txtTb), "359.8");
    EXPECT_EQ(Text(w.txtTc), "525.6");
}

TEST_F(Joback, FieldsTheUserTypesForTheAcentricFactor) {
    auto& w = Oeffne(2);
    const struct {
        const char *Tc, *Tb, *pc;
        // Together with style this selects the outcome: style -1 expects no box, vbCritical with a
        // text an input error that names the field, vbCritical without one the general refusal,
        // and vbOKOnly a result whose text ends in this.
        const char* ende;  // of the box's text; "" no box
        int style;
        int fokus;  // the field named gets the keyboard: 0 T(cr), 1 T(LV), 2 p(cr); -1 none named
    } faelle[] = {
        {"452,2", "290,9", " 3897", " omega = 0.215", platform::vbOKOnly, -1},
        {"452.2", "", " 3897", "", platform::vbCritical, -1},  // T_b 0: refused
        {"", "290.9", " 3897", "", -1, -1},                    // T(cr) missing: nothing
        {"452.2", "290.9", " ---", "", -1, -1},
        // A text that is not wholly a number is named (it was read as 452).
        {"452,2x", "290,9", " 3897", "\"452,2x\" im Feld \"T(cr)/K\" ist keine Zahl.", platform::vbCritical, 0},
        {"452,2", "290,9", "3897kPa", "\"3897kPa\" im Feld \"p(cr)/(kPa)\" ist keine Zahl.", platform::vbCritical,
         2},
    };
    for (const auto& f : faelle) {
        svc.msg.shown.clear();
        ui::SetText(w.txtTc, QString::fromUtf8(f.Tc));
        ui::SetText(w.txtTb, QString::fromUtf8(f.Tb));
        ui::SetText(w.txtpc, QString::fromUtf8(f.pc));
        Klicke(w.cmdOmega);
        if (f.style < 0) {
            EXPECT_TRUE(svc.msg.shown.empty()) << f.Tc << " " << f.pc;
            continue;
        }
        ASSERT_EQ(svc.msg.shown.size(), 1u);
        EXPECT_EQ(svc.msg.shown[0].style, f.style);
        if (f.style == platform::vbCritical && *f.ende) {
            EXPECT_EQ(svc.msg.shown[0].text, f.ende);
            EXPECT_EQ(svc.msg.shown[0].title, "EINGABE-FEHLER");
            const std::array<QLineEdit*, 3> felder{w.txtTc, w.txtTb, w.txtpc};
            // Asks the window for its focus child, which Qt remembers even when the window is not
            // the active one. The index is used only in rows that name a field, so the -1 of the
            // other rows never reaches the array.
            EXPECT_EQ(w.focusWidget(), felder[static_cast<size_t>(f.fokus)]);
        } else if (f.style == platform::vbCritical) {
            EXPECT_EQ(svc.msg.shown[0].title, "Ausführung nicht möglich");
        } else {
            EXPECT_TRUE(svc.msg.shown[0].text.ends_with(f.ende)) << svc.msg.shown[0].text;
        }
    }
}

TEST_F(Joback, Group33ShowsWhatItCanAndTransfersNothingElse) {
    test::StoffEditorAufnahme editor;
    editor.geladen = true;

    auto& b = Oeffne(0);
    Propanol(b);
    Tippe(b.txtInkr[33], "1");
    Klicke(b.cmdCalcBildung);
    // Group 33 has a part for the enthalpy but none for the Gibbs energy. Propan-2-ol alone gives
    // -262760; one group 33 adds 23610 and makes it -239150, while the other field shows " ---".
    EXPECT_EQ(Text(b.txtResultH), "-239150");
    EXPECT_EQ(Text(b.txtResultG), " ---");
    ASSERT_TRUE(b.cmdApply->isEnabled());
    Klicke(b.cmdApply);
    // The whole record is compared, so a write to DD(45) would fail here: the value that could not
    // be calculated is left out and does not reach the editor as a zero.
    EXPECT_EQ(editor.ereignisse, std::vector<std::string>{"DD(44) = -239150"});

    editor.ereignisse.clear();
    auto& c = Oeffne(1);
    Propanol(c);
    Tippe(c.txtInkr[33], "1");
    Klicke(c.cmdCalccp);
    for (QLineEdit* f : c.txtA) EXPECT_EQ(Text(f), " ---");
    EXPECT_EQ(Text(c.txtMM), "") << "the molar mass field keeps its text";
    EXPECT_FALSE(c.cmdApply->isEnabled());
    // Goes past the disabled state straight to the handler, which has to refuse by itself.
    ui::Press(c.cmdApply);  // pressed from code all the same
    EXPECT_TRUE(editor.ereignisse.empty());

    // Critical data: this molecule's T(cr), p(cr), T_b and M; " ---" for the rest.
    auto& k = Oeffne(2);
    // Another molecule first, so that the fields hold older results. Both calculations get the
    // same answer 400, so a changed T(cr) and p(cr) can come only from the groups and are not
    // leftovers.
    Tippe(k.txtInkr[0], "4");
    svc.input.answers.push_back("400");
    Klicke(k.cmdCalcCrit);
    const std::vector<std::string> vorher = Kritisch(k);
    Propanol(k);
    Tippe(k.txtInkr[33], "1");
    svc.input.answers.push_back("400");
    Klicke(k.cmdCalcCrit);
    const std::vector<std::string> jetzt = Kritisch(k);
    // The missing parts blank v(cr), the density that depends on it, and T_f. The molar mass does
    // count group 33: 60.096 becomes 74.103.
    EXPECT_EQ(jetzt, (std::vector<std::string>{"569.5", " 4233", " ---", " ---", " ---", "400.0", "74.103"}));
    EXPECT_NE(jetzt[0], vorher[0]);
    EXPECT_NE(jetzt[1], vorher[1]);

    // Group 35: the box, and " ---" in the six result fields.
    EXPECT_TRUE(svc.msg.shown.empty());
    Tippe(k.txtInkr[35], "1");
    Klicke(k.cmdCalcCrit);
    ASSERT_EQ(svc.msg.shown.size(), 1u);
    EXPECT_EQ(svc.msg.shown[0].text, "Das Inkrement (=NH) steht für diese berechnung leider nicht zur Verfügung");
    EXPECT_EQ(svc.msg.shown[0].title, "Ausführung nicht möglich");
    EXPECT_EQ(svc.msg.shown[0].style, platform::vbCritical);
    // Group 33 is still set, and the molar mass is still its 74.103: the refusal blanks the six
    // results but leaves that field alone. The two questions counted below belong to the two
    // earlier calculations.
    EXPECT_EQ(Kritisch(k), (std::vector<std::string>{" ---", " ---", " ---", " ---", " ---", " ---", "74.103"}));
    EXPECT_EQ(svc.input.asked.size(), 2u) << "no boiling point asked";
}

TEST_F(Joback, TransferIntoTheEditorOrTheSubstanceAndNotAfterReset) {
    for (bool mitEditor : {true, false}) {
        test::StoffEditorAufnahme editor;
        editor.geladen = mitEditor;
        // A blank record makes the checks below telling: in the editor round dHBildung must still
        // be 0, and in the other round each value found was written by the transfer.
        AktStoff = Stoff{};
        Bank.StoffIndex = 1;

        auto& b = Oeffne(0);
        Propanol(b);
        Klicke(b.cmdCalcBildung);
        Klicke(b.cmdApply);
        auto& c = Oeffne(1);
        Propanol(c);
        Klicke(c.cmdCalccp);
        EXPECT_EQ(Text(c.txtA[0]), " 3.77");
        Klicke(c.cmdApply);
        if (mitEditor) {
            // One record covers both windows in the order of the two transfers: mode 0 writes 44
            // and 45, then mode 1 writes four coefficients, a 0 for the fifth, and the limits 250
            // and 1000.
            EXPECT_EQ(editor.ereignisse,
                      (std::vector<std::string>{"DD(44) = -262760", "DD(45) = -164880", "DD(28) =  3.77",
                                                "DD(29) =  .32874", "DD(30) = -.000173", "DD(31) =  3.379999E-08",
                                                "DD(32) =  0", "DD(33) =  250", "DD(34) =  1000"}));
            EXPECT_EQ(AktStoff.dHBildung, 0);
        } else {
            EXPECT_TRUE(editor.ereignisse.empty());
            EXPECT_EQ(AktStoff.dHBildung, -262760);
            EXPECT_EQ(AktStoff.dGBildung, -164880);
            EXPECT_FLOAT_EQ(AktStoff.cpIdGPoly.K[2], 0.32874f);
            // The two ways differ in the unused fifth coefficient: the editor is given the text 0,
            // the substance gets the empty value LeerWert.
            EXPECT_EQ(AktStoff.cpIdGPoly.K[5], LeerWert);
            EXPECT_EQ(AktStoff.cpIdGPoly.Tmin, 250);
            EXPECT_EQ(AktStoff.cpIdGPoly.Tmax, 1000);
        }

        // After Reset the button is disabled, and pressed from code it transfers nothing.
        editor.ereignisse.clear();
        // Emptied again after the successful transfer, so that a Tmin of 250 could only come from
        // the press after Reset.
        AktStoff = Stoff{};
        Klicke(c.cmdReset);
        EXPECT_FALSE(c.cmdApply->isEnabled());
        EXPECT_EQ(Text(c.txtA[0]), "");
        EXPECT_EQ(Text(c.txtInkr[0]), " 0");
        ui::Press(c.cmdApply);
        EXPECT_TRUE(editor.ereignisse.empty());
        EXPECT_EQ(AktStoff.cpIdGPoly.Tmin, 0);
        // The same coefficient as K[2] above, counted here from 0. Since it is still there, the
        // refused transfer cannot rest on the values having been wiped.
        EXPECT_FLOAT_EQ(c.Cp.C[1], 0.32874f) << "the values themselves survive Reset";
    }
}

TEST_F(Joback, CountFieldKeysAndCountsThatAreRefused) {
    auto& w = Oeffne(0);
    w.txtInkr[40]->setFocus();
    QTest::keyClick(w.txtInkr[40], Qt::Key_Return);
    EXPECT_TRUE(w.txtInkr[0]->hasFocus()) << "Enter in field 40 goes to field 0";
    QTest::keyClick(w.txtInkr[0], Qt::Key_Return);
    EXPECT_TRUE(w.txtInkr[1]->hasFocus());
    // The letter is dropped and the comma becomes a point, which leaves 2.5: a count need not be
    // whole.
    Tippe(w.txtInkr[1], "x2,5");
    EXPECT_EQ(Text(w.txtInkr[1]), "2.5");
    EXPECT_TRUE(w.lblInkr[1]->font().bold());
    Tippe(w.txtInkr[1], "0");
    EXPECT_FALSE(w.lblInkr[1]->font().bold());

    // A count beyond 16 bits: the box, nothing shown.
    Propanol(w);
    // 99999 is above 32767, the largest signed 16-bit number. The propanol counts beside it are
    // valid, so the empty result shows that one bad count stops the whole calculation.
    Tippe(w.txtInkr[5], "99999");
    Klicke(w.cmdCalcBildung);
    ASSERT_EQ(svc.msg.shown.size(), 1u);
    EXPECT_EQ(svc.msg.shown[0].title, "Ausführung nicht möglich");
    EXPECT_NE(svc.msg.shown[0].text.find("\"=CH-\" (Ketten-Inkrem. C, H)"), std::string::npos);
    EXPECT_EQ(Text(w.txtResultH), "");
    EXPECT_FALSE(w.cmdApply->isEnabled());

    // No positive count: the button does nothing.
    Klicke(w.cmdReset);
    // The minus sign can be typed, but a negative count is not a group of the molecule. The box
    // count stays at the 1 from the step before, so the button ended silently.
    Tippe(w.txtInkr[0], "-2");
    Klicke(w.cmdCalcBildung);
    EXPECT_EQ(Text(w.txtResultH), "");
    EXPECT_EQ(svc.msg.shown.size(), 1u);

    // Esc closes the window.
    QTest::keyClick(w.txtInkr[0], Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_FALSE(frmJOBACK::Loaded());
}

TEST_F(Joback, TheEditorsButtonsOpenTheirModes) {
    test::TempDir dir;
    test::MacheAktuell(dir, {test::Propan()});
    // Makes this real editor the one other windows reach through StoffEditor(), where the tests
    // above use a recording one. The transfer caption and the last checks of this test depend on
    // it.
    InstalliereStoffEditor();
    auto& e = frmQBankEdit::Instance();
    e.Show();
    // Builds the notice for a window that closes because another task needs it: first the new
    // title, then the old one, then the count typed but not transferred, which is the 3 each round
    // leaves behind.
    const auto box = [](const char* neu, const char* alt) {
        return std::string("Die Abschätzung aus Molekül-Strukturgruppen wird jetzt für \"") + neu +
               "\" gebraucht.\nDieses Fenster wurde dafür geschlossen:\n\n\"" + alt +
               "\": Es dient nur einer Aufgabe zugleich.\n    nicht übernommen: -CH3 = 3";
    };
    const char* const cp = "JOBACK-Berechnung Idealgas-cp aus Molekül-Inkrementen";
    const char* const bildung = "JOBACK-Berechnung von Bildungsgrößen aus Molekül-Inkrementen";
    const char* const krit = "LYDERSEN/JOBACK-Berechnung kritischer Daten";
    // The order of the rows is part of the test, because each box names the title of the row
    // before. The first row finds no window open and expects no box.
    const struct {
        QPushButton* knopf;
        int modus;
        const char* titel;
        std::string box;  // the window of the button before, with "3" typed, closing
    } knoepfe[] = {{e.cmdApplyJOBACKcp, 1, cp, ""},
                   {e.cmdJOBACKBildung, 0, bildung, box(bildung, cp)},
                   {e.cmdJOBACKCrit, 2, krit, box(krit, bildung)}};
    for (const auto& k : knoepfe) {
        SCOPED_TRACE(k.titel);
        ASSERT_TRUE(k.knopf->isEnabled());
        EXPECT_EQ(k.knopf->text().toStdString(), "JOBACK-Werte berechnen");
        // A window open in another mode loads again in this one.
        Klicke(k.knopf);
        // The old window must be destroyed before Instance() is asked below, so that the checks
        // look at the one loaded for this mode.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (k.box.empty()) {
            EXPECT_TRUE(svc.msg.shown.empty());
        } else {
            ASSERT_EQ(svc.msg.shown.size(), 1U);
            EXPECT_EQ(svc.msg.shown[0].text, k.box);
            EXPECT_EQ(svc.msg.shown[0].title, "Hinweis");
        }
        svc.msg.shown.clear();
        ASSERT_TRUE(frmJOBACK::Loaded());
        auto& w = frmJOBACK::Instance();
        EXPECT_TRUE(w.Visible());
        EXPECT_EQ(Auftrag.JobackModus, k.modus);
        EXPECT_EQ(w.Caption().toStdString(), k.titel);
        // The 3 typed in the round before is not carried over: a change of mode starts with fresh
        // counts.
        EXPECT_EQ(Text(w.txtInkr[0]), " 0");
        EXPECT_EQ(w.cmdApply->text().toStdString(), "Übertragen in Daten-Editor");

        // The same button again shows the open window with the count typed.
        w.setProperty("offen", true);
        // Serves twice: the second click must keep this count, and the next row's button finds it
        // as the entry its box reports as not transferred.
        Tippe(w.txtInkr[0], "3");
        Klicke(k.knopf);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_TRUE(frmJOBACK::Loaded());
        EXPECT_TRUE(frmJOBACK::Instance().property("offen").isValid()) << "not loaded anew";
        EXPECT_EQ(Text(frmJOBACK::Instance().txtInkr[0]), "3");
        EXPECT_EQ(frmJOBACK::Instance().Caption().toStdString(), k.titel);
        EXPECT_TRUE(svc.msg.shown.empty());
    }

    // The transfer writes into the editor's fields.
    auto& w = Oeffne(0);
    Propanol(w);
    Klicke(w.cmdCalcBildung);
    Klicke(w.cmdApply);
    // The same numbers the recording editor received, now as text in the real fields. The transfer
    // counts as an edit, so DatenGeaendert is set too.
    EXPECT_EQ(e.DD[44]->text().toStdString(), "-262760");
    EXPECT_EQ(e.DD[45]->text().toStdString(), "-164880");
    EXPECT_TRUE(e.DatenGeaendert);
}

}  // namespace
}  // namespace qirv
