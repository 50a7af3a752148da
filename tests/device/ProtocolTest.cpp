/*
 * Checks three protocol helpers without a device: the wait for an answer, the reading of a
 * sixteen-byte answer as one code, and the password frame. The wait runs against a fake link whose
 * receive queue never changes and against a VirtualClock, so its length and its number of polls
 * can be compared exactly.
 */
#include <gtest/gtest.h>

#include "device/Clock.h"
#include "device/Protocol.h"
#include "device/UsbSerial.h"

namespace trq::device {
namespace {

// A link on which nothing ever arrives, or a fixed number of bytes waits from the start.
class WaitingLink final : public UsbSerial {
  public:
    explicit WaitingLink(quint32 waiting) : waiting_(waiting) {}
    int polls = 0;

    int openEx(const QByteArray&) override { return 0; }
    int setBaudRate(quint32) override { return 0; }
    int setDataCharacteristics(quint8, quint8, quint8) override { return 0; }
    int setTimeouts(quint32, quint32) override { return 0; }
    int purge(quint32) override { return 0; }
    int write(const quint8*, quint32, quint32*) override { return 0; }
    int read(quint8*, quint32, quint32*) override { return 0; }
    int getStatus(quint32* receiveQueue, quint32*, quint32*) override {
        ++polls;
        *receiveQueue = waiting_;
        return 0;
    }
    int close() override { return 0; }
    void waitForInput(quint32, int) override {}

  private:
    quint32 waiting_;
};

TEST(WaitResp, PollsEvery10msForItsTriesPlusOneFinalLook) {
    // The wait takes (tries + 1) times 10 ms with one poll per step: 50 tries give 51 polls and
    // 510 ms. Zero tries behave as one, hence 2 polls and 20 ms for both, and a queue that is full
    // from the start still gets a second poll. A short answer, 5 of 8 bytes, is waited for to the
    // end and returned as 5.
    const struct {
        quint32 waiting, count, tries;
        qint64 elapsedMs;
        int polls;
        quint32 result;
    } cases[] = {
        {0, 8, 50, 510, 51, 0}, {0, 16, 100, 1010, 101, 0}, {0, 16, 200, 2010, 201, 0},
        {0, 16, 0, 20, 2, 0},   {0, 16, 1, 20, 2, 0},       {16, 16, 100, 20, 2, 16},
        {5, 8, 50, 510, 51, 5},
    };
    for (const auto& c : cases) {
        VirtualClock clock;
        WaitingLink link(c.waiting);
        EXPECT_EQ(WaitResp(link, clock, c.count, c.tries), c.result);
        EXPECT_EQ(clock.nowMs(), c.elapsedMs) << c.count << "," << c.tries;
        EXPECT_EQ(link.polls, c.polls) << c.count << "," << c.tries;
    }
}

TEST(WhatResp, GivesTheCodeOnlyWhenAllSixteenBytesAreEqual) {
    Frame ack = commandFrame(code::kAck);
    EXPECT_EQ(WhatResp(ack), code::kAck);
    EXPECT_EQ(WhatResp(commandFrame(code::kNak)), code::kNak);
    // One differing byte, here the last, is enough to give 0.
    ack[15] = 0x15;
    EXPECT_EQ(WhatResp(ack), 0);
    EXPECT_EQ(WhatResp(Frame{}), 0);  // sixteen zero bytes classify as 0 all the same
}

TEST(PasswordFrame, IsTheTextInCodePage1250AndOneZeroByte) {
    EXPECT_EQ(passwordFrame(QString()), QByteArray(1, '\0'));
    // The length 5 takes in the literal's closing zero.
    EXPECT_EQ(passwordFrame(QStringLiteral("7395")), QByteArray("7395", 5));
    EXPECT_EQ(passwordFrame(QStringLiteral("čáu")), QByteArray("\xE8\xE1u\0", 4));
    const QString fifteen(15, u'9');
    EXPECT_EQ(passwordFrame(fifteen).size(), 16);
    // The sixteenth character is dropped, so the frame stays at sixteen bytes.
    EXPECT_EQ(passwordFrame(fifteen + u'8'), passwordFrame(fifteen));
}

}  // namespace
}  // namespace trq::device
