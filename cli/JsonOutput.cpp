#include "cli/JsonOutput.h"

#include <QJsonArray>
#include <QJsonDocument>

#include "cli/Console.h"
#include "cli/ExitCodes.h"
#include "device/PortDiscovery.h"
#include "device/StatusFrame.h"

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

}  // namespace

QString outcomeName(int exitCode) {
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
    return QStringLiteral("exit%1").arg(exitCode);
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
    return {{QStringLiteral("device"), deviceJson(device)},
            {QStringLiteral("dateTime"), status.dateTime},
            {QStringLiteral("voltage"), status.voltage},
            {QStringLiteral("signal"), status.signal},
            {QStringLiteral("signalMaximum"), device::kSignalMaximum},
            {QStringLiteral("sim"),
             status.simState ? QJsonValue(*status.simState) : QJsonValue(QJsonValue::Null)},
            {QStringLiteral("inputsClosed"), flags(status.inputClosed)},
            {QStringLiteral("outputsOn"), flags(status.outputOn)}};
}

QJsonObject transferJson(const TransferSummary& summary) {
    QJsonObject object{{QStringLiteral("command"), summary.command},
                       {QStringLiteral("device"), deviceJson(summary.device)},
                       {QStringLiteral("blocks"), summary.blocks},
                       {QStringLiteral("durationMs"), summary.durationMs},
                       {QStringLiteral("outcome"), outcomeName(summary.exitCode)},
                       {QStringLiteral("exitCode"), summary.exitCode}};
    if (summary.confirmedBlocks >= 0) {
        object.insert(QStringLiteral("confirmedBlocks"), summary.confirmedBlocks);
    }
    for (auto key = summary.more.begin(); key != summary.more.end(); ++key) {
        object.insert(key.key(), key.value());
    }
    return object;
}

void printJson(const QJsonObject& object) {
    // Qt escapes the C0 controls only. Whatever else does not show can stand only inside a
    // string, where \uNNNN means the same to a parser and nothing to a terminal.
    const QString json = QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
    QString shown;
    shown.reserve(json.size());
    for (qsizetype at = 0; at < json.size(); ++at) {
        const QChar character = json[at];
        const bool pair =
            character.isHighSurrogate() && at + 1 < json.size() && json[at + 1].isLowSurrogate();
        const char32_t code =
            pair ? QChar::surrogateToUcs4(character, json[at + 1]) : character.unicode();
        if (QChar::isPrint(code)) {
            shown += pair ? json.sliced(at, 2) : QString(character);
        } else {
            shown += QStringLiteral("\\u%1").arg(character.unicode(), 4, 16, QLatin1Char('0'));
            if (pair) {
                shown +=
                    QStringLiteral("\\u%1").arg(json[at + 1].unicode(), 4, 16, QLatin1Char('0'));
            }
        }
        if (pair) ++at;
    }
    printOut(shown);
}

}  // namespace trq::cli
