/*
 * Drives the substance editor as a user would and checks what reaches the global substance record
 * AktStoff. Values move in a circle: loading fills the DD fields from AktStoff and the chosen
 * equations in Modell, typing changes only the fields, and OK checks them, writes them to AktStoff
 * and loads the window again. Globals the window shows must therefore be set before it opens, and
 * a reference to it is stale after a successful OK. Boxes, file dialogs, help and beeps run
 * through scripted services, and diagram calls are recorded instead of drawn.
 */
#include "dbeditor/ui/frmqbankedit.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMdiArea>
#include <QTest>
#include <filesystem>
#include <string>
#include <vector>

#include "../editor_fixture.h"
#include "calcsetup/ui/frmqmodell.h"
#include "core/numtext.h"
#include "core/state.h"
#include "data/ui/frmqtextedit.h"
#include "platform/forms.h"
#include "platform/scripted.h"
#include "session/fensterdienste.h"
#include "session/fensterpos.h"
#include "session/kurvendienste.h"
#include "session/programm.h"
#include "support/dienste_fake.h"
#include "support/kurvenfenster_fake.h"
#include "support/test_env.h"

namespace qirv {
namespace {

namespace fs = std::filesystem;

// Keeps one propane database loaded and the editor closed at the start of each test, so a test can
// still change AktStoff or Modell before it opens the window.
class BankEditor : public ::testing::Test {
protected:
    void SetUp() override {
        SetzeStartPositionen(20000);
        ui::MdiHost()->show();
        // Focus and mouse events need a host that is really on screen. Being an ASSERT in SetUp(),
        // a failure here keeps the test body from running.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(ui::MdiHost(), test::Frist(5000)));
        // Writes a database with propane alone and makes it current. The file name is mixed case
        // on purpose for the status line, which is expected to show QIRV.Q07.
        test::MacheAktuell(dir, {test::Propan()}, 1, "Qirv.q07");
    }
    void TearDown() override {
        // Covers the editor and the two windows some tests open beside it. The deferred deletions
        // are then delivered, so no old window is alive when the next test sets its globals.
        for (const char* n : {"frmQBankEdit", "frmQModell", "frmQTextEdit"}) platform::UnloadForm(n);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Returns the open window if there is one and loads it otherwise. It does not refresh an open
    // window; for that NeuGeoeffnet() is needed.
    static frmQBankEdit& Oeffne() {
        auto& w = frmQBankEdit::Instance();
        w.Show();
        QCoreApplication::processEvents();
        return w;
    }
    // The fields, the highlighted frames and the enabled buttons are set at load, so a change to
    // Modell, the database or AktStoff shows only after this. References to the window before it
    // are dead afterwards.
    static frmQBankEdit& NeuGeoeffnet() {
        platform::UnloadForm("frmQBankEdit");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return Oeffne();
    }
    static std::string Text(const QLineEdit* f) { return f->text().toStdString(); }
    static std::string Text(const QLabel* l) { return l->text().toStdString(); }
    // Types into a field as the user does, after emptying it.
    static void Tippe(QLineEdit* f, const char* text) {
        f->setFocus();
        f->selectAll();
        QTest::keyClick(f, Qt::Key_Backspace);
        QTest::keyClicks(f, QString::fromUtf8(text));
    }
    static void Klicke(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton); }

