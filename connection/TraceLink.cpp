#include "connection/TraceLink.h"

#include "device/Clock.h"
#include "transfer/MemoryMap.h"

namespace trq::connection {

using namespace device;

namespace {

constexpr quint8 kPasswordAddressHigh = transfer::kPasswordAddress >> 8;
constexpr quint8 kPasswordAddressLow = transfer::kPasswordAddress & 0xFF;
constexpr char kHexDigits[] = "0123456789abcdef";

bool isPasswordBlock(const quint8* bytes, quint32 size) {
    return size == transfer::kFrameSize && bytes[0] == kPasswordAddressHigh &&
           bytes[1] == kPasswordAddressLow;
}

QByteArray hexOf(const quint8* bytes, quint32 size) {
    return QByteArray(reinterpret_cast<const char*>(bytes), size).toHex(' ');
}

}  // namespace

TraceLink::TraceLink(UsbSerial& link, Clock& clock, QIODevice& out)
    : link_(link), clock_(clock), out_(out), startMs_(clock.nowMs()) {}

TraceLink::~TraceLink() { flush(); }

void TraceLink::flush() {
    if (unwritten_.isEmpty()) return;
    out_.write(unwritten_);
    unwritten_.truncate(0);  // keeps its room for the next lines
}

void TraceLink::line(const QByteArray& what, int result, const QByteArray& hex) {
    // Seconds with three decimals, from whole milliseconds.
    const qint64 elapsedMs = clock_.nowMs() - startMs_;
    QByteArray& text = unwritten_;
    text += QByteArray::number(elapsedMs / 1000);
    text += '.';
    text += QByteArray::number(elapsedMs % 1000 + 1000).sliced(1);
    text += ' ';
    text += what;
    if (result != status::kOk) text += " status=" + QByteArray::number(result);
    if (!hex.isEmpty()) {
        text += ' ';
        text += hex;
    }
    text += '\n';
}

int TraceLink::openEx(const QByteArray& description) {
    const int result = link_.openEx(description);
    line("open", result);
    flush();
    return result;
}

int TraceLink::purge(quint32 mask) {
    const int result = link_.purge(mask);
    line("purge", result);
    return result;
}

int TraceLink::write(const quint8* data, quint32 size, quint32* written) {
    const int result = link_.write(data, size, written);
    hideEcho_ = false;
    if (hideNextWrite_) {
        hideNextWrite_ = false;
        line("> (password frame, " + QByteArray::number(size) + " bytes)", result);
    } else if (isPasswordBlock(data, size)) {
        hideEcho_ = true;
        line("> (password block)", result, hexOf(data, transfer::kAddressBytes));
    } else {
        line(">", result, hexOf(data, size));
    }
    flush();
    return result;
}

int TraceLink::read(quint8* data, quint32 size, quint32* received) {
    const int result = link_.read(data, size, received);
    const quint32 count = result == status::kOk ? *received : 0;
    if (hideEcho_) {
        // Whatever answers the password block is its echo, whole or not.
        line(count == transfer::kBlockSize
                 ? QByteArray("< (password echo)")
                 : "< (password echo, " + QByteArray::number(count) + " bytes)",
             result);
        return result;
    }
    if (isPasswordBlock(data, count) && passwordBytesLeft_ == 0) {
        line("< (password block)", result, hexOf(data, transfer::kAddressBytes));
        afterAddressHigh_ = false;
        return result;
    }
    // The password block's address, wherever a frame starts and however the frames around it
    // were cut short or run together: the 16 bytes after it are the password, also when they
    // come in the next read.
    // Two characters a byte, a blank between.
    QByteArray hex(count == 0 ? 0 : 3 * count - 1, ' ');
    char* cell = hex.data();
    bool hidden = false;
    for (quint32 n = 0; n < count; ++n, cell += 3) {
        // A frame cut short is followed by the next one's address, not by password bytes.
        const bool addressFollows =
            n + 1 < count && data[n] == kPasswordAddressHigh && data[n + 1] == kPasswordAddressLow;
        if (passwordBytesLeft_ > 0 && !addressFollows) {
            --passwordBytesLeft_;
            cell[0] = cell[1] = '*';
            hidden = true;
            afterAddressHigh_ = false;
            continue;
        }
        passwordBytesLeft_ = 0;
        cell[0] = kHexDigits[data[n] >> 4];
        cell[1] = kHexDigits[data[n] & 0xF];
        if (afterAddressHigh_ && data[n] == kPasswordAddressLow) {
            passwordBytesLeft_ = transfer::kBlockSize;
        }
        afterAddressHigh_ = data[n] == kPasswordAddressHigh;
    }
    line(hidden ? QByteArray("< (password hidden)") : QByteArray("<"), result, hex);
    return result;
}

int TraceLink::close() {
    const int result = link_.close();
    line("close", result);
    flush();
    return result;
}

}  // namespace trq::connection
