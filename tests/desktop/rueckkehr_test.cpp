// The keyboard back in a field the user typed in: the X-Y editor's x field, a
// start value of the fitting window, the substance choice's name field, a cell
// of a point editor's list being typed in.
// Whichever way the window or the program comes back (another program, a task
// bar, another window of the program, "Fenster...", a child window minimized,
// a menu), the field takes the next keys where the user left its cursor and
// selection. A move into a field inside the window (a click, Tab, Enter moving
// on), a window opened again and a value the program wrote meanwhile still
// select its whole text. Input through the X server.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QScrollArea>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QTest>
#include <functional>
#include <string>
#include <utility>

#include "calcsetup/ui/frmisocalc.h"
#include "calcsetup/ui/frmparinput.h"
#include "calcsetup/ui/frmqmodell.h"
#include "curves/ui/frmtpvsinputbox.h"
#include "data/ui/frmqstoffwahl.h"
#include "desktop.h"
#include "diagram2d/ui/frmqgraph2d.h"
#include "diagram2d/ui/frmqgraph2d_gestaltung.h"
#include "editors/ui/frmqxyedit.h"
#include "editors/tprhoedit.h"
#include "editors/ui/frmtprhoedit.h"
#include "editors/xyedit.h"
#include "fitting/ui/frmqfitting.h"
#include "hauptfenster.h"
#include "platform/forms.h"
#include "statecalc/ui/frmqcalcout.h"
#include "support/messpunkte.h"

