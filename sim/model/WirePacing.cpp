#include "sim/model/WirePacing.h"

namespace trq::sim {

namespace {
// 8N1: a start bit, eight data bits, a stop bit.
constexpr qint64 kBitsPerByte = 10;
constexpr qint64 kNanosPerSecond = 1'000'000'000;
}  // namespace

WirePacing::WirePacing(quint32 baud) : baud_(baud) {}

void WirePacing::push(QByteArrayView frame, Nanos now) {
    if (frame.isEmpty()) return;
    if (baud_ == 0) {
        queue_.push_back({now, frame.toByteArray()});
        return;
    }
    // A line gone quiet starts a new burst now; otherwise the frame follows the last byte.
    if (lineFree_ <= now) {
        burstStart_ = now;
        burstBytes_ = 0;
    }
    burstBytes_ += frame.size();
    // Rounded up, so that takeDue() at this very time hands the frame on.
    const qint64 bits = burstBytes_ * kBitsPerByte * kNanosPerSecond;
    lineFree_ = burstStart_ + (bits + baud_ - 1) / baud_;
    queue_.push_back({lineFree_, frame.toByteArray()});
}

std::optional<WirePacing::Handover> WirePacing::takeDue(Nanos now) {
    std::optional<Handover> handover;
    while (!queue_.empty() && queue_.front().due <= now) {
        if (!handover) handover.emplace();
        handover->bytes.append(queue_.front().bytes);
        handover->due = queue_.front().due;
        queue_.pop_front();
    }
    return handover;
}

std::optional<WirePacing::Nanos> WirePacing::nextDue() const {
    if (queue_.empty()) return std::nullopt;
    return queue_.front().due;
}

}  // namespace trq::sim
