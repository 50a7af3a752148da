#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <vector>

#include "EndToEnd.h"
#include "TerminalRun.h"

// Signals and end of input where trq61ctl must not leave a mess: in the middle of a write, and
// at the password prompt on a terminal.
namespace trq::e2e {
namespace {

const QString kConfiguration = QStringLiteral(TRQ61_TEST_DATA "/technician.cfg");
const QString kTrq61ctl = QStringLiteral(TRQ61_BINARY_DIR "/cli/trq61ctl");
constexpr int kCoreDumpsRefused = 126;

struct InterruptCase {
    const char* name;
    std::vector<int> signalsSent;  // one after the other, each once the previous is told
};

std::string caseName(const ::testing::TestParamInfo<InterruptCase>& info) {
    return info.param.name;
}
void PrintTo(const InterruptCase& c, std::ostream* out) { *out << c.name; }

class EndToEndInterruptedWrite : public EndToEndTest,
                                 public ::testing::WithParamInterface<InterruptCase> {
  protected:
    // Reads the program's stderr until it holds `text`; false when the program ended first.
    bool waitForError(QProcess& process, QByteArray& error, const QByteArray& text) {
        while (!error.contains(text)) {
            if (!process.waitForReadyRead(kProcessWaitMs)) return false;
            error += process.readAllStandardError();
        }
        return true;
    }
};

TEST_P(EndToEndInterruptedWrite, FinishesOnTheFirstAndStopsOnTheSecond) {
    const std::vector<int>& signalsSent = GetParam().signalsSent;
    const ProgramRun encode =
        runTrq61ctl({QStringLiteral("encode"), kConfiguration, path("technician.frames")});
    ASSERT_EQ(encode.exitCode, 0) << encode.error.toStdString();
    const QByteArray frames = contentOf("technician.frames");
    put("device.img", patternImage());
    // At the wire's pace a write takes about 2 s: time for the signals to come in the middle.
    SimulatedDevice device(
        simOptions("device.img", {QStringLiteral("--baud"), QStringLiteral("115200")}));
    ASSERT_FALSE(device.port().isEmpty());

    QProcess process;
    process.setStandardInputFile(QProcess::nullDevice());
    process.setReadChannel(QProcess::StandardError);
    process.start(kTrq61ctl, {QStringLiteral("write"), kConfiguration, QStringLiteral("--port"),
                              device.port(), QStringLiteral("--password-file"), path("password")});
    QByteArray error;
    // The progress lines show the write under way.
    ASSERT_TRUE(waitForError(process, error, "10 %\n")) << error.toStdString();
    for (std::size_t n = 0; n < signalsSent.size(); ++n) {
        ::kill(static_cast<pid_t>(process.processId()), signalsSent[n]);
        if (n == 0) {
            ASSERT_TRUE(waitForError(process, error, "Interrupted: the write goes on to its end"))
                << error.toStdString();
        }
    }
    ASSERT_TRUE(process.waitForFinished(kProcessWaitMs));
    error += process.readAllStandardError();
    ASSERT_TRUE(device.stop());

    if (signalsSent.size() == 1) {
        // The write is whole; then the process ends as the signal would have ended it.
        EXPECT_EQ(process.exitStatus(), QProcess::CrashExit) << error.toStdString();
        EXPECT_EQ(process.exitCode(), signalsSent[0]);
        EXPECT_TRUE(error.contains("The write is complete: the TRQ61-7N confirmed all 239 blocks."))
            << error.toStdString();
        EXPECT_TRUE(sameBesideLoginRecords(
            withFramesStored(patternImage(), frames, kWriteFrameCount), contentOf("device.img")));
        return;
    }
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 8) << error.toStdString();
    EXPECT_TRUE(error.contains("Stopped by the second interrupt.")) << error.toStdString();
    const QRegularExpression unfinished(
        QStringLiteral("The write is unfinished: the TRQ61-7N confirmed (\\d+) of the 239 blocks "
                       "and now holds a mix of old and new settings."));
    const QRegularExpressionMatch match = unfinished.match(QString::fromUtf8(error));
    ASSERT_TRUE(match.hasMatch()) << error.toStdString();
    const int confirmed = match.captured(1).toInt();
    EXPECT_LT(confirmed, kWriteFrameCount);
    // The block in flight when the write stopped may have been stored without its echo read.
    const QByteArray image = contentOf("device.img");
    EXPECT_TRUE(
        sameBesideLoginRecords(withFramesStored(patternImage(), frames, confirmed), image) ||
        sameBesideLoginRecords(withFramesStored(patternImage(), frames, confirmed + 1), image))
        << confirmed;
}

INSTANTIATE_TEST_SUITE_P(Signals, EndToEndInterruptedWrite,
                         ::testing::Values(InterruptCase{"CtrlCOnce", {SIGINT}},
                                           InterruptCase{"SigtermOnce", {SIGTERM}},
                                           InterruptCase{"SighupOnce", {SIGHUP}},
                                           InterruptCase{"CtrlCTwice", {SIGINT, SIGINT}},
                                           InterruptCase{"SigtermThenCtrlC", {SIGTERM, SIGINT}}),
                         caseName);

class EndToEndPrompt : public EndToEndTest {};

TEST_F(EndToEndPrompt, EveryWayOutRestoresTheTerminalAndEndOfInputSendsNothing) {
    const struct {
        const char* what;
        QByteArray keys;  // typed at the prompt
        int signal;       // else sent to the program
        int endSignal;    // the signal that ends the program, or 0 for an exit
    } cases[] = {
        {"Ctrl-C", "\x03", 0, SIGINT},
        {"SIGTERM", "", SIGTERM, SIGTERM},
        {"SIGHUP", "", SIGHUP, SIGHUP},
        {"Ctrl-D", "\x04", 0, 0},
        {"Ctrl-D after some characters", "73\x04\x04", 0, 0},
    };
    for (const auto& c : cases) {
        SimulatedDevice device(simOptions("device.img"));
        ASSERT_FALSE(device.port().isEmpty());
        QFile::remove(path("trace"));
        TerminalRun run({QStringLiteral("status"), QStringLiteral("--port"), device.port(),
                         QStringLiteral("--trace"), path("trace")});
        ASSERT_TRUE(run.started());
        ASSERT_TRUE(run.waitFor("Zadajte heslo: ")) << c.what << ": " << run.screen().toStdString();
        ASSERT_TRUE(run.echoIsOn() == false) << c.what;
        if (c.signal != 0) ::kill(run.pid(), c.signal);
        run.type(c.keys);
        const int status = run.waitForEnd();
        ASSERT_TRUE(device.stop());
        EXPECT_TRUE(run.echoIsOn()) << c.what;
        if (c.endSignal != 0) {
            EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == c.endSignal)
                << c.what << ": status " << status;
        } else {
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1)
                << c.what << ": status " << status;
            EXPECT_TRUE(
                run.screen().contains("No password given: nothing was sent to the "
                                      "TRQ61-7N."))
                << c.what << ": " << run.screen().toStdString();
        }
        EXPECT_FALSE(run.screen().contains("Nespr")) << c.what;
        EXPECT_FALSE(contentOf("trace").contains("password frame")) << c.what;
    }
}

