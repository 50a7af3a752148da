/*
 * Runs the commands that work with the device over its serial port, from listing ports to reading,
 * writing and comparing settings. onlineCommands() ties each command name to a run function; those
 * that open the device here go through withSession, which checks the link options, builds one
 * Session and hands it to the command's body. A Session stacks the serial link, an optional trace,
 * the write guard and the connection, all sharing one settings store and one set of flags.
 * connect() has to succeed before the body ticks again: a request flag raised before tick() makes
 * that tick a whole read or write, otherwise it polls the status. runTransfer adds the JSON
 * summary around this, and runAll hands the work for several devices to child processes instead.
 */
#include "cli/OnlineCommands.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QStringDecoder>
#include <functional>
#include <memory>

#include "cli/Compare.h"
#include "cli/Console.h"
#include "cli/ConsoleUi.h"
#include "cli/ExitCodes.h"
#include "cli/Files.h"
#include "cli/Interrupts.h"
#include "cli/JsonOutput.h"
#include "cli/Language.h"
#include "cli/Secret.h"
#include "cli/SettingChanges.h"
#include "cli/WriteAll.h"
#include "cli/WriteGuardLink.h"
#include "config/ConfigFile.h"
#include "device/Clock.h"
#include "device/Connection.h"
#include "device/PortDiscovery.h"
#include "device/SerialPortLink.h"
#include "device/StateFlags.h"
#include "device/StatusFrame.h"
#include "device/TraceLink.h"
#include "settings/Cp1250.h"
#include "settings/SettingsCatalogue.h"
#include "settings/SettingsStore.h"
#include "transfer/BlockFrame.h"
#include "transfer/EventLog.h"
#include "transfer/MemoryMap.h"
#include "transfer/WriteFrames.h"
#include "translations/English.h"

