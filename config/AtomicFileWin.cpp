// Files on Windows through the wide calls, so that every Slovak and Czech letter of a path
// reaches the file system as it is.
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <QCoreApplication>
#include <QDir>
#include <QRandomGenerator>

#include "config/AtomicFile.h"
#include "translations/English.h"

namespace trq::config {

namespace {

constexpr int kTemporaryNameTries = 100;

std::wstring wide(const QString& path) { return QDir::toNativeSeparators(path).toStdWString(); }

// The toolkit's words, which the Slovak program has always shown in English: they are among
// its Slovak texts, kept as they are.
QString cannotCreate(const QString& shownPath, DWORD error) {
    return QCoreApplication::translate("ToolkitErrors", "Cannot create file %1: %2")
        .arg(shownPath, qt_error_string(static_cast<int>(error)));
}

QString cannotWrite(const QString& shownPath, DWORD error) {
    return translations::trEnglish("Files", "Cannot write file %1: %2")
        .arg(shownPath, qt_error_string(static_cast<int>(error)));
}

// Fills the open file, flushed to the disk, and closes it: 0, or the error of the first failure.
DWORD fillAndClose(HANDLE file, QByteArrayView content) {
    DWORD error = 0;
    const char* next = content.data();
    qsizetype left = content.size();
    while (left > 0 && error == 0) {
        DWORD written = 0;
        const auto chunk = static_cast<DWORD>(std::min<qsizetype>(left, 1 << 30));
        if (!WriteFile(file, next, chunk, &written, nullptr)) error = GetLastError();
        next += written;
        left -= written;
    }
    if (error == 0 && !FlushFileBuffers(file)) error = GetLastError();
    if (!CloseHandle(file) && error == 0) error = GetLastError();
    return error;
}

// The folder may not be written, the file may: no temporary file, so a failure can leave the
// file cut short.
std::optional<QString> writeInPlace(const QString& shownPath, const std::wstring& path,
                                    QByteArrayView content) {
    const HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, TRUNCATE_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return cannotCreate(shownPath, GetLastError());
    if (const DWORD error = fillAndClose(file, content)) return cannotWrite(shownPath, error);
    return std::nullopt;
}

}  // namespace

int openForReading(const QString& path) {
    return _wopen(wide(path).c_str(), _O_RDONLY | _O_BINARY);
}

int restrictToOwner(int) { return 0; }

std::optional<QString> writeFileAtomically(const QString& path, QByteArrayView content,
                                           FileAccess) {
    const QString shownPath = QDir::toNativeSeparators(path);
    const std::wstring target = wide(path);
    const DWORD attributes = GetFileAttributesW(target.c_str());
    const bool exists = attributes != INVALID_FILE_ATTRIBUTES;
    if (exists && (attributes & FILE_ATTRIBUTE_DIRECTORY)) {
        return cannotCreate(shownPath, ERROR_DIRECTORY);
    }
    // A write-protected file stays as it is, although the replace could take its place.
    if (exists && (attributes & FILE_ATTRIBUTE_READONLY)) {
        return cannotCreate(shownPath, ERROR_ACCESS_DENIED);
    }
    std::wstring temporary;
    HANDLE file = INVALID_HANDLE_VALUE;
    DWORD error = ERROR_FILE_EXISTS;
    for (int attempt = 0; attempt < kTemporaryNameTries && error == ERROR_FILE_EXISTS; ++attempt) {
        temporary = target + L'.' +
                    QString::number(QRandomGenerator::global()->generate(), 36).toStdWString() +
                    L".tmp";
        file = CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
        error = file == INVALID_HANDLE_VALUE ? GetLastError() : 0;
    }
    if (file == INVALID_HANDLE_VALUE) {
        if (exists && error == ERROR_ACCESS_DENIED) return writeInPlace(shownPath, target, content);
        return cannotCreate(shownPath, error);
    }
    error = fillAndClose(file, content);
    // ReplaceFileW keeps the former file's attributes and permissions; where it cannot (another
    // volume, a file system without it) the move replaces the file as a whole all the same.
    if (error == 0 &&
        !(exists && ReplaceFileW(target.c_str(), temporary.c_str(), nullptr,
                                 REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr)) &&
        !MoveFileExW(temporary.c_str(), target.c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        error = GetLastError();
    }
    if (error != 0) {
        DeleteFileW(temporary.c_str());
        return cannotWrite(shownPath, error);
    }
    return std::nullopt;
}

}  // namespace trq::config
