/*
 * Encodes the settings into the ordered list of blocks that a write sends. buildWriteFrames()
 * walks the memory map and lets a FrameBuilder turn each written region into frames, noting for
 * each frame which of its bytes belong to a setting. When the device's own bytes are to be kept, a
 * last pass replaces the bytes not so marked with those of the read image. That pass needs the
 * finished frames, so it runs after all regions are added and before take() moves the frames out.
 */
#include "transfer/WriteFrames.h"

#include <QCoreApplication>
#include <algorithm>
#include <bitset>

#include "device/Bcd.h"
#include "settings/Settings.h"
#include "transfer/DeviceTexts.h"

namespace trq::transfer {

namespace {

// The words of the device's status SMS (the list Reports_1) in Slovak; the other languages
// translate them. Fixed texts of the program; the device never gives them back.
constexpr std::array<const char*, kReportWordCount> kReports1{
    QT_TRANSLATE_NOOP("ReportWords", "Signal"),
    QT_TRANSLATE_NOOP("ReportWords", "Napatie"),
    QT_TRANSLATE_NOOP("ReportWords", "Datum a cas"),
    QT_TRANSLATE_NOOP("ReportWords", "Restart"),
    QT_TRANSLATE_NOOP("ReportWords", "Zopnuty"),
    QT_TRANSLATE_NOOP("ReportWords", "Rozopnuty"),
    QT_TRANSLATE_NOOP("ReportWords", "Vstup"),
    QT_TRANSLATE_NOOP("ReportWords", "Vystup"),
    QT_TRANSLATE_NOOP("ReportWords", "Nabeh napajacieho napatia"),
    QT_TRANSLATE_NOOP("ReportWords", "Nizke napajacie napatie"),
    QT_TRANSLATE_NOOP("ReportWords", "Vysoke napajacie napatie"),
    QT_TRANSLATE_NOOP("ReportWords", "Zachytene rusenie GSM/LTE"),
    QT_TRANSLATE_NOOP("ReportWords", "Zmena konfiguracie"),
    QT_TRANSLATE_NOOP("ReportWords", "Nesprávny formát čísla"),
};

// As much of the text as fits; the rest of the field keeps its zero bytes.
void putField(std::span<quint8> field, const QByteArray& text) {
    // Text that fills the field leaves no ending zero, so callers that need one cut the text a
    // byte shorter first.
    const auto count = std::min<qsizetype>(text.size(), static_cast<qsizetype>(field.size()));
    std::copy_n(text.begin(), count, field.begin());
}

// The bytes of a block that belong to a setting (or to the chosen report words).
using Coverage = std::bitset<kBlockSize>;

// A text's bytes and the zero that ends it, when the field has room for one.
int textCoverage(const QByteArray& written, int fieldSize) {
    // An empty text still covers one byte, its zero; otherwise a kept image would put the first
    // character of the old text back.
    return std::min<int>(static_cast<int>(written.size()) + 1, fieldSize);
}

// Counts outside 0 to 16 are allowed, so a caller can pass what remains of a longer text: 21 marks
// the whole block, -11 marks nothing.
Coverage firstBytes(int count) {
    Coverage coverage;
    for (int byte = 0; byte < std::clamp(count, 0, kBlockSize); ++byte) coverage.set(byte);
    return coverage;
}

// Gathers frames in the order the regions are added. frames_[n] and coverage_[n] describe the same
// block, so both lists may grow only together, through newFrame().
class FrameBuilder {
  public:
    FrameBuilder(settings::Settings& settings, const DeviceTexts* deviceTexts,
                 bool reportWordsCovered)
        : settings_(settings), deviceTexts_(deviceTexts), reportWordsCovered_(reportWordsCovered) {
        frames_.reserve(kWriteFrameCount);
        coverage_.reserve(kWriteFrameCount);
    }

    std::vector<BlockFrame> take() { return std::move(frames_); }

