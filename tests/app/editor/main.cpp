#include <gtest/gtest.h>

#include <QApplication>

#include "config/RuntimeFolder.h"
#include "config/Utf8Locale.h"

// The widget tests need one application object for the whole run.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // As the programmer does: no warning of a missing runtime folder when ctest lists the tests.
    trq::config::provideRuntimeFolder();
    trq::config::Utf8LocaleStart locale;  // as the programs start: quiet in any locale
    QApplication application(argc, argv);
    locale.done();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
