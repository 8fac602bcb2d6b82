#pragma once
// The real 2D diagram window beside an editor under test.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMdiSubWindow>
#include <QTest>

#include "diagram2d/ui/frmqgraph2d.h"
#include "support/test_env.h"

namespace qirv::test {

// The loaded 2D window once it is on screen.
inline frmQGraph2D& Diagrammfenster() {
    auto& g = frmQGraph2D::Instance();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(g.SubWindow(), test::Frist(5000)));
    QCoreApplication::processEvents();
    return g;
}

}  // namespace qirv::test
