// The substance data editor in the running program: water from the sample
// database, its correlations drawn from the editor's curve buttons into the
// 2D window through the main window's database procedures, and an edit taken
// over that the model window confirms.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>
#include <filesystem>

#include "app/ui/mdiqirv.h"
#include "calcsetup/modellwahl.h"
#include "calcsetup/ui/frmqmodell.h"
#include "core/state.h"
#include "dbeditor/ui/frmqbankedit.h"
#include "diagram2d/graph2d.h"
#include "diagram2d/ui/frmqgraph2d.h"
#include "platform/forms.h"
#include "platform/mainwindow.h"
#include "platform/scripted.h"
#include "session/kurvendienste.h"
#include "session/programm.h"
#include "mitbeispielbank.h"

namespace qirv {
namespace {

namespace fs = std::filesystem;

class StoffEditorDurchlauf : public test::MitBeispielbank {
protected:
    void SetUp() override {
        test::MitBeispielbank::SetUp();
        ASSERT_NO_FATAL_FAILURE(WasserGewaehlt());
        auto& w = mdiQIRV::Instance();
        ASSERT_EQ(AktStoff.StoffName, "Wasser");
        w.RufeAuf("mnuData_EditDatenbank");
        ASSERT_TRUE(frmQBankEdit::Loaded());
    }
};

TEST_F(StoffEditorDurchlauf, CurveButtonsDrawIntoThe2DWindow) {
    auto& e = frmQBankEdit::Instance();
    ui::Press(e.cmdDrawRhoL);
    QCoreApplication::processEvents();
    ASSERT_TRUE(frmQGraph2D::Loaded());
    EXPECT_EQ(Diagramm2D.DiagrammTyp, 300);
    EXPECT_EQ(Diagramm2D.DiagrammCode, "rT");
    EXPECT_EQ(Diagramm2D.KurvenArt, 7);
    EXPECT_EQ(Graph2D.AnzahlKurven, 1) << "the liquid density of water drawn";
    EXPECT_TRUE(svc.msg.shown.empty()) << svc.msg.shown[0].text;

    // A vapour-pressure curve does not go into a rho-T diagram.
    Modell.pLVTyp = 4;
    ui::Press(e.cmdDrawpLV);
    ASSERT_EQ(svc.msg.shown.size(), 1u);
    EXPECT_EQ(svc.msg.shown[0].text,
              "Einfügen dieser Kurve ist nur in ein p-T-Diagramm möglich.\n\nLöschen Sie das vorhandene 2D-Diagramm.");
    EXPECT_EQ(Diagramm2D.DiagrammTyp, 300);

    // The heat of vaporisation starts a diagram of its own.
    ui::Press(e.cmdDrawHLV);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(frmQGraph2D::Loaded());
    EXPECT_EQ(Diagramm2D.DiagrammTyp, 305);
    EXPECT_EQ(Diagramm2D.DiagrammCode, "hT");
    EXPECT_EQ(svc.msg.shown.size(), 1u);
}

TEST_F(StoffEditorDurchlauf, AnEditTakenOverReachesTheCalculationsAfterTheModelWindow) {
    auto& e = frmQBankEdit::Instance();
    ui::SetText(e.DD[0], "18.5");
    ui::Press(e.OK);
    QCoreApplication::processEvents();
    EXPECT_EQ(AktStoff.Molmasse, 18.5f);
    ASSERT_TRUE(frmQBankEdit::Loaded());
    EXPECT_EQ(frmQBankEdit::Instance().DD[0]->text().toStdString(), " 18.5");
    // The model window confirmed the models again: the calculations are open.
    ASSERT_TRUE(frmQModell::Loaded());
    EXPECT_TRUE(platform::MainWindow().Enabled("mnuCalcMain"));
    EXPECT_TRUE(platform::MainWindow().Enabled("mnu2D"));
}

// An acentric factor taken over empty: the warning says the calculations go
// on with OMEGA = 0, and they do, with the equation of state and the concept
// chosen; putting the factor back changes nothing of the models.
TEST_F(StoffEditorDurchlauf, AnEmptiedAcentricFactorKeepsTheModelsTheWarningSpeaksOf) {
    ASSERT_TRUE(frmQModell::Loaded());
    const int eos = Modell.EOSTyp;
    ASSERT_TRUE(eos >= 5 && eos <= 8) << eos << ": an equation of state that needs the acentric factor";
    ASSERT_FALSE(Modell.NurVPhase);
    const bool global = Modell.GlobalKonzept;
    const QString omega = frmQBankEdit::Instance().DD[7]->text();

    ui::SetText(frmQBankEdit::Instance().DD[7], "");
    ui::Press(frmQBankEdit::Instance().OK);
    QCoreApplication::processEvents();
    EXPECT_EQ(AktStoff.Omega, 0);
    int warnungen = 0;
    for (const auto& m : svc.msg.shown) warnungen += m.text.find("Es wird mit OMEGA = 0 gerechnet.") != std::string::npos;
    EXPECT_EQ(warnungen, 1) << "once, though the refreshed lists apply the models several times";
    EXPECT_EQ(Modell.EOSTyp, eos);
    EXPECT_FALSE(Modell.NurVPhase);
    EXPECT_EQ(Modell.GlobalKonzept, global);
    EXPECT_EQ(frmQModell::Instance().EOSKombi->currentText().toStdString(), EOSListenText(eos));
    const fs::path ordner = fs::path(QIRV_PROGRAM_DIR).parent_path() / "bildschirmfotos";
    fs::create_directories(ordner);
    frmQModell::Instance().Show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(frmQModell::Instance().grab().save(QString::fromStdString((ordner / "modell_ohne_omega.png").string())));

    ASSERT_TRUE(frmQBankEdit::Loaded());
    ui::SetText(frmQBankEdit::Instance().DD[7], omega);
    ui::Press(frmQBankEdit::Instance().OK);
    QCoreApplication::processEvents();
    EXPECT_NE(AktStoff.Omega, 0);
    EXPECT_EQ(Modell.EOSTyp, eos);
    EXPECT_EQ(Modell.GlobalKonzept, global);
}

}  // namespace
}  // namespace qirv
