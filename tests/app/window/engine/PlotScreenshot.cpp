// Not a test: `plot_screenshot [sk|cs|en]` shows the main window on its diagnostics tab after ten
// minutes (in virtual time) of status frames from a simulated device whose signal sweeps through
// every band, for a screenshot of the whole screen (`import -window root`); it ends after 3 s.
#include <QApplication>
#include <QTimer>
#include <cstdio>

#include "WindowOnDevice.h"

int main(int argc, char* argv[]) {
    using namespace trq;
    QApplication application(argc, argv);
    const std::optional<translations::Language> language =
        argc == 2 ? translations::languageOfCode(QString::fromLocal8Bit(argv[1]))
                  : std::optional(translations::Language::Slovak);
    if (argc > 2 || !language) {
        std::fprintf(stderr, "usage: plot_screenshot [sk|cs|en]\n");
        return 1;
    }
    app::window::engine_test::WindowOnDevice desk;
    // A walk with the antenna: up through every band and back, three times in ten minutes.
    desk.device.sweepSignal(200'000);
    desk.form.chooseLanguage(*language);
    desk.connect();
    for (int tick = 0; tick < 300; ++tick) desk.tick();
    desk.form.PageControl1->setCurrentWidget(desk.form.TabSheet4);
    QTimer::singleShot(3000, &application, &QApplication::quit);
    return QApplication::exec();
}
