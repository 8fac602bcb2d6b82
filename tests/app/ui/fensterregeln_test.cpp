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
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "beispielstart.h"
#include "app/ui/frmqoptions.h"
#include "calcsetup/eingabe.h"
#include "calcsetup/ui/frmcalcin.h"
#include "calcsetup/ui/frmceosdiagnose.h"
#include "calcsetup/ui/frmisocalc.h"
#include "calcsetup/ui/frmparinput.h"
#include "core/state.h"
#include "curves/prozesslinienregeln.h"
#include "curves/ui/frminputprozesslinien.h"
#include "curves/ui/frmtpvsinputbox.h"
#include "dbeditor/ui/frmjoback.h"
#include "dbeditor/ui/frmqbankedit.h"
#include "diagram2d/graph2d.h"
#include "diagram2d/ui/frmqgraph2d.h"
#include "diagram2d/ui/frmqgraph2d_gestaltung.h"
#include "diagram3d/ui/frmgraph3d.h"
#include "editors/ui/frmqxyedit.h"
#include "editors/ui/frmtprhoedit.h"
#include "session/fensterpos.h"
#include "statecalc/ui/frmqcalcout.h"
#include "support/fensterteile.h"
#include "support/messpunkte.h"
#include "support/test_env.h"

namespace qirv {
namespace {

using Fensterregeln = test::MitBeispielprojekt;

bool VorDemHauptfenster(const QWidget& f) {
    const Qt::WindowType typ = f.windowType();
    return f.windowHandle() && f.windowHandle()->transientParent() == mdiQIRV::Instance().windowHandle() &&
           (typ == Qt::Dialog || typ == Qt::Tool);
}

bool GanzAufDemBildschirm(const QWidget& f) { return ui::Arbeitsflaeche(&f).contains(ui::AussenRechteck(&f)); }

// The curve-parameter box in the size its layout gives it: the line under the
// fields spans it, and the margin below the buttons is the one left of them.
void PruefeBoxGroesse(const frmTpVSInputBox& b) {
    EXPECT_EQ(b.Line2->width(), b.width()) << "the line";
    EXPECT_EQ(b.height() - b.cmdAbbrechen->geometry().bottom() - 1, b.cmdOK->x()) << "the margin below the buttons";
}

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
        EXPECT_TRUE(QTest::qWaitFor([f] { return QApplication::activeWindow() == f; }, test::Frist(5000))) << f->Caption().toStdString();
    }
    EXPECT_NE(eintrag(QStringLiteral("Hauptfenster")), nullptr) << "the child windows stay listed";

    // A child window chosen while the 3D window is the active one: the main
    // window comes forward and active with it.
    const QList<QMdiSubWindow*> kinder = W().MDIArea->subWindowList();
    ASSERT_GE(kinder.size(), 2);
    for (QMdiSubWindow* kind : kinder) {
        SCOPED_TRACE(kind->windowTitle().toStdString());
        g.activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([&g] { return QApplication::activeWindow() == &g; }, test::Frist(5000)));
        emit liste->aboutToShow();
        QAction* a = eintrag(kind->windowTitle());
        ASSERT_NE(a, nullptr);
        a->trigger();
        EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::activeWindow() == &W(); }, test::Frist(5000))) << "the 3D window stays active";
        EXPECT_EQ(W().MDIArea->activeSubWindow(), kind);
    }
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

// "Eingabe Direktberechnung" and the vessel's input: the window manager is asked
// for no resizing (minimum = maximum = the size the input kind gives the box),
// so that it draws no resize handle under a window whose fields and buttons
// stand where the code puts them; the buttons lie within it.
TEST_F(Fensterregeln, TheInputBoxKeepsTheSizeItsInputKindGivesIt) {
    const auto pruefe = [](frmParinput& e) {
        EXPECT_TRUE(e.Visible());
        EXPECT_EQ(e.minimumSize(), e.size());
        EXPECT_EQ(e.maximumSize(), e.size());
        for (const QWidget* k : {static_cast<QWidget*>(e.cmdParameter_OK), static_cast<QWidget*>(e.cmdClose)})
            EXPECT_TRUE(e.rect().contains(k->geometry())) << test::RechteckText(k->geometry());
        return e.size();
    };
    W().RufeAuf("mnuCalc(0)");
    ASSERT_TRUE(frmParinput::Loaded());
    const QSize direkt = pruefe(frmParinput::Instance());
    platform::UnloadForms({"frmQCalcOut", "frmParinput"});
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    Modell.BerechnungsModus = 9;
    Eingabe.EingabeArt = EingabeBehaelter;
    frmParinput::Instance().Show();
    const QSize behaelter = pruefe(frmParinput::Instance());
    EXPECT_NE(behaelter, direkt) << "the vessel's input box has a size of its own";
}

