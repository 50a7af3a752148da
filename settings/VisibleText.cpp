/*
 * Turns text into a form that can be shown, reading UTF-16 one code point at a time. Surrogate
 * pairs are joined first, then the backslash and the line ends get their special spellings, and
 * what is left is either copied or written as a hex escape. Raw bytes take the same path once each
 * has become a character.
 */
#include "settings/VisibleText.h"

#include <QByteArrayView>

namespace trq::settings {

namespace {

void appendHex(QString& text, QLatin1StringView prefix, char32_t code, int digits) {
    text +=
        prefix + QStringLiteral("%1").arg(static_cast<uint>(code), digits, 16, QLatin1Char('0'));
}

void appendEscape(QString& text, char32_t code, Spelling::Escape escape) {
    if (escape == Spelling::Escape::Utf16) {
        if (QChar::requiresSurrogates(code)) {
            appendHex(text, QLatin1StringView("\\u"), QChar::highSurrogate(code), 4);
            appendHex(text, QLatin1StringView("\\u"), QChar::lowSurrogate(code), 4);
        } else {
            appendHex(text, QLatin1StringView("\\u"), code, 4);
        }
    } else if (code < 0x100) {
        appendHex(text, QLatin1StringView("\\x"), code, 2);
    } else if (code < 0x10000) {
        appendHex(text, QLatin1StringView("\\u"), code, 4);
    } else {
        appendHex(text, QLatin1StringView("\\U"), code, 8);
    }
}

bool shows(char32_t code, Spelling::Kept kept) {
    if (kept == Spelling::Kept::PrintableAscii) return code >= 0x20 && code < 0x7F;
    return QChar::isPrint(code);
}

}  // namespace

QString spelt(QStringView text, const Spelling& spelling) {
    QString shown;
    shown.reserve(text.size());
    for (qsizetype at = 0; at < text.size(); ++at) {
        const QChar character = text[at];
        const bool pair =
            character.isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate();
        const char32_t code =
            pair ? QChar::surrogateToUcs4(character, text[at + 1]) : character.unicode();
        // Tested before shows(), which would copy a backslash unchanged.
        if (code == U'\\' && spelling.backslash != Spelling::Backslash::Kept) {
            shown += spelling.backslash == Spelling::Backslash::Doubled ? QStringLiteral("\\\\")
                                                                        : QStringLiteral("\\x5c");
        } else if (code == U'\n' && spelling.keepsLineFeed) {
            shown += character;
        } else if (spelling.namesLineEnds && (code == U'\r' || code == U'\n' || code == U'\t')) {
            shown += code == U'\r'   ? QStringLiteral("\\r")
                     : code == U'\n' ? QStringLiteral("\\n")
                                     : QStringLiteral("\\t");
        } else if (shows(code, spelling.kept)) {
            shown += text.sliced(at, pair ? 2 : 1);
        } else {
            appendEscape(shown, code, spelling.escape);
        }
        if (pair) ++at;
    }
    return shown;
}

QString speltBytes(QByteArrayView bytes, const Spelling& spelling) {
    // Latin-1 keeps every code below 0x100, so with Escape::CodePoint an escape here has two
    // digits: 0x1B becomes \x1b.
    return spelt(QString::fromLatin1(bytes), spelling);
}

}  // namespace trq::settings
