#include <windows.h>
// clang-format off
#include <timeapi.h>
// clang-format on

#include "device/Process.h"

namespace trq::device {

// Windows sleeps in steps of its timer, 15.6 ms unless a program asks for finer ones; the
// request lasts as long as the process.
void sharpenTimers() { timeBeginPeriod(1); }

// Windows Error Reporting would otherwise offer a crash's memory, the password in it, to be
// sent away; another user's processes may not open this one anyway.
void keepMemoryPrivate() { SetErrorMode(GetErrorMode() | SEM_NOGPFAULTERRORBOX); }

void wipeMemory(void* data, std::size_t size) { SecureZeroMemory(data, size); }

}  // namespace trq::device
