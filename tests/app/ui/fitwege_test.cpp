// Every way into the fitting window shows one model: the page shown, the
// model option marked on it, the parameter table with its NPar, what Start
// fits and what "Parameter übernehmen" writes belong together. A page that
// shows no model marked fits nothing and writes nothing.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGroupBox>
#include <QRegularExpression>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "../beispiel.h"
#include "core/state.h"
#include "data/datenbank.h"
#include "data/ui/frmqcmndlg.h"
#include "data/ui/frmqstoffwahl.h"
#include "dbeditor/feldkarte.h"
#include "dbeditor/ui/frmqbankedit.h"
#include "editors/tprhoedit.h"
#include "editors/ui/frmqxyedit.h"
#include "editors/ui/frmtprhoedit.h"
#include "fitting/fitslots.h"
#include "fitting/ui/frmqfitting.h"
#include "mitbeispielbank.h"
#include "platform/forms.h"
#include "session/programm.h"
#include "support/modal.h"
#include "support/messpunkte.h"
#include "tests/fitting/fitdaten.h"

namespace qirv {
namespace {

using namespace platform;

// 30 ideal-gas heat capacities of chlorine, kJ/(kmol K), from its DIPPR
// function (A 29.142, B 9.176, C 949, D 10.03, E 425) at 200 ... 780 K.
std::string ChlorCp() {
    std::ostringstream t;
    for (int i = 0; i < 30; ++i) {
        const double T = 200 + 20 * i;
        const double c = 949 / T, e = 425 / T;
        const double cp = 29.142 + 9.176 * std::pow(c / std::sinh(c), 2) + 10.03 * std::pow(e / std::cosh(e), 2);
        t << T << '\t' << cp << "\r\n";
    }
    return t.str();
}

// 30 vapour pressures of ethane, kPa, lg(p/kPa) = 6.0 - 650/(T/K - 17), 100 ... 290 K.
std::string EthanDampfdruck() {
    std::ostringstream t;
    for (int i = 0; i < 30; ++i) {
        const double T = 100 + 190.0 * i / 29;
        t << T << '\t' << std::pow(10.0, 6.0 - 650 / (T - 17)) << "\r\n";
    }
    return t.str();
}

// Chlorine's 30 vapour pressures in kPa, 172 ... 396 K, as the editor takes them.
std::string ChlorDampfdruckText() {
    std::ostringstream t;
    t.precision(9);
    for (const XYPunkt& q : test::ChlorDampfdruck()) t << q.x << '\t' << q.y << "\r\n";
    return t.str();
}

// The same vapour pressures as T-p-rho points, with the vapour's density of
// an ideal gas and a heat capacity rising with T.
std::vector<Messpunkt> EthanPunkte() {
    std::vector<Messpunkt> v;
    for (int i = 0; i < 30; ++i) {
        const double T = 100 + 190.0 * i / 29;
        const double p = std::pow(10.0, 6.0 - 650 / (T - 17));
        v.push_back(test::Punkt(T, p, static_cast<float>(p * 30.07 / (8.31451 * T)), 0, 0,
                                static_cast<float>(30 + 0.06 * T)));
    }
    return v;
}

// Parameter rows (result boxes) and NPar of each slot as the user sees them;
// slot 6 shows its D beside the four parameters.
int ZeilenDes(int slot) {
    static constexpr int zeilen[20] = {6, 7, 0, 3, 3, 5, 5, 5, 4, 3, 5, 4, 0, 0, 3, 5, 5, 5, 5, 0};
    return slot < 0 ? 0 : zeilen[slot];
}
int NParDes(int slot) {
    static constexpr int npar[20] = {6, 7, 0, 3, 3, 5, 4, 5, 4, 3, 5, 4, 0, 0, 3, 5, 5, 5, 5, 0};
    return slot < 0 ? 0 : npar[slot];
}

// The correlation blocks of a substance, by the slots that write them.
bool GleicheBloecke(const Stoff& a, const Stoff& b, const std::string& block) {
    auto gleich = [](const auto& x, const auto& y) { return std::memcmp(&x, &y, sizeof x) == 0; };
    if (block == "ParALP") return gleich(a.ParALP, b.ParALP);
    if (block == "ParFRO") return gleich(a.ParFRO, b.ParFRO);
    if (block == "ParWAG") return gleich(a.ParWAG, b.ParWAG);
    if (block == "rhoLGl") return gleich(a.rhoLGl, b.rhoLGl);
    if (block == "dhLVGl") return gleich(a.dhLVGl, b.dhLVGl);
    if (block == "cpIdGPoly") return gleich(a.cpIdGPoly, b.cpIdGPoly);
    if (block == "cpIdGSinh") return gleich(a.cpIdGSinh, b.cpIdGSinh);
    if (block == "cpLPoly") return gleich(a.cpLPoly, b.cpLPoly);
    return gleich(a.cpSPoly, b.cpSPoly);
}
const std::vector<std::string> AlleBloecke = {"ParALP",    "ParFRO",    "ParWAG",  "rhoLGl", "dhLVGl",
                                              "cpIdGPoly", "cpIdGSinh", "cpLPoly", "cpSPoly"};
std::vector<std::string> GeaenderteBloecke(const Stoff& vorher, const Stoff& nachher) {
    std::vector<std::string> v;
    for (const std::string& b : AlleBloecke)
        if (!GleicheBloecke(vorher, nachher, b)) v.push_back(b);
    return v;
}

// What the window shows: the page, the model option marked on it (-1 none),
// the result rows shown and the NPar of its quality frame.
struct Gezeigt {
    int seite = -1;
    int modell = -1;
    int zeilen = 0;
    int npar = -1;
};

Gezeigt WasGezeigtIst(frmQFitting& f) {
    Gezeigt g;
    g.seite = f.SSTab1->currentIndex();
    QWidget* seite = f.SSTab1->widget(g.seite);
    for (int s = 0; s < FitSlotAnzahl; ++s) {
        QRadioButton* o = f.optFit[static_cast<size_t>(s)];
        if (o->isChecked() && seite->isAncestorOf(o) && o->isVisibleTo(seite)) g.modell = s;
    }
    for (QLineEdit* e : f.txtPar)
        if (e->isVisibleTo(&f)) ++g.zeilen;
    const QRegularExpressionMatch m = QRegularExpression("NPar = (\\d+)").match(f.fraFQS->title());
    if (m.hasMatch()) g.npar = m.captured(1).toInt();
    return g;
}

class FitWege : public test::MitBeispielbank {
protected:
    void SetUp() override {
        test::MitBeispielbank::SetUp();
        ASSERT_NO_FATAL_FAILURE(StoffGewaehlt("chlor"));
        ASSERT_EQ(AktStoff.StoffName, "Chlor");
    }
    void TearDown() override {
        XYEdit.XYGeaendert = false;
        Daten.TpRhoGeaendert = false;
        test::MitBeispielbank::TearDown();
    }
    static mdiQIRV& W() { return mdiQIRV::Instance(); }
    static frmQFitting& F() { return frmQFitting::Instance(); }

    // The points pasted into the X-Y editor from its first row and sent to the fitting window.
    void XYSenden(const std::string& punkte) {
        W().RufeAuf("mnuData_EditXY");
        auto& xy = frmQXYEdit::Instance();
        xy.Grid->WaehleZelle(0, 2);
        svc.clipboard.text = punkte;
        ui::Press(xy.cmdClipEinfuegen);
        ui::Press(xy.cmdFitting);
        QCoreApplication::processEvents();
    }
    static void SeiteKlicken(int seite) {
        QTabBar* t = F().SSTab1->tabBar();
        QTest::mouseClick(t, Qt::LeftButton, {}, t->tabRect(seite).center());
    }
    static void Esc() { QTest::keyClick(F().cmdStart, Qt::Key_Escape); }

    // Chlorine's heat capacities sent from the X-Y editor, DIPPR fitted on the
    // page of c(p) and taken over: the last fit is of a model off page 0.
    void DipprCpUebernommen() {
        XYSenden(ChlorCp());
        ASSERT_TRUE(frmQFitting::Loaded());
        SeiteKlicken(4);
        ui::Select(F().optFit[18]);
        ui::Press(F().cmdStart);
        svc.msg.shown.clear();
        ASSERT_TRUE(F().cmdApply->isEnabled());
        ui::Press(F().cmdApply);
        ASSERT_FALSE(svc.msg.shown.empty());
        ASSERT_EQ(svc.msg.shown.back().title, "Parameterübernahme OK") << svc.msg.shown.back().text;
        svc.msg.shown.clear();
    }

    // The own file dialog answered with `pfad` as soon as it shows.
    static void DateiImDialog(const std::string& pfad) {
        QTimer::singleShot(0, [pfad] {
            frmQCmnDlg& d = frmQCmnDlg::Instance();
            ui::SetText(d.txtOpenFile, QString::fromStdString(pfad));
            ui::Press(d.cmdOpenOK);
        });
    }
    // "ein Projekt laden (*.QC6)" with the sample project, its questions answered by `antworten`.
    void ProjektLaden(std::deque<int> antworten) {
        DateiImDialog(test::BeispielprojektImProgrammverzeichnis());
        svc.msg.answers = std::move(antworten);
        test::ProjektStatusSchliesser status;
        W().RufeAuf("mnuData_LoadProject");
    }
    // The next case of a table starts from chlorine, its windows `fenster` unloaded, no experimental points.
    void ZurueckZuChlor(std::initializer_list<const char*> fenster) {
        for (const char* n : fenster) platform::UnloadForm(n);
        test::SetzePunkte({});
        Daten.TpRhoGeaendert = false;
        if (AktStoff.StoffName != "Chlor") {
            svc.msg.answers = {vbNo};
            W().RufeAuf("mnuStoffwahl");
            test::StoffTippen("chlor");
        }
        svc.msg.shown.clear();
    }

