#include "device/TraceLink.h"

#include "device/Clock.h"

namespace trq::device {

TraceLink::TraceLink(UsbSerial& link, Clock& clock, QIODevice& out)
    : link_(link), clock_(clock), out_(out), startMs_(clock.nowMs()) {}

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
        line(QByteArray("> (password frame, " + QByteArray::number(size) + " bytes)"), result);
    } else {
        line(">", result, data, size);
    }
    return result;
}

int TraceLink::read(quint8* data, quint32 size, quint32* received) {
    const int result = link_.read(data, size, received);
    line("<", result, data, result == status::kOk ? *received : 0);
    return result;
}

int TraceLink::close() {
    const int result = link_.close();
    line("close", result);
    return result;
}

}  // namespace trq::device
