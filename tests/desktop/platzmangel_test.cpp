// The windows on a desktop smaller than their design: 1024 x 768 pixels, or
// 1280 x 800 with a font of 120 dpi (QT_FONT_DPI, all 25 % larger). Each
// window, opened as a user opens it, lies inside the screen's free area (a
// child window inside the MDI area), and each of its buttons lies whole on the
// screen, or the window's own scrolling brings it there, as Tab or the scroll
// bar does. CTest runs these, with every other desktop test, at both settings
// (DesktopPlatz1024x768, DesktopPlatz120dpi); on a large desktop they hold as well.
// Pictures: bildschirmfotos/desktop/[<width>x<height>_<dpi>dpi/]platz_<window>_<width>x<height>_<dpi>.png.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QTest>
#include <string>

#include "app/ui/frmqoptions.h"
#include "calcsetup/ui/frmqmodell.h"
#include "dbeditor/ui/frmqbankedit.h"
#include "desktop.h"
#include "diagram2d/ui/frmqgraph2d.h"
#include "editors/ui/frmtprhoedit.h"
#include "fitting/ui/frmqfitting.h"
#include "hauptfenster.h"
#include "platform/ui/forms.h"
#include "support/fensterteile.h"
#include "support/messpunkte.h"

namespace qirv {
namespace {

using test::RechteckText;

class Platzmangel : public desktop::MitAktivemHauptfenster {
protected:
    void TearDown() override {
        platform::UnloadForm("frmQFitting");
        MitAktivemHauptfenster::TearDown();
    }

    // The picture's name with the desktop's size and font resolution.
    static std::string Bild(const std::string& fenster) { return "platz_" + fenster + "_" + desktop::Bildschirmart(); }

    // `f` where the user sees it: a free window framed in the free area, a
    // child window in the MDI area.
    static std::string Lage(ui::Form& f) {
        if (const QMdiSubWindow* sub = f.SubWindow()) {
            const QRect bereich(QPoint(0, 0), sub->mdiArea()->viewport()->size());
            if (bereich.contains(sub->geometry())) return "";
            return "child window at " + RechteckText(sub->geometry()) + " in an MDI area of " + RechteckText(bereich) + "; ";
        }
        if (!desktop::WarteAufRahmen(&f)) return "never framed; ";
        if (desktop::WarteBisImFreien(&f)) return "";
        return "window with frame at " + RechteckText(desktop::AussenMitRahmen(&f)) + " on a free area of " +
               RechteckText(desktop::Verfuegbar(&f)) + "; ";
    }

    // The buttons of `f` that the user cannot reach: each shown button is
    // brought into view by the scroll areas it lies in, then must lie whole on
    // the screen's free area, within its window and, for a child window, within
    // the MDI area.
    static std::string Unerreichbar(ui::Form& f) {
        std::string fehlt;
        const QRect frei = desktop::Verfuegbar(&f);
        for (QAbstractButton* b : f.findChildren<QAbstractButton*>()) {
            if (!b->isVisible()) continue;
            for (QWidget* p = b->parentWidget(); p && p != f.Frame()->parentWidget(); p = p->parentWidget())
                if (auto* rolle = qobject_cast<QScrollArea*>(p)) rolle->ensureWidgetVisible(b, 1, 1);
            QCoreApplication::processEvents();
            const QRect ganz(b->mapToGlobal(QPoint(0, 0)), b->size());
            const QRect sichtbar = test::AmSchirm(b) & frei;
            if (sichtbar != ganz)
                fehlt += "\"" + b->text().replace(QLatin1Char('\n'), QLatin1Char(' ')).toStdString() + "\" at " +
                         RechteckText(ganz) + " shows " + (sichtbar.isEmpty() ? "nothing" : RechteckText(sichtbar)) +
                         "; ";
        }
        return fehlt;
    }

    // Looks at `f` as a user does: where it lies, what of it can be reached, a picture.
    static void Pruefe(ui::Form& f, const std::string& bild) {
        SCOPED_TRACE(bild);
        ASSERT_TRUE(f.Visible());
        ASSERT_TRUE(desktop::WarteBisGezeigt(f.window()));
        QCoreApplication::processEvents();
        const QSize g = f.Frame()->size();
        EXPECT_EQ(Lage(f), "") << f.Caption().toStdString() << " of " << g.width() << "x" << g.height();
        EXPECT_TRUE(desktop::Bildschirmfoto(Bild(bild)));
        EXPECT_EQ(Unerreichbar(f), "") << f.Caption().toStdString() << " of " << g.width() << "x" << g.height()
                                       << " on a free area of " << RechteckText(desktop::Verfuegbar(&f));
        // Scrolled to its last button.
        if (f.Rollbereich()) {
            EXPECT_TRUE(desktop::Bildschirmfoto(Bild(bild + "_gerollt")));
        }
    }

    // A click on the button `knopf` of a child window's title bar, through
    // the X server, where the window is maximized or not as `maximiert` says;
    // true once it is maximized or not as `danach` says. (The button, not a
    // double click on the title: the two presses of a double click reach the
    // window as one only while nothing comes between them.)
    static bool TitelKnopf(ui::Form& f, QStyle::SubControl knopf, bool maximiert, bool danach) {
        QMdiSubWindow* sub = f.SubWindow();
        if (!sub || sub->isMaximized() != maximiert) {
            ADD_FAILURE() << f.Caption().toStdString() << (maximiert ? " is not maximized" : " is maximized");
            return false;
        }
        if (!desktop::KlickAufTitelknopf(sub, knopf)) return false;
        if (WARTE_BIS(5000, sub->isMaximized() == danach)) return true;
        ADD_FAILURE() << f.Caption().toStdString() << (danach ? " was not maximized" : " was not restored");
        return false;
    }

