// Windows that compute for a calculation act only for their own: a
// calculation started from the menu closes the iso calculator, the
// GLOBAL/PARTIAL dialog and the process-line dialog of the polytropic
// calculation; after a write into the record a window whose choice is gone
// closes and is named, and what a window shows from the record is the
// record's now.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QPainter>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/ui/frmqoptions.h"
#include "beispielstart.h"
#include "calcsetup/ui/frmcalcin.h"
#include "calcsetup/ui/frmisocalc.h"
#include "calcsetup/ui/frmparinput.h"
#include "core/state.h"
#include "curves/ui/frminputprozesslinien.h"
#include "curves/ui/frmtpvsinputbox.h"
#include "dbeditor/feldkarte.h"
#include "dbeditor/ui/frmqbankedit.h"
#include "platform/fensternamen.h"
#include "platform/services.h"
#include "platform/ui/qtservices.h"
#include "session/kurvendienste.h"
#include "session/sitzung.h"
#include "statecalc/ui/frmqcalcout.h"
#include "support/boxbild.h"
#include "zustandrechnen.h"

namespace qirv {
namespace {

class RechenBindung : public test::MitBeispielprojekt {
public:
    using test::MitBeispielprojekt::svc;

protected:
    static void Menue(const char* eintrag) {
        emit W().Untermenue("mnuCalcMain")->aboutToShow();
        W().Menu(eintrag)->trigger();
        QCoreApplication::processEvents();
    }
    // The iso calculator on the state typed: h of the phase there held fixed, p given.
    static frmIsoCalc& IsoRechner(const char* T, const char* p) {
        test::RechneZustand(T, p);
        EXPECT_TRUE(frmQCalcOut::Loaded());
        QTest::mouseClick(frmQCalcOut::Instance().cmdIsoCalc, Qt::LeftButton);
        EXPECT_TRUE(frmIsoCalc::Loaded());
        auto& iso = frmIsoCalc::Instance();
        QTest::mouseClick(iso.OptIsoFu[1], Qt::LeftButton);
        QTest::mouseClick(iso.optIsoTp[1], Qt::LeftButton);
        return iso;
    }
    // "Behälter (T, m, V => p, ...)": V, m and T typed, "Berechnen".
    static void Behaelter(const char* V, const char* m, const char* T) {
        Menue("mnuCalc(16)");
        ASSERT_TRUE(frmCalcIn::Loaded());
        QTest::mouseClick(frmCalcIn::Instance().OK, Qt::LeftButton);
        auto& e = frmParinput::Instance();
        ASSERT_TRUE(e.fram_n->isVisible()) << "the vessel's input";
        ui::Select(e.optm_n[0]);
        test::FeldTippen(e.par[0], V);
        test::FeldTippen(e.par[1], m);
        test::FeldTippen(e.par[3], T);
        QTest::mouseClick(e.cmdParameter_OK, Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    // The substance data editor: `feld` typed, "Übernehmen von Änderungen", the editor closed.
    static void EditorUebernimmt(int feld, const char* text) {
        W().RufeAuf("mnuData_EditDatenbank");
        auto& e = frmQBankEdit::Instance();
        test::FeldTippen(e.DD[static_cast<size_t>(feld)], text);
        QTest::mouseClick(e.OK, Qt::LeftButton);
        frmQBankEdit::UnloadDefault();
        QCoreApplication::processEvents();
    }
    static std::string Feld(const QLineEdit* f) { return f->text().toStdString(); }
    // "Optionen": "reduzierte Größen" ticked, OK.
    static void ReduzierteEinheiten() {
        QTimer t;
        t.setInterval(5);
        bool gesehen = false;
        QObject::connect(&t, &QTimer::timeout, [&gesehen] {
            if (gesehen || !frmQOptions::Loaded() || !frmQOptions::Instance().isVisible()) return;
            gesehen = true;
            auto& o = frmQOptions::Instance();
            ASSERT_TRUE(o.chkReduziert->isEnabled());
            QTest::mouseClick(o.chkReduziert, Qt::LeftButton);
            QTest::mouseClick(o.cmdOK, Qt::LeftButton);
        });
        t.start();
        W().RufeAuf("mnuOptions");
        ASSERT_TRUE(gesehen);
        ASSERT_EQ(Einheit.EinheitenModus, 2);
    }
};

// The user's example: water at 500 K, 1000 kPa, the iso calculator with h
// fixed and p 500 typed, left open; then the vessel of 1 m³ with 5 kg at
// 500 K. The vessel's start closed the calculator: no click of its
// "berechnen" reaches the vessel's dialog or its result window.
TEST_F(RechenBindung, TheIsoCalculatorNeverActsOnTheNextCalculation) {
    auto& iso = IsoRechner("500", "1000");
    test::FeldTippen(iso.txtTpVorgabe, "500");

    Behaelter("1", "5", "500");
    ASSERT_TRUE(frmQCalcOut::Loaded());
    const std::string behaelter = frmQCalcOut::Instance().ListeText();
    const QString titel = frmQCalcOut::Instance().windowTitle();
    EXPECT_FALSE(frmIsoCalc::Loaded()) << "the calculator of the state before";
    // Where it were still there, the user's click.
    if (frmIsoCalc::Loaded()) QTest::mouseClick(frmIsoCalc::Instance().cmdCalc, Qt::LeftButton);
    auto& e = frmParinput::Instance();
    EXPECT_EQ(Feld(e.par[0]), "1") << "V as typed";
    EXPECT_EQ(Feld(e.par[1]), "5") << "m as typed";
    EXPECT_EQ(Feld(e.par[3]), "500") << "T as typed";
    EXPECT_EQ(frmQCalcOut::Instance().ListeText(), behaelter) << "the vessel's result";
    EXPECT_EQ(frmQCalcOut::Instance().windowTitle(), titel);
}

// With the calculator of the state before left open, a write into the record
// makes the vessel's result window show the vessel anew: the same report as
// the vessel's own "Berechnen" gives with the record as it is then.
TEST_F(RechenBindung, AWriteShowsTheVesselAnewNotTheStateOfTheIsoCalculator) {
    IsoRechner("500", "1000");
    Behaelter("1", "5", "500");
    ASSERT_TRUE(frmQCalcOut::Loaded());
    const std::string vorher = frmQCalcOut::Instance().ListeText();

    EditorUebernimmt(dd::Molmasse, "36.0306");
    ASSERT_EQ(AktStoff.Molmasse, 36.0306f);
    ASSERT_TRUE(frmQCalcOut::Loaded());
    const std::string gefolgt = frmQCalcOut::Instance().ListeText();
    EXPECT_NE(gefolgt, vorher) << "5 kg are half the moles now";
    QTest::mouseClick(frmParinput::Instance().cmdParameter_OK, Qt::LeftButton);
    EXPECT_EQ(gefolgt, frmQCalcOut::Instance().ListeText());
}

// A new calculation from the menu closes the dialogs that write into the
// windows of the calculation open: the GLOBAL/PARTIAL dialog and the
// process-line dialog of the polytropic calculation. The process-line dialog
// of a 2D diagram is no calculation's: it stays.
TEST_F(RechenBindung, ANewCalculationClosesTheDialogsOfTheOneBefore) {
    const struct {
        const char* eintrag;
        const char* fenster;
    } faelle[] = {
        {"mnuCalc(5)", fensternamen::frmCalcIn},
        {"mnuCalc(16)", fensternamen::frmCalcIn},
        {"mnuCalc(13)", fensternamen::frmInputProzessLinien},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.eintrag);
        W().Menu(f.eintrag)->trigger();
        QCoreApplication::processEvents();
        ASSERT_NE(ui::LoadedFormByName(f.fenster), nullptr) << f.fenster;
        // The tool bar's way: the item without the menu opening.
        W().Menu("mnuCalc(11)")->trigger();
        QCoreApplication::processEvents();
        EXPECT_EQ(ui::LoadedFormByName(f.fenster), nullptr) << f.fenster << " of the calculation before";
        EXPECT_TRUE(frmParinput::Loaded()) << "the new calculation's input";
    }

    Diagramm.ProzLin.Aktiv = true;
    Diagramm.ProzLin.Typ = 4;
    Diagramm2D.DiagrammTyp = 1;
    Kurvenberechnung().ZeigeProzessLinien();
    ASSERT_TRUE(frmInputProzessLinien::Loaded());
    Menue("mnuCalc(11)");
    EXPECT_TRUE(frmInputProzessLinien::Loaded()) << "the diagram's";
}

// Opening the menu closes the windows of the calculation before. Values
// typed in them and not computed with yet are named in one box; values a
// button computed with are not lost, and nothing typed means no box.
TEST_F(RechenBindung, OpeningTheMenuNamesTheValuesTypedAndNotComputedWith) {
    const std::string kopf = "Eine neue Berechnung wird gewählt.\nDieses Fenster wurde dafür geschlossen:\n\n";
    const struct {
        const char* fall;
        std::function<void()> tippen;
        std::string hinweis;  // empty: no box
    } faelle[] = {
        {"direct input typed, not computed",
         [] {
             W().Menu("mnuCalc(11)")->trigger();
             test::FeldTippen(frmParinput::Instance().par[0], "500");
             test::FeldTippen(frmParinput::Instance().par[1], "1000");
         },
         kopf + "\"Eingabe Direktberechnung\": Es gehört zur vorigen Berechnung.\n"
                "    nicht übernommen: T/K = 500, p/kPa = 1000"},
        {"direct input computed", [] { test::RechneZustand("500", "1000"); }, ""},
        {"direct input computed, T typed anew",
         [] {
             test::RechneZustand("500", "1000");
             test::FeldTippen(frmParinput::Instance().par[0], "600");
         },
         kopf + "\"Eingabe Direktberechnung\": Es gehört zur vorigen Berechnung.\n"
                "    nicht übernommen: T/K = 600"},
        {"vessel computed", [] { Behaelter("1", "5", "500"); }, ""},
        {"iso calculator typed", [] { test::FeldTippen(IsoRechner("500", "1000").txtTpVorgabe, "500"); },
         kopf + "\"Iso-Rechner\": Es gehört zur vorigen Berechnung.\n    nicht übernommen: p/kPa = 500"},
        {"iso calculator computed",
         [] {
             auto& iso = IsoRechner("500", "1000");
             test::FeldTippen(iso.txtTpVorgabe, "500");
             QTest::mouseClick(iso.cmdCalc, Qt::LeftButton);
         },
         ""},
        {"iso calculator and direct input typed",
         [] {
             auto& iso = IsoRechner("500", "1000");
             test::FeldTippen(iso.txtTpVorgabe, "500");
             test::FeldTippen(frmParinput::Instance().par[1], "2000");
         },
         "Eine neue Berechnung wird gewählt.\nDiese Fenster wurden dafür geschlossen:\n\n"
         "\"Iso-Rechner\": Es gehört zur vorigen Berechnung.\n    nicht übernommen: p/kPa = 500\n"
         "\"Eingabe Direktberechnung\": Es gehört zur vorigen Berechnung.\n    nicht übernommen: p/kPa = 2000"},
        {"polytropic dialog typed",
         [] {
             W().Menu("mnuCalc(13)")->trigger();
             test::FeldTippen(frmInputProzessLinien::Instance().par[0], "500");
             test::FeldTippen(frmInputProzessLinien::Instance().par[1], "1000");
         },
         kopf + "\"Berechnung Polytropen-Prozess\": Es gehört zur vorigen Berechnung.\n"
                "    nicht übernommen: T1/ K = 500, p1/kPa = 1000"},
        {"nothing typed", [] { W().Menu("mnuCalc(13)")->trigger(); }, ""},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        f.tippen();
        QCoreApplication::processEvents();
        svc.msg.shown.clear();
        emit W().Untermenue("mnuCalcMain")->aboutToShow();
        QCoreApplication::processEvents();
        for (const char* name : {fensternamen::frmParinput, fensternamen::frmIsoCalc, fensternamen::frmInputProzessLinien})
            EXPECT_EQ(ui::LoadedFormByName(name), nullptr) << name;
        std::vector<std::string> hinweise;
        for (const auto& m : svc.msg.shown) {
            if (m.title != "Hinweis") continue;
            hinweise.push_back(m.text);
            EXPECT_EQ(m.style, platform::vbExclamation);
        }
        EXPECT_EQ(hinweise, f.hinweis.empty() ? std::vector<std::string>{} : std::vector<std::string>{f.hinweis});
    }
}

// The box as the platform shows it: build/bildschirmfotos/rechenmenue_geschlossen.png.
TEST_F(RechenBindung, TheMenusBoxAsAUserSeesIt) {
    test::FeldTippen(IsoRechner("500", "1000").txtTpVorgabe, "500");
    test::FeldTippen(frmParinput::Instance().par[1], "2000");

    const QString text = test::BoxAlsBild("rechenmenue_geschlossen",
                                          [] { emit W().Untermenue("mnuCalcMain")->aboutToShow(); });
    EXPECT_EQ(text.toStdString(),
              "Eine neue Berechnung wird gewählt.\nDiese Fenster wurden dafür geschlossen:\n\n"
              "\"Iso-Rechner\": Es gehört zur vorigen Berechnung.\n    nicht übernommen: p/kPa = 500\n"
              "\"Eingabe Direktberechnung\": Es gehört zur vorigen Berechnung.\n"
              "    nicht übernommen: p/kPa = 2000");
}

// Water, the calculator on the phase of the state; T(cr) 290 taken over in
// the editor. Above T(cr) no liquid is left: the calculator on the liquid
// (300 K, 100 kPa) closes, named in the one box; the one on the vapour
// (500 K, 100 kPa), the fluid's only phase there, stays.
TEST_F(RechenBindung, TheIsoCalculatorClosesWhenItsLiquidIsGone) {
    const struct {
        const char* T;
        int phase;
        const char* hinweis;  // nullptr: it stays
    } faelle[] = {
        {"300", 0,
         "Die Stoffdaten wurden geändert.\nDieses Fenster passt nicht mehr zu ihnen und wurde geschlossen:\n"
         "\n\"Iso-Rechner\": Im Zustand T = 300 K, p = 100 kPa gibt es die gewählte L-Phase nicht mehr."},
        {"500", 1, nullptr},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.T);
        auto& iso = IsoRechner(f.T, "100");
        ASSERT_TRUE(iso.optIsoPhase[static_cast<size_t>(f.phase)]->isChecked()) << "the phase of water there";
        svc.msg.shown.clear();
        EditorUebernimmt(dd::Tkrit, "290");
        ASSERT_EQ(AktStoff.Tkrit, 290);
        EXPECT_EQ(frmIsoCalc::Loaded(), f.hinweis == nullptr);
        std::vector<std::string> hinweise;
        for (const auto& m : svc.msg.shown)
            if (m.title == "Hinweis") hinweise.push_back(m.text);
        EXPECT_EQ(hinweise, f.hinweis ? std::vector<std::string>{f.hinweis} : std::vector<std::string>{});
        // Back to water's own T(cr) for the next case.
        EditorUebernimmt(dd::Tkrit, "647.096");
        frmIsoCalc::UnloadDefault();
    }
}

// The critical volume of the data follows the molar mass written: the record
// the diagrams and ranges compute with, and the result window's status line.
// Water's rho(cr) of the sample database is 322 kg/m³.
TEST_F(RechenBindung, TheCriticalVolumeOfTheDataFollowsTheMolarMass) {
    test::RechneZustand("300", "100");
    ASSERT_EQ(AktStoff.rhokrit, 322);
    ASSERT_NE(frmQCalcOut::Instance().statusZeile->text().indexOf(QStringLiteral("v(cr, exp)/m^3/kmol= 0.0559")), -1)
        << frmQCalcOut::Instance().statusZeile->text().toStdString();
    EditorUebernimmt(dd::Molmasse, "36.0306");
    EXPECT_NEAR(AktStoff.vkritExp, 36.0306 / 322, 1e-6);
    EXPECT_NE(frmQCalcOut::Instance().statusZeile->text().indexOf(QStringLiteral("v(cr, exp)/m^3/kmol= 0.1119")), -1)
        << frmQCalcOut::Instance().statusZeile->text().toStdString();
}

// The process-line dialog's section parameter (the isotherm of "Enthalpie H
// vs. S"): a T(cr) proposed, with its hint, is the record's T(cr) after a
// write, in K and in reduced units (T/T(cr) = 1); a preset that is not T(cr)
// stays that temperature, shown in the record's reduced units; a value typed
// stays.
TEST_F(RechenBindung, TheProcessLineDialogProposesTheCriticalTemperatureOfTheRecordNow) {
    const struct {
        const char* name;
        bool reduziert;
        float vorgabe;         // the preset T the dialog opens with; 0: T(cr)
        const char* getippt;  // typed into the first box before the write
        const char* tkrit;
        const char* par;
        const char* hinweis;
    } faelle[] = {
        {"T(cr) vorgeschlagen, 650 K geschrieben", false, 0, nullptr, "650", " 650",
         "Hinweis: Erste Vorgabe-Temperatur ist T(cr)/K"},
        {"die Vorgabe wird T(cr)", false, 640, nullptr, "640", " 640", "Hinweis: Erste Vorgabe-Temperatur ist T(cr)/K"},
        {"getippt, T(cr) 640 K nicht mehr", false, 0, "500", "630", "500", ""},
        {"reduziert: T(cr) vorgeschlagen, 655 K geschrieben", true, 0, nullptr, "655", " 1",
         "Hinweis: Erste Vorgabe-Temperatur ist T(red) = 1"},
        {"reduziert: 500 K bei T(cr) 625 K", true, 500, nullptr, "625", " .8", ""},
        {"reduziert: getippt", true, 0, ".9", "660", ".9", ""},
    };
    bool reduziert = false;
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        if (f.reduziert && !reduziert) {
            ReduzierteEinheiten();
            reduziert = true;
        }
        Vorgabe.VorgabeT = f.vorgabe > 0 ? f.vorgabe : static_cast<float>(AktStoff.Tkrit);
        for (const char* m : {"mnu2D", "mnuGraf(11)"}) emit W().Untermenue(m)->aboutToShow();
        W().Menu("mnuGraf_sub_HS(1)")->trigger();
        QCoreApplication::processEvents();
        ASSERT_TRUE(frmInputProzessLinien::Loaded());
        auto& d = frmInputProzessLinien::Instance();
        ASSERT_EQ(d.Caption().toStdString(), "Parameter-Eingabe");
        EXPECT_EQ(d.Label5->text().toStdString().empty(), f.vorgabe > 0) << "as it opens";
        if (f.getippt) test::FeldTippen(d.par[0], f.getippt);
        EditorUebernimmt(dd::Tkrit, f.tkrit);
        ASSERT_TRUE(frmInputProzessLinien::Loaded());
        EXPECT_EQ(Feld(d.par[0]), f.par);
        EXPECT_EQ(d.Label5->text().toStdString(), f.hinweis);
        frmInputProzessLinien::UnloadDefault();
    }
}

// The curve-parameter box as the process-line dialog: a critical temperature
// or pressure it proposed is the record's after a write, with its hint, in K
// and kPa and in reduced units (= 1); a value typed stays, without the hint.
TEST_F(RechenBindung, TheCurveParameterBoxProposesTheCriticalValueOfTheRecordNow) {
    const struct {
        const char* name;
        bool reduziert;
        const char* eintrag;  // the 2D menu's section item
        const char* getippt;  // typed into the box before the write
        int feld;
        const char* wert;
        const char* anzeige;
        const char* hinweis;
    } faelle[] = {
        {"T(cr) vorgeschlagen, 650 K geschrieben", false, "mnuGraf_sub_cut(1)", nullptr, dd::Tkrit, "650", "650.0",
         "Erste Vorgabe-Temperatur ist T(cr)/K"},
        {"T getippt", false, "mnuGraf_sub_cut(1)", "500", dd::Tkrit, "640", "500", ""},
        {"p(cr) vorgeschlagen, 22000 kPa geschrieben", false, "mnuGraf_sub_cut(5)", nullptr, dd::pkrit, "22000",
         "22000.0", "Erster Vorgabe-Druck ist p(cr)/kPa"},
        {"reduziert: T(cr) vorgeschlagen, 655 K geschrieben", true, "mnuGraf_sub_cut(1)", nullptr, dd::Tkrit, "655",
         "1.0", "Erste Vorgabetemperatur ist T(red) = 1"},
        {"reduziert: p(cr) vorgeschlagen, 21000 kPa geschrieben", true, "mnuGraf_sub_cut(5)", nullptr, dd::pkrit,
         "21000", "1.0", "Erster Vorgabe-Druck ist p(red) = 1"},
    };
    bool reduziert = false;
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        if (f.reduziert && !reduziert) {
            ReduzierteEinheiten();
            reduziert = true;
        }
        Vorgabe.VorgabeT = static_cast<float>(AktStoff.Tkrit);
        Vorgabe.Vorgabep = static_cast<float>(AktStoff.pkrit);
        for (const char* m : {"mnu2D", "mnuGraf(1)"}) emit W().Untermenue(m)->aboutToShow();
        W().Menu(f.eintrag)->trigger();
        QCoreApplication::processEvents();
        ASSERT_TRUE(frmTpVSInputBox::Loaded());
        auto& b = frmTpVSInputBox::Instance();
        ASSERT_FALSE(b.txtHinweis->text().isEmpty()) << "the critical value proposed as it opens";
        if (f.getippt) test::FeldTippen(b.rText, f.getippt);
        EditorUebernimmt(f.feld, f.wert);
        // The model window's refresh loads the box anew.
        ASSERT_TRUE(frmTpVSInputBox::Loaded());
        const auto& nach = frmTpVSInputBox::Instance();
        EXPECT_EQ(Feld(nach.rText), f.anzeige);
        EXPECT_EQ(nach.txtHinweis->text().toStdString(), f.hinweis);
        frmTpVSInputBox::UnloadDefault();
    }
}

}  // namespace
}  // namespace qirv
