#include "cli/OnlineCommands.h"

#include <fcntl.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <QFile>
#include <QRegularExpression>
#include <memory>

#include "app/Cp1250.h"
#include "app/SettingsCatalogue.h"
#include "app/SettingsStore.h"
#include "cli/Console.h"
#include "cli/ConsoleUi.h"
#include "cli/ExitCodes.h"
#include "cli/Files.h"
#include "config/ConfigFile.h"
#include "device/Clock.h"
#include "device/Connection.h"
#include "device/PortDiscovery.h"
#include "device/SerialPortLink.h"
#include "device/StateFlags.h"
#include "device/StatusFrame.h"
#include "device/TraceLink.h"
#include "transfer/BlockFrame.h"
#include "transfer/EventLog.h"
#include "transfer/MemoryMap.h"

namespace trq::cli {

namespace {

using device::Connection;
using Step = Connection::Step;

// As often as the programmer's connection timer ticks.
constexpr int kRetryIntervalMs = 2000;
constexpr int kStatusIntervalMs = 2000;

const QString kNoAnswer = QStringLiteral("TRQ61-7N neodpovedá.");
const QString kPasswordRefused = QStringLiteral("Nesprávne heslo!");

const QCommandLineOption& portOption() {
    static const QCommandLineOption option(
        QStringLiteral("port"),
        QStringLiteral("Device node of the bridge (else TRQ61_PORT, else the port whose USB "
                       "description is TRQ61-7N)."),
        QStringLiteral("path"));
    return option;
}

const QCommandLineOption& passwordFileOption() {
    static const QCommandLineOption option(
        QStringLiteral("password-file"),
        QStringLiteral("Read the access password from the first line of <file> (else it is "
                       "asked for on the terminal)."),
        QStringLiteral("file"));
    return option;
}

const QCommandLineOption& waitOption() {
    static const QCommandLineOption option(
        QStringLiteral("wait"),
        QStringLiteral("Keep trying to open and identify the device for <seconds>, every 2 s."),
        QStringLiteral("seconds"), QStringLiteral("0"));
    return option;
}

const QCommandLineOption& traceOption() {
    static const QCommandLineOption option(
        QStringLiteral("trace"),
        QStringLiteral("Write a timestamped hex trace of every byte on the link to <file> (the "
                       "password is left out)."),
        QStringLiteral("file"));
    return option;
}

QList<QCommandLineOption> linkOptions(QList<QCommandLineOption> more = {}) {
    return QList<QCommandLineOption>{portOption(), passwordFileOption(), waitOption(),
                                     traceOption()} +
           more;
}

std::optional<QString> validPassword(const QString& password) {
    if (password.size() > device::kPasswordLength || !app::cp1250::canEncode(password)) {
        printError(QStringLiteral("The password must be at most 15 characters of code page 1250."));
        return std::nullopt;
    }
    return password;
}

std::optional<QString> passwordFromFile(const QString& path) {
    const auto content = readInputFile(path);
    if (!content) return std::nullopt;
    QString text = QString::fromUtf8(*content);
    const qsizetype end = text.indexOf(QRegularExpression(QStringLiteral("[\r\n]")));
    return validPassword(end < 0 ? text : text.left(end));
}

// Asks on the controlling terminal with the echo off, never through argv or stdin echo.
std::optional<QString> passwordFromTerminal() {
    const int tty = ::open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (tty < 0) {
        printError(QStringLiteral("No terminal to ask for the password on: use --password-file."));
        return std::nullopt;
    }
    termios saved{};
    const bool canHide = tcgetattr(tty, &saved) == 0;
    termios hidden = saved;
    hidden.c_lflag &= ~static_cast<tcflag_t>(ECHO);
    if (canHide) tcsetattr(tty, TCSAFLUSH, &hidden);
    const QByteArray prompt = QStringLiteral("Zadajte heslo: ").toUtf8();
    (void)!::write(tty, prompt.constData(), prompt.size());
    QByteArray typed;
    char c = 0;
    while (::read(tty, &c, 1) == 1 && c != '\n' && c != '\r') typed.append(c);
    if (canHide) tcsetattr(tty, TCSAFLUSH, &saved);
    (void)!::write(tty, "\n", 1);
    ::close(tty);
    return validPassword(QString::fromLocal8Bit(typed));
}

// One connection to the device, as the programmer's window holds it.
class Session {
public:
    explicit Session(const QCommandLineParser& options)
        : serial_(ports_, options.value(portOption())),
          ui_(linkFor(options), [this, &options]() -> std::optional<QString> {
              if (!options.isSet(passwordFileOption())) return passwordFromTerminal();
              passwordMissingExit_ = kExitBadInput;
              return passwordFromFile(options.value(passwordFileOption()));
          }),
          connection_(link(), clock_, flags_, settings_, log_, ui_),
          waitMs_(options.value(waitOption()).toInt() * 1000) {
        ui_.setTrace(trace_.get());
    }

    bool traceFailed() const { return traceFailed_; }
    app::SettingsStore& settings() { return settings_; }
    const transfer::EventLogLines& log() const { return log_; }
    device::StateFlags& flags() { return flags_; }
    Connection& connection() { return connection_; }
    ConsoleUi& ui() { return ui_; }
    device::Clock& clock() { return clock_; }

