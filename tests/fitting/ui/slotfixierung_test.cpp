// The fitting window's fix boxes as each model slot starts them, and a fit of
// slot 15 (DIPPR heat of vaporisation) that keeps the two it fixes.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTabBar>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "core/state.h"
#include "fitting/ui/frmqfitting.h"
#include "platform/scripted.h"
#include "session/programm.h"

namespace qirv {
namespace {

class SlotFixierung : public ::testing::Test {
protected:
    platform::ScriptedServices svc;

    void SetUp() override {
        frmQFitting::Anschliessen();
        AktStoff.StoffName = "Testöl";
        AktStoff.Tkrit = 500;
        AktStoff.pkrit = 4000;
        Daten.Datenpunkt.assign(1, Messpunkt{});
        // Heats of vaporisation 40000 (1 - Tr)^(0.4 + 0.3 Tr^2) kJ/kmol with
        // Tcr 500 K, 250 ... 450 K: a term in Tr^2 that a free D would take.
        for (int i = 0; i <= 10; ++i) {
            Messpunkt m;
            m.T = 250 + 20 * i;
            const double Tr = m.T / 500;
            m.dhLV = static_cast<float>(40000 * std::pow(1 - Tr, 0.4 + 0.3 * Tr * Tr));
            Daten.Datenpunkt.push_back(m);
        }
        Daten.AnzahlDatensaetze = 11;
        Option.FitYSpalte = 4;
        Fit.FitQuelle = 1;
        Fit.FitSpalte = 4;
        Fit.FitStoffName = AktStoff.StoffName;
        Fit.FitStoffCAS = AktStoff.CASNr;
    }
    void TearDown() override { frmQFitting::UnloadDefault(); }

    static frmQFitting& Waehle(int slot, int seite) {
        frmQFitting& f = frmQFitting::Instance();
        f.Show();
        QCoreApplication::processEvents();
        f.SSTab1->tabBar()->tabBarClicked(seite);
        ui::Select(f.optFit[static_cast<size_t>(slot)]);
        QCoreApplication::processEvents();
        return f;
    }
    static std::string Text(const QLineEdit* t) { return t->text().toStdString(); }
};

// Rows 0 .. 6 hold A .. G. A slot checks the fix boxes of the parameters it
// fixes and of the rows below that carry a critical datum; the latter, and
// slot 6's D, cannot be unchecked.
TEST_F(SlotFixierung, EachSlotStartsWithTheFixBoxesOfItsTable) {
    struct Fall {
        int slot, seite;
        std::set<int> fixiert;  // rows of fixed parameters
        std::set<int> krit;     // rows of critical data
    } faelle[] = {
        {0, 0, {3, 4, 5}, {}},   {1, 0, {5, 6}, {}},   {3, 1, {}, {}},      {4, 1, {}, {}},
        {5, 1, {2}, {}},         {6, 1, {2, 3}, {5}},  {7, 1, {4}, {}},     {8, 1, {}, {4, 5}},
        {9, 2, {}, {3}},         {10, 2, {}, {5}},     {11, 2, {}, {}},     {14, 3, {}, {3}},
        {15, 3, {3, 4}, {5}},    {16, 4, {4}, {}},     {17, 4, {}, {}},     {18, 4, {}, {}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE("slot " + std::to_string(f.slot));
        frmQFitting& w = Waehle(f.slot, f.seite);
        ASSERT_EQ(Fit.FitModell, f.slot);
        for (int z = 0; z < 7; ++z) {
            SCOPED_TRACE("row " + std::to_string(z));
            const QCheckBox* c = w.chkFix[static_cast<size_t>(z)];
            const bool gesperrt = f.krit.count(z) > 0 || (f.slot == 6 && z == 3);
            EXPECT_EQ(c->isChecked(), f.fixiert.count(z) + f.krit.count(z) > 0);
            if (c->isVisibleTo(&w)) {
                EXPECT_EQ(c->isEnabled(), !gesperrt);
            }
        }
    }
}

// Slot 15 fits A, B and C; D and E stay at their start value 0, also where the
// points have a term in Tr^2, and the window shows them so.
TEST_F(SlotFixierung, TheDipprHeatOfVaporisationKeepsDAndEFixed) {
    frmQFitting& w = Waehle(15, 3);
    EXPECT_EQ(w.lblFittingEq[15]->text().toStdString(), "delta(LV)h = A*(1-Tr)^(B + C*Tr + D*Tr^2 + E*Tr^3)");
    EXPECT_EQ(Text(w.txtStart[3]), " 0");
    EXPECT_EQ(Text(w.txtStart[4]), " 0");
    EXPECT_EQ(Text(w.txtStart[5]), " 500") << "Tcr below the parameters";
    ui::Press(w.cmdStart);
    EXPECT_TRUE(w.cmdApply->isEnabled()) << (svc.msg.shown.empty() ? "" : svc.msg.shown[0].text);
    EXPECT_EQ(Fit.FitPar[4], 0);
    EXPECT_EQ(Fit.FitPar[5], 0);
    EXPECT_EQ(Text(w.txtPar[3]), "0");
    EXPECT_EQ(Text(w.txtPar[4]), "0");
    // A, B and C moved from their start values 30000, 0.3, 0.3.
    for (int z = 0; z < 3; ++z) {
        SCOPED_TRACE(z);
        EXPECT_FALSE(Text(w.txtPar[static_cast<size_t>(z)]).empty());
        EXPECT_NE(Text(w.txtPar[static_cast<size_t>(z)]), Text(w.txtStart[static_cast<size_t>(z)]));
    }
}

}  // namespace
}  // namespace qirv
