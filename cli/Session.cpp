/*
 * Holds one connection to the device and runs reads and writes over it, turning each ending into a
 * message and an exit code. withSession checks the options, builds the Session and calls the
 * command, which must connect before it transfers anything. A transfer is asked for by setting a
 * request flag and calling tick once; the result is then read from the returned step, the
 * connection's last transfer or the write guard. runTransfer wraps this with a JSON summary, which
 * also has to be printed when an interrupt ends the process in the middle of a command. Callbacks
 * that refer to local variables are taken off again as soon as their tick is over.
 */
#include "cli/Session.h"

#include <unistd.h>

#include <QCoreApplication>
#include <algorithm>

#include "cli/Console.h"
#include "cli/Files.h"
#include "cli/LinkOptions.h"
#include "cli/PasswordInput.h"
#include "cli/Secret.h"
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
constexpr int kRetryIntervalMs = connection::kTickMs;

// The device's own messages, as the window shows them.
QString noAnswer() { return QCoreApplication::translate("MainWindow", "TRQ61-7N neodpovedá."); }
QString passwordRefused() { return QCoreApplication::translate("MainWindow", "Nesprávne heslo!"); }

// "SERIAL  /dev/ttyUSB0  /dev/serial/by-id/...", as far as the system knows them.
QString portLine(const device::PortInfo& port) {
    // The serial number is escaped because its bytes come from the device. An absent one is
    // replaced by words, so the path stays the second field of the line.
    QStringList fields{port.serialNumber.isEmpty() ? trEnglish("trq61ctl", "(no serial number)")
                                                   : escapedBytes(port.serialNumber.toUtf8()),
                       port.systemPath};
    if (!port.stablePath.isEmpty()) fields << port.stablePath;
    return fields.join(QStringLiteral("  "));
}
}  // namespace

// Members are built in the order of the class declaration, not of this list. openTrace runs while
// session_ is being built and sets traceFile_ and traceFailed_, so both must stay declared before
// session_; otherwise their own initialisation would undo what it stored. The callbacks given to
// ui_ may capture session_ before it exists because they use it only when called. guard_ stays
// empty until session_ asks for the link to be wrapped.
Session::Session(const Platform& platform, const QCommandLineParser& options, int waitSeconds,
                 std::optional<QString> filePassword)
    : platform_(platform),
      port_(platform.openLink({options.value(portOption()),
                               device::PortFilter{options.value(serialOption()), true},
                               platform.portVariable})),
      filePassword_(std::move(filePassword)),
      ui_([this](const QString& password) { session_.sendPassword(password); },
          [this]() -> std::optional<QString> {
              if (!filePassword_) return passwordFromTerminal();
              // A copy is handed out, so the password is still there when a later login asks
              // again; the member itself is wiped in the destructor.
              return *filePassword_;
          },
          platform.clock, platform.errorIsTerminal),
      session_(
          *port_, platform.clock, flags_, settings_, log_, ui_, openTrace(options),
          [this](device::UsbSerial& below) -> device::UsbSerial& { return guard_.emplace(below); }),
      waitMs_(qint64{waitSeconds} * 1000) {
    ui_.setVerbosity(verbosityOf(options));
}

Session::~Session() {
    if (filePassword_) wipe(*filePassword_);
}

