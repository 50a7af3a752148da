/*
 * The POSIX side of the standard streams: isatty recognises a terminal, and text goes out as UTF-8
 * and is flushed.
 */
#include "cli/Terminal.h"

#include <unistd.h>

namespace trq::cli {

const char kReportPlatform[] = "offscreen";

void prepareStandardStreams() {}

bool isTerminal(std::FILE* stream) { return isatty(fileno(stream)) == 1; }

bool writeText(std::FILE* stream, const QString& text) {
    const bool put = std::fputs(text.toUtf8().constData(), stream) >= 0;
    return std::fflush(stream) == 0 && put;
}

}  // namespace trq::cli
