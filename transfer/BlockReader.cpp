/*
 * Sorts each 16-byte block of a device read by its address and turns it into settings or event log
 * lines. take looks the address up with readRegion, the region's content picks the decoding, and
 * memberSetting names the setting each piece goes to. An SMS text spans 8 blocks, so takeTextBlock
 * gathers them in textBuffer_ and stores the text only at the last one; the blocks of two areas
 * must not mix.
 */
#include "transfer/BlockReader.h"

#include <algorithm>

#include "device/Bcd.h"
#include "settings/Settings.h"
#include "transfer/DeviceTexts.h"
#include "transfer/EventLog.h"

namespace trq::transfer {

namespace {

constexpr int kLastTextPosition = kTextAreaBlocks - 1;

// The memo keeps its lines joined by CR LF; a lone CR or LF from the device is a line break.
QString withCrLfBreaks(const QString& text) {
    QString adjusted;
    adjusted.reserve(text.size());
    for (qsizetype at = 0; at < text.size(); ++at) {
        const QChar character = text[at];
        // A CR LF pair counts as one break because its LF is skipped: "a\r\nb\nc" becomes
        // "a\r\nb\r\nc", without a doubled break.
        if (character == u'\r' || character == u'\n') {
            adjusted += QStringLiteral("\r\n");
            if (character == u'\r' && at + 1 < text.size() && text[at + 1] == u'\n') ++at;
        } else {
            adjusted += character;
        }
    }
    return adjusted;
}

}  // namespace

BlockReader::BlockReader(settings::Settings& settings, EventLogSink& eventLog,
                         DeviceTexts* deviceTexts)
    : settings_(settings), eventLog_(eventLog), deviceTexts_(deviceTexts) {}

void BlockReader::take(quint16 address, std::span<const quint8, kBlockSize> data) {
    const Region* found = readRegion(address);
    // Null also stands for an address that is not at a block's start in a block-aligned region.
    if (found == nullptr) return;
    const Region& region = *found;
    const int offset = address - region.first;
    switch (region.content) {
        case Content::TelephoneNumbers:
            // Number address ÷ 8 + 1 takes the first half even when the address is not a block's;
            // the second half of such a block at the end of the region belongs to no number.
            for (int half = 0; half < 2; ++half) {
                const int member = offset / kNumberBytes + half;
                if (member >= settings::catalogue::kEntries) break;
                settings_.setText(
                    memberSetting(region, member),
                    unpackTelephoneNumber(data.subspan(half * kNumberBytes).first<kNumberBytes>()));
            }
            break;
        case Content::TextAreas:
            takeTextBlock(region, address, data);
            break;
        case Content::PermissionMaps:
            for (int bit = 0; bit < kPermissionBits; ++bit) {
                // Bits count from the lowest of each byte: bit 10 is data[1] >> 2 & 1. Each block
                // is one map, so the second block's bits start at member kPermissionBits.
                settings_.setFlag(
                    memberSetting(region, offset / kBlockSize * kPermissionBits + bit),
                    (data[bit / 8] >> (bit % 8) & 1) != 0);
            }
            break;
        case Content::ShortTexts:
            settings_.setText(memberSetting(region, offset / kBlockSize), deviceText(data));
            break;
        case Content::Schedule:
            for (int value = 0; value < kScheduleValues; ++value) {
                settings_.setNumber(memberSetting(region, value), device::fromBcd(data[value]));
            }
            break;
        case Content::EventRecords:
            takeEventRecord(eventLog_, address, data);
            break;
        case Content::Timers:
            for (int timer = 0; timer < kTimerCount; ++timer) {
                settings_.setNumber(memberSetting(region, timer),
                                    fromBigEndian16(data.subspan(2 * timer).first<2>()));
            }
            break;
        case Content::ScheduleCopy:
        case Content::ReportWords:  // never read back
            break;
    }
}

void BlockReader::takeTextBlock(const Region& region, quint16 address,
                                std::span<const quint8, kBlockSize> data) {
    // The place comes from the address itself, not from the offset in the region, so every text
    // region must start at a multiple of kTextAreaSize. With 128-byte areas, address 400 gives 400
    // % 128 / 16 = 1.
    const int position = address % kTextAreaSize / kBlockSize;
    std::copy(data.begin(), data.end(), textBuffer_.begin() + position * kBlockSize);
    if (position != kLastTextPosition) return;
    const settings::SettingId id = memberSetting(region, (address - region.first) / kTextAreaSize);
    const QString shown = withCrLfBreaks(deviceText(textBuffer_));
    settings_.setText(id, shown);
    // keep gets the bytes from before the line breaks were changed, together with the text as
    // stored, so that bytesFor can later tell whether the text is still the one read.
    if (deviceTexts_) deviceTexts_->keep(id, zeroEnded(textBuffer_), shown);
}

}  // namespace trq::transfer
