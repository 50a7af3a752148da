#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

#include "config/AtomicFile.h"
#include "report/ConfigurationReport.h"
#include "report/ReportDocument.h"

namespace trq::report {

// The document of `settings` as `facts` describe it, and how private its file must be: as
// private as a configuration file when it holds the access password.
struct ReportFile {
    QByteArray bytes;
    config::FileAccess access;
};
ReportFile reportFile(settings::Settings& settings, const ReportFacts& facts, ReportFormat format);

// The work of Save report: the document written to `path` whole or not at all, in the format
// its name asks for (a PDF when it names none). The message to show when it failed.
std::optional<QString> saveReportFile(const QString& path, settings::Settings& settings,
                                      const ReportFacts& facts);

}  // namespace trq::report