// The other free windows whose controls stand where their code puts them: the
// window manager is asked for no resizing in each size their code gives them
// (the GLOBAL/PARTIAL choice and its plain notice, the CEOS diagnosis with
// three roots and with one, the curve-parameter box for each curve kind, the
// design dialog's pages shown one over the other, and the windows of one
// size), and that size applies: nothing shown lies outside the window.
TEST_F(Fensterregeln, TheWindowsOfFixedLayoutKeepEachSizeTheirCodeGivesThem) {
    const auto rechne = [](const char* T, const char* p) {
        W().RufeAuf("mnuCalc(11)");
        auto& e = frmParinput::Instance();
        ui::SetText(e.par[0], QString::fromLatin1(T));
        ui::SetText(e.par[1], QString::fromLatin1(p));
        ui::Press(e.cmdParameter_OK);
        return frmQCalcOut::Loaded();
    };
    const auto kurve = [](const char* punkt) {
        for (const char* m : {"mnu2D", "mnuGraf(1)"}) emit W().Untermenue(m)->aboutToShow();
        W().Menu(punkt)->trigger();
        return frmTpVSInputBox::Loaded();
    };
    const auto seite = [](const char* punkt) {
        frmQGraph2D::Instance().Menue(punkt)->trigger();
        return frmQGraph2D_Gestaltung::Instance().Visible();
    };
    const auto hoehe = [](int twips) { return [twips](ui::Form& f) { EXPECT_EQ(f.Height(), twips); }; };
    // A page of the design dialog and the dialog's border.
    const auto seitenmass = [](int breite, int hoehe) {
        return [breite, hoehe](ui::Form& f) {
            EXPECT_EQ(f.Width(), breite + 70);
            EXPECT_EQ(f.Height(), hoehe + 340);
        };
    };
    const auto nichts = [](ui::Form&) {};
    struct Fall {
        const char* was;
        std::function<bool()> oeffnen;
        std::function<ui::Form&()> fenster;
        // The size its code gives it in this situation.
        std::function<void(ui::Form&)> groesse;
    };
    const Fall faelle[] = {
        {"GLOBAL/PARTIAL choice",
         [] {
             Modell.GlobalKonzept = true;
             W().RufeAuf("mnuCalc(5)");
             return frmCalcIn::Loaded();
         },
         [] () -> ui::Form& { return frmCalcIn::Instance(); }, nichts},
        {"GLOBAL/PARTIAL notice",
         [] {
             frmCalcIn::UnloadDefault();
             QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
             Modell.GlobalKonzept = false;
             W().RufeAuf("mnuCalc(5)");
             return frmCalcIn::Loaded();
         },
         [] () -> ui::Form& { return frmCalcIn::Instance(); },
         [](ui::Form& f) { EXPECT_EQ(f.Height(), 2 * ui::Height(frmCalcIn::Instance().GlobalSit)); }},
        {"iso calculator",
         [rechne] {
             if (!rechne("400", "100")) return false;
             ui::Press(frmQCalcOut::Instance().cmdIsoCalc);
             return frmIsoCalc::Loaded();
         },
         [] () -> ui::Form& { return frmIsoCalc::Instance(); }, nichts},
        // The state of the last calculation: a vapour with three roots, a
        // supercritical state with one.
        {"CEOS diagnosis, three roots",
         [rechne] {
             if (!rechne("400", "100")) return false;
             frmCEOSDiagnose::Instance().Show();
             return CEOSDiagnoseDaten.AnzahlLoesungen == 3;
         },
         [] () -> ui::Form& { return frmCEOSDiagnose::Instance(); }, hoehe(8000)},
        {"CEOS diagnosis, one root",
         [rechne] {
             frmCEOSDiagnose::UnloadDefault();
             QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
             if (!rechne("800", "30000")) return false;
             frmCEOSDiagnose::Instance().Show();
             return CEOSDiagnoseDaten.AnzahlLoesungen == 1;
         },
         [] () -> ui::Form& { return frmCEOSDiagnose::Instance(); }, hoehe(5600)},
        {"options",
         [] {
             frmQOptions::Instance().Show();
             return true;
         },
         [] () -> ui::Form& { return frmQOptions::Instance(); }, nichts},
        {"Joback",
         [] {
             W().RufeAuf("mnuData_JOBACK_bildung");
             return frmJOBACK::Loaded();
         },
         [] () -> ui::Form& { return frmJOBACK::Instance(); }, nichts},
        {"polytropic process",
         [] {
             W().RufeAuf("mnuCalc(13)");
             return frmInputProzessLinien::Loaded();
         },
         [] () -> ui::Form& { return frmInputProzessLinien::Instance(); }, hoehe(ProzessLinienHoehe)},
        // Each kind its own box: the rule rows only for the isochore. The line
        // spans the box, the buttons keep the margin below them that they
        // keep on the left.
        {"curve-parameter box, isotherm", [kurve] { return kurve("mnuGraf_sub_cut(1)"); },
         [] () -> ui::Form& { return frmTpVSInputBox::Instance(); },
         [](ui::Form&) { PruefeBoxGroesse(frmTpVSInputBox::Instance()); }},
        {"curve-parameter box, isobar", [kurve] { return kurve("mnuGraf_sub_cut(5)"); },
         [] () -> ui::Form& { return frmTpVSInputBox::Instance(); },
         [](ui::Form&) { PruefeBoxGroesse(frmTpVSInputBox::Instance()); }},
        {"curve-parameter box, isochore", [kurve] { return kurve("mnuGraf_sub_cut(8)"); },
         [] () -> ui::Form& { return frmTpVSInputBox::Instance(); },
         [](ui::Form&) { PruefeBoxGroesse(frmTpVSInputBox::Instance()); }},
        // Shown over the first, the second page gives the dialog its size.
        {"design dialog, general page", [seite] { return seite("mnuDesignMore"); },
         [] () -> ui::Form& { return frmQGraph2D_Gestaltung::Instance(); }, seitenmass(9300, 5400)},
        {"design dialog, text page", [seite] { return seite("mnuTextDesign(1)"); },
         [] () -> ui::Form& { return frmQGraph2D_Gestaltung::Instance(); }, seitenmass(7400, 4300)},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        ASSERT_TRUE(f.oeffnen());
        ui::Form& fenster = f.fenster();
        ASSERT_TRUE(fenster.Visible());
        const auto text = [](QSize g) { return std::to_string(g.width()) + "x" + std::to_string(g.height()); };
        EXPECT_EQ(text(fenster.minimumSize()), text(fenster.size())) << "smallest size";
        EXPECT_EQ(text(fenster.maximumSize()), text(fenster.size())) << "largest size";
        f.groesse(fenster);
        // (A frame of the design may reach under the border, as a classic one of 4 px.)
        for (const QWidget* w : fenster.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!w->isVisibleTo(&fenster)) continue;
            EXPECT_TRUE(fenster.rect().adjusted(-4, -4, 4, 4).contains(w->geometry()))
                << w->metaObject()->className() << " " << w->objectName().toStdString() << " at "
                << test::RechteckText(w->geometry()) << " in " << test::RechteckText(fenster.rect());
        }
    }
}

