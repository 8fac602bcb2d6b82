#pragma once
// Text laid out in character columns on the screen: drawn in the family the
// printed lists take, and every character one column wide. What is checked is
// what the user sees (the advances), not what the font database says of it.
#include <gtest/gtest.h>

#include <QFont>
#include <QFontInfo>
#include <QFontMetricsF>

#include "platform/ui/schriften.h"

namespace qirv::test {

inline ::testing::AssertionResult InZeichenspalten(const QFont& schrift) {
    const QString familie = QFontInfo(schrift).family();
    if (familie != platform::FesteSchriftFamilie())
        return ::testing::AssertionFailure() << "drawn with " << familie.toStdString() << ", not with "
                                             << platform::FesteSchriftFamilie().toStdString();
    const QFontMetricsF fm(schrift);
    const double i = fm.horizontalAdvance(QLatin1Char('i'));
    const double w = fm.horizontalAdvance(QLatin1Char('W'));
    const double null = fm.horizontalAdvance(QLatin1Char('0'));
    if (i != w || w != null || !(null > 0))
        return ::testing::AssertionFailure() << "advances i " << i << ", W " << w << ", 0 " << null;
    return ::testing::AssertionSuccess();
}

}  // namespace qirv::test
