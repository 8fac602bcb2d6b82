// One Esc closes one window: the one that has the focus, once; neither the
// window that takes the focus after it nor a question of another window sees
// that Esc, also where the key is held down until the X server repeats it.
// The next Esc closes the window under it. Keys through the X server, as a
// user gives them.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPointer>
#include <QStyle>
#include <QTest>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "calcsetup/ui/frmparinput.h"
#include "calcsetup/ui/frmqmodell.h"
#include "core/state.h"
#include "data/ui/frmqstoffwahl.h"
#include "data/ui/frmqtextedit.h"
#include "desktop.h"
#include "diagram3d/ui/frmgraph3d.h"
#include "editors/ui/frmqxyedit.h"
#include "editors/xyedit.h"
#include "fitting/ui/frmqfitting.h"
#include "hauptfenster.h"
#include "platform/forms.h"
#include "platform/ui/qtservices.h"
#include "session/programm.h"
#include "statecalc/ui/frmqcalcout.h"

namespace qirv {
namespace {

constexpr uint32_t F4Taste = 0xffc1;

using desktop::KlickMitte;

// The sample project with the synonym file beside the program.
class EinEsc : public desktop::MitSynonymdatei {
protected:
    void TearDown() override {
        XYEdit.XYGeaendert = false;
        platform::UnloadForms({"frmQTextEdit", "frmQFitting"});
        MitSynonymdatei::TearDown();
    }

    // "Stoffwahl" clicked in the menu bar: the substance choice, framed and active.
    frmQStoffWahl* Stoffwahl() {
        if (!desktop::KlickAuf(&W(), desktop::LeistenMitte(W(), W().Menu("mnuStoffwahl"))) ||
            !WARTE_BIS(5000, frmQStoffWahl::Loaded() && frmQStoffWahl::Instance().isVisible()))
            return nullptr;
        auto& wahl = frmQStoffWahl::Instance();
        return desktop::WarteAufRahmen(&wahl) && desktop::WarteBisAktiv(&wahl) ? &wahl : nullptr;
    }

    // The X-Y editor with one point typed in its input line, not saved.
    static frmQXYEdit& XYMitPunkt() {
        auto& xy = frmQXYEdit::Instance();
        xy.Show();
        ui::SetText(xy.y[0], QStringLiteral("1"));
        ui::SetText(xy.y[1], QStringLiteral("2"));
        ui::Press(xy.OKinput);
        return xy;
    }

    // Berechnung, "T, rho => p": T and rho typed, Enter after each; the last
    // Enter calculates. Returns once the result window has the focus.
    void Rechne() {
        ASSERT_NO_FATAL_FAILURE(TRhoGetippt(true));
        ASSERT_TRUE(WARTE_BIS(5000, frmQCalcOut::Loaded() && frmQCalcOut::Instance().isAncestorOf(QApplication::focusWidget())))
            << "the result window did not take the focus; it is on "
            << desktop::Beschreibe(QApplication::focusWidget());
    }

