#pragma once
// Types a substance into the visible choice window and confirms it with Enter
// twice, as a user does (the model window then applies its models).
#include <gtest/gtest.h>

#include <QTest>

#include "data/ui/frmqstoffwahl.h"

namespace qirv::test {

inline void StoffTippen(const char* name) {
    auto& wahl = frmQStoffWahl::Instance();
    ASSERT_TRUE(wahl.Visible());
    // Keys go to the combo box, the widget a user types into.
    QWidget* feld = wahl.NameCombo;
    wahl.NameCombo->clearEditText();
    QTest::keyClicks(feld, name);
    QTest::keyClick(feld, Qt::Key_Return);
    QTest::keyClick(feld, Qt::Key_Return);
}

}  // namespace qirv::test
