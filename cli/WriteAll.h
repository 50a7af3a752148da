#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace trq::device {
struct PortInfo;
}

namespace trq::cli {

// What every device's write gets alike.
struct WriteAllJob {
    QString configuration;  // a file path, read by each worker
    QString password;
    QStringList options;  // passed on to each worker: -q, -v, --wait, --lang
    bool json = false;
};

// Writes the configuration to every device at once, each by a trq61ctl write of its own (one
// link per process, so one device's fault cannot stall another's), with each one's progress
// lines named by the device and a summary at the end. Interrupts are passed on to every write,
// which goes on to its end as a single write does. 0 when every write succeeded; else 8 when
// any write is unfinished, else the exit code of the first device that failed.
int writeAll(const std::vector<device::PortInfo>& devices, const WriteAllJob& job);

}  // namespace trq::cli
