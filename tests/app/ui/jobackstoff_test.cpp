// A Joback estimate belongs to the substance it was calculated for: whatever
// makes another substance current closes the estimator, so that its button can
// never write ethane's formation quantities into propane. Its button says
// where a click writes at the moment of the click, also when the substance
// data editor opens or closes while it is open.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <string>

#include "beispielstart.h"
#include "core/state.h"
#include "data/datenbank.h"
#include "data/projekt.h"
#include "data/stoffaenderung.h"
#include "data/ui/frmqcmndlg.h"
#include "data/ui/frmqstoffwahl.h"
#include "dbeditor/feldkarte.h"
#include "dbeditor/ui/frmjoback.h"
#include "dbeditor/ui/frmqbankedit.h"
#include "session/ablage.h"
#include "session/programm.h"
#include "stofftippen.h"

namespace qirv {
namespace {

namespace fs = std::filesystem;
using namespace platform;

class JobackStoff : public test::MitBeispielprojekt {
public:
    using test::MitBeispielprojekt::DateiImDialog;
    using test::MitBeispielprojekt::svc;
    using test::MitBeispielprojekt::W;
    using test::MitBeispielprojekt::WaehleStoff;

protected:
    // The formation quantities of ethane estimated from 2 x "-CH3", as the user
    // types them into the estimator opened from the data menu.
    static frmJOBACK& EthanGeschaetzt() {
        W().RufeAuf("mnuData_JOBACK_bildung");
        EXPECT_TRUE(frmJOBACK::Loaded());
        auto& j = frmJOBACK::Instance();
        QLineEdit* ch3 = j.txtInkr[0];
        ch3->setFocus();
        ch3->selectAll();
        QTest::keyClicks(ch3, "2");
        QTest::mouseClick(j.cmdCalcBildung, Qt::LeftButton);
        // 1000 (2 (-76.45)) + 68290 and 1000 (2 (-43.96)) + 53880, kJ/kmol.
        EXPECT_EQ(j.txtResultH->text().toStdString(), "-84610");
        EXPECT_EQ(j.txtResultG->text().toStdString(), "-34040");
        return j;
    }
};

// The four ways to a substance; the one to a database reads the program
// directory's.
const struct {
    const char* name;
    void (*gehen)(JobackStoff&);
    const char* stoff;
} Tueren[] = {
    {"Stoffwahl", [](JobackStoff&) { JobackStoff::WaehleStoff("Propan"); }, "Propan"},
    {"Projekt",
     [](JobackStoff&) {
         JobackStoff::DateiImDialog(test::BeispielprojektImProgrammverzeichnis());
         JobackStoff::W().RufeAuf("mnuData_LoadProject");
     },
     "Wasser"},
    {"LetzteSitzung", [](JobackStoff&) { JobackStoff::W().RufeAuf("mnuData_LoadLastSession"); }, "Wasser"},
    {"Datenbank",
     [](JobackStoff& t) {
         t.svc.fileDialog.answers.push_back({false, (fs::path(Prog.ProgrammVerzeichnis) / "QIRV.Q07").string(), 1});
         JobackStoff::W().RufeAuf("mnuData_OpenBank(0)");
         test::StoffTippen("Propan");
         QCoreApplication::processEvents();
     },
     "Propan"},
};

// Every way to another substance, each from ethane with its estimate shown.
TEST_F(JobackStoff, AnEstimateNeverReachesAnotherSubstance) {
    const std::string beispiel = test::BeispielprojektImProgrammverzeichnis();
    fs::copy_file(beispiel, AblagePfad(LetzteSitzungDatei), fs::copy_options::overwrite_existing);
    for (const auto& weg : Tueren) {
        SCOPED_TRACE(weg.name);
        WaehleStoff("Ethan");
        ASSERT_EQ(AktStoff.StoffName, "Ethan");
        EthanGeschaetzt();
        weg.gehen(*this);
        ASSERT_EQ(AktStoff.StoffName, weg.stoff);
        const float dH = AktStoff.dHBildung, dG = AktStoff.dGBildung;
        EXPECT_FALSE(frmJOBACK::Loaded()) << "the estimator of the substance before is closed";
        // Where it were still there, the user's click on its button.
        if (frmJOBACK::Loaded()) QTest::mouseClick(frmJOBACK::Instance().cmdApply, Qt::LeftButton);
        EXPECT_EQ(AktStoff.dHBildung, dH);
        EXPECT_EQ(AktStoff.dGBildung, dG);
        EXPECT_NE(AktStoff.dHBildung, -84610.0f);
        EXPECT_FALSE(StoffAenderung.Ungeschrieben) << "nothing changed the substance";
    }
    // The example with its figures: propane keeps -104680 and -24390.
    WaehleStoff("Propan");
    EXPECT_EQ(AktStoff.dHBildung, -104680.0f);
    EXPECT_EQ(AktStoff.dGBildung, -24390.0f);
}

// The caption follows the editor while the estimator is open, and a click
// writes where it says.
TEST_F(JobackStoff, TheButtonSaysWhereTheClickWrites) {
    WaehleStoff("Ethan");
    auto& j = EthanGeschaetzt();
    EXPECT_EQ(j.cmdApply->text().toStdString(), "Übernehmen in Datenbasis");

    W().RufeAuf("mnuData_EditDatenbank");
    ASSERT_TRUE(frmQBankEdit::Loaded());
    EXPECT_EQ(j.cmdApply->text().toStdString(), "Übertragen in Daten-Editor") << "the editor opened after it";
    QTest::mouseClick(j.cmdApply, Qt::LeftButton);
    const auto feld = [](int dd) {
        return frmQBankEdit::Instance().DD[static_cast<size_t>(dd)]->text().toStdString();
    };
    EXPECT_EQ(feld(dd::dHBildung), "-84610");
    EXPECT_EQ(feld(dd::dGBildung), "-34040");
    EXPECT_EQ(AktStoff.dHBildung, -83820.0f) << "into the editor's fields only";

    // The editor closed by its close box: the fields' values go with it, and
    // the next click writes into the substance, as the caption says then.
    frmQBankEdit::Instance().Frame()->close();
    QCoreApplication::processEvents();
    ASSERT_FALSE(frmQBankEdit::Loaded());
    EXPECT_EQ(j.cmdApply->text().toStdString(), "Übernehmen in Datenbasis");
    QTest::mouseClick(j.cmdApply, Qt::LeftButton);
    EXPECT_EQ(AktStoff.dHBildung, -84610.0f);
    EXPECT_EQ(AktStoff.dGBildung, -34040.0f);
}

// A new database read and its substance choice left with "Abbrechen": no
// substance is current, and an estimate has no record to go into. The record
// of the substance before stays as it was, and the next choice asks nothing.
TEST_F(JobackStoff, NoTransferWithoutACurrentSubstance) {
    WaehleStoff("Ethan");
    const float dH = AktStoff.dHBildung, dG = AktStoff.dGBildung;
    svc.fileDialog.answers.push_back({false, (fs::path(Prog.ProgrammVerzeichnis) / "QIRV.Q07").string(), 1});
    W().RufeAuf("mnuData_OpenBank(0)");
    ASSERT_TRUE(frmQStoffWahl::Instance().Visible());
    QTest::mouseClick(frmQStoffWahl::Instance().ESC, Qt::LeftButton);
    QCoreApplication::processEvents();
    ASSERT_EQ(Bank.StoffIndex, 0);

    auto& j = EthanGeschaetzt();
    svc.msg.shown.clear();
    QTest::mouseClick(j.cmdApply, Qt::LeftButton);
    ASSERT_EQ(svc.msg.shown.size(), 1u) << "the click is refused with a word";
    EXPECT_EQ(svc.msg.shown[0].text, "Kein Stoff gewählt.\nErst Stoff wählen oder Projekt laden;\n"
                                     "erst danach können Schätzwerte übernommen werden.");
    EXPECT_EQ(svc.msg.shown[0].title, "Ausführung nicht möglich");
    EXPECT_EQ(AktStoff.dHBildung, dH);
    EXPECT_EQ(AktStoff.dGBildung, dG);
    EXPECT_FALSE(StoffAenderung.Ungeschrieben);

    // The cp polynomial is refused the same way.
    W().RufeAuf("mnuData_JOBACK_cpIdG");
    auto& c = frmJOBACK::Instance();
    ui::SetText(c.txtInkr[0], QStringLiteral("2"));
    QTest::mouseClick(c.cmdCalccp, Qt::LeftButton);
    svc.msg.shown.clear();
    const KorrBlock<5> cp = AktStoff.cpIdGPoly;
    QTest::mouseClick(c.cmdApply, Qt::LeftButton);
    ASSERT_EQ(svc.msg.shown.size(), 1u);
    EXPECT_EQ(svc.msg.shown[0].title, "Ausführung nicht möglich");
    EXPECT_EQ(AktStoff.cpIdGPoly.K, cp.K);
    EXPECT_FALSE(StoffAenderung.Ungeschrieben);

    // The next choice asks for no private database.
    svc.msg.shown.clear();
    WaehleStoff("Propan");
    EXPECT_EQ(AktStoff.StoffName, "Propan");
    EXPECT_TRUE(svc.msg.shown.empty()) << svc.msg.shown.front().text;
}

// Refused for want of a substance, the estimate goes where the message sends
// the user: each way to a substance keeps the estimator with its result, and
// the click then writes into the substance chosen.
TEST_F(JobackStoff, AnEstimateMadeWithoutASubstanceGoesIntoTheOneChosenNext) {
    fs::copy_file(test::BeispielprojektImProgrammverzeichnis(), AblagePfad(LetzteSitzungDatei),
                  fs::copy_options::overwrite_existing);
    const std::string bank = (fs::path(Prog.ProgrammVerzeichnis) / "QIRV.Q07").string();
    for (const auto& weg : Tueren) {
        SCOPED_TRACE(weg.name);
        // A database read and its choice left: no substance is current.
        svc.fileDialog.answers.push_back({false, bank, 1});
        W().RufeAuf("mnuData_OpenBank(0)");
        QTest::mouseClick(frmQStoffWahl::Instance().ESC, Qt::LeftButton);
        QCoreApplication::processEvents();
        ASSERT_EQ(Bank.StoffIndex, 0);
        auto& j = EthanGeschaetzt();
        svc.msg.shown.clear();
        QTest::mouseClick(j.cmdApply, Qt::LeftButton);
        ASSERT_EQ(svc.msg.shown.size(), 1u);
        ASSERT_EQ(svc.msg.shown[0].text, joback::KeinStoffText);

        weg.gehen(*this);
        ASSERT_EQ(AktStoff.StoffName, weg.stoff);
        ASSERT_TRUE(frmJOBACK::Loaded()) << "the estimate is gone";
        EXPECT_EQ(frmJOBACK::Instance().txtResultH->text().toStdString(), "-84610");
        svc.msg.shown.clear();
        QTest::mouseClick(frmJOBACK::Instance().cmdApply, Qt::LeftButton);
        EXPECT_TRUE(svc.msg.shown.empty()) << svc.msg.shown.front().text;
        EXPECT_EQ(AktStoff.dHBildung, -84610.0f);
        EXPECT_EQ(AktStoff.dGBildung, -34040.0f);
        EXPECT_TRUE(StoffAenderung.Ungeschrieben);

        // Now it belongs to that substance: the next one closes it.
        StoffAenderung = {};
        WaehleStoff("Ethan");
        EXPECT_FALSE(frmJOBACK::Loaded());
        platform::UnloadForm(fensternamen::frmJOBACK);
    }
}

// The user's example: water current, its CAS-RN corrected in the editor and
// taken over, not written; a database opened ("Jetzt schreiben?" Nein), in
// which water's corrected CAS-RN has no entry, and propane chosen. The
// estimator opened for water goes with it: a door from water, though the
// database load left no substance current.
TEST_F(JobackStoff, AnEstimateForASubstanceWhoseCASRNTheNewDatabaseLacksCloses) {
    WaehleStoff("Wasser");
    EthanGeschaetzt();
    W().RufeAuf("mnuData_EditDatenbank");
    auto& e = frmQBankEdit::Instance();
    e.DD[dd::CAS]->setFocus();
    e.DD[dd::CAS]->selectAll();
    QTest::keyClick(e.DD[dd::CAS], Qt::Key_Backspace);
    QTest::keyClicks(e.DD[dd::CAS], "7732-18-6");
    QTest::mouseClick(e.OK, Qt::LeftButton);
    frmQBankEdit::UnloadDefault();
    QCoreApplication::processEvents();
    ASSERT_EQ(AktStoff.CASNr.rfind("7732-18-6", 0), 0u) << AktStoff.CASNr;
    ASSERT_TRUE(StoffAenderung.Ungeschrieben);
    ASSERT_TRUE(frmJOBACK::Loaded());

    svc.msg.shown.clear();
    svc.msg.answers.push_back(vbNo);  // "Jetzt schreiben?"
    svc.fileDialog.answers.push_back({false, (fs::path(Prog.ProgrammVerzeichnis) / "QIRV.Q07").string(), 1});
    W().RufeAuf("mnuData_OpenBank(0)");
    ASSERT_FALSE(svc.msg.shown.empty());
    EXPECT_EQ(svc.msg.shown[0].text, StoffAenderungFrage);
    test::StoffTippen("Propan");
    QCoreApplication::processEvents();
    ASSERT_EQ(AktStoff.StoffName, "Propan");
    EXPECT_FALSE(frmJOBACK::Loaded()) << "the estimator opened for water";
    // Where it were still there, the user's click.
    if (frmJOBACK::Loaded()) QTest::mouseClick(frmJOBACK::Instance().cmdApply, Qt::LeftButton);
    EXPECT_EQ(AktStoff.dHBildung, -104680.0f);
    EXPECT_EQ(AktStoff.dGBildung, -24390.0f);
}

}  // namespace
}  // namespace qirv
