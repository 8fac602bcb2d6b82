/*
 * Drives a DatenGrid with real Qt mouse and key events and checks its cells, its marking and the
 * callbacks it raises. The fixture's callbacks write each event as a line of text into one list,
 * so a comparison with that list checks the order of events as well as their content. Two optional
 * hooks receive the key or character by reference after it is logged, which lets a test swallow or
 * replace it while the log still shows what arrived. The closing test builds its own windows,
 * because it moves the keyboard between two of them.
 */
#include "editors/ui/datengrid.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace qirv {
namespace {

using ui::DatenGrid;

// A grid of the editors' shape on screen (two fixed columns, a check-box column
// 1, value columns 2 to 5) with every event it raises written down.
class Grid : public ::testing::Test {
protected:
    // The callbacks are installed before the rows go in and the log is not cleared afterwards, so
    // a test that expects an empty log also proves that filling and showing the grid raises
    // nothing.
    void SetUp() override {
        g = std::make_unique<DatenGrid>();
        g->SetzeSpalten(6);
        g->SetzeFesteSpalten(2);
        // Widths are in twips and end up as whole pixels of 15 twips: 500 becomes 33 pixels, read
        // back as 495.
        for (int c = 0; c < 6; ++c) g->SetzeSpaltenBreite(c, c < 2 ? 500 : 1500);
        g->SetzeDatentyp(1, DatenGrid::TypBoolean);
        g->SetzeSchrift(QStringLiteral("DejaVu Sans Mono"), 9);
        g->resize(600, 300);
        g->BeiKlick = [this] { ereignisse.push_back("Klick"); };
        // The shift keys themselves raise key events too; they are left out here.
        g->BeiTasteRunter = [this](int& t, int s) {
            // 16, 17 and 18 are the key codes of Shift, Ctrl and Alt. The return comes before the
            // hook too, so a test's hook does not see them either.
            if (t >= 16 && t <= 18) return;
            // Logged before the hook runs: a key the hook sets to 0 or exchanges still appears
            // under its own code.
            ereignisse.push_back("TasteRunter " + std::to_string(t) + " " + std::to_string(s));
            if (tasteRunter) tasteRunter(t);
        };
        g->BeiTasteHoch = [this](int& t, int s) {
            if (t >= 16 && t <= 18) return;
            ereignisse.push_back("TasteHoch " + std::to_string(t) + " " + std::to_string(s));
        };
        // Only button and shift state are logged. The position stays out because it would tie the
        // expected lines to pixel sizes.
        g->BeiMausRunter = [this](int k, int s, int, int) {
            ereignisse.push_back("MausRunter " + std::to_string(k) + " " + std::to_string(s));
        };
        g->BeiMausHoch = [this](int k, int s, int, int) {
            ereignisse.push_back("MausHoch " + std::to_string(k) + " " + std::to_string(s));
        };
        g->NachEdit = [this](int r, int c) {
            ereignisse.push_back("NachEdit " + std::to_string(r) + " " + std::to_string(c));
        };
        g->BeiEditTaste = [this](int r, int c, int& z) {
            ereignisse.push_back("EditTaste " + std::to_string(r) + " " + std::to_string(c) + " " + std::to_string(z));
            if (editTaste) editTaste(z);
        };
        // Row r holds r+1, "x", 300+r, 100+r, "a"r and "b"r, so a text tells its cell: "102" can
        // only be row 2, column 3. The "x" goes to the check-box column, which keeps no text.
        for (int r = 0; r < 4; ++r)
            g->ZeileAnfuegen(std::to_string(r + 1) + "\tx\t" + std::to_string(300 + r) + "\t" + std::to_string(100 + r) +
                             "\ta" + std::to_string(r) + "\tb" + std::to_string(r));
        g->show();
        // An ASSERT that fails in SetUp keeps the test body from running, so no test clicks into a
        // grid that is not on screen.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(g.get(), test::Frist(5000)));
        g->activateWindow();
        g->setFocus();
    }

