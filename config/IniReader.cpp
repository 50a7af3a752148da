#include "config/IniReader.h"

#include <QFile>
#include <algorithm>
#include <limits>
#include <optional>

#include "app/Cp1250.h"

namespace trq::config {

namespace {

bool isBlank(QChar c) { return c == u' ' || c == u'\t'; }

QStringView trimBlanks(QStringView text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlank(text[begin])) ++begin;
    while (end > begin && isBlank(text[end - 1])) --end;
    return text.sliced(begin, end - begin);
}

bool isQuote(QChar c) { return c == u'"' || c == u'\''; }

QStringView unquote(QStringView value) {
    if (value.size() >= 2 && isQuote(value.front()) && value.back() == value.front()) {
        return value.sliced(1, value.size() - 2);
    }
    return value;
}

bool isSectionHead(QStringView line) {
    return line.size() >= 2 && line.front() == u'[' && line.back() == u']';
}

int digitValue(QChar c, int base) {
    const char16_t u = c.unicode();
    int value = base;
    if (u >= u'0' && u <= u'9') value = u - u'0';
    if (u >= u'a' && u <= u'f') value = u - u'a' + 10;
    if (u >= u'A' && u <= u'F') value = u - u'A' + 10;
    return value < base ? value : -1;
}

std::optional<qint32> parseInteger(QStringView value) {
    bool negative = false;
    if (value.startsWith(u'+') || value.startsWith(u'-')) {
        negative = value.front() == u'-';
        value = value.sliced(1);
    }
    int base = 10;
    if (value.startsWith(u"0x", Qt::CaseInsensitive)) {
        base = 16;
        value = value.sliced(2);
    } else if (value.startsWith(u'$')) {
        base = 16;
        value = value.sliced(1);
    }
    if (value.isEmpty()) return std::nullopt;
    // The magnitude of the most negative 32-bit number; anything beyond it cannot fit.
    constexpr qint64 kMagnitudeLimit = qint64{1} << 31;
    qint64 magnitude = 0;
    for (QChar c : value) {
        const int digit = digitValue(c, base);
        if (digit < 0) return std::nullopt;
        magnitude = magnitude * base + digit;
        if (magnitude > kMagnitudeLimit) return std::nullopt;
    }
    const qint64 number = negative ? -magnitude : magnitude;
    if (number > std::numeric_limits<qint32>::max()) return std::nullopt;
    return static_cast<qint32>(number);
}

}  // namespace

IniReader::IniReader(QByteArrayView bytes) {
    const QString text = app::cp1250::decode(bytes);
    const QStringView all(text);
    qsizetype current = -1;  // no section yet: such lines are never read
    qsizetype start = 0;
    while (start < all.size()) {
        qsizetype end = start;
        while (end < all.size() && all[end] != u'\r' && all[end] != u'\n') ++end;
        const QStringView line = trimBlanks(all.sliced(start, end - start));
        start = end + 1;

        if (isSectionHead(line)) {
            const QString name = line.sliced(1, line.size() - 2).toString().toCaseFolded();
            if (sectionIndex_.contains(name)) {
                current = -1;
            } else {
                current = static_cast<qsizetype>(sections_.size());
                sectionIndex_.insert(name, current);
                sections_.emplace_back();
            }
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        if (current < 0 || equals < 0) continue;
        const QString key = trimBlanks(line.first(equals)).toString().toCaseFolded();
        Section& section = sections_[static_cast<std::size_t>(current)];
        if (section.contains(key)) continue;
        const QStringView value = unquote(trimBlanks(line.sliced(equals + 1)));
        section.insert(key, value.first(std::min(value.size(), kValueLength)).toString());
    }
}

IniReader IniReader::fromFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return IniReader();
    return IniReader(file.readAll());
}

const QString* IniReader::find(QStringView section, QStringView key) const {
    const auto where = sectionIndex_.constFind(section.toString().toCaseFolded());
    if (where == sectionIndex_.constEnd()) return nullptr;
    const Section& keys = sections_[static_cast<std::size_t>(*where)];
    const auto value = keys.constFind(key.toString().toCaseFolded());
    return value == keys.constEnd() ? nullptr : &*value;
}

QString IniReader::readText(QStringView section, QStringView key,
                            const QString& defaultValue) const {
    const QString* value = find(section, key);
    return value ? *value : defaultValue;
}

qint32 IniReader::readInteger(QStringView section, QStringView key, qint32 defaultValue) const {
    const QString* value = find(section, key);
    if (!value) return defaultValue;
    return parseInteger(*value).value_or(defaultValue);
}

bool IniReader::readFlag(QStringView section, QStringView key, bool defaultValue) const {
    return readInteger(section, key, defaultValue ? 1 : 0) != 0;
}

}  // namespace trq::config
