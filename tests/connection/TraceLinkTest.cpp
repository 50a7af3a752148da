#include <QBuffer>
#include <algorithm>

#include "connection/TraceLink.h"
#include "support/EngineFixture.h"
#include "transfer/MemoryMap.h"
#include "transfer/WriteFrames.h"

namespace trq::engine_test {
namespace {

// A logged-in connection whose link is traced into `trace`.
class TraceTest : public EngineTest {
  protected:
    void connectTraced() {
        startDevice();
        trace.open(QIODevice::WriteOnly);
        traced = std::make_unique<connection::TraceLink>(*link, clock, trace);
        connection =
            std::make_unique<connection::Connection>(*traced, clock, flags, settings, log, *ui);
        connect();
    }
    // The trace ends here, as it does when its command ends.
    void endTrace() {
        connection.reset();
        traced.reset();
    }
    void TearDown() override { endTrace(); }

    QBuffer trace;
    std::unique_ptr<connection::TraceLink> traced;
};

// The trace goes to support staff: the access password must not be in it.
TEST_F(TraceTest, TraceShowsEveryFrameButThePassword) {
    connectTraced();
    settings.setText(settings::catalogue::id(settings::FamilyId::Password), QStringLiteral("Zq9#"));
    flags.writeRequest = 1;
    tick();
    flags.readRequest = 1;
    tick();
    ASSERT_EQ(connection->lastTransfer(), transfer::TransferOutcome::Completed);

    const QByteArray text = trace.data();
    EXPECT_FALSE(text.contains("5a 71 39 23")) << "the password's bytes";
    EXPECT_EQ(text.count("> (password block) 0c f0"), 1);
    EXPECT_EQ(text.count("< (password echo)"), 1);
    EXPECT_EQ(text.count("< (password block) 0c f0"), 1);
    // Every other block is there in full: 239 written and 513 read, less the password's.
    int blocksSent = 0;
    int blocksReceived = 0;
    for (const QByteArray& line : text.split('\n')) {
        const QList<QByteArray> words = line.split(' ');
        if (words.size() != 2 + transfer::kFrameSize) continue;
        blocksSent += words[1] == ">";
        blocksReceived += words[1] == "<";
    }
    EXPECT_EQ(blocksSent, 238);
    EXPECT_EQ(blocksReceived, 512);
}

// The lines wait for the next frame sent or the next wait; whatever comes last still reaches the
// file when the trace ends.
TEST_F(TraceTest, TraceEndsWithItsLastLine) {
    connectTraced();
    flags.readRequest = 1;
    tick();
    ASSERT_EQ(connection->lastTransfer(), transfer::TransferOutcome::Completed);
    traced->purge(device::purge::kBoth);
    endTrace();

    const QList<QByteArray> lines = trace.data().trimmed().split('\n');
    EXPECT_TRUE(lines.back().endsWith(" purge")) << lines.back().constData();
    // Before it, the read's last acknowledgement.
    EXPECT_TRUE(lines[lines.size() - 2].contains(" > 06 06 "))
        << lines[lines.size() - 2].constData();
}

// The device waits for the answer to each of its frames and then sends the next one, and it
// echoes a written block at once: the window does its share of each block, the user
// interface's pending work included, while the device's next bytes are on their way, right
// after the acknowledgement of a block read or the frame of a block written, once per block.
TEST_F(TraceTest, TheUserInterfaceRunsOncePerBlockWhileTheDeviceSends) {
    connectTraced();
    ui->onProcessEvents = [this] {
        traced->flush();
        trace.write("pump\n");
    };
    const struct {
        const char* command;
        quint8* request;
        int blocks;
        bool (*answersBlock)(const QByteArray& line);
    } transfers[] = {
        {" > 0f 0f ", &flags.readRequest, transfer::kReadBlockCount,
         [](const QByteArray& line) { return line.contains(" > 06 06 "); }},
        {" > 0e 0e ", &flags.writeRequest, transfer::kWriteFrameCount,
         [](const QByteArray& line) {
             return line.split(' ').size() == 2 + transfer::kFrameSize ||
                    line.contains(" > (password block) ");
         }},
    };
    for (const auto& t : transfers) {
        trace.buffer().clear();
        trace.seek(0);
        *t.request = 1;
        tick();
        ASSERT_EQ(connection->lastTransfer(), transfer::TransferOutcome::Completed);
        traced->flush();
        const QList<QByteArray> lines = trace.data().split('\n');
        const auto command = std::find_if(lines.begin(), lines.end(), [&](const QByteArray& line) {
            return line.contains(t.command);
        });
        ASSERT_NE(command, lines.end()) << t.command;
        int pumps = 0;
        for (auto line = command + 1; line != lines.end(); ++line) {
            if (*line != "pump") continue;
            ++pumps;
            EXPECT_TRUE(t.answersBlock(*(line - 1))) << t.command << (line - 1)->constData();
        }
        EXPECT_EQ(pumps, t.blocks) << t.command;
    }
}

}  // namespace
}  // namespace trq::engine_test
