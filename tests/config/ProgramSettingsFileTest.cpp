/*
 * Checks which settings file the program reads and writes, and how the Lang key in it is set while
 * the rest of the file stays. The edit is tested on byte arrays through withProfileValue, and each
 * table result goes back through IniReader, so that writer and reader agree on what a line, a head
 * and a key are. The path tests weigh the program's folder, the user's folder and the install
 * folder against each other. The tests that need files make them in temporary folders;
 * writeProgramSettings answers with an error text, or with nullopt when it succeeded.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringEncoder>
#include <QTemporaryDir>

#include "config/IniReader.h"
#include "config/ProgramSettingsFile.h"
#include "support/TestFiles.h"

namespace trq::config {
namespace {

using test::readAll;
using test::writeAll;

// Each row gives the bytes before and after setting Lang in section [Lang] to 0. A found key has
// its whole line rewritten, not just its value: " lang = 7" becomes "Lang=0", while the head above
// it keeps its own spelling. The line end is kept as found, be it CR LF, LF or a lone CR.
TEST(ProgramSettingsFile, LanguageKeyIsSetAndEverythingElseKept) {
    const struct {
        const char* what;
        // A C string ends at its first zero byte when it becomes a QByteArray, so a row cannot
        // hold UTF-16 text; that case follows after the loop.
        const char* before;
        const char* after;
    } cases[] = {
        {"empty file", "", "[Lang]\r\nLang=0\r\n"},
        {"value replaced", "[Lang]\r\nLang=3\r\n", "[Lang]\r\nLang=0\r\n"},
        {"other sections and keys kept",
         "[Other]\r\nA=1\r\n[Lang]\r\nLang=5\r\nX=y\r\n[More]\r\nB=2\r\n",
         "[Other]\r\nA=1\r\n[Lang]\r\nLang=0\r\nX=y\r\n[More]\r\nB=2\r\n"},
        {"names in other case", "[LANG]\r\n lang = 7\r\n", "[LANG]\r\nLang=0\r\n"},
        {"key added after the section's last line", "[Lang]\r\nOther=1\r\n\r\n[B]\r\nc=d\r\n",
         "[Lang]\r\nOther=1\r\nLang=0\r\n\r\n[B]\r\nc=d\r\n"},
        {"section added to a file without a last line end", "[A]\r\nx=1",
         "[A]\r\nx=1\r\n[Lang]\r\nLang=0\r\n"},
        {"a head as the last line", "[Lang]", "[Lang]\r\nLang=0\r\n"},
        {"a key before the first head is no key of the section", "Lang=9\r\n[A]\r\n",
         "Lang=9\r\n[A]\r\n[Lang]\r\nLang=0\r\n"},
        {"a longer key name is another key", "[Lang]\r\nLanguage=2\r\n",
         "[Lang]\r\nLanguage=2\r\nLang=0\r\n"},
        {"only the first section of the name", "[Lang]\r\nA=1\r\n[lang]\r\nLang=4\r\n",
         "[Lang]\r\nA=1\r\nLang=0\r\n[lang]\r\nLang=4\r\n"},
        {"LF line ends kept", "[Lang]\nLang=1\n[B]\nk=v\n", "[Lang]\nLang=0\n[B]\nk=v\n"},
        {"code page 1250 bytes kept", "[Popis]\r\nN\xE1zov=\x9E\r\n",
         "[Popis]\r\nN\xE1zov=\x9E\r\n[Lang]\r\nLang=0\r\n"},
        // Lines, heads and keys as the profile reader finds them, so that it reads the index.
        {"a lone CR ends a line", "[Lang]\rLang=5\r[B]\r\nk=v\r\n",
         "[Lang]\rLang=0\r[B]\r\nk=v\r\n"},
        {"a head ends at its last bracket, whatever follows", "[Lang] ; x\r\nLang=5\r\n",
         "[Lang] ; x\r\nLang=0\r\n"},
        {"a head without its bracket is no head", "[Lang\r\nLang=5",
         "[Lang\r\nLang=5\r\n[Lang]\r\nLang=0\r\n"},
        {"blanks inside the brackets are dropped", "[ Lang\t]\r\nLang=5\r\n",
         "[ Lang\t]\r\nLang=0\r\n"},
        {"a head with an equals sign is a head, not a key", "[Lang]\r\n[Lang=1]\r\n",
         "[Lang]\r\nLang=0\r\n[Lang=1]\r\n"},
        {"vertical tab, form feed and Ctrl-Z are blanks", "[Lang]\r\n\v\fLang\x1A=5\r\n",
         "[Lang]\r\nLang=0\r\n"},
        {"other control characters are none", "[Lang]\r\n\x1CLang=5\r\n",
         "[Lang]\r\n\x1CLang=5\r\nLang=0\r\n"},
        {"a UTF-8 byte-order mark is no part of the first head", "\xEF\xBB\xBF[Lang]\r\nLang=5\r\n",
         "\xEF\xBB\xBF[Lang]\r\nLang=0\r\n"},
        {"a file the reader cannot read is replaced", "\xEF\xBB\xBF[Lang]\r\nLang=5\xE8\r\n",
         "[Lang]\r\nLang=0\r\n"},
        {"a line without = is the key, found first", "[Lang]\r\nLang\r\nLang=5\r\n",
         "[Lang]\r\nLang=0\r\nLang=5\r\n"},
    };
    for (const auto& c : cases) {
        const QByteArray after = withProfileValue(QByteArray(c.before), "Lang", "Lang", "0");
        // Compared byte for byte, so a changed blank or line end fails too. The row with a
        // byte-order mark and a stray E8 expects a fresh file without even the mark: in UTF-8 an
        // E8 opens a sequence of three bytes, which the CR after it cannot continue.
        EXPECT_EQ(after, QByteArray(c.after)) << c.what;
        // The default of 7 differs from the 0 just written, so a key that the reader does not find
        // shows up as 7 instead of passing unnoticed.
        EXPECT_EQ(config::IniReader(after).readInteger(u"Lang", u"Lang", 7), 0) << c.what;
    }
    // UTF-16 is edited as the same text in UTF-8, which the profile reader reads alike.
    const QByteArray utf16 =
        QStringEncoder(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom)
            .encode(u"[Lang]\nLang=5\r\n[\u010C]\r\n");
    // The result is UTF-8 with its byte-order mark, in which U+010C takes the two bytes C4 8C. The
    // mixed line ends survive: LF after the first head, CR LF after the key.
    EXPECT_EQ(withProfileValue(utf16, "Lang", "Lang", "0"),
              "\xEF\xBB\xBF[Lang]\nLang=0\r\n[\xC4\x8C]\r\n");
}

// A file far larger than any settings file (here a sparse gigabyte) is neither read into
// memory at start nor replaced at the exit.
TEST(ProgramSettingsFile, AHugeFileIsNotReadNorReplaced) {
    QTemporaryDir folder;
    const QString path = folder.filePath("trq61-programmer.INI");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Six characters of text and two of line end on each of the two lines make 16 bytes. The file
    // thus starts with a valid index, which the test expects not to be seen.
    ASSERT_EQ(file.write("[Lang]\r\nLang=2\r\n"), 16);
    constexpr qint64 kGigabyte = qint64(1) << 30;
    // Growing the file by resize adds zeros without writing them, so a file system with sparse
    // files needs hardly any space for it.
    ASSERT_TRUE(file.resize(kGigabyte));
    file.close();

    // 0 and not the 2 that stands in the file: the size alone decides that the content is not
    // used.
    EXPECT_EQ(readLanguageIndex(path), 0);
    // A value here is an error text, so the write has to fail. The unchanged size below shows that
    // the old file was not replaced on the way.
    EXPECT_TRUE(writeProgramSettings(path, 1, {}).has_value());
    EXPECT_EQ(QFileInfo(path).size(), kGigabyte);
}

// Only what follows the last dot of the file name is replaced: prog.v1.bin keeps its ".v1" and
// becomes prog.v1.INI. A name without a dot gets the extension appended, and the folder stays as
// it is.
TEST(ProgramSettingsFile, NameIsTheProgramFileWithTheExtensionIni) {
    EXPECT_EQ(programSettingsFileName("/opt/trq/trq61-programmer"),
              "/opt/trq/trq61-programmer.INI");
    EXPECT_EQ(programSettingsFileName("/opt/trq/PROG.EXE"), "/opt/trq/PROG.INI");
    EXPECT_EQ(programSettingsFileName("/a/b/prog.v1.bin"), "/a/b/prog.v1.INI");
}

TEST(ProgramSettingsFile, LivesBesideTheProgramOnlyWhenItsFolderIsWritable) {
    QTemporaryDir folder;
    const QString program = folder.filePath("trq61-programmer");
    EXPECT_EQ(programSettingsPath(program, "/home/u/.config/trq"),
              folder.filePath("trq61-programmer.INI"));
    // A folder that does not exist counts as one that cannot be written, which holds for root as
    // well. The file name still comes from the program, only the folder changes.
    EXPECT_EQ(programSettingsPath("/no/such/folder/trq61-programmer", "/home/u/.config/trq"),
              "/home/u/.config/trq/trq61-programmer.INI");
}

// Read from both places: the file written in the user's folder, else the one beside the program.
TEST(ProgramSettingsFile, ReadFromTheWrittenFileElseBesideTheProgram) {
    QTemporaryDir programFolder;
    QTemporaryDir userFolder;
    const QString program = programFolder.filePath("trq61-programmer.exe");
    const QString beside = programFolder.filePath("trq61-programmer.INI");
    const QString written = userFolder.filePath("trq61-programmer.INI");
    // With no file in either place the answer is still a path, the one that will be written, so
    // the caller needs no special case for a first start.
    EXPECT_EQ(programSettingsToRead(written, program), written) << "neither exists";
    writeAll(beside, "[Lang]\r\nLang=2\r\n");
    EXPECT_EQ(programSettingsToRead(written, program), beside);
    EXPECT_EQ(readLanguageIndex(programSettingsToRead(written, program)), 2);
    // From here on both files exist with different indexes, and the written one has to win;
    // otherwise a language chosen by the user would be lost to the older file beside the program.
    writeAll(written, "[Lang]\r\nLang=1\r\n");
    EXPECT_EQ(programSettingsToRead(written, program), written);
    // When the program writes beside itself both candidates are the same path, and the file in the
    // user's folder plays no part.
    EXPECT_EQ(programSettingsToRead(beside, program), beside);
}

// A folder counts as installed when it lies in one of the system's folders or is the install
// folder itself. System folders are matched by whole path parts: /opt and /opt/trq61/bin count,
// but /optical/bin and /usr2/bin do not, although their text begins alike.
TEST(ProgramSettingsFile, InstalledProgramFoldersAreTheSystemsAndTheInstallPrefix) {
    const struct {
        const char* folder;
        // Empty in the rows where the system's folders alone decide. Otherwise both paths are
        // compared in cleaned form, so a trailing slash or "bin/../bin" makes no difference. A
        // folder above the install folder is not installed: build/app stays a build folder even if
        // build/app/install/bin is the install folder.
        const char* installFolder;
        bool installed;
    } cases[] = {
        {"/usr/bin", "", true},
        {"/usr/local/bin", "", true},
        {"/opt/trq61/bin", "", true},
        {"/opt", "", true},
        {"/bin", "", true},
        {"/snap/trq61/current/bin", "", true},
        {"/home/u/.local/bin", "/home/u/.local/bin", true},
        {"/home/u/.local/bin/", "/home/u/.local/bin", true},
        {"/home/u/prefix/bin/../bin", "/home/u/prefix/bin", true},
        {"/home/u/trq61/build/app", "/usr/local/bin", false},
        {"/home/u/trq61/build/app", "/home/u/trq61/build/app/install/bin", false},
        {"/optical/bin", "", false},
        {"/usr2/bin", "", false},
        {"/home/u/portable", "", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(isInstalledProgramFolder(c.folder, c.installFolder), c.installed) << c.folder;
    }
}

// An installed program never writes into its own folder, not even where it may (as root).
TEST(ProgramSettingsFile, InstalledProgramWritesIntoTheUserFolder) {
    QTemporaryDir prefix;
    const QString bin = prefix.filePath("bin");
    ASSERT_TRUE(QDir().mkpath(bin));
    // The bin folder is a writable temporary one, so only the third argument, naming it as the
    // install folder, sends the file to the user's folder.
    EXPECT_EQ(programSettingsPath(bin + "/trq61-programmer", "/home/u/.config/trq", bin),
              "/home/u/.config/trq/trq61-programmer.INI");
    // No install folder is given here: /usr/bin counts as installed by itself. Run as root, this
    // case shows that the write permission is not what decides.
    EXPECT_EQ(programSettingsPath("/usr/bin/trq61-programmer", "/home/u/.config/trq"),
              "/home/u/.config/trq/trq61-programmer.INI");
    // The program lies in the prefix but outside its bin folder, so it is not the installed one
    // and keeps its file beside it.
    EXPECT_EQ(programSettingsPath(prefix.filePath("trq61-programmer"), "/home/u/.config/trq", bin),
              prefix.filePath("trq61-programmer.INI"));
}

// cmake --install --prefix ~/.local installs into a prefix the build did not know: the desktop
// entry that every install puts beside the programs' folder tells it.
TEST(ProgramSettingsFile, AProgramInstalledIntoAPrefixOfItsOwnWritesIntoTheUserFolder) {
    QTemporaryDir prefix;
    const QString bin = prefix.filePath("bin");
    ASSERT_TRUE(QDir().mkpath(bin));
    // The counterpart, checked before the desktop entry exists: the install folder known from the
    // build is another one, so the writable bin folder is used.
    EXPECT_EQ(
        programSettingsPath(bin + "/trq61-programmer", "/home/u/.config/trq", "/usr/local/bin"),
        bin + "/trq61-programmer.INI");
    ASSERT_TRUE(QDir().mkpath(prefix.filePath("share/applications")));
    // An empty file is enough, as its presence is what counts. Seen from the program's folder it
    // lies at ../share/applications.
    test::writeAll(prefix.filePath("share/applications/trq61-programmer.desktop"), "");
    EXPECT_EQ(
        programSettingsPath(bin + "/trq61-programmer", "/home/u/.config/trq", "/usr/local/bin"),
        "/home/u/.config/trq/trq61-programmer.INI");
}

TEST(ProgramSettingsFile, ReadOnlyProgramFolderFallsBackToTheUserFolder) {
    if (geteuid() == 0) GTEST_SKIP() << "every folder is writable for root";
    QTemporaryDir folder;
    // Read and search permission stay, write permission goes. Root is not held back by these bits,
    // hence the skip above.
    ASSERT_TRUE(QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::ExeOwner));
    EXPECT_EQ(programSettingsPath(folder.filePath("trq61-programmer"), "/home/u/.config/trq"),
              "/home/u/.config/trq/trq61-programmer.INI");
    // Gives the write permission back before the temporary folder is removed at the end of the
    // test.
    QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TEST(ProgramSettingsFile, WritesTheLanguageIndexKeepingTheRest) {
    QTemporaryDir folder;
    const QString path = folder.filePath("trq61-programmer.INI");
    // A missing file is treated like an empty one: the result holds just the section and its key.
    EXPECT_EQ(writeProgramSettings(path, 0, {}), std::nullopt);
    EXPECT_EQ(readAll(path), "[Lang]\r\nLang=0\r\n");

    writeAll(path, "[Window]\r\nLeft=10\r\n[Lang]\r\nLang=2\r\n");
    EXPECT_EQ(writeProgramSettings(path, 0, {}), std::nullopt);
    EXPECT_EQ(readAll(path), "[Window]\r\nLeft=10\r\n[Lang]\r\nLang=0\r\n");
}

TEST(ProgramSettingsFile, CreatesTheUserFolderWhenMissing) {
    QTemporaryDir folder;
    // Two folder levels are missing here, so creating only the last one would not do.
    const QString path = folder.filePath("config/trq61-programmer/trq61-programmer.INI");
    EXPECT_EQ(writeProgramSettings(path, 0, {}), std::nullopt);
    EXPECT_EQ(readAll(path), "[Lang]\r\nLang=0\r\n");
}

TEST(ProgramSettingsFile, FileThatCannotBeWrittenGivesTheError) {
    QTemporaryDir folder;
    const QString path = folder.filePath("trq61-programmer.INI");
    // A folder bearing the file's name stands in the way, which makes the write fail for every
    // user, root included, without touching permissions.
    ASSERT_TRUE(QDir(folder.path()).mkdir("trq61-programmer.INI"));
    EXPECT_EQ(writeProgramSettings(path, 0, {}), QStringLiteral("Unable to write to %1").arg(path));
}

}  // namespace
}  // namespace trq::config
