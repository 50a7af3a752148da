/*
 * Drives the simulated device through its link as a client program would, and checks the answers,
 * the stored memory image and the virtual time. Bench joins the parts: the client turns calls into
 * bytes, the link carries them to the device model, and the tests also send raw bytes or look into
 * the model directly. A normal session identifies the device, logs in, and then polls the status,
 * reads or writes. Pauses pass on a virtual clock, so an hour in a test costs no real waiting.
 */
#include <gtest/gtest.h>

#include "device/Clock.h"
#include "settings/Cp1250.h"
#include "settings/SettingsCatalogue.h"
#include "settings/SettingsStore.h"
#include "sim/model/DeviceModel.h"
#include "sim/model/MemoryImage.h"
#include "sim/model/SimLink.h"
#include "support/ProtocolClient.h"
#include "transfer/WriteFrames.h"

namespace trq::sim {
namespace {

using testing::ProtocolClient;

// The hex strings expected further down follow from this moment, as the device writes its clock
// with one decimal digit per half byte: 25 03 14 09 05 07.
const QDateTime kClockAtStart(QDate(2025, 3, 14), QTime(9, 5, 7));
constexpr qint64 kStartMs = 0;

// The optional is dereferenced without a check, so the default password must be encodable in code
// page 1250.
QByteArray password() { return *settings::cp1250::encode(settings::defaultPassword()); }

// Copies by length, so zero bytes within a block are kept and the result does not depend on the
// lifetime of the span.
QByteArray bytesOf(std::span<const quint8> data) {
    return QByteArray(reinterpret_cast<const char*>(data.data()), static_cast<int>(data.size()));
}

// A configuration to write that differs from the sample: a new password and first number.
std::vector<transfer::BlockFrame> newConfiguration(const QString& newPassword) {
    settings::SettingsStore settings;
    settings.setText(settings::catalogue::id(settings::FamilyId::Password), newPassword);
    settings.setText(settings::catalogue::id(settings::FamilyId::PN, 1),
                     QStringLiteral("+421900111222"));
    settings.setNumber(settings::catalogue::id(settings::FamilyId::Time_O, 2), 300);
    return transfer::buildWriteFrames(settings);
}

// One simulated device behind its link, on a virtual clock.
struct Bench {
    // A given firstPassword takes precedence over the one in the memory image until a write stores
    // another; nullopt leaves the choice to the image.
    explicit Bench(Faults faults = {}, std::optional<QByteArray> firstPassword = std::nullopt,
                   QByteArray memory = sampleImage(kClockAtStart))
        : device(memory, firstPassword, std::move(faults), kClockAtStart, kStartMs),
          link(device, clock),
          client(link, clock) {
        // The ASSERT macros return from the function they stand in, which does not work in a
        // constructor. A failed open is therefore recorded and the test runs on.
        EXPECT_EQ(link.openEx(QByteArray(device::kUsbDescription)), device::status::kOk);
    }
    // Identifies anew on each call, so a test can call it again after a refusal. Without a full
    // 16-byte identification the password is not sent.
    bool logIn(const QByteArray& text = password()) {
        return client.identify().size() == 16 && client.logIn(text) == device::code::kAck;
    }
    // Goes past the client, so that a test can send pieces of frames or garbage. An answer is not
    // fetched but stays waiting in the link.
    void send(QByteArrayView bytes) {
        quint32 written = 0;
        EXPECT_EQ(link.write(reinterpret_cast<const quint8*>(bytes.data()),
                             static_cast<quint32>(bytes.size()), &written),
                  device::status::kOk);
    }

