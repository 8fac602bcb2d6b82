// The desktop tests' clicks on a menu bar: a click that leaves its menu closed
// fails the test, naming what became of the menu, and is not clicked again;
// only a menu that Qt closed as it took the application for inactive is, and
// a run with more than two such clicks fails. The clicks on the items of the
// menus opened: each given once its menu highlights it, a failed one named
// with what the menu showed, no menu left open.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QMenu>
#include <QMenuBar>
#include <QObject>
#include <QTimer>
#include <algorithm>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "desktop.h"
#include "hauptfenster.h"

namespace qirv {
namespace {

using Menueleiste = desktop::MitAktivemHauptfenster;

// An object that drops the events of the kinds given, as a program fault
// that eats the user's click would: a menu bar every press; a menu every
// release, or every press and the timer that opens an item's menu under a
// resting pointer.
class Schluckt : public QObject {
public:
    Schluckt(QObject* ziel, std::initializer_list<QEvent::Type> arten) : ziel_(ziel), arten_(arten) {
        ziel_->installEventFilter(this);
    }
    ~Schluckt() override { ziel_->removeEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        return std::find(arten_.begin(), arten_.end(), e->type()) != arten_.end();
    }

private:
    QObject* ziel_;
    std::vector<QEvent::Type> arten_;
};

TEST_F(Menueleiste, AClickThatOpensNoMenuFailsAndIsNotRepeated) {
    QAction* daten = W().Menu("mnuData");
    QMenuBar* leiste = W().findChild<QMenuBar*>();
    ASSERT_TRUE(daten && daten->menu() && leiste);
    const desktop::Wiederholungen vorher = desktop::WiederholungenZahlen();
    const Schluckt weg(leiste, {QEvent::MouseButtonPress});
    bool offen = true;
    // The menu never opens: a short bound will do. Its wait runs out on
    // purpose, on a record of its own.
    const desktop::EigeneWartezeiten eigene;
    EXPECT_NONFATAL_FAILURE(offen = desktop::MenueOeffnen(&W(), daten, 500), "left its menu closed: it never opened");
    EXPECT_FALSE(offen);
    EXPECT_EQ(desktop::WiederholungenZahlen().menueKlicks, vorher.menueKlicks + 1) << "clicked again";
}

// The failures `schritt` reports, one a line.
std::string Fehlschlaege(const std::function<void()>& schritt) {
    ::testing::TestPartResultArray fehler;
    {
        const ::testing::ScopedFakeTestPartResultReporter abfangen(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &fehler);
        schritt();
    }
    std::string text;
    for (int i = 0; i < fehler.size(); ++i) text += std::string(fehler.GetTestPartResult(i).message()) + "\n";
    return text;
}

// The clicks on the items of an open menu. Each is given once the menu shows
// the item highlighted; one whose menu stays closed fails naming what the menu
// showed, and leaves no menu open. The waits run out on purpose, on a record of
// their own, with a short bound.
TEST_F(Menueleiste, AClickOnAnItemNamesWhatTheMenuShowedWhereItsMenuStaysClosed) {
    QAction* zweiD = W().Menu("mnu2D");
    QAction* schnitte = W().Menu("mnuGraf(1)");
    ASSERT_TRUE(zweiD && zweiD->menu() && schnitte && schnitte->menu());
    const Schluckt nichts(zweiD->menu(), {QEvent::MouseButtonPress, QEvent::Timer});
    const desktop::EigeneWartezeiten eigene;
    bool geklickt = true;
    const std::string fehler = Fehlschlaege(
        [&] { geklickt = desktop::MenuePfad(&W(), {zweiD, schnitte, W().Menu("mnuGraf_sub_cut(1)")}, 500); });
    EXPECT_FALSE(geklickt);
    for (const char* teil : {"in vain for: the menu of \"Variable T, p, v:  Schnitte isotherm, isobar, isochor\" open",
                             "; the menu \"2D-Diagramme...\" open, \"Variable T, p, v:  Schnitte isotherm, isobar, "
                             "isochor\" highlighted; open: the menu \"2D-Diagramme...\"\n"})
        EXPECT_NE(fehler.find(teil), std::string::npos) << "not in: " << fehler;
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "a menu left open";
}

TEST_F(Menueleiste, AClickOnTheLastItemThatLeavesItsMenuOpenFailsAndClosesIt) {
    QAction* daten = W().Menu("mnuData");
    ASSERT_TRUE(daten && daten->menu());
    const Schluckt weg(daten->menu(), {QEvent::MouseButtonRelease});
    const desktop::EigeneWartezeiten eigene;
    bool geklickt = true;
    const std::string fehler =
        Fehlschlaege([&] { geklickt = desktop::MenuePfad(&W(), {daten, W().Menu("mnuData_Fitting")}, 500); });
    EXPECT_FALSE(geklickt);
    EXPECT_NE(fehler.find(" in vain for: the menu of \"  Daten...\" closed"), std::string::npos) << "not in: " << fehler;
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "a menu left open";
}

// The user turns to another program as the item is clicked: Qt closes the
// menus as it takes the application for inactive, and the failure says so.
TEST_F(Menueleiste, AClickOnAnItemWhoseMenusQtClosedAsTheApplicationWentInactiveSaysSo) {
    QAction* zweiD = W().Menu("mnu2D");
    ASSERT_TRUE(zweiD && zweiD->menu());
    desktop::AnderesProgramm anderes;
    const Schluckt nichts(zweiD->menu(), {QEvent::MouseButtonPress, QEvent::Timer});
    // On the item's press, which the menu drops.
    class Abwenden : public QObject {
    public:
        Abwenden(QObject* menue, desktop::AnderesProgramm& anderes) : menue_(menue), anderes_(anderes) {
            menue_->installEventFilter(this);
        }
        ~Abwenden() override { menue_->removeEventFilter(this); }
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::MouseButtonPress)
                QTimer::singleShot(0, [this] { EXPECT_TRUE(anderes_.Aktiviere()); });
            return false;
        }

