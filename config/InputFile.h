#pragma once

#include <QByteArray>
#include <QString>

namespace trq::config {

// A configuration file is about 45 KB and a memory image 8,208 bytes: anything past this is
// no file of ours, and an endless stream (/dev/zero, a FIFO) must not be read into memory.
inline constexpr qint64 kInputLimitBytes = 4 * 1024 * 1024;

struct InputFile {
    enum class Problem {
        None,
        Unreadable,  // missing, a folder, no permission, a read error
        TooLarge,    // more than kInputLimitBytes, or endless
    };
    QByteArray content;  // empty unless problem is None
    Problem problem = Problem::None;
    QString message;  // for the user, when problem is not None
};

// "Cannot read file NAME: REASON", for the user.
QString cannotReadMessage(const QString& shownName, const QString& reason);

// The whole of a file, read no further than the limit.
InputFile readInputFile(const QString& path, qint64 limitBytes = kInputLimitBytes);

// The same for an open descriptor (standard input); `shownName` names it in the message.
InputFile readInputDescriptor(int fd, const QString& shownName,
                              qint64 limitBytes = kInputLimitBytes);

}  // namespace trq::config
