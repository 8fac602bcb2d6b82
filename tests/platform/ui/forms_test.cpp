#include "platform/ui/forms.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <string>
#include <vector>

#include "platform/forms.h"
#include "support/test_env.h"

namespace qirv::ui {
namespace {

// What the test windows did, in order.
std::vector<std::string> events;
platform::TwipsPos storedPos{1500, 3000};
bool refuseUnload = false;

template <class Self>
class TestForm : public DefaultForm<Self> {
protected:
    void Form_Load() override {
        events.push_back(std::string("load ") + Self::Name);
        this->SetPosition(storedPos);
    }
    void Form_QueryUnload(bool& cancel, UnloadMode mode) override {
        events.push_back(std::string("query ") + Self::Name + " " + std::to_string(static_cast<int>(mode)));
        cancel = refuseUnload;
        if (!cancel) storedPos = this->Position();
    }
    void Form_Unload(bool&) override { events.push_back(std::string("unload ") + Self::Name); }
};

class ChildWindow : public TestForm<ChildWindow> {
public:
    static constexpr const char* Name = "frmQModell";
    static constexpr FormKind Kind = FormKind::MdiChild;
};

class ModalWindow : public TestForm<ModalWindow> {
public:
    static constexpr const char* Name = "frmQOptions";
    static constexpr FormKind Kind = FormKind::Window;
    QPushButton* cmdOK = new QPushButton("OK", this);
    ModalWindow() {
        connect(cmdOK, &QPushButton::clicked, this, [this] { Unload(); });
    }
};

class ToolBox : public TestForm<ToolBox> {
public:
    static constexpr const char* Name = "frmTpVSInputBox";
    static constexpr FormKind Kind = FormKind::ToolWindow;
};

// A dialog whose controls stand where its code puts them: its design size set
// by the test, a button at its bottom right corner.
class FixedDialog : public TestForm<FixedDialog> {
public:
    static constexpr const char* Name = "frmIsoCalc";
    static constexpr FormKind Kind = FormKind::Window;
    QPushButton* cmdEnde = new QPushButton("Ende", this);
    FixedDialog() { Groessenfest(); }
    void Entwurf(QSize groesse) {
        Move(0, 0, Twips(groesse.width()) + RahmenBreite, Twips(groesse.height()) + RahmenHoehe);
        cmdEnde->setGeometry(groesse.width() - 100, groesse.height() - 30, 100, 30);
    }
};

// A window that later layers reach only by its name.
class NamedWindow : public TestForm<NamedWindow> {
public:
    static constexpr const char* Name = "frmQFitting";
    static constexpr FormKind Kind = FormKind::Window;
    QPushButton* cmdGo = new QPushButton("Go", this);
    int pressed = 0;
    NamedWindow() {
        cmdGo->setObjectName("cmdGo");
        connect(cmdGo, &QPushButton::clicked, this, [this] {
            events.push_back(std::string("press, visible ") + (Visible() ? "yes" : "no"));
        });
    }
};

class FormsTest : public ::testing::Test {
protected:
    void SetUp() override {
        events.clear();
        storedPos = {1500, 3000};
        refuseUnload = false;
    }
    void TearDown() override {
        refuseUnload = false;
        ChildWindow::UnloadDefault();
        ModalWindow::UnloadDefault();
        ToolBox::UnloadDefault();
        NamedWindow::UnloadDefault();
        FixedDialog::UnloadDefault();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

// `main` shown at `lage` as the main window, its MDI area filling it.
QMdiArea* AlsHauptfenster(QWidget& main, const QRect& lage) {
    auto* area = new QMdiArea(&main);
    main.setGeometry(lage);
    area->setGeometry(0, 0, lage.width(), lage.height());
    main.show();
    SetMainWindow(&main, area);
    return area;
}

// Whether `b` lies whole in the part of its window on the screen once the
// scroll areas it lies in brought it into view, as Tab or a scroll bar does.
bool Erreichbar(QWidget* b) {
    QCoreApplication::processEvents();
    for (QWidget* p = b->parentWidget(); p; p = p->parentWidget())
        if (auto* rolle = qobject_cast<QScrollArea*>(p)) rolle->ensureWidgetVisible(b, 1, 1);
    QRect r(b->mapToGlobal(QPoint(0, 0)), b->size());
    const QRect ganz = r;
    for (const QWidget* p = b->parentWidget(); p; p = p->isWindow() ? nullptr : p->parentWidget())
        r &= QRect(p->mapToGlobal(QPoint(0, 0)), p->size());
    return r == ganz;
}

TEST_F(FormsTest, TheDefaultInstanceLoadsOnFirstUseAndFreshAfterUnload) {
    EXPECT_FALSE(ChildWindow::Loaded());
    EXPECT_FALSE(platform::IsFormLoaded("frmQModell"));
    EXPECT_FALSE(ChildWindow::Loaded()) << "asking never loads";

    // Touching a property loads the window without showing it.
    const int left = ChildWindow::Instance().Left();
    EXPECT_EQ(left, 1500);
    EXPECT_TRUE(platform::IsFormLoaded("frmQModell"));
    EXPECT_FALSE(ChildWindow::Instance().Visible());
    ChildWindow* first = &ChildWindow::Instance();
    EXPECT_EQ(events, (std::vector<std::string>{"load frmQModell"}));

    first->Move(4500, 600);
    ASSERT_TRUE(platform::UnloadForm("frmQModell"));
    EXPECT_EQ(events, (std::vector<std::string>{"load frmQModell", "query frmQModell 1", "unload frmQModell"}));
    EXPECT_FALSE(ChildWindow::Loaded());
    EXPECT_EQ(storedPos.Left, 4500);
    EXPECT_EQ(storedPos.Top, 600);

    // The next use runs the load handler anew and restores the stored position.
    events.clear();
    EXPECT_EQ(ChildWindow::Instance().Top(), 600);
    EXPECT_EQ(events, (std::vector<std::string>{"load frmQModell"}));
}

TEST_F(FormsTest, TheCloseBoxUnloadsThroughTheHandlersAndACancelKeepsTheWindow) {
    auto& child = ChildWindow::Instance();
    child.Show();
    refuseUnload = true;
    child.SubWindow()->close();
    EXPECT_TRUE(ChildWindow::Loaded());
    EXPECT_TRUE(child.Visible());
    EXPECT_FALSE(platform::UnloadForm("frmQModell"));

    refuseUnload = false;
    events.clear();
    child.SubWindow()->close();
    EXPECT_FALSE(ChildWindow::Loaded());
    EXPECT_EQ(events, (std::vector<std::string>{"query frmQModell 0", "unload frmQModell"}));
}

TEST_F(FormsTest, PositionsBeyondSixteenBitsSurviveUnloadAndLoad) {
    auto& tool = ToolBox::Instance();
    tool.Move(52110, 45000);
    ToolBox::UnloadDefault();
    EXPECT_EQ(storedPos.Left, 52110);
    EXPECT_EQ(storedPos.Top, 45000);
    EXPECT_EQ(ToolBox::Instance().Left(), 52110);
    // A value set reads back exactly while the window stays on its pixel;
    // a window moved on screen reports its pixel position in twips.
    ToolBox::Instance().SetLeft(52100);
    EXPECT_EQ(ToolBox::Instance().Left(), 52100);
    ToolBox::Instance().move(100, 7);
    EXPECT_EQ(ToolBox::Instance().Left(), 1500);
    EXPECT_EQ(ToolBox::Instance().Top(), 105);
}

TEST_F(FormsTest, GeometryIsTheOuterWindowInTwips) {
    auto& win = ModalWindow::Instance();
    win.Move(300, 450, 5500, 5600);
    EXPECT_EQ(win.Width(), 5500);
    EXPECT_EQ(win.Height(), 5600);
    EXPECT_EQ(win.width(), Px(5500 - RahmenBreite));
    EXPECT_EQ(win.height(), Px(5600 - RahmenHoehe));

    auto& child = ChildWindow::Instance();
    child.Move(0, 0, 0, 0);
    EXPECT_EQ(child.Width(), 0);
    EXPECT_EQ(child.Height(), 0);
}

// A window manager keeps a window in front of the one it is transient for
// only when its type says so (X11 writes WM_TRANSIENT_FOR for these types, not
// for a plain window).
bool BleibtVorDemHauptfenster(const QWidget& w, const QWidget& main) {
    const Qt::WindowType typ = w.windowType();
    return w.windowHandle() && w.windowHandle()->transientParent() == main.windowHandle() &&
           (typ == Qt::Dialog || typ == Qt::Tool);
}

TEST_F(FormsTest, KindsDecideWhereAWindowLives) {
    QWidget main;
    auto* area = new QMdiArea(&main);
    main.setGeometry(100, 100, 900, 600);
    main.show();
    SetMainWindow(&main, area);
    auto& child = ChildWindow::Instance();
    ASSERT_NE(child.SubWindow(), nullptr);
    EXPECT_EQ(child.SubWindow()->mdiArea(), area);

    // Free windows and tool windows belong to the main window and stay in
    // front of it; tool windows stay on top of all windows.
    auto& tool = ToolBox::Instance();
    EXPECT_EQ(tool.SubWindow(), nullptr);
    EXPECT_EQ(tool.parentWidget(), &main);
    EXPECT_TRUE(tool.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(tool.windowType(), Qt::Tool);
    tool.Show();
    EXPECT_TRUE(BleibtVorDemHauptfenster(tool, main));

    auto& win = ModalWindow::Instance();
    EXPECT_EQ(win.parentWidget(), &main);
    EXPECT_FALSE(win.windowFlags().testFlag(Qt::WindowStaysOnTopHint)) << "not over other programs";
    win.Show();
    EXPECT_TRUE(BleibtVorDemHauptfenster(win, main));

    ChildWindow::UnloadDefault();
    ToolBox::UnloadDefault();
    ModalWindow::UnloadDefault();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    SetMainWindow(nullptr, nullptr);
}

TEST_F(FormsTest, AModalWindowBlocksUntilItUnloadsItself) {
    bool wasModal = false;
    QTimer::singleShot(0, [&] {
        auto& win = ModalWindow::Instance();
        wasModal = win.isModal() && win.Visible();
        Press(win.cmdOK);
    });
    ModalWindow::Instance().ShowModal();
    EXPECT_TRUE(wasModal);
    EXPECT_FALSE(ModalWindow::Loaded());
    EXPECT_THROW(ChildWindow::Instance().ShowModal(), std::logic_error);
}

// A modal window opened while a tool window stays on top stays on top too,
// and only while it is open: shown again modeless it is an ordinary window
// again. Without a tool window it never is. Meanwhile the tool window steps
// down to the ordinary windows, so that a click on it cannot lift it over the
// modal window; a dialog the modal window opens leaves that one on top.
TEST_F(FormsTest, AModalWindowStaysOnTopOnlyWhileAToolWindowDoesAndItIsOpen) {
    QWidget main;
    main.setGeometry(100, 100, 900, 600);
    main.show();
    SetMainWindow(&main, new QMdiArea(&main));
    auto obenAmSchirm = [](const QWidget& w) { return w.windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint); };
    for (const bool mitWerkzeug : {false, true}) {
        SCOPED_TRACE(mitWerkzeug ? "tool window shown" : "no tool window");
        if (mitWerkzeug) ToolBox::Instance().Show();
        bool obenOffen = !mitWerkzeug;
        bool werkzeugOben = true, werkzeugMitDialogOben = true, modalMitDialogOben = false;
        QTimer::singleShot(0, [&] {
            auto& win = ModalWindow::Instance();
            obenOffen = win.isModal() && win.windowFlags().testFlag(Qt::WindowStaysOnTopHint);
            if (mitWerkzeug) {
                werkzeugOben = obenAmSchirm(ToolBox::Instance());
                QWidget dialog(&win, Qt::Dialog);
                UeberObenBleibenden(dialog);
                dialog.show();
                werkzeugMitDialogOben = obenAmSchirm(ToolBox::Instance());
                modalMitDialogOben = obenAmSchirm(win);
            }
            win.Hide();
        });
        auto& win = ModalWindow::Instance();
        win.ShowModal();
        EXPECT_EQ(obenOffen, mitWerkzeug);
        ASSERT_TRUE(ModalWindow::Loaded());
        EXPECT_FALSE(win.windowFlags().testFlag(Qt::WindowStaysOnTopHint)) << "after it closed";
        if (mitWerkzeug) {
            EXPECT_FALSE(werkzeugOben) << "the tool window while the modal window is open";
            EXPECT_FALSE(werkzeugMitDialogOben) << "the tool window while a dialog of the modal window is open";
            EXPECT_TRUE(modalMitDialogOben) << "the modal window while a dialog of its own is open";
            EXPECT_TRUE(obenAmSchirm(ToolBox::Instance())) << "the tool window after the modal window closed";
            EXPECT_TRUE(ToolBox::Instance().windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        }
        win.Show();
        EXPECT_TRUE(BleibtVorDemHauptfenster(win, main));
        win.Hide();
    }
    ToolBox::UnloadDefault();
    ModalWindow::UnloadDefault();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    SetMainWindow(nullptr, nullptr);
}

TEST_F(FormsTest, CodeSettingAValueRunsTheHandlerAsTheUserWould) {
    QWidget parent;
    std::vector<std::string> ran;
    auto* cmd = new QPushButton(&parent);
    auto* opt1 = new QRadioButton(&parent);
    auto* opt2 = new QRadioButton(&parent);
    auto* chk = new QCheckBox(&parent);
    auto* txt = new QLineEdit("alt", &parent);
    auto* lst = new QListWidget(&parent);
    lst->addItems({"a", "b"});
    QObject::connect(cmd, &QPushButton::clicked, [&] { ran.push_back("cmd"); });
    QObject::connect(opt1, &QRadioButton::clicked, [&] { ran.push_back("opt1"); });
    QObject::connect(opt2, &QRadioButton::clicked, [&] { ran.push_back("opt2"); });
    QObject::connect(chk, &QCheckBox::clicked, [&](bool on) { ran.push_back(on ? "chk on" : "chk off"); });
    QObject::connect(txt, &QLineEdit::textChanged, [&] { ran.push_back("txt"); });
    QObject::connect(lst, &QListWidget::currentRowChanged, [&](int row) { ran.push_back("lst " + std::to_string(row)); });

    cmd->setEnabled(false);
    cmd->hide();
    Press(cmd);  // a hidden, disabled button pressed from code
    Select(opt1);
    Select(opt1);  // already selected: no click
    Select(opt2);
    SetChecked(chk, false);  // unchanged
    SetChecked(chk, true);
    SetText(txt, "alt");  // same text: no change handler
    SetText(txt, "neu");
    SetListIndex(lst, 1);
    SetListIndex(lst, 1);
    EXPECT_EQ(ran, (std::vector<std::string>{"cmd", "opt1", "opt2", "chk on", "txt", "lst 1"}));
    EXPECT_FALSE(opt1->isChecked());
}

TEST_F(FormsTest, AWindowIsReachedByNameAndItsButtonPressedOnceShown) {
    // Registered by being part of the program, before anything loaded it.
    EXPECT_FALSE(NamedWindow::Loaded());
    EXPECT_TRUE(ShowAndPress("frmQFitting", "cmdGo"));
    EXPECT_EQ(events, (std::vector<std::string>{"load frmQFitting", "press, visible yes"}));
    EXPECT_EQ(FormByName("frmQFitting"), &NamedWindow::Instance());

    // A button the window lacks: nothing is pressed.
    events.clear();
    EXPECT_FALSE(ShowAndPress("frmQFitting", "cmdNone"));
    EXPECT_TRUE(events.empty());

    // A window of the program whose class is not here, and a name that is no window.
    EXPECT_TRUE(HasFormClass("frmQFitting"));
    EXPECT_FALSE(HasFormClass("frmJOBACK"));
    EXPECT_EQ(FormByName("frmJOBACK"), nullptr);
    EXPECT_FALSE(ShowAndPress("frmJOBACK", "cmdOK"));
    EXPECT_THROW(FormByName("frmNirgends"), std::invalid_argument);
}

// Every window opens wholly on the free part of its screen (without panels),
// title bar and borders included, wherever its stored place puts it; a child
// window opens in view of its work area.
TEST_F(FormsTest, AWindowOpensWhollyOnTheScreen) {
    QWidget main;
    QMdiArea* area = AlsHauptfenster(main, {300, 200, 1000, 700});
    const QRect frei = Arbeitsflaeche(&main);
    ASSERT_FALSE(frei.isEmpty());
    const QRect hauptfenster = main.frameGeometry();

    auto& win = ModalWindow::Instance();
    struct Fall {
        const char* was;
        int links, oben, breite, hoehe;  // twips
    } faelle[] = {
        {"beyond the right and bottom edge", Twips(frei.width()), Twips(frei.height()), 5500, 5600},
        {"left of and above the screen", -Twips(frei.width()), -Twips(frei.height()), 5500, 5600},
        {"larger than the screen", 0, 0, Twips(frei.width() + 400), Twips(frei.height() + 300)},
    };
    for (const Fall& f : faelle) {
        win.Move(f.links, f.oben, f.breite, f.hoehe);
        win.Show();
        EXPECT_TRUE(frei.contains(AussenRechteck(&win))) << f.was;
        EXPECT_GE(AussenRechteck(&win).width(), std::min(Px(f.breite), frei.width())) << f.was;
        win.Hide();
    }
    // A window that fits stays where it was put.
    win.Move(600, 450, 5500, 5600);
    const QRect vorher = win.geometry();
    win.Show();
    EXPECT_EQ(win.geometry(), vorher);
    // A tool window too.
    auto& tool = ToolBox::Instance();
    tool.Move(Twips(frei.right()), Twips(frei.bottom()), 3000, 2000);
    tool.Show();
    EXPECT_TRUE(frei.contains(AussenRechteck(&tool)));
    EXPECT_EQ(main.frameGeometry(), hauptfenster) << "the main window stays";
    tool.Hide();
    // Without a main window (a test of one window) a window stands exactly
    // where its position puts it.
    SetMainWindow(nullptr, nullptr);
    tool.Move(Twips(frei.right()), Twips(frei.bottom()), 3000, 2000);
    tool.Show();
    EXPECT_EQ(tool.Left(), Twips(frei.right()));
    EXPECT_EQ(tool.Top(), Twips(frei.bottom()));

    // A child window standing out of its work area moves into view, as far as
    // it fits; one larger than the area shrinks to it.
    SetMainWindow(&main, area);
    auto& child = ChildWindow::Instance();
    child.Move(Twips(800), Twips(500), Twips(400), Twips(300));
    child.Show();
    EXPECT_EQ(child.SubWindow()->geometry(), QRect(area->viewport()->width() - 400, area->viewport()->height() - 300, 400, 300));
    child.Hide();
    child.Move(Twips(800), Twips(500), Twips(1400), Twips(300));
    child.Show();
    EXPECT_EQ(child.SubWindow()->pos(), QPoint(0, area->viewport()->height() - 300));
    // Restored from maximized after its work area shrank, it moves into view
    // as well: Qt puts it back where it stood before.
    child.Hide();
    child.Move(Twips(500), Twips(300), Twips(400), Twips(300));
    child.Show();
    child.SubWindow()->showMaximized();
    area->resize(700, 500);
    child.SubWindow()->showNormal();
    EXPECT_EQ(child.SubWindow()->geometry(), QRect(area->viewport()->width() - 400, area->viewport()->height() - 300, 400, 300));

    ChildWindow::UnloadDefault();
    ToolBox::UnloadDefault();
    ModalWindow::UnloadDefault();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    SetMainWindow(nullptr, nullptr);
}

// A fixed layout larger than its room scrolls inside its window: a free
// dialog larger than the desktop keeps its design size within, its button
// reached by scrolling; a child window larger than its work area, laid out
// larger than its sub-window or maximized in a small area, the same. Layouts
// that fit stay as they are, without a scroll area.
TEST_F(FormsTest, AFixedLayoutLargerThanItsRoomScrollsInsideTheWindow) {
    QWidget main;
    QMdiArea* area = AlsHauptfenster(main, {100, 100, 1000, 700});
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main, test::Frist(5000)));
    const QRect frei = Arbeitsflaeche(&main);

    auto& dialog = FixedDialog::Instance();
    dialog.Entwurf({600, 400});
    dialog.Show();
    EXPECT_EQ(dialog.Rollbereich(), nullptr);
    EXPECT_EQ(dialog.size(), QSize(600, 400));
    dialog.Hide();
    const QSize gross(frei.width() + 300, frei.height() + 200);
    dialog.Entwurf(gross);
    dialog.Show();
    EXPECT_TRUE(frei.contains(AussenRechteck(&dialog))) << "a dialog of " << gross.width() << "x" << gross.height();
    EXPECT_NE(dialog.Rollbereich(), nullptr);
    EXPECT_EQ(dialog.Width(), Twips(gross.width()) + RahmenBreite) << "its code reads its design size";
    EXPECT_EQ(dialog.Height(), Twips(gross.height()) + RahmenHoehe);
    EXPECT_TRUE(dialog.cmdEnde->isVisible());
    EXPECT_TRUE(Erreichbar(dialog.cmdEnde));

    auto& child = ChildWindow::Instance();
    auto* knopf = new QPushButton("Ende", &child);
    struct Fall {
        const char* was;
        QSize groesse;  // of the sub-window
        QPoint knopf;
        bool maximiert;
        bool rollt;
    } faelle[] = {
        {"fits", {850, 600}, {700, 500}, false, false},
        {"larger than the area", {1300, 900}, {1150, 820}, false, true},
        {"its controls stand out of it", {500, 400}, {700, 500}, false, true},
        {"maximized in a smaller area", {850, 600}, {700, 500}, true, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        knopf->setGeometry(QRect(f.knopf, QSize(100, 30)));
        if (f.maximiert) area->setGeometry(0, 0, 600, 400);
        child.Move(0, 0, Twips(f.groesse.width()), Twips(f.groesse.height()));
        child.Show();
        if (f.maximiert) child.SubWindow()->showMaximized();
        QCoreApplication::processEvents();
        EXPECT_TRUE(QRect(QPoint(0, 0), area->viewport()->size()).contains(child.SubWindow()->geometry()));
        EXPECT_EQ(child.Rollbereich() != nullptr, f.rollt);
        EXPECT_EQ(child.SubWindow()->windowTitle(), child.windowTitle());
        EXPECT_TRUE(Erreichbar(knopf));
        if (!f.rollt) {
            EXPECT_EQ(child.parentWidget(), child.SubWindow()) << "the window in its sub-window as before";
        }
        child.Hide();
    }
    // The close box reaches the window through its scroll area.
    ASSERT_NE(child.Rollbereich(), nullptr);
    child.SubWindow()->close();
    EXPECT_FALSE(ChildWindow::Loaded());

    FixedDialog::UnloadDefault();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    SetMainWindow(nullptr, nullptr);
}

// Enter presses the default button wherever the focus is but on another
// command button, which Enter presses itself; Esc presses the cancel button.
TEST_F(FormsTest, EnterAndEscPressTheDefaultAndTheCancelButton) {
    auto& win = ModalWindow::Instance();
    auto* weiter = new QPushButton("Weiter >", &win);
    auto* abbrechen = new QPushButton("Abbrechen", &win);
    auto* option = new QRadioButton("Option", &win);
    auto* feld = new QLineEdit(&win);
    std::vector<std::string> gedrueckt;
    QObject::connect(weiter, &QPushButton::clicked, [&] { gedrueckt.push_back("Weiter"); });
    QObject::connect(abbrechen, &QPushButton::clicked, [&] { gedrueckt.push_back("Abbrechen"); });
    win.SetDefaultButton(weiter);
    win.SetCancelButton(abbrechen);
    win.Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&win, test::Frist(5000)));
    struct Fall {
        QWidget* fokus;
        Qt::Key taste;
        const char* erwartet;
    } faelle[] = {
        {option, Qt::Key_Return, "Weiter"}, {feld, Qt::Key_Enter, "Weiter"},       {abbrechen, Qt::Key_Return, "Abbrechen"},
        {weiter, Qt::Key_Return, "Weiter"}, {option, Qt::Key_Escape, "Abbrechen"}, {feld, Qt::Key_Escape, "Abbrechen"},
    };
    for (const Fall& f : faelle) {
        gedrueckt.clear();
        f.fokus->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), f.fokus);
        QTest::keyClick(f.fokus, f.taste);
        EXPECT_EQ(gedrueckt, std::vector<std::string>{f.erwartet}) << f.fokus->metaObject()->className() << " " << f.taste;
    }
    // A disabled button takes no key, as it takes no click.
    weiter->setEnabled(false);
    gedrueckt.clear();
    option->setFocus();
    QTest::keyClick(option, Qt::Key_Return);
    EXPECT_TRUE(gedrueckt.empty());
    // Esc held down is one Esc: the presses its key repeat gives take nothing,
    // also where Qt did not mark them (X11 gives such a press the time of the
    // release before it); a press of its own presses again.
    feld->setFocus();
    QKeyEvent wiederholt(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(feld, &wiederholt);
    EXPECT_TRUE(gedrueckt.empty());
    QKeyEvent los(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
    los.setTimestamp(5000);
    QApplication::sendEvent(feld, &los);
    QKeyEvent zugleich(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    zugleich.setTimestamp(5000);
    QApplication::sendEvent(feld, &zugleich);
    EXPECT_TRUE(gedrueckt.empty());
    QKeyEvent neu(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    neu.setTimestamp(5090);
    QApplication::sendEvent(feld, &neu);
    EXPECT_EQ(gedrueckt, std::vector<std::string>{"Abbrechen"});
}

TEST_F(FormsTest, TwipsConvertAtFifteenPerPixel) {
    EXPECT_EQ(Px(15), 1);
    EXPECT_EQ(Px(1170), 78);
    EXPECT_EQ(Px(7), 0);
    EXPECT_EQ(Px(8), 1);
    EXPECT_EQ(Twips(3840), 57600);
    EXPECT_EQ(ScreenWidthTwips() % 15, 0);
}

}  // namespace
}  // namespace qirv::ui
