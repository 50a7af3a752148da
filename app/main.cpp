#include <QCommandLineParser>
#include <cstdio>
#include <exception>

#include "app/window/Application.h"
#include "app/window/MainWindow.h"
#include "app/window/QtDialogs.h"
#include "config/ProgramOptions.h"
#include "config/RuntimeFolder.h"
#include "config/Utf8Locale.h"
#include "device/Clock.h"
#include "device/PortDiscovery.h"
#include "device/PortLink.h"
#include "device/Process.h"

namespace {

constexpr int kExitUsage = 2;

QStringList argumentList(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication::setApplicationName(QStringLiteral("trq61-programmer"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TRQ61_VERSION));
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "The programmer of the TRQ61-7N GSM/LTE communicator: connects to the device over its "
        "USB-serial bridge (the port named by TRQ61_PORT, else the one whose USB description is "
        "TRQ61-7N), reads, edits and writes its configuration and event log, and keeps "
        "configurations in *.cfg files. It also takes the options of Qt's window system, such "
        "as -platform and -display."));
    const QCommandLineOption& help = trq::config::helpOption();
    parser.addOption(help);
    const QCommandLineOption& version = trq::config::versionOption();
    parser.addOption(version);
    // Help and version need no display, so they are answered before the application object
    // connects to one; Qt's own options are not known yet.
    parser.parse(argumentList(argc, argv));
    if (parser.isSet(version)) {
        std::printf("%s %s\n", qPrintable(QCoreApplication::applicationName()), TRQ61_VERSION);
        return 0;
    }
    if (parser.isSet(help)) {
        trq::config::Utf8LocaleStart locale;
        const QCoreApplication named(argc, argv);  // the usage line names the program
        locale.done();
        std::printf("%s", qPrintable(parser.helpText()));
        return 0;
    }

    // The window holds the access password from start to end.
    trq::device::keepMemoryPrivate();
    trq::config::provideRuntimeFolder();
    trq::app::window::QtDialogs dialogs;
    trq::config::Utf8LocaleStart locale;
    trq::app::window::Application application(argc, argv, dialogs);
    locale.done();
    // Qt has taken its options out of the arguments; what is left is an error.
    if (!parser.parse(QCoreApplication::arguments()) || !parser.positionalArguments().isEmpty()) {
        const QString problem =
            parser.errorText().isEmpty()
                ? QStringLiteral("Unexpected argument \"%1\".").arg(parser.positionalArguments()[0])
                : parser.errorText();
        std::fprintf(stderr, "trq61-programmer: %s\n--help tells more.\n", qPrintable(problem));
        return kExitUsage;
    }
    try {
        // The main window comes first, with its creation handler; it then creates the password
        // dialog and the progress window, both hidden.
        const trq::device::SystemPortSource ports(
            qEnvironmentVariable(trq::device::kSimulatedPortsVariable));
        const std::unique_ptr<trq::device::PortLink> link = trq::device::makePortLink(
            ports, {{}, {}, qEnvironmentVariable(trq::device::kPortEnvironmentVariable)});
        trq::device::SystemClock clock;
        trq::app::window::TForm1 form1(dialogs);
        form1.attachDevice(*link, clock);
        form1.show();
        application.exec();
    } catch (const std::exception& error) {
        application.showException(error.what());
    } catch (...) {
        application.showException("");
    }
    return 0;
}