    // The last box's title and text ("" none).
    std::string LetzteBox() const {
        return svc.msg.shown.empty() ? "" : svc.msg.shown.back().title + ": " + svc.msg.shown.back().text;
    }
};

// Chlorine's DIPPR c(p) fitted and taken over; ethane chosen, its changed data
// not written; the X-Y editor, still open, sends ethane's vapour pressures.
// The window shows "Allgemein" without a model marked: Start fits nothing and
// asks for a model, and ethane's c(p) stays as the database has it.
TEST_F(FitWege, APageWithoutAMarkedModelFitsNothingAndWritesNothing) {
    ASSERT_NO_FATAL_FAILURE(DipprCpUebernommen());
    svc.msg.answers = {vbNo};  // "Stoffdaten ... jetzt schreiben?"
    W().RufeAuf("mnuStoffwahl");
    test::StoffTippen("ethan");
    ASSERT_EQ(AktStoff.StoffName, "Ethan");
    const Stoff ethan = AktStoff;
    svc.msg.shown.clear();

    XYSenden(EthanDampfdruck());
    ASSERT_TRUE(frmQFitting::Loaded());
    const Gezeigt g = WasGezeigtIst(F());
    EXPECT_EQ(g.seite, 0);
    EXPECT_EQ(g.modell, -1);
    EXPECT_EQ(g.zeilen, 0) << "no parameter rows without a model";
    EXPECT_EQ(g.npar, 0);
    ui::Press(F().cmdStart);
    ASSERT_FALSE(svc.msg.shown.empty());
    EXPECT_EQ(svc.msg.shown.back().title, "Ausführung nicht möglich");
    EXPECT_EQ(svc.msg.shown.back().text,
              "Auf der Seite \"Allgemein\" ist kein Modell gewählt.\r\n\r\n"
              "Wählen Sie ein Modell und starten Sie das Fitting dann.");
    EXPECT_FALSE(F().cmdApply->isEnabled());
    ui::Press(F().cmdApply);
    EXPECT_TRUE(GeaenderteBloecke(ethan, AktStoff).empty());

    // Esc and the points sent again: the same.
    Esc();
    ASSERT_FALSE(frmQFitting::Loaded());
    ui::Press(frmQXYEdit::Instance().cmdFitting);
    const Gezeigt wieder = WasGezeigtIst(F());
    EXPECT_EQ(wieder.seite, 0);
    EXPECT_EQ(wieder.modell, -1);
    EXPECT_EQ(wieder.zeilen, 0);
}

// Chlorine's vapour pressures in kPa pasted into the X-Y editor and sent to
// the fitting window, WAGNER on the page "Dampfdruck p(LV)" with pcr typed as
// 7.6424, its value in MPa: 27 of the points lie above that pcr. Start warns
// with the step, "Parameter übernehmen" is off and a click on it leaves
// chlorine's WAGNER block as it was. pcr typed in kPa the same way gives the
// fit, and the click then writes it.
TEST_F(FitWege, AWagnerFitWithPcrInAnotherUnitIsNotTakenOver) {
    const Stoff vorher = AktStoff;
    XYSenden(ChlorDampfdruckText());
    ASSERT_TRUE(frmQFitting::Loaded());
    SeiteKlicken(1);
    ASSERT_EQ(F().SSTab1->tabText(1).toStdString(), "Dampfdruck p(LV)");
    ui::Select(F().optFit[8]);
    ASSERT_EQ(WasGezeigtIst(F()).modell, 8);
    auto pcrTippen = [](const char* text) {
        QLineEdit* e = F().txtStart[5];
        ASSERT_EQ(F().lblPar[5]->text().toStdString(), "pcr/kPa = ");
        e->selectAll();
        QTest::keyClicks(e, text);
        ASSERT_EQ(e->text().toStdString(), text);
    };
    const std::string komma(1, Prog.Dezimaltrennzeichen);
    ASSERT_NO_FATAL_FAILURE(pcrTippen("7.6424"));
    svc.msg.shown.clear();
    ui::Press(F().cmdStart);
    ASSERT_EQ(svc.msg.shown.size(), 1u);
    EXPECT_EQ(svc.msg.shown[0].title, "Warnung");
    const std::string text = svc.msg.shown[0].text;
    const std::string vorne = "27 der 30 aktiven Messpunkte liegen über dem kritischen Druck pcr = 7" + komma +
                              "6424 (Feld \"pcr/kPa\"),";
    EXPECT_EQ(text.substr(0, vorne.size()), vorne) << text;
    const std::string schritt = "Geben Sie im Feld \"pcr/kPa\" pcr in kPa an (pcr = 7642" + komma + "4).";
    EXPECT_EQ(text.substr(text.size() - std::min(text.size(), schritt.size())), schritt) << text;
    EXPECT_EQ(F().lblFQS2->text().toStdString(), "14" + komma + "87018");
    EXPECT_FALSE(F().cmdApply->isEnabled());
    svc.msg.shown.clear();
    QTest::mouseClick(F().cmdApply, Qt::LeftButton);
    EXPECT_EQ(LetzteBox(), "");
    EXPECT_TRUE(GeaenderteBloecke(vorher, AktStoff).empty());

    ASSERT_NO_FATAL_FAILURE(pcrTippen("7642.4"));
    svc.msg.shown.clear();
    ui::Press(F().cmdStart);
    EXPECT_EQ(LetzteBox(), "");
    EXPECT_EQ(F().lblFQS2->text().toStdString(), "0" + komma + "002072732");
    ASSERT_TRUE(F().cmdApply->isEnabled());
    QTest::mouseClick(F().cmdApply, Qt::LeftButton);
    EXPECT_EQ(svc.msg.shown.back().title, "Parameterübernahme OK");
    EXPECT_EQ(GeaenderteBloecke(vorher, AktStoff), std::vector<std::string>{"ParWAG"});
    EXPECT_FLOAT_EQ(AktStoff.ParWAG.K[10], 7642.4f);
}

// Each way in, after a DIPPR c(p) fit on its page: the page and the model
// the user sees, the table and NPar of that model, and Start and the
// take-over acting on it alone.
TEST_F(FitWege, EveryWayInShowsTheModelItActsOn) {
    struct Fall {
        const char* name;
        std::function<void()> weg;
        int seite;
        int modell;          // -1: none marked
        std::string block;   // what the take-over writes ("" nothing)
        const char* grund;   // in the take-over's last box; nullptr: its button is off
    };
    auto tpRho = [](int paar) {
        return [paar] {
            test::SetzePunkte(EthanPunkte());
            W().RufeAuf("mnuData_BatchEdit");
            auto& e = frmTpRhoEdit::Instance();
            ui::Select(e.optFitFunction[static_cast<size_t>(paar)]);
            ui::Press(e.cmdFitting);
        };
    };
    const std::vector<Fall> faelle = {
        {"the X-Y editor sends again", [] { ui::Press(frmQXYEdit::Instance().cmdFitting); }, 0, -1, "",
         nullptr},
        {"Esc, the X-Y editor sends again",
         [] {
             Esc();
             ui::Press(frmQXYEdit::Instance().cmdFitting);
         },
         0, -1, "", nullptr},
        {"the menu \"Fitting\"", [] { W().RufeAuf("mnuFitting"); }, 0, 0, "", nullptr},
        {"Esc, the menu \"Fitting\"",
         [] {
             Esc();
             W().RufeAuf("mnuFitting");
         },
         0, 0, "", nullptr},
        {"a click on the tab of c(p)", [] { SeiteKlicken(4); }, 4, 16, "cpIdGPoly", nullptr},
        {"the T-p-rho editor with the pair p", tpRho(1), 1, 3, "", "AUGUST/DUPRÉ-RANKINE sind keine"},
        {"the T-p-rho editor with the pair rho(V)", tpRho(2), 0, -1, "", nullptr},
        {"Esc, the T-p-rho editor with the pair cp",
         [tpRho] {
             Esc();
             tpRho(5)();
         },
         4, 16, "cpIdGPoly", nullptr},
        {"the T-p-rho editor's pair p while the window is open, sending nothing",
         [] {
             test::SetzePunkte(EthanPunkte());
             W().RufeAuf("mnuData_BatchEdit");
             ui::Select(frmTpRhoEdit::Instance().optFitFunction[1]);
         },
         4, 18, "", "Parameterübernahme OK"},
        {"the T-p-rho editor with the pair p, then the tab of c(p)",
         [tpRho] {
             tpRho(1)();
             SeiteKlicken(4);
         },
         4, 16, "", "aus dem T-p-rho-Editor sind Dampfdrücke"},
        {"a project loaded, the X-Y editor's points sent anew",
         [this] {
             ProjektLaden({vbNo, vbNo});  // chlorine's data and the X-Y points unsaved
             ASSERT_EQ(AktStoff.StoffName, "Wasser");
             XYSenden(ChlorCp());
         },
         0, -1, "", nullptr},
        {"another substance, the X-Y editor sends again",
         [this] {
             svc.msg.answers = {vbNo};
             W().RufeAuf("mnuStoffwahl");
             test::StoffTippen("ethan");
             ui::Press(frmQXYEdit::Instance().cmdFitting);
         },
         0, -1, "", nullptr},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        ASSERT_NO_FATAL_FAILURE(DipprCpUebernommen());
        fall.weg();
        QCoreApplication::processEvents();
        ASSERT_TRUE(frmQFitting::Loaded());
        const Gezeigt g = WasGezeigtIst(F());
        EXPECT_EQ(g.seite, fall.seite);
        EXPECT_EQ(g.modell, fall.modell);
        EXPECT_EQ(g.zeilen, ZeilenDes(g.modell)) << "the table of the model marked";
        EXPECT_EQ(g.npar, NParDes(g.modell)) << "NPar of the model marked";

        svc.msg.shown.clear();
        const Stoff vorher = AktStoff;
        ui::Press(F().cmdStart);
        if (g.modell < 0) {
            EXPECT_NE(LetzteBox().find("Ausführung nicht möglich: Auf der Seite"), std::string::npos) << LetzteBox();
            EXPECT_NE(LetzteBox().find("ist kein Modell gewählt"), std::string::npos) << LetzteBox();
            for (QLineEdit* e : F().txtPar) EXPECT_TRUE(e->text().isEmpty()) << "nothing fitted";
        } else {
            int gefuellt = 0;
            for (QLineEdit* e : F().txtPar)
                if (e->isVisibleTo(&F()) && !e->text().isEmpty()) ++gefuellt;
            EXPECT_EQ(gefuellt, ZeilenDes(g.modell)) << "the results of the model shown; " << LetzteBox();
        }
        EXPECT_EQ(F().cmdApply->isEnabled(), fall.grund != nullptr || !fall.block.empty()) << LetzteBox();
        svc.msg.shown.clear();
        svc.msg.answers.assign(3, vbOK);
        ui::Press(F().cmdApply);
        const std::vector<std::string> geschrieben = GeaenderteBloecke(vorher, AktStoff);
        EXPECT_EQ(geschrieben, fall.block.empty() ? std::vector<std::string>{} : std::vector<std::string>{fall.block});
        if (fall.grund) {
            EXPECT_NE(LetzteBox().find(fall.grund), std::string::npos) << LetzteBox();
        }

        // The next case starts from chlorine with its X-Y points, the window closed.
        ZurueckZuChlor({"frmQFitting", "frmTpRhoEdit"});
    }
}

}  // namespace
}  // namespace qirv

