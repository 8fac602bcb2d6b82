#include "calcsetup/ui/frmisocalc.h"

#include <QPushButton>

#include <cmath>
#include <filesystem>

#include "calcsetup/idealesgas.h"
#include "calcsetup/ui/fenster.h"
#include "core/state.h"
#include "session/programm.h"

namespace qirv {
namespace {

using test::IdealesGas;

class IsoFenster : public test::CalcSetupFenster {
protected:
    void SetUp() override {
        CalcSetupFenster::SetUp();
        Modell.BerechnungsModus = 8;
        Daten.Datenpunkt.at(0).T = 300;
        Daten.Datenpunkt.at(0).p = 100;
    }
    static frmIsoCalc& Oeffne() {
        auto& w = frmIsoCalc::Instance();
        w.Show();
        return w;
    }
    static std::string Fest(double x) { return FeldText(x); }
    IdealesGas gas;
};

TEST_F(IsoFenster, LoadsWithTheFunctionOfThePhaseThatExists) {
    struct Fall {
        const char* name;
        bool L, V;
        int phase;                  // IsoPhase and the chosen option
        bool lSichtbar, vSichtbar;  // the two phase options
    };
    const Fall faelle[] = {
        {"vapour", false, true, 1, false, true},
        {"both", true, true, 1, true, true},
        {"liquid", true, false, 0, true, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        gas.mitL = f.L;
        gas.mitV = f.V;
        gas.aufrufe.clear();
        Option.IsoTpWahl = 1;
        Option.IsoFunktion = 2;
        auto& w = Oeffne();
        EXPECT_EQ(w.Caption().toStdString(), "   \"Iso-Rechner\"");
        ASSERT_EQ(gas.aufrufe.size(), 1u);
        EXPECT_FALSE(gas.aufrufe[0].ohneAnzeige) << "the load shows its report";
        EXPECT_EQ(w.IsoPhase, f.phase);
        EXPECT_TRUE(w.optIsoPhase[f.phase]->isChecked());
        EXPECT_EQ(!w.optIsoPhase[0]->isHidden(), f.lSichtbar);
        EXPECT_EQ(!w.optIsoPhase[1]->isHidden(), f.vSichtbar);
        EXPECT_TRUE(w.optIsoTp[1]->isChecked());
        EXPECT_TRUE(w.OptIsoFu[2]->isChecked());
        EXPECT_EQ(Text(w.lblFuConst), "S  = ");
        const double s = IdealesGas::s(f.phase == 1 ? gas.cpV : gas.cpL, 300, 100);
        EXPECT_EQ(Text(w.txtFuConst), Fest(s));
        EXPECT_DOUBLE_EQ(w.IsoWert, s) << "the fixed value keeps its full precision";
        EXPECT_EQ(Text(w.txtTpCalc), "T/K =");
        EXPECT_EQ(Text(w.Label1), "p/kPa =");
        EXPECT_EQ(Text(w.txtTpVorgabe), " 100");
        frmIsoCalc::UnloadDefault();
    }

    // T given: the labels of the load, with the blank at the end of "p/kPa = ".
    Option.IsoTpWahl = 0;
    Option.IsoFunktion = 0;
    auto& w = Oeffne();
    EXPECT_EQ(Text(w.txtTpCalc), "p/kPa = ");
    EXPECT_EQ(Text(w.Label1), "  T/K =");
    EXPECT_EQ(Text(w.txtTpVorgabe), " 300");
    EXPECT_EQ(Text(w.lblFuConst), "V  = ");
    // Choosing p afterwards: its handler's labels and p.
    Klicke(w.optIsoTp[1]);
    EXPECT_EQ(Option.IsoTpWahl, 1);
    EXPECT_EQ(Text(w.txtTpCalc), "T/K =");
    EXPECT_EQ(Text(w.txtTpVorgabe), " 100");
    Klicke(w.optIsoTp[0]);
    EXPECT_EQ(Text(w.txtTpCalc), "p/kPa =");
}

// An isentropic step of the vapour to 400 K: the pressure, the direct-input
// slot, the input dialog and the last successful state.
TEST_F(IsoFenster, CalculatesTheIsentropeAndResetsToIt) {
    Option.IsoTpWahl = 0;
    Option.IsoFunktion = 2;
    Eingabe.EingabeArt = EingabeDirekt + 8;
    frmParinput::Instance().Show();
    auto& w = Oeffne();
    const double p2 = 100 * std::pow(400 / 300.0, gas.cpV / test::Rgas);

    Tippe(w.txtTpVorgabe, "400");
    ui::Press(w.cmdCalc);
    EXPECT_EQ(Text(w.txtTpCalc), "p/kPa =" + Fest(p2));
    EXPECT_NEAR(Daten.Datenpunkt[0].p, p2, 2e-6 * p2);
    EXPECT_DOUBLE_EQ(Daten.Datenpunkt[0].T, 400);
    EXPECT_EQ(Text(frmParinput::Instance().par[0]), " 400");
    EXPECT_EQ(Text(frmParinput::Instance().par[1]), Fest(Daten.Datenpunkt[0].p));
    EXPECT_FLOAT_EQ(w.LetzterDruck, static_cast<float>(p2));
    EXPECT_FLOAT_EQ(w.LetzteTemperatur, 400);
    EXPECT_FALSE(gas.aufrufe.back().ohneAnzeige) << "the result window shows the state found";

    // Another state, then back to the last successful one.
    Daten.Datenpunkt[0].T = 350;
    Daten.Datenpunkt[0].p = 20;
    gas.aufrufe.clear();
    ui::Press(w.cmdReset);
    EXPECT_FLOAT_EQ(static_cast<float>(Daten.Datenpunkt[0].T), 400);
    EXPECT_NEAR(Daten.Datenpunkt[0].p, p2, 2e-6 * p2);
    EXPECT_EQ(Text(w.txtTpVorgabe), " 400");
    EXPECT_EQ(Text(w.txtTpCalc), "p/kPa =" + Fest(Daten.Datenpunkt[0].p));
    ASSERT_GE(gas.aufrufe.size(), 4u);
    EXPECT_FALSE(gas.aufrufe[0].ohneAnzeige) << "the reset shows the state first";
    EXPECT_EQ(Text(frmParinput::Instance().par[0]), " 400");
}

// "Reset Last" before any successful search goes back to the state the window
// opened on: the slot, the input dialog, the given value and a search from it.
TEST_F(IsoFenster, ResetBeforeASuccessReturnsToTheOpeningState) {
    Option.IsoTpWahl = 0;
    Option.IsoFunktion = 2;
    Eingabe.EingabeArt = EingabeDirekt + 8;
    auto& eingabe = frmParinput::Instance();
    eingabe.Show();
    auto& w = Oeffne();
    EXPECT_EQ(w.LetzteTemperatur, 300);
    EXPECT_EQ(w.LetzterDruck, 100);
    Tippe(w.txtTpVorgabe, "150");
    Daten.Datenpunkt[0].T = 350;
    Daten.Datenpunkt[0].p = 20;
    gas.aufrufe.clear();
    ui::Press(w.cmdReset);
    EXPECT_EQ(Daten.Datenpunkt[0].T, 300);
    EXPECT_NEAR(Daten.Datenpunkt[0].p, 100, 2e-4);
    EXPECT_EQ(Text(w.txtTpVorgabe), " 300");
    EXPECT_EQ(Text(w.txtTpCalc), "p/kPa = 100");
    EXPECT_EQ(Text(eingabe.par[0]), " 300");
    EXPECT_EQ(Text(eingabe.par[1]), " 100");
    ASSERT_FALSE(gas.aufrufe.empty());
    EXPECT_FALSE(gas.aufrufe[0].ohneAnzeige) << "the reset shows the state first";
}

// The enthalpy of an ideal gas does not change with p: "keine Lösung". The
// slot goes back to the state before the search, the given T too, and the
// result window shows that state: the next search starts from it.
TEST_F(IsoFenster, ASearchWithoutSolutionSaysSoAndLeavesTheState) {
    Option.IsoTpWahl = 0;
    Option.IsoFunktion = 1;
    auto& w = Oeffne();
    Tippe(w.txtTpVorgabe, "350");
    gas.aufrufe.clear();
    ui::Press(w.cmdCalc);
    EXPECT_EQ(Text(w.txtTpCalc), "keine Lösung");
    EXPECT_EQ(Daten.Datenpunkt[0].T, 300);
    EXPECT_EQ(Daten.Datenpunkt[0].p, 100);
    ASSERT_GT(gas.aufrufe.size(), 2u);
    EXPECT_EQ(gas.aufrufe.front().T, 350) << "the search ran at the given T";
    EXPECT_FALSE(gas.aufrufe.back().ohneAnzeige);
    EXPECT_EQ(gas.aufrufe.back().T, 300) << "the report of the state before the search";
    EXPECT_EQ(gas.aufrufe.back().p, 100);
    EXPECT_EQ(w.LetzteTemperatur, 300) << "the last state to go back to is the opening one";
    EXPECT_EQ(w.LetzterDruck, 100);
    EXPECT_FALSE(frmParinput::Loaded()) << "an unloaded input dialog stays unloaded";
}

// The fixed value follows the phase and the user's typing; the number fields
// take digits only.
TEST_F(IsoFenster, FixedValueFollowsThePhaseAndTheTyping) {
    Option.IsoTpWahl = 0;
    Option.IsoFunktion = 1;
    auto& w = Oeffne();
    EXPECT_DOUBLE_EQ(w.IsoWert, IdealesGas::h(gas.cpV, 300));
    Klicke(w.optIsoPhase[0]);
    EXPECT_EQ(w.IsoPhase, 0);
    EXPECT_DOUBLE_EQ(w.IsoWert, IdealesGas::h(gas.cpL, 300));
    EXPECT_EQ(Text(w.txtFuConst), Fest(IdealesGas::h(gas.cpL, 300)));
    Klicke(w.OptIsoFu[0]);
    EXPECT_EQ(Option.IsoFunktion, 0);
    EXPECT_EQ(Text(w.lblFuConst), "V  = ");
    EXPECT_DOUBLE_EQ(w.IsoWert, IdealesGas::v(300, 100));

    Tippe(w.txtFuConst, "1x2,5");
    EXPECT_EQ(Text(w.txtFuConst), "12.5");
    EXPECT_DOUBLE_EQ(w.IsoWert, 12.5);
    Tippe(w.txtTpVorgabe, "abc");
    EXPECT_EQ(Text(w.txtTpVorgabe), "");
}

// The given value and the fixed value pasted with a decimal comma are the
// point ("400,5" was 400); a text that is not wholly a number, or an empty
// field, is named with its label before any search, and the state stays.
TEST_F(IsoFenster, PastedValuesAreReadWholeAndATextThatIsNoNumberIsNamed) {
    Option.IsoTpWahl = 0;
    Option.IsoFunktion = 2;
    auto& w = Oeffne();
    const struct {
        const char *vorgabe, *fest;
        const char* meldung;
    } faelle[] = {
        {"400,5x", nullptr, "\"400,5x\" im Feld \"T/K\" ist keine Zahl."},
        {"", nullptr, "Das Feld \"T/K\" ist leer: es braucht eine Zahl."},
        {"400", "12,5kJ", "\"12,5kJ\" im Feld \"S\" ist keine Zahl."},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.meldung);
        svc.msg.shown.clear();
        gas.aufrufe.clear();
        const double fest = w.IsoWert;
        ui::SetText(w.txtTpVorgabe, QString::fromUtf8(f.vorgabe));
        if (f.fest) ui::SetText(w.txtFuConst, QString::fromUtf8(f.fest));
        EXPECT_EQ(w.IsoWert, fest) << "a text that is no number writes no fixed value";
        const std::string vorher = Text(w.txtTpCalc);
        ui::Press(w.cmdCalc);
        ASSERT_EQ(svc.msg.shown.size(), 1u);
        EXPECT_EQ(svc.msg.shown[0].text, f.meldung);
        EXPECT_EQ(svc.msg.shown[0].title, "EINGABE-FEHLER");
        EXPECT_TRUE(gas.aufrufe.empty()) << "nothing computed";
        EXPECT_EQ(Daten.Datenpunkt[0].T, 300);
        EXPECT_EQ(Text(w.txtTpCalc), vorher);
        EXPECT_EQ(w.focusWidget(), f.fest ? w.txtFuConst : w.txtTpVorgabe);
        if (f.fest) {
            // The way back solves for the fixed value as well: it refuses too.
            svc.msg.shown.clear();
            ui::Press(w.cmdReset);
            ASSERT_EQ(svc.msg.shown.size(), 1u);
            EXPECT_EQ(svc.msg.shown[0].text, f.meldung);
            EXPECT_TRUE(gas.aufrufe.empty());
        }
    }
    // The fixed value of the state, and the given T pasted as "400,5".
    svc.msg.shown.clear();
    Klicke(w.OptIsoFu[2]);
    ui::SetText(w.txtTpVorgabe, "400,5");
    ui::Press(w.cmdCalc);
    EXPECT_TRUE(svc.msg.shown.empty());
    ASSERT_FALSE(gas.aufrufe.empty());
    EXPECT_EQ(gas.aufrufe.front().T, 400.5) << "the search runs at 400.5 K, not 400";
}

TEST_F(IsoFenster, HelpCloseAndPicture) {
    FensterPos.PosIsoCalc = {8664, 5200};
    Option.IsoTpWahl = 0;
    Option.IsoFunktion = 2;
    auto& w = Oeffne();
    EXPECT_EQ(w.Left(), 8664);
    EXPECT_EQ(w.Top(), 5200);
    Tippe(w.txtTpVorgabe, "400");
    ui::Press(w.cmdCalc);
    const auto ziel = std::filesystem::path(QIRV_PROGRAM_DIR).parent_path() / "frmIsoCalc.png";
    EXPECT_TRUE(w.grab().save(QString::fromStdString(ziel.string())));

    ui::Press(w.cmdIsoHelp);
    ASSERT_EQ(svc.help.topics.size(), 1u);
    EXPECT_EQ(svc.help.topics[0].contextId, 15380);
    ui::Press(w.cmdShowManuInput);  // the X-Y editor is not part of this program yet
    w.Move(1000, 2000);
    ui::Press(w.cmdEsc);
    EXPECT_FALSE(frmIsoCalc::Loaded());
    EXPECT_EQ(FensterPos.PosIsoCalc.Left, 1000);
    EXPECT_EQ(FensterPos.PosIsoCalc.Top, 2000);
    EXPECT_EQ(Option.IsoTpWahl, 0) << "the choices outlive the window";
    EXPECT_EQ(Option.IsoFunktion, 2);
}

// The row of buttons in the desktop's font, which is wider than the design's:
// it closes up and stays inside the window, every button as wide as its text.
TEST_F(IsoFenster, TheButtonRowFitsTheWindow) {
    auto& w = Oeffne();
    const QRect innen = w.rect();
    for (const QPushButton* k : w.findChildren<QPushButton*>()) {
        if (!k->isVisibleTo(&w)) continue;
        SCOPED_TRACE(k->text().toStdString());
        const QRect r(k->mapTo(&w, QPoint(0, 0)), k->size());
        EXPECT_TRUE(innen.contains(r)) << r.x() << "," << r.y() << " " << r.width() << "x" << r.height() << " in "
                                       << innen.width() << "x" << innen.height();
        EXPECT_GE(ui::Width(k), ui::KnopfTextBreite(k));
    }
}

}  // namespace
}  // namespace qirv
