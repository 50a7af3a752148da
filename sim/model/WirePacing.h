#pragma once

#include <QByteArray>
#include <deque>
#include <optional>

namespace trq::sim {

// One direction of a serial line at a given baud rate: a frame is handed on whole when its last
// byte would have crossed the wire, as a USB bridge hands on packets rather than single bytes
// (a reader that waits for 18 bytes would otherwise take a short frame and the first byte of
// the next for a block). The times come from one absolute schedule per burst of frames, so the
// pacing stays exact over a whole transfer however late the caller wakes up.
class WirePacing {
  public:
    // Nanoseconds on the caller's monotonic clock.
    using Nanos = qint64;

    // 0 baud: no pacing, a frame is due as soon as it is queued.
    explicit WirePacing(quint32 baud);

    // Whole frames handed over at once.
    struct Handover {
        QByteArray bytes;
        Nanos due = 0;  // when the last frame's last byte crossed; the take may come well after
        bool operator==(const Handover&) const = default;
    };

    // Queues one frame, to follow the ones still on the wire.
    void push(QByteArrayView frame, Nanos now);
    // The frames due by `now`, in order; none when none is due. A reply is pushed at their
    // `due`, so that it keeps to the wire's time rather than to the caller's late wake-up.
    std::optional<Handover> takeDue(Nanos now);
    std::optional<Nanos> nextDue() const;
    bool idle() const { return queue_.empty(); }

  private:
    struct Queued {
        Nanos due;
        QByteArray bytes;
    };

    quint32 baud_;
    std::deque<Queued> queue_;
    Nanos burstStart_ = 0;
    qint64 burstBytes_ = 0;  // bytes scheduled since the burst began
    Nanos lineFree_ = 0;     // when the last byte scheduled has crossed
};

}  // namespace trq::sim
