// Windows that hold values taken or computed for the current substance close
// at every door that makes another substance current, so that none of their
// buttons writes the former substance's values into the next one.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "app/reset.h"
#include "beispielstart.h"
#include "calcsetup/ui/frmbparinput.h"
#include "calcsetup/ui/frmisocalc.h"
#include "calcsetup/ui/frmparinput.h"
#include "calcsetup/ui/frmqmodell.h"
#include "calcsetup/ui/frmreferenz.h"
#include "core/state.h"
#include "curves/ui/frmtpvsinputbox.h"
#include "data/datenbank.h"
#include "data/projekt.h"
#include "data/ui/frmqcmndlg.h"
#include "platform/fensternamen.h"
#include "platform/forms.h"
#include "session/ablage.h"
#include "session/programm.h"
#include "statecalc/ui/frmqcalcout.h"
#include "dbeditor/feldkarte.h"
#include "dbeditor/ui/frmjoback.h"
#include "dbeditor/ui/frmqbankedit.h"
#include "diagram2d/ui/frmqgraph2d.h"
#include "diagram2d/graph2d.h"
#include "fitting/ui/frmqfitting.h"
#include "session/stoffsatz.h"
#include "stofftippen.h"
#include "zustandrechnen.h"
#include "support/antoinefit.h"

