#include "cli/Command.h"

#include <QCoreApplication>
#include <algorithm>

#include "cli/Console.h"
#include "cli/ExitCodes.h"
#include "cli/Language.h"

namespace trq::cli {

namespace {

QString commandList(const std::vector<Command>& commands) {
    qsizetype width = 0;
    for (const Command& command : commands) width = std::max(width, command.name.size());
    QString text = QStringLiteral("Commands:\n");
    for (const Command& command : commands) {
        text +=
            QStringLiteral("  %1  %2\n").arg(command.name.leftJustified(width), command.summary);
    }
    return text;
}

// The problem and the usage line, not the whole help.
int usageError(const QString& problem, const QCommandLineParser& parser) {
    printError(problem + u'\n' + parser.helpText().section(u'\n', 0, 0) +
               QStringLiteral("\n--help tells more."));
    return kExitUsage;
}

int runCommand(const Command& command, const QStringList& arguments) {
    QCommandLineParser parser;
    const QCommandLineOption help = parser.addHelpOption();
    parser.addPositionalArgument(command.name, command.summary);
    for (const Argument& argument : command.arguments) {
        parser.addPositionalArgument(argument.name, argument.description);
    }
    parser.addOptions(command.options);
    parser.addOption(languageOption());
    if (!parser.parse(arguments)) return usageError(parser.errorText(), parser);
    if (parser.isSet(help)) {
        printOut(parser.helpText());
        return kExitSuccess;
    }
    if (const auto problem = chooseLanguage(parser)) return usageError(*problem, parser);
    const QStringList values = parser.positionalArguments().mid(1);
    if (values.size() != static_cast<qsizetype>(command.arguments.size())) {
        return usageError(QStringLiteral("%1 needs %2 arguments, not %3.")
                              .arg(command.name)
                              .arg(command.arguments.size())
                              .arg(values.size()),
                          parser);
    }
    return command.run(values, parser);
}

}  // namespace

int runCommandLine(const QStringList& arguments, const std::vector<Command>& commands) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Programmer of the TRQ61-7N without windows.\n\n") + commandList(commands) +
        QStringLiteral("\n%1 <command> --help tells more of a command.")
            .arg(QCoreApplication::applicationName()));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("command"), QStringLiteral("The command to run."),
                                 QStringLiteral("<command> [arguments]"));
    // The command's own options are not known yet: errors wait until it is.
    parser.parse(arguments);

    const QStringList positional = parser.positionalArguments();
    const auto command = std::find_if(commands.begin(), commands.end(), [&](const Command& c) {
        return !positional.isEmpty() && c.name == positional.front();
    });
    // An option before any command, or one whose value was taken for the command.
    if (command == commands.end() && !parser.unknownOptionNames().isEmpty()) {
        return usageError(QStringLiteral("Unknown option '%1'; options follow the command.")
                              .arg(parser.unknownOptionNames().front()),
                          parser);
    }
    if (positional.isEmpty()) {
        if (parser.isSet(version)) {
            printOut(QCoreApplication::applicationName() + u' ' +
                     QCoreApplication::applicationVersion());
            return kExitSuccess;
        }
        if (parser.isSet(help)) {
            printOut(parser.helpText());
            return kExitSuccess;
        }
        return usageError(QStringLiteral("No command given."), parser);
    }
    if (command == commands.end()) {
        return usageError(QStringLiteral("Unknown command \"%1\".").arg(positional.front()),
                          parser);
    }
    return runCommand(*command, arguments);
}

}  // namespace trq::cli
