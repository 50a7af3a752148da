#pragma once

#include <QJsonObject>
#include <QString>

namespace trq::device {
struct PortInfo;
struct StatusView;
}  // namespace trq::device

// The --json forms of trq61ctl's output: one object per line on stdout, its keys those the
// README lists. Scripts read them: a key is never renamed or given another type.
namespace trq::cli {

// The device a command talked to: its node, and its USB serial number when the search found it.
struct DeviceName {
    QString path;
    QString serialNumber;
};

// The exit code in words: "ok", "noAnswer", "writeUnfinished", ...
QString outcomeName(int exitCode);

QJsonObject portJson(const device::PortInfo& port, bool isTrq61, bool accessible);
QJsonObject statusJson(const DeviceName& device, const device::StatusView& status);

// What a read or a write did: `blocks` it received or sent in full, `confirmedBlocks` (for a
// write, else -1 to leave it out) the device confirmed.
struct TransferSummary {
    QString command;
    DeviceName device;
    int blocks = 0;
    int confirmedBlocks = -1;
    qint64 durationMs = 0;
    int exitCode = 0;
    // The command's own keys: the "values" of get, the "changes" and "dryRun" of set and
    // write --only.
    QJsonObject more;
};
QJsonObject transferJson(const TransferSummary& summary);

void printJson(const QJsonObject& object);

}  // namespace trq::cli
