/*
 * Checks the model window frmQModell, where the user picks the equations for the current
 * substance, against the global state in Modell, AktStoff, Eos and Bank. A test loads a substance
 * from the sample database, changes single values to force a case and then opens the window, whose
 * loading already fills the lists, corrects choices that are not available and applies them. Each
 * later choice is applied again and passed on to the menus, the status bar and other open windows.
 * Small test forms take the place of those windows and count how often they are loaded or told to
 * follow. Such counters outlive a form, so tests reset them or compare differences.
 */
#include "calcsetup/ui/frmqmodell.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QEventLoop>
#include <QLineEdit>
#include <QMdiArea>
#include <QTabWidget>
#include <QTimer>
#include <algorithm>
#include <bit>
#include <cstdint>
#include <filesystem>
#include <functional>

#include "calcsetup/modellwahl.h"
#include "calcsetup/ui/fenster.h"
#include "calcsetup/ui/frmbparinput.h"
#include "core/eos_fixture.h"
#include "core/modellnamen.h"
#include "core/numtext.h"
#include "core/trim.h"
#include "data/datenbank.h"
#include "platform/mainwindow.h"
#include "session/lempeji.h"
#include "session/programm.h"
#include "session/sitzung.h"
#include "session/stoffsatzfolger.h"
#include "support/test_env.h"

namespace qirv {
namespace {

// Windows the model window reaches by name, standing in for the real ones.
class BankEditor : public ui::DefaultForm<BankEditor> {
public:
    // The model window reaches this form by its name and the tab widget by its object name, so
    // both texts must match what it looks for. The order of the pages matters too: index 1 is
    // "Dampfdruck" and index 2 the ideal-gas heat capacity.
    static constexpr const char* Name = "frmQBankEdit";
    static constexpr ui::FormKind Kind = ui::FormKind::MdiChild;
    // Static, because a reopened editor is a new object and a count kept in the form would start
    // again at 0.
    static inline int ladungen = 0;
    BankEditor() : SSTab1(new QTabWidget(this)) {
        SSTab1->setObjectName("SSTab1");
        for (const char* seite : {"Einzeldaten", "Dampfdruck", "Wärmekapazität Idealgas", "Dichten", "dhLV", "cp"})
            SSTab1->addTab(new QWidget, QString::fromUtf8(seite));
    }
    QTabWidget* SSTab1;

protected:
    void Form_Load() override { ++ladungen; }
};

// Holds just the check box that a cubic equation has to clear. Nothing connects the box to
// Option.PartialKurve here, so tests set the two separately.
class Optionen : public ui::DefaultForm<Optionen> {
public:
    static constexpr const char* Name = "frmQOptions";
    static constexpr ui::FormKind Kind = ui::FormKind::Window;
    Optionen() : chkPartialKurve(new QCheckBox(this)) { chkPartialKurve->setObjectName("chkPartialKurve"); }
    QCheckBox* chkPartialKurve;
};

// It follows each write into the record, and counts them.
class KurvenBox : public ui::DefaultForm<KurvenBox>, public StoffsatzFolger {
public:
    static constexpr const char* Name = "frmTpVSInputBox";
    static constexpr ui::FormKind Kind = ui::FormKind::ToolWindow;
    static inline int ladungen = 0;
    static inline int gefolgt = 0;
    // Counts the call and returns an empty optional, so it never reports that it could not follow.
    // The counter is not reset in SetUp; a test sets it to 0 right before the step it measures.
    std::optional<NichtGefolgt> StoffsatzFolgen() override {
        ++gefolgt;
        return std::nullopt;
    }
    KurvenBox()
        : txtOben(new QLabel(this)), txtbHinweis1(new QLabel(this)), txtbHinweis2(new QLabel(this)),
          rText(new QLineEdit(this)) {
        txtOben->setObjectName("txtOben");
        txtbHinweis1->setObjectName("txtbHinweis1");
        txtbHinweis2->setObjectName("txtbHinweis2");
        rText->setObjectName("rText");
    }
    QLabel *txtOben, *txtbHinweis1, *txtbHinweis2;
    QLineEdit* rText;

protected:
    // Hides the first hint at each load. If the hint is visible later, the model window must have
    // shown it after the reload.
    void Form_Load() override {
        ++ladungen;
        txtbHinweis1->hide();
    }
};

class Diagramm2DFenster : public ui::DefaultForm<Diagramm2DFenster> {
public:
    static constexpr const char* Name = "frmQGraph2D";
    static constexpr ui::FormKind Kind = ui::FormKind::MdiChild;
    Diagramm2DFenster() : cmdZInput(new QPushButton(this)) { cmdZInput->setObjectName("cmdZInput"); }
    QPushButton* cmdZInput;
};

// A message box waits in an event loop of its own until it is answered, as a
// modal box does: what was posted before it runs while it is shown.
class ModaleMeldungen : public platform::ScriptedMessages {
public:
    // Puts itself in place of the current message service for as long as it lives, and the
    // destructor puts the old one back. Copying is ruled out because each copy would restore the
    // service once more when it is destroyed.
    ModaleMeldungen() : alt_(platform::Svc().msg) { platform::Svc().msg = this; }
    ~ModaleMeldungen() override { platform::Svc().msg = alt_; }
    ModaleMeldungen(const ModaleMeldungen&) = delete;
    ModaleMeldungen& operator=(const ModaleMeldungen&) = delete;
    int MsgBox(const std::string& text, int style, const std::string& title) override {
        // The timer is posted last, so events already waiting are handled before the loop ends. A
        // handler that starts a second refusal while the box is open would show up as an extra
        // entry in the recorded messages.
        QEventLoop schleife;
        QTimer::singleShot(0, &schleife, &QEventLoop::quit);
        schleife.exec();
        return ScriptedMessages::MsgBox(text, style, title);
    }

private:
    platform::MessageService* alt_;
};

// Gives each test a loaded sample database and helpers that choose entries the way the program or
// the user would. All forms a test may have opened are unloaded at the end, since default
// instances would otherwise live on into the next test.
class ModellFenster : public test::CalcSetupFenster {
protected:
    void SetUp() override {
        SetzeStartPositionen(20000);
        // Both flags start as true, so the ASSERT passes only if loading really cleared them. The
        // counters below are static and would otherwise carry over from the previous test.
        bool leer = true, fehler = true;
        LadeDatenbank(7, std::string(QIRV_PROGRAM_DIR) + "/QIRV.Q07", leer, fehler);
        ASSERT_FALSE(leer || fehler);
        BankEditor::ladungen = 0;
        KurvenBox::ladungen = 0;
    }
    void TearDown() override {
        // Unloads the model window first and the windows it reaches afterwards, all before the
        // base class cleans up. Forms that a test never opened are included.
        for (auto* unload : {&frmQModell::UnloadDefault, &frmBParInput::UnloadDefault, &BankEditor::UnloadDefault,
                             &Optionen::UnloadDefault, &KurvenBox::UnloadDefault, &Diagramm2DFenster::UnloadDefault})
            unload();
        test::CalcSetupFenster::TearDown();
    }

