/*
 * Runs waits on the standard library's thread sleep and steady clock.
 */
#include "device/Clock.h"

#include <chrono>
#include <thread>

#include "device/Process.h"

namespace trq::device {

SystemClock::SystemClock() { sharpenTimers(); }

void SystemClock::sleepMs(int milliseconds) {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

qint64 SystemClock::nowMs() const {
    using namespace std::chrono;
    // The steady clock ignores changes to the system's date, so differences between two readings
    // stay valid.
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace trq::device
