/*
 * Drives the substance choice window with real key and mouse events and checks both its widgets
 * and the global state it writes. A test normally loads a database through Lade, which fills Bank,
 * then shows the window through Fenster; shown before that, the window reports an error and stays
 * empty. Moving the highlight sets Bank.StoffWahlIndex and StoffWahlCAS, while confirming sets
 * Bank.StoffIndex and AktStoff, hides the window and presses OK in the stub model window, which
 * notes what it saw in modell. Message boxes, beeps and help calls end up in svc, where the tests
 * read them back.
 */
#include "data/ui/frmqstoffwahl.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>

#include "core/state.h"
#include "data/baq.h"
#include "data/datenbank.h"
#include "data/fixture.h"
#include "data/projekt.h"
#include "data/ui/datenfenster.h"
#include "data/ui/frmqtextedit.h"
#include "platform/forms.h"
#include "platform/mainwindow.h"
#include "platform/scripted.h"
#include "session/fensterpos.h"
#include "session/programm.h"
#include "session/sitzung.h"
#include "session/textfenster.h"
#include "support/dienste_fake.h"
#include "support/festeschrift.h"
#include "support/test_env.h"

namespace qirv {
namespace {

namespace fs = std::filesystem;

// The model window, which other work builds: the choice window reaches it by
// name, unloads it, shows it and presses its OK button.
struct Modellfenster {
    int geladen = 0;
    int gedrueckt = 0;
    // Copied from AktStoff at the click, so a test can tell that the substance was already current
    // when OK was pressed.
    std::string stoffBeimDruck;
} modell;

// Keeps its counts in the global modell and not in itself, because the form is unloaded and built
// anew between two confirmations.
class ModellAttrappe : public ui::DefaultForm<ModellAttrappe> {
public:
    static constexpr const char* Name = "frmQModell";
    static constexpr ui::FormKind Kind = ui::FormKind::Window;
    QPushButton* cmdOKModell = new QPushButton("OK", this);
    ModellAttrappe() {
        cmdOKModell->setObjectName("cmdOKModell");
        connect(cmdOKModell, &QPushButton::clicked, this, [this] {
            ++modell.gedrueckt;
            modell.stoffBeimDruck = AktStoff.StoffName;
            // Fails the running test from inside the slot if the choice window presses OK on a
            // form it has not shown yet.
            EXPECT_TRUE(Visible()) << "shown before its OK is pressed";
        });
    }

protected:
    void Form_Load() override { ++modell.geladen; }
};

// The database editor, closed when another entry is clicked.
class BankEditAttrappe : public ui::DefaultForm<BankEditAttrappe> {
public:
    static constexpr const char* Name = "frmQBankEdit";
    static constexpr ui::FormKind Kind = ui::FormKind::Window;
    BankEditAttrappe() = default;
};

class StoffWahlTest : public ::testing::Test {
protected:
    // The global modell outlives a test, so its counts start again from zero here. copy_file gets
    // no overwrite option and throws when the target exists, so the program directory must not
    // hold these three files yet.
    void SetUp() override {
        modell = {};
        SetzeStartPositionen(20505);
        for (const char* n : {"QIRV.Q07", "QIRV.Q06", "SYNOM7.TXT"})
            fs::copy_file(fs::path(QIRV_PROGRAM_DIR) / n, fs::path(Prog.ProgrammVerzeichnis) / n);
    }
    void TearDown() override {
        for (const char* n : {"frmQStoffWahl", "frmQModell", "frmQBankEdit", "frmQTextEdit"}) platform::UnloadForm(n);
        // An unloaded form waits for its deferred delete, which no running event loop handles
        // here; sending these events now keeps old windows from reaching into the next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    static void Lade(int typ, const std::string& datei) {
        bool leer = false, fehler = false;
        LadeDatenbank(typ, datei, leer, fehler);
        // A failed ASSERT leaves this helper, not the calling test, which then runs on without a
        // database.
        ASSERT_FALSE(leer || fehler) << datei;
    }
    // Instance() builds the window when none is loaded. A reference got here ends with the unload,
    // so tests that close the window fetch it again.
    static frmQStoffWahl& Fenster() {
        auto& w = frmQStoffWahl::Instance();
        w.Show();
        return w;
    }
    // Sends the characters one by one, so the field's change handler also sees the partial texts:
    // "12" passes through "1". It adds to what the field holds, which is why callers clear it
    // first.
    static void Tippe(QWidget* feld, const QString& text) {
        feld->setFocus();
        QTest::keyClicks(feld, text);
    }
    static void Enter(QWidget* feld) { QTest::keyClick(feld, Qt::Key_Return); }