    // Makes a substance of the sample database current, as the choice does.
    static void Stoff(const std::string& name) {
        // The list counts from 1, and its entries carry more text after the name. Comparing with a
        // blank added keeps "Propan" from matching a longer name such as "Propanol". A failed
        // ASSERT or FAIL here leaves only this helper, not the calling test.
        for (int i = 1; i <= Bank.AnzahlStoffe; ++i) {
            if (Bank.StoffListe[i].rfind(name + " ", 0) != 0) continue;
            bool fehler = true;
            LadeStoff(i, fehler);
            ASSERT_FALSE(fehler) << name;
            // Set only after the record has loaded, so the index never points to a substance whose
            // data are not in AktStoff.
            Bank.StoffIndex = i;
            return;
        }
        FAIL() << name;
    }
    static frmQModell& Oeffne() {
        // The main window must be on the screen first: a child form counts as visible only if its
        // parents are, and many tests ask for isVisible().
        ui::MdiHost()->show();
        auto& f = frmQModell::Instance();
        f.Show();
        return f;
    }
    static std::vector<std::string> Eintraege(const QComboBox* k) {
        std::vector<std::string> e;
        for (int i = 0; i < k->count(); ++i) e.push_back(k->itemText(i).toStdString());
        return e;
    }
    // Builds the expected list from codes, so a test names the equations by number. The table
    // entries are trimmed because the list shows them without padding.
    template <size_t N>
    static std::vector<std::string> Namen(const std::array<std::string, N>& tabelle, std::vector<int> codes) {
        std::vector<std::string> e;
        for (int c : codes) e.push_back(Trim(tabelle[static_cast<size_t>(c)]));
        return e;
    }
    // Selects by program and not through the opened list. The ASSERT guards the index, since
    // findText() gives -1 for a text that is not offered.
    static void Waehle(QComboBox* k, const std::string& text) {
        const int i = k->findText(QString::fromStdString(text));
        ASSERT_GE(i, 0) << text;
        ui::SetListIndex(k, i);
    }
    // The user opens the list, moves to the entry and takes it with Return.
    static void WaehleAusListe(QComboBox* k, const std::string& text) {
        const int i = k->findText(QString::fromStdString(text));
        ASSERT_GE(i, 0) << text;
        k->showPopup();
        // Return has to go to the view of the open list, not to the box. Taking the entry closes
        // the list, and the last ASSERT confirms that it did.
        QAbstractItemView* ansicht = k->view();
        ASSERT_TRUE(ansicht->isVisible());
        ansicht->setCurrentIndex(k->model()->index(i, 0));
        QTest::keyClick(ansicht, Qt::Key_Return);
        ASSERT_FALSE(ansicht->isVisible());
    }
    // Each application of the models leaves one "IniStandardBereich" entry, so this counts how
    // often the choice was applied. Loading applies too, which is why tests compare with an
    // earlier count instead of a fixed number.
    int Anwendungen() const {
        return static_cast<int>(std::count(kurven.ereignisse.begin(), kurven.ereignisse.end(), "IniStandardBereich"));
    }
    platform::MainWindowControls& haupt = platform::MainWindow();
};

TEST_F(ModellFenster, AnAcentricFactorOfZeroOffersFewerEquationsAndDefaultsToRedlichKwong) {
    Stoff("Argon");
    AktStoff.Omega = 0;
    Modell.EOSTyp = -1;
    // The menus have to be off beforehand, otherwise finding them enabled after loading would
    // prove nothing.
    for (const char* name : {"mnuCalcMain", "mnuOptions", "mnu2D", "mnu3D"}) ASSERT_FALSE(haupt.Enabled(name));

    auto& f = Oeffne();
    EXPECT_EQ(f.Caption().toStdString(), " Berechnungs-Modelle für Argon");
    // Without an acentric factor eight codes remain, and those that need one, such as 6 for Peng /
    // Robinson, are left out. The invalid start value -1 is then replaced by 4, Redlich / Kwong.
    EXPECT_EQ(Eintraege(f.EOSKombi), Namen(EOSNamen, {0, 2, 3, 4, 10, 11, 12, 13}));
    EXPECT_EQ(Modell.EOSTyp, 4);
    EXPECT_EQ(f.EOSKombi->currentText().toStdString(), "CEOS Redlich / Kwong");
    EXPECT_TRUE(svc.msg.shown.empty()) << "Redlich-Kwong needs no acentric factor";

    // Loading applied the models: menus, status bar, default ranges.
    for (const char* name : {"mnuCalcMain", "mnuOptions", "mnu2D", "mnu3D", "mnuFitting", "mnuModel",
                             "mnuData_ParameterEOS", "Toolbar1(8)", "Toolbar1(15)", "mnuCalc(15)", "mnuCalc(18)"})
        EXPECT_TRUE(haupt.Enabled(name)) << name;
    EXPECT_EQ(haupt.PanelText(2), "Argon");
    EXPECT_EQ(haupt.PanelText(3), "CEOS Redlich / Kwong (GLOBAL-Konzept)");
    EXPECT_EQ(haupt.PanelText(4), "Dampfdruck-Gleichung: " + f.pKombi->currentText().toStdString());
    EXPECT_GT(Anwendungen(), 0);
    EXPECT_EQ(Bank.StoffWahlIndex, Bank.StoffIndex);
}

// With the critical pressure at 0 just the ideal gas is left, which knows no liquid: NurVPhase is
// set and the second concept option is chosen. Calculations and diagrams stay off, while fitting
// remains possible.
TEST_F(ModellFenster, WithoutCriticalDataOnlyTheIdealGasAndNoCalculations) {
    Stoff("Wasser");
    AktStoff.pkrit = 0;
    auto& f = Oeffne();
    EXPECT_EQ(Eintraege(f.EOSKombi), (std::vector<std::string>{"Idealgas-EOS"}));
    EXPECT_EQ(Modell.EOSTyp, 0);
    EXPECT_TRUE(Modell.NurVPhase);
    EXPECT_TRUE(f.PriorOpt[1]->isChecked());
    for (const char* name : {"mnuCalcMain", "mnuOptions", "mnu2D", "mnu3D"}) EXPECT_FALSE(haupt.Enabled(name)) << name;
    EXPECT_TRUE(haupt.Enabled("mnuFitting"));
}

TEST_F(ModellFenster, TheFirstAvailableVapourPressureEquationBecomesCurrent) {
    Stoff("Wasser");
    // Type 0 is not among the equations offered, so loading takes the first entry of the list.
    // Number and code must change together: 3 goes with "FRO".
    Modell.pLVTyp = 0;
    auto& f = Oeffne();
    ASSERT_GE(f.pKombi->count(), 5);
    EXPECT_EQ(f.pKombi->itemText(0).toStdString(), "Frost/Kalkwarf (KDB-Gl)");
    EXPECT_EQ(Modell.pLVTyp, 3);
    EXPECT_EQ(Modell.pLVCode, "FRO");
    EXPECT_EQ(f.Rx1->text().toStdString(), "Parameter aus Datenbank verfügbar");
    EXPECT_EQ(f.Rx2->text().toStdString(), "Gültigkeit: T =" + Str(static_cast<int>(AktStoff.rhoLGl.Tmin)) + " ..." +
                                               Str(static_cast<int>(AktStoff.rhoLGl.Tmax)) + " K");

    // The user picks another one with the keyboard: it becomes current and is applied.
    const int vorher = Anwendungen();
    f.pKombi->setFocus();
    // The Down key in a closed list moves the choice by one, from entry 0 to entry 1, and counts
    // as a choice by the user. The expected type is derived from the text of that entry, so the
    // test does not depend on which equation comes second.
    QTest::keyClick(f.pKombi, Qt::Key_Down);
    EXPECT_EQ(Modell.pLVTyp, pLVCodeAusText(f.pKombi->itemText(1).toStdString()));
    EXPECT_EQ(Modell.pLVCode, pLVCodeVon(Modell.pLVTyp));
    EXPECT_GT(Anwendungen(), vorher);
}

TEST_F(ModellFenster, CubicAndVirialEquationsSwitchConceptAndHeatOfVaporisationModel) {
    Stoff("Wasser");
    Modell.EOSTyp = 6;
    auto& f = Oeffne();
    // The heat of vaporisation model that comes from the cubic equation is added as the last
    // entry. Both helpers read the list afresh at each call, because a change of equation adds or
    // removes that entry.
    auto letzterHLV = [&] { return f.HLVKombi->itemText(f.HLVKombi->count() - 1).toStdString(); };
    auto anzahlGlobal = [&] {
        const auto e = Eintraege(f.HLVKombi);
        return std::count(e.begin(), e.end(), std::string(GlobalHLVName));
    };
    ASSERT_EQ(letzterHLV(), GlobalHLVName);
    EXPECT_TRUE(f.PriorOpt[0]->isChecked());

    // Picking the chosen cubic equation once more applies it again and adds nothing.
    QCoreApplication::processEvents();
    const int vorher = Anwendungen();
    emit f.EOSKombi->activated(f.EOSKombi->currentIndex());
    EXPECT_EQ(Anwendungen(), vorher + 1);
    EXPECT_EQ(anzahlGlobal(), 1);

    // A virial equation: vapour only, PARTIAL, no equilibrium from the cubic.
    Waehle(f.HLVKombi, GlobalHLVName);
    // Makes the model from the cubic equation current, so that the switch to a virial equation
    // takes away the entry in use. The window then has to fall back to entry 0 and set HLVTyp to
    // match.
    ASSERT_EQ(Modell.HLVTyp, 7);
    Waehle(f.EOSKombi, "VIRIAL-EOS Peng / Robinson");
    EXPECT_EQ(Modell.EOSTyp, 15);
    EXPECT_TRUE(Modell.NurVPhase);
    EXPECT_FALSE(Modell.GlobalKonzept);
    EXPECT_TRUE(f.PriorOpt[1]->isChecked());
    EXPECT_EQ(anzahlGlobal(), 0);
    EXPECT_EQ(f.HLVKombi->currentIndex(), 0);
    EXPECT_EQ(Modell.HLVTyp, HLVCodeAusText(f.HLVKombi->itemText(0).toStdString()));
    EXPECT_FALSE(haupt.Enabled("mnuCalc(15)"));
    EXPECT_FALSE(haupt.Enabled("mnu3DSub(1)"));

    // Back to a cubic equation: GLOBAL again, and the model is offered again.
    Waehle(f.EOSKombi, "CEOS Soave / Redlich / Kwong");
    EXPECT_FALSE(Modell.NurVPhase);
    EXPECT_TRUE(Modell.GlobalKonzept);
    EXPECT_TRUE(f.PriorOpt[0]->isChecked());
    EXPECT_EQ(anzahlGlobal(), 1);
    EXPECT_EQ(letzterHLV(), GlobalHLVName);
    EXPECT_EQ(haupt.PanelText(3), "CEOS Soave / Redlich / Kwong (GLOBAL-Konzept)");
}

TEST_F(ModellFenster, TheHandInputOpensTheVirialDialogButNotWhileLoading) {
    Stoff("Stickstoff");
    Modell.EOSTyp = 10;
    // A constant entered by hand before the window opens. Loading applies the equation, and for
    // the hand input this must not overwrite the 0.05.
    Eos.EOSPar[1][0] = 0.05;
    auto& f = Oeffne();
    EXPECT_EQ(f.EOSKombi->currentText().toStdString(), "VIRIAL-EOS Hand-Eingabe");
    EXPECT_FALSE(platform::IsFormLoaded("frmBParInput"));
    EXPECT_EQ(Eos.EOSPar[1][0], 0.05) << "the apply step keeps the hand-entered constants";

    // Another equation comes first, so that picking the hand input afterwards is a real change.
    // Only such a choice opens the dialog; finding the equation already set while loading does
    // not.
    Waehle(f.EOSKombi, "VIRIAL-EOS Berthelot");
    EXPECT_FALSE(platform::IsFormLoaded("frmBParInput"));
    Waehle(f.EOSKombi, "VIRIAL-EOS Hand-Eingabe");
    ASSERT_TRUE(platform::IsFormLoaded("frmBParInput"));
    EXPECT_TRUE(frmBParInput::Instance().Visible());
}

// The chosen option is bold and coloured, the other one is plain. The flags are numbered
// crosswise: option 0 goes with txtFlag[1] and option 1 with txtFlag[0].
TEST_F(ModellFenster, TheConceptOptionsMarkTheirChoice) {
    Stoff("Propan");
    Modell.EOSTyp = 6;
    Modell.GlobalKonzept = true;
    auto& f = Oeffne();
    EXPECT_TRUE(f.PriorOpt[0]->font().bold());
    EXPECT_EQ(frmQModell::TextFarbe(f.PriorOpt[0]), 0x8000u);
    EXPECT_EQ(frmQModell::TextFarbe(f.PriorOpt[1]), 0u);
    EXPECT_TRUE(f.txtFlag[1]->isVisible());
    EXPECT_FALSE(f.txtFlag[0]->isVisible());
    EXPECT_EQ(f.R1->title().toStdString(), " Dampfdruck p(LV) oder Siedetemperatur T(LV) ");

    Klicke(f.PriorOpt[1]);
    EXPECT_FALSE(Modell.GlobalKonzept);
    EXPECT_TRUE(f.PriorOpt[1]->font().bold());
    EXPECT_FALSE(f.PriorOpt[0]->font().bold());
    EXPECT_EQ(frmQModell::TextFarbe(f.PriorOpt[1]), 0x8000u);
    EXPECT_EQ(frmQModell::TextFarbe(f.PriorOpt[0]), 0u);
    EXPECT_TRUE(f.txtFlag[0]->isVisible());
    EXPECT_FALSE(f.txtFlag[1]->isVisible());
    // The note on the concept moves between the panels. In the GLOBAL case panel 3 carries it
    // behind the equation, in the PARTIAL case panel 4 carries it behind the vapour-pressure
    // equation.
    EXPECT_EQ(haupt.PanelText(3), EOSNamen[6]);
    EXPECT_EQ(haupt.PanelText(4), f.pKombi->currentText().toStdString() + " (PARTIAL-Konzept)");

    Klicke(f.PriorOpt[0]);
    EXPECT_TRUE(Modell.GlobalKonzept);
    EXPECT_EQ(haupt.PanelText(3), "CEOS Peng / Robinson (GLOBAL-Konzept)");
}

TEST_F(ModellFenster, TheWatsonExponentListBelongsToTheWatsonModel) {
    Stoff("Wasser");
    // The Watson model needs a reference temperature and a reference heat of vaporisation. If
    // either were 0 the test could not expect the model to be offered.
    ASSERT_GT(AktStoff.WatsonTref * AktStoff.WatsonDhLVref, 1e-6f);
    Modell.HLVTyp = 4;
    // An exponent of 0 means that none is stored yet. Loading then takes the first list entry and
    // writes its 0.38 into the record.
    AktStoff.WatsonExponent = 0;
    auto& f = Oeffne();
    EXPECT_TRUE(f.WatsonKombi->isVisible());
    EXPECT_TRUE(f.Bz1->isVisible());
    EXPECT_EQ(f.Bz1->text().toStdString(), "WATSON-Exponent:");
    EXPECT_EQ(Eintraege(f.WatsonKombi), WatsonListe());
    EXPECT_EQ(f.WatsonKombi->currentText().toStdString(), "0.38");
    EXPECT_EQ(AktStoff.WatsonExponent, 0.38f);

    // Typed by hand, with a comma and all.
    f.WatsonKombi->setFocus();
    f.WatsonKombi->lineEdit()->selectAll();
    QTest::keyClicks(f.WatsonKombi, "0.35");
    QTest::keyClick(f.WatsonKombi->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(AktStoff.WatsonExponent, 0.35f);

    Waehle(f.HLVKombi, "Chen-Korrelation");
    EXPECT_EQ(Modell.HLVTyp, 2);
    EXPECT_FALSE(f.WatsonKombi->isVisible());
    EXPECT_FALSE(f.Bz1->isVisible());

    // A stored exponent is shown as it is.
    frmQModell::UnloadDefault();
    Modell.HLVTyp = 4;
    AktStoff.WatsonExponent = 0.41f;
    auto& g = Oeffne();
    // A stored value is shown as number text, with a leading blank and no zero before the point,
    // whereas a list entry such as "0.38" keeps its own spelling.
    EXPECT_EQ(g.WatsonKombi->currentText().toStdString(), " .41");
    EXPECT_EQ(AktStoff.WatsonExponent, 0.41f);
}

// A typed exponent is written once, when the user confirms it, and never from
// a text that is no number: each write makes every window follow.
TEST_F(ModellFenster, ATypedWatsonExponentIsWrittenOnceWhenConfirmed) {
    // The expected exponent also tells whether a write is due: 0.38 is the start value, so a row
    // with 0.38 expects none. 1e39 lies above the largest float, about 3.4e38, and 1e-50 below the
    // smallest one, so both are refused although they are numbers.
    struct Fall {
        const char* getippt;
        bool verlassen;  // confirmed by leaving the list, else by Enter
        float exponent;
        const char* meldung;
    };
    const Fall faelle[] = {
        {"0,5", false, 0.5f, ""},
        {"0,45", true, 0.45f, ""},
        {"0.41", false, 0.41f, ""},
        {" 1,2 ", false, 1.2f, ""},
        {"abc", false, 0.38f, "\"abc\" ist keine Zahl.\n\nDer WATSON-Exponent bleibt 0.38."},
        {"0,5x", true, 0.38f, "\"0,5x\" ist keine Zahl.\n\nDer WATSON-Exponent bleibt 0.38."},
        {"0.3.8", false, 0.38f, "\"0.3.8\" ist keine Zahl.\n\nDer WATSON-Exponent bleibt 0.38."},
        {"1e39", false, 0.38f, "\"1e39\" liegt außerhalb des Zahlenbereichs.\n\nDer WATSON-Exponent bleibt 0.38."},
        {"1e-50", true, 0.38f, "\"1e-50\" liegt außerhalb des Zahlenbereichs.\n\nDer WATSON-Exponent bleibt 0.38."},
        {"", false, 0.38f, ""},
    };
    Stoff("Wasser");
    Modell.HLVTyp = 4;
    AktStoff.WatsonExponent = 0;
    auto& f = Oeffne();
    // Confirming by leaving the list relies on the field losing the focus, and Qt delivers such
    // focus changes only in an active window.
    ui::MdiHost()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(ui::MdiHost(), test::Frist(5000)));
    // This form follows every write to the record, so its counter shows how often the exponent was
    // written.
    KurvenBox::Instance().Show();
    QLineEdit* feld = f.WatsonKombi->lineEdit();
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.getippt);
        // Going through -1 makes the selection of entry 0 a change in each round. Without it the
        // index might already be 0, and an exponent typed in the previous round would stay.
        f.WatsonKombi->setCurrentIndex(-1);
        f.WatsonKombi->setCurrentIndex(0);
        ASSERT_EQ(AktStoff.WatsonExponent, 0.38f);
        KurvenBox::gefolgt = 0;
        svc.msg.shown.clear();
        feld->setFocus();
        feld->selectAll();
        QTest::keyClick(feld, Qt::Key_Backspace);
        // One key at a time, with a check after each: "0,5" passes through "0" and "0,", and
        // neither may reach the record.
        for (const char c : std::string(fall.getippt)) {
            QTest::keyClick(feld, c);
            EXPECT_EQ(AktStoff.WatsonExponent, 0.38f) << "not while typing";
        }
        EXPECT_EQ(KurvenBox::gefolgt, 0);
        if (fall.verlassen)
            f.EOSKombi->setFocus();
        else
            QTest::keyClick(feld, Qt::Key_Return);
        EXPECT_EQ(AktStoff.WatsonExponent, fall.exponent);
        // One write for a new value and none for a refused or emptied text. A second write would
        // make each following window recalculate for nothing.
        EXPECT_EQ(KurvenBox::gefolgt, fall.exponent == 0.38f ? 0 : 1);
        if (*fall.meldung) {
            ASSERT_EQ(svc.msg.shown.size(), 1u);
            EXPECT_EQ(svc.msg.shown[0].text, fall.meldung);
            EXPECT_EQ(svc.msg.shown[0].title, "Eingabefehler");
        } else {
            EXPECT_TRUE(svc.msg.shown.empty());
        }
        if (fall.exponent == 0.38f) {
            EXPECT_EQ(f.WatsonKombi->currentText().toStdString(), " .38") << "kept";
        }
        // Confirmed again, by leaving the list: nothing more is written.
        f.EOSKombi->setFocus();
        // The focus returns and leaves again without any typing, so the field is confirmed twice
        // more. The counter must stay where it was.
        feld->setFocus();
        f.EOSKombi->setFocus();
        EXPECT_EQ(KurvenBox::gefolgt, fall.exponent == 0.38f ? 0 : 1);
    }
}

