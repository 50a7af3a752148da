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

QString escapedBytes(const QByteArray& bytes) {
    QString text;
    for (const char byte : bytes) {
        const auto code = static_cast<quint8>(byte);
        if (code >= 0x20 && code < 0x7F && byte != '\\') {
            text += QLatin1Char(byte);
        } else {
            text += QStringLiteral("\\x%1").arg(code, 2, 16, QLatin1Char('0'));
        }
    }
    return text;
}

}  // namespace trq::cli
