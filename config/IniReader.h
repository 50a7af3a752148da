#pragma once

#include <QByteArrayView>
#include <QString>
#include <optional>
#include <unordered_map>
#include <vector>

namespace trq::config {

// Reads an INI file the way the Windows profile reader does, from code page 1250 bytes:
// - a section runs from its head line "[name]" to the next head line; lines before the first
//   head are not read, and a repeated head of a section opens nothing new (only the first
//   section of a name is read);
// - section and key names match without regard to letter case; the first line of a key counts;
// - a key line is split at its first "="; a line without "=" is not a key line; there is no
//   comment syntax;
// - blanks (spaces and tabs) are dropped at both ends of line, key and value; then one pair of
//   equal quotation marks (double or single) around the value; then the value is cut to
//   kValueLength characters;
// - CR or LF ends a line.
// One addition, so that a text can hold line breaks: inside a pair of double quotation marks,
// "\r", "\n" and "\\" stand for CR, LF and one backslash (see iniValue). A backslash before any
// other character stands for itself, and a value in single quotation marks or in none is taken
// as it stands.
// The file is indexed once, with its names folded to one letter case, so that each look-up
// is a hash look-up; a reader that asks for many keys of one section takes the section once.
class IniReader {
    // Names folded to one letter case, as views of the file's folded text.
    struct NameHash {
        std::size_t operator()(QStringView name) const;
    };
    using Keys = std::unordered_map<QStringView, QString, NameHash>;

  public:
    static constexpr qsizetype kValueLength = 2047;

    // A key name folded once, for a reader that looks up the same names in every file.
    class Key {
      public:
        explicit Key(QStringView name);

      private:
        friend class IniReader;
        QString folded_;
    };

    // The keys of one section, valid while its reader lives. A section that the file lacks
    // (and a default-made handle) has no keys: every look-up gives its default.
    class Section {
      public:
        Section() = default;

        // An empty value gives empty text, not the default.
        QString readText(QStringView key, const QString& defaultValue) const;
        QString readText(const Key& key, const QString& defaultValue) const;
        // Optional sign, then decimal digits, or hexadecimal digits after "0x" or "$". A number
        // outside the 32-bit signed range, an empty value and anything else give the default.
        qint32 readInteger(QStringView key, qint32 defaultValue) const;
        qint32 readInteger(const Key& key, qint32 defaultValue) const;
        // An integer read with the default 0 or 1; true when it is not 0.
        bool readFlag(QStringView key, bool defaultValue) const;
        bool readFlag(const Key& key, bool defaultValue) const;

      private:
        friend class IniReader;
        explicit Section(const Keys* keys) : keys_(keys) {}

        const QString* find(QStringView key) const;
        const QString* findFolded(QStringView foldedKey) const;

        const Keys* keys_ = nullptr;
    };

    // An empty file: every look-up gives its default.
    IniReader() = default;
    explicit IniReader(QByteArrayView bytes);

    // A file that does not exist, cannot be read or is far larger than any of ours reads as an
    // empty file.
    static IniReader fromFile(const QString& path);

    Section section(QStringView name) const;

    // One look-up in `section`, as section(section) gives it.
    QString readText(QStringView section, QStringView key, const QString& defaultValue) const;
    qint32 readInteger(QStringView section, QStringView key, qint32 defaultValue) const;
    bool readFlag(QStringView section, QStringView key, bool defaultValue) const;

    struct KeyName {
        QString section;
        QString key;
    };
    // Every key that a look-up can find, with its section, as the file spells them; in no
    // particular order.
    std::vector<KeyName> keys() const;

  private:
    // The file's text with its names folded: the names of sections_ and their keys are views
    // of it. It is not changed once indexed, so a moved or copied reader keeps them valid,
    // sharing it. text_ is the file's text as it stands, at the same places.
    QString text_;
    QString foldedText_;
    std::unordered_map<QStringView, Keys, NameHash> sections_;
};

// The reading rules of a single line, for a writer that changes one line of a profile file and
// must find it, and keep every other line, as IniReader reads them. A line ends at CR, LF or
// CR LF.
// The name of a section head line, "[name]" with blanks around it, or nullopt for another line.
std::optional<QStringView> iniSectionName(QStringView line);
// The key of a key line, which is not a head and has an "=", without blanks; or nullopt.
std::optional<QStringView> iniKey(QStringView line);
// Section and key names match without regard to letter case.
bool sameIniName(QStringView a, QStringView b);

// The value to write after "key=" so that readText gives `text` back exactly (up to
// kValueLength characters), on a line of its own:
// - a text that the reading rules leave whole is written as it stands: no blank at either end,
//   not the same quotation mark at both ends, no CR or LF;
// - any other text goes in double quotation marks, which every profile reader strips; inside
//   them CR and LF are written "\r" and "\n", and a backslash that would otherwise be read as
//   the start of one of these (or of "\\") is doubled. A text with no line break and no
//   backslash thus reads the same in any profile reader.
QString iniValue(QStringView text);

// What readText gives for the value part of a key line: the reverse of iniValue.
QString iniText(QStringView value);

}  // namespace trq::config
