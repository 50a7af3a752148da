#pragma once

#include <QJsonObject>
#include <QString>

namespace trq::diagnostics {
class SignalHistory;
}

// What status --watch tells of the signal so far, for an installer who moves the antenna.
namespace trq::cli {

// One line: the minimum, maximum and mean signal since the watch began, and its trend with the
// newest levels. Empty before the first status frame.
QString signalSummaryLine(const diagnostics::SignalHistory& history);

// The same as the last object of --json: {"signalSummary": {...}}.
QJsonObject signalSummaryJson(const diagnostics::SignalHistory& history);

}  // namespace trq::cli
