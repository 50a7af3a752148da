#pragma once

#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

namespace trq::sim::testing {

constexpr int kProcessWaitMs = 10'000;

// trq61-sim as a child process with its image and link in a temporary folder.
class SimProcess {
  public:
    SimProcess(const QTemporaryDir& dir, QStringList options = {})
        : image(dir.filePath(QStringLiteral("device.img"))),
          link(dir.filePath(QStringLiteral("trq61"))) {
        options << QStringLiteral("--image") << image << QStringLiteral("--link") << link;
        process.start(QStringLiteral(TRQ61_BINARY_DIR "/sim/trq61-sim"), options);
        while (process.waitForReadyRead(kProcessWaitMs) && !process.canReadLine()) {
        }
        slavePath = QString::fromLocal8Bit(process.readLine()).trimmed();
    }
    ~SimProcess() {
        if (process.state() != QProcess::NotRunning) stop();
    }
    // SIGTERM: the simulator saves its image and ends with 0.
    bool stop() {
        process.terminate();
        return process.waitForFinished(kProcessWaitMs) &&
               process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    }

    QString image;
    QString link;
    QString slavePath;
    QProcess process;
};

}  // namespace trq::sim::testing
