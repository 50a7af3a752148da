#include "cli/Session.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>

#include "cli/Console.h"
#include "cli/Files.h"
#include "cli/LinkOptions.h"
#include "cli/PasswordInput.h"
#include "config/AtomicFile.h"
#include "config/ConfigFile.h"
#include "transfer/BlockFrame.h"
#include "transfer/MemoryMap.h"
#include "transfer/WriteFrames.h"
#include "translations/English.h"

namespace trq::cli {

using translations::trEnglish;

namespace {

using Step = Session::Step;

// As often as the programmer's connection timer ticks.
constexpr int kRetryIntervalMs = 2000;

// The device's own messages, as the window shows them.
QString noAnswer() { return QCoreApplication::translate("MainWindow", "TRQ61-7N neodpovedá."); }
QString passwordRefused() { return QCoreApplication::translate("MainWindow", "Nesprávne heslo!"); }

// "SERIAL  /dev/ttyUSB0  /dev/serial/by-id/...", as far as the system knows them.
QString portLine(const device::PortInfo& port) {
    QStringList fields{port.serialNumber.isEmpty() ? trEnglish("trq61ctl", "(no serial number)")
                                                   : escapedBytes(port.serialNumber.toUtf8()),
                       port.systemPath};
    if (!port.stablePath.isEmpty()) fields << port.stablePath;
    return fields.join(QStringLiteral("  "));
}
}  // namespace

Session::Session(const QCommandLineParser& options, int waitSeconds)
    : serial_(ports_, options.value(portOption()),
              device::PortFilter{options.value(serialOption()), true}),
      guard_(linkFor(options)),
      ui_(guard_,
          [this, &options]() -> std::optional<QString> {
              if (!options.isSet(passwordFileOption())) return passwordFromTerminal();
              passwordMissingExit_ = kExitBadInput;
              return passwordFromFile(options.value(passwordFileOption()));
          }),
      connection_(guard_, clock_, flags_, settings_, log_, ui_),
      waitMs_(qint64{waitSeconds} * 1000) {
    ui_.setTrace(trace_.get());
    ui_.setVerbosity(verbosityOf(options));
}

int Session::connect() {
    const qint64 deadline = clock_.nowMs() + waitMs_;
    for (;;) {
        connection_.TimerUSBcommTimer();
        switch (connection_.lastStep()) {
            case Step::LoggedIn:
                ui_.step(
                    trEnglish("trq61ctl", "Connected on %1%2.")
                        .arg(serial_.portPath(), serial_.serialNumber().isEmpty()
                                                     ? QString()
                                                     : trEnglish("trq61ctl", " (serial number %1)")
                                                           .arg(serial_.serialNumber())));
                // The serial number is the device's own bytes.
                ui_.setProgressLabel(serial_.serialNumber().isEmpty()
                                         ? serial_.portPath()
                                         : escapedBytes(serial_.serialNumber().toUtf8()));
                return kExitSuccess;
            case Step::Opened:
                continue;
            case Step::PasswordRefused:
                printError(passwordRefused());
                return kExitPasswordRefused;
            case Step::LinkFailed:
                return linkLost();
            default:
                break;
        }
        // Waiting does not tell which of them is meant.
        if (!serial_.severalFound().empty()) return severalDevices();
        if (clock_.nowMs() >= deadline) return notConnected();
        ui_.step(trEnglish("trq61ctl", "%1 Trying again in 2 s.")
                     .arg(serial_.openProblem().isEmpty() ? noAnswer() : serial_.openProblem()));
        clock_.sleepMs(kRetryIntervalMs);
    }
}

int Session::linkLost() {
    if (ui_.passwordMissing()) return passwordMissingExit_;
    printError(noAnswer());
    return kExitNoAnswer;
}

Session::Step Session::tick() {
    connection_.TimerUSBcommTimer();
    return connection_.lastStep();
}

int Session::write() {
    InterruptScope interrupts({Interrupt::Break, Interrupt::Terminate, Interrupt::HangUp}, true);
    bool told = false;
    guard_.setStopRequest([&] {
        if (interrupts.count() > 0 && !told) {
            told = true;
            ui_.tell(trEnglish("trq61ctl",
                               "Interrupted: the write goes on to its end (a few "
                               "seconds), so that the TRQ61-7N is not left half "
                               "programmed. Interrupt again to stop it at once."));
        }
        return interrupts.count() >= 2;
    });
    flags_.writeRequest = 1;
    tick();
    guard_.setStopRequest({});
    if (guard_.stopped()) ui_.tell(trEnglish("trq61ctl", "Stopped by the second interrupt."));

    switch (connection_.lastTransfer()) {
        case transfer::TransferOutcome::Completed:
            if (interrupts.count() > 0) {
                ui_.tell(trEnglish("trq61ctl",
                                   "The write is complete: the TRQ61-7N confirmed all "
                                   "%1 blocks.")
                             .arg(transfer::kWriteFrameCount));
                endInterrupted(interrupts, kExitSuccess);
            }
            ui_.tellTransferDone(trEnglish(
                "trq61ctl", "Wrote %1 blocks in %2 s; the TRQ61-7N confirmed every one."));
            return kExitSuccess;
        case transfer::TransferOutcome::Refused:
            printError(trEnglish("trq61ctl",
                                 "The TRQ61-7N refused the write command; nothing was "
                                 "written."));
            if (interrupts.count() > 0) endInterrupted(interrupts, kExitWriteRefused);
            return kExitWriteRefused;
        case transfer::TransferOutcome::LinkFailed:
            break;
    }
    if (!guard_.blockSent()) {
        if (guard_.stopped()) {
            printError(trEnglish("trq61ctl", "Nothing was written."));
            endInterrupted(interrupts, kExitNoAnswer);
        }
        printError(noAnswer());
        return kExitNoAnswer;
    }
    if (!guard_.stopped()) printError(noAnswer());
    printError(trEnglish("trq61ctl",
                         "The write is unfinished: the TRQ61-7N confirmed %1 of the %2 "
                         "blocks and now holds a mix of old and new settings. Write the "
                         "configuration again.")
                   .arg(guard_.confirmedBlocks())
                   .arg(transfer::kWriteFrameCount));
    return kExitWriteUnfinished;
}

void Session::setInterruptedEnd(std::function<void(int exitCode)> told) {
    interruptedEnd_ = std::move(told);
}

void Session::endInterrupted(InterruptScope& interrupts, int exitCode) {
    if (trace_) trace_->flush();
    if (interruptedEnd_) interruptedEnd_(exitCode);
    interrupts.endAsInterrupted();
}

device::UsbSerial& Session::linkFor(const QCommandLineParser& options) {
    if (!options.isSet(traceOption())) return serial_;
    const QString path = options.value(traceOption());
    traceFile_ = std::make_unique<QFile>(path);
    const QIODevice::OpenMode mode = QIODevice::WriteOnly | QIODevice::Unbuffered;
    const bool opened = path == kStandardStream ? traceFile_->open(STDOUT_FILENO, mode)
                                                : traceFile_->open(mode | QIODevice::Truncate);
    const auto cannotTrace = [&](const QString& reason) -> device::UsbSerial& {
        printError(trEnglish("trq61ctl", "Cannot write the trace to %1: %2").arg(path, reason));
        traceFailed_ = true;
        return serial_;
    };
    if (!opened) return cannotTrace(traceFile_->errorString());
    // The blocks of a read or a write carry the access password. A FIFO or a terminal
    // keeps the permissions it has.
    if (const int error = config::restrictToOwner(traceFile_->handle())) {
        return cannotTrace(config::systemErrorText(error));
    }
    trace_ = std::make_unique<connection::TraceLink>(serial_, clock_, *traceFile_);
    return *trace_;
}

int Session::severalDevices() {
    QString text = serial_.openProblem() +
                   trEnglish("trq61ctl", " Name one with --serial SERIAL (or --port PATH):");
    for (const device::PortInfo& port : serial_.severalFound()) {
        text += QStringLiteral("\n  %1").arg(portLine(port));
    }
    printError(text);
    return kExitUsage;
}

int Session::notConnected() {
    switch (connection_.lastStep()) {
        case Step::OpenFailed:
            printError(serial_.openProblem().isEmpty() ? noAnswer() : serial_.openProblem());
            return kExitNoAnswer;
        case Step::OtherModel:
            printError(trEnglish("trq61ctl",
                                 "Another device answers (it calls itself \"%1\"), not "
                                 "a TRQ61-7N.")
                           .arg(escapedBytes(connection_.lastIdentification())));
            return kExitOtherDevice;
        default:
            printError(noAnswer());
            return kExitNoAnswer;
    }
}
int withSession(const QCommandLineParser& options, const std::function<int(Session&)>& command) {
    const std::optional<int> wait = waitSeconds(options);
    if (!wait) return kExitUsage;
    if (options.isSet(jsonOption()) && options.value(traceOption()) == kStandardStream) {
        printError(trEnglish("trq61ctl", "--json and --trace - cannot share standard output."));
        return kExitUsage;
    }
    if (options.isSet(quietOption()) && options.isSet(verboseOption())) {
        printError(trEnglish("trq61ctl", "--quiet and --verbose contradict each other: give one."));
        return kExitUsage;
    }
    if (options.isSet(portOption()) && options.isSet(serialOption())) {
        printError(
            trEnglish("trq61ctl", "--port and --serial each name the device: give one of them."));
        return kExitUsage;
    }
    Session session(options, *wait);
    if (session.traceFailed()) return kExitOutputFailed;
    return command(session);
}

int runTransfer(const QString& command, const QCommandLineParser& options,
                const std::function<int(Session&, TransferSummary&)>& body) {
    QElapsedTimer clock;
    clock.start();
    TransferSummary summary{command, {}, 0, -1, 0, 0, {}};
    const auto tell = [&](int code) {
        if (!options.isSet(jsonOption())) return;
        summary.durationMs = clock.elapsed();
        summary.exitCode = code;
        printJson(transferJson(summary));
    };
    const int code = withSession(options, [&](Session& session) {
        session.setInterruptedEnd([&](int interruptedCode) {
            summary.device = session.deviceName();
            if (summary.confirmedBlocks >= 0) {
                summary.confirmedBlocks = session.guard().confirmedBlocks();
            }
            tell(interruptedCode);
        });
        const int result = body(session, summary);
        summary.device = session.deviceName();
        return result;
    });
    tell(code);
    return code;
}

int readDevice(Session& session) {
    if (const int code = session.connect(); code != kExitSuccess) return code;
    session.flags().readRequest = 1;
    if (session.tick() == Step::LinkFailed) return session.linkLost();
    session.ui().tellTransferDone(trEnglish("trq61ctl", "Read %1 blocks in %2 s."));
    return kExitSuccess;
}

void takeIntoImage(QByteArray& image, const transfer::BlockFrame& frame) {
    if (frame.address() + transfer::kBlockSize <= image.size()) {
        std::copy(frame.data().begin(), frame.data().end(), image.begin() + frame.address());
    }
}

int readEveryBlock(Session& session, int* blocks, QByteArray* image) {
    std::vector<bool> seen(transfer::kReadBlockCount, false);
    if (image) *image = QByteArray(transfer::kImageSize, '\0');
    session.connection().setBlockObserver([&](const transfer::BlockFrame& frame) {
        ++*blocks;
        if (image) takeIntoImage(*image, frame);
        const int block = frame.address() / transfer::kBlockSize;
        if (frame.address() % transfer::kBlockSize == 0 && block < transfer::kReadBlockCount) {
            seen[block] = true;
        }
    });
    const int code = readDevice(session);
    session.connection().setBlockObserver({});
    if (code != kExitSuccess) return code;
    const auto received = std::count(seen.begin(), seen.end(), true);
    if (received < transfer::kReadBlockCount) {
        printError(trEnglish("trq61ctl",
                             "The TRQ61-7N sent %1 of its %2 blocks: without all of them its "
                             "settings are not known, and nothing was changed.")
                       .arg(received)
                       .arg(transfer::kReadBlockCount));
        return kExitNoAnswer;
    }
    return kExitSuccess;
}
}  // namespace trq::cli
