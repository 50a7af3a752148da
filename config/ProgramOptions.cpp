/*
 * Builds each option once, on the first call, in a function-local static and returns a reference
 * to that one object, so callers share it and need not keep a copy.
 */
#include "config/ProgramOptions.h"

namespace trq::config {

const QCommandLineOption& helpOption() {
    static const QCommandLineOption option({QStringLiteral("h"), QStringLiteral("help")},
                                           QStringLiteral("Displays help on commandline options."));
    return option;
}

const QCommandLineOption& versionOption() {
    static const QCommandLineOption option({QStringLiteral("V"), QStringLiteral("version")},
                                           QStringLiteral("Displays version information."));
    return option;
}

}  // namespace trq::config