namespace qirv {
namespace {

// Twelve saturated states of water, 300 ... 520 K: p in kPa, the densities of
// vapour and liquid in kg/m^3, the heat of vaporisation in kJ/kmol and the
// liquid's heat capacity in kJ/(kmol K) (steam tables, rounded).
std::vector<Messpunkt> WasserPunkte() {
    struct Z {
        double T, p, rhoV, rhoL, hLV, cp;  // hLV in kJ/kg, cp in kJ/(kg K)
    };
    static constexpr Z z[12] = {
        {300, 3.5368, 0.02559, 996.5, 2437.3, 4.180}, {320, 10.546, 0.07166, 989.4, 2389.2, 4.180},
        {340, 27.188, 0.1744, 979.5, 2340.0, 4.188},  {360, 62.194, 0.3786, 967.4, 2288.8, 4.203},
        {380, 128.85, 0.7483, 953.3, 2235.0, 4.226},  {400, 245.77, 1.368, 937.5, 2183.0, 4.256},
        {420, 437.20, 2.353, 919.9, 2120.0, 4.298},   {440, 733.30, 3.833, 900.6, 2054.0, 4.351},
        {460, 1170.0, 5.963, 879.5, 1982.0, 4.418},   {480, 1791.0, 8.968, 856.6, 1902.0, 4.503},
        {500, 2639.0, 13.20, 831.3, 1826.0, 4.660},   {520, 3765.0, 19.08, 803.5, 1732.0, 4.750}};
    constexpr double M = 18.015;
    std::vector<Messpunkt> v;
    for (const Z& w : z)
        v.push_back(test::Punkt(w.T, w.p, static_cast<float>(w.rhoV), static_cast<float>(w.rhoL),
                                static_cast<float>(w.hLV * M), static_cast<float>(w.cp * M)));
    return v;
}

class FitPunkte : public FitWege {
protected:
    // The T-p-rho editor with `punkte`, its pair option `paar` clicked and the pair sent.
    static void TpRhoSenden(const std::vector<Messpunkt>& punkte, int paar) {
        test::SetzePunkte(punkte);
        W().RufeAuf("mnuData_BatchEdit");
        auto& e = frmTpRhoEdit::Instance();
        ui::Select(e.optFitFunction[static_cast<size_t>(paar)]);
        ui::Press(e.cmdFitting);
        QCoreApplication::processEvents();
    }
    // Start with the model `slot` marked on its page, shown by a click on its tab.
    static void Fitte(int slot) {
        const int seite = FitSlotDaten(slot).Seite;
        if (F().SSTab1->currentIndex() != seite || WasGezeigtIst(F()).modell != slot) {
            SeiteKlicken(seite);
            ui::Select(F().optFit[static_cast<size_t>(slot)]);
        }
        ui::Press(F().cmdStart);
    }
    // Chlorine's heat capacities sent from the X-Y editor, DIPPR fitted on the page of c(p).
    void ChlorCpGefittet() {
        XYSenden(ChlorCp());
        Fitte(18);
        ASSERT_TRUE(F().cmdApply->isEnabled()) << LetzteBox();
    }
    // "Parameter übernehmen" with the boxes of a good take-over answered;
    // the blocks it changed.
    std::vector<std::string> Uebernehmen() {
        svc.msg.shown.clear();
        svc.msg.answers.assign(3, vbOK);
        const Stoff vorher = AktStoff;
        ui::Press(F().cmdApply);
        return GeaenderteBloecke(vorher, AktStoff);
    }
    static std::string Titel() { return F().Caption().toStdString(); }
    static int N() {
        const QRegularExpressionMatch m = QRegularExpression("N = (\\d+)").match(F().fraFQS->title());
        return m.hasMatch() ? m.captured(1).toInt() : -1;
    }
    static std::vector<float> GefitteteY() {
        std::vector<float> y;
        for (const XYPunkt& p : Fit.ErgebnisPunkte) y.push_back(p.y);
        return y;
    }
    static std::vector<float> Spalte(const std::vector<Messpunkt>& punkte, float Messpunkt::*wert) {
        std::vector<float> y;
        for (const Messpunkt& m : punkte) y.push_back(m.*wert);
        return y;
    }
};

// The refusal of points sent for another substance as its box shows it:
// the substance sent for, the current one, and the one to send them again for.
std::string FremderStoffBox(const std::string& gesendet, const std::string& aktuell, const std::string& stoff) {
    return "Ausführung nicht möglich: Die Fitting-Punkte wurden für " + gesendet + " gesendet; aktueller Stoff ist " +
           aktuell + ".\r\n\r\nEs wurde nichts übernommen. Gehören die Punkte zu " + stoff +
           ", senden Sie sie im Editor erneut (\"Daten zum Fitting senden\").";
}

// Chlorine's heat capacities sent from the X-Y editor and fitted; ethane made
// current; the window reopened from its menu fits the same points, but the
// take-over writes none of chlorine's fit into ethane and says why. Sent
// again for ethane, the points are ethane's and the take-over writes them.
TEST_F(FitPunkte, PointsSentForAnotherSubstanceAreNotWrittenIntoIt) {
    XYSenden(ChlorCp());
    Fitte(18);
    ASSERT_TRUE(F().cmdApply->isEnabled()) << LetzteBox();
    W().RufeAuf("mnuStoffwahl");
    test::StoffTippen("ethan");
    ASSERT_EQ(AktStoff.StoffName, "Ethan");

    W().RufeAuf("mnuFitting");
    Fitte(18);
    EXPECT_EQ(Titel(), " Fitting y = f(T) (30 (aktive) Datensätze geladen aus XY-Editor)");
    EXPECT_EQ(N(), 30);
    ASSERT_TRUE(F().cmdApply->isEnabled()) << LetzteBox();
    EXPECT_EQ(Uebernehmen(), std::vector<std::string>{});
    EXPECT_EQ(LetzteBox(), FremderStoffBox("Chlor (CAS-RN 7782-50-5)", "Ethan (CAS-RN 74-84-0)", "Ethan"));

    // The user says they are ethane's.
    ui::Press(frmQXYEdit::Instance().cmdFitting);
    Fitte(18);
    EXPECT_EQ(Uebernehmen(), std::vector<std::string>{"cpIdGSinh"}) << LetzteBox();
    EXPECT_EQ(svc.msg.shown.back().title, "Parameterübernahme OK");
}

// The substance is told by its CAS-RN, as a project tells it, and by its name
// where a database gives none: chlorine's points are not ethane's in a
// database without CAS-RNs, and the same chlorine from a record that pads its
// CAS-RN takes them. Where the CAS-RNs differ the box names them, an empty
// one as such: names that differ in case only do not tell two substances apart.
TEST_F(FitPunkte, TheSubstanceOfThePointsIsToldByCasAndName) {
    const Stoff chlor = AktStoff;
    struct Fall {
        const char* name;
        std::function<void()> vorher, danach;  // before the send, after the fit
        std::vector<std::string> geschrieben;
        std::string box;  // the whole refusal where nothing is written
    };
    const std::vector<Fall> faelle = {
        {"no CAS-RNs, another name", [] { AktStoff.CASNr.clear(); },
         [] {
             AktStoff.StoffName = "Ethan";
             ++Bank.StoffGelesen;  // as a substance read from its record
         },
         {},
         FremderStoffBox("Chlor", "Ethan", "Ethan")},
        {"the CAS-RN padded", [] {},
         [] {
             AktStoff.CASNr = " " + AktStoff.CASNr + " ";
             ++Bank.StoffGelesen;
         },
         {"cpIdGSinh"},
         ""},
        {"sent without a CAS-RN, the same name with one", [] { AktStoff.CASNr = std::string(12, ' '); },
         [&chlor] {
             AktStoff.CASNr = chlor.CASNr;
             ++Bank.StoffGelesen;
         },
         {},
         FremderStoffBox("Chlor (ohne CAS-RN)", "Chlor (CAS-RN 7782-50-5)", "Chlor")},
        {"names that differ in case only, other CAS-RNs", [] {},
         [] {
             AktStoff.StoffName = "CHLOR";
             AktStoff.CASNr = "74-84-0";
             ++Bank.StoffGelesen;
         },
         {},
         FremderStoffBox("Chlor (CAS-RN 7782-50-5)", "CHLOR (CAS-RN 74-84-0)", "CHLOR")},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        AktStoff = chlor;
        fall.vorher();
        XYSenden(ChlorCp());
        Fitte(18);
        ASSERT_TRUE(F().cmdApply->isEnabled()) << LetzteBox();
        fall.danach();
        EXPECT_EQ(Uebernehmen(), fall.geschrieben) << LetzteBox();
        if (fall.geschrieben.empty())
            EXPECT_EQ(LetzteBox(), fall.box);
        else
            EXPECT_EQ(svc.msg.shown.back().title, "Parameterübernahme OK");
        for (const char* n : {"frmQFitting", "frmQXYEdit"}) platform::UnloadForm(n);
        svc.msg.shown.clear();
    }
}

// The X-Y editor's points leave the fit where the editor goes without them
// (a project load, "Nein" to saving them); hidden by its own button it keeps them.
TEST_F(FitPunkte, PointsOfAnEditorClosedWithoutKeepingThemLeaveTheFit) {
    XYSenden(ChlorCp());
    Fitte(16);
    ASSERT_TRUE(F().cmdApply->isEnabled()) << LetzteBox();
    svc.msg.answers = {vbNo};  // "Jetzt speichern?" of the X-Y editor
    ui::Press(frmQXYEdit::Instance().cmdEsc);
    EXPECT_TRUE(frmQXYEdit::Loaded()) << "hidden, its points kept";
    W().RufeAuf("mnuFitting");
    EXPECT_EQ(Titel(), " Fitting y = f(T) (30 (aktive) Datensätze geladen aus XY-Editor)");

    ProjektLaden({vbNo});
    ASSERT_EQ(AktStoff.StoffName, "Wasser");
    ASSERT_FALSE(frmQXYEdit::Loaded());

    W().RufeAuf("mnuFitting");
    EXPECT_EQ(Titel(), " Fitting y = f(T) (noch keine Daten geladen)");
    EXPECT_EQ(N(), 0);
    svc.msg.shown.clear();
    Fitte(16);
    EXPECT_NE(LetzteBox().find("Ausführung nicht möglich: Noch keine Daten vorhanden"), std::string::npos)
        << LetzteBox();
}

// The T-p-rho editor's pair p clicked after its c(p) points were sent: the
// window keeps its page, model and result, and fits and writes the points
// sent until the editor sends again.
TEST_F(FitPunkte, APairClickedButNotSentChangesNeitherThePointsFittedNorTheTakeOver) {
    const std::vector<Messpunkt> wasser = WasserPunkte();
    TpRhoSenden(wasser, 5);
    ASSERT_EQ(WasGezeigtIst(F()).modell, 16);
    ui::Press(F().cmdStart);
    ASSERT_TRUE(F().cmdApply->isEnabled()) << LetzteBox();

    ui::Select(frmTpRhoEdit::Instance().optFitFunction[1]);
    EXPECT_EQ(F().SSTab1->currentIndex(), 4);
    EXPECT_EQ(WasGezeigtIst(F()).modell, 16);
    EXPECT_TRUE(F().cmdApply->isEnabled()) << "the result stays";
    Fitte(16);
    EXPECT_EQ(GefitteteY(), Spalte(wasser, &Messpunkt::cp));
    EXPECT_EQ(Uebernehmen(), std::vector<std::string>{"cpIdGPoly"}) << LetzteBox();

    // Sent now: the vapour pressures, which a c(p) equation does not take.
    ui::Press(frmTpRhoEdit::Instance().cmdFitting);
    Fitte(16);
    std::vector<float> p;
    for (const Messpunkt& m : wasser) p.push_back(static_cast<float>(m.p));
    EXPECT_EQ(GefitteteY(), p);
    EXPECT_EQ(Uebernehmen(), std::vector<std::string>{});
    EXPECT_NE(LetzteBox().find("aus dem T-p-rho-Editor sind Dampfdrücke p"), std::string::npos) << LetzteBox();
}

// A point of the T-p-rho editor left out after the fit: the take-over judges
// the points as the editor holds them now, not as the window last gathered
// them; Start fits them so.
TEST_F(FitPunkte, PointsChangedInTheEditorAfterTheFitAreNotTakenOverAsFitted) {
    TpRhoSenden(WasserPunkte(), 5);
    ui::Press(F().cmdStart);
    ASSERT_TRUE(F().cmdApply->isEnabled()) << LetzteBox();
    ui::Press(frmTpRhoEdit::Instance().cmdAus);
    ASSERT_TRUE(Daten.Datenpunkt[1].Inaktiv);
    EXPECT_EQ(Uebernehmen(), std::vector<std::string>{});
    EXPECT_NE(LetzteBox().find("kein aktuelles Fitting-Ergebnis"), std::string::npos) << LetzteBox();
    Fitte(16);
    EXPECT_EQ(N(), 11);
    EXPECT_EQ(Titel(), " Fitting y = f(T) (11 (aktive) Datensätze geladen aus T-p-Rho-Editor)");
    EXPECT_EQ(Uebernehmen(), std::vector<std::string>{"cpIdGPoly"}) << LetzteBox();
}

// A fit of water's heat capacities from the T-p-rho editor, then each command
// of the data menu cancelled or refused: the window still fits those points,
// and the take-over writes them into the c(p) polynomial.
TEST_F(FitPunkte, ACancelledCommandOfTheDataMenuChangesNothingOfTheFit) {
    struct Fall {
        const char* name;
        std::function<void()> abbrechen;
    };
    const std::vector<Fall> faelle = {
        {"ein Projekt laden, Abbrechen",
         [] {
             QTimer::singleShot(0, [] { ui::Press(frmQCmnDlg::Instance().cmdOpenCancel); });
             W().RufeAuf("mnuData_LoadProject");
         }},
        {"letzte Sitzung laden, keine da", [] { W().RufeAuf("mnuData_LoadLastSession"); }},
        {"Datenbank *.Q07 öffnen, Abbrechen", [] { W().RufeAuf("mnuData_OpenBank(0)"); }},
        {"aktuelles Projekt speichern, Abbrechen", [] { W().RufeAuf("mnuData_SaveProject"); }},
        {"Editor NEU, Nein",
         [this] {
             svc.msg.answers = {vbNo};
             W().RufeAuf("mnuData_BatchInput");
         }},
        {"Stoffwahl, Abbrechen",
         [] {
             W().RufeAuf("mnuStoffwahl");
             ui::Press(frmQStoffWahl::Instance().ESC);
         }},
        {"Fitting-Tool, Abbrechen",
         [this] {
             Daten.TpRhoGeaendert = true;
             svc.msg.answers = {vbCancel};
             W().RufeAuf("mnuData_Fitting");
             Daten.TpRhoGeaendert = false;
         }},
    };
    const std::vector<Messpunkt> wasser = WasserPunkte();
    const Stoff chlor = AktStoff;
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        AktStoff = chlor;
        StoffAenderung = {};
        TpRhoSenden(wasser, 5);
        ASSERT_EQ(WasGezeigtIst(F()).modell, 16);
        ui::Press(F().cmdStart);
        const std::string fqs = F().lblFQS2->text().toStdString();
        ASSERT_TRUE(F().cmdApply->isEnabled()) << LetzteBox();

        fall.abbrechen();
        QCoreApplication::processEvents();
        ASSERT_TRUE(frmQFitting::Loaded());
        EXPECT_EQ(Titel(), " Fitting y = f(T) (12 (aktive) Datensätze geladen aus T-p-Rho-Editor)");
        EXPECT_EQ(Uebernehmen(), std::vector<std::string>{"cpIdGPoly"}) << LetzteBox();
        Fitte(16);
        EXPECT_EQ(F().lblFQS2->text().toStdString(), fqs) << LetzteBox();
        EXPECT_EQ(GefitteteY(), Spalte(wasser, &Messpunkt::cp));

        for (const char* n : {"frmQFitting", "frmTpRhoEdit", "frmQStoffWahl", "frmQCmnDlg"}) platform::UnloadForm(n);
        svc.msg.shown.clear();
    }
}

// Results fitted for one phase are not written into the block of another:
// a click on another phase clears them, as a click on another model does.
TEST_F(FitPunkte, APhaseClickClearsTheResultsOfTheOtherPhase) {
    XYSenden(ChlorCp());
    Fitte(16);
    ASSERT_TRUE(F().cmdApply->isEnabled()) << LetzteBox();
    // The phase shown, clicked again, is no other phase.
    F().optcpPhase[0]->click();
    EXPECT_TRUE(F().cmdApply->isEnabled()) << "the phase shown, clicked again, cleared the results";
    ui::Select(F().optcpPhase[1]);
    EXPECT_FALSE(F().cmdApply->isEnabled());
    for (QLineEdit* e : F().txtPar) EXPECT_TRUE(e->text().isEmpty());
    EXPECT_EQ(Uebernehmen(), std::vector<std::string>{});
    EXPECT_NE(LetzteBox().find("kein aktuelles Fitting-Ergebnis"), std::string::npos) << LetzteBox();

    // Back to the ideal gas: fitted anew, written into its block.
    ui::Select(F().optcpPhase[0]);
    Fitte(16);
    EXPECT_EQ(Uebernehmen(), std::vector<std::string>{"cpIdGPoly"}) << LetzteBox();
}

// "Fitting-Tool" drops the experimental points: the editor that lists them
// closes, and the window counts none. Changed points are offered for saving
// first; "Abbrechen" leaves everything as it was.
TEST_F(FitPunkte, TheFittingToolAndTheEditorAgreeOnThePoints) {
    TpRhoSenden(WasserPunkte(), 1);
    ASSERT_EQ(WasGezeigtIst(F()).modell, 3);
    Fitte(4);
    ASSERT_TRUE(F().cmdApply->isEnabled()) << LetzteBox();

    Daten.TpRhoGeaendert = true;
    svc.msg.shown.clear();
    svc.msg.answers = {vbCancel};
    W().RufeAuf("mnuData_Fitting");
    ASSERT_FALSE(svc.msg.shown.empty());
    EXPECT_EQ(svc.msg.shown[0].text, "Die Daten wurden nach Änderung noch nicht gespeichert.\n\njetzt in *.BAQ speichern?");
    EXPECT_EQ(Daten.AnzahlDatensaetze, 12);
    EXPECT_TRUE(frmTpRhoEdit::Loaded());
    EXPECT_EQ(Titel(), " Fitting y = f(T) (12 (aktive) Datensätze geladen aus T-p-Rho-Editor)");

    // "Ja" with the save dialog cancelled wrote nothing: the question comes again.
    svc.msg.shown.clear();
    svc.msg.answers = {vbYes, vbCancel};
    svc.fileDialog.answers.push_back({true, "", 1});
    W().RufeAuf("mnuData_Fitting");
    ASSERT_EQ(svc.msg.shown.size(), 2u);
    EXPECT_EQ(svc.msg.shown[1].text, svc.msg.shown[0].text);
    EXPECT_EQ(Daten.AnzahlDatensaetze, 12);
    EXPECT_TRUE(Daten.TpRhoGeaendert);

    svc.msg.answers = {vbNo};
    W().RufeAuf("mnuData_Fitting");
    EXPECT_EQ(Daten.AnzahlDatensaetze, 0);
    EXPECT_FALSE(Daten.TpRhoGeaendert) << "nothing left to offer at the exit";
    EXPECT_FALSE(frmTpRhoEdit::Loaded());
    EXPECT_EQ(Titel(), " Fitting y = f(T) (noch keine Daten geladen)");
    EXPECT_EQ(N(), 0);
    EXPECT_EQ(WasGezeigtIst(F()).seite, 0);
    EXPECT_EQ(WasGezeigtIst(F()).modell, 0);
    svc.msg.shown.clear();
    ui::Press(F().cmdStart);
    EXPECT_NE(LetzteBox().find("Noch keine Daten vorhanden"), std::string::npos) << LetzteBox();
}


// Types `text` over cell (r, c) of a data grid as a user does: the first key
// opens the cell's editor, Enter ends the edit.
void TippeInZelle(ui::DatenGrid* g, int r, int c, const std::string& text) {
    const QString t = QString::fromStdString(text);
    g->setFocus();
    g->WaehleZelle(r, c);
    QTest::keyClicks(g, t.left(1));
    QLineEdit* e = g->OffenerEditor();
    ASSERT_NE(e, nullptr);
    QTest::keyClicks(e, t.mid(1));
    QTest::keyClick(e, Qt::Key_Return);
    QCoreApplication::processEvents();
}

// Chlorine's heat capacities fitted with DIPPR on the page of c(p); then a
// window that sends nothing. Opening the T-p-rho editor (which chooses its
// pair as it loads), a click on its pair or a value typed into it leaves the
// fitting window's page, model and results as they were, and the take-over
// writes the fit of the points the title names.
TEST_F(FitPunkte, AWindowThatSendsNothingLeavesPageModelAndResults) {
    struct Fall {
        const char* name;
        std::function<void()> schritt;
    };
    auto aufPunkten = [] {
        test::SetzePunkte(WasserPunkte());
        W().RufeAuf("mnuData_BatchEdit");
    };
    auto paar = [aufPunkten](int k) {
        return [aufPunkten, k] {
            aufPunkten();
            QTest::mouseClick(frmTpRhoEdit::Instance().optFitFunction[static_cast<size_t>(k)], Qt::LeftButton, {},
                              QPoint(6, 6));
        };
    };
    const std::vector<Fall> faelle = {
        {"the T-p-rho editor opened for new points", [] { W().RufeAuf("mnuData_BatchInput"); }},
        {"the T-p-rho editor opened on its points", aufPunkten},
        {"the fitting window's button \"T-p-rho-Editor\"",
         [aufPunkten] {
             aufPunkten();
             frmTpRhoEdit::UnloadDefault();
             ui::Press(F().cmdGotoTpRhoEditor);
         }},
        {"the pair p clicked", paar(1)},
        {"the pair rho(V) clicked", paar(2)},
        {"the pair rho(L) clicked", paar(3)},
        {"the pair delta(LV)h clicked", paar(4)},
        {"the pair cp clicked", paar(5)},
        {"a vapour pressure typed into the T-p-rho editor",
         [aufPunkten] {
             aufPunkten();
             TippeInZelle(frmTpRhoEdit::Instance().Grid, 2, TpRhoSpalteT + 1, "40");
         }},
    };
    const Stoff chlor = AktStoff;
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        AktStoff = chlor;
        ASSERT_NO_FATAL_FAILURE(ChlorCpGefittet());
        std::vector<std::string> ergebnis;
        for (QLineEdit* e : F().txtPar) ergebnis.push_back(e->text().toStdString());

        fall.schritt();
        QCoreApplication::processEvents();
        ASSERT_TRUE(frmQFitting::Loaded());
        const Gezeigt g = WasGezeigtIst(F());
        EXPECT_EQ(g.seite, 4);
        EXPECT_EQ(g.modell, 18);
        std::vector<std::string> jetzt;
        for (QLineEdit* e : F().txtPar) jetzt.push_back(e->text().toStdString());
        EXPECT_EQ(jetzt, ergebnis) << "the results shown";
        EXPECT_TRUE(F().cmdApply->isEnabled());
        EXPECT_EQ(Titel(), " Fitting y = f(T) (30 (aktive) Datensätze geladen aus XY-Editor)");
        EXPECT_EQ(Uebernehmen(), std::vector<std::string>{"cpIdGSinh"}) << LetzteBox();
        ZurueckZuChlor({"frmQFitting", "frmTpRhoEdit", "frmQXYEdit"});
    }
}