    static void Edelgase(const test::TempDir& dir);

    platform::ScriptedServices svc;
    test::HauptfensterDiensteAufnahme hauptfenster;
    // Bound to a member of hauptfenster and therefore declared after it, since members are
    // initialised in the order of their declaration.
    const int& resets = hauptfenster.resets;
};

TEST_F(StoffWahlTest, FirstOpenedItListsTheDatabaseAndHighlightsItsFirstEntry) {
    Lade(7, "QIRV.Q07");
    auto& w = Fenster();
    EXPECT_EQ(w.Caption(), "Wählen Sie einen Stoff (aus 29)");
    EXPECT_EQ(w.txtDatenbank->text(), "QIRV.Q07");
    EXPECT_EQ(w.Width(), 12000) << "a *.Q07 database shows its structures";
    EXPECT_EQ(w.Height(), 9200);
    ASSERT_EQ(w.StoffListe->count(), 29);
    // The number takes 6 characters, the formula 13, and the name is padded to 107: "Wasser" has 6
    // letters, so 101 blanks follow it.
    EXPECT_EQ(w.StoffListe->item(0)->text().toStdString(),
              "1     H2O          Wasser" + std::string(107 - 6, ' '));
    EXPECT_TRUE(w.StoffListe->item(23)->text().startsWith("24    C2H6O        Ethanol "));
    EXPECT_EQ(w.StoffListe->currentRow(), 0);
    // Rows count from 0 and the Bank indices from 1, so row 0 is index 1 and Ethanol in row 23 is
    // index 24.
    EXPECT_EQ(Bank.StoffWahlIndex, 1);
    EXPECT_EQ(w.NameCombo->currentText(), "Wasser");
    EXPECT_EQ(w.Text1->text(), "1");
    EXPECT_EQ(w.tex4->text(), "CAS-RN:   7732-18-5   ");
    EXPECT_EQ(w.Text2->text(), "Struktur: ");
    EXPECT_EQ(Bank.StoffWahlCAS, "7732-18-5   ") << "follows the highlighted entry";
    EXPECT_EQ(AktStoff.CASNr, "") << "no substance is current before OK";
    EXPECT_EQ(w.StoffOK->text(), "Stoffdaten laden\n  Weiter >");
    EXPECT_EQ(w.Bez3->text(), "Eingabe Stoffname/CAS-Nr.:");
    EXPECT_EQ(w.Label1->text(),
              "Eingabe mit <Enter> bestätigen, nochmaliges <Enter> führt direkt zum Fenster \"Modelle\"");
    EXPECT_EQ(Bank.StoffIndex, 0) << "nothing is current before OK";
}

TEST_F(StoffWahlTest, EthanolEnterEnterMakesEthanolCurrentAndAppliesTheModels) {
    Lade(7, "QIRV.Q07");
    // With no experimental points loaded, confirming asks nothing, which the check for an empty
    // message list further down relies on.
    Daten.AnzahlDatensaetze = 0;
    auto& w = Fenster();
    // The field still holds "Wasser" from opening; without clearing, the typed name would be
    // appended to it.
    w.NameCombo->clearEditText();
    Tippe(w.NameCombo, "ethanol");
    // The first Enter looks the name up and puts it in the drop-down list; a second Enter on the
    // unchanged text confirms it.
    Enter(w.NameCombo);
    // Found directly in the list: the index moves, the highlight stays.
    EXPECT_EQ(Bank.StoffWahlIndex, 24);
    EXPECT_EQ(w.StoffListe->currentRow(), 0);
    EXPECT_EQ(w.NameCombo->count(), 1);
    EXPECT_EQ(w.NameCombo->itemText(0), "ethanol");
    EXPECT_EQ(Bank.StoffIndex, 0);
    EXPECT_EQ(modell.gedrueckt, 0);

    Enter(w.NameCombo);
    EXPECT_EQ(Bank.StoffIndex, 24);
    EXPECT_EQ(AktStoff.StoffName, "Ethanol");
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(modell.gedrueckt, 1);
    EXPECT_EQ(modell.stoffBeimDruck, "Ethanol");
    EXPECT_FALSE(w.Visible()) << "hidden";
    EXPECT_TRUE(frmQStoffWahl::Loaded()) << "and still loaded";
    auto& h = platform::MainWindow();
    EXPECT_TRUE(h.Enabled("mnuModel"));
    for (const char* n : {"mnuData_SaveProject", "mnuData_EditDatenbank", "Toolbar1(8)", "Toolbar1(20)",
                          "Toolbar1(26)", "Toolbar1(11)", "Toolbar1(32)", "Toolbar1(28)", "cmdDatenDiagnose"})
        EXPECT_TRUE(h.Enabled(n)) << n;
    EXPECT_EQ(h.PanelText(2), "Ethanol");
    // Compared in float precision, so digits of Tkrit and pkrit beyond that cannot fail the exact
    // comparison.
    EXPECT_EQ(Vorgabe.VorgabeT, static_cast<float>(AktStoff.Tkrit));
    EXPECT_EQ(Vorgabe.Vorgabep, static_cast<float>(AktStoff.pkrit));
    EXPECT_TRUE(Diagramm.StoffGewechselt);
    EXPECT_TRUE(svc.msg.shown.empty());

    // Loaded again, it highlights the current substance.
    frmQStoffWahl::UnloadDefault();
    // Destroys the old window for good; w must not be used after this, so the test goes on with
    // neu.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    auto& neu = Fenster();
    EXPECT_EQ(neu.StoffListe->currentRow(), 23);
    EXPECT_EQ(neu.NameCombo->currentText(), "Ethanol");
    EXPECT_EQ(neu.Text1->text(), "24");
}

// Hidden by "Weiter", the window comes back showing the substance current
// now, however it became current: by a project loaded meanwhile, or typed and
// confirmed in the window without the highlight moving. Its list line, CAS-RN,
// number, name and synonym list are that substance's, not those of the entry
// highlighted before; the database editor, which shows that substance, stays.
TEST_F(StoffWahlTest, ShownAgainItShowsTheSubstanceCurrentNow) {
    Lade(7, "QIRV.Q07");
    InstalliereDatenFenster();
    auto& w = Fenster();
    ui::Press(w.StoffOK);
    ASSERT_EQ(AktStoff.StoffName, "Wasser");
    // Returns a step to run later, holding the window by reference and the name by value. It shows
    // the window first, because the confirmation before left it hidden, and presses Enter twice,
    // once to look up and once to confirm.
    const auto getippt = [&w](const char* name) {
        return [&w, name] {
            w.Show();
            w.NameCombo->clearEditText();
            Tippe(w.NameCombo, QString::fromLatin1(name));
            Enter(w.NameCombo);
            Enter(w.NameCombo);
        };
    };
    struct Fall {
        const char* weg;
        std::function<void()> machen;
        const char* stoff;
        // Counted from 0, while nummer is the number shown to the user: row 28 belongs to "29".
        int zeile;
        const char* cas;
        const char* nummer;
        const char* synonyme;  // the synonym list's first lines
    };
    const Fall faelle[] = {
        {"a project of chlorine loaded",
         [] {
             // The sample project keeps everything but its CAS number, so chlorine becomes current
             // only if loading finds the substance by that number.
             ProjektInhalt p = LeseProjektDatei(std::string(QIRV_SAMPLES_DIR) + "/Beispiel.QC6");
             p.CAS = "7782-50-5";
             const std::string datei = Prog.ProgrammVerzeichnis + "/chlor.QC6";
             SchreibeProjektDatei(datei, p);
             std::string baq;
             bool geladen = false;
             LadeProjekt(datei, baq, geladen);
             ASSERT_TRUE(geladen);
         },
         "Chlor", 28, "CAS-RN:   7782-50-5   ", "29", "CHLOR\n"},
        {"ethane typed and confirmed", getippt("ethan"), "Ethan", 10, "CAS-RN:   74-84-0     ", "11", "ETHAN\n"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.weg);
        f.machen();
        ASSERT_EQ(AktStoff.StoffName, f.stoff);
        ASSERT_FALSE(w.Visible());
        // Instance() loads the stub without showing it, which is enough for IsFormLoaded to tell
        // later whether the choice window closed it.
        BankEditAttrappe::Instance();
        w.Show();
        EXPECT_EQ(w.StoffListe->currentRow(), f.zeile);
        EXPECT_EQ(w.tex4->text().toStdString(), f.cas);
        EXPECT_EQ(w.Text1->text().toStdString(), f.nummer);
        EXPECT_EQ(w.NameCombo->currentText().toStdString(), f.stoff);
        EXPECT_TRUE(platform::IsFormLoaded("frmQBankEdit"));
        ui::Press(w.cmdSynonyme);
        ASSERT_TRUE(platform::IsFormLoaded("frmQTextEdit"));
        const std::string liste = frmQTextEdit::Instance().txtEditText->toPlainText().toStdString();
        // The expected text ends in a line break, so "ETHAN" does not pass for the list of
        // "ETHANOL". Only that many characters are compared; the rest of the list may change.
        EXPECT_EQ(liste.substr(0, std::strlen(f.synonyme)), f.synonyme);
        // Unloaded so that the next case has to open the synonym list itself and gets a new editor
        // stub.
        platform::UnloadForms({"frmQTextEdit", "frmQBankEdit"});
    }
    // Typed and confirmed while the database editor is open: the highlight
    // the window moves to it is none of the user's, and the editor stays.
    BankEditAttrappe::Instance();
    getippt("chlor")();
    ASSERT_EQ(AktStoff.StoffName, "Chlor");
    EXPECT_TRUE(platform::IsFormLoaded("frmQBankEdit"));
}

TEST_F(StoffWahlTest, TheModelWindowIsLoadedAfreshEachTime) {
    Lade(7, "QIRV.Q07");
    auto& w = Fenster();
    ui::SetListIndex(w.StoffListe, 9);  // Methan
    ui::Press(w.StoffOK);
    w.Show();
    // visualItemRect gives coordinates of the list's viewport, so the mouse events go to the
    // viewport and not to the list widget.
    const QPoint p = w.StoffListe->visualItemRect(w.StoffListe->item(10)).center();
    QTest::mouseClick(w.StoffListe->viewport(), Qt::LeftButton, {}, p);
    QTest::mouseDClick(w.StoffListe->viewport(), Qt::LeftButton, {}, p);
    // One load for methane through the button and one for ethane through the double click; a model
    // window reused from the first time would leave the count at 1.
    EXPECT_EQ(modell.geladen, 2) << "unloaded and loaded again";
    EXPECT_EQ(modell.gedrueckt, 2);
    EXPECT_EQ(modell.stoffBeimDruck, "Ethan");
}

// Three noble gases whose database numbers are not their list places, as a *.Q06.
void StoffWahlTest::Edelgase(const test::TempDir& dir) {
    // The numbers 10, 12 and 2 stand at places 1, 2 and 3, so "2" means Neon by number but Helium
    // by place. None is numbered 1, so typing "12" finds nothing at its first digit. The file
    // lives in the caller's directory, which has to last as long as the test.
    auto a = test::Eintrag("Argon", "7440-37-1", "Ar");
    a.Nummer = 10;
    auto b = test::Eintrag("Helium", "7440-59-7", "He");
    b.Nummer = 12;
    auto c = test::Eintrag("Neon", "7440-01-9", "Ne");
    c.Nummer = 2;
    Lade(6, test::SchreibeQ06(dir / "EDEL.Q06", {a, b, c}));
}

TEST_F(StoffWahlTest, TheNumberFieldFindsTheDatabaseNumberNotTheListPlace) {
    test::TempDir dir;
    Edelgase(dir);
    auto& w = Fenster();
    EXPECT_EQ(w.Width(), 8772);
    EXPECT_EQ(w.Text2->text(), "") << "a *.Q06 database has no structures";
    // The line is built differently for the two kinds of database: here a leading blank and one
    // blank after the colon, for a *.Q07 no leading blank and three after the colon.
    EXPECT_EQ(w.tex4->text(), " CAS-RN: 7440-37-1");
    EXPECT_EQ(w.Text1->text(), "10");

    w.Text1->clear();
    Tippe(w.Text1, "12");
    EXPECT_EQ(w.StoffListe->currentRow(), 1);
    EXPECT_EQ(Bank.StoffWahlIndex, 2);
    EXPECT_EQ(w.NameCombo->currentText(), "Helium");
    EXPECT_EQ(w.tex4->text(), " CAS-RN: 7440-59-7");

    // "2" is Neon's number, not the second place.
    w.Text1->clear();
    Tippe(w.Text1, "2");
    EXPECT_EQ(w.StoffListe->currentRow(), 2);

    // A number that is not there changes nothing.
    w.Text1->clear();
    Tippe(w.Text1, "7");
    EXPECT_EQ(w.StoffListe->currentRow(), 2);
    EXPECT_EQ(Bank.StoffWahlIndex, 3);
}

TEST_F(StoffWahlTest, TheNumberFieldRefusesNumbersBelowOneAndIgnoresLongOnes) {
    test::TempDir dir;
    Edelgase(dir);
    auto& w = Fenster();
    // Below 1: a beep and an empty field.
    for (const char* text : {"0", "-5"}) {
        const int beeps = svc.sound.beeps;
        // Set in one piece, because typing "-5" would first offer the field a lone "-". The count
        // may rise by exactly one, so emptying the field, itself a change of text, must not beep
        // again.
        w.Text1->setText(text);
        EXPECT_EQ(svc.sound.beeps, beeps + 1) << text;
        EXPECT_EQ(w.Text1->text(), "") << text;
    }
    // Five characters start no lookup.
    ui::SetListIndex(w.StoffListe, 0);
    // Read as a number this would be 12 and highlight Helium in row 1; its length of five alone
    // keeps row 0.
    w.Text1->setText("00012");
    EXPECT_EQ(w.StoffListe->currentRow(), 0);
}

// "12a" chose substance 12 by its leading part, then a box came at each
// keystroke, and Enter after it confirmed the substance highlighted before. A
// text that is not wholly a number (or one beyond the 16-bit range) chooses
// nothing without a word while it is typed; Enter names it, keeps it for the
// user to mend and confirms nothing.
TEST_F(StoffWahlTest, TheNumberFieldNamesATextThatIsNoNumberAtEnterAndChoosesNothing) {
    test::TempDir dir;
    Edelgase(dir);
    auto& w = Fenster();
    // Taken before any input, so the checks below hold whatever substance an earlier step left
    // current.
    const std::string vorher = AktStoff.StoffName;
    const struct {
        const char* text;
        const char* meldung;
    } faelle[] = {
        {"12a", "\"12a\" im Feld \"KDB-Syst.-Nr\" ist keine Zahl."},
        {"-", "\"-\" im Feld \"KDB-Syst.-Nr\" ist keine Zahl."},
        {"2,5,", "\"2,5,\" im Feld \"KDB-Syst.-Nr\" ist keine Zahl."},
        {"1e99", "\"1e99\" im Feld \"KDB-Syst.-Nr\" liegt außerhalb des Zahlenbereichs."},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.text);
        // Typing passes through valid numbers: "12" on the way to "12a" highlights Helium and "2"
        // on the way to "2,5," highlights Neon. Each round therefore starts from row 0 again.
        ui::SetListIndex(w.StoffListe, 0);
        w.Text1->clear();
        svc.msg.shown.clear();
        Tippe(w.Text1, f.text);
        EXPECT_TRUE(svc.msg.shown.empty()) << "no box while typing";
        Enter(w.Text1);
        ASSERT_EQ(svc.msg.shown.size(), 1u);
        EXPECT_EQ(svc.msg.shown[0].text, f.meldung);
        EXPECT_EQ(svc.msg.shown[0].title, "EINGABE-FEHLER");
        EXPECT_EQ(w.Text1->text(), f.text);
        // focusWidget names the child that holds the focus within this window, even while the
        // window itself is not the active one.
        EXPECT_EQ(w.focusWidget(), w.Text1);
        EXPECT_EQ(AktStoff.StoffName, vorher) << "nothing confirmed";
    }
    // Pasted whole, the text moves no highlight.
    ui::SetListIndex(w.StoffListe, 0);
    svc.msg.shown.clear();
    w.Text1->setText("12a");
    EXPECT_TRUE(svc.msg.shown.empty());
    EXPECT_EQ(w.StoffListe->currentRow(), 0);
    EXPECT_EQ(w.NameCombo->currentText(), "Argon");
    w.Text1->setText("12");
    EXPECT_EQ(w.StoffListe->currentRow(), 1);
    // A number is the nearest whole one, as the field always read it.
    w.Text1->setText("2,5");
    EXPECT_EQ(w.StoffListe->currentRow(), 2);
    EXPECT_TRUE(svc.msg.shown.empty());
}

// One Enter is enough here, unlike in the name field, since typing the number has already moved
// the highlight to Helium.
TEST_F(StoffWahlTest, EnterInTheNumberFieldConfirms) {
    test::TempDir dir;
    Edelgase(dir);
    auto& w = Fenster();
    w.Text1->clear();
    Tippe(w.Text1, "12");
    Enter(w.Text1);
    EXPECT_EQ(AktStoff.StoffName, "Helium");
}

TEST_F(StoffWahlTest, ASynonymFindsItsSubstanceAndMovesTheHighlight) {
    Lade(7, "QIRV.Q07");
    auto& w = Fenster();
    w.NameCombo->clearEditText();
    Tippe(w.NameCombo, "Äthylalkohol");
    Enter(w.NameCombo);
    // A name standing in the list leaves the highlight where it was; one found as a synonym moves
    // it to row 23, and the number field follows.
    EXPECT_EQ(Bank.StoffWahlIndex, 24);
    EXPECT_EQ(w.StoffListe->currentRow(), 23);
    EXPECT_EQ(w.Text1->text(), "24");
    EXPECT_TRUE(svc.msg.shown.empty());

    // Nothing found anywhere: the message and back to the first entry.
    w.NameCombo->clearEditText();
    Tippe(w.NameCombo, "Unobtainium");
    Enter(w.NameCombo);
    ASSERT_EQ(svc.msg.shown.size(), 1u);
    EXPECT_EQ(svc.msg.shown[0].text, "Unter dieser Bezeichnung nichts gefunden.");
    EXPECT_EQ(svc.msg.shown[0].title, "Fehler bei Stoffwahl");
    // After a failed search the index is -1 although row 0 is highlighted again, so the one cannot
    // be derived from the other in this state.
    EXPECT_EQ(Bank.StoffWahlIndex, -1);
    EXPECT_EQ(w.StoffListe->currentRow(), 0);
    EXPECT_EQ(w.NameCombo->currentText(), "Wasser");
    EXPECT_EQ(Bank.StoffIndex, 0) << "the current substance does not change";
}

TEST_F(StoffWahlTest, TheDropDownListKeepsTheLastSevenNames) {
    Lade(7, "QIRV.Q07");
    auto& w = Fenster();
    // Eight names for seven places: new ones are added at the end and the oldest, "Stickstoff",
    // drops out, leaving "Argon" first. Each gets a single Enter, which looks it up without
    // confirming.
    const char* namen[] = {"Stickstoff", "Argon", "Helium", "Methan", "Ethan", "Propan", "Benzol", "Toluol"};
    for (const char* n : namen) {
        w.NameCombo->clearEditText();
        Tippe(w.NameCombo, n);
        Enter(w.NameCombo);
    }
    ASSERT_EQ(w.NameCombo->count(), 7);
    EXPECT_EQ(w.NameCombo->itemText(0), "Argon");
    EXPECT_EQ(w.NameCombo->itemText(6), "Toluol");
    EXPECT_EQ(w.NameCombo->currentText(), "Toluol");
    EXPECT_EQ(modell.gedrueckt, 0) << "each name differed from the one before";
}

TEST_F(StoffWahlTest, OkWithExperimentalPointsAsksOnceAndNoKeepsThem) {
    Lade(7, "QIRV.Q07");
    Daten.AnzahlDatensaetze = 5;
    BAQ.BatchFileName = "messung.BAQ";
    auto& w = Fenster();
    // Enter answers "Nein".
    ui::Press(w.StoffOK);
    ASSERT_EQ(svc.msg.shown.size(), 1u);
    EXPECT_EQ(svc.msg.shown[0].text, "Neuer Stoff wurde gewählt.\nGeladene exper. Daten jetzt löschen?");
    EXPECT_EQ(svc.msg.shown[0].title, "exper. Daten");
    // No answer is queued for this box, and the points stay as they do for the default button, the
    // second one, "Nein".
    EXPECT_EQ(svc.msg.shown[0].style, platform::vbYesNo | platform::vbQuestion | platform::vbDefaultButton2);
    EXPECT_EQ(Daten.AnzahlDatensaetze, 5);
    EXPECT_EQ(BAQ.BatchFileName, "messung.BAQ");
    // The answer concerns the experimental points alone; the new substance becomes current either
    // way.
    EXPECT_EQ(AktStoff.StoffName, "Wasser");

    w.Show();
    // Switched on by hand first, so that finding it disabled afterwards proves that deleting the
    // points did it.
    platform::MainWindow().SetEnabled("Toolbar1(22)", true);
    svc.msg.answers.push_back(platform::vbYes);
    ui::Press(w.StoffOK);
    EXPECT_EQ(Daten.AnzahlDatensaetze, 0);
    EXPECT_EQ(BAQ.BatchFileName, "");
    EXPECT_FALSE(platform::MainWindow().Enabled("Toolbar1(22)"));
}

TEST_F(StoffWahlTest, AnotherDatabaseRebuildsTheListOfTheHiddenWindow) {
    Lade(7, "QIRV.Q07");
    auto& w = Fenster();
    ui::SetListIndex(w.StoffListe, 23);
    ui::Press(w.StoffOK);
    ASSERT_FALSE(w.Visible());
    ASSERT_EQ(AktStoff.StoffName, "Ethanol");

    test::TempDir dir;
    Lade(6, test::SchreibeQ06(dir / "KLEIN.Q06", {test::Eintrag("Argon", "7440-37-1", "Ar", {{7, 150.7f}, {8, 4863}}),
                                                  test::Eintrag("Helium", "7440-59-7", "He", {{7, 5.2f}, {8, 227}})}));
    // Checked before the window is shown again: loading the database itself refills the list, even
    // of a hidden window.
    ASSERT_EQ(w.StoffListe->count(), 2);
    EXPECT_TRUE(w.StoffListe->item(1)->text().startsWith("2     He           Helium"));
    EXPECT_EQ(w.Caption(), "Wählen Sie einen Stoff (aus 2)");
    EXPECT_EQ(w.txtDatenbank->text(), "KLEIN.Q06");

    w.Show();
    ui::SetListIndex(w.StoffListe, 1);
    ui::Press(w.StoffOK);
    EXPECT_EQ(AktStoff.StoffName, "Helium") << "the substance of the database in use";
    // The index 24 left from the former database lies beyond this list of two, so confirming has
    // to set it anew.
    EXPECT_EQ(Bank.StoffIndex, 2);
}

TEST_F(StoffWahlTest, WithoutADatabaseItSaysSoAndStaysEmpty) {
    auto& w = Fenster();
    ASSERT_EQ(svc.msg.shown.size(), 1u);
    EXPECT_EQ(svc.msg.shown[0].text,
              "Vor der Stoffwahl ist eine Datenbank auszuwählen (z. B. student.q07)\n"
              "=> über Icon \"Neues Projekt\" oder über Menüpunkt \"Daten\"");
    EXPECT_EQ(svc.msg.shown[0].title, "Ausführung nicht möglich");
    EXPECT_EQ(svc.msg.shown[0].style, platform::vbCritical);
    EXPECT_EQ(w.StoffListe->count(), 0);
    // Loading a database fills the window that waits for it.
    Lade(7, "QIRV.Q07");
    EXPECT_EQ(w.StoffListe->count(), 29);
}

TEST_F(StoffWahlTest, ButtonsSynonymsHelpAndEsc) {
    Lade(7, "QIRV.Q07");
    InstalliereDatenFenster();
    Prog.HilfeDatei = "/hilfe/QIRV_50.chm";
    auto& w = Fenster();
    ui::SetListIndex(w.StoffListe, 23);
    // Ethanol is merely highlighted and not confirmed, so the list has to come from the highlight
    // and not from AktStoff.
    ui::Press(w.cmdSynonyme);
    ASSERT_TRUE(platform::IsFormLoaded("frmQTextEdit"));
    EXPECT_TRUE(frmQTextEdit::Instance().txtEditText->toPlainText().startsWith("ETHANOL\nETHYLALKOHOL"));

    ui::Press(w.Hilfe);
    ASSERT_EQ(svc.help.topics.size(), 1u);
    EXPECT_EQ(svc.help.topics[0].contextId, 13030);
    EXPECT_EQ(svc.help.topics[0].helpFile, "/hilfe/QIRV_50.chm");

    // Clicking another entry is no choice: the database editor, which shows
    // the current substance, stays with what was typed in it.
    BankEditAttrappe::Instance();
    ui::SetListIndex(w.StoffListe, 2);
    EXPECT_TRUE(platform::IsFormLoaded("frmQBankEdit"));
    platform::UnloadForm("frmQBankEdit");

    // Esc closes the window at once, as its button "Abbrechen <Esc>" says,
    // from the name field too; it keeps its place.
    for (const char* feld : {"NameCombo", "StoffListe"}) {
        SCOPED_TRACE(feld);
        // Esc unloaded the window of the round before, so each round fetches its own; the first
        // still gets the one opened above.
        auto& f = Fenster();
        f.Move(3000, 1500);
        QWidget* k = f.findChild<QWidget*>(QString::fromLatin1(feld));
        k->setFocus();
        QTest::keyClick(k, Qt::Key_Escape);
        EXPECT_FALSE(frmQStoffWahl::Loaded());
        EXPECT_EQ(FensterPos.PosStoffWahl.Left, 3000);
        EXPECT_EQ(FensterPos.PosStoffWahl.Top, 1500);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(StoffWahlTest, TheLayoutFollowsTheWindowSize) {
    Lade(6, "QIRV.Q06");
    auto& w = Fenster();
    w.SetHeight(10000);
    w.SetWidth(9000);
    // The list is 3800 lower and 600 narrower than the window, here 6200 by 8400. The lines below
    // it are placed from its lower edge, so they move with its height.
    EXPECT_EQ(ui::Height(w.StoffListe), 10000 - 3800);
    EXPECT_EQ(ui::Width(w.StoffListe), 9000 - 600);
    EXPECT_EQ(ui::Width(w.tex4), 9000 - 600);
    EXPECT_EQ(ui::Top(w.tex4), ui::Top(w.StoffListe) + 6200 + 50);
    EXPECT_EQ(ui::Top(w.Text2), ui::Top(w.StoffListe) + 6200 + 360);
    EXPECT_EQ(ui::Width(w.NameCombo), 9000 - 600 - 1100);
    EXPECT_EQ(ui::Left(w.Text1), ui::Left(w.NameCombo) + ui::Width(w.NameCombo) + 260);
    EXPECT_EQ(ui::Left(w.StoffOK), 9000 - 2300);
    EXPECT_EQ(ui::Width(w.fraUnten), 9000);
    // Back to a smaller size at once, as a maximized window is restored: the
    // lower band comes up with the list.
    w.SetHeight(8000);
    EXPECT_EQ(ui::Top(w.fraUnten), ui::Top(w.StoffListe) + 4200 + 760);
    w.SetWidth(5000);
    // The width does not go below 7900, so asking for 5000 ends there.
    EXPECT_EQ(w.Width(), 7900);
    w.SetHeight(3000);
    // 3000 less 3800 would be negative; the list keeps a height of 3000 instead.
    EXPECT_EQ(ui::Height(w.StoffListe), 3000);
    // The names stand in columns under the list's heading.
    EXPECT_TRUE(test::InZeichenspalten(w.StoffListe->font()));
}

}  // namespace
}  // namespace qirv