    private:
        QObject* menue_;
        desktop::AnderesProgramm& anderes_;
    } abwenden(zweiD->menu(), anderes);
    const desktop::EigeneWartezeiten eigene;
    const std::string fehler = Fehlschlaege(
        [&] { desktop::MenuePfad(&W(), {zweiD, W().Menu("mnuGraf(1)"), W().Menu("mnuGraf_sub_cut(1)")}, 500); });
    EXPECT_NE(fehler.find("; the menu \"2D-Diagramme...\" closed, no item highlighted; open: nothing; Qt closed the "
                          "menus as it took the application for inactive\n"),
              std::string::npos)
        << "not in: " << fehler;
}

TEST_F(Menueleiste, AClickOnAnItemTheMenuCannotHighlightIsNotGiven) {
    W().SetEnabled("mnuData_BatchEdit", false);
    QAction* punkt = W().Menu("mnuData_BatchEdit");
    ASSERT_TRUE(punkt && !punkt->isEnabled());
    const desktop::EigeneWartezeiten eigene;
    bool geklickt = true;
    const std::string fehler =
        Fehlschlaege([&] { geklickt = desktop::MenuePfad(&W(), {W().Menu("mnuData"), punkt}, 500); });
    EXPECT_FALSE(geklickt);
    const std::string name = "\"Editor für exper. Daten T-p-rho-delta(LV)h       (Sichten | Editieren)\"";
    for (const std::string& teil : {"the click on " + name + " never reached its menu: waited ",
                                    " in vain for: the menu \"  Daten...\" to highlight " + name,
                                    std::string("; the menu is \"  Daten...\" open, no item highlighted; the item is disabled\n")})
        EXPECT_NE(fehler.find(teil), std::string::npos) << "not in: " << fehler;
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "a menu left open";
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
