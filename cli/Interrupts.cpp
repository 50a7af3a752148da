/*
 * Counts the chosen signals instead of letting them end the program, and gives ways to wait, pass
 * a signal on or end because of it. The constructor installs countSignal and keeps the former
 * actions in held, which the destructor puts back. The counters and that table belong to the whole
 * process, since a signal handler gets no object; a second scope inside a first would overwrite
 * them.
 */
#include "cli/Interrupts.h"

#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <QProcess>
#include <array>
#include <cerrno>
#include <cstdlib>

namespace trq::cli {

namespace {

// With 3, the second signal counted already puts the default action back, so a third ends the
// process and the count stops at 2.
constexpr int kObeyedFrom = 3;
constexpr int kMostSignals = 4;

volatile sig_atomic_t signalCount = 0;
volatile sig_atomic_t firstSignalSeen = 0;

struct Held {
    int signal = 0;
    struct sigaction former {};
};
std::array<Held, kMostSignals> held{};
int heldCount = 0;

void countSignal(int signal) {
    if (signalCount == 0) firstSignalSeen = signal;
    signalCount = signalCount + 1;
    if (signalCount >= kObeyedFrom - 1) {
        // The next one ends the process as it would have without the scope.
        struct sigaction fallback {};
        fallback.sa_handler = SIG_DFL;
        sigemptyset(&fallback.sa_mask);
        for (int n = 0; n < heldCount; ++n) sigaction(held[n].signal, &fallback, nullptr);
    }
}

}  // namespace

int signalOf(Interrupt interrupt) {
    switch (interrupt) {
        case Interrupt::Break:
            return SIGINT;
        case Interrupt::Terminate:
            return SIGTERM;
        case Interrupt::HangUp:
            return SIGHUP;
        case Interrupt::Quit:
            return SIGQUIT;
    }
    return SIGINT;
}

InterruptScope::InterruptScope(std::initializer_list<Interrupt> caught, bool restartCalls) {
    signalCount = 0;
    firstSignalSeen = 0;
    heldCount = 0;
    struct sigaction action {};
    action.sa_handler = countSignal;
    action.sa_flags = restartCalls ? SA_RESTART : 0;
    sigemptyset(&action.sa_mask);
    // Blocks the other caught signals while the handler runs, so two cannot mix in its check and
    // count.
    for (const Interrupt interrupt : caught) sigaddset(&action.sa_mask, signalOf(interrupt));
    for (const Interrupt interrupt : caught) {
        if (heldCount == kMostSignals) break;
        held[heldCount].signal = signalOf(interrupt);
        sigaction(held[heldCount].signal, &action, &held[heldCount].former);
        ++heldCount;
    }
}

InterruptScope::~InterruptScope() {
    for (int n = 0; n < heldCount; ++n) sigaction(held[n].signal, &held[n].former, nullptr);
    heldCount = 0;
}

int InterruptScope::count() const { return signalCount; }

int InterruptScope::firstSignal() const { return firstSignalSeen; }

void InterruptScope::receiveOnlyPassedOn(QProcess& child) {
    // Runs in the child before its program starts. In a process group of its own it no longer gets
    // the terminal's Ctrl-C directly.
    child.setChildProcessModifier([] { ::setpgid(0, 0); });
}

void InterruptScope::passOn(qint64 processId) const {
    if (firstSignalSeen != 0) ::kill(static_cast<pid_t>(processId), firstSignalSeen);
}

bool InterruptScope::awaitInput(int fd) const {
    // The signals stay blocked from the count's check until ppoll waits with them let through,
    // so none can land in between and leave the wait without a wake-up.
    sigset_t caught;
    sigemptyset(&caught);
    for (int n = 0; n < heldCount; ++n) sigaddset(&caught, held[n].signal);
    sigset_t former;
    sigprocmask(SIG_BLOCK, &caught, &former);
    pollfd entry{fd, POLLIN, 0};
    int ready = 0;
    // A signal outside the scope can also end ppoll with EINTR; the count is then still 0 and the
    // wait begins again.
    while (signalCount == 0 && ready <= 0) {
        ready = ::ppoll(&entry, 1, nullptr, &former);
        if (ready < 0 && errno != EINTR) break;
    }
    // A caught signal still pending is delivered here, before the count is read for the result.
    sigprocmask(SIG_SETMASK, &former, nullptr);
    return signalCount == 0;
}

void InterruptScope::endAsInterrupted() {
    const int signal = firstSignalSeen;
    struct sigaction fallback {};
    fallback.sa_handler = SIG_DFL;
    sigemptyset(&fallback.sa_mask);
    for (int n = 0; n < heldCount; ++n) sigaction(held[n].signal, &fallback, nullptr);
    // raise would leave a blocked signal pending, so it is unblocked first. For SIGINT, number 2,
    // the exit code below would be 130 if the process were still running.
    if (signal != 0) {
        sigset_t unblocked;
        sigemptyset(&unblocked);
        sigaddset(&unblocked, signal);
        sigprocmask(SIG_UNBLOCK, &unblocked, nullptr);
        ::raise(signal);
    }
    // 128 + the signal, as a shell reports a process that a signal ended.
    std::_Exit(128 + signal);
}

}  // namespace trq::cli
