#include <gtest/gtest.h>

#include "sim/WirePacing.h"

namespace trq::sim {
namespace {

constexpr quint32 kBaud = 115200;
constexpr qint64 kStart = 1'000'000'000;
constexpr qint64 kFrame = 18;

// When `bytes` bytes from `start` have crossed: 10 bits a byte, 86,805.55 ns.
qint64 crossedAt(qint64 start, qint64 bytes) {
    return start + (bytes * 10'000'000'000 + kBaud - 1) / kBaud;
}

TEST(WirePacing, AFrameIsHandedOnWholeWhenItsLastByteHasCrossed) {
    WirePacing wire(kBaud);
    wire.push(QByteArray(kFrame, 'x'), kStart);
    wire.push(QByteArray(16, 'y'), kStart);
    EXPECT_EQ(wire.nextDue(), crossedAt(kStart, kFrame));
    EXPECT_TRUE(wire.takeDue(crossedAt(kStart, kFrame) - 1).isEmpty());
    EXPECT_EQ(wire.takeDue(crossedAt(kStart, kFrame)), QByteArray(kFrame, 'x'));
    EXPECT_EQ(wire.nextDue(), crossedAt(kStart, kFrame + 16));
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
        taken += wire.takeDue(now).size();
        const qint64 crossed = (now - kStart) * kBaud / 10'000'000'000;
        ASSERT_EQ(taken, std::min(pushed, crossed / kFrame * kFrame));
        now += 1'000'000 + (taken % 7) * 33'333;  // a woken thread is never on time
    }
    EXPECT_EQ(wire.nextDue(), std::nullopt);
    EXPECT_GE(now, crossedAt(kStart, total));
}

TEST(WirePacing, QuietLineStartsANewBurstAndNoBaudMeansNoPacing) {
    WirePacing wire(kBaud);
    wire.push("ab", kStart);
    EXPECT_EQ(wire.takeDue(kStart + 1'000'000'000), "ab");
    const qint64 later = kStart + 2'000'000'000;
    wire.push("c", later);
    EXPECT_EQ(wire.nextDue(), crossedAt(later, 1));

    WirePacing unpaced(0);
    unpaced.push("abc", kStart);
    EXPECT_EQ(unpaced.nextDue(), kStart);
    EXPECT_EQ(unpaced.takeDue(kStart), "abc");
    EXPECT_TRUE(unpaced.idle());
}

}  // namespace
}  // namespace trq::sim
