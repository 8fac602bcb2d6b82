/*
 * Operates the X-Y point editor through its buttons, fields and grid, and checks that the global
 * point list in XYEdit, the cells, the input line and the flag XYGeaendert agree after each step.
 * Message boxes, file dialogs, the clipboard, help and beeps go to scripted services, whose
 * answers must be queued before the press that asks for them. The list counts from 1 and the grid
 * from 0, so grid row r shows XYPunkte[r + 1]. Tests that run several cases clear the flag and
 * unload the window after each one, so that the next case starts from an empty list.
 */
#include "editors/ui/frmqxyedit.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <functional>
#include <string>
#include <vector>

#include "data/xydatei.h"
#include "platform/forms.h"
#include "platform/mainwindow.h"
#include "platform/scripted.h"
#include "session/fensterpos.h"
#include "session/programm.h"
#include "session/sitzung.h"
#include "support/dienste_fake.h"
#include "support/test_env.h"

namespace qirv {
namespace {

using Punkte = std::vector<XYPunkt>;
// The value of z1 that marks a point as inactive; an active point has 0.
constexpr float Aus = -1.0f;

class XYFenster : public ::testing::Test {
protected:
    void SetUp() override {
        SetzeStartPositionen(20000);
        // A child window: its MDI area must be on screen and active for keys
        // and clicks, whatever window a test before left active.
        ui::MdiHost()->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(ui::MdiHost(), test::Frist(5000)));
        ui::MdiHost()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(ui::MdiHost(), test::Frist(5000)));
    }
    void TearDown() override {
        XYEdit.XYGeaendert = false;  // the test's points go unasked
        // The flag is cleared before this, because an unload with changed points would bring up
        // the question whether to save.
        frmQXYEdit::UnloadDefault();
        // Deletions put off with deleteLater wait for the event loop. Sending them here ends the
        // old window before the next test opens a new one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    static frmQXYEdit& Oeffne() {
        // Gives the window already loaded, if there is one, with its points; only a fresh load
        // starts with the empty list.
        auto& w = frmQXYEdit::Instance();
        w.Show();
        QCoreApplication::processEvents();
        return w;
    }
    // The editor showing these points, as typed (so they count as changed).
    static frmQXYEdit& OeffneMit(const Punkte& punkte) {
        auto& w = Oeffne();
        // The points go through the input line as text, and QString::number writes six significant
        // digits, so test values should not need more. The window must be freshly loaded: the rows
        // are appended.
        for (const XYPunkt& p : punkte) {
            ui::SetText(w.y[0], QString::number(p.x));
            ui::SetText(w.y[1], QString::number(p.y));
            ui::Press(w.OKinput);
        }
        // The mark cannot be typed, so it is written straight into the list. The indices fit only
        // because the list was empty before, and the grid has to be filled again to show the
        // ticks.
        for (size_t i = 0; i < punkte.size(); ++i) XYEdit.XYPunkte[i + 1].z1 = punkte[i].z1;
        w.FuelleTabelle();
        return w;
    }
    static void Tippe(QLineEdit* feld, const QString& text) {
        feld->setFocus();
        feld->selectAll();
        // Emptied with a key of its own, so that an empty `text` leaves the field empty. The
        // characters are typed one by one and pass the field's filter: "3a" leaves "3".
        QTest::keyClick(feld, Qt::Key_Backspace);
        QTest::keyClicks(feld, text);
    }
    static std::string Text(const QWidget* w) {
        if (auto* f = qobject_cast<const QLineEdit*>(w)) return f->text().toStdString();
        if (auto* l = qobject_cast<const QLabel*>(w)) return l->text().toStdString();
        if (auto* g = qobject_cast<const QGroupBox*>(w)) return g->title().toStdString();
        // What is none of the three kinds above must be a button.
        return qobject_cast<const QAbstractButton*>(w)->text().toStdString();
    }
    static std::vector<std::vector<std::string>> Zellen(frmQXYEdit& w) {
        std::vector<std::vector<std::string>> z;
        // Covers the rows of the grid, not the points: the empty list gives one row with "leere
        // Liste". Ticks are not in the result, as their column carries no text; Angehakt reads
        // them.
        for (int r = 0; r < w.Grid->Zeilen(); ++r) {
            auto& zeile = z.emplace_back();
            for (int c = 0; c < XYSpaltenZahl; ++c) {
                const QTableWidgetItem* it = w.Grid->item(r, c);
                zeile.push_back(it ? it->text().toStdString() : std::string());
            }
        }
        return z;
    }
    static bool Angehakt(frmQXYEdit& w, int zeile) {
        // `zeile` is the row of the grid, counted from 0.
        return w.Grid->item(zeile, XYSpalteAus)->checkState() == Qt::Checked;
    }
    static Punkte Liste() {
        // Leaves out entry 0, which holds no point, and stops at the count NXYPunkte rather than
        // at the end of the vector.
        return Punkte(XYEdit.XYPunkte.begin() + 1, XYEdit.XYPunkte.begin() + 1 + XYEdit.NXYPunkte);
    }
    // Where a cell lies on the grid's viewport; `links` px from its left edge.
    static QPoint Zelle(frmQXYEdit& w, int r, int c, int links = -1) {
        const QRect rect = w.Grid->visualItemRect(w.Grid->item(r, c));
        return links < 0 ? rect.center() : QPoint(rect.left() + links, rect.center().y());
    }
    static void Klicke(frmQXYEdit& w, int r, int c, int links = -1) {
        QTest::mouseClick(w.Grid->viewport(), Qt::LeftButton, {}, Zelle(w, r, c, links));
    }
    // Clicks a cell, opens its in-place editor with F2 and types `text` over its content.
    static QLineEdit* Editiere(frmQXYEdit& w, int r, int c, const QString& text) {
        Klicke(w, r, c);
        QTest::keyClick(w.Grid, Qt::Key_F2);
        QLineEdit* e = w.Grid->OffenerEditor();
        // A null result means that the cell did not open, which callers assert before they type
        // on.
        if (!e) return nullptr;
        e->selectAll();
        QTest::keyClicks(e, text);
        return e;
    }
    std::string Datei(const std::string& name, const std::string& inhalt) {
        test::WriteFile(dir / name, inhalt);
        return (dir / name).string();
    }
    // One answer serves one dialog. With none queued the dialog counts as cancelled, which several
    // tests use on purpose.
    void AntworteDatei(const std::string& pfad) { svc.fileDialog.answers.push_back({false, pfad, 1}); }

    // Records what was shown and hands out the queued answers. A message box without a queued
    // answer takes its default button.
    platform::ScriptedServices svc;
    test::TempDir dir;
};

TEST_F(XYFenster, ItOpensOnAnEmptyList) {
    // Leftovers of an earlier session, set before the window loads: the checks below show that
    // loading clears the points, the file name and the menu entry.
    XYEdit.NXYPunkte = 3;
    XYDateien.XYDatei = "alt.XY";
    platform::MainWindow().SetEnabled("mnuCopy2", true);
    auto& w = Oeffne();
    EXPECT_EQ(w.Caption().toStdString(), "  X-Y-Daten-Editor");
    // The empty list still has one row on display, so the grid's row count is 1 while the point
    // count is 0.
    EXPECT_EQ(Zellen(w), (std::vector<std::vector<std::string>>{{"", "", "leere Liste", ""}}));
    EXPECT_EQ(XYEdit.NXYPunkte, 0);
    EXPECT_EQ(XYDateien.XYDatei, "");
    EXPECT_EQ(Text(w.R1), "Zufügen Zeile 1");
    EXPECT_EQ(Text(w.lblZeile), "Zeile 1");
    // Values the editor writes into its fields itself have a leading blank here, those a user
    // types have none.
    EXPECT_EQ(Text(w.y[0]), " 0");
    EXPECT_EQ(Text(w.y[1]), " 0");
    EXPECT_EQ(Text(w.txtW), " 1");
    EXPECT_EQ(Text(w.cmdFitting), "Daten zum\nFitting senden");
    EXPECT_TRUE(w.optInputMode[0]->isChecked());
    EXPECT_TRUE(w.optIsPoints[1]->isChecked());
    EXPECT_FALSE(w.optIsPoints[1]->isEnabled());
    EXPECT_FALSE(w.optIsPoints[0]->isEnabled());
    EXPECT_TRUE(w.optManip[0]->isChecked());
    EXPECT_FALSE(w.txtW->isEnabled());
    EXPECT_TRUE(w.fraManipulation->isHidden());
    for (QWidget* k : std::initializer_list<QWidget*>{w.cmdFitting, w.Picture2, w.cmdPrint, w.cmdAus, w.cmdManip,
                                                      w.cmdErase, w.cmdChangeXY, w.cmdSave, w.XSort, w.YSort})
        EXPECT_FALSE(k->isEnabled()) << k->objectName().toStdString();
    EXPECT_FALSE(platform::MainWindow().Enabled("mnuCopy2"));
    EXPECT_FALSE(platform::MainWindow().Enabled("mnuErase2"));
    EXPECT_FALSE(XYEdit.XYGeaendert);
    // Choosing to edit without a point falls back to appending.
    ui::Press(w.optInputMode[1]);
    // The press is taken back at once: with no point there is nothing to edit, and both the button
    // and ZeileEditieren return to appending.
    EXPECT_TRUE(w.optInputMode[0]->isChecked());
    EXPECT_FALSE(XYEdit.ZeileEditieren);
    // The layout the height gives.
    EXPECT_EQ(ui::Top(w.fraXYComment), 6560);
    EXPECT_EQ(ui::Top(w.cmdEsc), 7560);
    EXPECT_EQ(ui::Height(w.Grid), 4340);
    EXPECT_EQ(ui::Left(w.Picture2), 5000);
}