// The 2D design dialog first opens at its place measured on the screen, whose
// corner lies above and left of the MDI area its position counts from: ((screen
// width - width) / 4.5, (screen height - height) / 2.4), with the size it has
// before it takes its page's.
TEST_F(Fensterregeln, TheDesignDialogFirstOpensAtItsPlaceOnTheScreen) {
    for (const char* m : {"mnu2D", "mnuGraf(1)"}) emit W().Untermenue(m)->aboutToShow();
    W().Menu("mnuGraf_sub_cut(1)")->trigger();
    ASSERT_TRUE(frmQGraph2D::Loaded());
    auto& d = frmQGraph2D_Gestaltung::Instance();
    const int breite = d.Width(), hoehe = d.Height();
    frmQGraph2D::Instance().Menue("mnuDesignMore")->trigger();
    ASSERT_TRUE(d.Visible());
    const QPoint ort(ui::Px(static_cast<int>(std::lround((ui::ScreenWidthTwips() - breite) / 4.5))),
                     ui::Px(static_cast<int>(std::lround((ui::ScreenHeightTwips() - hoehe) / 2.4))));
    EXPECT_EQ(d.pos(), ort) << "at " << d.pos().x() << "," << d.pos().y() << " on the screen";
    EXPECT_TRUE(GanzAufDemBildschirm(d));
}

