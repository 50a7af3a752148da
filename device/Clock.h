#pragma once

#include <QDateTime>
#include <QtGlobal>

namespace trq::device {

// Sleeping and time for every wait on the device, and the date and time of day that documents
// are stamped with, so tests can run the waits in virtual time and know the date.
class Clock {
  public:
    virtual ~Clock() = default;
    virtual void sleepMs(int milliseconds) = 0;
    // Monotonic milliseconds since an arbitrary start.
    virtual qint64 nowMs() const = 0;
    // The local date and time of day.
    virtual QDateTime wallTime() const = 0;
};

class SystemClock final : public Clock {
  public:
    // Sleeps of the calling thread end as close to their time as the system allows.
    SystemClock();
    void sleepMs(int milliseconds) override;
    qint64 nowMs() const override;
    QDateTime wallTime() const override { return QDateTime::currentDateTime(); }
};

// Time passes only when someone sleeps: a 2 s wait costs nothing. The wall clock starts at
// `wallStart` and moves with it.
class VirtualClock final : public Clock {
  public:
    explicit VirtualClock(QDateTime wallStart = QDateTime(QDate(2025, 1, 1), QTime(12, 0)))
        : wallStart_(std::move(wallStart)) {}
    void sleepMs(int milliseconds) override { now_ += milliseconds; }
    qint64 nowMs() const override { return now_; }
    QDateTime wallTime() const override { return wallStart_.addMSecs(now_); }

  private:
    QDateTime wallStart_;
    qint64 now_ = 0;
};

}  // namespace trq::device
