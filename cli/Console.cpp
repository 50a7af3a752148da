#include "cli/Console.h"

#include <cstdio>

namespace trq::cli {

namespace {

void print(std::FILE* stream, QString text) {
    if (!text.endsWith(u'\n')) text += u'\n';
    std::fputs(text.toUtf8().constData(), stream);
    std::fflush(stream);
}

}  // namespace

void printOut(const QString& text) { print(stdout, text); }

void printError(const QString& message) { print(stderr, message); }

}  // namespace trq::cli
