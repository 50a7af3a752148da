// The console's control events stand for the signals: Ctrl-C and Ctrl-Break for SIGINT, the
// console window closed for SIGHUP, the end of the session or a shutdown for SIGTERM. Windows
// calls the handler on a thread of its own.
#include <windows.h>

#include <QProcess>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>

#include "cli/Interrupts.h"

namespace trq::cli {

namespace {

constexpr int kObeyedFrom = 3;

std::atomic<int> eventCount = 0;
std::atomic<int> firstSignalSeen = 0;
std::atomic<bool> breakCaught = false;
std::atomic<bool> hangUpCaught = false;
std::atomic<bool> terminateCaught = false;

bool caught(DWORD event) {
    switch (event) {
        case CTRL_C_EVENT:
        case CTRL_BREAK_EVENT:
            return breakCaught;
        case CTRL_CLOSE_EVENT:
            return hangUpCaught;
        case CTRL_LOGOFF_EVENT:
        case CTRL_SHUTDOWN_EVENT:
            return terminateCaught;
        default:
            return false;
    }
}

BOOL WINAPI countEvent(DWORD event) {
    if (!caught(event)) return FALSE;
    int none = 0;
    firstSignalSeen.compare_exchange_strong(
        none, event == CTRL_C_EVENT || event == CTRL_BREAK_EVENT ? SIGINT : SIGTERM);
    // From the third on the event is obeyed, as without the scope.
    if (eventCount.fetch_add(1) + 1 >= kObeyedFrom) return FALSE;
    // Windows ends the process as soon as the handler of these returns: holding the handler
    // gives the program the time it has to end on its own (about 5 s, then Windows ends it).
    if (event == CTRL_CLOSE_EVENT || event == CTRL_LOGOFF_EVENT || event == CTRL_SHUTDOWN_EVENT) {
        Sleep(INFINITE);
    }
    return TRUE;
}

}  // namespace

InterruptScope::InterruptScope(std::initializer_list<Interrupt> caughtOnes, bool) {
    eventCount = 0;
    firstSignalSeen = 0;
    for (const Interrupt interrupt : caughtOnes) {
        if (interrupt == Interrupt::Break) breakCaught = true;
        if (interrupt == Interrupt::HangUp) hangUpCaught = true;
        if (interrupt == Interrupt::Terminate) terminateCaught = true;
    }
    SetConsoleCtrlHandler(countEvent, TRUE);
}

InterruptScope::~InterruptScope() {
    SetConsoleCtrlHandler(countEvent, FALSE);
    breakCaught = false;
    hangUpCaught = false;
    terminateCaught = false;
}

int InterruptScope::count() const { return eventCount; }

int InterruptScope::firstSignal() const { return firstSignalSeen; }

// The children share the console and get each event themselves.
void InterruptScope::receiveOnlyPassedOn(QProcess&) {}

void InterruptScope::passOn(qint64) const {}

void InterruptScope::endAsInterrupted() {
    std::fflush(nullptr);
    // The exit status of a console program that Ctrl-C ended.
    std::_Exit(static_cast<int>(STATUS_CONTROL_C_EXIT));
}

}  // namespace trq::cli