// Points that their editor replaced without keeping them (an X-Y file loaded
// after "Nein" to saving, a BAQ file loaded anew, new input) leave the fit as
// they do when the editor closes with "Nein": the title says so, Start finds
// none and nothing is taken over. Points kept in a file, rows appended to the
// fitted ones and another editor's points dropped leave the fit as it was.
class ErsetztePunkte : public FitPunkte {
protected:
    struct Fall {
        const char* name;
        std::function<void()> gefittet, danach;
        std::string titel;  // Keine: the points left the fit
    };
    inline static const std::string Keine = " Fitting y = f(T) (noch keine Daten geladen)";

    void SetUp() override {
        FitPunkte::SetUp();
        std::ofstream xy(Ordner() / "wasser.XY", std::ios::binary);
        xy << "Dampfdruck Wasser\r\n";
        for (int i = 0; i < 17; ++i) {
            const double T = 300 + 20 * i;
            xy << T << ";" << std::pow(10.0, 7.19621 - 1730.63 / (T - 39.724)) << ";0\r\n";
        }
        std::ofstream baq(Ordner() / "zwei.BAQ", std::ios::binary);
        baq << "03-14-2025\r\nzwei Punkte\r\n7782-50-5   ;Chlor\r\n2\r\n"
            << "239.12\r\n101.325\r\n3.7\r\n1563\r\n20410\r\n67\r\n"
            << "260\r\n230.1\r\n7.9\r\n1513\r\n19700\r\n68\r\n";
    }
    // The save dialog answered with a file of the program directory.
    void Datei(const char* name) { svc.fileDialog.answers.push_back({false, (Ordner() / name).string(), 1}); }
    // The program's own file dialog, which the BAQ files go through.
    void BAQ(const char* name) const { DateiImDialog((Ordner() / name).string()); }
    void XYGefittet() {
        XYSenden(ChlorCp());
        Fitte(18);
    }
    static void TpGefittet() {
        TpRhoSenden(WasserPunkte(), 1);
        Fitte(4);
    }
    // Each case from chlorine as the fixture has it: fitted, the points
    // replaced or kept, then the window from its menu.
    void Pruefe(const std::vector<Fall>& faelle) {
        const Stoff chlor = AktStoff;
        for (const Fall& fall : faelle) {
            SCOPED_TRACE(fall.name);
            AktStoff = chlor;
            fall.gefittet();
            ASSERT_TRUE(F().cmdApply->isEnabled()) << LetzteBox();
            ASSERT_NO_FATAL_FAILURE(fall.danach());
            QCoreApplication::processEvents();
            W().RufeAuf("mnuFitting");
            EXPECT_EQ(Titel(), fall.titel);
            if (fall.titel == Keine) {
                EXPECT_EQ(N(), 0);
                EXPECT_FALSE(F().cmdApply->isEnabled());
                svc.msg.shown.clear();
                ui::Press(F().cmdStart);
                EXPECT_NE(LetzteBox().find("Ausführung nicht möglich: Noch keine Daten vorhanden"), std::string::npos)
                    << LetzteBox();
                EXPECT_EQ(Uebernehmen(), std::vector<std::string>{});
            }

            XYEdit.XYGeaendert = false;
            ZurueckZuChlor({"frmQFitting", "frmTpRhoEdit", "frmQXYEdit"});
        }
    }

