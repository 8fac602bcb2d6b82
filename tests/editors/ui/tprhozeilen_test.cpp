// Editing the experimental points in the grid: cells in place, the inactive
// mark, zeroing and removing marked rows, the keys and the pop-up menu.
#include <gtest/gtest.h>

#include <QClipboard>

#include "core/numtext.h"
#include "editors/tprholiste.h"
#include "platform/mainwindow.h"
#include "tprhofenster.h"

namespace qirv {
namespace {

using test::Punkt;
using test::SetzePunkte;

// The tests open the editor on a few points, act on the grid and then check Daten and the cells,
// since a change has to reach both. Rows and columns of the grid count from 0 and points from 1,
// so row 0 is point 1. Column 0 holds the number, 1 the box, 2 T, 3 p, 4 rhoV, 5 rhoL and 6 dhLV.
// The points are set before the window opens, because the grid is filled from them.
class TpRhoZeilen : public test::TpRhoFenster {
protected:
    // Prog is global and outlives the test, so the separator goes back to the point here, even
    // after an assertion that stopped the test early. Only then does the base close the editor.
    void TearDown() override {
        Prog.DezimalKomma = false;
        Prog.Dezimaltrennzeichen = '.';
        TpRhoFenster::TearDown();
    }
    static void SetzeKomma(bool komma) {
        Prog.DezimalKomma = komma;
        Prog.Dezimaltrennzeichen = komma ? ',' : '.';
    }
};

// Drives one cell from the first key to the stored value. Both separators may be typed; the cell
// editor turns them into the one that is set, and the point holds the plain number either way.
TEST_F(TpRhoZeilen, EnterStoresTheTypedCellInThePointOfItsRow) {
    struct Fall {
        bool komma;
        QString tippen;
        std::string editor;  // what the cell editor shows
        double T;
        std::string zelle;   // the cell afterwards
    };
    // The fourth case traced: of "3a0b1" the keys a and b are dropped, which leaves 301. In the
    // fifth the e stays because it can begin an exponent, so 3e2 is stored as 300 and the cell
    // then shows the number, not the typed form. The values are exact in binary, which lets them
    // be compared with EXPECT_EQ.
    const Fall faelle[] = {
        {true, "301,5", "301,5", 301.5, "301,5"},
        {true, "301.5", "301,5", 301.5, "301,5"},
        {false, "301,5", "301.5", 301.5, "301.5"},
        {false, "3a0b1", "301", 301, "301"},  // letters are swallowed
        {false, "3e2", "3e2", 300, "300"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.tippen.toStdString());
        SetzeKomma(f.komma);
        SetzePunkte(Reihe(5));
        Daten.TpRhoGeaendert = false;  // new points; the last case's change stays with its own
        auto& w = Oeffne();
        ASSERT_FALSE(Daten.TpRhoGeaendert);
        QLineEdit* e = TippeInZelle(w, 3, 2, f.tippen);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->text().toStdString(), f.editor);
        QTest::keyClick(e, Qt::Key_Return);
        // The cell editor closes only when the event loop runs after Return; without this the next
        // check could still find it open.
        QCoreApplication::processEvents();
        EXPECT_FALSE(w.Grid->OffenerEditor());
        EXPECT_EQ(Daten.Datenpunkt[4].T, f.T) << "row 3 is point 4";
        EXPECT_EQ(Daten.Datenpunkt[3].T, 303);
        EXPECT_TRUE(Daten.TpRhoGeaendert);
        EXPECT_EQ(Text(w.lblZeile), "Zeile 4");
        EXPECT_EQ(Zellen(w)[3][2], f.zelle);
        EXPECT_EQ(Text(w.y[0]), Str(f.T)) << "the input field shows the value with \".\"";
        EXPECT_EQ(w.Grid->Zeile(), 3);
        Schliesse();
    }
}

// A cell pasted into while it is edited, and a block pasted into the grid: a
// text that is not wholly a number is named with its row and column, the cell
// shows the point's value again, and of a block nothing is taken.
TEST_F(TpRhoZeilen, ACellOrABlockThatIsNoNumberIsNamedAndNothingIsWritten) {
    SetzePunkte(Reihe(3));
    Daten.Datenpunkt[2].rhoV = 5.5f;
    Daten.TpRhoGeaendert = false;
    auto& w = Oeffne();
    // rho(V) is held as a 32-bit value: "1e39" lies beyond it (it was stored as 0).
    w.Grid->setFocus();
    w.Grid->WaehleZelle(1, 4);
    QTest::keyClick(w.Grid, Qt::Key_F2);
    QLineEdit* r = w.Grid->OffenerEditor();
    ASSERT_NE(r, nullptr);
    r->selectAll();
    // The text is pasted because typed letters are swallowed. QLineEdit::paste reads Qt's own
    // clipboard, while the button for a block further down reads svc.clipboard.
    QApplication::clipboard()->setText("1e39");
    r->paste();
    QTest::keyClick(r, Qt::Key_Return);
    QCoreApplication::processEvents();
    ASSERT_EQ(svc.msg.shown.size(), 1u);
    // 1e39 is a valid double but above the largest 32-bit float, about 3.4e38, hence the message
    // about the range and not the one about a text that is no number.
    EXPECT_EQ(svc.msg.shown[0].text, "\"1e39\" im Feld \"Zeile 2, rhoV/(kg/m^3)\" liegt außerhalb des Zahlenbereichs.");
    EXPECT_EQ(Daten.Datenpunkt[2].rhoV, 5.5f);
    EXPECT_EQ(Zellen(w)[1][4], "5.5");
    svc.msg.shown.clear();

    w.Grid->setFocus();
    w.Grid->WaehleZelle(1, 3);
    QTest::keyClick(w.Grid, Qt::Key_F2);
    QLineEdit* e = w.Grid->OffenerEditor();
    ASSERT_NE(e, nullptr);
    e->selectAll();
    QApplication::clipboard()->setText("1,5bar");
    e->paste();
    QTest::keyClick(e, Qt::Key_Return);
    QCoreApplication::processEvents();
    ASSERT_EQ(svc.msg.shown.size(), 1u);
    EXPECT_EQ(svc.msg.shown[0].text, "\"1,5bar\" im Feld \"Zeile 2, p/kPa\" ist keine Zahl.");
    EXPECT_EQ(svc.msg.shown[0].title, "EINGABE-FEHLER");
    EXPECT_EQ(Daten.Datenpunkt[2].p, 102);
    EXPECT_EQ(Zellen(w)[1][3], "102") << "the cell shows the point's value again";

    svc.msg.shown.clear();
    Daten.TpRhoGeaendert = false;
    w.Grid->WaehleZelle(0, 2);
    // Tabs part the columns and line ends the rows, so from cell (0, 2) the block covers T and p
    // of points 1 and 2. The bad text comes last: the three good values before it would already be
    // in the points if cells were checked and written one at a time.
    svc.clipboard.text = "400\t1,5\r\n410\t2,5Pa\r\n";
    ui::Press(w.cmdClipEinfuegen);
    ASSERT_EQ(svc.msg.shown.size(), 1u);
    EXPECT_EQ(svc.msg.shown[0].text, "\"2,5Pa\" im Feld \"Zeile 2, p/kPa\" ist keine Zahl.");
    EXPECT_EQ(Daten.Datenpunkt[1].T, 301) << "nothing of the block taken";
    EXPECT_EQ(Daten.AnzahlDatensaetze, 3);
    EXPECT_FALSE(Daten.TpRhoGeaendert);
    EXPECT_EQ(Zellen(w)[0][2], "301");
    svc.msg.shown.clear();
    svc.clipboard.text = "400\t1,5\r\n410\t2,5\r\n";
    ui::Press(w.cmdClipEinfuegen);
    EXPECT_TRUE(svc.msg.shown.empty());
    EXPECT_EQ(Daten.Datenpunkt[1].p, 1.5);
    EXPECT_EQ(Daten.Datenpunkt[2].p, 2.5);
}

TEST_F(TpRhoZeilen, AnEditLeftByAClickIsStoredEscAndNoChangeStoreNothing) {
    // More digits than the 15 a cell shows: storing the unchanged text 300.123456789012 would cut
    // the point's value, so an edit that changes nothing must not write.
    const double T1 = 300.123456789012345;
    SetzePunkte({Punkt(T1, 100), Punkt(310, 110), Punkt(320, 120)});
    auto& w = Oeffne();
    // Opened and left as it was: the point keeps all its digits, nothing changed.
    w.Grid->WaehleZelle(0, 2);
    w.Grid->setFocus();
    QTest::keyClick(w.Grid, Qt::Key_F2);
    ASSERT_TRUE(w.Grid->OffenerEditor());
    KlickeZelle(w, 2, 5);
    EXPECT_FALSE(w.Grid->OffenerEditor());
    EXPECT_EQ(Daten.Datenpunkt[1].T, T1);
    EXPECT_FALSE(Daten.TpRhoGeaendert);

    // Esc drops the edit: the cell shows the stored value again.
    QLineEdit* e = TippeInZelle(w, 0, 2, "999");
    ASSERT_NE(e, nullptr);
    QTest::keyClick(e, Qt::Key_Escape);
    EXPECT_EQ(Zellen(w)[0][2], "300.123456789012");
    EXPECT_EQ(Daten.Datenpunkt[1].T, T1);

    // A click elsewhere ends the edit and stores it; the clicked cell stays current.
    TippeInZelle(w, 1, 3, "250");
    KlickeZelle(w, 2, 4);
    EXPECT_FALSE(w.Grid->OffenerEditor());
    EXPECT_EQ(Daten.Datenpunkt[2].p, 250);
    EXPECT_EQ(Zellen(w)[1][3], "250");
    EXPECT_TRUE(Daten.TpRhoGeaendert);
    EXPECT_EQ(w.Grid->Zeile(), 2);
    EXPECT_EQ(w.Grid->Spalte(), 4);
    // So does moving on with the keys.
    TippeInZelle(w, 2, 6, "41000");
    QTest::keyClick(w.Grid->OffenerEditor(), Qt::Key_Up);
    QCoreApplication::processEvents();
    EXPECT_EQ(Daten.Datenpunkt[3].dhLV, 41000.0f);
}

// The grid keeps its fixed units while the input fields follow the chosen one. A commit therefore
// stores the typed number as it is and converts only the text of the field.
TEST_F(TpRhoZeilen, ACommitUnderAnotherUnitStoresTheCellAndShowsTheFieldInThatUnit) {
    // einheit is a function because each case opens a new window, and its button exists only then.
    // feld is the index in w.y, two less than the grid column of the same value.
    struct Fall {
        QAbstractButton* (*einheit)(frmTpRhoEdit&);
        int spalte;
        QString zelle;
        int feld;
        std::string feldText;
    };
    // Worked through: 373.15 - 273.15 = 100; 202.65 / 101.325 = 2; 101.325 kPa is 760 Torr; and
    // 18.0153 / 1000 = .0180153, with the molar mass the base fixture sets, is a molar volume. The
    // field texts begin with a blank and leave out the zero before the point.
    const Fall faelle[] = {
        {[](frmTpRhoEdit& w) -> QAbstractButton* { return w.opt_T_unit[1]; }, 2, "373.15", 0, " 100"},
        {[](frmTpRhoEdit& w) -> QAbstractButton* { return w.opt_p_Unit[1]; }, 3, "202.65", 1, " 2"},
        {[](frmTpRhoEdit& w) -> QAbstractButton* { return w.opt_p_Unit[2]; }, 3, "101.325", 1, " 760"},
        {[](frmTpRhoEdit& w) -> QAbstractButton* { return w.opt_Rho_Unit[1]; }, 5, "1000", 3, " .0180153"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.zelle.toStdString());
        SetzePunkte({Punkt(300, 100, 1, 900)});
        auto& w = Oeffne();
        Klicke(f.einheit(w));
        QLineEdit* e = TippeInZelle(w, 0, f.spalte, f.zelle);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->text(), f.zelle);
        QTest::keyClick(e, Qt::Key_Return);
        QCoreApplication::processEvents();  // the editor closes after its key
        EXPECT_EQ(SpaltenWert(Daten.Datenpunkt[1], f.spalte), f.zelle.toDouble()) << "stored without conversion";
        EXPECT_EQ(Text(w.y[f.feld]), f.feldText);
        Schliesse();
    }
}

