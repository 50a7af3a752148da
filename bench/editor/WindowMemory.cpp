// bench_window_memory: the programmer's peak memory, offscreen, with its window shown and after
// a whole read from the simulated device in-process (virtual time, so it takes no wire time).
// Prints the peak resident set (VmHWM) at both moments, in MiB.
#include <QApplication>
#include <cstdio>

#include "bench/support/ProcessStatus.h"
#include "bench/support/WindowOnDevice.h"

using namespace trq;

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    bench::WindowOnDevice desk;
    const double shown = bench::statusMiB("VmHWM:");
    if (!desk.connect()) {
        std::fprintf(stderr, "no connection to the simulated device: %s\n",
                     qPrintable(desk.dialogs.failures.join(u'|')));
        return 1;
    }
    desk.form.ReadClick();
    desk.poll();
    if (desk.form.flags().saved != 0 || !desk.dialogs.failures.isEmpty()) {
        std::fprintf(stderr, "the read did not complete: %s\n",
                     qPrintable(desk.dialogs.failures.join(u'|')));
        return 1;
    }
    std::printf("Peak memory of the programmer's window, offscreen\n");
    std::printf("  %-36s %9.1f MiB\n", "window shown", shown);
    std::printf("  %-36s %9.1f MiB\n", "after a read", bench::statusMiB("VmHWM:"));
    return 0;
}
