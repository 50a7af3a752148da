// bench_window_memory: the programmer's peak memory, offscreen, with its window shown and after
// a whole read from the simulated device in-process (virtual time, so it takes no wire time).
// Prints the peak resident set (VmHWM) at both moments, in MiB.
#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <optional>

#include "app/window/Dialogs.h"
#include "app/window/MainWindow.h"
#include "app/window/PasswordDialog.h"
#include "device/Clock.h"
#include "settings/SettingsCatalogue.h"
#include "sim/model/DeviceModel.h"
#include "sim/model/MemoryImage.h"
#include "sim/model/SimLink.h"
#include "transfer/StateFlags.h"

namespace {

using namespace trq;
using app::window::FileDialog;

// The password dialog is answered with the device's password; any other box is a failure.
class LoginDialogs final : public app::window::Dialogs {
  public:
    QStringList failures;

    void showError(QWidget*, const QString& text) override { failures.append(text); }
    void showWarning(QWidget*, const QString& text) override { failures.append(text); }
    bool confirm(QWidget*, const QString& question) override {
        failures.append(question);
        return false;
    }
    std::optional<QString> chooseFile(QWidget*, FileDialog&) override { return std::nullopt; }
    int runModal(QDialog& dialog) override {
        auto& form2 = dynamic_cast<app::window::TForm2&>(dialog);
        form2.EditPass->setText(settings::defaultPassword());
        form2.BitBtnOK->click();
        return dialog.result();
    }
};

// The peak resident set of this process so far, in MiB; 0 where /proc does not tell.
double peakMiB() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:")) {
            return line.mid(6).trimmed().split(' ').front().toDouble() / 1024.0;
        }
    }
    return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const QDateTime deviceClock(QDate(2025, 3, 14), QTime(9, 5, 7));
    device::VirtualClock clock;
    sim::DeviceModel device(sim::sampleImage(deviceClock), std::nullopt, {}, deviceClock,
                            clock.nowMs());
    sim::SimLink link(device, clock);
    QTemporaryDir folder;
    LoginDialogs dialogs;
    app::window::TForm1 form(dialogs);
    form.setProgramSettingsFile(folder.filePath(QStringLiteral("trq61-programmer.INI")));
    form.TimerUSBcomm->stop();
    form.attachDevice(link, clock);
    form.show();
    QApplication::processEvents();
    const double shown = peakMiB();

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
    std::printf("  %-36s %9.1f MiB\n", "after a read", peakMiB());
    return 0;
}