// Both programs hold the access password: a core dump of either would carry it.
class EndToEndCoreDump : public EndToEndTest {
  protected:
    // Starts `program` with core dumps allowed and the test folder as its working folder, where
    // a core file would land; its standard output and error go to the file `out`.
    pid_t start(const QString& program, const QStringList& arguments, const char* out,
                const std::vector<std::pair<QByteArray, QByteArray>>& environment = {}) {
        std::vector<QByteArray> encoded{QFile::encodeName(program)};
        for (const QString& argument : arguments) encoded.push_back(QFile::encodeName(argument));
        std::vector<char*> argv;
        for (QByteArray& argument : encoded) argv.push_back(argument.data());
        argv.push_back(nullptr);
        const QByteArray outPath = QFile::encodeName(path(out));
        const QByteArray folder = QFile::encodeName(folder_.path());
        const pid_t pid = ::fork();
        if (pid == 0) {
            const rlimit unlimited{RLIM_INFINITY, RLIM_INFINITY};
            if (::setrlimit(RLIMIT_CORE, &unlimited) != 0) ::_exit(kCoreDumpsRefused);
            if (::chdir(folder.constData()) != 0) ::_exit(127);
            for (const auto& [name, value] : environment) {
                ::setenv(name.constData(), value.constData(), 1);
            }
            const int fd = ::open(outPath.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            ::dup2(fd, STDOUT_FILENO);
            ::dup2(fd, STDERR_FILENO);
            ::execv(argv[0], argv.data());
            ::_exit(127);
        }
        return pid;
    }

    // SIGQUIT, which dumps the core of a process that may be dumped.
    void expectQuitWithoutCore(pid_t pid) {
        ::kill(pid, SIGQUIT);
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        if (WIFEXITED(status) && WEXITSTATUS(status) == kCoreDumpsRefused) {
            GTEST_SKIP() << "core dumps are not allowed here";
        }
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGQUIT) << status;
        EXPECT_FALSE(WCOREDUMP(status));
        EXPECT_EQ(QDir(folder_.path()).entryList({QStringLiteral("core*")}, QDir::Files),
                  QStringList());
    }
};

