/*
 * Passes driver calls on to the wrapped link and writes a text line about each to the output
 * device, stamped with the seconds since construction. The link's result goes back to the caller
 * unchanged. Two one-shot flags replace dumped bytes with a label: one is used up by the next
 * write, the other is set by writing a password block and used up by the next read.
 */
#include "device/TraceLink.h"

#include <utility>

#include "device/Clock.h"
#include "transfer/MemoryMap.h"

namespace trq::device {

namespace {

bool isPasswordBlock(const quint8* bytes, quint32 size) {
    // The size test comes first, so an empty or short buffer is not indexed. The address is
    // big-endian: bytes 12 34 in hex give 0x1234.
    return size == transfer::kFrameSize &&
           (bytes[0] << 8 | bytes[1]) == transfer::kPasswordAddress;
}

}  // namespace

TraceLink::TraceLink(UsbSerial& link, Clock& clock, QIODevice& out)
    : link_(link), clock_(clock), out_(out), startMs_(clock.nowMs()) {}

// A success reads like "1.250 > 0a ff"; a failure without bytes reads like "1.250 purge status=4".
void TraceLink::line(const QByteArray& what, int result, const quint8* bytes, quint32 size) {
    QByteArray text = QByteArray::number((clock_.nowMs() - startMs_) / 1000.0, 'f', 3);
    text += ' ';
    text += what;
    if (result != status::kOk) text += " status=" + QByteArray::number(result);
    if (size > 0) {
        text += ' ';
        text += QByteArray(reinterpret_cast<const char*>(bytes), size).toHex(' ');
    }
    text += '\n';
    out_.write(text);
}

int TraceLink::openEx(const QByteArray& description) {
    const int result = link_.openEx(description);
    line("open", result);
    return result;
}

int TraceLink::purge(quint32 mask) {
    const int result = link_.purge(mask);
    line("purge", result);
    return result;
}

int TraceLink::write(const quint8* data, quint32 size, quint32* written) {
    const int result = link_.write(data, size, written);
    if (hideNextWrite_) {
        hideNextWrite_ = false;
        line("> (password frame, " + QByteArray::number(size) + " bytes)", result);
    } else if (isPasswordBlock(data, size)) {
        hideNextEcho_ = true;
        // Only the leading address bytes are dumped here, not the contents that follow them.
        line("> (password block)", result, data, transfer::kAddressBytes);
    } else {
        line(">", result, data, size);
    }
    return result;
}

int TraceLink::read(quint8* data, quint32 size, quint32* received) {
    const int result = link_.read(data, size, received);
    // The count is taken only from a successful read, so a failed one dumps no bytes.
    const quint32 count = result == status::kOk ? *received : 0;
    if (std::exchange(hideNextEcho_, false) && count == transfer::kBlockSize) {
        line("< (password echo)", result);
    } else if (isPasswordBlock(data, count)) {
        line("< (password block)", result, data, transfer::kAddressBytes);
    } else {
        line("<", result, data, count);
    }
    return result;
}

int TraceLink::close() {
    const int result = link_.close();
    line("close", result);
    return result;
}

}  // namespace trq::device
