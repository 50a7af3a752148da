/*
 * Starts trq61ctl as a child on a pseudo-terminal and plays the person at the keyboard. The parent
 * types and reads on the master side, and readScreen gathers the output in screen_ while waitFor
 * or waitForEnd is running. The slave side stays open in the parent too, so that echoIsOn can ask
 * for its mode.
 */
#include "TerminalRun.h"

#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QFile>
#include <vector>

#include "EndToEnd.h"

namespace trq::e2e {

TerminalRun::TerminalRun(const QStringList& arguments) {
    // On failure pid_ stays at -1, so started() is false.
    if (::openpty(&master_, &slave_, nullptr, nullptr, nullptr) != 0) return;
    std::vector<QByteArray> encoded;
    encoded.push_back(QFile::encodeName(QStringLiteral(TRQ61_BINARY_DIR "/cli/trq61ctl")));
    for (const QString& argument : arguments) encoded.push_back(argument.toUtf8());
    // These pointers lead into the byte arrays of encoded, so they are taken once that vector has
    // stopped growing, and it must live until execv.
    std::vector<char*> argv;
    for (QByteArray& argument : encoded) argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_ = ::fork();
    if (pid_ == 0) {
        // The child: a session whose controlling terminal is the pseudo-terminal.
        ::setsid();
        ::ioctl(slave_, TIOCSCTTY, 0);
        ::dup2(slave_, STDIN_FILENO);
        ::dup2(slave_, STDOUT_FILENO);
        ::dup2(slave_, STDERR_FILENO);
        ::close(master_);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
}

TerminalRun::~TerminalRun() {
    // After waitForEnd has reaped the child, its pid may belong to another process, so it must not
    // be signalled.
    if (pid_ > 0 && !ended_) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
    if (master_ >= 0) ::close(master_);
    if (slave_ >= 0) ::close(slave_);
}

bool TerminalRun::waitFor(const QByteArray& text) {
    QElapsedTimer clock;
    clock.start();
    while (!screen_.contains(text) && clock.elapsed() < kProcessWaitMs) readScreen(100);
    return screen_.contains(text);
}

void TerminalRun::type(const QByteArray& keys) {
    (void)!::write(master_, keys.constData(), keys.size());
}

int TerminalRun::waitForEnd() {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < kProcessWaitMs) {
        int status = 0;
        // WNOHANG lets the loop go on reading: a child that fills the terminal's buffer would
        // block in its write and never end.
        if (::waitpid(pid_, &status, WNOHANG) == pid_) {
            ended_ = true;
            // All it wrote before it ended is waiting on the terminal.
            while (readScreen(0)) {
            }
            return status;
        }
        readScreen(10);
    }
    return -1;
}

bool TerminalRun::echoIsOn() const {
    termios mode{};
    return ::tcgetattr(slave_, &mode) == 0 && (mode.c_lflag & ECHO) != 0;
}

bool TerminalRun::readScreen(int timeoutMs) {
    pollfd entry{master_, POLLIN, 0};
    if (::poll(&entry, 1, timeoutMs) <= 0 || !(entry.revents & POLLIN)) return false;
    char buffer[4096];
    const ssize_t got = ::read(master_, buffer, sizeof buffer);
    if (got <= 0) return false;
    screen_.append(buffer, got);
    return true;
}

}  // namespace trq::e2e