    static std::filesystem::path Ordner() { return Prog.ProgrammVerzeichnis; }
};

TEST_F(ErsetztePunkte, XYPointsLoadedOverWithoutKeepingThemLeaveTheFit) {
    Pruefe({
        {"an X-Y file loaded, \"Nein\" to saving the points sent", [this] { XYGefittet(); },
         [this] {
             svc.msg.answers = {vbNo};
             Datei("wasser.XY");
             ui::Press(frmQXYEdit::Instance().cmdLoad);
             ASSERT_EQ(XYEdit.NXYPunkte, 17);
         },
         Keine},
        {"an X-Y file loaded after the points were saved", [this] { XYGefittet(); },
         [this] {
             svc.msg.answers = {vbYes};
             Datei("chlor.XY");
             Datei("wasser.XY");
             ui::Press(frmQXYEdit::Instance().cmdLoad);
             ASSERT_EQ(XYEdit.NXYPunkte, 17);
         },
         " Fitting y = f(T) (30 (aktive) Datensätze geladen aus XY-Editor)"},
    });
}

TEST_F(ErsetztePunkte, TpRhoRowsReplacedAsAWholeLeaveTheFit) {
    Pruefe({
        {"a BAQ file loaded anew into the T-p-rho editor", TpGefittet,
         [this] {
             BAQ("zwei.BAQ");
             ui::Press(frmTpRhoEdit::Instance().cmdBatchLoad);
             ASSERT_EQ(Daten.AnzahlDatensaetze, 2);
         },
         Keine},
        {"new T-p-rho input, rows pasted", TpGefittet,
         [this] {
             svc.msg.answers = {vbYes};  // "Es wird Daten-Neueingabe erwartet"
             W().RufeAuf("mnuData_BatchInput");
             auto& e = frmTpRhoEdit::Instance();
             e.Grid->WaehleZelle(0, TpRhoSpalteT);
             svc.clipboard.text = "310\t6.2\r\n330\t17.2\r\n350\t41.7\r\n370\t90.9\r\n390\t179.7\r\n";
             ui::Press(e.cmdClipEinfuegen);
             ASSERT_EQ(Daten.AnzahlDatensaetze, 5);
         },
         Keine},
        {"a BAQ file appended to the rows fitted", TpGefittet,
         [this] {
             BAQ("zwei.BAQ");
             ui::Press(frmTpRhoEdit::Instance().cmdBatchAdd);
             ASSERT_EQ(Daten.AnzahlDatensaetze, 14);
         },
         " Fitting y = f(T) (14 (aktive) Datensätze geladen aus T-p-Rho-Editor)"},
        {"the rows dropped with another substance, a BAQ file of its own loaded", TpGefittet,
         [this] {
             svc.msg.answers = {vbYes};  // "Geladene exper. Daten jetzt löschen?"
             W().RufeAuf("mnuStoffwahl");
             test::StoffTippen("ethan");
             ASSERT_EQ(Daten.AnzahlDatensaetze, 0);
             W().RufeAuf("mnuData_BatchInput");
             svc.msg.answers = {vbYes};  // "Daten trotzdem laden?" of another substance's file
             BAQ("zwei.BAQ");
             ui::Press(frmTpRhoEdit::Instance().cmdBatchLoad);
             ASSERT_EQ(Daten.AnzahlDatensaetze, 2);
         },
         Keine},
        {"a project loaded, \"Nein\" to the X-Y editor's unsaved points, the T-p-rho rows kept",
         [this] {
             W().RufeAuf("mnuData_EditXY");
             auto& xy = frmQXYEdit::Instance();
             xy.Grid->WaehleZelle(0, 2);
             svc.clipboard.text = ChlorCp();
             ui::Press(xy.cmdClipEinfuegen);
             TpGefittet();
         },
         [this] {
             ProjektLaden({vbNo, vbYes});  // "Jetzt speichern?" before the load, then "... beibehalten?"
             ASSERT_EQ(AktStoff.StoffName, "Wasser");
             ASSERT_FALSE(frmQXYEdit::Loaded());
             ASSERT_EQ(Daten.AnzahlDatensaetze, 12);
         },
         " Fitting y = f(T) (12 (aktive) Datensätze geladen aus T-p-Rho-Editor)"},
        {"rows removed from the rows fitted, not all of them", TpGefittet,
         [this] {
             auto& e = frmTpRhoEdit::Instance();
             e.Grid->WaehleZelle(0, TpRhoSpalteT);
             e.Grid->SetzeEndZeile(2);
             svc.msg.answers = {vbYes};  // "Zeilen 1 bis 3 wirklich entfernen?"
             ui::Press(e.cmdErase);
             ASSERT_EQ(Daten.AnzahlDatensaetze, 9);
         },
         " Fitting y = f(T) (9 (aktive) Datensätze geladen aus T-p-Rho-Editor)"},
    });
}

