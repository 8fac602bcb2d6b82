/*
 * Builds one fully dressed chart and saves it as two PNG files in the folder above the program
 * directory: first with shading and mesh, then from the same widget with contour lines and the
 * ceiling switched on. The assertions cover only that both files were written; how the pictures
 * look is left to the eye.
 */
#include "diagram3d/ui/chart3d.h"

#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <filesystem>

#include "../gitterfuellung.h"
#include "support/test_env.h"

namespace qirv {
namespace {

using namespace chart3d;

// A chart as the 3D window sets one up.
void WieImFenster(Chart3D& w) {
    auto& m = w.Modell();
    m.SetzeStapel(true);
    m.Diagrammflaeche().Rahmen = RahmenFlaeche;
    m.Kopf().Text = "Druck p(v, T) für Wasser";
    m.Kopf().Schrift = {"ARIAL", 11};
    m.Kopf().Oben = 25;
    // Chart texts break at a carriage return, not at a newline.
    m.Fuss().Text = "Zusatztext\rzweite Zeile";
    m.Fuss().Links = 20;
    for (const char* a : {"X", "Y", "Z"}) {
        m.Achse(a).Gitter = {true, true, true};
        m.Achse(a).Gitterfarbe = 0x808080;
    }
    m.Achse("X").Titel = "v / (m^3/kmol)";
    m.Achse("Y").Titel = "T / K";
    m.Achse("Z").Titel = "p / kPa";
    m.Blick().Dritter = -35;
    m.Oberflaeche() = {true, true, false, 1, 1};
    m.Erhebung() = {true, true, false, 0xFF0000, 0xC0C0C0};
    m.Konturen().Stufen = 26;
    // Van der Waals isotherms of water, held to 0..40000 kPa as the window does.
    m.LadeGitter(test::Flaeche(66, 51, 0.04, 0.5, 550, 800, [](double v, double T) {
        // The grid starts at v = 0.04, so v - 0.0305 stays positive. There, at T = 550, the
        // formula gives about 135000, which is cut to 40000.
        return std::clamp(8.31451 * T / (v - 0.0305) - 553.6 / (v * v), 0.0, 40000.0);
    }));
    const int b = m.NeueBeschriftung();
    m.Beschriftung(b).Text = "CrP";
    m.Beschriftung(b).Schrift = {"ARIAL", 9, true};
    // The place is in axis units and lies on the surface: the formula above gives about 22079 at
    // this v and T.
    m.Beschriftung(b).X = 0.0915;
    m.Beschriftung(b).Y = 647.1;
    m.Beschriftung(b).Z = 22064;
    m.SetzeStapel(false);
}

TEST(Chart3DBild, ATypicalChartLooksRight) {
    Chart3D w;
    w.resize(900, 620);
    WieImFenster(w);
    const auto ziel = std::filesystem::path(QIRV_PROGRAM_DIR).parent_path() / "chart3d.png";
    ASSERT_TRUE(w.Bild().save(QString::fromStdString(ziel.string())));
    w.Modell().Konturen().Linien = true;
    w.Modell().Decke() = {true, true};
    ASSERT_TRUE(w.Bild().save(QString::fromStdString((ziel.parent_path() / "chart3d_konturen.png").string())));
}

}  // namespace
}  // namespace qirv