// Each round makes one step and checks the deadline afterwards, so there is an attempt even with a
// wait of 0 seconds. A refused password or a lost link ends the loop at once, however much time is
// left, while a failed opening or another model is tried again. With a wait of 10 the deadline
// lies 10000 ms ahead; since the pause follows the check, the last attempt can begin up to one
// retry interval after it.
int Session::connect() {
    device::Clock& clock = session_.clock();
    const device::PortLink& port = *port_;
    const qint64 deadline = clock.nowMs() + waitMs_;
    for (;;) {
        switch (session_.tick()) {
            case Step::LoggedIn:
                ui_.step(
                    trEnglish("trq61ctl", "Connected on %1%2.")
                        .arg(port.portPath(), port.serialNumber().isEmpty()
                                                  ? QString()
                                                  : trEnglish("trq61ctl", " (serial number %1)")
                                                        .arg(port.serialNumber())));
                // The serial number is the device's own bytes.
                ui_.setProgressLabel(port.serialNumber().isEmpty()
                                         ? port.portPath()
                                         : escapedBytes(port.serialNumber().toUtf8()));
                return kExitSuccess;
            case Step::Opened:
                // The port has just opened, so the next tick follows without a pause or a look at
                // the deadline; this lets a zero wait still get past the opening.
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
        if (!port.severalFound().empty()) return severalDevices();
        if (clock.nowMs() >= deadline) return notConnected();
        ui_.step(trEnglish("trq61ctl", "%1 Trying again in 2 s.")
                     .arg(port.openProblem().isEmpty() ? noAnswer() : port.openProblem()));
        clock.sleepMs(kRetryIntervalMs);
    }
}

int Session::linkLost() {
    // Without a terminal to ask on, the command line was wrong.
    if (ui_.passwordMissing()) return kExitUsage;
    printError(noAnswer());
    return kExitNoAnswer;
}

Session::Step Session::tick() { return session_.tick(); }

// Needs a successful connect first, since guard_ is dereferenced without a check. The single tick
// below carries the whole transfer, so interrupts can be acted on only through the stop request
// that the guard calls meanwhile.
int Session::write() {
    InterruptScope interrupts({Interrupt::Break, Interrupt::Terminate, Interrupt::HangUp}, true);
    bool told = false;
    // With no interrupt this answers false; with one it gives the notice and still answers false;
    // with two it answers true. The told flag keeps the notice from being repeated at every call.
    // Should both interrupts arrive between two calls, the notice appears and the stop takes
    // effect in the same call.
    guard_->setStopRequest([&] {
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
    // The callback refers to interrupts and told, which end with this method, so it must not stay
    // in the guard.
    guard_->setStopRequest({});
    if (guard_->stopped()) ui_.tell(trEnglish("trq61ctl", "Stopped by the second interrupt."));

    switch (connection().lastTransfer()) {
        case transfer::TransferOutcome::Completed:
            // The write came through although it was interrupted. The success code goes to the
            // summary, but the process still ends by the signal: endInterrupted does not return,
            // so the usual closing message below is not reached.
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
    // A failed link and a stop by the second interrupt both arrive here. Whether a block went out
    // decides what can be said: without one the device still has its old settings, with one it may
    // hold a mixture.
    if (!guard_->blockSent()) {
        if (guard_->stopped()) {
            printError(trEnglish("trq61ctl", "Nothing was written."));
            // Nothing on the device has changed, so the process may end as the signal asks, after
            // the summary is told.
            endInterrupted(interrupts, kExitNoAnswer);
        }
        printError(noAnswer());
        return kExitNoAnswer;
    }
    // After a stop the silence was asked for, so the device is not blamed for it.
    if (!guard_->stopped()) printError(noAnswer());
    printError(trEnglish("trq61ctl",
                         "The write is unfinished: the TRQ61-7N confirmed %1 of the %2 "
                         "blocks and now holds a mix of old and new settings. Write the "
                         "configuration again.")
                   .arg(guard_->confirmedBlocks())
                   .arg(transfer::kWriteFrameCount));
    // This returns even after a second interrupt, so that the caller gets the code for a
    // half-written device instead of the process ending by the signal.
    return kExitWriteUnfinished;
}

void Session::setInterruptedEnd(std::function<void(int exitCode)> told) {
    interruptedEnd_ = std::move(told);
}

// Control does not come back from the last call, so nothing further up the call chain gets to run.
// The trace must therefore be flushed and the summary printed before it, in that order of calls.
void Session::endInterrupted(InterruptScope& interrupts, int exitCode) {
    session_.flushTrace();
    if (interruptedEnd_) interruptedEnd_(exitCode);
    interrupts.endAsInterrupted();
}

// nullptr stands both for no trace wanted and for a trace that failed; traceFailed_ tells the two
// apart. It has to be a flag because this runs inside the constructor, which has no exit code to
// return. withSession looks at it before the command starts.
QIODevice* Session::openTrace(const QCommandLineParser& options) {
    if (!options.isSet(traceOption())) return nullptr;
    const QString path = options.value(traceOption());
    traceFile_ = std::make_unique<QFile>(path);
    const QIODevice::OpenMode mode = QIODevice::WriteOnly | QIODevice::Unbuffered;
    // Standard output is already open, so its descriptor is used and is not closed along with the
    // QFile. Truncate applies to a named file alone, where an older, longer trace would otherwise
    // leave its tail behind.
    const bool opened = path == kStandardStream ? traceFile_->open(STDOUT_FILENO, mode)
                                                : traceFile_->open(mode | QIODevice::Truncate);
    const auto cannotTrace = [&](const QString& reason) -> QIODevice* {
        printError(trEnglish("trq61ctl", "Cannot write the trace to %1: %2").arg(path, reason));
        traceFailed_ = true;
        return nullptr;
    };
    if (!opened) return cannotTrace(traceFile_->errorString());
    // The blocks of a read or a write carry the access password. A FIFO or a terminal
    // keeps the permissions it has.
    if (const int error = config::restrictToOwner(traceFile_->handle())) {
        return cannotTrace(config::systemErrorText(error));
    }
    return traceFile_.get();
}

int Session::severalDevices() {
    QString text = port_->openProblem() +
                   trEnglish("trq61ctl", " Name one with --serial SERIAL (or --port PATH):");
    for (const device::PortInfo& port : port_->severalFound()) {
        text += QStringLiteral("\n  %1").arg(portLine(port));
    }
    printError(text);
    return kExitUsage;
}

// Judges by the last step alone. If the port could not be opened at first but the device then
// stayed silent, the message is about the silence, not about the port.
int Session::notConnected() {
    switch (connection().lastStep()) {
        case Step::OpenFailed:
            printError(port_->openProblem().isEmpty() ? noAnswer() : port_->openProblem());
            return kExitNoAnswer;
        case Step::OtherModel:
            printError(trEnglish("trq61ctl",
                                 "Another device answers (it calls itself \"%1\"), not "
                                 "a TRQ61-7N.")
                           .arg(escapedBytes(connection().lastIdentification())));
            return kExitOtherDevice;
        default:
            printError(noAnswer());
            return kExitNoAnswer;
    }
}
// Contradictory options are turned down first, then the password file is read, and last the
// session is built, so a mistake on the command line costs no contact with the device. The command
// receives a session that is not yet connected.
int withSession(const Platform& platform, const QCommandLineParser& options,
                const std::function<int(Session&)>& command) {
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
    // A password file that cannot be read or holds no password the device can take is found
    // before the port is opened.
    std::optional<QString> filePassword;
    if (options.isSet(passwordFileOption())) {
        filePassword = passwordFromFile(options.value(passwordFileOption()));
        if (!filePassword) return kExitBadInput;
    }
    Session session(platform, options, *wait, std::move(filePassword));
    // A trace that was asked for but cannot be written stops the run here, before any transfer
    // could go by unrecorded.
    if (session.traceFailed()) return kExitOutputFailed;
    return command(session);
}

// The summary begins as a copy of `start` and is filled in as the run gets further; if withSession
// turns the options down, it is printed with the values of `start`. The clock is read before the
// session is built, so the duration includes waiting for the device and for a typed password.
int runTransfer(const Platform& platform, const TransferSummary& start,
                const QCommandLineParser& options,
                const std::function<int(Session&, TransferSummary&)>& body) {
    const qint64 startMs = platform.clock.nowMs();
    TransferSummary summary = start;
    const auto tell = [&](int code) {
        if (!options.isSet(jsonOption())) return;
        summary.durationMs = platform.clock.nowMs() - startMs;
        summary.exitCode = code;
        printJson(transferJson(summary));
    };
    const int code = withSession(platform, options, [&](Session& session) {
        // Takes the place of the normal ending when a write is interrupted: the process ends right
        // after it, so the tell at the end of this function is not reached and one JSON object is
        // printed, not two.
        session.setInterruptedEnd([&](int interruptedCode) {
            summary.device = session.deviceName();
            // The body is cut off before it can store its count, so the count comes from the
            // guard. A negative value is left as it stands.
            if (summary.confirmedBlocks >= 0) {
                summary.confirmedBlocks = session.guard().confirmedBlocks();
            }
            tell(interruptedCode);
        });
        const int result = body(session, summary);
        // Asked for after the body, because the port and serial number become known by connecting;
        // a body that failed gets them recorded too.
        summary.device = session.deviceName();
        return result;
    });
    tell(code);
    return code;
}

// Success here means that the link held, not that every block arrived; readEveryBlock adds that
// check.
int readDevice(Session& session) {
    if (const int code = session.connect(); code != kExitSuccess) return code;
    session.flags().readRequest = 1;
    if (session.tick() == Step::LinkFailed) return session.linkLost();
    session.ui().tellTransferDone(trEnglish("trq61ctl", "Read %1 blocks in %2 s."));
    return kExitSuccess;
}

// A block that would reach past the end of the image is dropped whole, not cut; one that ends
// exactly at the image's size still fits.
void takeIntoImage(QByteArray& image, const transfer::BlockFrame& frame) {
    if (frame.address() + transfer::kBlockSize <= image.size()) {
        std::copy(frame.data().begin(), frame.data().end(), image.begin() + frame.address());
    }
}

// The caller must set *blocks to 0, as it is only added to. It counts frames, while `seen` marks
// distinct blocks: frames for blocks 0, 1 and 1 make three in *blocks but two in `seen`, so a
// repeated block cannot hide a missing one. Parts of the image that no frame fills stay zero.
int readEveryBlock(Session& session, int* blocks, QByteArray* image) {
    std::vector<bool> seen(transfer::kReadBlockCount, false);
    if (image) *image = QByteArray(transfer::kImageSize, '\0');
    session.connection().setBlockObserver([&](const transfer::BlockFrame& frame) {
        ++*blocks;
        if (image) takeIntoImage(*image, frame);
        const int block = frame.address() / transfer::kBlockSize;
        // Guards the index into `seen`: a frame that starts between two blocks or lies beyond the
        // last expected one is counted in *blocks but does not stand for a block received.
        if (frame.address() % transfer::kBlockSize == 0 && block < transfer::kReadBlockCount) {
            seen[block] = true;
        }
    });
    const int code = readDevice(session);
    // Removed before any return, since the observer refers to local variables and to the caller's
    // pointers.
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