// The p-v diagram from the 2D menu: the curve-parameter box opens off what the
// user reads in the 2D window, its status line, the chart's title and the
// numbers and titles of its axes; and, opened again for a second curve, off the
// legend of the first as well.
TEST_F(Fensterregeln, TheCurveParameterBoxLeavesTheDiagramsStatusLineAndTextsFree) {
    test::Zeigeorte<frmTpVSInputBox> gezeigt;
    for (const char* m : {"mnu2D", "mnuGraf(1)"}) emit W().Untermenue(m)->aboutToShow();
    W().Menu("mnuGraf_sub_cut(1)")->trigger();
    ASSERT_TRUE(frmQGraph2D::Loaded());
    auto& g = frmQGraph2D::Instance();
    // It opens once, at its place: not first at its start place, from where a
    // window manager's late answer could put it back. Placed before it
    // existed, its place then is its frame's corner (pos()).
    ASSERT_TRUE(frmTpVSInputBox::Loaded());
    ASSERT_EQ(gezeigt.orte.size(), 1u) << "first shown at " << test::RechteckText(gezeigt.orte.front());
    const auto& box = frmTpVSInputBox::Instance();
    EXPECT_EQ(gezeigt.orte.front(), QRect(box.pos(), box.size())) << test::RechteckText(gezeigt.orte.front());
    for (const char* wann : {"first curve", "second curve"}) {
        SCOPED_TRACE(wann);
        ASSERT_TRUE(frmTpVSInputBox::Loaded());
        auto& box = frmTpVSInputBox::Instance();
        ASSERT_TRUE(box.Visible());
        QCoreApplication::processEvents();
        const QRect aussen = ui::AussenRechteck(&box);
        const std::vector<test::Fensterteil> texte = test::Diagrammtexte(g);
        ASSERT_GT(texte.size(), 10u);
        for (const test::Fensterteil& t : texte)
            EXPECT_FALSE(aussen.intersects(t.lage)) << "the box " << test::RechteckText(aussen) << " covers the "
                                                    << t.name << " at " << test::RechteckText(t.lage);
        EXPECT_TRUE(GanzAufDemBildschirm(box));
        ui::Press(box.cmdOKAndDraw);
        ASSERT_EQ(Graph2D.AnzahlKurven, std::string(wann) == "first curve" ? 1 : 2);
        ui::Press(g.cmdZInput);
    }
}

// The substance editor's curve buttons open the diagram window for data, whose
// start place lies over the editor on a small desktop: it shows its menu bar
// and status line whole, in the MDI area and off the editor's title bar, tab
// bar and buttons.
TEST_F(Fensterregeln, TheEditorsCurveButtonsOpenTheDiagramWholeAndOffTheEditorsButtons) {
    W().RufeAuf("mnuData_EditDatenbank");
    ASSERT_TRUE(frmQBankEdit::Loaded());
    auto& e = frmQBankEdit::Instance();
    const platform::TwipsRect start = FensterPos.PosGraph2DDaten;
    const std::pair<const char*, int> knoepfe[] = {{"cmdDrawRhoL", 3}, {"cmdDrawpLV", 1}, {"cmdDrawcpIdGas", 2},
                                                   {"cmdDrawHLV", 4},  {"cmdDrawcpS", 5}};
    for (const auto& [name, seite] : knoepfe) {
        SCOPED_TRACE(name);
        frmQGraph2D::UnloadDefault();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        FensterPos.PosGraph2DDaten = start;
        e.SSTab1->setCurrentIndex(seite);
        ui::Press(e.findChild<QPushButton*>(name));
        ASSERT_TRUE(frmQGraph2D::Loaded());
        auto& g = frmQGraph2D::Instance();
        ASSERT_TRUE(g.Visible());
        EXPECT_EQ(Graph2D.AnzahlKurven, 1);
        QCoreApplication::processEvents();
        const QMdiSubWindow* sub = g.SubWindow();
        const QWidget* sicht = sub->mdiArea()->viewport();
        const QRect lage(sub->mapToGlobal(QPoint(0, 0)), sub->size());
        EXPECT_TRUE(QRect(sicht->mapToGlobal(QPoint(0, 0)), sicht->size()).contains(lage)) << test::RechteckText(lage);
        EXPECT_EQ(test::MenueleisteGefaltet(*g.findChild<QMenuBar*>()), "");
        const auto* status = g.findChild<QLabel*>("StatusBar2_Panel1");
        ASSERT_NE(status, nullptr);
        EXPECT_TRUE(test::TextGanz(*status)) << status->text().toStdString();
        for (const test::Fensterteil& t : test::Bedienteile(e))
            EXPECT_FALSE(lage.intersects(t.lage)) << "the diagram " << test::RechteckText(lage) << " covers the "
                                                  << t.name << " at " << test::RechteckText(t.lage);
    }
}

