#pragma once

#include <QChar>
#include <QString>
#include <QStringView>

// Texts from a device, a file or the command line may hold characters that do not show (a
// control or format character, a code that code page 1250 leaves undefined) or that would steer
// a terminal. Wherever such a text is shown, each of those characters is spelt by this one rule,
// in the variant its reader needs.
namespace trq::settings {

struct Spelling {
    enum class Kept {
        Printable,       // every character that shows
        PrintableAscii,  // bytes from outside, which may be in any encoding
    };
    enum class Escape {
        CodePoint,  // \xNN up to U+00FF, \uNNNN, \UNNNNNNNN beyond
        Utf16,      // \uNNNN for each UTF-16 unit, as JSON spells it
    };
    enum class Backslash {
        Kept,     // the reader knows escapes only where they are spelt
        Doubled,  // \\, so that no escape can pass for the text itself
        Escaped,  // \x5c, as any other byte from outside
    };
    Kept kept;
    Escape escape;
    Backslash backslash;
    bool keepsLineFeed;  // a line end stays a line end
    bool namesLineEnds;  // CR, LF and Tab as \r, \n and \t
};

// On a terminal: the line ends stay, every text else as it is but for what does not show.
inline constexpr Spelling kTerminalSpelling{Spelling::Kept::Printable, Spelling::Escape::CodePoint,
                                            Spelling::Backslash::Kept, true, false};
// Bytes of another device or of a USB descriptor, on a terminal.
inline constexpr Spelling kForeignBytesSpelling{Spelling::Kept::PrintableAscii,
                                                Spelling::Escape::CodePoint,
                                                Spelling::Backslash::Escaped, false, false};
// A secret shown once on the terminal of the one who set it, byte for byte.
inline constexpr Spelling kSecretSpelling{Spelling::Kept::Printable, Spelling::Escape::CodePoint,
                                          Spelling::Backslash::Escaped, false, false};
// Inside JSON strings, which hold the escapes of JSON already.
inline constexpr Spelling kJsonSpelling{Spelling::Kept::Printable, Spelling::Escape::Utf16,
                                        Spelling::Backslash::Kept, true, false};
// On paper: a text in quotation marks, its line breaks and backslashes spelt out.
inline constexpr Spelling kReportSpelling{Spelling::Kept::Printable, Spelling::Escape::CodePoint,
                                          Spelling::Backslash::Doubled, false, true};

QString spelt(QStringView text, const Spelling& spelling);

// Bytes taken one character each (Latin-1), spelt so.
QString speltBytes(QByteArrayView bytes, const Spelling& spelling);

}  // namespace trq::settings
