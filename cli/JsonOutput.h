#pragma once

#include <QJsonObject>
#include <QString>
#include <optional>

#include "cli/ExitCodes.h"

namespace trq::device {
struct PortInfo;
struct StatusView;
}  // namespace trq::device

// The --json forms of trq61ctl's output: one object per line on stdout, its keys those the
// reference (docs/trq61ctl.md) lists. Scripts read them: a key is never renamed or given another
// type.
namespace trq::cli {

// The device a command talked to: its node, and its USB serial number when the search found it.
struct DeviceName {
    QString path;
    QString serialNumber;
};

// The exit code in words: "ok", "noAnswer", "writeUnfinished", ...; for diff, whose usage
// error is `usageExitCode` 9, exit 1 is "differ".
QString outcomeName(int exitCode, int usageExitCode = kExitUsage);

// What every object says of its command's end.
QJsonObject outcomeJson(const QString& command, int exitCode, int usageExitCode = kExitUsage);

QJsonObject portJson(const device::PortInfo& port, bool isTrq61, bool accessible);
QJsonObject statusJson(const DeviceName& device, const device::StatusView& status);
// A status that could not be polled: its facts null.
QJsonObject statusFailureJson(const DeviceName& device, int exitCode);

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
// A transfer before it reaches a device: no blocks, none confirmed (`confirms`: a write, which
// has confirmedBlocks), the command's own keys as `more` gives them, null.
TransferSummary unreachedTransfer(const QString& command, bool confirms,
                                  const QJsonObject& more = {});
// The summary of a command on every device that reached none: no devices.
QJsonObject unreachedAllJson();
// The object of a transfer that ended before it reached a device (`confirms`: a write, with
// confirmedBlocks); for a title with --all, the summary of no devices.
QJsonObject unreachedTransferJson(const QString& title, bool confirms,
                                  const QJsonObject& more = {});

void printJson(const QJsonObject& object);
// The exit code of the last object printed that tells one, since the last forgetting.
std::optional<int> lastPrintedExitCode();
// At the start of a command: what an earlier one in the same process told is not its end.
void forgetPrintedExitCode();

}  // namespace trq::cli
