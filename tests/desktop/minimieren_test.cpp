// Minimizing on a desktop without a task bar: a window of the main window's
// own (a list, a question) minimized by its title bar's button must not take
// the main window along for good, where "Fenster..." lives; and the main
// menu items of the diagram windows bring back a minimized main window as it
// stood. With a task bar: the box the user worked in comes back active. The
// title bars' other buttons: maximizing offered or not, maximized and
// restored; a child window's minimize button. Input through the X server, the
// windows' states read from it.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScopeGuard>
#include <QScreen>
#include <QStyle>
#include <QTest>
#include <QWindow>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../fitting/fitdaten.h"
#include "app/diagrammmenue.h"
#include "calcsetup/ui/frmqmodell.h"
#include "curves/ui/frmtpvsinputbox.h"
#include "data/ui/frmqstoffwahl.h"
#include "data/ui/frmqtextedit.h"
#include "desktop.h"
#include "diagram2d/ui/frmqgraph2d.h"
#include "diagram2d/ui/frmqgraph2d_gestaltung.h"
#include "diagram3d/ui/frmgraph3d.h"
#include "editors/ui/frmqxyedit.h"
#include "editors/xyausgabe.h"
#include "fitting/ui/frmqfitting.h"
#include "hauptfenster.h"
#include "platform/forms.h"
#include "platform/ui/qtservices.h"
#include "session/programm.h"
#include "support/fensterteile.h"

