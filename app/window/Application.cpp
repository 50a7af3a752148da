/*
 * Wraps Qt's event delivery in a try block, so that an exception ends in an error box instead of
 * unwinding through the event loop.
 */
#include "app/window/Application.h"

#include <exception>

#include "app/window/Dialogs.h"

namespace trq::app::window {

Application::Application(int& argc, char** argv, Dialogs& dialogs)
    : QApplication(argc, argv), dialogs_(dialogs) {}

bool Application::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        showException(error.what());
    } catch (...) {
        showException("");
    }
    // The handler broke off, so the event is reported as not handled.
    return false;
}

void Application::showException(const char* message) {
    dialogs_.showError(activeWindow(), QString::fromLocal8Bit(message));
}

}  // namespace trq::app::window
