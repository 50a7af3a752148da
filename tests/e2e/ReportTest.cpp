/*
 * Runs trq61ctl as a separate program and checks the document its report command makes, as PDF,
 * HTML or a refusal. For the PDFs, expectedNumbers builds the wanted lines from the
 * configuration's keys while reportedNumbers parses them back out of pdftotext's output, and the
 * two maps are compared whole. Both are keyed by the number's position and hold lines in report
 * order, so wording, order and missing entries all count. The HTML tests look for fragments of the
 * markup instead. Files pass between steps under fixed names, so the step that writes a file has
 * to run before the one that names it.
 */
#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>
#include <map>

#include "EndToEnd.h"

namespace trq::e2e {
namespace {

// The permission boxes of an entry in the words of the report, without a translation.
struct Permission {
    const char* prefix;
    // The count of inputs or outputs the permission covers: members run from 1 to this value in
    // the key names.
    int members;
    // UTF-8 text; its %1 takes the whole list of members, so several members still make one line.
    const char* words;
};
// The order is part of the expectation: the lines are compared as a list, so it must follow the
// order in which the report prints them.
const Permission kPermissions[] = {
    {"CAIN", 5, "Volanie pri zopnutí vstupu %1"},
    {"CNIN", 5, "Volanie pri rozopnutí vstupu %1"},
    {"SAIN", 5, "SMS pri zopnutí vstupu %1"},
    {"SNIN", 5, "SMS pri rozopnutí vstupu %1"},
    {"SSOUT", 2, "Ovládanie výstupu %1 SMS kódom"},
    {"RSOUT", 2, "Ovládanie výstupu %1 prezvonením"},
    {"DSOUT", 2, "Ovládanie výstupu %1 DTMF kódom"},
};

// The key lines of a configuration file as trq61ctl writes it.
std::map<QString, QString> keysOf(const QByteArray& configuration) {
    std::map<QString, QString> keys;
    for (const QByteArray& line : configuration.split('\n')) {
        // Latin-1 maps each byte to one character, so no byte is lost, though text outside ASCII
        // may read wrongly. Trimming takes off the carriage return that splitting at the line feed
        // leaves behind.
        const QString text = QString::fromLatin1(line).trimmed();
        const qsizetype equals = text.indexOf(u'=');
        // Section headings and blank lines have no equals sign and are skipped. Only the first one
        // splits the line, so a value may contain more of them. A repeated key keeps its last
        // value.
        if (equals > 0) keys[text.left(equals)] = text.mid(equals + 1);
    }
    return keys;
}

// What the report must say of each number that is set: its line, then one line per kind of
// permission.
std::map<int, QStringList> expectedNumbers(const std::map<QString, QString>& keys) {
    std::map<int, QStringList> numbers;
    for (int n = 1; n <= 128; ++n) {
        // at() throws when the key is absent, so the configuration has to list all 128 positions,
        // including those with an empty value.
        const QString number = keys.at(QStringLiteral("PN%1").arg(n));
        if (number.isEmpty()) continue;
        QStringList lines{QStringLiteral("Číslo %1: %2").arg(n).arg(number)};
        for (const Permission& permission : kPermissions) {
            QStringList members;
            for (int member = 1; member <= permission.members; ++member) {
                const QString key = QStringLiteral("%1%2_%3")
                                        .arg(QLatin1String(permission.prefix))
                                        .arg(member)
                                        .arg(n);
                // For prefix CAIN, member 4 and number 2 the key is CAIN4_2. Here too a missing
                // key throws rather than counting as not permitted.
                if (keys.at(key) == QLatin1String("1")) members << QString::number(member);
            }
            // With members 1 and 3 of CAIN set, the line reads "Volanie pri zopnutí vstupu 1, 3";
            // with none set the kind gets no line at all.
            if (!members.isEmpty())
                lines
                    << QString::fromUtf8(permission.words).arg(members.join(QStringLiteral(", ")));
        }
        if (keys.at(QStringLiteral("SSMS_%1").arg(n)) == QLatin1String("1"))
            lines << QStringLiteral("Stavové SMS a programovanie čísel cez SMS");
        // A size of 1 means only the number's own line is there, so no permission was added above.
        if (lines.size() == 1) lines << QStringLiteral("Žiadne oprávnenia");
        numbers[n] = lines;
    }
    return numbers;
}

// The lines of each number in the text of the report: from its own line to the next number's
// or the next section.
std::map<int, QStringList> reportedNumbers(const QString& text) {
    std::map<int, QStringList> numbers;
    static const QRegularExpression numberLine(QStringLiteral("^Číslo (\\d+): "));
    // The number whose entry is being read, or 0 outside any entry; what comes before the first
    // number is therefore dropped.
    int current = 0;
    for (const QString& line : text.split(u'\n')) {
        const QRegularExpressionMatch match = numberLine.match(line);
        // Tested before the end conditions, so a number line directly after another entry starts
        // its own, and is itself the first line stored for it.
        if (match.hasMatch()) {
            current = match.captured(1).toInt();
        } else if (line.trimmed().isEmpty() || line.startsWith(QLatin1String("Texty SMS"))) {
            current = 0;
        }
        if (current != 0) numbers[current] << line.trimmed();
    }
    return numbers;
}

QString pdfText(const QString& pdf) {
    // The "-" makes pdftotext write the text to standard output instead of to a file beside the
    // PDF.
    const ProgramRun run = runProgram(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    EXPECT_EQ(run.exitCode, 0) << run.error.toStdString();
    return QString::fromUtf8(run.out);
}

// sampleConfiguration leaves device.img and sample.cfg behind, and the tests that use those files
// call it first.
class EndToEndReport : public EndToEndTest {
  protected:
    // The sample device's configuration as a file, read from a simulator's new image.
    QByteArray sampleConfiguration() {
        {
            // The inner scope ends the simulator before decode opens the image, so the file is no
            // longer in use when it is read.
            SimulatedDevice device(simOptions("device.img"));
            // EXPECT rather than ASSERT, because a fatal assertion returns without a value and
            // cannot stand in a function that returns one.
            EXPECT_FALSE(device.port().isEmpty());
            EXPECT_TRUE(device.stop());
        }
        const ProgramRun decode =
            runTrq61ctl({QStringLiteral("decode"), path("device.img"), path("sample.cfg")});
        EXPECT_EQ(decode.exitCode, 0) << decode.error.toStdString();
        return contentOf("sample.cfg");
    }

    void expectEveryNumberInWords(const QString& text, const std::map<QString, QString>& keys) {
        const std::map<int, QStringList> expected = expectedNumbers(keys);
        // Without this, a configuration with no numbers and a report that shows none would compare
        // equal and prove nothing. A failure here leaves only this helper; the calling test goes
        // on.
        ASSERT_FALSE(expected.empty());
        EXPECT_EQ(reportedNumbers(text), expected) << text.toStdString();
        // The access password is not in it, anywhere.
        ASSERT_FALSE(keys.at(QStringLiteral("PWD")).isEmpty());
        // Every string contains the empty string, so this check needs the non-empty password
        // asserted just before it.
        EXPECT_FALSE(text.contains(keys.at(QStringLiteral("PWD")))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("Prístupové heslo v tomto dokumente nie je.")));
    }
};

TEST_F(EndToEndReport, APdfOfTheSampleConfigurationNamesEveryNumberWithItsPermissionsInWords) {
    const std::map<QString, QString> keys = keysOf(sampleConfiguration());
    const ProgramRun run =
        runTrq61ctl({QStringLiteral("report"), path("sample.cfg"), path("report.pdf")});
    ASSERT_EQ(run.exitCode, 0) << run.error.toStdString();
    const QString text = pdfText(path("report.pdf"));
    expectEveryNumberInWords(text, keys);
    EXPECT_TRUE(text.contains(path("sample.cfg"))) << "the file it was made from";
    for (const char* section : {"Texty SMS", "Kódy DTMF", "Časovače", "Automatická stavová SMS"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(section))) << section;
    EXPECT_TRUE(
        text.contains(QStringLiteral("Deň v mesiaci: %1").arg(keys.at(QStringLiteral("DA")))));
    EXPECT_TRUE(text.contains(QStringLiteral("Hodina: %1").arg(keys.at(QStringLiteral("HA")))));

    // Asked for, the password is there.
    const ProgramRun withPassword =
        runTrq61ctl({QStringLiteral("report"), path("sample.cfg"), path("private.pdf"),
                     QStringLiteral("--include-password")});
    ASSERT_EQ(withPassword.exitCode, 0) << withPassword.error.toStdString();
    // In a frame of its own, beside its name.
    EXPECT_TRUE(
        pdfText(path("private.pdf"))
            .contains(QRegularExpression(
                QStringLiteral("Prístupové heslo\\s+%1\\n").arg(keys.at(QStringLiteral("PWD"))))));
    // The mask keeps the two read bits for group and others; zero means neither may read the file
    // that holds the password.
    EXPECT_EQ(QFile::permissions(path("private.pdf")) & (QFile::ReadOther | QFile::ReadGroup), 0);
}

TEST_F(EndToEndReport, FromTheDeviceItAlsoNamesTheDeviceAndWhenItWasRead) {
    const std::map<QString, QString> keys = keysOf(sampleConfiguration());
    // Started on the image that sampleConfiguration left, so the device holds the settings that
    // keys describes.
    SimulatedDevice device(simOptions("device.img"));
    ASSERT_FALSE(device.port().isEmpty());
    const ProgramRun run =
        runOnline(device, {QStringLiteral("report"), QStringLiteral("device"), path("device.pdf")});
    ASSERT_EQ(run.exitCode, 0) << run.error.toStdString();
    const QString text = pdfText(path("device.pdf"));
    expectEveryNumberInWords(text, keys);
    EXPECT_TRUE(text.contains(QStringLiteral("Zariadenie: TRQ61-7N"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Port: %1").arg(device.port())));
    EXPECT_TRUE(text.contains(QRegularExpression(
        QStringLiteral("Načítané zo zariadenia: \\d\\d\\.\\d\\d\\.\\d{4} \\d\\d:\\d\\d:\\d\\d"))));
}

TEST_F(EndToEndReport, HtmlIsValidXhtmlWithTheTextsEscaped) {
    // The source's name comes from outside as well: ESC and BEL would be no XML, and steer a
    // terminal that shows the file.
    const char* source = "a\x1b[2J\x07.cfg";
    put(source,
        "[GENERAL]\r\nType=TRQ61-7N\r\nPWD=1234\r\n[PN]\r\nPN5=+421900<5>\r\n"
        "[SSMS]\r\nSSMS_5=1\r\n[SMS]\r\n"
        "SMS_IN1_1=\"Dvere <A&B>\\r\\nTel. \"hlavny\" C:\\x\"\r\n"
        "SMS_O2_2=</ul><script>\r\n[DTMF]\r\nDTMF_O1_1=*1#\r\n");
    const ProgramRun run =
        runTrq61ctl({QStringLiteral("report"), path(source), path("report.html")});
    ASSERT_EQ(run.exitCode, 0) << run.error.toStdString();
    // Against the W3C's XHTML 1.0 Strict, from the local catalogue and never the network.
    const ProgramRun valid =
        runProgram(QStringLiteral("xmllint"), {QStringLiteral("--noout"), QStringLiteral("--valid"),
                                               QStringLiteral("--nonet"), path("report.html")});
    EXPECT_EQ(valid.exitCode, 0) << valid.error.toStdString();
    // Checked besides the exit code, so that a message xmllint prints while still returning 0 also
    // fails the test.
    EXPECT_TRUE(valid.error.isEmpty()) << valid.error.toStdString();

    const QString html = QString::fromUtf8(contentOf("report.html"));
    EXPECT_TRUE(html.contains(QStringLiteral("xml:lang=\"sk\""))) << html.left(400).toStdString();
    // Each text in a cell of its own, a quotation mark within it only itself, a line break a
    // line break after its mark.
    EXPECT_TRUE(html.contains(QStringLiteral(
        "<td><span class=\"text\">Dvere &lt;A&amp;B&gt;\u21B5<br />Tel. &quot;hlavny&quot; "
        "C:\\\\x</span></td>")))
        << html.toStdString();
    EXPECT_TRUE(
        html.contains(QStringLiteral("<span class=\"text\">&lt;/ul&gt;&lt;script&gt;</span>")));
    EXPECT_FALSE(html.contains(QStringLiteral("<script")));
    // This is the PWD value put above, and no other value in that file contains these digits.
    EXPECT_FALSE(html.contains(QStringLiteral("1234")));
    EXPECT_TRUE(html.contains(QStringLiteral("Číslo 5: +421900&lt;5&gt;"))) << html.toStdString();
    // The control bytes appear as visible escapes. A backslash of the text itself is doubled, as
    // in the C:\\x expected above, so it can't be taken for the start of such an escape.
    EXPECT_TRUE(html.contains(QStringLiteral("a\\x1b[2J\\x07.cfg"))) << html.toStdString();
    EXPECT_FALSE(html.contains(QChar(u'\x1b')) || html.contains(QChar(u'\x07')));
}

TEST_F(EndToEndReport, TheDocumentIsInTheLanguageOfLangOrOfTheLocale) {
    put("one.cfg",
        "[GENERAL]\r\nType=TRQ61-7N\r\nPWD=1234\r\n[PN]\r\nPN2=0905111222\r\n[IN]\r\n"
        "CAIN4_2=1\r\n");
    const struct {
        // Added after the output path; the first case leaves it empty and so names no language.
        QStringList options;
        const char* language;
        const char* number;
        const char* permission;
    } cases[] = {
        {{}, "sk", "Číslo 2: 0905111222", "Volanie pri zopnutí vstupu 4"},
        {{QStringLiteral("--lang"), QStringLiteral("en")},
         "en",
         "Number 2: 0905111222",
         "Call when input 4 closes"},
        {{QStringLiteral("--lang"), QStringLiteral("cs")},
         "cs",
         "Číslo 2: 0905111222",
         "Volání při sepnutí vstupu 4"},
    };
    for (const auto& c : cases) {
        const ProgramRun run = runTrq61ctl(
            QStringList{QStringLiteral("report"), path("one.cfg"), path("one.html")} + c.options);
        // Every case writes the same one.html, so a failed run must stop here or the previous
        // language's document would be checked.
        ASSERT_EQ(run.exitCode, 0) << run.error.toStdString();
        const QString html = QString::fromUtf8(contentOf("one.html"));
        EXPECT_TRUE(html.contains(QStringLiteral("xml:lang=\"%1\"").arg(QLatin1String(c.language))))
            << c.language;
        // This line is the same in Slovak and Czech; the language attribute and the permission's
        // wording tell those two apart.
        EXPECT_TRUE(html.contains(QString::fromUtf8(c.number))) << c.language;
        EXPECT_TRUE(html.contains(QString::fromUtf8(c.permission))) << html.toStdString();
    }
}

TEST_F(EndToEndReport, APdfNeedsNoDisplay) {
    put("one.cfg", "[GENERAL]\r\nType=TRQ61-7N\r\n[PN]\r\nPN9=112\r\n");
    // Started directly instead of through runProgram, because this run needs an environment of its
    // own.
    QProcess trq61ctl;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    // The platform a desktop session names, which would abort a program that needs a screen.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    trq61ctl.setProcessEnvironment(environment);
    trq61ctl.start(QStringLiteral(TRQ61_BINARY_DIR "/cli/trq61ctl"),
                   {QStringLiteral("report"), path("one.cfg"), path("one.pdf")});
    // False on a timeout and also when the program could not be started.
    ASSERT_TRUE(trq61ctl.waitForFinished(kProcessWaitMs));
    // The exit code means something only after a normal exit, so a crash is told apart first.
    EXPECT_EQ(trq61ctl.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(trq61ctl.exitCode(), 0) << trq61ctl.readAllStandardError().toStdString();
    EXPECT_TRUE(pdfText(path("one.pdf")).contains(QStringLiteral("Číslo 9: 112")));
}

TEST_F(EndToEndReport, ADocumentOfAnotherKindOrABadSourceIsRefused) {
    put("texts.cfg", "[GENERAL]\r\nType=TRQ61-7N\r\n");
    put("other.cfg", "[GENERAL]\r\nType=TRQ62\r\n");
    const struct {
        QStringList arguments;
        int exitCode;
        // A fragment the error output must contain, either a message or the name of the file at
        // fault.
        const char* told;
    } cases[] = {
        {{path("texts.cfg"), path("report.txt")}, 1, ".pdf or .html"},
        {{path("other.cfg"), path("report.pdf")}, 2, "Súbor neobsahuje konfiguráciu TRQ61-7N!"},
        {{path("missing.cfg"), path("report.pdf")}, 2, "missing.cfg"},
        {{path("texts.cfg"), path("no-such-folder/report.pdf")}, 6, "report.pdf"},
    };
    for (const auto& c : cases) {
        const ProgramRun run = runTrq61ctl(QStringList{QStringLiteral("report")} + c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.told;
        EXPECT_TRUE(QString::fromUtf8(run.error).contains(QString::fromUtf8(c.told)))
            << run.error.toStdString();
        // The cases share one folder, so a report.pdf left by a refused run would fail this check
        // in the later cases as well.
        EXPECT_FALSE(QFile::exists(path("report.pdf")));
    }
}

}  // namespace
}  // namespace trq::e2e
