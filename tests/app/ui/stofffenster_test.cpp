// Windows that hold values taken or computed for the current substance close
// at every door that makes another substance current, so that none of their
// buttons writes the former substance's values into the next one.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <filesystem>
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
#include "fitting/ui/frmqfitting.h"
#include "session/stoffsatz.h"
#include "stofftippen.h"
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
    static void Tippe(QLineEdit* feld, const char* text) {
        feld->setFocus();
        feld->selectAll();
        QTest::keyClick(feld, Qt::Key_Backspace);
        QTest::keyClicks(feld, QString::fromUtf8(text));
    }
    // The state at T, p typed into the input dialog of "T, p => H, U, S, ...".
    static void RechneZustand(const char* T, const char* p) {
        auto& w = W();
        emit w.Untermenue("mnuCalcMain")->aboutToShow();
        w.Menu("mnuCalc(11)")->trigger();
        auto& eingabe = frmParinput::Instance();
        Tippe(eingabe.par[0], T);
        Tippe(eingabe.par[1], p);
        QTest::mouseClick(eingabe.cmdParameter_OK, Qt::LeftButton);
    }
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

// Every window of the program is either closed with its substance or holds
// nothing of one; a window added later must take its place in one list.
TEST_F(StoffFenster, EveryWindowIsClassified) {
    std::set<std::string> alle(std::begin(fensternamen::Alle), std::end(fensternamen::Alle));
    std::multiset<std::string> eingeteilt(std::begin(AbhaengigeFenster), std::end(AbhaengigeFenster));
    eingeteilt.insert(std::begin(StoffneutraleFenster), std::end(StoffneutraleFenster));
    for (const std::string& n : eingeteilt) EXPECT_EQ(eingeteilt.count(n), 1u) << n << " in both lists or twice";
    EXPECT_EQ(std::set<std::string>(eingeteilt.begin(), eingeteilt.end()), alle);
    // Those of the substance either close at a write into its record or stay.
    std::multiset<std::string> satz(std::begin(StoffsatzFenster), std::end(StoffsatzFenster));
    satz.insert(std::begin(StoffsatzfesteFenster), std::end(StoffsatzfesteFenster));
    for (const std::string& n : satz) EXPECT_EQ(satz.count(n), 1u) << n << " closes and stays at a write";
    EXPECT_EQ(std::set<std::string>(satz.begin(), satz.end()),
              std::set<std::string>(std::begin(AbhaengigeFenster), std::end(AbhaengigeFenster)));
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
// the substance open: those whose values came from the record as it was are
// closed after it (or loaded anew), the others stay.
TEST_F(StoffFenster, EveryWriteIntoTheRecordClosesTheWindowsComputedFromIt) {
    static constexpr const char* kVorher = "geladenVorDemSchreiben";
    const std::string privat = (fs::path(Prog.ProgrammVerzeichnis) / "privat.Q07").string();
    struct Schreiben {
        const char* name;
        std::vector<std::string> zu;  // windows not opened: the write needs them closed
        void (*vorbereiten)(StoffFenster&);
        void (*schreiben)(StoffFenster&);
        std::vector<std::string> schliesst;  // windows of the other list the write closes itself
    };
    static const std::string datei = privat;
    static auto feld = [](int dd, const char* text) {
        QLineEdit* f = frmQBankEdit::Instance().DD[static_cast<size_t>(dd)];
        f->setFocus();
        f->selectAll();
        QTest::keyClicks(f, QString::fromUtf8(text));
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
             t.svc.msg.answers = {vbYes};
             ui::Press(frmQFitting::Instance().cmdApply);
             ASSERT_FALSE(t.svc.msg.shown.empty());
             EXPECT_EQ(t.svc.msg.shown.back().title, "Parameterübernahme OK");
             EXPECT_NE(AktStoff.ParALP.K, vorher.K);
         },
         {fensternamen::frmQBankEdit}},
        {"Joback", {fensternamen::frmQBankEdit},
         [](StoffFenster&) {
             Auftrag.JobackModus = 0;
             auto& j = frmJOBACK::Instance();
             j.Show();
             ui::SetText(j.txtInkr[0], QStringLiteral("2"));
             QTest::mouseClick(j.cmdCalcBildung, Qt::LeftButton);
         },
         [](StoffFenster&) {
             QTest::mouseClick(frmJOBACK::Instance().cmdApply, Qt::LeftButton);
             EXPECT_EQ(AktStoff.dHBildung, -84610.0f) << "ethane's from 2 x -CH3";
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
    };
    for (const Schreiben& w : schreiben) {
        SCOPED_TRACE(w.name);
        // The write before left changed data, which the choice would ask for.
        StoffAenderung = {};
        WaehleStoff("Wasser");
        ASSERT_EQ(AktStoff.StoffName, "Wasser");
        if (w.vorbereiten) w.vorbereiten(*this);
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
        for (const char* n : AbhaengigeFenster)
            if (ui::Form* f = ui::LoadedFormByName(n)) f->setProperty(kVorher, true);
        ASSERT_TRUE(frmReferenz::Loaded()) << "the walk reaches the windows";
        w.schreiben(*this);
        QCoreApplication::processEvents();
        for (const char* n : StoffsatzFenster) {
            const ui::Form* f = ui::LoadedFormByName(n);
            EXPECT_FALSE(f && f->property(kVorher).toBool()) << n << " computed from the record before is still open";
        }
        for (const char* n : StoffsatzfesteFenster) {
            const bool zu = std::find(w.zu.begin(), w.zu.end(), n) != w.zu.end() ||
                            std::find(w.schliesst.begin(), w.schliesst.end(), n) != w.schliesst.end();
            EXPECT_TRUE(zu || platform::IsFormLoaded(n)) << n << " closed by the write";
        }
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

    EXPECT_FALSE(frmReferenz::Loaded()) << "the window of molar mass 18.0153 is still open";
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
        RechneZustand("250", "1000");
        QTest::mouseClick(frmQCalcOut::Instance().cmdIsoCalc, Qt::LeftButton);
        ASSERT_TRUE(frmIsoCalc::Loaded());

        tuer.gehen(*this);
        ASSERT_EQ(AktStoff.StoffName, tuer.stoff);
        EXPECT_FALSE(frmIsoCalc::Loaded());
        RechneZustand("300", "100");
        if (!frmIsoCalc::Loaded()) QTest::mouseClick(frmQCalcOut::Instance().cmdIsoCalc, Qt::LeftButton);
        QTest::mouseClick(frmIsoCalc::Instance().cmdReset, Qt::LeftButton);
        EXPECT_EQ(Daten.Datenpunkt.at(0).T, 300);
        EXPECT_EQ(Daten.Datenpunkt.at(0).p, 100);
        for (const char* n : {"frmIsoCalc", "frmQCalcOut", "frmParinput"}) platform::UnloadForm(n);
    }
}

}  // namespace
}  // namespace qirv
