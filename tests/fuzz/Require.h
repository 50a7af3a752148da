#pragma once

#include <QString>
#include <cstdio>
#include <cstdlib>

namespace trq::fuzz {

// A broken invariant is a finding like a crash: libFuzzer keeps the input that led here.
inline void require(bool holds, const char* invariant, const QString& detail = {}) {
    if (holds) return;
    std::fprintf(stderr, "Invariant broken: %s %s\n", invariant, qPrintable(detail));
    std::abort();
}

}  // namespace trq::fuzz
