// Every window a user opens after a start with the sample project lies, with
// the window manager's frame and title bar, inside the screen's free area, and
// every child window inside the main window's MDI area (1280 x 800 pixels, and
// 1024 x 768 or 120 dpi as CTest runs them too).
#include <gtest/gtest.h>

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>

#include "hauptfenster.h"
#include "calcsetup/eingabe.h"
#include "calcsetup/ui/frmcalcin.h"
#include "calcsetup/ui/frmisocalc.h"
#include "calcsetup/ui/frmkessel.h"
#include "calcsetup/ui/frmparinput.h"
#include "calcsetup/ui/frmqmodell.h"
#include "calcsetup/ui/frmreferenz.h"
#include "core/state.h"
#include "curves/ui/frminputprozesslinien.h"
#include "curves/ui/frmtpvsinputbox.h"
#include "data/ui/frmqstoffwahl.h"
#include "dbeditor/ui/frmjoback.h"
#include "dbeditor/ui/frmqbankedit.h"
#include "desktop.h"
#include "diagram2d/ui/frmqgraph2d.h"
#include "diagram2d/ui/frmqgraph2d_gestaltung.h"
#include "diagram3d/ui/frmgraph3d.h"
#include "editors/ui/frmqxyedit.h"
#include "editors/ui/frmtprhoedit.h"
#include "fitting/ui/frmqfitting.h"
#include "statecalc/ui/frmqcalcout.h"
#include "platform/ui/qtservices.h"
#include "session/fensterpos.h"
#include "support/fensterteile.h"
#include "support/messpunkte.h"