TEST_F(EndToEndCoreDump, AWatchingTrq61ctlLeavesNone) {
    SimulatedDevice device(simOptions("device.img"));
    ASSERT_FALSE(device.port().isEmpty());
    const pid_t pid =
        start(kTrq61ctl,
              {QStringLiteral("status"), QStringLiteral("--watch"), QStringLiteral("--port"),
               device.port(), QStringLiteral("--password-file"), path("password")},
              "status.out");
    ASSERT_GT(pid, 0);
    QElapsedTimer clock;
    clock.start();
    while (!contentOf("status.out").contains("Výstup 2:") && clock.elapsed() < kProcessWaitMs) {
        ::usleep(10'000);
    }
    EXPECT_TRUE(contentOf("status.out").contains("Výstup 2:"));
    expectQuitWithoutCore(pid);
    ASSERT_TRUE(device.stop());
}

TEST_F(EndToEndCoreDump, TheWindowLeavesNone) {
    // A pseudo-terminal as the device's port: the window's first identification request shows
    // it running.
    int master = -1;
    int slave = -1;
    ASSERT_EQ(::openpty(&master, &slave, nullptr, nullptr, nullptr), 0);
    const QByteArray port = ::ttyname(slave);
    const pid_t pid = start(QStringLiteral(TRQ61_BINARY_DIR "/app/trq61-programmer"), {},
                            "window.out", {{"QT_QPA_PLATFORM", "offscreen"}, {"TRQ61_PORT", port}});
    ASSERT_GT(pid, 0);
    const QByteArray identification(16, '\x05');
    QByteArray received;
    QElapsedTimer clock;
    clock.start();
    while (!received.contains(identification) && clock.elapsed() < kProcessWaitMs) {
        pollfd entry{master, POLLIN, 0};
        if (::poll(&entry, 1, 100) > 0 && (entry.revents & POLLIN)) {
            char buffer[64];
            const ssize_t got = ::read(master, buffer, sizeof buffer);
            if (got > 0) received.append(buffer, got);
        }
    }
    EXPECT_TRUE(received.contains(identification)) << contentOf("window.out").toStdString();
    expectQuitWithoutCore(pid);
    ::close(master);
    ::close(slave);
}

class EndToEndProgress : public EndToEndTest {};

// On a terminal the bar of a transfer at the wire's pace is redrawn a few times a second, not
// once a block, and a transfer that succeeded ends with one line of its blocks and its time;
// -q shows neither.
TEST_F(EndToEndProgress, ATransferOnATerminalEndsWithOneLineOfItsBlocksAndTime) {
    // A bar at most five times a second, over a transfer of about 2 s, and its first and last.
    constexpr int kMostBars = 20;
    const QRegularExpression bar(QStringLiteral("\\r\\[[# ]+\\] +\\d+ %  \\d+\\.\\d s"));
    const struct {
        const char* name;
        QStringList command;
        const char* closing;
    } cases[] = {
        {"read",
         {QStringLiteral("read"), QStringLiteral("-o"), path("out.cfg")},
         "\\nRead 513 blocks in \\d+\\.\\d s\\.\\r?\\n"},
        {"write",
         {QStringLiteral("write"), kConfiguration},
         "\\nWrote 239 blocks in \\d+\\.\\d s; the TRQ61-7N confirmed every one\\.\\r?\\n"},
    };
    for (const auto& c : cases) {
        for (const bool quiet : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (quiet ? " -q" : ""));
            QFile::remove(path("device.img"));
            SimulatedDevice device(
                simOptions("device.img", {QStringLiteral("--baud"), QStringLiteral("115200")}));
            ASSERT_FALSE(device.port().isEmpty());
            QStringList command = c.command;
            command << QStringLiteral("--port") << device.port()
                    << QStringLiteral("--password-file") << path("password");
            if (quiet) command << QStringLiteral("-q");
            TerminalRun run(command);
            ASSERT_TRUE(run.started());
            const int status = run.waitForEnd();
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
            const QString screen = QString::fromUtf8(run.screen());
            int bars = 0;
            for (auto matches = bar.globalMatch(screen); matches.hasNext(); matches.next()) ++bars;
            const QRegularExpression closing(QString::fromLatin1(c.closing));
            if (quiet) {
                EXPECT_EQ(bars, 0) << screen.toStdString();
                EXPECT_FALSE(closing.match(screen).hasMatch()) << screen.toStdString();
            } else {
                EXPECT_GE(bars, 2) << screen.toStdString();
                EXPECT_LE(bars, kMostBars) << screen.toStdString();
                EXPECT_TRUE(closing.match(screen).hasMatch()) << screen.toStdString();
            }
            EXPECT_TRUE(device.stop());
        }
    }
}

}  // namespace
}  // namespace trq::e2e
