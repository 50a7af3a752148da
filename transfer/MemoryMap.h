#pragma once

#include <QByteArray>
#include <QString>
#include <array>
#include <optional>
#include <span>

#include "settings/SettingsCatalogue.h"

// Where the device keeps each setting, and how the bytes of a block encode it.
namespace trq::transfer {

inline constexpr int kBlockSize = 16;
inline constexpr int kAddressBytes = 2;
inline constexpr int kFrameSize = kAddressBytes + kBlockSize;

// First addresses of the regions.
inline constexpr quint16 kTelephoneNumbersAddress = 0;
inline constexpr quint16 kClosedInputTextsAddress = 1024;
inline constexpr quint16 kOpenedInputTextsAddress = 1664;
inline constexpr quint16 kOutputTextsAddress = 2304;
inline constexpr quint16 kPermissionMapsAddress = 2816;
inline constexpr quint16 kStatusSmsMapAddress = 3232;
inline constexpr quint16 kDtmfCodesAddress = 3248;
inline constexpr quint16 kPasswordAddress = 3312;
inline constexpr quint16 kScheduleAddress = 3328;
inline constexpr quint16 kScheduleCopyAddress = 3344;
inline constexpr quint16 kReportWordsAddress = 3584;
// A read brings the event log where a write puts the timers, so the timers move to the end.
inline constexpr quint16 kTimersWriteAddress = 4096;
inline constexpr quint16 kEventsAddress = 4096;
inline constexpr quint16 kEventsEnd = 8192;  // one past the last address of an event record
inline constexpr quint16 kTimersReadAddress = 8192;

inline constexpr int kEventSlots = (kEventsEnd - kEventsAddress) / kBlockSize;
// A memory image holds every block a read brings, at byte offset = block address.
inline constexpr int kImageSize = kTimersReadAddress + kBlockSize;
inline constexpr int kReadBlockCount = kImageSize / kBlockSize;

inline constexpr int kNumberBytes = 8;
inline constexpr int kNumberCodes = 2 * kNumberBytes;
inline constexpr int kNumberDigitsWritten = kNumberCodes - 1;
inline constexpr int kTextAreaSize = 128;
inline constexpr int kTextAreaBlocks = kTextAreaSize / kBlockSize;
inline constexpr int kTextBytesWritten = kTextAreaSize - 1;
inline constexpr int kShortTextSize = kBlockSize;
inline constexpr int kShortTextWritten = kShortTextSize - 1;
inline constexpr int kReportWordSize = 2 * kBlockSize;
inline constexpr int kPermissionBits = 8 * kBlockSize;
inline constexpr int kScheduleValues = 2;  // day, hour
inline constexpr int kTimerCount = 7;      // Time_IN_1 to Time_IN_5, Time_O_1, Time_O_2

enum class Content {
    TelephoneNumbers,  // two packed numbers a block
    TextAreas,         // one text in 8 blocks
    PermissionMaps,    // one bit map a block
    ShortTexts,        // one text a block
    Schedule,
    ScheduleCopy,
    ReportWords,
    EventRecords,
    Timers,
};

// One range of the memory map. Its settings are numbered from 0 in address order ("members"):
// packed numbers, text areas, short texts, the boxes of the bit maps (128 a block), the values
// of the schedule or of the timers.
struct Region {
    Content content;
    quint16 first;  // address of the first block
    quint16 end;    // one past the last address of the region
    bool read;      // a read takes it into the settings
    bool written;   // a write sends it
    // Only the addresses of whole blocks belong to the region; otherwise every address below
    // `end` does.
    bool blockAligned;
    std::optional<settings::FamilyId>
        family;  // none: no settings, or those of the schedule or timers
    // Input texts: the event every member shares as second index. 0: the members run through
    // the family in catalogue order.
    int event;

    int blocks() const { return (end - first) / kBlockSize; }
};

// The map in address order; a write sends its written regions top to bottom.
std::span<const Region> regions();

// The region that a block received in a read is taken into, or nullptr: it sets nothing.
const Region* readRegion(quint16 address);

// The setting of member `index` of a region that holds settings.
settings::SettingId memberSetting(const Region& region, int index);

// Where a written block shows in the memory that a read returns.
quint16 readAddressOfWrittenBlock(quint16 address);

// At most 15 characters; 16 codes, 0 after the end.
std::array<quint8, kNumberBytes> packTelephoneNumber(QStringView number);
// The characters before the first code 0, at most 16.
QString unpackTelephoneNumber(std::span<const quint8, kNumberBytes> packed);

// The low 16 bits of the value, most significant byte first.
std::array<quint8, 2> toBigEndian16(int value);
quint16 fromBigEndian16(std::span<const quint8, 2> bytes);

// Code page 1250 bytes of a text; a character the code page lacks (the editor, files and the
// device give none) becomes "?".
QByteArray deviceBytes(QStringView text);
// The bytes of a zero-ended field: up to its first zero byte, or all of it.
QByteArray zeroEnded(std::span<const quint8> field);
// The text of a zero-ended field.
QString deviceText(std::span<const quint8> field);

}  // namespace trq::transfer