TEST_F(TpRhoZeilen, WithoutPointsEveryKeyIsSwallowed) {
    SetzePunkte({});
    auto& w = Oeffne();
    w.Grid->WaehleZelle(0, 2);
    w.Grid->setFocus();
    QTest::keyClick(w.Grid, Qt::Key_F2);
    QLineEdit* e = w.Grid->OffenerEditor();
    ASSERT_NE(e, nullptr);
    // The caret goes to the end with nothing selected, so a key that got through would lengthen
    // the text and be seen in the cell.
    e->end(false);
    QTest::keyClicks(e, "5,1");
    QTest::keyClick(e, Qt::Key_Return);
    EXPECT_EQ(Zellen(w)[0][2], "leere Liste");
    EXPECT_EQ(Daten.AnzahlDatensaetze, 0);
    EXPECT_FALSE(Daten.TpRhoGeaendert);
    // The box of the placeholder row stands for no point and stays empty.
    KlickeZelle(w, 0, 1, Qt::LeftButton, 9);
    EXPECT_FALSE(Angehakt(w, 0));
}

// Button and tick set the same flag in the point. The button acts on the current row, AktZeile,
// which counts from 1; the tick acts on the row clicked and makes it current.
TEST_F(TpRhoZeilen, TheInactiveMarkByButtonAndByTick) {
    SetzePunkte({Punkt(300, 100), Punkt(310, 110), Punkt(320, 120)});
    auto& w = Oeffne();
    KlickeZelle(w, 1, 4);
    ASSERT_EQ(w.AktZeile, 2);
    for (bool inaktiv : {true, false}) {
        ui::Press(w.cmdAus);
        EXPECT_EQ(Daten.Datenpunkt[2].Inaktiv, inaktiv);
        EXPECT_EQ(Angehakt(w, 1), inaktiv);
        EXPECT_EQ(w.Grid->Zeile(), 1);
    }
    // The user's tick in the box column.
    KlickeZelle(w, 2, 1, Qt::LeftButton, 9);
    EXPECT_TRUE(Daten.Datenpunkt[3].Inaktiv);
    EXPECT_EQ(w.AktZeile, 3);
    EXPECT_FALSE(Daten.TpRhoGeaendert) << "the mark is not saved";
    EXPECT_EQ(svc.sound.beeps, 0);

    auto& leer = OeffneMit({});
    ui::Press(leer.cmdAus);
    EXPECT_EQ(svc.sound.beeps, 1);
}