namespace trq::cli {

using translations::trEnglish;

namespace {

using device::Connection;
using Step = Connection::Step;

// As often as the programmer's connection timer ticks.
constexpr int kRetryIntervalMs = 2000;
// The pause between two polls of status --watch. The time a poll takes comes on top of it.
constexpr int kStatusIntervalMs = 2000;
// A day: longer than anyone waits for a device to be plugged in.
constexpr int kMostWaitSeconds = 24 * 60 * 60;

// The device's own messages, as the window shows them.
QString noAnswer() { return QCoreApplication::translate("MainWindow", "TRQ61-7N neodpovedá."); }
QString passwordRefused() { return QCoreApplication::translate("MainWindow", "Nesprávne heslo!"); }

// The static option is built on the first call and shared afterwards, so the command table and the
// code that looks the option up use the same names. It has no default: without --port the link
// gets an empty string and applies the other ways of finding the device.
const QCommandLineOption& portOption() {
    static const QCommandLineOption option(
        QStringLiteral("port"),
        trEnglish("trq61ctl",
                  "Device node of the bridge (else TRQ61_PORT, else the port whose USB "
                  "description is TRQ61-7N)."),
        QStringLiteral("path"));
    return option;
}

// Ends up in the PortFilter of the serial link. withSession refuses it together with --port, since
// both pick the device.
const QCommandLineOption& serialOption() {
    static const QCommandLineOption option(
        QStringLiteral("serial"),
        trEnglish("trq61ctl",
                  "The TRQ61-7N whose USB serial number is <serial>, when several are "
                  "plugged in (trq61ctl ports lists them)."),
        QStringLiteral("serial"));
    return option;
}

// The file may be standard input, which is why runWrite has to check that the configuration does
// not come from there as well.
const QCommandLineOption& passwordFileOption() {
    static const QCommandLineOption option(
        QStringLiteral("password-file"),
        trEnglish("trq61ctl",
                  "Read the access password from the first line of <file> (else it is "
                  "asked for on the terminal)."),
        QStringLiteral("file"));
    return option;
}

// The default "0" lets waitSeconds parse the value whether or not the option was given; 0 means
// one attempt to connect.
const QCommandLineOption& waitOption() {
    static const QCommandLineOption option(
        QStringLiteral("wait"),
        trEnglish("trq61ctl",
                  "Keep trying to open and identify the device for <seconds>, every 2 s."),
        QStringLiteral("seconds"), QStringLiteral("0"));
    return option;
}

// With - the trace takes over standard output, so withSession refuses it next to --json.
const QCommandLineOption& traceOption() {
    static const QCommandLineOption option(
        QStringLiteral("trace"),
        trEnglish("trq61ctl",
                  "Write a timestamped hex trace of every byte on the link to <file>, or "
                  "to standard output for - (the password is left out)."),
        QStringLiteral("file"));
    return option;
}

// Also decides who prints: the run functions hold back their plain text on standard output when it
// is set, so that a reader of the JSON meets nothing else there.
const QCommandLineOption& jsonOption() {
    static const QCommandLineOption option(
        QStringLiteral("json"),
        trEnglish("trq61ctl",
                  "Print the outcome on standard output as JSON, one object per line (the "
                  "README lists its keys)."));
    return option;
}

const QCommandLineOption& quietOption() {
    static const QCommandLineOption option(
        QStringList{QStringLiteral("q"), QStringLiteral("quiet")},
        trEnglish("trq61ctl", "Tell errors only: no progress."));
    return option;
}

const QCommandLineOption& verboseOption() {
    static const QCommandLineOption option(
        QStringList{QStringLiteral("v"), QStringLiteral("verbose")},
        trEnglish("trq61ctl",
                  "Tell each step on the standard error: the port, the login, the "
                  "transfer."));
    return option;
}

// Quiet would win over verbose here, but withSession and runAll refuse the pair before a verbosity
// is asked for.
Verbosity verbosityOf(const QCommandLineParser& options) {
    if (options.isSet(quietOption())) return Verbosity::Quiet;
    return options.isSet(verboseOption()) ? Verbosity::Verbose : Verbosity::Normal;
}

// Puts the options common to all commands that open the link first and those of one command after
// them. A command whose body runs in withSession needs the whole common list, because withSession
// and Session look these options up.
QList<QCommandLineOption> linkOptions(QList<QCommandLineOption> more = {}) {
    return QList<QCommandLineOption>{portOption(),  serialOption(), passwordFileOption(),
                                     waitOption(),  traceOption(),  jsonOption(),
                                     quietOption(), verboseOption()} +
           more;
}

// Seconds of --wait, or nullopt (told on stderr) for a value that is no sensible number.
std::optional<int> waitSeconds(const QCommandLineParser& options) {
    const QString text = options.value(waitOption());
    bool isNumber = false;
    const int seconds = text.toInt(&isNumber);
    // toInt fails on an empty text, a fraction or a number too large for int, and the range test
    // catches the rest: "90" gives 90, while "1.5", "-1" and "86401" are refused. The upper bound
    // also keeps the later conversion to milliseconds small.
    if (!isNumber || seconds < 0 || seconds > kMostWaitSeconds) {
        printError(trEnglish("trq61ctl", "--wait takes whole seconds from 0 to %1, not \"%2\".")
                       .arg(kMostWaitSeconds)
                       .arg(text));
        return std::nullopt;
    }
    return seconds;
}

// The device stores the password as code page 1250 bytes ended by a zero byte.
std::optional<QString> validPassword(QString password) {
    // The length is counted in UTF-16 units, which for characters of code page 1250 equals the
    // number of bytes sent. A zero byte inside would end the password early on the device, and a
    // character outside the code page has no byte to be stored as.
    if (password.size() > device::kPasswordLength || password.contains(QChar(u'\0')) ||
        !settings::cp1250::canEncode(password)) {
        // The parameter is taken by value and the callers move into it, so a refused password is
        // wiped here before the empty result goes back.
        wipe(password);
        printError(trEnglish("trq61ctl",
                             "The password must be at most 15 characters of code page 1250, "
                             "none of them a zero byte."));
        return std::nullopt;
    }
    return password;
}

// The first line of a password file. Editors save it either way: valid UTF-8 is read as UTF-8,
// anything else as code page 1250 (where "č" is a byte that no UTF-8 text holds alone).
std::optional<QString> passwordFromFile(const QString& path) {
    auto content = readInputFile(path);
    if (!content) return std::nullopt;
    // indexOf gives -1 when the file has no line end, and then the whole content is the line. For
    // "abc\ndef" it gives 3 and left(3) is "abc".
    const qsizetype lineEnd = content->indexOf('\n');
    QByteArray line = content->left(lineEnd < 0 ? content->size() : lineEnd);
    wipe(*content);
    // A file with CRLF line ends leaves the carriage return on the line, where it would count as a
    // character of the password.
    if (line.endsWith('\r')) line.chop(1);
    QStringDecoder utf8(QStringConverter::Utf8);  // skips a byte-order mark
    QString password = utf8.decode(line);
    // In code page 1250 "č" is the byte E8, which in UTF-8 opens a sequence of three bytes;
    // followed by a plain letter it is an error, and the line is decoded again from its bytes. The
    // failed attempt still holds the readable part of the password, so it is wiped first.
    if (utf8.hasError()) {
        wipe(password);
        password = settings::cp1250::decode(line);
    }
    wipe(line);
    return validPassword(std::move(password));
}

// Asks on the controlling terminal with the echo off, never through argv or stdin echo. Every
// way out gives the terminal its echo back: Enter, end of input (Ctrl-D, which cancels the
// login), and Ctrl-C, SIGTERM, SIGHUP or SIGQUIT, after which the process ends as the signal
// would have ended it.
std::optional<QString> passwordFromTerminal() {
    // /dev/tty reaches the terminal even when standard input is a pipe, so a configuration can
    // come in there while the password is typed. O_CLOEXEC keeps the descriptor out of any program
    // started later.
    const int tty = ::open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (tty < 0) {
        printError(
            trEnglish("trq61ctl", "No terminal to ask for the password on: use --password-file."));
        return std::nullopt;
    }
    // Has to stand before the echo is switched off: a signal arriving in between would otherwise
    // end the process with the terminal left silent.
    InterruptScope interrupts({SIGINT, SIGTERM, SIGHUP, SIGQUIT}, false);
    termios saved{};
    // When the attributes cannot be read, saved holds only zeros. canHide then keeps the code from
    // both changing the terminal and "restoring" it to those zeros, and the password is asked for
    // with the echo as it is.
    const bool canHide = tcgetattr(tty, &saved) == 0;
    termios hidden = saved;
    // Only the echo is cleared. Line mode stays as it was, so on a terminal in its usual state
    // backspace still works and the bytes arrive after Enter.
    hidden.c_lflag &= ~static_cast<tcflag_t>(ECHO);
    // TCSAFLUSH also throws away what was typed before the prompt, so stray keys do not become
    // part of the password.
    if (canHide) tcsetattr(tty, TCSAFLUSH, &hidden);
    const QByteArray prompt =
        (QCoreApplication::translate("PasswordDialog", "Zadajte heslo") + QStringLiteral(": "))
            .toUtf8();
    (void)!::write(tty, prompt.constData(), prompt.size());
    QByteArray typed;
    bool entered = false;
    for (;;) {
        // Waiting apart from the read lets an interrupt end the loop while nothing is typed.
        // entered stays false then, as on the other early ways out.
        if (!interrupts.awaitInput(tty)) break;
        char c = 0;
        const ssize_t got = ::read(tty, &c, 1);
        // A read cut short by a signal outside the scope is simply repeated. When one of the
        // scope's signals was counted, the next line leaves the loop instead.
        if (got < 0 && errno == EINTR && interrupts.count() == 0) continue;
        if (got != 1) break;  // end of input, an interrupt, or the terminal gone
        // A carriage return counts as Enter too, for a terminal that does not turn it into a
        // newline.
        if (c == '\n' || c == '\r') {
            entered = true;
            break;
        }
        typed.append(c);
    }
    // The terminal is put back before anything below can end the process. The newline that follows
    // stands in for the one from Enter, which was not echoed.
    if (canHide) tcsetattr(tty, TCSAFLUSH, &saved);
    (void)!::write(tty, "\n", 1);
    ::close(tty);
    // Tested before entered, so an interrupt wins even if Enter came first. The typed bytes are
    // wiped beforehand because the process ends in the call and nothing after it runs.
    if (interrupts.count() > 0) {
        wipe(typed);
        interrupts.endAsInterrupted();
    }
    // Characters typed before the end of input do not count as a password. Enter on an empty line
    // does count: it sets entered, and an empty text goes on to validPassword.
    if (!entered) {
        wipe(typed);
        printError(trEnglish("trq61ctl", "No password given: nothing was sent to the TRQ61-7N."));
        return std::nullopt;
    }
    // The terminal sends bytes in the encoding of the locale. They become text first, so that
    // validPassword can judge the characters and not the bytes.
    QString password = QString::fromLocal8Bit(typed);
    wipe(typed);
    return validPassword(std::move(password));
}

// "SERIAL  /dev/ttyUSB0  /dev/serial/by-id/...", as far as the system knows them.
QString portLine(const device::PortInfo& port) {
    // The serial number is text from the USB device, so it is escaped before it reaches the
    // terminal; a control character in it could otherwise disturb the output.
    QStringList fields{port.serialNumber.isEmpty() ? trEnglish("trq61ctl", "(no serial number)")
                                                   : escapedBytes(port.serialNumber.toUtf8()),
                       port.systemPath};
    if (!port.stablePath.isEmpty()) fields << port.stablePath;
    return fields.join(QStringLiteral("  "));
}

// One connection to the device, as the programmer's window holds it.
class Session {
  public:
    // Builds the whole chain without talking to the device; connect() does that. It does open the
    // trace file, through linkFor, and a failure there is left in traceFailed() because a
    // constructor has no exit code to return. The password callback keeps a reference to options,
    // so these must outlive the session.
    Session(const QCommandLineParser& options, int waitSeconds)
        : serial_(ports_, options.value(portOption()),
                  device::PortFilter{options.value(serialOption()), true}),
          guard_(linkFor(options)),
          ui_(guard_,
              [this, &options]() -> std::optional<QString> {
                  // Runs when the login needs the password, not at construction. The exit code is
                  // set before the file is read, so that linkLost() reports bad input if no
                  // password comes back; without --password-file it stays a usage error.
                  if (!options.isSet(passwordFileOption())) return passwordFromTerminal();
                  passwordMissingExit_ = kExitBadInput;
                  return passwordFromFile(options.value(passwordFileOption()));
              }),
          connection_(guard_, clock_, flags_, settings_, log_, ui_),
          waitMs_(qint64{waitSeconds} * 1000) {
        // The pointer is null without --trace or when the trace could not be opened.
        ui_.setTrace(trace_.get());
        ui_.setVerbosity(verbosityOf(options));
    }

