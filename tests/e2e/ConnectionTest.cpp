/*
 * Runs trq61ctl as a child process against a simulator and judges it by exit code, standard
 * output, standard error and the files it leaves. A table of failures pairs simulator options and
 * a password file with the expected exit code and message; the other tests log in successfully and
 * look at the status, the trace or the password's encoding. A simulator must have reported its
 * port before the program can be pointed at it, and stopping it also checks that it ended cleanly.
 * The test that kills a read halfway starts that process itself, because runOnline returns only
 * after the program has ended.
 */
#include <signal.h>

#include <QDate>
#include <QFile>
#include <QRegularExpression>
#include <QThread>

#include "EndToEnd.h"

// Connecting and logging in with trq61ctl: each way of failing ends with its own exit code.
namespace trq::e2e {
namespace {

// One row of the failure table. simFaults are appended to the simulator's options, and
// passwordFile names a file in the test folder that need not exist. message is only a part of the
// expected standard error, so the text around it is free to change.
struct FailureCase {
    const char* name;
    QStringList simFaults;
    QString command;
    const char* passwordFile;
    int exitCode;
    QString message;
};

// googletest appends this to the test's name, so names must be unique in the table and hold no
// spaces or punctuation. The first row runs as
// Faults/EndToEndLogin.EndsWithItsOwnExitAndMessage/Silence.
std::string caseName(const ::testing::TestParamInfo<FailureCase>& info) { return info.param.name; }
// googletest finds this function through the namespace of FailureCase, so the two must stay
// together; without it a failing row is printed as raw bytes.
void PrintTo(const FailureCase& failure, std::ostream* out) { *out << failure.name; }

const QString kNoAnswer = QStringLiteral("TRQ61-7N neodpovedá.");
const QString kTrq61ctl = QStringLiteral(TRQ61_BINARY_DIR "/cli/trq61ctl");

class EndToEndLogin : public EndToEndTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(EndToEndLogin, EndsWithItsOwnExitAndMessage) {
    const FailureCase& failure = GetParam();
    SimulatedDevice device(simOptions("device.img", failure.simFaults));
    ASSERT_FALSE(device.port().isEmpty());
    QStringList command{failure.command};
    // Only a read takes an output file. Naming one lets the last check show that a failed read
    // leaves no file behind.
    if (failure.command == QLatin1String("read")) {
        command << QStringLiteral("-o") << path("read.cfg");
    }
    // Both unfit files are written for every row, but only the rows that name them make the
    // program read them. The check mark is the character that code page 1250 lacks; the letters
    // before it would fit.
    put("unfit-password", QStringLiteral("Kľúč✓\n").toUtf8());
    // 0x98 cannot begin a UTF-8 character, so the file is not valid UTF-8 and has to be taken as
    // code page 1250, which assigns nothing to that byte.
    put("undefined-password", "7395\x98\n");
    const ProgramRun run = runOnline(device, command, failure.passwordFile);
    // A raw escape character would let the model name sent by the device act on the user's
    // terminal. The row with control bytes puts this to the test.
    EXPECT_FALSE(run.error.contains('\x1b')) << run.error.toStdString();
    // The simulator must still end cleanly after a client that gave up early.
    ASSERT_TRUE(device.stop());
    EXPECT_EQ(run.exitCode, failure.exitCode) << run.error.toStdString();
    EXPECT_TRUE(QString::fromUtf8(run.error).contains(failure.message)) << run.error.toStdString();
    // Failures are told on standard error alone, so a script that captures the output gets nothing
    // it could mistake for data.
    EXPECT_EQ(run.out, QByteArray());
    EXPECT_FALSE(QFile::exists(path("read.cfg")));
}

// Rows may share an exit code: 2 covers the three password file faults, where the message
// separates an unreadable file from an unfit password. In the row with control bytes the literal
// is split before "Bad" because B, a and d are hex digits and would otherwise be taken into the
// \x07 escape.
INSTANTIATE_TEST_SUITE_P(
    Faults, EndToEndLogin,
    ::testing::Values(FailureCase{"Silence",
                                  {QStringLiteral("--silent")},
                                  QStringLiteral("read"),
                                  "password",
                                  3,
                                  kNoAnswer},
                      FailureCase{"OtherModel",
                                  {QStringLiteral("--model"), QStringLiteral("TRQ99-1X")},
                                  QStringLiteral("read"),
                                  "password",
                                  7,
                                  QStringLiteral("\"TRQ99-1X\"")},
                      // Bytes from a wrong port cannot steer the
                      // terminal: they are shown escaped.
                      FailureCase{"OtherModelWithControlBytes",
                                  {QStringLiteral("--model"), QStringLiteral("\x1b[2J\x07"
                                                                             "Bad")},
                                  QStringLiteral("read"),
                                  "password",
                                  7,
                                  QStringLiteral("\"\\x1b[2J\\x07Bad\"")},
                      FailureCase{"PasswordRefused",
                                  {QStringLiteral("--refuse-password")},
                                  QStringLiteral("read"),
                                  "password",
                                  4,
                                  QStringLiteral("Nesprávne heslo!")},
                      FailureCase{"PasswordFileMissing",
                                  {},
                                  QStringLiteral("read"),
                                  "absent",
                                  2,
                                  QStringLiteral("Cannot read file")},
                      // The device cannot hold a character outside
                      // code page 1250.
                      FailureCase{"PasswordFileUnfit",
                                  {},
                                  QStringLiteral("read"),
                                  "unfit-password",
                                  2,
                                  QStringLiteral("The password must be")},
                      // Nor a byte that the code page leaves undefined.
                      FailureCase{"PasswordFileWithAnUndefinedByte",
                                  {},
                                  QStringLiteral("read"),
                                  "undefined-password",
                                  2,
                                  QStringLiteral("The password must be")},
                      FailureCase{"StatusUnanswered",
                                  {QStringLiteral("--no-status")},
                                  QStringLiteral("status"),
                                  "password",
                                  3,
                                  kNoAnswer}),
    caseName);

class EndToEndStatus : public EndToEndTest {};

// The simulator expects the same password each time and only the bytes of the file differ, so exit
// code 0 shows that the file was decoded to that password.
TEST_F(EndToEndStatus, APasswordFileIsReadAsUtf8OrElseAsCodePage1250) {
    // "Kľúč-7395", as editors save it.
    const QByteArray utf8 = kPassword.toUtf8();
    // 0xBE is a UTF-8 continuation byte with no lead byte before it, so these bytes cannot pass as
    // UTF-8 and the fallback is really exercised.
    const QByteArray cp1250("K\xBE\xFA\xE8-7395");
    // The second case also shows that a byte-order mark, a carriage return and any further lines
    // are not part of the password.
    const struct {
        const char* what;
        QByteArray file;
    } cases[] = {
        {"UTF-8", utf8 + '\n'},
        {"UTF-8 with a byte-order mark and CR LF", "\xEF\xBB\xBF" + utf8 + "\r\nsecond line\r\n"},
        {"code page 1250", cp1250 + '\n'},
        {"code page 1250 without a line end", cp1250},
    };
    for (const auto& c : cases) {
        SimulatedDevice device(simOptions("device.img"));
        ASSERT_FALSE(device.port().isEmpty());
        // Replaces the file of the previous case, since put truncates what is there.
        put("typed-password", c.file);
        const ProgramRun run = runOnline(device, {QStringLiteral("status")}, "typed-password");
        ASSERT_TRUE(device.stop());
        EXPECT_EQ(run.exitCode, 0) << c.what << ": " << run.error.toStdString();
    }
}

TEST_F(EndToEndStatus, PrintsTheDecodedDiagnostics) {
    SimulatedDevice device(simOptions("device.img"));
    ASSERT_FALSE(device.port().isEmpty());
    // The date is taken on both sides of the run, so a run that crosses midnight still matches one
    // of the two.
    const QDate before = QDate::currentDate();
    const ProgramRun run = runOnline(device, {QStringLiteral("status")});
    const QDate after = QDate::currentDate();
    ASSERT_TRUE(device.stop());
    ASSERT_EQ(run.exitCode, 0) << run.error.toStdString();

    // The simulator's clock is the system's; its inputs and supply change as a demo's do.
    const QString today =
        QStringLiteral("(%1|%2)").arg(before.toString(QStringLiteral("dd.MM.yyyy")),
                                      after.toString(QStringLiteral("dd.MM.yyyy")));
    // One pattern for each line, in the order of printing; a line added to or moved in the status
    // output needs the same change here.
    const QStringList patterns = {
        QStringLiteral("Systémový dátum a čas: %1   [0-2]\\d:[0-5]\\d:[0-5]\\d").arg(today),
        QStringLiteral("Napájanie: (USB|\\d{1,2},\\d V)"),
        QStringLiteral("Signál: \\d{1,2} z 25"),
        QStringLiteral("SIM: (OK|NO SIM|NO LTE SIM|PIN)"),
        QStringLiteral("Vstup 1: (Zopnutý|Rozopnutý)"),
        QStringLiteral("Vstup 2: (Zopnutý|Rozopnutý)"),
        QStringLiteral("Vstup 3: (Zopnutý|Rozopnutý)"),
        QStringLiteral("Vstup 4: (Zopnutý|Rozopnutý)"),
        QStringLiteral("Vstup 5: (Zopnutý|Rozopnutý)"),
        QStringLiteral("Výstup 1: (Zapnutý|Vypnutý)"),
        QStringLiteral("Výstup 2: (Zapnutý|Vypnutý)"),
    };
    // Skipping empty parts drops the piece after the final newline, which would otherwise count as
    // an additional line.
    const QStringList lines = QString::fromUtf8(run.out).split(u'\n', Qt::SkipEmptyParts);
    // This has to be fatal, because the loop below uses the index of a line to reach its pattern.
    ASSERT_EQ(lines.size(), patterns.size()) << run.out.toStdString();
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // Anchoring makes the pattern cover the whole line; unanchored, "Signál: 12 z 250" would
        // pass as well.
        const QRegularExpression pattern(QRegularExpression::anchoredPattern(patterns[i]));
        EXPECT_TRUE(pattern.match(lines[i]).hasMatch()) << lines[i].toStdString();
    }
}

// One simulator serves all four rounds, so whatever a killed read leaves on the line is still
// there for the status that follows.
TEST_F(EndToEndStatus, TheProgramAfterOneKilledInTheMiddleOfAReadFindsTheDevice) {
    // At 9600 baud a read takes about 18 s, and every block is on the wire for 19 ms.
    SimulatedDevice device(
        simOptions("device.img", {QStringLiteral("--baud"), QStringLiteral("9600")}));
    ASSERT_FALSE(device.port().isEmpty());
    for (int round = 1; round <= 4; ++round) {
        SCOPED_TRACE(round);
        QProcess reading;
        reading.setStandardInputFile(QProcess::nullDevice());
        // waitForReadyRead watches only the current read channel, and the progress lines come on
        // standard error.
        reading.setReadChannel(QProcess::StandardError);
        reading.start(kTrq61ctl, {QStringLiteral("read"), QStringLiteral("-o"), path("read.cfg"),
                                  QStringLiteral("--port"), device.port(),
                                  QStringLiteral("--password-file"), path("password")});
        QByteArray error;
        // Output arrives in arbitrary pieces, so it is collected until the first progress line is
        // complete. The wait also fails when the program ends or hangs, and the assertion below
        // then shows what was read.
        while (!error.contains("0 %\n") && reading.waitForReadyRead(kProcessWaitMs)) {
            error += reading.readAllStandardError();
        }
        ASSERT_TRUE(error.contains("0 %\n")) << error.toStdString();
        // Two seconds into a transfer of about 18 s, the kill lands among the blocks, well away
        // from the login and the end.
        QThread::msleep(2000);
        ::kill(static_cast<pid_t>(reading.processId()), SIGTERM);
        ASSERT_TRUE(reading.waitForFinished(kProcessWaitMs));
        // Qt reports a death by signal as CrashExit. A normal exit would mean that nothing was
        // interrupted and the round proved nothing.
        ASSERT_EQ(reading.exitStatus(), QProcess::CrashExit) << "the read ended before the kill";

        // Runs at once after the kill, with no pause in which the device could settle.
        const ProgramRun status = runOnline(device, {QStringLiteral("status")});
        EXPECT_EQ(status.exitCode, 0) << status.error.toStdString();
        EXPECT_TRUE(status.out.contains("Signál: ")) << status.out.toStdString();
    }
    ASSERT_TRUE(device.stop());
}

TEST_F(EndToEndStatus, TheTraceShowsTheLinkButNotThePassword) {
    SimulatedDevice device(simOptions("device.img"));
    ASSERT_FALSE(device.port().isEmpty());
    const ProgramRun run =
        runOnline(device, {QStringLiteral("status"), QStringLiteral("--trace"), path("trace")});
    ASSERT_TRUE(device.stop());
    ASSERT_EQ(run.exitCode, 0) << run.error.toStdString();

    // A missing trace gives an empty array, in which the password would not be found either; the
    // positive checks below keep that from passing.
    const QByteArray trace = contentOf("trace");
    // Gives "05 05 ... 05", sixteen pairs separated by spaces, the form in which the trace prints
    // bytes.
    const QByteArray identification = QByteArray(16, '\x05').toHex(' ');
    const QByteArray acknowledgement = QByteArray(16, '\x06').toHex(' ');
    EXPECT_TRUE(trace.contains("> " + identification + '\n')) << trace.toStdString();
    // The frame with the password appears by its length only. The password itself takes nine bytes
    // in code page 1250.
    EXPECT_TRUE(trace.contains("> (password frame, 10 bytes)\n")) << trace.toStdString();
    EXPECT_TRUE(trace.contains("< " + acknowledgement + '\n')) << trace.toStdString();
    // Acknowledgements go both ways: ">" marks what the program sent and "<" what it received.
    EXPECT_TRUE(trace.contains("> " + acknowledgement + '\n')) << trace.toStdString();
    // "Kľúč-7395" in code page 1250.
    EXPECT_FALSE(trace.contains("4b be fa e8 2d 37 33 39 35")) << trace.toStdString();

    // "-" is standard output, after the status.
    SimulatedDevice again(simOptions("device.img"));
    ASSERT_FALSE(again.port().isEmpty());
    const ProgramRun toOutput = runOnline(
        again, {QStringLiteral("status"), QStringLiteral("--trace"), QStringLiteral("-")});
    ASSERT_TRUE(again.stop());
    EXPECT_EQ(toOutput.exitCode, 0) << toOutput.error.toStdString();
    // The trace and the status must both arrive on the same standard output.
    EXPECT_TRUE(toOutput.out.contains("> " + identification + '\n')) << toOutput.out.toStdString();
    EXPECT_TRUE(toOutput.out.contains("Signál: ")) << toOutput.out.toStdString();
    EXPECT_FALSE(QFile::exists(path("-")));
}

}  // namespace
}  // namespace trq::e2e
