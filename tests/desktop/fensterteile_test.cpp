// What a window shows stays whole on the screen of 1280 x 800 with the window
// manager (and at 1024 x 768 or 120 dpi): the 2D window that the substance
// editor's curve buttons open shows its whole menu bar and status line and
// leaves the editor's buttons free, where the room allows; the
// curve-parameter box leaves the 2D window's status line and chart texts free;
// the free windows show nothing cut at their bottom edge, and those whose
// controls do not follow their size no resize handle there.
#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QLabel>
#include <QMargins>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QScrollArea>
#include <QTabWidget>
#include <QTest>
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/ui/frmqoptions.h"
#include "calcsetup/ui/frmcalcin.h"
#include "calcsetup/ui/frmceosdiagnose.h"
#include "calcsetup/ui/frmisocalc.h"
#include "calcsetup/ui/frmparinput.h"
#include "core/state.h"
#include "curves/ui/frminputprozesslinien.h"
#include "curves/ui/frmtpvsinputbox.h"
#include "data/ui/frmqstoffwahl.h"
#include "dbeditor/ui/frmjoback.h"
#include "dbeditor/ui/frmqbankedit.h"
#include "desktop.h"
#include "diagram2d/graph2d.h"
#include "diagram2d/ui/frmqgraph2d.h"
#include "diagram2d/ui/frmqgraph2d_gestaltung.h"
#include "hauptfenster.h"
#include "platform/ui/forms.h"
#include "session/fensterpos.h"
#include "statecalc/ui/frmqcalcout.h"
#include "support/fensterteile.h"

namespace qirv {
namespace {

using test::RechteckText;

// The frame the window manager put around a free window, read from the X
// server (_NET_FRAME_EXTENTS: left, right, top, bottom).
std::optional<QMargins> RahmenVonFensterteilen(const QWidget* w) {
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* c = x11 ? x11->connection() : nullptr;
    if (!c || !w->windowHandle()) return std::nullopt;
    const char* name = "_NET_FRAME_EXTENTS";
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&free)> atom(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, static_cast<uint16_t>(std::strlen(name)), name), nullptr),
        &free);
    if (!atom) return std::nullopt;
    std::unique_ptr<xcb_get_property_reply_t, decltype(&free)> r(
        xcb_get_property_reply(c,
                               xcb_get_property(c, 0, static_cast<xcb_window_t>(w->windowHandle()->winId()),
                                                atom->atom, XCB_ATOM_CARDINAL, 0, 4),
                               nullptr),
        &free);
    if (!r || r->format != 32 || xcb_get_property_value_length(r.get()) != 16) return std::nullopt;
    const auto* d = static_cast<const uint32_t*>(xcb_get_property_value(r.get()));
    return QMargins(static_cast<int>(d[0]), static_cast<int>(d[2]), static_cast<int>(d[1]), static_cast<int>(d[3]));
}

