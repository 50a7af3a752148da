// bench_window_memory: the programmer's peak memory, offscreen, with its window shown and after
// a whole read from the simulated device in-process (virtual time, so it takes no wire time).
// Prints the peak resident set (VmHWM) at both moments, in MiB.
#include <QApplication>
#include <QDateTime>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <optional>

#include "app/window/MainWindow.h"
#include "bench/support/LoginDialogs.h"
#include "bench/support/ProcessStatus.h"
#include "device/Clock.h"
#include "settings/SettingsCatalogue.h"
#include "sim/model/DeviceModel.h"
#include "sim/model/MemoryImage.h"
#include "sim/model/SimLink.h"
#include "transfer/StateFlags.h"

using namespace trq;

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const QDateTime deviceClock(QDate(2025, 3, 14), QTime(9, 5, 7));
    device::VirtualClock clock;
    sim::DeviceModel device(sim::sampleImage(deviceClock), std::nullopt, {}, deviceClock,
                            clock.nowMs());
    sim::SimLink link(device, clock);
    QTemporaryDir folder;
    bench::LoginDialogs dialogs(settings::defaultPassword());
    app::window::TForm1 form(dialogs);
    form.setProgramSettingsFile(folder.filePath(QStringLiteral("trq61-programmer.INI")));
    form.TimerUSBcomm->stop();
    form.attachDevice(link, clock);
    form.show();
    QApplication::processEvents();
    const double shown = bench::statusMiB("VmHWM:");

    const auto tick = [&] {
        clock.sleepMs(app::window::TForm1::kConnectionTickMs);
        form.TimerUSBcommTimer();
    };
    tick();
    tick();
    if (form.flags().connectionState != transfer::kConnected) {
        std::fprintf(stderr, "no connection to the simulated device: %s\n",
                     qPrintable(dialogs.failures.join(u'|')));
        return 1;
    }
    form.ReadClick();
    tick();
    QApplication::processEvents();
    if (form.flags().saved != 0 || !dialogs.failures.isEmpty()) {
        std::fprintf(stderr, "the read did not complete: %s\n",
                     qPrintable(dialogs.failures.join(u'|')));
        return 1;
    }
    std::printf("Peak memory of the programmer's window, offscreen\n");
    std::printf("  %-36s %9.1f MiB\n", "window shown", shown);
    std::printf("  %-36s %9.1f MiB\n", "after a read", bench::statusMiB("VmHWM:"));
    return 0;
}
