// The 3D window beside the main window: the main window with a child window
// the user opens or clicks comes in front of it, and "Haupmenü" brings the
// main window forward while the 3D window stays open. Once a window shown over
// the main window closes, the 3D window comes back where it stood in front;
// "Fenster..." brings back a minimized window. Input through the X server, the
// order and what covers what read from it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStatusBar>
#include <QStyleOptionTitleBar>
#include <QTest>
#include <QToolBar>
#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "calcsetup/ui/frmcalcin.h"
#include "calcsetup/ui/frmqmodell.h"
#include "calcsetup/ui/frmparinput.h"
#include "calcsetup/ui/frmreferenz.h"
#include "core/state.h"
#include "curves/ui/frmtpvsinputbox.h"
#include "dbeditor/ui/frmqbankedit.h"
#include "desktop.h"
#include "diagram2d/graph2d.h"
#include "diagram2d/ui/frmqgraph2d.h"
#include "diagram3d/ui/frmgraph3d.h"
#include "editors/ui/frmqxyedit.h"
#include "fitting/ui/frmqfitting.h"
#include "hauptfenster.h"
#include "statecalc/ui/frmqcalcout.h"
#include "support/fensterteile.h"

namespace qirv {
namespace {

// The sample project with the p(v, T) surface of water open in the 3D window,
// opened through the 3D menu with the real behaviour ("Ja"), in front of the
// main window and active as a freshly opened window is.
class VorDem3DFenster : public desktop::MitAktivemHauptfenster {
protected:
    void SetUp() override {
        MitAktivemHauptfenster::SetUp();
        ASSERT_NO_FATAL_FAILURE(Oeffne3D());
    }
    static frmGraph3D& D() { return frmGraph3D::Instance(); }

    // "3D-Diagramme", "Druck p(v, T)", "Ja": the 3D window framed, in front and active.
    void Oeffne3D() {
        svc.msg.answers.push_back(platform::vbYes);  // "Reales Verhalten zeichnen?"
        ASSERT_TRUE(desktop::MenuePfad(&W(), {W().Menu("mnu3D"), W().Menu("mnu3DSub(0)")}));
        ASSERT_TRUE(WARTE_BIS(10000, frmGraph3D::Loaded() && frmGraph3D::Instance().isVisible()));
        ASSERT_TRUE(desktop::WarteAufRahmen(&D()));
        ASSERT_TRUE(desktop::WarteBisImFreien(&D()));
        ASSERT_TRUE(WARTE_BIS(5000, desktop::Ueber(&D(), &W()))) << "the 3D window opened behind";
        ASSERT_TRUE(desktop::WarteBisAktiv(&D())) << "the 3D window opened inactive";
    }

    // Waits until the main window stands in front of the 3D window, and
    // `teil` of it lies free of the 3D window. (The input dialog, the main
    // window's own, may stand over part of the result window.)
    static ::testing::AssertionResult VornUndFrei(const QWidget* teil) {
        const bool vorn = WARTE_BIS(5000, desktop::Ueber(&W(), &D()));
        const std::vector<std::string> verdecker = desktop::Verdecker(teil);
        const bool frei = std::find(verdecker.begin(), verdecker.end(), D().windowTitle().toStdString()) ==
                          verdecker.end();
        if (vorn && frei) return ::testing::AssertionSuccess();
        auto fehler = ::testing::AssertionFailure() << desktop::Beschreibe(teil);
        if (!vorn) fehler << ": the main window stands behind the 3D window";
        if (!frei) fehler << "; the 3D window covers it";
        return fehler;
    }

    // Waits until the 3D window shows where it stood, `lage` with its frame:
    // mapped on the X server, in front of the main window, and nothing covers its chart.
    static ::testing::AssertionResult SichtbarAn(const QRect& lage) {
        const auto sichtbar = [&lage] {
            return D().isVisible() && desktop::Abgebildet(&D()) && desktop::Ueber(&D(), &W()) &&
                   desktop::Verdecker(D().Chart3D1).empty() && desktop::AussenMitRahmen(&D()) == lage;
        };
        if (desktop::Warte(sichtbar, "the 3D window shown where it stood, in front of the main window, its chart uncovered", 5000)) return ::testing::AssertionSuccess();
        auto fehler = ::testing::AssertionFailure() << "the 3D window is not to be seen:";
        if (!D().isVisible()) fehler << " hidden;";
        if (!desktop::Abgebildet(&D())) fehler << " not mapped;";
        if (!desktop::Ueber(&D(), &W())) fehler << " the main window stands in front of it;";
        for (const std::string& titel : desktop::Verdecker(D().Chart3D1)) fehler << " \"" << titel << "\" covers it;";
        const QRect jetzt = desktop::AussenMitRahmen(&D());
        if (jetzt != lage)
            fehler << " moved from " << lage.x() << "," << lage.y() << " " << lage.width() << "x" << lage.height()
                   << " to " << jetzt.x() << "," << jetzt.y() << " " << jetzt.width() << "x" << jetzt.height() << ";";
        return fehler;
    }

