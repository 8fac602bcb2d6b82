// Another program and back with Alt+Tab: the window manager's list to cycle
// through leaves out the windows that stay on top of the main window (the
// curve-parameter box, the 2D design dialog, the process-line dialog), so
// coming back it focuses and raises the main window. The window the user
// typed in takes the keyboard again, its field the next key where the user
// left it. Input through the X server.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <functional>
#include <string>

#include "app/ui/mdiqirv.h"
#include "curves/ui/frminputprozesslinien.h"
#include "curves/ui/frmtpvsinputbox.h"
#include "data/ui/frmqstoffwahl.h"
#include "desktop.h"
#include "diagram2d/ui/frmqgraph2d.h"
#include "diagram2d/ui/frmqgraph2d_gestaltung.h"
#include "diagram3d/ui/frmgraph3d.h"
#include "hauptfenster.h"
#include "platform/forms.h"
#include "platform/services.h"

namespace qirv {
namespace {

class AltTab : public desktop::MitAktivemHauptfenster {
protected:
    void TearDown() override {
        platform::UnloadForms({"frmInputProzessLinien", "frmQGraph2D_Gestaltung", "frmTpVSInputBox", "frmQGraph2D",
                               "frmGraph3D"});
        MitAktivemHauptfenster::TearDown();
    }
};

// Waits until `feld` reads `text` with nothing selected.
::testing::AssertionResult FeldLiest(const QLineEdit* feld, const char* text) {
    const auto gleich = [&] { return feld->text() == QLatin1String(text) && !feld->hasSelectedText(); };
    if (desktop::Warte(gleich, "the field reads its text with nothing selected", 5000)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the field reads \"" << feld->text().toStdString() << "\", \""
                                         << feld->selectedText().toStdString() << "\" selected, instead of \"" << text
                                         << "\"";
}

// Waits until `fenster` is active and its `feld` has the keyboard.
::testing::AssertionResult ImFensterDieTastatur(const QWidget* fenster, QLineEdit* feld) {
    if (!desktop::WarteBisAktiv(fenster))
        return ::testing::AssertionFailure() << "\"" << fenster->windowTitle().toStdString()
                                             << "\" is not active; Qt has "
                                             << desktop::Beschreibe(QApplication::focusWidget()) << " focused";
    if (!desktop::WarteAufTastatur(feld))
        return ::testing::AssertionFailure() << "the keyboard is on " << desktop::Beschreibe(QApplication::focusWidget());
    return ::testing::AssertionSuccess();
}

// The field clicked, "273.1" typed; the other program activated, the main
// window brought back as Alt+Tab does; "5" typed: the window and its field have the keyboard, the field reads
// "273.15".
void AltTabUndZurueck(ui::Form& fenster, QLineEdit* feld, desktop::AnderesProgramm& anderes) {
    ASSERT_TRUE(desktop::WarteAufRahmen(&fenster));
    ASSERT_TRUE(desktop::KlickMitte(feld));
    ASSERT_TRUE(ImFensterDieTastatur(&fenster, feld));
    desktop::TasteMit(desktop::StrgTaste, 'a');
    desktop::Tippe("273.1");
    ASSERT_TRUE(FeldLiest(feld, "273.1"));
    ASSERT_TRUE(anderes.Aktiviere());
    ASSERT_TRUE(desktop::WieAltTab(&mdiQIRV::Instance())) << "the main window did not come back";
    EXPECT_TRUE(ImFensterDieTastatur(&fenster, feld));
    desktop::Tippe("5");
    EXPECT_TRUE(FeldLiest(feld, "273.15"));
}

// The first field of the process-line dialog the user can type in.
QLineEdit* ErstesFeld(frmInputProzessLinien& d) {
    for (QLineEdit* f : d.par)
        if (f->isVisible() && f->isEnabled()) return f;
    return nullptr;
}

// The p-v diagram's curve-parameter box, the 2D design dialog's coordinates
// page, the polytropic process's dialog.
TEST_F(AltTab, TheWindowThatStaysOnTopTheUserTypedInTakesTheKeyboardBack) {
    desktop::AnderesProgramm anderes;
    ASSERT_TRUE(anderes.Aktiviere());
    ASSERT_TRUE(desktop::Aktiviere(&W()));
    struct Fall {
        const char* name;
        std::function<void(ui::Form*& fenster, QLineEdit*& feld)> oeffnen;
    } faelle[] = {
        {"the curve-parameter box",
         [](ui::Form*& fenster, QLineEdit*& feld) {
             ASSERT_TRUE(desktop::MenuePfad(&W(), {W().Menu("mnu2D"), W().Menu("mnuGraf(1)"),
                                                   W().Menu("mnuGraf_sub_cut(1)")}));
             ASSERT_TRUE(WARTE_BIS(5000, frmTpVSInputBox::Loaded() && frmTpVSInputBox::Instance().isVisible()));
             fenster = &frmTpVSInputBox::Instance();
             feld = frmTpVSInputBox::Instance().rText;
         }},
        {"the 2D design dialog",
         [](ui::Form*& fenster, QLineEdit*& feld) {
             auto& diagramm = frmQGraph2D::Instance();
             ASSERT_TRUE(desktop::KlickAuf(&diagramm, desktop::LeistenMitte(diagramm, diagramm.Menue("mnuCoord"))));
             ASSERT_TRUE(WARTE_BIS(5000, frmQGraph2D_Gestaltung::Loaded() && frmQGraph2D_Gestaltung::Instance().Visible()));
             fenster = &frmQGraph2D_Gestaltung::Instance();
             feld = frmQGraph2D_Gestaltung::Instance().coord[1];
         }},
        {"the polytropic process's dialog",
         [](ui::Form*& fenster, QLineEdit*& feld) {
             platform::UnloadForms({"frmQGraph2D_Gestaltung", "frmTpVSInputBox", "frmQGraph2D"});
             ASSERT_TRUE(desktop::MenuePfad(&W(), {W().Menu("mnuCalcMain"), W().Menu("mnuCalc(13)")}));
             ASSERT_TRUE(WARTE_BIS(5000, frmInputProzessLinien::Loaded() && frmInputProzessLinien::Instance().Visible()));
             fenster = &frmInputProzessLinien::Instance();
             feld = ErstesFeld(frmInputProzessLinien::Instance());
             ASSERT_NE(feld, nullptr) << "no field to type in";
         }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        ui::Form* fenster = nullptr;
        QLineEdit* feld = nullptr;
        ASSERT_NO_FATAL_FAILURE(f.oeffnen(fenster, feld));
        ASSERT_NO_FATAL_FAILURE(AltTabUndZurueck(*fenster, feld, anderes));
    }
}

// The 3D window in front of the main window, the curve-parameter box of a p-v
// diagram over both, the user typing in it: back with Alt+Tab, the box has the
// keyboard and the 3D window stands in front of the main window again (the
// window manager raised the main window over it as it activated it). Where the
// user had brought the main window forward ("Fenster...", "Hauptfenster"), the
// 3D window stays behind it.
TEST_F(AltTab, The3DWindowStandsWhereItStoodBeforeTheMainWindow) {
    desktop::AnderesProgramm anderes;
    ASSERT_TRUE(desktop::MenuePfad(&W(), {W().Menu("mnu2D"), W().Menu("mnuGraf(1)"), W().Menu("mnuGraf_sub_cut(1)")}));
    ASSERT_TRUE(
        WARTE_BIS(5000, frmTpVSInputBox::Loaded() && frmTpVSInputBox::Instance().isVisible()));
    auto& box = frmTpVSInputBox::Instance();
    ASSERT_TRUE(desktop::WarteAufRahmen(&box));
    svc.msg.answers.push_back(platform::vbYes);  // "Reales Verhalten zeichnen?"
    ASSERT_TRUE(desktop::MenuePfad(&W(), {W().Menu("mnu3D"), W().Menu("mnu3DSub(0)")}));
    ASSERT_TRUE(WARTE_BIS(10000, frmGraph3D::Loaded() && frmGraph3D::Instance().isVisible()));
    auto& dreiD = frmGraph3D::Instance();
    ASSERT_TRUE(desktop::WarteAufRahmen(&dreiD));
    struct Fall {
        const char* name;
        bool hauptfensterVor;  // "Fenster...", "Hauptfenster" before the box
    } faelle[] = {{"the 3D window in front", false}, {"the main window brought forward", true}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        ASSERT_TRUE(desktop::Aktiviere(&dreiD));
        ASSERT_TRUE(WARTE_BIS(5000, desktop::Ueber(&dreiD, &W())))
            << "the 3D window stands behind the main window";
        if (f.hauptfensterVor) {
            ASSERT_TRUE(desktop::MenuePunkt(&W(), W().Menu("mnuWindow"), QStringLiteral("Hauptfenster")));
            ASSERT_TRUE(WARTE_BIS(5000, desktop::Ueber(&W(), &dreiD)))
                << "the main window did not come forward";
        }
        ASSERT_TRUE(desktop::Aktiviere(&box));
        ASSERT_NO_FATAL_FAILURE(AltTabUndZurueck(box, box.rText, anderes));
        ASSERT_TRUE(desktop::Abgeglichen());
        if (f.hauptfensterVor) {
            EXPECT_TRUE(desktop::Ueber(&W(), &dreiD)) << "the 3D window came in front of the main window";
        } else {
            EXPECT_TRUE(WARTE_BIS(5000, desktop::Ueber(&dreiD, &W())))
                << "the main window stands in front of the 3D window";
        }
        EXPECT_TRUE(desktop::Ueber(&box, &dreiD)) << "the 3D window covers the box";
    }
}

// A dialog is on the window manager's list itself (the substance choice):
// where it activates the main window instead, the user chose the main window,
// which keeps the keyboard.
TEST_F(AltTab, TheMainWindowChosenOverADialogKeepsTheKeyboard) {
    desktop::AnderesProgramm anderes;
    W().RufeAuf("mnuStoffwahl");
    ASSERT_TRUE(WARTE_BIS(5000, frmQStoffWahl::Loaded()));
    auto& wahl = frmQStoffWahl::Instance();
    ASSERT_TRUE(desktop::WarteAufRahmen(&wahl));
    ASSERT_TRUE(desktop::WarteBisAktiv(&wahl));
    ASSERT_TRUE(anderes.Aktiviere());
    ASSERT_TRUE(desktop::WieAltTab(&W())) << "the main window did not come back";
    ASSERT_TRUE(desktop::Abgeglichen());
    EXPECT_TRUE(desktop::WarteBisAktiv(&W())) << "the active window is "
                                              << desktop::Beschreibe(QApplication::activeWindow());
    platform::UnloadForm("frmQStoffWahl");
}

}  // namespace
}  // namespace qirv
