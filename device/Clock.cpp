#include "device/Clock.h"

#include <chrono>
#include <thread>

#ifdef __linux__
#include <sys/prctl.h>
#endif

namespace trq::device {

SystemClock::SystemClock() {
#ifdef __linux__
    // A write pauses 5 ms after each of its 239 echoes: the default timer slack of 50 us would
    // wake each pause that much later, 12 ms a write. 1 ns is the least.
    prctl(PR_SET_TIMERSLACK, 1UL);
#endif
}

void SystemClock::sleepMs(int milliseconds) {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

qint64 SystemClock::nowMs() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace trq::device
