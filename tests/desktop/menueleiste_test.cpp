// The desktop tests' clicks on a menu bar: a click that leaves its menu closed
// fails the test, naming what became of the menu, and is not clicked again;
// only a menu that Qt closed as it took the application for inactive is, and
// a run with more than two such clicks fails.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QEvent>
#include <QMenu>
#include <QMenuBar>
#include <QObject>
#include <cstddef>
#include <string>
#include <vector>

#include "desktop.h"
#include "hauptfenster.h"

namespace qirv {
namespace {

using Menueleiste = desktop::MitAktivemHauptfenster;

// A menu bar that drops every press, as a program fault that eats the user's click would.
class PresseWeg : public QObject {
public:
    explicit PresseWeg(QObject* leiste) : leiste_(leiste) { leiste_->installEventFilter(this); }
    ~PresseWeg() override { leiste_->removeEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* e) override { return e->type() == QEvent::MouseButtonPress; }

private:
    QObject* leiste_;
};

TEST_F(Menueleiste, AClickThatOpensNoMenuFailsAndIsNotRepeated) {
    QAction* daten = W().Menu("mnuData");
    QMenuBar* leiste = W().findChild<QMenuBar*>();
    ASSERT_TRUE(daten && daten->menu() && leiste);
    const desktop::Wiederholungen vorher = desktop::WiederholungenZahlen();
    const PresseWeg weg(leiste);
    bool offen = true;
    // The menu never opens: a short bound will do. Its wait runs out on
    // purpose, on a record of its own.
    const desktop::EigeneWartezeiten eigene;
    EXPECT_NONFATAL_FAILURE(offen = desktop::MenueOeffnen(&W(), daten, 500), "left its menu closed: it never opened");
    EXPECT_FALSE(offen);
    EXPECT_EQ(desktop::WiederholungenZahlen().menueKlicks, vorher.menueKlicks + 1) << "clicked again";
}

// The judgement at the end of a run: up to the limit the clicks given again
// pass; one more fails the run, naming how many and each of them.
TEST(MenueWiederholungen, MoreThanTwoClicksGivenAgainFailTheRunNamingEach) {
    ASSERT_EQ(desktop::MenueWiederholungenGrenze, 2);
    const std::vector<std::string> klicks = {
        "Fokus.EnterInTheGlobalOrPartialChoiceGoesOn: click 1 on \"Berechnung...\" at 256,34",
        "Platzmangel.TheOptions: click 1 on \"Daten...\" at 44,34",
        "Platzmangel.TheOptions: click 2 on \"Daten...\" at 44,34"};
    for (size_t n = 0; n <= klicks.size(); ++n) {
        SCOPED_TRACE(std::to_string(n) + " clicked again");
        const desktop::Wiederholungen w{31, {klicks.begin(), klicks.begin() + static_cast<std::ptrdiff_t>(n)}};
        const std::string urteil = desktop::ZuVieleWiederholungen(w);
        if (n <= 2) {
            EXPECT_EQ(urteil, "");
            continue;
        }
        EXPECT_NE(urteil.find("3 of 31 clicks on a menu bar had to be given again, more than 2"), std::string::npos)
            << urteil;
        for (const std::string& k : klicks)
            EXPECT_NE(urteil.find(k), std::string::npos) << k << " not named in: " << urteil;
    }
}

}  // namespace
}  // namespace qirv
