#pragma once

#include <QByteArrayView>
#include <QString>
#include <optional>

namespace trq::config {

enum class FileAccess {
    Default,    // an existing file keeps its permissions, a new one gets the usual ones
    OwnerOnly,  // for files that hold the access password in the clear
};

// Writes the whole content to a regular file so that a failure leaves a former file whole: to
// a temporary file beside it, renamed over it. A write-protected file is refused. Where the
// folder may not be written but the file may, the file is rewritten in place (a failure can
// then leave it cut short). A FIFO or a device node is written directly. A symbolic link is
// written through, except one in a world-writable sticky folder (/tmp) that belongs neither
// to the user nor to the folder's owner. nullopt on success, else the text for the user, with
// the system's reason.
std::optional<QString> writeFileAtomically(const QString& path, QByteArrayView content,
                                           FileAccess access = FileAccess::Default);

// Opens the file to read: a descriptor, or -1 with errno set.
int openForReading(const QString& path);

// A regular file opened for writing becomes readable by its owner only (a FIFO or a terminal
// keeps what it has; on Windows the profile's folders are the user's already): 0, or errno.
int restrictToOwner(int fd);

// Writes all of `content` to `fd`: 0, or the errno of the failure.
int writeWhole(int fd, QByteArrayView content);

// The system's text for an errno value, in the user's language.
QString systemErrorText(int error);

}  // namespace trq::config
