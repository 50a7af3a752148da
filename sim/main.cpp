// trq61-sim: a simulated TRQ61-7N on a pseudo-terminal, for demos, tests and benchmarks.

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDateTime>
#include <cstdio>
#include <optional>

#include "config/ProgramOptions.h"
#include "config/Utf8Locale.h"
#include "device/Clock.h"
#include "device/PortDiscovery.h"
#include "settings/Cp1250.h"
#include "settings/VisibleText.h"
#include "sim/PtyServer.h"
#include "sim/model/DeviceModel.h"
#include "sim/model/MemoryImage.h"

namespace {

using namespace trq;

constexpr int kExitUsage = 2;
constexpr int kExitFailure = 1;

// One row per fault that takes a count. The member pointer lets one loop add the options and
// another store their values, without a branch for each fault.
struct CountOption {
    const char* name;
    const char* help;
    int sim::Faults::*field;
};
// DeviceModel acts on each of these fields only when it is above 0, so a count of 0 would be no
// fault at all; positive() refuses it.
const CountOption kCountOptions[] = {
    {"bad-echo-every", "A wrong echo every N blocks of a write; the block is not stored.",
     &sim::Faults::badEchoEvery},
    {"hangup-after", "Drops the line after N blocks of a transfer, saves and exits.",
     &sim::Faults::hangupAfter},
    {"silent-after", "Answers nothing after N blocks of a transfer; the line stays up.",
     &sim::Faults::silentAfter},
    {"short-frame-every", "Every Nth block of a read goes out one byte short, then again whole.",
     &sim::Faults::shortFrameEvery},
    {"long-frame-every", "Every Nth block of a read goes out one byte long, then again right.",
     &sim::Faults::longFrameEvery},
};

int usage(const QString& message) {
    std::fprintf(stderr, "trq61-sim: %s\n", qPrintable(message));
    return kExitUsage;
}

// The password as a terminal can show it: a byte that is no printable character, and the
// backslash, as an escape.
QString shownPassword(const QByteArray& password) {
    // Decoded by code page 1250 first, since speltBytes would take the bytes for Latin-1: 0xE8 is
    // č in the one and è in the other.
    return settings::spelt(settings::cp1250::decode(password), settings::kSecretSpelling);
}

// Gives nothing for 0, nor for what toUInt cannot read into 32 bits: -1, letters and 4294967296
// all clear ok.
std::optional<quint32> positive(const QString& text) {
    bool ok = false;
    const quint32 value = text.toUInt(&ok);
    if (!ok || value == 0) return std::nullopt;
    return value;
}

}  // namespace