// The list shows the exponent to 7 digits. A text refused or emptied puts that
// display back; confirmed again (Enter, leaving the list) it changes nothing:
// water's 0.310693979 stays bit for bit, and no window follows.
TEST_F(ModellFenster, AWatsonExponentPutBackAfterARefusalIsNotWrittenAgain) {
    struct Fall {
        const char* getippt;
        const char* meldung;
    };
    const Fall faelle[] = {
        {"abc", "\"abc\" ist keine Zahl.\n\nDer WATSON-Exponent bleibt 0.310694."},
        {"0,31x", "\"0,31x\" ist keine Zahl.\n\nDer WATSON-Exponent bleibt 0.310694."},
        {"", ""},
        {"   ", ""},
    };
    Stoff("Wasser");
    Modell.HLVTyp = 4;
    // A box that runs an event loop lets waiting focus events arrive while the message is open, as
    // in the running program. A refusal that is confirmed again by the lost focus would then show
    // a second box.
    ModaleMeldungen meldungen;
    auto& f = Oeffne();
    ui::MdiHost()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(ui::MdiHost(), test::Frist(5000)));
    KurvenBox::Instance().Show();
    // The list has the general 0.38 and the exponent computed from the substance itself, which is
    // entry 1 and the one used below.
    ASSERT_EQ(f.WatsonKombi->count(), 2);
    const std::string eintrag = f.WatsonKombi->itemText(1).toStdString();
    // Compares the bit patterns, since two floats that differ in the last place look the same once
    // printed with few digits.
    auto bits = [](float x) { return std::bit_cast<uint32_t>(x); };
    QLineEdit* feld = f.WatsonKombi->lineEdit();
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(std::string("\"") + fall.getippt + "\"");
        // Water's entry of the list: 0.74 Tb/Tc - 0.116.
        WaehleAusListe(f.WatsonKombi, eintrag);
        const float wasser = AktStoff.WatsonExponent;
        // Worked out for water: 0.74 * 373.1243 / 647.096 = 0.426694, less 0.116 gives 0.310694.
        // The next check makes sure that reading the shown text back would give another float, so
        // a wrong write cannot go unnoticed.
        ASSERT_NEAR(wasser, 0.74 * 373.1243 / 647.096 - 0.116, 1e-7);
        ASSERT_NE(wasser, 0.310694f) << "the 7-digit display is another float";
        KurvenBox::gefolgt = 0;
        meldungen.shown.clear();
        feld->setFocus();
        feld->selectAll();
        QTest::keyClick(feld, Qt::Key_Backspace);
        QTest::keyClicks(feld, fall.getippt);
        QTest::keyClick(feld, Qt::Key_Return);
        if (*fall.meldung) {
            ASSERT_EQ(meldungen.shown.size(), 1u);
            EXPECT_EQ(meldungen.shown[0].text, fall.meldung);
            EXPECT_EQ(meldungen.shown[0].title, "Eingabefehler");
        } else {
            EXPECT_TRUE(meldungen.shown.empty()) << meldungen.shown.at(0).text;
        }
        EXPECT_EQ(Trim(feld->text().toStdString()), ".310694") << "the display put back";
        // The display confirmed with Enter, by leaving the list, with Enter of the keypad.
        const std::vector<std::pair<const char*, std::function<void()>>> bestaetigungen = {
            {"Enter", [&] { QTest::keyClick(feld, Qt::Key_Return); }},
            {"leaving", [&] { f.EOSKombi->setFocus(); }},
            {"back and Enter", [&] {
                 feld->setFocus();
                 QTest::keyClick(feld, Qt::Key_Enter);
             }},
            {"leaving again", [&] { f.EOSKombi->setFocus(); }},
        };
        for (const auto& [wie, bestaetige] : bestaetigungen) {
            bestaetige();
            EXPECT_EQ(bits(AktStoff.WatsonExponent), bits(wasser)) << wie << ": " << AktStoff.WatsonExponent;
            EXPECT_EQ(KurvenBox::gefolgt, 0) << wie;
        }
        // Counts the messages again after all four confirmations: the first refusal may have shown
        // one box, and the put-back text must not add another.
        EXPECT_EQ(meldungen.shown.size(), *fall.meldung ? 1u : 0u);
    }
    // A value typed afterwards is written once, as before.
    KurvenBox::gefolgt = 0;
    // The earlier refusals must not have blocked the field. A new number is written with Enter,
    // and leaving the list afterwards does not write it a second time.
    feld->setFocus();
    feld->selectAll();
    QTest::keyClicks(feld, "0,32");
    QTest::keyClick(feld, Qt::Key_Return);
    f.EOSKombi->setFocus();
    EXPECT_EQ(AktStoff.WatsonExponent, 0.32f);
    EXPECT_EQ(KurvenBox::gefolgt, 1);
}