    // Has to be asked before the session is used: after a failure the link works untraced, and
    // withSession ends the command rather than run without the trace that was asked for.
    bool traceFailed() const { return traceFailed_; }
    // The one store that a read fills and a write sends from. Changing it between the two is how
    // runUpdate alters the device.
    settings::SettingsStore& settings() { return settings_; }
    const transfer::EventLogLines& log() const { return log_; }
    // Raising readRequest or writeRequest here takes effect at the next tick().
    device::StateFlags& flags() { return flags_; }
    Connection& connection() { return connection_; }
    ConsoleUi& ui() { return ui_; }
    device::Clock& clock() { return clock_; }
    const WriteGuardLink& guard() const { return guard_; }
    // Tells the path and serial number the link holds at the moment of the call, so the summary
    // asks for it after the command's body has run.
    DeviceName deviceName() const { return {serial_.portPath(), serial_.serialNumber()}; }

    // Opens, identifies and logs in, trying again as the timer would while --wait allows.
    int connect() {
        // With --wait 0 the deadline is now and one attempt is made. With --wait 5 and attempts
        // that take next to no time, they fall at 0, 2, 4 and 6 seconds: at 4 the deadline is not
        // reached, so one more pause follows, and the attempt at 6 is the last.
        const qint64 deadline = clock_.nowMs() + waitMs_;
        for (;;) {
            // One call makes one step of the connection, and lastStep() says which. The switch
            // then either ends connect(), goes straight to the next step, or falls out to the
            // waiting below.
            connection_.TimerUSBcommTimer();
            switch (connection_.lastStep()) {
                case Step::LoggedIn:
                    ui_.step(trEnglish("trq61ctl", "Connected on %1%2.")
                                 .arg(serial_.portPath(),
                                      serial_.serialNumber().isEmpty()
                                          ? QString()
                                          : trEnglish("trq61ctl", " (serial number %1)")
                                                .arg(serial_.serialNumber())));
                    // The serial number is the device's own bytes.
                    ui_.setProgressLabel(serial_.serialNumber().isEmpty()
                                             ? serial_.portPath()
                                             : escapedBytes(serial_.serialNumber().toUtf8()));
                    return kExitSuccess;
                // The port is open but the device has not been identified yet. The next tick
                // follows at once, with neither a pause nor a look at the deadline, so even --wait
                // 0 gets past opening.
                case Step::Opened:
                    continue;
                // Ends the wait however much time is left, since the same password would be sent
                // again.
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
            // Comes after the attempt, so the last attempt's own result decides the message and
            // the exit code in notConnected().
            if (clock_.nowMs() >= deadline) return notConnected();
            ui_.step(
                trEnglish("trq61ctl", "%1 Trying again in 2 s.")
                    .arg(serial_.openProblem().isEmpty() ? noAnswer() : serial_.openProblem()));
            clock_.sleepMs(kRetryIntervalMs);
        }
    }

    // ConnFail's message, or why the login could not be sent.
    int linkLost() {
        // No message is printed here for a missing password: asking for it has already told why,
        // and "no answer" would blame the device for a login that was not sent.
        if (ui_.passwordMissing()) return passwordMissingExit_;
        printError(noAnswer());
        return kExitNoAnswer;
    }

    // Runs the next tick: a transfer when one is requested, else a status poll.
    Step tick() {
        // A transfer runs to its end within this one call, which is why write() can look at
        // lastTransfer() straight after it. The returned step belongs to this tick, not to an
        // earlier one.
        connection_.TimerUSBcommTimer();
        return connection_.lastStep();
    }

    // Writes the settings to the device. The write is not cut short by a first interrupt
    // (Ctrl-C, SIGTERM, SIGHUP): it goes on to its end, and the process then ends as the
    // signal would have ended it. A second one stops it at once.
    int write() {
        // Lives until write() returns, so an interrupt that comes during the last block is still
        // counted when the outcome is told below.
        InterruptScope interrupts({SIGINT, SIGTERM, SIGHUP}, true);
        bool told = false;
        // The guard asks this while the write runs. The first interrupt prints the notice once,
        // kept so by told, and answers false; from the second on the answer is true and the guard
        // stops the write.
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
        // The flag turns the next tick into a write of the session's settings, so these must be
        // complete before write() is called.
        flags_.writeRequest = 1;
        tick();
        // The request refers to locals of this function, so the guard must let go of it before
        // they are gone.
        guard_.setStopRequest({});
        if (guard_.stopped()) ui_.tell(trEnglish("trq61ctl", "Stopped by the second interrupt."));

        switch (connection_.lastTransfer()) {
            case transfer::TransferOutcome::Completed:
                // An interrupted but complete write is reported with success in the summary, yet
                // the process ends by the signal, so a calling shell sees the interrupt.
                // endInterrupted does not return; the plain return below is for a write without
                // interrupts.
                if (interrupts.count() > 0) {
                    ui_.tell(trEnglish("trq61ctl",
                                       "The write is complete: the TRQ61-7N confirmed all "
                                       "%1 blocks.")
                                 .arg(transfer::kWriteFrameCount));
                    endInterrupted(interrupts, kExitSuccess);
                }
                return kExitSuccess;
            // The device turned the command down before any block, so its old settings stand and
            // writing again is not needed to repair them.
            case transfer::TransferOutcome::Refused:
                printError(trEnglish("trq61ctl",
                                     "The TRQ61-7N refused the write command; nothing was "
                                     "written."));
                if (interrupts.count() > 0) endInterrupted(interrupts, kExitWriteRefused);
                return kExitWriteRefused;
            // How serious a lost link is depends on whether a block had already left, which the
            // code after the switch sorts out.
            case transfer::TransferOutcome::LinkFailed:
                break;
        }
        // Without a block sent the device still has its old settings. A stop at this point ends
        // the process as the signal would; a device that fell silent gives the ordinary exit code
        // for no answer.
        if (!guard_.blockSent()) {
            if (guard_.stopped()) {
                printError(trEnglish("trq61ctl", "Nothing was written."));
                endInterrupted(interrupts, kExitNoAnswer);
            }
            printError(noAnswer());
            return kExitNoAnswer;
        }
        // From here on at least one block was sent. The "no answer" message is left out after a
        // stop, as the silence was then asked for. The exit code is returned even when the user
        // stopped the write, so that the caller learns the device is half written.
        if (!guard_.stopped()) printError(noAnswer());
        printError(trEnglish("trq61ctl",
                             "The write is unfinished: the TRQ61-7N confirmed %1 of the %2 "
                             "blocks and now holds a mix of old and new settings. Write the "
                             "configuration again.")
                       .arg(guard_.confirmedBlocks())
                       .arg(transfer::kWriteFrameCount));
        return kExitWriteUnfinished;
    }

    // Told the outcome of a write that an interrupt then ends, as the process ends.
    void setInterruptedEnd(std::function<void(int exitCode)> told) {
        // Needed because endInterrupted does not return: what runTransfer does after its body
        // would not happen, and the JSON summary would be lost.
        interruptedEnd_ = std::move(told);
    }

  private:
    // The order matters: the trace is flushed and the summary printed first, since the last call
    // ends the process without returning to the callers and the session is not torn down in the
    // usual way.
    [[noreturn]] void endInterrupted(InterruptScope& interrupts, int exitCode) {
        if (trace_) trace_->flush();
        if (interruptedEnd_) interruptedEnd_(exitCode);
        interrupts.endAsInterrupted();
    }

    // Called while guard_ is being built, so it may touch only members declared above guard_. It
    // returns the serial link itself, or the trace wrapped around it.
    device::UsbSerial& linkFor(const QCommandLineParser& options) {
        if (!options.isSet(traceOption())) return serial_;
        const QString path = options.value(traceOption());
        traceFile_ = std::make_unique<QFile>(path);
        // Unbuffered, so that what was traced is in the file even when the process ends abruptly.
        const QIODevice::OpenMode mode = QIODevice::WriteOnly | QIODevice::Unbuffered;
        // For - the open descriptor of standard output is used, which QFile does not close when it
        // is done. Any other path is created or emptied.
        const bool opened = path == kStandardStream ? traceFile_->open(STDOUT_FILENO, mode)
                                                    : traceFile_->open(mode | QIODevice::Truncate);
        // Returns the bare link so that the guard still gets something valid to refer to and the
        // constructor can finish; traceFailed_ carries the failure out.
        const auto cannotTrace = [&](const QString& reason) -> device::UsbSerial& {
            printError(trEnglish("trq61ctl", "Cannot write the trace to %1: %2").arg(path, reason));
            traceFailed_ = true;
            return serial_;
        };
        if (!opened) return cannotTrace(traceFile_->errorString());
        // The blocks of a read or a write carry the access password. A FIFO or a terminal
        // keeps the permissions it has.
        struct stat facts {};
        // The mode is set on the open file, so a trace file that already existed with wider
        // permissions is narrowed too, before the first byte is traced. If that fails the trace is
        // given up rather than left readable to others.
        if (::fstat(traceFile_->handle(), &facts) == 0 && S_ISREG(facts.st_mode) &&
            ::fchmod(traceFile_->handle(), S_IRUSR | S_IWUSR) != 0) {
            return cannotTrace(config::systemErrorText(errno));
        }
        // The trace keeps using the serial link, the clock and the file, all members declared
        // before it and so destroyed after it.
        trace_ = std::make_unique<device::TraceLink>(serial_, clock_, *traceFile_);
        return *trace_;
    }

    // The link has found more than one candidate and opens none. The message lists them with the
    // serial numbers and paths to choose from, and the result counts as a usage error because the
    // command line did not say which.
    int severalDevices() {
        QString text = serial_.openProblem() +
                       trEnglish("trq61ctl", " Name one with --serial SERIAL (or --port PATH):");
        for (const device::PortInfo& port : serial_.severalFound()) {
            text += QStringLiteral("\n  %1").arg(portLine(port));
        }
        printError(text);
        return kExitUsage;
    }

    // Turns the result of the last attempt into a message and an exit code. An earlier attempt may
    // have failed differently; that is not told here.
    int notConnected() {
        switch (connection_.lastStep()) {
            case Step::OpenFailed:
                printError(serial_.openProblem().isEmpty() ? noAnswer() : serial_.openProblem());
                return kExitNoAnswer;
            // The other device's own name for itself is shown with its bytes escaped, as it can be
            // anything.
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

    // The order of these members is the order of construction, and each relies on those above it:
    // the link on the ports, the guard on the link and the trace, the connection on nearly all of
    // them. Destruction runs the other way. Moving one can leave a constructor using a member that
    // does not exist yet.
    device::SystemPortSource ports_;
    device::SerialPortLink serial_;
    device::SystemClock clock_;
    std::unique_ptr<QFile> traceFile_;
    std::unique_ptr<device::TraceLink> trace_;
    // Must stay above guard_: linkFor sets it while guard_ is built, and an initialiser that ran
    // later would put it back to false.
    bool traceFailed_ = false;
    // Both the user interface and the connection get this guard as their link, so the bytes pass
    // through it and it can count confirmed blocks and stop a write.
    WriteGuardLink guard_;
    // Without a terminal to ask on, the command line was wrong; an unreadable or unfit
    // password file is bad input.
    int passwordMissingExit_ = kExitUsage;
    device::StateFlags flags_;
    settings::SettingsStore settings_;
    transfer::EventLogLines log_;
    ConsoleUi ui_;
    Connection connection_;
    qint64 waitMs_;
    // Empty unless runTransfer sets it; endInterrupted checks for that before the call.
    std::function<void(int)> interruptedEnd_;
};

// The session of an online command, once its options are found sound.
int withSession(const QCommandLineParser& options, const std::function<int(Session&)>& command) {
    // All option checks come before the Session, so a wrong command line neither creates a trace
    // file nor opens a port.
    const std::optional<int> wait = waitSeconds(options);
    if (!wait) return kExitUsage;
    // Trace lines between the JSON objects would make the output unreadable for a program.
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
    // The session lives until this function returns. What a caller needs from it afterwards has to
    // be copied out within the command.
    Session session(options, *wait);
    if (session.traceFailed()) return kExitOutputFailed;
    return command(session);
}

// The diagnostics, worded like the window's diagnostics tab.
void printStatus(const device::Frame& frame) {
    const device::StatusView view = device::decodeStatusFrame(frame);
    QString text =
        QCoreApplication::translate("StatusLines", "Systémový dátum a čas: %1").arg(view.dateTime) +
        u'\n';
    // The text "USB" in place of a voltage takes no unit: "12.4" is shown as "12.4 V" and "USB" as
    // it is.
    text += QCoreApplication::translate("StatusLines", "Napájanie: %1%2")
                .arg(view.voltage,
                     view.voltage == QLatin1String("USB") ? QString() : QStringLiteral(" V")) +
            u'\n';
    text += QCoreApplication::translate("StatusLines", "Signál: %1 z %2")
                .arg(view.signal)
                .arg(device::kSignalMaximum) +
            u'\n';
    // An absent text for the SIM is shown as a question mark rather than an empty line.
    text += QStringLiteral("SIM: %1\n").arg(view.simText.value_or(QStringLiteral("?")));
    // The array counts from 0 and the labels from 1, so inputClosed[0] is shown as input 1. The
    // outputs below follow the same rule.
    for (int n = 0; n < device::kStatusInputs; ++n) {
        text += QCoreApplication::translate("StatusLines", "Vstup %1: %2")
                    .arg(n + 1)
                    .arg(view.inputClosed[n]
                             ? QCoreApplication::translate("StatusLines", "Zopnutý")
                             : QCoreApplication::translate("StatusLines", "Rozopnutý")) +
                u'\n';
    }
    for (int k = 0; k < device::kStatusOutputs; ++k) {
        text += QCoreApplication::translate("StatusLines", "Výstup %1: %2")
                    .arg(k + 1)
                    .arg(view.outputOn[k] ? QCoreApplication::translate("StatusLines", "Zapnutý")
                                          : QCoreApplication::translate("StatusLines", "Vypnutý")) +
                u'\n';
    }
    printOut(text);
}

int runStatus(const QStringList&, const QCommandLineParser& options) {
    return withSession(options, [&options](Session& session) {
        if (const int code = session.connect(); code != kExitSuccess) return code;
        // Shows the frame that the user interface kept from the latest tick, so it has to follow a
        // tick that ended in StatusShown.
        const auto show = [&] {
            if (!options.isSet(jsonOption())) return printStatus(session.ui().statusFrame());
            printJson(statusJson(session.deviceName(),
                                 device::decodeStatusFrame(session.ui().statusFrame())));
        };
        if (!options.isSet(QStringLiteral("watch"))) {
            if (session.tick() != Step::StatusShown) return session.linkLost();
            show();
            // A lambda without a declared return type needs the same type from all its returns,
            // hence int.
            return int{kExitSuccess};
        }
        // Set up after connect(), so an interrupt during the wait for the device is not merely
        // counted. From here on it lets the current poll and pause finish, and --watch then ends
        // with success.
        const InterruptScope interrupts({SIGINT, SIGTERM}, true);
        do {
            // A lost link ends the watching at once; it does not start waiting for the device
            // again.
            if (session.tick() != Step::StatusShown) return session.linkLost();
            show();
            session.clock().sleepMs(kStatusIntervalMs);
        } while (interrupts.count() == 0);
        return int{kExitSuccess};
    });
}

// A read or a write in its session, with its summary on stdout for --json.
int runTransfer(const QString& command, const QCommandLineParser& options,
                const std::function<int(Session&, TransferSummary&)>& body) {
    // Started before the options are checked, so the duration in the summary includes the wait for
    // the device and the time spent typing the password.
    QElapsedTimer clock;
    clock.start();
    // The -1 is confirmedBlocks and marks a command that does not write. runWrite and runUpdate
    // set it to 0 before they start; read and get leave it.
    TransferSummary summary{command, {}, 0, -1, 0, 0, {}};
    const auto tell = [&](int code) {
        if (!options.isSet(jsonOption())) return;
        summary.durationMs = clock.elapsed();
        summary.exitCode = code;
        printJson(transferJson(summary));
    };
    const int code = withSession(options, [&](Session& session) {
        // Does for an interrupted write what the code after the body does otherwise. The body has
        // not stored the confirmed blocks at that moment, so they are taken from the guard here.
        session.setInterruptedEnd([&](int interruptedCode) {
            summary.device = session.deviceName();
            if (summary.confirmedBlocks >= 0) {
                summary.confirmedBlocks = session.guard().confirmedBlocks();
            }
            tell(interruptedCode);
        });
        const int result = body(session, summary);
        // Copied while the session still exists; it is gone when withSession returns and the
        // summary is printed.
        summary.device = session.deviceName();
        return result;
    });
    // Reached also when withSession refused the options, so with --json a failed command still
    // leaves an object with its exit code.
    tell(code);
    return code;
}

int runRead(const QStringList&, const QCommandLineParser& options) {
    if (!options.isSet(QStringLiteral("output"))) {
        printError(trEnglish("trq61ctl", "read needs -o OUT.cfg."));
        return kExitUsage;
    }
    // An option that was not given has an empty value and so does not match the name of standard
    // output. Each of the three files is checked because any one of them would mix with the JSON.
    if (options.isSet(jsonOption())) {
        for (const char* output : {"output", "log", "image"}) {
            if (options.value(QString::fromLatin1(output)) == kStandardStream) {
                printError(trEnglish("trq61ctl", "--json and --%1 - cannot share standard output.")
                               .arg(QString::fromLatin1(output)));
                return kExitUsage;
            }
        }
    }
    return runTransfer(
        QStringLiteral("read"), options, [&options](Session& session, TransferSummary& summary) {
            // Starts as zeros; the part of a block that does not arrive stays zero in the image
            // file.
            QByteArray image(transfer::kImageSize, '\0');
            // Set before connect(), so it is in place when the read begins. The frames fill the
            // image while the connection fills the settings, from the same single read.
            session.connection().setBlockObserver(
                [&image, &summary](const transfer::BlockFrame& frame) {
                    ++summary.blocks;
                    // Keeps a frame whose address lies too high from being copied past the end of
                    // the image; a block that ends exactly at the end still fits. Such a frame is
                    // counted even though it is not copied.
                    if (frame.address() + transfer::kBlockSize <= image.size()) {
                        std::copy(frame.data().begin(), frame.data().end(),
                                  image.begin() + frame.address());
                    }
                });
            if (const int code = session.connect(); code != kExitSuccess) return code;
            session.flags().readRequest = 1;
            if (session.tick() == Step::LinkFailed) return session.linkLost();

            // The files are written one after another once the whole read is done, and the first
            // failure skips the rest. The configuration holds the access password as a setting, so
            // it is readable by its owner only.
            if (const int code = writeOutputFile(options.value(QStringLiteral("output")),
                                                 config::configurationBytes(session.settings()),
                                                 config::FileAccess::OwnerOnly);
                code != kExitSuccess) {
                return code;
            }
            // The log goes out with the default access, unlike the other two files.
            if (options.isSet(QStringLiteral("log"))) {
                if (const int code =
                        writeOutputFile(options.value(QStringLiteral("log")),
                                        transfer::eventLogFileBytes(session.log().lines()));
                    code != kExitSuccess) {
                    return code;
                }
            }
            if (options.isSet(QStringLiteral("image"))) {
                // The image holds the password block.
                return writeOutputFile(options.value(QStringLiteral("image")), image,
                                       config::FileAccess::OwnerOnly);
            }
            return int{kExitSuccess};
        });
}

const QCommandLineOption& allOption() {
    static const QCommandLineOption option(
        QStringLiteral("all"),
        trEnglish("trq61ctl",
                  "Write every TRQ61-7N plugged in, all at once, and end with a line for "
                  "each (exit 0 when all were written)."));
    return option;
}

// Has the same name as allOption and getAllOption and differs in its help text. One command can
// register just one of them.
const QCommandLineOption& changeAllOption() {
    static const QCommandLineOption option(
        QStringLiteral("all"),
        trEnglish("trq61ctl",
                  "Change every TRQ61-7N plugged in, all at once, each on top of its own "
                  "settings, and end with a line for each (exit 0 when all succeeded)."));
    return option;
}

// Leads runWrite to runUpdate instead of a blind write, so the device has to be read, and read
// completely, first.
const QCommandLineOption& onlyOption() {
    static const QCommandLineOption option(
        QStringLiteral("only"),
        trEnglish("trq61ctl",
                  "Change only the settings whose keys the file holds: read the device, "
                  "apply the file on top, and write when anything changes."));
    return option;
}

// With --all it is handed on to the children, which do the reading and comparing.
const QCommandLineOption& dryRunOption() {
    static const QCommandLineOption option(
        QStringLiteral("dry-run"),
        trEnglish("trq61ctl",
                  "Read the device and show what would change; write nothing (write: "
                  "with --only)."));
    return option;
}

// Every device plugged in, each by a child of its own that runs `command`; `title` names them
// all in the JSON summary, `succeededLine` counts those that succeeded.
int runAll(const QStringList& command, const QString& title, const QString& succeededLine,
           const QCommandLineParser& options,
           std::function<QString(const QJsonObject&)> details = {}) {
    // These options name one port or one file, while here several children run at the same time.
    for (const QCommandLineOption& named : {portOption(), serialOption(), traceOption()}) {
        if (options.isSet(named)) {
            printError(
                trEnglish("trq61ctl", "--all names every TRQ61-7N plugged in: it takes no --%1.")
                    .arg(named.names().front()));
            return kExitUsage;
        }
    }
    // Only the check counts here. The children get the text of the option and parse it again, but
    // a bad value is told once and not by each of them.
    if (const std::optional<int> wait = waitSeconds(options); !wait) return kExitUsage;
    if (options.isSet(quietOption()) && options.isSet(verboseOption())) {
        printError(trEnglish("trq61ctl", "--quiet and --verbose contradict each other: give one."));
        return kExitUsage;
    }
    const std::vector<device::PortInfo> ports = device::SystemPortSource().ports();
    // The list is taken once: a device plugged in after this point is not part of the run.
    const std::vector<device::PortInfo> devices =
        device::findByDescription(ports, QString::fromLatin1(device::kUsbDescription));
    if (devices.empty()) {
        printError(trEnglish("trq61ctl",
                             "No serial port with the USB description \"TRQ61-7N\" is "
                             "connected."));
        return kExitNoAnswer;
    }
    // The password is asked for once and serves all devices, and not before at least one was
    // found, so that nobody types it in vain.
    const bool fromFile = options.isSet(passwordFileOption());
    std::optional<QString> password =
        fromFile ? passwordFromFile(options.value(passwordFileOption())) : passwordFromTerminal();
    if (!password) return fromFile ? kExitBadInput : kExitUsage;
    // The options list starts with --wait, and the ones below are added when they were given.
    // --json is passed as a flag of the job, not as one of these options.
    WriteAllJob job{command,
                    title,
                    succeededLine,
                    *password,
                    {QStringLiteral("--wait"), options.value(waitOption())},
                    options.isSet(jsonOption())};
    wipe(*password);
    if (options.isSet(quietOption())) job.options << QStringLiteral("--quiet");
    if (options.isSet(verboseOption())) job.options << QStringLiteral("--verbose");
    // The report words each sends, and the language of its messages.
    if (options.isSet(languageOption())) {
        job.options << QStringLiteral("--lang") << options.value(languageOption());
    }
    if (options.isSet(dryRunOption())) job.options << QStringLiteral("--dry-run");
    // Empty for write and set; get uses it to print the values below a device's line.
    job.details = std::move(details);
    const int code = writeAll(devices, job);
    // Kept until writeAll has returned, since the job has to hold the password while the children
    // are run.
    wipe(job.password);
    return code;
}

const QCommandLineOption& getAllOption() {
    static const QCommandLineOption option(
        QStringLiteral("all"),
        trEnglish("trq61ctl",
                  "Read every TRQ61-7N plugged in, all at once, and print a line for each "
                  "with its values below it (exit 0 when all were read)."));
    return option;
}

// "  NAME=VALUE" a line, in the order named, for the values of a get --json summary.
QString valueLines(const std::vector<settings::SettingId>& ids, const QJsonObject& values) {
    // The values are put into a store of their own so that writtenValue spells them, giving the
    // same NAME=VALUE text as a get from a single device.
    settings::SettingsStore shown;
    QString text;
    for (const settings::SettingId id : ids) {
        const QString& name = settings::catalogue::name(id);
        const QJsonValue value = values.value(name);
        // The JSON type picks the setter: true or false is a flag, a number a number, anything
        // else a text.
        if (value.isBool()) {
            shown.setFlag(id, value.toBool());
        } else if (value.isDouble()) {
            shown.setNumber(id, value.toInteger());
        } else {
            shown.setText(id, value.toString());
        }
        text += QStringLiteral("  ") + name + u'=' + config::writtenValue(shown, id) + u'\n';
    }
    return text;
}

// Each worker reads the file itself: it must be one, and sound, before any device is touched.
std::optional<int> fileProblemForAll(const QString& configuration) {
    // Standard input can be read once, and several children would each want it.
    if (configuration == kStandardStream) {
        printError(trEnglish("trq61ctl",
                             "--all needs the configuration in a file, not on standard input."));
        return kExitUsage;
    }
    // The parsed configuration is dropped; what matters is that a bad file is told once, before a
    // child starts.
    if (!readConfigurationFile(configuration)) return kExitBadInput;
    return std::nullopt;
}

// Reads the whole configuration from the device into the session's settings.
int readDevice(Session& session) {
    if (const int code = session.connect(); code != kExitSuccess) return code;
    session.flags().readRequest = 1;
    // Only a failed link counts as an error here. Whether all blocks came is not checked, which
    // readEveryBlock adds for the commands that depend on it.
    if (session.tick() == Step::LinkFailed) return session.linkLost();
    return kExitSuccess;
}

// Reads the whole configuration, and makes sure it is whole: a setting that the device did not
// send would be printed, or written back, as its start value. `blocks` counts the good frames.
int readEveryBlock(Session& session, int* blocks) {
    // One mark for each block of a full read, so a block sent twice cannot hide one that is
    // missing.
    std::vector<bool> seen(transfer::kReadBlockCount, false);
    session.connection().setBlockObserver([&](const transfer::BlockFrame& frame) {
        ++*blocks;
        const int block = frame.address() / transfer::kBlockSize;
        // An address counts when it lies on a block boundary and within the range of a read. Were
        // a block 16 bytes long, address 32 would mark block 2 and address 40 none.
        if (frame.address() % transfer::kBlockSize == 0 && block < transfer::kReadBlockCount) {
            seen[block] = true;
        }
    });
    const int code = readDevice(session);
    // The observer refers to seen and to the caller's counter. It must go before this function
    // returns, because runUpdate ticks the same connection again for its write.
    session.connection().setBlockObserver({});
    if (code != kExitSuccess) return code;
    const auto received = std::count(seen.begin(), seen.end(), true);
    // Ends the command before runUpdate can write, so start values cannot replace settings that
    // were not received.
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

// Reads the device, lets `change` alter what it read, and writes the whole configuration back
// with its echo check when anything differs: set and write --only.
int runUpdate(const QString& command, const QCommandLineParser& options,
              const std::function<void(settings::Settings&)>& change) {
    const bool dryRun = options.isSet(dryRunOption());
    const bool json = options.isSet(jsonOption());
    return runTransfer(command, options, [&](Session& session, TransferSummary& summary) {
        // Turns the -1 into 0, which marks the summary as that of a write even if none takes
        // place.
        summary.confirmedBlocks = 0;
        // Kept apart from summary.blocks, which for these commands counts the blocks of the write
        // and stays 0 when nothing is written.
        int readBlocks = 0;
        if (const int code = readEveryBlock(session, &readBlocks); code != kExitSuccess) {
            return code;
        }
        // A copy of what the device sent, taken before the change. The session's own store is then
        // altered in place, because write() sends from that one.
        settings::SettingsStore read = session.settings();
        change(session.settings());
        const std::vector<Difference> changes = differences(read, session.settings());
        // Filled in before the write, so that the summary of an interrupted write also tells what
        // was to change.
        summary.more = {{QStringLiteral("changes"), changesJson(changes)},
                        {QStringLiteral("dryRun"), dryRun}};
        // Without a difference nothing is written even when --dry-run was not given, so repeating
        // the same set leaves the device alone the second time.
        if (changes.empty() || dryRun) {
            if (!json) {
                printOut(changes.empty()
                             ? changesText(changes) + trEnglish("trq61ctl", " Nothing was written.")
                             : changesText(changes) +
                                   trEnglish("trq61ctl", "Dry run: nothing was written."));
            }
            return int{kExitSuccess};
        }
        // Set before write(), as an interrupt may end the process inside it.
        summary.blocks = transfer::kWriteFrameCount;
        const int code = session.write();
        // Taken whatever the result, so an unfinished write shows how far it got.
        summary.confirmedBlocks = session.guard().confirmedBlocks();
        if (code == kExitSuccess && !json) {
            printOut(
                changesText(changes) +
                trEnglish("trq61ctl", "%1 settings changed; the TRQ61-7N confirmed all %2 blocks.")
                    .arg(changes.size())
                    .arg(transfer::kWriteFrameCount));
        }
        return code;
    });
}

int runWrite(const QStringList& arguments, const QCommandLineParser& options) {
    if (arguments[0] == kStandardStream && options.value(passwordFileOption()) == kStandardStream) {
        printError(trEnglish("trq61ctl",
                             "Standard input cannot be both the configuration and the "
                             "password file."));
        return kExitUsage;
    }
    const bool only = options.isSet(onlyOption());
    // A whole write does not know the device's present settings, so it could not say what would
    // change.
    if (options.isSet(dryRunOption()) && !only) {
        printError(trEnglish("trq61ctl",
                             "--dry-run goes with --only: a whole write does not read the "
                             "device first."));
        return kExitUsage;
    }
    if (options.isSet(allOption())) {
        if (const auto problem = fileProblemForAll(arguments[0])) return *problem;
        // The command line for the children is put together without --all, so that each of them
        // writes its one device.
        const QStringList command =
            only ? QStringList{QStringLiteral("write"), QStringLiteral("--only"), arguments[0]}
                 : QStringList{QStringLiteral("write"), arguments[0]};
        return runAll(command,
                      only ? QStringLiteral("write --only --all") : QStringLiteral("write --all"),
                      only ? trEnglish("trq61ctl", "%1 of %2 TRQ61-7N done.")
                           : trEnglish("trq61ctl", "%1 of %2 TRQ61-7N written."),
                      options);
    }
    if (only) {
        // The file is checked before the device is touched.
        const auto file = readConfigurationFile(arguments[0]);
        if (!file) return kExitBadInput;
        // A misspelt key changes nothing: in a file of a few keys that is a mistake to tell.
        for (const QString& key : config::keysOfNoSetting(*file)) {
            printError(trEnglish("trq61ctl",
                                 "Warning: %1: %2 is no key of a setting: it changes "
                                 "nothing.")
                           .arg(arguments[0], key));
        }
        return runUpdate(
            QStringLiteral("write --only"), options, [&](settings::Settings& settings) {
                // KeepsValue leaves the settings whose keys are missing from the file at what the
                // device sent.
                applyConfigurationFile(arguments[0], *file, settings, config::Missing::KeepsValue);
            });
    }
    return runTransfer(QStringLiteral("write"), options,
                       [&arguments](Session& session, TransferSummary& summary) {
                           summary.blocks = transfer::kWriteFrameCount;
                           summary.confirmedBlocks = 0;
                           // Loaded into the session's store before connect(), so a faulty file
                           // ends the command before the port is opened.
                           if (const int code = loadConfiguration(arguments[0], session.settings());
                               code != kExitSuccess) {
                               return code;
                           }
                           if (const int code = session.connect(); code != kExitSuccess)
                               return code;
                           const int code = session.write();
                           summary.confirmedBlocks = session.guard().confirmedBlocks();
                           return code;
                       });
}

int runSet(const QStringList& arguments, const QCommandLineParser& options) {
    // Every value is judged before the device is touched.
    auto parsed = parseAssignments(arguments);
    // parseAssignments gives either the list or a text that says what is wrong; the text goes out
    // as a usage error.
    if (const auto* problem = std::get_if<QString>(&parsed)) {
        printError(*problem);
        return kExitUsage;
    }
    // The check above has passed by now, so a bad value is told once here. The children get the
    // arguments as they were typed and parse them again.
    if (options.isSet(changeAllOption())) {
        return runAll(QStringList{QStringLiteral("set")} + arguments, QStringLiteral("set --all"),
                      trEnglish("trq61ctl", "%1 of %2 TRQ61-7N done."), options);
    }
    const auto assignments = std::get<std::vector<Assignment>>(std::move(parsed));
    return runUpdate(QStringLiteral("set"), options, [&](settings::Settings& settings) {
        // Applied in the order given, on top of what the device sent. The whole configuration is
        // then compared, not just these settings.
        for (const Assignment& assignment : assignments) {
            settings::setValue(settings, assignment.id, assignment.value);
        }
    });
}

int runGet(const QStringList& names, const QCommandLineParser& options) {
    const auto named = namedSettings(names);
    if (const auto* problem = std::get_if<QString>(&named)) {
        printError(*problem);
        return kExitUsage;
    }
    // Refers into named, which lives to the end of the function. The callback for --all takes its
    // own copy of the list.
    const auto& ids = std::get<std::vector<settings::SettingId>>(named);
    if (options.isSet(getAllOption())) {
        return runAll(QStringList{QStringLiteral("get")} + names, QStringLiteral("get --all"),
                      trEnglish("trq61ctl", "%1 of %2 TRQ61-7N read."), options,
                      [ids](const QJsonObject& summary) {
                          return valueLines(ids,
                                            summary.value(QStringLiteral("values")).toObject());
                      });
    }
    const bool json = options.isSet(jsonOption());
    return runTransfer(
        QStringLiteral("get"), options, [&](Session& session, TransferSummary& summary) {
            // All blocks are demanded for a single setting too, because the read does not tell
            // which settings were left at their start values.
            if (const int code = readEveryBlock(session, &summary.blocks); code != kExitSuccess) {
                return code;
            }
            QJsonObject values;
            QString text;
            for (const settings::SettingId id : ids) {
                const QString& name = settings::catalogue::name(id);
                // The JSON keeps the value's own type, while the text line spells it as a
                // configuration file does, so it can be given back to set.
                values.insert(name, valueJson(settings::valueOf(session.settings(), id)));
                text += name + u'=' + config::writtenValue(session.settings(), id) + u'\n';
            }
            summary.more = {{QStringLiteral("values"), values}};
            // Printed after all names are done, as one piece.
            if (!json) printOut(text);
            return int{kExitSuccess};
        });
}

int runPorts(const QStringList&, const QCommandLineParser& options) {
    const device::SystemPortSource source;
    const std::vector<device::PortInfo> list = source.ports();
    const bool json = options.isSet(jsonOption());
    QJsonArray ports;
    // With --json an empty list is not told in words: the object below then holds an empty array.
    if (list.empty() && !json) printOut(trEnglish("trq61ctl", "No serial ports.\n"));
    bool found = false;
    for (const device::PortInfo& port : list) {
        // The whole USB description must match; the name of the port does not matter.
        const bool isDevice = port.description == QLatin1String(device::kUsbDescription);
        found = found || isDevice;
        // Asks the system for read and write permission without opening the port, so listing does
        // not disturb a device in use.
        const bool accessible =
            ::access(QFile::encodeName(port.systemPath).constData(), R_OK | W_OK) == 0;
        if (json) {
            ports.append(portJson(port, isDevice, accessible));
            continue;
        }
        printOut(listedPort(port, isDevice) + u'\n');
        if (!accessible) {
            printOut(QStringLiteral("  ") +
                     device::accessProblemText(device::accessFacts(port.systemPath, isDevice)) +
                     u'\n');
        }
    }
    if (json) printJson({{QStringLiteral("ports"), ports}});
    // The ports are listed in either case, and the exit code tells a script whether the device is
    // among them. A device that is present but not accessible still counts as found.
    if (!found) {
        printError(trEnglish("trq61ctl", "No serial port with the USB description \"TRQ61-7N\"."));
        return kExitNoAnswer;
    }
    return kExitSuccess;
}

// The operand of diff that names the device rather than a file (a file of that name is ./device).
const QString kDeviceOperand = QStringLiteral("device");

// The operands are the names as typed and appear in the JSON; first and second must be passed in
// the same order.
int tellDifferences(const QStringList& operands, settings::Settings& first,
                    settings::Settings& second, bool json) {
    const std::vector<Difference> found = differences(first, second);
    if (json) {
        QJsonArray list;
        for (const Difference& difference : found) {
            list.append(QJsonObject{{QStringLiteral("name"), difference.name},
                                    {QStringLiteral("first"), valueJson(difference.first)},
                                    {QStringLiteral("second"), valueJson(difference.second)}});
        }
        printJson({{QStringLiteral("first"), operands[0]},
                   {QStringLiteral("second"), operands[1]},
                   {QStringLiteral("equal"), found.empty()},
                   {QStringLiteral("differences"), list}});
    } else if (found.empty()) {
        printOut(trEnglish("trq61ctl", "No setting differs."));
    } else {
        QString text;
        for (const Difference& difference : found) {
            text += QStringLiteral("%1  %2  %3\n")
                        .arg(difference.name, valueText(difference.first),
                             valueText(difference.second));
        }
        printOut(text + trEnglish("trq61ctl", "%1 settings differ.").arg(found.size()));
    }
    // Finding differences is a result and not a failure, so it has an exit code of its own.
    return found.empty() ? kExitSuccess : kExitDiffers;
}

// The exit code of tellDifferences, or of what kept the comparison from being made.
int compare(const QStringList& operands, const QCommandLineParser& options, bool& compared) {
    // Compares the operands as typed. The device is read by one session and standard input can be
    // read once, so neither can serve as both sides.
    if (operands.count(kDeviceOperand) > 1 || operands.count(kStandardStream) > 1) {
        printError(trEnglish("trq61ctl", "diff compares two different sources."));
        return kExitUsage;
    }
    const bool json = options.isSet(jsonOption());
    settings::SettingsStore files[2];
    // Files come first, so an unreadable one ends the command before the device is opened. The
    // place of the device in the array stays unused.
    for (int n = 0; n < 2; ++n) {
        if (operands[n] == kDeviceOperand) continue;
        if (const int code = loadConfigurationOrImage(operands[n], files[n]);
            code != kExitSuccess) {
            return code;
        }
    }
    const qsizetype device = operands.indexOf(kDeviceOperand);
    // Two files need no session, so the link options are not looked at.
    if (device < 0) {
        compared = true;
        return tellDifferences(operands, files[0], files[1], json);
    }
    return withSession(options, [&](Session& session) {
        if (const int code = readDevice(session); code != kExitSuccess) return code;
        // Set once both sides are there and before they are compared, so that runDiff takes the
        // code that follows as a result.
        compared = true;
        // Keeps the order of the command line, so the first column belongs to the first operand
        // wherever the device stands.
        return device == 0 ? tellDifferences(operands, session.settings(), files[1], json)
                           : tellDifferences(operands, files[0], session.settings(), json);
    });
}

int runDiff(const QStringList& operands, const QCommandLineParser& options) {
    bool compared = false;
    const int code = compare(operands, options, compared);
    // Keeps a usage error apart from "differs", which the help text gives as exit 1 against 9.
    // Naming "device" twice leaves compared false, and the usage code becomes kExitDiffUsage; two
    // files that differ set it, and their code passes unchanged. Several devices plugged in with
    // none named also count as a usage error here.
    return code == kExitUsage && !compared ? kExitDiffUsage : code;
}

}  // namespace

std::vector<Command> onlineCommands() {
    // runRead finds this option, and the two below, by their names as strings, so a change of name
    // has to be made there too.
    const QCommandLineOption output(
        QStringList{QStringLiteral("o"), QStringLiteral("output")},
        trEnglish("trq61ctl", "Write the configuration file to <file>."), QStringLiteral("file"));
    const QCommandLineOption log(QStringLiteral("log"),
                                 trEnglish("trq61ctl", "Also write the event log to <file>."),
                                 QStringLiteral("file"));
    const QCommandLineOption image(QStringLiteral("image"),
                                   trEnglish("trq61ctl", "Also write the memory image to <file>."),
                                   QStringLiteral("file"));
    // runStatus looks this one up by its name.
    const QCommandLineOption watch(QStringLiteral("watch"),
                                   trEnglish("trq61ctl", "Poll every 2 s until interrupted."));
    // Each entry gives the name, the help, the operands, the options and the run function; diff
    // adds its own exit code for usage errors. runWrite and runDiff index their arguments without
    // counting them, so the operands listed here must match what they read.
    return {
        {QStringLiteral("ports"),
         trEnglish("trq61ctl", "List the serial ports and mark the TRQ61-7N (exit 3 when none)."),
         {},
         {jsonOption()},
         runPorts},
        {QStringLiteral("status"),
         trEnglish("trq61ctl", "Connect, log in and show the device's diagnostics."),
         {},
         linkOptions({watch}),
         runStatus},
        {QStringLiteral("read"),
         trEnglish("trq61ctl", "Read the configuration and the event log from the device."),
         {},
         linkOptions({output, log, image}),
         runRead},
        {QStringLiteral("write"),
         trEnglish("trq61ctl", "Write a configuration file to the device."),
         {{QStringLiteral("IN.cfg"),
           trEnglish("trq61ctl",
                     "The configuration to write; with --only it may hold some keys.")}},
         linkOptions({allOption(), onlyOption(), dryRunOption()}),
         runWrite},
        {QStringLiteral("get"),
         trEnglish("trq61ctl", "Read the device and print the named settings as NAME=VALUE lines."),
         {{QStringLiteral("NAME"),
           trEnglish("trq61ctl",
                     "A setting's name, as PN7, CAIN3_17, SMS_IN1_2, Time_O_1, "
                     "CSpinEditAutoDay or EditPassword."),
           true}},
         linkOptions({getAllOption()}),
         runGet},
        {QStringLiteral("set"),
         trEnglish("trq61ctl",
                   "Change the named settings on the device and keep all others: read, "
                   "change, write back when anything changes."),
         {{QStringLiteral("NAME=VALUE"),
           trEnglish("trq61ctl",
                     "The value spelt as in a configuration file (as get prints it): 1 or "
                     "0 for a permission, a number within the field's range, a text the "
                     "field's keys allow."),
           true}},
         linkOptions({changeAllOption(), dryRunOption()}),
         runSet},
        {QStringLiteral("diff"),
         trEnglish("trq61ctl",
                   "List the settings that differ between two configurations (exit 1 when "
                   "any does, 9 for a usage error)."),
         {{QStringLiteral("A"),
           trEnglish("trq61ctl",
                     "A configuration file, a memory image, or \"device\" for the device.")},
          {QStringLiteral("B"), trEnglish("trq61ctl", "The same, to compare with A.")}},
         linkOptions(),
         runDiff,
         kExitDiffUsage},
    };
}

}  // namespace trq::cli
