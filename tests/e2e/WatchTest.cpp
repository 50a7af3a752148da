#include <gtest/gtest.h>
#include <signal.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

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
        while (out.count(statusMark) < polls && trq61ctl.waitForReadyRead(kProcessWaitMs)) {
            out += trq61ctl.readAllStandardOutput();
        }
        ::kill(static_cast<pid_t>(trq61ctl.processId()), SIGINT);
        EXPECT_TRUE(trq61ctl.waitForFinished(kProcessWaitMs));
        // Ended by the signal, as every command is, so that a script around it stops too.
        EXPECT_EQ(trq61ctl.exitStatus(), QProcess::CrashExit);
        EXPECT_EQ(trq61ctl.exitCode(), SIGINT) << trq61ctl.readAllStandardError().toStdString();
        return out + trq61ctl.readAllStandardOutput();
    }
};

// What each poll shows and sums up is checked in process (tests/cli); here the real process
// on a pseudo-terminal, ended by Ctrl-C as a user ends it.
TEST_F(EndToEndWatch, AnInterruptEndsItWithTheSignalSoFar) {
    const QByteArray out = watch({QStringLiteral("--json")}, "\"signal\":", 1);
    const QList<QByteArray> lines = out.trimmed().split('\n');
    ASSERT_GE(lines.size(), 2) << out.toStdString();
    const QJsonObject summary = QJsonDocument::fromJson(lines.back())
                                    .object()
                                    .value(QStringLiteral("signalSummary"))
                                    .toObject();
    EXPECT_EQ(summary.value(QStringLiteral("samples")).toInt(), lines.size() - 1)
        << out.toStdString();
    EXPECT_EQ(summary.value(QStringLiteral("recent")).toArray().size(), lines.size() - 1);
}

}  // namespace
}  // namespace trq::e2e
