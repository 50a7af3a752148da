#include "cli/Console.h"

#include <cerrno>
#include <cstdio>

#include "translations/English.h"

namespace trq::cli {

using translations::trEnglish;

namespace {

int firstOutputError = 0;

// False when the text did not reach the stream's file whole.
bool print(std::FILE* stream, QString text) {
    if (!text.endsWith(u'\n')) text += u'\n';
    const bool put = std::fputs(text.toUtf8().constData(), stream) >= 0;
    return std::fflush(stream) == 0 && put;
}

}  // namespace

void printOut(const QString& text) {
    if (!print(stdout, text) && firstOutputError == 0) firstOutputError = errno ? errno : EIO;
}

int standardOutputError() { return firstOutputError; }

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

QString listedPort(const device::PortInfo& port, bool isTrq61) {
    QString line =
        QStringLiteral("%1  %2").arg(port.systemPath, escapedBytes(port.description.toUtf8()));
    if (port.vendorId && port.productId) {
        line += QStringLiteral("  %1:%2")
                    .arg(*port.vendorId, 4, 16, QLatin1Char('0'))
                    .arg(*port.productId, 4, 16, QLatin1Char('0'));
    }
    if (!port.serialNumber.isEmpty()) {
        line += trEnglish("trq61ctl", "  serial %1").arg(escapedBytes(port.serialNumber.toUtf8()));
    }
    if (isTrq61) line += QStringLiteral("  <- TRQ61-7N");
    if (!port.stablePath.isEmpty()) line += QStringLiteral("\n  ") + port.stablePath;
    return line;
}

}  // namespace trq::cli