TEST_F(ModellFenster, TheWatsonExponentOfTheReducedBoilingTemperature) {
    struct Fall {
        float Tsiede;
        std::string exponent;
    };
    // With Tkrit at 100 the boiling temperature is a percentage of it. At 64 the formula holds:
    // 0.74 * 0.64 - 0.116 = 0.3576. At 57 and 71 it would give 0.3058 and 0.4094, but there the
    // fixed entries 0.30 and 0.41 are shown. The cast through float repeats the precision of the
    // record, so that the texts agree.
    const Fall faelle[] = {{50, "0.30"}, {57, "0.30"}, {64, Str(0.74 * static_cast<double>(0.64f) - 0.116)},
                           {71, "0.41"}, {80, "0.41"}};
    for (const auto& f : faelle) {
        // Reloaded in each round before the temperatures are changed, so no case depends on what
        // the previous one left in AktStoff.
        Stoff("Propan");
        AktStoff.Tkrit = 100;
        AktStoff.Tsiede = f.Tsiede;
        Modell.HLVTyp = 4;
        auto& w = Oeffne();
        EXPECT_EQ(Eintraege(w.WatsonKombi), (std::vector<std::string>{"0.38", f.exponent})) << f.Tsiede;
        frmQModell::UnloadDefault();
    }
    // The expected text above comes from the same formula as the entry, so its value is checked
    // once against a number worked out by hand.
    EXPECT_NEAR(Val(faelle[2].exponent), 0.3576, 1e-7);
}