// What is cut at a free window's edges: its controls and texts that its client
// area does not show whole (the contents of scrolled areas aside), and, below it, a
// resize handle of the window manager where the window's controls do not
// follow its size (openbox draws a strip with two grips there). A design's
// frame or button may reach under the window's border by the width of a classic
// border (4 px), as the pictures' offscreen check lets it: the frames of the
// GLOBAL/PARTIAL choice and the CEOS diagnosis are the window's width less 100
// twips.
std::string UntenAbgeschnitten(const QWidget& fenster, bool folgtDerGroesse) {
    std::string schnitt;
    const QRect innen = fenster.rect();
    constexpr int unterDemRand = ui::RahmenBreite / ui::TwipsProPixel / 2;
    const QRect erlaubt = innen.adjusted(-unterDemRand, -unterDemRand, unterDemRand, unterDemRand);
    for (const QWidget* w : fenster.findChildren<QWidget*>()) {
        if (!w->isVisible()) continue;
        bool gerollt = false;
        for (const QWidget* p = w->parentWidget(); p && p != &fenster; p = p->parentWidget())
            if (const auto* s = qobject_cast<const QAbstractScrollArea*>(p->parentWidget()); s && s->viewport() == p)
                gerollt = true;
        // A label needs room for its text, a frame without a line none of its own.
        QSize braucht = w->size();
        if (qobject_cast<const QLabel*>(w)) braucht = braucht.boundedTo(w->sizeHint());
        else if (const auto* rahmen = qobject_cast<const QFrame*>(w); rahmen && rahmen->frameShape() == QFrame::NoFrame &&
                                                                      !rahmen->autoFillBackground())
            continue;
        const QRect r(w->mapTo(&fenster, QPoint(0, 0)), braucht);
        if (!gerollt && !erlaubt.contains(r))
            schnitt += w->metaObject()->className() + (" " + w->objectName().toStdString()) + " at " +
                       RechteckText(r) + " in " + RechteckText(innen) + "; ";
    }
    const std::optional<QMargins> rahmen = RahmenVonFensterteilen(&fenster);
    if (!rahmen) return schnitt + "no frame; ";
    if (!folgtDerGroesse && rahmen->bottom() > rahmen->left())
        schnitt += "a strip of " + std::to_string(rahmen->bottom()) + " px below it (border " +
                   std::to_string(rahmen->left()) + " px): a resize handle on a window of fixed layout; ";
    return schnitt;
}

// What is wrong with the place of the diagram `lage` over the editor whose
// parts the user clicks are `teile`, in the MDI area `bereich` (all on the
// screen): it covers none of them where a place in the area covers none; else
// no more than the places that cover the fewest, and the button `geklickt` only
// where each of those covers it. Empty when right.
std::string NichtAbseits(const QRect& lage, const std::vector<test::Fensterteil>& teile, const QRect& bereich,
                         const QRect& geklickt) {
    const auto deckung = [&](const QRect& r) {
        int n = 0;
        for (const test::Fensterteil& t : teile) n += r.intersects(t.lage) ? 1 : 0;
        return std::pair{n, r.intersects(geklickt)};
    };
    // Tried pixel by pixel.
    std::pair wenigste{static_cast<int>(teile.size()) + 1, true};
    for (int y = bereich.top(); y + lage.height() <= bereich.bottom() + 1; ++y)
        for (int x = bereich.left(); x + lage.width() <= bereich.right() + 1; ++x)
            wenigste = std::min(wenigste, deckung(QRect(QPoint(x, y), lage.size())));
    if (deckung(lage) <= wenigste) return "";
    std::string fehler = "the diagram " + RechteckText(lage) + " covers";
    for (const test::Fensterteil& t : teile)
        if (lage.intersects(t.lage)) fehler += " the editor's " + t.name + " at " + RechteckText(t.lage) + ";";
    return fehler + " a place in the MDI area " + RechteckText(bereich) + " covers " + std::to_string(wenigste.first) +
           (wenigste.second ? ", the button clicked among them" : ", not the button clicked");
}

