#include <gtest/gtest.h>

#include "TransferTestSupport.h"
#include "settings/SettingsStore.h"
#include "transfer/BlockReader.h"
#include "transfer/DeviceTexts.h"
#include "transfer/EventLog.h"
#include "transfer/WriteFrames.h"

namespace trq::transfer {
namespace {

using settings::FamilyId;
namespace cat = settings::catalogue;

const settings::SettingId kText = cat::id(FamilyId::SMS_IN, 1, 1);

// The area of SMS_IN1_1 as the device holds it.
std::array<quint8, kTextAreaSize> area(const QByteArray& bytes) {
    std::array<quint8, kTextAreaSize> area{};
    std::copy_n(bytes.begin(), std::min<qsizetype>(bytes.size(), kTextAreaSize), area.begin());
    return area;
}

void readArea(BlockReader& reader, const std::array<quint8, kTextAreaSize>& bytes) {
    for (int block = 0; block < kTextAreaBlocks; ++block) {
        reader.take(
            static_cast<quint16>(kClosedInputTextsAddress + block * kBlockSize),
            std::span<const quint8, kBlockSize>(bytes.data() + block * kBlockSize, kBlockSize));
    }
}

// The area of SMS_IN1_1 that a write sends.
std::array<quint8, kTextAreaSize> writtenArea(settings::Settings& settings,
                                              const DeviceTexts* deviceTexts) {
    std::array<quint8, kTextAreaSize> area{};
    for (const BlockFrame& frame : buildWriteFrames(settings, deviceTexts)) {
        const int offset = frame.address() - kClosedInputTextsAddress;
        if (offset < 0 || offset >= kTextAreaSize) continue;
        const auto data = frame.data();
        std::copy(data.begin(), data.end(), area.begin() + offset);
    }
    return area;
}

TEST(DeviceTexts, AnUnchangedTextIsWrittenBackAsTheDeviceHoldsIt) {
    const QByteArray lineFeeds = QByteArray(60, '\n') + QByteArray(67, 'A');
    const struct {
        const char* what;
        QByteArray device;
        QString shown;  // what the settings take, with every line break as CR LF
        QByteArray written;
    } cases[] = {
        {"60 LF and 67 letters: 127 bytes, 187 characters", lineFeeds,
         QStringLiteral("\r\n").repeated(60) + QString(67, u'A'), lineFeeds},
        {"lone CRs", "Poplach\rdvere\rgaraz", QStringLiteral("Poplach\r\ndvere\r\ngaraz"),
         "Poplach\rdvere\rgaraz"},
        {"CR LF, LF and CR mixed", "a\r\nb\nc\rd\n\re", QStringLiteral("a\r\nb\r\nc\r\nd\r\n\r\ne"),
         "a\r\nb\nc\rd\n\re"},
        {"CR LF only", "Vstup 1\r\notvoren\xe9", QStringLiteral("Vstup 1\r\notvorené"),
         "Vstup 1\r\notvoren\xe9"},
        // 128 bytes without a closing zero: a write sends at most 127 of them.
        {"128 bytes", QByteArray(127, '\n') + 'B', QStringLiteral("\r\n").repeated(127) + u'B',
         QByteArray(127, '\n')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        settings::SettingsStore settings;
        EventLogLines log;
        DeviceTexts deviceTexts;
        BlockReader reader(settings, log, &deviceTexts);
        readArea(reader, area(c.device));
        EXPECT_EQ(settings.text(kText), c.shown);
        EXPECT_EQ(writtenArea(settings, &deviceTexts), area(c.written));
    }
}

TEST(DeviceTexts, AChangedTextOrALaterReadOfAnotherTextIsWrittenAsTheSettingsHoldIt) {
    const QByteArray lineFeeds = QByteArray(60, '\n') + QByteArray(67, 'A');
    settings::SettingsStore settings;
    EventLogLines log;
    DeviceTexts deviceTexts;
    BlockReader reader(settings, log, &deviceTexts);
    readArea(reader, area(lineFeeds));

    // One letter more: the text is the user's now, each line break CR LF, cut to 127 bytes.
    settings.setText(kText, settings.text(kText) + u'B');
    const QByteArray cut = (QByteArray("\r\n").repeated(60) + QByteArray(67, 'A')).left(127);
    EXPECT_EQ(writtenArea(settings, &deviceTexts), area(cut));

    // A read that finds the text as written forgets the device's former bytes.
    BlockReader again(settings, log, &deviceTexts);
    readArea(again, area(cut));
    EXPECT_EQ(settings.text(kText), QString::fromLatin1(cut));
    EXPECT_FALSE(
        deviceTexts.bytesFor(kText, QStringLiteral("\r\n").repeated(60) + QString(67, u'A')));
}

}  // namespace
}  // namespace trq::transfer
