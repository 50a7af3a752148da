#include <gtest/gtest.h>

#include <QApplication>

#include "config/RuntimeFolder.h"

// The widget tests need one application object for the whole run.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // As the programmer does: no warning of a missing runtime folder when ctest lists the tests.
    trq::config::provideRuntimeFolder();
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