namespace qirv {
namespace {

namespace fs = std::filesystem;

class StoffFenster : public test::MitBeispielprojekt {
public:
    using test::MitBeispielprojekt::svc;

protected:
    // Marks a window loaded for ethane; a window loaded anew has no mark.
    static constexpr const char* kEthan = "geladenFuerEthan";
    static void Tippe(QLineEdit* feld, const char* text) { test::FeldTippen(feld, text); }
    struct Tuer {
        const char* name;
        void (*gehen)(StoffFenster&);
        const char* stoff;  // current after the door
    };
    // Every way to another substance; the sample project holds water.
    static std::vector<Tuer> Tueren() {
        fs::copy_file(test::BeispielprojektImProgrammverzeichnis(), AblagePfad(LetzteSitzungDatei),
                      fs::copy_options::overwrite_existing);
        return {
            {"Stoffwahl", [](StoffFenster&) { WaehleStoff("Propan"); }, "Propan"},
            {"Projekt",
             [](StoffFenster&) {
                 DateiImDialog(test::BeispielprojektImProgrammverzeichnis());
                 W().RufeAuf("mnuData_LoadProject");
             },
             "Wasser"},
            {"LetzteSitzung", [](StoffFenster&) { W().RufeAuf("mnuData_LoadLastSession"); }, "Wasser"},
            {"Datenbank",
             [](StoffFenster& t) {
                 t.svc.fileDialog.answers.push_back(
                     {false, (fs::path(Prog.ProgrammVerzeichnis) / "QIRV.Q07").string(), 1});
                 W().RufeAuf("mnuData_OpenBank(0)");
                 test::StoffTippen("Propan");
                 QCoreApplication::processEvents();
             },
             "Propan"},
        };
    }
};

// Every window of the program by what it holds: nothing of a substance
// (Neutral), values of the substance that a write into its record leaves as
// they are (Fest), or values that came from the record and follow a write
// (Folgt). The lists of the code must say the same.
TEST_F(StoffFenster, EveryWindowIsClassified) {
    enum Klasse { Neutral, Fest, Folgt };
    const std::map<std::string, Klasse> soll = {
        {"mdiQIRV", Neutral},          {"frmPhantom", Neutral},        {"frmPictureSuperCrit", Neutral},
        {"frmQTextEdit", Neutral},     {"frmQStoffWahl", Neutral},     {"frmQCmnDlg", Neutral},
        {"frmQOptions", Neutral},      {"frmCEOSDiagnose", Neutral},   {"frmQXYEdit", Neutral},
        {"frmQBankEdit", Fest},        {"frmQModell", Fest},           {"frmQFitting", Fest},
        {"frmGraph3D", Fest},          {"frmTpRhoEdit", Fest},         {"frmJOBACK", Fest},
        {"frmQGraph2D_Gestaltung", Fest},
        {"frmParinput", Folgt},        {"frmQCalcOut", Folgt},         {"frmKessel", Folgt},
        {"frmIsoCalc", Folgt},         {"frmCalcIn", Folgt},           {"frmReferenz", Folgt},
        {"frmBParInput", Folgt},       {"frmTpVSInputBox", Folgt},     {"frmInputProzessLinien", Folgt},
        {"frmQGraph2D", Folgt},
    };
    EXPECT_EQ(std::set<std::string>(std::begin(fensternamen::Alle), std::end(fensternamen::Alle)),
              [&] {
                  std::set<std::string> n;
                  for (const auto& [name, k] : soll) n.insert(name);
                  return n;
              }())
        << "a window of the program without its class here, or one that is gone";
    std::map<std::string, std::vector<std::string>> listen;  // window -> the code's lists naming it
    const auto nimm = [&](const char* liste, auto& namen) {
        for (const char* n : namen) listen[n].push_back(liste);
    };
    nimm("StoffneutraleFenster", StoffneutraleFenster);
    nimm("AbhaengigeFenster", AbhaengigeFenster);
    nimm("StoffsatzfesteFenster", StoffsatzfesteFenster);
    nimm("StoffsatzFenster", StoffsatzFenster);
    for (const auto& [name, klasse] : soll) {
        const std::vector<std::string> erwartet =
            klasse == Neutral ? std::vector<std::string>{"StoffneutraleFenster"}
            : klasse == Fest  ? std::vector<std::string>{"AbhaengigeFenster", "StoffsatzfesteFenster"}
                              : std::vector<std::string>{"AbhaengigeFenster", "StoffsatzFenster"};
        EXPECT_EQ(listen[name], erwartet) << name;
    }
    // The windows that follow a write can: the door finds them by that.
    for (const char* n : StoffsatzFenster) {
        ui::Form* f = ui::FormByName(n);
        ASSERT_NE(f, nullptr) << n;
        EXPECT_NE(dynamic_cast<StoffsatzFolger*>(static_cast<platform::LoadedForm*>(f)), nullptr) << n;
    }
    for (const char* n : StoffsatzFenster) platform::UnloadForm(n);
}

// Each door walked with every window open that is not declared free of
// substance values: after it none of them is left.
TEST_F(StoffFenster, EveryDoorClosesEveryWindowOfTheSubstance) {
    std::vector<std::string> offen;
    for (const char* n : fensternamen::Alle)
        if (std::find_if(std::begin(StoffneutraleFenster), std::end(StoffneutraleFenster),
                         [n](const char* m) { return std::string(m) == n; }) == std::end(StoffneutraleFenster))
            offen.emplace_back(n);
    ASSERT_GE(offen.size(), 17u) << "the walk reaches the windows";
    // The database's door closes them itself, before its substance choice,
    // which the user may leave without a substance.
    std::vector<Tuer> tueren = Tueren();
    tueren.push_back({"DatenbankOhneStoffwahl",
                      [](StoffFenster& t) {
                          t.svc.fileDialog.answers.push_back(
                              {false, (fs::path(Prog.ProgrammVerzeichnis) / "QIRV.Q07").string(), 1});
                          W().RufeAuf("mnuData_OpenBank(0)");
                          QCoreApplication::processEvents();
                      },
                      nullptr});
    for (const Tuer& tuer : tueren) {
        SCOPED_TRACE(tuer.name);
        WaehleStoff("Ethan");
        ASSERT_EQ(AktStoff.StoffName, "Ethan");
        for (const std::string& n : offen) {
            ui::Form* f = ui::FormByName(n);
            ASSERT_NE(f, nullptr) << n;
            f->Show();
            QCoreApplication::processEvents();
            ASSERT_TRUE(platform::IsFormLoaded(n)) << n << " opened for ethane";
            f->setProperty(kEthan, true);
        }
        tuer.gehen(*this);
        if (tuer.stoff) {
            ASSERT_EQ(AktStoff.StoffName, tuer.stoff);
        } else {
            EXPECT_EQ(Bank.StoffIndex, 0) << "the choice is open";
        }
        // Closed, or loaded anew for the new substance (the model window is).
        for (const std::string& n : offen) {
            const ui::Form* f = ui::LoadedFormByName(n);
            EXPECT_FALSE(f && f->property(kEthan).toBool()) << n << " of ethane is still open";
        }
        // Left over, they go before the next walk.
        for (const std::string& n : offen) platform::UnloadForm(n);
    }
}

// Every write into the current substance's record, each with every window of
// the substance open, a value typed in the reference window and an isobar
// drawn: every window stays (but those the write closes itself), the value
// typed stays, no box says a window closed, and the isobar drawn before is
// marked as drawn from the record before where the write can change it (the
// formation data cannot): the windows followed the write.
TEST_F(StoffFenster, EveryWriteLeavesTheWindowsOpenWithWhatWasTypedAndTheyFollowIt) {
    const std::string privat = (fs::path(Prog.ProgrammVerzeichnis) / "privat.Q07").string();
    struct Schreiben {
        const char* name;
        std::vector<std::string> zu;  // windows not opened: the write needs them closed
        void (*vorbereiten)(StoffFenster&);
        void (*schreiben)(StoffFenster&);
        std::vector<std::string> schliesst;  // windows the write closes itself
        bool isobare = true;                 // the write can change the isobar
    };
    static const std::string datei = privat;
    static auto feld = [](int dd, const char* text) {
        QLineEdit* f = frmQBankEdit::Instance().DD[static_cast<size_t>(dd)];
        f->setFocus();
        f->selectAll();
        QTest::keyClicks(f, QString::fromUtf8(text));
    };
    static auto joback = [](int modus, QPushButton* frmJOBACK::*rechnen) {
        Auftrag.JobackModus = modus;
        auto& j = frmJOBACK::Instance();
        j.Show();
        ui::SetText(j.txtInkr[0], QStringLiteral("2"));
        QTest::mouseClick(j.*rechnen, Qt::LeftButton);
    };
    const std::vector<Schreiben> schreiben = {
        {"EditorOK", {}, nullptr,
         [](StoffFenster&) {
             feld(dd::Molmasse, "36.0306");
             QTest::mouseClick(frmQBankEdit::Instance().OK, Qt::LeftButton);
             EXPECT_EQ(AktStoff.Molmasse, 36.0306f);
         },
         {}},
        {"EditorPrivateDatenbank", {}, nullptr,
         [](StoffFenster& t) {
             feld(dd::Molmasse, "36.0306");
             t.svc.fileDialog.answers.push_back({false, datei, 1});
             QTest::mouseClick(frmQBankEdit::Instance().WriteDataBaseQ07, Qt::LeftButton);
             EXPECT_EQ(AktStoff.Molmasse, 36.0306f);
             EXPECT_TRUE(fs::exists(datei));
         },
         {}},
        {"Fit", {},
         [](StoffFenster&) {
             test::AntoineGefittet((fs::path(Prog.ProgrammVerzeichnis) / "antoine.BAQ").string());
         },
         [](StoffFenster& t) {
             const KorrBlock<3> vorher = AktStoff.ParALP;
             t.svc.msg.shown.clear();
             // The test curve is none of water's: the take-over asks, "Ja" writes it.
             t.svc.msg.answers = {platform::vbYes};
             ui::Press(frmQFitting::Instance().cmdApply);
             ASSERT_FALSE(t.svc.msg.shown.empty());
             EXPECT_EQ(t.svc.msg.shown.back().title, "Parameterübernahme OK");
             EXPECT_NE(AktStoff.ParALP.K, vorher.K);
         },
         {fensternamen::frmQBankEdit}},
        {"JobackBildung", {fensternamen::frmQBankEdit},
         [](StoffFenster&) { joback(0, &frmJOBACK::cmdCalcBildung); },
         [](StoffFenster&) {
             QTest::mouseClick(frmJOBACK::Instance().cmdApply, Qt::LeftButton);
             EXPECT_EQ(AktStoff.dHBildung, -84610.0f) << "ethane's from 2 x -CH3";
         },
         {},
         false},
        {"JobackCp", {fensternamen::frmQBankEdit},
         [](StoffFenster&) { joback(1, &frmJOBACK::cmdCalccp); },
         [](StoffFenster&) {
             const KorrBlock<5> vorher = AktStoff.cpIdGPoly;
             QTest::mouseClick(frmJOBACK::Instance().cmdApply, Qt::LeftButton);
             EXPECT_NE(AktStoff.cpIdGPoly.K, vorher.K);
             EXPECT_EQ(AktStoff.cpIdGPoly.Tmin, 250);
             EXPECT_EQ(AktStoff.cpIdGPoly.Tmax, 1000);
         },
         {}},
        {"Tripeldruck", {}, nullptr,
         [](StoffFenster&) {
             const float vorher = AktStoff.ptripel;
             ui::Select(frmQBankEdit::Instance().optpSL[1]);
             EXPECT_NE(AktStoff.ptripel, vorher) << "from the vapour-pressure equation";
         },
         {}},
        {"KorrelierteDampfdruckgleichung", {},
         [](StoffFenster& t) {
             // The correlated Frost-Kalkwarf equation in use; T(cr) taken over
             // without the model window, which sets the equation up anew.
             auto& m = frmQModell::Instance();
             m.Show();
             const int kfw = m.pKombi->findText(QStringLiteral("v.d.Waals korreliert"), Qt::MatchContains);
             ASSERT_GE(kfw, 0);
             m.pKombi->setCurrentIndex(kfw);
             ui::Press(m.cmdOKModell);
             ASSERT_EQ(Modell.pLVTyp, 6);
             W().RufeAuf("mnuData_EditDatenbank");
             feld(dd::Tkrit, "600");
             t.svc.fileDialog.answers.push_back({false, datei, 1});
             QTest::mouseClick(frmQBankEdit::Instance().WriteDataBaseQ07, Qt::LeftButton);
             ASSERT_EQ(AktStoff.Tkrit, 600);
         },
         [](StoffFenster&) {
             const KorrBlock<9> vorher = AktStoff.ParKFW;
             ui::Press(frmQModell::Instance().cmdOKModell);
             EXPECT_NE(AktStoff.ParKFW.K, vorher.K) << "set up for T(cr) 600 K";
         },
         {}},
        {"WatsonExponent", {}, nullptr,
         [](StoffFenster&) {
             // Typed and confirmed with Enter.
             auto* liste = frmQModell::Instance().WatsonKombi;
             liste->setEditText(QStringLiteral("0.4"));
             QTest::keyClick(liste->lineEdit(), Qt::Key_Return);
             EXPECT_EQ(AktStoff.WatsonExponent, 0.4f);
         },
         {}},
    };
    for (const Schreiben& w : schreiben) {
        SCOPED_TRACE(w.name);
        // The write before left changed data, which the choice would ask for.
        StoffAenderung = {};
        WaehleStoff("Wasser");
        ASSERT_EQ(AktStoff.StoffName, "Wasser");
        if (w.vorbereiten) w.vorbereiten(*this);
        // An isobar in the 2D window; the fitting window's load starts the diagram anew.
        frmQFitting::Instance().Show();
        for (const char* m : {"mnu2D", "mnuGraf(1)"}) emit W().Untermenue(m)->aboutToShow();
        W().Menu("mnuGraf_sub_cut(5)")->trigger();
        ASSERT_TRUE(frmTpVSInputBox::Loaded());
        ui::SetText(frmTpVSInputBox::Instance().rText, QStringLiteral("1000"));
        ui::Press(frmTpVSInputBox::Instance().cmdOKAndDraw);
        ASSERT_EQ(frmQGraph2D::Instance().Chart().Reihe(1, 1).Legendentext,
                  "K.1  T-V-Schnitt, 1000.0 kPa, CEOS Peng / Robinson ");
        for (const char* n : AbhaengigeFenster) {
            if (std::find(w.zu.begin(), w.zu.end(), n) != w.zu.end()) {
                if (std::string(n) == fensternamen::frmQBankEdit) platform::UnloadForm(n);
                continue;
            }
            ui::Form* f = ui::FormByName(n);
            ASSERT_NE(f, nullptr) << n;
            f->Show();
            QCoreApplication::processEvents();
        }
        ASSERT_EQ(frmQGraph2D::Instance().Chart().Reihe(1, 1).Legendentext,
                  "K.1  T-V-Schnitt, 1000.0 kPa, CEOS Peng / Robinson ");
        // The box for the next isobar with its pressure typed.
        ui::Press(frmQGraph2D::Instance().cmdZInput);
        ASSERT_TRUE(frmTpVSInputBox::Loaded());
        Tippe(frmTpVSInputBox::Instance().rText, "1200");
        auto& r = frmReferenz::Instance();
        ui::Select(r.opt_HNull[0]);
        Tippe(r.T[0], "77");
        svc.msg.shown.clear();
        w.schreiben(*this);
        QCoreApplication::processEvents();
        // Open, or loaded anew (the editor's own OK, the model window's refresh).
        for (const char* n : AbhaengigeFenster) {
            const bool zu = std::find(w.zu.begin(), w.zu.end(), n) != w.zu.end() ||
                            std::find(w.schliesst.begin(), w.schliesst.end(), n) != w.schliesst.end();
            EXPECT_TRUE(zu || platform::IsFormLoaded(n)) << n << " closed by the write";
        }
        for (const auto& m : svc.msg.shown) EXPECT_NE(m.title, "Hinweis") << m.text;
        ASSERT_TRUE(frmReferenz::Loaded());
        EXPECT_EQ(frmReferenz::Instance().T[0]->text().toStdString(), "77");
        ASSERT_TRUE(frmTpVSInputBox::Loaded());
        EXPECT_EQ(frmTpVSInputBox::Instance().rText->text().toStdString(), "1200");
        ASSERT_TRUE(frmQGraph2D::Loaded());
        EXPECT_EQ(frmQGraph2D::Instance().Chart().Reihe(1, 1).Legendentext,
                  std::string("K.1  T-V-Schnitt, 1000.0 kPa, CEOS Peng / Robinson ") +
                      (w.isobare ? "(vor Datenänderung 1)" : ""));
        for (const char* n : AbhaengigeFenster) platform::UnloadForm(n);
    }
}

// The user's example: water current, energies in kJ/kg, the reference window
// open; the molar mass doubled in the substance data editor and taken over.
// The 100 kJ/kg typed next go with the molar mass the window shows them with.
TEST_F(StoffFenster, AReferenceStateTypedAfterAnEditGoesWithTheEditedMolarMass) {
    auto& w = W();
    Einheit.EnergieBasis = 3;
    w.Knopf(11)->trigger();
    ASSERT_TRUE(frmReferenz::Loaded());
    EXPECT_EQ(frmReferenz::Instance().opt_HNull[0]->text().toStdString(), "h /(kJ/kg)");
    EXPECT_EQ(frmReferenz::Instance().T[0]->text().toStdString(), " 0");

    w.RufeAuf("mnuData_EditDatenbank");
    auto& e = frmQBankEdit::Instance();
    Tippe(e.DD[static_cast<size_t>(dd::Molmasse)], "36.0306");
    QTest::mouseClick(e.OK, Qt::LeftButton);
    QTest::keyClick(&frmQBankEdit::Instance(), Qt::Key_Escape);
    QCoreApplication::processEvents();
    ASSERT_EQ(AktStoff.Molmasse, 36.0306f);

    EXPECT_TRUE(frmReferenz::Loaded()) << "the reference window stays";
    auto h100 = [&w] {
        if (!frmReferenz::Loaded()) w.Knopf(11)->trigger();
        auto& r = frmReferenz::Instance();
        ui::Select(r.opt_HNull[0]);
        Tippe(r.T[0], "100");
        QTest::mouseClick(r.OK, Qt::LeftButton);
    };
    h100();
    ASSERT_FALSE(frmReferenz::Loaded());
    EXPECT_NEAR(Bezug.hRef, 3603.06, 0.01) << "kJ/kmol: 100 kJ/kg times 36.0306 kg/kmol";
    w.Knopf(11)->trigger();
    EXPECT_EQ(frmReferenz::Instance().T[0]->text().toStdString(), " 100") << "opened again";
}

// The user's example: ethane current, energies in kJ/kg, the reference window
// open with ethane's p(LV) at To; another substance made current, h typed 100
// and OK. The reference pressure is the new substance's own, and the 100 kJ/kg
// go with its molar mass.
TEST_F(StoffFenster, TheReferenceStateTakenIsTheNewSubstances) {
    struct Soll {
        const char* stoff;
        double M;        // kg/kmol
        double po, dpo;  // kPa: p(LV) at 298.15 K by the cubic equation in use
    };
    // Peng-Robinson's equal-area p(LV) at 298.15 K, worked out apart from the
    // program with handbook critical data and acentric factors: propane 952.3,
    // water (the sample project) 2.669, ethane 4208.4 kPa.
    const Soll soll[] = {{"Propan", 44.097, 952.0, 1.0}, {"Wasser", 18.015, 2.67, 0.02}};
    auto& w = W();
    for (const Tuer& tuer : Tueren()) {
        SCOPED_TRACE(tuer.name);
        WaehleStoff("Ethan");
        Einheit.EnergieBasis = 3;
        w.Knopf(11)->trigger();
        ASSERT_TRUE(frmReferenz::Loaded());
        EXPECT_NEAR(frmReferenz::Instance().T[3]->text().toDouble(), 4208.4, 1.0) << "ethane's p(LV)";

        tuer.gehen(*this);
        ASSERT_EQ(AktStoff.StoffName, tuer.stoff);
        Einheit.EnergieBasis = 3;
        if (!frmReferenz::Loaded()) w.Knopf(11)->trigger();
        auto& r = frmReferenz::Instance();
        ASSERT_TRUE(r.Visible());
        ui::Select(r.opt_HNull[0]);
        QLineEdit* h = r.T[0];
        h->setFocus();
        h->selectAll();
        QTest::keyClicks(h, "100");
        QTest::mouseClick(r.OK, Qt::LeftButton);
        EXPECT_FALSE(frmReferenz::Loaded()) << (svc.msg.shown.empty() ? "" : svc.msg.shown.back().text);

        const Soll& s = *std::find_if(std::begin(soll), std::end(soll),
                                      [&](const Soll& x) { return std::string(x.stoff) == tuer.stoff; });
        EXPECT_NEAR(Bezug.po, s.po, s.dpo);
        EXPECT_NEAR(Bezug.hRef, 100 * s.M, 0.5) << "kJ/kmol from 100 kJ/kg";
        EXPECT_EQ(Bezug.NormierungsCode, 1);
        Einheit.EnergieBasis = 0;
    }
}

// Ethane's virial constants typed, not yet confirmed: after another substance
// became current, the confirmation would put them into its model.
TEST_F(StoffFenster, TypedVirialConstantsStayWithTheirSubstance) {
    for (const Tuer& tuer : Tueren()) {
        SCOPED_TRACE(tuer.name);
        WaehleStoff("Ethan");
        auto& m = frmQModell::Instance();
        m.Show();
        const int virial = m.EOSKombi->findText(QStringLiteral("VIRIAL-EOS Hand-Eingabe"), Qt::MatchContains);
        ASSERT_GE(virial, 0);
        m.EOSKombi->setCurrentIndex(virial);
        ASSERT_TRUE(frmBParInput::Loaded());
        auto& b = frmBParInput::Instance();
        Tippe(b.par[0], "0.0625");
        Tippe(b.par[1], "21850");
        Tippe(b.par[2], "2");

        tuer.gehen(*this);
        ASSERT_EQ(AktStoff.StoffName, tuer.stoff);
        const std::array<double, 3> nachher = {Eos.EOSPar[1][0], Eos.EOSPar[1][1], Eos.EOSPar[1][2]};
        EXPECT_FALSE(frmBParInput::Loaded());
        if (frmBParInput::Loaded())
            QTest::mouseClick(frmBParInput::Instance().cmdParameter_OK, Qt::LeftButton);
        EXPECT_EQ(Eos.EOSPar[1][0], nachher[0]);
        EXPECT_EQ(Eos.EOSPar[1][1], nachher[1]);
        EXPECT_EQ(Eos.EOSPar[1][2], nachher[2]);
        EXPECT_NE(Eos.EOSPar[1][1], 21850.0);
        // The list leaves the virial equation, so that the next walk chooses it anew.
        if (frmQModell::Loaded()) frmQModell::Instance().EOSKombi->setCurrentIndex(0);
        frmBParInput::UnloadDefault();
    }
}

// "Reset Last" of an iso calculator opened on ethane's state goes back to the
// state last calculated for the new substance, not to ethane's.
TEST_F(StoffFenster, TheIsoCalculatorsLastStateIsTheNewSubstances) {
    for (const Tuer& tuer : Tueren()) {
        SCOPED_TRACE(tuer.name);
        WaehleStoff("Ethan");
        test::RechneZustand("250", "1000");
        QTest::mouseClick(frmQCalcOut::Instance().cmdIsoCalc, Qt::LeftButton);
        ASSERT_TRUE(frmIsoCalc::Loaded());

        tuer.gehen(*this);
        ASSERT_EQ(AktStoff.StoffName, tuer.stoff);
        EXPECT_FALSE(frmIsoCalc::Loaded());
        test::RechneZustand("300", "100");
        if (!frmIsoCalc::Loaded()) QTest::mouseClick(frmQCalcOut::Instance().cmdIsoCalc, Qt::LeftButton);
        QTest::mouseClick(frmIsoCalc::Instance().cmdReset, Qt::LeftButton);
        EXPECT_EQ(Daten.Datenpunkt.at(0).T, 300);
        EXPECT_EQ(Daten.Datenpunkt.at(0).p, 100);
        for (const char* n : {"frmIsoCalc", "frmQCalcOut", "frmParinput"}) platform::UnloadForm(n);
    }
}

}  // namespace
}  // namespace qirv
