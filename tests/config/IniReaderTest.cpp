#include <gtest/gtest.h>

#include <QStringEncoder>
#include <QTemporaryDir>
#include <optional>

#include "config/IniReader.h"
#include "settings/Cp1250.h"

namespace trq::config {
namespace {

// Differs from the texts that the files hold, so getting it back means that no value was found,
// while an empty text means a key with nothing after its =.
const QString kDefault = QStringLiteral("<default>");

// A literal's bytes, NULs included.
template <std::size_t size>
QByteArray bytesOf(const char (&literal)[size]) {
    // The size of a literal includes its terminator, hence the 1 taken off. Passing a length is
    // what keeps the NULs; without it the constructor would stop at the first one.
    return QByteArray(literal, size - 1);
}

TEST(IniReader, FindsTextsByTheReadingRules) {
    // The first occurrence wins. A bare K claims the name without a value, so a later K=v stays
    // hidden, and keys after a repeated head can't be reached through that section. Blanks are
    // trimmed before a name is cut at a NUL: in K, blank, NUL the blank isn't at the end, so it
    // stays in the name and K is not found.
    const struct {
        const char* what;
        QByteArray file;
        QByteArray section;
        QByteArray key;
        QString expected;
    } cases[] = {
        {"plain", "[S]\r\nK=v\r\n", "S", "K", "v"},
        {"section in other case", "[sMs]\r\nK=v\r\n", "SMS", "K", "v"},
        {"key in other case", "[S]\r\nsms_in1_1=v\r\n", "S", "SMS_IN1_1", "v"},
        {"value keeps its case", "[S]\r\nK=AbC\r\n", "S", "K", "AbC"},
        {"blanks around key and value", "[S]\r\n \t K \t= \t v w \t\r\n", "S", "K", "v w"},
        {"blanks around the head", " \t[S]\t \r\nK=v\r\n", "S", "K", "v"},
        {"double quotes", "[S]\r\nK=\" v \"\r\n", "S", "K", " v "},
        {"single quotes", "[S]\r\nK='v'\r\n", "S", "K", "v"},
        {"quotes inside blanks", "[S]\r\nK=  'v'  \r\n", "S", "K", "v"},
        {"only one pair of quotes", "[S]\r\nK=''v''\r\n", "S", "K", "'v'"},
        {"unequal quotes stay", "[S]\r\nK=\"v'\r\n", "S", "K", "\"v'"},
        {"quote at one end stays", "[S]\r\nK=\"v\r\n", "S", "K", "\"v"},
        {"lone quote stays", "[S]\r\nK=\"\r\n", "S", "K", "\""},
        {"two quotes give empty", "[S]\r\nK=\"\"\r\n", "S", "K", ""},
        {"escapes in double quotes", "[S]\r\nK=\" a\\r\\nb\\\\n\\\\\"\r\n", "S", "K",
         " a\r\nb\\n\\"},
        {"other backslashes stand for themselves", "[S]\r\nK=\"C:\\temp\\\"\r\n", "S", "K",
         "C:\\temp\\"},
        {"no escapes without quotes", "[S]\r\nK=a\\r\\nb\\\\\r\n", "S", "K", "a\\r\\nb\\\\"},
        {"no escapes in single quotes", "[S]\r\nK='a\\nb'\r\n", "S", "K", "a\\nb"},
        {"no escapes in a quote at one end", "[S]\r\nK=\"a\\nb\r\n", "S", "K", "\"a\\nb"},
        {"split at the first =", "[S]\r\nK=1=one=\r\n", "S", "K", "1=one="},
        {"empty value is empty text", "[S]\r\nK=\r\n", "S", "K", ""},
        {"blank value is empty text", "[S]\r\nK= \t \r\n", "S", "K", ""},
        {"first line of a key counts", "[S]\r\nK=first\r\nk=second\r\n", "S", "K", "first"},
        {"first line counts even when empty", "[S]\r\nK=\r\nK=second\r\n", "S", "K", ""},
        {"line without = is a key without value", "[S]\r\nK\r\nK=v\r\n", "S", "K", kDefault},
        {"line without = after the key", "[S]\r\nK=v\r\nK\r\n", "S", "K", "v"},
        {"line without = in blanks", "[S]\r\n\t K \x1A\r\nK=v\r\n", "S", "K", kDefault},
        {"vertical tab, form feed and Ctrl-Z are blanks",
         "[\x0BS\x0C]\x1A\r\n\x1A\x0CK\x0B=\x0B\x0Cv\x1A\r\n", "S", "K", "v"},
        {"other control characters are no blanks", "[S]\r\nK=\x1Cv\x7F\r\n", "S", "K", "\x1Cv\x7F"},
        {"no-break space is no blank", "[S]\r\nK=\xA0v\r\n", "S", "K", QStringLiteral("\u00A0v")},
        {"blanks inside the head", "[ S\t]\r\nK=v\r\n", "S", "K", "v"},
        {"whatever follows the head", "[S] ; numbers\r\nK=v\r\n", "S", "K", "v"},
        {"head up to its last ]", "[S]x]\r\nK=v\r\n", "S]x", "K", "v"},
        {"head with =", "[S]=1\r\nK=v\r\n", "S", "K", "v"},
        {"[ without ] is a key line", "[S]\r\n[T\r\nK=v\r\n", "S", "K", "v"},
        {"a name ends at a NUL", bytesOf("[S\0x]\r\nK\0y=v\r\n"), "S", "K", "v"},
        {"a NUL after a blank keeps the blank", bytesOf("[S]\r\nK \0=v\r\n"), "S", "K", kDefault},
        {"LF ends a line", "[S]\nA=1\nK=v\n", "S", "K", "v"},
        {"CR ends a line", "[S]\rA=1\rK=v\r", "S", "K", "v"},
        {"CR alone ends the value", "[S]\r\nK=v\rX=w\r\n", "S", "X", "w"},
        {"no line end at the end", "[S]\r\nK=v", "S", "K", "v"},
        {"code page 1250", "[S]\r\nK=\xE1\x9E\r\n", "S", "K", QStringLiteral("áž")},
        {"later section", "[A]\r\nK=a\r\n[B]\r\nK=b\r\n", "B", "K", "b"},
        {"key of another section", "[A]\r\nK=a\r\n[B]\r\nX=b\r\n", "B", "K", kDefault},
        {"missing section", "[A]\r\nK=a\r\n", "B", "K", kDefault},
        {"missing key", "[A]\r\nK=a\r\n", "A", "X", kDefault},
        {"lines before the first head", "K=v\r\n[S]\r\n", "S", "K", kDefault},
        {"repeated head opens nothing", "[S]\r\nA=1\r\n[T]\r\n[s]\r\nK=v\r\n", "S", "K", kDefault},
        {"repeated head keeps the first", "[S]\r\nK=v\r\n[S]\r\nK=w\r\n", "S", "K", "v"},
        {"no comment syntax", "[S]\r\n;K=v\r\n", "S", ";K", "v"},
        {"empty file", "", "S", "K", kDefault},
        {"names in other case beyond ASCII",
         "[\xC8"
         "as]\r\n\x9Eiv\xC9=v\r\n",
         "\xE8"
         "AS",
         "\x8EIV\xE9", "v"},
        {"long names in other case",
         "[" + QByteArray(70, 's') + "]\r\n" + QByteArray(80, 'k') + "=v\r\n", QByteArray(70, 'S'),
         QByteArray(80, 'K'), "v"},
    };
    for (const auto& c : cases) {
        const IniReader reader(c.file);
        // Names are decoded like the file itself, so Č in the file, C8, can be compared with č in
        // the lookup, E8.
        const QString section = settings::cp1250::decode(c.section);
        const QString key = settings::cp1250::decode(c.key);
        EXPECT_EQ(reader.readText(section, key, kDefault), c.expected) << c.what;
        EXPECT_EQ(reader.section(section).readText(key, kDefault), c.expected) << c.what;
        EXPECT_EQ(reader.section(section).readText(IniReader::Key(key), kDefault), c.expected)
            << c.what;
    }
}

TEST(IniReader, ReadsThroughASectionHandleWhileTheReaderLives) {
    IniReader moved("[S]\r\nT=text\r\nN=0x10\r\nF=1\r\n[Other]\r\nT=other\r\n");
    // The move comes before the first handle is taken, so the lookups below must work on what the
    // new reader owns. Names match in either case by each route: s finds [S], and the Key n finds
    // N.
    const IniReader reader = std::move(moved);
    const IniReader::Section section = reader.section(u"s");
    EXPECT_EQ(section.readText(u"t", kDefault), "text");
    EXPECT_EQ(section.readInteger(u"N", 7), 16);
    EXPECT_TRUE(section.readFlag(u"F", false));
    EXPECT_EQ(section.readText(u"X", kDefault), kDefault);
    EXPECT_EQ(section.readText(IniReader::Key(u"T"), kDefault), "text");
    EXPECT_EQ(section.readInteger(IniReader::Key(u"n"), 7), 16);
    EXPECT_TRUE(section.readFlag(IniReader::Key(u"f"), false));
    EXPECT_EQ(section.readText(IniReader::Key(u"X"), kDefault), kDefault);
    EXPECT_EQ(reader.section(u"other").readText(u"T", kDefault), "other");

    // A section that the file lacks and a default-constructed handle behave alike: reads give the
    // default, so callers need not test the handle first.
    for (const IniReader::Section& empty : {reader.section(u"Missing"), IniReader::Section()}) {
        EXPECT_EQ(empty.readText(u"T", kDefault), kDefault);
        EXPECT_EQ(empty.readInteger(u"N", 7), 7);
        EXPECT_TRUE(empty.readFlag(u"F", true));
        EXPECT_EQ(empty.readInteger(IniReader::Key(u"N"), 7), 7);
    }
}

TEST(IniReader, CutsValuesTo2047Characters) {
    const QByteArray longValue(3000, '\xE1');
    const IniReader reader("[S]\r\nK=\"" + longValue + "\"\r\nN=" + longValue.first(2047) + "\r\n");
    const QString expected(IniReader::kValueLength, u'á');
    // The quotes go before the cut, so the kept text starts with the first character inside.
    EXPECT_EQ(reader.readText(u"S", u"K", kDefault), expected);
    EXPECT_EQ(reader.readText(u"S", u"N", kDefault), expected);
    // The Windows reader's buffer: a body in quotation marks that fills it exactly loses its last
    // character with the closing mark.
    const struct {
        qsizetype body;
        qsizetype read;
    } edges[] = {{2046, 2046}, {2047, 2046}, {2048, 2047}};
    for (const auto& edge : edges) {
        for (const char quote : {'"', '\''}) {
            const QByteArray body(edge.body, 'x');
            const IniReader quoted("[S]\r\nK=" + (quote + body + quote) + "\r\n");
            EXPECT_EQ(quoted.readText(u"S", u"K", kDefault), QString(edge.read, u'x'))
                << edge.body << quote;
            // A backslash that starts no escape stands for itself, at the same edge.
            const QByteArray slashed = "\\" + body.first(edge.body - 1);
            const IniReader withBackslash("[S]\r\nK=" + (quote + slashed + quote) + "\r\n");
            EXPECT_EQ(withBackslash.readText(u"S", u"K", kDefault),
                      u'\\' + QString(edge.read - 1, u'x'))
                << edge.body << quote << " with a backslash";
        }
    }
    // The cut counts the characters that the escapes stand for.
    QByteArray escapes = "\"";
    for (int n = 0; n < 3000; ++n) escapes += "\\n";
    const IniReader escaped("[S]\r\nK=" + escapes + "\"\r\n");
    EXPECT_EQ(escaped.readText(u"S", u"K", kDefault), QString(IniReader::kValueLength, u'\n'));
}

// Whatever a text holds, its written value reads back as that text, on one line.
TEST(IniReader, ReadsEveryWrittenValueBackExactly) {
    QByteArray everyByte;
    for (int code = 1; code < 256; ++code) everyByte += static_cast<char>(code);
    const QString everyCharacter = settings::cp1250::decode(everyByte);
    const QString texts[] = {
        {},
        "v",
        " v",
        "v\t",
        "\"v\"",
        "'v'",
        "\"",
        "''",
        "\r\n",
        "\r",
        "a\nb",
        "\\",
        "\\\\",
        "\\n",
        "\\\r\n",
        "\"\\n\"",
        "'\\r'",
        "a\\",
        "\\\\\\",
        "=v=",
        everyCharacter,
        "v\v",
        "\fv",
        "v\x1A",
        "[v]",
        "v\x1C",
        // Quoted, its body would fill the profile reader's buffer: its backslash becomes an
        // escape, so that nothing is lost.
        QString(IniReader::kValueLength - 2, u'x') + "\\ ",
    };
    for (const QString& text : texts) {
        const QString value = iniValue(text);
        EXPECT_FALSE(value.contains(u'\r') || value.contains(u'\n')) << text.toStdString();
        const IniReader reader("[S]\r\nK=" + settings::cp1250::encode(value).value() +
                               "\r\nL=next\r\n");
        EXPECT_EQ(reader.readText(u"S", u"K", kDefault), text) << value.toStdString();
        EXPECT_EQ(reader.readText(u"S", u"L", kDefault), "next") << value.toStdString();
        EXPECT_EQ(iniText(value), text) << value.toStdString();
    }
}

TEST(IniReader, ReadsIntegersWithTheirDefault) {
    // No number in the table equals 77, so the fallback can't be mistaken for a parsed result.
    constexpr qint32 kFallback = 77;
    // The sign stands before the base mark, so -$10 is -16 and 0x-1 is malformed. Hexadecimal has
    // the same signed 32-bit range as decimal: 0x80000000 gives the fallback and does not wrap to
    // a negative number. The minimum is spelled -2147483647 - 1 because 2147483648 doesn't fit an
    // int.
    const struct {
        const char* value;
        qint32 expected;
    } cases[] = {
        {"10", 10},
        {"+10", 10},
        {"-3", -3},
        {"007", 7},
        {" 5\t", 5},
        {"'12'", 12},
        {"0x1A", 26},
        {"0X1a", 26},
        {"$17", 23},
        {"$ff", 255},
        {"-$10", -16},
        {"+0x10", 16},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"0x7FFFFFFF", 2147483647},
        {"-0x80000000", -2147483647 - 1},
        {"2147483648", kFallback},
        {"-2147483649", kFallback},
        {"0x80000000", kFallback},
        {"$FFFFFFFF", kFallback},
        {"99999999999999999999999", kFallback},
        {"", kFallback},
        {"word", kFallback},
        {"12abc", kFallback},
        {"1 2", kFallback},
        {"1.5", kFallback},
        {"0x", kFallback},
        {"$", kFallback},
        {"+", kFallback},
        {"-", kFallback},
        {"--1", kFallback},
        {"0x-1", kFallback},
        {"1A", kFallback},
        {"\xB9", kFallback},  // a letter of code page 1250 is no digit
    };
    for (const auto& c : cases) {
        const IniReader reader(QByteArray("[S]\r\nN=") + c.value + "\r\n");
        EXPECT_EQ(reader.readInteger(u"S", u"N", kFallback), c.expected) << c.value;
    }
    EXPECT_EQ(IniReader("[S]\r\n").readInteger(u"S", u"N", kFallback), kFallback);
    // The Windows reader gives a value up to its NUL, and nothing for a line without "=".
    EXPECT_EQ(IniReader(bytesOf("[S]\r\nN=12\0x\r\n")).readInteger(u"S", u"N", kFallback), 12);
    // The bare N claims the key, so N=12 below it is not reached.
    EXPECT_EQ(IniReader("[S]\r\nN\r\nN=12\r\n").readInteger(u"S", u"N", kFallback), kFallback);
}

TEST(IniReader, ReadsFlagsAsIntegersOtherThanZero) {
    // One default alone can't tell a parsed flag from a fallback. Equal results in both columns
    // mean that the number decided, different ones that the default came through, as for the word
    // true, which is no integer.
    const struct {
        const char* value;
        bool withFalse;  // read with the default false
        bool withTrue;   // read with the default true
    } cases[] = {
        {"1", true, true},     {"0", false, false},   {"2", true, true},
        {"-1", true, true},    {"0x0", false, false}, {"$10", true, true},
        {"word", false, true}, {"", false, true},     {"true", false, true},
    };
    for (const auto& c : cases) {
        const IniReader reader(QByteArray("[S]\r\nF=") + c.value + "\r\n");
        EXPECT_EQ(reader.readFlag(u"S", u"F", false), c.withFalse) << c.value;
        EXPECT_EQ(reader.readFlag(u"S", u"F", true), c.withTrue) << c.value;
    }
}

TEST(IniReader, TakesOneLineApartAsTheReaderDoes) {
    // A head needs [ as its first character after blanks and a ] later on, so [Lang and x[Lang]
    // are key lines. An empty name, as in [] or =v, is still a name and differs from nullopt; only
    // the line of blanks gives nullopt for both.
    const struct {
        const char* line;
        std::optional<const char*> section;
        std::optional<const char*> key;
    } cases[] = {
        {"[Lang]", "Lang", std::nullopt},
        {" \t[ Lang ]\t ", "Lang", std::nullopt},
        {"[]", "", std::nullopt},
        {"[a=b]", "a=b", std::nullopt},
        {"[Lang]x", "Lang", std::nullopt},
        {"[Lang]=1", "Lang", std::nullopt},
        {"[La]ng]", "La]ng", std::nullopt},
        {"\x1A[\fLang\v]", "Lang", std::nullopt},
        {"[Lang", std::nullopt, "[Lang"},
        {"x[Lang]", std::nullopt, "x[Lang]"},
        {" \tLang \t= 5", std::nullopt, "Lang"},
        {"=v", std::nullopt, ""},
        {"\vLang\f=5", std::nullopt, "Lang"},
        {"no equals sign ", std::nullopt, "no equals sign"},
        {" \t\v", std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        const QString line = QString::fromLatin1(c.line);
        const auto section = iniSectionName(line);
        const auto key = iniKey(line);
        EXPECT_EQ(section.has_value(), c.section.has_value()) << c.line;
        // EXPECT_EQ doesn't stop the test on a mismatch, and reading an empty optional is
        // undefined, so both sides are checked first.
        if (section && c.section) {
            EXPECT_EQ(*section, QLatin1String(*c.section)) << c.line;
        }
        EXPECT_EQ(key.has_value(), c.key.has_value()) << c.line;
        if (key && c.key) {
            EXPECT_EQ(*key, QLatin1String(*c.key)) << c.line;
        }
    }
    EXPECT_TRUE(sameIniName(u"sMs_IN1_1", u"SMS_in1_1"));
    EXPECT_TRUE(sameIniName(u"\u010Dasy", u"\u010Casy"));  // č, Č
    // Blanks count here, so a caller has to trim names first, as iniSectionName and iniKey do.
    EXPECT_FALSE(sameIniName(u"Lang", u"Lang "));
}

// Encodes with a byte order mark in front, which tells the reader that the bytes are UTF-16 and in
// which order.
QByteArray utf16(const QString& text, QStringConverter::Encoding encoding) {
    return QStringEncoder(encoding, QStringConverter::Flag::WriteBom).encode(text);
}

TEST(IniReader, TakesTheTextAsTheWindowsReaderDecodesIt) {
    using Encoding = ProfileText::Encoding;
    const QString file = QStringLiteral("[S]\r\nK=\u010Daj\u20AC\r\n");  // čaj€
    const QString read = QStringLiteral("\u010Daj\u20AC");
    const struct {
        const char* what;
        QByteArray bytes;
        Encoding encoding;
        QString expected;  // kDefault: refused, with a problem
    } cases[] = {
        {"code page 1250",
         "[S]\r\nK=\xE8"
         "aj\x80\r\n",
         Encoding::CodePage1250, read},
        {"ASCII", "[S]\r\nK=v\r\n", Encoding::CodePage1250, "v"},
        {"UTF-8 after its mark", "\xEF\xBB\xBF" + file.toUtf8(), Encoding::MarkedUnicode, read},
        {"UTF-16 little-endian after its mark", utf16(file, QStringConverter::Utf16LE),
         Encoding::MarkedUnicode, read},
        {"UTF-16 big-endian after its mark", utf16(file, QStringConverter::Utf16BE),
         Encoding::MarkedUnicode, read},
        {"UTF-8 without a mark", file.toUtf8(), Encoding::UnmarkedUtf8, read},
        {"UTF-8 without a mark, of characters code page 1250 lacks",
         QStringLiteral("[S]\r\nK=\u00F1\r\n").toUtf8(), Encoding::CodePage1250,
         QStringLiteral("\u0102\u00B1")},
        {"invalid UTF-8 after its mark", "\xEF\xBB\xBF[S]\r\nK=\xE8\r\n", Encoding::MarkedUnicode,
         kDefault},
        {"a character that code page 1250 lacks after the mark",
         "\xEF\xBB\xBF" + QStringLiteral("[S]\r\nK=\u00F1\r\n").toUtf8(), Encoding::MarkedUnicode,
         kDefault},
        {"a second mark is a character", "\xEF\xBB\xBF\xEF\xBB\xBF[S]\r\nK=v\r\n",
         Encoding::MarkedUnicode, kDefault},
        {"UTF-16 of an odd length", utf16(file, QStringConverter::Utf16LE) + 'x',
         Encoding::MarkedUnicode, kDefault},
    };
    for (const auto& c : cases) {
        const IniReader reader(c.bytes);
        EXPECT_EQ(reader.encoding(), c.encoding) << c.what;
        EXPECT_EQ(reader.problem().has_value(), c.expected == kDefault) << c.what;
        EXPECT_EQ(reader.readText(u"S", u"K", kDefault), c.expected) << c.what;
    }
    const IniReader lacking("\xEF\xBB\xBF" + QStringLiteral("[S]\r\nK=a\u00F1\r\n").toUtf8());
    EXPECT_EQ(lacking.problem().value_or(QString()),
              QStringLiteral("it holds \"\u00F1\" (U+00F1), a character that code page 1250 "
                             "lacks and no setting can hold."));
    // A last byte without its pair makes no UTF-16 text, whatever a decoder puts in its place.
    const IniReader odd(utf16(file, QStringConverter::Utf16BE) + 'x');
    EXPECT_EQ(
        odd.problem().value_or(QString()),
        QStringLiteral("it begins with the byte-order mark of UTF-16 but is no UTF-16 text."));
}

TEST(IniReader, ReadsAFileFromItsPath) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("conf.cfg"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[S]\r\nK=v\xE1\r\n");
    // Closing flushes what QFile has buffered; without it the reader could open the path and find
    // the file still empty.
    file.close();

    EXPECT_EQ(IniReader::fromFile(path).readText(u"S", u"K", kDefault), QStringLiteral("vá"));
    // A missing file and a folder in place of a file both act like a file without content, so
    // lookups give their default.
    for (const QString& unreadable :
         {folder.filePath(QStringLiteral("missing.cfg")), folder.path()}) {
        EXPECT_EQ(IniReader::fromFile(unreadable).readText(u"S", u"K", kDefault), kDefault)
            << unreadable.toStdString();
    }
}

}  // namespace
}  // namespace trq::config
