#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

// The program settings file: a Windows profile (INI) file that keeps the language index, read
// at start and written at the exit.
namespace trq::config {

// The program file's path with its extension replaced by ".INI" (added when it has none).
QString programSettingsFileName(const QString& programFilePath);

// The folder this build installs its programs to (CMake's install prefix, bin).
QString configuredInstallFolder();

// Whether a program in `folder` is an installed one, which never writes into its own folder:
// the folder lies in /usr, /opt, /bin, /sbin or /snap, or in `installFolder`, or an install put
// the desktop entry beside it (share/applications of the same prefix).
bool isInstalledProgramFolder(const QString& folder, const QString& installFolder);

// Beside the program for a program run from a folder of its own (a build tree, a portable copy)
// that it may write into; otherwise, for an installed program or an unwritable folder, the same
// file name in `userConfigFolder`.
QString programSettingsPath(const QString& programFilePath, const QString& userConfigFolder,
                            const QString& installFolder = configuredInstallFolder());

// The file to read the program settings from: `writtenPath` where it exists, else the one
// beside the program where that exists (an installer may have put it there, or the program
// wrote it before its folder became read-only), else `writtenPath`.
QString programSettingsToRead(const QString& writtenPath, const QString& programFilePath);

// The bytes of a profile file to edit line by line, in which the profile reader finds the lines
// it finds in `file`: a file in UTF-16 becomes the same text in UTF-8 after its byte-order mark,
// and a file that the reader cannot read at all (see config::profileText) becomes empty.
QByteArray editableProfile(const QByteArray& file);

// The profile `file` (as editableProfile gives it) with `key` = `value` in `section`: the key's
// line in the section replaced, or added after the section's last line, or the section added
// at the end. Section and key names match without regard to case; every other line stays as
// it was.
QByteArray withProfileValue(const QByteArray& file, const QByteArray& section,
                            const QByteArray& key, const QByteArray& value);

// The language index in section "Lang", key "Lang"; 0 for a file that cannot be read or
// holds none.
int readLanguageIndex(const QString& path);

// How many files opened or saved last the "Súbor" menu offers.
inline constexpr int kRecentFileCount = 5;

// The files opened or saved last, the newest first: section "Recent", keys "File1" to "File5",
// empty ones left out.
QStringList readRecentFiles(const QString& path);

// `recent` with `file` first and no other copy of it, at most kRecentFileCount long. A name
// that the file's code page 1250 cannot spell is not remembered.
QStringList withRecentFile(const QStringList& recent, const QString& file);

// Writes section "Lang", key "Lang" = the language index, and the recent files into the file at
// `path`, keeping the rest of it. The error text "Unable to write to <path>", or nullopt.
std::optional<QString> writeProgramSettings(const QString& path, int languageIndex,
                                            const QStringList& recentFiles);

}  // namespace trq::config
