/*
 * Runs the built trq61ctl as a child process and compares its exit code, standard streams and
 * output files with what the settings and transfer libraries produce directly. A test writes its
 * inputs into a temporary folder, calls run() with an argument list, and then reads the results
 * back. Expected bytes mostly come from a SettingsStore filled in the test and passed to
 * configurationBytes() or framesOf(), so the program is held to the same code that the store uses.
 * Message texts, in contrast, are spelt out literally, because scripts and users see them byte for
 * byte. Exit codes form a contract that runs through the tests: 1 for wrong usage, 2 for unusable
 * input, 6 for output that cannot be written, while diff keeps 1 for "different" and uses 9 for
 * wrong usage.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>

#include "config/ConfigFile.h"
#include "settings/SettingsCatalogue.h"
#include "settings/SettingsStore.h"
#include "transfer/EventLog.h"
#include "transfer/MemoryMap.h"
#include "transfer/WriteFrames.h"

// trq61ctl run as a script runs it: arguments in, exit code and stderr out.
namespace trq::config {
namespace {

using settings::SettingId;

// Upper limit for one run. When it passes, run() gives up and returns the default Outcome, so a
// hanging program shows up as exit code -1 instead of blocking the whole suite.
constexpr int kProcessWaitMs = 30000;
// Placed in an output file before a command that must be refused. Finding the same bytes
// afterwards shows that the file was neither truncated nor replaced.
const QByteArray kSentinel = "former content of the output\r\n";

// The default exit code -1 stays in place when the process did not start, did not finish in time
// or crashed. No expectation here uses -1, so such a run cannot pass for a normal exit.
struct Outcome {
    int exitCode = -1;
    QByteArray out;
    QByteArray error;
};

// The name has to exist in the catalogue: the result of find() is unwrapped with no fallback, so a
// mistyped name breaks the test instead of quietly setting something else.
SettingId idOf(const char* name) {
    return settings::catalogue::find(QString::fromLatin1(name)).value();
}

// A file that is missing or cannot be opened gives the marker "<unreadable>", while an empty file
// gives an empty array. Tests can therefore tell "nothing was created" from "an empty file was
// created".
QByteArray contentOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// Joins the frames in the order buildWriteFrames() returns them, with nothing between them. This
// is the layout that the output of encode is compared with.
QByteArray framesOf(settings::Settings& settings) {
    QByteArray bytes;
    // frame.bytes is the whole frame, with its address in front of the data; the data alone is
    // frame.data(), which the decode test uses to build a memory image.
    for (const transfer::BlockFrame& frame : transfer::buildWriteFrames(settings)) {
        bytes.append(reinterpret_cast<const char*>(frame.bytes.data()), frame.bytes.size());
    }
    return bytes;
}

// GoogleTest builds a new fixture for each test, so every test starts with an empty folder of its
// own and may reuse names such as in.cfg or out without meeting another test's files.
class Trq61ctl : public ::testing::Test {
  protected:
    // A fatal failure in SetUp makes GoogleTest skip the test body, so no test goes on to build
    // paths from a folder that was not created.
    void SetUp() override { ASSERT_TRUE(folder_.isValid()); }

    QString path(const char* name) const { return folder_.filePath(QLatin1String(name)); }

    // Replaces former content, since opening with WriteOnly truncates the file. The QFile closes
    // at the end of the method, so the bytes are on file before a following run() starts the
    // program. The ASSERT leaves this method only; the calling test continues with the failure
    // recorded.
    void put(const char* name, const QByteArray& content) const {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    // Names starting with "@" are files of the test folder; `input` and `output`, when given,
    // are the files on standard input and output; `locale` the value of LC_ALL.
    Outcome run(const QStringList& arguments, const QString& input = {},
                const QString& locale = QStringLiteral("C"), const QString& output = {}) const {
        QStringList resolved;
        for (const QString& argument : arguments) {
            // "@in.cfg" becomes the folder's path plus "in.cfg". Only a leading "@" counts, so a
            // value joined to its option, as in "--log=@x", would be passed on unchanged.
            resolved << (argument.startsWith(u'@') ? folder_.filePath(argument.mid(1)) : argument);
        }
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // LC_ALL outranks LANG and the single LC_ variables, so the locale of the machine running
        // the tests does not decide the language of the messages. The rest of the environment is
        // inherited.
        environment.insert(QStringLiteral("LC_ALL"), locale);
        process.setProcessEnvironment(environment);
        if (!input.isEmpty()) process.setStandardInputFile(input);
        // Once standard output goes to a file, QProcess has nothing to collect, and Outcome::out
        // stays empty. Only the exit code and standard error can be checked then.
        if (!output.isEmpty()) process.setStandardOutputFile(output);
        // The macro must expand to a string literal, since it is joined with the rest of the path
        // at compile time.
        process.start(QStringLiteral(TRQ61_BINARY_DIR "/cli/trq61ctl"), resolved);
        Outcome result;
        // Covers a program that could not be started as well as one that is too slow. The QProcess
        // destructor kills a child that is still running, so none outlives the test.
        if (!process.waitForFinished(kProcessWaitMs)) return result;
        // exitCode() means nothing after a crash, so a process that did not end normally is mapped
        // to -1.
        result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        result.out = process.readAllStandardOutput();
        result.error = process.readAllStandardError();
        return result;
    }

    QTemporaryDir folder_;
};

// Feeds one deliberately untidy file through normalize. It shows that text before the first
// section is skipped, that section and key names match in any case, that blanks around "pn2 = 0905
// " are dropped, and that settings absent from the file take their AfterNew values.
TEST_F(Trq61ctl, NormalizeWritesTheFileAsTheProgrammerDoes) {
    put("in.cfg",
        "junk before\r\n[general]\r\ntype=TRQ61-7N\r\nPWD=1111\r\n[PN]\r\n"
        "pn2 = 0905 \r\n[SSMS]\r\nHA=99\r\n[SMS]\r\nSMS_IN1_1=\xE1no=1\r\n");
    const Outcome result = run({"normalize", "@in.cfg", "@out.cfg"});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.error, QByteArray());

    // The expected store starts from the same initial values as the program and then gets just the
    // four settings the file names.
    settings::SettingsStore expected;
    settings::applyInitial(expected, settings::catalogue::Phase::AfterNew);
    expected.setText(idOf("EditPassword"), "1111");
    expected.setText(idOf("PN2"), "0905");
    // HA=99 lies beyond the range of hours and is brought down to the upper limit, 23, rather than
    // being dropped.
    expected.setNumber(idOf("CSpinEditAutoHour"), 23);
    // The byte E1 is "á" in code page 1250. The line is split at its first "=", so the second one
    // remains part of the text.
    expected.setText(idOf("SMS_IN1_1"), QStringLiteral("áno=1"));
    EXPECT_EQ(contentOf(path("out.cfg")), configurationBytes(expected));
    // The file holds the access password, so nobody but its owner may read or write it. Qt reports
    // the current user's access again in the User flags, which are masked out; what is left must
    // be exactly owner read and write, with no group or other bits.
    EXPECT_EQ(QFile::permissions(path("out.cfg")) & ~(QFile::ReadUser | QFile::WriteUser),
              QFile::ReadOwner | QFile::WriteOwner);
}

// A NUL byte would cut the value where the device stores it: the text is not taken, and both
// commands say which key they dropped.
TEST_F(Trq61ctl, TextWithANulByteIsDroppedAndNamed) {
    // "@" stands in for the NUL byte, because a real one inside the literal would end the string
    // when the QByteArray is built from it. Both values contain one, so "73@957395" and "V@YP" are
    // each rejected as a whole, not shortened.
    QByteArray file = "[GENERAL]\r\nType=TRQ61-7N\r\nPWD=73@957395\r\n[SMS]\r\nSMS_O1_2=V@YP\r\n";
    file.replace('@', '\0');
    put("in.cfg", file);
    // Nothing is set after the initial values: a dropped text must leave its setting as if the key
    // were not in the file.
    settings::SettingsStore expected;
    settings::applyInitial(expected, settings::catalogue::Phase::AfterNew);

    const QString warning = QStringLiteral("Warning: %1: %2 holds a NUL byte");
    for (const char* command : {"normalize", "encode"}) {
        const Outcome result = run({command, "@in.cfg", "@out"});
        EXPECT_EQ(result.exitCode, 0) << command;
        const QString said = QString::fromUtf8(result.error);
        // Two line breaks mean exactly two warnings, one per key, and no other message. The order
        // of the two is left open.
        EXPECT_EQ(said.count(u'\n'), 2) << command << ": " << result.error.toStdString();
        for (const char* key : {"SMS_O1_2", "PWD"}) {
            EXPECT_TRUE(said.contains(warning.arg(path("in.cfg"), QLatin1String(key))))
                << command << ": " << result.error.toStdString();
        }
        // The same input goes through both commands, and each output is compared in its own
        // format: frames for encode, a configuration file for normalize.
        EXPECT_EQ(contentOf(path("out")), std::string_view(command) == "encode"
                                              ? framesOf(expected)
                                              : configurationBytes(expected))
            << command;
    }
}

// Editors save UTF-8: with a byte-order mark the file is read as the Windows program reads it;
// without one it is read as UTF-8 too, and said, since the Windows program reads it otherwise.
// A marked file that code page 1250 cannot hold is refused with its reason.
TEST_F(Trq61ctl, UnicodeFilesAreReadAsTheyWereSaved) {
    // U+010D is "č", which is the byte E8 in code page 1250 but two bytes in UTF-8. The three
    // accepted cases below hold the same password in different encodings and must all give the
    // same output.
    const QString text = QStringLiteral("[GENERAL]\r\nType=TRQ61-7N\r\nPWD=\u010Daj1\r\n");
    settings::SettingsStore expected;
    settings::applyInitial(expected, settings::catalogue::Phase::AfterNew);
    expected.setText(idOf("EditPassword"), QStringLiteral("\u010Daj1"));
    const QByteArray bom = "\xEF\xBB\xBF";
    // In the first case the literal is split after \xE8, because a hex escape takes in all hex
    // digits that follow and would swallow the "a" of "aj1".
    const struct {
        const char* what;
        QByteArray file;
        int exitCode;
        QString said;  // %1: the file's path
    } cases[] = {
        {"code page 1250",
         "[GENERAL]\r\nType=TRQ61-7N\r\nPWD=\xE8"
         "aj1\r\n",
         0,
         {}},
        {"UTF-8 after its mark", bom + text.toUtf8(), 0, {}},
        {"UTF-8 without a mark", text.toUtf8(), 0,
         QStringLiteral("%1 was read as UTF-8, as it was saved. It has no byte-order mark, so "
                        "the Windows program reads it as code page 1250 and takes other "
                        "characters from it. Save it with a byte-order mark, or in code page "
                        "1250, for both programs to read it alike.\n")},
        {"a character that code page 1250 lacks",
         bom + QString(text).replace(u'\u010D', u'\u00F1').toUtf8(), 2,
         QStringLiteral("Cannot read file %1: it holds \"\u00F1\" (U+00F1), a character that "
                        "code page 1250 lacks and no setting can hold.\n")},
        {"no UTF-8 after its mark", bom + "[GENERAL]\r\nType=TRQ61-7N\r\nPWD=\xE8\r\n", 2,
         QStringLiteral("Cannot read file %1: it begins with the byte-order mark of UTF-8 but is "
                        "no UTF-8 text.\n")},
    };
    for (const auto& c : cases) {
        put("in.cfg", c.file);
        // Removes the output of the case before. Without this, a refused file would leave the
        // earlier result in place and the check for "<unreadable>" would fail.
        QFile::remove(path("out.cfg"));
        const Outcome result = run({"normalize", "@in.cfg", "@out.cfg"});
        EXPECT_EQ(result.exitCode, c.exitCode) << c.what;
        // An empty text means that nothing may be said on standard error. It is not passed through
        // arg(), which warns when the string has no place marker to fill.
        EXPECT_EQ(QString::fromUtf8(result.error),
                  c.said.isEmpty() ? QString() : c.said.arg(path("in.cfg")))
            << c.what;
        EXPECT_EQ(contentOf(path("out.cfg")),
                  c.exitCode == 0 ? configurationBytes(expected) : QByteArray("<unreadable>"))
            << c.what;
    }
}

// Checks the round trip from a store to a configuration file and on to frames: what encode reads
// back from the file must give the same bytes as the store it was written from.
TEST_F(Trq61ctl, EncodeWritesTheFramesOfAWrite) {
    settings::SettingsStore settings;
    settings.setText(idOf("PN1"), "+421905123456");
    settings.setNumber(idOf("Time_O_2"), 300);
    put("in.cfg", configurationBytes(settings));

    const Outcome result = run({"encode", "@in.cfg", "@out.frames"});
    EXPECT_EQ(result.exitCode, 0) << result.error.toStdString();
    const QByteArray frames = contentOf(path("out.frames"));
    // The size is checked apart from the content, so that a truncated or overlong output is
    // recognised by its length before the byte comparison fails.
    EXPECT_EQ(frames.size(), transfer::kWriteFrameCount * transfer::kFrameSize);
    EXPECT_EQ(frames, framesOf(settings));
}

// Builds by hand the memory that a device would hold after a write, then expects decode to recover
// the settings that were written. Text, flag and number settings are all represented.
TEST_F(Trq61ctl, DecodeTakesAnImageAsAReadDoes) {
    settings::SettingsStore written;
    settings::applyInitial(written, settings::catalogue::Phase::AfterNew);
    written.setText(idOf("PN3"), "0905123456");
    written.setFlag(idOf("SAIN2_3"), true);
    written.setText(idOf("SMS_O1_2"), "VYP");
    written.setNumber(idOf("Time_IN_5"), 1234);
    written.setNumber(idOf("CSpinEditAutoDay"), 15);

    // The memory after that write, with one event in the log.
    QByteArray image(transfer::kImageSize, '\0');
    for (const transfer::BlockFrame& frame : transfer::buildWriteFrames(written)) {
        // A block is read back at another address than the one in its write frame, so the address
        // has to be converted. Replacing kBlockSize bytes by as many keeps the image at its exact
        // size, which decode insists on.
        image.replace(transfer::readAddressOfWrittenBlock(frame.address()), transfer::kBlockSize,
                      reinterpret_cast<const char*>(frame.data().data()), transfer::kBlockSize);
    }
    // The first six bytes are year, month, day, hour, minute and second with a decimal digit in
    // each half: 24 03 15 10 20 30 reads as 15.03.2024 10:20:30.
    const std::array<quint8, transfer::kBlockSize> event{0x24, 0x03, 0x15, 0x10, 0x20, 0x30, 0, 0,
                                                         0,    0,    0,    0,    0,    0,    0, 1};
    const auto eventLine = transfer::eventLine(event);
    // The line is dereferenced below, so the test has to stop here if these bytes were not taken
    // as an event.
    ASSERT_TRUE(eventLine.has_value());
    // The event goes into the second block of the event area and the first stays zero. As the log
    // is expected to hold one line, this also checks that a zero block adds none.
    image.replace(transfer::kEventsAddress + transfer::kBlockSize, transfer::kBlockSize,
                  reinterpret_cast<const char*>(event.data()), transfer::kBlockSize);
    put("memory.img", image);

    const Outcome result = run({"decode", "@memory.img", "@out.cfg", "--log", "@out.log"});
    EXPECT_EQ(result.exitCode, 0) << result.error.toStdString();
    EXPECT_EQ(contentOf(path("out.cfg")), configurationBytes(written));
    EXPECT_EQ(contentOf(path("out.log")), transfer::eventLogFileBytes({*eventLine}));

    // --log is optional. Without it the configuration must come out the same and no log may
    // appear, which the file list below confirms.
    EXPECT_EQ(run({"decode", "@memory.img", "@plain.cfg"}).exitCode, 0);
    EXPECT_EQ(contentOf(path("plain.cfg")), configurationBytes(written));
    EXPECT_EQ(QDir(folder_.path()).entryList(QDir::Files),
              QStringList({"memory.img", "out.cfg", "out.log", "plain.cfg"}));
}

// The language reaches two outputs: the report words inside the encoded frames and the event texts
// in the decoded log. All else in the frames and the whole decoded configuration must be the same
// in every language.
TEST_F(Trq61ctl, LangAndTheLocalePickTheReportWordsAndTheEventTexts) {
    settings::SettingsStore settings;
    put("in.cfg", configurationBytes(settings));
    const QByteArray slovakFrames = framesOf(settings);
    // The second word, "Napatie", is the frame of block 3616.
    const qsizetype word = slovakFrames.indexOf(QByteArray("\x0e\x20Napatie", 9));
    // indexOf() gives -1 when the word is not found, and the offset is used for every case below.
    // The search includes the address 0x0E20, which is 3616, so it finds the start of the frame
    // and not just the text.
    ASSERT_GT(word, 0);
    QByteArray image(transfer::kImageSize, '\0');
    // Sixteen bytes, one block: six of date and time, nine zeros and 0x54, shown below as the
    // event of a PC being connected. The literal adds a NUL of its own, so the length is passed
    // explicitly.
    const char event[] = "\x24\x03\x15\x10\x20\x30\0\0\0\0\0\0\0\0\0\x54";
    image.replace(transfer::kEventsAddress + transfer::kBlockSize, transfer::kBlockSize, event,
                  transfer::kBlockSize);
    put("memory.img", image);
    // The table gives the order of precedence. --lang wins over the locale; a Czech or English
    // locale selects its language; C, POSIX and a language without texts, such as German, fall
    // back to Slovak. Czech event lines are written as code page 1250 bytes, where F8 is "ř" and
    // ED is "í".
    const struct {
        QStringList options;
        const char* locale;
        const char* secondWord;
        const char* eventLine;
    } cases[] = {
        {{}, "C", "Napatie", "15.03.2024  10:20:30 - Pripojenie PC"},
        {{}, "C.UTF-8", "Napatie", "15.03.2024  10:20:30 - Pripojenie PC"},
        {{}, "POSIX", "Napatie", "15.03.2024  10:20:30 - Pripojenie PC"},
        {{}, "de_DE.UTF-8", "Napatie", "15.03.2024  10:20:30 - Pripojenie PC"},
        {{}, "cs_CZ.UTF-8", "Napeti", "15.03.2024  10:20:30 - P\xf8ipojen\xed PC"},
        {{}, "en_GB.UTF-8", "Voltage", "15.03.2024  10:20:30 - PC connected"},
        {{"--lang", "en"}, "cs_CZ.UTF-8", "Voltage", "15.03.2024  10:20:30 - PC connected"},
        {{"--lang", "cs"}, "C", "Napeti", "15.03.2024  10:20:30 - P\xf8ipojen\xed PC"},
        {{"--lang", "sk"}, "en_US.UTF-8", "Napatie", "15.03.2024  10:20:30 - Pripojenie PC"},
    };
    QByteArray decodedConfiguration;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale + (u' ' + c.options.join(u' ')).toStdString());
        const Outcome encoded =
            run(QStringList{"encode", "@in.cfg", "@out.frames"} + c.options, {}, c.locale);
        ASSERT_EQ(encoded.exitCode, 0) << encoded.error.toStdString();
        const QByteArray frames = contentOf(path("out.frames"));
        // The offsets found in the Slovak frames are reused here, and the loop below indexes by
        // frame, so both outputs must have the same length first.
        ASSERT_EQ(frames.size(), slovakFrames.size());
        // Skips the two address bytes and compares the whole 16-byte field. The word is padded
        // with NUL bytes: "Napeti" is followed by ten of them, so no rest of a longer word can
        // remain.
        EXPECT_EQ(frames.mid(word + 2, 16), QByteArray(c.secondWord).leftJustified(16, '\0'));
        // Only the report words differ.
        for (qsizetype at = 0; at < frames.size(); at += transfer::kBlockSize + 2) {
            // The address is sent high byte first: 0x0E and 0x20 give 14 * 256 + 32 = 3616. The
            // casts keep bytes above 0x7F from turning negative where char is signed.
            const quint16 address =
                static_cast<quint8>(frames[at]) << 8 | static_cast<quint8>(frames[at + 1]);
            // Blocks from kReportWordsAddress up to, but not including, 4032 hold the translated
            // words and may differ. All other frames are compared whole, address included.
            if (address >= transfer::kReportWordsAddress && address < 4032) continue;
            EXPECT_EQ(frames.mid(at, 18), slovakFrames.mid(at, 18)) << address;
        }
        const Outcome decoded =
            run(QStringList{"decode", "@memory.img", "@out.cfg", "--log", "@out.log"} + c.options,
                {}, c.locale);
        ASSERT_EQ(decoded.exitCode, 0) << decoded.error.toStdString();
        EXPECT_EQ(contentOf(path("out.log")), QByteArray(c.eventLine) + "\r\n");
        // The first case supplies the reference, and the later ones are compared with it, so the
        // decoded settings cannot depend on the language.
        if (decodedConfiguration.isEmpty()) decodedConfiguration = contentOf(path("out.cfg"));
        EXPECT_EQ(contentOf(path("out.cfg")), decodedConfiguration);
    }
    put("other.cfg", "[GENERAL]\r\nType=other\r\n");
    for (const auto& [lang, message] : {std::pair{"sk", "Súbor neobsahuje konfiguráciu TRQ61-7N!"},
                                        {"cs", "Soubor neobsahuje konfiguraci TRQ61-7N!"},
                                        {"en", "The file holds no TRQ61-7N configuration!"}}) {
        // The locale is C throughout, so the language of the refusal comes from --lang alone.
        const Outcome refused = run({"normalize", "@other.cfg", "@out.cfg", "--lang", lang});
        EXPECT_EQ(refused.exitCode, 2);
        EXPECT_TRUE(QString::fromUtf8(refused.error).contains(QString::fromUtf8(message)))
            << refused.error.toStdString();
    }
    // A language that does not exist counts as wrong usage, exit code 1, and is refused before the
    // output file is created.
    const Outcome wrong = run({"encode", "@in.cfg", "@wrong.frames", "--lang", "de"});
    EXPECT_EQ(wrong.exitCode, 1);
    EXPECT_TRUE(wrong.error.contains("--lang takes sk, cs or en, not \"de\"."))
        << wrong.error.toStdString();
    EXPECT_FALSE(QFile::exists(path("wrong.frames")));
}

// Every refusal must leave the outputs alone, whether or not they existed before, print nothing on
// standard output and give a reason on standard error.
TEST_F(Trq61ctl, BadInputChangesNoOutput) {
    put("other.txt", "[GENERAL]\r\nType=TRQ61-8N\r\n");
    // Differs from the accepted type in letter case only. Names of sections and keys match in any
    // case, but the value of Type has to match exactly.
    put("lower.cfg", "[GENERAL]\r\nType=trq61-7n\r\n");
    put("empty.cfg", "");
    // One byte too few and, below, one too many: an image is accepted at its exact size only.
    put("short.img", QByteArray(transfer::kImageSize - 1, '\0'));
    put("long.img", QByteArray(transfer::kImageSize + 1, '\0'));
    QDir(folder_.path()).mkdir(QStringLiteral("folder"));
    const QByteArray notConfiguration = "Súbor neobsahuje konfiguráciu TRQ61-7N!\n";
    // Exit code 2 belongs to input that cannot be read or is not of the right kind, 1 to a wrong
    // command line. An empty errorStart leaves the wording open, though some message is still
    // required.
    const struct {
        QStringList arguments;
        int exitCode;
        QByteArray errorStart;  // of stderr; the whole of it when it ends with a line break
    } cases[] = {
        {{"normalize", "@missing.cfg", "@out"}, 2, "Cannot read file "},
        {{"normalize", "@folder", "@out"}, 2, "Cannot read file "},
        {{"normalize", "@other.txt", "@out"}, 2, notConfiguration},
        {{"normalize", "@lower.cfg", "@out"}, 2, notConfiguration},
        {{"normalize", "@empty.cfg", "@out"}, 2, notConfiguration},
        {{"normalize", "@short.img", "@out"}, 2, notConfiguration},
        {{"encode", "@missing.cfg", "@out"}, 2, "Cannot read file "},
        {{"encode", "@other.txt", "@out"}, 2, notConfiguration},
        {{"decode", "@missing.img", "@out", "--log", "@log"}, 2, "Cannot read file "},
        {{"decode", "@short.img", "@out", "--log", "@log"}, 2, ""},
        {{"decode", "@long.img", "@out", "--log", "@log"}, 2, ""},
        {{"decode", "@empty.cfg", "@out", "--log", "@log"}, 2, ""},
        {{}, 1, "No command given."},
        {{"frobnicate", "@other.txt", "@out"}, 1, "Unknown command \"frobnicate\"."},
        {{"normalize", "@other.txt"}, 1, "normalize takes 2 arguments (IN.cfg OUT.cfg), not 1."},
        {{"normalize", "@other.txt", "@out", "@log"},
         1,
         "normalize takes 2 arguments (IN.cfg OUT.cfg), not 3."},
        {{"write"}, 1, "write takes 1 argument (IN.cfg), not 0."},
        {{"ports", "@other.txt"}, 1, "ports takes no arguments, not 1."},
        {{"normalize", "--log", "@log", "@other.txt", "@out"}, 1, "Unknown option 'log'."},
        {{"decode", "@long.img", "@out", "--log"}, 1, "Missing value after '--log'."},
        {{"--frobnicate"}, 1, "Unknown option 'frobnicate'; options follow the command."},
        {{"--wait", "5", "status"}, 1, "Unknown option 'wait'; options follow the command."},
        // Refused before any port is looked for.
        {{"status", "--wait", "abc"},
         1,
         "--wait takes whole seconds from 0 to 86400, not \"abc\".\n"},
        {{"status", "--wait", "-5"},
         1,
         "--wait takes whole seconds from 0 to 86400, not \"-5\".\n"},
        {{"read", "-o", "@out", "--wait", "3000000"},
         1,
         "--wait takes whole seconds from 0 to 86400, not \"3000000\".\n"},
        {{"write", "@other.txt", "--wait", "1.5"},
         1,
         "--wait takes whole seconds from 0 to 86400, not \"1.5\".\n"},
        {{"write", "-", "--password-file", "-"},
         1,
         "Standard input cannot be both the configuration and the password file.\n"},
    };
    // The first pass checks that no output is created, the second that an existing one keeps its
    // content. Both need the files put back into their starting state before each case.
    for (const bool outputsExist : {false, true}) {
        for (const auto& c : cases) {
            const std::string what = c.arguments.join(u' ').toStdString();
            for (const char* output : {"out", "log"}) {
                if (outputsExist) {
                    put(output, kSentinel);
                } else {
                    QFile::remove(path(output));
                }
            }
            const Outcome result = run(c.arguments);
            EXPECT_EQ(result.exitCode, c.exitCode) << what;
            EXPECT_TRUE(result.error.startsWith(c.errorStart))
                << what << ": " << result.error.toStdString();
            // A text with its line break is complete, so nothing may follow it. Texts without one
            // are beginnings, after which a path or a usage hint can come.
            if (c.errorStart.endsWith('\n')) {
                EXPECT_EQ(result.error, c.errorStart) << what;
            }
            EXPECT_FALSE(result.error.isEmpty()) << what;
            EXPECT_EQ(result.out, QByteArray()) << what;
            for (const char* output : {"out", "log"}) {
                if (outputsExist) {
                    EXPECT_EQ(contentOf(path(output)), kSentinel) << what << ' ' << output;
                } else {
                    EXPECT_FALSE(QFile::exists(path(output))) << what << ' ' << output;
                }
            }
        }
    }
    // Five input files plus "out" and "log" from the second pass make seven; the folder is not
    // counted. An eighth would be a leftover, for example a temporary file.
    EXPECT_EQ(QDir(folder_.path()).entryList(QDir::Files).size(), 7);  // inputs and outputs only
}

TEST_F(Trq61ctl, OutputThatCannotBeWrittenExitsWithSix) {
    settings::SettingsStore settings;
    put("in.cfg", configurationBytes(settings));
    put("memory.img", QByteArray(transfer::kImageSize, '\0'));
    // The parent folder does not exist, so creating the file fails for any user, even one whom
    // permissions would not stop. The path is already absolute and needs no "@".
    const QString unwritable = path("missing/out");
    // The last case has a configuration path that can be written and a log path that cannot:
    // failing on the second output alone is enough for exit code 6.
    for (const QStringList& arguments :
         {QStringList{"normalize", "@in.cfg", unwritable},
          QStringList{"encode", "@in.cfg", unwritable},
          QStringList{"decode", "@memory.img", unwritable},
          QStringList{"decode", "@memory.img", "@out.cfg", "--log", unwritable}}) {
        const Outcome result = run(arguments);
        EXPECT_EQ(result.exitCode, 6) << arguments.join(u' ').toStdString();
        // The reason is the system's own error text, and the name is the path exactly as it was
        // given.
        EXPECT_EQ(result.error,
                  "Cannot create file " + unwritable.toUtf8() + ": No such file or directory\n");
    }
}

// Input is limited by size whatever its source: a regular file with a known length, or a device, a
// FIFO and standard input, whose end cannot be known in advance. The program must stop by itself,
// or run() would hit its time limit.
TEST_F(Trq61ctl, HugeAndEndlessInputsAreRefusedUnread) {
    {
        settings::SettingsStore settings;
        QFile huge(path("huge.cfg"));
        ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
        // The file begins with a valid configuration, so its size is the only thing that can get
        // it refused.
        huge.write(configurationBytes(settings));
        // Extends the file to 1 GB without writing the data. File systems with sparse files store
        // almost nothing for it.
        ASSERT_TRUE(huge.resize(1024LL * 1024 * 1024));
    }
    ASSERT_EQ(::mkfifo(QFile::encodeName(path("endless")).constData(), 0600), 0);
    const QByteArray tooLarge = ": it holds more than 4 MB, far more than any TRQ61-7N file.\n";
    const struct {
        const char* input;  // a file, or "-" with /dev/zero on standard input
        QByteArray shownName;
    } inputs[] = {
        {"@huge.cfg", path("huge.cfg").toUtf8()},
        {"/dev/zero", "/dev/zero"},
        {"@endless", path("endless").toUtf8()},
        {"-", "standard input"},
    };
    for (const char* command : {"normalize", "encode", "decode"}) {
        for (const auto& input : inputs) {
            const std::string what = std::string(command) + ' ' + input.input;
            put("out", kSentinel);
            // A FIFO whose writer never stops: it ends when trq61ctl closes its end.
            QProcess writer;
            if (QByteArray(input.input) == "@endless") {
                // exec replaces the shell with cat, so kill() below reaches the process that
                // writes. The path is passed as $0 and not pasted into the script, so it needs no
                // quoting. Opening the FIFO waits until trq61ctl opens the other end.
                writer.start(QStringLiteral("sh"),
                             {QStringLiteral("-c"), QStringLiteral("exec cat /dev/zero > \"$0\""),
                              path("endless")});
                ASSERT_TRUE(writer.waitForStarted());
            }
            const Outcome result =
                run({command, input.input, "@out"},
                    QByteArray(input.input) == "-" ? QStringLiteral("/dev/zero") : QString());
            // Has no effect in the cases where no writer was started. For the FIFO it ensures that
            // no writer is left over to feed the next command.
            writer.kill();
            writer.waitForFinished();
            EXPECT_EQ(result.exitCode, 2) << what;
            EXPECT_EQ(result.error, "Cannot read file " + input.shownName + tooLarge) << what;
            EXPECT_EQ(contentOf(path("out")), kSentinel) << what;
        }
    }
}

// Outputs that are not regular files have to be written in place. Writing a temporary file and
// renaming it over the target would replace a FIFO with a regular file and could not serve a pipe
// at all.
TEST_F(Trq61ctl, StandardStreamsAndNodesAreWrittenDirectly) {
    settings::SettingsStore settings;
    settings.setText(idOf("PN1"), "+421905123456");
    put("in.cfg", configurationBytes(settings));
    const QByteArray frames = framesOf(settings);

    // "-" is standard input and standard output; so is /dev/stdout, here a pipe.
    const Outcome throughPipes = run({"encode", "-", "-"}, path("in.cfg"));
    EXPECT_EQ(throughPipes.exitCode, 0) << throughPipes.error.toStdString();
    EXPECT_EQ(throughPipes.out, frames);
    const Outcome toDevStdout = run({"encode", "@in.cfg", "/dev/stdout"});
    EXPECT_EQ(toDevStdout.exitCode, 0) << toDevStdout.error.toStdString();
    EXPECT_EQ(toDevStdout.out, frames);

    // A FIFO gets the bytes and stays a FIFO.
    const QByteArray fifo = QFile::encodeName(path("pipe"));
    ASSERT_EQ(::mkfifo(fifo.constData(), 0600), 0);
    // The reading end open first, so that the program's open does not wait for a reader; the
    // pipe holds all of the frames.
    const int readingEnd = ::open(fifo.constData(), O_RDONLY | O_NONBLOCK);
    // With O_NONBLOCK the read-only open returns at once although there is no writer yet. A
    // blocking open would wait here forever, since the writer is started only afterwards.
    ASSERT_GE(readingEnd, 0);
    const Outcome toFifo = run({"encode", "@in.cfg", "@pipe"});
    // One byte more than expected: surplus output would then make the array longer than the frames
    // and fail the comparison, instead of going unnoticed.
    QByteArray received(frames.size() + 1, '\0');
    const ssize_t got = ::read(readingEnd, received.data(), received.size());
    ::close(readingEnd);
    // read() returns -1 on failure, which is turned into an empty array so that the comparison
    // fails in an ordinary way.
    received.resize(std::max<ssize_t>(got, 0));
    EXPECT_EQ(toFifo.exitCode, 0) << toFifo.error.toStdString();
    EXPECT_EQ(received, frames);
    struct stat facts {};
    // lstat() looks at the node itself and does not follow a link, so a FIFO replaced by a link to
    // something else would be noticed too.
    ASSERT_EQ(::lstat(fifo.constData(), &facts), 0);
    EXPECT_TRUE(S_ISFIFO(facts.st_mode));
    EXPECT_FALSE(QFile::exists(path("-")));
}

// /dev/full can be opened, but every write to it fails for lack of space. The message therefore
// says "Cannot write", not "Cannot create" as for a missing folder, while the exit code is 6 in
// both cases.
TEST_F(Trq61ctl, AFullDiskIsNamed) {
    settings::SettingsStore settings;
    put("in.cfg", configurationBytes(settings));
    const Outcome result = run({"normalize", "@in.cfg", "/dev/full"});
    EXPECT_EQ(result.exitCode, 6);
    EXPECT_EQ(result.error, "Cannot write file /dev/full: No space left on device\n");
}

// A script takes trq61ctl's answer from its standard output: one that did not reach it whole
// is a failure, whatever the command would have returned.
TEST_F(Trq61ctl, AnAnswerThatCannotBeWrittenIsAFailure) {
    settings::SettingsStore settings;
    put("a.cfg", configurationBytes(settings));
    settings.setText(idOf("PN2"), QStringLiteral("0905"));
    put("b.cfg", configurationBytes(settings));
    // The commands would otherwise end differently: comparing a file with itself gives 0 and two
    // differing files give 1. With the answer lost, 6 must replace either of them, and help and
    // version texts are no exception.
    const QStringList commands[] = {
        {"diff", "@a.cfg", "@a.cfg"},           {"diff", "@a.cfg", "@b.cfg"},
        {"diff", "@a.cfg", "@b.cfg", "--json"}, {"--version"},
        {"normalize", "@a.cfg", "-"},           {"encode", "--help"},
    };
    for (const QStringList& command : commands) {
        const Outcome result = run(command, {}, QStringLiteral("C"), QStringLiteral("/dev/full"));
        EXPECT_EQ(result.exitCode, 6) << command.join(u' ').toStdString();
        EXPECT_EQ(result.error, "Cannot write to standard output: No space left on device\n")
            << command.join(u' ').toStdString();
    }
}

// Without a locale of its languages trq61ctl writes the texts of before it had languages, byte
// for byte; with one, or with --lang, every message is of that language; what a script parses
// never changes.
TEST_F(Trq61ctl, MessagesFollowTheLanguage) {
    // The store is changed step by step and saved in between. Against base.cfg, changed.cfg
    // differs in PN2 and PN3, one.cfg in PN2 alone because PN3 is emptied again, and five.cfg in
    // PN2 to PN6. The counts 1, 2 and 5 each need another plural form in Slovak.
    settings::SettingsStore settings;
    put("base.cfg", configurationBytes(settings));
    settings.setText(idOf("PN2"), QStringLiteral("0905"));
    settings.setText(idOf("PN3"), QStringLiteral("0906"));
    put("changed.cfg", configurationBytes(settings));
    settings.setText(idOf("PN3"), QString());
    put("one.cfg", configurationBytes(settings));
    for (const char* name : {"PN3", "PN4", "PN5", "PN6"}) {
        settings.setText(idOf(name), QStringLiteral("0907"));
    }
    put("five.cfg", configurationBytes(settings));
    const QByteArray unknownC =
        "Unknown command \"bogus\".\nUsage: trq61ctl <command> [options] [arguments]\n"
        "--help tells more.\n";
    const QByteArray unknownSk =
        "Neznámy príkaz „bogus“.\nPoužitie: trq61ctl <príkaz> [voľby] [argumenty]\n"
        "--help povie viac.\n";
    const QByteArray unknownCs =
        "Neznámý příkaz „bogus“.\nPoužití: trq61ctl <příkaz> [volby] [argumenty]\n"
        "--help řekne víc.\n";
    const QByteArray portC = "/dev/null is not a serial port.\n";
    const QByteArray countC =
        "read takes no arguments, not 1.\nUsage: trq61ctl read [options]\n"
        "--help tells more.\n";
    const QByteArray countSk =
        "read neberie žiadne argumenty, nie 1.\nPoužitie: trq61ctl read "
        "[voľby]\n--help povie viac.\n";
    // Standard error is compared whole, standard output by its end only. An empty outEnd matches
    // any output, so the error cases say nothing about standard output.
    const struct Case {
        QStringList arguments;
        const char* locale;
        QByteArray error;
        QByteArray outEnd;  // how stdout ends
    } cases[] = {
        {{"bogus"}, "C", unknownC, ""},
        {{"bogus"}, "C.UTF-8", unknownC, ""},
        {{"bogus"}, "POSIX", unknownC, ""},
        {{"bogus"}, "en_US.UTF-8", unknownC, ""},
        {{"bogus"}, "sk_SK.UTF-8", unknownSk, ""},
        {{"bogus"}, "cs_CZ.UTF-8", unknownCs, ""},
        {{"read", "x"}, "C", countC, ""},
        {{"read", "x"}, "sk_SK.UTF-8", countSk, ""},
        {{"read", "x", "--lang", "sk"}, "C", countSk, ""},
        {{"read", "x", "--lang=cs"},
         "sk_SK.UTF-8",
         "read nebere žádné argumenty, ne 1.\nPoužití: trq61ctl read [volby]\n--help řekne "
         "víc.\n",
         ""},
        {{"read", "x", "--lang", "en"}, "cs_CZ.UTF-8", countC, ""},
        {{"status", "--port", "/dev/null", "--password-file", "/dev/null"}, "C", portC, ""},
        {{"status", "--port", "/dev/null", "--password-file", "/dev/null"},
         "en_GB.UTF-8",
         portC,
         ""},
        {{"status", "--port", "/dev/null", "--password-file", "/dev/null"},
         "sk_SK.UTF-8",
         "/dev/null nie je sériový port.\n",
         ""},
        {{"status", "--port", "/dev/null", "--password-file", "/dev/null", "--lang", "cs"},
         "C",
         "/dev/null není sériový port.\n",
         ""},
        {{"set", "PNX=1"},
         "C",
         "No setting is named \"PNX\". Did you mean PN1, PN2, PN3, PN4, PN5?\n",
         ""},
        {{"set", "PNX=1"},
         "sk_SK.UTF-8",
         "Žiadne nastavenie sa nevolá „PNX“. Mysleli ste PN1, PN2, PN3, PN4, PN5?\n",
         ""},
        // A count takes the plural form of its language: Slovak and Czech have three.
        {{"diff", "@base.cfg", "@one.cfg"}, "C", "", "\n1 setting differs.\n"},
        {{"diff", "@base.cfg", "@changed.cfg"}, "C", "", "\n2 settings differ.\n"},
        {{"diff", "@base.cfg", "@five.cfg"}, "C", "", "\n5 settings differ.\n"},
        {{"diff", "@base.cfg", "@one.cfg"}, "sk_SK.UTF-8", "", "\nLíši sa 1 nastavenie.\n"},
        {{"diff", "@base.cfg", "@changed.cfg"}, "sk_SK.UTF-8", "", "\nLíšia sa 2 nastavenia.\n"},
        {{"diff", "@base.cfg", "@five.cfg"}, "sk_SK.UTF-8", "", "\nLíši sa 5 nastavení.\n"},
        {{"diff", "@base.cfg", "@one.cfg"}, "cs_CZ.UTF-8", "", "\nLiší se 1 nastavení.\n"},
        {{"diff", "@base.cfg", "@changed.cfg"}, "cs_CZ.UTF-8", "", "\nLiší se 2 nastavení.\n"},
        {{"diff", "@base.cfg", "@five.cfg"}, "cs_CZ.UTF-8", "", "\nLiší se 5 nastavení.\n"},
        {{"diff", "@base.cfg", "@changed.cfg", "--lang", "en"},
         "sk_SK.UTF-8",
         "",
         "2 settings differ.\n"},
    };
    for (const Case& c : cases) {
        // Names the locale and the arguments in a failure report, because the same arguments occur
        // several times with different locales.
        SCOPED_TRACE((c.locale + (u' ' + c.arguments.join(u' '))).toStdString());
        const Outcome result = run(c.arguments, {}, QString::fromLatin1(c.locale));
        EXPECT_EQ(result.error, c.error);
        EXPECT_TRUE(result.out.endsWith(c.outEnd)) << result.out.toStdString();
    }
    // The exit code and the JSON are the same in every language.
    const QStringList diff{"diff", "@base.cfg", "@changed.cfg", "--json"};
    // Run in the C locale as the reference. Exit code 1 here means that the files differ, not that
    // something went wrong.
    const Outcome plain = run(diff);
    EXPECT_EQ(plain.exitCode, 1);
    EXPECT_TRUE(plain.out.startsWith("{\"command\":\"diff\",\"differences\":["))
        << plain.out.toStdString();
    for (const char* locale : {"sk_SK.UTF-8", "cs_CZ.UTF-8", "en_US.UTF-8"}) {
        SCOPED_TRACE(locale);
        const Outcome json = run(diff, {}, QString::fromLatin1(locale));
        EXPECT_EQ(json.exitCode, plain.exitCode);
        EXPECT_EQ(json.out, plain.out);
        EXPECT_EQ(json.error, plain.error);
    }
}

// The user's own arguments, echoed in a message, cannot steer the terminal either.
TEST_F(Trq61ctl, ArgumentsEchoedInMessagesAreSpeltOut) {
    // Control characters must appear as \x and two hex digits: ESC as \x1b, BEL as \x07, a
    // carriage return as \x0d. The bytes C2 9B are the UTF-8 form of U+009B, a single control
    // character that starts a terminal sequence like ESC [ does, and it is shown as \x9b.
    const struct {
        QStringList arguments;
        const char* shown;
    } cases[] = {
        {{"status", "--lang", "\x1b[31m"}, "\"\\x1b[31m\""},
        {{"status", "--serial", "\x1b[2J", "--password-file", "/dev/null"}, "\"\\x1b[2J\""},
        {{"get", "PN\x1b]2;x\x07"}, "\"PN\\x1b]2;x\\x07\""},
        {{"normalize",
          "@\r\xc2\x9b"
          "1m.cfg",
          "@out.cfg"},
         "\\x0d\\x9b1m.cfg"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        const Outcome result = run(c.arguments);
        EXPECT_NE(result.exitCode, 0);
        EXPECT_TRUE(result.error.contains(c.shown)) << result.error.toStdString();
        const QString error = QString::fromUtf8(result.error);
        // Looks at decoded characters, not bytes, so that letters with accents count as printable.
        // The line break is the one control character allowed, since it ends the message.
        EXPECT_FALSE(std::any_of(error.begin(), error.end(), [](QChar character) {
            return character != u'\n' && !character.isPrint();
        })) << result.error.toStdString();
    }
}

// diff compares two files, each of which may be a configuration or a memory image. It prints the
// name and both values of every setting that differs, and its exit code tells a script the result:
// 0 for equal, 1 for different.
TEST_F(Trq61ctl, DiffListsTheSettingsThatDifferByName) {
    settings::SettingsStore settings;
    settings::applyInitial(settings, settings::catalogue::Phase::AfterNew);
    put("base.cfg", configurationBytes(settings));
    settings.setText(idOf("SMS_O1_1"), QStringLiteral("0905 \"x\""));
    settings.setNumber(idOf("CSpinEditAutoHour"), 23);
    put("changed.cfg", configurationBytes(settings));
    put("zero.img", QByteArray(transfer::kImageSize, '\0'));
    // Turns the zero image into a configuration, so that the table can compare an image with its
    // own decoded form and expect no difference.
    ASSERT_EQ(run({"decode", "@zero.img", "@zero.cfg"}).exitCode, 0);
    settings::SettingsStore otherPassword;
    settings::applyInitial(otherPassword, settings::catalogue::Phase::AfterNew);
    // Differs from base.cfg in the password alone. diff has to report the difference without
    // either value: a remark replaces them in the text, and both are null in the JSON.
    otherPassword.setText(idOf("EditPassword"), QStringLiteral("4444"));
    put("password.cfg", configurationBytes(otherPassword));
    // A text that would set a terminal's title, were it printed as it is: diff's lines are
    // read by people, on a terminal or through a pipe, and never spell it raw.
    settings::SettingsStore steering;
    settings::applyInitial(steering, settings::catalogue::Phase::AfterNew);
    steering.setText(idOf("SMS_IN1_1"), QStringLiteral("\x1b]2;PWNED\x07 a\tb"));
    put("steering.cfg", configurationBytes(steering));
    // The old value is taken from the catalogue, so the test keeps working if the initial hour
    // changes. The line is name, first value, second value, two spaces apart, and numbers, unlike
    // texts, have no quotes.
    const QByteArray hour = "CSpinEditAutoHour  " +
                            QByteArray::number(std::get<int>(settings::catalogue::initialValue(
                                idOf("CSpinEditAutoHour"), settings::catalogue::Phase::AfterNew))) +
                            "  23\n";
    // Wrong usage gives 9 here because 1 already means "different"; unreadable input is 2 as
    // elsewhere. The form of `out` picks the check: "..." asks only for a closing count of several
    // settings, a trailing comma marks the beginning of longer JSON, and anything else is the
    // whole output.
    const struct Case {
        QStringList arguments;
        int exitCode;
        QByteArray out;  // the whole of stdout, or with "...", its start
    } cases[] = {
        {{"diff", "@base.cfg", "@base.cfg"}, 0, "No setting differs.\n"},
        {{"diff", "@zero.img", "@zero.cfg"}, 0, "No setting differs.\n"},
        {{"diff", "@base.cfg", "@changed.cfg"},
         1,
         "SMS_O1_1  \"\"  \"0905 \\\"x\\\"\"\n" + hour + "2 settings differ.\n"},
        {{"diff", "@base.cfg", "@changed.cfg", "--json"},
         1,
         "{\"command\":\"diff\",\"differences\":[{\"first\":\"\",\"name\":\"SMS_O1_1\","
         "\"second\":\"0905 \\\"x\\\"\"},"
         "{\"first\":" +
             QByteArray::number(std::get<int>(settings::catalogue::initialValue(
                 idOf("CSpinEditAutoHour"), settings::catalogue::Phase::AfterNew))) +
             ",\"name\":\"CSpinEditAutoHour\",\"second\":23}],\"equal\":false,"},
        {{"diff", "@base.cfg", "@password.cfg"},
         1,
         "EditPassword  (the access password is not shown)\n1 setting differs.\n"},
        {{"diff", "@base.cfg", "@password.cfg", "--json"},
         1,
         "{\"command\":\"diff\",\"differences\":[{\"first\":null,\"name\":\"EditPassword\","
         "\"second\":null}],"},
        {{"diff", "@base.cfg", "@steering.cfg"},
         1,
         "SMS_IN1_1  \"\"  \"\\x1b]2;PWNED\\x07 a\\x09b\"\n1 setting differs.\n"},
        {{"diff", "@base.cfg", "@zero.img"}, 1, "..."},
        {{"diff", "@base.cfg", "@missing.cfg"}, 2, ""},
        {{"diff", "@base.cfg", "@long.img"}, 2, ""},
        {{"diff", "@base.cfg"}, 9, ""},
        {{"diff", "@base.cfg", "@base.cfg", "--frobnicate"}, 9, ""},
        {{"diff", "device", "device"}, 9, ""},
        {{"diff", "-", "-"}, 9, ""},
        {{"diff", "@base.cfg", "device", "--wait", "x"}, 9, ""},
    };
    // The table above holds just names, so the file can be written this late, but it has to exist
    // before the loop runs the case that expects its size to be refused.
    put("long.img", QByteArray(transfer::kImageSize + 1, '\0'));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        const Outcome result = run(c.arguments);
        EXPECT_EQ(result.exitCode, c.exitCode) << result.error.toStdString();
        if (c.out == "...") {
            EXPECT_TRUE(result.out.endsWith(" settings differ.\n")) << result.out.toStdString();
        } else if (c.out.endsWith(',')) {
            EXPECT_TRUE(result.out.startsWith(c.out)) << result.out.toStdString();
        } else {
            // An empty expectation lands here as well, so a failing diff must leave standard
            // output empty.
            EXPECT_EQ(result.out, c.out);
        }
    }
}

// The general help lists commands and the help of one command lists its files; neither may show
// the headings or options that Qt's command line parser would add by itself.
TEST_F(Trq61ctl, HelpListsTheCommands) {
    const Outcome result = run({"--help"});
    EXPECT_EQ(result.exitCode, 0);
    for (const char* command : {"normalize", "encode", "decode"}) {
        EXPECT_TRUE(result.out.contains(command)) << command;
    }
    // Commands under their own heading, not as arguments; none of Qt's options.
    EXPECT_TRUE(result.out.contains("\nCommands:\n  normalize  ")) << result.out.toStdString();
    EXPECT_FALSE(result.out.contains("Arguments:")) << result.out.toStdString();
    EXPECT_FALSE(result.out.contains("help-all")) << result.out.toStdString();
    const Outcome commandHelp = run({"decode", "--help"});
    EXPECT_EQ(commandHelp.exitCode, 0);
    EXPECT_TRUE(commandHelp.out.startsWith("Usage: trq61ctl decode [options] IMAGE OUT.cfg\n"))
        << commandHelp.out.toStdString();
    EXPECT_TRUE(commandHelp.out.contains("--log")) << commandHelp.out.toStdString();
    // The arguments are the command's files, not the command itself.
    const QByteArray arguments = commandHelp.out.mid(commandHelp.out.indexOf("Arguments:"));
    // If the heading were missing, indexOf() would give -1 and mid() the whole text, which begins
    // with "Usage:", so the check fails in that case too. The first entry must be IMAGE, directly
    // below the heading.
    EXPECT_TRUE(arguments.startsWith("Arguments:\n  IMAGE  ")) << commandHelp.out.toStdString();
    EXPECT_FALSE(commandHelp.out.contains("help-all")) << commandHelp.out.toStdString();
}

}  // namespace
}  // namespace trq::config
