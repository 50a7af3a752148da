/*
 * Renders the settings as XHTML, converts that to the chosen format and pairs the bytes with the
 * access the atomic write gives the file.
 */
#include "report/ReportFile.h"

namespace trq::report {

ReportFile reportFile(settings::Settings& settings, const ReportFacts& facts, ReportFormat format) {
    return {reportBytes(reportXhtml(settings, facts), format),
            facts.includePassword ? config::FileAccess::OwnerOnly : config::FileAccess::Default};
}

std::optional<QString> saveReportFile(const QString& path, settings::Settings& settings,
                                      const ReportFacts& facts) {
    // The path itself is not altered: "site.txt" receives PDF bytes under that name.
    const ReportFile file =
        reportFile(settings, facts, reportFormatOf(path).value_or(ReportFormat::Pdf));
    return config::writeFileAtomically(path, file.bytes, file.access);
}

}  // namespace trq::report