TEST_F(XYFenster, ControlsFollowThePointCountAndTheFittingWindowsCount) {
    test::FitDiensteAufnahme fit;
    // Set before the window opens, because the state of the buttons is worked out from this count
    // together with the editor's own.
    fit.nFitPunkte = 1;
    auto& w = OeffneMit({{1, 2}});
    // One point is enough to save, erase, recalculate, swap and print. Sorting still stays off.
    for (QWidget* k : std::initializer_list<QWidget*>{w.cmdSave, w.cmdErase, w.cmdManip, w.cmdChangeXY, w.cmdPrint,
                                                      w.optIsPoints[1]})
        EXPECT_TRUE(k->isEnabled()) << k->objectName().toStdString();
    for (QWidget* k : std::initializer_list<QWidget*>{w.XSort, w.YSort, w.cmdAus, w.optIsPoints[0]})
        EXPECT_FALSE(k->isEnabled()) << k->objectName().toStdString();
    EXPECT_TRUE(platform::MainWindow().Enabled("mnuCopy2"));
    EXPECT_TRUE(platform::MainWindow().Enabled("mnuErase2"));
    // Only x is changed. The y field keeps its 2 after a row is taken, so the row added is (3, 2),
    // and pressing again below adds the same row a second time.
    ui::SetText(w.y[0], "3");
    ui::Press(w.OKinput);
    EXPECT_TRUE(w.optIsPoints[0]->isEnabled());
    ui::Press(w.OKinput);
    // Three points, one of them counted inactive by the fitting window.
    EXPECT_FALSE(w.cmdFitting->isEnabled());
    EXPECT_TRUE(w.Picture2->isEnabled());
    fit.nFitPunkte = 0;
    // The changed count sends no notice, so the buttons have to be worked out anew by hand.
    w.SchalteButtons();
    EXPECT_TRUE(w.cmdFitting->isEnabled());
}

TEST_F(XYFenster, TypingIntoTheEmptyListAppendsAPoint) {
    auto& w = Oeffne();
    Tippe(w.y[0], "1.5");
    QTest::keyClick(w.y[0], Qt::Key_Return);
    // Enter in x only moves on to y. It is Enter in y that takes the row over.
    EXPECT_TRUE(w.y[1]->hasFocus());
    // The field selects its text once control is back in the event loop.
    QCoreApplication::processEvents();
    // The comma turns into a point as it is typed. The text replaces the old one only because the
    // field has selected it by now, hence the wait above.
    QTest::keyClicks(w.y[1], "2,5");
    EXPECT_EQ(Text(w.y[1]), "2.5");
    QTest::keyClick(w.y[1], Qt::Key_Return);
    EXPECT_EQ(Liste(), (Punkte{{1.5f, 2.5f}}));
    EXPECT_EQ(Zellen(w), (std::vector<std::vector<std::string>>{{"1", "", "1.5", "2.5"}}));
    EXPECT_EQ(Text(w.R1), "Zufügen Zeile 2");
    EXPECT_EQ(Text(w.lblZeile), "Zeile 2");
    EXPECT_TRUE(w.cmdSave->isEnabled());
    EXPECT_FALSE(w.XSort->isEnabled());
    EXPECT_TRUE(XYEdit.XYGeaendert);
    EXPECT_TRUE(w.y[0]->hasFocus());
    // "+" in either field takes the line over; letters are swallowed.
    Tippe(w.y[0], "3a");
    // Taken from the x field, the row uses the y that still stands there, 2.5. The next one is
    // taken from the y field with x still 3, which gives (3, -4).
    QTest::keyClick(w.y[0], Qt::Key_Plus);
    Tippe(w.y[1], "-4");
    QTest::keyClick(w.y[1], Qt::Key_Plus);
    EXPECT_EQ(Text(w.y[0]), "3");
    EXPECT_EQ(Liste(), (Punkte{{1.5f, 2.5f}, {3, 2.5f}, {3, -4}}));
    EXPECT_EQ(Zellen(w).back(), (std::vector<std::string>{"3", "", "3", "-4"}));
    // A value beyond 32 bits is named (it only beeped).
    svc.msg.shown.clear();
    // The largest 32-bit float is about 3.4E38, so 1E39 is a proper number that a point cannot
    // hold. The row is refused and the count stays at 3.
    ui::SetText(w.y[0], "1E39");
    ui::Press(w.OKinput);
    EXPECT_EQ(XYEdit.NXYPunkte, 3);
    ASSERT_EQ(svc.msg.shown.size(), 1u);
    EXPECT_EQ(svc.msg.shown[0].text, "\"1E39\" im Feld \"x\" liegt außerhalb des Zahlenbereichs.");
    EXPECT_EQ(svc.sound.beeps, 0);
}

TEST_F(XYFenster, EditingReplacesTheCurrentPointAndKeepsItsMark) {
    auto& w = OeffneMit({{1, 2}, {3, 4, Aus}, {5, 6}});
    // A click on grid row 1 brings point 2 into the input line, even while appending is switched
    // on.
    Klicke(w, 1, XYSpalteY);
    EXPECT_EQ(Text(w.y[0]), " 3");
    EXPECT_EQ(Text(w.y[1]), " 4");
    ui::Select(w.optInputMode[1]);
    EXPECT_EQ(Text(w.R1), "Editieren Zeile 2");
    ui::SetText(w.y[1], "-4.5");
    ui::Press(w.OKinput);
    // Only x and y are replaced. The mark in z1 stays, and with it the tick in the grid.
    EXPECT_EQ(Liste(), (Punkte{{1, 2}, {3, -4.5f, Aus}, {5, 6}}));
    EXPECT_EQ(Zellen(w)[1], (std::vector<std::string>{"2", "", "3", "-4.5"}));
    EXPECT_TRUE(Angehakt(w, 1));
    EXPECT_EQ(Text(w.lblZeile), "Zeile 2");
}

