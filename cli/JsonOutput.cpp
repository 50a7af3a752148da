/*
 * Builds JSON objects for the commands to print and gives exit codes their names. Status and
 * transfer objects start from outcomeJson and add their own keys; a failed status keeps the keys
 * of a good one, with null for what was not read. printJson writes an object and remembers its
 * exit code in lastExitCode, which is kept for the whole process until forgetPrintedExitCode
 * clears it.
 */
#include "cli/JsonOutput.h"

#include <QJsonArray>
#include <QJsonDocument>

#include "cli/Console.h"
#include "cli/ExitCodes.h"
#include "device/PortDiscovery.h"
#include "device/StatusFrame.h"
#include "settings/VisibleText.h"

namespace trq::cli {

namespace {

// Absent facts are null rather than left out, so that every object has all its keys.
QJsonValue textOrNull(const QString& text) {
    return text.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(text);
}

QJsonValue deviceJson(const DeviceName& device) {
    return QJsonObject{{QStringLiteral("path"), textOrNull(device.path)},
                       {QStringLiteral("serialNumber"), textOrNull(device.serialNumber)}};
}

// Four lowercase digits, padded with zeros: 0x1a gives "001a". A present 0 gives "0000", so it
// stays apart from an absent number.
QJsonValue hexOrNull(const std::optional<quint16>& number) {
    if (!number) return QJsonValue(QJsonValue::Null);
    return QStringLiteral("%1").arg(*number, 4, 16, QLatin1Char('0'));
}

template <std::size_t N>
QJsonArray flags(const std::array<bool, N>& values) {
    QJsonArray array;
    for (const bool value : values) array.append(value);
    return array;
}

// The exit code that the last object printed told, so that a command's end is told once.
std::optional<int> lastExitCode;

}  // namespace

QString outcomeName(int exitCode, int usageExitCode) {
    // With 9 as the usage code, 1 is "differ"; otherwise it falls to the switch and is "usage".
    // kExitDiffers cannot be a case there, as it equals kExitUsage and C++ forbids equal case
    // labels.
    if (usageExitCode == kExitDiffUsage) {
        if (exitCode == kExitDiffers) return QStringLiteral("differ");
        if (exitCode == kExitDiffUsage) return QStringLiteral("usage");
    }
    switch (exitCode) {
        case kExitSuccess:
            return QStringLiteral("ok");
        case kExitUsage:
            return QStringLiteral("usage");
        case kExitBadInput:
            return QStringLiteral("badInput");
        case kExitNoAnswer:
            return QStringLiteral("noAnswer");
        case kExitPasswordRefused:
            return QStringLiteral("passwordRefused");
        case kExitWriteRefused:
            return QStringLiteral("writeRefused");
        case kExitOutputFailed:
            return QStringLiteral("outputFailed");
        case kExitOtherDevice:
            return QStringLiteral("otherDevice");
        case kExitWriteUnfinished:
            return QStringLiteral("writeUnfinished");
    }
    // A code without a name still gets a text: 42 gives "exit42".
    return QStringLiteral("exit%1").arg(exitCode);
}

QJsonObject outcomeJson(const QString& command, int exitCode, int usageExitCode) {
    return {{QStringLiteral("command"), command},
            {QStringLiteral("outcome"), outcomeName(exitCode, usageExitCode)},
            {QStringLiteral("exitCode"), exitCode}};
}

QJsonObject portJson(const device::PortInfo& port, bool isTrq61, bool accessible) {
    return {{QStringLiteral("path"), port.systemPath},
            {QStringLiteral("description"), textOrNull(port.description)},
            {QStringLiteral("manufacturer"), textOrNull(port.manufacturer)},
            {QStringLiteral("vendorId"), hexOrNull(port.vendorId)},
            {QStringLiteral("productId"), hexOrNull(port.productId)},
            {QStringLiteral("serialNumber"), textOrNull(port.serialNumber)},
            {QStringLiteral("stablePath"), textOrNull(port.stablePath)},
            {QStringLiteral("isTrq61"), isTrq61},
            {QStringLiteral("accessible"), accessible}};
}

QJsonObject statusJson(const DeviceName& device, const device::StatusView& status) {
    QJsonObject object = outcomeJson(QStringLiteral("status"), kExitSuccess);
    object.insert(QStringLiteral("device"), deviceJson(device));
    object.insert(QStringLiteral("dateTime"), status.dateTime);
    object.insert(QStringLiteral("voltage"), status.voltage);
    object.insert(QStringLiteral("signal"), status.signal);
    object.insert(QStringLiteral("signalMaximum"), device::kSignalMaximum);
    object.insert(QStringLiteral("sim"),
                  status.simState ? QJsonValue(*status.simState) : QJsonValue(QJsonValue::Null));
    object.insert(QStringLiteral("inputsClosed"), flags(status.inputClosed));
    object.insert(QStringLiteral("outputsOn"), flags(status.outputOn));
    return object;
}

QJsonObject statusFailureJson(const DeviceName& device, int exitCode) {
    QJsonObject object = outcomeJson(QStringLiteral("status"), exitCode);
    object.insert(QStringLiteral("device"), deviceJson(device));
    // These must match the keys statusJson adds, or a reader would find a key in one object and
    // miss it in the other.
    for (const char* fact : {"dateTime", "voltage", "signal", "sim", "inputsClosed", "outputsOn"}) {
        object.insert(QString::fromLatin1(fact), QJsonValue::Null);
    }
    object.insert(QStringLiteral("signalMaximum"), device::kSignalMaximum);
    return object;
}

QJsonObject transferJson(const TransferSummary& summary) {
    QJsonObject object = outcomeJson(summary.command, summary.exitCode);
    object.insert(QStringLiteral("device"), deviceJson(summary.device));
    object.insert(QStringLiteral("blocks"), summary.blocks);
    object.insert(QStringLiteral("durationMs"), summary.durationMs);
    // A negative number marks a command that confirms nothing, and the key is left out; 0 is kept,
    // for one that confirms but has no block confirmed.
    if (summary.confirmedBlocks >= 0) {
        object.insert(QStringLiteral("confirmedBlocks"), summary.confirmedBlocks);
    }
    // Added last, so a command's own key replaces a common key of the same name.
    for (auto key = summary.more.begin(); key != summary.more.end(); ++key) {
        object.insert(key.key(), key.value());
    }
    return object;
}

// The form for --all when no device was reached: an empty list and zeros rather than null. It has
// no exitCode, so printing it as it is leaves lastExitCode alone.
QJsonObject unreachedAllJson() {
    return {{QStringLiteral("devices"), QJsonArray()},
            {QStringLiteral("written"), 0},
            {QStringLiteral("durationMs"), 0}};
}

QJsonObject unreachedTransferJson(const QString& title, bool confirms, const QJsonObject& more) {
    // The space belongs to the match: "get --all" takes the list form and "get" the single one.
    if (title.endsWith(QStringLiteral(" --all"))) return unreachedAllJson();
    return transferJson(unreachedTransfer(title, confirms, more));
}

// The -1 makes transferJson leave confirmedBlocks out. The exit code starts at 0, so until a
// caller sets another the outcome reads "ok".
TransferSummary unreachedTransfer(const QString& command, bool confirms, const QJsonObject& more) {
    return TransferSummary{command, {}, 0, confirms ? 0 : -1, 0, 0, more};
}

void printJson(const QJsonObject& object) {
    const QJsonValue exitCode = object.value(QStringLiteral("exitCode"));
    // An object without a number under exitCode, such as one from portJson, leaves the code
    // remembered before in place.
    if (exitCode.isDouble()) lastExitCode = exitCode.toInt();
    // Qt escapes the C0 controls only. Whatever else does not show can stand only inside a
    // string, where \uNNNN means the same to a parser and nothing to a terminal.
    const QString json = QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
    printOut(settings::spelt(json, settings::kJsonSpelling));
}

std::optional<int> lastPrintedExitCode() { return lastExitCode; }

// Without this call, a second command in the same process could still see the code the first one
// printed.
void forgetPrintedExitCode() { lastExitCode.reset(); }

}  // namespace trq::cli