    // The bytes that no setting covers become those of the image.
    void keepUncovered(const QByteArray& image) {
        for (std::size_t n = 0; n < frames_.size(); ++n) {
            const auto data = frames_[n].data();
            // Frames carry write addresses, while the image is laid out by read addresses: the
            // timers go out at 4096 but lie at offset 8192 in the image.
            const int from = readAddressOfWrittenBlock(frames_[n].address());
            for (int byte = 0; byte < kBlockSize; ++byte) {
                // Bytes beyond the end of a short image keep their built value, so an empty image
                // changes nothing.
                if (!coverage_[n].test(byte) && from + byte < image.size()) {
                    data[byte] = static_cast<quint8>(image[from + byte]);
                }
            }
        }
    }

    void add(const Region& region) {
        switch (region.content) {
            case Content::TelephoneNumbers:
                addTelephoneNumbers(region);
                break;
            case Content::TextAreas:
                addTextAreas(region);
                break;
            case Content::PermissionMaps:
                addPermissionMaps(region);
                break;
            case Content::ShortTexts:
                addShortTexts(region);
                break;
            case Content::Schedule:
            case Content::ScheduleCopy:
                addSchedule(region);
                break;
            case Content::ReportWords:
                addReportWords(region);
                break;
            case Content::Timers:
                addTimers(region);
                break;
            case Content::EventRecords:  // never written
                break;
        }
    }

  private:
    // The returned reference, and a view of its data, holds only until the next call, which may
    // move the vector's contents. Callers therefore fill one block before they ask for another.
    BlockFrame& newFrame(const Region& region, int block, Coverage coverage) {
        coverage_.push_back(coverage);
        return frames_.emplace_back(BlockFrame::at(region.first + block * kBlockSize));
    }

    // The limit counts bytes. Code page 1250 uses one byte a character, so the cut cannot split
    // one.
    QByteArray textBytes(const Region& region, int member, int limit) const {
        return deviceBytes(settings_.text(memberSetting(region, member))).left(limit);
    }

    // Block 3 holds members 6 and 7, at bytes 0 and 8. The whole block is covered, since a packed
    // number fills its 8 bytes however short it is.
    void addTelephoneNumbers(const Region& region) {
        for (int block = 0; block < region.blocks(); ++block) {
            const auto data = newFrame(region, block, Coverage().set()).data();
            for (int half = 0; half < 2; ++half) {
                const auto packed =
                    packTelephoneNumber(settings_.text(memberSetting(region, 2 * block + half)));
                std::copy(packed.begin(), packed.end(), data.begin() + half * kNumberBytes);
            }
        }
    }

    void addTextAreas(const Region& region) {
        for (int member = 0; member < region.blocks() / kTextAreaBlocks; ++member) {
            std::array<quint8, kTextAreaSize> area{};
            const settings::SettingId id = memberSetting(region, member);
            const QString shown = settings_.text(id);
            // Bytes remembered from the last read take precedence over encoding the shown text
            // again; without them the text is encoded afresh. Either way it is cut to 127 bytes,
            // so the zeroed area keeps at least one ending zero.
            const std::optional<QByteArray> asInDevice =
                deviceTexts_ ? deviceTexts_->bytesFor(id, shown) : std::nullopt;
            const QByteArray text = asInDevice.value_or(deviceBytes(shown)).left(kTextBytesWritten);
            putField(area, text);
            const int covered = textCoverage(text, kTextAreaSize);
            // A text of 20 bytes covers 21 with its zero: 16 in the first block, 5 in the second,
            // and none in the other six, whose bytes can then come from the kept image.
            for (int position = 0; position < kTextAreaBlocks; ++position) {
                const auto data = newFrame(region, member * kTextAreaBlocks + position,
                                           firstBytes(covered - position * kBlockSize))
                                      .data();
                std::copy_n(area.begin() + position * kBlockSize, kBlockSize, data.begin());
            }
        }
    }

