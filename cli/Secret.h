#pragma once

#include <QByteArray>
#include <QString>

#include "device/Process.h"

// The access password is wiped from memory as soon as it is no longer needed, so that no
// later dump or swap of the process shows it.
namespace trq::cli {

inline void wipe(QByteArray& bytes) {
    if (!bytes.isEmpty() && !bytes.isDetached()) bytes.detach();
    if (!bytes.isEmpty()) device::wipeMemory(bytes.data(), static_cast<size_t>(bytes.size()));
    bytes.clear();
}

inline void wipe(QString& text) {
    if (!text.isEmpty()) {
        device::wipeMemory(text.data(), static_cast<size_t>(text.size()) * sizeof(QChar));
    }
    text.clear();
}

}  // namespace trq::cli
