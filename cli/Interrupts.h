#pragma once

#include <QtGlobal>
#include <initializer_list>

class QProcess;

// While an InterruptScope lasts, the interrupts it names are counted instead of obeyed, so that
// the program itself decides how to stop. One scope at a time.
namespace trq::cli {

// What the user or the system does to stop the program: on Linux the signals, on Windows the
// console's events.
enum class Interrupt {
    Break,      // Ctrl-C (SIGINT; Ctrl-C and Ctrl-Break)
    Terminate,  // SIGTERM; on Windows the end of the session or a shutdown
    HangUp,     // the terminal gone (SIGHUP; the console window closed)
    Quit,       // SIGQUIT; Windows has none
};

class InterruptScope {
  public:
    // `restartCalls`: whether a blocked system call goes on after a signal (as a transfer's
    // waits should) or returns EINTR (as a prompt's read must, to notice Ctrl-C).
    InterruptScope(std::initializer_list<Interrupt> caught, bool restartCalls);
    ~InterruptScope();
    InterruptScope(const InterruptScope&) = delete;
    InterruptScope& operator=(const InterruptScope&) = delete;

    // How many of the signals came; from the third on each one is obeyed again (a way out
    // when the program does not stop soon enough).
    int count() const;
    // The signal of the first that came (on Windows the one its event stands for), or 0.
    int firstSignal() const;

    // Before its start: the child gets an interrupt of the terminal once, passed on by
    // passOn (on Linux its own process group; a Windows console gives it its event itself).
    static void receiveOnlyPassedOn(QProcess& child);
    // Hands the first interrupt that came on to a child process, which on Windows shares the
    // console and has had it already.
    void passOn(qint64 processId) const;

    // Waits until `fd` has something to read: false when one of the interrupts came first,
    // including one that came just before the wait began. Linux only: the Windows prompt
    // reads the console, which an interrupt ends by itself.
    bool awaitInput(int fd) const;

    // Ends the process as the first signal would have, had it not been held back.
    [[noreturn]] void endAsInterrupted();
};

}  // namespace trq::cli