    // Declared first and so destroyed last: the folder with the database files outlasts the
    // services and recorders below.
    test::TempDir dir;
    platform::ScriptedServices svc;
    // Counts and records the main window's procedures: ampeln goes up when OK has taken values
    // over, diagramme lists the curves asked for.
    test::HauptfensterDiensteAufnahme prozeduren;
    test::HauptfensterAufnahme hauptfenster;
};

TEST_F(BankEditor, LoadShowsTheSubstanceTheDatabaseAndTheDensities) {
    // Put into the record directly, before the window opens, because the field is filled at load.
    AktStoff.Struktur = "CH3-CH2-CH3";
    auto& w = Oeffne();
    EXPECT_EQ(w.Caption().toStdString(), "   Sichten/Editieren der Stoffdaten ");
    EXPECT_EQ(Text(w.txtStatus), "geladene Datenbank: QIRV.Q07");
    EXPECT_EQ(w.SSTab1->currentIndex(), 3);
    EXPECT_EQ(w.SSTab1->tabText(3).toStdString(), "Dichten rho(T) L und S ");
    EXPECT_EQ(Text(w.DD[dd::Name]), "Propan");
    // A positive number is written with a leading blank, the place of its sign. Typed text has
    // none, so tests can tell a loaded " 50" from a typed "50".
    EXPECT_EQ(Text(w.DD[4]), " 369.83");
    EXPECT_EQ(Text(w.DD[11]), " 166");
    EXPECT_EQ(Text(w.DD[18]), " 0") << "the database's empty value 1E-37";
    EXPECT_EQ(Text(w.DD[26]), "<>");
    // Asks whether the field would show if its page did. isVisible() would be false for a field on
    // a page that is not in front, whatever the window decided about the field.
    EXPECT_TRUE(w.DD[dd::Struktur]->isVisibleTo(&w));
    EXPECT_EQ(Text(w.DD[dd::Struktur]), "CH3-CH2-CH3");
    EXPECT_EQ(Text(w.lblHinweis), "Hinweis:\n\"<>\" = kein Wert vorhanden");
    EXPECT_FALSE(w.DatenGeaendert);
    EXPECT_EQ(w.DD[4]->objectName().toStdString(), "DD(4)");
    for (int i : {46, 50, 86, 107}) EXPECT_TRUE(w.DD[static_cast<size_t>(i)]->isReadOnly()) << i;
    EXPECT_FALSE(w.DD[45]->isReadOnly());
    EXPECT_FALSE(w.DD[127]->isVisibleTo(&w));
    EXPECT_EQ(w.Position().Top, 400);

    // A *.Q06 database has no structure text.
    bool leer = false, fehler = false;
    // The format number 6 goes with the *.Q06 file. Only the current database changes here; the
    // window follows when it is opened anew.
    LadeDatenbank(6, test::SchreibeQ06(dir / "alt.Q06", {test::Propan()}), leer, fehler);
    auto& w6 = NeuGeoeffnet();
    EXPECT_FALSE(w6.DD[dd::Struktur]->isVisibleTo(&w6));
    EXPECT_FALSE(w6.Bez[dd::Struktur]->isVisibleTo(&w6));
    EXPECT_EQ(Text(w6.txtStatus), "geladene Datenbank: ALT.Q06");
}

// Covers the three states of the vapour pressure choice: August (5), none (0) and Frost-Kalkwarf
// (6). The window is opened anew for each, since the highlight is set at load.
TEST_F(BankEditor, TheChosenEquationIsHighlightedAndOnlyItsButtonWorks) {
    Modell.pLVTyp = 5;
    Modell.cpIdGTyp = 2;
    auto& w = Oeffne();
    for (int i = 1; i <= 8; ++i) {
        const bool gewaehlt = i == 5;
        const QGroupBox* r = w.frapLV[static_cast<size_t>(i)];
        EXPECT_EQ(r->isFlat(), gewaehlt) << i;
        EXPECT_EQ(r->font().bold(), gewaehlt) << i;
        EXPECT_EQ(frmQBankEdit::TitelFarbe(r), gewaehlt ? frmQBankEdit::Blau : frmQBankEdit::Grau) << i;
    }
    EXPECT_TRUE(w.cmdCorrelateAugust->isEnabled());
    for (auto* b : {w.cmdCorrelateKFW, w.cmdCorrelateKFR, w.cmdCorrelateAntoine}) EXPECT_FALSE(b->isEnabled());
    for (int i : {46, 47}) EXPECT_FALSE(w.DD[static_cast<size_t>(i)]->isReadOnly()) << "August's fields editable";
    // The frames count from 0 and the types from 1, so type 2 of the ideal-gas cp lights frame 1.
    EXPECT_EQ(frmQBankEdit::TitelFarbe(w.Rahmen6[1]), frmQBankEdit::Blau);
    EXPECT_EQ(frmQBankEdit::TitelFarbe(w.Rahmen6[0]), frmQBankEdit::Grau);
    // What the highlighted frame holds keeps the window's font.
    EXPECT_FALSE(w.Bez[46]->font().bold());

    // Type 0 means no equation chosen: no frame stands out, no correlation button works, and field
    // 46, editable under August, is locked again.
    Modell.pLVTyp = 0;
    Modell.cpIdGTyp = 0;
    auto& w0 = NeuGeoeffnet();
    for (int i = 1; i <= 8; ++i) {
        EXPECT_FALSE(w0.frapLV[static_cast<size_t>(i)]->isFlat()) << i;
        EXPECT_EQ(frmQBankEdit::TitelFarbe(w0.frapLV[static_cast<size_t>(i)]), frmQBankEdit::Grau) << i;
    }
    for (auto* b : {w0.cmdCorrelateAugust, w0.cmdCorrelateKFW, w0.cmdCorrelateKFR, w0.cmdCorrelateAntoine})
        EXPECT_FALSE(b->isEnabled());
    EXPECT_TRUE(w0.DD[46]->isReadOnly());

    Modell.pLVTyp = 6;
    auto& w6 = NeuGeoeffnet();
    EXPECT_TRUE(w6.cmdCorrelateKFW->isEnabled());
    // Two labels tell the two Frost-Kalkwarf forms apart; only the one whose button works is bold.
    EXPECT_TRUE(w6.lblKFW->font().bold());
    EXPECT_FALSE(w6.lblKFR->font().bold());
}

TEST_F(BankEditor, KeysCommasAndArrows) {
    auto& w = Oeffne();
    struct Fall {
        int dd;
        const char* getippt;
        const char* text;
    } faelle[] = {
        {0, "4x4,1", "44.1"}, {82, "2a,5", "2.5"},
        {108, "1x,5", "1x,5"}, {dd::Name, "R134a (1,1,1,2-Tetrafluorethan)", "R134a (1,1,1,2-Tetrafluorethan)"},
    };
    for (const Fall& f : faelle) {
        Tippe(w.DD[static_cast<size_t>(f.dd)], f.getippt);
        EXPECT_EQ(Text(w.DD[static_cast<size_t>(f.dd)]), f.text) << f.dd;
    }
    EXPECT_TRUE(w.DatenGeaendert);
    // The window opens on page 3, and a field on a hidden page cannot take the focus the arrow
    // keys move.
    w.SSTab1->setCurrentIndex(0);
    w.DD[0]->setFocus();
    QTest::keyClick(w.DD[0], Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), w.DD[1]);
    QTest::keyClick(w.DD[1], Qt::Key_Up);
    EXPECT_EQ(QApplication::focusWidget(), w.DD[0]);
}

TEST_F(BankEditor, TheCpTypeCaptionFollowsTheFields) {
    auto& w = Oeffne();
    // The steps build on each other, changing one field at a time. With .001 in field 112 the
    // caption is type 1, with 12 there type 2; a negative field 110 then makes it DIPPR although
    // 112 still holds 12, and a missing limit in 113 clears it.
    for (auto [dd, text] : {std::pair{108, "5"}, std::pair{110, "3"}, std::pair{112, ".001"}, std::pair{113, "200"},
                            std::pair{114, "400"}})
        ui::SetText(w.DD[static_cast<size_t>(dd)], text);
    EXPECT_EQ(Text(w.Label76), "Polynomfunktion Typ 1");
    ui::SetText(w.DD[112], "12");
    EXPECT_EQ(Text(w.Label76), "Polynomfunktion Typ 2");
    ui::SetText(w.DD[110], "-100");
    EXPECT_EQ(Text(w.Label76), "Funktion Typ DIPPR");
    ui::SetText(w.DD[113], "<>");
    EXPECT_EQ(Text(w.Label76), "");
    EXPECT_EQ(Text(w.Label77), "") << "the solid's caption stays";
}

TEST_F(BankEditor, OKFirstCorrelatesAugustThenTakesOverAndLoadsAgain) {
    // Emptied so that the August fields open as "<>". Without this gap the first OK would have
    // nothing to correlate and could take the values over at once.
    AktStoff.ParAUG = {};
    const int ampeln = prozeduren.ampeln;
    auto& w = Oeffne();
    ASSERT_EQ(Text(w.DD[dd::AugustA]), "<>");
    Tippe(w.DD[0], "50");
    // The first OK only fills the two missing August parameters into the fields. The record keeps
    // its molar mass, the typed 50 stays and no takeover is counted, so the user can look at the
    // result first.
    Klicke(w.OK);
    EXPECT_NE(Text(w.DD[dd::AugustA]), "<>");
    EXPECT_NE(Text(w.DD[dd::AugustB]), "<>");
    EXPECT_EQ(AktStoff.Molmasse, 44.0956f) << "nothing taken over yet";
    EXPECT_EQ(Text(w.DD[0]), "50");
    EXPECT_EQ(prozeduren.ampeln, ampeln);

    w.SSTab1->setCurrentIndex(0);
    // Now August is complete and the same button takes over. The window loads again, so w is not
    // used after this; the new one shows " 50" with the leading blank of a loaded number.
    Klicke(w.OK);
    QCoreApplication::processEvents();
    EXPECT_EQ(AktStoff.Molmasse, 50);
    EXPECT_EQ(prozeduren.ampeln, ampeln + 1);
    ASSERT_TRUE(frmQBankEdit::Loaded());
    auto& neu = frmQBankEdit::Instance();
    EXPECT_EQ(Text(neu.DD[0]), " 50");
    // The test had turned to page 0, so page 3 is a second sign of a fresh load.
    EXPECT_EQ(neu.SSTab1->currentIndex(), 3) << "loaded again";
    EXPECT_FALSE(neu.DatenGeaendert);
}

TEST_F(BankEditor, OKWithTheModelWindowOpenRefreshesIt) {
    // Opened before the editor and left open, so its two texts can change only because OK
    // refreshes it.
    auto& m = frmQModell::Instance();
    m.Show();
    auto& w = Oeffne();
    // Both ways of having no limit are used, the sign "<>" and an empty field. They must be
    // treated alike: the model window then offers no parameters and shows no range.
    ui::SetText(w.DD[26], "<>");
    ui::SetText(w.DD[27], "");
    Klicke(w.OK);
    QCoreApplication::processEvents();
    EXPECT_EQ(m.Rx1->text().toStdString(), "keine Parameter verfügbar");
    EXPECT_EQ(m.Rx2->text().toStdString(), "");
    ASSERT_TRUE(frmQBankEdit::Loaded());
    // The first OK loaded the editor again, so the fields must be taken from the new window.
    auto& w2 = frmQBankEdit::Instance();
    ui::SetText(w2.DD[26], "200");
    ui::SetText(w2.DD[27], "300");
    Klicke(w2.OK);
    QCoreApplication::processEvents();
    EXPECT_EQ(m.Rx1->text().toStdString(), "Parameter verfügbar");
    EXPECT_EQ(m.Rx2->text().toStdString(), "Gültigkeit T/K = 200...300");
    EXPECT_TRUE(frmQBankEdit::Loaded());
    EXPECT_EQ(AktStoff.rhoLGl.Tmax, 300);
}

// OK with Watson's model chosen and its reference point incomplete (a value
// left empty or typed 0) or negative switches the heat of vaporisation to Chen's
// correlation, with a beep and no box; a complete point, or any other model,
// keeps the model chosen.
TEST_F(BankEditor, OKSwitchesWatsonToChenOnlyWhereItsReferencePointIsMissing) {
    struct Fall {
        const char* was;
        int modell;
        const char* dh;  // typed into "d(LV)h /kJ/kmol"
        const char* T;   // typed into "T_ref /K"
        // The model expected after OK: 2, Chen's correlation, where the switch applies, otherwise
        // the number in modell.
        int danach;
    };
    const Fall faelle[] = {
        {"Watson with its point", 4, "18800", "231.1", 4},
        {"Watson without d(LV)h", 4, "", "231.1", 2},
        {"Watson without T_ref", 4, "18800", "", 2},
        {"Watson with T_ref typed 0", 4, "18800", "0", 2},
        {"Watson without either", 4, "", "", 2},
        // A point of no use, not missing: the correlation would give a negative
        // heat of vaporisation or none at all.
        {"Watson with a negative d(LV)h", 4, "-18800", "231.1", 2},
        {"Watson with a negative T_ref", 4, "18800", "-231.1", 2},
        {"the database equation without Watson's point", 1, "", "", 1},
        {"Carruth/Kobayashi without Watson's point", 3, "", "231.1", 3},
        {"Benson's density without Watson's point", 6, "", "", 6},
        {"the cubic equation with Watson's point", 7, "18800", "231.1", 7},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        // Set before the window is opened, and for each row, because a row that switched leaves 2
        // behind.
        Modell.HLVTyp = f.modell;
        auto& w = NeuGeoeffnet();
        Tippe(w.DD[dd::WatsonDhLV], f.dh);
        Tippe(w.DD[dd::WatsonT], f.T);
        // The beeps are counted over the whole test, so each row compares with the count before
        // its own click.
        const int piepser = svc.sound.beeps;
        Klicke(w.OK);
        QCoreApplication::processEvents();
        ASSERT_TRUE(frmQBankEdit::Loaded()) << "taken over and loaded again";
        EXPECT_EQ(Modell.HLVTyp, f.danach);
        EXPECT_EQ(svc.sound.beeps - piepser, f.danach != f.modell ? 1 : 0);
        // The text after << is evaluated only when the check fails, and then the list has a first
        // entry to print.
        EXPECT_TRUE(svc.msg.shown.empty()) << svc.msg.shown[0].text;
        // Stops at the first failing row, so its leftovers, such as an open box entry, do not make
        // the later rows fail as well.
        if (HasFailure()) return;
    }
}

TEST_F(BankEditor, WhatCannotBeStoredIsRefusedWithABox) {
    auto& w = Oeffne();
    // 40000 is a proper number but above 32767, the largest signed 16-bit one, so it is refused
    // for its size and not for its spelling.
    Tippe(w.DD[12], "40000");
    Klicke(w.OK);
    ASSERT_EQ(svc.msg.shown.size(), 1u);
    EXPECT_EQ(svc.msg.shown[0].title, "Ausführung nicht möglich");
    EXPECT_EQ(svc.msg.shown[0].style, platform::vbCritical);
    EXPECT_NE(svc.msg.shown[0].text.find("\"40000\" im Feld \"THi /K\" (ANTOINE (Niederdruck))"), std::string::npos);
    EXPECT_EQ(AktStoff.ParALP.Tmax, 231);
    EXPECT_TRUE(frmQBankEdit::Loaded());
    // The window opened on page 3. The refusal turns to the page of the field and puts the cursor
    // into it, and the edit still counts as open.
    EXPECT_EQ(w.SSTab1->currentIndex(), 1) << "the page of the field";
    EXPECT_EQ(QApplication::focusWidget(), w.DD[12]);
    EXPECT_TRUE(w.DatenGeaendert);
}

// A pasted T(cr) "369,83" is 369.83 K; "369,83K" was 369 (and "abc" a typed
// zero): it is refused naming the text and the field, by OK and by the
// correlation button that reads it, and the record keeps its T(cr).
TEST_F(BankEditor, APastedTextThatIsNoNumberIsRefusedByOKAndByTheCorrelation) {
    Modell.pLVTyp = 5;  // August: its correlation button works
    auto& w = Oeffne();
    ASSERT_TRUE(w.cmdCorrelateAugust->isEnabled());
    const auto Tc = AktStoff.Tkrit;
    for (const char* text : {"369,83K", "abc"}) {
        svc.msg.shown.clear();
        ui::SetText(w.DD[dd::Tkrit], QString::fromUtf8(text));
        // One text serves both ways, because OK and the correlation button must refuse in the same
        // words and name the field together with its frame.
        const std::string meldung = std::string("Der Wert \"") + text +
                                    "\" im Feld \"T(cr) /K\" (kritische Daten) kann nicht übernommen werden.\n"
                                    "Er ist keine Zahl.";
        Klicke(w.OK);
        ASSERT_EQ(svc.msg.shown.size(), 1u) << text;
        EXPECT_EQ(svc.msg.shown[0].text, meldung);
        EXPECT_EQ(AktStoff.Tkrit, Tc) << "nothing taken over";
        EXPECT_TRUE(frmQBankEdit::Loaded());
        // Read just before the button is pressed, so the comparison below shows that the
        // correlation itself left the field alone.
        const std::string august = Text(w.DD[dd::AugustA]);
        Klicke(w.cmdCorrelateAugust);
        // The second box belongs to the button; the first is still the one from OK, as the list is
        // cleared only at the start of a pass.
        ASSERT_EQ(svc.msg.shown.size(), 2u) << text;
        EXPECT_EQ(svc.msg.shown[1].text, meldung);
        EXPECT_EQ(Text(w.DD[dd::AugustA]), august) << "no correlation of a leading part";
    }
    svc.msg.shown.clear();
    ui::SetText(w.DD[dd::Tkrit], "369,83");
    Klicke(w.OK);
    EXPECT_TRUE(svc.msg.shown.empty());
    EXPECT_FLOAT_EQ(AktStoff.Tkrit, 369.83f);
}

TEST_F(BankEditor, EscAsksWhileSomethingChanged) {
    // Opens the text window as well, so the test can see that leaving the editor closes it too.
    frmQTextEdit::Instance();
    auto& w = Oeffne();
    Tippe(w.DD[0], "50");
    // Enter answers "Nein".
    Klicke(w.ESC);
    ASSERT_EQ(svc.msg.shown.size(), 1u);
    EXPECT_EQ(svc.msg.shown[0].text, "Die Änderungen an den Werten gehen hier verloren.\n\nTrotzdem schließen?");
    EXPECT_EQ(svc.msg.shown[0].title, "Warnung");
    EXPECT_EQ(svc.msg.shown[0].style, platform::vbYesNo | platform::vbExclamation | platform::vbDefaultButton2);
    ASSERT_TRUE(frmQBankEdit::Loaded());
    EXPECT_EQ(Text(w.DD[0]), "50");

    svc.msg.answers.push_back(platform::vbYes);
    // The key is sent to a field and not to the button, so the window must handle Esc wherever the
    // cursor is. The typed 50 never reaches the record.
    QTest::keyClick(w.DD[dd::Name], Qt::Key_Escape);
    EXPECT_FALSE(frmQBankEdit::Loaded());
    EXPECT_FALSE(platform::IsFormLoaded("frmQTextEdit"));
    EXPECT_EQ(AktStoff.Molmasse, 44.0956f);

    // Nothing changed: closed at once.
    auto& w2 = Oeffne();
    Klicke(w2.ESC);
    EXPECT_FALSE(frmQBankEdit::Loaded());
    // Still the two boxes from before: closing an unchanged window asked nothing.
    EXPECT_EQ(svc.msg.shown.size(), 2u);
}

TEST_F(BankEditor, CurveButtonsOnThe2DWindow) {
    test::KurvenFensterAufnahme fenster;
    auto& w = Oeffne();
    using Aufruf = test::HauptfensterDiensteAufnahme::Diagrammaufruf;
    // A row sets up the 2D diagram (open or not, its axes, the kind of data it shows) and the
    // chosen equations, then names the outcome: the curve calls made, the refusal text, and what
    // happened to the diagram window. An empty list with an empty text means that the button did
    // nothing.
    struct Fall {
        QAbstractButton* knopf;
        bool offen;
        const char* achsen;
        int datenArt;
        int pLVTyp, cpIdGTyp;
        std::vector<Aufruf> aufrufe;
        const char* meldung;
        std::vector<std::string> fensterLog;
    } faelle[] = {
        {w.cmdDrawRhoL, true, "pT", 0, 3, 0, {},
         "Einfügen dieser Kurve ist nur in ein rho-T-Diagramm möglich,\nnicht in ein p-T-Diagramm.\n\n"
         "Löschen Sie das vorhandene 2D-Diagramm.", {}},
        {w.cmdDrawcpS, true, "pT", 0, 3, 0, {},
         "Einfügen dieser Kurve ist nur in ein c-T-Diagramm möglich,\nnicht in ein p-T-Diagramm.\n\n"
         "Löschen Sie das vorhandene 2D-Diagramm.", {}},
        {w.cmdDrawpLV, true, "rT", 0, 3, 0, {},
         "Einfügen dieser Kurve ist nur in ein p-T-Diagramm möglich.\n\nLöschen Sie das vorhandene 2D-Diagramm.", {}},
        // Measured points take every curve.
        {w.cmdDrawRhoL, true, "pT", 2, 3, 0, {{false, 1, 300, 0}}, "", {"2D zeigen"}},
        {w.cmdDrawRhoS, true, "TT", 1, 3, 0, {{false, 3, 310, 0}}, "", {"2D zeigen"}},
        {w.cmdDrawpLV, true, "pT", 0, 3, 0, {{true, 0, 306, 7}}, "", {"2D zeigen"}},
        {w.cmdDrawpLV, false, "", 0, 8, 0, {{true, 7, 315, 7}}, "", {}},
        {w.cmdDrawpLV, false, "", 0, 0, 0, {}, "", {}},
        // The heat of vaporisation always starts a diagram of its own.
        {w.cmdDrawHLV, true, "pT", 0, 3, 0, {{false, 4, 305, 0}}, "", {"2D schliessen"}},
        {w.cmdDrawcpIdGas, false, "", 0, 3, 1, {{false, 5, 302, 0}}, "", {}},
        {w.cmdDrawcpIdGas, false, "", 0, 3, 2, {{false, 6, 311, 0}}, "", {}},
        {w.cmdDrawcpIdGas, true, "cT", 0, 3, 0, {}, "", {}},
        {w.cmdDrawcpL, true, "cT", 0, 3, 0, {{false, 7, 303, 0}}, "", {}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.knopf->objectName().toStdString() + " " + f.achsen);
        fenster.fenster2D.geladen = f.offen;
        fenster.ereignisse.clear();
        prozeduren.diagramme.clear();
        svc.msg.shown.clear();
        // Reset for each row, since the buttons change it: DatenDiagramm set by one row would
        // otherwise still be true in the next.
        Diagramm2D = {};
        Diagramm2D.DiagrammCode = f.achsen;
        Diagramm2D.DatenArt = f.datenArt;
        Modell.pLVTyp = f.pLVTyp;
        Modell.cpIdGTyp = f.cpIdGTyp;
        // Pressed from code because the buttons sit on different pages and a mouse click would
        // need the right page in front.
        ui::Press(f.knopf);
        EXPECT_EQ(prozeduren.diagramme, f.aufrufe);
        EXPECT_EQ(fenster.ereignisse, f.fensterLog);
        if (*f.meldung) {
            ASSERT_EQ(svc.msg.shown.size(), 1u);
            EXPECT_EQ(svc.msg.shown[0].text, f.meldung);
            EXPECT_EQ(svc.msg.shown[0].title, "Ausführung nicht möglich");
            EXPECT_EQ(svc.msg.shown[0].style, platform::vbCritical);
        } else {
            EXPECT_TRUE(svc.msg.shown.empty());
        }
        // The flag is set even where the curve is then refused for the wrong axes. It stays false
        // only for the vapour pressure button with no equation chosen, which ends before that.
        EXPECT_EQ(Diagramm2D.DatenDiagramm, f.pLVTyp != 0 || f.knopf != w.cmdDrawpLV);
    }
}

TEST_F(BankEditor, HelpButtonsAndF1) {
    auto& w = Oeffne();
    for (auto [knopf, kontext] : {std::pair{w.cmdRhoHelp, 15300}, std::pair{w.cmdCpHelp, 15010},
                                  std::pair{w.cmdHLV, 62}, std::pair{w.cmdHLVHelp, 15340}, std::pair{w.cmdP0, 15230},
                                  std::pair{w.cmdAntCorrHelp, 59}}) {
        ui::Press(knopf);
        // back() on an empty list is undefined, so a first button that opens no help must end the
        // test here.
        ASSERT_FALSE(svc.help.topics.empty());
        EXPECT_EQ(svc.help.topics.back().contextId, kontext) << knopf->objectName().toStdString();
    }
    // The last topic stays in the list, so only the count can show that the next button added
    // nothing.
    const size_t n = svc.help.topics.size();
    ui::Press(w.cmdRhoSHelp);
    EXPECT_EQ(svc.help.topics.size(), n) << "the solid density's help button does nothing";
    w.SSTab1->setCurrentIndex(0);
    w.DD[4]->setFocus();
    QTest::keyClick(w.DD[4], Qt::Key_F1);
    EXPECT_EQ(svc.help.topics.back().contextId, 1090);
}

TEST_F(BankEditor, OtherWindowsReachItThroughTheService) {
    // Kept from before any edit and compared at the very end, when the -110.5 written into the
    // field must have been dropped.
    const float vorher = AktStoff.dHBildung;
    InstalliereStoffEditor();
    EXPECT_FALSE(StoffEditor().Geladen());
    // The same call is made twice: with the editor closed it is ignored, with the editor open it
    // fills the field and marks it as changed.
    StoffEditor().SetzeFeld(44, "-110.5");
    EXPECT_FALSE(frmQBankEdit::Loaded()) << "writing into a closed editor does not open it";
    auto& w = Oeffne();
    EXPECT_TRUE(StoffEditor().Geladen());
    StoffEditor().SetzeFeld(44, "-110.5");
    EXPECT_EQ(Text(w.DD[44]), "-110.5");
    EXPECT_TRUE(w.DatenGeaendert);
    // Closed from outside: the question of the command that closes it, as the
    // editor's own; "Nein" keeps what was typed.
    svc.msg.answers = {platform::vbNo};
    // Asking and closing are separate steps. This one only tells the caller whether it may go on,
    // and even after "Ja" the window stays loaded until Schliesse() is called.
    EXPECT_FALSE(StoffEditor().DarfSchliessen(EditorTuer::Projekt));
    ASSERT_EQ(svc.msg.shown.size(), 1u);
    EXPECT_EQ(svc.msg.shown[0].text, EditorTuerFrage(EditorTuer::Projekt));
    EXPECT_EQ(svc.msg.shown[0].title, "Warnung");
    EXPECT_EQ(svc.msg.shown[0].style, platform::vbYesNo | platform::vbExclamation | platform::vbDefaultButton2);
    ASSERT_TRUE(frmQBankEdit::Loaded());
    EXPECT_EQ(Text(w.DD[44]), "-110.5");
    // "Ja" leaves the closing to the command, which asks no more.
    svc.msg.answers = {platform::vbYes};
    EXPECT_TRUE(StoffEditor().DarfSchliessen(EditorTuer::Projekt));
    EXPECT_TRUE(frmQBankEdit::Loaded());
    // Closes without a further question although the changes are still there, so a caller has to
    // ask DarfSchliessen() first. The box count stays at two.
    StoffEditor().Schliesse();
    EXPECT_FALSE(frmQBankEdit::Loaded());
    EXPECT_EQ(svc.msg.shown.size(), 2u);
    EXPECT_EQ(AktStoff.dHBildung, vorher) << "edits dropped";
}

TEST_F(BankEditor, TheLabelWritesThePrivateDatabaseAndTheWindowStays) {
    auto& w = Oeffne();
    Tippe(w.DD[122], "270.2");
    // The first value says whether the dialog was cancelled: false with a path is a chosen file,
    // true with an empty path a cancel.
    svc.fileDialog.answers.push_back({false, (dir / "privat.Q07").string(), 1});
    QTest::mouseClick(w.WriteDataBaseQ07, Qt::LeftButton);
    EXPECT_TRUE(fs::exists(dir / "privat.Q07"));
    // The label takes the fields over before it writes, so the record and the file both hold 270.2
    // without a press of OK.
    EXPECT_EQ(AktStoff.S0IdGas, 270.2f);
    ASSERT_TRUE(frmQBankEdit::Loaded());
    EXPECT_FALSE(w.DatenGeaendert);
    EXPECT_TRUE(svc.msg.shown.empty());
}

// Data taken over live in memory only: an edit taken over marks them for the
// questions before they are dropped, until a private database holds them.
TEST_F(BankEditor, AnEditTakenOverIsMarkedUntilAPrivateDatabaseHoldsIt) {
    InstalliereStoffEditor();
    auto& w = Oeffne();
    // OK alone sets no mark: it takes over and loads again, but nothing was edited.
    Klicke(w.OK);
    EXPECT_FALSE(StoffAenderung.Ungeschrieben) << "nothing edited";

    // Fetched anew both times, since an OK replaces the window and its fields.
    Tippe(frmQBankEdit::Instance().DD[122], "270.2");
    Klicke(frmQBankEdit::Instance().OK);
    EXPECT_EQ(AktStoff.S0IdGas, 270.2f);
    EXPECT_TRUE(StoffAenderung.Ungeschrieben);
    // The mark carries the substance's number, so it is known which substance the unwritten data
    // belong to.
    EXPECT_EQ(StoffAenderung.CASNr, AktStoff.CASNr);

    // The label's dialog cancelled: taken over, not written.
    StoffAenderung = {};
    auto& neu = frmQBankEdit::Instance();
    Tippe(neu.DD[122], "271.5");
    svc.fileDialog.answers.push_back({true, "", 0});
    QTest::mouseClick(neu.WriteDataBaseQ07, Qt::LeftButton);
    EXPECT_EQ(AktStoff.S0IdGas, 271.5f);
    EXPECT_TRUE(StoffAenderung.Ungeschrieben);

    // The service the questions use: the same dialog; a file written keeps the data.
    svc.fileDialog.requests.clear();
    svc.fileDialog.answers.push_back({true, "", 0});
    EXPECT_FALSE(StoffEditor().SchreibePrivateDatenbank());
    EXPECT_TRUE(StoffAenderung.Ungeschrieben);
    // The folder "fehlt" does not exist, so the file cannot be written although the dialog was
    // answered. The mark may go only after a real write, or the data would later be dropped
    // without a question.
    svc.fileDialog.answers.push_back({false, (dir / "fehlt" / "privat.Q07").string(), 1});
    EXPECT_FALSE(StoffEditor().SchreibePrivateDatenbank()) << "a failed write";
    EXPECT_TRUE(StoffAenderung.Ungeschrieben);
    svc.fileDialog.answers.push_back({false, (dir / "privat.Q07").string(), 1});
    EXPECT_TRUE(StoffEditor().SchreibePrivateDatenbank());
    EXPECT_FALSE(StoffAenderung.Ungeschrieben);
    ASSERT_EQ(svc.fileDialog.requests.size(), 3u);
    EXPECT_EQ(svc.fileDialog.requests[0].title, "Speichern eines privaten Datenbank-Files *.Q07 für aktuellen Stoff");
    bool leer = false, fehler = false;
    // Loads the file back into the record, which shows that the 271.5 came from the database
    // written and was not merely still in memory.
    LadeDatenbank(7, (dir / "privat.Q07").string(), leer, fehler);
    ASSERT_FALSE(leer || fehler);
    LadeStoff(1, fehler);
    EXPECT_EQ(AktStoff.S0IdGas, 271.5f);

    // The label with a file written leaves nothing to ask about.
    auto& wieder = NeuGeoeffnet();
    Tippe(wieder.DD[122], "272.5");
    svc.fileDialog.answers.push_back({false, (dir / "privat2.Q07").string(), 1});
    QTest::mouseClick(wieder.WriteDataBaseQ07, Qt::LeftButton);
    EXPECT_EQ(AktStoff.S0IdGas, 272.5f);
    EXPECT_FALSE(StoffAenderung.Ungeschrieben);
}

TEST_F(BankEditor, FrostKalkwarfRecorrelatesTheFieldsOnly) {
    Modell.pLVTyp = 6;
    auto& w = Oeffne();
    // A copy, not a reference: it has to keep the parameters from the load while the test works on
    // the fields.
    const KorrBlock<9> vorher = AktStoff.ParKFW;
    ASSERT_NE(vorher.K[1], 0) << "the load correlated the substance's block";
    // The correlation reads the fields and not the record: 400 goes into T(cr), 4000 into p(cr)
    // and 250 into the normal boiling point, none of them taken over by OK.
    Tippe(w.DD[4], "400");
    Tippe(w.DD[5], "4000");
    Tippe(w.DD[1], "250");
    Klicke(w.cmdCorrelateKFW);
    EXPECT_NEAR(Val(Text(w.DD[dd::KFWErstes])), 17.976254, 1e-5);
    EXPECT_EQ(AktStoff.ParKFW.K, vorher.K) << "discarded critical data do not reach the substance";
    // Discarded: the next load correlates from the substance's own data again.
    auto& neu = NeuGeoeffnet();
    // The block is compared as text, written by the same Str() the fields use, so no rounding
    // tolerance is needed.
    EXPECT_EQ(Text(neu.DD[dd::KFWErstes]), Str(vorher.K[1]));
    // Equal temperatures give no correlation: the box says why.
    Tippe(neu.DD[1], "400");
    Tippe(neu.DD[4], "400");
    const std::string a = Text(neu.DD[dd::KFWErstes]);
    Klicke(neu.cmdCorrelateKFW);
    ASSERT_EQ(svc.msg.shown.size(), 1u);
    EXPECT_NE(svc.msg.shown[0].text.find("Normal-Siede-T und T(cr) sind gleich"), std::string::npos);
    EXPECT_EQ(Text(neu.DD[dd::KFWErstes]), a);
}

// The hidden limit rows of a correlated Frost-Kalkwarf frame after "neu
// berechnen": T(Lo) keeps the block's own lower limit, T(Hi) the critical
// temperature as last taken over, not the one typed.
TEST_F(BankEditor, FrostKalkwarfRecorrelationKeepsTheLimitRows) {
    struct Fall {
        int code;
        int erstes;
        // 251 and 262 are set into the record before the window loads. They differ from each
        // other, so a limit taken from the wrong block would show.
        int16_t Tmin;
        const char* TLo;
    } faelle[] = {{6, dd::KFWErstes, 251, " 251"}, {7, dd::KFRErstes, 262, " 262"}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.code);
        Modell.pLVTyp = f.code;
        (f.code == 6 ? AktStoff.ParKFW : AktStoff.ParKFR).Tmin = f.Tmin;
        auto& w = NeuGeoeffnet();
        const std::string A = Text(w.DD[f.erstes]);
        Tippe(w.DD[4], "400");
        Tippe(w.DD[5], "4000");
        Tippe(w.DD[1], "250");
        Klicke(f.code == 6 ? w.cmdCorrelateKFW : w.cmdCorrelateKFR);
        EXPECT_TRUE(svc.msg.shown.empty());
        EXPECT_NE(Text(w.DD[f.erstes]), A) << "correlated anew";
        // The two limit rows follow the nine fields that begin at the frame's first parameter,
        // hence the offsets 9 and 10.
        EXPECT_EQ(Text(w.DD[f.erstes + 9]), f.TLo);
        // 400 was typed into T(cr) but not taken over, so the upper limit is still propane's
        // 369.83 from the record.
        EXPECT_EQ(Text(w.DD[f.erstes + 10]), " 369.83");
    }
}

}  // namespace
}  // namespace qirv
