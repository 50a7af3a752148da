#pragma once

#include <QtGlobal>

namespace trq::device {

// Sleeping and time for every wait on the device, so tests can run the waits in virtual time.
class Clock {
  public:
    virtual ~Clock() = default;
    virtual void sleepMs(int milliseconds) = 0;
    // Monotonic milliseconds since an arbitrary start.
    virtual qint64 nowMs() const = 0;
};

class SystemClock final : public Clock {
  public:
    // Sleeps of the calling thread end as close to their time as the system allows.
    SystemClock();
    void sleepMs(int milliseconds) override;
    qint64 nowMs() const override;
};

// Time passes only when someone sleeps: a 2 s wait costs nothing.
class VirtualClock final : public Clock {
  public:
    void sleepMs(int milliseconds) override { now_ += milliseconds; }
    qint64 nowMs() const override { return now_; }

  private:
    qint64 now_ = 0;
};

}  // namespace trq::device
