#include <QCoreApplication>
#include <QGuiApplication>
#include <cstring>
#include <memory>

#include "cli/Command.h"
#include "cli/Console.h"
#include "cli/Interrupts.h"
#include "cli/LanguageChoice.h"
#include "cli/OfflineCommands.h"
#include "cli/OnlineCommands.h"
#include "cli/Platform.h"
#include "cli/Terminal.h"
#include "config/RuntimeFolder.h"
#include "config/Utf8Locale.h"
#include "device/Clock.h"
#include "device/PortDiscovery.h"
#include "device/PortLink.h"
#include "device/Process.h"

int main(int argc, char* argv[]) {
    // Every command but ports holds the access password, from a password file, the terminal
    // or a configuration.
    trq::device::keepMemoryPrivate();
    trq::cli::prepareStandardStreams();
    // The report lays out its PDF in QtGui's fonts, which need a QGuiApplication; it draws on
    // no screen, so it needs no display either.
    const bool report = argc > 1 && std::strcmp(argv[1], "report") == 0;
    if (report) {
        qputenv("QT_QPA_PLATFORM", trq::cli::kReportPlatform);
        trq::config::provideRuntimeFolder();
    }
    trq::config::Utf8LocaleStart locale;
    const std::unique_ptr<QCoreApplication> application =
        report ? std::make_unique<QGuiApplication>(argc, argv)
               : std::make_unique<QCoreApplication>(argc, argv);
    locale.done();
    QCoreApplication::setApplicationName(QStringLiteral("trq61ctl"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TRQ61_VERSION));
    // The help texts are made with the commands.
    trq::cli::installLanguage(QCoreApplication::arguments());
    const trq::device::SystemPortSource ports(
        qEnvironmentVariable(trq::device::kSimulatedPortsVariable));
    trq::device::SystemClock clock;
    trq::cli::setOutputIsTerminal(trq::cli::isTerminal(stdout));
    const trq::cli::Platform platform{
        ports,
        [&ports](trq::device::PortRequest request) {
            return trq::device::makePortLink(ports, std::move(request));
        },
        clock,
        qEnvironmentVariable(trq::device::kPortEnvironmentVariable),
        trq::cli::isTerminal(stderr),
        [](trq::cli::InterruptScope& scope) { scope.endAsInterrupted(); }};
    std::vector<trq::cli::Command> commands = trq::cli::offlineCommands();
    for (trq::cli::Command& command : trq::cli::onlineCommands(platform))
        commands.push_back(std::move(command));
    return trq::cli::runCommandLine(QCoreApplication::arguments(), commands);
}