TEST_F(ModellFenster, AModelTheSubstanceNoLongerHasFallsBackToTheFirstEntry) {
    Stoff("Wasser");
    // A lower limit of 0 marks the equation as not available, so type 1 is missing from the list
    // although Modell still asks for it.
    AktStoff.dhLVGl.Tmin = 0;
    Modell.HLVTyp = 1;
    auto& f = Oeffne();
    EXPECT_NE(f.HLVKombi->itemText(0).toStdString(), HLVListenText(1));
    EXPECT_EQ(Modell.HLVTyp, HLVCodeAusText(f.HLVKombi->itemText(0).toStdString()));
}

// With all these data at 0 no model can be offered, and the list holds just "keine". That entry
// has no type of its own, so HLVTyp keeps its 2 and does not become an invalid code.
TEST_F(ModellFenster, KeineLeavesTheHeatOfVaporisationModelUnchanged) {
    Stoff("Wasser");
    AktStoff.Tkrit = 0;
    AktStoff.pkrit = 0;
    AktStoff.Omega = 0;
    AktStoff.dhLVGl.Tmin = 0;
    AktStoff.rhoLGl.Tmin = 0;
    Modell.HLVTyp = 2;
    auto& f = Oeffne();
    EXPECT_EQ(Eintraege(f.HLVKombi), (std::vector<std::string>{"keine"}));
    EXPECT_EQ(Modell.HLVTyp, 2);
}

