// The desktop tests' clicks on a menu bar: a click that leaves its menu closed
// fails the test, naming what became of the menu, and is not clicked again;
// only a menu that Qt closed as it took the application for inactive is.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QEvent>
#include <QMenu>
#include <QMenuBar>
#include <QObject>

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
    EXPECT_NONFATAL_FAILURE(offen = desktop::MenueOeffnen(&W(), daten), "left its menu closed: it never opened");
    EXPECT_FALSE(offen);
    EXPECT_EQ(desktop::WiederholungenZahlen().menueKlicks, vorher.menueKlicks + 1) << "clicked again";
}

}  // namespace
}  // namespace qirv
