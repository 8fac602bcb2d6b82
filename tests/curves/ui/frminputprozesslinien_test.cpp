// The process-line dialog on screen (offscreen) against the recording 2D
// window: its layout per type, each refusal, what each confirmation asks of
// the 2D window and leaves behind, the polytrope, kappa, the start point.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QTest>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/einheiten.h"
#include "core/fensterpos.h"
#include "core/kurvendienste.h"
#include "core/numtext.h"
#include "core/sitzung.h"
#include "core/state.h"
#include "core/uebergabepunkte.h"
#include "curves/kurven_fixture.h"
#include "curves/kurvenengine.h"
#include "curves/kurvenfenster.h"
#include "curves/polytropenaustausch.h"
#include "curves/ui/frminputprozesslinien.h"
#include "platform/scripted.h"
#include "support/dienste_fake.h"
#include "support/kurvenfenster_fake.h"
#include "support/test_env.h"

namespace qirv {
namespace {

namespace fs = std::filesystem;
using Dialog = frmInputProzessLinien;

class ProzessLinienDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetzeStartPositionen(20000);
        test::VanDerWaalsStoff();
        test::KonstantesIdealgasCp();
        Dialog::Anschliessen();
        // The real dialog, the recording 2D window.
        InstallierteKurvenFenster().ProzessLinien = nullptr;
        fenster.fenster2D.geladen = true;
        Diagramm.ProzLin.Aktiv = true;
        Diagramm.ProzLin.Phase = 1;
    }
    void TearDown() override {
        Dialog::UnloadDefault();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The dialog for a type in a diagram, as the 2D window's menus show it.
    static Dialog& Oeffne(int typ, int code = 1) {
        Diagramm.ProzLin.Typ = static_cast<uint8_t>(typ);
        Diagramm2D.DiagrammTyp = code;
        KurvenEngine().ZeigeProzessLinien();
        return Dialog::Instance();
    }
    static bool Offen() { return Dialog::Loaded() && !Dialog::Instance().IsUnloaded(); }
    static void Setze(Dialog& d, std::initializer_list<std::pair<int, const char*>> werte) {
        for (const auto& [i, t] : werte) ui::SetText(d.par[static_cast<size_t>(i)], QString::fromUtf8(t));
    }
    int Anzahl(const std::string& ereignis) const {
        const auto& l = fenster.ereignisse;
        return static_cast<int>(std::count(l.begin(), l.end(), ereignis));
    }
    std::vector<std::string> Meldungen() const {
        std::vector<std::string> m;
        for (const auto& s : svc.msg.shown) m.push_back(s.text);
        return m;
    }

    platform::ScriptedServices svc;
    test::KurvenFensterAufnahme fenster;
};

// ---- layout ---------------------------------------------------------------------------

struct Aufbau {
    const char* name;
    int typ;
    bool berechnung;
    int code;
    const char* caption;
    bool kurz;
    std::vector<const char*> sichtbar;  // besides the buttons and fraAnf
    std::vector<const char*> verborgen;
};

const std::vector<Aufbau>& Aufbauten() {
    static const std::vector<Aufbau> a = {
        {"gerade", 0, false, 1, "Einfügen Gerade (x1, y1) - (x2, y2)", true, {"fraEnd", "Label5"},
         {"fraPhase", "optHomoHetero(0)", "lblPfeil", "cmdVScalc", "chkEndToBegin", "optTp(0)", "cmbKappa"}},
        {"isotherme", 1, false, 1, "Einfügen Isotherme", false,
         {"fraEnd", "fraPhase", "lblPfeil", "cmdVScalc", "txtVSCalc", "chkEndToBegin", "Label5"},
         {"optHomoHetero(0)", "optTp(0)", "fraIdealEOS", "cmbKappa", "par(4)"}},
        {"isobare", 2, false, 1, "Einfügen Isobare", false, {"fraEnd", "fraPhase", "cmdVScalc"},
         {"optHomoHetero(1)", "optTp(1)"}},
        {"isochore", 3, false, 1, "Einfügen Isochore", false,
         {"fraEnd", "fraPhase", "optHomoHetero(0)", "optHomoHetero(1)", "optTp(0)", "optTp(1)", "cmdVScalc"},
         {"fraIdealEOS", "cmbKappa"}},
        {"isentrope", 4, false, 1, "Einfügen Isentrope (= Adiabate-reversibel)", false,
         {"optHomoHetero(0)", "optTp(0)", "cmdVScalc"}, {"cmbKappa"}},
        {"isenthalpe", 5, false, 1, "Einfügen Isenthalpe", false, {"optHomoHetero(1)", "cmdVScalc"}, {}},
        {"polytrope", 6, false, 1, "Einfügen Polytrope (Zusatz-Information => \"Berechnung\")", false,
         {"fraEnd", "optTp(0)", "fraIdealEOS", "cmbKappa", "bz1", "bz2", "par(4)"},
         {"fraPhase", "optHomoHetero(0)", "cmdVScalc", "txtVSCalc"}},
        {"polytropenberechnung", 6, true, 1, "Berechnung Polytropen-Prozess", false, {"fraIdealEOS", "par(4)"},
         {"fraPhase"}},
        {"parameter", 7, false, 21, "Parameter-Eingabe", true, {"fraEnd", "optTp(0)", "lblPfeil"},
         {"fraPhase", "chkEndToBegin", "optHomoHetero(0)", "cmdVScalc", "cmbKappa"}},
        {"eta", 8, false, 1, "Einfügen einer Linie konstanten Verdampfungsgrads eta(V)", true, {"Label5", "par(1)"},
         {"fraEnd", "par(0)", "lblPar0", "fraPhase", "lblPfeil", "optHomoHetero(0)", "chkEndToBegin"}},
    };
    return a;
}

QWidget* Kind(Dialog& d, const char* name) {
    QWidget* w = d.findChild<QWidget*>(QString::fromUtf8(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
}

TEST_F(ProzessLinienDialogTest, LayoutPerType) {
    for (const Aufbau& a : Aufbauten()) {
        SCOPED_TRACE(a.name);
        KurvenAnfrage.PolytropenBerechnung = a.berechnung;
        Dialog& d = Oeffne(a.typ, a.code);
        EXPECT_EQ(d.Caption().toStdString(), a.caption);
        EXPECT_EQ(d.Height(), a.kurz ? 2864 : 4040);
        EXPECT_EQ(d.Left(), 7000);
        EXPECT_EQ(d.Top(), 100);
        EXPECT_EQ(ui::Top(d.fraAnf), a.kurz ? 525 : 775);
        EXPECT_EQ(ui::Left(d.fraAnf), 120);
        EXPECT_EQ(ui::Top(d.fraEnd), ui::Top(d.fraAnf));
        const bool kurzerAnfang = a.kurz || a.typ == 6;
        EXPECT_EQ(ui::Height(d.fraAnf), kurzerAnfang ? ui::Height(d.fraEnd) : 2080);
        EXPECT_EQ(ui::Top(d.fraPhase), 1975);
        EXPECT_EQ(ui::Left(d.fraPhase), 2880);
        for (QPushButton* b : {d.cmdDrawPL, d.cmdClose, d.cmdHelp}) {
            EXPECT_EQ(ui::Top(b), d.Height() - 1100) << b->objectName().toStdString();
            EXPECT_GE(ui::Width(b), ui::KnopfTextBreite(b)) << b->objectName().toStdString();
        }
        EXPECT_EQ(ui::Top(d.fraIdealEOS), ui::Top(d.optHomoHetero[0]) - 200);
        EXPECT_EQ(ui::Left(d.fraIdealEOS), 120);
        EXPECT_EQ(d.cmdDrawPL->text().toStdString(), a.berechnung ? "Berechnen" : "Zeichnen");
        for (const char* n : a.sichtbar) EXPECT_TRUE(Kind(d, n)->isVisibleTo(&d)) << n;
        for (const char* n : a.verborgen) EXPECT_FALSE(Kind(d, n)->isVisibleTo(&d)) << n;
        // Everything shown lies inside the window, and no option's caption is cut.
        const QRect innen(0, 0, ui::Px(d.Width() - ui::RahmenBreite), ui::Px(d.Height() - ui::RahmenHoehe));
        for (QWidget* w : d.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!w->isVisibleTo(&d)) continue;
            EXPECT_TRUE(innen.contains(w->geometry())) << w->objectName().toStdString();
        }
        // No two of them overlap.
        const auto kinder = d.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        for (QWidget* w : kinder)
            for (QWidget* x : kinder) {
                if (w >= x || !w->isVisibleTo(&d) || !x->isVisibleTo(&d)) continue;
                EXPECT_FALSE(w->geometry().intersects(x->geometry()))
                    << w->objectName().toStdString() << " " << x->objectName().toStdString();
            }
        for (QAbstractButton* b : d.findChildren<QAbstractButton*>()) {
            if (!b->isVisibleTo(&d)) continue;
            EXPECT_GE(ui::Width(b), ui::KnopfTextBreite(b)) << b->objectName().toStdString();
        }
        Dialog::UnloadDefault();
        KurvenAnfrage.PolytropenBerechnung = false;
    }
}

// The dialog as a user sees it, one picture per type:
// build/frmInputProzessLinien_*.png.
TEST_F(ProzessLinienDialogTest, Bildschirmfotos) {
    Diagramm.ProzLin.Linie = {300, 100, 400, 500};
    KurvenAnfrage.PolytropenKappa = 1.4;
    Diagramm.BereichsVorgabe.pMin = 1;
    Diagramm.BereichsVorgabe.pMax = 5000;
    for (const Aufbau& a : Aufbauten()) {
        Diagramm.ProzLin.Aktiv = !a.berechnung && a.typ != 7;
        Diagramm.ProzLin.Linie[1] = a.typ == 8 ? 0.5f : 100;
        KurvenAnfrage.PolytropenBerechnung = a.berechnung;
        Dialog& d = Oeffne(a.typ, a.code);
        if (a.typ >= 1 && a.typ <= 5) QTest::mouseClick(d.cmdVScalc, Qt::LeftButton);
        d.Show();
        QCoreApplication::processEvents();
        const auto ziel = fs::path(QIRV_PROGRAM_DIR).parent_path() /
                          (std::string("frmInputProzessLinien_") + a.name + ".png");
        ASSERT_TRUE(d.grab().save(QString::fromStdString(ziel.string()))) << a.name;
        Dialog::UnloadDefault();
        KurvenAnfrage.PolytropenBerechnung = false;
    }
}

}  // namespace
}  // namespace qirv
