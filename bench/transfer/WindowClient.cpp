// bench_window_client PORT PASSWORD_FILE TRACE_FILE: the programmer's window reading and then
// writing back a device on PORT, for the transfer benchmark. It connects and logs in with the
// password of PASSWORD_FILE, gives the "Dáta" menu's read command and then its send command,
// each carried out by the tick of the connection timer, in the application's event loop as in
// the program, and traces the link to TRACE_FILE as `trq61ctl --trace` does, so that the
// benchmark times both programs from the same lines. The platform is Qt's choice
// (QT_QPA_PLATFORM: offscreen, or xcb on an X server such as Xvfb).
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <memory>

#include "app/window/MainWindow.h"
#include "bench/support/AnsweringDialogs.h"
#include "device/Clock.h"
#include "device/PortDiscovery.h"
#include "device/PortLink.h"
#include "transfer/StateFlags.h"

namespace {

using namespace trq;

// Opening, identification and login take a tick each; a few more allow for a slow start.
constexpr int kMostConnectingTicks = 6;

int fail(const char* what, const QStringList& boxes) {
    std::fprintf(stderr, "bench_window_client: %s %s\n", what, qPrintable(boxes.join(u'|')));
    return 1;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 4) {
        std::fprintf(stderr, "usage: bench_window_client PORT PASSWORD_FILE TRACE_FILE\n");
        return 2;
    }
    QFile passwordFile(arguments[2]);
    QFile traceFile(arguments[3]);
    if (!passwordFile.open(QIODevice::ReadOnly) || !traceFile.open(QIODevice::WriteOnly)) {
        return fail("cannot open the password or the trace file", {});
    }
    const QString password = QString::fromUtf8(passwordFile.readLine()).trimmed();

    device::SystemPortSource ports;
    const std::unique_ptr<device::PortLink> port =
        device::makePortLink(ports, {.explicitPath = arguments[1]});
    device::SystemClock clock;
    bench::AnsweringDialogs dialogs(password);
    QTemporaryDir folder;
    app::window::TForm1 form(dialogs);
    form.setProgramSettingsFile(folder.filePath(QStringLiteral("trq61-programmer.INI")));
    form.attachDevice(*port, clock, &traceFile);
    form.show();

    int result = 0;
    QTimer::singleShot(0, [&] {
        // Each step is the handler of TimerUSBcomm, called at once rather than after the
        // timer's two seconds.
        for (int tick = 0;
             tick < kMostConnectingTicks && form.flags().connectionState != transfer::kConnected;
             ++tick) {
            form.TimerUSBcommTimer();
        }
        if (form.flags().connectionState != transfer::kConnected) {
            result = fail("no connection:", dialogs.failures);
        } else {
            form.Read->trigger();
            form.TimerUSBcommTimer();
            form.Odosla1->trigger();
            form.TimerUSBcommTimer();
            if (form.flags().readRequest != 0 || form.flags().writeRequest != 0 ||
                !dialogs.failures.isEmpty()) {
                result = fail("the transfers did not complete:", dialogs.failures);
            }
        }
        QCoreApplication::quit();
    });
    application.exec();
    return result;
}
