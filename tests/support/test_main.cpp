#include <gtest/gtest.h>

#include <clocale>

#include "support/test_env.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // The locale of the environment, as the program runs under Qt.
    std::setlocale(LC_ALL, "");
    qirv::test::InstallFreshStateListener();
    return RUN_ALL_TESTS();
}
