// The result window of a calculation typed in as a user does, on the screen of
// 1280 x 800 with the window manager: its captions whole and in view.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <string>
#include <vector>

#include "app/ui/beschriftungsraum.h"
#include "calcsetup/ui/frmparinput.h"
#include "core/state.h"
#include "desktop.h"
#include "hauptfenster.h"
#include "statecalc/ui/frmqcalcout.h"

namespace qirv {
namespace {

using ErgebnisAmBildschirm = desktop::MitAktivemHauptfenster;

// Berechnung, "T, rho => p" with water and Peng-Robinson, T = 400 K and
// rho = 0.5455612 kg/m^3 typed, "Berechnen" clicked: the line that compares
// with the vapour pressure of the cubic equation shows its whole text, the
// value included, and nothing covers it. Picture: bildschirmfotos/desktop/ergebnis_t_rho.png.
TEST_F(ErgebnisAmBildschirm, TheComparisonLineOfTRhoToPShowsItsValue) {
    ASSERT_NO_FATAL_FAILURE(TRhoGetippt(false));
    auto& eingabe = frmParinput::Instance();
    QPushButton* berechnen = eingabe.cmdParameter_OK;
    ASSERT_TRUE(desktop::KlickAuf(berechnen, berechnen->mapToGlobal(berechnen->rect().center())));
    ASSERT_TRUE(WARTE_BIS(5000, frmQCalcOut::Loaded() && frmQCalcOut::Instance().isVisible()));
    auto& ergebnis = frmQCalcOut::Instance();
    QLabel* zeile = ergebnis.co1;
    ASSERT_TRUE(WARTE_BIS(5000, zeile->text().startsWith(QStringLiteral("vgl. mit"))))
        << "co1 reads \"" << zeile->text().toStdString() << "\"";
    ASSERT_TRUE(desktop::WarteBisGezeigt(&W()));
    QCoreApplication::processEvents();

    const std::string text = zeile->text().toStdString();
    EXPECT_EQ(text.rfind("vgl. mit Dampfdruck aus CEOS Peng / Robinson: p(LV) = 238", 0), 0u) << text;
    EXPECT_EQ(text.substr(text.size() - 4), " kPa") << text;
    EXPECT_EQ(test::UnlesbareBeschriftungen(ergebnis), std::vector<std::string>{});

    // On the screen: inside the main window's work area and under no other window.
    const std::optional<test::Textraum> raum = test::TextraumVon(zeile);
    ASSERT_TRUE(raum);
    const QRect global(zeile->mapToGlobal(raum->braucht.topLeft()), raum->braucht.size());
    const QWidget* bereich = ergebnis.SubWindow()->mdiArea()->viewport();
    EXPECT_TRUE(QRect(bereich->mapToGlobal(QPoint(0, 0)), bereich->size()).contains(global));
    EXPECT_TRUE(desktop::Verfuegbar(&W()).contains(global));
    for (QWidget* anderes : QApplication::topLevelWidgets()) {
        if (anderes == &W() || !anderes->isVisible() || !desktop::Ueber(anderes, &W())) continue;
        EXPECT_FALSE(desktop::AussenMitRahmen(anderes).intersects(global))
            << anderes->windowTitle().toStdString() << " covers the comparison line";
    }
    EXPECT_TRUE(desktop::Bildschirmfoto("ergebnis_t_rho"));
}

}  // namespace
}  // namespace qirv
