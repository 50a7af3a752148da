// Any bytes as a memory image (8,192 + 16 bytes; a shorter input is padded with zero bytes),
// whose event blocks reach the log as a read brings them, into a log that holds a line from an
// earlier read. The log then holds only this read's lines, at most 256, one for each filled
// slot with a known code, each of the form "DD.MM.CCYY  HH:MM:SS", an optional " - " and
// number, then one of the event texts; and the log file is those lines, CR LF after each.
#include <QString>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <set>
#include <span>
#include <vector>

#include "settings/Cp1250.h"
#include "tests/fuzz/DateTimeForm.h"
#include "tests/fuzz/Require.h"
#include "transfer/EventLog.h"
#include "transfer/MemoryMap.h"

namespace {

using namespace trq;
using fuzz::require;
using transfer::kBlockSize;

constexpr int kDateTimeBlanks = 2;
constexpr qsizetype kDateTimeLength = fuzz::dateTimeLength(kDateTimeBlanks);
constexpr int kLongestNumber = 16;
// The longest event text and a 16-digit number after the date and time.
constexpr qsizetype kLongestLine = 106;

// Digit codes unpack to "0" to "9", "+" and the characters "<" to "?".
bool isNumberCharacter(QChar c) { return (c >= u'0' && c <= u'?') || c == u'+'; }

// Ordered with a transparent comparison, so that a piece of a line is looked up as it stands.
const std::set<QString, std::less<>>& eventTexts() {
    static const std::set<QString, std::less<>> texts = [] {
        std::set<QString, std::less<>> all;
        for (int code = 0; code < transfer::kEventTextCount; ++code) {
            all.insert(transfer::eventText(code));
        }
        return all;
    }();
    return texts;
}

bool isWellFormed(const QString& line) {
    if (line.size() < kDateTimeLength || line.size() > kLongestLine) return false;
    if (!fuzz::hasDateTimeForm(line, kDateTimeBlanks)) return false;
    QStringView rest = QStringView(line).sliced(kDateTimeLength);
    if (eventTexts().contains(rest)) return true;
    // A number stands between the time and the text: " - ", 1 to 16 characters, the text.
    if (!rest.startsWith(u" - ")) return false;
    rest = rest.sliced(3);
    qsizetype digits = 0;
    while (digits < rest.size() && isNumberCharacter(rest[digits])) ++digits;
    return digits >= 1 && digits <= kLongestNumber && eventTexts().contains(rest.sliced(digits));
}

bool isFilledSlot(std::span<const quint8, kBlockSize> record) {
    return record[0] != 0 && record[0] < 0xA0 && record[15] < transfer::kEventTextCount;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<quint8> image(transfer::kImageSize, 0);
    std::copy_n(data, std::min<std::size_t>(size, image.size()), image.begin());

    transfer::EventLogLines log;
    log.appendLine(QStringLiteral("a line of an earlier read"));
    int filled = 0;
    for (int address = transfer::kEventsAddress; address < transfer::kEventsEnd;
         address += kBlockSize) {
        const std::span<const quint8, kBlockSize> record(image.data() + address, kBlockSize);
        transfer::takeEventRecord(log, static_cast<quint16>(address), record);
        if (isFilledSlot(record)) ++filled;
    }

    const QStringList& lines = log.lines();
    require(lines.size() == filled, "one line for each filled slot with a known code");
    require(lines.size() <= transfer::kEventSlots, "at most 256 lines");
    for (const QString& line : lines) {
        require(isWellFormed(line), "a line has the form of an event line", line);
    }
    const QByteArray file = transfer::eventLogFileBytes(lines);
    require(file.count("\r\n") == lines.size(), "the log file has CR LF after each line");
    QString expected;
    for (const QString& line : lines) {
        expected += line;
        expected += QStringLiteral("\r\n");
    }
    require(settings::cp1250::decode(file) == expected, "the log file holds the lines exactly");
    return 0;
}