// The diagram from the editor's button after a state diagram of the 2D menu
// (U(V), larger than a diagram of data) was open and closed with its close
// box: the diagram of data keeps its own size and stays off the editor's
// buttons, whether the editor's button was pressed while the state diagram
// was still open (refused for its other axes) or not.
TEST_F(Fensterregeln, TheEditorsDiagramKeepsItsSizeAfterAStateDiagramWasClosed) {
    const platform::TwipsRect daten = FensterPos.PosGraph2DDaten;
    // Its size in a fresh session.
    W().RufeAuf("mnuData_EditDatenbank");
    frmQBankEdit::Instance().SSTab1->setCurrentIndex(3);
    ui::Press(frmQBankEdit::Instance().cmdDrawRhoL);
    ASSERT_TRUE(frmQGraph2D::Loaded());
    const QSize eigen = frmQGraph2D::Instance().SubWindow()->size();
    frmQGraph2D::UnloadDefault();
    frmQBankEdit::UnloadDefault();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    for (const bool knopfBeiOffenemDiagramm : {false, true}) {
        SCOPED_TRACE(knopfBeiOffenemDiagramm ? "button pressed over the open U(V)" : "U(V) closed first");
        FensterPos.PosGraph2DDaten = daten;
        for (const char* m : {"mnu2D", "mnuGraf(6)"}) emit W().Untermenue(m)->aboutToShow();
        W().Menu("mnuGraf_sub_FuV(2)")->trigger();
        ASSERT_TRUE(frmTpVSInputBox::Loaded());
        ui::Press(frmTpVSInputBox::Instance().cmdOKAndDraw);
        ASSERT_TRUE(frmQGraph2D::Loaded());
        ASSERT_EQ(Graph2D.AnzahlKurven, 1);
        const QSize zustand = frmQGraph2D::Instance().SubWindow()->size();

        W().RufeAuf("mnuData_EditDatenbank");
        auto& e = frmQBankEdit::Instance();
        e.SSTab1->setCurrentIndex(3);
        if (knopfBeiOffenemDiagramm) {
            ui::Press(e.cmdDrawRhoL);
            ASSERT_EQ(svc.msg.shown.size(), 1u) << "the rho-T curve refused for the axes of U(V)";
            svc.msg.shown.clear();
        }
        frmQGraph2D::Instance().SubWindow()->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_FALSE(frmQGraph2D::Loaded());

        ui::Press(e.cmdDrawRhoL);
        ASSERT_TRUE(frmQGraph2D::Loaded());
        auto& g = frmQGraph2D::Instance();
        EXPECT_EQ(Graph2D.AnzahlKurven, 1);
        QCoreApplication::processEvents();
        const QMdiSubWindow* sub = g.SubWindow();
        const QRect lage(sub->mapToGlobal(QPoint(0, 0)), sub->size());
        EXPECT_EQ(sub->size(), eigen) << "the diagram " << test::RechteckText(lage) << ", U(V) was "
                                      << zustand.width() << " x " << zustand.height();
        for (const test::Fensterteil& t : test::Bedienteile(e))
            EXPECT_FALSE(lage.intersects(t.lage)) << "the diagram " << test::RechteckText(lage) << " covers the "
                                                  << t.name << " at " << test::RechteckText(t.lage);
        EXPECT_TRUE(svc.msg.shown.empty()) << svc.msg.shown.front().text;
        frmQGraph2D::UnloadDefault();
        frmQBankEdit::UnloadDefault();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

}  // namespace
}  // namespace qirv