    // Where a cell lies on the grid's viewport; `links` px from its left edge.
    QPoint Zelle(int r, int c, int links = -1) const {
        // Needs an existing item at r, c. A negative `links` means the middle of the cell, which
        // in the check-box column lies beside the indicator.
        const QRect rect = g->visualItemRect(g->item(r, c));
        return links < 0 ? rect.center() : QPoint(rect.left() + links, rect.center().y());
    }
    void Klicke(int r, int c, Qt::KeyboardModifiers m = {}, int links = -1) {
        QTest::mouseClick(g->viewport(), Qt::LeftButton, m, Zelle(r, c, links));
    }
    // As a hand does it: a click, then the double click.
    void DoppelKlicke(int r, int c) {
        Klicke(r, c);
        QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, Zelle(r, c));
    }
    // Reads the stored item, not the open editor: while "2,5" is being typed over "101", this
    // still gives "101" and g->Text() gives "2,5".
    std::string TextVon(int r, int c) const { return g->item(r, c)->text().toStdString(); }

    std::unique_ptr<DatenGrid> g;
    std::vector<std::string> ereignisse;
    // Both hooks are empty unless a test sets them; the callbacks test for that before calling.
    std::function<void(int&)> tasteRunter;
    std::function<void(int&)> editTaste;
};

TEST_F(Grid, WhatTheProgramDoesRaisesNoEvent) {
    // Row and column are set one by one and together name the current cell, on which SetzeText,
    // SetzeHaken and the getters below work.
    g->SetzeZeile(2);
    g->SetzeSpalte(3);
    EXPECT_EQ(g->Zeile(), 2);
    EXPECT_EQ(g->Spalte(), 3);
    g->SetzeText("neu");
    g->SetzeSpalte(1);
    g->SetzeHaken(DatenGrid::Angehakt);
    g->WaehleZelle(3, 4);
    g->SetzeHintergrund(0x80C0FF);
    // The marking runs from the current cell (3, 4) to (1, 2). The text "1\t2" therefore fills (1,
    // 2) and (1, 3) and leaves the "neu" in (2, 3) alone.
    g->SetzeEndZeile(1);
    g->SetzeEndSpalte(2);
    g->SetzeAuswahlText("1\t2");
    g->ZeileAnfuegen("5\t\t1");
    g->SetzeZeilen(7);
    // Checked before the values are read back, so the list covers just the changes made by code up
    // to here.
    EXPECT_EQ(ereignisse, std::vector<std::string>{});

    EXPECT_EQ(TextVon(2, 3), "neu");
    // The getters speak of the current cell only, so the cursor has to be put back before each
    // cell is read.
    g->SetzeZeile(2);
    g->SetzeSpalte(1);
    EXPECT_EQ(g->Haken(), DatenGrid::Angehakt);
    EXPECT_EQ(g->Text(), "") << "a check-box cell carries no text";
    g->SetzeZeile(3);
    EXPECT_EQ(g->Haken(), DatenGrid::NichtAngehakt);
    g->WaehleZelle(3, 4);
    EXPECT_EQ(g->Hintergrund(), 0x80C0FFu);
    // Row 3 stays current. Column 2 has no check box, which is a third state beside ticked and not
    // ticked, and its background is still white: the colour was given to one cell.
    g->SetzeSpalte(2);
    EXPECT_EQ(g->Haken(), DatenGrid::OhneHaken);
    EXPECT_EQ(g->Hintergrund(), 0xFFFFFFu);
    EXPECT_EQ(g->Zeilen(), 7);
    // With no rows left there is no current cell: the row reads -1 and the marking is empty.
    g->SetzeZeilen(0);
    EXPECT_EQ(g->Zeile(), -1);
    EXPECT_TRUE(g->Auswahl().Leer());
}

