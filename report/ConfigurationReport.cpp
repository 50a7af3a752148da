/*
 * Builds the configuration report as one XHTML string. reportXhtml() joins the sections in their
 * order on paper: facts, telephone numbers, texts and timers, each of which reads the settings by
 * id and returns finished markup. Texts and telephone numbers first pass through storedText() or
 * storedNumber(), so that the report shows what the device keeps instead of what was typed. Plain
 * text is escaped once, in the helper that puts it into markup; rows, items and parameters named
 * Xhtml are markup already and go in as they are.
 */
#include "report/ConfigurationReport.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>
#include <array>

#include "settings/SettingsCatalogue.h"
#include "settings/VisibleText.h"
#include "transfer/MemoryMap.h"

namespace trq::report {

namespace {

using settings::FamilyId;
using settings::catalogue::id;
using settings::catalogue::kEntries;
using settings::catalogue::kInputs;
using settings::catalogue::kOutputs;

constexpr int kEvents = 2;  // j: 1 = an input closes or an output goes on, 2 = the opposite

// The source strings are Slovak and show as they stand when no translation is loaded.
// QT_TRANSLATE_NOOP only marks a string for the translation tools; the lookup happens here, and
// placeholders are filled after it, so a translation may move them.
QString text(const char* source) { return QCoreApplication::translate("Report", source); }

// Quotation marks are escaped too, which lets the result stand inside an attribute, as the
// language code does in reportXhtml().
QString escapedXml(const QString& plain) { return plain.toHtmlEscaped(); }

// What a text field of `fieldBytes` bytes keeps of `value`: its code page 1250 bytes up to the
// last that the device stores before the zero that ends it.
QString storedText(const QString& value, int fieldBytes) {
    // The cut is made on the encoded bytes, not on the QString. Code page 1250 has one byte per
    // character, so no character is split.
    const QByteArray bytes = transfer::deviceBytes(value).left(fieldBytes);
    return transfer::deviceText(
        std::span(reinterpret_cast<const quint8*>(bytes.constData()), bytes.size()));
}

// Packs the number as for the device and unpacks it again, so that whatever does not survive
// packing is missing on paper too. numbers() relies on an empty result for an entry that is not
// set.
QString storedNumber(const QString& value) {
    return transfer::unpackTelephoneNumber(transfer::packTelephoneNumber(value));
}

// A text from a file or a device as it reads on paper and in markup: what does not show is spelt
// out, and the backslash doubled, so that no escape can pass for the text itself.
QString outsideXhtml(const QString& value) {
    // Spelling out works on the plain text and so comes first; the other way round, it would meet
    // the entities instead of the characters they stand for.
    return escapedXml(settings::spelt(value, settings::kReportSpelling));
}

// A text in the cell of a table, whose frame shows where it begins and ends, a quotation mark
// within it being only itself; each line break (CR LF) ends a line with "↵". The word for an
// empty text.
QString framed(const QString& value) {
    // The word stands in emphasis and outside the monospaced span, so a stored text that happens
    // to read the same still looks different.
    if (value.isEmpty())
        return QStringLiteral("<em>%1</em>")
            .arg(escapedXml(text(QT_TRANSLATE_NOOP("Report", "(prázdny)"))));
    QStringList lines;
    // The split has to come before the spelling out, which would otherwise find the CR LF pairs as
    // control characters. A CR or LF on its own does not split and is left to spelt(). A text that
    // ends in CR LF gives an empty last part, so its final "↵" is still printed.
    for (const QString& line : value.split(QStringLiteral("\r\n"))) lines << outsideXhtml(line);
    return QStringLiteral("<span class=\"text\">%1</span>")
        .arg(lines.join(QStringLiteral("\u21B5<br />")));
}

// Texts with what each is, one row each.
QString textTable(const QString& rows) {
    return QStringLiteral(
               "<table class=\"texts\" border=\"1\" cellspacing=\"0\" cellpadding=\"4\">\n%1"
               "</table>\n")
        .arg(rows);
}

QString textRow(const QString& label, const QString& value) {
    return QStringLiteral("<tr><td>%1</td><td>%2</td></tr>\n")
        .arg(escapedXml(label), framed(value));
}

QString item(const QString& label, const QString& valueXhtml) {
    // The label is plain text and is escaped here; the value must come as finished markup.
    return QStringLiteral("<li>%1: %2</li>\n").arg(escapedXml(label), valueXhtml);
}

// Strict XHTML allows no empty list, so the callers pass at least one complete item.
QString list(const QString& items) { return QStringLiteral("<ul>\n%1</ul>\n").arg(items); }

QString heading(int level, const QString& title) {
    // The level goes in first and fills both tags. The title comes last, so that a percent sign
    // with a digit in it is not taken for a placeholder.
    return QStringLiteral("<h%1>%2</h%1>\n").arg(level).arg(escapedXml(title));
}

// The fixed pattern of digits reads the same in every language. An invalid time gives an empty
// text.
QString dateText(const QDateTime& when) {
    return when.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"));
}

// The inputs or outputs whose box of `family` entry n ticks, as "1, 3", or empty.
QString ticked(settings::Settings& settings, FamilyId family, int count, int n) {
    QStringList members;
    for (int member = 1; member <= count; ++member) {
        if (settings.flag(id(family, member, n))) members << QString::number(member);
    }
    return members.join(QStringLiteral(", "));
}

// The permissions of entry n in words, one line each.
QStringList permissions(settings::Settings& settings, int n) {
    // The order of the rows is the order on paper. Each row pairs a family of boxes with the
    // number of its members, inputs or outputs, and with words whose %1 takes the list from
    // ticked(): boxes 1 and 3 of CAIN give "Volanie pri zopnutí vstupu 1, 3".
    const struct {
        FamilyId family;
        int count;
        const char* words;
    } kinds[] = {
        {FamilyId::CAIN, kInputs, QT_TRANSLATE_NOOP("Report", "Volanie pri zopnutí vstupu %1")},
        {FamilyId::CNIN, kInputs, QT_TRANSLATE_NOOP("Report", "Volanie pri rozopnutí vstupu %1")},
        {FamilyId::SAIN, kInputs, QT_TRANSLATE_NOOP("Report", "SMS pri zopnutí vstupu %1")},
        {FamilyId::SNIN, kInputs, QT_TRANSLATE_NOOP("Report", "SMS pri rozopnutí vstupu %1")},
        {FamilyId::SSOUT, kOutputs, QT_TRANSLATE_NOOP("Report", "Ovládanie výstupu %1 SMS kódom")},
        {FamilyId::RSOUT, kOutputs,
         QT_TRANSLATE_NOOP("Report", "Ovládanie výstupu %1 prezvonením")},
        {FamilyId::DSOUT, kOutputs, QT_TRANSLATE_NOOP("Report", "Ovládanie výstupu %1 DTMF kódom")},
    };
    QStringList lines;
    for (const auto& kind : kinds) {
        const QString members = ticked(settings, kind.family, kind.count, n);
        // A kind without a tick gives no line, so an entry without permissions returns an empty
        // list, for which numbers() has its own words.
        if (!members.isEmpty()) lines << text(kind.words).arg(members);
    }
    // This permission is a single box per entry, without an input or output to name, and so stays
    // outside the table.
    if (settings.flag(id(FamilyId::SSMS, n))) {
        lines << text(QT_TRANSLATE_NOOP("Report", "Stavové SMS a programovanie čísel cez SMS"));
    }
    return lines;
}

QString facts(settings::Settings& settings, const ReportFacts& facts) {
    QString items =
        item(text(QT_TRANSLATE_NOOP("Report", "Vytvorené")), escapedXml(dateText(facts.madeAt)));
    // A device takes precedence over a file name. With neither, as for settings that were never
    // loaded or saved, the section gives no origin.
    if (facts.device) {
        const DeviceIdentity& device = *facts.device;
        items += item(text(QT_TRANSLATE_NOOP("Report", "Zariadenie")), outsideXhtml(device.model));
        if (!device.serialNumber.isEmpty())
            items += item(text(QT_TRANSLATE_NOOP("Report", "Sériové číslo")),
                          outsideXhtml(device.serialNumber));
        items += item(text(QT_TRANSLATE_NOOP("Report", "Port")), outsideXhtml(device.port));
        items += item(text(QT_TRANSLATE_NOOP("Report", "Načítané zo zariadenia")),
                      escapedXml(dateText(device.readAt)));
    } else if (!facts.sourceFile.isEmpty()) {
        items += item(text(QT_TRANSLATE_NOOP("Report", "Súbor")), outsideXhtml(facts.sourceFile));
    }
    // The reader is told that the password was left out, so that its absence is not read as an
    // empty password. The setting is not even fetched on this path.
    if (!facts.includePassword) {
        return list(items + QStringLiteral("<li>%1</li>\n")
                                .arg(escapedXml(text(QT_TRANSLATE_NOOP(
                                    "Report", "Prístupové heslo v tomto dokumente nie je.")))));
    }
    const QString password = settings.text(id(FamilyId::Password));
    // The password goes into a framed table cell instead of a list item, so that spaces at its
    // ends can be noticed and an empty one is named as such.
    return list(items) + textTable(textRow(text(QT_TRANSLATE_NOOP("Report", "Prístupové heslo")),
                                           storedText(password, transfer::kShortTextWritten)));
}

// The body is built first because the heading above it states how many numbers are set.
QString numbers(settings::Settings& settings) {
    QString body;
    int set = 0;
    for (int n = 1; n <= kEntries; ++n) {
        const QString number = storedNumber(settings.text(id(FamilyId::PN, n)));
        // The stored form decides, not the typed one: an entry of which packing leaves nothing
        // counts as not set, and its permissions are not printed even if boxes are ticked.
        if (number.isEmpty()) continue;
        ++set;
        body += QStringLiteral("<p class=\"number\"><strong>%1</strong></p>\n")
                    .arg(escapedXml(
                        text(QT_TRANSLATE_NOOP("Report", "Číslo %1: %2")).arg(n).arg(number)));
        QStringList lines = permissions(settings, n);
        if (lines.isEmpty()) lines << text(QT_TRANSLATE_NOOP("Report", "Žiadne oprávnenia"));
        QString items;
        for (const QString& line : lines)
            items += QStringLiteral("<li>%1</li>\n").arg(escapedXml(line));
        body += list(items);
    }
    if (set == 0)
        body = QStringLiteral("<p>%1</p>\n")
                   .arg(escapedXml(
                       text(QT_TRANSLATE_NOOP("Report", "Žiadne číslo nie je nastavené."))));
    return heading(2, text(QT_TRANSLATE_NOOP("Report", "Telefónne čísla (nastavené: %1 zo %2)"))
                          .arg(set)
                          .arg(kEntries)) +
           body;
}

QString texts(settings::Settings& settings) {
    // Indexed by j - 1, so the first string must be the closing or switching on and the second the
    // opposite, in step with the event number in the setting's id.
    static constexpr std::array<const char*, kEvents> kInputEvents{
        QT_TRANSLATE_NOOP("Report", "Vstup %1, zopnutie"),
        QT_TRANSLATE_NOOP("Report", "Vstup %1, rozopnutie")};
    static constexpr std::array<const char*, kEvents> kOutputEvents{
        QT_TRANSLATE_NOOP("Report", "Výstup %1, zapnutie"),
        QT_TRANSLATE_NOOP("Report", "Výstup %1, vypnutie")};
    // Shared by the input messages and the output codes, which have the same field length. The
    // DTMF codes are cut to the shorter kShortTextWritten and so do not use it.
    const auto area = [&](FamilyId family, int first, int event) {
        return storedText(settings.text(id(family, first, event)), transfer::kTextBytesWritten);
    };
    QString inputs;
    for (int i = 1; i <= kInputs; ++i) {
        for (int j = 1; j <= kEvents; ++j)
            inputs += textRow(text(kInputEvents[j - 1]).arg(i), area(FamilyId::SMS_IN, i, j));
    }
    QString codes;
    QString dtmf;
    // One pass fills two tables, since the SMS and DTMF codes have the same outputs and events;
    // they are printed under separate headings below.
    for (int k = 1; k <= kOutputs; ++k) {
        for (int j = 1; j <= kEvents; ++j) {
            codes += textRow(text(kOutputEvents[j - 1]).arg(k), area(FamilyId::SMS_O, k, j));
            dtmf += textRow(
                text(kOutputEvents[j - 1]).arg(k),
                storedText(settings.text(id(FamilyId::DTMF_O, k, j)), transfer::kShortTextWritten));
        }
    }
    // The first paragraph explains the escapes that outsideXhtml() produces and the second the
    // frame and line mark of framed(); a change to either has to be made in these words as well.
    return heading(2, text(QT_TRANSLATE_NOOP("Report", "Texty SMS"))) +
           QStringLiteral("<p>%1</p>\n")
               .arg(escapedXml(text(QT_TRANSLATE_NOOP(
                   "Report",
                   "Texty sú uvedené tak, ako ich zariadenie uloží; riadiace "
                   "znaky ako \\r, \\n, \\t alebo \\xNN a spätná lomka ako \\\\.")))) +
           QStringLiteral("<p>%1</p>\n")
               .arg(escapedXml(text(QT_TRANSLATE_NOOP(
                   "Report", "Každý text stojí vo svojom rámčeku; znak ↵ končí riadok.")))) +
           heading(3, text(QT_TRANSLATE_NOOP("Report", "SMS pri zmene vstupov"))) +
           textTable(inputs) + heading(3, text(QT_TRANSLATE_NOOP("Report", "SMS kódy výstupov"))) +
           textTable(codes) + heading(2, text(QT_TRANSLATE_NOOP("Report", "Kódy DTMF"))) +
           textTable(dtmf);
}

QString timers(settings::Settings& settings) {
    QString inputs;
    for (int i = 1; i <= kInputs; ++i) {
        inputs += item(text(QT_TRANSLATE_NOOP("Report", "Vstup %1")).arg(i),
                       escapedXml(text(QT_TRANSLATE_NOOP("Report", "minimálne trvanie %1 s"))
                                      .arg(settings.number(id(FamilyId::Time_IN, i)))));
    }
    QString outputs;
    for (int k = 1; k <= kOutputs; ++k) {
        // Zero is a case of its own: the output stays on until it is switched off, so "on for 0 s"
        // would say the opposite. A value of 30 gives "zapnutý na 30 s".
        const int seconds = settings.number(id(FamilyId::Time_O, k));
        outputs += item(
            text(QT_TRANSLATE_NOOP("Report", "Výstup %1")).arg(k),
            escapedXml(seconds == 0
                           ? text(QT_TRANSLATE_NOOP("Report", "zostane zapnutý (0 s)"))
                           : text(QT_TRANSLATE_NOOP("Report", "zapnutý na %1 s")).arg(seconds)));
    }
    // These values are numbers turned into digits, with nothing in them to escape.
    const QString schedule = item(text(QT_TRANSLATE_NOOP("Report", "Deň v mesiaci")),
                                  QString::number(settings.number(id(FamilyId::AutoDay)))) +
                             item(text(QT_TRANSLATE_NOOP("Report", "Hodina")),
                                  QString::number(settings.number(id(FamilyId::AutoHour))));
    return heading(2, text(QT_TRANSLATE_NOOP("Report", "Časovače"))) + list(inputs + outputs) +
           heading(2, text(QT_TRANSLATE_NOOP("Report", "Automatická stavová SMS"))) +
           list(schedule);
}

// The class names have to match those written by numbers(), framed() and textTable(). The text
// goes into the page unescaped.
constexpr char kStyle[] =
    "body { font-family: sans-serif; font-size: 10pt; }\n"
    "h1 { font-size: 16pt; }\n"
    "h2 { font-size: 13pt; margin-top: 14pt; }\n"
    "h3 { font-size: 11pt; }\n"
    "p.number { margin-top: 6pt; margin-bottom: 0; }\n"
    "span.text { font-family: monospace; }\n"
    "table.texts { margin-top: 4pt; margin-bottom: 4pt; }\n";

}  // namespace

// The prolog declares UTF-8, so whoever writes the returned string to a file must encode it that
// way. The language code fills both language attributes, and title, language and style go in with
// one arg() call, so that none of them is searched for placeholders.
QString reportXhtml(settings::Settings& settings, const ReportFacts& reportFacts) {
    const QString title = text(QT_TRANSLATE_NOOP("Report", "Konfigurácia TRQ61-7N"));
    const QString language = escapedXml(reportFacts.languageCode);
    return QStringLiteral(
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
               "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Strict//EN\" "
               "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-strict.dtd\">\n"
               "<html xmlns=\"http://www.w3.org/1999/xhtml\" xml:lang=\"%1\" lang=\"%1\">\n"
               "<head>\n<meta http-equiv=\"Content-Type\" content=\"text/html; charset=UTF-8\" />\n"
               "<title>%2</title>\n<style type=\"text/css\">\n%3</style>\n</head>\n<body>\n")
               .arg(language, escapedXml(title), QLatin1String(kStyle)) +
           heading(1, title) + facts(settings, reportFacts) + numbers(settings) + texts(settings) +
           timers(settings) + QStringLiteral("</body>\n</html>\n");
}

}  // namespace trq::report
