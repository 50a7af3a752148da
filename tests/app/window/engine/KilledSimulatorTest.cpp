// The simulator killed outright in the middle of a transfer, on its pseudo-terminal: the window
// tells the lost link once and then tries again without a word, as after a plain unplug.
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <QFileInfo>
#include <QProcess>
#include <QThread>

#include "WindowOnDevice.h"
#include "device/PortDiscovery.h"
#include "device/SerialPortLink.h"

namespace trq::app::window::engine_test {
namespace {

constexpr int kProcessWaitMs = 10'000;
// Far longer than the simulator's end takes; the test waits only as long as it takes.
constexpr int kLinkGoneWithinMs = 5000;
// Terminals asked for until the system gives one the dead simulator's number.
constexpr int kMostTerminals = 64;

class NoPorts final : public device::PortSource {
  public:
    std::vector<device::PortInfo> ports() const override { return {}; }
};

// Other programs' terminals, held exclusively as a connected program holds its port.
class OtherTerminals {
  public:
    ~OtherTerminals() {
        for (const int fd : fds_) ::close(fd);
    }
    // Asks for terminals until one is named `name` (the system gives the lowest free number).
    void takeTheNameOf(const QString& name) {
        for (int asked = 0; asked < kMostTerminals; ++asked) {
            int master = -1;
            int slave = -1;
            char path[256] = {};
            if (openpty(&master, &slave, path, nullptr, nullptr) != 0) return;
            ioctl(slave, TIOCEXCL);
            fds_.insert(fds_.end(), {master, slave});
            if (QString::fromLocal8Bit(path) == name) return;
        }
    }

  private:
    std::vector<int> fds_;
};

bool waitForLinkGone(const QString& link) {
    for (int waited = 0; waited < kLinkGoneWithinMs; waited += 10) {
        if (!QFileInfo(link).isSymLink()) return true;
        QThread::msleep(10);
    }
    return false;
}

TEST(KilledSimulator, OneBoxForTheLostLinkThenQuietRetries) {
    const struct {
        const char* transfer;
        int killAtPosition;  // of the progress gauge
    } cases[] = {{"write", 1024}, {"read", 2048}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.transfer);
        QTemporaryDir folder;
        const QString link = folder.filePath(QStringLiteral("port"));
        QProcess simulator;
        simulator.start(
            QStringLiteral(TRQ61_BINARY_DIR "/sim/trq61-sim"),
            {QStringLiteral("--image"), folder.filePath(QStringLiteral("device.img")),
             QStringLiteral("--link"), link, QStringLiteral("--baud"), QStringLiteral("115200"),
             QStringLiteral("--password"), QString::fromLatin1(kDevicePassword)});
        ASSERT_TRUE(simulator.waitForReadyRead(kProcessWaitMs));
        const QString terminal = QString::fromLocal8Bit(simulator.readLine()).trimmed();

        ScriptedDialogs dialogs;
        TForm1 form(dialogs);
        const NoPorts noPorts;
        device::SerialPortLink port(noPorts, {link});
        device::SystemClock clock;
        form.attachDevice(port, clock);
        dialogs.modalScripts.push_back(
            [](QDialog& dialog) { logInWith(dialog, QString::fromLatin1(kDevicePassword)); });
        form.TimerUSBcommTimer();
        form.TimerUSBcommTimer();
        ASSERT_EQ(form.flags().connectionState, transfer::kConnected);

        // The kill comes while the transfer lets events run between its blocks.
        QTimer killer;
        QObject::connect(&killer, &QTimer::timeout, [&] {
            if (form.Form3->CGauge1->progress() < c.killAtPosition) return;
            killer.stop();
            ::kill(static_cast<pid_t>(simulator.processId()), SIGKILL);
        });
        killer.start(0);
        // While the box is read, other programs take terminals, and the dead simulator's number
        // is given to one of them.
        OtherTerminals others;
        dialogs.whileBoxOpen = [&](const ScriptedDialogs::Box&) {
            ASSERT_TRUE(simulator.waitForFinished(kProcessWaitMs));
            others.takeTheNameOf(terminal);
        };
        if (c.transfer == std::string_view("write")) {
            form.Odosla1->trigger();
        } else {
            form.Read->trigger();
        }
        form.TimerUSBcommTimer();
        ASSERT_EQ(dialogs.errors(), QStringList{kNotAnswering});

        EXPECT_TRUE(waitForLinkGone(link))
            << "the dead simulator's link names " + QFileInfo(link).symLinkTarget().toStdString();
        for (int tick = 0; tick < 3; ++tick) form.TimerUSBcommTimer();
        EXPECT_EQ(dialogs.errors(), QStringList{kNotAnswering});
        EXPECT_EQ(form.flags().connectionState, transfer::kClosed);
        EXPECT_EQ(form.Label_Conn->text(), kLabelDisconnected);
    }
}

}  // namespace
}  // namespace trq::app::window::engine_test
