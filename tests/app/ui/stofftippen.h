#pragma once
// A substance chosen in the visible choice window as a user does: typed and
// confirmed, or its list entry clicked.
#include <gtest/gtest.h>

#include <QTest>

#include "data/ui/frmqstoffwahl.h"

namespace qirv::test {

// Types the name and confirms it with Enter twice (the model window then
// applies its models).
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

// Clicks the list entry of `stoff`: a highlight, no choice yet.
inline void KlickeStoff(frmQStoffWahl& wahl, const char* stoff) {
    const auto treffer = wahl.StoffListe->findItems(QString::fromUtf8(stoff), Qt::MatchContains);
    ASSERT_EQ(treffer.size(), 1) << stoff;
    wahl.StoffListe->scrollToItem(treffer[0]);
    QTest::mouseClick(wahl.StoffListe->viewport(), Qt::LeftButton, {},
                      wahl.StoffListe->visualItemRect(treffer[0]).center());
    ASSERT_EQ(wahl.StoffListe->currentItem(), treffer[0]) << stoff;
}

}  // namespace qirv::test