    // The middle of a child window's title bar, on the screen.
    static QPoint TitelMitte(const QMdiSubWindow* sub) {
        QStyleOptionTitleBar titel;
        titel.initFrom(sub);
        const int hoehe = sub->style()->pixelMetric(QStyle::PM_TitleBarHeight, &titel, sub);
        return sub->mapToGlobal(QPoint(sub->width() / 2, hoehe / 2));
    }

    // The titles "Fenster..." lists, the list dropped down from the menu bar
    // and closed again.
    static std::vector<QString> Fensterliste() {
        QAction* fenster = W().Menu("mnuWindow");
        std::vector<QString> titel;
        if (!fenster || !fenster->menu() || !desktop::MenueOeffnen(&W(), fenster)) return titel;
        QMenu* liste = fenster->menu();
        for (QAction* a : liste->actions()) titel.push_back(a->text());
        liste->close();
        return titel;
    }

    // `titel` chosen from "Fenster..." as a user does: the list dropped down
    // from the menu bar, the entry clicked.
    static void AusDerFensterliste(const QString& titel) {
        ASSERT_TRUE(desktop::MenuePunkt(&W(), W().Menu("mnuWindow"), titel));
    }

    // Back to the 3D window, which the main window may hide whole, as a user
    // goes there: "Fenster...", its entry. It comes in front of the main window.
    static void Zum3DFenster() {
        ASSERT_NO_FATAL_FAILURE(AusDerFensterliste(D().Caption()));
        ASSERT_TRUE(WARTE_BIS(5000, desktop::Ueber(&D(), &W()) && D().isActiveWindow()))
            << "the 3D window stays behind the main window";
    }
};

// Berechnung, "L-V-Gleichgewicht: T => p(LV)", "Weiter >", 400 K, "Berechnen":
// the result window shows its lines in front of the 3D window; back in the 3D
// window, a click on the result window's title brings them back.
TEST_F(VorDem3DFenster, TheResultWindowComesInFrontOpenedAndClicked) {
    Daten.Datenpunkt.at(0) = Messpunkt{};
    Berechnung("mnuCalc(5)");
    ASSERT_TRUE(WARTE_BIS(5000, frmCalcIn::Loaded() && frmCalcIn::Instance().isActiveWindow()));
    desktop::Taste(desktop::Eingabetaste);  // "Weiter >"
    ASSERT_TRUE(
        WARTE_BIS(5000, frmParinput::Loaded() && frmParinput::Instance().isActiveWindow()));
    auto& eingabe = frmParinput::Instance();
    QLineEdit* t = eingabe.par[0];
    ASSERT_TRUE(WARTE_BIS(5000, QApplication::focusWidget() == t && t->selectedText() == t->text()))
        << "focus on " << desktop::Beschreibe(QApplication::focusWidget());
    desktop::Tippe("400");
    ASSERT_TRUE(WARTE_BIS(5000, t->text() == QStringLiteral("400")));
    QPushButton* berechnen = eingabe.cmdParameter_OK;
    ASSERT_TRUE(desktop::KlickAuf(berechnen, berechnen->mapToGlobal(berechnen->rect().center())));
    ASSERT_TRUE(WARTE_BIS(5000, frmQCalcOut::Loaded() && frmQCalcOut::Instance().isVisible()));
    auto& ergebnis = frmQCalcOut::Instance();
    ASSERT_TRUE(WARTE_BIS(5000, ergebnis.Liste->toPlainText().contains(QStringLiteral("Dichte"))))
        << ergebnis.Liste->toPlainText().toStdString();
    EXPECT_TRUE(VornUndFrei(ergebnis.Liste)) << "opened";
    EXPECT_TRUE(desktop::Bildschirmfoto("3d_ergebnis_geoeffnet"));

    ASSERT_NO_FATAL_FAILURE(Zum3DFenster());
    QMdiSubWindow* sub = ergebnis.SubWindow();
    const QPoint titelmitte = TitelMitte(sub);
    ASSERT_FALSE(desktop::AussenMitRahmen(&D()).contains(titelmitte)) << "the 3D window covers the title";
    ASSERT_TRUE(desktop::KlickAuf(sub, titelmitte));
    EXPECT_TRUE(VornUndFrei(ergebnis.Liste)) << "clicked";
    EXPECT_TRUE(WARTE_BIS(5000, sub->mdiArea()->activeSubWindow() == sub));
    EXPECT_TRUE(desktop::Bildschirmfoto("3d_ergebnis_geklickt"));
    EXPECT_TRUE(D().isVisible());
}

// Berechnung, "p, rho => T, Zustand L/V + thermod. Fu.": the input box and the
// result window open in front of the 3D window. "Berechnung beenden <Esc>",
// clicked or by its key, closes both, and the 3D window shows again where it
// stood; then each window "Fenster..." lists comes forward when chosen.
// Pictures 3d_rechnung_offen, 3d_rechnung_beendet.
TEST_F(VorDem3DFenster, ClosingACalculationLeavesThe3DWindowWhereItStood) {
    const QRect lage = desktop::AussenMitRahmen(&D());
    for (const bool mitTaste : {false, true}) {
        SCOPED_TRACE(mitTaste ? "Esc" : "\"Berechnung beenden <Esc>\" clicked");
        Berechnung("mnuCalc(3)");
        ASSERT_TRUE(
            WARTE_BIS(5000, frmParinput::Loaded() && frmParinput::Instance().isActiveWindow()));
        ASSERT_TRUE(WARTE_BIS(5000, frmQCalcOut::Loaded() && frmQCalcOut::Instance().isVisible()));
        EXPECT_TRUE(VornUndFrei(frmQCalcOut::Instance().Liste));
        if (mitTaste) {
            desktop::Taste(desktop::EscTaste);
        } else {
            EXPECT_TRUE(desktop::Bildschirmfoto("3d_rechnung_offen"));
            QPushButton* beenden = frmParinput::Instance().cmdClose;
            ASSERT_TRUE(desktop::KlickAuf(beenden, beenden->mapToGlobal(beenden->rect().center())));
        }
        ASSERT_TRUE(WARTE_BIS(5000, !frmParinput::Loaded() && !frmQCalcOut::Loaded()));
        EXPECT_TRUE(SichtbarAn(lage));
        if (mitTaste) {
            EXPECT_TRUE(desktop::Bildschirmfoto("3d_rechnung_beendet"));
        }
    }

    // Each child window chosen from the 3D window, in front and active.
    const std::vector<QString> titel = Fensterliste();
    ASSERT_NE(std::find(titel.begin(), titel.end(), D().Caption()), titel.end()) << "the 3D window is not listed";
    QList<QMdiSubWindow*> kinder = W().MDIArea->subWindowList();
    kinder.removeIf([](const QMdiSubWindow* s) { return s->isHidden(); });
    ASSERT_EQ(titel.size(), static_cast<size_t>(kinder.size()) + 1) << "the child windows and the 3D window";
    for (QMdiSubWindow* kind : kinder) {
        SCOPED_TRACE(kind->windowTitle().toStdString());
        ASSERT_NO_FATAL_FAILURE(Zum3DFenster());
        EXPECT_TRUE(SichtbarAn(lage));
        ASSERT_NO_FATAL_FAILURE(AusDerFensterliste(kind->windowTitle()));
        EXPECT_TRUE(WARTE_BIS(5000, desktop::Ueber(&W(), &D())))
            << "the main window stays behind the 3D window";
        EXPECT_TRUE(desktop::WarteBisAktiv(&W())) << "the main window is not active";
        EXPECT_EQ(W().MDIArea->activeSubWindow(), kind);
    }
}

// The 3D window closed by its close box and opened again from the 3D menu,
// over and over, the last time after the user dragged it elsewhere: each time
// it stands where it stood, frame and all. Where Qt's pixels are the screen's
// scaled by a fraction (a raised font resolution), a place the user dragged
// to on the screen is kept to Qt's pixel: an edge a pixel either way.
TEST_F(VorDem3DFenster, The3DWindowReopensWhereItStood) {
    const qreal verhaeltnis = D().screen()->devicePixelRatio();
    const int spiel = verhaeltnis == std::floor(verhaeltnis) ? 0 : 1;
    const auto dort = [spiel](const QRect& jetzt, const QRect& lage) {
        return std::abs(jetzt.left() - lage.left()) <= spiel && std::abs(jetzt.top() - lage.top()) <= spiel &&
               std::abs(jetzt.right() - lage.right()) <= spiel && std::abs(jetzt.bottom() - lage.bottom()) <= spiel;
    };
    QRect lage = desktop::AussenMitRahmen(&D());
    for (int mal = 1; mal <= 3; ++mal) {
        SCOPED_TRACE(testing::Message() << "opened again, " << mal << ". time");
        if (mal == 3) {
            ASSERT_TRUE(desktop::Verschiebe(&D(), lage.topLeft() + QPoint(-60, 30)));
            lage = desktop::AussenMitRahmen(&D());
        }
        ASSERT_TRUE(desktop::SchliesseAmRahmen(&D())) << "the close box left it open";
        ASSERT_TRUE(WARTE_BIS(5000, !frmGraph3D::Loaded()));
        ASSERT_NO_FATAL_FAILURE(Oeffne3D());
        EXPECT_TRUE(WARTE_BIS(5000, dort(desktop::AussenMitRahmen(&D()), lage)))
            << "opened at " << test::RechteckText(desktop::AussenMitRahmen(&D())) << ", closed at "
            << test::RechteckText(lage);
    }
}

// A window minimized, then chosen from "Fenster...": it comes back as it stood
// before, maximized where it was, in front and active. The 3D window is
// minimized through the window manager, as its title bar's button does; the
// model window, a child window, by its own title bar's button.
TEST_F(VorDem3DFenster, AMinimizedWindowChosenFromTheWindowListComesBackAsItStood) {
    auto& modell = frmQModell::Instance();
    ASSERT_TRUE(modell.Visible());
    QMdiSubWindow* sub = modell.SubWindow();
    for (const bool maximiert : {false, true}) {
        SCOPED_TRACE(maximiert ? "maximized before" : "normal before");
        {
            SCOPED_TRACE("3D window");
            ASSERT_NO_FATAL_FAILURE(Zum3DFenster());
            if (maximiert) {
                ASSERT_TRUE(desktop::Maximiere(&D()));
                ASSERT_TRUE(WARTE_BIS(5000, desktop::AussenMitRahmen(&D()) == desktop::Verfuegbar(&D())))
                    << "maximized, it does not fill the free area";
            }
            const QRect lage = desktop::AussenMitRahmen(&D());
            ASSERT_TRUE(desktop::Minimiere(&D())) << "the window manager did not minimize it";
            ASSERT_TRUE(WARTE_BIS(5000, !desktop::Abgebildet(&D()) && D().isMinimized()))
                << "it came back on its own";
            ASSERT_NO_FATAL_FAILURE(AusDerFensterliste(D().Caption()));
            EXPECT_TRUE(desktop::WarteBisAktiv(&D()))
                << "not active; Qt has it " << (D().isMinimized() ? "minimized" : "not minimized")
                << ", the X server " << (desktop::Abgebildet(&D()) ? "shows it" : "does not show it");
            EXPECT_TRUE(WARTE_BIS(5000, desktop::Ueber(&D(), &W()))) << "behind the main window";
            // Qt takes in the state the window manager gave the window a while
            // after the X server has it.
            const auto wieVorher = [maximiert] {
                return !D().isMinimized() && D().isMaximized() == maximiert &&
                       desktop::MaximiertAmServer(&D()) == maximiert;
            };
            EXPECT_TRUE(desktop::Warte(wieVorher, "the 3D window back in the state it had, for Qt and the window manager", 5000))
                << "Qt has it " << (D().isMinimized() ? "minimized" : D().isMaximized() ? "maximized" : "normal")
                << ", the window manager " << (desktop::MaximiertAmServer(&D()) ? "maximized" : "not maximized");
            EXPECT_TRUE(WARTE_BIS(5000, desktop::AussenMitRahmen(&D()) == lage))
                << "not where it stood";
            if (maximiert) {
                EXPECT_TRUE(desktop::Bildschirmfoto("3d_maximiert_zurueck"));
                D().showNormal();
                ASSERT_TRUE(WARTE_BIS(5000, !desktop::MaximiertAmServer(&D()) && !D().isMaximized()));
            }
        }
        {
            SCOPED_TRACE("model window");
            ASSERT_NO_FATAL_FAILURE(AusDerFensterliste(modell.Caption()));
            if (maximiert) {
                ASSERT_TRUE(desktop::KlickAufTitelknopf(sub, QStyle::SC_TitleBarMaxButton));
                ASSERT_TRUE(WARTE_BIS(5000, sub->isMaximized()));
            }
            ASSERT_TRUE(desktop::KlickAufTitelknopf(sub, QStyle::SC_TitleBarMinButton));
            ASSERT_TRUE(WARTE_BIS(5000, sub->isMinimized()));
            ASSERT_NO_FATAL_FAILURE(Zum3DFenster());
            ASSERT_NO_FATAL_FAILURE(AusDerFensterliste(modell.Caption()));
            EXPECT_TRUE(desktop::WarteBisAktiv(&W()));
            EXPECT_TRUE(WARTE_BIS(5000, desktop::Ueber(&W(), &D()))) << "behind the 3D window";
            EXPECT_EQ(W().MDIArea->activeSubWindow(), sub);
            EXPECT_FALSE(sub->isMinimized());
            EXPECT_EQ(sub->isMaximized(), maximiert);
            EXPECT_TRUE(desktop::Bildschirmfoto(maximiert ? "modell_maximiert_zurueck" : "modell_zurueck"));
            if (maximiert) {
                sub->showNormal();
                ASSERT_TRUE(WARTE_BIS(5000, !sub->isMaximized()));
            }
        }
    }
}

// A point of the main window's empty MDI area, or of its status bar, that the
// 3D window leaves free, in Qt's pixels; nullopt where there is none.
std::optional<QPoint> FreiImHauptfenster(const QWidget& hauptfenster, const QWidget& dreid) {
    const QRect verdeckt = desktop::AussenMitRahmen(&dreid).adjusted(-2, -2, 2, 2);
    for (int y = hauptfenster.height() - 4; y > 0; y -= 8)
        for (int x = 4; x < hauptfenster.width(); x += 8) {
            const QWidget* dort = hauptfenster.childAt(x, y);
            const bool leer = dort && (qobject_cast<const QMdiArea*>(dort->parentWidget()) ||
                                       qobject_cast<const QStatusBar*>(dort) ||
                                       qobject_cast<const QStatusBar*>(dort->parentWidget()));
            const QPoint global = desktop::AmServer(&hauptfenster).topLeft() + QPoint(x, y);
            if (leer && !verdeckt.contains(global)) return hauptfenster.mapToGlobal(QPoint(x, y));
        }
    return std::nullopt;
}

// A window shown over the main window, then closed (or hidden) by Esc: the 3D
// window comes back in front of the main window where it stood in front when
// that window opened, also where the user clicked into that window meanwhile;
// where the user had brought the main window forward ("Fenster...",
// "Hauptfenster", or a click into it) it stays behind. Each case begins where
// the one before ended.
TEST_F(VorDem3DFenster, The3DWindowComesBackWhereItStoodInFrontWhenTheWindowOverItOpened) {
    const QRect lage = desktop::AussenMitRahmen(&D());
    const auto fitting = [] { return desktop::KlickAuf(&W(), desktop::LeistenMitte(W(), W().Menu("mnuFitting"))); };
    const auto fittingFenster = []() -> ui::Form* { return frmQFitting::Loaded() ? &frmQFitting::Instance() : nullptr; };
    const auto nichts = [] {};
    const auto dreiD = [] { Zum3DFenster(); };
    struct Fall {
        const char* name;
        std::function<void()> vorher;        // what the user did before
        std::function<bool()> oeffnen;       // through the X server
        std::function<ui::Form*()> fenster;  // the window opened, once loaded
        bool hineinklicken;                  // a click into that window before Esc
        bool zurueck;                        // the 3D window comes back in front
    } faelle[] = {
        {"the fitting window from the 3D window", dreiD, fitting, fittingFenster, false, true},
        {"the fitting window after \"Fenster...\", \"Hauptfenster\"",
         [] { AusDerFensterliste(QStringLiteral("Hauptfenster")); }, fitting, fittingFenster, false, false},
        {"the fitting window after a click into the main window",
         [] {
             Zum3DFenster();
             const std::optional<QPoint> frei = FreiImHauptfenster(W(), D());
             ASSERT_TRUE(frei) << "the 3D window leaves nothing of the main window free";
             ASSERT_TRUE(desktop::KlickAuf(&W(), *frei));
             ASSERT_TRUE(WARTE_BIS(5000, desktop::Ueber(&W(), &D())));
         },
         fitting, fittingFenster, false, false},
        {"the fitting window clicked into", dreiD, fitting, fittingFenster, true, true},
        {"the fitting window again once the 3D window came back", nichts, fitting, fittingFenster, false, true},
        {"the reference-state dialog from the tool bar", dreiD,
         [] {
             QWidget* knopf = W().Toolbar1->widgetForAction(W().Knopf(11));
             return knopf && desktop::KlickAuf(knopf, knopf->mapToGlobal(knopf->rect().center()));
         },
         []() -> ui::Form* { return frmReferenz::Loaded() ? &frmReferenz::Instance() : nullptr; }, false, true},
        {"the X-Y editor, which Esc hides", dreiD,
         [] { return desktop::MenuePfad(&W(), {W().Menu("mnuData"), W().Menu("mnuData_EditXY")}); },
         []() -> ui::Form* { return frmQXYEdit::Loaded() ? &frmQXYEdit::Instance() : nullptr; }, false, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        ASSERT_NO_FATAL_FAILURE(f.vorher());
        ASSERT_TRUE(f.oeffnen());
        ASSERT_TRUE(WARTE_BIS(5000, f.fenster() && f.fenster()->Visible()));
        ui::Form* fenster = f.fenster();
        ASSERT_TRUE(WARTE_BIS(5000, fenster->isActiveWindow()));
        EXPECT_TRUE(WARTE_BIS(5000, desktop::Ueber(&W(), &D()))) << "opened behind the 3D window";
        if (f.hineinklicken) {
            QMdiSubWindow* sub = fenster->SubWindow();
            ASSERT_TRUE(desktop::KlickAuf(sub, TitelMitte(sub)));
        }
        desktop::Taste(desktop::EscTaste);
        ASSERT_TRUE(WARTE_BIS(5000, !f.fenster() || !f.fenster()->Visible()))
            << "Esc left it open; the focus is on " << desktop::Beschreibe(QApplication::focusWidget());
        if (f.zurueck) {
            EXPECT_TRUE(SichtbarAn(lage));
        } else {
            ASSERT_TRUE(desktop::Abgeglichen());
            EXPECT_TRUE(desktop::Ueber(&W(), &D())) << "the 3D window came forward over the main window";
            EXPECT_TRUE(W().isActiveWindow());
        }
    }
}

// The 3D window brought back by a close stands in front from then on, whether
// the program's raise of it comes before or after the next window shown over
// the main window. Forced here the later way: the user clicked into the
// fitting window (the main window forward), and as Esc closes it, the next
// command runs before the program's raise, as in a handler that closes one
// window and opens the next: the reference-state dialog, from the closing
// window's own close. That dialog keeps the 3D window behind until it closes
// too; then the 3D window comes back where it stood.
TEST_F(VorDem3DFenster, AWindowOpenedAsAnotherClosesKeepsThe3DWindowBehindUntilItCloses) {
    const QRect lage = desktop::AussenMitRahmen(&D());
    ASSERT_NO_FATAL_FAILURE(Zum3DFenster());
    ASSERT_TRUE(desktop::KlickAuf(&W(), desktop::LeistenMitte(W(), W().Menu("mnuFitting"))));
    ASSERT_TRUE(WARTE_BIS(5000, frmQFitting::Loaded() && frmQFitting::Instance().isActiveWindow()));
    auto& fitting = frmQFitting::Instance();
    QMdiSubWindow* sub = fitting.SubWindow();
    ASSERT_TRUE(desktop::KlickAuf(sub, TitelMitte(sub)));
    QObject::connect(&fitting, &ui::Form::Closed, &fitting, [] { W().Knopf(11)->trigger(); });
    desktop::Taste(desktop::EscTaste);
    ASSERT_TRUE(WARTE_BIS(5000, frmReferenz::Loaded() && frmReferenz::Instance().Visible()));
    // The program's raise has come, and the window manager did what it asked.
    ASSERT_TRUE(desktop::Abgeglichen());
    EXPECT_TRUE(desktop::Ueber(&W(), &D())) << "the 3D window came in front of the reference-state dialog";
    desktop::Taste(desktop::EscTaste);
    ASSERT_TRUE(WARTE_BIS(5000, !frmReferenz::Loaded() || !frmReferenz::Instance().Visible()));
    EXPECT_TRUE(SichtbarAn(lage));
}

// The main window brought forward as Esc closes the window over it, before
// the program's raise of the 3D window: the 3D window stays behind, as where
// the raise came first. Forced as above: the user's "Fenster...",
// "Hauptfenster" runs from the closing window's own close.
TEST_F(VorDem3DFenster, TheMainWindowBroughtForwardBeforeTheRaiseKeepsThe3DWindowBehind) {
    ASSERT_NO_FATAL_FAILURE(Zum3DFenster());
    ASSERT_TRUE(desktop::KlickAuf(&W(), desktop::LeistenMitte(W(), W().Menu("mnuFitting"))));
    ASSERT_TRUE(WARTE_BIS(5000, frmQFitting::Loaded() && frmQFitting::Instance().isActiveWindow()));
    auto& fitting = frmQFitting::Instance();
    // What the entry "Hauptfenster" does.
    QObject::connect(&fitting, &ui::Form::Closed, &fitting, [] { W().SetFocus(); });
    desktop::Taste(desktop::EscTaste);
    ASSERT_TRUE(WARTE_BIS(5000, !frmQFitting::Loaded())) << "Esc left it open";
    // The program's raise has come, and the window manager did what it asked.
    ASSERT_TRUE(desktop::Abgeglichen());
    EXPECT_TRUE(desktop::Ueber(&W(), &D())) << "the 3D window came forward over the main window";
    EXPECT_TRUE(W().isActiveWindow());
}

// Which of a press and Esc reaches the program's windows first: "m" for a
// press, "k" for Esc, each once.
class Reihenfolge : public QObject {
public:
    Reihenfolge() { qApp->installEventFilter(this); }
    std::string folge;

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        const auto einmal = [this](char c) {
            if (folge.find(c) == std::string::npos) folge += c;
        };
        if (e->type() == QEvent::MouseButtonPress) einmal('m');
        if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) einmal('k');
        return false;
    }
};

// A click into the fitting window and Esc typed before the window manager
// lets the click through (it holds a click until it has focused and raised
// the window clicked; the keyboard goes on): Esc closes the window, and the
// click lands in the main window where it stood. The click came first: the
// 3D window comes back where it stood, and stands in front, so that the
// fitting window opened again covers it, and it comes back once that closes.
TEST_F(VorDem3DFenster, AClickThatReachesTheProgramAfterTheKeyTypedNextCountsBeforeIt) {
    const QRect lage = desktop::AussenMitRahmen(&D());
    const auto oeffnen = [] {
        ASSERT_TRUE(desktop::KlickAuf(&W(), desktop::LeistenMitte(W(), W().Menu("mnuFitting"))));
        ASSERT_TRUE(
            WARTE_BIS(5000, frmQFitting::Loaded() && frmQFitting::Instance().isActiveWindow()));
        EXPECT_TRUE(WARTE_BIS(5000, desktop::Ueber(&W(), &D()))) << "opened behind the 3D window";
    };
    const auto zu = [] { return WARTE_BIS(5000, !frmQFitting::Loaded()); };
    ASSERT_NO_FATAL_FAILURE(Zum3DFenster());
    ASSERT_NO_FATAL_FAILURE(oeffnen());
    {
        const Reihenfolge reihenfolge;
        QMdiSubWindow* sub = frmQFitting::Instance().SubWindow();
        ASSERT_TRUE(desktop::KlickUndTaste(sub, TitelMitte(sub), desktop::EscTaste));
        ASSERT_TRUE(zu()) << "Esc left it open";
        ASSERT_EQ(reihenfolge.folge, "km") << "the order this test makes did not come about";
    }
    EXPECT_TRUE(SichtbarAn(lage)) << "after the close";
    ASSERT_NO_FATAL_FAILURE(oeffnen());
    desktop::Taste(desktop::EscTaste);
    ASSERT_TRUE(zu()) << "Esc left it open";
    EXPECT_TRUE(SichtbarAn(lage)) << "after the fitting window opened again closed";
}

// Windows the main window opens, their buttons in front of the 3D window: the
// substance editor ("Daten", "Editor für Stoffdatenbank") with "Übernehmen"
// and "Schließen", the reference-state dialog (its tool-bar button) with "OK"
// and "Abbrechen <Esc>".
TEST_F(VorDem3DFenster, ChildWindowsOpenedFromTheMainWindowComeInFront) {
    struct Fall {
        const char* name;
        const char* bild;  // the screenshot's name
        std::function<bool()> oeffnen;  // through the X server
        std::function<ui::Form*()> fenster;  // once loaded and shown
        std::function<std::vector<QPushButton*>()> knoepfe;
    } faelle[] = {
        {"substance editor", "3d_stoffeditor",
         [] { return desktop::MenuePfad(&W(), {W().Menu("mnuData"), W().Menu("mnuData_EditDatenbank")}); },
         []() -> ui::Form* { return frmQBankEdit::Loaded() ? &frmQBankEdit::Instance() : nullptr; },
         [] { return std::vector<QPushButton*>{frmQBankEdit::Instance().OK, frmQBankEdit::Instance().ESC}; }},
        {"reference-state dialog", "3d_bezugszustand",
         []() -> bool {
             QWidget* knopf = W().Toolbar1->widgetForAction(W().Knopf(11));
             if (!knopf) return false;
             return desktop::KlickAuf(knopf, knopf->mapToGlobal(knopf->rect().center()));
         },
         []() -> ui::Form* { return frmReferenz::Loaded() ? &frmReferenz::Instance() : nullptr; },
         [] { return std::vector<QPushButton*>{frmReferenz::Instance().OK, frmReferenz::Instance().ESC}; }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        ASSERT_NO_FATAL_FAILURE(Zum3DFenster());
        ASSERT_TRUE(f.oeffnen());
        ASSERT_TRUE(WARTE_BIS(5000, f.fenster() && f.fenster()->Visible()));
        for (QPushButton* knopf : f.knoepfe()) EXPECT_TRUE(VornUndFrei(knopf));
        EXPECT_TRUE(desktop::Bildschirmfoto(f.bild));
        f.fenster()->Unload();
    }
}

// The 2D menu's p-v isotherm, then back to the 3D window: Enter in the
// curve-parameter box, which stays on top, draws the curve into the 2D window
// in front of the 3D window.
TEST_F(VorDem3DFenster, TheDiagramWindowComesInFrontWhenTheCurveParameterBoxDraws) {
    ASSERT_TRUE(desktop::MenuePfad(&W(), {W().Menu("mnu2D"), W().Menu("mnuGraf(1)"), W().Menu("mnuGraf_sub_cut(1)")}));
    ASSERT_TRUE(WARTE_BIS(5000, frmTpVSInputBox::Loaded() && frmTpVSInputBox::Instance().isVisible()));
    auto& box = frmTpVSInputBox::Instance();
    ASSERT_TRUE(desktop::WarteAufRahmen(&box));
    ASSERT_NO_FATAL_FAILURE(Zum3DFenster());
    ASSERT_TRUE(desktop::Aktiviere(&box));
    QLineEdit* feld = box.rText;
    ASSERT_TRUE(WARTE_BIS(5000, QApplication::focusWidget() == feld))
        << "focus on " << desktop::Beschreibe(QApplication::focusWidget());
    feld->selectAll();
    desktop::Tippe("600");
    ASSERT_TRUE(WARTE_BIS(5000, feld->text() == QStringLiteral("600")));
    desktop::Taste(desktop::Eingabetaste);
    ASSERT_TRUE(WARTE_BIS(5000, Graph2D.AnzahlKurven == 1)) << "Enter drew no curve";
    EXPECT_TRUE(VornUndFrei(frmQGraph2D::Instance().Chart2D1));
    EXPECT_TRUE(desktop::Bildschirmfoto("3d_kurve_2d"));
}

// "Haupmenü" in the 3D window's menu bar: the main window in front, the 3D
// window still open behind it.
TEST_F(VorDem3DFenster, TheMainMenuItemBringsTheMainWindowForward) {
    QMenuBar* leiste = D().findChild<QMenuBar*>();
    ASSERT_NE(leiste, nullptr);
    ASSERT_TRUE(desktop::KlickAuf(leiste, leiste->mapToGlobal(leiste->actionGeometry(D().Menue("mnuHaupt")).center())));
    EXPECT_TRUE(WARTE_BIS(5000, desktop::Ueber(&W(), &D())))
        << "the main window stays behind the 3D window";
    EXPECT_TRUE(WARTE_BIS(5000, W().isActiveWindow()));
    EXPECT_TRUE(frmGraph3D::Loaded() && D().isVisible());
    EXPECT_TRUE(desktop::Bildschirmfoto("3d_hauptmenue"));
}

}  // namespace
}  // namespace qirv
