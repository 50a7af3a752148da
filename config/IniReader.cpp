#include "config/IniReader.h"

#include <QHashFunctions>
#include <algorithm>
#include <array>
#include <limits>
#include <optional>

#include "config/InputFile.h"

namespace trq::config {

namespace {

// The Windows profile reader's white space: besides space and tab also vertical tab, form feed
// and the DOS end-of-file mark Ctrl-Z.
bool isBlank(QChar c) {
    return c == u' ' || c == u'\t' || c == u'\v' || c == u'\f' || c == QChar(0x1A);
}

QStringView trimBlanks(QStringView text) {
    const QChar* begin = text.data();
    const QChar* end = begin + text.size();
    while (begin != end && isBlank(*begin)) ++begin;
    while (end != begin && isBlank(end[-1])) --end;
    return QStringView(begin, end);
}

// The Windows reader keeps names as C strings: a name ends at its first NUL.
QStringView beforeNul(QStringView name) {
    const qsizetype nul = name.indexOf(QChar(u'\0'));
    return nul < 0 ? name : name.first(nul);
}

// The key of a line that is not a head: what stands before its first "=", or the whole line
// when it has none, without blanks; nullopt for a line of blanks only.
std::optional<QStringView> keyOfLine(QStringView line) {
    const QStringView trimmed = trimBlanks(line);
    if (trimmed.isEmpty()) return std::nullopt;
    const qsizetype equals = trimmed.indexOf(u'=');
    return beforeNul(trimBlanks(equals < 0 ? trimmed : trimmed.first(equals)));
}

// The value of a key line, without blanks; nullopt for a line without "=".
std::optional<QStringView> valueOfLine(QStringView line) {
    const qsizetype equals = line.indexOf(u'=');
    if (equals < 0) return std::nullopt;
    return trimBlanks(line.sliced(equals + 1));
}

bool isQuote(QChar c) { return c == u'"' || c == u'\''; }

bool isQuoted(QStringView value) {
    return value.size() >= 2 && isQuote(value.front()) && value.back() == value.front();
}

constexpr QChar kBackslash = u'\\';

// The character that an escape of a double-quoted value stands for, by the letter after its
// backslash.
std::optional<QChar> escaped(QChar letter) {
    switch (letter.unicode()) {
        case u'r':
            return QChar(u'\r');
        case u'n':
            return QChar(u'\n');
        case u'\\':
            return kBackslash;
        default:
            return std::nullopt;
    }
}

QString unescape(QStringView body, qsizetype limit) {
    QString text;
    text.reserve(std::min(body.size(), limit));
    for (qsizetype at = 0; at < body.size() && text.size() < limit; ++at) {
        const auto character =
            body[at] == kBackslash && at + 1 < body.size() ? escaped(body[at + 1]) : std::nullopt;
        if (character) {
            text += *character;
            ++at;
        } else {
            text += body[at];
        }
    }
    return text;
}

constexpr qsizetype kValueLength = IniReader::kValueLength;

// The text of a trimmed value: without its pair of equal quotation marks, with the escapes of a
// double-quoted one taken, cut to kValueLength characters.
QString valueText(QStringView value) {
    if (!isQuoted(value)) return value.first(std::min(value.size(), kValueLength)).toString();
    const QStringView body = value.sliced(1, value.size() - 2);
    // The Windows reader copies the value after its opening mark into its buffer and then drops
    // the last character copied, meant to be the closing mark: when the body fills the buffer
    // exactly, that is the body's own last character. A body whose backslashes start no escape
    // reads as the Windows reader reads it, so it loses that character too.
    const qsizetype limit = body.size() == kValueLength ? kValueLength - 1 : kValueLength;
    if (value.front() == u'"' && body.contains(kBackslash)) {
        QString text = unescape(body, kValueLength);
        if (text.size() == body.size()) text.truncate(limit);
        return text;
    }
    return body.first(std::min(body.size(), limit)).toString();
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

// Names are mostly ASCII, which needs no look-up in the Unicode tables. One UTF-16 unit to
// one, so a folded text keeps the places of its lines and names.
constexpr std::array<char16_t, 0x80> kFoldedAscii = [] {
    std::array<char16_t, 0x80> table{};
    for (char16_t u = 0; u < table.size(); ++u) {
        table[u] = u >= u'A' && u <= u'Z' ? static_cast<char16_t>(u - u'A' + u'a') : u;
    }
    return table;
}();

char16_t folded(QChar c) {
    const char16_t u = c.unicode();
    return u < kFoldedAscii.size() ? kFoldedAscii[u] : c.toCaseFolded().unicode();
}

void fold(QStringView text, char16_t* out) {
    for (const QChar *at = text.data(), *end = at + text.size(); at != end; ++at) {
        *out++ = folded(*at);
    }
}

QString foldedCopy(QStringView text) {
    QString copy(text.size(), Qt::Uninitialized);
    fold(text, reinterpret_cast<char16_t*>(copy.data()));
    return copy;
}

// A name to look up, folded on the stack when it is short, as ours are.
class FoldedName {
  public:
    explicit FoldedName(QStringView name) : size_(name.size()) {
        if (size_ > kShortName) {
            long_ = foldedCopy(name);
            begin_ = reinterpret_cast<const char16_t*>(long_.constData());
        } else {
            fold(name, short_.data());
        }
    }
    FoldedName(const FoldedName&) = delete;
    FoldedName& operator=(const FoldedName&) = delete;

    QStringView view() const { return QStringView(begin_, size_); }

  private:
    static constexpr qsizetype kShortName = 64;
    std::array<char16_t, kShortName> short_;
    QString long_;
    qsizetype size_;
    const char16_t* begin_ = short_.data();
};

// The line that starts at `start`: up to the next CR or LF, or to the end.
QStringView lineAt(QStringView text, qsizetype start) {
    const QChar* const begin = text.data() + start;
    const QChar* const end = text.data() + text.size();
    const QChar* at = begin;
    while (at != end && *at != u'\r' && *at != u'\n') ++at;
    return QStringView(begin, at);
}

}  // namespace

std::size_t IniReader::NameHash::operator()(QStringView name) const {
    // Qt's seeded hash, so that no file can be made of names that all collide.
    return qHash(name, QHashSeed::globalSeed());
}

IniReader::IniReader(QByteArrayView bytes) {
    ProfileText decoded = profileText(bytes);
    encoding_ = decoded.encoding;
    problem_ = std::move(decoded.problem);
    const QString text = std::move(decoded.text);
    const QStringView all(text);
    text_ = text;
    foldedText_ = text;
    char16_t* const folded = reinterpret_cast<char16_t*>(foldedText_.data());  // a copy now
    // A name of the text, folded in its place in the copy.
    const auto foldedName = [&](QStringView name) {
        const qsizetype at = name.data() - all.data();
        fold(name, folded + at);
        return QStringView(folded + at, name.size());
    };
    Keys* current = nullptr;  // no section yet: such lines are never read
    for (qsizetype start = 0; start < all.size();) {
        const QStringView line = lineAt(all, start);
        start += line.size() + 1;

        if (const auto name = iniSectionName(line)) {
            const auto [section, added] = sections_.try_emplace(foldedName(*name));
            current = added ? &section->second : nullptr;
            continue;
        }
        const auto key = keyOfLine(line);
        if (current == nullptr || !key) continue;
        // A line without "=" is a key without a value, found before any later line of its name.
        current->try_emplace(foldedName(*key), valueOfLine(line));
    }
}

IniReader IniReader::fromFile(const QString& path) {
    const InputFile input = readInputFile(path);
    return input.problem == InputFile::Problem::None ? IniReader(input.content) : IniReader();
}

std::vector<IniReader::KeyName> IniReader::keys() const {
    // The folded names are views of the folded text; the same places of the text spell them.
    const auto spelt = [this](QStringView folded) {
        return QStringView(text_)
            .sliced(folded.data() - foldedText_.constData(), folded.size())
            .toString();
    };
    std::vector<KeyName> names;
    for (const auto& [section, keys] : sections_) {
        for (const auto& entry : keys) names.push_back({spelt(section), spelt(entry.first)});
    }
    return names;
}

IniReader::Section IniReader::section(QStringView name) const {
    const auto keys = sections_.find(FoldedName(name).view());
    return Section(keys == sections_.end() ? nullptr : &keys->second);
}

IniReader::Key::Key(QStringView name) : folded_(foldedCopy(name)) {}

std::optional<QStringView> IniReader::Section::findFolded(QStringView foldedKey) const {
    const auto value = keys_->find(foldedKey);
    return value == keys_->end() ? std::nullopt : value->second;
}

std::optional<QStringView> IniReader::Section::find(QStringView key) const {
    return keys_ == nullptr ? std::nullopt : findFolded(FoldedName(key).view());
}

namespace {

QString textOr(std::optional<QStringView> value, const QString& defaultValue) {
    return value ? valueText(*value) : defaultValue;
}

// A number is read from the text as the Windows reader gives it, which ends at a NUL.
qint32 integerOr(std::optional<QStringView> value, qint32 defaultValue) {
    return value ? parseInteger(valueText(beforeNul(*value))).value_or(defaultValue) : defaultValue;
}

qint32 flagDefault(bool defaultValue) { return defaultValue ? 1 : 0; }

}  // namespace

QString IniReader::Section::readText(QStringView key, const QString& defaultValue) const {
    return textOr(find(key), defaultValue);
}

QString IniReader::Section::readText(const Key& key, const QString& defaultValue) const {
    return textOr(keys_ ? findFolded(key.folded_) : std::nullopt, defaultValue);
}

qint32 IniReader::Section::readInteger(QStringView key, qint32 defaultValue) const {
    return integerOr(find(key), defaultValue);
}

qint32 IniReader::Section::readInteger(const Key& key, qint32 defaultValue) const {
    return integerOr(keys_ ? findFolded(key.folded_) : std::nullopt, defaultValue);
}

bool IniReader::Section::readFlag(QStringView key, bool defaultValue) const {
    return readInteger(key, flagDefault(defaultValue)) != 0;
}

bool IniReader::Section::readFlag(const Key& key, bool defaultValue) const {
    return readInteger(key, flagDefault(defaultValue)) != 0;
}

QString IniReader::readText(QStringView section, QStringView key,
                            const QString& defaultValue) const {
    return this->section(section).readText(key, defaultValue);
}

qint32 IniReader::readInteger(QStringView section, QStringView key, qint32 defaultValue) const {
    return this->section(section).readInteger(key, defaultValue);
}

bool IniReader::readFlag(QStringView section, QStringView key, bool defaultValue) const {
    return this->section(section).readFlag(key, defaultValue);
}

std::optional<QStringView> iniSectionName(QStringView line) {
    const QStringView trimmed = trimBlanks(line);
    const qsizetype close = trimmed.lastIndexOf(u']');
    if (!trimmed.startsWith(u'[') || close < 0) return std::nullopt;
    return beforeNul(trimBlanks(trimmed.sliced(1, close - 1)));
}

std::optional<QStringView> iniKey(QStringView line) {
    if (iniSectionName(line)) return std::nullopt;
    return keyOfLine(line);
}

bool sameIniName(QStringView a, QStringView b) {
    if (a.size() != b.size()) return false;
    for (qsizetype at = 0; at < a.size(); ++at) {
        if (folded(a[at]) != folded(b[at])) return false;
    }
    return true;
}

QString iniValue(QStringView text) {
    const bool readWhole =
        text.isEmpty() || (!isBlank(text.front()) && !isBlank(text.back()) && !isQuoted(text) &&
                           !text.contains(u'\r') && !text.contains(u'\n'));
    if (readWhole) return text.toString();
    QString value;
    value.reserve(text.size() + 2);
    value += u'"';
    for (qsizetype at = 0; at < text.size(); ++at) {
        const QChar character = text[at];
        if (character == u'\r') {
            value += u"\\r";
        } else if (character == u'\n') {
            value += u"\\n";
        } else {
            value += character;
            // What follows would start an escape: this backslash must be one itself.
            const bool startsAnEscape =
                at + 1 < text.size() &&
                (escaped(text[at + 1]) || text[at + 1] == u'\r' || text[at + 1] == u'\n');
            if (character == kBackslash && startsAnEscape) value += kBackslash;
        }
    }
    // A body that fills the profile reader's buffer exactly loses its last character, unless it
    // holds an escape: a backslash that starts none is then written as one, so the text reads
    // back whole.
    if (value.size() - 1 == kValueLength) {
        for (qsizetype at = 1; at < value.size(); ++at) {
            if (value[at] != kBackslash) continue;
            if (at + 1 < value.size() && escaped(value[at + 1])) {
                ++at;
                continue;
            }
            value.insert(at, kBackslash);
            break;
        }
    }
    value += u'"';
    return value;
}

QString iniText(QStringView value) { return valueText(trimBlanks(value)); }

}  // namespace trq::config
