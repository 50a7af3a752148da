#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// trq61ctl against trq61-sim on a pseudo-terminal, both as child processes.
namespace trq::e2e {

// Far beyond any run that works; reached only when a program hangs.
inline constexpr int kProcessWaitMs = 20'000;

inline constexpr int kFrameSize = 18;
inline constexpr int kWriteFrameCount = 239;

struct ProgramRun {
    int exitCode = -1;  // -1: crashed, or still running after kProcessWaitMs
    QByteArray out;
    QByteArray error;
    qint64 elapsedMs = 0;
};

// Runs the program to its end, with nothing on its standard input.
ProgramRun runProgram(const QString& program, const QStringList& arguments);
ProgramRun runTrq61ctl(const QStringList& arguments);

// trq61-sim as a child process. With --image it saves its memory image after every write and
// when it stops.
class SimulatedDevice {
  public:
    explicit SimulatedDevice(const QStringList& options);
    ~SimulatedDevice();

    // The slave of its pseudo-terminal; empty when the simulator did not come up.
    const QString& port() const { return port_; }
    // SIGTERM, then true when it ended cleanly, having saved its image. A simulator that has
    // dropped the line (--hangup-after) has ended by itself already.
    bool stop();

  private:
    QProcess process_;
    QString port_;
};

// A memory image without zero bytes, so that a block a write stores shows even where it
// stores zeros.
QByteArray patternImage();

// `image` with the first `count` of the 18-byte write frames stored as the device stores them:
// the timers block, written at 4096, goes to 8192.
QByteArray withFramesStored(QByteArray image, const QByteArray& frames, int count);

// Equal outside the event log, and in the log only the records of the login differ (the
// simulator logs "Pripojenie PC" and "Prihlásenie do programovacieho režimu").
::testing::AssertionResult sameBesideLoginRecords(const QByteArray& expected,
                                                  const QByteArray& actual);

class EndToEndTest : public ::testing::Test {
  protected:
    // The access password of the simulated device; SetUp puts it in the file "password".
    static const QString kPassword;

    void SetUp() override;

    QString path(const char* name) const;
    void put(const char* name, const QByteArray& content) const;
    // The content of a file of the test folder; a null array when it does not exist.
    QByteArray contentOf(const char* name) const;
    // Options of a simulator on the image file `image` of the test folder, with the password.
    QStringList simOptions(const char* image, QStringList more = {}) const;
    // trq61ctl `command` on the device's port, logging in with the password in `passwordFile`
    // of the test folder.
    ProgramRun runOnline(const SimulatedDevice& device, QStringList command,
                         const char* passwordFile = "password") const;

    QTemporaryDir folder_;
};

}  // namespace trq::e2e
