/*
 * Checks the simulated device's 8208-byte memory image: its sample content, where written blocks
 * land, which event slot comes next, and how it is loaded and saved. The sample is judged by
 * feeding its blocks to BlockReader in ascending order, so settings and log lines are compared
 * rather than raw bytes. The fixed time keeps the dated events the same on each run.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "settings/Cp1250.h"
#include "settings/SettingsCatalogue.h"
#include "settings/SettingsStore.h"
#include "sim/model/MemoryImage.h"
#include "support/SettingsValues.h"
#include "transfer/BlockReader.h"
#include "transfer/EventLog.h"

namespace trq::sim {
namespace {

const QDateTime kNow(QDate(2025, 3, 14), QTime(9, 5, 7));

TEST(SampleImage, ReadsBackAsTheSampleConfigurationWithItsEvents) {
    const QByteArray image = sampleImage(kNow);
    ASSERT_EQ(image.size(), transfer::kImageSize);

    settings::SettingsStore expected;
    fillSampleSettings(expected);
    settings::SettingsStore read;
    transfer::EventLogLines log;
    transfer::BlockReader reader(read, log);
    for (int address = 0; address < transfer::kImageSize; address += transfer::kBlockSize) {
        reader.take(static_cast<quint16>(address), blockAt(image, static_cast<quint16>(address)));
    }
    test::expectSameSettings(read, expected);
    // Spelled out because it holds a CR LF and characters beyond ASCII, which must survive the
    // code page.
    EXPECT_EQ(read.text(settings::catalogue::id(settings::FamilyId::SMS_IN, 5, 1)),
              QStringLiteral("Poplach!\r\nVstup 5: požiar – dym v sklade"));
    EXPECT_EQ(imagePassword(image), settings::cp1250::encode(settings::defaultPassword()));
    EXPECT_GE(log.lines().size(), 24);
    EXPECT_LE(log.lines().size(), 48);
    EXPECT_TRUE(log.lines().last().startsWith(QStringLiteral("14.03.2025  06:01:05 - ")))
        << log.lines().last().toStdString();
    // Holds when the records fill the slots from 0 without a gap: 30 lines in slots 0 to 29 make
    // 30 the next.
    EXPECT_EQ(nextEventSlot(image), log.lines().size());
}

TEST(MemoryImage, TimersWrittenAt4096AreKeptAt8192) {
    QByteArray image(transfer::kImageSize, '\0');
    std::array<quint8, 16> timers;
    timers.fill(0x2C);
    storeWrittenBlock(image, transfer::kTimersWriteAddress, timers);
    EXPECT_EQ(image.mid(transfer::kTimersReadAddress), QByteArray(16, 0x2C));
    // The redirected block must leave everything before 8192 untouched, address 4096 included.
    EXPECT_EQ(image.left(transfer::kTimersReadAddress),
              QByteArray(transfer::kTimersReadAddress, '\0'));
    storeWrittenBlock(image, 3312, timers);
    EXPECT_EQ(image.mid(3312, 16), QByteArray(16, 0x2C));
}

TEST(MemoryImage, NextEventSlotFollowsTheNewestRecord) {
    // Pairs are slot and age in days. Slot 2 from today makes 3 next, although 3 still holds an
    // older record; after slot 255 comes 0; slots 7 and 9 with equal times give 10.
    const struct Case {
        const char* name;
        std::vector<std::pair<int, int>> slotsAndDaysAgo;
        int next;
    } cases[] = {
        {"empty log", {}, 0},
        {"newest in the middle", {{0, 5}, {1, 4}, {2, 0}, {3, 9}}, 3},
        {"newest in the last slot wraps", {{255, 0}, {0, 1}}, 0},
        {"a tie goes to the later slot", {{7, 2}, {9, 2}}, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QByteArray image(transfer::kImageSize, '\0');
        for (int slot = 0; slot < transfer::kEventSlots; ++slot) {
            // Marks each 16-byte slot as empty before the case puts in its own records.
            image[transfer::kEventsAddress + slot * 16] = static_cast<char>(0xFF);
        }
        for (const auto& [slot, daysAgo] : c.slotsAndDaysAgo) {
            putEvent(image, slot, kNow.addDays(-daysAgo), event::kStart);
        }
        EXPECT_EQ(nextEventSlot(image), c.next);
    }
}

TEST(MemoryImage, MissingFileIsCreatedWrongSizeRefusedAndSavesRoundTrip) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("device.img"));
    QString error;
    const auto created = loadOrCreateImage(path, kNow, &error);
    ASSERT_TRUE(created) << error.toStdString();
    EXPECT_EQ(*created, sampleImage(kNow));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), *created);
    file.close();

    QByteArray changed = *created;
    // One byte now differs from the sample, so the comparison after loading shows that the
    // existing file was read, not created anew.
    changed[100] = 0x42;
    EXPECT_EQ(saveImage(path, changed), std::nullopt);
    EXPECT_EQ(loadOrCreateImage(path, kNow, &error), changed);

    const QString shortPath = dir.filePath(QStringLiteral("short.img"));
    QFile shortFile(shortPath);
    ASSERT_TRUE(shortFile.open(QIODevice::WriteOnly));
    shortFile.write(QByteArray(100, 'x'));
    shortFile.close();
    EXPECT_EQ(loadOrCreateImage(shortPath, kNow, &error), std::nullopt);
    EXPECT_TRUE(error.contains(QStringLiteral("8208"))) << error.toStdString();
    ASSERT_TRUE(shortFile.open(QIODevice::ReadOnly));
    EXPECT_EQ(shortFile.size(), 100) << "a file that is no image is left alone";
}

}  // namespace
}  // namespace trq::sim
