#pragma once

#include <QByteArray>
#include <vector>

#include "settings/SettingsStore.h"
#include "sim/MemoryImage.h"
#include "transfer/BlockFrame.h"
#include "transfer/BlockReader.h"
#include "transfer/EventLog.h"
#include "transfer/MemoryMap.h"

namespace trq::test {

// The settings and log lines that taking every block of `image` in ascending order gives.
struct ImageContent {
    settings::SettingsStore settings;
    transfer::EventLogLines log;

    explicit ImageContent(const QByteArray& image) {
        transfer::BlockReader reader(settings, log);
        for (int address = 0; address < transfer::kImageSize; address += transfer::kBlockSize) {
            reader.take(static_cast<quint16>(address), sim::blockAt(image, address));
        }
    }
};

// The image a device holds after it stored the given write frames.
inline QByteArray imageAfterWrite(QByteArray image,
                                  const std::vector<transfer::BlockFrame>& frames) {
    for (const auto& frame : frames) sim::storeWrittenBlock(image, frame.address(), frame.data());
    return image;
}

}  // namespace trq::test