namespace qirv {
namespace {

using test::RechteckText;

class Fensterlage : public desktop::MitBeispielprojekt {
protected:
    Fensterlage() {
        // The project's status, shown modally by the start.
        status.vorDemSchliessen = [](ui::Form& f) { PruefeLage(f); };
    }
    // `f` as the user sees it once shown: a free window framed by the window
    // manager inside the free area, a child window inside the MDI area.
    static void PruefeLage(ui::Form& f) {
        SCOPED_TRACE(f.FormName());
        ASSERT_TRUE(f.Visible());
        if (const QMdiSubWindow* sub = f.SubWindow()) {
            ASSERT_TRUE(desktop::WarteBisGezeigt(&W()));
            const QRect bereich(QPoint(0, 0), sub->mdiArea()->viewport()->size());
            EXPECT_TRUE(bereich.contains(sub->geometry()))
                << "child window " << RechteckText(sub->geometry()) << " in an MDI area of "
                << RechteckText(bereich);
        } else {
            ASSERT_TRUE(desktop::WarteAufRahmen(&f));
            EXPECT_TRUE(desktop::WarteBisImFreien(&f))
                << "window with frame " << RechteckText(desktop::AussenMitRahmen(&f)) << " on a free area of "
                << RechteckText(desktop::Verfuegbar(&f));
        }
    }
};

TEST_F(Fensterlage, TheMainWindowAndTheModelWindow) {
    EXPECT_EQ(status.geschlossen.size(), 1u) << "the project's status was looked at";
    EXPECT_TRUE(desktop::WarteBisImFreien(&W())) << RechteckText(desktop::AussenMitRahmen(&W()));
    ASSERT_TRUE(frmQModell::Loaded());
    PruefeLage(frmQModell::Instance());
}

// The windows the menus open, one after the other.
TEST_F(Fensterlage, EveryWindowOfTheMenus) {
    struct Fall {
        const char* menue;
        std::function<ui::Form*()> fenster;
    } faelle[] = {
        {"mnuStoffwahl", [] { return &frmQStoffWahl::Instance(); }},
        {"mnuCalc(0)", [] { return &frmParinput::Instance(); }},
        {"mnuCalc(5)", [] { return &frmCalcIn::Instance(); }},
        {"mnuCalc(13)", [] { return &frmInputProzessLinien::Instance(); }},
        {"mnuData_BatchEdit", [] { return &frmTpRhoEdit::Instance(); }},
        {"mnuData_EditXY", [] { return &frmQXYEdit::Instance(); }},
        {"mnuData_EditDatenbank", [] { return &frmQBankEdit::Instance(); }},
        {"mnuData_JOBACK_bildung", [] { return &frmJOBACK::Instance(); }},
        {"mnuData_Fitting", [] { return &frmQFitting::Instance(); }},
    };
    test::SetzePunkte({test::Punkt(373.15, 101.325, 0.5977f, 958.35f, 40657, 75.97f),
                       test::Punkt(423.15, 476.16, 2.548f, 917.01f, 38154, 78.43f)});
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.menue);
        W().RufeAuf(f.menue);
        ui::Form* fenster = f.fenster();
        PruefeLage(*fenster);
        if (fenster->FormName() == "frmQBankEdit") {
            EXPECT_TRUE(desktop::Bildschirmfoto("stoffeditor"));
        }
        fenster->Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The modal dialogs: the options and the own file dialog.
TEST_F(Fensterlage, TheModalDialogs) {
    for (const char* menue : {"mnuOptions", "mnuData_LoadProject"}) {
        SCOPED_TRACE(menue);
        const int gesehen = desktop::MitModalenDialogen([menue] { W().RufeAuf(menue); },
                                                        {[](QWidget& d) {
                                                            auto* f = qobject_cast<ui::Form*>(&d);
                                                            ASSERT_NE(f, nullptr);
                                                            PruefeLage(*f);
                                                            f->close();
                                                        }});
        EXPECT_EQ(gesehen, 1);
    }
}

// The reference state of the caloric functions, from the tool bar.
TEST_F(Fensterlage, TheReferenceStateDialog) {
    W().Knopf(11)->trigger();
    ASSERT_TRUE(frmReferenz::Loaded());
    PruefeLage(frmReferenz::Instance());
}

// The project's comment box of "Projekt speichern", framed: room for its
// whole title beside the title bar's buttons and for the comment.
TEST_F(Fensterlage, TheProjectCommentBox) {
    platform::QtInput eingabe;
    platform::Svc().input = &eingabe;
    const std::string kommentar = "Dampfdruck und Dichten von Wasser, Messreihe März 2024 (Labor 3)";
    const int gesehen = desktop::MitModalenDialogen(
        [&] {
            platform::Svc().input->InputBox("Eingabe Kommentartext\n<Abbrechen> = kein Kommentar",
                                            " Datei-Kommentar (optional) ", kommentar);
        },
        {[](QWidget& box) {
            ASSERT_TRUE(desktop::WarteAufRahmen(&box));
            QFont fett = box.font();
            fett.setBold(true);
            EXPECT_GE(box.width(), QFontMetrics(fett).horizontalAdvance(box.windowTitle()) + platform::kTitelleistenRand);
            EXPECT_TRUE(desktop::WarteBisImFreien(&box)) << RechteckText(desktop::AussenMitRahmen(&box));
            EXPECT_TRUE(desktop::Bildschirmfoto("projektkommentar"));
            box.close();
        }});
    EXPECT_EQ(gesehen, 1);
}

// A direct calculation: the result window, the iso calculator and, for the
// vessel, its picture.
TEST_F(Fensterlage, TheResultWindowTheIsoCalculatorAndTheVessel) {
    Modell.BerechnungsModus = 8;
    W().RufeAuf("mnuCalc(11)");
    auto& e = frmParinput::Instance();
    ui::SetText(e.par[0], QStringLiteral("400"));
    ui::SetText(e.par[1], QStringLiteral("100"));
    ui::Press(e.cmdParameter_OK);
    ASSERT_TRUE(frmQCalcOut::Loaded());
    PruefeLage(frmQCalcOut::Instance());
    PruefeLage(e);
    EXPECT_EQ(desktop::MitModalenDialogen([] { ui::Press(frmQCalcOut::Instance().cmdCEOSDiagnose); },
                                          {[](QWidget& d) {
                                              auto* f = qobject_cast<ui::Form*>(&d);
                                              ASSERT_NE(f, nullptr);
                                              PruefeLage(*f);
                                              f->close();
                                          }}),
              1);
    ui::Press(frmQCalcOut::Instance().cmdIsoCalc);
    ASSERT_TRUE(frmIsoCalc::Loaded());
    PruefeLage(frmIsoCalc::Instance());
    platform::UnloadForms({"frmIsoCalc", "frmQCalcOut", "frmParinput"});
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    Modell.BerechnungsModus = 9;
    Eingabe.EingabeArt = EingabeBehaelter;
    auto& k = frmParinput::Instance();
    k.Show();
    for (auto [i, wert] : {std::pair{0, "1"}, {1, "300"}, {3, "400"}}) ui::SetText(k.par[i], QString::fromUtf8(wert));
    ui::Press(k.cmdParameter_OK);
    ASSERT_TRUE(frmKessel::Loaded());
    PruefeLage(frmKessel::Instance());
}

// Records where the window manager first shows a window: its frame as the X
// server has it at the window's first expose, before the program does anything
// on that expose (an application's filter sees an event first).
class ErsterAuftritt : public QObject {
public:
    explicit ErsterAuftritt(std::function<const QWidget*()> fenster) : fenster_(std::move(fenster)) {
        qApp->installEventFilter(this);
    }
    std::optional<QRect> rahmen;

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Expose && !rahmen) {
            const QWidget* w = fenster_();
            if (w && w->windowHandle() == o && static_cast<QWindow*>(o)->isExposed())
                rahmen = desktop::AussenMitRahmen(w);
        }
        return false;
    }

private:
    std::function<const QWidget*()> fenster_;
};

