/*
 * Writes text to standard output and standard error, and makes foreign text fit to show. A failed
 * write to standard output is not reported to the caller of printOut but kept until
 * standardOutputError is asked, so a caller must ask after its last output.
 */
#include "cli/Console.h"

#include <cerrno>
#include <cstdio>

#include "cli/Terminal.h"
#include "settings/VisibleText.h"
#include "translations/English.h"

namespace trq::cli {

using translations::trEnglish;

namespace {

int firstOutputError = 0;
bool outputIsTerminal = false;

// False when the text did not reach the stream's file whole.
bool print(std::FILE* stream, QString text, bool escaped) {
    if (escaped) text = escapedText(text);
    if (!text.endsWith(u'\n')) text += u'\n';
    return writeText(stream, text);
}

}  // namespace

void setOutputIsTerminal(bool terminal) { outputIsTerminal = terminal; }

void printOut(const QString& text) {
    if (!print(stdout, text, outputIsTerminal) && firstOutputError == 0) {
        // Zero stands for no failure, so EIO fills in when errno holds nothing. Later failures do
        // not replace the first.
        firstOutputError = errno ? errno : EIO;
    }
}

int standardOutputError() { return firstOutputError; }

// A failed write is ignored here; it does not count as lost output.
void printError(const QString& message) { print(stderr, message, true); }

QString escapedText(QStringView text) { return settings::spelt(text, settings::kTerminalSpelling); }

QString escapedBytes(const QByteArray& bytes) {
    return settings::speltBytes(bytes, settings::kForeignBytesSpelling);
}

QString listedPort(const device::PortInfo& port, bool isTrq61) {
    QString line =
        QStringLiteral("%1  %2").arg(port.systemPath, escapedBytes(port.description.toUtf8()));
    // Shown only as a pair, each as four hex digits: 0x403 becomes "0403".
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
