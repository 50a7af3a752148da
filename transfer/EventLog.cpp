#include "transfer/EventLog.h"

#include <array>

namespace trq::transfer {

namespace {

constexpr int kYearByte = 0;
constexpr int kNumberByte = 7;
constexpr int kEventCodeByte = 15;
// The year byte of a slot the device has not filled yet: 0, or 0xA0 and above.
constexpr quint8 kFirstEmptyYear = 0xA0;
constexpr int kDateTimeBlanks = 2;
constexpr char kNumberSeparator[] = " - ";

// clang-format off
constexpr std::array<const char*, kEventTextCount> kEventStrings1{
    " - Štart TRQ61-7N",
    " - Hlasové volanie \"Zopnutý vstup 1\" úspešné",
    " - Hlasové volanie \"Zopnutý vstup 1\" neúspešné - hovor neprijatý",
    " - Hlasové volanie \"Zopnutý vstup 1\" neúspešné - hovor odmietnutý",
    " - Hlasové volanie \"Zopnutý vstup 1\" neúspešné - výpadok signálu",
    " - Hlasové volanie \"Zopnutý vstup 2\" úspešné",
    " - Hlasové volanie \"Zopnutý vstup 2\" neúspešné - hovor neprijatý",
    " - Hlasové volanie \"Zopnutý vstup 2\" neúspešné - hovor odmietnutý",
    " - Hlasové volanie \"Zopnutý vstup 2\" neúspešné - výpadok signálu",
    " - Hlasové volanie \"Zopnutý vstup 3\" úspešné",
    " - Hlasové volanie \"Zopnutý vstup 3\" neúspešné - hovor neprijatý",
    " - Hlasové volanie \"Zopnutý vstup 3\" neúspešné - hovor odmietnutý",
    " - Hlasové volanie \"Zopnutý vstup 3\" neúspešné - výpadok signálu",
    " - Hlasové volanie \"Zopnutý vstup 4\" úspešné",
    " - Hlasové volanie \"Zopnutý vstup 4\" neúspešné - hovor neprijatý",
    " - Hlasové volanie \"Zopnutý vstup 4\" neúspešné - hovor odmietnutý",
    " - Hlasové volanie \"Zopnutý vstup 4\" neúspešné - výpadok signálu",
    " - Hlasové volanie \"Zopnutý vstup 5\" úspešné",
    " - Hlasové volanie \"Zopnutý vstup 5\" neúspešné - hovor neprijatý",
    " - Hlasové volanie \"Zopnutý vstup 5\" neúspešné - hovor odmietnutý",
    " - Hlasové volanie \"Zopnutý vstup 5\" neúspešné - výpadok signálu",
    " - Hlasové volanie \"Rozopnutý vstup 1\" úspešné",
    " - Hlasové volanie \"Rozopnutý vstup 1\" neúspešné - hovor neprijatý",
    " - Hlasové volanie \"Rozopnutý vstup 1\" neúspešné - hovor odmietnutý",
    " - Hlasové volanie \"Rozopnutý vstup 1\" neúspešné - výpadok signálu",
    " - Hlasové volanie \"Rozopnutý vstup 2\" úspešné",
    " - Hlasové volanie \"Rozopnutý vstup 2\" neúspešné - hovor neprijatý",
    " - Hlasové volanie \"Rozopnutý vstup 2\" neúspešné - hovor odmietnutý",
    " - Hlasové volanie \"Rozopnutý vstup 2\" neúspešné - výpadok signálu",
    " - Hlasové volanie \"Rozopnutý vstup 3\" úspešné",
    " - Hlasové volanie \"Rozopnutý vstup 3\" neúspešné - hovor neprijatý",
    " - Hlasové volanie \"Rozopnutý vstup 3\" neúspešné - hovor odmietnutý",
    " - Hlasové volanie \"Rozopnutý vstup 3\" neúspešné - výpadok signálu",
    " - Hlasové volanie \"Rozopnutý vstup 4\" úspešné",
    " - Hlasové volanie \"Rozopnutý vstup 4\" neúspešné - hovor neprijatý",
    " - Hlasové volanie \"Rozopnutý vstup 4\" neúspešné - hovor odmietnutý",
    " - Hlasové volanie \"Rozopnutý vstup 4\" neúspešné - výpadok signálu",
    " - Hlasové volanie \"Rozopnutý vstup 5\" úspešné",
    " - Hlasové volanie \"Rozopnutý vstup 5\" neúspešné - hovor neprijatý",
    " - Hlasové volanie \"Rozopnutý vstup 5\" neúspešné - hovor odmietnutý",
    " - Hlasové volanie \"Rozopnutý vstup 5\" neúspešné - výpadok signálu",
    " - Odoslanie SMS \"Zopnutý vstup 1\" úspešné",
    " - Odoslanie SMS \"Zopnutý vstup 1\" neúspešné",
    " - Odoslanie SMS \"Zopnutý vstup 2\" úspešné",
    " - Odoslanie SMS \"Zopnutý vstup 2\" neúspešné",
    " - Odoslanie SMS \"Zopnutý vstup 3\" úspešné",
    " - Odoslanie SMS \"Zopnutý vstup 3\" neúspešné",
    " - Odoslanie SMS \"Zopnutý vstup 4\" úspešné",
    " - Odoslanie SMS \"Zopnutý vstup 4\" neúspešné",
    " - Odoslanie SMS \"Zopnutý vstup 5\" úspešné",
    " - Odoslanie SMS \"Zopnutý vstup 5\" neúspešné",
    " - Odoslanie SMS \"Rozopnutý vstup 1\" úspešné",
    " - Odoslanie SMS \"Rozopnutý vstup 1\" neúspešné",
    " - Odoslanie SMS \"Rozopnutý vstup 2\" úspešné",
    " - Odoslanie SMS \"Rozopnutý vstup 2\" neúspešné",
    " - Odoslanie SMS \"Rozopnutý vstup 3\" úspešné",
    " - Odoslanie SMS \"Rozopnutý vstup 3\" neúspešné",
    " - Odoslanie SMS \"Rozopnutý vstup 4\" úspešné",
    " - Odoslanie SMS \"Rozopnutý vstup 4\" neúspešné",
    " - Odoslanie SMS \"Rozopnutý vstup 5\" úspešné",
    " - Odoslanie SMS \"Rozopnutý vstup 5\" neúspešné",
    " - Výstup 1 zapnutý prezvonením",
    " - Výstup 1 vypnutý prezvonením",
    " - Výstup 2 zapnutý prezvonením",
    " - Výstup 2 vypnutý prezvonením",
    " - Výstup 1 zapnutý DTMF kódom",
    " - Výstup 1 vypnutý DTMF kódom",
    " - Výstup 2 zapnutý DTMF kódom",
    " - Výstup 2 vypnutý DTMF kódom",
    " - Výstup 1 zapnutý SMS kódom",
    " - Výstup 1 vypnutý SMS kódom",
    " - Výstup 2 zapnutý SMS kódom",
    " - Výstup 2 vypnutý SMS kódom",
    " - Odoslanie stavovej SMS na vyžiadanie úspešné",
    " - Odoslanie stavovej SMS na vyžiadanie neúspešné",
    " - Odoslanie stavovej SMS automaticky úspešné",
    " - Odoslanie stavovej SMS automaticky neúspešné",
    " - Odoslanie výstražnej SMS \"Nízke napájacie napätie\" úspešné",
    " - Odoslanie výstražnej SMS \"Nízke napájacie napätie\" neúspešné",
    " - Odoslanie výstražnej SMS \"Vysoké napájacie napätie\" úspešné",
    " - Odoslanie výstražnej SMS \"Vysoké napájacie napätie\" neúspešné",
    " - Odoslanie výstražnej SMS \"Zachytené rušenie\" úspešné",
    " - Odoslanie výstražnej SMS \"Zachytené rušenie\" neúspešné",
    " - Zachytené rušenie",
    " - Pripojenie PC",
    " - Odpojenie PC",
    " - Prihlásenie do programovacieho režimu",
    " - Zmena tel. čísel cez SMS",
    " - Zmena tel. čísel cez SMS neúspešná - nesprávny formát čísla",
};
// clang-format on

}  // namespace

QString eventText(int code) { return QString::fromUtf8(kEventStrings1.at(code)); }

std::optional<QString> eventLine(std::span<const quint8, kBlockSize> record) {
    const quint8 year = record[kYearByte];
    const quint8 code = record[kEventCodeByte];
    if (year == 0 || year >= kFirstEmptyYear || code >= kEventTextCount) return std::nullopt;
    QString line = dateTimeText(record.first<kClockBytes>(), kDateTimeBlanks);
    const QString number = unpackTelephoneNumber(record.subspan<kNumberByte, kNumberBytes>());
    if (!number.isEmpty()) line += QLatin1String(kNumberSeparator) + number;
    return line + eventText(code);
}

void takeEventRecord(EventLogSink& log, quint16 address,
                     std::span<const quint8, kBlockSize> record) {
    if (address == kEventsAddress) log.clearLog();
    if (const auto line = eventLine(record)) log.appendLine(*line);
}

QByteArray eventLogFileBytes(const QStringList& lines) {
    QByteArray bytes;
    for (const QString& line : lines) bytes += deviceBytes(line) + "\r\n";
    return bytes;
}

}  // namespace trq::transfer
