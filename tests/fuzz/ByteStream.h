#pragma once

#include <QByteArray>
#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace trq::fuzz {

// Takes a fuzzer's input apart into small numbers and pieces; once it is spent, every number
// is 0 and every piece empty.
class ByteStream {
  public:
    ByteStream(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    bool spent() const { return at_ == size_; }

    std::uint8_t byte() { return spent() ? 0 : data_[at_++]; }

    // Up to `count` bytes.
    QByteArray piece(std::size_t count) {
        const std::size_t taken = std::min(count, size_ - at_);
        const QByteArray bytes(reinterpret_cast<const char*>(data_ + at_),
                               static_cast<qsizetype>(taken));
        at_ += taken;
        return bytes;
    }

  private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

}  // namespace trq::fuzz
