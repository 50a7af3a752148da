/*
 * Drives the connection tick by tick against a simulated device and checks the step taken, the
 * state in flags and the calls that reach the user interface, in their order. The first tick opens
 * the link, the second identifies the device and logs in, and later ticks carry out a pending
 * write or read or else poll the status. A failed link or a login given up leads back to the
 * closed state. A test calls startDevice first; connect then brings it to the connected state with
 * the list of calls empty.
 */
#include <QStringList>

#include "support/EngineFixture.h"

namespace trq::engine_test {
namespace {

using connection::Connection;
using Step = Connection::Step;

// Builds the expected list of calls. Lists are compared element by element, so the order and the
// number of repeats count as well.
QStringList calls(std::initializer_list<const char*> names) {
    QStringList list;
    for (const char* name : names) list << QString::fromLatin1(name);
    return list;
}

TEST_F(EngineTest, NoDeviceChangesNothingAndTriesAgainEveryTick) {
    startDevice();
    link->setOpenFails(true);
    for (int i = 0; i < 3; ++i) {
        tick();
        EXPECT_EQ(connection->lastStep(), Step::OpenFailed);
    }
    EXPECT_EQ(flags.connectionState, transfer::kClosed);
    // A device that is not there is no failure to report: the ticks go on without a word to the
    // user.
    EXPECT_TRUE(ui->calls.isEmpty()) << ui->calls.join(' ').toStdString();
}

TEST_F(EngineTest, OpensIdentifiesAndLogsIn) {
    startDevice();
    tick();
    EXPECT_EQ(flags.connectionState, transfer::kIdentifying);
    EXPECT_EQ(ui->calls, calls({"linkOpened"}));
    // One tick covers both the identification and the login. The timer is stopped before the
    // password dialog opens and started again after the login, so it does not tick while the
    // dialog waits for the user.
    tick();
    EXPECT_EQ(connection->lastStep(), Step::LoggedIn);
    EXPECT_EQ(flags.connectionState, transfer::kConnected);
    EXPECT_EQ(ui->calls, calls({"linkOpened", "stopTimer", "loggingIn", "passwordDialog",
                                "connected", "startTimer"}));
}

TEST_F(EngineTest, SilentOrOtherDeviceStaysIdentifyingWithoutAMessage) {
    const struct {
        sim::Faults faults;
        Step step;
    } cases[] = {
        {sim::Faults{.silent = true}, Step::NoIdentification},
        {sim::Faults{.modelName = "TRQ61-8N"}, Step::OtherModel},
    };
    for (const auto& c : cases) {
        startDevice(c.faults);
        // The first tick opens the link, the other three ask for the identification. A single
        // linkOpened in the calls shows that the link stays open between the attempts.
        for (int i = 0; i < 4; ++i) tick();
        EXPECT_EQ(connection->lastStep(), c.step);
        EXPECT_EQ(flags.connectionState, transfer::kIdentifying);
        EXPECT_EQ(ui->calls, calls({"linkOpened"}));
    }
}

// A device may still be sending what it owed a program that has gone when the bridge is
// opened anew; those bytes come in after the purge, ahead of the answer to the identification.
TEST_F(EngineTest, BytesStillComingAfterThePurgeAreNoOtherDevice) {
    const struct {
        const char* what;
        // Some of these hold zero bytes, so they are built with a length or from hex digits. The
        // last is nine characters and a zero, hence the length of 10.
        QByteArray straggler;
    } cases[] = {
        {"a block of an abandoned read", QByteArray::fromHex("0330") + QByteArray(16, '\0')},
        {"a status frame", QByteArray::fromHex("2503140905075c4613000000000000000000")},
        {"an acknowledgement", QByteArray(16, '\x06')},
        {"the end of a frame", QByteArray::fromHex("00417a0000")},
        {"an identification answer cut short", QByteArray("7NFW 1.10\0", 10)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        startDevice();
        tick();
        // Queued after the first tick, which opened and purged the link; queued earlier, the bytes
        // could be lost to that purge and would test nothing.
        link->arriveBeforeNextAnswer(c.straggler);
        const qint64 before = clock.nowMs();
        tick();
        EXPECT_EQ(connection->lastStep(), Step::LoggedIn);
        EXPECT_EQ(flags.connectionState, transfer::kConnected);
        EXPECT_EQ(ui->calls, calls({"linkOpened", "stopTimer", "loggingIn", "passwordDialog",
                                    "connected", "startTimer"}));
        // Within one tick of the timer.
        EXPECT_LT(clock.nowMs() - before, 2000);
    }
}

TEST_F(EngineTest, AnotherDeviceAskedAgainIsStillAnotherDevice) {
    startDevice(sim::Faults{.modelName = "TRQ61-8N"});
    tick();
    link->arriveBeforeNextAnswer(QByteArray::fromHex("0330") + QByteArray(16, '\0'));
    tick();
    EXPECT_EQ(connection->lastStep(), Step::OtherModel);
    // The name has to come out without the leftover bytes that arrived ahead of it.
    EXPECT_EQ(connection->lastIdentification(), "TRQ61-8N");
    EXPECT_EQ(flags.connectionState, transfer::kIdentifying);
    EXPECT_EQ(ui->calls, calls({"linkOpened"}));
}

TEST_F(EngineTest, RefusedPasswordGoesBackToIdentificationAndAsksAgain) {
    startDevice();
    ui->typedPassword = QStringLiteral("1111");
    tick();
    tick();
    EXPECT_EQ(connection->lastStep(), Step::PasswordRefused);
    // The link is still open, so the state goes back by one stage only and a single further tick
    // asks for the password again.
    EXPECT_EQ(flags.connectionState, transfer::kIdentifying);
    EXPECT_EQ(ui->calls.mid(1),
              calls({"stopTimer", "loggingIn", "passwordDialog", "passwordRefused", "startTimer"}));
    ui->typedPassword = QString::fromLatin1(kDevicePassword);
    tick();
    EXPECT_EQ(connection->lastStep(), Step::LoggedIn);
}

TEST_F(EngineTest, DialogClosedWithoutOkEndsInConnFailWithTheTimerRunning) {
    startDevice();
    // An empty optional stands for a dialog closed without a password. Unlike a login given up,
    // this ends as a link failure with a message.
    ui->typedPassword.reset();
    tick();
    const qint64 before = clock.nowMs();
    tick();
    EXPECT_EQ(connection->lastStep(), Step::LinkFailed);
    EXPECT_EQ(flags.connectionState, transfer::kClosed);
    EXPECT_FALSE(link->isOpen());
    // startTimer comes before linkFailure, so the timer already runs when the failure is reported.
    EXPECT_EQ(ui->calls.mid(1), calls({"stopTimer", "loggingIn", "passwordDialog", "disconnected",
                                       "startTimer", "linkFailure"}));
    // The identification and the wait for the answer: about 0.5 s and 1 s.
    EXPECT_LE(clock.nowMs() - before, 1600);
}

TEST_F(EngineTest, AGivenUpLoginLeavesTheDeviceClosedUntilReplugOrConnectAgain) {
    const struct {
        const char* what;
        bool replug;  // else the user asks to connect
    } cases[] = {{"plugged in again", true}, {"asked to connect", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        startDevice();
        ui->givesUpLogin = true;
        tick();
        tick();
        EXPECT_EQ(connection->lastStep(), Step::LoginGivenUp);
        EXPECT_TRUE(connection->loginGivenUp());
        EXPECT_EQ(flags.connectionState, transfer::kClosed);
        EXPECT_FALSE(link->isOpen());
        // No message: the user chose it.
        EXPECT_EQ(ui->calls.mid(1), calls({"stopTimer", "loggingIn", "passwordDialog",
                                           "disconnected", "startTimer"}));
        ui->calls.clear();
        // The device is plugged in all the while, so only the remembered decision keeps the link
        // closed over these ticks.
        for (int i = 0; i < 3; ++i) {
            tick();
            EXPECT_EQ(connection->lastStep(), Step::LoginGivenUp);
            EXPECT_FALSE(link->isOpen());
        }
        EXPECT_TRUE(ui->calls.isEmpty()) << ui->calls.join(' ').toStdString();

        ui->givesUpLogin = false;
        if (c.replug) {
            link->unplug();
            // This tick has to find the device gone before it is plugged in again; after that the
            // decision no longer holds, which is checked below before another tick runs.
            tick();
            EXPECT_EQ(connection->lastStep(), Step::OpenFailed);
            link->plugIn();
        } else {
            connection->connectAgain();
        }
        EXPECT_FALSE(connection->loginGivenUp());
        // The normal way again: one tick to open, one to identify and log in.
        tick();
        tick();
        EXPECT_EQ(connection->lastStep(), Step::LoggedIn);
    }
}

TEST_F(EngineTest, ConnectedTicksPollTheStatus) {
    startDevice();
    connect();
    tick();
    tick();
    EXPECT_EQ(connection->lastStep(), Step::StatusShown);
    // Asserted, because the next line reads from the first frame.
    ASSERT_EQ(ui->statusFrames.size(), 2u);
    EXPECT_EQ(ui->statusFrames[0][2], 0x14);  // the device's day of the month, BCD
    EXPECT_EQ(ui->calls, calls({"diagnostics", "diagnostics"}));
}

TEST_F(EngineTest, LostLinkWhilePollingRunsConnFailAndStartsOverOnceReplugged) {
    const struct {
        const char* what;
        sim::Faults faults;
        bool unplug;
    } cases[] = {
        {"unplugged", {}, true},
        {"no status answer", sim::Faults{.noStatus = true}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        startDevice(c.faults);
        connect();
        if (c.unplug) link->unplug();
        tick();
        EXPECT_EQ(connection->lastStep(), Step::LinkFailed);
        EXPECT_EQ(flags.connectionState, transfer::kClosed);
        EXPECT_EQ(ui->calls, calls({"disconnected", "startTimer", "linkFailure"}));
        // An unplugged device costs one more tick that fails to open. One that merely gave no
        // status can be opened again by the very next tick.
        if (c.unplug) {
            tick();
            EXPECT_EQ(connection->lastStep(), Step::OpenFailed);
            link->plugIn();
        }
        tick();
        EXPECT_EQ(flags.connectionState, transfer::kIdentifying);
    }
}

// Each tick carries out one transfer at most, and the progress maximum tells which: 4096 for the
// write, 8192 for the read. The request not served stays set for the next tick, and the status is
// polled once neither is left.
TEST_F(EngineTest, WriteGoesBeforeReadWhenBothArePending) {
    startDevice();
    connect();
    flags.readRequest = 1;
    flags.writeRequest = 1;
    tick();
    EXPECT_EQ(ui->progressMaximum, 4096);
    EXPECT_EQ(flags.writeRequest, 0);
    EXPECT_EQ(flags.readRequest, 1);
    tick();
    EXPECT_EQ(ui->progressMaximum, 8192);
    EXPECT_EQ(flags.readRequest, 0);
    tick();
    EXPECT_EQ(connection->lastStep(), Step::StatusShown);
}

}  // namespace
}  // namespace trq::engine_test
