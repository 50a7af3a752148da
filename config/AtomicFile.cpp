#include "config/AtomicFile.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <cerrno>
#include <cstring>

#include "translations/English.h"

namespace trq::config {

namespace {

// As many links as the kernel follows in one path.
constexpr int kMostLinks = 40;
constexpr int kTemporaryNameTries = 100;
constexpr mode_t kOwnerOnlyMode = S_IRUSR | S_IWUSR;
constexpr mode_t kUsualMode = kOwnerOnlyMode | S_IRGRP | S_IWGRP | S_IROTH | S_IWOTH;

QByteArray folderOf(const QByteArray& path) {
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0) return ".";
    return slash == 0 ? QByteArray("/") : path.left(slash);
}

// The rule of fs.protected_symlinks: in a world-writable sticky folder only the user's own
// links and those of the folder's owner are followed, so that nobody can plant a link there
// that makes us overwrite a file of their choosing.
bool isPlantedLink(const QByteArray& folder, const struct stat& link) {
    struct stat facts {};
    if (::stat(folder.constData(), &facts) != 0) return false;
    const bool shared = (facts.st_mode & S_ISVTX) && (facts.st_mode & S_IWOTH);
    return shared && link.st_uid != ::geteuid() && link.st_uid != facts.st_uid;
}

struct Resolved {
    QByteArray path;  // no longer a symbolic link (it may not exist)
    int error = 0;    // errno when the links cannot be followed
    bool planted = false;
};

// The file that the path's symbolic links lead to, as open() would find it; the rename must
// replace that file, not the link.
Resolved resolveLinks(QByteArray path) {
    for (int hop = 0; hop < kMostLinks; ++hop) {
        struct stat link {};
        if (::lstat(path.constData(), &link) != 0 || !S_ISLNK(link.st_mode)) return {path};
        const QByteArray folder = folderOf(path);
        if (isPlantedLink(folder, link)) return {path, EACCES, true};
        char target[PATH_MAX];
        const ssize_t size = ::readlink(path.constData(), target, sizeof target);
        if (size < 0) return {path, errno};
        const QByteArray next(target, size);
        path = next.startsWith('/') ? next : folder + '/' + next;
    }
    return {path, ELOOP};
}

// The toolkit's words, which the Slovak program has always shown in English: they are among
// its Slovak texts, kept as they are.
QString cannotCreate(const QString& shownPath, int error) {
    return QCoreApplication::translate("ToolkitErrors", "Cannot create file %1: %2")
        .arg(shownPath, systemErrorText(error));
}

QString cannotWrite(const QString& shownPath, int error) {
    return translations::trEnglish("Files", "Cannot write file %1: %2")
        .arg(shownPath, systemErrorText(error));
}

// Fills the open file and closes it: 0, or the errno of the first failure.
int fillAndClose(int fd, QByteArrayView content, bool sync) {
    int error = writeWhole(fd, content);
    // A full disk may show only here, on file systems that write late.
    if (error == 0 && sync && ::fsync(fd) != 0) error = errno;
    if (::close(fd) != 0 && error == 0) error = errno;
    return error;
}

// A FIFO, a terminal or another device node: there is no former content to keep whole.
std::optional<QString> writeNode(const QString& shownPath, const QByteArray& path,
                                 QByteArrayView content) {
    const int fd = ::open(path.constData(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return cannotCreate(shownPath, errno);
    if (const int error = fillAndClose(fd, content, false)) return cannotWrite(shownPath, error);
    return std::nullopt;
}

// The folder may not be written, the file may: no temporary file, so a failure can leave the
// file cut short.
std::optional<QString> writeInPlace(const QString& shownPath, const QByteArray& path,
                                    QByteArrayView content, FileAccess access) {
    const int fd = ::open(path.constData(), O_WRONLY | O_TRUNC | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return cannotCreate(shownPath, errno);
    if (access == FileAccess::OwnerOnly && ::fchmod(fd, kOwnerOnlyMode) != 0) {
        const int error = errno;
        ::close(fd);
        return cannotCreate(shownPath, error);
    }
    if (const int error = fillAndClose(fd, content, true)) return cannotWrite(shownPath, error);
    return std::nullopt;
}

// Creates a new temporary file beside `path`: its descriptor, or -1 with errno set.
int createTemporary(const QByteArray& path, mode_t mode, QByteArray* temporaryPath) {
    for (int attempt = 0; attempt < kTemporaryNameTries; ++attempt) {
        *temporaryPath =
            path + '.' + QByteArray::number(QRandomGenerator::global()->generate(), 36) + ".tmp";
        const int fd =
            ::open(temporaryPath->constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

}  // namespace

int openForReading(const QString& path) {
    return ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
}

int restrictToOwner(int fd) {
    struct stat facts {};
    if (::fstat(fd, &facts) != 0 || !S_ISREG(facts.st_mode)) return 0;
    return ::fchmod(fd, kOwnerOnlyMode) == 0 ? 0 : errno;
}

std::optional<QString> writeFileAtomically(const QString& path, QByteArrayView content,
                                           FileAccess access) {
    const QString shownPath = QDir::toNativeSeparators(path);
    const QByteArray encodedPath = QFile::encodeName(path);
    struct stat existing {};
    // stat() follows links the way open() does, also those of /proc (/dev/stdout).
    if (::stat(encodedPath.constData(), &existing) == 0 && !S_ISREG(existing.st_mode)) {
        if (S_ISDIR(existing.st_mode)) return cannotCreate(shownPath, EISDIR);
        return writeNode(shownPath, encodedPath, content);
    }

    const Resolved target = resolveLinks(encodedPath);
    if (target.planted) {
        return QCoreApplication::translate("ToolkitErrors",
                                           "Cannot create file %1: it is a symbolic link of "
                                           "another user in a shared folder.")
            .arg(shownPath);
    }
    if (target.error != 0) return cannotCreate(shownPath, target.error);
    const bool exists = ::stat(target.path.constData(), &existing) == 0;
    if (exists && !S_ISREG(existing.st_mode)) return cannotCreate(shownPath, EISDIR);
    // A write-protected file stays as it is, although the rename could replace it.
    if (exists && ::access(target.path.constData(), W_OK) != 0) {
        return cannotCreate(shownPath, errno);
    }

    // Owner only before any byte is written, so the password is never readable by others, not
    // even in the temporary file. A new file of the usual kind gets the user's umask.
    const bool keepsMode = exists && access == FileAccess::Default;
    QByteArray temporaryPath;
    const int fd = createTemporary(
        target.path, access == FileAccess::Default && !exists ? kUsualMode : kOwnerOnlyMode,
        &temporaryPath);
    if (fd < 0) {
        const int error = errno;
        if (exists && error == EACCES) {
            return writeInPlace(shownPath, target.path, content, access);
        }
        return cannotCreate(shownPath, error);
    }
    int error = keepsMode && ::fchmod(fd, existing.st_mode & 07777) != 0 ? errno : 0;
    if (error == 0) {
        error = fillAndClose(fd, content, true);
    } else {
        ::close(fd);
    }
    if (error == 0 && ::rename(temporaryPath.constData(), target.path.constData()) != 0) {
        error = errno;
    }
    if (error != 0) {
        ::unlink(temporaryPath.constData());
        return cannotWrite(shownPath, error);
    }
    return std::nullopt;
}

}  // namespace trq::config
