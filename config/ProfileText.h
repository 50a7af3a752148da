#pragma once

#include <QByteArrayView>
#include <QString>
#include <optional>

namespace trq::config {

// The text of a profile file, taken from its bytes as the Windows profile reader takes it, in
// the characters that code page 1250 can hold:
// - after a UTF-8 byte-order mark, UTF-8; after a UTF-16 one (either byte order), UTF-16;
// - without a mark, code page 1250, unless the bytes are valid UTF-8 with characters above
//   ASCII that code page 1250 all holds: such a file was saved as UTF-8 by an editor (a code
//   page 1250 text is almost never valid UTF-8), and is read as UTF-8.
struct ProfileText {
    enum class Encoding {
        CodePage1250,
        MarkedUnicode,  // UTF-8 or UTF-16 after its byte-order mark
        UnmarkedUtf8,   // read as UTF-8, where the Windows program reads code page 1250
    };
    QString text;  // empty when problem is set
    Encoding encoding = Encoding::CodePage1250;
    // Why a marked file cannot be read: bytes that are no text of its encoding, or a character
    // that code page 1250 lacks, which no setting can hold.
    std::optional<QString> problem;
};

ProfileText profileText(QByteArrayView bytes);

// For the user, once a file (`shownName`) was read as UTF-8 without a mark.
QString unmarkedUtf8Notice(const QString& shownName);

}  // namespace trq::config
