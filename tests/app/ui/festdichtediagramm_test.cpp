// The 2D menu's solid density of water given as one value without a range
// (917 kg/m^3 at 273.15 K, slope 0): the diagram spans 10 K about that
// temperature and shows the flat line; pictures
// build/bildschirmfotos/festdichte_konstant.png and festdichte_konstant_1280x800.png.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMdiArea>
#include <QPixmap>
#include <filesystem>

#include "app/ui/mdiqirv.h"
#include "core/state.h"
#include "diagram2d/graph2d.h"
#include "diagram2d/ui/frmqgraph2d.h"
#include "mitbeispielbank.h"

namespace qirv {
namespace {

// Drives the 2D menu as a user would for a substance whose solid density is one value, then checks
// the plotted series, the axis limits and that no message box appeared, and finally saves the
// window at two sizes.
class FestdichteDiagramm : public test::MitBeispielbank {};

TEST_F(FestdichteDiagramm, AConstantSolidDensityIsDrawnAboutItsReferenceTemperature) {
    WasserGewaehlt();
    ASSERT_EQ(AktStoff.StoffName, "Wasser");
    AktStoff.rhoSGl = {{0, 917, 0, 273.15f}, 0, 0, 0};
    auto& w = mdiQIRV::Instance();
    // Emitted outer menu first, so whatever is connected to aboutToShow has run before the item's
    // enabled state is read.
    for (const char* m : {"mnu2D", "mnuGraf(19)"}) emit w.Untermenue(m)->aboutToShow();
    QAction* a = w.Menu("mnuGraf_sub_database(3)");
    ASSERT_TRUE(a->isEnabled());
    a->trigger();
    QCoreApplication::processEvents();
    ASSERT_TRUE(frmQGraph2D::Loaded());
    auto& g = frmQGraph2D::Instance();
    ASSERT_EQ(Graph2D.AnzahlKurven, 1);
    const chart2d::Reihe& r = g.Chart().Reihe(1, 1);
    // Points count from 1; this bound also keeps the loop below from passing over an empty series.
    ASSERT_GT(r.Punktzahl(), 400);
    EXPECT_NEAR(r.X(1), 262.15, 1e-3);
    // Over 400 points across 22 K (273.15 - 11 to 273.15 + 11) lie under 0.055 K apart, hence the
    // looser tolerance than for the axis.
    EXPECT_NEAR(r.X(r.Punktzahl()), 284.15, 0.05);
    for (int i = 1; i <= r.Punktzahl(); ++i) ASSERT_EQ(r.Y(i), 917) << i;
    EXPECT_NEAR(g.Chart().Achse("X").Min, 262.15, 1e-3);
    EXPECT_NEAR(g.Chart().Achse("X").Max, 284.15, 1e-3);
    // The streamed shown[0] is evaluated only on failure, when the list has an entry.
    EXPECT_TRUE(svc.msg.shown.empty()) << svc.msg.shown[0].text;

    namespace fs = std::filesystem;
    const fs::path ordner = fs::path(QIRV_PROGRAM_DIR).parent_path() / "bildschirmfotos";
    fs::create_directories(ordner);
    w.MDIArea->setActiveSubWindow(g.SubWindow());
    for (const auto& [breite, hoehe, name] :
         {std::tuple{1600, 1000, "festdichte_konstant.png"}, std::tuple{1280, 800, "festdichte_konstant_1280x800.png"}}) {
        w.resize(breite, hoehe);
        // Lets the resize take effect before the grab.
        QCoreApplication::processEvents();
        ASSERT_TRUE(w.grab().save(QString::fromStdString((ordner / name).string())));
    }
}

}  // namespace
}  // namespace qirv