    // Opens, identifies and logs in, trying again as the timer would while --wait allows.
    int connect() {
        const qint64 deadline = clock_.nowMs() + waitMs_;
        for (;;) {
            connection_.TimerUSBcommTimer();
            switch (connection_.lastStep()) {
                case Step::LoggedIn:
                    return kExitSuccess;
                case Step::Opened:
                    continue;
                case Step::PasswordRefused:
                    printError(kPasswordRefused);
                    return kExitPasswordRefused;
                case Step::LinkFailed:
                    return linkLost();
                default:
                    break;
            }
            if (clock_.nowMs() >= deadline) return notConnected();
            clock_.sleepMs(kRetryIntervalMs);
        }
    }

    // ConnFail's message, or why the login could not be sent.
    int linkLost() {
        if (ui_.passwordMissing()) return passwordMissingExit_;
        printError(kNoAnswer);
        return kExitNoAnswer;
    }

    // Runs the next tick: a transfer when one is requested, else a status poll.
    Step tick() {
        connection_.TimerUSBcommTimer();
        return connection_.lastStep();
    }

private:
    device::UsbSerial& linkFor(const QCommandLineParser& options) {
        if (options.isSet(traceOption())) {
            traceFile_ = std::make_unique<QFile>(options.value(traceOption()));
            // The blocks of a read or a write carry the access password.
            if (traceFile_->open(QIODevice::WriteOnly | QIODevice::Truncate |
                                 QIODevice::Unbuffered) &&
                traceFile_->setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
                trace_ = std::make_unique<device::TraceLink>(serial_, clock_, *traceFile_);
                return *trace_;
            }
            printError(QStringLiteral("Cannot write the trace to %1: %2")
                           .arg(traceFile_->fileName(), traceFile_->errorString()));
            traceFailed_ = true;
        }
        return serial_;
    }
    device::UsbSerial& link() { return trace_ ? static_cast<device::UsbSerial&>(*trace_) : serial_; }

    int notConnected() {
        switch (connection_.lastStep()) {
            case Step::OpenFailed:
                printError(serial_.openProblem().isEmpty() ? kNoAnswer : serial_.openProblem());
                return kExitNoAnswer;
            case Step::OtherModel:
                printError(QStringLiteral("Another device answers (it calls itself \"%1\"), not "
                                          "a TRQ61-7N.")
                               .arg(QString::fromLatin1(connection_.lastIdentification())));
                return kExitOtherDevice;
            default:
                printError(kNoAnswer);
                return kExitNoAnswer;
        }
    }

