/*
 * Starts the programs under test as child processes and gives the tests a folder, a simulator and
 * the means to compare memory images. A test gets its simulator options from simOptions, reads the
 * port from SimulatedDevice and passes the device to runOnline, which adds the port and password
 * file to the command. For writes, patternImage and withFramesStored build the image expected
 * afterwards, and sameBesideLoginRecords compares it with the saved one. Each wait on a child is
 * bounded by kProcessWaitMs.
 */
#include "EndToEnd.h"

#include <QElapsedTimer>
#include <QFile>
#include <set>

namespace trq::e2e {

namespace {

// 513 blocks of 16 bytes: 8192 bytes and the timers block after them.
constexpr int kImageSize = 8208;
constexpr int kBlockSize = 16;
constexpr int kEventsOffset = 4096;
constexpr int kEventsEnd = 8192;
// The same number as kEventsOffset, but an address in a write frame, not an offset in the image.
constexpr int kTimersWriteAddress = 4096;
constexpr int kTimersOffset = 8192;
constexpr int kEventCodeByte = 15;
const std::set<quint8> kLoginEventCodes = {84, 86};
constexpr int kLoginRecords = 2;

}  // namespace

const QString EndToEndTest::kPassword = QStringLiteral("Kľúč-7395");

ProgramRun runProgram(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.setStandardInputFile(QProcess::nullDevice());
    QElapsedTimer clock;
    clock.start();
    process.start(program, arguments);
    ProgramRun run;
    // Also false when the program could not be started. Here and after a crash exitCode keeps its
    // -1, so neither passes for an exit of the program's own.
    if (!process.waitForFinished(kProcessWaitMs)) {
        process.kill();
        process.waitForFinished(kProcessWaitMs);
    } else if (process.exitStatus() == QProcess::NormalExit) {
        run.exitCode = process.exitCode();
    }
    run.elapsedMs = clock.elapsed();
    run.out = process.readAllStandardOutput();
    run.error = process.readAllStandardError();
    return run;
}

ProgramRun runTrq61ctl(const QStringList& arguments) {
    return runProgram(QStringLiteral(TRQ61_BINARY_DIR "/cli/trq61ctl"), arguments);
}

SimulatedDevice::SimulatedDevice(const QStringList& options) {
    process_.setStandardInputFile(QProcess::nullDevice());
    process_.start(QStringLiteral(TRQ61_BINARY_DIR "/sim/trq61-sim"), options);
    // The simulator prints its port as its first line. The loop ends when that line is complete,
    // or when the simulator exits or stays silent for too long.
    while (!process_.canReadLine() && process_.waitForReadyRead(kProcessWaitMs)) {
    }
    port_ = QString::fromLocal8Bit(process_.readLine()).trimmed();
}

SimulatedDevice::~SimulatedDevice() {
    if (process_.state() != QProcess::NotRunning) {
        process_.kill();
        process_.waitForFinished(kProcessWaitMs);
    }
}

// May be called on a simulator that has already ended, and then just reports how it ended. After a
// timeout the process is left for the destructor to kill.
bool SimulatedDevice::stop() {
    if (process_.state() != QProcess::NotRunning) {
        process_.terminate();
        if (!process_.waitForFinished(kProcessWaitMs)) return false;
    }
    return process_.exitStatus() == QProcess::NormalExit && process_.exitCode() == 0;
}

QByteArray patternImage() {
    QByteArray image(kImageSize, '\0');
    for (int offset = 0; offset < kImageSize; ++offset) {
        // The remainder is 0 to 254, so the byte is 1 to 255. Offset 16 gives 592 + 1 = 593,
        // remainder 83, byte 84.
        image[offset] = static_cast<char>(1 + (offset * 37 + offset / kBlockSize) % 255);
    }
    return image;
}

QByteArray withFramesStored(QByteArray image, const QByteArray& frames, int count) {
    // Stops at the last complete frame, even when count asks for more.
    for (int index = 0; index < count && (index + 1) * kFrameSize <= frames.size(); ++index) {
        const QByteArray frame = frames.mid(index * kFrameSize, kFrameSize);
        // A frame is a two-byte address, high byte first, and 16 bytes of data: 0x10 0x00 is 4096,
        // the timers block. Unmapped, it would overwrite the first block of the event log.
        const int address = static_cast<quint8>(frame[0]) << 8 | static_cast<quint8>(frame[1]);
        const int offset = address == kTimersWriteAddress ? kTimersOffset : address;
        image.replace(offset, kBlockSize, frame.mid(kFrameSize - kBlockSize));
    }
    return image;
}

::testing::AssertionResult sameBesideLoginRecords(const QByteArray& expected,
                                                  const QByteArray& actual) {
    if (actual.size() != expected.size()) {
        return ::testing::AssertionFailure() << "the image has " << actual.size() << " bytes";
    }
    int loginRecords = 0;
    for (int offset = 0; offset < expected.size(); offset += kBlockSize) {
        const QByteArray want = expected.mid(offset, kBlockSize);
        const QByteArray have = actual.mid(offset, kBlockSize);
        if (want == have) continue;
        const bool event = offset >= kEventsOffset && offset < kEventsEnd;
        // The counter rises only for a differing log block that holds a login code, so a third
        // such block is reported as a difference.
        if (event && kLoginEventCodes.count(static_cast<quint8>(have[kEventCodeByte])) &&
            ++loginRecords <= kLoginRecords) {
            continue;
        }
        return ::testing::AssertionFailure()
               << "block at offset " << offset << " holds " << have.toHex(' ').toStdString()
               << ", expected " << want.toHex(' ').toStdString();
    }
    return ::testing::AssertionSuccess();
}

void EndToEndTest::SetUp() {
    ASSERT_TRUE(folder_.isValid());
    put("password", kPassword.toUtf8() + '\n');
}

QString EndToEndTest::path(const char* name) const {
    return folder_.filePath(QString::fromUtf8(name));
}

// A failed assertion here ends only this function; the calling test is marked as failed but runs
// on.
void EndToEndTest::put(const char* name, const QByteArray& content) const {
    QFile file(path(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(content), content.size());
}

QByteArray EndToEndTest::contentOf(const char* name) const {
    QFile file(path(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList EndToEndTest::simOptions(const char* image, QStringList more) const {
    return QStringList{QStringLiteral("--image"), path(image), QStringLiteral("--password"),
                       kPassword} +
           more;
}

ProgramRun EndToEndTest::runOnline(const SimulatedDevice& device, QStringList command,
                                   const char* passwordFile) const {
    return runTrq61ctl(command << QStringLiteral("--port") << device.port()
                               << QStringLiteral("--password-file") << path(passwordFile));
}

}  // namespace trq::e2e