TEST_F(TpRhoZeilen, MarkedRowsGoAfterTheQuestion) {
    SetzePunkte(Reihe(10));
    auto& w = Oeffne();
    // Marked from right to left: only the rows count, 1 to 3, which the question names as 2 to 4.
    Markiere(w, 1, 4, 3, 2);
    // Enter answers "Nein".
    ui::Press(w.cmdErase);
    ASSERT_EQ(svc.msg.shown.size(), 1u);
    EXPECT_EQ(svc.msg.shown[0].text, "Zeilen 2 bis 4 wirklich entfernen?");
    EXPECT_EQ(svc.msg.shown[0].title, "WARNUNG");
    EXPECT_EQ(svc.msg.shown[0].style, platform::vbYesNo + platform::vbQuestion + platform::vbDefaultButton2);
    EXPECT_EQ(Daten.AnzahlDatensaetze, 10);
    EXPECT_EQ(w.Grid->Zeilen(), 10);
    EXPECT_FALSE(Daten.TpRhoGeaendert);

    svc.msg.answers = {platform::vbYes};
    ui::Press(w.cmdErase);
    // 10 - 3 = 7 points remain, and point 5 moves up to place 2 with its inactive mark. The number
    // column is written anew, so that row reads 2 with T 305.
    ASSERT_EQ(Daten.AnzahlDatensaetze, 7);
    EXPECT_EQ(Daten.Datenpunkt[2].T, 305) << "the former point 5";
    EXPECT_TRUE(Daten.Datenpunkt[2].Inaktiv);
    EXPECT_TRUE(Daten.TpRhoGeaendert);
    ASSERT_EQ(w.Grid->Zeilen(), 7);
    EXPECT_EQ(Zellen(w)[1], (std::vector<std::string>{"2", "", "305", "105", "0", "0", "0", "0"}));
    EXPECT_EQ(Zellen(w)[6][0], "7");
    EXPECT_TRUE(Angehakt(w, 1));
    EXPECT_EQ(w.Grid->Zeile(), 0);
    EXPECT_TRUE(w.ZeileEditieren);

    // The last row: the list is empty again.
    auto& eins = OeffneMit({Punkt(300, 100)});
    svc.msg.shown.clear();
    svc.msg.answers = {platform::vbYes};
    ui::Press(eins.cmdErase);
    EXPECT_EQ(svc.msg.shown.at(0).text, "Zeile 1 wirklich entfernen?");
    EXPECT_EQ(Daten.AnzahlDatensaetze, 0);
    // Without points the grid keeps one placeholder row, with no number and the text in the T
    // column; the input mode falls back to the first option and all eleven buttons of Knoepfe go
    // off.
    EXPECT_EQ(Zellen(eins), (std::vector<std::vector<std::string>>{{"", "", "leere Liste", "", "", "", "", ""}}));
    EXPECT_TRUE(eins.optInputMode[0]->isChecked());
    EXPECT_FALSE(eins.ZeileEditieren);
    EXPECT_EQ(Text(eins.lblZeile), "Zeile 1");
    EXPECT_EQ(Knoepfe(eins), std::vector<bool>(11, false));

    // Without points: a beep, no question.
    svc.msg.shown.clear();
    // cmdErase is disabled by now, yet ui::Press still reaches its handler, which a mouse click
    // would not; the handler itself has to cope with an empty list.
    ui::Press(eins.cmdErase);
    EXPECT_EQ(svc.sound.beeps, 1);
    EXPECT_TRUE(svc.msg.shown.empty());
}

