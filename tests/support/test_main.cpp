#include <gtest/gtest.h>

#include "support/test_env.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    qirv::test::InstallFreshStateListener();
    return RUN_ALL_TESTS();
}
