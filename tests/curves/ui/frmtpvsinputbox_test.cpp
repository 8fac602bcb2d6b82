// The curve-parameter box on screen (offscreen): what it proposes per curve
// kind, which values it takes, and what it asks of the 2D window, recorded by
// the stand-in of that window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QTest>
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "core/einheiten.h"
#include "core/modellnamen.h"
#include "core/state.h"
#include "core/trim.h"
#include "curves/engine/kurvenwerte.h"
#include "curves/kurven_fixture.h"
#include "curves/kurvenfenster.h"
#include "curves/ui/frmtpvsinputbox.h"
#include "curves/zentrale2d.h"
#include "platform/scripted.h"
#include "session/fensterpos.h"
#include "session/kurvendienste.h"
#include "session/sitzung.h"
#include "support/dienste_fake.h"
#include "support/kurvenfenster_fake.h"

namespace qirv {
namespace {

using Log = std::vector<std::string>;
// Farbe returns this word for a pure red label and "schwarz" for every other colour, so the tests
// compare words instead of QColor values.
constexpr const char* Rot = "rot";

// Fixture for the tests below. It has the same name as the free function that yields the box's
// dispatcher entry, so inside the class that function has to be written qirv::ParameterBox(). The
// tests work on global state (Vorgabe, Einheit, Kurven, Diagramm), and they set the values they
// depend on before opening the box, because the box reads them when it is filled.
class ParameterBox : public ::testing::Test {
protected:
    // Puts the van der Waals substance in place and connects the box before a test can open it.
    // The 2D window counts as already loaded, so by default drawing goes through its draw command
    // and not through its loading.
    void SetUp() override {
        SetzeStartPositionen(20000);
        vdw = test::VanDerWaalsStoff();
        frmTpVSInputBox::Anschliessen();
        fenster.fenster2D.geladen = true;
    }
    // Unloads the box while svc and fenster still exist, as members are destroyed only after
    // TearDown. No event loop runs between tests, so objects waiting for a deferred delete would
    // outlive the test unless these events are sent by hand.
    void TearDown() override {
        frmTpVSInputBox::UnloadDefault();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The box for a curve kind, as the dispatcher shows it.
    static frmTpVSInputBox& Oeffne(int kurvenArt) {
        // The kind has to be set before Zeigen, since the call itself carries no argument. An open
        // box of the same kind keeps its text, so a loop that wants a fresh proposal must unload
        // the box between rows.
        Diagramm2D.KurvenArt = kurvenArt;
        qirv::ParameterBox().Zeigen();
        return frmTpVSInputBox::Instance();
    }
    // Switches the display units. The mode alone is not enough: the volume factor and the unit
    // strings belong to it and are derived again here. In the table of proposals mode 0 gives K,
    // kPa and m^3/kmol, and mode 2 gives reduced values.
    static void Anzeige(int modus) {
        qirv::Einheiten& e = Einheit;
        e.EinheitenModus = modus;
        GetEinheitenFaktoren(e.EinheitenModus, e.VolFaktor, e.EinheitT, e.EinheitP, e.EinheitV);
    }
    // Replaces the value by typing it, then confirms with Enter.
    static void TippeUndEnter(const QString& text) {
        // Typing happens as real key events, so the text passes the key filter of the field before
        // Enter confirms it.
        TippeOhneEnter(text);
        QTest::keyClick(frmTpVSInputBox::Instance().rText, Qt::Key_Return);
    }
    // Replaces the value by typing it, without confirming.
    static void TippeOhneEnter(const QString& text) {
        QLineEdit* f = frmTpVSInputBox::Instance().rText;
        f->setFocus();
        f->selectAll();
        // Backspace removes the selected proposal first, so the typed text starts from an empty
        // field.
        QTest::keyClick(f, Qt::Key_Backspace);
        QTest::keyClicks(f, text);
    }
    static std::string Text(const QLabel* l) { return l->text().toStdString(); }
    // Reads the text colour from the label's palette. Only an exact match with Qt::red counts as
    // red.
    static std::string Farbe(const QLabel* l) {
        return l->palette().color(QPalette::WindowText) == QColor(Qt::red) ? Rot : "schwarz";
    }
    // Loaded() comes first so that Instance() is not called at all when no box is loaded.
    static bool Offen() { return frmTpVSInputBox::Loaded() && !frmTpVSInputBox::Instance().IsUnloaded(); }
    // True if the 2D window drew in either of two ways: by its draw command when already open, or
    // while loading when it was closed. The sum of both counts turns into a bool, so how often it
    // drew is lost; a test that cares compares the whole log.
    bool Gezeichnet() const {
        const Log& l = fenster.ereignisse;
        return std::count(l.begin(), l.end(), "2D cmdDraw") + std::count(l.begin(), l.end(), "2D zeichnet beim Laden");
    }

    test::VanDerWaals vdw;
    // Message boxes land in svc.msg.shown with text, style and title instead of stopping the test.
    platform::ScriptedServices svc;
    test::KurvenFensterAufnahme fenster{true};
};

// Runs through preset, unit mode and kind, and checks the texts the box shows before anyone types.
// A reduced proposal is the preset divided by the critical value: 300 K / 425.1 K = 0.7057, shown
// as "0.706". A preset equal to the critical value gives "1.0" together with the hint and the
// critical flag.
TEST_F(ParameterBox, ProposesThePresetOfItsKindWithAHintOnTheCriticalValue) {
    const std::string oben = " für Schnitt-Kurve (" + Trim(EOSNamen[2]) + ")";
    struct Fall {
        int kurvenArt, modus;
        float T, p, v;
        const char *caption, *bezeichnung, *wert, *hinweis;
        bool kritisch, bFelder;
    } faelle[] = {
        {1, 0, 425.1f, 0, 0, " Vorgabe-Temperatur in K", "T/K = ", "425.1", "Erste Vorgabe-Temperatur ist T(cr)/K",
         true, false},
        {1, 2, 300, 0, 0, " Vorgabe-Parameter = als reduzierte Temperatur", "T(red) = ", "0.706", "", false, false},
        {1, 2, 425.1f, 0, 0, " Vorgabe-Parameter = als reduzierte Temperatur", "T(red) = ", "1.0",
         "Erste Vorgabetemperatur ist T(red) = 1", true, false},
        {2, 0, 0, 3796, 0, " Vorgabe-Druck in kPa", "p/kPa = ", "3796.0", "Erster Vorgabe-Druck ist p(cr)/kPa", true,
         false},
        {2, 2, 0, 3796, 0, " Vorgabe als reduzierter Druck", "p(red) = ", "1.0", "Erster Vorgabe-Druck ist p(red) = 1",
         true, false},
        {2, 0, 0, 101.325f, 0, " Vorgabe-Druck in kPa", "p/kPa = ", "101.325", "", false, false},
        {3, 0, 0, 0, 0.5f, " Vorgabe-Volumen in  m^3/kmol", "V/ m^3/kmol = ", " .5", "", false, true},
        {3, 2, 0, 0, -1, " Vorgabe als reduziertes Volumen", "V/ V(red) = ", " 1",
         "Erstes Vorgabe-Volumen ist V(crit, red) = 1", true, true},
        // Curves without a parameter: nothing to propose.
        {5, 0, 300, 0, 0, "", "", "", "", false, false},
    };
    for (const Fall& f : faelle) {
        const std::string fall = std::to_string(f.kurvenArt) + " modus " + std::to_string(f.modus);
        Anzeige(f.modus);
        Vorgabe.VorgabeT = f.T;
        Vorgabe.Vorgabep = f.p;
        // A negative v in the table is a marker, not a volume. It stands for the critical volume
        // computed by the equation of state, which is known only at run time.
        Vorgabe.Vorgabev = f.v < 0 ? static_cast<float>(Eos.vkritCalc) : f.v;
        // Starts the flag at the opposite of the expected value, so the check fails if the box
        // leaves it untouched.
        Diagramm.pVorgabeKritisch = !f.kritisch;
        auto& box = Oeffne(f.kurvenArt);
        EXPECT_EQ(box.Caption().toStdString(), f.caption) << fall;
        EXPECT_EQ(Text(box.txtOben), oben) << fall;
        EXPECT_EQ(Text(box.lblText0), f.bezeichnung) << fall;
        EXPECT_EQ(box.rText->text().toStdString(), f.wert) << fall;
        EXPECT_EQ(Text(box.txtHinweis), f.hinweis) << fall;
        EXPECT_EQ(Diagramm.pVorgabeKritisch, f.kritisch) << fall;
        // isVisibleTo asks whether the label would show when the box does, so the answer does not
        // depend on a real screen.
        EXPECT_EQ(box.txtbHinweis1->isVisibleTo(&box), f.bFelder) << fall;
        EXPECT_TRUE(box.cmdOKAndDraw->isVisibleTo(&box)) << fall;
        EXPECT_EQ(box.cmdOK->text().toStdString(), "übernehmen und schließen") << fall;
        // Without this the next row of the same kind would find the box open and keep its old text
        // in place of the new proposal.
        frmTpVSInputBox::UnloadDefault();
    }
}

// The covolume follows from the critical data: b = R*Tc/(8*pc) = 8.31451*425.1/(8*3796) =
// 0.1163889 m^3/kmol. The notice shows it without a leading zero.
TEST_F(ParameterBox, AnIsochoreOfACubicEquationNamesItsCovolume) {
    Vorgabe.Vorgabev = 0.5f;
    auto& box = Oeffne(3);
    EXPECT_EQ(Text(box.txtbHinweis1), "Beachten Sie: v muss größer als der EOS-Parameter b sein. ");
    EXPECT_EQ(Text(box.txtbHinweis2), " (b =  .1163889 m^3/kmol)");
    frmTpVSInputBox::UnloadDefault();

    // The virial form has no covolume to keep clear of.
    test::VanDerWaalsStoff(11);
    // The first box had to be unloaded before the equation was switched, as reopening the same
    // kind does not fill it again.
    auto& virial = Oeffne(3);
    EXPECT_FALSE(virial.txtbHinweis1->isVisibleTo(&virial));
    EXPECT_FALSE(virial.txtbHinweis2->isVisibleTo(&virial));
}

// In kelvin the limit lies at 0.9, which is itself refused, while 0.91 passes. There are two kinds
// of refusal: a positive number out of range turns the hint red and shows no message, while zero
// or a negative number raises a critical message and leaves the hint empty. Either way the stored
// 300 stays and the box remains open.
TEST_F(ParameterBox, AnIsothermTakesATemperatureAboveNinetyPercentOfTheUnit) {
    struct Fall {
        const char* eingabe;
        bool genommen;
        float T;
        const char* hinweis;
        const char* meldung;
        const char* knopf;
    } faelle[] = {
        {"0.9", false, 300, NichtImBereichText, nullptr, ""},
        {"0.91", true, 0.91f, "", nullptr, " T = .91 K"},
        {"350", true, 350, "", nullptr, " T = 350.00 K"},
        {"1000001", false, 300, NichtImBereichText, nullptr, ""},
        {"0", false, 300, "", "Die Vorgabe-Temperatur muss größer Null sein!", ""},
        {"-5", false, 300, "", "Die Vorgabe-Temperatur muss größer Null sein!", ""},
    };
    for (const Fall& f : faelle) {
        fenster.ereignisse.clear();
        // Cleared per row, so an empty caption afterwards shows that a refused temperature wrote
        // nothing to the parameter button.
        fenster.fenster2D.zInput.clear();
        svc.msg.shown.clear();
        Vorgabe.VorgabeT = 300;
        auto& box = Oeffne(1);
        TippeUndEnter(f.eingabe);
        EXPECT_EQ(Vorgabe.VorgabeT, f.T) << f.eingabe;
        EXPECT_EQ(Offen(), !f.genommen) << f.eingabe;
        EXPECT_EQ(Gezeichnet(), f.genommen) << f.eingabe;
        EXPECT_EQ(fenster.fenster2D.zInput, f.knopf) << f.eingabe;
        // The hint is read only after a refusal, because an accepted value has closed the box.
        if (!f.genommen) {
            EXPECT_EQ(Text(box.txtHinweis), f.hinweis) << f.eingabe;
            if (*f.hinweis) {
                EXPECT_EQ(Farbe(box.txtHinweis), Rot) << f.eingabe;
            }
        }
        if (f.meldung) {
            // An ASSERT, since the lines after it index the first entry and must not run on an
            // empty list.
            ASSERT_EQ(svc.msg.shown.size(), 1u) << f.eingabe;
            EXPECT_EQ(svc.msg.shown[0].text, f.meldung);
            EXPECT_EQ(svc.msg.shown[0].style, platform::vbCritical);
            EXPECT_EQ(svc.msg.shown[0].title, "Ausführung nicht möglich");
        } else {
            EXPECT_TRUE(svc.msg.shown.empty()) << f.eingabe;
        }
        frmTpVSInputBox::UnloadDefault();
    }
}

TEST_F(ParameterBox, TieLineModeLowersTheCriticalPressureAndOnlyGoesOn) {
    Kurven.KonnodeModus = true;
    Vorgabe.Vorgabep = static_cast<float>(test::Vdwpc);
    auto& box = Oeffne(2);
    EXPECT_FLOAT_EQ(Vorgabe.Vorgabep, 3606.2f);
    EXPECT_EQ(box.rText->text().toStdString(), "3606.2");
    EXPECT_EQ(Text(box.txtHinweis), "");
    EXPECT_FALSE(Diagramm.pVorgabeKritisch);
    EXPECT_FALSE(box.cmdOKAndDraw->isVisibleTo(&box));
    EXPECT_EQ(box.cmdOK->text().toStdString(), "Weiter");

    ui::SetText(box.rText, "3000");
    ui::Press(box.cmdOK);
    EXPECT_EQ(Vorgabe.Vorgabep, 3000);
    EXPECT_FALSE(Offen());
    // The tie line is drawn by the marking that asked; the button keeps its caption.
    EXPECT_EQ(fenster.ereignisse, (Log{"2D zeigen"}));
}

// Checks volumes against b = 0.1163889. The value typed just as the notice displays it is still
// refused. 0.118 lies about 1.4 percent above b and is taken with a warning, while 0.3 is taken
// silently. Beyond the upper limit the general range hint appears instead of the one about b.
TEST_F(ParameterBox, AnIsochoreOfACubicEquationStaysClearOfTheCovolume) {
    struct Fall {
        const char* eingabe;
        bool genommen;
        float v;
        const char* hinweis;
        bool warnung;
    } faelle[] = {
        {"0.1", false, 0.5f, "Eingabe v <= b nicht möglich", false},
        {".1163889", false, 0.5f, "Eingabe v <= b nicht möglich", false},
        {"0.118", true, 0.118f, "", true},
        {"0.3", true, 0.3f, "", false},
        {"100001", false, 0.5f, NichtImBereichText, false},
    };
    for (const Fall& f : faelle) {
        svc.msg.shown.clear();
        Vorgabe.Vorgabev = 0.5f;
        auto& box = Oeffne(3);
        // Both notices are hidden by hand first, so that finding the first one visible after a
        // refusal proves the refusal brought it back.
        box.txtbHinweis1->hide();
        box.txtbHinweis2->hide();
        TippeUndEnter(f.eingabe);
        EXPECT_EQ(Vorgabe.Vorgabev, f.v) << f.eingabe;
        EXPECT_EQ(Offen(), !f.genommen) << f.eingabe;
        if (!f.genommen) {
            EXPECT_EQ(Text(box.txtHinweis), f.hinweis) << f.eingabe;
            EXPECT_EQ(Farbe(box.txtHinweis), Rot) << f.eingabe;
            // Out of range the rule v > b comes back; at or below b it stays as it was.
            EXPECT_EQ(box.txtbHinweis1->isVisibleTo(&box), std::string(f.hinweis) == NichtImBereichText) << f.eingabe;
        }
        if (f.warnung) {
            ASSERT_EQ(svc.msg.shown.size(), 1u) << f.eingabe;
            EXPECT_EQ(svc.msg.shown[0].text,
                      "v ist sehr nahe b.\nEs treten möglicherweise Probleme bei der Berechnung auf.");
            EXPECT_EQ(svc.msg.shown[0].style, platform::vbExclamation);
            EXPECT_EQ(svc.msg.shown[0].title, "Warnung");
        } else {
            EXPECT_TRUE(svc.msg.shown.empty()) << f.eingabe;
        }
        frmTpVSInputBox::UnloadDefault();
    }
    // The parameter button shows the preset after every offer outside v <= b.
    EXPECT_EQ(fenster.fenster2D.zInput, "v = 0.50 m^3/kmol");
}

// Compares the complete event log, so order and number of calls count as well. The button with
// cmdOK sets the caption and shows the window; Enter and the draw button add one draw command
// after that.
TEST_F(ParameterBox, TakingOnlyStoresWhileDrawingAlsoDraws) {
    struct Fall {
        bool fensterOffen;
        std::vector<std::string> schritte;  // "ok:<text>" cmdOK, "enter:<text>" Enter, "zeichne:<text>" the draw button
        float p;
        Log erwartet;
    } faelle[] = {
        {true, {"ok:200"}, 200, {"2D cmdZInput p = 200.00 kPa", "2D zeigen"}},
        {true, {"enter:250"}, 250, {"2D cmdZInput p = 250.00 kPa", "2D zeigen", "2D cmdDraw"}},
        {true, {"zeichne:260.5"}, 260.5f, {"2D cmdZInput p = 260.50 kPa", "2D zeigen", "2D cmdDraw"}},
        // A refused "übernehmen" does not keep the draw button from drawing.
        {true,
         {"ok:0.0001", "zeichne:300"},
         300,
         {"2D cmdZInput p = 100.00 kPa", "2D cmdZInput p = 300.00 kPa", "2D zeigen", "2D cmdDraw"}},
        // A closed 2D window draws once, as it loads.
        {false, {"enter:250"}, 250, {"2D laden", "2D zeichnet beim Laden", "2D zeigen"}},
    };
    for (const Fall& f : faelle) {
        fenster.ereignisse.clear();
        // With the 2D window closed, the expected log has neither a caption nor a draw command,
        // only loading, drawing while loading and showing. An extra draw command would draw the
        // curve twice.
        fenster.fenster2D.geladen = f.fensterOffen;
        Vorgabe.Vorgabep = 100;
        auto& box = Oeffne(2);
        for (const std::string& s : f.schritte) {
            // Splits a step at its first colon, so "zeichne:260.5" becomes the action "zeichne"
            // and the value "260.5".
            const auto doppelpunkt = s.find(':');
            const std::string art = s.substr(0, doppelpunkt);
            const QString wert = QString::fromStdString(s.substr(doppelpunkt + 1));
            if (art == "enter") {
                TippeUndEnter(wert);
            } else {
                ui::SetText(box.rText, wert);
                // In the row with two steps 0.0001 is refused, which puts the stored 100 back on
                // the parameter button and leaves the box open. The second step then works on that
                // same box.
                ui::Press(art == "ok" ? box.cmdOK : box.cmdOKAndDraw);
            }
        }
        EXPECT_EQ(Vorgabe.Vorgabep, f.p) << f.schritte.back();
        EXPECT_EQ(fenster.ereignisse, f.erwartet) << f.schritte.back();
        EXPECT_FALSE(Offen()) << f.schritte.back();
        // The flag is global and has to be down again after each row, whether or not the row drew.
        EXPECT_FALSE(Zeichnen2D.SofortZeichnen);
        frmTpVSInputBox::UnloadDefault();
    }
}

// Accepting an isotherm also derives the energy factor from the chosen basis: 1, 1/R, 1/(R*T) or
// 1/M. For basis 2 at 400 K that is 1/(8.31451*400) = 1/3325.804, about 0.0003007. The accepted
// value closes the box, so the loop needs no unloading.
TEST_F(ParameterBox, AnIsothermSetsTheEnergyFactorAtItsTemperature) {
    struct Fall {
        int basis;
        double faktor;
    } faelle[] = {
        {0, 1},
        {1, 1 / 8.31451},
        {2, 1 / (8.31451 * 400)},
        {3, 1 / static_cast<double>(test::VdwM)},
    };
    for (const Fall& f : faelle) {
        Einheit.EnergieBasis = f.basis;
        // 7 matches none of the expected factors, so a factor that was not set again shows up,
        // even for basis 0 where 1 is expected.
        Einheit.EnergieFaktor = 7;
        Oeffne(1);
        TippeUndEnter("400");
        EXPECT_DOUBLE_EQ(Einheit.EnergieFaktor, f.faktor) << f.basis;
    }
}

// Pasted text can hold what the key filter keeps out when typing. It counts as a number only as a
// whole: a decimal comma, an exponent and surrounding blanks are fine, but "12abc" must not be
// read as 12, nor "1,5,3" as 1.5.
TEST_F(ParameterBox, APastedValueIsReadWhole) {
    struct Fall {
        const char* eingabe;
        bool genommen;
        float T;
    } faelle[] = {
        {"1,5", true, 1.5f},
        {" 2.5e2 ", true, 250},
        {"12abc", false, 300},
        {"1,5,3", false, 300},
    };
    for (const Fall& f : faelle) {
        Vorgabe.VorgabeT = 300;
        auto& box = Oeffne(1);
        QApplication::clipboard()->setText(QString::fromUtf8(f.eingabe));
        box.rText->setFocus();
        box.rText->selectAll();
        QTest::keyClick(box.rText, Qt::Key_V, Qt::ControlModifier);
        // Makes sure the paste arrived unchanged. Otherwise the checks below would judge a
        // different text from the one in the table.
        ASSERT_EQ(box.rText->text().toStdString(), f.eingabe);
        QTest::keyClick(box.rText, Qt::Key_Return);
        EXPECT_EQ(Vorgabe.VorgabeT, f.T) << f.eingabe;
        EXPECT_EQ(Offen(), !f.genommen) << f.eingabe;
        if (!f.genommen) {
            // The red hint names the text, whole within the box.
            EXPECT_EQ(Text(box.txtHinweis), "\"" + std::string(f.eingabe) + "\" ist keine Zahl.") << f.eingabe;
            // Lets pending layout and paint events run before the label is measured.
            QCoreApplication::processEvents();
            EXPECT_TRUE(box.rect().contains(box.txtHinweis->geometry()));
            // The text may be no wider than the label's content area, so the hint is not cut off
            // on one line.
            EXPECT_LE(box.txtHinweis->fontMetrics().horizontalAdvance(box.txtHinweis->text()),
                      box.txtHinweis->contentsRect().width())
                << f.eingabe;
            // Both refused rows write to the same file, so the picture that remains shows "1,5,3".
            const auto ziel = std::filesystem::path(QIRV_PROGRAM_DIR).parent_path() / "frmTpVSInputBox_keine_zahl.png";
            EXPECT_TRUE(box.grab().save(QString::fromStdString(ziel.string())));
        }
        frmTpVSInputBox::UnloadDefault();
    }
}

// The filter works key by key: from "1a,5x" it drops a and x and turns the comma into a point,
// which leaves "1.5".
TEST_F(ParameterBox, TheKeyFilterTurnsATypedCommaIntoAPointAndDropsLetters) {
    auto& box = Oeffne(1);
    box.rText->setFocus();
    box.rText->selectAll();
    QTest::keyClick(box.rText, Qt::Key_Backspace);
    QTest::keyClicks(box.rText, "1a,5x");
    EXPECT_EQ(box.rText->text().toStdString(), "1.5");
}

// The box is deliberately not unloaded between the two kinds. It is a single shared instance, so
// the second request has to replace the label and value of the first.
TEST_F(ParameterBox, ABoxLeftOpenForAnotherKindIsFilledAnew) {
    Vorgabe.VorgabeT = 300;
    Vorgabe.Vorgabep = 200;
    Oeffne(1);
    auto& box = Oeffne(2);
    EXPECT_EQ(box.GeladeneKurvenArt(), 2);
    EXPECT_EQ(Text(box.lblText0), "p/kPa = ");
    EXPECT_EQ(box.rText->text().toStdString(), "200.0");
    EXPECT_TRUE(svc.msg.shown.empty()) << "nothing typed, nothing named";
    // The same kind keeps what the user typed so far.
    ui::SetText(box.rText, "250");
    // The preset is still 200 here; "250" can only come from the text left in the open box.
    EXPECT_EQ(Oeffne(2).rText->text().toStdString(), "250");
}

// A value typed and not taken when a request of another kind fills the box
// anew is named, as a write's box names the values it did not keep.
TEST_F(ParameterBox, ABoxFilledAnewForAnotherKindNamesTheValueTypedInIt) {
    // The two presets differ from the typed 350 and 250, so the field shows whether a proposal or
    // a leftover text is in it.
    Vorgabe.VorgabeT = 300;
    Vorgabe.Vorgabep = 200;
    Oeffne(1);
    TippeOhneEnter(QStringLiteral("350"));
    // Emptied just before the change of kind, so that the one message counted below belongs to it.
    svc.msg.shown.clear();
    auto& box = Oeffne(2);
    ASSERT_EQ(svc.msg.shown.size(), 1u);
    EXPECT_EQ(svc.msg.shown[0].text,
              "Die Vorgabe der Kurve wird jetzt für \"Vorgabe-Druck in kPa\" gebraucht.\n"
              "Dieses Fenster wurde dafür geschlossen:\n\n"
              "\"Vorgabe-Temperatur in K\": Es dient nur einer Kurvenart zugleich.\n"
              "    nicht übernommen: T/K = 350");
    EXPECT_EQ(svc.msg.shown[0].title, "Hinweis");
    EXPECT_EQ(svc.msg.shown[0].style, platform::vbExclamation);
    // The new box proposes its own preset; the 350 typed for the temperature must not carry over
    // into the pressure.
    EXPECT_EQ(box.rText->text().toStdString(), "200.0");
    // Typed into the new box, it is named the other way round.
    TippeOhneEnter(QStringLiteral("250"));
    svc.msg.shown.clear();
    Oeffne(1);
    ASSERT_EQ(svc.msg.shown.size(), 1u);
    EXPECT_EQ(svc.msg.shown[0].text,
              "Die Vorgabe der Kurve wird jetzt für \"Vorgabe-Temperatur in K\" gebraucht.\n"
              "Dieses Fenster wurde dafür geschlossen:\n\n"
              "\"Vorgabe-Druck in kPa\": Es dient nur einer Kurvenart zugleich.\n"
              "    nicht übernommen: p/kPa = 250");
}

// The stored position is set after SetUp has assigned the start positions, and before the box
// opens and reads it. Leaving through cancel must store the moved position too, although it takes
// no value.
TEST_F(ParameterBox, RestoresAndStoresItsPosition) {
    FensterPos.PosTpVSInputBox = {1500, 900};
    auto& box = Oeffne(1);
    EXPECT_EQ(box.Left(), 1500);
    EXPECT_EQ(box.Top(), 900);
    box.Move(3000, 1200);
    ui::Press(box.cmdAbbrechen);
    EXPECT_FALSE(Offen());
    EXPECT_EQ(FensterPos.PosTpVSInputBox.Left, 3000);
    EXPECT_EQ(FensterPos.PosTpVSInputBox.Top, 1200);
}

// The box as a user sees it, one picture per kind: build/frmTpVSInputBox_*.png.
TEST_F(ParameterBox, Bildschirmfotos) {
    struct Fall {
        const char* name;
        int kurvenArt;
        bool konnode;
        const char* eingabe;
    } faelle[] = {
        {"isotherme", 1, false, nullptr},
        {"isobare_konnode", 2, true, nullptr},
        {"isochore", 3, false, nullptr},
        {"isochore_fehler", 3, false, "100001"},
    };
    Vorgabe.VorgabeT = static_cast<float>(test::VdwTc);
    Vorgabe.Vorgabep = static_cast<float>(test::Vdwpc);
    Vorgabe.Vorgabev = 0.5f;
    for (const Fall& f : faelle) {
        // Set before opening, because the box chooses its proposal and buttons by this mode while
        // it is filled.
        Kurven.KonnodeModus = f.konnode;
        auto& box = Oeffne(f.kurvenArt);
        // The only text typed here, 100001, is out of range. The refusal keeps the box open with
        // its red hint; an accepted value would close it before the picture is taken.
        if (f.eingabe) TippeUndEnter(f.eingabe);
        QCoreApplication::processEvents();
        const auto ziel = std::filesystem::path(QIRV_PROGRAM_DIR).parent_path() /
                          (std::string("frmTpVSInputBox_") + f.name + ".png");
        ASSERT_TRUE(box.grab().save(QString::fromStdString(ziel.string()))) << f.name;
        // Every control inside the window.
        for (QWidget* w : {static_cast<QWidget*>(box.txtOben), static_cast<QWidget*>(box.cmdAbbrechen),
                           static_cast<QWidget*>(box.txtbHinweis2), static_cast<QWidget*>(box.rText)})
            EXPECT_TRUE(box.rect().contains(w->geometry())) << f.name << " " << w->objectName().toStdString();
        // The last two rows share kind 3, so without unloading the second would reuse the box of
        // the first.
        frmTpVSInputBox::UnloadDefault();
    }
}

}  // namespace
}  // namespace qirv