    device::SystemPortSource ports_;
    device::SerialPortLink serial_;
    device::SystemClock clock_;
    std::unique_ptr<QFile> traceFile_;
    std::unique_ptr<device::TraceLink> trace_;
    bool traceFailed_ = false;
    // Without a terminal to ask on, the command line was wrong; an unreadable or unfit
    // password file is bad input.
    int passwordMissingExit_ = kExitUsage;
    device::StateFlags flags_;
    app::SettingsStore settings_;
    transfer::EventLogLines log_;
    ConsoleUi ui_;
    Connection connection_;
    int waitMs_;
};

QString lampText(bool lit, const char* on, const char* off) {
    return QString::fromUtf8(lit ? on : off);
}

void printStatus(const device::Frame& frame) {
    const device::StatusView view = device::decodeStatusFrame(frame);
    QString text = QStringLiteral("Systémový dátum a čas: %1\n").arg(view.dateTime);
    text += QStringLiteral("Napájanie: %1%2\n")
                .arg(view.voltage, view.voltage == QLatin1String("USB") ? QString()
                                                                        : QStringLiteral(" V"));
    text += QStringLiteral("Signál: %1 z %2\n").arg(view.signal).arg(device::kSignalMaximum);
    text += QStringLiteral("SIM: %1\n").arg(view.simText.value_or(QStringLiteral("?")));
    for (int n = 0; n < device::kStatusInputs; ++n) {
        text += QStringLiteral("Vstup %1: %2\n")
                    .arg(n + 1)
                    .arg(lampText(view.inputClosed[n], "Zopnutý", "Rozopnutý"));
    }
    for (int k = 0; k < device::kStatusOutputs; ++k) {
        text += QStringLiteral("Výstup %1: %2\n")
                    .arg(k + 1)
                    .arg(lampText(view.outputOn[k], "Zapnutý", "Vypnutý"));
    }
    printOut(text);
}

volatile sig_atomic_t interrupted = 0;

int runStatus(const QStringList&, const QCommandLineParser& options) {
    Session session(options);
    if (session.traceFailed()) return kExitOutputFailed;
    if (const int code = session.connect(); code != kExitSuccess) return code;
    const bool watch = options.isSet(QStringLiteral("watch"));
    if (watch) {
        struct sigaction action {};
        action.sa_handler = [](int) { interrupted = 1; };
        sigaction(SIGINT, &action, nullptr);
        sigaction(SIGTERM, &action, nullptr);
    }
    do {
        if (session.tick() != Step::StatusShown) return session.linkLost();
        printStatus(session.ui().statusFrame());
        if (watch) session.clock().sleepMs(kStatusIntervalMs);
    } while (watch && !interrupted);
    return kExitSuccess;
}

int runRead(const QStringList&, const QCommandLineParser& options) {
    if (!options.isSet(QStringLiteral("output"))) {
        printError(QStringLiteral("read needs -o OUT.cfg."));
        return kExitUsage;
    }
    Session session(options);
    if (session.traceFailed()) return kExitOutputFailed;
    QByteArray image(transfer::kImageSize, '\0');
    session.connection().setBlockObserver([&image](const transfer::BlockFrame& frame) {
        if (frame.address() + transfer::kBlockSize <= image.size()) {
            std::copy(frame.data().begin(), frame.data().end(), image.begin() + frame.address());
        }
    });
    if (const int code = session.connect(); code != kExitSuccess) return code;
    session.flags().readRequest = 1;
    if (session.tick() == Step::LinkFailed) return session.linkLost();

    if (const int code = writeOutputFile(options.value(QStringLiteral("output")),
                                         config::configurationBytes(session.settings()),
                                         config::FileAccess::OwnerOnly);
        code != kExitSuccess) {
        return code;
    }
    if (options.isSet(QStringLiteral("log"))) {
        if (const int code = writeOutputFile(options.value(QStringLiteral("log")),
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
    return kExitSuccess;
}

int runWrite(const QStringList& arguments, const QCommandLineParser& options) {
    Session session(options);
    if (session.traceFailed()) return kExitOutputFailed;
    if (const int code = loadConfiguration(arguments[0], session.settings());
        code != kExitSuccess) {
        return code;
    }
    if (const int code = session.connect(); code != kExitSuccess) return code;
    session.flags().writeRequest = 1;
    session.tick();
    switch (session.connection().lastTransfer()) {
        case transfer::TransferOutcome::Completed:
            return kExitSuccess;
        case transfer::TransferOutcome::Refused:
            printError(QStringLiteral("The TRQ61-7N refused the write command; nothing was "
                                      "written."));
            return kExitWriteRefused;
        case transfer::TransferOutcome::LinkFailed:
            break;
    }
    printError(kNoAnswer);
    return kExitNoAnswer;
}

int runPorts(const QStringList&, const QCommandLineParser&) {
    const device::SystemPortSource source;
    const std::vector<device::PortInfo> list = source.ports();
    if (list.empty()) printOut(QStringLiteral("No serial ports.\n"));
    bool found = false;
    for (const device::PortInfo& port : list) {
        const bool isDevice = port.description == QLatin1String(device::kUsbDescription);
        found = found || isDevice;
        QString line = QStringLiteral("%1  %2").arg(port.systemPath, port.description);
        if (port.vendorId && port.productId) {
            line += QStringLiteral("  %1:%2")
                        .arg(*port.vendorId, 4, 16, QLatin1Char('0'))
                        .arg(*port.productId, 4, 16, QLatin1Char('0'));
        }
        if (isDevice) line += QStringLiteral("  <- TRQ61-7N");
        printOut(line + u'\n');
        if (::access(QFile::encodeName(port.systemPath).constData(), R_OK | W_OK) != 0) {
            printOut(QStringLiteral("  ") + device::accessProblemText(device::accessFacts(port.systemPath)) +
                     u'\n');
        }
    }
    if (!found) {
        printError(QStringLiteral("No serial port with the USB description \"TRQ61-7N\"."));
        return kExitNoAnswer;
    }
    return kExitSuccess;
}

}  // namespace

std::vector<Command> onlineCommands() {
    const QCommandLineOption output(QStringList{QStringLiteral("o"), QStringLiteral("output")},
                                    QStringLiteral("Write the configuration file to <file>."),
                                    QStringLiteral("file"));
    const QCommandLineOption log(QStringLiteral("log"),
                                 QStringLiteral("Also write the event log to <file>."),
                                 QStringLiteral("file"));
    const QCommandLineOption image(QStringLiteral("image"),
                                   QStringLiteral("Also write the memory image to <file>."),
                                   QStringLiteral("file"));
    const QCommandLineOption watch(QStringLiteral("watch"),
                                   QStringLiteral("Poll every 2 s until interrupted."));
    return {
        {QStringLiteral("ports"),
         QStringLiteral("List the serial ports and mark the TRQ61-7N (exit 3 when none)."),
         {},
         {},
         runPorts},
        {QStringLiteral("status"),
         QStringLiteral("Connect, log in and show the device's diagnostics."),
         {},
         linkOptions({watch}),
         runStatus},
        {QStringLiteral("read"),
         QStringLiteral("Read the configuration and the event log from the device."),
         {},
         linkOptions({output, log, image}),
         runRead},
        {QStringLiteral("write"),
         QStringLiteral("Write a configuration file to the device."),
         {{QStringLiteral("IN.cfg"), QStringLiteral("the configuration to write")}},
         linkOptions(),
         runWrite},
    };
}

}  // namespace trq::cli
