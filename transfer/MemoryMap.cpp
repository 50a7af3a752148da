/*
 * Says what each address range of the device's memory holds and converts values between the
 * settings and the device's bytes. The table kRegions describes the ranges; readRegion searches it
 * for a block that was read, and memberSetting turns a region and a position in it into a setting.
 * Some contents are only written, and the timers are written at one place and read at another, so
 * each region has a flag for either direction. The other functions convert telephone numbers,
 * 16-bit values and texts.
 */
#include "transfer/MemoryMap.h"

#include <algorithm>

#include "settings/Cp1250.h"

namespace trq::transfer {

namespace {

using settings::FamilyId;

// Digit 0 needs a code of its own because code 0 ends the number; the digits 1 to 9 are their own
// codes.
constexpr quint8 kDigitZeroCode = 10;
constexpr quint8 kPlusCode = 11;
constexpr quint8 kEndCode = 0;
constexpr char kDigitBase = '0';
constexpr char kUnencodable = '?';

// clang-format off
constexpr std::array kRegions{
    //     content                    first                     end                       read   written aligned family              event
    Region{Content::TelephoneNumbers, kTelephoneNumbersAddress, kClosedInputTextsAddress, true,  true,   false,  FamilyId::PN,       0},
    Region{Content::TextAreas,        kClosedInputTextsAddress, kOpenedInputTextsAddress, true,  true,   false,  FamilyId::SMS_IN,   1},
    Region{Content::TextAreas,        kOpenedInputTextsAddress, kOutputTextsAddress,      true,  true,   false,  FamilyId::SMS_IN,   2},
    Region{Content::TextAreas,        kOutputTextsAddress,      kPermissionMapsAddress,   true,  true,   false,  FamilyId::SMS_O,    0},
    Region{Content::PermissionMaps,   kPermissionMapsAddress,   2896,                     true,  true,   false,  FamilyId::CAIN,     0},
    Region{Content::PermissionMaps,   2896,                     2976,                     true,  true,   false,  FamilyId::CNIN,     0},
    Region{Content::PermissionMaps,   2976,                     3056,                     true,  true,   false,  FamilyId::SAIN,     0},
    Region{Content::PermissionMaps,   3056,                     3136,                     true,  true,   false,  FamilyId::SNIN,     0},
    Region{Content::PermissionMaps,   3136,                     3168,                     true,  true,   false,  FamilyId::SSOUT,    0},
    Region{Content::PermissionMaps,   3168,                     3200,                     true,  true,   false,  FamilyId::RSOUT,    0},
    Region{Content::PermissionMaps,   3200,                     kStatusSmsMapAddress,     true,  true,   false,  FamilyId::DSOUT,    0},
    Region{Content::PermissionMaps,   kStatusSmsMapAddress,     kDtmfCodesAddress,        true,  true,   true,   FamilyId::SSMS,     0},
    Region{Content::ShortTexts,       kDtmfCodesAddress,        kPasswordAddress,         true,  true,   true,   FamilyId::DTMF_O,   0},
    Region{Content::ShortTexts,       kPasswordAddress,         kScheduleAddress,         true,  true,   true,   FamilyId::Password, 0},
    Region{Content::Schedule,         kScheduleAddress,         kScheduleCopyAddress,     true,  true,   true,   std::nullopt,       0},
    Region{Content::ScheduleCopy,     kScheduleCopyAddress,     3360,                     false, true,   true,   std::nullopt,       0},
    Region{Content::ReportWords,      kReportWordsAddress,      4032,                     false, true,   true,   std::nullopt,       0},
    Region{Content::Timers,           kTimersWriteAddress,      4112,                     false, true,   true,   std::nullopt,       0},
    Region{Content::EventRecords,     kEventsAddress,           kEventsEnd,               true,  false,  false,  std::nullopt,       0},
    Region{Content::Timers,           kTimersReadAddress,       kImageSize,               true,  false,  true,   std::nullopt,       0},
};
// clang-format on

}  // namespace

std::span<const Region> regions() { return kRegions; }

// The end of a range is outside it: address 2896 belongs to CNIN, not to CAIN. Regions that are
// only written are skipped. The pointer leads into the constant table, so it stays valid for the
// whole run.
const Region* readRegion(quint16 address) {
    const auto holds = [address](const Region& region) {
        return region.read && address >= region.first && address < region.end &&
               (!region.blockAligned || (address - region.first) % kBlockSize == 0);
    };
    const auto it = std::find_if(kRegions.begin(), kRegions.end(), holds);
    return it == kRegions.end() ? nullptr : &*it;
}

// index counts from 0, the catalogue's numbers from 1. The regions of event records and report
// words have no family, so they must not be passed here.
settings::SettingId memberSetting(const Region& region, int index) {
    namespace catalogue = settings::catalogue;
    // The copy of the schedule is written from the same settings.
    if (region.content == Content::Schedule || region.content == Content::ScheduleCopy) {
        return catalogue::id(index == 0 ? FamilyId::AutoDay : FamilyId::AutoHour);
    }
    if (region.content == Content::Timers) {
        // The inputs' times come first, then the outputs': index kInputs is Time_O 1.
        return index < catalogue::kInputs
                   ? catalogue::id(FamilyId::Time_IN, index + 1)
                   : catalogue::id(FamilyId::Time_O, index - catalogue::kInputs + 1);
    }
    const FamilyId family = *region.family;
    // Both regions of input texts share the family SMS_IN, and the event is the second number that
    // tells them apart: index 2 gives 3, 1 in one and 3, 2 in the other.
    if (region.event != 0) return catalogue::id(family, index + 1, region.event);
    // The second number runs fastest: with a secondCount of 4, index 6 gives 2, 3. The lower limit
    // of 1 prevents a division by zero for a family without second numbers, where index 6 gives 7,
    // 1.
    const int seconds = std::max(catalogue::family(family).secondCount, 1);
    return catalogue::id(family, index / seconds + 1, index % seconds + 1);
}

// Only the timers have separate regions for writing and reading; any other address comes back
// unchanged.
quint16 readAddressOfWrittenBlock(quint16 address) {
    return address == kTimersWriteAddress ? kTimersReadAddress : address;
}

// Packs two codes into a byte, the first in the upper half: "+420" has the codes 11, 4, 2, 10 and
// becomes 0xB4 0x2A. The unused rest stays zero, which is the end code.
std::array<quint8, kNumberBytes> packTelephoneNumber(QStringView number) {
    const QByteArray characters = deviceBytes(number.left(kNumberDigitsWritten));
    std::array<quint8, kNumberBytes> packed{};
    for (int position = 0; position < characters.size(); ++position) {
        const auto character = static_cast<quint8>(characters[position]);
        // The remainder of 16 gives the code directly: "5" is 0x35 and gives 5, "+" is 0x2B and
        // gives 11, which is kPlusCode. Only "0" needs its own case, since 0x30 would give the end
        // code.
        const quint8 code = character == 0            ? kEndCode
                            : character == kDigitBase ? kDigitZeroCode
                                                      : character % 16;
        packed[position / 2] |= position % 2 == 0 ? code << 4 : code;
    }
    return packed;
}

// Reverses packTelephoneNumber: 0xB4 0x2A 0x00 gives "+420". Without an end code all kNumberCodes
// places are read.
QString unpackTelephoneNumber(std::span<const quint8, kNumberBytes> packed) {
    QString number;
    number.reserve(kNumberCodes);
    for (int position = 0; position < kNumberCodes; ++position) {
        const quint8 byte = packed[position / 2];
        const quint8 code = position % 2 == 0 ? byte >> 4 : byte & 0x0F;
        if (code == kEndCode) break;
        number += code == kDigitZeroCode ? QChar(u'0')
                  : code == kPlusCode    ? QChar(u'+')
                                         : QChar(kDigitBase + code);
    }
    return number;
}

// Keeps the low 16 bits only: 300 is 0x012C and gives 0x01, 0x2C, while 65536 would give two
// zeros.
std::array<quint8, 2> toBigEndian16(int value) {
    const auto low16 = static_cast<quint16>(value);
    return {static_cast<quint8>(low16 >> 8), static_cast<quint8>(low16 & 0xFF)};
}

quint16 fromBigEndian16(std::span<const quint8, 2> bytes) {
    return static_cast<quint16>(bytes[0] << 8 | bytes[1]);
}

QByteArray deviceBytes(QStringView text) {
    // The whole text is tried first; only when that fails does the loop go character by character,
    // so that one unknown character costs a "?" and not the text.
    if (auto bytes = settings::cp1250::encode(text)) return *bytes;
    QByteArray bytes;
    bytes.reserve(text.size());
    for (const QChar character : text) {
        const auto code = settings::cp1250::codeOf(character);
        bytes.append(code ? static_cast<char>(*code) : kUnencodable);
    }
    return bytes;
}

// A field without a zero is taken whole. The bytes are copied, so the result does not depend on
// the field's lifetime.
QByteArray zeroEnded(std::span<const quint8> field) {
    const auto end = std::find(field.begin(), field.end(), quint8{0});
    return QByteArray(reinterpret_cast<const char*>(field.data()),
                      static_cast<qsizetype>(end - field.begin()));
}

QString deviceText(std::span<const quint8> field) {
    return settings::cp1250::decode(zeroEnded(field));
}

}  // namespace trq::transfer