TEST_F(Grid, TheUsersTickRaisesAfterEditInTheCheckBoxColumn) {
    // Left edge of the cell: the check indicator.
    Klicke(2, 1, {}, 9);
    // NachEdit comes between the two mouse events and Klick comes last, so a Klick handler already
    // finds the new tick.
    EXPECT_EQ(ereignisse, (std::vector<std::string>{"MausRunter 1 0", "NachEdit 2 1", "MausHoch 1 0", "Klick"}));
    g->SetzeZeile(2);
    g->SetzeSpalte(1);
    EXPECT_EQ(g->Haken(), DatenGrid::Angehakt);
    // A click on a value cell is a plain click; it makes the cell current.
    ereignisse.clear();
    Klicke(3, 4);
    EXPECT_EQ(ereignisse, (std::vector<std::string>{"MausRunter 1 0", "MausHoch 1 0", "Klick"}));
    EXPECT_EQ(g->Zeile(), 3);
    EXPECT_EQ(g->Spalte(), 4);
}

TEST_F(Grid, AMarkingReadsOrderedWhicheverWayItWasMade) {
    Klicke(3, 4);
    // The second click lies above and to the left of the first. Markierung still gives top row,
    // left column, bottom row, right column, in that order.
    Klicke(1, 2, Qt::ShiftModifier);
    EXPECT_EQ(g->Auswahl(), (Markierung{1, 2, 3, 4}));
    // Fields are parted by tabs and rows by CR LF, with none after the last row.
    EXPECT_EQ(g->AuswahlText(), "301\t101\ta1\r\n302\t102\ta2\r\n303\t103\ta3");
    // Shift and the arrow keys from the bottom right corner.
    g->WaehleZelle(2, 5);
    // From (2, 5) one step up and one to the left put the moving end at (1, 4), while (2, 5) stays
    // the fixed corner.
    QTest::keyClick(g.get(), Qt::Key_Up, Qt::ShiftModifier);
    QTest::keyClick(g.get(), Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(g->Auswahl(), (Markierung{1, 4, 2, 5}));
    // Only the current cell: the rectangle of that cell.
    g->WaehleZelle(0, 0);
    EXPECT_EQ(g->Auswahl(), (Markierung{0, 0, 0, 0}));
    EXPECT_EQ(g->AuswahlText(), "1");
}

TEST_F(Grid, TheMarkingRunsFromTheCurrentCellAndTakesATextInsideOnly) {
    g->WaehleZelle(1, 2);
    g->SetzeEndZeile(3);
    g->SetzeEndSpalte(4);
    EXPECT_EQ(g->Auswahl(), (Markierung{1, 2, 3, 4}));
    EXPECT_EQ(g->Zeile(), 1) << "the current cell stays where it was";
    // The rectangle is three rows by three columns. The first line has one field too many, the
    // second has only one, and row 3 gets no line at all; the closing line break does not count as
    // an empty row.
    g->SetzeAuswahlText("7\t8\t9\t10\r\n11\r\n");
    EXPECT_EQ(TextVon(1, 2), "7");
    EXPECT_EQ(TextVon(1, 3), "8");
    EXPECT_EQ(TextVon(1, 4), "9");
    EXPECT_EQ(TextVon(1, 5), "b1") << "a field beyond the rectangle is dropped";
    EXPECT_EQ(TextVon(2, 2), "11");
    EXPECT_EQ(TextVon(2, 3), "102") << "cells the text does not reach keep their text";
    EXPECT_EQ(TextVon(3, 2), "303");
    // Upwards and to the left of the current cell, across the check-box column.
    g->WaehleZelle(2, 3);
    g->SetzeEndZeile(0);
    g->SetzeEndSpalte(1);
    EXPECT_EQ(g->Auswahl(), (Markierung{0, 1, 2, 3}));
    // The check-box column reads as an empty field, hence the leading tab in each row. Row 1 shows
    // the 7 and 8 written above.
    EXPECT_EQ(g->AuswahlText(), "\t300\t100\r\n\t7\t8\r\n\t11\t102");
}

TEST_F(Grid, KeysComeWithTheirCodeAndShiftState) {
    QClipboard* ablage = QGuiApplication::clipboard();
    // A known text is put on the clipboard first, so that a copy made by the grid itself would
    // show as a changed clipboard.
    ablage->setText(QStringLiteral("vorher"));
    g->WaehleZelle(1, 2);
    QTest::keyClick(g.get(), Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(g.get(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(g.get(), Qt::Key_Delete);
    QTest::keyClick(g.get(), Qt::Key_V, Qt::ControlModifier | Qt::AltModifier);
    // The second number adds 1 for Shift, 2 for Ctrl and 4 for Alt: Ctrl with Shift gives 3, Ctrl
    // with Alt gives 6. The first is the key code, 67 for C and 46 for Delete.
    EXPECT_EQ(ereignisse, (std::vector<std::string>{"TasteRunter 67 2", "TasteHoch 67 2", "TasteRunter 67 3",
                                                    "TasteHoch 67 3", "TasteRunter 46 0", "TasteHoch 46 0",
                                                    "TasteRunter 86 6", "TasteHoch 86 6"}));
    EXPECT_EQ(ablage->text().toStdString(), "vorher") << "copying is the editor's business";
    EXPECT_FALSE(g->OffenerEditor());
}

TEST_F(Grid, KeyDownMaySwallowOrReplaceTheKey) {
    g->WaehleZelle(2, 2);
    tasteRunter = [](int& t) {
        // Setting the key to 0 drops it; any other value is acted on in its place. With 40 turned
        // into 38 the cursor goes from row 2 up to row 1.
        if (t == 'A') t = 0;
        if (t == 40) t = 38;  // down becomes up
    };
    QTest::keyClick(g.get(), Qt::Key_A);
    EXPECT_FALSE(g->OffenerEditor()) << "a swallowed letter starts no edit";
    QTest::keyClick(g.get(), Qt::Key_Down);
    EXPECT_EQ(g->Zeile(), 1);
}

TEST_F(Grid, ARightClickRaisesButtonTwoAndKeepsTheMarking) {
    g->WaehleZelle(1, 2);
    g->SetzeEndZeile(2);
    QTest::mouseClick(g->viewport(), Qt::RightButton, Qt::ControlModifier, Zelle(3, 4));
    // The right button raises no Klick, and the current cell stays at row 1 although row 3 was
    // hit. The context menu of an editor depends on the marking surviving this click.
    EXPECT_EQ(ereignisse, (std::vector<std::string>{"MausRunter 2 2", "MausHoch 2 2"}));
    EXPECT_EQ(g->Auswahl(), (Markierung{1, 2, 2, 2}));
    EXPECT_EQ(g->Zeile(), 1);
}

TEST_F(Grid, TheInPlaceEditorPassesEveryCharacterFirst) {
    editTaste = [](int& z) {
        if (z >= 'a' && z <= 'z') z = 0;
        if (z == '.') z = ',';
    };
    g->WaehleZelle(1, 3);
    // The opening character takes both ways: first as a key of the grid (TasteRunter 50), then as
    // a character of the edit (EditTaste 50), so a filter sees it as well.
    QTest::keyClicks(g.get(), QStringLiteral("2"));
    QLineEdit* e = g->OffenerEditor();
    ASSERT_NE(e, nullptr) << "typing starts the edit";
    // Of "x.5" the x is dropped and the point becomes a comma, which after the opening "2" gives
    // "2,5".
    QTest::keyClicks(e, QStringLiteral("x.5"));
    EXPECT_EQ(e->text().toStdString(), "2,5");
    EXPECT_EQ(g->Text(), "2,5") << "the text typed so far";
    EXPECT_EQ(TextVon(1, 3), "101");
    QTest::keyClick(e, Qt::Key_Return);
    // The editor closes only when control is back in the event loop, so the checks below have to
    // wait for that.
    QCoreApplication::processEvents();
    EXPECT_FALSE(g->OffenerEditor());
    EXPECT_EQ(TextVon(1, 3), "2,5");
    // The log holds the characters as typed, 46 for the point and not the comma that replaced it.
    // Enter passes the filter as 13, and keys typed inside the editor raise no TasteRunter.
    EXPECT_EQ(ereignisse, (std::vector<std::string>{"TasteRunter 50 0", "EditTaste 1 3 50", "EditTaste 1 3 120",
                                                    "EditTaste 1 3 46", "EditTaste 1 3 53", "EditTaste 1 3 13",
                                                    "NachEdit 1 3"}));

    // Enter swallowed: the edit stays open with its text.
    editTaste = [](int& z) {
        if (z == 13) z = 0;
    };
    ereignisse.clear();
    QTest::keyClick(g.get(), Qt::Key_F2);
    e = g->OffenerEditor();
    ASSERT_NE(e, nullptr);
    QTest::keyClick(e, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(g->OffenerEditor(), e);
    EXPECT_EQ(ereignisse.back(), "EditTaste 1 3 13");
    // Moving the cursor ends it.
    g->SetzeZeile(2);
    EXPECT_FALSE(g->OffenerEditor());
    EXPECT_EQ(ereignisse.back(), "NachEdit 1 3");
}

TEST_F(Grid, TheInPlaceEditorKeepsTheStandardEditingKeys) {
    // Every character is swallowed, as with no points in an editor.
    editTaste = [](int& z) {
        if (z != '5' && z != 13) z = 0;
    };
    g->WaehleZelle(1, 3);
    QTest::keyClick(g.get(), Qt::Key_F2);
    QLineEdit* e = g->OffenerEditor();
    ASSERT_NE(e, nullptr);
    // Drops the F2 that opened the editor from the log, leaving it to the editing keys alone.
    ereignisse.clear();
    QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(e->selectedText().toStdString(), "101");
    QTest::keyClick(e, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "101");
    // The 5 replaces the selected "101", and one undo brings it back.
    QTest::keyClicks(e, QStringLiteral("5"));
    QTest::keyClick(e, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(e->text().toStdString(), "101");
    // Shift and Right mark the first "1", the cut leaves "01", and the paste at the end gives
    // "011".
    QTest::keyClick(e, Qt::Key_Home);
    QTest::keyClick(e, Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(e, Qt::Key_X, Qt::ControlModifier);
    QTest::keyClick(e, Qt::Key_End);
    QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(e->text().toStdString(), "011");
    EXPECT_EQ(ereignisse, (std::vector<std::string>{"EditTaste 1 3 53"})) << "editing keys are no characters";
    QTest::keyClick(e, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(TextVon(1, 3), "011");
}

TEST_F(Grid, FixedColumnsAreNeverEditedInPlace) {
    // F2, a typed character and a double click are each tried, being the three ways that open an
    // edit in a value column.
    for (int c : {0, 1}) {
        g->WaehleZelle(0, c);
        QTest::keyClick(g.get(), Qt::Key_F2);
        QTest::keyClicks(g.get(), QStringLiteral("7"));
        DoppelKlicke(0, c);
        EXPECT_FALSE(g->OffenerEditor()) << c;
    }
    EXPECT_EQ(TextVon(0, 0), "1");
    DoppelKlicke(0, 4);
    EXPECT_TRUE(g->OffenerEditor());
}

TEST_F(Grid, ShapeAndRows) {
    g->SetzeBreitenGrenze(1000);
    // The columns set to 1500 are cut to the limit: 1000 twips are 66.7 pixels, rounded to 67, and
    // 67 times 15 is 1005. Column 0 lies below the limit and keeps its 495.
    EXPECT_EQ(g->SpaltenBreite(2), 1005) << "whole pixels of at most 1000 twips";
    g->SetzeSpaltenBreite(3, 3000);
    EXPECT_LE(g->SpaltenBreite(3), 1005);
    EXPECT_EQ(g->SpaltenBreite(0), 495);
    EXPECT_EQ(g->font().family().toStdString(), "DejaVu Sans Mono");

    // A row's parts beyond the columns are dropped; the check box keeps no text.
    g->Leeren();
    EXPECT_EQ(g->Zeilen(), 0);
    // Leeren took the rows but not the columns, so this row of seven parts still meets six columns
    // and "zuviel" falls away.
    g->ZeileAnfuegen("1\tja\t300\t100\ta\tb\tzuviel");
    EXPECT_EQ(g->Zeilen(), 1);
    EXPECT_EQ(TextVon(0, 5), "b");
    EXPECT_EQ(TextVon(0, 1), "");
    // Without a cursor the first row and the first movable column are current.
    EXPECT_EQ(g->Zeile(), 0);
    EXPECT_EQ(g->Spalte(), 2);
    g->SetzeZeilen(3);
    g->WaehleZelle(2, 1);
    EXPECT_EQ(g->Haken(), DatenGrid::NichtAngehakt) << "new rows show an empty check box";
    EXPECT_EQ(g->Text(), "");
}

// A cell being typed in, its window left for another one: the cell stays open
// with its text, and the edit raises nothing. Back in the window, a click into
// the grid beside its rows, or another control of the window taking the
// keyboard, ends the edit as a move from the cell does.
TEST(GridImFenster, ACellLeftWithItsWindowStaysOpenUntilAMoveInsideTheWindow) {
    struct Fall {
        const char* was;
        std::function<void(QWidget& fenster, DatenGrid& g, QLineEdit& neben)> zurueck;
    };
    // Returns the result instead of asserting, because ASSERT can only stand in a function
    // returning void; the callers wrap it in their own.
    const auto aktiviere = [](QWidget& w) {
        w.activateWindow();
        return QTest::qWaitForWindowActive(&w, test::Frist(5000));
    };
    const Fall faelle[] = {
        {"a click into the grid below its rows",
         [&aktiviere](QWidget& fenster, DatenGrid& g, QLineEdit&) {
             ASSERT_TRUE(aktiviere(fenster));
             ASSERT_TRUE(g.OffenerEditor() && g.OffenerEditor()->hasFocus()) << "the keyboard back in the cell";
             // Five pixels from the bottom left corner: with a single row in the grid no cell lies
             // there.
             QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, QPoint(5, g.viewport()->height() - 5));
         }},
        {"a click into the field beside it, which brings its window back",
         [&aktiviere](QWidget& fenster, DatenGrid&, QLineEdit& neben) {
             // The focus is moved while the window is still in the background, so that on
             // activation the keyboard goes to this field and not back into the cell.
             neben.setFocus(Qt::MouseFocusReason);
             ASSERT_TRUE(aktiviere(fenster));
             ASSERT_TRUE(neben.hasFocus());
         }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        QWidget fenster;
        auto* g = new DatenGrid(&fenster);
        auto* neben = new QLineEdit(&fenster);
        auto* spalte = new QVBoxLayout(&fenster);
        spalte->addWidget(g);
        spalte->addWidget(neben);
        g->SetzeSpalten(4);
        g->SetzeFesteSpalten(2);
        g->ZeileAnfuegen("1\t\t300\t100");
        std::vector<std::string> ereignisse;
        g->NachEdit = [&ereignisse](int r, int c) {
            ereignisse.push_back("NachEdit " + std::to_string(r) + " " + std::to_string(c));
        };
        fenster.resize(500, 300);
        fenster.show();
        ASSERT_TRUE(aktiviere(fenster));
        g->WaehleZelle(0, 2);
        g->setFocus();
        // The first key opens the edit and replaces the 300; the 7 then goes to the editor, which
        // makes "27".
        QTest::keyClicks(g, QStringLiteral("2"));
        QLineEdit* e = g->OffenerEditor();
        ASSERT_NE(e, nullptr);
        QTest::keyClicks(e, QStringLiteral("7"));

        QWidget anderes;
        anderes.show();
        ASSERT_TRUE(aktiviere(anderes));
        ASSERT_EQ(g->OffenerEditor(), e) << "closed as its window went";
        EXPECT_EQ(e->text().toStdString(), "27");
        EXPECT_TRUE(ereignisse.empty());

        // An ASSERT inside the lambda only leaves the lambda. This wrapper ends the test as well,
        // so the checks below do not run on a half-done step.
        ASSERT_NO_FATAL_FAILURE(f.zurueck(fenster, *g, *neben));
        EXPECT_FALSE(g->OffenerEditor()) << "the edit stayed open";
        EXPECT_EQ(ereignisse, (std::vector<std::string>{"NachEdit 0 2"}));
        EXPECT_EQ(g->ZellenText(0, 2), "27");
        // The window closed while a cell is being typed in.
        g->setFocus();
        QTest::keyClicks(g, QStringLiteral("3"));
        ASSERT_TRUE(g->OffenerEditor() && g->OffenerEditor()->hasFocus());
    }
}

}  // namespace
}  // namespace qirv
