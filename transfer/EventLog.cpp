/*
 * Turns the 16-byte event records of a read into lines of text and the lines into the bytes of a
 * log file. Records enter through takeEventRecord, which clears the sink at the first event
 * address and then passes the record to appendEvent. The default appendEvent has eventLine decode
 * the record and drops it when no line comes back. A sink may override that step, so decoding has
 * no state of its own and can be repeated in another language. Saving is a separate path that
 * starts from finished lines: eventLogFileBytes joins and encodes them, and saveEventLogFile hands
 * the bytes to the atomic writer.
 */
#include "transfer/EventLog.h"

#include <QCoreApplication>
#include <array>

#include "config/AtomicFile.h"
#include "device/Bcd.h"

namespace trq::transfer {

namespace {

// Byte offsets within one record of kBlockSize bytes. The year is the first byte of the clock
// field, which eventLine takes from the front of the record.
constexpr int kYearByte = 0;
// The packed number fills kNumberBytes from here, bytes 7 to 14, and so ends right before the
// event code. Moving one offset means checking the other.
constexpr int kNumberByte = 7;
// The last byte of the 16-byte record; its value is used directly as the index into
// kEventStrings1.
constexpr int kEventCodeByte = 15;
// The year byte of a slot the device has not filled yet: 0, or 0xA0 and above.
constexpr quint8 kFirstEmptyYear = 0xA0;
constexpr int kDateTimeBlanks = 2;
// An array, not a pointer, because eventLine uses sizeof on it: that gives 4, three characters and
// the terminating zero.
constexpr char kNumberSeparator[] = " - ";

// The list EventStrings_1 in Slovak; the other languages translate it.
// clang-format off
constexpr std::array<const char*, kEventTextCount> kEventStrings1{
    QT_TRANSLATE_NOOP("EventLog", " - Štart TRQ61-7N"),
    QT_TRANSLATE_NOOP("EventLog", " - Hlasové volanie \"Zopnutý vstup 1\" úspešné"),
    QT_TRANSLATE_NOOP("EventLog", " - Hlasové volanie \"Zopnutý vstup 1\" neúspešné - hovor neprijatý"),
    QT_TRANSLATE_NOOP("EventLog", " - Hlasové volanie \"Zopnutý vstup 1\" neúspešné - hovor odmietnutý"),
    QT_TRANSLATE_NOOP("EventLog", " - Hlasové volanie \"Zopnutý vstup 1\" neúspešné - výpadok signálu"),
    QT_TRANSLATE_NOOP("EventLog", " - Hlasové volanie \"Zopnutý vstup 2\" úspešné"),
    QT_TRANSLATE_NOOP("EventLog", " - Hlasové volanie \"Zopnutý vstup 2\" neúspešné - hovor neprijatý"),
    QT_TRANSLATE_NOOP("EventLog", " - Hlasové volanie \"Zopnutý vstup 2\" neúspešné - hovor odmietnutý"),
    QT_TRANSLATE_NOOP("EventLog", " - Hlasové volanie \"Zopnutý vstup 2\" neúspešné - výpadok signálu"),
    QT_TRANSLATE_NOOP("EventLog", " - Hlasové volanie \"Zopnutý vstup 3\" úspešné"),
    QT_TRANSLATE_NOOP("EventLog", " - Hlasové volanie \"Zopnutý vstup 3\" neúspešné - hovor neprijatý"),
    QT_TRANSLATE_NOOP("EventLog", " - Hlasové volanie \"Zopnutý vstup 3\" neúspešné - hovor odmietnutý"),
    QT_TRANSLATE_NOOP("EventLog", " - Hlasové volanie \"Zopnutý vstup 3\" neúspešné - výpadok signálu"),
    QT_TRANSLATE_NOOP("EventLog", " - Hlasové volanie \"Zopnutý vstup 4\" úspešné"),
    QT_TRANSLATE_NOOP("EventLog", " - Hlasové volanie \"Zopnutý vstup 4\" neúspešné - hovor neprijatý"),
    QT_TRANSLATE_NOOP("EventLog", " - Hlasové volanie \"Zopnutý vstup 4\" neúspešné - hovor odmietnutý"),
    QT_TRANSLATE_NOOP("EventLog", " - Hlasové volanie \"Zopnutý vstup 4\" neúspešné - výpadok signálu"),
    QT_TRANSLATE_NOOP("EventLog", " - Hlasové volanie \"Zopnutý vstup 5\" úspešné"),
    QT_TRANSLATE_NOOP("EventLog", " - Hlasové volanie \"Zopnutý vstup 5\" neúspešné - hovor neprijatý"),
    QT_TRANSLATE_NOOP("EventLog", " - Hlasové volanie \"Zopnutý vstup 5\" neúspešné - hovor odmietnutý"),
    QT_TRANSLATE_NOOP("EventLog", " - Hlasové volanie \"Zopnutý vstup 5\" neúspešné - výpadok signálu"),
    QT_TRANSLATE_NOOP("EventLog", " - Hlasové volanie \"Rozopnutý vstup 1\" úspešné"),
    QT_TRANSLATE_NOOP("EventLog", " - Hlasové volanie \"Rozopnutý vstup 1\" neúspešné - hovor neprijatý"),
    QT_TRANSLATE_NOOP("EventLog", " - Hlasové volanie \"Rozopnutý vstup 1\" neúspešné - hovor odmietnutý"),
    QT_TRANSLATE_NOOP("EventLog", " - Hlasové volanie \"Rozopnutý vstup 1\" neúspešné - výpadok signálu"),
    QT_TRANSLATE_NOOP("EventLog", " - Hlasové volanie \"Rozopnutý vstup 2\" úspešné"),
    QT_TRANSLATE_NOOP("EventLog", " - Hlasové volanie \"Rozopnutý vstup 2\" neúspešné - hovor neprijatý"),
    QT_TRANSLATE_NOOP("EventLog", " - Hlasové volanie \"Rozopnutý vstup 2\" neúspešné - hovor odmietnutý"),
    QT_TRANSLATE_NOOP("EventLog", " - Hlasové volanie \"Rozopnutý vstup 2\" neúspešné - výpadok signálu"),
    QT_TRANSLATE_NOOP("EventLog", " - Hlasové volanie \"Rozopnutý vstup 3\" úspešné"),
    QT_TRANSLATE_NOOP("EventLog", " - Hlasové volanie \"Rozopnutý vstup 3\" neúspešné - hovor neprijatý"),
    QT_TRANSLATE_NOOP("EventLog", " - Hlasové volanie \"Rozopnutý vstup 3\" neúspešné - hovor odmietnutý"),
    QT_TRANSLATE_NOOP("EventLog", " - Hlasové volanie \"Rozopnutý vstup 3\" neúspešné - výpadok signálu"),
    QT_TRANSLATE_NOOP("EventLog", " - Hlasové volanie \"Rozopnutý vstup 4\" úspešné"),
    QT_TRANSLATE_NOOP("EventLog", " - Hlasové volanie \"Rozopnutý vstup 4\" neúspešné - hovor neprijatý"),
    QT_TRANSLATE_NOOP("EventLog", " - Hlasové volanie \"Rozopnutý vstup 4\" neúspešné - hovor odmietnutý"),
    QT_TRANSLATE_NOOP("EventLog", " - Hlasové volanie \"Rozopnutý vstup 4\" neúspešné - výpadok signálu"),
    QT_TRANSLATE_NOOP("EventLog", " - Hlasové volanie \"Rozopnutý vstup 5\" úspešné"),
    QT_TRANSLATE_NOOP("EventLog", " - Hlasové volanie \"Rozopnutý vstup 5\" neúspešné - hovor neprijatý"),
    QT_TRANSLATE_NOOP("EventLog", " - Hlasové volanie \"Rozopnutý vstup 5\" neúspešné - hovor odmietnutý"),
    QT_TRANSLATE_NOOP("EventLog", " - Hlasové volanie \"Rozopnutý vstup 5\" neúspešné - výpadok signálu"),
    QT_TRANSLATE_NOOP("EventLog", " - Odoslanie SMS \"Zopnutý vstup 1\" úspešné"),
    QT_TRANSLATE_NOOP("EventLog", " - Odoslanie SMS \"Zopnutý vstup 1\" neúspešné"),
    QT_TRANSLATE_NOOP("EventLog", " - Odoslanie SMS \"Zopnutý vstup 2\" úspešné"),
    QT_TRANSLATE_NOOP("EventLog", " - Odoslanie SMS \"Zopnutý vstup 2\" neúspešné"),
    QT_TRANSLATE_NOOP("EventLog", " - Odoslanie SMS \"Zopnutý vstup 3\" úspešné"),
    QT_TRANSLATE_NOOP("EventLog", " - Odoslanie SMS \"Zopnutý vstup 3\" neúspešné"),
    QT_TRANSLATE_NOOP("EventLog", " - Odoslanie SMS \"Zopnutý vstup 4\" úspešné"),
    QT_TRANSLATE_NOOP("EventLog", " - Odoslanie SMS \"Zopnutý vstup 4\" neúspešné"),
    QT_TRANSLATE_NOOP("EventLog", " - Odoslanie SMS \"Zopnutý vstup 5\" úspešné"),
    QT_TRANSLATE_NOOP("EventLog", " - Odoslanie SMS \"Zopnutý vstup 5\" neúspešné"),
    QT_TRANSLATE_NOOP("EventLog", " - Odoslanie SMS \"Rozopnutý vstup 1\" úspešné"),
    QT_TRANSLATE_NOOP("EventLog", " - Odoslanie SMS \"Rozopnutý vstup 1\" neúspešné"),
    QT_TRANSLATE_NOOP("EventLog", " - Odoslanie SMS \"Rozopnutý vstup 2\" úspešné"),
    QT_TRANSLATE_NOOP("EventLog", " - Odoslanie SMS \"Rozopnutý vstup 2\" neúspešné"),
    QT_TRANSLATE_NOOP("EventLog", " - Odoslanie SMS \"Rozopnutý vstup 3\" úspešné"),
    QT_TRANSLATE_NOOP("EventLog", " - Odoslanie SMS \"Rozopnutý vstup 3\" neúspešné"),
    QT_TRANSLATE_NOOP("EventLog", " - Odoslanie SMS \"Rozopnutý vstup 4\" úspešné"),
    QT_TRANSLATE_NOOP("EventLog", " - Odoslanie SMS \"Rozopnutý vstup 4\" neúspešné"),
    QT_TRANSLATE_NOOP("EventLog", " - Odoslanie SMS \"Rozopnutý vstup 5\" úspešné"),
    QT_TRANSLATE_NOOP("EventLog", " - Odoslanie SMS \"Rozopnutý vstup 5\" neúspešné"),
    QT_TRANSLATE_NOOP("EventLog", " - Výstup 1 zapnutý prezvonením"),
    QT_TRANSLATE_NOOP("EventLog", " - Výstup 1 vypnutý prezvonením"),
    QT_TRANSLATE_NOOP("EventLog", " - Výstup 2 zapnutý prezvonením"),
    QT_TRANSLATE_NOOP("EventLog", " - Výstup 2 vypnutý prezvonením"),
    QT_TRANSLATE_NOOP("EventLog", " - Výstup 1 zapnutý DTMF kódom"),
    QT_TRANSLATE_NOOP("EventLog", " - Výstup 1 vypnutý DTMF kódom"),
    QT_TRANSLATE_NOOP("EventLog", " - Výstup 2 zapnutý DTMF kódom"),
    QT_TRANSLATE_NOOP("EventLog", " - Výstup 2 vypnutý DTMF kódom"),
    QT_TRANSLATE_NOOP("EventLog", " - Výstup 1 zapnutý SMS kódom"),
    QT_TRANSLATE_NOOP("EventLog", " - Výstup 1 vypnutý SMS kódom"),
    QT_TRANSLATE_NOOP("EventLog", " - Výstup 2 zapnutý SMS kódom"),
    QT_TRANSLATE_NOOP("EventLog", " - Výstup 2 vypnutý SMS kódom"),
    QT_TRANSLATE_NOOP("EventLog", " - Odoslanie stavovej SMS na vyžiadanie úspešné"),
    QT_TRANSLATE_NOOP("EventLog", " - Odoslanie stavovej SMS na vyžiadanie neúspešné"),
    QT_TRANSLATE_NOOP("EventLog", " - Odoslanie stavovej SMS automaticky úspešné"),
    QT_TRANSLATE_NOOP("EventLog", " - Odoslanie stavovej SMS automaticky neúspešné"),
    QT_TRANSLATE_NOOP("EventLog", " - Odoslanie výstražnej SMS \"Nízke napájacie napätie\" úspešné"),
    QT_TRANSLATE_NOOP("EventLog", " - Odoslanie výstražnej SMS \"Nízke napájacie napätie\" neúspešné"),
    QT_TRANSLATE_NOOP("EventLog", " - Odoslanie výstražnej SMS \"Vysoké napájacie napätie\" úspešné"),
    QT_TRANSLATE_NOOP("EventLog", " - Odoslanie výstražnej SMS \"Vysoké napájacie napätie\" neúspešné"),
    QT_TRANSLATE_NOOP("EventLog", " - Odoslanie výstražnej SMS \"Zachytené rušenie\" úspešné"),
    QT_TRANSLATE_NOOP("EventLog", " - Odoslanie výstražnej SMS \"Zachytené rušenie\" neúspešné"),
    QT_TRANSLATE_NOOP("EventLog", " - Zachytené rušenie"),
    QT_TRANSLATE_NOOP("EventLog", " - Pripojenie PC"),
    QT_TRANSLATE_NOOP("EventLog", " - Odpojenie PC"),
    QT_TRANSLATE_NOOP("EventLog", " - Prihlásenie do programovacieho režimu"),
    QT_TRANSLATE_NOOP("EventLog", " - Zmena tel. čísel cez SMS"),
    QT_TRANSLATE_NOOP("EventLog", " - Zmena tel. čísel cez SMS neúspešná - nesprávny formát čísla"),
};
// clang-format on

}  // namespace

// The code is the position in kEventStrings1, so entries must keep their order: code 0 is the
// start of the device, 1 the first voice call text and 61 output 1 switched on by ringing. A code
// outside 0 to 88 makes at() throw std::out_of_range, so callers check it first. The lookup
// happens at each call, with the translator installed at that moment, and gives the Slovak source
// text when there is no translation. The context "EventLog" must match the one in the table's
// markers.
QString eventText(int code) {
    return QCoreApplication::translate("EventLog", kEventStrings1.at(code));
}

// Builds the line from left to right: date and time, the telephone number if the record has one,
// then the event text. With number 123 and code 0 the Slovak line is the date and time followed by
// " - 123 - Štart TRQ61-7N"; without a number it is the date and time followed by " - Štart
// TRQ61-7N".
std::optional<QString> eventLine(std::span<const quint8, kBlockSize> record) {
    const quint8 year = record[kYearByte];
    const quint8 code = record[kEventCodeByte];
    // Years 0x01 to 0x9F and codes 0 to 88 pass. A slot filled with 0xFF fails on its year, and a
    // record with a valid year but code 89 fails on its code. The test has to come before
    // eventText, whose lookup would throw for such a code.
    if (year == 0 || year >= kFirstEmptyYear || code >= kEventTextCount) return std::nullopt;
    QString line = device::dateTimeText(record.first<device::kClockBytes>(), kDateTimeBlanks);
    // An unused field starts with code 0 and unpacks to an empty string, which is what the test
    // below relies on.
    const QString number = unpackTelephoneNumber(record.subspan<kNumberByte, kNumberBytes>());
    const QString text = eventText(code);
    // Reserves once for all the parts, so that the appends need not reallocate. The sum is
    // slightly generous: it counts the separator's terminating zero, and the separator even when
    // there is no number.
    line.reserve(line.size() + sizeof kNumberSeparator + number.size() + text.size());
    // Only a number needs the separator, since each event text brings its own leading " - ".
    // Adding it without a number would put two dashes in a row.
    if (!number.isEmpty()) {
        line += QLatin1String(kNumberSeparator);
        line += number;
    }
    // Translations have to keep the leading " - " of the source text, because nothing else here
    // parts the event from what stands before it.
    line += text;
    return line;
}

// Works one block at a time and relies on the block at kEventsAddress coming before the other
// event blocks: lines appended earlier would be cleared with the old log. A read that stops before
// that address leaves the previous log as it was.
void takeEventRecord(EventLogSink& log, quint16 address,
                     std::span<const quint8, kBlockSize> record) {
    // Clearing depends on the address alone and comes before the record is decoded. At address
    // 4096 even an empty slot clears the log; at 4112, the next slot, the line is just added.
    if (address == kEventsAddress) log.clearLog();
    log.appendEvent(record);
}

// Empty slots and unknown codes add nothing, not even a blank line, so a log can have fewer lines
// than the device has slots. The line is fixed in the language current at this call; a sink that
// overrides this method must call appendLine itself if it still wants the line.
void EventLogSink::appendEvent(std::span<const quint8, kBlockSize> record) {
    if (const auto line = eventLine(record)) appendLine(*line);
}

// Ends every line, the last one too, with CR LF: the lines "a" and "b" become the six bytes of
// "a", CR, LF, "b", CR, LF.
QByteArray eventLogFileBytes(const QStringList& lines) {
    // Without this return, joining an empty list would still add the final CR LF and produce a
    // file with one blank line. A list holding one empty string does give that CR LF.
    if (lines.isEmpty()) return {};
    // One text, converted at once: the code page maps character by character.
    return deviceBytes(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
}

// An empty list is not refused: it reaches the writer as zero bytes. The result is passed on
// unchanged, so nullopt means success and a string is the message.
std::optional<QString> saveEventLogFile(const QString& path, const QStringList& lines) {
    return config::writeFileAtomically(path, eventLogFileBytes(lines));
}

}  // namespace trq::transfer