namespace qirv {
namespace {

// Whether the screen shows something of `w`'s window other than the black the
// X server fills a window with that its program has not drawn yet.
bool Gezeichnet(const QWidget* w) {
    const QRect r = desktop::AmServer(w->window());
    const QImage bild = QGuiApplication::primaryScreen()->grabWindow(0, r.x(), r.y(), r.width(), r.height()).toImage();
    for (int y = 0; y < bild.height(); y += 4)
        for (int x = 0; x < bild.width(); x += 4)
            if (qGray(bild.pixel(x, y)) > 0) return true;
    return false;
}

// Waits until `w` is back on the screen: the X server shows it, Qt no longer
// has it minimized, and it is drawn again.
::testing::AssertionResult WiederDa(const QWidget* w) {
    const auto da = [w] { return desktop::Abgebildet(w) && !w->window()->isMinimized() && Gezeichnet(w); };
    if (desktop::Warte(da, "the window shown, not minimized, and drawn again", 5000)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "\"" << w->window()->windowTitle().toStdString() << "\" stays "
                                         << (w->window()->isMinimized() ? "minimized"
                                             : desktop::Abgebildet(w)    ? "undrawn"
                                                                         : "hidden");
}

using desktop::KlickMitte;

// The sample project, the synonym file beside the program.
class Minimieren : public desktop::MitSynonymdatei {};

// "Stoffwahl" clicked on the main window's menu bar: the substance choice, shown.
frmQStoffWahl* Stoffwahl(mdiQIRV& w) {
    if (!desktop::KlickAuf(&w, desktop::LeistenMitte(w, w.Menu("mnuStoffwahl"))) ||
        !WARTE_BIS(5000, frmQStoffWahl::Loaded() && frmQStoffWahl::Instance().isVisible()))
        return nullptr;
    return &frmQStoffWahl::Instance();
}

// Opens the synonym list from the substance choice ("Stoffwahl", "Synonym-Liste
// für diesen Stoff") and gives it, `wahlZu`: after the substance choice closed.
// The substance choice is closed active, as the user who clicks it sees it,
// once the list came up active as the program shows it: the choice's button
// clicked while the list is active has Qt ask the window manager to activate
// the choice and take it for focused at once; closed before the window manager
// focused it, it left Qt with no focus window while the X server kept the
// focus on the list, and the next click waited in vain. (The list's own
// activation, done after the choice's, took the choice's away.)
ui::Form* SynonymListe(mdiQIRV& w, bool wahlZu) {
    frmQStoffWahl* gewaehlt = Stoffwahl(w);
    if (!gewaehlt) return nullptr;
    auto& wahl = *gewaehlt;
    if (!desktop::WarteAufRahmen(&wahl) || !KlickMitte(wahl.cmdSynonyme) ||
        !WARTE_BIS(5000, frmQTextEdit::Loaded() && frmQTextEdit::Instance().isVisible()))
        return nullptr;
    if (wahlZu) {
        if (::testing::AssertionResult r = desktop::WarteBisFokussiert(&frmQTextEdit::Instance()); !r) {
            ADD_FAILURE() << r.message();
            return nullptr;
        }
        if (::testing::AssertionResult r = desktop::Aktiviere(&wahl); !r) {
            ADD_FAILURE() << r.message();
            return nullptr;
        }
        if (::testing::AssertionResult r = desktop::WarteBisFokussiert(&wahl); !r) {
            ADD_FAILURE() << r.message();
            return nullptr;
        }
        if (!KlickMitte(wahl.ESC) || !WARTE_BIS(5000, !frmQStoffWahl::Loaded())) return nullptr;
    }
    return &frmQTextEdit::Instance();
}

// 2D-Diagramme, "p-v-Diagramm", "isotherm p - v": the curve-parameter box, shown.
ui::Form* Kurvenparameterbox(mdiQIRV& w) {
    if (!desktop::MenuePfad(&w, {w.Menu("mnu2D"), w.Menu("mnuGraf(1)"), w.Menu("mnuGraf_sub_cut(1)")}) ||
        !WARTE_BIS(5000, frmTpVSInputBox::Loaded() && frmTpVSInputBox::Instance().isVisible()))
        return nullptr;
    return &frmTpVSInputBox::Instance();
}

// The curve-parameter box's 2D window, its menu bar's "Koordinatenbereich"
// clicked: the design dialog on its coordinates page, shown.
ui::Form* Koordinatenbereich(mdiQIRV& w) {
    if (!Kurvenparameterbox(w)) return nullptr;
    auto& diagramm = frmQGraph2D::Instance();
    if (!desktop::KlickAuf(&diagramm, desktop::LeistenMitte(diagramm, diagramm.Menue("mnuCoord"))) ||
        !WARTE_BIS(5000, frmQGraph2D_Gestaltung::Loaded() && frmQGraph2D_Gestaltung::Instance().Visible()))
        return nullptr;
    return &frmQGraph2D_Gestaltung::Instance();
}

// Waits until `w`, which the program activates as it brings it back, is back
// as the user left it: on the screen, drawn, and focused by the window
// manager. A user sees that before he closes it; closed before the window
// manager focused it, it left Qt taking the program for inactive while the X
// server kept the keyboard focus on the main window, and the next click
// waited for Qt in vain.
::testing::AssertionResult WiederFokussiert(const QWidget* w) {
    if (::testing::AssertionResult r = WiederDa(w); !r) return r;
    return desktop::WarteBisFokussiert(w);
}

// Whether the X server no longer shows `w` and Qt has it minimized.
bool Unten(const QWidget* w) { return !desktop::Abgebildet(w) && w->window()->isMinimized(); }

// A window of the main window's own minimized by its title bar's button: the
// synonym list, the substance choice open or closed first, and the
// curve-parameter box of a p-v isotherm. The window manager minimizes the
// main window with it; the main window comes back, and so do the windows that
// went down with it and the window itself, which minimizes no more than a
// message box does.
TEST_F(Minimieren, AWindowOfTheMainWindowsOwnMinimizedByItsButtonLeavesTheMainWindowOnTheScreen) {
    struct Fall {
        const char* name;
        const char* bild;
        std::function<ui::Form*()> oeffnen;  // the window, shown; nullptr where it did not open
        std::function<std::vector<ui::Form*>()> mit;  // the other windows shown over the main window
    } faelle[] = {
        {"the synonym list, the substance choice open", "minimiert_synonymliste_stoffwahl",
         [] { return SynonymListe(W(), false); },
         [] { return std::vector<ui::Form*>{&frmQStoffWahl::Instance()}; }},
        {"the synonym list, the substance choice closed first", "minimiert_synonymliste",
         [] { return SynonymListe(W(), true); }, [] { return std::vector<ui::Form*>{}; }},
        {"the curve-parameter box", "minimiert_kurvenparameter", [] { return Kurvenparameterbox(W()); },
         [] { return std::vector<ui::Form*>{}; }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        ui::Form* fenster = f.oeffnen();
        ASSERT_NE(fenster, nullptr) << "it did not open";
        ASSERT_TRUE(desktop::WarteAufRahmen(fenster));
        // The press on the button focuses the window: the user works in it.
        ASSERT_TRUE(desktop::KlickAufMinimierknopf(fenster));
        EXPECT_TRUE(WiederDa(&W()));
        for (ui::Form* anderes : f.mit()) EXPECT_TRUE(WiederDa(anderes));
        EXPECT_TRUE(WiederFokussiert(fenster));
        EXPECT_TRUE(desktop::Bildschirmfoto(f.bild));
        for (const char* name : {"frmQTextEdit", "frmQStoffWahl", "frmTpVSInputBox", "frmQGraph2D"})
            platform::UnloadForm(name);
        ASSERT_TRUE(WiederDa(&W()));
    }
}

// The main window minimized as a task bar or pager asks for it (WM_CHANGE_STATE
// to the iconic state) while a window of its own is the active one: the
// curve-parameter box, the synonym list. The window manager takes that window
// down with it, and both stay down until the task bar brings the main window
// back (_NET_ACTIVE_WINDOW), with the window. That done, the window's own
// minimize button brings both back at once again.
TEST_F(Minimieren, TheMainWindowMinimizedFromATaskBarStaysDownWithTheActiveWindowOfItsOwn) {
    struct Fall {
        const char* name;
        std::function<ui::Form*()> oeffnen;  // the window, shown; nullptr where it did not open
    } faelle[] = {
        {"the curve-parameter box", [] { return Kurvenparameterbox(W()); }},
        {"the synonym list", [] { return SynonymListe(W(), true); }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        ui::Form* fenster = f.oeffnen();
        ASSERT_NE(fenster, nullptr) << "it did not open";
        ASSERT_TRUE(desktop::WarteAufRahmen(fenster));
        // Active as the user made it (the window manager may have handed the
        // focus to the main window as the substance choice closed).
        ASSERT_TRUE(desktop::Aktiviere(fenster));
        ASSERT_TRUE(desktop::Minimiere(&W())) << "the window manager did not minimize the main window";
        // Once the program has done what it does on it, and the window manager
        // what the program asked.
        ASSERT_TRUE(desktop::Abgeglichen());
        ASSERT_TRUE(desktop::Abgeglichen());
        EXPECT_TRUE(Unten(&W())) << "the main window came back on its own";
        EXPECT_TRUE(Unten(fenster)) << "the window came back on its own";
        // Its entry clicked once; the program hands the activation on to the
        // window, as the user left it.
        ASSERT_TRUE(desktop::VonDerTaskleiste(&W()));
        EXPECT_TRUE(WiederDa(&W()));
        ASSERT_TRUE(WiederDa(fenster));
        ASSERT_TRUE(desktop::KlickAufMinimierknopf(fenster));
        EXPECT_TRUE(WiederDa(&W()));
        EXPECT_TRUE(WiederFokussiert(fenster));
        for (const char* name : {"frmQTextEdit", "frmQStoffWahl", "frmTpVSInputBox", "frmQGraph2D"})
            platform::UnloadForm(name);
        ASSERT_TRUE(WiederDa(&W()));
    }
}

// 3D-Diagramme, "Druck p(v, T)": the minimize button of the question "Reales
// Verhalten zeichnen?". Qt asks the window manager for no such button, as the
// platform's boxes have none; where it draws one all the same (openbox), it
// minimizes the main window with the question, and both come back at once;
// the question still takes its answer.
TEST_F(Minimieren, TheQuestionsMinimizeButtonLeavesTheQuestionAndTheMainWindowOnTheScreen) {
    platform::QtMessages meldungen;
    platform::Svc().msg = &meldungen;
    // The scripted boxes again before the windows unload after the test.
    const auto zurueck = qScopeGuard([this] { platform::Svc().msg = &svc.msg; });
    bool gefragt = false;
    const int gesehen = desktop::MitModalenDialogen(
        [] { ASSERT_TRUE(desktop::MenuePfad(&W(), {W().Menu("mnu3D"), W().Menu("mnu3DSub(0)")})); },
        {[&gefragt](QWidget& d) {
            auto* frage = qobject_cast<QMessageBox*>(&d);
            ASSERT_NE(frage, nullptr);
            gefragt = frage->text() == QString::fromUtf8(RealesVerhaltenFrage);
            EXPECT_FALSE(frage->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
            ASSERT_TRUE(desktop::WarteAufRahmen(frage));
            // Down with the main window, then back.
            EXPECT_TRUE(desktop::KlickAufMinimierknopf(frage));
            EXPECT_TRUE(WiederDa(&W()));
            EXPECT_TRUE(WiederDa(frage));
            EXPECT_TRUE(desktop::Bildschirmfoto("frage_minimiert"));
            QAbstractButton* nein = nullptr;
            for (QAbstractButton* k : frage->buttons())
                if (frage->buttonRole(k) == QMessageBox::NoRole) nein = k;
            ASSERT_NE(nein, nullptr);
            if (const ::testing::AssertionResult k = KlickMitte(nein); !k) {
                ADD_FAILURE() << "the click on \"Nein\": " << k.message();
                frage->reject();
            }
            EXPECT_TRUE(WARTE_BIS(5000, !frage->isVisible())) << "\"Nein\" left it open";
        }});
    EXPECT_EQ(gesehen, 1);
    EXPECT_TRUE(gefragt);
    EXPECT_TRUE(WARTE_BIS(10000, frmGraph3D::Loaded() && frmGraph3D::Instance().isVisible()))
        << "the answer drew no surface";
}

// The boxes whose controls stand where their layout puts them: the
// curve-parameter box (a tool window), the options (a modal window), the
// question "Reales Verhalten zeichnen?" (a message box) and the comment box of
// "Projekt speichern" (an input box). The window manager offers no maximizing
// of them, which would only stretch the box around its controls: openbox lets
// no hint take a button away, and offers none where a window cannot be
// resized.
TEST_F(Minimieren, TheBoxesOfAFixedLayoutOfferNoMaximizing) {
    platform::QtMessages meldungen;
    platform::QtInput eingabe;
    platform::Svc().msg = &meldungen;
    platform::Svc().input = &eingabe;
    const auto zurueck = qScopeGuard([this] {
        platform::Svc().msg = &svc.msg;
        platform::Svc().input = &svc.input;
    });
    const auto bietetKeinMaximieren = [](QWidget& box) {
        ASSERT_TRUE(desktop::WarteAufRahmen(&box));
        // Once the window manager has taken in the box's size.
        ASSERT_TRUE(desktop::Abgeglichen());
        for (const char* aktion : {"_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_MAXIMIZE_VERT"})
            EXPECT_FALSE(desktop::BietetAn(&box, aktion)) << box.windowTitle().toStdString() << ": " << aktion;
    };
    {
        SCOPED_TRACE("the curve-parameter box");
        ui::Form* box = Kurvenparameterbox(W());
        ASSERT_NE(box, nullptr) << "it did not open";
        bietetKeinMaximieren(*box);
    }
    struct Fall {
        const char* name;
        std::function<void()> oeffnen;  // the modal box
    } faelle[] = {
        {"the options", [] { W().RufeAuf("mnuOptions"); }},
        {"the question", [] { ASSERT_TRUE(desktop::MenuePfad(&W(), {W().Menu("mnu3D"), W().Menu("mnu3DSub(0)")})); }},
        {"the comment box",
         [] {
             platform::Svc().input->InputBox("Eingabe Kommentartext\n<Abbrechen> = kein Kommentar",
                                             " Datei-Kommentar (optional) ", "");
         }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const int gesehen = desktop::MitModalenDialogen(f.oeffnen, {[&bietetKeinMaximieren](QWidget& box) {
                                                            bietetKeinMaximieren(box);
                                                            // The question has no answer for its close box.
                                                            if (auto* d = qobject_cast<QDialog*>(&box)) d->reject();
                                                            else box.close();
                                                        }});
        EXPECT_EQ(gesehen, 1);
    }
}

// The main window minimized from a task bar while a box of its own is the one
// the user works in, then brought back from the task bar: the box comes back
// active, and the keys typed next reach it: the text typed stands in the field
// whose text was selected (the curve-parameter box's kept its 600.0 while
// "550" went to the main window), Esc closes the synonym list. The synonym
// list closed, the substance choice under it is the active one again and its
// own Esc closes it (the main window took the activation, where the Esc did
// nothing).
TEST_F(Minimieren, TheBoxActiveAsATaskBarMinimizedTheMainWindowComesBackActiveAndTakesTheKeys) {
    struct Fall {
        const char* name;
        std::function<ui::Form*()> oeffnen;  // the box, shown; nullptr where it did not open
        std::function<QLineEdit*()> feld;    // where the keys go; none: Esc closes the box
        const char* tippen = "";
        std::function<ui::Form*()> darunter = nullptr;  // the box under it, which Esc closes next
    } faelle[] = {
        {"the curve-parameter box", [] { return Kurvenparameterbox(W()); },
         [] { return frmTpVSInputBox::Instance().rText; }, "550"},
        {"the substance choice", [] { return Stoffwahl(W()); },
         [] { return frmQStoffWahl::Instance().NameCombo->lineEdit(); }, "wasser"},
        {"the synonym list", [] { return SynonymListe(W(), true); }, nullptr},
        {"the synonym list over the substance choice", [] { return SynonymListe(W(), false); }, nullptr, "",
         [] { return static_cast<ui::Form*>(&frmQStoffWahl::Instance()); }},
        {"the design dialog", [] { return Koordinatenbereich(W()); },
         [] { return frmQGraph2D_Gestaltung::Instance().coord[1]; }, "550"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        ui::Form* box = f.oeffnen();
        ASSERT_NE(box, nullptr) << "it did not open";
        ASSERT_TRUE(desktop::WarteAufRahmen(box));
        // Active as the user made it (the window manager may have handed the
        // focus to the main window as the substance choice closed).
        ASSERT_TRUE(desktop::Aktiviere(box));
        QLineEdit* feld = f.feld ? f.feld() : nullptr;
        if (feld) {
            ASSERT_TRUE(WARTE_BIS(5000, box->isAncestorOf(QApplication::focusWidget())))
                << "the focus is on " << desktop::Beschreibe(QApplication::focusWidget());
            feld->selectAll();
        }
        ASSERT_TRUE(desktop::Minimiere(&W())) << "the window manager did not minimize the main window";
        ASSERT_TRUE(WARTE_BIS(5000, Unten(&W()) && Unten(box))) << "they did not go down";
        ASSERT_TRUE(desktop::VonDerTaskleiste(&W())) << "the main window did not come back";
        ASSERT_TRUE(WiederDa(box));
        EXPECT_TRUE(desktop::WarteBisAktiv(box))
            << "active: " << (QApplication::activeWindow() ? QApplication::activeWindow()->windowTitle().toStdString()
                                                             : std::string("none"));
        if (feld) {
            desktop::Tippe(f.tippen);
            EXPECT_TRUE(WARTE_BIS(5000, feld->text() == QString::fromLatin1(f.tippen)))
                << "the field reads \"" << feld->text().toStdString() << "\"";
        } else {
            // Closed, it is unloaded.
            const QPointer<ui::Form> offen(box);
            desktop::Taste(desktop::EscTaste);
            EXPECT_TRUE(WARTE_BIS(5000, !offen || !offen->isVisible())) << "Esc left it open";
            if (f.darunter) {
                const QPointer<ui::Form> darunter(f.darunter());
                EXPECT_TRUE(desktop::WarteBisAktiv(darunter))
                    << "active: " << (QApplication::activeWindow() ? QApplication::activeWindow()->windowTitle().toStdString()
                                                                     : std::string("none"));
                EXPECT_TRUE(desktop::Bildschirmfoto("taskleiste_darunter_aktiv"));
                desktop::Taste(desktop::EscTaste);
                EXPECT_TRUE(WARTE_BIS(5000, !darunter || !darunter->isVisible()))
                    << "its Esc left \"" << (darunter ? darunter->windowTitle().toStdString() : "") << "\" open";
            }
        }
        for (const char* name : {"frmQTextEdit", "frmQStoffWahl", "frmTpVSInputBox", "frmQGraph2D"})
            platform::UnloadForm(name);
        ASSERT_TRUE(WiederDa(&W()));
    }
}

// What the window manager is told on the root window, in order: the requests
// to activate a window (_NET_ACTIVE_WINDOW) and the unmaps the program
// announces there (ICCCM's UnmapNotify), read on a connection of its own.
class AnDerWurzel {
public:
    struct Nachricht {
        bool aktivieren;  // else an unmap
        xcb_window_t fenster;
    };
    AnDerWurzel() : c_(xcb_connect(nullptr, nullptr)) {
        if (xcb_connection_has_error(c_)) return;
        const char name[] = "_NET_ACTIVE_WINDOW";
        const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&free)> atom(
            xcb_intern_atom_reply(c_, xcb_intern_atom(c_, 0, sizeof name - 1, name), nullptr), &free);
        if (!atom) return;
        aktivieren_ = atom->atom;
        // Qt sends its requests for the structure of the root window, the
        // unmap for its children.
        const uint32_t maske = XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(c_, xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root, XCB_CW_EVENT_MASK,
                                     &maske);
        // Watching once the X server has taken in the mask.
        free(xcb_get_input_focus_reply(c_, xcb_get_input_focus(c_), nullptr));
    }
    ~AnDerWurzel() { xcb_disconnect(c_); }
    AnDerWurzel(const AnDerWurzel&) = delete;
    AnDerWurzel& operator=(const AnDerWurzel&) = delete;
    explicit operator bool() const { return aktivieren_ != XCB_ATOM_NONE; }
    // Everything the X server had for it before this call.
    const std::vector<Nachricht>& Gelesen() {
        free(xcb_get_input_focus_reply(c_, xcb_get_input_focus(c_), nullptr));
        while (xcb_generic_event_t* e = xcb_poll_for_event(c_)) {
            const uint8_t art = e->response_type & 0x7f;
            if (art == XCB_UNMAP_NOTIFY)
                gelesen_.push_back({false, reinterpret_cast<const xcb_unmap_notify_event_t*>(e)->window});
            if (art == XCB_CLIENT_MESSAGE) {
                const auto* m = reinterpret_cast<const xcb_client_message_event_t*>(e);
                if (m->type == aktivieren_) gelesen_.push_back({true, m->window});
            }
            free(e);
        }
        return gelesen_;
    }

private:
    xcb_connection_t* c_;
    xcb_atom_t aktivieren_ = XCB_ATOM_NONE;
    std::vector<Nachricht> gelesen_;
};

// A box closed (Esc on the synonym list over the substance choice): the
// program's last request to the window manager is to activate the window
// beneath, sent once the box is gone. The X server reverts the focus as the
// box goes; a window manager that reads the revert before its own focus
// change for the window asked falls back to the window it focused last:
// openbox under load, to the main window it had brought back from a task bar
// (the choice then never became active, and the keys went to the main window).
TEST_F(Minimieren, ABoxClosedAsksForTheWindowBeneathOnceItIsGone) {
    ui::Form* liste = SynonymListe(W(), false);
    ASSERT_NE(liste, nullptr) << "it did not open";
    ASSERT_TRUE(desktop::WarteAufRahmen(liste));
    ASSERT_TRUE(desktop::Aktiviere(liste));
    ASSERT_TRUE(desktop::WarteBisFokussiert(liste));
    const QPointer<ui::Form> wahl(&frmQStoffWahl::Instance());
    const xcb_window_t xListe = desktop::XFenster(liste), xWahl = desktop::XFenster(wahl);
    AnDerWurzel wurzel;
    ASSERT_TRUE(wurzel) << "no connection of its own to the X server";
    const QPointer<ui::Form> offen(liste);
    desktop::Taste(desktop::EscTaste);
    ASSERT_TRUE(WARTE_BIS(5000, !offen || !offen->isVisible())) << "Esc left the list open";
    const std::vector<AnDerWurzel::Nachricht>& folge = wurzel.Gelesen();
    std::string gesehen;
    for (const AnDerWurzel::Nachricht& n : folge)
        gesehen += std::string(n.aktivieren ? " activate " : " unmap ") +
                   (n.fenster == xListe ? "list" : n.fenster == xWahl ? "choice" : std::to_string(n.fenster));
    const auto weg = std::find_if(folge.begin(), folge.end(),
                                  [xListe](const AnDerWurzel::Nachricht& n) { return !n.aktivieren && n.fenster == xListe; });
    ASSERT_NE(weg, folge.end()) << "the list's unmap was not announced:" << gesehen;
    const auto letzte = std::find_if(folge.rbegin(), std::make_reverse_iterator(weg),
                                     [](const AnDerWurzel::Nachricht& n) { return n.aktivieren; });
    ASSERT_NE(letzte, std::make_reverse_iterator(weg)) << "no request to activate after the list's unmap:" << gesehen;
    EXPECT_EQ(letzte->fenster, xWahl) << gesehen;
    EXPECT_TRUE(desktop::WarteBisAktiv(wahl));
}

// Whether the screen shows `teil` as the program draws it, nine in ten of its
// pixels at least: where a window comes back, the X server shows what stood
// there before until the program has drawn it anew.
bool AmSchirmGezeichnet(QWidget* teil) {
    const QRect r = desktop::AmServer(teil);
    const QImage schirm = QGuiApplication::primaryScreen()
                              ->grabWindow(0, r.x(), r.y(), r.width(), r.height())
                              .toImage()
                              .convertToFormat(QImage::Format_RGB32);
    const QImage selbst = teil->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const int breite = std::min(schirm.width(), selbst.width()), hoehe = std::min(schirm.height(), selbst.height());
    int gleich = 0;
    for (int y = 0; y < hoehe; ++y)
        for (int x = 0; x < breite; ++x) gleich += schirm.pixel(x, y) == selbst.pixel(x, y);
    return breite > 0 && hoehe > 0 && 10 * gleich >= 9 * breite * hoehe;
}

// "Daten", `punkt` clicked: true once the child window `fenster` it opens shows.
bool AusDemDatenmenue(mdiQIRV& w, const char* punkt, const char* fenster) {
    const auto offen = [fenster] {
        const ui::Form* f = ui::LoadedFormByName(fenster);
        return f && f->Visible();
    };
    return desktop::MenuePfad(&w, {w.Menu("mnuData"), w.Menu(punkt)}) && desktop::Warte(offen, "the child window opened from \"Daten\" shown", 5000);
}

// The 3D window with the p(v, T) surface of water beside the main window,
// the main window active in front of it again.
::testing::AssertionResult DreiDDaneben(mdiQIRV& w, platform::ScriptedServices& svc) {
    svc.msg.answers.push_back(platform::vbYes);  // "Reales Verhalten zeichnen?"
    if (!desktop::MenuePfad(&w, {w.Menu("mnu3D"), w.Menu("mnu3DSub(0)")}) ||
        !WARTE_BIS(10000, frmGraph3D::Loaded() && frmGraph3D::Instance().isVisible()) ||
        !desktop::WarteAufRahmen(&frmGraph3D::Instance()))
        return ::testing::AssertionFailure() << "the 3D window did not open";
    return desktop::Aktiviere(&w);
}

// The main window minimized from a task bar while the user types in a field
// of a child window: the X-Y editor's x field, a start value of the fitting
// window. Meanwhile the keyboard goes elsewhere: to another program, to the 3D
// window beside the main window. The task bar brings the main window back: the
// field the user left takes the keys typed next (they went to the window's
// first control, a button or an option, where they did nothing).
TEST_F(Minimieren, AChildWindowBroughtBackFromATaskBarTakesTheKeysInTheFieldTheUserLeft) {
    struct Fenster {
        const char* name;
        const char* bild;
        std::function<QLineEdit*()> feld;  // the window opened, its field shown; nullptr where it did not open
    } fenster[] = {
        {"the X-Y editor's x field", "xyedit",
         [] {
             return AusDemDatenmenue(W(), "mnuData_EditXY", "frmQXYEdit") ? frmQXYEdit::Instance().y[0] : nullptr;
         }},
        {"a start value of the fitting window", "fitting",
         [] {
             if (!AusDemDatenmenue(W(), "mnuData_Fitting", "frmQFitting")) return static_cast<QLineEdit*>(nullptr);
             // R134a's c(p) points with Shomate's equation, set from code:
             // its start values show.
             const std::vector<XYPunkt> punkte = test::R134aCpMol();
             std::vector<XYPunkt> liste(1);
             liste.insert(liste.end(), punkte.begin(), punkte.end());
             UebergebeXYPunkte(liste, static_cast<int>(punkte.size()));
             auto& f = frmQFitting::Instance();
             f.SSTab1->setCurrentIndex(4);
             ui::Select(f.optFit[17]);
             // Scrolled into view where the window scrolls (a large font), once
             // it has laid itself out anew.
             QLineEdit* start = f.txtStart[0];
             const auto inSicht = [start] {
                 for (QWidget* p = start->parentWidget(); p; p = p->parentWidget())
                     if (auto* rolle = qobject_cast<QScrollArea*>(p)) rolle->ensureWidgetVisible(start, 1, 1);
                 return QApplication::widgetAt(start->mapToGlobal(start->rect().center())) == start;
             };
             return desktop::Warte(inSicht, "the first start value in view", 5000) ? start : nullptr;
         }},
    };
    struct Woanders {
        const char* name;
        const char* bild;
        bool dreiD;  // the 3D window; else another program
    } woanders[] = {{"another program used meanwhile", "anderes_programm", false},
                    {"the 3D window used meanwhile", "dreid", true}};
    for (const Woanders& wo : woanders) {
        if (wo.dreiD) {
            ASSERT_TRUE(DreiDDaneben(W(), svc));
        }
        for (const Fenster& f : fenster) {
            SCOPED_TRACE(std::string(f.name) + ", " + wo.name);
            QLineEdit* feld = f.feld();
            ASSERT_NE(feld, nullptr) << "it did not open";
            ASSERT_TRUE(KlickMitte(feld));
            ASSERT_TRUE(WARTE_BIS(5000, QApplication::focusWidget() == feld))
                << "the click gave the focus to " << desktop::Beschreibe(QApplication::focusWidget());
            feld->selectAll();
            ASSERT_TRUE(desktop::Minimiere(&W())) << "the window manager did not minimize the main window";
            ASSERT_TRUE(WARTE_BIS(5000, Unten(&W()))) << "it did not go down";
            std::optional<desktop::AnderesProgramm> anderes;
            if (wo.dreiD) {
                ASSERT_TRUE(desktop::Aktiviere(&frmGraph3D::Instance()));
            } else {
                anderes.emplace();
                ASSERT_TRUE(anderes->Aktiviere());
            }
            ASSERT_TRUE(desktop::VonDerTaskleiste(&W())) << "the main window did not come back";
            ASSERT_TRUE(desktop::WarteBisAktiv(&W()));
            desktop::Tippe("123");
            EXPECT_TRUE(WARTE_BIS(5000, feld->text() == QStringLiteral("123")))
                << "the field reads \"" << feld->text().toStdString() << "\"; the keys went to "
                << desktop::Beschreibe(QApplication::focusWidget());
            EXPECT_TRUE(WARTE_BIS(5000, AmSchirmGezeichnet(W().findChild<QMenuBar*>()))) << "not drawn again";
            EXPECT_TRUE(desktop::Bildschirmfoto(std::string("taskleiste_") + f.bild + "_" + wo.bild));
            platform::UnloadForms({"frmQXYEdit", "frmQFitting"});
        }
    }
}

// The substance choice's name field, number field, buttons and hint: whole in
// the window and below the list, or the first that is not.
::testing::AssertionResult UntererTeilGanz(const frmQStoffWahl& w) {
    const int listeUnten = w.StoffListe->mapTo(&w, QPoint(0, w.StoffListe->height())).y();
    for (const QWidget* t : std::initializer_list<const QWidget*>{w.NameCombo, w.Text1, w.cmdSynonyme, w.StoffOK, w.ESC,
                                                                   w.Hilfe, w.Label1}) {
        const QRect r(t->mapTo(&w, QPoint(0, 0)), t->size());
        if (!t->isVisible() || !w.rect().contains(r) || r.top() < listeUnten)
            return ::testing::AssertionFailure() << t->objectName().toStdString() << " at " << test::RechteckText(r)
                                                 << " in a window of " << w.width() << " x " << w.height()
                                                 << ", the list down to " << listeUnten;
    }
    return ::testing::AssertionSuccess();
}

// The substance choice maximized with its title bar's button, then restored
// with it: the name field, the buttons and the hint stand under the list in
// both, as the window opened (pictures stoffwahl_maximiert.png,
// stoffwahl_wiederhergestellt.png).
TEST_F(Minimieren, TheSubstanceChoiceMaximizedAndRestoredKeepsItsLowerPartWhole) {
    frmQStoffWahl* wahl = Stoffwahl(W());
    ASSERT_NE(wahl, nullptr) << "it did not open";
    ASSERT_TRUE(desktop::WarteAufRahmen(wahl));
    const QSize vorher = wahl->size();
    ASSERT_TRUE(UntererTeilGanz(*wahl));
    ASSERT_TRUE(desktop::Maximiere(wahl));
    EXPECT_TRUE(WARTE_BIS(5000, wahl->height() > vorher.height() && UntererTeilGanz(*wahl)))
        << "maximized: " << UntererTeilGanz(*wahl).message();
    EXPECT_TRUE(desktop::Bildschirmfoto("stoffwahl_maximiert"));
    ASSERT_TRUE(desktop::MaximierenAufheben(wahl));
    EXPECT_TRUE(WARTE_BIS(5000, wahl->size() == vorher && UntererTeilGanz(*wahl)))
        << "restored: " << UntererTeilGanz(*wahl).message();
    EXPECT_TRUE(desktop::Bildschirmfoto("stoffwahl_wiederhergestellt"));
}

// A child window's title bar clicked, as a user grabs it or brings it
// forward, then its minimize button clicked once: the model window, the X-Y
// editor, the fitting window. The window goes down at that one click.
TEST_F(Minimieren, AChildWindowsMinimizeButtonMinimizesAtTheFirstClickAfterAClickOnItsTitleBar) {
    struct Fall {
        const char* name;
        const char* menue;  // the data menu's item that opens it; none: open with the project
        std::function<ui::Form&()> fenster;
    } faelle[] = {
        {"the model window", nullptr, []() -> ui::Form& { return frmQModell::Instance(); }},
        {"the X-Y editor", "mnuData_EditXY", []() -> ui::Form& { return frmQXYEdit::Instance(); }},
        {"the fitting window", "mnuData_Fitting", []() -> ui::Form& { return frmQFitting::Instance(); }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        if (f.menue) {
            ASSERT_TRUE(desktop::MenuePfad(&W(), {W().Menu("mnuData"), W().Menu(f.menue)}));
        }
        ui::Form& fenster = f.fenster();
        ASSERT_TRUE(WARTE_BIS(5000, fenster.Visible())) << "it did not open";
        QMdiSubWindow* sub = fenster.SubWindow();
        ASSERT_TRUE(desktop::KlickAufTitelknopf(sub, QStyle::SC_TitleBarLabel));
        ASSERT_TRUE(desktop::KlickAufTitelknopf(sub, QStyle::SC_TitleBarMinButton));
        EXPECT_TRUE(WARTE_BIS(5000, sub->isMinimized())) << "one click left it as it stood";
        sub->showNormal();
    }
}

// The p(v, T) surface of water open in the 3D window beside the main window.
class MinimiertesHauptfenster : public desktop::MitAktivemHauptfenster {
protected:
    void SetUp() override {
        MitAktivemHauptfenster::SetUp();
        svc.msg.answers.push_back(platform::vbYes);  // "Reales Verhalten zeichnen?"
        ASSERT_TRUE(desktop::MenuePfad(&W(), {W().Menu("mnu3D"), W().Menu("mnu3DSub(0)")}));
        ASSERT_TRUE(WARTE_BIS(10000, frmGraph3D::Loaded() && frmGraph3D::Instance().isVisible()));
        ASSERT_TRUE(desktop::WarteAufRahmen(&frmGraph3D::Instance()));
    }
};

// A window minimized from a task bar while the user works in another one
// that stays on the screen, then brought back from the task bar: it comes
// back active and in front, as the task bar asked: the 3D window minimized
// while the main window is active, the main window while the 3D window is.
TEST_F(MinimiertesHauptfenster, AWindowBroughtBackFromATaskBarIsTheActiveOneWhereTheOtherStayedUp) {
    struct Fall {
        const char* name;
        QWidget* unten;  // minimized
        QWidget* aktiv;  // the one the user works in
    } faelle[] = {
        {"the 3D window", &frmGraph3D::Instance(), &W()},
        {"the main window", &W(), &frmGraph3D::Instance()},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        ASSERT_TRUE(desktop::Aktiviere(f.aktiv));
        ASSERT_TRUE(desktop::Minimiere(f.unten)) << "the window manager did not minimize it";
        ASSERT_TRUE(WARTE_BIS(5000, Unten(f.unten))) << "it came back on its own";
        ASSERT_TRUE(desktop::VonDerTaskleiste(f.unten));
        EXPECT_TRUE(desktop::WarteBisAktiv(f.unten))
            << "active: " << (QApplication::activeWindow() ? QApplication::activeWindow()->windowTitle().toStdString()
                                                             : std::string("none"));
        EXPECT_TRUE(WARTE_BIS(5000, desktop::Ueber(f.unten, f.aktiv))) << "behind";
    }
}

// The main window, normal or maximized, minimized by its title bar's button
// (it stays so), or from a task bar while the curve-parameter box was active;
// then the 3D window's "Haupmenü" clicked, or the 2D window's "zum Hauptmenü"
// chosen in code (the user cannot reach it with the main window down; code
// that does goes the same way): the main window comes back where and as it
// stood, in front of the 3D window and active, as the item asks.
TEST_F(MinimiertesHauptfenster, TheMainMenuItemsBringBackTheMinimizedMainWindowAsItStood) {
    auto& dreiD = frmGraph3D::Instance();
    // The 3D window may first draw its surface anew, where the main window
    // covered it: seconds on a busy machine before it takes the click in.
    const auto haupmenue = [&dreiD] {
        ASSERT_TRUE(desktop::KlickAuf(&dreiD, desktop::LeistenMitte(dreiD, dreiD.Menue("mnuHaupt")), 20000));
    };
    struct Fall {
        const char* name;
        bool maximiert;
        bool zweiD;  // the 2D window opened first
        std::function<void()> hauptmenue;
        bool taskleiste = false;  // minimized from a task bar, the curve-parameter box active
    } faelle[] = {
        {"3D window, \"Haupmenü\"", false, false, haupmenue},
        {"2D window, \"zum Hauptmenü\"", false, true, [] { frmQGraph2D::Instance().Menue("mnuHaupt")->trigger(); }},
        {"3D window, \"Haupmenü\", minimized from a task bar", false, true, haupmenue, true},
        {"3D window, \"Haupmenü\", maximized before", true, false, haupmenue},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // Each case opens the windows it needs: a box the case before left
        // open may stand anywhere, over the menu bar the case clicks too.
        platform::UnloadForms({"frmTpVSInputBox", "frmQGraph2D"});
        if (f.maximiert) {
            ASSERT_TRUE(desktop::Maximiere(&W()));
            ASSERT_TRUE(WARTE_BIS(5000, desktop::AussenMitRahmen(&W()) == desktop::Verfuegbar(&W())))
                << "maximized, it does not fill the free area";
        }
        if (f.zweiD) {
            ASSERT_TRUE(desktop::MenuePfad(&W(), {W().Menu("mnu2D"), W().Menu("mnuGraf(1)"), W().Menu("mnuGraf_sub_cut(1)")}));
            ASSERT_TRUE(WARTE_BIS(5000, frmQGraph2D::Loaded() && frmQGraph2D::Instance().Visible()));
            // The box framed and drawn where it opened before the main window
            // (the window it belongs to) goes down with it.
            ASSERT_TRUE(WARTE_BIS(5000, frmTpVSInputBox::Loaded()));
            ASSERT_TRUE(desktop::WarteAufRahmen(&frmTpVSInputBox::Instance()));
        }
        // Once the window manager has done what the program asked (the
        // curve-parameter box may still take the focus), the main window active.
        ASSERT_TRUE(desktop::Abgeglichen());
        ASSERT_TRUE(desktop::Aktiviere(f.taskleiste ? static_cast<QWidget*>(&frmTpVSInputBox::Instance()) : &W()));
        const QRect lage = desktop::AussenMitRahmen(&W());
        bool warUnten = false;
        const QMetaObject::Connection beobachtet = QObject::connect(
            W().windowHandle(), &QWindow::windowStateChanged,
            [&warUnten](Qt::WindowState z) { warUnten = warUnten || z == Qt::WindowMinimized; });
        if (f.taskleiste) {
            ASSERT_TRUE(desktop::Minimiere(&W()));
        } else {
            ASSERT_TRUE(desktop::KlickAufMinimierknopf(&W()));
        }
        const bool unten = WARTE_BIS(5000, !desktop::Abgebildet(&W()) && W().isMinimized());
        QObject::disconnect(beobachtet);
        ASSERT_TRUE(unten) << "the main window " << (warUnten ? "came back at once" : "was not minimized");
        // Minimized by the user, it stays so: once the program has done what it
        // does on it, and the window manager what the program asked.
        ASSERT_TRUE(desktop::Abgeglichen());
        ASSERT_TRUE(desktop::Abgeglichen());
        ASSERT_FALSE(desktop::Abgebildet(&W())) << "the main window came back on its own";
        ASSERT_NO_FATAL_FAILURE(f.hauptmenue());
        EXPECT_TRUE(WiederDa(&W()));
        EXPECT_TRUE(desktop::WarteBisAktiv(&W()));
        EXPECT_TRUE(WARTE_BIS(5000, desktop::Ueber(&W(), &frmGraph3D::Instance())))
            << "behind the 3D window";
        EXPECT_TRUE(WARTE_BIS(5000, W().isMaximized() == f.maximiert && desktop::MaximiertAmServer(&W()) == f.maximiert))
            << "Qt has it " << (W().isMaximized() ? "maximized" : "not maximized") << ", the window manager "
            << (desktop::MaximiertAmServer(&W()) ? "maximized" : "not maximized");
        EXPECT_TRUE(WARTE_BIS(5000, desktop::AussenMitRahmen(&W()) == lage))
            << "not where it stood: " << test::RechteckText(desktop::AussenMitRahmen(&W())) << " instead of "
            << test::RechteckText(lage);
    }
    W().showNormal();
    ASSERT_TRUE(WARTE_BIS(5000, !desktop::MaximiertAmServer(&W()) && !W().isMaximized()));
}

}  // namespace
}  // namespace qirv
