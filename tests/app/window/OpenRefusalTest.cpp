/*
 * Calls the main window's TimerUSBcommTimer by hand and checks what the user is told while the
 * device cannot be opened. ScriptedDialogs collects the boxes, and the tooltips of Image_Disconn
 * and Label_Conn show the current state. The first test scripts the refusals through a stub link;
 * the second makes two SerialPortLink objects compete for one pseudo-terminal. Both attach the
 * link before the first tick and finish by letting it open, which must clear the tooltips.
 */
#include <gtest/gtest.h>
#include <pty.h>
#include <unistd.h>

#include <QLabel>

#include "ScriptedDialogs.h"
#include "app/window/MainWindow.h"
#include "device/Clock.h"
#include "device/PortDiscovery.h"
#include "device/SerialPortLink.h"

namespace trq::app::window {
namespace {

// A device that cannot be opened, for the reason it is given, until it is told it can.
class UnopenableLink final : public device::PortLink {
  public:
    // Checked before refusal in openEx, so setting it lets the link open even while refusal still
    // holds a text.
    bool opens = false;
    QString refusal;  // empty: no device there

    int openEx(const QByteArray&) override {
        if (opens) return device::status::kOk;
        return refusal.isEmpty() ? device::status::kDeviceNotFound
                                 : device::status::kDeviceNotOpened;
    }
    const QString& openProblem() const override { return refusal; }
    // Separates a device that is there but refuses from one that is absent: openEx fails for both,
    // but only a non-empty refusal counts here.
    bool openRefused() const override { return !opens && !refusal.isEmpty(); }
    int setBaudRate(quint32) override { return device::status::kOk; }
    int setDataCharacteristics(quint8, quint8, quint8) override { return device::status::kOk; }
    int setTimeouts(quint32, quint32) override { return device::status::kOk; }
    int purge(quint32) override { return device::status::kOk; }
    int write(const quint8*, quint32 size, quint32* written) override {
        *written = size;
        return device::status::kOk;
    }
    int read(quint8*, quint32, quint32* received) override {
        *received = 0;
        return device::status::kOk;
    }
    int getStatus(quint32* receiveQueue, quint32* transmitQueue, quint32* events) override {
        *receiveQueue = *transmitQueue = *events = 0;
        return device::status::kOk;
    }
    int close() override { return device::status::kOk; }
    void waitForInput(quint32, int) override {}
};

// Each tick that cannot open the device says why on the connection icon; the first time a
// cause comes up in a run it is also told in a box, never again on the ticks after.
TEST(OpenRefusal, IsToldOncePerCauseAndShownWhileItLasts) {
    ScriptedDialogs dialogs;
    TForm1 form(dialogs);
    UnopenableLink link;
    device::VirtualClock clock;
    form.attachDevice(link, clock);

    // Each row is one tick, and boxesSoFar holds the boxes since the start, not just that tick's.
    // The last row returns to the first cause after another cause and an absent device, and still
    // adds no box.
    const struct {
        QString refusal;  // empty: no device there
        QStringList boxesSoFar;
    } ticks[] = {
        {{}, {}},
        {"No permission to open /dev/ttyUSB0", {"No permission to open /dev/ttyUSB0"}},
        {"No permission to open /dev/ttyUSB0", {"No permission to open /dev/ttyUSB0"}},
        {"/dev/ttyUSB0 is in use by another program.",
         {"No permission to open /dev/ttyUSB0", "/dev/ttyUSB0 is in use by another program."}},
        {{}, {"No permission to open /dev/ttyUSB0", "/dev/ttyUSB0 is in use by another program."}},
        {"No permission to open /dev/ttyUSB0",
         {"No permission to open /dev/ttyUSB0", "/dev/ttyUSB0 is in use by another program."}},
    };
    for (const auto& tick : ticks) {
        SCOPED_TRACE(tick.refusal.toStdString());
        link.refusal = tick.refusal;
        form.TimerUSBcommTimer();
        EXPECT_EQ(dialogs.errors(), tick.boxesSoFar);
        for (const QLabel* icon : {form.Image_Disconn, form.Label_Conn}) {
            EXPECT_EQ(icon->toolTip().isEmpty(), tick.refusal.isEmpty());
            // With an empty refusal this holds for any tooltip, so in those rows the check above
            // decides.
            EXPECT_TRUE(icon->toolTip().contains(tick.refusal));
        }
        EXPECT_EQ(form.Label_Conn->text(), QStringLiteral("Nepripojený TRQ 61-7N"));
    }

    // refusal keeps the last row's text, so the tooltips must empty because the link opened, not
    // because the cause was erased.
    link.opens = true;
    form.TimerUSBcommTimer();
    EXPECT_EQ(form.flags().connectionState, transfer::kIdentifying);
    EXPECT_TRUE(form.Image_Disconn->toolTip().isEmpty());
    EXPECT_TRUE(form.Label_Conn->toolTip().isEmpty());
}

// Discovers nothing, which leaves the path handed to SerialPortLink as the port to open.
class NoPorts final : public device::PortSource {
  public:
    std::vector<device::PortInfo> ports() const override { return {}; }
};

// The serial port itself says why: here another program holds it.
TEST(OpenRefusal, APortHeldByAnotherProgramIsNamed) {
    int master = -1;
    int slave = -1;
    char name[256] = {};
    ASSERT_EQ(openpty(&master, &slave, name, nullptr, nullptr), 0);
    const QString port = QString::fromLocal8Bit(name);
    const NoPorts ports;
    device::SerialPortLink holder(ports, {port});
    // The holder must have the port before the form's link tries it, or there would be no refusal
    // to report.
    ASSERT_EQ(holder.openEx("TRQ61-7N"), device::status::kOk) << holder.openProblem().toStdString();

    ScriptedDialogs dialogs;
    TForm1 form(dialogs);
    device::SerialPortLink link(ports, {port});
    device::VirtualClock clock;
    form.attachDevice(link, clock);
    form.TimerUSBcommTimer();
    form.TimerUSBcommTimer();
    // Two ticks met the same cause, so one box is expected. ASSERT ends the test on a mismatch
    // because front() below needs an element.
    ASSERT_EQ(dialogs.errors().size(), 1);
    EXPECT_TRUE(dialogs.errors().front().contains(QStringLiteral("používa iný program")))
        << dialogs.errors().front().toStdString();
    EXPECT_TRUE(dialogs.errors().front().contains(port));
    EXPECT_TRUE(form.Image_Disconn->toolTip().contains(dialogs.errors().front()));

    holder.close();
    form.TimerUSBcommTimer();
    EXPECT_EQ(form.flags().connectionState, transfer::kIdentifying);
    EXPECT_TRUE(form.Image_Disconn->toolTip().isEmpty());
    EXPECT_EQ(dialogs.errors().size(), 1);
    link.close();
    ::close(slave);
    ::close(master);
}

}  // namespace
}  // namespace trq::app::window
