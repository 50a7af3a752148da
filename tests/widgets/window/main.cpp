#include <gtest/gtest.h>

#include <QStandardPaths>

#include "TestApplication.h"
#include "app/window/Application.h"

namespace trq::app::window {

ScriptedDialogs& applicationDialogs() {
    static ScriptedDialogs dialogs;
    return dialogs;
}

}  // namespace trq::app::window

// The widget tests need one application object for the whole run: the programmer's own.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    trq::app::window::Application application(argc, argv, trq::app::window::applicationDialogs());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
