#include "config/AtomicFile.h"

#include <QDir>
#include <QSaveFile>

namespace trq::config {

std::optional<QString> writeFileAtomically(const QString& path, QByteArrayView content,
                                           FileAccess access) {
    const QString shownPath = QDir::toNativeSeparators(path);
    QSaveFile file(path);
    // Owner only before any byte is written, so the password is never readable by others, not
    // even in the temporary file.
    if (!file.open(QIODevice::WriteOnly) ||
        (access == FileAccess::OwnerOnly &&
         !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner))) {
        return QStringLiteral("Cannot create file %1").arg(shownPath);
    }
    if (file.write(content.data(), content.size()) != content.size() || !file.commit()) {
        return QStringLiteral("Cannot write file %1: %2").arg(shownPath, file.errorString());
    }
    return std::nullopt;
}

}  // namespace trq::config
