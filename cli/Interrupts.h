#pragma once

#include <initializer_list>

// While an InterruptScope lasts, the signals it names are counted instead of obeyed, so that
// the program itself decides how to stop. One scope at a time.
namespace trq::cli {

class InterruptScope {
  public:
    // `restartCalls`: whether a blocked system call goes on after a signal (as a transfer's
    // waits should) or returns EINTR (as a prompt's read must, to notice Ctrl-C).
    InterruptScope(std::initializer_list<int> caught, bool restartCalls);
    ~InterruptScope();
    InterruptScope(const InterruptScope&) = delete;
    InterruptScope& operator=(const InterruptScope&) = delete;

    // How many of the signals came; from the third on each one is obeyed again (a way out
    // when the program does not stop soon enough).
    int count() const;
    // The first that came, or 0.
    int firstSignal() const;

    // Waits until `fd` has something to read: false when one of the signals came first,
    // including one that came just before the wait began.
    bool awaitInput(int fd) const;

    // Ends the process as the first signal would have, had it not been held back.
    [[noreturn]] void endAsInterrupted();
};

}  // namespace trq::cli
