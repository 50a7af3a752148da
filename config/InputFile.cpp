/*
 * Reads a whole file or open descriptor into memory under a byte limit, turning failures into a
 * message for the user. readInputFile opens the path and hands the descriptor to
 * readInputDescriptor, which refuses what fstat already rules out, then reads in chunks until the
 * end, an error or one byte too many.
 */
#include "config/InputFile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <cerrno>

#include "config/AtomicFile.h"
#include "translations/English.h"

namespace trq::config {

namespace {

constexpr qint64 kChunkBytes = 64 * 1024;

InputFile unreadable(const QString& shownName, int error) {
    return {
        {}, InputFile::Problem::Unreadable, cannotReadMessage(shownName, systemErrorText(error))};
}

InputFile tooLarge(const QString& shownName, qint64 limitBytes) {
    return {{},
            InputFile::Problem::TooLarge,
            translations::trEnglish("Files",
                                    "Cannot read file %1: it holds more than %2 MB, far more "
                                    "than any TRQ61-7N file.")
                .arg(shownName)
                .arg(limitBytes / (1024 * 1024))};
}

}  // namespace

QString cannotReadMessage(const QString& shownName, const QString& reason) {
    return translations::trEnglish("Files", "Cannot read file %1: %2").arg(shownName, reason);
}

InputFile readInputDescriptor(int fd, const QString& shownName, qint64 limitBytes) {
    struct stat facts {};
    if (::fstat(fd, &facts) != 0) return unreadable(shownName, errno);
    if (S_ISDIR(facts.st_mode)) return unreadable(shownName, EISDIR);
    // A pipe or device has no file size to judge by, so only the loop below limits it.
    if (S_ISREG(facts.st_mode) && facts.st_size > limitBytes)
        return tooLarge(shownName, limitBytes);

    QByteArray content;
    // At the top of each pass content holds at most limitBytes, so room is at least 1 and a read
    // of 0 can only mean the end. With the default 4,194,304, 64 full chunks leave a room of 1:
    // one more byte gives TooLarge.
    for (;;) {
        // One byte past the limit tells a stream that goes on from one that ends there.
        const qint64 room = std::min(kChunkBytes, limitBytes + 1 - content.size());
        const qsizetype start = content.size();
        content.resize(start + room);
        const ssize_t got = ::read(fd, content.data() + start, static_cast<size_t>(room));
        if (got < 0 && errno == EINTR) {
            // Takes back the unused room, so that the retry reads to the same place.
            content.resize(start);
            continue;
        }
        if (got < 0) return unreadable(shownName, errno);
        content.resize(start + got);
        if (got == 0) return {content, InputFile::Problem::None, {}};
        if (content.size() > limitBytes) return tooLarge(shownName, limitBytes);
    }
}

InputFile readInputFile(const QString& path, qint64 limitBytes) {
    const QString shownName = QDir::toNativeSeparators(path);
    const int fd = openForReading(path);
    if (fd < 0) return unreadable(shownName, errno);
    // Any message is made before the close, which could change errno.
    InputFile input = readInputDescriptor(fd, shownName, limitBytes);
    ::close(fd);
    return input;
}

}  // namespace trq::config