// A tool window whose stored place puts its frame a little below the desktop's
// bottom edge (the place is where the frame's corner stands) appears on the
// free area from the first, not shown out of it and moved afterwards, and only
// moved up.
TEST_F(Fensterlage, AToolWindowStoredAcrossTheBottomEdgeAppearsOnTheFreeArea) {
    W().RufeAuf("mnuCalc(13)");
    ASSERT_TRUE(frmInputProzessLinien::Loaded());
    PruefeLage(frmInputProzessLinien::Instance());
    const QRect vorher = desktop::AussenMitRahmen(&frmInputProzessLinien::Instance());
    frmInputProzessLinien::UnloadDefault();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    const QRect frei = desktop::Verfuegbar(&W());
    const QPoint ursprung = W().findChild<QMdiArea*>()->mapToGlobal(QPoint(0, 0));
    constexpr int links = 100, darunter = 10;
    FensterPos.PosProzessLinien = {ui::Twips(links),
                                   ui::Twips(frei.bottom() + 1 - vorher.height() + darunter - ursprung.y())};
    const ErsterAuftritt erst([]() -> const QWidget* {
        return frmInputProzessLinien::Loaded() ? &frmInputProzessLinien::Instance() : nullptr;
    });
    W().RufeAuf("mnuCalc(13)");
    ASSERT_TRUE(frmInputProzessLinien::Loaded());
    PruefeLage(frmInputProzessLinien::Instance());
    ASSERT_TRUE(erst.rahmen);
    EXPECT_TRUE(frei.contains(*erst.rahmen)) << "first shown with its frame at " << RechteckText(*erst.rahmen)
                                             << " on a free area of " << RechteckText(frei);
    // Not moved sideways: its left edge at its place, give or take the border.
    EXPECT_LE(std::abs(erst.rahmen->left() - (ursprung.x() + links)), ui::RahmenBreite / ui::TwipsProPixel / 2)
        << RechteckText(*erst.rahmen);
}

// The 2D diagram with its curve-parameter box and its design dialog, and the
// 3D window.
TEST_F(Fensterlage, TheDiagramWindowsAndTheirTools) {
    for (const char* m : {"mnu2D", "mnuGraf(1)"}) emit W().Untermenue(m)->aboutToShow();
    W().Menu("mnuGraf_sub_cut(1)")->trigger();
    ASSERT_TRUE(frmQGraph2D::Loaded());
    PruefeLage(frmQGraph2D::Instance());
    PruefeLage(frmTpVSInputBox::Instance());
    EXPECT_TRUE(desktop::Bildschirmfoto("parameterbox"));
    frmQGraph2D::Instance().Menue("mnuDesignMore")->trigger();
    PruefeLage(frmQGraph2D_Gestaltung::Instance());

    svc.msg.answers.push_back(platform::vbYes);
    W().Menu("mnu3DSub(0)")->trigger();
    ASSERT_TRUE(frmGraph3D::Loaded());
    PruefeLage(frmGraph3D::Instance());
}

}  // namespace
}  // namespace qirv
