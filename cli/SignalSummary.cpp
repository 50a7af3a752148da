/*
 * Turns the samples of a signal history into what status --watch reports: one translated line for
 * a person, or one JSON object for a script. Both forms take the figures from the history's own
 * summary and the newest levels from its samples, and both round the mean to one decimal, so they
 * agree. When the history has no summary yet, the line is empty and the JSON holds null.
 */
#include "cli/SignalSummary.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QStringList>
#include <algorithm>
#include <cmath>

#include "device/StatusFrame.h"
#include "diagnostics/SignalHistory.h"

namespace trq::cli {

namespace {

// The newest levels shown with the trend: a minute of status frames.
constexpr int kRecentLevels = 30 / 2;

// The words of the JSON, the same in whatever language the text is shown; trendWords gives the
// translated ones.
const char* trendName(diagnostics::Trend trend) {
    switch (trend) {
        case diagnostics::Trend::Rising:
            return "rising";
        case diagnostics::Trend::Falling:
            return "falling";
        case diagnostics::Trend::Steady:
            break;
    }
    return "steady";
}

QString trendWords(diagnostics::Trend trend) {
    switch (trend) {
        case diagnostics::Trend::Rising:
            return QCoreApplication::translate("StatusLines", "stúpa");
        case diagnostics::Trend::Falling:
            return QCoreApplication::translate("StatusLines", "klesá");
        case diagnostics::Trend::Steady:
            break;
    }
    return QCoreApplication::translate("StatusLines", "stály");
}

std::vector<int> recentLevels(const diagnostics::SignalHistory& history) {
    const auto& samples = history.samples();
    // The smaller number keeps the start inside the samples: with 4 of them it steps back 4, with
    // 40 it steps back 15. The levels stay in order, oldest first.
    const auto from = samples.end() - std::min<qsizetype>(kRecentLevels, samples.size());
    std::vector<int> levels;
    for (auto sample = from; sample != samples.end(); ++sample) levels.push_back(sample->signal);
    return levels;
}

// One decimal: the mean of levels that are whole steps.
double tenths(double value) { return std::round(value * 10) / 10; }

}  // namespace

QString signalSummaryLine(const diagnostics::SignalHistory& history) {
    const std::optional<diagnostics::SignalSummary> summary = history.sinceCleared();
    if (!summary) return {};
    QStringList recent;
    for (const int level : recentLevels(history)) recent << QString::number(level);
    // The mean is written with a point, which then becomes a comma: 17.26 is rounded to 17.3 and
    // shown as 17,3.
    return QCoreApplication::translate(
               "StatusLines", "Signál doteraz: najmenej %1, najviac %2, priemer %3 z %4; %5 (%6)")
        .arg(summary->minimum)
        .arg(summary->maximum)
        .arg(QString::number(tenths(summary->mean), 'f', 1).replace(u'.', u','))
        .arg(device::kSignalMaximum)
        .arg(trendWords(summary->trend), recent.join(u' '));
}

QJsonObject signalSummaryJson(const diagnostics::SignalHistory& history) {
    const std::optional<diagnostics::SignalSummary> summary = history.sinceCleared();
    // The key stays, with null, so that a reader of the JSON finds it in either case.
    if (!summary) return {{QStringLiteral("signalSummary"), QJsonValue::Null}};
    QJsonArray recent;
    for (const int level : recentLevels(history)) recent.append(level);
    return {{QStringLiteral("signalSummary"),
             QJsonObject{{QStringLiteral("samples"), summary->samples},
                         {QStringLiteral("minimum"), summary->minimum},
                         {QStringLiteral("maximum"), summary->maximum},
                         {QStringLiteral("mean"), tenths(summary->mean)},
                         {QStringLiteral("trend"), QLatin1String(trendName(summary->trend))},
                         {QStringLiteral("recent"), recent}}}};
}

}  // namespace trq::cli
