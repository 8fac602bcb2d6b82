// Every window with number fields: a field clicked into selects its whole
// text; the cursor put at its end and the last character selected, the
// keyboard away in another program and back, the field has that selection
// again (a field that selected its whole text on every focus replaced what the
// user typed with the next key; one that kept only the cursor, the character
// the user had marked to replace). Input through the X server.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>
#include <functional>
#include <string>
#include <vector>

#include "app/ui/mdiqirv.h"
#include "calcsetup/ui/frmbparinput.h"
#include "calcsetup/ui/frmisocalc.h"
#include "calcsetup/ui/frmparinput.h"
#include "calcsetup/ui/frmreferenz.h"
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
#include "editors/xyedit.h"
#include "fitting/ui/frmqfitting.h"
#include "hauptfenster.h"
#include "platform/forms.h"
#include "platform/services.h"
#include "support/messpunkte.h"

namespace qirv {
namespace {

class Zahlfelder : public desktop::MitAktivemHauptfenster {
protected:
    void TearDown() override {
        XYEdit.XYGeaendert = false;
        ZahlfelderSchliessen();
        MitAktivemHauptfenster::TearDown();
    }

public:
    static void ZahlfelderSchliessen() {
        XYEdit.XYGeaendert = false;
        platform::UnloadForms({"frmQStoffWahl", "frmParinput", "frmBParInput", "frmIsoCalc", "frmReferenz",
                               "frmInputProzessLinien", "frmQGraph2D_Gestaltung", "frmTpVSInputBox", "frmQGraph2D",
                               "frmTpRhoEdit", "frmQXYEdit", "frmQFitting", "frmJOBACK", "frmQBankEdit", "frmGraph3D"});
    }
};

// The main menu's procedure `punkt` run, as its item does.
void ZahlfeldMenue(const char* punkt) { mdiQIRV::Instance().RufeAuf(punkt); }

// The 2D window's p-v isotherm, with its curve-parameter box.
void ZahlfeldDiagramm2D() {
    auto& w = mdiQIRV::Instance();
    ASSERT_TRUE(desktop::MenuePfad(&w, {w.Menu("mnu2D"), w.Menu("mnuGraf(1)"), w.Menu("mnuGraf_sub_cut(1)")}));
    ASSERT_TRUE(
        WARTE_BIS(5000, frmTpVSInputBox::Loaded() && frmTpVSInputBox::Instance().isVisible()));
}

// A window with number fields, opened as its opener does; the fields the
// test may use, the first one the user can type in taken.
struct ZahlfeldFenster {
    const char* name;
    std::function<ui::Form*()> oeffnen;
    std::function<std::vector<QLineEdit*>()> felder;
};

template <std::size_t N>
std::vector<QLineEdit*> Alle(const std::array<QLineEdit*, N>& felder) {
    return {felder.begin(), felder.end()};
}

const std::vector<ZahlfeldFenster>& ZahlfeldFensterListe() {
    static const std::vector<ZahlfeldFenster> liste = {
        {"the substance choice's number field",
         [] {
             ZahlfeldMenue("mnuStoffwahl");
             return &frmQStoffWahl::Instance();
         },
         [] { return std::vector<QLineEdit*>{frmQStoffWahl::Instance().Text1}; }},
        {"the input dialog",
         [] {
             ZahlfeldMenue("mnuCalc(0)");
             return &frmParinput::Instance();
         },
         [] { return Alle(frmParinput::Instance().par); }},
        {"the virial coefficient's hand input",
         [] {
             frmBParInput::Instance().Show();
             return &frmBParInput::Instance();
         },
         [] { return Alle(frmBParInput::Instance().par); }},
        {"the iso calculator",
         [] {
             frmIsoCalc::Instance().Show();
             return &frmIsoCalc::Instance();
         },
         [] { return std::vector<QLineEdit*>{frmIsoCalc::Instance().txtTpVorgabe, frmIsoCalc::Instance().txtFuConst}; }},
        {"the reference state",
         [] {
             frmReferenz::Instance().Show();
             return &frmReferenz::Instance();
         },
         [] { return Alle(frmReferenz::Instance().T); }},
        {"the polytropic process's dialog",
         [] {
             ZahlfeldMenue("mnuCalc(13)");
             return &frmInputProzessLinien::Instance();
         },
         [] { return Alle(frmInputProzessLinien::Instance().par); }},
        {"the curve-parameter box",
         []() -> ui::Form* {
             ZahlfeldDiagramm2D();
             return frmTpVSInputBox::Loaded() ? &frmTpVSInputBox::Instance() : nullptr;
         },
         [] { return std::vector<QLineEdit*>{frmTpVSInputBox::Instance().rText}; }},
        {"the 2D design dialog",
         []() -> ui::Form* {
             ZahlfeldDiagramm2D();
             if (!frmQGraph2D::Loaded()) return nullptr;
             frmQGraph2D::Instance().Menue("mnuCoord")->trigger();
             return frmQGraph2D_Gestaltung::Loaded() ? &frmQGraph2D_Gestaltung::Instance() : nullptr;
         },
         [] { return Alle(frmQGraph2D_Gestaltung::Instance().coord); }},
        {"the T-p-rho editor",
         [] {
             test::SetzePunkte({test::Punkt(373.15, 101.325, 0.5977f, 958.35f, 40657, 75.97f)});
             ZahlfeldMenue("mnuData_BatchEdit");
             return &frmTpRhoEdit::Instance();
         },
         [] { return Alle(frmTpRhoEdit::Instance().y); }},
        {"the X-Y editor",
         [] {
             ZahlfeldMenue("mnuData_EditXY");
             return &frmQXYEdit::Instance();
         },
         [] { return Alle(frmQXYEdit::Instance().y); }},
        {"the fitting window",
         [] {
             ZahlfeldMenue("mnuData_Fitting");
             // The page "Dampfdruck p(LV)" with ANTOINE's equation: its start values.
             auto& fit = frmQFitting::Instance();
             fit.SSTab1->setCurrentIndex(1);
             ui::Select(fit.optFit[4]);
             return &fit;
         },
         [] {
             std::vector<QLineEdit*> f = Alle(frmQFitting::Instance().txtXY);
             for (QLineEdit* s : frmQFitting::Instance().txtStart) f.push_back(s);
             return f;
         }},
        {"the substance data editor",
         [] {
             ZahlfeldMenue("mnuData_EditDatenbank");
             return &frmQBankEdit::Instance();
         },
         [] { return Alle(frmQBankEdit::Instance().DD); }},
        {"the Joback window",
         [] {
             ZahlfeldMenue("mnuData_JOBACK_bildung");
             return &frmJOBACK::Instance();
         },
         [] { return Alle(frmJOBACK::Instance().txtInkr); }},
        {"the 3D window's coordinates",
         []() -> ui::Form* {
             auto& w = mdiQIRV::Instance();
             if (!desktop::MenuePfad(&w, {w.Menu("mnu3D"), w.Menu("mnu3DSub(0)")}) ||
                 !WARTE_BIS(10000, frmGraph3D::Loaded() && frmGraph3D::Instance().isVisible()))
                 return nullptr;
             auto& d = frmGraph3D::Instance();
             if (!desktop::WarteAufRahmen(&d) || !desktop::KlickMitte(d.cmdCoord3)) return nullptr;
             return &d;
         },
         [] { return Alle(frmGraph3D::Instance().coord3); }},
    };
    return liste;
}

// The first field the user can type in that has not the keyboard yet (a
// click into the field that has it only moves the cursor); the one that has
// it where it is the only one.
QLineEdit* ZahlfeldZumTippen(const std::vector<QLineEdit*>& felder) {
    QLineEdit* mitFokus = nullptr;
    for (QLineEdit* f : felder) {
        if (!f || !f->isVisible() || !f->isEnabled() || f->isReadOnly()) continue;
        if (QApplication::focusWidget() != f) return f;
        mitFokus = f;
    }
    return mitFokus;
}

// `feld` scrolled into view where its window scrolls, under the pointer.
bool ZahlfeldSichtbar(QLineEdit* feld) {
    return desktop::Warte([feld] {
            for (QWidget* p = feld->parentWidget(); p; p = p->parentWidget())
                if (auto* rolle = qobject_cast<QScrollArea*>(p)) rolle->ensureWidgetVisible(feld, 1, 1);
            return QApplication::widgetAt(feld->mapToGlobal(feld->rect().center())) == feld;
        }, "QApplication::widgetAt(feld->mapToGlobal(feld->rect().center())) == feld", 5000);
}

// Waits until `feld` has the keyboard and the program has done what it does
// on that focus, its text then as `wie` says.
::testing::AssertionResult ZahlfeldZeigt(QLineEdit* feld, const std::function<bool()>& wie, const char* erwartet) {
    if (!desktop::WarteAufTastatur(feld))
        return ::testing::AssertionFailure() << "the keyboard is on " << desktop::Beschreibe(QApplication::focusWidget());
    if (!desktop::Abgeglichen()) return ::testing::AssertionFailure() << "the window manager did not answer";
    if (desktop::Warte(wie, std::string("the field as ") + erwartet, 5000)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the field reads \"" << feld->text().toStdString() << "\", \""
                                         << feld->selectedText().toStdString() << "\" selected, the cursor at "
                                         << feld->cursorPosition() << ", instead of " << erwartet;
}

TEST_F(Zahlfelder, EveryNumberFieldSelectsAsTheUserMovesInAndKeepsTheSelectionWhenTheKeyboardComesBack) {
    svc.msg.answers.push_back(platform::vbYes);  // the 3D window's "Reales Verhalten zeichnen?"
    desktop::AnderesProgramm anderes;
    for (const ZahlfeldFenster& f : ZahlfeldFensterListe()) {
        SCOPED_TRACE(f.name);
        // Opened from the main window, as the user does.
        ASSERT_TRUE(desktop::Aktiviere(&W()));
        ui::Form* fenster = f.oeffnen();
        ASSERT_NE(fenster, nullptr) << "it did not open";
        ASSERT_TRUE(WARTE_BIS(5000, fenster->Visible())) << "it is not shown";
        QWidget* oben = fenster->window();
        ASSERT_TRUE(desktop::WarteAufRahmen(oben));
        // Opened and given its first focus: a field it opens on has the keyboard.
        ASSERT_TRUE(desktop::WarteBisAktiv(oben));
        ASSERT_TRUE(desktop::Abgeglichen());
        QLineEdit* feld = ZahlfeldZumTippen(f.felder());
        ASSERT_NE(feld, nullptr) << "no field to type in";
        // Two characters at least: the last one alone selected is not the whole text.
        if (feld->text().size() < 2) ui::SetText(feld, QStringLiteral("12"));
        const bool geoeffnetDarauf = QApplication::focusWidget() == feld;
        ASSERT_TRUE(ZahlfeldSichtbar(feld));
        if (!geoeffnetDarauf) {
            ASSERT_TRUE(desktop::KlickMitte(feld));
        }
        EXPECT_TRUE(ZahlfeldZeigt(feld, [feld] { return feld->selectedText() == feld->text(); }, "all selected"))
            << (geoeffnetDarauf ? "opened on it" : "clicked into");
        desktop::Taste(desktop::EndeTaste);
        desktop::TasteMit(desktop::UmschaltTaste, desktop::LinksTaste);
        const auto letztesMarkiert = [feld] {
            const int n = static_cast<int>(feld->text().size());
            return feld->selectionStart() == n - 1 && feld->selectionLength() == 1 && feld->cursorPosition() == n - 1;
        };
        const char* gelassen = "its last character selected, the cursor before it";
        ASSERT_TRUE(ZahlfeldZeigt(feld, letztesMarkiert, gelassen)) << "End and Shift+Left typed";
        ASSERT_TRUE(anderes.Aktiviere());
        ASSERT_TRUE(desktop::Aktiviere(oben));
        EXPECT_TRUE(ZahlfeldZeigt(feld, letztesMarkiert, gelassen)) << "back";
        Zahlfelder::ZahlfelderSchliessen();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

}  // namespace
}  // namespace qirv
