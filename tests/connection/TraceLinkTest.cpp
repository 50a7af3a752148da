#include <QBuffer>

#include "connection/TraceLink.h"
#include "support/EngineFixture.h"
#include "transfer/MemoryMap.h"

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

}  // namespace
}  // namespace trq::engine_test
