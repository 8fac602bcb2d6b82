// What a window shows stays whole on the screen of 1280 x 800 with the window
// manager: the 2D window that the substance editor's curve buttons open shows
// its whole menu bar and status line and leaves the editor's buttons free; the
// curve-parameter box leaves the 2D window's status line and chart texts free.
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
#include "curves/ui/frmtpvsinputbox.h"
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

// The p-v diagram from the 2D menu: the curve-parameter box, which stays on
// top, opens where it covers none of the 2D window's texts, the status line
// and the first x number among them. Picture: bildschirmfotos/desktop/parameterbox_texte.png.
TEST_F(Fensterteile, TheCurveParameterBoxLeavesTheDiagramsStatusLineAndTextsFree) {
    test::Zeigeorte<frmTpVSInputBox> gezeigt;
    ASSERT_TRUE(desktop::MenuePfad(&W(), {W().Menu("mnu2D"), W().Menu("mnuGraf(1)"), W().Menu("mnuGraf_sub_cut(1)")}));
    ASSERT_TRUE(QTest::qWaitFor([] { return frmTpVSInputBox::Loaded() && frmTpVSInputBox::Instance().Visible(); }, 5000));
    auto& box = frmTpVSInputBox::Instance();
    ASSERT_TRUE(desktop::WarteAufRahmen(&box));
    ASSERT_TRUE(desktop::WarteBisImFreien(&box));
    auto& g = frmQGraph2D::Instance();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&g));
    QCoreApplication::processEvents();
    const QRect aussen = desktop::AussenMitRahmen(&box);
    const std::vector<test::Fensterteil> texte = test::Diagrammtexte(g);
    ASSERT_GT(texte.size(), 10u);
    for (const test::Fensterteil& t : texte)
        EXPECT_FALSE(aussen.intersects(t.lage))
            << "the box " << RechteckText(aussen) << " covers the diagram's " << t.name << " at " << RechteckText(t.lage);
    // It was shown once, already at that place: from a first showing at its
    // start place the window manager's late answer could put it back there.
    ASSERT_EQ(gezeigt.orte.size(), 1u);
    for (const test::Fensterteil& t : texte)
        EXPECT_FALSE(gezeigt.orte.front().intersects(t.lage))
            << "the box was first shown at " << RechteckText(gezeigt.orte.front()) << " over the diagram's " << t.name;
    EXPECT_TRUE(desktop::Bildschirmfoto("parameterbox_texte"));
}

}  // namespace
}  // namespace qirv
