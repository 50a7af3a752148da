#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
#include <span>

#include "transfer/MemoryMap.h"

namespace trq::transfer {

// Where the lines of the device's event log go: the " Denník " memo, or a list.
class EventLogSink {
  public:
    virtual ~EventLogSink() = default;
    virtual void clearLog() = 0;
    virtual void appendLine(const QString& line) = 0;
    // A record of a read: its line, if it has one, in the current language. A sink that
    // draws the log again in another language keeps the record.
    virtual void appendEvent(std::span<const quint8, kBlockSize> record);
};

// The event log as a list of lines, for trq61ctl and the tests.
class EventLogLines final : public EventLogSink {
  public:
    void clearLog() override { lines_.clear(); }
    void appendLine(const QString& line) override { lines_.append(line); }
    const QStringList& lines() const { return lines_; }

  private:
    QStringList lines_;
};

inline constexpr int kEventTextCount = 89;

// The text of an event code below kEventTextCount (the list EventStrings_1) in the current
// language.
QString eventText(int code);

// The line of one event record in the current language, or nullopt for an empty slot or an unknown
// event code.
std::optional<QString> eventLine(std::span<const quint8, kBlockSize> record);

// A read's event block: the first slot empties the log, whatever it holds; then the record
// goes to the end.
void takeEventRecord(EventLogSink& log, quint16 address,
                     std::span<const quint8, kBlockSize> record);

// The log file: each line in code page 1250 followed by CR LF; no lines, no bytes.
QByteArray eventLogFileBytes(const QStringList& lines);

// The work of Save log: the lines written to `path` as the log file, whole or not at all. The
// message to show when it failed.
std::optional<QString> saveEventLogFile(const QString& path, const QStringList& lines);

}  // namespace trq::transfer
