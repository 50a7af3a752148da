/*
 * Builds, edits, loads and stores the simulated device's memory, held as one flat byte array. A
 * fresh image starts from sample settings, which are turned into write frames and stored block by
 * block; the event log is then marked empty and filled with sample events. The log is a ring whose
 * next slot is found from the clocks in its records, since no position is stored. The helpers
 * index the array without bounds checks, so they need a full-size image, and loading refuses a
 * file of another size.
 */
#include "sim/model/MemoryImage.h"

#include <QFile>
#include <algorithm>
#include <vector>

#include "config/AtomicFile.h"
#include "settings/SettingsCatalogue.h"
#include "settings/SettingsStore.h"
#include "transfer/BlockFrame.h"
#include "transfer/WriteFrames.h"

namespace trq::sim {

namespace {

using settings::FamilyId;
using settings::catalogue::id;
using transfer::kBlockSize;

// Byte 0 of an event record: 0, or 0xA0 and above, marks an empty slot. Unused slots of the
// sample hold 0xFF, as erased memory does.
constexpr quint8 kErasedByte = 0xFF;
// The year is BCD, so real years end at 0x99 and a byte from 0xA0 up cannot be one.
constexpr quint8 kFirstEmptyYear = 0xA0;
constexpr int kEventCodeByte = 15;
constexpr int kEventNumberByte = 7;

// The offset of a slot's byte 0; slot 3 starts 48 bytes into the log. The slot is not checked
// against kEventSlots.
int eventOffset(int slot) { return transfer::kEventsAddress + slot * kBlockSize; }

// The cast matters: where char is signed, 0xFF would compare as -1 and pass the upper test as a
// year.
bool slotHoldsEvent(const QByteArray& image, int slot) {
    const auto year = static_cast<quint8>(image[eventOffset(slot)]);
    return year != 0 && year < kFirstEmptyYear;
}

// Times are relative to the day the image is made: 24 days ago and 8 * 3600 + 2 * 60 + 11 = 28931
// seconds give 08:02:11 on that day.
struct SampleEvent {
    int daysAgo;
    int secondsOfDay;
    quint8 code;
    int number;  // 1-based telephone number of the sample, 0 for none
};

// A few weeks of a communicator guarding a workshop.
constexpr SampleEvent kSampleEvents[] = {
    {24, 8 * 3600 + 2 * 60 + 11, event::kStart, 0},
    {24, 8 * 3600 + 15 * 60, event::kPcConnected, 0},
    {24, 8 * 3600 + 15 * 60 + 9, event::kProgrammingLogin, 0},
    {24, 8 * 3600 + 31 * 60 + 40, 85, 0},
    {23, 19 * 3600 + 4 * 60 + 2, 1, 1},
    {23, 19 * 3600 + 4 * 60 + 31, 41, 2},
    {23, 19 * 3600 + 20 * 60 + 5, 21, 1},
    {21, 6 * 3600 + 45 * 60, 61, 3},
    {21, 17 * 3600 + 10 * 60 + 12, 62, 3},
    {20, 8 * 3600, 75, 1},
    {19, 22 * 3600 + 13 * 60 + 50, 83, 0},
    {19, 22 * 3600 + 14 * 60 + 3, 81, 1},
    {17, 7 * 3600 + 30 * 60, 65, 2},
    {17, 16 * 3600 + 2 * 60, 66, 2},
    {15, 3 * 3600 + 11 * 60 + 9, 77, 1},
    {15, 3 * 3600 + 40 * 60 + 22, 5, 1},
    {15, 3 * 3600 + 41 * 60 + 7, 2, 4},
    {14, 12 * 3600 + 5 * 60, 73, 5},
    {13, 9 * 3600 + 0 * 60 + 30, 69, 1},
    {13, 9 * 3600 + 45 * 60 + 3, 70, 1},
    {11, 14 * 3600 + 2 * 60 + 44, 9, 2},
    {11, 14 * 3600 + 3 * 60 + 1, 45, 2},
    {11, 14 * 3600 + 3 * 60 + 20, 46, 4},
    {9, 18 * 3600 + 59 * 60 + 59, 29, 1},
    {8, 10 * 3600 + 1 * 60, 87, 1},
    {6, 21 * 3600 + 8 * 60 + 15, 13, 3},
    {6, 21 * 3600 + 8 * 60 + 40, 3, 5},
    {5, 8 * 3600, 76, 1},
    {4, 11 * 3600 + 30 * 60, 63, 2},
    {4, 11 * 3600 + 31 * 60, 67, 2},
    {3, 2 * 3600 + 12 * 60, 17, 1},
    {3, 2 * 3600 + 12 * 60 + 50, 59, 2},
    {1, 7 * 3600 + 58 * 60, 79, 1},
    {0, 6 * 3600 + 1 * 60 + 5, 88, 6},
};

// Used twice: as the telephone numbers of the settings and, through SampleEvent::number, as the
// numbers in the event records. Removing an entry therefore means checking the events too.
const char16_t* const kSampleNumbers[] = {
    u"+421905123456", u"+421911222333", u"0903456789",
    u"+421948765432", u"0221234567",    u"+420602111222",
};

// Texts with the line break the memos keep (CR LF) and letters only code page 1250 has.
const char16_t* const kClosedInputTexts[] = {
    u"Zopnutý vstup 1: otvorené dvere garáže",     u"Vstup 2: pohyb v dielni",
    u"Vstup 3: výpadok napájania 230 V",           u"Vstup 4: únik vody v kotolni",
    u"Poplach!\r\nVstup 5: požiar – dym v sklade",
};
// Indexed by input - 1, like the closed texts and the timers, so each of these arrays needs an
// entry for every input up to kInputs.
const char16_t* const kOpenedInputTexts[] = {
    u"Rozopnutý vstup 1: dvere zatvorené", u"Vstup 2: pokoj v dielni",
    u"Napájanie 230 V obnovené",           u"Vstup 4: kotolňa suchá",
    u"Vstup 5: požiarny hlásič v kľude",
};
// Two entries per output, state 1 before state 2; kDtmfCodes has the same order because one index
// serves both.
const char16_t* const kOutputTexts[] = {u"Zapni kúrenie", u"Vypni kúrenie", u"Otvor bránu",
                                        u"Zatvor bránu"};
const char16_t* const kDtmfCodes[] = {u"123#", u"456#", u"*78", u"*90"};

// An entry of 0 means that the family takes one index, so the flag's id is built from `first`
// alone.
struct SampleFlag {
    FamilyId family;
    int first;
    int entry;
};
constexpr SampleFlag kSampleFlags[] = {
    {FamilyId::CAIN, 1, 2},  {FamilyId::CAIN, 5, 3},  {FamilyId::CNIN, 5, 2},
    {FamilyId::SAIN, 1, 2},  {FamilyId::SAIN, 2, 2},  {FamilyId::SAIN, 3, 4},
    {FamilyId::SAIN, 4, 4},  {FamilyId::SAIN, 5, 2},  {FamilyId::SNIN, 3, 4},
    {FamilyId::SSOUT, 1, 2}, {FamilyId::SSOUT, 2, 2}, {FamilyId::RSOUT, 1, 3},
    {FamilyId::RSOUT, 2, 3}, {FamilyId::DSOUT, 1, 2}, {FamilyId::DSOUT, 2, 5},
    {FamilyId::SSMS, 5, 0},
};

constexpr int kSampleTimers[] = {2, 5, 0, 30, 300};
constexpr int kSampleOutputTimers[] = {0, 5};
constexpr int kSampleScheduleDay = 1;
constexpr int kSampleScheduleHour = 8;

}  // namespace

// Touches just the sample's own settings; whatever else the caller's object holds stays as it was.
void fillSampleSettings(settings::Settings& settings) {
    for (std::size_t n = 0; n < std::size(kSampleNumbers); ++n) {
        settings.setText(id(FamilyId::PN, static_cast<int>(n) + 1),
                         QString::fromUtf16(kSampleNumbers[n]));
    }
    for (int input = 1; input <= settings::catalogue::kInputs; ++input) {
        settings.setText(id(FamilyId::SMS_IN, input, 1),
                         QString::fromUtf16(kClosedInputTexts[input - 1]));
        settings.setText(id(FamilyId::SMS_IN, input, 2),
                         QString::fromUtf16(kOpenedInputTexts[input - 1]));
        settings.setNumber(id(FamilyId::Time_IN, input), kSampleTimers[input - 1]);
    }
    for (int output = 1; output <= settings::catalogue::kOutputs; ++output) {
        for (int state = 1; state <= 2; ++state) {
            // Output 2, state 1 gives (2 - 1) * 2 + 1 - 1 = 2, the third text and the third code.
            const int n = (output - 1) * 2 + state - 1;
            settings.setText(id(FamilyId::SMS_O, output, state),
                             QString::fromUtf16(kOutputTexts[n]));
            settings.setText(id(FamilyId::DTMF_O, output, state),
                             QString::fromUtf16(kDtmfCodes[n]));
        }
        settings.setNumber(id(FamilyId::Time_O, output), kSampleOutputTimers[output - 1]);
    }
    for (const SampleFlag& flag : kSampleFlags) {
        settings.setFlag(
            flag.entry == 0 ? id(flag.family, flag.first) : id(flag.family, flag.first, flag.entry),
            true);
    }
    settings.setNumber(id(FamilyId::AutoDay), kSampleScheduleDay);
    settings.setNumber(id(FamilyId::AutoHour), kSampleScheduleHour);
}

// The address is the one used for writing and is translated first. Without that, the timers
// written at 4096 would land on event slot 0. The copy overwrites in place and never lengthens the
// image.
void storeWrittenBlock(QByteArray& image, quint16 address,
                       std::span<const quint8, kBlockSize> data) {
    const quint16 offset = transfer::readAddressOfWrittenBlock(address);
    std::copy(data.begin(), data.end(), image.begin() + offset);
}

// Returns a view, not a copy: it is valid while the image lives and its buffer is not changed or
// reallocated. The address is a read address, so no translation happens, and 16 bytes must follow
// it.
std::span<const quint8, kBlockSize> blockAt(const QByteArray& image, quint16 address) {
    return std::span<const quint8, kBlockSize>(
        reinterpret_cast<const quint8*>(image.constData()) + address, kBlockSize);
}

// A block without a zero gives all 16 bytes, and one that starts with zero gives an empty
// password. The result is a copy, independent of the image.
QByteArray imagePassword(const QByteArray& image) {
    const auto block = blockAt(image, transfer::kPasswordAddress);
    const auto end = std::find(block.begin(), block.end(), 0);
    return QByteArray(reinterpret_cast<const char*>(block.data()),
                      static_cast<int>(end - block.begin()));
}

// Runs from year down to second, the order nextEventSlot needs to compare records bytewise. The
// century is dropped: 2031-03-07 14:05:09 becomes 31 03 07 14 05 09 in BCD.
std::array<quint8, device::kClockBytes> clockBytes(const QDateTime& when) {
    const QDate date = when.date();
    const QTime time = when.time();
    return {device::toBcd(date.year() % 100), device::toBcd(date.month()),
            device::toBcd(date.day()),        device::toBcd(time.hour()),
            device::toBcd(time.minute()),     device::toBcd(time.second())};
}

// Looks at every slot, because after the ring has wrapped the newest record can sit before older
// ones.
int nextEventSlot(const QByteArray& image) {
    std::optional<int> newest;
    for (int slot = 0; slot < transfer::kEventSlots; ++slot) {
        if (!slotHoldsEvent(image, slot)) continue;
        // BCD bytes compare as their values do; a later slot wins a tie.
        const auto clock = image.mid(eventOffset(slot), device::kClockBytes);
        // Events of the same second fill rising slots, so taking the later one on equality keeps
        // the next event from overwriting it.
        if (!newest || clock >= image.mid(eventOffset(*newest), device::kClockBytes)) {
            newest = slot;
        }
    }
    // After the last slot the log continues at slot 0, replacing what is there.
    return newest ? (*newest + 1) % transfer::kEventSlots : 0;
}

// Builds the record from zeros and replaces the whole slot, so nothing of an older event survives.
// A missing number leaves its bytes zero, and a longer one is cut to kNumberBytes.
void putEvent(QByteArray& image, int slot, const QDateTime& when, quint8 code,
              std::span<const quint8> packedNumber) {
    std::array<quint8, kBlockSize> record{};
    const auto clock = clockBytes(when);
    std::copy(clock.begin(), clock.end(), record.begin());
    std::copy_n(packedNumber.begin(),
                std::min<std::size_t>(packedNumber.size(), transfer::kNumberBytes),
                record.begin() + kEventNumberByte);
    record[kEventCodeByte] = code;
    std::copy(record.begin(), record.end(), image.begin() + eventOffset(slot));
}

// The order counts: the slots are marked empty after the blocks are stored and before the events
// go in, or the marking would wipe the events' year bytes.
QByteArray sampleImage(const QDateTime& now) {
    QByteArray image(transfer::kImageSize, '\0');
    settings::SettingsStore settings;
    fillSampleSettings(settings);
    for (const transfer::BlockFrame& frame : transfer::buildWriteFrames(settings)) {
        storeWrittenBlock(image, frame.address(), frame.data());
    }
    // One byte per slot is enough, since slotHoldsEvent looks at nothing else; the other bytes
    // stay zero.
    for (int slot = 0; slot < transfer::kEventSlots; ++slot) image[eventOffset(slot)] = kErasedByte;
    int slot = 0;
    for (const SampleEvent& e : kSampleEvents) {
        const QDateTime when(now.date().addDays(-e.daysAgo), QTime(0, 0).addSecs(e.secondsOfDay));
        // Telephone numbers count from 1, so 0 must be caught before the lookup at number - 1.
        const auto packed =
            e.number == 0
                ? std::array<quint8, transfer::kNumberBytes>{}
                : transfer::packTelephoneNumber(QString::fromUtf16(kSampleNumbers[e.number - 1]));
        putEvent(image, slot++, when, e.code, packed);
    }
    return image;
}

// An existing file is never replaced here, even when it is unreadable or has the wrong size; the
// caller gets the error instead.
std::optional<QByteArray> loadOrCreateImage(const QString& path, const QDateTime& now,
                                            QString* error) {
    QFile file(path);
    if (!file.exists()) {
        QByteArray image = sampleImage(now);
        // A value from saveImage is the error text. An image that could not be saved is not handed
        // out either.
        if (const auto failure = saveImage(path, image)) {
            *error = *failure;
            return std::nullopt;
        }
        return image;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("Cannot read %1: %2").arg(path, file.errorString());
        return std::nullopt;
    }
    QByteArray image = file.readAll();
    // Later block and event accesses rely on this exact size, as they do not check their offsets.
    if (image.size() != transfer::kImageSize) {
        *error = QStringLiteral("%1 is not a memory image: it has %2 bytes, not %3")
                     .arg(path)
                     .arg(image.size())
                     .arg(transfer::kImageSize);
        return std::nullopt;
    }
    return image;
}

std::optional<QString> saveImage(const QString& path, const QByteArray& image) {
    return config::writeFileAtomically(path, image, config::FileAccess::OwnerOnly);
}

}  // namespace trq::sim
