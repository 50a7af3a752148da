#include "device/Process.h"

#include <string.h>
#include <sys/prctl.h>

namespace trq::device {

// The default timer slack of 50 us would wake each pause of a write that much later, 12 ms a
// write; 1 ns is the least.
void sharpenTimers() { prctl(PR_SET_TIMERSLACK, 1UL); }

void keepMemoryPrivate() { prctl(PR_SET_DUMPABLE, 0); }

void wipeMemory(void* data, std::size_t size) { explicit_bzero(data, size); }

}  // namespace trq::device