class Fensterteile : public desktop::MitAktivemHauptfenster {
protected:
    Fensterteile() {
        // The project's status, shown modally by the start.
        status.vorDemSchliessen = [this](ui::Form& f) {
            if (!desktop::WarteAufRahmen(&f) || !desktop::WarteBisImFreien(&f)) return;
            statusSchnitt = UntenAbgeschnitten(f, true);
            if (!desktop::Bildschirmfoto("projektstatus")) *statusSchnitt += "no picture";
        };
    }
    // The main window's menu bar entry, clicked.
    static bool KlickeMenueleiste(const char* name) {
        const QMenuBar* leiste = W().findChild<QMenuBar*>();
        if (!leiste) return false;
        return desktop::KlickAuf(leiste, leiste->mapToGlobal(leiste->actionGeometry(W().Menu(name)).center()));
    }
    // A button on a page of the editor, clicked once it shows whole on the
    // screen: a page just chosen shows once it is laid out, and where it shows
    // the button only in part, the user scrolls to it. False when it never did.
    static bool KlickeInSicht(QAbstractButton* knopf) {
        const auto ganz = [knopf] {
            return test::AmSchirm(knopf) == QRect(knopf->mapToGlobal(QPoint(0, 0)), knopf->size());
        };
        if (!WARTE_BIS(5000, knopf->isVisible() && !test::AmSchirm(knopf).isEmpty()))
            return false;
        if (!ganz())
            for (QWidget* p = knopf->parentWidget(); p; p = p->parentWidget())
                if (auto* rolle = qobject_cast<QScrollArea*>(p)) rolle->ensureWidgetVisible(knopf, 1, 1);
        return desktop::Warte(ganz, "the button whole on the screen", 5000) && desktop::KlickMitte(knopf);
    }
    // The diagram's place over the editor `e`, whose button `geklickt` opened it
    // (NichtAbseits).
    static std::string NichtAbseits(const frmQBankEdit& e, const QMdiSubWindow& diagramm, const QWidget& geklickt) {
        const QWidget* sicht = diagramm.mdiArea()->viewport();
        return qirv::NichtAbseits(QRect(diagramm.mapToGlobal(QPoint(0, 0)), diagramm.size()), test::Bedienteile(e),
                                  QRect(sicht->mapToGlobal(QPoint(0, 0)), sicht->size()), test::AmSchirm(&geklickt));
    }
    // A calculation as a user starts it: "T, p => H, U, S, ..." from the
    // calculation menu, the point's T and p in the input box, "Berechnen" clicked;
    // true once the result window shows.
    static bool Gerechnet() {
        Daten.Datenpunkt.at(0).T = 400;
        Daten.Datenpunkt.at(0).p = 100;
        if (!desktop::MenuePfad(&W(), {W().Menu("mnuCalcMain"), W().Menu("mnuCalc(11)")}) ||
            !WARTE_BIS(5000, frmParinput::Loaded() && frmParinput::Instance().Visible()) ||
            !desktop::WarteAufRahmen(&frmParinput::Instance()) || !desktop::WarteBisImFreien(&frmParinput::Instance()))
            return false;
        return desktop::KlickMitte(frmParinput::Instance().cmdParameter_OK) && WARTE_BIS(5000, frmQCalcOut::Loaded() && frmQCalcOut::Instance().Visible()) &&
               desktop::WarteBisGezeigt(&W());
    }

    std::optional<std::string> statusSchnitt;
};

// Each curve button of the editor, clicked through the X server on its tab
// page with no diagram open: the diagram window opens with its menu bar whole
// (no "»"), its status line whole and in view, in front of the editor and off
// the editor's title bar, tab bar and buttons, the right button column among
// them; where the MDI area has no such place (a small screen, a large font),
// over as few of them as any place, and off the button clicked where such a
// place leaves it free. Pictures: bildschirmfotos/desktop/stoffeditor_kurve_<button>.png.
TEST_F(Fensterteile, TheEditorsCurveButtonsOpenTheDiagramWholeAndOffTheEditorsButtons) {
    W().RufeAuf("mnuData_EditDatenbank");
    ASSERT_TRUE(frmQBankEdit::Loaded());
    auto& e = frmQBankEdit::Instance();
    ASSERT_TRUE(desktop::WarteBisGezeigt(&e));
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
        ASSERT_TRUE(KlickeInSicht(knopf)) << "the button never showed whole";
        ASSERT_TRUE(WARTE_BIS(5000, frmQGraph2D::Loaded() && frmQGraph2D::Instance().Visible() && Graph2D.AnzahlKurven == 1))
            << "no curve drawn";
        auto& g = frmQGraph2D::Instance();
        ASSERT_TRUE(desktop::WarteBisGezeigt(&g));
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
        EXPECT_EQ(NichtAbseits(e, *fenster, *knopf), "");
        EXPECT_TRUE(desktop::Bildschirmfoto(std::string("stoffeditor_kurve_") + f.name));
    }
}

