/*
 * Checks the running signal summary of status --watch, in JSON and in words. The watch helper
 * starts a simulator and trq61ctl, collects output until enough status frames are there,
 * interrupts the program and returns all it wrote. Each test then works out minimum, maximum and
 * recent levels from the single readings in that output and compares them with the summaries, so
 * no fixed signal values are needed.
 */
#include <gtest/gtest.h>
#include <signal.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <algorithm>
#include <numeric>

#include "EndToEnd.h"

namespace trq::e2e {
namespace {

// status --watch against a simulated device whose signal sweeps through every band in 8 s,
// interrupted once `polls` status frames are shown.
class EndToEndWatch : public EndToEndTest {
  protected:
    QByteArray watch(const QStringList& more, const QByteArray& statusMark, int polls) {
        SimulatedDevice device(
            simOptions("device.img", {QStringLiteral("--signal-sweep"), QStringLiteral("8")}));
        EXPECT_FALSE(device.port().isEmpty());
        QProcess trq61ctl;
        trq61ctl.start(QStringLiteral(TRQ61_BINARY_DIR "/cli/trq61ctl"),
                       QStringList{QStringLiteral("status"), QStringLiteral("--watch"),
                                   QStringLiteral("--port"), device.port(),
                                   QStringLiteral("--password-file"), path("password")} +
                           more);
        QByteArray out;
        // The mark is counted in the whole output so far, so one that is split between two reads
        // still counts. The loop also ends when nothing comes within the wait or the program
        // exits, and the checks of the callers then find too few frames.
        while (out.count(statusMark) < polls && trq61ctl.waitForReadyRead(kProcessWaitMs)) {
            out += trq61ctl.readAllStandardOutput();
        }
        ::kill(static_cast<pid_t>(trq61ctl.processId()), SIGINT);
        EXPECT_TRUE(trq61ctl.waitForFinished(kProcessWaitMs));
        EXPECT_EQ(trq61ctl.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(trq61ctl.exitCode(), 0) << trq61ctl.readAllStandardError().toStdString();
        // The rest is read after the end because the JSON summary comes last, once the interrupt
        // has arrived.
        return out + trq61ctl.readAllStandardOutput();
    }
};

TEST_F(EndToEndWatch, JsonKeepsItsLinesAndEndsWithTheSignalSoFar) {
    // The closing quote and colon in the mark keep signalMaximum and signalSummary from being
    // counted as frames.
    const QByteArray out = watch({QStringLiteral("--json")}, "\"signal\":", 3);
    QList<QByteArray> lines = out.trimmed().split('\n');
    // Three status lines and the closing summary make four. More polls may fit in before the
    // interrupt takes effect, so this is a lower bound.
    ASSERT_GE(lines.size(), 4) << out.toStdString();
    std::vector<int> levels;
    for (qsizetype n = 0; n + 1 < lines.size(); ++n) {
        const QJsonObject status = QJsonDocument::fromJson(lines[n]).object();
        ASSERT_TRUE(status.contains(QStringLiteral("signal"))) << lines[n].toStdString();
        EXPECT_EQ(status.value(QStringLiteral("signalMaximum")).toInt(), 25);
        levels.push_back(status.value(QStringLiteral("signal")).toInt());
    }
    const QJsonObject summary = QJsonDocument::fromJson(lines.back())
                                    .object()
                                    .value(QStringLiteral("signalSummary"))
                                    .toObject();
    ASSERT_FALSE(summary.isEmpty()) << lines.back().toStdString();
    EXPECT_EQ(summary.value(QStringLiteral("samples")).toInt(), static_cast<int>(levels.size()));
    EXPECT_EQ(summary.value(QStringLiteral("minimum")).toInt(),
              *std::min_element(levels.begin(), levels.end()));
    EXPECT_EQ(summary.value(QStringLiteral("maximum")).toInt(),
              *std::max_element(levels.begin(), levels.end()));
    const double mean = std::accumulate(levels.begin(), levels.end(), 0.0) / levels.size();
    // The tolerance leaves room for a mean rounded to one decimal, which is off by 0.05 at most:
    // levels 3, 9 and 16 give 9.333, and 9.3 passes.
    EXPECT_NEAR(summary.value(QStringLiteral("mean")).toDouble(), mean, 0.051);
    EXPECT_TRUE(QStringList({"rising", "falling", "steady"})
                    .contains(summary.value(QStringLiteral("trend")).toString()));
    QJsonArray recent;
    for (const int shown : levels) recent.append(shown);
    EXPECT_EQ(summary.value(QStringLiteral("recent")).toArray(), recent);
    // The sweep moves the signal by about 6 steps a poll.
    EXPECT_GT(summary.value(QStringLiteral("maximum")).toInt() -
                  summary.value(QStringLiteral("minimum")).toInt(),
              10);
}

TEST_F(EndToEndWatch, EachStatusIsFollowedByTheSignalSoFar) {
    // The bytes are decoded once they are complete, so a letter of two bytes cannot be cut between
    // reads.
    const QString out = QString::fromUtf8(watch({}, "Signál doteraz", 3));
    // The colon right after the word keeps the "Signál doteraz" lines out of the levels.
    static const QRegularExpression level(QStringLiteral("^Signál: (\\d+) z 25$"),
                                          QRegularExpression::MultilineOption);
    static const QRegularExpression soFar(
        QStringLiteral("^Signál doteraz: najmenej (\\d+), najviac (\\d+), priemer (\\d+),(\\d) z "
                       "25; (stúpa|klesá|stály) \\(([\\d ]+)\\)$"),
        QRegularExpression::MultilineOption);
    std::vector<int> levels;
    for (auto match = level.globalMatch(out); match.hasNext();)
        levels.push_back(match.next().captured(1).toInt());
    int lines = 0;
    for (auto match = soFar.globalMatch(out); match.hasNext(); ++lines) {
        const QRegularExpressionMatch line = match.next();
        // The summary at index n covers the first n + 1 readings: with levels 4, 10 and 16, the
        // second line must say least 4, most 10 and list "4 10".
        const std::vector<int> seen(levels.begin(), levels.begin() + lines + 1);
        EXPECT_EQ(line.captured(1).toInt(), *std::min_element(seen.begin(), seen.end()));
        EXPECT_EQ(line.captured(2).toInt(), *std::max_element(seen.begin(), seen.end()));
        QStringList recent;
        for (const int s : seen) recent << QString::number(s);
        EXPECT_EQ(line.captured(6), recent.join(u' '));
    }
    // Equal counts show that no status went without its summary, which the loop alone would not
    // notice.
    EXPECT_EQ(lines, static_cast<int>(levels.size())) << out.toStdString();
    EXPECT_GE(lines, 3);
}

}  // namespace
}  // namespace trq::e2e
