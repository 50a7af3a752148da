/*
 * Finds the subcommand a command line names, runs it and settles the exit code. The arguments are
 * parsed twice: first with only the program's own options, to learn the command's name, then with
 * the command's options, where mistakes count. Language choice and argument count are checked
 * before the command's function is called. A run with --json that has not yet told its outcome
 * then gets a fallback object. Last of all, a recorded failure of standard output replaces the
 * code of a run that gave an answer.
 */
#include "cli/Command.h"

#include <QCoreApplication>
#include <algorithm>

#include "cli/Console.h"
#include "cli/ExitCodes.h"
#include "cli/Files.h"
#include "cli/JsonOutput.h"
#include "cli/LanguageChoice.h"
#include "translations/English.h"

namespace trq::cli {

using translations::trEnglish;

namespace {

// As wide as the help of Qt's own parser, so that the lines fit a terminal of 80 columns.
constexpr qsizetype kHelpWidth = 79;
// Caps the name column, so that one long name does not squeeze all the descriptions; a longer name
// gets a line to itself.
constexpr qsizetype kMostNameWidth = 40;

// Built at the first call and shared afterwards, so parsers and help tables use the same names and
// text.
const QCommandLineOption& helpOption() {
    static const QCommandLineOption option(QStringList{QStringLiteral("h"), QStringLiteral("help")},
                                           trEnglish("trq61ctl", "Show this help."));
    return option;
}

const QCommandLineOption& versionOption() {
    static const QCommandLineOption option(
        QStringList{QStringLiteral("V"), QStringLiteral("version")},
        trEnglish("trq61ctl", "Show the version."));
    return option;
}

// Joins the names the way a user types them: one letter gets one dash, a longer name two, and a
// value follows in angle brackets, as in "-x, --example <VALUE>".
QString optionNames(const QCommandLineOption& option) {
    QStringList names;
    for (const QString& name : option.names()) {
        names << (name.size() == 1 ? u'-' + name : QStringLiteral("--") + name);
    }
    QString text = names.join(QStringLiteral(", "));
    if (!option.valueName().isEmpty()) text += QStringLiteral(" <%1>").arg(option.valueName());
    return text;
}

// "  name  description", the description wrapped at word ends into its own column.
QString table(const std::vector<std::pair<QString, QString>>& rows) {
    qsizetype width = 0;
    for (const auto& [name, description] : rows) {
        // Names beyond the cap count as 40: with names of 6 and 45 characters the width is 40, not
        // 45.
        width = std::max(width, std::min(name.size(), kMostNameWidth));
    }
    // Two spaces of indent, the names, two spaces of gap: a width of 40 starts the descriptions at
    // column 44.
    const qsizetype column = 2 + width + 2;
    QString text;
    for (const auto& [name, description] : rows) {
        QString line = QStringLiteral("  ") + name.leftJustified(width) + QStringLiteral("  ");
        // leftJustified pads but does not cut, so a name of 45 characters makes a line of 49, past
        // column 44. Such a name is put out alone and its description starts on the next line.
        if (line.size() > column) {
            text += line.trimmed().prepend(QStringLiteral("  ")) + u'\n';
            line = QString(column, u' ');
        }
        bool lineEmpty = true;
        for (const QString& word : description.split(u' ', Qt::SkipEmptyParts)) {
            // The 1 is the space before the word: at 70 characters a word of 8 still fits (79),
            // one of 9 moves down. The first word of a line is taken whatever its length, since
            // wrapping would not make more room for it.
            if (!lineEmpty && line.size() + 1 + word.size() > kHelpWidth) {
                text += line + u'\n';
                line = QString(column, u' ');
                lineEmpty = true;
            }
            line += (lineEmpty ? QString() : QStringLiteral(" ")) + word;
            lineEmpty = false;
        }
        text += line + u'\n';
    }
    return text;
}

QString optionTable(const QList<QCommandLineOption>& options) {
    std::vector<std::pair<QString, QString>> rows;
    for (const QCommandLineOption& option : options) {
        rows.emplace_back(optionNames(option), option.description());
    }
    return table(rows);
}

// The three texts go into one arg call, which fills the places in a single pass; a percent sign in
// a summary is therefore not taken for a place to fill.
QString programHelp(const std::vector<Command>& commands) {
    std::vector<std::pair<QString, QString>> rows;
    for (const Command& command : commands) rows.emplace_back(command.name, command.summary);
    const QString name = QCoreApplication::applicationName();
    return trEnglish("trq61ctl",
                     "Usage: %1 <command> [options] [arguments]\n"
                     "Programmer of the TRQ61-7N without windows.\n\n"
                     "Commands:\n%2\n"
                     "Options:\n%3\n"
                     "%1 <command> --help tells more of a command.\n")
        .arg(name, table(rows), optionTable({helpOption(), versionOption()}));
}

// The test for empty comes first because back() on an empty vector is undefined.
bool lastRepeats(const Command& command) {
    return !command.arguments.empty() && command.arguments.back().repeats;
}

QString argumentName(const Argument& argument) {
    return argument.repeats ? argument.name + QStringLiteral("...") : argument.name;
}

// Shows the arguments as declared, including those that some option would make absent, since no
// parsed options are at hand here.
QString usageLine(const Command& command) {
    QString line = trEnglish("trq61ctl", "Usage: %1 %2 [options]")
                       .arg(QCoreApplication::applicationName(), command.name);
    for (const Argument& argument : command.arguments) line += u' ' + argumentName(argument);
    return line;
}

// The help and language options are added around the command's own, just as answerCommand
// registers them; an option added for every command has to go into both places.
QString commandHelp(const Command& command) {
    QString text = usageLine(command) + u'\n' + command.summary + QStringLiteral("\n\n") +
                   trEnglish("trq61ctl", "Options:") + u'\n' +
                   optionTable(QList<QCommandLineOption>{helpOption()} + command.options +
                               QList<QCommandLineOption>{languageOption()});
    if (command.arguments.empty()) return text;
    std::vector<std::pair<QString, QString>> rows;
    for (const Argument& argument : command.arguments) {
        rows.emplace_back(argumentName(argument), argument.description);
    }
    return text + u'\n' + trEnglish("trq61ctl", "Arguments:") + u'\n' + table(rows);
}

// The problem and the usage line, not the whole help.
int usageError(const QString& problem, const QString& usage) {
    printError(problem + u'\n' + usage + u'\n' + trEnglish("trq61ctl", "--help tells more."));
    return kExitUsage;
}

// The arguments the command takes with the options given.
std::vector<Argument> argumentsTaken(const Command& command, const QCommandLineParser& parser) {
    std::vector<Argument> taken;
    for (const Argument& argument : command.arguments) {
        // The empty name is sorted out first, because QCommandLineParser warns when asked about an
        // option it does not define.
        if (argument.absentWith.isEmpty() || !parser.isSet(argument.absentWith)) {
            taken.push_back(argument);
        }
    }
    return taken;
}

// The number wanted depends on the options: two declared arguments, one of them absent with --all,
// make 2, or 1 when --all is set. With a repeating last argument that number is the least, not the
// exact count.
bool argumentCountFits(const Command& command, const QCommandLineParser& parser, qsizetype given) {
    const qsizetype wanted = static_cast<qsizetype>(argumentsTaken(command, parser).size());
    return lastRepeats(command) ? given >= wanted : given == wanted;
}

QString argumentCountProblem(const Command& command, const QCommandLineParser& parser,
                             qsizetype given) {
    const std::vector<Argument> taken = argumentsTaken(command, parser);
    const qsizetype wanted = static_cast<qsizetype>(taken.size());
    // Handled before the other wordings, which list the names of the arguments.
    if (wanted == 0)
        return trEnglish("trq61ctl", "%1 takes no arguments, not %2.").arg(command.name).arg(given);
    QStringList names;
    for (const Argument& argument : taken) names << argumentName(argument);
    if (lastRepeats(command)) {
        return trEnglish("trq61ctl", "%1 takes %2 or more arguments (%3), not %4.")
            .arg(command.name)
            .arg(wanted)
            .arg(names.join(u' '))
            .arg(given);
    }
    if (wanted == 1) {
        return trEnglish("trq61ctl", "%1 takes 1 argument (%2), not %3.")
            .arg(command.name, names.front())
            .arg(given);
    }
    return trEnglish("trq61ctl", "%1 takes %2 arguments (%3), not %4.")
        .arg(command.name)
        .arg(wanted)
        .arg(names.join(u' '))
        .arg(given);
}

// Parses again from the full list, this time with the command's options, and calls its function
// only when everything fits. The code usageError returns is dropped on purpose here: each command
// has its own usageExitCode.
int answerCommand(const Command& command, const QStringList& arguments) {
    QCommandLineParser parser;
    parser.addOption(helpOption());
    parser.addOptions(command.options);
    parser.addOption(languageOption());
    if (!parser.parse(arguments)) {
        usageError(parser.errorText(), usageLine(command));
        return command.usageExitCode;
    }
    // Help comes before the checks of language and argument count, so it can be asked for without
    // the required arguments. An option that does not parse is still an error, even beside --help.
    if (parser.isSet(helpOption())) {
        printOut(commandHelp(command));
        return kExitSuccess;
    }
    if (const auto problem = languageProblem(parser)) {
        usageError(*problem, usageLine(command));
        return command.usageExitCode;
    }
    // The first positional argument is the command's own name; the rest are its values.
    const QStringList values = parser.positionalArguments().mid(1);
    if (!argumentCountFits(command, parser, values.size())) {
        usageError(argumentCountProblem(command, parser, values.size()), usageLine(command));
        return command.usageExitCode;
    }
    return command.run(values, parser);
}

// The command with the options that make it another ("write --only --all"), as its JSON
// names it.
QString commandTitle(const Command& command, const QStringList& arguments) {
    // Works on the raw arguments, not on a parser, because the title is also needed when parsing
    // failed.
    QString title = command.name;
    // The fixed order gives one title for both spellings: "write --all --only" also becomes "write
    // --only --all".
    for (const QString& option : {QStringLiteral("only"), QStringLiteral("all")}) {
        const bool defined = std::any_of(
            command.options.begin(), command.options.end(),
            [&](const QCommandLineOption& known) { return known.names().contains(option); });
        // An option counts only if the command defines it, so a mistyped --all on another command
        // does not get into its title.
        if (defined && arguments.contains(QStringLiteral("--") + option)) {
            title += QStringLiteral(" --") + option;
        }
    }
    return title;
}

int runCommand(const Command& command, const QStringList& arguments) {
    // Must come before the run: the comparison below may only see a code printed by this command,
    // not one left from before.
    forgetPrintedExitCode();
    const int code = answerCommand(command, arguments);
    const bool help =
        arguments.contains(QStringLiteral("--help")) || arguments.contains(QStringLiteral("-h"));
    // Equal codes mean that the command has already told this outcome in JSON, and a second object
    // would be one too many. Help is left out because its text is the whole answer.
    if (command.unknownJson && arguments.contains(QStringLiteral("--json")) && !help &&
        lastPrintedExitCode() != code) {
        const QString title = commandTitle(command, arguments);
        QJsonObject object = command.unknownJson(title);
        const QJsonObject outcome = outcomeJson(title, code, command.usageExitCode);
        for (auto key = outcome.begin(); key != outcome.end(); ++key) {
            // insert replaces a key that is already there, so the real outcome wins over the
            // placeholder from unknownJson.
            object.insert(key.key(), key.value());
        }
        printJson(object);
        // Both the function and its result may be missing; in either case no closing object
        // follows.
        if (const auto end =
                command.unknownJsonEnd ? command.unknownJsonEnd(arguments) : std::nullopt) {
            printJson(*end);
        }
    }
    return code;
}

int runNamedCommand(const QStringList& arguments, const std::vector<Command>& commands) {
    const QString usage = trEnglish("trq61ctl", "Usage: %1 <command> [options] [arguments]")
                              .arg(QCoreApplication::applicationName());
    QCommandLineParser parser;
    parser.addOption(helpOption());
    parser.addOption(versionOption());
    // The command's own options are not known yet: errors wait until it is.
    parser.parse(arguments);

    // Options of the command are unknown to this parser, and their values land among the
    // positional arguments. That does no harm after the command's name, since only the first one
    // is looked at.
    const QStringList positional = parser.positionalArguments();
    const auto command = std::find_if(commands.begin(), commands.end(), [&](const Command& c) {
        return !positional.isEmpty() && c.name == positional.front();
    });
    // An option before any command, or one whose value was taken for the command.
    if (command == commands.end() && !parser.unknownOptionNames().isEmpty()) {
        // With "--lang de write", for example, "de" comes first and matches no command; naming the
        // option explains more than calling "de" an unknown command.
        return usageError(trEnglish("trq61ctl", "Unknown option '%1'; options follow the command.")
                              .arg(parser.unknownOptionNames().front()),
                          usage);
    }
    if (positional.isEmpty()) {
        // Version and help of the program are answered only without a command; given both, the
        // version wins.
        if (parser.isSet(versionOption())) {
            printOut(QCoreApplication::applicationName() + u' ' +
                     QCoreApplication::applicationVersion());
            return kExitSuccess;
        }
        if (parser.isSet(helpOption())) {
            printOut(programHelp(commands));
            return kExitSuccess;
        }
        return usageError(trEnglish("trq61ctl", "No command given."), usage);
    }
    if (command == commands.end()) {
        return usageError(trEnglish("trq61ctl", "Unknown command \"%1\".").arg(positional.front()),
                          usage);
    }
    // The full list is passed on, so "-h write" reaches the command's parser and shows the help of
    // write.
    return runCommand(*command, arguments);
}

}  // namespace

int runCommandLine(const QStringList& arguments, const std::vector<Command>& commands) {
    // Has to finish first: printOut only records a failed write, and the record is read
    // afterwards.
    const int result = runNamedCommand(arguments, commands);
    // A script must not take a cut-off answer (a full disk, a closed file) for a whole one. A
    // failure of the command itself says more than the lost output and keeps its code.
    const bool answered = result == kExitSuccess || result == kExitDiffers;
    if (answered && standardOutputError() != 0) return standardOutputFailed(standardOutputError());
    return result;
}

}  // namespace trq::cli
