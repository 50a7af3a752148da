#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace trq::device {
struct PortInfo;
}

namespace trq::cli {

// What every device's write gets alike.
struct WriteAllJob {
    // What each worker runs, without its device and password options: write IN.cfg, write --only
    // PART.cfg, set NAME=VALUE... or get NAME..., each worker reading its own files.
    QStringList command;
    QString title;          // the summary's "command": "write --all", "set --all"
    QString succeededLine;  // "%1 of %2 TRQ61-7N written."
    QString password;
    QStringList options;  // passed on to each worker: -q, -v, --wait, --lang
    bool json = false;
    int usageExitCode = 1;  // the command's own, for the outcome's name (diff: 9)
    // Lines to print below a device's line, from its worker's --json summary (get: the values).
    std::function<QString(const QJsonObject& summary)> details = {};
};

// Writes to every device at once, each by a trq61ctl write or set of its own (one link per process,
// so one device's fault cannot stall another's), with each one's progress lines named by the device
// and a summary at the end. Interrupts are passed on to every write, which goes on to its end as a
// single write does. 0 when every write succeeded; else 8 when any write is unfinished, else the
// exit code of the first device that failed.
int writeAll(const std::vector<device::PortInfo>& devices, const WriteAllJob& job);

}  // namespace trq::cli
