// The rules of the window system as a user meets them after a start with the
// sample project: the main window and every free window open wholly on the
// free part of the desktop, free windows stay in front of the main window (a
// window manager keeps a dialog or tool window over the window it is transient
// for, a plain top-level window it does not) except the 3D window, which
// stands beside it, and "Fenster..." lists every open window and brings the
// chosen one to the front. Run on the 1600 x 1000 desktop
// of the tests and on 1280 x 800 (CTest Bildschirm1280x800).
#include <gtest/gtest.h>

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QStatusBar>
#include <QTest>
#include <QWindow>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "beispielstart.h"
#include "calcsetup/ui/frmparinput.h"
#include "curves/ui/frmtpvsinputbox.h"
#include "diagram2d/ui/frmqgraph2d.h"
#include "diagram3d/ui/frmgraph3d.h"
#include "editors/ui/frmqxyedit.h"
#include "editors/ui/frmtprhoedit.h"
#include "support/messpunkte.h"

namespace qirv {
namespace {

using Fensterregeln = test::MitBeispielprojekt;

bool VorDemHauptfenster(const QWidget& f) {
    const Qt::WindowType typ = f.windowType();
    return f.windowHandle() && f.windowHandle()->transientParent() == mdiQIRV::Instance().windowHandle() &&
           (typ == Qt::Dialog || typ == Qt::Tool);
}

bool GanzAufDemBildschirm(const QWidget& f) { return ui::Arbeitsflaeche(&f).contains(ui::AussenRechteck(&f)); }

TEST_F(Fensterregeln, TheMainWindowOpensWhollyOnTheScreenWithItsStatusBar) {
    EXPECT_TRUE(GanzAufDemBildschirm(W()));
    const QRect leiste(W().StatusBar1->mapToGlobal(QPoint(0, 0)), W().StatusBar1->size());
    EXPECT_TRUE(ui::Arbeitsflaeche(&W()).contains(leiste));
}

TEST_F(Fensterregeln, TheInputBoxStaysInFrontOfTheMainWindowThe3DWindowBesideItAndBothAreListed) {
    // A direct calculation: "Berechnen" brings the result window and with it
    // the main window forward; the input box stays in front of it.
    W().RufeAuf("mnuCalc(0)");
    ASSERT_TRUE(frmParinput::Loaded());
    auto& e = frmParinput::Instance();
    ASSERT_TRUE(e.Visible());
    EXPECT_TRUE(GanzAufDemBildschirm(e));
    ui::SetText(e.par[0], QStringLiteral("400"));
    ui::SetText(e.par[2], QStringLiteral("1"));
    ui::Press(e.cmdParameter_OK);
    EXPECT_TRUE(e.Visible());
    EXPECT_TRUE(VorDemHauptfenster(e));

    svc.msg.answers.push_back(platform::vbYes);  // the real behaviour
    W().Menu("mnu3DSub(0)")->trigger();
    ASSERT_TRUE(frmGraph3D::Loaded());
    auto& g = frmGraph3D::Instance();
    ASSERT_TRUE(g.Visible());
    // A window of its own: the main window comes in front of it when the
    // user works there.
    EXPECT_FALSE(VorDemHauptfenster(g));
    EXPECT_EQ(g.windowType(), Qt::Window);
    EXPECT_TRUE(GanzAufDemBildschirm(g));

    QMenu* liste = W().Menu("mnuWindow")->menu();
    ASSERT_NE(liste, nullptr);
    emit liste->aboutToShow();
    auto eintrag = [&](const QString& titel) -> QAction* {
        for (QAction* a : liste->actions())
            if (a->text() == titel) return a;
        return nullptr;
    };
    for (ui::Form* f : std::initializer_list<ui::Form*>{&e, &g}) {
        QAction* a = eintrag(f->Caption());
        ASSERT_NE(a, nullptr) << f->Caption().toStdString();
        a->trigger();
        // (A dialog counts as active already while its main window is.)
        EXPECT_TRUE(QTest::qWaitFor([f] { return QApplication::activeWindow() == f; })) << f->Caption().toStdString();
    }
    EXPECT_NE(eintrag(QStringLiteral("Hauptfenster")), nullptr) << "the child windows stay listed";
}

// A child window's band from the top of its title bar down to the bottom of
// `zeilen` (its tool row, its input row), as far as the MDI area shows it.
QRect ObererStreifen(const ui::Form& f, std::initializer_list<const QWidget*> zeilen) {
    const QMdiSubWindow* sub = f.SubWindow();
    const QRect rahmen(sub->mapToGlobal(QPoint(0, 0)), sub->size());
    int unten = rahmen.top();
    for (const QWidget* z : zeilen) unten = std::max(unten, z->mapToGlobal(QPoint(0, z->height())).y());
    const QWidget* sicht = sub->mdiArea()->viewport();
    return QRect(rahmen.left(), rahmen.top(), rahmen.width(), unten - rahmen.top()) &
           QRect(sicht->mapToGlobal(QPoint(0, 0)), sicht->size());
}

// The curve-parameter box, which stays on top, opens off the 2D window's title
// and tool row (Zoom, Reset, the parameter field) and, with a data editor open
// over the diagram, off that editor's title and input row as well.
TEST_F(Fensterregeln, TheCurveParameterBoxLeavesTheToolRowAndTheDataEditorsInputRowFree) {
    test::SetzePunkte({test::Punkt(373.15, 101.325, 0.5977f, 958.35f, 40657, 75.97f)});
    for (const char* m : {"mnu2D", "mnuGraf(1)"}) emit W().Untermenue(m)->aboutToShow();
    W().Menu("mnuGraf_sub_cut(1)")->trigger();
    ASSERT_TRUE(frmQGraph2D::Loaded());
    auto& g = frmQGraph2D::Instance();
    const auto werkzeugzeile = [&g] { return ObererStreifen(g, {g.cmdZoom, g.cmdZoomReset, g.cmdZInput}); };
    ASSERT_TRUE(frmTpVSInputBox::Loaded());
    ASSERT_TRUE(frmTpVSInputBox::Instance().Visible());
    const QRect box = ui::AussenRechteck(&frmTpVSInputBox::Instance());
    EXPECT_FALSE(box.intersects(werkzeugzeile()));
    EXPECT_TRUE(GanzAufDemBildschirm(frmTpVSInputBox::Instance()));

    struct Editor {
        const char* menue;
        std::function<ui::Form&()> fenster;
        std::function<const QWidget*()> eingabezeile;
    } editoren[] = {
        {"mnuData_EditXY", [] () -> ui::Form& { return frmQXYEdit::Instance(); },
         [] { return frmQXYEdit::Instance().R1; }},
        {"mnuData_BatchEdit", [] () -> ui::Form& { return frmTpRhoEdit::Instance(); },
         [] { return frmTpRhoEdit::Instance().R1; }},
    };
    for (const Editor& e : editoren) {
        SCOPED_TRACE(e.menue);
        frmTpVSInputBox::UnloadDefault();
        W().RufeAuf(e.menue);
        ui::Form& editor = e.fenster();
        ASSERT_TRUE(editor.Visible());
        ui::Press(g.cmdZInput);
        ASSERT_TRUE(frmTpVSInputBox::Loaded());
        auto& b = frmTpVSInputBox::Instance();
        ASSERT_TRUE(b.Visible());
        QCoreApplication::processEvents();
        const QRect aussen = ui::AussenRechteck(&b);
        EXPECT_FALSE(aussen.intersects(werkzeugzeile()));
        EXPECT_FALSE(aussen.intersects(ObererStreifen(editor, {e.eingabezeile()})));
        EXPECT_TRUE(GanzAufDemBildschirm(b));
        editor.Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

}  // namespace
}  // namespace qirv
