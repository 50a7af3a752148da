/*
 * Turns a configuration into a document for reading, taken either from a file or memory image or
 * from the connected device. Both ways fill one set of report facts and meet in writeReport, which
 * builds the document in memory, writes it out and, under the JSON option, prints what was made.
 * The format is settled from the output name before anything is loaded, and a source that cannot
 * be loaded whole ends the run before the output is written. The settings must outlive the call to
 * writeReport: they belong to a local store in one case and to the open session in the other.
 */
#include <QDateTime>
#include <QFileInfo>
#include <QProcessEnvironment>

#include "cli/Console.h"
#include "cli/ExitCodes.h"
#include "cli/Files.h"
#include "cli/JsonOutput.h"
#include "cli/LanguageChoice.h"
#include "cli/LinkOptions.h"
#include "cli/OnlineCommands.h"
#include "cli/Session.h"
#include "report/ConfigurationReport.h"
#include "report/ReportDocument.h"
#include "report/ReportFile.h"
#include "settings/SettingsStore.h"
#include "translations/English.h"

namespace trq::cli {

using translations::trEnglish;

namespace {

// The source that names the device rather than a file (a file of that name is ./device).
const QString kDeviceSource = QStringLiteral("device");

// Built at the first call rather than at program start. The command's declaration and the later
// isSet lookup share this one object, so the name cannot differ between them.
const QCommandLineOption& includePasswordOption() {
    static const QCommandLineOption option(
        QStringLiteral("include-password"),
        trEnglish("trq61ctl",
                  "Put the access password into the document; without this it is left out, "
                  "and the document may be handed over."));
    return option;
}

// The language the document is written in: that of --lang, else of the locale, else the
// language the texts are written in.
QString documentLanguage(const QCommandLineParser& options) {
    std::optional<translations::Language> language =
        translations::languageOfCode(options.value(languageOption()));
    if (!language) language = localeLanguage(QProcessEnvironment::systemEnvironment());
    return translations::languageCode(language.value_or(translations::Language::Slovak));
}

// The report's JSON keys, with the facts not known yet as null; the outcome is a success's.
QJsonObject reportJson(const QJsonValue& output) {
    // The keys are put in as null first, so a reader finds the same set of keys whether or not a
    // document was made; writeReport replaces the nulls by inserting under the same keys.
    QJsonObject object = outcomeJson(QStringLiteral("report"), kExitSuccess);
    object.insert(QStringLiteral("output"), output);
    for (const QString& key :
         {QStringLiteral("format"), QStringLiteral("bytes"), QStringLiteral("passwordIncluded")}) {
        object.insert(key, QJsonValue::Null);
    }
    return object;
}

int writeReport(settings::Settings& settings, const report::ReportFacts& facts,
                const QString& output, report::ReportFormat format,
                const QCommandLineParser& options) {
    // The bytes and the access rights of the file come from one call, so the rights handed to
    // writeOutputFile belong to exactly this content.
    const report::ReportFile document = report::reportFile(settings, facts, format);
    const int code = writeOutputFile(output, document.bytes, document.access);
    // A failed write prints no JSON here and just passes its code up; the summary would otherwise
    // claim a size for a document that does not exist.
    if (code == kExitSuccess && options.isSet(jsonOption())) {
        QJsonObject told = reportJson(output);
        told.insert(QStringLiteral("format"), format == report::ReportFormat::Pdf
                                                  ? QStringLiteral("pdf")
                                                  : QStringLiteral("html"));
        told.insert(QStringLiteral("bytes"), document.bytes.size());
        told.insert(QStringLiteral("passwordIncluded"), facts.includePassword);
        printJson(told);
    }
    return code;
}

// Needs both arguments present, as SOURCE and OUT are read by index without a check.
int runReport(const Platform& platform, const QStringList& arguments,
              const QCommandLineParser& options) {
    const QString& source = arguments[0];
    const QString& output = arguments[1];
    const std::optional<report::ReportFormat> format = report::reportFormatOf(output);
    if (!format) {
        printError(trEnglish("trq61ctl", "The document %1 must end in .pdf or .html.").arg(output));
        return kExitUsage;
    }
    report::ReportFacts facts;
    facts.languageCode = documentLanguage(options);
    facts.includePassword = options.isSet(includePasswordOption());
    // The comparison is exact and minds letter case, so "Device" is taken as a file name.
    if (source != kDeviceSource) {
        settings::SettingsStore settings;
        if (const int code = loadConfigurationOrImage(source, settings); code != kExitSuccess)
            return code;
        // A file is named by its full path, so the document does not depend on the directory the
        // command ran in; the standard stream has no path and keeps its own name.
        facts.sourceFile =
            source == kStandardStream ? source : QFileInfo(source).absoluteFilePath();
        facts.madeAt = platform.clock.wallTime();
        return writeReport(settings, facts, output, *format, options);
    }
    // The references to facts, output and format stay valid because withSession runs the command
    // before it returns.
    return withSession(platform, options, [&](Session& session) {
        int blocks = 0;
        // A plain readDevice would accept a read with missing blocks, and the document would then
        // show start values as if the device held them.
        if (const int code = readEveryBlock(session, &blocks); code != kExitSuccess) return code;
        // One reading of the clock serves both the document and the device identity, so the two
        // times agree.
        facts.madeAt = platform.clock.wallTime();
        facts.device = session.deviceIdentity(facts.madeAt);
        return writeReport(session.settings(), facts, output, *format, options);
    });
}

}  // namespace

Command reportCommand(const Platform& platform) {
    return {QStringLiteral("report"),
            trEnglish("trq61ctl",
                      "Write a readable record of a configuration, for the customer: the numbers "
                      "that are set with their permissions in words, the texts, DTMF codes, "
                      "timers and the status-SMS schedule, in the language of --lang."),
            {{QStringLiteral("SOURCE"),
              trEnglish("trq61ctl",
                        "A configuration file, a memory image, or \"device\" for the device.")},
             {QStringLiteral("OUT"),
              trEnglish("trq61ctl", "The document: a name ending in .pdf or .html.")}},
            linkOptions({includePasswordOption()}),
            onPlatform(platform, runReport),
            kExitUsage,
            [](const QString&) { return reportJson(QJsonValue::Null); }};
}

}  // namespace trq::cli