TEST_F(ModellFenster, TheOpenDatabaseEditorIsReopenedOnThePageOfTheChoice) {
    Stoff("Wasser");
    BankEditor::Instance().Show();
    ASSERT_EQ(BankEditor::ladungen, 1);
    auto& f = Oeffne();
    // Loading selected a vapour-pressure equation and an ideal-gas cp.
    EXPECT_GT(BankEditor::ladungen, 1);
    // Loading goes through several choices, and each one reopens the editor on its own page. The
    // ideal-gas heat capacity comes after the vapour pressure, so page 2 is the one left open.
    EXPECT_EQ(BankEditor::Instance().SSTab1->currentIndex(), 2);

    const int ladungen = BankEditor::ladungen;
    ui::SetListIndex(f.pKombi, 1);
    // One choice reloads the editor exactly once. Compared with the count before it, because
    // loading the model window has already raised the counter.
    EXPECT_EQ(BankEditor::ladungen, ladungen + 1);
    EXPECT_EQ(BankEditor::Instance().SSTab1->currentIndex(), 1) << "Dampfdruck";

    // The button opens it without reloading.
    BankEditor::UnloadDefault();
    Klicke(f.cmdEditDatenBank);
    EXPECT_TRUE(platform::IsFormLoaded("frmQBankEdit"));
}