namespace qirv {
namespace {

class Rueckkehr : public desktop::MitAktivemHauptfenster {
protected:
    void TearDown() override {
        XYEdit.XYGeaendert = false;
        Daten.TpRhoGeaendert = false;
        platform::UnloadForms({"frmQXYEdit", "frmQFitting", "frmTpRhoEdit"});
        MitAktivemHauptfenster::TearDown();
    }
};

// "Daten", `punkt` clicked: the child window `name` it opens, shown.
ui::Form* AusDatenMenue(const char* punkt, const char* name) {
    auto& w = mdiQIRV::Instance();
    if (!desktop::MenuePfad(&w, {w.Menu("mnuData"), w.Menu(punkt)})) return nullptr;
    const auto offen = [name] {
        const ui::Form* f = ui::LoadedFormByName(name);
        return f && f->Visible();
    };
    return desktop::Warte(offen, "the child window opened from \"Daten\" shown", 5000) ? ui::LoadedFormByName(name) : nullptr;
}

// `feld` scrolled into view where its window scrolls (a large font), once the
// window has laid itself out anew.
bool Sichtbar(QLineEdit* feld) {
    return desktop::Warte([feld] {
            for (QWidget* p = feld->parentWidget(); p; p = p->parentWidget())
                if (auto* rolle = qobject_cast<QScrollArea*>(p)) rolle->ensureWidgetVisible(feld, 1, 1);
            return QApplication::widgetAt(feld->mapToGlobal(feld->rect().center())) == feld;
        }, "the field in view", 5000);
}

// A window with its fields as the test uses them.
struct FeldFenster {
    const char* name;
    std::function<ui::Form*()> oeffnen;  // the window, shown; nullptr where it did not open
    std::function<QLineEdit*()> feld;    // where the user types
    std::function<QLineEdit*()> nachbar; // another field of the window
    bool kind = true;                    // a child window in the main window; else a free one
};

const FeldFenster& XYEditor() {
    static const FeldFenster f{
        "the X-Y editor's x field", [] { return AusDatenMenue("mnuData_EditXY", "frmQXYEdit"); },
        [] { return frmQXYEdit::Instance().y[0]; }, [] { return frmQXYEdit::Instance().y[1]; }};
    return f;
}

// On the page "Dampfdruck p(LV)" with ANTOINE's equation: start value A.
const FeldFenster& Fitting() {
    static const FeldFenster f{"start value A of the fitting window",
                               [] {
                                   ui::Form* fenster = AusDatenMenue("mnuData_Fitting", "frmQFitting");
                                   if (!fenster) return fenster;
                                   auto& fit = frmQFitting::Instance();
                                   fit.SSTab1->setCurrentIndex(1);
                                   ui::Select(fit.optFit[4]);
                                   return fit.txtStart[0]->isVisible() ? fenster : nullptr;
                               },
                               [] { return frmQFitting::Instance().txtStart[0]; },
                               [] { return frmQFitting::Instance().txtStart[1]; }};
    return f;
}

// "Stoffwahl" clicked on the menu bar: the substance choice, active; its name field.
const FeldFenster& Stoffwahl() {
    static const FeldFenster f{"the substance choice's name field",
                               []() -> ui::Form* {
                                   auto& w = mdiQIRV::Instance();
                                   if (!desktop::KlickAuf(&w, desktop::LeistenMitte(w, w.Menu("mnuStoffwahl"))) ||
                                       !WARTE_BIS(5000, frmQStoffWahl::Loaded()))
                                       return nullptr;
                                   auto& wahl = frmQStoffWahl::Instance();
                                   return desktop::WarteAufRahmen(&wahl) && desktop::WarteBisAktiv(&wahl) ? &wahl : nullptr;
                               },
                               [] { return frmQStoffWahl::Instance().NameCombo->lineEdit(); },
                               nullptr, false};
    return f;
}

// "Fenster...", the entry `titel` clicked, as a user goes to a window there.
void AusFensterliste(const QString& titel) {
    auto& w = mdiQIRV::Instance();
    ASSERT_TRUE(desktop::MenuePunkt(&w, w.Menu("mnuWindow"), titel));
}

// Waits until the model window is the active child window and has the keyboard.
::testing::AssertionResult ImModellfenster() {
    auto& modell = frmQModell::Instance();
    const auto drin = [&modell] {
        return modell.SubWindow()->mdiArea()->activeSubWindow() == modell.SubWindow() &&
               modell.isAncestorOf(QApplication::focusWidget());
    };
    if (desktop::Warte(drin, "the keyboard in the model window, its active child window", 5000)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the model window did not take the keyboard; it is on "
                                         << desktop::Beschreibe(QApplication::focusWidget());
}

// A click on a child window's title where no other child window covers it
// (the model window may cover its middle), from its right end on.
bool KlickAufTitel(QMdiSubWindow* sub) {
    const QStyleOptionTitleBar o = desktop::Titelleiste(sub);
    const QRect titel = sub->style()->subControlRect(QStyle::CC_TitleBar, &o, QStyle::SC_TitleBarLabel, sub);
    for (int x = titel.right() - 4; x > titel.left(); x -= 8) {
        const QPoint da = sub->mapToGlobal(QPoint(x, titel.center().y()));
        if (QApplication::widgetAt(da) == sub) return desktop::KlickAuf(sub, da);
    }
    ADD_FAILURE() << "other windows cover the title of \"" << sub->windowTitle().toStdString() << "\"";
    return false;
}

// A way the keyboard leaves the window of the field and comes back.
struct Weg {
    const char* name;
    std::function<void(ui::Form& fenster, desktop::AnderesProgramm& anderes)> wegUndZurueck;
    bool nurKind = false;  // a way back to a child window only
};

const std::vector<Weg>& Wege() {
    static const std::vector<Weg> wege = {
        {"another program, then the window from a task bar",
         [](ui::Form& fenster, desktop::AnderesProgramm& anderes) {
             ASSERT_TRUE(anderes.Aktiviere());
             ASSERT_TRUE(desktop::Aktiviere(fenster.window()));
         }},
        {"the main window minimized from a task bar and brought back",
         [](ui::Form& fenster, desktop::AnderesProgramm&) {
             auto& w = mdiQIRV::Instance();
             ASSERT_TRUE(desktop::Minimiere(&w)) << "the window manager did not minimize the main window";
             // The window manager hands the keyboard to the other program.
             ASSERT_TRUE(WARTE_BIS(5000, !desktop::Abgebildet(&w) && w.isMinimized() && !QApplication::activeWindow()))
                 << "it did not go down";
             ASSERT_TRUE(desktop::VonDerTaskleiste(&w)) << "the main window did not come back";
             ASSERT_TRUE(desktop::WarteBisAktiv(fenster.window()));
         }},
        {"the substance choice opened and closed by Esc",
         [](ui::Form&, desktop::AnderesProgramm&) {
             auto& w = mdiQIRV::Instance();
             ASSERT_TRUE(desktop::KlickAuf(&w, desktop::LeistenMitte(w, w.Menu("mnuStoffwahl"))));
             ASSERT_TRUE(WARTE_BIS(5000, frmQStoffWahl::Loaded()));
             ASSERT_TRUE(desktop::WarteBisAktiv(&frmQStoffWahl::Instance()));
             desktop::Taste(desktop::EscTaste);
             ASSERT_TRUE(WARTE_BIS(5000, !frmQStoffWahl::Loaded())) << "Esc left it open";
         },
         true},
        {"\"Fenster...\": the model window, then a click on the window's title",
         [](ui::Form& fenster, desktop::AnderesProgramm&) {
             ASSERT_NO_FATAL_FAILURE(AusFensterliste(frmQModell::Instance().Caption()));
             ASSERT_TRUE(ImModellfenster());
             ASSERT_TRUE(KlickAufTitel(fenster.SubWindow()));
         },
         true},
        {"the window minimized by its title bar's button, back through \"Fenster...\"",
         [](ui::Form& fenster, desktop::AnderesProgramm&) {
             QMdiSubWindow* sub = fenster.SubWindow();
             ASSERT_TRUE(desktop::KlickAufTitelknopf(sub, QStyle::SC_TitleBarMinButton));
             ASSERT_TRUE(WARTE_BIS(5000, sub->isMinimized())) << "it did not go down";
             ASSERT_NO_FATAL_FAILURE(AusFensterliste(fenster.Caption()));
         },
         true},
        {"the menu \"Daten\" opened and closed again by a click on it",
         [](ui::Form&, desktop::AnderesProgramm&) {
             auto& w = mdiQIRV::Instance();
             QAction* daten = w.Menu("mnuData");
             ASSERT_TRUE(desktop::MenueOeffnen(&w, daten));
             ASSERT_TRUE(desktop::KlickAuf(&w, desktop::LeistenMitte(w, daten)));
             ASSERT_TRUE(WARTE_BIS(5000, !daten->menu()->isVisible())) << "it stayed open";
         },
         true},
        {"\"Fenster...\": the model window, then the window",
         [](ui::Form& fenster, desktop::AnderesProgramm&) {
             ASSERT_NO_FATAL_FAILURE(AusFensterliste(frmQModell::Instance().Caption()));
             ASSERT_TRUE(ImModellfenster());
             ASSERT_NO_FATAL_FAILURE(AusFensterliste(fenster.Caption()));
         },
         true},
    };
    return wege;
}

// Waits until `feld` has the keyboard (the name field's: its combo box) and
// the program has done what it does on that focus.
::testing::AssertionResult TastaturIn(QLineEdit* feld) {
    if (!desktop::WarteAufTastatur(feld->focusProxy() ? feld->focusProxy() : feld))
        return ::testing::AssertionFailure() << "the keyboard is on " << desktop::Beschreibe(QApplication::focusWidget());
    if (!desktop::Abgeglichen()) return ::testing::AssertionFailure() << "the window manager did not answer";
    return ::testing::AssertionSuccess();
}

// Waits until `feld` reads `text`, with `markiert` selected.
::testing::AssertionResult Zeigt(const QLineEdit* feld, const char* text, const char* markiert = "") {
    const auto gleich = [&] {
        return feld->text() == QLatin1String(text) && feld->selectedText() == QLatin1String(markiert);
    };
    if (desktop::Warte(gleich, "the field's text and selection", 5000)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the field reads \"" << feld->text().toStdString() << "\", \""
                                         << feld->selectedText().toStdString() << "\" selected, instead of \"" << text
                                         << "\", \"" << markiert << "\" selected";
}

// What the user left in the field: typed after a click and Ctrl+A, the last
// digit selected with Shift+Left or not; the key typed after the keyboard came
// back, and what the field then reads (it read that key alone: the whole text
// came back selected).
struct Stand {
    const char* name;
    const char* getippt;
    bool letzteMarkiert;
    const char* danach;
    const char* erwartet;
};
constexpr Stand Staende[] = {
    {"the cursor left at the end", "273.1", false, "5", "273.15"},
    {"the last digit left selected", "273.15", true, "6", "273.16"},
};

// The field clicked, the text typed as the user left it; the keyboard away
// and back as `weg` takes it; the next key.
void LassenUndWiederkommen(QLineEdit* feld, ui::Form& fenster, desktop::AnderesProgramm& anderes, const Weg& weg,
                           const Stand& stand) {
    ASSERT_TRUE(Sichtbar(feld));
    ASSERT_TRUE(desktop::KlickMitte(feld));
    ASSERT_TRUE(TastaturIn(feld));
    desktop::TasteMit(desktop::StrgTaste, 'a');
    desktop::Tippe(stand.getippt);
    if (stand.letzteMarkiert) desktop::TasteMit(desktop::UmschaltTaste, desktop::LinksTaste);
    const std::string getippt = stand.getippt;
    ASSERT_TRUE(Zeigt(feld, stand.getippt, stand.letzteMarkiert ? getippt.substr(getippt.size() - 1).c_str() : ""));
    ASSERT_NO_FATAL_FAILURE(weg.wegUndZurueck(fenster, anderes));
    ASSERT_TRUE(TastaturIn(feld));
    desktop::Tippe(stand.danach);
    EXPECT_TRUE(Zeigt(feld, stand.erwartet));
}

// The X-Y editor's x field, start value A of the fitting window, the
// substance choice's name field: clicked, Ctrl+A, "273.1" typed; the keyboard
// away and back; "5" typed: the field reads "273.15", not "5". The same with
// the last digit of "273.15" left selected: "6" replaces it.
TEST_F(Rueckkehr, AFieldTheKeyboardComesBackToKeepsTheCursorAndSelectionTheUserLeft) {
    // Open on the desktop throughout, as a user's other programs are.
    desktop::AnderesProgramm anderes;
    ASSERT_TRUE(anderes.Aktiviere());
    ASSERT_TRUE(desktop::Aktiviere(&W()));
    for (const FeldFenster* f : {&XYEditor(), &Fitting(), &Stoffwahl()}) {
        ui::Form* fenster = f->oeffnen();
        ASSERT_NE(fenster, nullptr) << f->name << ": it did not open";
        for (const Weg& weg : Wege())
            for (const Stand& stand : Staende) {
                if (weg.nurKind && !f->kind) continue;
                SCOPED_TRACE(std::string(f->name) + ", " + weg.name + ", " + stand.name);
                LassenUndWiederkommen(f->feld(), *fenster, anderes, weg, stand);
            }
    }
}

// A point editor's grid as the test types into one of its cells.
struct GridFenster {
    const char* name;
    std::function<ui::Form*()> oeffnen;  // the window with points, shown; nullptr where it did not open
    std::function<ui::DatenGrid*()> grid;
    int spalte;  // the cell typed into, in row 0
    std::function<double()> wert;  // what the list holds for that cell
};

const GridFenster& XYGrid() {
    static const GridFenster f{"the X-Y editor's cell y of point 1",
                               [] {
                                   ui::Form* fenster = AusDatenMenue("mnuData_EditXY", "frmQXYEdit");
                                   if (!fenster) return fenster;
                                   auto& xy = frmQXYEdit::Instance();
                                   if (XYEdit.NXYPunkte == 0) {
                                       ui::SetText(xy.y[0], QStringLiteral("1"));
                                       ui::SetText(xy.y[1], QStringLiteral("2"));
                                       ui::Press(xy.OKinput);
                                   }
                                   return fenster;
                               },
                               [] { return frmQXYEdit::Instance().Grid; }, XYSpalteY,
                               [] { return static_cast<double>(XYEdit.XYPunkte.at(1).y); }};
    return f;
}

const GridFenster& TpRhoGrid() {
    static const GridFenster f{"the T-p-rho editor's cell p of point 1",
                               [] {
                                   test::SetzePunkte({test::Punkt(373.15, 101.325), test::Punkt(423.15, 476.16)});
                                   mdiQIRV::Instance().SetEnabled("mnuData_BatchEdit", true);
                                   return AusDatenMenue("mnuData_BatchEdit", "frmTpRhoEdit");
                               },
                               [] { return frmTpRhoEdit::Instance().Grid; }, TpRhoSpalteT + 1,
                               [] { return Daten.Datenpunkt.at(1).p; }};
    return f;
}

// Waits until the grid's cell editor is open in `zeile`, `spalte` with the
// keyboard, reading `text` with the cursor at `cursor`.
::testing::AssertionResult EditiertMit(const ui::DatenGrid* grid, int spalte, const char* text, int cursor) {
    const auto so = [&] {
        const QLineEdit* e = grid->OffenerEditor();
        return e && QApplication::focusWidget() == e && e->text() == QLatin1String(text) &&
               e->cursorPosition() == cursor && grid->Zeile() == 0 && grid->Spalte() == spalte;
    };
    if (desktop::Warte(so, "the cell editor open with its text and cursor", 5000)) return ::testing::AssertionSuccess();
    const QLineEdit* e = grid->OffenerEditor();
    auto fehler = ::testing::AssertionFailure();
    if (e)
        fehler << "the cell editor reads \"" << e->text().toStdString() << "\", its cursor at " << e->cursorPosition();
    else
        fehler << "the cell editor is closed";
    return fehler << "; the current cell is (" << grid->Zeile() << ", " << grid->Spalte() << "), the keyboard on "
                  << desktop::Beschreibe(QApplication::focusWidget()) << "; expected \"" << text << "\", the cursor at "
                  << cursor << " in (0, " << spalte << ")";
}

// A cell of a point editor being typed in: clicked, "2731" typed, the cursor
// moved back between "27" and "31". Whichever way the keyboard leaves the
// window and comes back, the cell editor is still open with that text and
// cursor and takes the next key there: "5" makes "27531", and Enter stores it.
TEST_F(Rueckkehr, AGridCellBeingTypedInKeepsItsTextAndCursor) {
    desktop::AnderesProgramm anderes;
    ASSERT_TRUE(anderes.Aktiviere());
    ASSERT_TRUE(desktop::Aktiviere(&W()));
    for (const GridFenster* g : {&XYGrid(), &TpRhoGrid()}) {
        ui::Form* fenster = g->oeffnen();
        ASSERT_NE(fenster, nullptr) << g->name << ": it did not open";
        ui::DatenGrid* grid = g->grid();
        for (const Weg& weg : Wege()) {
            SCOPED_TRACE(std::string(g->name) + ", " + weg.name);
            // The cell beside first: two clicks on one place make a double click.
            for (int spalte : {g->spalte - 1, g->spalte}) {
                const QRect zelle = grid->visualItemRect(grid->item(0, spalte));
                ASSERT_TRUE(desktop::KlickAuf(grid->viewport(), grid->viewport()->mapToGlobal(zelle.center())));
            }
            desktop::Tippe("2731");
            desktop::Taste(desktop::LinksTaste);
            desktop::Taste(desktop::LinksTaste);
            ASSERT_TRUE(EditiertMit(grid, g->spalte, "2731", 2));
            ASSERT_NO_FATAL_FAILURE(weg.wegUndZurueck(*fenster, anderes));
            EXPECT_TRUE(EditiertMit(grid, g->spalte, "2731", 2)) << "back";
            desktop::Tippe("5");
            EXPECT_TRUE(EditiertMit(grid, g->spalte, "27531", 3)) << "the next key";
            desktop::Taste(desktop::Eingabetaste);
            EXPECT_TRUE(WARTE_BIS(5000, !grid->OffenerEditor() && g->wert() == 27531))
                << "the list holds " << g->wert() << "; the cell reads " << grid->ZellenText(0, g->spalte);
        }
    }
}

// Waits until `feld` has the keyboard with its whole text selected.
::testing::AssertionResult GanzMarkiert(const QLineEdit* feld) {
    const auto ganz = [feld] {
        return QApplication::focusWidget() == feld && !feld->text().isEmpty() && feld->selectedText() == feld->text();
    };
    if (desktop::Warte(ganz, "the keyboard in the field with its whole text selected", 5000)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the keyboard is on " << desktop::Beschreibe(QApplication::focusWidget())
                                         << "; the field reads \"" << feld->text().toStdString() << "\", \""
                                         << feld->selectedText().toStdString() << "\" selected";
}

// Inside the window, a field the user moves into still selects its whole
// text, also after the keyboard was in the model window: a click into the
// field or into another one, Shift+Tab back into it; in the X-Y editor Enter
// in the y field, which takes the point and moves on to the x field.
TEST_F(Rueckkehr, AFieldTheUserMovesIntoSelectsItsWholeText) {
    struct Fall {
        const FeldFenster* fenster;
        bool enterZurueck;  // Enter in the other field moves on to the field
    } faelle[] = {{&XYEditor(), true}, {&Fitting(), false}};
    const auto getipptUndWeg = [](QLineEdit* feld) {
        ASSERT_TRUE(Sichtbar(feld));
        ASSERT_TRUE(desktop::KlickMitte(feld));
        ASSERT_TRUE(TastaturIn(feld));
        desktop::TasteMit(desktop::StrgTaste, 'a');
        desktop::Tippe("273.1");
        ASSERT_TRUE(Zeigt(feld, "273.1"));
        ASSERT_NO_FATAL_FAILURE(AusFensterliste(frmQModell::Instance().Caption()));
        ASSERT_TRUE(ImModellfenster());
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.fenster->name);
        ASSERT_NE(f.fenster->oeffnen(), nullptr) << "it did not open";
        QLineEdit* feld = f.fenster->feld();
        QLineEdit* nachbar = f.fenster->nachbar();
        ASSERT_NO_FATAL_FAILURE(getipptUndWeg(feld));
        ASSERT_TRUE(desktop::KlickMitte(feld));
        EXPECT_TRUE(GanzMarkiert(feld)) << "clicked into it";
        desktop::Taste(desktop::TabTaste);
        ASSERT_TRUE(WARTE_BIS(5000, QApplication::focusWidget() != feld)) << "Tab stayed";
        desktop::TasteMit(desktop::UmschaltTaste, desktop::TabTaste);
        EXPECT_TRUE(GanzMarkiert(feld)) << "Shift+Tab back into it";
        ASSERT_NO_FATAL_FAILURE(getipptUndWeg(feld));
        ASSERT_TRUE(desktop::KlickMitte(nachbar));
        EXPECT_TRUE(GanzMarkiert(nachbar)) << "the other field clicked into";
        if (f.enterZurueck) {
            desktop::Tippe("2");
            desktop::Taste(desktop::Eingabetaste);
            EXPECT_TRUE(GanzMarkiert(feld)) << "Enter moved on to it";
        }
    }
}

// "Koordinatenbereich" of the 2D window's menu bar clicked: the design
// dialog's coordinates page, its first field.
void Koordinaten(QLineEdit*& feld) {
    auto& diagramm = frmQGraph2D::Instance();
    ASSERT_TRUE(desktop::KlickAuf(&diagramm, desktop::LeistenMitte(diagramm, diagramm.Menue("mnuCoord"))));
    ASSERT_TRUE(WARTE_BIS(5000, frmQGraph2D_Gestaltung::Loaded() && frmQGraph2D_Gestaltung::Instance().Visible()))
        << "the design dialog did not open";
    feld = frmQGraph2D_Gestaltung::Instance().coord[1];
}

// The cursor put at the end of the text with the End key, nothing selected.
void AmEnde(QLineEdit* feld) {
    desktop::Taste(desktop::EndeTaste);
    ASSERT_TRUE(WARTE_BIS(5000, !feld->hasSelectedText() && feld->cursorPosition() == feld->text().size()));
}

// A field left by the user as it would take the keys on, then its window
// closed and opened again, or a new value written into it: it has the
// keyboard with its whole text selected, and "5" typed replaces the text.
// The 2D window's design dialog (a free window) opens its coordinates page
// with the first field focused, the X-Y editor its x field; the input
// dialog's p field, left after "500" typed and Enter, gets the pressure of the
// state the iso calculator found, " 450", and the input dialog the keyboard.
TEST_F(Rueckkehr, AFieldOpenedAgainOrGivenANewValueSelectsItsWholeText) {
    ASSERT_TRUE(desktop::MenuePfad(&W(), {W().Menu("mnu2D"), W().Menu("mnuGraf(1)"), W().Menu("mnuGraf_sub_cut(1)")}));
    ASSERT_TRUE(WARTE_BIS(5000, frmQGraph2D::Loaded() && frmQGraph2D::Instance().Visible()));
    // The box it opens over the diagram, closed once focused, as a user
    // closes a window he was shown: closed before, it left Qt taking the
    // program for inactive.
    ASSERT_TRUE(WARTE_BIS(5000, frmTpVSInputBox::Loaded() && frmTpVSInputBox::Instance().Visible()));
    ASSERT_TRUE(desktop::WarteBisFokussiert(&frmTpVSInputBox::Instance()));
    platform::UnloadForm("frmTpVSInputBox");
    desktop::AnderesProgramm anderes;
    struct Fall {
        const char* name;
        std::function<void(QLineEdit*& feld)> ablauf;  // ends with the field given the keyboard again
    } faelle[] = {
        {"the design dialog closed at its frame while another program had the keyboard",
         [&anderes](QLineEdit*& feld) {
             ASSERT_NO_FATAL_FAILURE(Koordinaten(feld));
             QLineEdit* vorher = feld;
             ASSERT_TRUE(GanzMarkiert(feld)) << "as it opened";
             ASSERT_NO_FATAL_FAILURE(AmEnde(feld));
             ASSERT_TRUE(anderes.Aktiviere());
             ASSERT_TRUE(desktop::SchliesseAmRahmen(&frmQGraph2D_Gestaltung::Instance()));
             ASSERT_NO_FATAL_FAILURE(Koordinaten(feld));
             ASSERT_EQ(feld, vorher) << "opened as a new window";
         }},
        {"the design dialog closed at its frame while its field had the keyboard",
         [](QLineEdit*& feld) {
             ASSERT_NO_FATAL_FAILURE(Koordinaten(feld));
             QLineEdit* vorher = feld;
             ASSERT_TRUE(GanzMarkiert(feld)) << "as it opened";
             ASSERT_NO_FATAL_FAILURE(AmEnde(feld));
             ASSERT_TRUE(desktop::SchliesseAmRahmen(&frmQGraph2D_Gestaltung::Instance()));
             ASSERT_NO_FATAL_FAILURE(Koordinaten(feld));
             ASSERT_EQ(feld, vorher) << "opened as a new window";
         }},
        {"the X-Y editor closed by its title bar's close box while its x field had the keyboard",
         [](QLineEdit*& feld) {
             ui::Form* xy = XYEditor().oeffnen();
             ASSERT_NE(xy, nullptr) << "it did not open";
             feld = XYEditor().feld();
             ASSERT_TRUE(desktop::KlickMitte(feld));
             ASSERT_TRUE(GanzMarkiert(feld)) << "clicked into";
             ASSERT_NO_FATAL_FAILURE(AmEnde(feld));
             ASSERT_TRUE(desktop::KlickAufTitelknopf(xy->SubWindow(), QStyle::SC_TitleBarCloseButton));
             ASSERT_TRUE(WARTE_BIS(5000, !xy->Visible())) << "it stayed open";
             ASSERT_EQ(XYEditor().oeffnen(), xy) << "opened as a new window";
         }},
        {"the input dialog's p field, given the state the iso calculator found",
         [](QLineEdit*& feld) {
             auto& w = mdiQIRV::Instance();
             ASSERT_TRUE(desktop::MenuePfad(&w, {w.Menu("mnuCalcMain"), w.Menu("mnuCalc(11)")}));
             ASSERT_TRUE(WARTE_BIS(5000, frmParinput::Loaded() && frmParinput::Instance().isActiveWindow()));
             auto& eingabe = frmParinput::Instance();
             // "450", Enter, "500", Enter: calculated, the result window has the keyboard.
             for (auto [k, wert] : {std::pair{0, "450"}, {1, "500"}}) {
                 feld = eingabe.par[static_cast<size_t>(k)];
                 ASSERT_TRUE(GanzMarkiert(feld));
                 desktop::Tippe(wert);
                 ASSERT_TRUE(Zeigt(feld, wert));
                 desktop::Taste(desktop::Eingabetaste);
             }
             ASSERT_TRUE(WARTE_BIS(5000, frmQCalcOut::Loaded() && frmQCalcOut::Instance().Visible()));
             // The vapour's isentrope down to 450 kPa.
             ASSERT_TRUE(desktop::KlickMitte(frmQCalcOut::Instance().cmdIsoCalc));
             ASSERT_TRUE(WARTE_BIS(5000, frmIsoCalc::Loaded() && frmIsoCalc::Instance().Visible()));
             auto& iso = frmIsoCalc::Instance();
             ASSERT_TRUE(desktop::WarteAufRahmen(&iso));
             ASSERT_TRUE(desktop::KlickMitte(iso.OptIsoFu[2]));
             ASSERT_TRUE(desktop::KlickMitte(iso.optIsoTp[1]));
             ASSERT_TRUE(desktop::KlickMitte(iso.txtTpVorgabe));
             ASSERT_TRUE(GanzMarkiert(iso.txtTpVorgabe));
             desktop::Tippe("450");
             ASSERT_TRUE(Zeigt(iso.txtTpVorgabe, "450"));
             ASSERT_TRUE(desktop::KlickMitte(iso.cmdCalc));
             ASSERT_TRUE(WARTE_BIS(5000, feld->text() == QStringLiteral(" 450")))
                 << "the p field reads \"" << feld->text().toStdString() << "\"";
             ASSERT_TRUE(desktop::Aktiviere(&eingabe));
         }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        QLineEdit* feld = nullptr;
        ASSERT_NO_FATAL_FAILURE(f.ablauf(feld));
        EXPECT_TRUE(GanzMarkiert(feld));
        desktop::Tippe("5");
        EXPECT_TRUE(Zeigt(feld, "5"));
        XYEdit.XYGeaendert = false;
        platform::UnloadForms({"frmQGraph2D_Gestaltung", "frmQXYEdit", "frmIsoCalc", "frmQCalcOut", "frmParinput"});
    }
}

}  // namespace
}  // namespace qirv
