#include "settings/Cp1250.h"

#include <algorithm>
#include <array>

namespace trq::settings::cp1250 {

namespace {

constexpr int kCodes = 256;
// Bytes 0x80 to 0xFF; below them ASCII. The five bytes the code page leaves undefined stand for
// the C1 controls of their own numbers, as the platform's converters decode them.
constexpr char16_t kUpperHalf[128] = {
    0x20AC, 0x0081, 0x201A, 0x0083, 0x201E, 0x2026, 0x2020, 0x2021,  // 0x80
    0x0088, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,  // 0x88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 0x90
    0x0098, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,  // 0x98
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7,  // 0xA0
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,  // 0xA8
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7,  // 0xB0
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,  // 0xB8
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,  // 0xC0
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,  // 0xC8
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,  // 0xD0
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,  // 0xD8
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,  // 0xE0
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,  // 0xE8
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,  // 0xF0
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,  // 0xF8
};
constexpr int kAsciiCodes = 128;

// Characters below this, ASCII and the Latin letters of Central Europe, are looked up directly.
constexpr char16_t kDirectCharacters = 0x180;
// Code 0 is a real entry, that of U+0000, so a gap needs a value outside 0 to 255; hence the
// signed 16-bit table.
constexpr qint16 kNoCode = -1;

// The code page by its own table: the platform's converter would load a converter library and
// its data, megabytes of the program's memory, for 128 characters.
struct CodePage {
    std::array<QChar, kCodes> characters{};
    std::array<qint16, kDirectCharacters> directCodes{};
    std::array<std::pair<char16_t, quint8>, kCodes> codes{};  // sorted by character

    CodePage() {
        directCodes.fill(kNoCode);
        for (int code = 0; code < kCodes; ++code) {
            const char16_t character =
                code < kAsciiCodes ? static_cast<char16_t>(code) : kUpperHalf[code - kAsciiCodes];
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