    // Boxes are numbered from the lowest bit of the first byte: member 130 is bit 2 of block 1, so
    // it sets value 4 in byte 0. Bits are only set here, which relies on a new frame starting with
    // zeros. Full coverage makes a cleared box go out as 0 instead of the device's old bit.
    void addPermissionMaps(const Region& region) {
        for (int block = 0; block < region.blocks(); ++block) {
            const auto data = newFrame(region, block, Coverage().set()).data();
            for (int bit = 0; bit < kPermissionBits; ++bit) {
                if (settings_.flag(memberSetting(region, block * kPermissionBits + bit))) {
                    data[bit / 8] |= 1u << (bit % 8);
                }
            }
        }
    }

    void addShortTexts(const Region& region) {
        for (int member = 0; member < region.blocks(); ++member) {
            // The cut at 15 bytes leaves room for the ending zero. A text of 4 bytes covers 5, and
            // the other 11 are left to the kept image.
            const QByteArray text = textBytes(region, member, kShortTextWritten);
            putField(
                newFrame(region, member, firstBytes(textCoverage(text, kShortTextSize))).data(),
                text);
        }
    }

    // The schedule, and its copy with the same bytes, which no setting is read from.
    void addSchedule(const Region& region) {
        // The copy is built with the schedule's values but covers nothing, so a kept image
        // replaces its whole block, while the schedule itself keeps its first two bytes.
        const bool copy = region.content == Content::ScheduleCopy;
        const auto data = newFrame(region, 0, firstBytes(copy ? 0 : kScheduleValues)).data();
        for (int value = 0; value < kScheduleValues; ++value) {
            data[value] = device::toBcd(settings_.number(memberSetting(region, value)));
        }
    }

    // Each word takes two blocks: word 3 goes into blocks 6 and 7 of the region. A word of 25
    // bytes puts 16 in the first and 9 in the second; for one of 16 or fewer, mid() returns
    // nothing and the second block gets no text. Unlike the other texts, a word may fill all 32
    // bytes with no ending zero.
    void addReportWords(const Region& region) {
        const QStringList words = reportWords();
        for (int word = 0; word < kReportWordCount; ++word) {
            const QByteArray bytes = deviceBytes(words[word]).left(kReportWordSize);
            for (int half = 0; half < 2; ++half) {
                putField(newFrame(region, 2 * word + half,
                                  reportWordsCovered_ ? Coverage().set() : Coverage())
                             .data(),
                         bytes.mid(half * kBlockSize, kBlockSize));
            }
        }
    }

    // Seven values of two bytes fill bytes 0 to 13; the last two bytes stay uncovered. Timer 3
    // with the value 300 puts 0x01 into byte 6 and 0x2C into byte 7.
    void addTimers(const Region& region) {
        const auto data = newFrame(region, 0, firstBytes(2 * kTimerCount)).data();
        for (int timer = 0; timer < kTimerCount; ++timer) {
            const auto value = toBigEndian16(settings_.number(memberSetting(region, timer)));
            std::copy(value.begin(), value.end(), data.begin() + 2 * timer);
        }
    }

    settings::Settings& settings_;
    const DeviceTexts* deviceTexts_;
    const bool reportWordsCovered_;
    std::vector<BlockFrame> frames_;
    std::vector<Coverage> coverage_;  // one for each frame
};

}  // namespace

QStringList reportWords() {
    QStringList words;
    // The table holds only source texts. They are looked up at each call, so the words follow the
    // translators installed at that moment.
    for (const char* word : kReports1)
        words.append(QCoreApplication::translate("ReportWords", word));
    return words;
}

std::vector<BlockFrame> buildWriteFrames(settings::Settings& settings,
                                         const DeviceTexts* deviceTexts, const KeptBytes* kept) {
    // Without `kept` the coverage is never consulted, so the value passed then makes no
    // difference.
    FrameBuilder builder(settings, deviceTexts, !kept || kept->reportWords);
    for (const Region& region : regions()) {
        if (region.written) builder.add(region);
    }
    if (kept) builder.keepUncovered(kept->image);
    return builder.take();
}

}  // namespace trq::transfer