// Water's twelve vapour pressures as the user pastes them: T and p, a row each.
std::string WasserTp() {
    std::ostringstream t;
    for (const Messpunkt& m : WasserPunkte()) t << m.T << '\t' << m.p << "\r\n";
    return t.str();
}

// The rows of the T-p-rho list that a hand-over read, emptied in any way; new
// rows pasted into the empty list and not sent were never sent. The window
// says no points are loaded, Start refuses for want of them, and the take-over
// leaves chlorine's ANTOINE as the database has it.
TEST_F(ErsetztePunkte, RowsPastedIntoAListEmptiedSinceTheHandOverAreNotFitted) {
    struct Fall {
        const char* name;
        std::function<void()> leeren;
    };
    const std::vector<Fall> faelle = {
        {"\"Fitting-Tool\", \"Nein\" to saving the rows",
         [this] {
             svc.msg.answers = {vbNo};  // "jetzt in *.BAQ speichern?"
             W().RufeAuf("mnuData_Fitting");
         }},
        {"chlorine chosen anew, \"Ja\" to dropping the rows",
         [this] {
             svc.msg.answers = {vbYes};  // "Geladene exper. Daten jetzt löschen?"
             W().RufeAuf("mnuStoffwahl");
             test::StoffTippen("chlor");
         }},
        {"a project without a data file, \"Nein\" to keeping the rows, chlorine chosen again",
         [this] {
             ProjektLaden({vbNo, vbNo});  // "jetzt in *.BAQ speichern?", "... beibehalten?"
             ASSERT_EQ(AktStoff.StoffName, "Wasser");
             W().RufeAuf("mnuStoffwahl");
             test::StoffTippen("chlor");
         }},
        {"every row removed in the editor",
         [this] {
             auto& e = frmTpRhoEdit::Instance();
             e.Grid->WaehleZelle(0, TpRhoSpalteT);
             e.Grid->SetzeEndZeile(11);
             svc.msg.answers = {vbYes};  // "Zeilen 1 bis 12 wirklich entfernen?"
             ui::Press(e.cmdErase);
         }},
    };
    const Stoff chlor = AktStoff;
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        AktStoff = chlor;
        StoffAenderung = {};
        // New data, water's rows pasted and sent as the pair p, ANTOINE fitted.
        W().RufeAuf("mnuData_BatchInput");
        auto& e = frmTpRhoEdit::Instance();
        e.Grid->WaehleZelle(0, TpRhoSpalteT);
        svc.clipboard.text = WasserTp();
        ui::Press(e.cmdClipEinfuegen);
        ui::Select(e.optFitFunction[1]);
        ui::Press(e.cmdFitting);
        Fitte(4);
        ASSERT_EQ(Titel(), " Fitting y = f(T) (12 (aktive) Datensätze geladen aus T-p-Rho-Editor)");
        ASSERT_TRUE(F().cmdApply->isEnabled()) << LetzteBox();

        ASSERT_NO_FATAL_FAILURE(fall.leeren());
        ASSERT_EQ(Daten.AnzahlDatensaetze, 0);
        ASSERT_EQ(AktStoff.StoffName, "Chlor");
        // The same rows again into the empty list, not sent.
        if (!frmTpRhoEdit::Loaded()) W().RufeAuf("mnuData_BatchInput");
        auto& neu = frmTpRhoEdit::Instance();
        neu.Grid->WaehleZelle(0, TpRhoSpalteT);
        ui::Press(neu.cmdClipEinfuegen);
        ASSERT_EQ(Daten.AnzahlDatensaetze, 12);

        W().RufeAuf("mnuFitting");
        EXPECT_EQ(Titel(), Keine);
        svc.msg.shown.clear();
        Fitte(4);
        EXPECT_EQ(LetzteBox(), "Ausführung nicht möglich: Noch keine Daten vorhanden,\r\nmanuelle Dateneingabe oder "
                               "Laden per File über Dateneditor notwendig\r\n\r\nDie Daten können entweder aus dem "
                               "T-p-rho-delta(LV)h-Editor oder\r\naus dem X-Y-Editor bezogen werden (von dort "
                               "\"Daten zum Fitting senden\").");
        EXPECT_EQ(Uebernehmen(), std::vector<std::string>{}) << LetzteBox();
        const auto& antoine = AktStoff.ParALP;
        EXPECT_EQ((std::vector<float>{antoine.K[1], antoine.K[2], antoine.K[3]}),
                  (std::vector<float>{6.0628f, 861.34f, 246.33f}));
        EXPECT_EQ((std::vector<int>{antoine.Tmin, antoine.Tmax}), (std::vector<int>{176, 256}));

        ZurueckZuChlor({"frmQFitting", "frmTpRhoEdit"});
    }
}

