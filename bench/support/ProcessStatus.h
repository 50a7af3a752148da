#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>

// What the system tells of this process, for the memory and soak benchmarks.
namespace trq::bench {

// The number of a line of /proc/self/status, such as "VmHWM:" (kB) or "Threads:"; 0 where
// /proc does not tell.
inline double processStatus(const char* key) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(key)) {
            return line.mid(qstrlen(key)).trimmed().split(' ').front().toDouble();
        }
    }
    return 0;
}

inline double statusMiB(const char* key) { return processStatus(key) / 1024.0; }

inline int openDescriptors() {
    return static_cast<int>(QDir(QStringLiteral("/proc/self/fd"))
                                .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System)
                                .size());
}

}  // namespace trq::bench
