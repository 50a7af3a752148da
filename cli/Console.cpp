#include "cli/Console.h"

#include <cerrno>
#include <cstdio>
#include <utility>

#include "cli/Terminal.h"
#include "translations/English.h"

namespace trq::cli {

using translations::trEnglish;

namespace {

int firstOutputError = 0;

// False when the text did not reach the stream's file whole.
bool print(std::FILE* stream, QString text, bool escaped) {
    if (escaped) text = escapedText(text);
    if (!text.endsWith(u'\n')) text += u'\n';
    return writeText(stream, text);
}

void appendEscaped(QString& text, char32_t code) {
    const auto [prefix, digits] = code < 0x100     ? std::pair{QLatin1String("\\x"), 2}
                                  : code < 0x10000 ? std::pair{QLatin1String("\\u"), 4}
                                                   : std::pair{QLatin1String("\\U"), 8};
    text +=
        prefix + QStringLiteral("%1").arg(static_cast<uint>(code), digits, 16, QLatin1Char('0'));
}

}  // namespace

void printOut(const QString& text) {
    static const bool terminal = isTerminal(stdout);
    if (!print(stdout, text, terminal) && firstOutputError == 0) {
        firstOutputError = errno ? errno : EIO;
    }
}

int standardOutputError() { return firstOutputError; }

void printError(const QString& message) { print(stderr, message, true); }

QString escapedText(QStringView text) {
    QString shown;
    shown.reserve(text.size());
    for (const char32_t code : text.toUcs4()) {
        if (code == U'\n' || QChar::isPrint(code)) {
            shown += QStringView(QChar::fromUcs4(code));
        } else {
            appendEscaped(shown, code);
        }
    }
    return shown;
}

QString escapedBytes(const QByteArray& bytes) {
    QString text;
    for (const char byte : bytes) {
        const auto code = static_cast<quint8>(byte);
        if (code >= 0x20 && code < 0x7F && byte != '\\') {
            text += QLatin1Char(byte);
        } else {
            appendEscaped(text, code);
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
    if (!port.stablePath.isEmpty()) line += QStringLiteral("\n  ") + escapedText(port.stablePath);
    return line;
}

}  // namespace trq::cli