// A molar mass and a structure typed into the substance data editor, not taken over.
void TippeInDenStoffEditor() {
    mdiQIRV::Instance().RufeAuf("mnuData_EditDatenbank");
    ASSERT_TRUE(frmQBankEdit::Loaded());
    auto& e = frmQBankEdit::Instance();
    e.DD[dd::Molmasse]->selectAll();
    QTest::keyClicks(e.DD[dd::Molmasse], "71,5");
    e.DD[dd::Struktur]->selectAll();
    QTest::keyClicks(e.DD[dd::Struktur], "Cl-Cl");
    ASSERT_EQ(e.DD[dd::Molmasse]->text().toStdString(), "71.5");
}

// What was typed there: "Parameter übernehmen" asks, in words of the
// take-over, before it would go. Enter answers "Nein", which writes nothing
// and leaves the editor with what was typed; "Ja" closes it and writes the
// fit, and the editor opened again shows the substance as it is now.
TEST_F(FitPunkte, ATakeOverAsksBeforeItDropsWhatWasTypedInTheSubstanceEditor) {
    ASSERT_NO_FATAL_FAILURE(ChlorCpGefittet());
    const float molmasse = AktStoff.Molmasse;
    ASSERT_NO_FATAL_FAILURE(TippeInDenStoffEditor());
    const std::string getippt = "71.5";

    const Stoff vorher = AktStoff;
    svc.msg.shown.clear();
    svc.msg.answers.clear();  // Enter: the scripted box answers with its default button
    ui::Press(F().cmdApply);
    ASSERT_EQ(svc.msg.shown.size(), 1u) << LetzteBox();
    EXPECT_EQ(svc.msg.shown[0].title, "Warnung");
    EXPECT_EQ(svc.msg.shown[0].style, vbYesNo | vbExclamation | vbDefaultButton2);
    EXPECT_EQ(svc.msg.shown[0].text,
              "Die gefitteten Parameter werden in die Stoffdaten übernommen und der Stoffdaten-Editor geschlossen.\n"
              "Die im Stoffdaten-Editor eingegebenen, nicht übernommenen Werte gehen dabei verloren.\n\n"
              "Trotzdem die Parameter übernehmen?");
    EXPECT_EQ(GeaenderteBloecke(vorher, AktStoff), std::vector<std::string>{});
    ASSERT_TRUE(frmQBankEdit::Loaded());
    EXPECT_EQ(frmQBankEdit::Instance().DD[dd::Molmasse]->text().toStdString(), getippt);
    EXPECT_EQ(frmQBankEdit::Instance().DD[dd::Struktur]->text().toStdString(), "Cl-Cl");
    EXPECT_TRUE(F().cmdApply->isEnabled()) << "the result stays to be taken over";

    svc.msg.shown.clear();
    svc.msg.answers = {vbYes, vbOK, vbOK};
    ui::Press(F().cmdApply);
    EXPECT_FALSE(frmQBankEdit::Loaded());
    EXPECT_EQ(GeaenderteBloecke(vorher, AktStoff), std::vector<std::string>{"cpIdGSinh"});
    EXPECT_EQ(svc.msg.shown.back().title, "Parameterübernahme OK");
    EXPECT_EQ(AktStoff.Molmasse, molmasse) << "what was typed went with the user's word";
    W().RufeAuf("mnuData_EditDatenbank");
    EXPECT_NE(frmQBankEdit::Instance().DD[dd::Molmasse]->text().toStdString(), getippt);
}

// A take-over that is refused writes nothing: it says why and leaves what was
// typed in the substance data editor as it is, without a question.
TEST_F(FitPunkte, ATakeOverRefusedLeavesWhatWasTypedInTheSubstanceEditor) {
    struct Fall {
        const char* name;
        std::function<void()> fitten;
        const char* grund;
    };
    const std::vector<Fall> faelle = {
        {"AUGUST",
         [this] {
             XYSenden(EthanDampfdruck());
             Fitte(3);
         },
         "AUGUST/DUPRÉ-RANKINE sind keine von QIRV verwendeten Gleichungen.\r\nWenn Sie AUGUST verwenden wollen, "
         "wählen Sie ANTOINE mit C-fixiert = 273.15."},
        {"DIPPR c(p) of the liquid",
         [this] {
             XYSenden(ChlorCp());
             SeiteKlicken(4);
             ui::Select(F().optcpPhase[1]);
             Fitte(18);
         },
         "Die DIPPR-Gleichung für c(p) gibt es in den Stoffdaten nur für das ideale Gas."},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        ZurueckZuChlor({"frmQFitting", "frmQXYEdit", "frmQBankEdit"});
        fall.fitten();
        ASSERT_TRUE(F().cmdApply->isEnabled()) << LetzteBox();
        ASSERT_NO_FATAL_FAILURE(TippeInDenStoffEditor());
        const Stoff vorher = AktStoff;
        svc.msg.shown.clear();
        svc.msg.answers = {vbYes, vbOK};  // were it asked, the user would let the typed values go
        ui::Press(F().cmdApply);
        ASSERT_EQ(svc.msg.shown.size(), 1u) << LetzteBox();
        EXPECT_EQ(LetzteBox(), std::string("Ausführung nicht möglich: ") + fall.grund);
        ASSERT_TRUE(frmQBankEdit::Loaded());
        EXPECT_EQ(frmQBankEdit::Instance().DD[dd::Molmasse]->text().toStdString(), "71.5");
        EXPECT_EQ(frmQBankEdit::Instance().DD[dd::Struktur]->text().toStdString(), "Cl-Cl");
        EXPECT_EQ(GeaenderteBloecke(vorher, AktStoff), std::vector<std::string>{});
    }
}

