// bench_report [--runs N]: the configuration report of a full configuration (128 numbers, every
// permission ticked, every text as long as it can be typed), as trq61ctl report and the window
// make it: the XHTML, then that laid out as a PDF. Each is set against writing the same settings
// as a configuration file, the other walk over every setting that ends in a document.
#include <QDateTime>
#include <QGuiApplication>
#include <cstdio>

#include "bench/support/FullConfiguration.h"
#include "bench/support/Timing.h"
#include "config/ConfigFile.h"
#include "report/ConfigurationReport.h"
#include "report/ReportDocument.h"
#include "settings/SettingsStore.h"

int main(int argc, char* argv[]) {
    using namespace trq;
    // As trq61ctl report: fonts, no screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const int runs = bench::runsFrom(QCoreApplication::arguments(), 10);

    settings::SettingsStore full;
    bench::fillFullConfiguration(full);
    report::ReportFacts facts;
    facts.sourceFile = QStringLiteral("/home/technician/full.cfg");
    facts.madeAt = QDateTime::currentDateTime();
    facts.languageCode = QStringLiteral("sk");

    QByteArray configuration;
    QString xhtml;
    QByteArray pdf;
    const bench::Timings file =
        bench::timeRuns(runs, [&] { configuration = config::configurationBytes(full); });
    const bench::Timings page =
        bench::timeRuns(runs, [&] { xhtml = report::reportXhtml(full, facts); });
    const bench::Timings document = bench::timeRuns(runs, [&] {
        pdf = report::reportBytes(report::reportXhtml(full, facts), report::ReportFormat::Pdf);
    });

    bench::printHeading("Report of a full configuration, against its configuration file", runs);
    bench::printRatio("XHTML report", page.best(), file.best());
    bench::printRatio("PDF report (XHTML laid out)", document.best(), file.best());
    std::printf("  sizes: configuration %lld bytes, XHTML %lld bytes, PDF %lld bytes\n",
                static_cast<long long>(configuration.size()),
                static_cast<long long>(xhtml.toUtf8().size()), static_cast<long long>(pdf.size()));
    std::printf("  median: XHTML %.3f ms, PDF %.3f ms\n", page.median().count(),
                document.median().count());
    return 0;
}