    // The maximize button of a child window's title bar clicked.
    static bool Maximiere(ui::Form& f) { return TitelKnopf(f, QStyle::SC_TitleBarMaxButton, false, true); }

    // The restore button of a maximized child window's title bar clicked.
    static bool StelleWiederHer(ui::Form& f) { return TitelKnopf(f, QStyle::SC_TitleBarNormalButton, true, false); }

    // The data menu's item, clicked with the mouse.
    void Daten(const char* punkt) {
        ASSERT_TRUE(desktop::MenuePfad(&W(), {W().Menu("mnuData"), W().Menu(punkt)})) << punkt;
    }
};

TEST_F(Platzmangel, TheOptions) {
    bool geprueft = false;
    const int gesehen = desktop::MitModalenDialogen(
        [&] {
            const QMenuBar* leiste = W().findChild<QMenuBar*>();
            ASSERT_NE(leiste, nullptr);
            ASSERT_TRUE(desktop::KlickAuf(leiste, leiste->mapToGlobal(leiste->actionGeometry(W().Menu("mnuOptions")).center())));
            ASSERT_TRUE(WARTE_BIS(10000, geprueft));
        },
        {[&](QWidget& d) {
            geprueft = true;
            ASSERT_EQ(&d, &frmQOptions::Instance());
            Pruefe(frmQOptions::Instance(), "optionen");
            frmQOptions::Instance().Unload();
        }});
    EXPECT_EQ(gesehen, 1);
}

// The substance editor as it opens, then maximized.
TEST_F(Platzmangel, TheSubstanceEditorAlsoMaximized) {
    Daten("mnuData_EditDatenbank");
    ASSERT_TRUE(WARTE_BIS(5000, frmQBankEdit::Loaded() && frmQBankEdit::Instance().Visible()));
    auto& e = frmQBankEdit::Instance();
    Pruefe(e, "stoffeditor");
    ASSERT_TRUE(Maximiere(e));
    Pruefe(e, "stoffeditor_maximiert");
}

// The T-p-rho editor opened while the model window is maximized: it opens
// maximized as well; restored, it stands in the MDI area as a child window
// opened there does.
TEST_F(Platzmangel, TheTpRhoEditorBesideAMaximizedWindowAndRestored) {
    test::SetzePunkte({test::Punkt(373.15, 101.325, 0.5977f, 958.35f, 40657, 75.97f),
                       test::Punkt(423.15, 476.16, 2.548f, 917.01f, 38154, 78.43f)});
    W().SetEnabled("mnuData_BatchEdit", true);
    ASSERT_TRUE(frmQModell::Loaded());
    ASSERT_TRUE(Maximiere(frmQModell::Instance()));
    Daten("mnuData_BatchEdit");
    ASSERT_TRUE(WARTE_BIS(5000, frmTpRhoEdit::Loaded() && frmTpRhoEdit::Instance().Visible()));
    auto& e = frmTpRhoEdit::Instance();
    Pruefe(e, "tprhoeditor");
    ASSERT_TRUE(StelleWiederHer(e));
    Pruefe(e, "tprhoeditor_wiederhergestellt");
}

// A new p-v diagram from the 2D menu: its texts as well as its buttons.
TEST_F(Platzmangel, ANewDiagram) {
    ASSERT_TRUE(desktop::MenuePfad(&W(), {W().Menu("mnu2D"), W().Menu("mnuGraf(1)"), W().Menu("mnuGraf_sub_cut(1)")}));
    ASSERT_TRUE(WARTE_BIS(5000, frmQGraph2D::Loaded() && frmQGraph2D::Instance().Visible()));
    auto& g = frmQGraph2D::Instance();
    Pruefe(g, "diagramm");
    const QRect frei = desktop::Verfuegbar(&g);
    const QWidget* sicht = g.SubWindow()->mdiArea()->viewport();
    const QRect bereich = QRect(sicht->mapToGlobal(QPoint(0, 0)), sicht->size()) & test::AmSchirm(&g) & frei;
    for (const QRect& r : g.Lesestellen()) {
        const QRect stelle(g.mapToGlobal(r.topLeft()), r.size());
        EXPECT_TRUE(bereich.contains(stelle)) << "text at " << RechteckText(stelle) << " outside the diagram's view of "
                                              << RechteckText(bereich);
    }
}

TEST_F(Platzmangel, TheFittingWindow) {
    test::SetzePunkte({test::Punkt(373.15, 101.325, 0.5977f, 958.35f, 40657, 75.97f),
                       test::Punkt(423.15, 476.16, 2.548f, 917.01f, 38154, 78.43f)});
    Daten("mnuData_Fitting");
    ASSERT_TRUE(WARTE_BIS(5000, frmQFitting::Loaded() && frmQFitting::Instance().Visible()));
    Pruefe(frmQFitting::Instance(), "fitting");
}

}  // namespace
}  // namespace qirv
