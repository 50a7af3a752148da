#pragma once

#include <cstddef>

namespace trq::device {

// Sleeps of the process as short as asked: a write pauses 5 ms after each of its 239 echoes,
// and each pause woken late adds up.
void sharpenTimers();

// The process holds the access password: no crash dump may carry it, and no other process of
// the user may read its memory.
void keepMemoryPrivate();

// Zeroes the memory in a way that the compiler does not leave out as a dead store.
void wipeMemory(void* data, std::size_t size);

}  // namespace trq::device
