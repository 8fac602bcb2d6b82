// End to end: points from a data file handed over as the T-p-rho editor does,
// an Antoine fit, its graph in the real 2D window, the take-over into the
// substance's Antoine block and the vapour pressure it then gives.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPixmap>
#include <cmath>
#include <filesystem>

#include "core/dampfdruck.h"
#include "core/state.h"
#include "data/baq.h"
#include "diagram2d/graph2d.h"
#include "diagram2d/nachbarn2d.h"
#include "diagram2d/ui/frmqgraph2d.h"
#include "fitting/ui/frmqfitting.h"
#include "platform/scripted.h"
#include "session/fensterpos.h"
#include "session/kurvendienste.h"
#include "session/programm.h"
#include "support/antoinefit.h"
#include "support/test_env.h"
#include "data/fixture.h"

namespace qirv {
namespace {

// The steps build on shared state: the fit fills Fit, the take-over copies it into AktStoff, and
// the last check evaluates from there, so their order matters.
TEST(FittingEnde, AntoineFromADataFileIntoTheSubstanceData) {
    test::TempDir dir;
    platform::ScriptedServices svc;
    test::LadeTestbank(dir / "t.Q07", test::Testbank());
    Bank.StoffIndex = 2;
    FensterPos.PosGraph2DDaten = {0, 0, 13500, 9000};
    frmQGraph2D::Anschliessen();
    frmQFitting::Anschliessen();
    // A fatal assertion inside the helper ends only the helper; the wrapper ends the test too,
    // before anything reads a fit that was never made.
    ASSERT_NO_FATAL_FAILURE(test::AntoineGefittet((dir / "antoine.BAQ").string()));
    frmQFitting& f = frmQFitting::Instance();
    // Each tolerance is one millionth of its coefficient, such as 1200e-6 for 1200.
    EXPECT_NEAR(Fit.FitPar[1], 6, 6e-6);
    EXPECT_NEAR(Fit.FitPar[2], 1200, 1200e-6);
    EXPECT_NEAR(Fit.FitPar[3], 230, 230e-6);
    EXPECT_EQ(f.fraFQS->title().toStdString(), "Qualität des Fitting (N = 11, NPar = 3)");

    ui::Press(f.cmdGraphFunction);
    ASSERT_TRUE(frmQGraph2D::Loaded());
    EXPECT_EQ(Graph2D.AnzahlKurven, 1);
    EXPECT_EQ(Graph2D.AnzahlPunktsaetze, 1);
    EXPECT_TRUE(Graph2D.FitGraph);
    // Pending layout and paint events are handled first, so that the picture shows the finished
    // graph.
    QCoreApplication::processEvents();
    namespace fs = std::filesystem;
    const fs::path ordner = fs::path(QIRV_PROGRAM_DIR).parent_path() / "bildschirmfotos";
    fs::create_directories(ordner);
    frmQGraph2D& g = frmQGraph2D::Instance();
    QCoreApplication::processEvents();
    EXPECT_TRUE(g.grab().save(QString::fromStdString((ordner / "fitting_funktion.png").string())));

    ui::Press(f.cmdApply);
    // The fitted value is narrowed to float before the comparison, which then allows only a few
    // units in the last place.
    EXPECT_FLOAT_EQ(AktStoff.ParALP.K[1], static_cast<float>(Fit.FitPar[1]));
    EXPECT_NEAR(AktStoff.ParALP.K[2], 1200, 0.01);
    EXPECT_NEAR(AktStoff.ParALP.K[3], 230, 0.001);
    EXPECT_EQ(AktStoff.ParALP.Tmin, 250);
    EXPECT_EQ(AktStoff.ParALP.Tmax, 350);
    int fehler = 0;
    // By hand: 343.5794 - 273.15 + 230 = 300.4294, 6 - 1200 / 300.4294 = 2.005717, and 10^2.005717
    // = 101.325 kPa.
    EXPECT_NEAR(pLV_Gleichung(343.5794, 1, false, fehler), 101.325, 1e-3);
    EXPECT_EQ(fehler, 0);
    // From here on the references f and g must not be used.
    frmQFitting::UnloadDefault();
    frmQGraph2D::UnloadDefault();
}

}  // namespace
}  // namespace qirv
