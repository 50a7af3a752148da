#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QWidget>

#include "app/window/InputLock.h"

namespace trq::app::window {
namespace {

using Disabling = InputLock::Disabling;

// A window with a button and a field, and the input a user gives them, queued for the event
// loop as the window system queues it.
class InputLockTest : public ::testing::Test {
  protected:
    InputLockTest() {
        window.resize(200, 100);
        button.setGeometry(10, 10, 80, 30);
        field.setGeometry(10, 50, 80, 30);
        QObject::connect(&button, &QPushButton::clicked, [this] { ++clicks; });
        window.show();
        field.setFocus();
    }

    void queueInput() {
        const QPointF inside(5, 5);
        for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QCoreApplication::postEvent(
                &button,
                new QMouseEvent(type, inside, button.mapToGlobal(inside), Qt::LeftButton,
                                type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                                Qt::NoModifier));
        }
        QCoreApplication::postEvent(&field, new QKeyEvent(QEvent::KeyPress, Qt::Key_X,
                                                          Qt::NoModifier, QStringLiteral("x")));
    }

    QWidget window;
    QPushButton button{QStringLiteral("OK"), &window};
    QLineEdit field{&window};
    InputLock input{window, [this] { return &button; }};
    int clicks = 0;
};

void turnTheLoop(bool waiting) {
    QCoreApplication::processEvents(waiting ? QEventLoop::WaitForMoreEvents
                                            : QEventLoop::AllEvents);
}

TEST_F(InputLockTest, InputTheLoopHandlesWhileLockedReachesNoControl) {
    const struct {
        const char* what;
        Disabling disabling;
        bool waiting;  // a loop that waits for events, as a modal dialog's does (input is queued)
    } cases[] = {
        {"disabled when the loop turns, processEvents", Disabling::BeforeEvents, false},
        {"disabled when the loop turns, a waiting loop", Disabling::BeforeEvents, true},
        {"disabled at once", Disabling::AtOnce, false},
    };
    for (const auto& c : cases) {
        field.clear();
        clicks = 0;
        input.lock(c.disabling);
        queueInput();
        turnTheLoop(c.waiting);
        EXPECT_FALSE(window.isEnabled()) << c.what;
        EXPECT_EQ(clicks, 0) << c.what;
        EXPECT_EQ(field.text(), QString()) << c.what;
        input.unlock();
        EXPECT_TRUE(window.isEnabled()) << c.what;
        EXPECT_EQ(window.focusWidget(), &field) << c.what;
        // The same input reaches the controls once the lock has ended.
        queueInput();
        turnTheLoop(c.waiting);
        EXPECT_EQ(clicks, 1) << c.what;
        EXPECT_EQ(field.text(), QStringLiteral("x")) << c.what;
    }
}

// Open applies a file without handling events: its controls keep their state and the focus,
// and a screen reader hears of no window going disabled and back.
TEST_F(InputLockTest, ACommandThatHandlesNoEventsLeavesTheControlsAsTheyAre) {
    int changes = 0;
    struct Counter : QObject {
        int& changes;
        explicit Counter(int& counted) : changes(counted) {}
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::EnabledChange) ++changes;
            return false;
        }
    } counter(changes);
    for (QWidget* control :
         {&window, static_cast<QWidget*>(&button), static_cast<QWidget*>(&field)})
        control->installEventFilter(&counter);
    input.lock();
    EXPECT_TRUE(button.isEnabled());
    EXPECT_EQ(window.focusWidget(), &field);
    input.unlock();
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(window.focusWidget(), &field);
    // Nothing of the ended lock is left to disable the window later.
    turnTheLoop(false);
    EXPECT_TRUE(window.isEnabled());
}

// Save's file dialog is open when the loop first turns under the lock, and takes the name typed.
TEST_F(InputLockTest, ADialogOfTheWindowOpenWhenItIsDisabledTakesInputStill) {
    for (const Disabling disabling : {Disabling::BeforeEvents, Disabling::AtOnce}) {
        QDialog dialog(&window);
        QLineEdit name(&dialog);
        QPushButton other(QStringLiteral("Cancel"), &dialog);
        dialog.show();
        dialog.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        name.setFocus();
        ASSERT_TRUE(name.hasFocus());
        input.lock(disabling);
        QCoreApplication::postEvent(
            &name, new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a")));
        turnTheLoop(true);
        EXPECT_FALSE(window.isEnabled());
        EXPECT_TRUE(dialog.isEnabled());
        EXPECT_EQ(dialog.focusWidget(), &name);
        EXPECT_EQ(name.text(), QStringLiteral("a"));
        input.unlock();
        EXPECT_TRUE(window.isEnabled());
    }
}

TEST_F(InputLockTest, NestedLocksEndWithTheOutermost) {
    input.lock();
    input.lock(Disabling::AtOnce);
    EXPECT_FALSE(window.isEnabled());
    input.unlock();
    turnTheLoop(false);
    EXPECT_FALSE(window.isEnabled());
    input.unlock();
    EXPECT_TRUE(window.isEnabled());
    EXPECT_EQ(window.focusWidget(), &field);
}

}  // namespace
}  // namespace trq::app::window
