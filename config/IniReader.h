#pragma once

#include <QByteArrayView>
#include <QString>
#include <optional>
#include <unordered_map>
#include <vector>

#include "config/ProfileText.h"

namespace trq::config {

// Reads an INI file the way the Windows profile reader does (its text taken as profileText
// gives it):
// - a section runs from its head line to the next head line; a head is a line that begins with
//   "[" and holds a "]": the name stands up to the last "]", whatever follows it. Lines before
//   the first head are not read, and a repeated head of a section opens nothing new (only the
//   first section of a name is read);
// - section and key names match without regard to letter case; the first line of a key counts;
// - a key line is split at its first "="; a line without "=" is a key without a value, which
//   gives every look-up its default; there is no comment syntax;
// - blanks (space, tab, vertical tab, form feed, Ctrl-Z) are dropped at both ends of line, name,
//   key and value, and a name ends at a NUL; then one pair of equal quotation marks (double or
//   single) around the value; then the value is cut to kValueLength characters, a quoted one
//   whose body is exactly that long to one less;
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
    // Each key's value, trimmed, as a view of the file's text; none for a line without "=".
    using Keys = std::unordered_map<QStringView, std::optional<QStringView>, NameHash>;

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
        // The number is read from the value up to a NUL, as the Windows reader gives it.
        qint32 readInteger(QStringView key, qint32 defaultValue) const;
        qint32 readInteger(const Key& key, qint32 defaultValue) const;
        // An integer read with the default 0 or 1; true when it is not 0.
        bool readFlag(QStringView key, bool defaultValue) const;
        bool readFlag(const Key& key, bool defaultValue) const;

      private:
        friend class IniReader;
        explicit Section(const Keys* keys) : keys_(keys) {}

        std::optional<QStringView> find(QStringView key) const;
        std::optional<QStringView> findFolded(QStringView foldedKey) const;

        const Keys* keys_ = nullptr;
    };

    // An empty file: every look-up gives its default.
    IniReader() = default;
    // A file whose text has a problem (see profileText) reads as an empty file.
    explicit IniReader(QByteArrayView bytes);

    // A file that does not exist, cannot be read or is far larger than any of ours reads as an
    // empty file.
    static IniReader fromFile(const QString& path);

    ProfileText::Encoding encoding() const { return encoding_; }
    // Why the file's bytes give no text, for "Cannot read file ...: " to name; or none.
    const std::optional<QString>& problem() const { return problem_; }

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
    ProfileText::Encoding encoding_ = ProfileText::Encoding::CodePage1250;
    std::optional<QString> problem_;
};

// The reading rules of a single line, for a writer that changes one line of a profile file and
// must find it, and keep every other line, as IniReader reads them. A line ends at CR, LF or
// CR LF.
// The name of a section head line, or nullopt for another line.
std::optional<QStringView> iniSectionName(QStringView line);
// The key of a line that is not a head (with or without "=", see IniReader), or nullopt for a
// head and for a line of blanks only.
std::optional<QStringView> iniKey(QStringView line);
// Section and key names match without regard to letter case.
bool sameIniName(QStringView a, QStringView b);

// The value to write after "key=" so that readText gives `text` back exactly (up to
// kValueLength characters, one less for a text written in quotation marks), on a line of its own:
// - a text that the reading rules leave whole is written as it stands: no blank (as IniReader
//   takes them: Ctrl-Z, vertical tab and form feed too) at either end,
//   not the same quotation mark at both ends, no CR or LF;
// - any other text goes in double quotation marks, which every profile reader strips; inside
//   them CR and LF are written "\r" and "\n", and a backslash that would otherwise be read as
//   the start of one of these (or of "\\") is doubled. A text with no line break and no
//   backslash thus reads the same in any profile reader.
QString iniValue(QStringView text);

// What readText gives for the value part of a key line: the reverse of iniValue.
QString iniText(QStringView value);

}  // namespace trq::config