// U(V) from the 2D menu, a state diagram larger than a diagram of data, drawn
// and closed, the editor's "Kurve zeichnen" of the liquid density clicked
// before (refused for the axes of U(V)) or after the close: the diagram of data
// opens at its own size of a fresh session, off the editor's title bar, tab
// bar and buttons. Picture: bildschirmfotos/desktop/stoffeditor_kurve_nach_uv.png.
TEST_F(Fensterteile, TheEditorsDiagramKeepsItsSizeAfterAStateDiagramWasClosed) {
    W().RufeAuf("mnuData_EditDatenbank");
    auto& e = frmQBankEdit::Instance();
    ASSERT_TRUE(desktop::WarteBisGezeigt(&e));
    e.SSTab1->setCurrentIndex(3);
    const auto gezeichnet = [] {
        return WARTE_BIS(5000, frmQGraph2D::Loaded() && frmQGraph2D::Instance().Visible() && Graph2D.AnzahlKurven == 1);
    };
    const auto schliesse2D = [] {
        frmQGraph2D::Instance().SubWindow()->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return !frmQGraph2D::Loaded();
    };
    // Its size in a fresh session.
    ASSERT_TRUE(KlickeInSicht(e.cmdDrawRhoL));
    ASSERT_TRUE(gezeichnet());
    const QSize eigen = frmQGraph2D::Instance().SubWindow()->size();
    ASSERT_TRUE(schliesse2D());

    for (const bool knopfBeiOffenemDiagramm : {false, true}) {
        SCOPED_TRACE(knopfBeiOffenemDiagramm ? "button clicked over the open U(V)" : "U(V) closed first");
        ASSERT_TRUE(desktop::MenuePfad(&W(), {W().Menu("mnu2D"), W().Menu("mnuGraf(6)"), W().Menu("mnuGraf_sub_FuV(2)")}));
        ASSERT_TRUE(
            WARTE_BIS(5000, frmTpVSInputBox::Loaded() && frmTpVSInputBox::Instance().Visible()));
        auto& box = frmTpVSInputBox::Instance();
        ASSERT_TRUE(desktop::WarteAufRahmen(&box));
        ASSERT_TRUE(desktop::WarteBisImFreien(&box));
        ASSERT_TRUE(desktop::KlickMitte(box.cmdOKAndDraw));
        ASSERT_TRUE(gezeichnet()) << "U(V) not drawn";
        const QSize zustand = frmQGraph2D::Instance().SubWindow()->size();
        if (knopfBeiOffenemDiagramm) {
            // The editor brought in front of U(V), as a click on it does.
            e.SubWindow()->mdiArea()->setActiveSubWindow(e.SubWindow());
            ASSERT_TRUE(desktop::Aktiviere(&W()));
            ASSERT_TRUE(KlickeInSicht(e.cmdDrawRhoL));
            ASSERT_TRUE(WARTE_BIS(5000, !svc.msg.shown.empty())) << "no refusal";
            svc.msg.shown.clear();
        }
        ASSERT_TRUE(schliesse2D());
        ASSERT_TRUE(desktop::Aktiviere(&W()));
        ASSERT_TRUE(KlickeInSicht(e.cmdDrawRhoL));
        ASSERT_TRUE(gezeichnet());
        auto& g = frmQGraph2D::Instance();
        ASSERT_TRUE(desktop::WarteBisGezeigt(&g));
        QCoreApplication::processEvents();
        const QMdiSubWindow* fenster = g.SubWindow();
        const QRect lage(fenster->mapToGlobal(QPoint(0, 0)), fenster->size());
        EXPECT_EQ(fenster->size(), eigen) << "the diagram " << RechteckText(lage) << ", U(V) was " << zustand.width()
                                          << " x " << zustand.height();
        EXPECT_EQ(NichtAbseits(e, *fenster, *e.cmdDrawRhoL), "");
        EXPECT_TRUE(svc.msg.shown.empty()) << svc.msg.shown.front().text;
        if (knopfBeiOffenemDiagramm) {
            EXPECT_TRUE(desktop::Bildschirmfoto("stoffeditor_kurve_nach_uv"));
        }
        ASSERT_TRUE(schliesse2D());
    }
}