TEST_F(ModellFenster, EscHidesTheWindowAndAppliesTheChoice) {
    Stoff("Propan");
    FensterPos.PosModell = {300, 450};
    auto& f = Oeffne();
    EXPECT_EQ(f.Left(), 300);
    EXPECT_EQ(f.Width(), 7536);
    EXPECT_EQ(f.cmdEsc->toolTip().toStdString(),
              " dieses Fenster sollte - als Schalt-Zentrale von QIRV -immer geöffnet bleiben ");
    EXPECT_FALSE(f.cmdOKModell->isVisible());
    f.Move(600, 900);
    const int vorher = Anwendungen();
    QTest::keyClick(f.EOSKombi, Qt::Key_Escape);
    // Esc hides the window but keeps it loaded, so its choices stay available to the rest of the
    // program. The moved position is stored at the same time, and the models are applied once.
    EXPECT_TRUE(frmQModell::Loaded());
    EXPECT_FALSE(f.Visible());
    EXPECT_EQ(Anwendungen(), vorher + 1);
    EXPECT_EQ(FensterPos.PosModell.Left, 600);
    EXPECT_EQ(FensterPos.PosModell.Top, 900);
}

TEST_F(ModellFenster, HelpButtonsOpenTheTopicOfTheChosenModel) {
    Stoff("Propan");
    Modell.EOSTyp = 6;
    Modell.HLVTyp = 2;
    auto& f = Oeffne();
    for (QPushButton* b : {f.EOSHilfe, f.pHilfe, f.HLVHilfe, f.RhoLHilfe, f.cpHilfe, f.PriorHilfe}) Klicke(b);
    std::vector<int> kontexte;
    for (const auto& t : svc.help.topics) {
        kontexte.push_back(t.contextId);
        EXPECT_EQ(t.helpFile, Prog.ProgrammVerzeichnis + "/QIRV_50.chm");
    }
    // The order follows the clicks above. Two of the topics depend on the chosen model and are
    // asked from the same functions, the others are fixed for this choice.
    EXPECT_EQ(kontexte, (std::vector<int>{55, pHilfeKontext(Modell.pLVTyp), HLVHilfeKontext(Modell.HLVTyp), 15300,
                                          15010, 15270}));
}

TEST_F(ModellFenster, ACubicEquationClearsTheGasPartOptionOfOpenOptions) {
    Stoff("Propan");
    Modell.EOSTyp = 6;
    // The options window has to exist before the model window loads, since its check box is
    // cleared only while it is open. Box and option are both set, so the test sees that both are
    // cleared.
    Optionen::Instance().chkPartialKurve->setChecked(true);
    Option.PartialKurve = true;
    auto& f = Oeffne();
    EXPECT_FALSE(Optionen::Instance().chkPartialKurve->isChecked());
    EXPECT_FALSE(Option.PartialKurve);

    Waehle(f.EOSKombi, "VIRIAL-EOS Pitzer / Curl");
    // Set again after the switch to a virial equation. Applying the choice with the button must
    // now leave the option alone, because only a cubic equation rules it out.
    Optionen::Instance().chkPartialKurve->setChecked(true);
    Option.PartialKurve = true;
    ui::Press(f.cmdOKModell);
    EXPECT_TRUE(Option.PartialKurve) << "a vapour-only equation keeps it";
}