    // Members are built in the order of declaration: the link takes the device and the clock, the
    // client takes the link and the clock. Another order would hand over objects that do not exist
    // yet.
    device::VirtualClock clock;
    DeviceModel device;
    SimLink link;
    ProtocolClient client;
};

// Each fault against each step of a session: identification, login, status, read, write.
TEST(DeviceModelFaults, EachFaultShowsAtItsStepOnly) {
    // The result the client ends with, not what crosses the link: in WholeAfterBadFrames the
    // complete image arrives although some frames on the way were bad.
    enum class Read { Whole, WholeAfterBadFrames, None, Broken };
    enum class Write { Whole, WholeAfterResends, Refused, None, Broken };
    const struct Case {
        const char* name;
        Faults faults;
        QByteArray model;  // empty: no answer
        // The byte the login returns: 0x06 accepted, 0x15 refused, 0 for no answer.
        quint8 login;
        bool status;
        Read read;
        Write write;
    } cases[] = {
        {"none", {}, "TRQ61-7N", 0x06, true, Read::Whole, Write::Whole},
        {"silent", {.silent = true}, "", 0, false, Read::None, Write::None},
        {"other model",
         {.modelName = "TRQ61-9X"},
         "TRQ61-9X",
         0x06,
         true,
         Read::Whole,
         Write::Whole},
        {"long model name cut to 8",
         {.modelName = "TRQ61-7NX"},
         "TRQ61-7N",
         0x06,
         true,
         Read::Whole,
         Write::Whole},
        {"refused password",
         {.refusePassword = true},
         "TRQ61-7N",
         0x15,
         false,
         Read::None,
         Write::None},
        {"refused write",
         {.refuseWrite = true},
         "TRQ61-7N",
         0x06,
         true,
         Read::Whole,
         Write::Refused},
        {"no status", {.noStatus = true}, "TRQ61-7N", 0x06, false, Read::Whole, Write::Whole},
        {"bad echo every 4",
         {.badEchoEvery = 4},
         "TRQ61-7N",
         0x06,
         true,
         Read::Whole,
         Write::WholeAfterResends},
        {"short frame every 7",
         {.shortFrameEvery = 7},
         "TRQ61-7N",
         0x06,
         true,
         Read::WholeAfterBadFrames,
         Write::Whole},
        {"long frame every 7",
         {.longFrameEvery = 7},
         "TRQ61-7N",
         0x06,
         true,
         Read::WholeAfterBadFrames,
         Write::Whole},
        {"short frame every block",
         {.shortFrameEvery = 1},
         "TRQ61-7N",
         0x06,
         true,
         Read::WholeAfterBadFrames,
         Write::Whole},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new device for each case, so that no login, event or stored block of one case reaches
        // the next.
        Bench bench(c.faults);

        EXPECT_EQ(bench.client.identify().left(8), c.model);
        EXPECT_EQ(bench.client.logIn(password()), c.login);
        // The session goes on even after a failed login: the refused password must also keep the
        // status, the read and the write from being served.
        EXPECT_EQ(bench.client.pollStatus().size(), c.status ? 16 : 0);

        const auto read = bench.client.readAll();
        // These faults lie in the device and not in the link, so the transfer reports a working
        // link even when no block came.
        EXPECT_EQ(read.status, device::status::kOk);
        switch (c.read) {
            case Read::Whole:
            case Read::WholeAfterBadFrames:
                // The log-in just added its events: the read shows the image as it is now.
                EXPECT_EQ(read.blocks, testing::framesOfImage(bench.device.image()));
                // Checked in both directions: an undisturbed read must count no bad frame at all.
                // Even with shortFrameEvery = 1 the read has to end complete.
                EXPECT_EQ(read.badFrames > 0, c.read == Read::WholeAfterBadFrames);
                break;
            case Read::None:
            case Read::Broken:
                EXPECT_TRUE(read.blocks.empty());
                break;
        }

        // Taken only now because the login has changed the image by its events. A write that fails
        // must leave exactly this state.
        const QByteArray beforeWrite = bench.device.image();
        const auto frames = newConfiguration(QStringLiteral("2468"));
        const auto write = bench.client.writeAll(frames);
        EXPECT_EQ(write.status, device::status::kOk);
        const bool whole = c.write == Write::Whole || c.write == Write::WholeAfterResends;
        EXPECT_EQ(write.confirmed, whole ? transfer::kWriteFrameCount : 0);
        EXPECT_EQ(write.resends > 0, c.write == Write::WholeAfterResends);
        // A refusal is an answer of its own, 0x15, while 0 means that the device gave none.
        EXPECT_EQ(write.answer, c.write == Write::Refused ? 0x15 : whole ? 0x06 : 0);
        if (whole) {
            for (const auto& frame : frames) {
                // A frame carries the address used for writing, and the image is laid out by the
                // addresses used for reading, so the address is converted before the lookup.
                EXPECT_EQ(bytesOf(blockAt(bench.device.image(),
                                          transfer::readAddressOfWrittenBlock(frame.address()))),
                          bytesOf(frame.data()))
                    << frame.address();
            }
        } else {
            EXPECT_EQ(bench.device.image(), beforeWrite);
        }
    }
}

TEST(DeviceModelFaults, HangUpFailsTheLinkWithinTheTransferUntilPluggedInAgain) {
    for (const bool reading : {true, false}) {
        SCOPED_TRACE(reading ? "read" : "write");
        Bench bench({.hangupAfter = 20});
        ASSERT_TRUE(bench.logIn());
        if (reading) {
            const auto read = bench.client.readAll();
            // The transfer must come back with an error of the link instead of waiting on, and
            // what it got so far stays below the 20 of the fault.
            EXPECT_NE(read.status, device::status::kOk);
            EXPECT_LT(read.blocks.size(), 20u);
        } else {
            const auto write = bench.client.writeAll(newConfiguration(QStringLiteral("2468")));
            EXPECT_NE(write.status, device::status::kOk);
            EXPECT_LT(write.confirmed, 20);
        }
        quint32 waiting = 0, transmit = 0, events = 0;
        EXPECT_NE(bench.link.getStatus(&waiting, &transmit, &events), device::status::kOk);
        bench.link.close();
        // Closing and opening again is not enough: the link stays dead until plugIn.
        EXPECT_NE(bench.link.openEx(QByteArray(device::kUsbDescription)), device::status::kOk);

        bench.link.plugIn();
        ASSERT_EQ(bench.link.openEx(QByteArray(device::kUsbDescription)), device::status::kOk);
        ASSERT_TRUE(bench.logIn());
        // A complete read shows that the fault does not strike a second time after plugging in.
        EXPECT_EQ(bench.client.readAll().blocks.size(),
                  static_cast<size_t>(transfer::kReadBlockCount));
    }
}

TEST(SimLink, UnpluggedOrRefusedItFailsEveryOperationWithoutHanging) {
    Bench bench;
    ASSERT_TRUE(bench.logIn());
    bench.link.unplug();
    quint8 buffer[16] = {};
    quint32 count = 0, transmit = 0, events = 0;
    EXPECT_NE(bench.link.write(buffer, 16, &count), device::status::kOk);
    EXPECT_NE(bench.link.read(buffer, 16, &count), device::status::kOk);
    EXPECT_NE(bench.link.getStatus(&count, &transmit, &events), device::status::kOk);
    EXPECT_NE(bench.link.purge(device::purge::kBoth), device::status::kOk);
    // There is no result to check here; the call passes by returning.
    bench.link.waitForInput(16, 1000);
    bench.link.close();
    EXPECT_NE(bench.link.openEx(QByteArray(device::kUsbDescription)), device::status::kOk);

    bench.link.plugIn();
    bench.link.setOpenFails(true);
    EXPECT_NE(bench.link.openEx(QByteArray(device::kUsbDescription)), device::status::kOk);
    EXPECT_NE(bench.link.write(buffer, 16, &count), device::status::kOk);
    bench.link.setOpenFails(false);
    // The refusal has just been lifted, so this open can fail only by its description, which is
    // not the device's.
    EXPECT_NE(bench.link.openEx("FT232R USB UART"), device::status::kOk);
    ASSERT_EQ(bench.link.openEx(QByteArray(device::kUsbDescription)), device::status::kOk);
    EXPECT_TRUE(bench.logIn());
}

TEST(SimLink, WaitingForNothingCostsVirtualTimeOnly) {
    Bench bench({.silent = true});
    const qint64 before = bench.clock.nowMs();
    // The silent device never delivers the 16 bytes, so the wait runs to its full limit, and
    // exactly that time must have passed on the virtual clock.
    bench.link.waitForInput(16, 2000);
    EXPECT_EQ(bench.clock.nowMs() - before, 2000);
}

TEST(SimLink, PurgeDropsWhatWaits) {
    Bench bench;
    bench.send(ProtocolClient::command(device::code::kIdentify));
    quint32 waiting = 0, transmit = 0, events = 0;
    ASSERT_EQ(bench.link.getStatus(&waiting, &transmit, &events), device::status::kOk);
    // The whole answer lies unread in the link, which gives the purge below something to drop.
    EXPECT_EQ(waiting, 16u);
    EXPECT_EQ(bench.link.purge(device::purge::kBoth), device::status::kOk);
    ASSERT_EQ(bench.link.getStatus(&waiting, &transmit, &events), device::status::kOk);
    EXPECT_EQ(waiting, 0u);
}

TEST(DeviceModelLogin, PasswordFrameMayArriveInPieces) {
    Bench bench;
    ASSERT_EQ(bench.client.identify().size(), 16);
    // A login frame is the password followed by one zero byte, which marks its end.
    const QByteArray frame = password() + '\0';
    for (qsizetype i = 0; i < frame.size(); ++i) {
        // Checked before each byte, the closing zero included: the complete password alone does
        // not log in yet.
        EXPECT_FALSE(bench.device.loggedIn());
        bench.send(frame.mid(i, 1));
        // Short enough for the device to keep the unfinished frame; a pause of 1000 ms makes it
        // forget one, as a framing test below shows.
        bench.clock.sleepMs(10);
    }
    EXPECT_TRUE(bench.device.loggedIn());
    quint32 waiting = 0, transmit = 0, events = 0;
    bench.link.getStatus(&waiting, &transmit, &events);
    EXPECT_EQ(waiting, 16u);
}

TEST(DeviceModelLogin, WhichPasswordOpensTheDevice) {
    QByteArray noPassword = sampleImage(kClockAtStart);
    // Replaces 16 bytes by 16, so that everything behind the password block keeps its address.
    noPassword.replace(transfer::kPasswordAddress, 16, QByteArray(16, '\0'));
    const struct Case {
        const char* name;
        std::optional<QByteArray> firstPassword;
        QByteArray memory;
        QByteArray refused;
        QByteArray accepted;
    } cases[] = {
        {"the image's password block", std::nullopt, sampleImage(kClockAtStart), "0000",
         password()},
        {"the given password wins over the image", "1111", sampleImage(kClockAtStart), password(),
         "1111"},
        {"an empty block gives the default", std::nullopt, noPassword, "", password()},
        {"an empty given password", "", sampleImage(kClockAtStart), password(), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bench bench({}, c.firstPassword, c.memory);
        // Both attempts go to the same device, so this also shows that a refusal does not lock out
        // the right password afterwards.
        EXPECT_FALSE(bench.logIn(c.refused));
        EXPECT_TRUE(bench.logIn(c.accepted));
    }
}

TEST(DeviceModelLogin, WrittenPasswordBlockIsThePasswordOfTheNextLogin) {
    Bench bench({}, QByteArray("1111"));
    ASSERT_TRUE(bench.logIn("1111"));
    ASSERT_EQ(bench.client.writeAll(newConfiguration(QStringLiteral("2468"))).confirmed,
              transfer::kWriteFrameCount);
    // The device is not restarted in between. The written block replaces the password given at the
    // start, and the default does not come back either.
    EXPECT_FALSE(bench.logIn("1111"));
    EXPECT_FALSE(bench.logIn(password()));
    EXPECT_TRUE(bench.logIn("2468"));
}

TEST(DeviceModelLogin, NothingButIdentificationAndLoginIsServedBeforeALogin) {
    Bench bench;
    for (const quint8 code :
         {device::code::kStatusPoll, device::code::kRead, device::code::kWrite}) {
        // Asking for a single byte is enough, since any answer, even a refusal, would fail the
        // check.
        EXPECT_TRUE(bench.client.exchange(ProtocolClient::command(code), 1).isEmpty()) << code;
    }
    EXPECT_FALSE(bench.device.loggedIn());
    ASSERT_TRUE(bench.logIn());
    EXPECT_EQ(bench.client.pollStatus().size(), 16);
}

TEST(DeviceModelFraming, GarbageAndBrokenFramesAreDroppedUntilTheNextCommandFrame) {
    const struct Case {
        const char* name;
        QByteArray before;  // then a whole identification request
    } cases[] = {
        {"stray bytes", "\x01\x02\xff"},
        {"a command cut short by another", QByteArray(9, 0x05) + QByteArray(3, 0x06)},
        {"a frame of an unknown code", QByteArray(16, 0x41)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bench bench;
        // No pause separates this from the request, so the device must find the frame's start by
        // content. In the second case 9 + 3 bytes are waiting; counting on to 16 would swallow the
        // first four bytes of the identification.
        bench.send(c.before);
        const QByteArray answer = bench.client.identify();
        EXPECT_EQ(answer.size(), 16);
        EXPECT_TRUE(answer.startsWith("TRQ61-7N"));
    }
}

TEST(DeviceModelFraming, AnUnfinishedFrameIsForgottenAfterAPause) {
    Bench bench;
    ASSERT_EQ(bench.client.identify().size(), 16);
    // The beginning of a password frame without its closing zero. If it were kept, the next login
    // would be taken for "73" followed by the password.
    bench.send("73");
    bench.clock.sleepMs(1000);
    EXPECT_EQ(bench.client.logIn(password()), device::code::kAck);

    ASSERT_EQ(bench.client.exchange(ProtocolClient::command(device::code::kWrite), 16),
              QByteArray(16, 0x06));
    // A copy, not a reference into the temporary vector, so the view below stays valid.
    const auto frame = newConfiguration(QStringLiteral("2468"))[0];
    const QByteArrayView whole(frame.bytes.data(), 18);
    bench.send(whole.first(10));
    bench.clock.sleepMs(1000);
    // The echo is the frame's 16 data bytes. Had the ten earlier bytes been kept, eight more would
    // have completed a mixed frame with another echo.
    EXPECT_EQ(bench.client.exchange(whole, 16), bytesOf(frame.data()));
}

TEST(DeviceModelFraming, CommandFrameDuringAWriteEndsTheWrite) {
    Bench bench;
    ASSERT_TRUE(bench.logIn());
    ASSERT_EQ(bench.client.exchange(ProtocolClient::command(device::code::kWrite), 16),
              QByteArray(16, 0x06));
    // Taken after the write has begun, so the comparison at the end covers just the status poll
    // and the stray block frame.
    const QByteArray image = bench.device.image();
    EXPECT_EQ(bench.client.pollStatus().size(), 16);
    EXPECT_FALSE(bench.device.writing());
    // A block frame now is no block of a write: not stored, not echoed.
    const auto frames = newConfiguration(QStringLiteral("2468"));
    EXPECT_TRUE(bench.client.exchange(QByteArrayView(frames[0].bytes.data(), 18), 16).isEmpty());
    EXPECT_EQ(bench.device.image(), image);
}

TEST(DeviceModelEvents, ConnectionAndLoginAreLoggedInTheNextSlotsWithTheDeviceClock) {
    QByteArray memory = sampleImage(kClockAtStart);
    const int firstSlot = nextEventSlot(memory);
    Bench bench({}, std::nullopt, memory);
    // 65 seconds turn 09:05:07 into 09:06:12, so the event's time must come from the running clock
    // and not from the start.
    bench.clock.sleepMs(65'000);
    ASSERT_EQ(bench.client.identify().size(), 16);
    EXPECT_NE(bench.client.logIn("0000"), device::code::kAck);
    ASSERT_TRUE(bench.logIn());  // identified again after the refusal: no second connection

    // The n-th slot after the first free one, wrapped at 256 slots of 16 bytes each.
    const auto slot = [&](int n) {
        return bytesOf(
            blockAt(bench.device.image(), transfer::kEventsAddress + ((firstSlot + n) % 256) * 16));
    };
    EXPECT_EQ(slot(0).toHex(' '), "25 03 14 09 06 12 00 00 00 00 00 00 00 00 00 54");
    EXPECT_EQ(static_cast<quint8>(slot(1)[15]), event::kProgrammingLogin);
    // The seconds are left out, because the exchanges before this login take virtual time
    // themselves. The last byte of a slot is the event's code.
    EXPECT_EQ(slot(1).left(5).toHex(' '), "25 03 14 09 06");
    // The third slot is as it was: neither the refused login nor the repeated identification was
    // logged.
    EXPECT_EQ(slot(2),
              bytesOf(blockAt(memory, transfer::kEventsAddress + ((firstSlot + 2) % 256) * 16)));
}

TEST(DeviceModelEvents, TheLogIsARing) {
    QByteArray memory(transfer::kImageSize, '\0');
    // The newest event sits in the last slot and an older one in slot 3. The log must go on after
    // the newest, so the next two events wrap to slots 0 and 1; going on after slot 3 would be
    // wrong.
    putEvent(memory, 255, kClockAtStart, event::kStart);
    putEvent(memory, 3, kClockAtStart.addDays(-1), event::kStart);
    Bench bench({}, std::nullopt, memory);
    ASSERT_TRUE(bench.logIn());
    EXPECT_EQ(static_cast<quint8>(bench.device.image()[transfer::kEventsAddress + 15]),
              event::kPcConnected);
    EXPECT_EQ(static_cast<quint8>(bench.device.image()[transfer::kEventsAddress + 16 + 15]),
              event::kProgrammingLogin);
}

TEST(DeviceModelStatus, ClockRunsAndInputsChange) {
    Bench bench;
    ASSERT_TRUE(bench.logIn());
    EXPECT_EQ(bench.client.pollStatus().left(6).toHex(' '), "25 03 14 09 05 07");
    // One hour, one minute and one second, so that hours, minutes and seconds each have to move:
    // 09:05:07 becomes 10:06:08.
    bench.clock.sleepMs(3'600'000 + 61'000);
    EXPECT_EQ(bench.client.pollStatus().left(6).toHex(' '), "25 03 14 10 06 08");

    QSet<quint8> inputs;
    for (int poll = 0; poll < 20; ++poll) {
        const QByteArray frame = bench.client.pollStatus();
        ASSERT_EQ(frame.size(), 16);
        // The mask keeps the upper five bits, which carry input lamps from bit 7 down. The set
        // then counts the different patterns seen.
        inputs.insert(static_cast<quint8>(frame[6]) & 0xF8);
        EXPECT_GT(static_cast<quint8>(frame[7]), 10) << "a supply voltage, not USB";
        EXPECT_EQ(frame[9], 0) << "SIM OK";
        bench.clock.sleepMs(7000);
    }
    // At least four patterns must appear within the 20 polls, taken 7 seconds apart.
    EXPECT_GT(inputs.size(), 3);
}

TEST(DeviceModelStatus, ASweptSignalRunsThroughEveryBandAndBack) {
    Bench bench;
    // One period rises from 0 to 25 in 10 s and falls back in the next 10 s. That gives 12 at 5 s,
    // rounded down from 12.5, and 5 at 22 s, two seconds into the second period.
    bench.device.sweepSignal(20'000);
    ASSERT_TRUE(bench.logIn());
    // At the start, a quarter, the half and three quarters of the period, then a period on.
    const struct {
        qint64 atMs;
        quint8 bcd;
    } cases[] = {{0, 0x00},      {5'000, 0x12},  {10'000, 0x25},
                 {15'000, 0x12}, {20'000, 0x00}, {22'000, 0x05}};
    qint64 now = bench.clock.nowMs();
    const qint64 start = now;
    for (const auto& c : cases) {
        // Sleeps up to a moment counted from the start, not by a fixed step, so the time taken by
        // the polls does not add up from case to case.
        bench.clock.sleepMs(static_cast<int>(start + c.atMs - now));
        now = bench.clock.nowMs();
        const QByteArray frame = bench.client.pollStatus();
        ASSERT_EQ(frame.size(), 16);
        // The poll itself takes a few virtual milliseconds: the level may be a step on.
        const int level = (frame[8] >> 4 & 0xF) * 10 + (frame[8] & 0xF);
        const int expected = (c.bcd >> 4) * 10 + (c.bcd & 0xF);
        // The level moves one step in 400 ms, 25 steps in 10 s, so a delay of a few milliseconds
        // shifts it by one at most.
        EXPECT_NEAR(level, expected, 1) << c.atMs;
        // Read again after the poll, so that the next sleep is shortened by the time the poll
        // took.
        now = bench.clock.nowMs();
    }
}

}  // namespace
}  // namespace trq::sim