TEST_F(TpRhoZeilen, DeleteZeroesTheMarkedValuesSilently) {
    SetzePunkte({Punkt(300, 100, 1, 2), Punkt(310, 110, 3, 4, 0, 0, true), Punkt(320, 120, 5, 6)});
    auto& w = Oeffne();
    // p and rho(V) of points 1 and 2.
    Markiere(w, 0, 3, 1, 4);
    QTest::keyClick(w.Grid, Qt::Key_Delete);
    EXPECT_FALSE(w.Grid->OffenerEditor());
    for (int i : {1, 2}) {
        EXPECT_EQ(Daten.Datenpunkt[i].p, 0) << i;
        EXPECT_EQ(Daten.Datenpunkt[i].rhoV, 0) << i;
    }
    EXPECT_EQ(Daten.Datenpunkt[1].T, 300);
    EXPECT_EQ(Daten.Datenpunkt[1].rhoL, 2);
    EXPECT_EQ(Daten.Datenpunkt[3].p, 120);
    EXPECT_TRUE(svc.msg.shown.empty());
    EXPECT_TRUE(Daten.TpRhoGeaendert) << "no question, but the values changed";
    EXPECT_EQ(Zellen(w)[1], (std::vector<std::string>{"2", "", "310", "0", "0", "4", "0", "0"}));
    // Number and box hold no value: the refill brings them back.
    Markiere(w, 0, 0, 2, 1);
    QTest::keyClick(w.Grid, Qt::Key_Delete);
    EXPECT_EQ(Zellen(w)[2][0], "3");
    EXPECT_TRUE(Angehakt(w, 1));
    EXPECT_TRUE(Daten.Datenpunkt[2].Inaktiv);
    // The hidden button does the same.
    Markiere(w, 2, 7, 2, 5);
    ui::Press(w.cmdEraseSelected);
    // Marked backwards again, columns 7 to 5 of row 2: rhoL in column 5 falls to 0 while rhoV in
    // column 4 keeps its 5.
    EXPECT_EQ(Daten.Datenpunkt[3].rhoL, 0);
    EXPECT_EQ(Daten.Datenpunkt[3].rhoV, 5);
}