    // One Esc, or Esc held down until the X server repeated it three times.
    static void Esc(bool gehalten) {
        if (!gehalten) {
            desktop::Taste(desktop::EscTaste);
            return;
        }
        const int wiederholt = desktop::TasteGehalten(desktop::EscTaste, 3);
        ASSERT_GE(wiederholt, 3) << "the X server repeated Esc " << wiederholt << " times while it was held";
    }
};

// The substance choice over the fitting window. Its first Esc closes it, as
// its button "Abbrechen <Esc>" says, also from the name field that has the
// focus as it opens and with the key held down; an Esc that closes its synonym
// list or its drop-down list closes only that. The fitting window behind it
// stays every time.
TEST_F(EinEsc, TheSubstanceChoiceClosesAtItsFirstEscAndTheWindowBehindStays) {
    struct Fall {
        const char* weg;
        std::function<void(frmQStoffWahl&)> vorher;  // Esc and what it closes first, the choice still open
        bool gehalten;
    };
    const Fall faelle[] = {
        {"its name field focused, as it opens", [](frmQStoffWahl&) {}, false},
        {"Esc held down in its name field", [](frmQStoffWahl&) {}, true},
        {"its synonym list closed by Esc before",
         [](frmQStoffWahl& wahl) {
             ASSERT_TRUE(KlickMitte(wahl.cmdSynonyme));
             ASSERT_TRUE(WARTE_BIS(5000, frmQTextEdit::Loaded()));
             ASSERT_TRUE(desktop::WarteBisAktiv(&frmQTextEdit::Instance()));
             desktop::Taste(desktop::EscTaste);
             ASSERT_TRUE(WARTE_BIS(5000, !frmQTextEdit::Loaded())) << "the list stayed";
             ASSERT_TRUE(desktop::WarteBisAktiv(&wahl));
         },
         false},
        {"its drop-down list closed by Esc before",
         [](frmQStoffWahl& wahl) {
             // A name typed and entered: the list holds it.
             QLineEdit* feld = wahl.NameCombo->lineEdit();
             ASSERT_TRUE(WARTE_BIS(5000, feld->selectedText() == feld->text()));
             desktop::Tippe("ethan");
             desktop::Taste(desktop::Eingabetaste);
             ASSERT_TRUE(WARTE_BIS(5000, wahl.NameCombo->count() == 1));
             desktop::Taste(F4Taste);
             QAbstractItemView* liste = wahl.NameCombo->view();
             ASSERT_TRUE(WARTE_BIS(5000, liste->isVisible())) << "F4 opened no list";
             desktop::Taste(desktop::EscTaste);
             ASSERT_TRUE(WARTE_BIS(5000, !liste->isVisible())) << "the list stayed open";
         },
         false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.weg);
        frmQFitting::Instance().Show();
        frmQStoffWahl* wahl = Stoffwahl();
        ASSERT_NE(wahl, nullptr) << "the substance choice did not open";
        ASSERT_NO_FATAL_FAILURE(f.vorher(*wahl));
        ASSERT_TRUE(desktop::Abgeglichen());
        ASSERT_TRUE(frmQStoffWahl::Loaded() && wahl->isVisible()) << "closed before its own Esc";
        ASSERT_NO_FATAL_FAILURE(Esc(f.gehalten));
        EXPECT_TRUE(WARTE_BIS(5000, !frmQStoffWahl::Loaded()))
            << "Esc left the substance choice open; the focus is on "
            << desktop::Beschreibe(QApplication::focusWidget());
        ASSERT_TRUE(desktop::Abgeglichen());
        EXPECT_TRUE(frmQFitting::Loaded() && frmQFitting::Instance().Visible()) << "the fitting window went too";
        platform::UnloadForm("frmQStoffWahl");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The X-Y editor holds a point not saved; a window over it takes one Esc: the
// result window of a calculation just typed (its "Schließen" closes the input
// dialog with it), the input dialog (where the Esc comes before the result
// window took the focus: "Berechnung beenden <Esc>" closes both) or the
// fitting window. That window closes; the editor stays with its point, and no
// save question comes. With its points saved, the result window takes the
// editor with it, as it always did, but not one with a value typed in its x
// field and not taken into the list yet: that stays, as typed.
TEST_F(EinEsc, OneEscClosesTheWindowWithTheFocusAndLeavesTheXYEditorWithItsPoints) {
    struct Fall {
        const char* weg;
        std::function<void()> oeffnen;  // the window that takes the Esc, active
        std::vector<const char*> zu;  // what the Esc closes
        bool gespeichert = false;     // the editor's points saved before
        const char* getippt = nullptr;  // typed into the x field after the point
    };
    const auto ergebnis = [this] { Rechne(); };
    const auto eingabe = [this] {
        ASSERT_NO_FATAL_FAILURE(Rechne());
        ASSERT_TRUE(desktop::Aktiviere(&frmParinput::Instance()));
    };
    const auto fitting = [] {
        auto& f = frmQFitting::Instance();
        f.Show();
        ASSERT_TRUE(WARTE_BIS(5000, f.isAncestorOf(QApplication::focusWidget())));
    };
    const std::vector<const char*> rechnung = {"frmQCalcOut", "frmParinput"};
    const Fall faelle[] = {
        {"the result window", ergebnis, rechnung},
        {"the input dialog", eingabe, rechnung},
        {"the fitting window", fitting, {"frmQFitting"}},
        {"the result window, the points saved", ergebnis, {"frmQCalcOut", "frmParinput", "frmQXYEdit"}, true},
        {"the result window, the points saved, 273.15 typed in x", ergebnis, rechnung, true, "273.15"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.weg);
        frmQXYEdit& xy = XYMitPunkt();
        XYEdit.XYGeaendert = !f.gespeichert;
        if (f.getippt) {
            ASSERT_TRUE(KlickMitte(xy.y[0]));
            ASSERT_TRUE(desktop::WarteAufTastatur(xy.y[0]));
            desktop::TasteMit(desktop::StrgTaste, 'a');
            desktop::Tippe(f.getippt);
            ASSERT_TRUE(WARTE_BIS(5000, xy.y[0]->text() == QLatin1String(f.getippt)));
        }
        ASSERT_NO_FATAL_FAILURE(f.oeffnen());
        svc.msg.shown.clear();
        desktop::Taste(desktop::EscTaste);
        for (const char* name : f.zu)
            EXPECT_TRUE(WARTE_BIS(5000, !platform::IsFormLoaded(name))) << name << " stayed";
        ASSERT_TRUE(desktop::Abgeglichen());
        for (const auto& m : svc.msg.shown) ADD_FAILURE() << "asked \"" << m.text << "\"";
        if (!f.gespeichert || f.getippt) {
            EXPECT_TRUE(frmQXYEdit::Loaded() && xy.Visible()) << "the X-Y editor went";
            EXPECT_EQ(XYEdit.NXYPunkte, 1);
            if (frmQXYEdit::Loaded()) {
                EXPECT_EQ(xy.Grid->ZellenText(0, XYSpalteX), "1");
                if (f.getippt) {
                    EXPECT_EQ(xy.y[0]->text().toStdString(), f.getippt);
                }
            }
        }
        XYEdit.XYGeaendert = false;
        platform::UnloadForms({"frmQCalcOut", "frmParinput", "frmQFitting", "frmQXYEdit"});
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// A child window closed by its Esc: the child window under it, the one the
// user sees active, takes the next Esc and closes. The substance data editor
// over the model window, opened by its "Stoffdaten-Editor"; the fitting window
// over the X-Y editor, both from the data menu (the keys went to the child
// window "Hauptfenster", which has no size and where Esc does nothing). The
// model window under the window closed, where the child window activated
// between is out of sight: "Hauptfenster", activated by the 3D window's
// "Haupmenü"; the X-Y editor minimized before.
TEST_F(EinEsc, AfterAChildWindowClosedByEscTheChildWindowUnderItTakesTheNextEsc) {
    struct Fall {
        const char* weg;
        const char* bild;
        std::function<void()> oeffnen;  // the window over it, active
        const char* oben;
        std::function<ui::Form&()> darunter;
    };
    const auto ausDemDatenmenue = [](const char* punkt, const char* name) {
        ASSERT_TRUE(desktop::MenuePfad(&W(), {W().Menu("mnuData"), W().Menu(punkt)}));
        ASSERT_TRUE(desktop::Warte([name] {
                const ui::Form* f = ui::LoadedFormByName(name);
                return f && f->Visible();
            }, "the child window opened from \"Daten\" shown", 5000))
            << name << " did not come";
        ASSERT_TRUE(desktop::WarteAufTastatur(ui::LoadedFormByName(name)))
            << name << " did not take the focus; it is on " << desktop::Beschreibe(QApplication::focusWidget());
    };
    const auto xyDavor = [&ausDemDatenmenue](std::function<void(frmQXYEdit&)> weg) {
        return [&ausDemDatenmenue, weg] {
            ASSERT_NO_FATAL_FAILURE(ausDemDatenmenue("mnuData_EditXY", "frmQXYEdit"));
            ASSERT_NO_FATAL_FAILURE(weg(frmQXYEdit::Instance()));
            ASSERT_NO_FATAL_FAILURE(ausDemDatenmenue("mnuData_Fitting", "frmQFitting"));
        };
    };
    const auto modell = []() -> ui::Form& { return frmQModell::Instance(); };
    const Fall faelle[] = {
        {"the substance data editor over the model window", "esc_stoffdaten_modellfenster",
         [] {
             ASSERT_TRUE(KlickMitte(frmQModell::Instance().cmdEditDatenBank));
             ASSERT_TRUE(WARTE_BIS(5000, ui::LoadedFormByName("frmQBankEdit") != nullptr));
             ASSERT_TRUE(desktop::WarteAufTastatur(ui::LoadedFormByName("frmQBankEdit")))
                 << "the focus is on " << desktop::Beschreibe(QApplication::focusWidget());
         },
         "frmQBankEdit", modell},
        {"the fitting window over the X-Y editor", "esc_fitting_xyedit", xyDavor([](frmQXYEdit&) {}), "frmQFitting",
         []() -> ui::Form& { return frmQXYEdit::Instance(); }},
        {"the X-Y editor over the model window, \"Hauptfenster\" activated before", "esc_xyedit_modellfenster",
         [this, &ausDemDatenmenue] {
             svc.msg.answers.push_back(platform::vbYes);  // "Reales Verhalten zeichnen?"
             ASSERT_TRUE(desktop::MenuePfad(&W(), {W().Menu("mnu3D"), W().Menu("mnu3DSub(0)")}));
             ASSERT_TRUE(WARTE_BIS(10000, frmGraph3D::Loaded() && frmGraph3D::Instance().isVisible()));
             auto& dreiD = frmGraph3D::Instance();
             ASSERT_TRUE(desktop::WarteAufRahmen(&dreiD));
             ASSERT_TRUE(desktop::KlickAuf(&dreiD, desktop::LeistenMitte(dreiD, dreiD.Menue("mnuHaupt")), 20000));
             ASSERT_TRUE(desktop::WarteBisAktiv(&W()));
             ASSERT_NO_FATAL_FAILURE(ausDemDatenmenue("mnuData_EditXY", "frmQXYEdit"));
         },
         "frmQXYEdit", modell},
        {"the fitting window over the model window, the X-Y editor minimized before", "esc_fitting_modellfenster",
         xyDavor([](frmQXYEdit& xy) {
             QMdiSubWindow* sub = xy.SubWindow();
             ASSERT_TRUE(desktop::KlickAufTitelknopf(sub, QStyle::SC_TitleBarMinButton));
             ASSERT_TRUE(WARTE_BIS(5000, sub->isMinimized()));
         }),
         "frmQFitting", modell},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.weg);
        ASSERT_TRUE(WARTE_BIS(5000, frmQModell::Loaded() && frmQModell::Instance().Visible()));
        ASSERT_NO_FATAL_FAILURE(f.oeffnen());
        const QPointer<ui::Form> oben(ui::LoadedFormByName(f.oben));
        ASSERT_TRUE(oben && oben->isAncestorOf(QApplication::focusWidget()))
            << "the focus is on " << desktop::Beschreibe(QApplication::focusWidget());
        desktop::Taste(desktop::EscTaste);
        ASSERT_TRUE(WARTE_BIS(5000, !oben || !oben->Visible())) << "Esc left it open";
        ui::Form& darunter = f.darunter();
        ASSERT_TRUE(darunter.Visible());
        EXPECT_TRUE(desktop::WarteAufTastatur(&darunter))
            << "the keyboard is on " << desktop::Beschreibe(QApplication::focusWidget());
        EXPECT_TRUE(desktop::Bildschirmfoto(f.bild));
        desktop::Taste(desktop::EscTaste);
        EXPECT_TRUE(WARTE_BIS(5000, !darunter.Visible()))
            << "\"" << darunter.Caption().toStdString() << "\" stayed; the Esc went to "
            << desktop::Beschreibe(QApplication::focusWidget());
        platform::UnloadForms({"frmQXYEdit", "frmQFitting", "frmGraph3D"});
        frmQModell::Instance().Show();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Esc held down at the X-Y editor with a point not saved, Qt's message boxes
// in use: its question comes once and waits for its answer; the key's repeats
// neither answer it nor ask again.
TEST_F(EinEsc, EscHeldDownAtTheXYEditorAsksOnceAndTheQuestionWaitsForItsAnswer) {
    // Qt's message boxes while the test runs, the scripted ones again after it.
    struct QtMeldungen {
        platform::QtMessages boxen;
        platform::MessageService* vorher = platform::Svc().msg;
        QtMeldungen() { platform::Svc().msg = &boxen; }
        ~QtMeldungen() { platform::Svc().msg = vorher; }
    } meldungen;
    frmQXYEdit& xy = XYMitPunkt();
    ASSERT_TRUE(WARTE_BIS(5000, xy.isAncestorOf(QApplication::focusWidget())));
    int wiederholt = 0;
    const int fragen = desktop::MitModalenDialogen(
        [&wiederholt] { wiederholt = desktop::TasteGehalten(desktop::EscTaste, 3); },
        {[](QWidget& frage) {
            ASSERT_TRUE(desktop::WarteAufWiederholungen(3))
                << "the X server repeated Esc " << desktop::WiederholtBisher() << " times while it was held";
            EXPECT_TRUE(frage.isVisible()) << "the key's repeats answered the question";
            auto* box = qobject_cast<QMessageBox*>(&frage);
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->text().toStdString(), "Die Daten wurden noch nicht gespeichert.\n\nJetzt speichern?");
            for (QAbstractButton* b : box->buttons())
                if (b->text() == QStringLiteral("Abbrechen")) b->click();
        }});
    EXPECT_EQ(fragen, 1);
    EXPECT_GE(wiederholt, 3);
    EXPECT_TRUE(frmQXYEdit::Loaded() && xy.Visible()) << "\"Abbrechen\" keeps the editor";
    EXPECT_EQ(XYEdit.NXYPunkte, 1);
}

}  // namespace
}  // namespace qirv
