#pragma once

#include <QCoreApplication>
#include <QDateTime>
#include <QTemporaryDir>
#include <optional>

#include "app/window/MainWindow.h"
#include "bench/support/AnsweringDialogs.h"
#include "device/Clock.h"
#include "settings/SettingsCatalogue.h"
#include "sim/model/DeviceModel.h"
#include "sim/model/MemoryImage.h"
#include "sim/model/SimLink.h"
#include "transfer/StateFlags.h"

namespace trq::bench {

// The programmer's window, shown, on the simulated device in-process and in virtual time: each
// poll is the connection timer's handler called at once, the device's clock moving on by the
// timer's interval.
class WindowOnDevice {
  public:
    WindowOnDevice()
        : device(sim::sampleImage(kDeviceClock), std::nullopt, {}, kDeviceClock, clock.nowMs()),
          link(device, clock) {
        form.setProgramSettingsFile(folder.filePath(QStringLiteral("trq61-programmer.INI")));
        form.attachDevice(link, clock);
        form.show();
        QCoreApplication::processEvents();
    }

    void poll() {
        clock.sleepMs(app::window::TForm1::kConnectionTickMs);
        form.TimerUSBcommTimer();
        QCoreApplication::processEvents();
    }

    // Opens the link and logs in; false when the window is not connected then.
    bool connect() {
        poll();
        poll();
        return form.flags().connectionState == transfer::kConnected;
    }

    static inline const QDateTime kDeviceClock{QDate(2025, 3, 14), QTime(9, 5, 7)};

    // Members in the order they depend on each other.
    device::VirtualClock clock;
    sim::DeviceModel device;
    sim::SimLink link;
    QTemporaryDir folder;
    AnsweringDialogs dialogs{settings::defaultPassword()};
    app::window::TForm1 form{dialogs};
};

}  // namespace trq::bench
