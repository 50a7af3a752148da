/*
 * Converts between UTF-16 text and windows-1250 bytes with tables that are filled on first use and
 * only read afterwards. Bytes become text by a plain array index; text becomes bytes through a
 * direct table for characters below 0x180 and a binary search for the rest. Encoding is all or
 * nothing: one character without a code fails the whole text.
 */
#include "settings/Cp1250.h"

#include <QStringDecoder>
#include <algorithm>
#include <array>

namespace trq::settings::cp1250 {

namespace {

constexpr const char kCodecName[] = "windows-1250";
constexpr int kCodes = 256;
// Characters below this, ASCII and the Latin letters of Central Europe, are looked up directly.
constexpr char16_t kDirectCharacters = 0x180;
// Code 0 is a real entry, that of U+0000, so a gap needs a value outside 0 to 255; hence the
// signed 16-bit table.
constexpr qint16 kNoCode = -1;

// The code page taken once from the platform's converter: building a converter costs more
// than converting a whole configuration file by table.
struct CodePage {
    std::array<QChar, kCodes> characters{};
    std::array<qint16, kDirectCharacters> directCodes{};
    std::array<std::pair<char16_t, quint8>, kCodes> codes{};  // sorted by character

    CodePage() {
        QByteArray all(kCodes, '\0');
        for (int code = 0; code < kCodes; ++code) all[code] = static_cast<char>(code);
        QStringDecoder decoder(kCodecName);
        const QString decoded = decoder.decode(all);
        directCodes.fill(kNoCode);
        // Indexing by code relies on the decoder giving one UTF-16 unit for each byte, in byte
        // order.
        for (int code = 0; code < kCodes; ++code) {
            const char16_t character = decoded.at(code).unicode();
            characters[code] = QChar(character);
            codes[code] = {character, static_cast<quint8>(code)};
            if (character < kDirectCharacters) directCodes[character] = static_cast<qint16>(code);
        }
        std::sort(codes.begin(), codes.end());
    }

    std::optional<quint8> codeOf(char16_t character) const {
        if (character < kDirectCharacters) {
            const qint16 code = directCodes[character];
            if (code == kNoCode) return std::nullopt;
            return static_cast<quint8>(code);
        }
        // Code 0 is the lowest partner a character can have, so the search cannot step past its
        // entry: the euro sign, {0x20AC, 0}, lands on {0x20AC, 0x80}.
        const auto found =
            std::lower_bound(codes.begin(), codes.end(), std::pair{character, quint8{0}});
        if (found == codes.end() || found->first != character) return std::nullopt;
        return found->second;
    }
};

const CodePage& codePage() {
    static const CodePage page;
    return page;
}

}  // namespace

QString decode(QByteArrayView bytes) {
    const CodePage& page = codePage();
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    // Without the cast, byte 0x80 would be index -128 where char is signed.
    for (const char byte : bytes) *out++ = page.characters[static_cast<quint8>(byte)];
    return text;
}

std::optional<QByteArray> encode(QStringView text) {
    const CodePage& page = codePage();
    QByteArray bytes(text.size(), Qt::Uninitialized);
    char* out = bytes.data();
    for (const QChar character : text) {
        const auto code = page.codeOf(character.unicode());
        if (!code) return std::nullopt;
        *out++ = static_cast<char>(*code);
    }
    return bytes;
}

bool canEncode(QStringView text) {
    const CodePage& page = codePage();
    return std::all_of(text.begin(), text.end(), [&page](QChar character) {
        return page.codeOf(character.unicode()).has_value();
    });
}

bool definesAll(QStringView text) {
    const CodePage& page = codePage();
    return std::all_of(text.begin(), text.end(), [&page](QChar character) {
        // Byte 0x81 decodes as U+0081, equal to its code, and is turned down; the euro sign has
        // code 0x80 but another character value, and passes. The test stops at 0xA0 because above
        // it letters such as U+00C1 rightly equal their code.
        const auto code = page.codeOf(character.unicode());
        // A defined character of these codes is a letter or a sign, never a C1 control.
        return code && !(*code >= 0x80 && *code < 0xA0 && character.unicode() == *code);
    });
}

std::optional<quint8> codeOf(QChar character) { return codePage().codeOf(character.unicode()); }

}  // namespace trq::settings::cp1250