TEST_F(TpRhoZeilen, CtrlCCopiesCtrlVPastesAndTheRightButtonAsksForThePopUp) {
    SetzePunkte({Punkt(300, 100), Punkt(310.5, 110)});
    Prog.Dezimaltrennzeichen = ',';
    auto& w = Oeffne();
    Markiere(w, 0, 2, 1, 3);
    QTest::keyClick(w.Grid, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(svc.clipboard.text, "300\t100\r\n310,5\t110") << "as the grid shows the cells";
    // A marker text: were Ctrl+Shift+C to copy or to paste, either the clipboard or point 1 would
    // no longer hold what is checked below.
    svc.clipboard.text = "400";
    QTest::keyClick(w.Grid, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(svc.clipboard.text, "400");
    EXPECT_EQ(Daten.Datenpunkt[1].T, 300) << "nor pasted";
    w.Grid->WaehleZelle(1, 2);
    QTest::keyClick(w.Grid, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Daten.Datenpunkt[2].T, 400);
    svc.clipboard.text = "";
    ui::Press(w.cmdClipboard);
    EXPECT_EQ(svc.clipboard.text, "400") << "the cell the paste left current";

    auto* haupt = dynamic_cast<platform::MainWindowStore*>(&platform::MainWindow());
    ASSERT_NE(haupt, nullptr);
    KlickeZelle(w, 1, 4, Qt::RightButton);
    EXPECT_EQ(haupt->Popups(), std::vector<std::string>{"mnuEdit1"});
    KlickeZelle(w, 1, 4);
    EXPECT_EQ(haupt->Popups().size(), 1u);
}

}  // namespace
}  // namespace qirv
