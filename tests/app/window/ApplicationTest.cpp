/*
 * Checks that an exception thrown from an event handler ends in an error box while sendEvent
 * returns false to its caller, by sending one event again and again to a test object whose handler
 * runs a replaceable function.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <functional>
#include <stdexcept>

#include "TestApplication.h"
#include "app/window/Application.h"

namespace trq::app::window {
namespace {

// Throws from its event handler what it is told to.
class Thrower final : public QObject {
  public:
    std::function<void()> raise;

    bool event(QEvent* event) override {
        if (event->type() == QEvent::User) raise();
        return QObject::event(event);
    }
};

TEST(Application, AnExceptionInAHandlerIsShownAndTheProgramGoesOn) {
    ScriptedDialogs& dialogs = applicationDialogs();
    dialogs.boxes.clear();
    Thrower thrower;
    QEvent event(QEvent::User);

    thrower.raise = [] { throw std::runtime_error("Out of memory"); };
    EXPECT_FALSE(QCoreApplication::sendEvent(&thrower, &event));
    thrower.raise = [] { throw 42; };
    EXPECT_FALSE(QCoreApplication::sendEvent(&thrower, &event));
    thrower.raise = [] {};
    QCoreApplication::sendEvent(&thrower, &event);

    // The int 42 is no std::exception and carries no message, so its box has an empty text; the
    // last, quiet send adds no box.
    EXPECT_EQ(dialogs.errors(), QStringList({"Out of memory", ""}));
}

}  // namespace
}  // namespace trq::app::window