// The p-v diagram from the 2D menu: the curve-parameter box, which stays on
// top, opens where it covers none of the 2D window's texts, the status line
// and the first x number among them. Picture: bildschirmfotos/desktop/parameterbox_texte.png.
TEST_F(Fensterteile, TheCurveParameterBoxLeavesTheDiagramsStatusLineAndTextsFree) {
    test::Zeigeorte<frmTpVSInputBox> gezeigt;
    ASSERT_TRUE(desktop::MenuePfad(&W(), {W().Menu("mnu2D"), W().Menu("mnuGraf(1)"), W().Menu("mnuGraf_sub_cut(1)")}));
    ASSERT_TRUE(WARTE_BIS(5000, frmTpVSInputBox::Loaded() && frmTpVSInputBox::Instance().Visible()));
    auto& box = frmTpVSInputBox::Instance();
    ASSERT_TRUE(desktop::WarteAufRahmen(&box));
    ASSERT_TRUE(desktop::WarteBisImFreien(&box));
    auto& g = frmQGraph2D::Instance();
    ASSERT_TRUE(desktop::WarteBisGezeigt(&g));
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

// "Info Projekt-Status" after the start and every free window a user opens:
// nothing of them is cut at their edges. The project status and the substance
// choice lay out their text and list anew when the user resizes them, and keep
// the window manager's resize handle; the others' controls stand where their
// code puts them, so the window manager offers no resizing and draws a plain
// border. The design dialog is checked on two pages of their own sizes.
// Pictures: bildschirmfotos/desktop/<picture>.png.
TEST_F(Fensterteile, TheFreeWindowsShowNothingCutAtTheirBottomEdge) {
    ASSERT_TRUE(statusSchnitt) << "the project's status was not framed";
    EXPECT_EQ(*statusSchnitt, "") << "Info Projekt-Status";
    const auto graph2D = [] { return frmQGraph2D::Loaded() && frmQGraph2D::Instance().Visible(); };
    const auto gestaltung = [](int seite) {
        return [seite] {
            return frmQGraph2D_Gestaltung::Loaded() && frmQGraph2D_Gestaltung::Instance().Visible() &&
                   frmQGraph2D_Gestaltung::Instance().AktSeite == seite;
        };
    };
    struct Fall {
        const char* bild;
        bool folgtDerGroesse;
        std::function<bool()> oeffnen;  // with the mouse
        std::function<ui::Form&()> fenster;
        bool modal = false;
        std::function<void(ui::Form&)> schliessen = [](ui::Form& f) { f.Unload(); };
    };
    const Fall faelle[] = {
        {"stoffwahl", true,
         [] {
             KlickeMenueleiste("mnuStoffwahl");
             return WARTE_BIS(5000, frmQStoffWahl::Loaded() && frmQStoffWahl::Instance().Visible());
         },
         [] () -> ui::Form& { return frmQStoffWahl::Instance(); }},
        {"eingabe_direkt", false,
         [] { return desktop::MenuePfad(&W(), {W().Menu("mnuCalcMain"), W().Menu("mnuCalc(0)")}); },
         [] () -> ui::Form& { return frmParinput::Instance(); }},
        {"optionen", false, [] { return KlickeMenueleiste("mnuOptions"); },
         [] () -> ui::Form& { return frmQOptions::Instance(); }, true},
        {"global_partial", false,
         [] {
             return desktop::MenuePfad(&W(), {W().Menu("mnuCalcMain"), W().Menu("mnuCalc(5)")}) &&
                    WARTE_BIS(5000, frmCalcIn::Loaded() && frmCalcIn::Instance().Visible());
         },
         [] () -> ui::Form& { return frmCalcIn::Instance(); }},
        {"isorechner", false,
         [] {
             if (!Gerechnet()) return false;
             return desktop::KlickMitte(frmQCalcOut::Instance().cmdIsoCalc) && WARTE_BIS(5000, frmIsoCalc::Loaded() && frmIsoCalc::Instance().Visible());
         },
         [] () -> ui::Form& { return frmIsoCalc::Instance(); }},
        {"ceos_diagnose", false,
         []() -> bool {
             if (!Gerechnet()) return false;
             return desktop::KlickMitte(frmQCalcOut::Instance().cmdCEOSDiagnose);
         },
         [] () -> ui::Form& { return frmCEOSDiagnose::Instance(); }, true},
        {"prozesslinien", false,
         [] {
             return desktop::MenuePfad(&W(), {W().Menu("mnuCalcMain"), W().Menu("mnuCalc(13)")}) &&
                    WARTE_BIS(5000, frmInputProzessLinien::Loaded() && frmInputProzessLinien::Instance().Visible());
         },
         [] () -> ui::Form& { return frmInputProzessLinien::Instance(); }},
        {"joback", false,
         [] {
             return desktop::MenuePfad(&W(), {W().Menu("mnuData"), W().Menu("mnuJOBACK"),
                                              W().Menu("mnuData_JOBACK_bildung")}) &&
                    WARTE_BIS(5000, frmJOBACK::Loaded() && frmJOBACK::Instance().Visible());
         },
         [] () -> ui::Form& { return frmJOBACK::Instance(); }},
        {"parameterbox", false,
         [graph2D] {
             return desktop::MenuePfad(&W(), {W().Menu("mnu2D"), W().Menu("mnuGraf(1)"),
                                              W().Menu("mnuGraf_sub_cut(1)")}) &&
                    desktop::Warte(graph2D, "the 2D window shown", 5000) &&
                    WARTE_BIS(5000, frmTpVSInputBox::Loaded() && frmTpVSInputBox::Instance().Visible());
         },
         [] () -> ui::Form& { return frmTpVSInputBox::Instance(); }},
        // Page 1, then page 4 over it: the shown dialog takes the second page's
        // size. It stays loaded with the 2D window; the user can only hide it.
        {"gestaltung", false,
         [graph2D, gestaltung] {
             auto& g = frmQGraph2D::Instance();
             return desktop::Warte(graph2D, "the 2D window shown", 5000) &&
                    desktop::MenuePfad(&g, {g.Menue("mnuDesign"), g.Menue("mnuDesignMore")}) &&
                    desktop::Warte(gestaltung(1), "page 1 of the design dialog shown", 5000);
         },
         [] () -> ui::Form& { return frmQGraph2D_Gestaltung::Instance(); }, false,
         [](ui::Form&) {}},
        {"gestaltung_kopftext", false,
         [gestaltung] {
             auto& g = frmQGraph2D::Instance();
             return desktop::MenuePfad(&g, {g.Menue("mnuDesign"), g.Menue("mnuTxt"), g.Menue("mnuTextDesign(1)")}) &&
                    desktop::Warte(gestaltung(4), "page 4 of the design dialog shown", 5000);
         },
         [] () -> ui::Form& { return frmQGraph2D_Gestaltung::Instance(); }, false,
         [](ui::Form&) { frmQGraph2D_Gestaltung::Instance().FormGST_Hide(true); }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.bild);
        const auto pruefe = [&f](ui::Form& fenster) {
            ASSERT_TRUE(desktop::WarteAufRahmen(&fenster));
            ASSERT_TRUE(desktop::WarteBisImFreien(&fenster));
            EXPECT_EQ(UntenAbgeschnitten(fenster, f.folgtDerGroesse), "") << fenster.Caption().toStdString();
            EXPECT_TRUE(desktop::Bildschirmfoto(f.bild));
            // Closed once focused, as a user closes a window he was shown:
            // closed before, it left Qt taking the program for inactive, and
            // the next case's click waited for Qt in vain.
            ASSERT_TRUE(desktop::WarteBisFokussiert(&fenster));
            f.schliessen(fenster);
        };
        if (f.modal) {
            // Checked while it is open; closing it ends its modal loop.
            bool geprueft = false;
            const int gesehen = desktop::MitModalenDialogen(
                [&] { ASSERT_TRUE(f.oeffnen() && WARTE_BIS(5000, geprueft)); },
                {[&](QWidget& d) {
                    geprueft = true;
                    ASSERT_EQ(&d, &f.fenster());
                    pruefe(f.fenster());
                }});
            EXPECT_EQ(gesehen, 1);
        } else {
            ASSERT_TRUE(f.oeffnen());
            pruefe(f.fenster());
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

}  // namespace
}  // namespace qirv
