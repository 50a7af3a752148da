/*
 * Defines the options shared by the device commands and reads two of them back as checked values.
 * Each option is built on the first call and then returned by reference, so adding it to a parser
 * and asking the parser about it use the same object. linkOptions puts them in a command's list;
 * verbosityOf and waitSeconds expect a parser that was given that list and has parsed the
 * arguments.
 */
#include "cli/LinkOptions.h"

#include "cli/Console.h"
#include "translations/English.h"

namespace trq::cli {

using translations::trEnglish;

namespace {

// A day: longer than anyone waits for a device to be plugged in.
constexpr int kMostWaitSeconds = 24 * 60 * 60;

}  // namespace

const QCommandLineOption& portOption() {
    // The description is translated once, on the first call, and keeps that language; the language
    // has to be installed before. The same holds for the options below.
    static const QCommandLineOption option(
        QStringLiteral("port"),
        trEnglish("trq61ctl",
                  "Device node of the bridge (else TRQ61_PORT, else the port whose USB "
                  "description is TRQ61-7N)."),
        QStringLiteral("path"));
    return option;
}

const QCommandLineOption& serialOption() {
    static const QCommandLineOption option(
        QStringLiteral("serial"),
        trEnglish("trq61ctl",
                  "The TRQ61-7N whose USB serial number is <serial>, when several are "
                  "plugged in (trq61ctl ports lists them)."),
        QStringLiteral("serial"));
    return option;
}

const QCommandLineOption& passwordFileOption() {
    static const QCommandLineOption option(
        QStringLiteral("password-file"),
        trEnglish("trq61ctl",
                  "Read the access password from the first line of <file> (else it is "
                  "asked for on the terminal)."),
        QStringLiteral("file"));
    return option;
}

const QCommandLineOption& waitOption() {
    // The default "0" is what the parser returns without --wait, so waitSeconds needs no case for
    // a missing option.
    static const QCommandLineOption option(
        QStringLiteral("wait"),
        trEnglish("trq61ctl",
                  "Keep trying to open and identify the device for <seconds>, every 2 s."),
        QStringLiteral("seconds"), QStringLiteral("0"));
    return option;
}

const QCommandLineOption& traceOption() {
    static const QCommandLineOption option(
        QStringLiteral("trace"),
        trEnglish("trq61ctl",
                  "Write a timestamped hex trace of every byte on the link to <file>, or "
                  "to standard output for - (the password is left out)."),
        QStringLiteral("file"));
    return option;
}

const QCommandLineOption& jsonOption() {
    // Without a value name this is a plain switch: ask isSet, not value.
    static const QCommandLineOption option(
        QStringLiteral("json"),
        trEnglish("trq61ctl",
                  "Print the outcome on standard output as JSON, one object per line (the "
                  "documentation's trq61ctl.md lists its keys)."));
    return option;
}

const QCommandLineOption& quietOption() {
    // Both names belong to one option, so isSet(quietOption()) answers for -q and --quiet alike.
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

Verbosity verbosityOf(const QCommandLineParser& options) {
    // Quiet is asked first and wins when both -q and -v are given.
    if (options.isSet(quietOption())) return Verbosity::Quiet;
    return options.isSet(verboseOption()) ? Verbosity::Verbose : Verbosity::Normal;
}

QList<QCommandLineOption> linkOptions(QList<QCommandLineOption> more) {
    // The names in `more` must differ from the shared ones, q and v included: QCommandLineParser
    // refuses a second option with a name it already has.
    return QList<QCommandLineOption>{portOption(),  serialOption(), passwordFileOption(),
                                     waitOption(),  traceOption(),  jsonOption(),
                                     quietOption(), verboseOption()} +
           more;
}

// 0 is a valid answer, so callers have to test the optional itself and not the number in it.
std::optional<int> waitSeconds(const QCommandLineParser& options) {
    const QString text = options.value(waitOption());
    bool isNumber = false;
    const int seconds = text.toInt(&isNumber);
    // toInt gives 0 for text it cannot convert, so only the flag tells "abc" from "0". "86400"
    // passes; "86401" and "-1" are out of range; "2.5" and a number too big for int fail the
    // conversion.
    if (!isNumber || seconds < 0 || seconds > kMostWaitSeconds) {
        // The user's text is filled in last, so a "%1" typed there is not taken for a place
        // marker.
        printError(trEnglish("trq61ctl", "--wait takes whole seconds from 0 to %1, not \"%2\".")
                       .arg(kMostWaitSeconds)
                       .arg(text));
        return std::nullopt;
    }
    return seconds;
}
}  // namespace trq::cli
