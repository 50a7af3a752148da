// Not a test: `plot_screenshot [sk|cs|en [TICKS [LOST]]]` shows the main window on its
// diagnostics tab after TICKS status frames (300, ten minutes in virtual time) from a simulated
// device whose signal sweeps through every band, the link lost for LOST ticks (0) halfway, for a
// screenshot of the whole screen (`import -window root`); it ends after 3 s.
#include <QApplication>
#include <QTimer>
#include <cstdio>

#include "WindowOnDevice.h"

int main(int argc, char* argv[]) {
    using namespace trq;
    QApplication application(argc, argv);
    const std::optional<translations::Language> language =
        argc >= 2 ? translations::languageOfCode(QString::fromLocal8Bit(argv[1]))
                  : std::optional(translations::Language::Slovak);
    bool ticksGiven = true, lostGiven = true;
    const int ticks = argc >= 3 ? QString::fromLocal8Bit(argv[2]).toInt(&ticksGiven) : 300;
    const int lost = argc >= 4 ? QString::fromLocal8Bit(argv[3]).toInt(&lostGiven) : 0;
    if (argc > 4 || !language || !ticksGiven || !lostGiven || ticks < 1 || lost < 0) {
        std::fprintf(stderr, "usage: plot_screenshot [sk|cs|en [TICKS [LOST]]]\n");
        return 1;
    }
    app::window::engine_test::WindowOnDevice desk;
    // A walk with the antenna: up through every band and back, three times in ten minutes.
    desk.device.sweepSignal(200'000);
    desk.form.chooseLanguage(*language);
    desk.connect();
    for (int tick = 0; tick < ticks; ++tick) {
        if (lost > 0 && tick == ticks / 2) {
            // The box of the lost link is answered; the plugged-in device logs in again.
            desk.link.unplug();
            desk.dialogs.whileBoxOpen = {};
            desk.tick();
            for (int gone = 1; gone < lost; ++gone) desk.tick();
            desk.link.plugIn();
            desk.connect();
        }
        desk.tick();
    }
    desk.form.PageControl1->setCurrentWidget(desk.form.TabSheet4);
    QTimer::singleShot(3000, &application, &QApplication::quit);
    return QApplication::exec();
}