// A Lempe-Ji equation whose parameter program is missing is refused once per
// choice, and the equation in effect before stays in effect everywhere.
TEST_F(ModellFenster, ARefusedEquationIsReportedOnceAndThePreviousOneStays) {
    // One start with a cubic equation under the GLOBAL concept and one with a virial equation
    // under PARTIAL. The refused equation is cubic itself, so in the second case a switch of
    // concept that was not undone would show.
    struct Fall {
        int vorher;
        bool global;
    };
    for (const Fall& fall : {Fall{6, true}, Fall{15, false}}) {
        SCOPED_TRACE(EOSNamen[static_cast<size_t>(fall.vorher)]);
        Stoff("Propan");
        Modell.EOSTyp = fall.vorher;
        auto& f = Oeffne();
        ASSERT_EQ(Modell.EOSTyp, fall.vorher);
        ASSERT_EQ(Modell.GlobalKonzept, fall.global);
        // A full copy taken before the refusal. The constants are compared with it element by
        // element afterwards, since a failed parameter calculation may already have touched some
        // of them.
        const EosZustand eos = Eos;
        const std::string panel3 = haupt.PanelText(3), panel4 = haupt.PanelText(4);
        const auto hlv = Eintraege(f.HLVKombi);
        const int hlvTyp = Modell.HLVTyp;
        const int anwendungen = Anwendungen();
        // Events left over from loading are handled before the message service is replaced, so
        // that the boxes counted below belong to the refused choice alone.
        QCoreApplication::processEvents();

        ModaleMeldungen meldungen;
        test::LempeJiTestAnschluss ohneProgramm{&StarteLempeJiRechnung};
        WaehleAusListe(f.EOSKombi, "CEOS Lempe / Ji II");
        QCoreApplication::processEvents();

        std::vector<std::string> texte;
        for (const auto& m : meldungen.shown) texte.push_back(m.text);
        // Exactly these two texts in this order, for one choice. If restoring the old entry were
        // taken as a new choice, or the lost focus applied it again, the pair would appear twice.
        EXPECT_EQ(texte, (std::vector<std::string>{"Kein Parameterfile erzeugt.",
                                                   "Fehler bei der EOS-Parameterberechnung (Lempe-Ji-Modell)"}));
        EXPECT_EQ(Modell.EOSTyp, fall.vorher);
        EXPECT_EQ(f.EOSKombi->currentText().toStdString(), EOSListenText(fall.vorher));
        EXPECT_EQ(Modell.NurVPhase, !fall.global);
        EXPECT_EQ(Modell.GlobalKonzept, fall.global);
        EXPECT_EQ(f.PriorOpt[0]->isChecked(), fall.global);
        // isVisibleTo() asks whether the flag would be seen if the form were shown, so the check
        // does not depend on the state of the main window.
        EXPECT_EQ(f.txtFlag[1]->isVisibleTo(&f), fall.global);
        EXPECT_EQ(Eintraege(f.HLVKombi), hlv);
        EXPECT_EQ(Modell.HLVTyp, hlvTyp);
        EXPECT_EQ(haupt.PanelText(3), panel3);
        EXPECT_EQ(haupt.PanelText(4), panel4);
        // A refused equation is not applied, and neither is the previous one again, so the default
        // ranges the user may have changed are not reset.
        EXPECT_EQ(Anwendungen(), anwendungen) << "the ranges stay";
        // The calculations go on with the constants of the equation in effect.
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j) EXPECT_EQ(Eos.EOSPar[i][j], eos.EOSPar[i][j]) << i << j;
        EXPECT_EQ(Eos.AlphaTyp, eos.AlphaTyp);
        EXPECT_EQ(Eos.vkritCalc, eos.vkritCalc);
        // Saves a picture of the window after the refusal, once and only for the cubic case, in a
        // folder next to the program directory that is created if needed.
        if (fall.global) {
            const auto ordner = std::filesystem::path(QIRV_PROGRAM_DIR).parent_path() / "bildschirmfotos";
            std::filesystem::create_directories(ordner);
            EXPECT_TRUE(f.grab().save(QString::fromStdString((ordner / "modelle_abgelehnt.png").string())));
        }
        frmQModell::UnloadDefault();
    }
}

TEST_F(ModellFenster, TheCurveBoxAndTheDiagramFollowTheEquationOfAnIsochore) {
    Stoff("Propan");
    Modell.EOSTyp = 6;
    auto& f = Oeffne();
    KurvenBox::Instance().Show();
    Diagramm2DFenster::Instance().Show();
    // Sets the diagram to the curve type for which the volume is the given quantity, with the
    // critical value as default. Both have to be set before the equation changes, as the model
    // window reads them at that moment.
    Diagramm2D.KurvenArt = 3;
    Diagramm.pVorgabeKritisch = true;
    const int ladungen = KurvenBox::ladungen;

    Waehle(f.EOSKombi, "CEOS van der Waals");
    // Fetched again after the choice, because the box was closed and shown anew. A reference taken
    // before it would point to the old form.
    auto& box = KurvenBox::Instance();
    EXPECT_EQ(KurvenBox::ladungen, ladungen + 1) << "closed and shown again";
    EXPECT_EQ(box.txtOben->text().toStdString(), " für Schnitt-Kurve (CEOS van der Waals)");
    EXPECT_TRUE(box.txtbHinweis1->isVisibleTo(&box));
    EXPECT_EQ(box.txtbHinweis2->text().toStdString(),
              " (b = " + Str(static_cast<float>(Eos.EOSPar[1][0])) + " m^3/kmol)");
    // The box shows the critical volume rounded to float, while the button of the diagram formats
    // the double with at least two and at most five decimals. The two texts can therefore differ
    // in their digits.
    EXPECT_EQ(box.rText->text().toStdString(), Str(static_cast<float>(Eos.vkritCalc)));
    EXPECT_EQ(Diagramm2DFenster::Instance().cmdZInput->text().toStdString(),
              "v = " + Format(Eos.vkritCalc, "####0.00###") + " m^3/kmol");
}

}  // namespace
}  // namespace qirv
