#include "calcsetup/ui/frmreferenz.h"

#include "calcsetup/ui/fenster.h"
#include "calcsetup/referenz.h"
#include "core/numtext.h"
#include "core/saettigung.h"
#include "support/test_env.h"

#include <QMdiArea>

namespace qirv {
namespace {

class ReferenzFenster : public test::CalcSetupFenster {
protected:
    static frmReferenz& Oeffne() {
        // A child window: its MDI area must be on screen for clicks to arrive.
        ui::MdiHost()->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(ui::MdiHost(), test::Frist(5000)));
        auto& w = frmReferenz::Instance();
        w.Show();
        return w;
    }
};

TEST_F(ReferenzFenster, OpeningSetsPoToTheSaturationPressureEvenWhenCancelled) {
    Bezug.po = 0;
    auto& w = Oeffne();
    double q = 0, aO = 0, aU = 0;
    int f = 0;
    const float pLV = static_cast<float>(pLV_CEOS(Bezug.To, q, aO, aU, f));
    ASSERT_EQ(f, 0);
    EXPECT_EQ(Bezug.po, pLV);
    EXPECT_EQ(Text(w.T[3]), Str(pLV));
    EXPECT_TRUE(w.bz7->isVisible());
    EXPECT_EQ(w.bz7->toolTip().toStdString(), " Sättigungsdruck bei To ");
    EXPECT_EQ(Text(w.T[2]), " 298.15");
    EXPECT_EQ(Text(w.T[4]), " 298.15");
    EXPECT_EQ(Text(w.T[5]), " 101.325");
    EXPECT_TRUE(w.opt_HNull[0]->isChecked());
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(w.T[i]->isEnabled()) << i;
    QTest::keyClick(w.T[0], Qt::Key_Escape);
    EXPECT_FALSE(frmReferenz::Loaded());
    EXPECT_EQ(Bezug.po, pLV);
}

TEST_F(ReferenzFenster, UnitCaptionsAndTheFactorOfTheEnergyBasis) {
    AktStoff.Molmasse = 44;
    Bezug.hRef = 1000;
    Bezug.sRef = 10;
    Bezug.To = 400;
    struct Fall {
        int basis;
        const char* h;
        const char* s;
        double f;
    };
    const Fall faelle[] = {{0, "h /(kJ/kmol)", "s /(kJ/kmol/K)", 1},
                           {1, "h /K", "s /R", 1 / R},
                           {2, "h /(R T)", "s /(1/K) ", 1 / (R * 400)},
                           {3, "h /(kJ/kg)", "s /(kJ/(kg K))", 1.0 / 44}};
    for (const auto& c : faelle) {
        Einheit.EnergieBasis = c.basis;
        auto& w = Oeffne();
        EXPECT_EQ(Text(w.opt_HNull[0]), c.h);
        EXPECT_EQ(Text(w.Label1), c.s);
        EXPECT_DOUBLE_EQ(w.Faktor(), c.f);
        EXPECT_EQ(Text(w.T[0]), Str(static_cast<float>(1000 * c.f))) << c.basis;
        EXPECT_EQ(Text(w.T[1]), Str(static_cast<float>(10 * c.f))) << c.basis;
        frmReferenz::UnloadDefault();
    }
}

TEST_F(ReferenzFenster, BasisTwoConvertsWithTheTemperatureOfTheMomentTheWindowLoaded) {
    Einheit.EnergieBasis = 2;
    Bezug.To = 400;
    auto& w = Oeffne();
    Tippe(w.T[0], "2");
    Tippe(w.T[1], "-0.5");
    Tippe(w.T[2], "350");  // a new To does not change the factor
    Klicke(w.OK);
    EXPECT_FALSE(frmReferenz::Loaded());
    EXPECT_NEAR(Bezug.hRef, 2 * R * 400, 1e-9);
    EXPECT_NEAR(Bezug.sRef, -0.5 * R * 400, 1e-9);
    EXPECT_EQ(Bezug.To, 350);
    EXPECT_EQ(Bezug.NormierungsCode, 1);
}

TEST_F(ReferenzFenster, TheConventionalNormalisationResetsAtOnce) {
    AktStoff.dHBildung = -104680;
    AktStoff.dGBildung = -24390;
    Bezug = {1, 350, 200, 5, 6, 300, 100};
    auto& w = Oeffne();
    EXPECT_TRUE(w.opt_HNull[1]->isEnabled());
    EXPECT_FALSE(w.opt_HNull[2]->isEnabled()) << "no absolute entropy";
    Klicke(w.opt_HNull[1]);
    EXPECT_EQ(Bezug.hRef, 0);
    EXPECT_EQ(Bezug.To, 298.15f);
    EXPECT_EQ(Bezug.po, 101.325f);
    EXPECT_EQ(Text(w.T[2]), " 298.15");
    EXPECT_EQ(Text(w.T[3]), " 101.325");
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(w.T[i]->isEnabled()) << i;
    EXPECT_TRUE(w.T[4]->isEnabled());
    ui::Press(w.ESC);
    EXPECT_EQ(Bezug.sRef, 0) << "kept after cancelling";
    EXPECT_EQ(Bezug.NormierungsCode, 1);

    // Opening with the conventional code selects it (and resets again).
    Bezug.NormierungsCode = 10;
    Bezug.hRef = 9;
    auto& v = Oeffne();
    EXPECT_TRUE(v.opt_HNull[1]->isChecked());
    EXPECT_EQ(Bezug.hRef, 0);
    EXPECT_FALSE(v.T[0]->isEnabled());
    Klicke(v.OK);
    EXPECT_EQ(Bezug.NormierungsCode, 10);
}

TEST_F(ReferenzFenster, WithoutFormationDataBothFormationOptionsAreOff) {
    auto& w = Oeffne();
    EXPECT_FALSE(w.opt_HNull[1]->isEnabled());
    EXPECT_FALSE(w.opt_HNull[2]->isEnabled());
    EXPECT_TRUE(w.opt_HNull[0]->isEnabled());
}

TEST_F(ReferenzFenster, TheHintOnPoOnlyForACubicEquationBelowTc) {
    test::SetzePropan(16);
    EXPECT_TRUE(Oeffne().bz7->isHidden());
    EXPECT_EQ(Bezug.po, 101.325f) << "no cubic equation: the normal pressure";
}

// To typed at the critical temperature the database shows, po left 0 for its
// preset: with a vapour-pressure equation chosen whose constants the record
// lacks, the saturation search near Tc fails after a trial of a few kPa. The
// preset is then the normal pressure, not that trial.
TEST_F(ReferenzFenster, AFailedSaturationSearchPresetsTheNormalPressure) {
    Modell.pLVTyp = 1;
    auto& w = Oeffne();
    Tippe(w.T[2], "369.83");
    Tippe(w.T[3], "0");
    Klicke(w.OK);
    ASSERT_FALSE(frmReferenz::Loaded());
    ASSERT_EQ(Bezug.po, 0) << "0 asks for the preset";
    auto& v = Oeffne();
    EXPECT_EQ(Text(v.T[3]), " 101.325");
    EXPECT_EQ(Bezug.po, 101.325f);
}

// To above T(cr), as the default 298.15 K is for methane, nitrogen or helium
// of the sample database: the search fails and returns 0, and the preset is
// the normal pressure, not that 0.
TEST_F(ReferenzFenster, ASaturationSearchThatFailsWithZeroPresetsTheNormalPressure) {
    auto& w = Oeffne();
    Tippe(w.T[2], "400");
    Tippe(w.T[3], "0");
    Klicke(w.OK);
    ASSERT_FALSE(frmReferenz::Loaded());
    double q = 0, aO = 0, aU = 0;
    int f = 0;
    ASSERT_EQ(pLV_CEOS(400, q, aO, aU, f), 0);
    ASSERT_NE(f, 0);
    auto& v = Oeffne();
    EXPECT_EQ(Text(v.T[3]), " 101.325");
    EXPECT_EQ(Bezug.po, 101.325f);
    EXPECT_TRUE(v.bz7->isHidden()) << "To is above T(cr)";
}

// Far below the triple point the search succeeds with a pressure of 1e-128
// kPa, which po's 32 bits hold as 0, and 0 means "not set": the preset is the
// normal pressure. At 50 K the pressure still fits and is the preset.
TEST_F(ReferenzFenster, APressureTooSmallForPoPresetsTheNormalPressure) {
    struct Fall {
        const char* To;
        double T;
        bool haelt;
    };
    for (const Fall& f : {Fall{"10", 10, false}, Fall{"50", 50, true}}) {
        SCOPED_TRACE(f.To);
        Bezug.po = 0;
        auto& w = Oeffne();
        Tippe(w.T[2], f.To);
        Tippe(w.T[3], "0");
        Klicke(w.OK);
        ASSERT_FALSE(frmReferenz::Loaded());
        double q = 0, aO = 0, aU = 0;
        int fehler = 0;
        const double p = pLV_CEOS(f.T, q, aO, aU, fehler);
        ASSERT_EQ(fehler, 0) << "the search succeeds";
        ASSERT_GT(p, 0);
        ASSERT_EQ(static_cast<float>(p) > 0, f.haelt);
        auto& v = Oeffne();
        EXPECT_EQ(Bezug.po, f.haelt ? static_cast<float>(p) : 101.325f);
        if (!f.haelt) {
            EXPECT_EQ(Text(v.T[3]), " 101.325");
        }
        ui::Press(v.ESC);
    }
}

// To, T(u) and p(u) reach logarithms and divisions.
// Non-positive values keep their refusal; a text that is not wholly a number
// (pasted "12abc" was 12, an emptied box 0) is named with its box first.
TEST_F(ReferenzFenster, NonPositiveTemperaturesAndPressuresAreRefused) {
    struct Fall {
        int feld;
        const char* text;
        const char* meldung;
        const char* titel;
    };
    const char* keine = "Ausführung nicht möglich";
    for (const Fall& f : {Fall{2, "0", ReferenzFehlerText, keine}, Fall{5, "0", ReferenzFehlerText, keine},
                          Fall{5, "-1", ReferenzFehlerText, keine}, Fall{3, "-5", ReferenzFehlerText, keine},
                          Fall{4, "", "Das Feld \"T(u)/K\" ist leer: es braucht eine Zahl.", "EINGABE-FEHLER"},
                          Fall{2, "298,15K", "\"298,15K\" im Feld \"To/K\" ist keine Zahl.", "EINGABE-FEHLER"},
                          Fall{0, "12abc", "\"12abc\" im Feld \"h /(kJ/kmol)\" ist keine Zahl.", "EINGABE-FEHLER"}}) {
        svc.msg.shown.clear();
        Bezug = {};
        auto& w = Oeffne();
        Tippe(w.T[0], "123");
        ui::SetText(w.T[f.feld], QString::fromUtf8(f.text));
        Klicke(w.OK);
        ASSERT_EQ(svc.msg.shown.size(), 1u) << f.feld << " " << f.text;
        EXPECT_EQ(svc.msg.shown[0].text, f.meldung);
        EXPECT_EQ(svc.msg.shown[0].title, f.titel);
        EXPECT_EQ(svc.msg.shown[0].style, platform::vbCritical);
        if (f.meldung != ReferenzFehlerText) {
            EXPECT_EQ(w.focusWidget(), w.T[f.feld]) << "the box named has the keyboard";
        }
        EXPECT_TRUE(frmReferenz::Loaded());
        EXPECT_EQ(Bezug.hRef, 0) << "nothing stored";
        frmReferenz::UnloadDefault();
    }
    // po 0 keeps its meaning; a decimal comma is the point.
    auto& w = Oeffne();
    Tippe(w.T[3], "0");
    ui::SetText(w.T[4], "280,5");
    Klicke(w.OK);
    EXPECT_FALSE(frmReferenz::Loaded());
    EXPECT_EQ(Bezug.po, 0);
    EXPECT_EQ(Bezug.Tu, 280.5);
}

TEST_F(ReferenzFenster, EnterWalksThroughTheSixFields) {
    auto& w = Oeffne();
    w.T[4]->setFocus();
    QTest::keyClick(w.T[4], Qt::Key_Return);
    EXPECT_EQ(w.focusWidget(), w.T[5]);
    QTest::keyClick(w.T[5], Qt::Key_Enter);
    EXPECT_EQ(w.focusWidget(), w.T[0]);
    EXPECT_TRUE(frmReferenz::Loaded()) << "Enter confirms nothing";
    QTest::keyClicks(w.T[0], "x,");
    EXPECT_TRUE(Text(w.T[0]).ends_with(".")) << Text(w.T[0]);
}

TEST_F(ReferenzFenster, HelpAndPosition) {
    auto& w = Oeffne();
    ui::Press(w.cmdRefHelp);
    ASSERT_EQ(svc.help.topics.size(), 1u);
    EXPECT_EQ(svc.help.topics[0].contextId, 12000);
    w.SetPosition({300, 450});
    ui::Press(w.ESC);
    EXPECT_EQ(FensterPos.PosReferenz.Left, 300);
    EXPECT_EQ(FensterPos.PosReferenz.Top, 450);
    EXPECT_EQ(Oeffne().Left(), 300);
}

}  // namespace
}  // namespace qirv
