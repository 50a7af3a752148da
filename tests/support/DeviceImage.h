#pragma once

#include <QByteArray>
#include <vector>

#include "settings/SettingsStore.h"
#include "sim/model/MemoryImage.h"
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

// `image` with the text area at `address` holding `text`'s bytes as they are, then zero bytes.
inline QByteArray withTextArea(QByteArray image, quint16 address, const QByteArray& text) {
    image.replace(address, transfer::kTextAreaSize,
                  text.leftJustified(transfer::kTextAreaSize, '\0', true));
    return image;
}

// Texts that a device programmed otherwise may hold: lone line breaks, which the settings show
// as CR LF; the first is 127 bytes long and shows as 187 characters.
inline QByteArray withLoneLineBreaks(QByteArray image) {
    image = withTextArea(image, transfer::kClosedInputTextsAddress,
                         QByteArray(60, '\n') + QByteArray(67, 'A'));
    image = withTextArea(image, transfer::kOpenedInputTextsAddress, "Poplach\rdvere\n\rgaraz");
    return withTextArea(image, transfer::kOutputTextsAddress,
                        QByteArray("Zapni\n").repeated(21) + 'X');
}

// The image a device holds after it stored the given write frames.
inline QByteArray imageAfterWrite(QByteArray image,
                                  const std::vector<transfer::BlockFrame>& frames) {
    for (const auto& frame : frames) sim::storeWrittenBlock(image, frame.address(), frame.data());
    return image;
}

}  // namespace trq::test
