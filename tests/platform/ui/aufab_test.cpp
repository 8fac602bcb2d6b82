#include "platform/ui/aufab.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

#include <QHBoxLayout>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

namespace qirv::ui {
namespace {

// A label that shows no number is counted from the minimum: up is one above
// it, down stays on it; either way the label shows a number again and Change
// is emitted.
TEST(AufAb, AStepFromALabelWithoutANumberStartsAtTheMinimum) {
    struct Fall {
        const char* text;
        int richtung;
        const char* erwartet;
    } faelle[] = {
        {"abc", 1, "4"},
        {"", -1, "3"},
    };
    for (const Fall& f : faelle) {
        QWidget w;
        auto* zahl = new QLabel(f.text);
        auto* zaehler = new AufAb;
        auto* reihe = new QHBoxLayout(&w);
        reihe->addWidget(zahl);
        reihe->addWidget(zaehler);
        zaehler->SetzeBuddy(zahl);
        zaehler->SetzeBereich(3, 10);
        zaehler->setFixedSize(20, 40);
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w, test::Frist(5000)));
        QSignalSpy geaendert(zaehler, &AufAb::Change);
        QTest::mouseClick(f.richtung > 0 ? zaehler->Auf() : zaehler->Ab(), Qt::LeftButton);
        EXPECT_EQ(zahl->text().toStdString(), f.erwartet) << "'" << f.text << "'";
        EXPECT_EQ(geaendert.count(), 1) << "'" << f.text << "'";
    }
}

}  // namespace
}  // namespace qirv::ui
