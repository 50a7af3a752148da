#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "config/AtomicFile.h"

namespace trq::config {

int writeWhole(int fd, QByteArrayView content) {
    const char* next = content.data();
    qsizetype left = content.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, next, static_cast<size_t>(left));
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) return errno;
        next += written;
        left -= written;
    }
    return 0;
}

QString systemErrorText(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

}  // namespace trq::config
