#pragma once

#include <QByteArrayView>
#include <QString>
#include <optional>

namespace trq::config {

enum class FileAccess {
    Default,    // an existing file keeps its permissions, a new one gets the usual ones
    OwnerOnly,  // for files that hold the access password in the clear
};

// Writes the whole content to a temporary file beside the path and renames it over the path,
// so a failure leaves a former file whole. nullopt on success, else the text for the user.
std::optional<QString> writeFileAtomically(const QString& path, QByteArrayView content,
                                           FileAccess access = FileAccess::Default);

}  // namespace trq::config
