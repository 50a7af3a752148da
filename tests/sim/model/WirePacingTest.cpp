#include <gtest/gtest.h>

#include "sim/model/WirePacing.h"

namespace trq::sim {
namespace {

using Handover = WirePacing::Handover;

constexpr quint32 kBaud = 115200;
constexpr qint64 kStart = 1'000'000'000;
constexpr qint64 kCommand = 16;
constexpr qint64 kFrame = 18;

// When `bytes` bytes from `start` have crossed: 10 bits a byte, 86,805.55 ns.
qint64 crossedAt(qint64 start, qint64 bytes) {
    return start + (bytes * 10'000'000'000 + kBaud - 1) / kBaud;
}

TEST(WirePacing, AFrameIsHandedOnWholeWhenItsLastByteHasCrossed) {
    WirePacing wire(kBaud);
    wire.push(QByteArray(kFrame, 'x'), kStart);
    wire.push(QByteArray(kCommand, 'y'), kStart);
    wire.push("z", kStart);
    EXPECT_EQ(wire.nextDue(), crossedAt(kStart, kFrame));
    EXPECT_EQ(wire.takeDue(crossedAt(kStart, kFrame) - 1), std::nullopt);
    EXPECT_EQ(wire.takeDue(crossedAt(kStart, kFrame)),
              (Handover{QByteArray(kFrame, 'x'), crossedAt(kStart, kFrame)}));
    EXPECT_EQ(wire.nextDue(), crossedAt(kStart, kFrame + kCommand));
    // Taken late together: due when the last of them crossed, not when they were taken.
    EXPECT_EQ(
        wire.takeDue(kStart + 1'000'000'000),
        (Handover{QByteArray(kCommand, 'y') + "z", crossedAt(kStart, kFrame + kCommand + 1)}));
    EXPECT_TRUE(wire.idle());
}

TEST(WirePacing, ScheduleStaysExactOverAWholeTransferHoweverLateTheCallerWakes) {
    // The 513 frames of a read, pushed faster than the wire carries them (the line never goes
    // quiet), taken at uneven moments: exactly the whole frames that can have crossed by then.
    WirePacing wire(kBaud);
    const qint64 total = 513 * kFrame;
    qint64 now = kStart;
    qint64 taken = 0;
    qint64 pushed = 0;
    while (taken < total) {
        if (pushed < total) {
            wire.push(QByteArray(kFrame, 'x'), now);
            pushed += kFrame;
        }
        if (const auto handover = wire.takeDue(now)) {
            taken += handover->bytes.size();
            ASSERT_EQ(handover->due, crossedAt(kStart, taken));
        }
        const qint64 crossed = (now - kStart) * kBaud / 10'000'000'000;
        ASSERT_EQ(taken, std::min(pushed, crossed / kFrame * kFrame));
        now += 1'000'000 + (taken % 7) * 33'333;  // a woken thread is never on time
    }
    EXPECT_EQ(wire.nextDue(), std::nullopt);
    EXPECT_GE(now, crossedAt(kStart, total));
}

TEST(WirePacing, RepliesPushedAtTheHandoverKeepToTheWireHoweverLateTheCallerWakes) {
    // The exchanges of a read, each side answering as soon as a frame has arrived, handed on
    // by a loop that wakes 60 to 150 us late: the lateness must not add up.
    WirePacing toDevice(kBaud);
    WirePacing fromDevice(kBaud);
    constexpr int kExchanges = 513;
    const auto late = [](int exchange) { return 60'000 + exchange % 7 * 15'000; };
    qint64 blockArrived = kStart;
    for (int exchange = 0; exchange < kExchanges; ++exchange) {
        toDevice.push(QByteArray(kCommand, '\x06'), blockArrived);
        const auto acknowledgement = toDevice.takeDue(*toDevice.nextDue() + late(exchange));
        ASSERT_TRUE(acknowledgement);
        fromDevice.push(QByteArray(kFrame, 'x'), acknowledgement->due);
        const auto block = fromDevice.takeDue(*fromDevice.nextDue() + late(exchange + 3));
        ASSERT_TRUE(block);
        blockArrived = block->due;
    }
    EXPECT_EQ(blockArrived, kStart + kExchanges * (crossedAt(0, kCommand) + crossedAt(0, kFrame)));
}

TEST(WirePacing, QuietLineStartsANewBurstAndNoBaudMeansNoPacing) {
    WirePacing wire(kBaud);
    wire.push("ab", kStart);
    EXPECT_EQ(wire.takeDue(kStart + 1'000'000'000), (Handover{"ab", crossedAt(kStart, 2)}));
    const qint64 later = kStart + 2'000'000'000;
    wire.push("c", later);
    EXPECT_EQ(wire.nextDue(), crossedAt(later, 1));

    WirePacing unpaced(0);
    unpaced.push("abc", kStart);
    EXPECT_EQ(unpaced.nextDue(), kStart);
    EXPECT_EQ(unpaced.takeDue(kStart + 1'000), (Handover{"abc", kStart}));
    EXPECT_TRUE(unpaced.idle());
}

}  // namespace
}  // namespace trq::sim