// Turns the options into faults, server options and a password, then loads the image and builds
// the device from them. Wrong option values return before the image is touched, so they leave no
// new file behind.
int main(int argc, char* argv[]) {
    config::Utf8LocaleStart locale;
    QCoreApplication application(argc, argv);
    locale.done();
    QCoreApplication::setApplicationName(QStringLiteral("trq61-sim"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TRQ61_VERSION));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "A simulated TRQ61-7N on a pseudo-terminal. Prints the terminal's path on the first "
        "line and serves until SIGINT or SIGTERM, then saves the memory image."));
    const QCommandLineOption& help = config::helpOption();
    parser.addOption(help);
    const QCommandLineOption& version = config::versionOption();
    parser.addOption(version);
    const QCommandLineOption image(QStringLiteral("image"),
                                   QStringLiteral("The memory image (8208 bytes); created with a "
                                                  "sample configuration when missing. Without "
                                                  "it, a sample kept in memory only."),
                                   QStringLiteral("FILE"));
    const QCommandLineOption password(
        QStringLiteral("password"),
        QStringLiteral("The password of the first login; without it the image's password "
                       "block, or the factory password when that is empty. A written password "
                       "block replaces it."),
        QStringLiteral("TEXT"));
    const QCommandLineOption link(QStringLiteral("link"),
                                  QStringLiteral("Makes PATH a symbolic link to the terminal."),
                                  QStringLiteral("PATH"));
    const QCommandLineOption serial(
        QStringLiteral("serial"),
        QStringLiteral("Plays a bridge with the USB serial number SERIAL: links the terminal as "
                       "SERIAL in the folder that TRQ61_SIM_PORTS names, where trq61ctl finds "
                       "simulated ports."),
        QStringLiteral("SERIAL"));
    const QCommandLineOption baud(QStringLiteral("baud"),
                                  QStringLiteral("Paces every byte as a wire at N baud would."),
                                  QStringLiteral("N"));
    const QCommandLineOption silent(QStringLiteral("silent"), QStringLiteral("Never answers."));
    const QCommandLineOption model(QStringLiteral("model"),
                                   QStringLiteral("Identifies as another model."),
                                   QStringLiteral("NAME"));
    const QCommandLineOption refusePassword(QStringLiteral("refuse-password"),
                                            QStringLiteral("Refuses every password."));
    const QCommandLineOption refuseWrite(QStringLiteral("refuse-write"),
                                         QStringLiteral("Refuses the write command."));
    const QCommandLineOption noStatus(QStringLiteral("no-status"),
                                      QStringLiteral("Does not answer the status poll."));
    const QCommandLineOption signalSweep(
        QStringLiteral("signal-sweep"),
        QStringLiteral("Moves the signal level from 0 up to 25 and back down every N seconds, "
                       "through every colour of the gauge, as an antenna carried about would."),
        QStringLiteral("N"));
    const QCommandLineOption showPassword(
        QStringLiteral("show-password"),
        QStringLiteral("Prints the password that the first login must give, as the other options "
                       "and the image decide it, and exits (creating a missing image as serving "
                       "would). A byte that is no printable character, and the backslash, are "
                       "shown as \\xNN."));
    parser.addOptions({image, password, link, serial, baud, silent, model, refusePassword,
                       refuseWrite, noStatus, signalSweep, showPassword});
    for (const CountOption& count : kCountOptions) {
        parser.addOption(QCommandLineOption(QString::fromLatin1(count.name),
                                            QString::fromLatin1(count.help), QStringLiteral("N")));
    }
    // Ends the program itself on an unknown option or a missing value. Help and version were added
    // as plain options, not as Qt's built-in ones, so the next lines act on them; showHelp() and
    // showVersion() do not return.
    parser.process(application);
    if (parser.isSet(help)) parser.showHelp();
    if (parser.isSet(version)) parser.showVersion();
    if (!parser.positionalArguments().isEmpty()) {
        return usage(QStringLiteral("unexpected argument %1").arg(parser.positionalArguments()[0]));
    }

    sim::Faults faults;
    faults.silent = parser.isSet(silent);
    faults.refusePassword = parser.isSet(refusePassword);
    faults.refuseWrite = parser.isSet(refuseWrite);
    faults.noStatus = parser.isSet(noStatus);
    if (parser.isSet(model)) {
        // The length is not checked here: modelAnswer cuts a longer name at kModelNameLength and
        // fills a shorter one with zero bytes.
        const auto name = settings::cp1250::encode(parser.value(model));
        if (!name) return usage(QStringLiteral("--model: not a code page 1250 text"));
        faults.modelName = *name;
    }
    for (const CountOption& count : kCountOptions) {
        const QString name = QString::fromLatin1(count.name);
        if (!parser.isSet(name)) continue;
        const auto value = positive(parser.value(name));
        if (!value) return usage(QStringLiteral("--%1 takes a count above 0").arg(name));
        faults.*count.field = static_cast<int>(*value);
    }
    sim::PtyServer::Options serverOptions;
    // Without --link this is empty, and PtyServer then makes no link and starts no guard process.
    serverOptions.linkPath = parser.value(link);
    if (parser.isSet(serial)) {
        const QString number = parser.value(serial);
        const QString folder = qEnvironmentVariable(device::kSimulatedPortsVariable);
        if (parser.isSet(link))
            return usage(QStringLiteral("--serial and --link both name the link"));
        if (folder.isEmpty()) {
            return usage(QStringLiteral("--serial needs the folder %1 names")
                             .arg(QString::fromLatin1(device::kSimulatedPortsVariable)));
        }
        // The number becomes the last part of the link's path. A slash would lead into another
        // folder, and "." or ".." would name a folder instead of a link in it.
        if (number.isEmpty() || number.contains(u'/') || number.startsWith(u'.')) {
            return usage(QStringLiteral("--serial: \"%1\" is no file name").arg(number));
        }
        serverOptions.linkPath = folder + u'/' + number;
    }
    if (parser.isSet(baud)) {
        const auto value = positive(parser.value(baud));
        if (!value) return usage(QStringLiteral("--baud takes a rate above 0"));
        serverOptions.baud = *value;
    }
    qint64 sweepPeriodMs = 0;
    if (parser.isSet(signalSweep)) {
        const auto seconds = positive(parser.value(signalSweep));
        if (!seconds) return usage(QStringLiteral("--signal-sweep takes seconds above 0"));
        // Widened before the multiplication, which would pass 32 bits from 4294968 seconds on. For
        // N = 10 the period is 10000 ms: sweptSignal climbs for 5000 ms and falls for the next
        // 5000.
        sweepPeriodMs = qint64{*seconds} * 1000;
    }
    std::optional<QByteArray> firstPassword;
    if (parser.isSet(password)) {
        firstPassword = settings::cp1250::encode(parser.value(password));
        // The refusal has to happen here: an empty optional tells DeviceModel that no password was
        // given, and it would quietly use the image's or the factory one.
        if (!firstPassword) return usage(QStringLiteral("--password: not a code page 1250 text"));
    }

    const QDateTime now = QDateTime::currentDateTime();
    const QString imagePath = parser.value(image);
    QByteArray memory;
    if (imagePath.isEmpty()) {
        memory = sim::sampleImage(now);
    } else {
        QString error;
        const auto loaded = sim::loadOrCreateImage(imagePath, now, &error);
        if (!loaded) {
            std::fprintf(stderr, "trq61-sim: %s\n", qPrintable(error));
            return kExitFailure;
        }
        memory = *loaded;
    }

    device::SystemClock clock;
    // The two start times belong together: the device's clock is now plus the milliseconds passed
    // since nowMs(). With a start at 12:00:00 and 5000 ms, a call at 65000 ms reads 12:01:00.
    // serve() passes steady-clock milliseconds, so nowMs() must count on that same scale.
    sim::DeviceModel device(memory, firstPassword, faults, now, clock.nowMs());
    device.sweepSignal(sweepPeriodMs);
    // Placed after the device is built, because its constructor chooses between the given, the
    // stored and the factory password, and before the server, so that no terminal or link is made.
    if (parser.isSet(showPassword)) {
        std::printf("%s\n", qPrintable(shownPassword(device.password())));
        return 0;
    }
    // Holds references, so device and imagePath must outlive the server; being declared earlier,
    // they do. A failed save is only reported. serve() counts that revision as saved all the same,
    // so the next attempt comes with the next change of the image or at the end.
    const auto save = [&device, &imagePath] {
        if (imagePath.isEmpty()) return;
        if (const auto failure = sim::saveImage(imagePath, device.image())) {
            std::fprintf(stderr, "trq61-sim: %s\n", qPrintable(*failure));
        }
    };
    sim::PtyServer server(device, serverOptions, save);
    QString error;
    // Once this succeeds, SIGINT, SIGTERM and SIGHUP are blocked and wait on a descriptor. One
    // that arrives before serve() is not lost but ends it at its first wait.
    if (!server.open(&error)) {
        std::fprintf(stderr, "trq61-sim: %s\n", qPrintable(error));
        return kExitFailure;
    }
    if (!server.warning().isEmpty()) {
        std::fprintf(stderr, "trq61-sim: %s\n", qPrintable(server.warning()));
    }
    std::printf("%s\n", qPrintable(server.slavePath()));
    // stdout is fully buffered when it is a pipe, and serve() blocks: without the flush a program
    // that started the simulator would wait in vain for the path. Terminal and link exist by the
    // time it reads the line.
    std::fflush(stdout);

    // Runs its own poll loop on this thread; Qt's event loop is never started. It calls save
    // before each of its three returns, so nothing is saved here.
    switch (server.serve(&error)) {
        case sim::PtyServer::End::Signal:
            return 0;
        case sim::PtyServer::End::HungUp:
            // The device hangs up only when hangupAfter is set, so this end was asked for and
            // counts as success.
            std::fprintf(stderr, "trq61-sim: line dropped after %d blocks, as asked\n",
                         faults.hangupAfter);
            return 0;
        case sim::PtyServer::End::Failed:
            break;
    }
    std::fprintf(stderr, "trq61-sim: %s\n", qPrintable(error));
    return kExitFailure;
}
