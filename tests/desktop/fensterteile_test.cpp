// What a window shows stays whole on the screen of 1280 x 800 with the window
// manager: the 2D window that the substance editor's curve buttons open shows
// its whole menu bar and status line and leaves the editor's buttons free.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QTabWidget>
#include <QTest>
#include <string>
#include <vector>

#include "core/state.h"
#include "dbeditor/ui/frmqbankedit.h"
#include "desktop.h"
#include "diagram2d/graph2d.h"
#include "diagram2d/ui/frmqgraph2d.h"
#include "hauptfenster.h"
#include "session/fensterpos.h"
#include "support/fensterteile.h"

namespace qirv {
namespace {

using Fensterteile = desktop::MitAktivemHauptfenster;
using test::RechteckText;

// Each curve button of the editor, clicked through the X server on its tab
// page with no diagram open: the diagram window opens with its menu bar whole
// (no "»"), its status line whole and in view, in front of the editor and off
// the editor's title bar, tab bar and buttons, the right button column among
// them. Pictures: bildschirmfotos/desktop/stoffeditor_kurve_<button>.png.
TEST_F(Fensterteile, TheEditorsCurveButtonsOpenTheDiagramWholeAndOffTheEditorsButtons) {
    W().RufeAuf("mnuData_EditDatenbank");
    ASSERT_TRUE(frmQBankEdit::Loaded());
    auto& e = frmQBankEdit::Instance();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&e));
    const platform::TwipsRect start = FensterPos.PosGraph2DDaten;
    const struct {
        const char* name;
        int seite;
    } faelle[] = {{"RhoL", 3}, {"RhoS", 3}, {"pLV", 1}, {"cpIdGas", 2}, {"HLV", 4}, {"cpL", 5}, {"cpS", 5}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        frmQGraph2D::UnloadDefault();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        FensterPos.PosGraph2DDaten = start;
        e.SSTab1->setCurrentIndex(f.seite);
        auto* knopf = e.findChild<QPushButton*>(QStringLiteral("cmdDraw") + QString::fromLatin1(f.name));
        ASSERT_NE(knopf, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([knopf] { return knopf->isVisible(); }, 5000));
        desktop::Klick(knopf->mapToGlobal(knopf->rect().center()));
        ASSERT_TRUE(QTest::qWaitFor(
            [] { return frmQGraph2D::Loaded() && frmQGraph2D::Instance().Visible() && Graph2D.AnzahlKurven == 1; },
            5000))
            << "no curve drawn";
        auto& g = frmQGraph2D::Instance();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&g));
        QCoreApplication::processEvents();

        const QMdiSubWindow* fenster = g.SubWindow();
        const QWidget* sicht = fenster->mdiArea()->viewport();
        const QRect bereich(sicht->mapToGlobal(QPoint(0, 0)), sicht->size());
        const QRect lage(fenster->mapToGlobal(QPoint(0, 0)), fenster->size());
        EXPECT_TRUE(bereich.contains(lage)) << "diagram " << RechteckText(lage) << " in an MDI area of "
                                            << RechteckText(bereich);
        EXPECT_EQ(fenster->mdiArea()->subWindowList(QMdiArea::StackingOrder).last(), fenster)
            << "the diagram stands behind another child window";
        const QMenuBar* leiste = g.findChild<QMenuBar*>();
        ASSERT_NE(leiste, nullptr);
        EXPECT_EQ(test::MenueleisteGefaltet(*leiste), "");
        const auto* status = g.findChild<QLabel*>("StatusBar2_Panel1");
        ASSERT_NE(status, nullptr);
        EXPECT_TRUE(test::TextGanz(*status)) << "status line \"" << status->text().toStdString() << "\" cut at a width of "
                                             << status->contentsRect().width();
        EXPECT_EQ(test::AmSchirm(g.StatusBar2).size(), g.StatusBar2->size()) << "status line partly out of view";
        EXPECT_TRUE(bereich.contains(test::AmSchirm(g.StatusBar2)));
        for (const test::Fensterteil& t : test::Bedienteile(e))
            EXPECT_FALSE(lage.intersects(t.lage))
                << "the diagram " << RechteckText(lage) << " covers the editor's " << t.name << " at "
                << RechteckText(t.lage);
        EXPECT_TRUE(desktop::Bildschirmfoto(std::string("stoffeditor_kurve_") + f.name));
    }
}

}  // namespace
}  // namespace qirv