// The last row, chosen by a click and edited through the input line, takes the
// new value like any other: in a list of three points and in a full one.
TEST_F(XYFenster, EditingTheLastRowReplacesItsPoint) {
    // The full list is the harder case: there is no free row after the last one, and editing must
    // not be taken for adding a row.
    for (const int n : {3, MaxXYPunkte}) {
        SCOPED_TRACE(n);
        auto& w = Oeffne();
        // Entry 0 is the one that holds no point; with it in place, the point pushed as number i
        // also lies at index i.
        XYEdit.XYPunkte.assign(1, XYPunkt{});
        for (int i = 1; i <= n; ++i) XYEdit.XYPunkte.push_back(XYPunkt{static_cast<float>(i), 2});
        XYEdit.NXYPunkte = n;
        w.FuelleTabelle();
        w.SchalteButtons();
        // A click needs its row in view, so the last one is made current by code before the mouse
        // goes there.
        w.Grid->WaehleZelle(n - 1, XYSpalteX);
        QCoreApplication::processEvents();
        Klicke(w, n - 1, XYSpalteX);
        ui::Select(w.optInputMode[1]);
        ASSERT_EQ(Text(w.R1), "Editieren Zeile " + std::to_string(n));
        Tippe(w.y[0], "9");
        QTest::keyClick(w.y[0], Qt::Key_Return);
        QTest::keyClick(w.y[1], Qt::Key_Return);
        EXPECT_EQ(svc.sound.beeps, 0);
        EXPECT_EQ(XYEdit.NXYPunkte, n);
        EXPECT_EQ(XYEdit.XYPunkte[static_cast<size_t>(n)], (XYPunkt{9, 2}));
        // The neighbour is checked as well, so that a value written one place too early would be
        // noticed.
        EXPECT_EQ(XYEdit.XYPunkte[static_cast<size_t>(n) - 1], (XYPunkt{static_cast<float>(n - 1), 2}));
        EXPECT_EQ(w.Grid->ZellenText(n - 1, XYSpalteX), "9");
        // TearDown runs once for the whole test, so each pass has to clear the flag, unload and
        // delete the window itself.
        XYEdit.XYGeaendert = false;
        frmQXYEdit::UnloadDefault();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// A row typed into a full list is not added, and a box says why.
TEST_F(XYFenster, ARowTypedIntoAFullListIsRefusedWithAWord) {
    auto& w = Oeffne();
    // The list is written directly, since 32767 rows through the input line would take too long;
    // grid and buttons must then be brought up to date by hand.
    XYEdit.XYPunkte.assign(1, XYPunkt{});
    for (int i = 1; i <= MaxXYPunkte; ++i) XYEdit.XYPunkte.push_back(XYPunkt{static_cast<float>(i), 2});
    XYEdit.NXYPunkte = MaxXYPunkte;
    w.FuelleTabelle();
    w.SchalteButtons();
    ui::Select(w.optInputMode[0]);
    // The number offered is the count plus one, here a row past the limit. The refusal comes when
    // the row is taken over, not when appending is chosen.
    ASSERT_EQ(Text(w.R1), " Zufügen Zeile 32768");
    Tippe(w.y[0], "9");
    QTest::keyClick(w.y[0], Qt::Key_Return);
    QTest::keyClick(w.y[1], Qt::Key_Return);
    EXPECT_EQ(XYEdit.NXYPunkte, MaxXYPunkte);
    EXPECT_EQ(w.Grid->Zeilen(), MaxXYPunkte);
    ASSERT_EQ(svc.msg.shown.size(), 1u);
    EXPECT_EQ(svc.msg.shown[0].text, "Die Liste fasst höchstens 32767 Punkte.\nDie Zeile wurde nicht zugefügt.");
    EXPECT_EQ(svc.msg.shown[0].title, "Hinweis");
    EXPECT_EQ(svc.msg.shown[0].style, platform::vbExclamation);
}

// The caption names the file loaded only while the list holds its points as
// loaded: after any change of them, and after a save, it is the editor's own.
TEST_F(XYFenster, TheCaptionNamesTheFileLoadedOnlyWhileThePointsAreItsPoints) {
    // The rows are not in x order, so sorting by x has something to move. On a list already in
    // order a sort would leave the flag clear and the case would test nothing.
    const std::string datei = Datei("co2kpa.XY", "CO2 in kPa\r\n250;1785\r\n216.6;518\r\n280;4161\r\n");
    const struct {
        const char* name;
        std::function<void(frmQXYEdit&)> aendern;
    } wege[] = {
        {"every value converted",
         [](frmQXYEdit& w) {
             ui::Press(w.cmdManip);
             ui::Select(w.optManip[ManipMal]);
             ui::SetText(w.txtW, "0.001");
             ui::Press(w.cmdExecManip);
         }},
        {"x and y swapped", [](frmQXYEdit& w) { ui::Press(w.cmdChangeXY); }},
        {"sorted by x", [](frmQXYEdit& w) { ui::Press(w.XSort); }},
        {"a row taken over from the input line",
         [](frmQXYEdit& w) {
             ui::SetText(w.y[1], "2000");
             ui::Press(w.OKinput);
         }},
        {"a cell edited",
         [](frmQXYEdit& w) {
             QLineEdit* e = Editiere(w, 1, XYSpalteY, "520");
             // In a lambda returning void this ASSERT only ends the lambda, which is why the loop
             // below calls it through ASSERT_NO_FATAL_FAILURE.
             ASSERT_TRUE(e);
             QTest::keyClick(e, Qt::Key_Return);
             QCoreApplication::processEvents();
         }},
        {"a row removed",
         [this](frmQXYEdit& w) {
             w.Grid->WaehleZelle(2, XYSpalteX);
             // Removing asks first, and without this answer the box would take "Nein" and the
             // points would stay as loaded.
             svc.msg.answers.push_back(platform::vbYes);
             ui::Press(w.cmdErase);
         }},
        {"values zeroed",
         [](frmQXYEdit& w) {
             w.Grid->setFocus();
             w.Grid->WaehleZelle(0, XYSpalteY);
             QTest::keyClick(w.Grid, Qt::Key_Delete);
         }},
        {"a point set inactive by its button", [](frmQXYEdit& w) { ui::Press(w.cmdAus); }},
        {"a point set inactive by its tick", [](frmQXYEdit& w) { Klicke(w, 2, XYSpalteAus, 9); }},
        {"points pasted",
         [this](frmQXYEdit& w) {
             // Pasting at the last row replaces its point, so the count stays at three and only
             // the values differ from the file.
             svc.clipboard.text = "300\t6700\r\n";
             w.Grid->WaehleZelle(2, XYSpalteX);
             ui::Press(w.cmdClipEinfuegen);
         }},
    };
    for (const auto& weg : wege) {
        SCOPED_TRACE(weg.name);
        auto& w = Oeffne();
        AntworteDatei(datei);
        ui::Press(w.cmdLoad);
        ASSERT_EQ(XYEdit.NXYPunkte, 3);
        EXPECT_EQ(w.Caption().toStdString(), "  geladen: co2kpa.XY (3 Datenzeilen)");
        ASSERT_NO_FATAL_FAILURE(weg.aendern(w));
        // Shows that the step really changed something before the caption is judged.
        ASSERT_TRUE(XYEdit.XYGeaendert);
        EXPECT_EQ(w.Caption().toStdString(), "  X-Y-Daten-Editor");
        // The save goes to another name, so the loaded file stays as it is for the cases that
        // follow.
        AntworteDatei((dir / "neu.XY").string());
        ui::Press(w.cmdSave);
        ASSERT_FALSE(XYEdit.XYGeaendert);
        EXPECT_EQ(w.Caption().toStdString(), "  X-Y-Daten-Editor") << "a file saved is no file loaded";
        frmQXYEdit::UnloadDefault();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(XYFenster, LoadingAFileOfAnySeparatorShowsItsPoints) {
    struct Fall {
        const char* name;
        std::string inhalt;
    };
    // One case for each separator: tab, semicolon with decimal commas, and comma with decimal
    // points; the last has bare LF line ends and an empty line after the comment. All four must
    // give the same two points, .1500000E+01 being 1.5.
    const Fall faelle[] = {
        {"f.XY", "TAB\r\n.1500000E+01\t.2500000E+01\r\n.3000000E+01\t.4000000E+01\r\n"},
        {"f.XY", "Semikolon\r\n1,5;2,5\r\n3;4\r\n"},
        {"f.XY", "Komma\r\n1.5,2.5\r\n3,4\r\n"},
        {"f.LRG", "LRG\n\n1.5;2.5\n3;4\n"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.inhalt);
        auto& w = OeffneMit({{9, 9}});
        ASSERT_TRUE(XYEdit.XYGeaendert);
        // Cleared so that the load does not ask about the old point; that question has a test of
        // its own.
        XYEdit.XYGeaendert = false;
        AntworteDatei(Datei(f.name, f.inhalt));
        ui::Press(w.cmdLoad);
        EXPECT_EQ(w.Caption().toStdString(), std::string("  geladen: ") + f.name + " (2 Datenzeilen)");
        EXPECT_EQ(Liste(), (Punkte{{1.5f, 2.5f}, {3, 4}}));
        EXPECT_EQ(Zellen(w), (std::vector<std::vector<std::string>>{{"1", "", "1.5", "2.5"}, {"2", "", "3", "4"}}));
        // The first line of a file is its comment, taken up to the first CR or LF.
        EXPECT_EQ(Text(w.txtComment), f.inhalt.substr(0, f.inhalt.find_first_of("\r\n")));
        // After a load the editor stands on editing row 1, not on appending as after opening.
        EXPECT_TRUE(w.optInputMode[1]->isChecked());
        EXPECT_TRUE(XYEdit.ZeileEditieren);
        EXPECT_EQ(Text(w.R1), "Editieren Zeile 1");
        EXPECT_EQ(Text(w.lblZeile), "Zeile 1");
        EXPECT_EQ(Text(w.y[0]), " 1.5");
        EXPECT_FALSE(XYEdit.XYGeaendert);
        EXPECT_EQ(XYDateien.XYDatei, (dir / f.name).string());
        EXPECT_EQ(Verzeichnis.VerzeichnisXY, dir.str());
        EXPECT_TRUE(w.XSort->isEnabled());
        ASSERT_EQ(svc.fileDialog.requests.size(), 1u);
        EXPECT_EQ(svc.fileDialog.requests[0].filter, "x-y-Daten (*.XY)|*.XY|(*.LRG)|*.LRG|Alle Dateien (*.*)|*.*");
        EXPECT_EQ(svc.fileDialog.requests[0].title, "(Kurven)punkte vom File laden");
        // The request list outlives the window. Emptied here, it lets the next pass expect exactly
        // one request again.
        svc.fileDialog.requests.clear();
        frmQXYEdit::UnloadDefault();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(XYFenster, AFileOfACommentOnlyGivesTheEmptyList) {
    auto& w = Oeffne();
    AntworteDatei(Datei("leer.XY", "Kurvenpunkte, File /tmp/k.XY\r\n"));
    ui::Press(w.cmdLoad);
    EXPECT_EQ(XYEdit.NXYPunkte, 0);
    EXPECT_EQ(Zellen(w), (std::vector<std::vector<std::string>>{{"", "", "leere Liste", ""}}));
    // The file counts as loaded although it has no data row, so the caption names it with 0. The
    // input mode stays on appending, as there is no row to edit.
    EXPECT_EQ(w.Caption().toStdString(), "  geladen: leer.XY (0 Datenzeilen)");
    EXPECT_TRUE(w.optInputMode[0]->isChecked());
    EXPECT_FALSE(w.cmdSave->isEnabled());
}

TEST_F(XYFenster, AFileThatCannotBeLoadedChangesNothing) {
    auto& w = OeffneMit({{1, 2}});
    XYEdit.XYGeaendert = false;
    const Punkte vorher = Liste();
    // Cancelled: nothing, no message.
    ui::Press(w.cmdLoad);
    EXPECT_TRUE(svc.msg.shown.empty());
    // Too many points.
    std::string viele = "k\r\n";
    // The loop includes both 0 and MaxXYPunkte, which makes 32768 rows, one more than the list
    // holds.
    for (int i = 0; i <= MaxXYPunkte; ++i) viele += "1;2\r\n";
    AntworteDatei(Datei("viele.XY", viele));
    ui::Press(w.cmdLoad);
    ASSERT_EQ(svc.msg.shown.size(), 1u);
    EXPECT_EQ(svc.msg.shown[0].text, "Die Datei enthält mehr als 32767 Datenzeilen.\nEs wurde nichts geladen.");
    EXPECT_EQ(svc.msg.shown[0].title, "Ausführung nicht möglich");
    // A folder in place of the file.
    AntworteDatei(dir.str());
    ui::Press(w.cmdLoad);
    ASSERT_EQ(svc.msg.shown.size(), 2u);
    EXPECT_EQ(svc.msg.shown[1].title, "FEHLER");
    // Checked once after all three attempts: points, caption and file name must have survived each
    // of them.
    EXPECT_EQ(Liste(), vorher);
    EXPECT_EQ(w.Caption().toStdString(), "  X-Y-Daten-Editor");
    EXPECT_EQ(XYDateien.XYDatei, "");
}

TEST_F(XYFenster, LoadingOverChangedPointsAsksFirst) {
    auto& w = OeffneMit({{1, 2}});
    const std::string datei = Datei("f.XY", "k\r\n7;8\r\n");
    // Cancel ends the load before its dialog.
    svc.msg.answers.push_back(platform::vbCancel);
    ui::Press(w.cmdLoad);
    // The question comes before the file dialog; after a cancel no dialog may have been asked for.
    EXPECT_TRUE(svc.fileDialog.requests.empty());
    EXPECT_EQ(Liste(), (Punkte{{1, 2}}));
    EXPECT_TRUE(XYEdit.XYGeaendert);
    // No: the file replaces the points.
    svc.msg.answers.push_back(platform::vbNo);
    AntworteDatei(datei);
    // Two answers are used up here in turn, the No of the box and then the path of the dialog.
    ui::Press(w.cmdLoad);
    EXPECT_EQ(Liste(), (Punkte{{7, 8}}));
    ASSERT_EQ(svc.msg.shown.size(), 2u);
    EXPECT_EQ(svc.msg.shown[0].text, "Die Daten wurden noch nicht gespeichert.\n\nJetzt speichern?");
    EXPECT_EQ(svc.msg.shown[0].title, "WARNUNG");
    EXPECT_EQ(svc.msg.shown[0].style, platform::vbYesNoCancel | platform::vbExclamation);
}

TEST_F(XYFenster, SavingWritesTheActivePointsAndClearsTheFlagOnlyWhenWritten) {
    auto& w = OeffneMit({{1.5f, 2.5f}, {-273.15f, 0.001f, Aus}});
    ui::SetText(w.txtComment, "abc");
    const std::string pfad = (dir / "neu.XY").string();
    AntworteDatei(pfad);
    ui::Press(w.cmdSave);
    // The second point is inactive and does not reach the file. The first line is the comment, and
    // numbers are written with seven digits after a leading point.
    EXPECT_EQ(test::ReadFile(pfad), "abc\r\n.1500000E+01;.2500000E+01\r\n");
    EXPECT_FALSE(XYEdit.XYGeaendert);
    EXPECT_EQ(XYDateien.XYDatei, pfad);
    ASSERT_EQ(svc.fileDialog.requests.size(), 1u);
    const auto& r = svc.fileDialog.requests[0];
    EXPECT_TRUE(r.save);
    EXPECT_TRUE(r.overwritePrompt);
    EXPECT_EQ(r.title, "(Kurven)punkte speichern unter ...");
    EXPECT_EQ(r.filter, "x-y-Daten (*.XY)|*.XY");

    // A cancelled dialog keeps the flag, and Esc asks again.
    ui::Press(w.OKinput);
    ui::Press(w.cmdSave);
    EXPECT_TRUE(XYEdit.XYGeaendert);
    svc.msg.answers.push_back(platform::vbCancel);
    ui::Press(w.cmdEsc);
    EXPECT_EQ(svc.msg.shown.size(), 1u);
    EXPECT_TRUE(w.Visible());

    // A failed write: "FEHLER", the old file as it was, the flag kept.
    AntworteDatei(pfad);
    {
        // The content needs at least 32 bytes, 5 for the comment line and 27 for a row, so 16
        // cannot hold it. The inner block ends the limit before the checks below.
        test::DateiGroessenGrenze grenze(16);
        ui::Press(w.cmdSave);
    }
    ASSERT_EQ(svc.msg.shown.size(), 2u);
    EXPECT_EQ(svc.msg.shown[1].title, "FEHLER");
    EXPECT_EQ(svc.msg.shown[1].style, platform::vbCritical);
    // The file still has the content of the first save, so a failed write leaves no cut-off file
    // behind.
    EXPECT_EQ(test::ReadFile(pfad), "abc\r\n.1500000E+01;.2500000E+01\r\n");
    EXPECT_TRUE(XYEdit.XYGeaendert);
}

TEST_F(XYFenster, SavingUsesTheChosenSeparatorAndAPointUnderADecimalComma) {
    Option.TrennzeichenXY = "\t";
    Prog.DezimalKomma = true;
    Prog.Dezimaltrennzeichen = ',';
    auto& w = OeffneMit({{1.5f, 2.5f}});
    // The decimal comma is for display: the cells show it, while the file below keeps the point.
    EXPECT_EQ(Zellen(w)[0], (std::vector<std::string>{"1", "", "1,5", "2,5"}));
    const std::string pfad = (dir / "t.XY").string();
    AntworteDatei(pfad);
    ui::Press(w.cmdSave);
    // An empty comment still takes its line, because the first line of a file is read as the
    // comment.
    EXPECT_EQ(test::ReadFile(pfad), "\r\n.1500000E+01\t.2500000E+01\r\n");
}

TEST_F(XYFenster, EscAndTheCloseBoxAskAfterAChangeAndHide) {
    auto& w = OeffneMit({{1, 2}, {3, 4}});
    for (bool schliessfeld : {false, true}) {
        SCOPED_TRACE(schliessfeld ? "close box" : "Esc");
        svc.msg.answers.push_back(platform::vbCancel);
        if (schliessfeld)
            w.SubWindow()->close();
        else
            QTest::keyClick(w.y[1], Qt::Key_Escape);
        // Cancel keeps the window on screen; it is asked whether the window is loaded first, since
        // `w` would otherwise refer to nothing.
        ASSERT_TRUE(frmQXYEdit::Loaded());
        EXPECT_TRUE(w.Visible());
        svc.msg.answers.push_back(platform::vbNo);
        if (schliessfeld)
            w.SubWindow()->close();
        else
            ui::Press(w.cmdEsc);
        ASSERT_TRUE(frmQXYEdit::Loaded());
        // "No" hides the window and does not unload it. The points stay in the list, and so does
        // the flag, or the second pass would not be asked.
        EXPECT_FALSE(w.Visible());
        // Shown again: the same points.
        auto& wieder = Oeffne();
        EXPECT_EQ(&wieder, &w);
        EXPECT_EQ(Liste(), (Punkte{{1, 2}, {3, 4}}));
        EXPECT_EQ(Zellen(w).size(), 2u);
    }
    // Two ways of closing, each asked once for the cancel and once for the No.
    EXPECT_EQ(svc.msg.shown.size(), 4u);
    // Unchanged points close without a question.
    XYEdit.XYGeaendert = false;
    w.SubWindow()->close();
    EXPECT_FALSE(w.Visible());
    EXPECT_EQ(svc.msg.shown.size(), 4u);
}

TEST_F(XYFenster, YesSavesBeforeClosingAndAnUnsavedYesStaysOpen) {
    auto& w = OeffneMit({{1, 2}});
    // Yes, but the dialog cancelled: the window stays, the flag too.
    svc.msg.answers.push_back(platform::vbYes);
    ui::Press(w.cmdEsc);
    EXPECT_TRUE(w.Visible());
    EXPECT_TRUE(XYEdit.XYGeaendert);
    // Yes and saved.
    const std::string pfad = (dir / "ja.XY").string();
    svc.msg.answers.push_back(platform::vbYes);
    // The box is answered before the dialog; both answers belong to the single press below.
    AntworteDatei(pfad);
    ui::Press(w.cmdEsc);
    EXPECT_FALSE(w.Visible());
    EXPECT_FALSE(XYEdit.XYGeaendert);
    EXPECT_EQ(test::ReadFile(pfad), "\r\n.1000000E+01;.2000000E+01\r\n");
}

TEST_F(XYFenster, AnUnloadByCodeAsksForChangedPointsFirstAndTheNextLoadIsEmpty) {
    // As a project load or the result window's OK unload it, the editor hidden.
    struct Fall {
        const char* was;
        std::vector<int> antworten;
        const char* datei;  // chosen in the save dialog; nullptr: cancelled
        // `bleibt` is true where the points are still unsaved after the question and the unload is
        // refused.
        bool bleibt;
    };
    const Fall faelle[] = {
        {"Cancel", {platform::vbCancel}, nullptr, true},
        {"Yes, dialog cancelled", {platform::vbYes}, nullptr, true},
        {"No", {platform::vbNo}, nullptr, false},
        {"Yes and saved", {platform::vbYes}, "code.XY", false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        auto& w = OeffneMit({{1, 2}});
        // Moved before it is hidden, so that the unload has a place to store; the checks after the
        // loop look for it.
        w.Move(3000, 1500);
        w.Hide();
        svc.msg.shown.clear();
        svc.msg.answers.assign(f.antworten.begin(), f.antworten.end());
        if (f.datei) AntworteDatei((dir / f.datei).string());
        // The result tells the caller whether it may go on: false means the editor refused and is
        // still loaded.
        EXPECT_EQ(platform::UnloadForm("frmQXYEdit"), !f.bleibt);
        ASSERT_EQ(svc.msg.shown.size(), 1u);
        EXPECT_EQ(svc.msg.shown[0].text, "Die Daten wurden noch nicht gespeichert.\n\nJetzt speichern?");
        EXPECT_EQ(frmQXYEdit::Loaded(), f.bleibt);
        if (f.bleibt) {
            EXPECT_TRUE(w.Visible()) << "the points asked about are on screen";
            EXPECT_EQ(Liste(), (Punkte{{1, 2}}));
            // Stands for the user settling the matter, so that the unload below goes through and
            // the next pass begins afresh.
            XYEdit.XYGeaendert = false;
        }
        // In the cases that did not stay the editor is already gone, and unloading it again still
        // reports success.
        EXPECT_TRUE(platform::UnloadForm("frmQXYEdit")) << "unchanged points go without a question";
        EXPECT_EQ(svc.msg.shown.size(), 1u);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_EQ(test::ReadFile(dir / "code.XY"), "\r\n.1000000E+01;.2000000E+01\r\n");
    EXPECT_EQ(FensterPos.PosXYEdit.Left, 3000);
    EXPECT_EQ(FensterPos.PosXYEdit.Top, 1500);
    auto& neu = Oeffne();
    // The place kept at the unload is used again by the next window, while the points are not.
    EXPECT_EQ(neu.Left(), 3000);
    EXPECT_EQ(XYEdit.NXYPunkte, 0);
    EXPECT_FALSE(XYEdit.XYGeaendert);
    EXPECT_EQ(Zellen(neu), (std::vector<std::vector<std::string>>{{"", "", "leere Liste", ""}}));
}

// A value the user typed into the input line and did not take into the list
// yet holds the editor as changed points do: a window that closes others (the
// result window) leaves it alone. What the editor itself writes into the
// fields, and a value taken over, holds nothing.
TEST_F(XYFenster, AValueTypedAndNotTakenHoldsTheEditor) {
    struct Fall {
        const char* was;
        std::function<void(frmQXYEdit&)> tun;
        // Whether the editor is expected to report unsaved input.
        bool haelt;
    };
    const Fall faelle[] = {
        {"nothing typed", [](frmQXYEdit&) {}, false},
        {"273.15 typed in x", [](frmQXYEdit& w) { Tippe(w.y[0], "273.15"); }, true},
        {"-4 typed in y", [](frmQXYEdit& w) { Tippe(w.y[1], "-4"); }, true},
        {"typed, then taken by Enter in y",
         [](frmQXYEdit& w) {
             Tippe(w.y[0], "273.15");
             QTest::keyClick(w.y[0], Qt::Key_Return);
             QTest::keyClick(w.y[1], Qt::Key_Return);
         },
         false},
        {"typed, then a row clicked while editing",
         [](frmQXYEdit& w) {
             ui::Select(w.optInputMode[1]);
             Tippe(w.y[0], "273.15");
             // In editing mode the click fills the input line with the row's own point. The typed
             // value is gone, so nothing is left to hold.
             Klicke(w, 0, XYSpalteY);
         },
         false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        auto& w = OeffneMit({{1, 2}});
        f.tun(w);
        // Cleared after the step, because a point taken over sets it; what remains can only come
        // from a value still standing in the input line.
        XYEdit.XYGeaendert = false;
        const platform::LoadedForm* geladen = platform::FindLoadedForm("frmQXYEdit");
        ASSERT_NE(geladen, nullptr);
        EXPECT_EQ(geladen->HaeltUngesichertes(), f.haelt);
        // Holding is a notice for windows that close others. The unload itself looks only at
        // changed points, so it asks nothing here.
        EXPECT_TRUE(platform::UnloadForm("frmQXYEdit")) << "an unload by code does not ask about a typed value";
        EXPECT_TRUE(svc.msg.shown.empty());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(XYFenster, RemovingMarkedRowsAsksAndMovesTheRestUp) {
    auto& w = OeffneMit({{1, 10}, {2, 20}, {3, 30}, {4, 40}, {5, 50, Aus}});
    XYEdit.XYGeaendert = false;
    // Grid rows 1 to 3 are points 2 to 4, and the question names them by the latter numbers.
    w.Grid->WaehleZelle(1, XYSpalteX);
    w.Grid->SetzeEndZeile(3);
    // Enter answers "Nein".
    ui::Press(w.cmdErase);
    EXPECT_EQ(XYEdit.NXYPunkte, 5);
    EXPECT_EQ(svc.msg.shown.at(0).style, platform::vbYesNo | platform::vbQuestion | platform::vbDefaultButton2);
    svc.msg.answers.push_back(platform::vbYes);
    ui::Press(w.cmdErase);
    ASSERT_EQ(svc.msg.shown.size(), 2u);
    EXPECT_EQ(svc.msg.shown[0].text, "Zeilen 2 bis 4 wirklich entfernen?");
    EXPECT_EQ(svc.msg.shown[0].title, "WARNUNG");
    // Point 5 moves up to place 2 and brings its mark along.
    EXPECT_EQ(Liste(), (Punkte{{1, 10}, {5, 50, Aus}}));
    EXPECT_EQ(Zellen(w), (std::vector<std::vector<std::string>>{{"1", "", "1", "10"}, {"2", "", "5", "50"}}));
    EXPECT_TRUE(Angehakt(w, 1));
    EXPECT_TRUE(XYEdit.XYGeaendert);
    // Refilled, the grid shows point 1 in the input line and names the next row.
    EXPECT_EQ(Text(w.R1), " Zufügen Zeile 3");
    EXPECT_TRUE(w.XSort->isEnabled());
}

TEST_F(XYFenster, RemovingTheOnlyPointBringsTheEmptyListBack) {
    auto& w = OeffneMit({{1, 2}});
    // Editing is switched on first, so that the fall back to appending can be seen once the last
    // point is gone.
    ui::Select(w.optInputMode[1]);
    w.Grid->WaehleZelle(0, XYSpalteY);
    svc.msg.answers.push_back(platform::vbYes);
    ui::Press(w.cmdErase);
    EXPECT_EQ(svc.msg.shown.at(0).text, "Zeile 1 wirklich entfernen?");
    EXPECT_EQ(XYEdit.NXYPunkte, 0);
    EXPECT_EQ(Zellen(w), (std::vector<std::vector<std::string>>{{"", "", "leere Liste", ""}}));
    EXPECT_TRUE(w.optInputMode[0]->isChecked());
    EXPECT_FALSE(XYEdit.ZeileEditieren);
    EXPECT_EQ(Text(w.lblZeile), "Zeile 1");
    EXPECT_EQ(Text(w.y[0]), "0");
    EXPECT_FALSE(w.cmdSave->isEnabled());
    // Without a point: a beep, and toggling beeps too.
    ui::Press(w.cmdErase);
    ui::Press(w.cmdAus);
    EXPECT_EQ(svc.sound.beeps, 2);
    EXPECT_EQ(svc.msg.shown.size(), 1u);
}

TEST_F(XYFenster, DeleteZeroesTheMarkedValuesSilently) {
    auto& w = OeffneMit({{1, 10}, {2, 20, Aus}, {3, 30}});
    XYEdit.XYGeaendert = false;
    w.Grid->setFocus();
    // The marking starts in the number column and crosses the tick column. Only x and y are set to
    // 0; row number and mark stay as they were.
    w.Grid->WaehleZelle(1, 0);
    w.Grid->SetzeEndZeile(2);
    w.Grid->SetzeEndSpalte(XYSpalteY);
    QTest::keyClick(w.Grid, Qt::Key_Delete);
    EXPECT_EQ(Liste(), (Punkte{{1, 10}, {0, 0, Aus}, {0, 0}}));
    EXPECT_EQ(Zellen(w)[1], (std::vector<std::string>{"2", "", "0", "0"}));
    EXPECT_TRUE(Angehakt(w, 1));
    // The key has been used up by the editor, so it does not open a cell as well.
    EXPECT_FALSE(w.Grid->OffenerEditor());
    EXPECT_TRUE(XYEdit.XYGeaendert) << "no question, but the values changed";
    EXPECT_TRUE(svc.msg.shown.empty());
    // The hidden button does the same.
    w.Grid->WaehleZelle(0, XYSpalteY);
    ui::Press(w.cmdEraseSelected);
    EXPECT_EQ(Liste()[0], (XYPunkt{1, 0}));
}

TEST_F(XYFenster, ATickOrTheButtonMarksAPointInactive) {
    auto& w = OeffneMit({{1, 10}, {2, 20}, {3, 30}});
    // The check indicator at the cell's left edge.
    XYEdit.XYGeaendert = false;
    // Nine pixels in from the left edge lies the indicator. Grid row 2 is point 3, which also
    // becomes the current one in AktZeile.
    Klicke(w, 2, XYSpalteAus, 9);
    EXPECT_EQ(XYEdit.XYPunkte[3].z1, Aus);
    EXPECT_EQ(XYEdit.AktZeile, 3);
    EXPECT_TRUE(XYEdit.XYGeaendert) << "an inactive point is left out of the file";
    // A click on another cell of the row moves the cursor and must not turn the mark round.
    Klicke(w, 2, XYSpalteX);
    EXPECT_EQ(XYEdit.XYPunkte[3].z1, Aus);
    // The button toggles the current point, twice back.
    Klicke(w, 0, XYSpalteX);
    ui::Press(w.cmdAus);
    EXPECT_EQ(XYEdit.XYPunkte[1].z1, Aus);
    EXPECT_TRUE(Angehakt(w, 0));
    ui::Press(w.cmdAus);
    // The button switches z1 between -1 and 0, and the tick in the grid goes with it.
    EXPECT_EQ(XYEdit.XYPunkte[1].z1, 0.0f);
    EXPECT_FALSE(Angehakt(w, 0));
    XYEdit.XYGeaendert = false;
    ui::Press(w.cmdAus);
    EXPECT_TRUE(XYEdit.XYGeaendert);
}

TEST_F(XYFenster, ACellEditIsStoredHoweverItEnds) {
    auto& w = OeffneMit({{1, 10}, {2, 20}, {3, 30}});
    XYEdit.XYGeaendert = false;
    // Enter.
    QLineEdit* e = Editiere(w, 1, XYSpalteY, "2x,5");
    ASSERT_TRUE(e);
    EXPECT_EQ(e->text().toStdString(), "2.5");
    QTest::keyClick(e, Qt::Key_Return);
    // The editor closes once control is back in the event loop.
    QCoreApplication::processEvents();
    EXPECT_FALSE(w.Grid->OffenerEditor());
    EXPECT_EQ(XYEdit.XYPunkte[2].y, 2.5f);
    // The input line follows the cell, so that both show the same value of the current point.
    EXPECT_EQ(Text(w.y[1]), "2.5");
    EXPECT_TRUE(XYEdit.XYGeaendert);
    EXPECT_EQ(Text(w.lblZeile), "Zeile 2");
    // Left by a click elsewhere.
    ASSERT_TRUE(Editiere(w, 2, XYSpalteX, "-7"));
    Klicke(w, 0, XYSpalteY);
    EXPECT_FALSE(w.Grid->OffenerEditor());
    EXPECT_EQ(XYEdit.XYPunkte[3].x, -7.0f);
    EXPECT_EQ(Zellen(w)[2][XYSpalteX], "-7");
    // Esc drops the edit.
    e = Editiere(w, 0, XYSpalteX, "99");
    ASSERT_TRUE(e);
    // Esc ends only the cell edit. In the input line the same key closes the window, so the last
    // check makes sure it did not get that far.
    QTest::keyClick(e, Qt::Key_Escape);
    EXPECT_EQ(XYEdit.XYPunkte[1].x, 1.0f);
    EXPECT_EQ(Zellen(w)[0][XYSpalteX], "1");
    EXPECT_TRUE(w.Visible());
}

TEST_F(XYFenster, UnderADecimalCommaACellShowsACommaAndReadsIt) {
    Prog.DezimalKomma = true;
    Prog.Dezimaltrennzeichen = ',';
    auto& w = OeffneMit({{1, 10}});
    // The point typed is shown as the comma in use, and the text "301,5" is read back as 301.5
    // when the edit ends.
    QLineEdit* e = Editiere(w, 0, XYSpalteX, "301.5");
    ASSERT_TRUE(e);
    EXPECT_EQ(e->text().toStdString(), "301,5");
    QTest::keyClick(e, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(XYEdit.XYPunkte[1].x, 301.5f);
    EXPECT_EQ(Zellen(w)[0][XYSpalteX], "301,5");
}

TEST_F(XYFenster, TheEmptyListTakesNoKeyInItsCells) {
    auto& w = Oeffne();
    w.Grid->setFocus();
    w.Grid->WaehleZelle(0, XYSpalteX);
    QTest::keyClick(w.Grid, Qt::Key_F2);
    // Whether F2 opens an editor on this row is left open. If it does, what is typed must not turn
    // the row into a point.
    if (QLineEdit* e = w.Grid->OffenerEditor()) {
        QTest::keyClicks(e, "5");
        QTest::keyClick(e, Qt::Key_Return);
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(Zellen(w), (std::vector<std::vector<std::string>>{{"", "", "leere Liste", ""}}));
    EXPECT_EQ(XYEdit.NXYPunkte, 0);
    EXPECT_FALSE(XYEdit.XYGeaendert);
}

TEST_F(XYFenster, CtrlCCopiesTheMarkedCells) {
    auto& w = OeffneMit({{1.5f, 10}, {2, 20}});
    w.Grid->setFocus();
    w.Grid->WaehleZelle(0, XYSpalteX);
    w.Grid->SetzeEndZeile(1);
    w.Grid->SetzeEndSpalte(XYSpalteY);
    // With Shift held as well it is not the copy key, so the clipboard stays empty.
    QTest::keyClick(w.Grid, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(svc.clipboard.text, "");
    QTest::keyClick(w.Grid, Qt::Key_C, Qt::ControlModifier);
    // The copied text has the form the grid reads back: tabs between cells, CR LF between rows.
    EXPECT_EQ(svc.clipboard.text, "1.5\t10\r\n2\t20");
    svc.clipboard.text.clear();
    ui::Press(w.cmdClipboard);
    EXPECT_EQ(svc.clipboard.text, "1.5\t10\r\n2\t20");
    // A right click pops the main window's menu up and leaves the marking.
    auto* haupt = dynamic_cast<platform::MainWindowStore*>(&platform::MainWindow());
    ASSERT_NE(haupt, nullptr);
    QTest::mouseClick(w.Grid->viewport(), Qt::RightButton, {}, Zelle(w, 1, XYSpalteY));
    EXPECT_EQ(haupt->Popups(), std::vector<std::string>{"mnuEdit2"});
    // The marking must outlast the right click, because the entries of the menu work on it.
    EXPECT_EQ(w.Grid->Auswahl(), (Markierung{0, XYSpalteX, 1, XYSpalteY}));
}

TEST_F(XYFenster, RecalculatingSortingAndSwappingRebuildTheGrid) {
    auto& w = OeffneMit({{3, 1}, {1, 2, Aus}, {3, 3}, {2, 4}});
    XYEdit.XYGeaendert = false;
    ui::Press(w.cmdManip);
    EXPECT_TRUE(w.fraManipulation->isVisible());
    EXPECT_EQ(ui::Left(w.fraManipulation), 4550);
    EXPECT_EQ(ui::Top(w.fraManipulation), 3120);
    // W is read whole, a decimal comma as the point: "2,5" is 2.5.
    ui::Select(w.optManip[ManipMal]);
    EXPECT_TRUE(w.txtW->isEnabled());
    ui::SetText(w.txtW, "2,5");
    ui::Press(w.cmdExecManip);
    // y times 2.5 gives 2.5, 7.5 and 10. The inactive point keeps its 2: recalculating passes it
    // over.
    EXPECT_EQ(Liste(), (Punkte{{3, 2.5f}, {1, 2, Aus}, {3, 7.5f}, {2, 10}}));
    EXPECT_TRUE(XYEdit.XYGeaendert);
    EXPECT_EQ(Zellen(w)[3], (std::vector<std::string>{"4", "", "2", "10"}));
    EXPECT_DOUBLE_EQ(XYEdit.ManipWert, 2.5);
    ui::SetText(w.txtW, "0,8");
    ui::Press(w.cmdExecManip);
    // The factor works on the values as they are now: 2.5, 7.5 and 10 times 0.8 give 2, 6 and 8.
    EXPECT_EQ(Liste(), (Punkte{{3, 2}, {1, 2, Aus}, {3, 6}, {2, 8}}));
    ui::Select(w.optManip[ManipEinsMinusX]);
    EXPECT_FALSE(w.txtW->isEnabled());
    ui::Press(w.cmdExecManip);
    // 1 - x turns 3 into -2 and 2 into -1. This operation needs no W, so its field is off.
    EXPECT_EQ(Liste(), (Punkte{{-2, 2}, {1, 2, Aus}, {-2, 6}, {-1, 8}}));
    // A failing recalculation: the message, nothing changed.
    ui::SetText(w.txtW, "-6");
    ui::Select(w.optManip[ManipPlus]);
    ui::Press(w.cmdExecManip);
    ui::Select(w.optManip[ManipKehrwert]);
    ui::Press(w.cmdExecManip);
    ASSERT_EQ(svc.msg.shown.size(), 1u);
    EXPECT_EQ(svc.msg.shown[0].title, "Ausführung nicht möglich");
    XYEdit.XYGeaendert = false;
    // The first 21 characters are the heading and the empty line after it; the rest of the text is
    // not checked.
    EXPECT_EQ(svc.msg.shown[0].text.substr(0, 21), "Division durch Null\n\n");
    EXPECT_EQ(Liste(), (Punkte{{-2, -4}, {1, 2, Aus}, {-2, 0}, {-1, 2}}));
    ui::Press(w.cmdCloseManip);
    EXPECT_FALSE(w.fraManipulation->isVisible());

    ui::Press(w.XSort);
    // Both rows with x = -2 keep their order. Unlike recalculating, sorting moves the inactive
    // point too, with its mark.
    EXPECT_EQ(Liste(), (Punkte{{-2, -4}, {-2, 0}, {-1, 2}, {1, 2, Aus}}));
    EXPECT_TRUE(XYEdit.XYGeaendert);
    XYEdit.XYGeaendert = false;
    EXPECT_TRUE(Angehakt(w, 3));
    EXPECT_EQ(w.Grid->Zeile(), 0);
    ui::Press(w.YSort);
    // By y the order is -4, 0, 2, 2, which the list already has. The two equal values are not
    // exchanged, so nothing counts as changed.
    EXPECT_EQ(Liste(), (Punkte{{-2, -4}, {-2, 0}, {-1, 2}, {1, 2, Aus}}));
    EXPECT_FALSE(XYEdit.XYGeaendert) << "in order already";
    ui::Press(w.cmdChangeXY);
    // Swapping takes in the inactive point, (1, 2) becoming (2, 1), and does not sort again
    // afterwards.
    EXPECT_EQ(Liste(), (Punkte{{-4, -2}, {0, -2}, {2, -1}, {2, 1, Aus}}));
    EXPECT_EQ(Zellen(w)[0], (std::vector<std::string>{"1", "", "-4", "-2"}));
    EXPECT_TRUE(XYEdit.XYGeaendert);
}

// "y = y * W" with W typed as a German user types it: rows (300, 1) and
// (350, 2) become y = 101.325 and 202.65 with "101,325" (not 101 and 202),
// and 0.5 and 1 with "0,5" (not 0). A W that is not wholly a number is named
// in a box and no value changes.
TEST_F(XYFenster, TheFactorWIsReadWholeWithADecimalCommaOrRefusedNamingIt) {
    struct Fall {
        const char* W;
        std::vector<float> y;   // after "Ausführen"; the rows' y unchanged where refused
        const char* meldung;    // "" none
    } faelle[] = {
        {"101,325", {101.325f, 202.65f}, ""},
        {"0,5", {0.5f, 1}, ""},
        {" 2.5 ", {2.5f, 5}, ""},
        {"12abc", {1, 2}, "\"12abc\" im Feld \"W\" ist keine Zahl."},
        {"101,325,5", {1, 2}, "\"101,325,5\" im Feld \"W\" ist keine Zahl."},
        {"", {1, 2}, "Das Feld \"W\" ist leer: es braucht eine Zahl."},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.W);
        svc.msg.shown.clear();
        auto& w = OeffneMit({{300, 1}, {350, 2}});
        XYEdit.XYGeaendert = false;
        ui::Press(w.cmdManip);
        ui::Select(w.optManip[ManipMal]);
        // The field is emptied by keys and then filled by a paste, because a paste brings in the
        // text whole, letters included, where typing would filter it. The ASSERT below makes sure
        // the text arrived like that.
        Tippe(w.txtW, "");
        QApplication::clipboard()->setText(QString::fromUtf8(f.W));
        w.txtW->paste();
        ASSERT_EQ(Text(w.txtW), f.W);
        ui::Press(w.cmdExecManip);
        // For a refused W the expected y values are those typed at the start, 1 and 2.
        EXPECT_EQ(Liste(), (Punkte{{300, f.y[0]}, {350, f.y[1]}}));
        if (*f.meldung) {
            ASSERT_EQ(svc.msg.shown.size(), 1u);
            EXPECT_EQ(svc.msg.shown[0].text, f.meldung);
            EXPECT_EQ(svc.msg.shown[0].title, "EINGABE-FEHLER");
            EXPECT_FALSE(XYEdit.XYGeaendert) << "nothing written";
            // The field named in the box has the focus, so the user can correct it at once.
            EXPECT_EQ(w.focusWidget(), w.txtW);
        } else {
            EXPECT_TRUE(svc.msg.shown.empty());
        }
        XYEdit.XYGeaendert = false;
        frmQXYEdit::UnloadDefault();
    }
}

// The input line: x and y pasted with a decimal comma are the point, a field
// that is empty or not wholly a number is named and keeps the keyboard, and no
// row is added.
TEST_F(XYFenster, TheInputLineTakesWholeNumbersAndNamesAFieldThatIsNone) {
    const struct {
        const char *x, *y;
        const char* meldung;  // "" taken
        int feld;
    } faelle[] = {
        {"300,5", "1,5", "", -1},
        {"300,5", "1,5x", "\"1,5x\" im Feld \"y\" ist keine Zahl.", 1},
        {"3OO", "1", "\"3OO\" im Feld \"x\" ist keine Zahl.", 0},
        {"300", "", "Das Feld \"y\" ist leer: es braucht eine Zahl.", 1},
        // A point holds 32-bit values: beyond them is out of range, not a beep.
        {"1e39", "1", "\"1e39\" im Feld \"x\" liegt außerhalb des Zahlenbereichs.", 0},
        {"300", "1e-50", "\"1e-50\" im Feld \"y\" liegt außerhalb des Zahlenbereichs.", 1},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(f.x) + " / " + f.y);
        svc.msg.shown.clear();
        auto& w = Oeffne();
        for (int i : {0, 1}) {
            // A valid 7 goes in first, so that there is a stored value which the pasted text could
            // overwrite.
            Tippe(w.y[i], "7");
            w.y[i]->selectAll();
            QApplication::clipboard()->setText(QString::fromUtf8(i == 0 ? f.x : f.y));
            w.y[i]->paste();
        }
        // A text that is no number writes no value while it stands there.
        if (*f.meldung) {
            // The stored input still has the 7, so the text in the field and the value behind it
            // differ until the field holds a number again.
            EXPECT_EQ(XYEdit.EingabeWert[static_cast<size_t>(f.feld)], 7);
        }
        ui::Press(w.OKinput);
        if (!*f.meldung) {
            EXPECT_TRUE(svc.msg.shown.empty());
            EXPECT_EQ(Liste(), (Punkte{{300.5f, 1.5f}}));
        } else {
            ASSERT_EQ(svc.msg.shown.size(), 1u);
            // 1e-50 is as much out of range as 1e39: it lies below the smallest 32-bit float and
            // would turn into 0 without a word.
            EXPECT_EQ(svc.msg.shown[0].text, f.meldung);
            EXPECT_EQ(svc.msg.shown[0].title, "EINGABE-FEHLER");
            EXPECT_EQ(XYEdit.NXYPunkte, 0) << "no row added";
            EXPECT_EQ(w.focusWidget(), w.y[f.feld]);
            EXPECT_EQ(svc.sound.beeps, 0);
        }
        XYEdit.XYGeaendert = false;
        frmQXYEdit::UnloadDefault();
    }
}

// A cell pasted into while it is edited, and a block pasted into the grid:
// "2,5" is 2.5; a text that is not wholly a number is named with its row and
// column, the cell shows the point's value again, and of a block nothing is
// taken. An empty cell of a block is 0.
TEST_F(XYFenster, ACellOrABlockThatIsNoNumberIsNamedAndNothingIsWritten) {
    auto& w = OeffneMit({{1, 10}, {2, 20}});
    const auto zellePaste = [&](int r, int c, const char* text) {
        // Nothing is typed, but the cell's text is left selected, so the paste replaces it instead
        // of adding to it.
        QLineEdit* e = Editiere(w, r, c, "");
        if (!e) return false;
        QApplication::clipboard()->setText(QString::fromUtf8(text));
        e->paste();
        QTest::keyClick(e, Qt::Key_Return);
        QCoreApplication::processEvents();
        return true;
    };
    ASSERT_TRUE(zellePaste(1, XYSpalteY, "2,5x"));
    ASSERT_EQ(svc.msg.shown.size(), 1u);
    EXPECT_EQ(svc.msg.shown[0].text, "\"2,5x\" im Feld \"Zeile 2, y\" ist keine Zahl.");
    EXPECT_EQ(svc.msg.shown[0].title, "EINGABE-FEHLER");
    // The refusal comes at the end of the edit, so the cell must be set back from the point, which
    // still has 20.
    EXPECT_EQ(XYEdit.XYPunkte[2].y, 20.0f);
    EXPECT_EQ(Zellen(w)[1][XYSpalteY], "20");
    // Beyond the 32-bit range a point holds: named as such (it only beeped).
    svc.msg.shown.clear();
    ASSERT_TRUE(zellePaste(1, XYSpalteY, "1e39"));
    ASSERT_EQ(svc.msg.shown.size(), 1u);
    EXPECT_EQ(svc.msg.shown[0].text, "\"1e39\" im Feld \"Zeile 2, y\" liegt außerhalb des Zahlenbereichs.");
    EXPECT_EQ(XYEdit.XYPunkte[2].y, 20.0f);
    EXPECT_EQ(Zellen(w)[1][XYSpalteY], "20");
    EXPECT_EQ(svc.sound.beeps, 0);
    svc.msg.shown.clear();
    ASSERT_TRUE(zellePaste(1, XYSpalteY, "2,5"));
    EXPECT_TRUE(svc.msg.shown.empty());
    EXPECT_EQ(XYEdit.XYPunkte[2].y, 2.5f);

    // A block from the first x on: its second line holds a letter O.
    w.Grid->WaehleZelle(0, XYSpalteX);
    svc.clipboard.text = "3\t30\r\n4\t4O\r\n";
    ui::Press(w.cmdClipEinfuegen);
    ASSERT_EQ(svc.msg.shown.size(), 1u);
    EXPECT_EQ(svc.msg.shown[0].text, "\"4O\" im Feld \"Zeile 2, y\" ist keine Zahl.");
    // The first line was good, yet its 3 and 30 are not taken either: the block is read through
    // before anything is written.
    EXPECT_EQ(Liste(), (Punkte{{1, 10}, {2, 2.5f}}));
    EXPECT_EQ(Zellen(w)[0], (std::vector<std::string>{"1", "", "1", "10"}));
    // A value beyond the 32-bit range: nothing of the block (it became 0).
    svc.msg.shown.clear();
    w.Grid->WaehleZelle(0, XYSpalteX);
    svc.clipboard.text = "3\t30\r\n-1e39\t40\r\n";
    ui::Press(w.cmdClipEinfuegen);
    ASSERT_EQ(svc.msg.shown.size(), 1u);
    EXPECT_EQ(svc.msg.shown[0].text, "\"-1e39\" im Feld \"Zeile 2, x\" liegt außerhalb des Zahlenbereichs.");
    EXPECT_EQ(Liste(), (Punkte{{1, 10}, {2, 2.5f}}));
    svc.msg.shown.clear();
    w.Grid->WaehleZelle(0, XYSpalteX);
    // Three lines meet two points: the first two are replaced and the third is appended. The empty
    // field after the 4 becomes 0.
    svc.clipboard.text = "3\t30,5\r\n4\t\r\n5\t50";
    ui::Press(w.cmdClipEinfuegen);
    EXPECT_TRUE(svc.msg.shown.empty());
    EXPECT_EQ(Liste(), (Punkte{{3, 30.5f}, {4, 0}, {5, 50}}));
    // Rows copied with a caption in the number column: only x and y are read.
    w.Grid->WaehleZelle(0, 0);
    svc.clipboard.text = "Punkt 1\tja\t6\t60";
    ui::Press(w.cmdClipEinfuegen);
    EXPECT_TRUE(svc.msg.shown.empty());
    EXPECT_EQ(Liste(), (Punkte{{6, 60}, {4, 0}, {5, 50}}));
}

TEST_F(XYFenster, HelpOpensItsTopic) {
    Prog.HilfeDatei = "qirv.chm";
    auto& w = Oeffne();
    ui::Press(w.cmdHelp);
    ASSERT_EQ(svc.help.topics.size(), 1u);
    EXPECT_EQ(svc.help.topics[0].contextId, 10301);
    EXPECT_EQ(svc.help.topics[0].helpFile, "qirv.chm");
}

TEST_F(XYFenster, TheCommentStaysOneLine) {
    auto& w = Oeffne();
    w.txtComment->setFocus();
    QTest::keyClicks(w.txtComment, "ab");
    // Enter adds nothing and leaves the keyboard in the field, so the c follows directly on "ab".
    // A line break would not fit the file, whose first line alone is the comment.
    QTest::keyClick(w.txtComment, Qt::Key_Return);
    QTest::keyClicks(w.txtComment, "c");
    EXPECT_EQ(Text(w.txtComment), "abc");
    EXPECT_EQ(XYEdit.Kommentar, "abc");
}

}  // namespace
}  // namespace qirv
