/*
 * Turns the bytes of a profile file into text, choosing the encoding from the bytes alone.
 * profileText looks for a byte-order mark first; a marked file goes to marked(), which decodes it
 * strictly and can report a problem. Without a mark it tries UTF-8 for non-ASCII bytes and falls
 * back to code page 1250, a path that sets no problem.
 */
#include "config/ProfileText.h"

#include <QStringDecoder>
#include <algorithm>

#include "settings/Cp1250.h"
#include "translations/English.h"

namespace trq::config {

namespace {

using translations::trEnglish;

struct Mark {
    QByteArrayView bytes;
    QStringConverter::Encoding encoding;
    const char* name;
};

// No mark is the beginning of another, so their order does not affect the match.
const Mark kMarks[] = {
    {"\xEF\xBB\xBF", QStringConverter::Utf8, "UTF-8"},
    {"\xFF\xFE", QStringConverter::Utf16LE, "UTF-16"},
    {"\xFE\xFF", QStringConverter::Utf16BE, "UTF-16"},
};

// The text of bytes in an encoding, or nullopt when they are no text of it.
std::optional<QString> decoded(QByteArrayView bytes, QStringConverter::Encoding encoding) {
    // Qt takes a last byte without its pair as a replacement character, not as an error.
    const bool utf16 =
        encoding == QStringConverter::Utf16LE || encoding == QStringConverter::Utf16BE;
    if (utf16 && bytes.size() % 2 != 0) return std::nullopt;
    // A second mark is a character of the text, as the Windows profile reader takes it.
    QStringDecoder decoder(
        encoding, QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    QString text = decoder.decode(bytes);
    if (decoder.hasError()) return std::nullopt;
    return text;
}

std::optional<QChar> firstOutsideCodePage(QStringView text) {
    const auto outside = std::find_if(text.begin(), text.end(), [](QChar character) {
        return !settings::cp1250::codeOf(character);
    });
    if (outside == text.end()) return std::nullopt;
    return *outside;
}

QString lacking(QChar character) {
    // Padded to four digits: α, 0x3B1, is shown as U+03B1.
    const QString code = QString::number(character.unicode(), 16).toUpper().rightJustified(4, u'0');
    return trEnglish("Files",
                     "it holds \"%1\" (U+%2), a character that code page 1250 lacks and no "
                     "setting can hold.")
        .arg(QString(character), code);
}

ProfileText marked(QByteArrayView bytes, const Mark& mark) {
    // Only the first mark is cut off; a file with nothing after it gives empty text and no
    // problem.
    const auto text = decoded(bytes.sliced(mark.bytes.size()), mark.encoding);
    if (!text) {
        return {{},
                ProfileText::Encoding::MarkedUnicode,
                trEnglish("Files", "it begins with the byte-order mark of %1 but is no %1 text.")
                    .arg(QLatin1String(mark.name))};
    }
    if (const auto outside = firstOutsideCodePage(*text)) {
        return {{}, ProfileText::Encoding::MarkedUnicode, lacking(*outside)};
    }
    return {*text, ProfileText::Encoding::MarkedUnicode, std::nullopt};
}

}  // namespace

ProfileText profileText(QByteArrayView bytes) {
    for (const Mark& mark : kMarks) {
        if (bytes.startsWith(mark.bytes)) return marked(bytes, mark);
    }
    // ASCII reads the same either way, so it stays CodePage1250, and UnmarkedUtf8 is reported only
    // where the choice matters.
    const bool ascii = std::all_of(bytes.begin(), bytes.end(),
                                   [](char byte) { return static_cast<quint8>(byte) < 0x80; });
    // Bytes C3 A1 are valid UTF-8 for á, which the code page holds, so they are read as UTF-8. A
    // lone E1 is not valid UTF-8 and becomes á through the code page. CE B1 is valid but spells α,
    // which the code page lacks, so it is read as two code page characters rather than reported.
    if (!ascii) {
        if (auto text = decoded(bytes, QStringConverter::Utf8);
            text && !firstOutsideCodePage(*text)) {
            return {*std::move(text), ProfileText::Encoding::UnmarkedUtf8, std::nullopt};
        }
    }
    return {settings::cp1250::decode(bytes), ProfileText::Encoding::CodePage1250, std::nullopt};
}

QString unmarkedUtf8Notice(const QString& shownName) {
    return trEnglish("Files",
                     "%1 was read as UTF-8, as it was saved. It has no byte-order mark, so the "
                     "Windows program reads it as code page 1250 and takes other characters "
                     "from it. Save it with a byte-order mark, or in code page 1250, for both "
                     "programs to read it alike.")
        .arg(shownName);
}

}  // namespace trq::config
