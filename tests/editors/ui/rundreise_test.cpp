// Both point editors end to end, as a user goes: points pasted from the
// clipboard count as changed, closing asks the save question, Yes saves, and
// the file loaded again gives back every value pasted.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <string>
#include <vector>

#include "data/baq.h"
#include "data/fixture.h"
#include "editors/ui/frmqxyedit.h"
#include "editors/xyedit.h"
#include "support/test_env.h"
#include "tprhofenster.h"

namespace qirv {
namespace {

using test::SetzePunkte;

// Drives the two point editors through their windows and compares the points held in the global
// Daten and XYEdit before and after a trip through a file. Each test pastes tab-separated text
// into the grid, copies the resulting points, presses Escape, lets the save question and the file
// dialog take their queued answers from svc, then opens a fresh editor and loads the file. An
// answer must be queued before the key or button that asks for it. TearDown clears the XY change
// flag before that editor is unloaded, so points left changed by a failed test do not reach the
// unload.
class Rundreise : public test::TpRhoFenster {
protected:
    void SetUp() override {
        TpRhoFenster::SetUp();
        test::LadeTestbank(dir / "t.Q07", test::Testbank());
        Bank.StoffIndex = 1;  // Wasser
    }
    void TearDown() override {
        XYEdit.XYGeaendert = false;
        frmQXYEdit::UnloadDefault();
        TpRhoFenster::TearDown();
    }
    void Waehle(const std::string& name) { svc.fileDialog.answers.push_back({false, (dir / name).string(), 1}); }
    // Ctrl+V with the cursor in the first value cell of the first row.
    static void FuegeEin(ui::DatenGrid* grid) {
        grid->setFocus();
        grid->WaehleZelle(0, 2);
        QTest::keyClick(grid, Qt::Key_V, Qt::ControlModifier);
    }
    // The six values a data file keeps for a point, widened to double so that two points compare
    // exactly. Inaktiv is left out because the file does not carry it.
    static std::vector<double> Werte(const Messpunkt& p) { return {p.T, p.p, p.rhoV, p.rhoL, p.dhLV, p.cp}; }

    test::TempDir dir;
};

TEST_F(Rundreise, TpRhoPointsPastedSavedAtTheQuestionAndLoadedAgain) {
    SetzePunkte({});
    auto& w = Oeffne();
    ui::SetText(w.txtComment, QStringLiteral("Messreihe Juni"));
    // The lines mix what a paste has to read: 15 significant digits, a decimal comma beside
    // decimal points, whole numbers and an exponent.
    svc.clipboard.text = "300.123456789012\t101.325\t1.5\t998.2\t40657.5\t75.97\r\n"
                         "310,5\t6.25\t0.0371\t991\t40200\t76.1\r\n"
                         "647.096\t22064\t322\t322\t0\t1E+20\r\n";
    FuegeEin(w.Grid);
    ASSERT_EQ(Daten.AnzahlDatensaetze, 3);
    // A copy, since the list is emptied and refilled below. The points are elements 1 to 3.
    const std::vector<Messpunkt> eingefuegt = Daten.Datenpunkt;
    EXPECT_TRUE(Daten.TpRhoGeaendert);

    // Esc: the question, Yes, the save dialog; the window closes.
    svc.msg.answers = {platform::vbYes};
    Waehle("juni.BAQ");
    QTest::keyClick(w.y[0], Qt::Key_Escape);
    ASSERT_EQ(svc.msg.shown.size(), 1u);
    EXPECT_EQ(svc.msg.shown[0].text, "Die Daten wurden nach Änderung noch nicht gespeichert.\n\njetzt in *.BAQ speichern?");
    EXPECT_FALSE(frmTpRhoEdit::Loaded());
    EXPECT_FALSE(Daten.TpRhoGeaendert);
    // Runs pending deleteLater calls now, as no event loop runs between the two windows; w must
    // not be used after this.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // A new list, then the file loaded into it.
    SetzePunkte({});
    // The comment outlives the window, so it is cleared to prove that the text found later comes
    // from the file.
    BAQ.BAQKommentar.clear();
    auto& neu = Oeffne();
    Waehle("juni.BAQ");
    ui::Press(neu.cmdBatchLoad);
    ASSERT_EQ(Daten.AnzahlDatensaetze, 3);
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(Werte(Daten.Datenpunkt[static_cast<size_t>(i)]), Werte(eingefuegt[static_cast<size_t>(i)])) << i;
    EXPECT_EQ(Daten.Datenpunkt[1].T, 300.123456789012);
    EXPECT_EQ(Daten.Datenpunkt[2].T, 310.5);
    EXPECT_EQ(Text(neu.txtComment), "Messreihe Juni");
    EXPECT_FALSE(Daten.TpRhoGeaendert);
}

TEST_F(Rundreise, XYPointsPastedSavedAtTheQuestionAndLoadedAgain) {
    auto& w = frmQXYEdit::Instance();
    w.Show();
    QCoreApplication::processEvents();
    ui::SetText(w.txtComment, QStringLiteral("Kalibrierung"));
    svc.clipboard.text = "1.5\t2.5\r\n-273.15\t0,001\r\n1E-05\t123456.7\r\n0\t-1\r\n";
    FuegeEin(w.Grid);
    ASSERT_EQ(XYEdit.NXYPunkte, 4);
    // Points count from 1: the four are elements 1 to 4, hence the end at begin + 5.
    const std::vector<XYPunkt> eingefuegt(XYEdit.XYPunkte.begin() + 1, XYEdit.XYPunkte.begin() + 5);
    EXPECT_TRUE(XYEdit.XYGeaendert);

    svc.msg.answers = {platform::vbYes};
    Waehle("kal.XY");
    QTest::keyClick(w.y[0], Qt::Key_Escape);
    ASSERT_EQ(svc.msg.shown.size(), 1u);
    EXPECT_EQ(svc.msg.shown[0].text, "Die Daten wurden noch nicht gespeichert.\n\nJetzt speichern?");
    EXPECT_FALSE(w.Visible());
    EXPECT_FALSE(XYEdit.XYGeaendert);

    // The editor anew (empty), then the file loaded.
    ASSERT_TRUE(frmQXYEdit::UnloadDefault());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    auto& neu = frmQXYEdit::Instance();
    neu.Show();
    // Starting from none, the four points counted later can come only from the file.
    ASSERT_EQ(XYEdit.NXYPunkte, 0);
    Waehle("kal.XY");
    ui::Press(neu.cmdLoad);
    ASSERT_EQ(XYEdit.NXYPunkte, 4);
    EXPECT_EQ(std::vector<XYPunkt>(XYEdit.XYPunkte.begin() + 1, XYEdit.XYPunkte.begin() + 5), eingefuegt);
    // This copy counts from 0, so [1] is the second pasted line; "0,001" was read as 0.001.
    EXPECT_EQ(eingefuegt[1], (XYPunkt{-273.15f, 0.001f}));
    EXPECT_EQ(eingefuegt[3], (XYPunkt{0, -1})) << "a last point of sum zero is a point";
    EXPECT_EQ(neu.txtComment->text().toStdString(), "Kalibrierung");
    EXPECT_FALSE(XYEdit.XYGeaendert);
}

}  // namespace
}  // namespace qirv
