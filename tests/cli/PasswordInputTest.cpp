#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "cli/PasswordInput.h"
#include "settings/Cp1250.h"

namespace trq::cli {
namespace {

class PasswordFile : public ::testing::Test {
  protected:
    std::optional<QString> passwordOf(const QByteArray& content) const {
        const QString path = folder_.filePath(QStringLiteral("password"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
        file.close();
        return passwordFromFile(path);
    }

    QTemporaryDir folder_;
};

// A letter of code page 1250 as the last byte of the line may also begin a UTF-8 sequence
// ("č" is 0xE8): it is the letter, not input held back for more.
TEST_F(PasswordFile, ALastCodePage1250LetterIsKept) {
    for (int code = 0x80; code < 0x100; ++code) {
        const QByteArray letter(1, static_cast<char>(code));
        const QString expected = QStringLiteral("7395") + settings::cp1250::decode(letter);
        if (!settings::cp1250::definesAll(expected)) continue;
        for (const QByteArray& end : {QByteArray("\n"), QByteArray("\r\n"), QByteArray()}) {
            EXPECT_EQ(passwordOf("7395" + letter + end), expected) << code;
        }
    }
    EXPECT_EQ(passwordOf("\xEF\xBB\xBF"
                         "7395\xC4\x8D\n"),
              QStringLiteral("7395č"));
}

// Bytes that code page 1250 leaves undefined are no password the device can be given.
TEST_F(PasswordFile, AnUndefinedByteIsRefused) {
    for (const char* content : {"7395\x81\n",
                                "\x83"
                                "7395",
                                "73\x88"
                                "95",
                                "7395\x90", "\x98\n"}) {
        EXPECT_EQ(passwordOf(content), std::nullopt) << content;
    }
}

}  // namespace
}  // namespace trq::cli