// The current substance edited in the substance data editor and taken over
// there stays the substance the points were sent for: a new name or CAS-RN
// does not refuse the take-over. Chosen anew from the database it is judged
// by name and CAS-RN, and a refusal names what differs.
TEST_F(FitPunkte, EditingTheCurrentSubstanceMakesItNoOtherOne) {
    auto bearbeite = [](int feld, const char* text) {
        W().RufeAuf("mnuData_EditDatenbank");
        auto& e = frmQBankEdit::Instance();
        e.DD[static_cast<size_t>(feld)]->selectAll();
        QTest::keyClicks(e.DD[static_cast<size_t>(feld)], text);
        ui::Press(e.OK);
        QCoreApplication::processEvents();
        frmQBankEdit::UnloadDefault();
    };
    struct Fall {
        const char* name;
        int feld;
        const char* text;
    };
    const std::vector<Fall> faelle = {{"the name", dd::Name, "Chlor-neu"}, {"the CAS-RN", dd::CAS, "1111-11-1"}};
    const Stoff chlor = AktStoff;
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        AktStoff = chlor;
        ASSERT_NO_FATAL_FAILURE(ChlorCpGefittet());
        bearbeite(fall.feld, fall.text);
        ASSERT_TRUE(AktStoff.StoffName == "Chlor-neu" || AktStoff.CASNr.rfind("1111-11-1", 0) == 0) << AktStoff.CASNr;
        EXPECT_EQ(Uebernehmen(), std::vector<std::string>{"cpIdGSinh"}) << LetzteBox();
        EXPECT_EQ(svc.msg.shown.back().title, "Parameterübernahme OK");
        for (const char* n : {"frmQFitting", "frmQXYEdit"}) platform::UnloadForm(n);
        svc.msg.shown.clear();
    }

    // Sent for chlorine with the CAS-RN typed, then chlorine chosen anew from
    // the database: the names agree, the CAS-RNs do not, and the box says so.
    ASSERT_NO_FATAL_FAILURE(ChlorCpGefittet());
    ASSERT_EQ(AktStoff.CASNr.rfind("1111-11-1", 0), 0u) << AktStoff.CASNr;
    svc.msg.answers = {vbNo};  // the changed data not written
    W().RufeAuf("mnuStoffwahl");
    test::StoffTippen("chlor");
    ASSERT_EQ(AktStoff.StoffName, "Chlor");
    W().RufeAuf("mnuFitting");
    Fitte(18);
    EXPECT_EQ(Uebernehmen(), std::vector<std::string>{});
    EXPECT_EQ(LetzteBox(),
              "Ausführung nicht möglich: Die Fitting-Punkte wurden für Chlor (CAS-RN 1111-11-1) gesendet; aktueller "
              "Stoff ist Chlor (CAS-RN 7782-50-5).\r\n\r\nEs wurde nichts übernommen. Gehören die Punkte zu "
              "Chlor, senden Sie sie im Editor erneut (\"Daten zum Fitting senden\").");
}

// Points sent for chlorine from the T-p-rho editor as vapour pressures, ethane
// chosen, and DIPPR c(p) fitted to them: the points are of another substance
// and of another kind. The box names the substance, which the user meets
// first: sent again for ethane, they would still be no heat capacities.
TEST_F(FitPunkte, ATakeOverRefusedForTwoReasonsNamesTheSubstance) {
    TpRhoSenden(WasserPunkte(), 1);
    svc.msg.answers = {vbNo};  // "Geladene exper. Daten jetzt löschen?"
    W().RufeAuf("mnuStoffwahl");
    test::StoffTippen("ethan");
    ASSERT_EQ(AktStoff.StoffName, "Ethan");
    W().RufeAuf("mnuFitting");
    Fitte(16);
    ASSERT_TRUE(F().cmdApply->isEnabled()) << LetzteBox();
    EXPECT_EQ(Uebernehmen(), std::vector<std::string>{});
    EXPECT_EQ(LetzteBox(), FremderStoffBox("Chlor (CAS-RN 7782-50-5)", "Ethan (CAS-RN 74-84-0)", "Ethan"));
}

// Water's twelve rows with all six columns, as the user pastes them.
std::string WasserZeilen() {
    std::ostringstream t;
    t.precision(9);
    for (const Messpunkt& m : WasserPunkte())
        t << m.T << '\t' << m.p << '\t' << m.rhoV << '\t' << m.rhoL << '\t' << m.dhLV << '\t' << m.cp << "\r\n";
    return t.str();
}

// Water's twelve rows pasted into the T-p-rho editor that NEU opens.
void FuegeWasserZeilenEin(platform::ScriptedServices& svc) {
    svc.msg.answers = {vbYes};  // "Es wird Daten-Neueingabe erwartet"
    mdiQIRV::Instance().RufeAuf("mnuData_BatchInput");
    auto& e = frmTpRhoEdit::Instance();
    e.Grid->WaehleZelle(0, TpRhoSpalteT);
    svc.clipboard.text = WasserZeilen();
    ui::Press(e.cmdClipEinfuegen);
    ASSERT_EQ(Daten.AnzahlDatensaetze, 12);
}

// Water's rows pasted while water is current, kept under ethanol and sent
// from there: they are water's, whatever substance is current at the send.
// A fit of every pair is refused for ethanol, naming both, and ethanol's
// block stays; with water chosen again the same rows are written into water.
TEST_F(FitPunkte, RowsKeptUnderAnotherSubstanceAreFittedForTheirOwn) {
    svc.msg.answers = {vbNo};  // "Geladene exper. Daten jetzt löschen?" (none loaded)
    W().RufeAuf("mnuStoffwahl");
    test::StoffTippen("wasser");
    ASSERT_EQ(AktStoff.StoffName, "Wasser");
    ASSERT_NO_FATAL_FAILURE(FuegeWasserZeilenEin(svc));
    svc.msg.answers = {vbNo};  // "Geladene exper. Daten jetzt löschen?"
    W().RufeAuf("mnuStoffwahl");
    test::StoffTippen("ethanol");
    ASSERT_EQ(AktStoff.StoffName, "Ethanol");
    ASSERT_EQ(Daten.AnzahlDatensaetze, 12);

    struct Fall {
        const char* paar;
        int k, slot;
        const char* tcr;  // typed into the model's Tcr box, nullptr none
        std::string block;
    };
    const Fall faelle[] = {
        {"p, ANTOINE", 1, 4, nullptr, "ParALP"},
        {"rho(L), polynomial", 3, 11, nullptr, "rhoLGl"},
        {"delta(LV)h, MAJER", 4, 14, "647.1", "dhLVGl"},
        {"cp, polynomial", 5, 16, nullptr, "cpIdGPoly"},
    };
    const std::string box = "Ausführung nicht möglich: Die Fitting-Punkte gehören zu Wasser (CAS-RN 7732-18-5), nicht "
                            "zu Ethanol (CAS-RN 64-17-5), dem aktuellen Stoff.\r\n\r\nEs wurde nichts übernommen. "
                            "Die Parameter lassen sich nur in die Stoffdaten von Wasser übernehmen (Stoffwahl Wasser, "
                            "die exper. Daten beibehalten).";
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.paar);
        TpRhoSenden(std::vector<Messpunkt>(Daten.Datenpunkt.begin() + 1, Daten.Datenpunkt.end()), fall.k);
        SeiteKlicken(FitSlotDaten(fall.slot).Seite);
        ui::Select(F().optFit[static_cast<size_t>(fall.slot)]);
        if (fall.tcr) ui::SetText(F().txtStart[3], fall.tcr);
        svc.msg.shown.clear();
        ui::Press(F().cmdStart);
        ASSERT_TRUE(F().cmdApply->isEnabled()) << LetzteBox();
        EXPECT_EQ(Uebernehmen(), std::vector<std::string>{}) << LetzteBox();
        EXPECT_EQ(LetzteBox(), box);
    }

    // Sent again, they are still water's.
    TpRhoSenden(std::vector<Messpunkt>(Daten.Datenpunkt.begin() + 1, Daten.Datenpunkt.end()), 1);
    Fitte(4);
    EXPECT_EQ(Uebernehmen(), std::vector<std::string>{}) << LetzteBox();
    EXPECT_EQ(LetzteBox(), box);
    // The X-Y editor's points belong to no substance: sent now, they are ethanol's.
    XYSenden(ChlorCp());
    Fitte(18);
    EXPECT_EQ(Uebernehmen(), std::vector<std::string>{"cpIdGSinh"}) << LetzteBox();

    svc.msg.answers = {vbNo};  // "Geladene exper. Daten jetzt löschen?"
    W().RufeAuf("mnuStoffwahl");
    test::StoffTippen("wasser");
    ASSERT_EQ(AktStoff.StoffName, "Wasser");
    TpRhoSenden(std::vector<Messpunkt>(Daten.Datenpunkt.begin() + 1, Daten.Datenpunkt.end()), 1);
    Fitte(4);
    EXPECT_EQ(Uebernehmen(), std::vector<std::string>{"ParALP"}) << LetzteBox();
    EXPECT_EQ(svc.msg.shown.back().title, "Parameterübernahme OK");
}

// Rows pasted while chlorine is current are chlorine's; its name edited in
// the substance data editor and taken over, it is still the substance of the
// rows, and their fit is written into it.
TEST_F(FitPunkte, RowsOfTheCurrentSubstanceStayItsRowsThroughAnEditOfIt) {
    ASSERT_NO_FATAL_FAILURE(FuegeWasserZeilenEin(svc));
    auto& e = frmTpRhoEdit::Instance();
    ui::Select(e.optFitFunction[3]);
    ui::Press(e.cmdFitting);
    Fitte(11);
    ASSERT_TRUE(F().cmdApply->isEnabled()) << LetzteBox();
    W().RufeAuf("mnuData_EditDatenbank");
    auto& bank = frmQBankEdit::Instance();
    bank.DD[dd::Name]->selectAll();
    QTest::keyClicks(bank.DD[dd::Name], "Chlor-neu");
    ui::Press(bank.OK);
    QCoreApplication::processEvents();
    frmQBankEdit::UnloadDefault();
    ASSERT_EQ(AktStoff.StoffName, "Chlor-neu");
    svc.msg.answers.assign(4, vbYes);
    svc.msg.shown.clear();
    const Stoff vorher = AktStoff;
    ui::Press(F().cmdApply);
    EXPECT_EQ(GeaenderteBloecke(vorher, AktStoff), std::vector<std::string>{"rhoLGl"}) << LetzteBox();
}

}  // namespace
}  // namespace qirv
