#include <gtest/gtest.h>

#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "TestApplication.h"
#include "app/window/Application.h"
#include "config/RuntimeFolder.h"
#include "config/Utf8Locale.h"

namespace trq::app::window {

ScriptedDialogs& applicationDialogs() {
    static ScriptedDialogs dialogs;
    return dialogs;
}

}  // namespace trq::app::window

namespace {

// The offscreen screens: a large one first, where every window fits, then smaller ones beside
// it, the sizes of laptops and netbooks.
constexpr char kScreens[] = R"({"screens": [
    {"name": "desktop", "x": 0, "y": 0, "width": 1920, "height": 1080},
    {"name": "laptop", "x": 1920, "y": 0, "width": 1366, "height": 768},
    {"name": "netbook", "x": 3286, "y": 0, "width": 1024, "height": 600},
    {"name": "small", "x": 4310, "y": 0, "width": 800, "height": 480}]})";

}  // namespace

// The widget tests need one application object for the whole run: the programmer's own.
int main(int argc, char** argv) {
    const QTemporaryDir folder;
    const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    if (platform.isEmpty() || platform == QLatin1String("offscreen")) {
        QFile screens(folder.filePath(QStringLiteral("screens.json")));
        if (!screens.open(QIODevice::WriteOnly) || screens.write(kScreens) < 0) return 1;
        screens.close();
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(screens.fileName()));
    }
    QStandardPaths::setTestModeEnabled(true);
    // As the programmer does: no warning of a missing runtime folder when ctest lists the tests.
    trq::config::provideRuntimeFolder();
    trq::config::Utf8LocaleStart locale;  // as the programs start: quiet in any locale
    trq::app::window::Application application(argc, argv, trq::app::window::applicationDialogs());
    locale.done();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
