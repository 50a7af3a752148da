#pragma once

#include <QByteArrayView>
#include <QHash>
#include <QString>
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
// The file is indexed once, so each look-up is a hash look-up.
class IniReader {
  public:
    static constexpr qsizetype kValueLength = 2047;

    // An empty file: every look-up gives its default.
    IniReader() = default;
    explicit IniReader(QByteArrayView bytes);

    // A file that does not exist or cannot be read reads as an empty file.
    static IniReader fromFile(const QString& path);

    // An empty value gives empty text, not the default.
    QString readText(QStringView section, QStringView key, const QString& defaultValue) const;
    // Optional sign, then decimal digits, or hexadecimal digits after "0x" or "$". A number
    // outside the 32-bit signed range, an empty value and anything else give the default.
    qint32 readInteger(QStringView section, QStringView key, qint32 defaultValue) const;
    // An integer read with the default 0 or 1; true when it is not 0.
    bool readFlag(QStringView section, QStringView key, bool defaultValue) const;

  private:
    using Section = QHash<QString, QString>;  // case-folded key -> value

    const QString* find(QStringView section, QStringView key) const;

    std::vector<Section> sections_;
    QHash<QString, qsizetype> sectionIndex_;  // case-folded name -> position in sections_
};

}  // namespace trq::config
