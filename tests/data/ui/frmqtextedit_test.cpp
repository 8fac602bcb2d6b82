/*
 * Checks the text window in its two layouts, one for the synonym list and one for the project
 * status, and how its position is kept between openings. TextFenster.TextEditModus picks the
 * layout while the window loads, so it has to be set before the first Instance() call. On closing,
 * layout 0 stores its place in FensterPos and layout 1 does not; ZeigeTextFenster sets layout 0
 * itself, fills the window and fits its height to the number of lines.
 */
#include "data/ui/frmqtextedit.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>
#include <QTimer>
#include <filesystem>

#include "data/synonyme.h"
#include "platform/forms.h"
#include "session/fensterpos.h"
#include "session/textfenster.h"
#include "support/festeschrift.h"

namespace qirv {
namespace {

class TextFensterTest : public ::testing::Test {
protected:
    // Closing the window writes to the global FensterPos, so the start positions are set again
    // before each test.
    void SetUp() override { SetzeStartPositionen(20505); }
    void TearDown() override {
        frmQTextEdit::UnloadDefault();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

TEST_F(TextFensterTest, TheTwoLayoutsTakeTheirSizeAndStartPosition) {
    struct Fall {
        int modus;
        // Expected text height: the window height less 2400 in layout 0, which gives 3600, and
        // less 1380 in layout 1, which gives 5620.
        int breite, hoehe, links, oben, textHoehe;
    };
    const Fall faelle[] = {
        {0, 5500, 6000, 5260, 60, 6000 - 2400},
        {1, 8500, 7000, 10252 - 4300, 100, 7000 - 1380},
    };
    for (const auto& f : faelle) {
        TextFenster.TextEditModus = f.modus;
        auto& w = frmQTextEdit::Instance();
        EXPECT_EQ(w.Width(), f.breite) << f.modus;
        EXPECT_EQ(w.Height(), f.hoehe) << f.modus;
        EXPECT_EQ(w.Left(), f.links) << f.modus;
        EXPECT_EQ(w.Top(), f.oben) << f.modus;
        EXPECT_EQ(ui::Height(w.txtEditText), f.textHoehe) << f.modus;
        EXPECT_EQ(ui::Width(w.txtEditText), f.breite - 296) << f.modus;
        EXPECT_EQ(ui::Top(w.cmdClose), f.hoehe - 1170) << f.modus;
        EXPECT_EQ(w.txtEditText->palette().color(QPalette::Base), QColor(255, 255, 0xC0)) << f.modus;
        // Tables of the text keep their columns.
        EXPECT_TRUE(test::InZeichenspalten(w.txtEditText->font()));
        EXPECT_TRUE(test::InZeichenspalten(w.txtEditInfo->font()));
        EXPECT_FALSE(w.Visible());
        // The layout is taken at loading, so the window has to go before the next mode can show; w
        // is not valid after this.
        frmQTextEdit::UnloadDefault();
    }
}

TEST_F(TextFensterTest, ALowWindowKeepsHalfAnInchOfText) {
    TextFenster.TextEditModus = 0;
    auto& w = frmQTextEdit::Instance();
    // 2850 less 2400 would leave 450, so the lower limit of 500 applies; at 4500 the rule gives
    // 2100 again.
    w.SetHeight(2850);
    EXPECT_EQ(ui::Height(w.txtEditText), 500);
    w.SetHeight(4500);
    EXPECT_EQ(ui::Height(w.txtEditText), 2100);
}

TEST_F(TextFensterTest, OnlyTheSynonymLayoutRemembersItsPosition) {
    TextFenster.TextEditModus = 1;
    frmQTextEdit::Instance().Move(3000, 3000);
    ui::Press(frmQTextEdit::Instance().cmdClose);
    EXPECT_FALSE(platform::IsFormLoaded("frmQTextEdit"));
    // Neither stored position has moved: layout 1 leaves its own at the start and does not write
    // into that of layout 0.
    EXPECT_EQ(FensterPos.PosTextEdit.Left, 5260);
    EXPECT_EQ(FensterPos.PosTextEdit2.Left, 10252 - 4300);
    EXPECT_EQ(FensterPos.PosTextEdit2.Top, 100);
    EXPECT_EQ(frmQTextEdit::Instance().Left(), 10252 - 4300) << "the next status opens at the start";
    frmQTextEdit::UnloadDefault();

    TextFenster.TextEditModus = 0;
    frmQTextEdit::Instance().Move(1500, 2250);
    frmQTextEdit::Instance().Show();
    QTest::keyClick(&frmQTextEdit::Instance(), Qt::Key_Escape);
    EXPECT_FALSE(platform::IsFormLoaded("frmQTextEdit"));
    EXPECT_EQ(FensterPos.PosTextEdit.Left, 1500);
    EXPECT_EQ(FensterPos.PosTextEdit.Top, 2250);
}

// The synonym list closes a previous window first, so each opening gets a
// fresh one whose load handler clears the information text.
TEST_F(TextFensterTest, TheSynonymListOpensAFreshWindowEachTime) {
    TextFenster.TextEditModus = 1;  // left by a project status before
    ZeigeTextFenster(SynonymListeInhalt("Wasser;Water", "WASSER\r\nH2O\r\nDIHYDROGENOXID"));
    auto& w = frmQTextEdit::Instance();
    EXPECT_EQ(TextFenster.TextEditModus, 0);
    EXPECT_EQ(w.Caption().toStdString(), "  Synonym-Liste");
    EXPECT_EQ(w.txtEditInfo->toPlainText().toStdString(), "Wasser;Water");
    // Each "\r\n" counts as one line break, so three names give three blocks; the heights below
    // are reckoned from that count at 240 a line.
    EXPECT_EQ(w.txtEditText->document()->blockCount(), 3);
    EXPECT_EQ(ui::Top(w.txtEditText), 1040);
    EXPECT_EQ(ui::Height(w.txtEditText), 3 * 240);
    EXPECT_EQ(w.Height(), 3 * 240 + 2400);
    EXPECT_TRUE(w.Visible());
    EXPECT_FALSE(w.isModal());
    // Writes a picture beside the program directory, so the test also fails where that place
    // cannot be written to.
    const auto bild = std::filesystem::path(QIRV_PROGRAM_DIR).parent_path() / "frmQTextEdit_Synonyme.png";
    ASSERT_TRUE(w.grab().save(QString::fromStdString(bild.string())));

    w.Move(1500, 1500);
    ZeigeTextFenster(SynonymListeInhalt("", "H2O\r\nWASSER"));
    auto& neu = frmQTextEdit::Instance();
    EXPECT_TRUE(neu.txtEditInfo->toPlainText().isEmpty()) << "a fresh window, no names given";
    EXPECT_EQ(FensterPos.PosTextEdit.Left, 1500) << "the first window stored its position";
    EXPECT_EQ(neu.Left(), 1500);
    // 480 twips for two lines, but a window below 2900 keeps 500 of text.
    EXPECT_EQ(neu.Height(), 2 * 240 + 2400);
    EXPECT_EQ(ui::Height(neu.txtEditText), 500);
    // Long lists stop at 9500 twips.
    std::string lang;
    // Sixty lines at 240 would need at least 14400, well above the limit.
    for (int i = 0; i < 60; ++i) lang += "SYNONYM" + std::to_string(i) + "\r\n";
    ZeigeTextFenster(SynonymListeInhalt("x", lang));
    EXPECT_EQ(ui::Height(frmQTextEdit::Instance().txtEditText), 9500);
}

TEST_F(TextFensterTest, TheProjectStatusIsShownModalUntilClosed) {
    TextFenster.TextEditModus = 1;
    bool modal = false;
    // Queued before ShowModal, which blocks until the window closes: the timer fires inside its
    // event loop, notes the modal state while it holds and presses the button that lets the test
    // go on. Without it the test would hang.
    QTimer::singleShot(0, [&] {
        modal = frmQTextEdit::Instance().isModal();
        QTest::mouseClick(frmQTextEdit::Instance().cmdClose, Qt::LeftButton);
    });
    auto& w = frmQTextEdit::Instance();
    w.txtEditInfo->hide();
    w.SetCaption(" Info Projekt-Status ");
    w.ShowModal();
    EXPECT_TRUE(modal);
    EXPECT_FALSE(platform::IsFormLoaded("frmQTextEdit"));
}

}  // namespace
}  // namespace qirv
