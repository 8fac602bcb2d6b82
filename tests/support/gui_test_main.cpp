#include <gtest/gtest.h>

#include <QApplication>
#include <QByteArray>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "support/test_env.h"

namespace {

// The window tests run offscreen on a desktop of 1600 x 1000 pixels, the size
// the windows' start places are made for, or of the size QIRV_BILDSCHIRM names
// ("1280x800"). Another platform (a real desktop) keeps its own screens.
// Returns the screen description to remove once the application has read it.
std::filesystem::path Bildschirm() {
    const QByteArray plattform = qgetenv("QT_QPA_PLATFORM");
    if (!plattform.isEmpty() && plattform != "offscreen") return {};
    int breite = 1600, hoehe = 1000;
    const QByteArray groesse = qgetenv("QIRV_BILDSCHIRM");
    if (!groesse.isEmpty()) {
        const QList<QByteArray> teile = groesse.split('x');
        bool b = false, h = false;
        if (teile.size() == 2) {
            breite = teile[0].toInt(&b);
            hoehe = teile[1].toInt(&h);
        }
        if (!b || !h || breite <= 0 || hoehe <= 0) {
            std::fprintf(stderr, "QIRV_BILDSCHIRM: width x height expected, not %s\n", groesse.constData());
            std::exit(2);
        }
    }
    const std::filesystem::path datei =
        std::filesystem::temp_directory_path() / ("qirv_bildschirm_" + std::to_string(getpid()) + ".json");
    std::ofstream(datei) << R"({"screens": [{"name": "Bildschirm", "x": 0, "y": 0, "width": )" << breite
                         << R"(, "height": )" << hoehe << R"(, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})";
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + QByteArray::fromStdString(datei.string()));
    return datei;
}

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    const std::filesystem::path bildschirm = Bildschirm();
    QApplication app(argc, argv);
    if (!bildschirm.empty()) std::filesystem::remove(bildschirm);
    qirv::test::InstallFreshStateListener();
    return RUN_ALL_TESTS();
}
