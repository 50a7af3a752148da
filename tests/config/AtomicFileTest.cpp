/*
 * Exercises writeFileAtomically against real files, folders, devices, pipes and links in a
 * temporary folder. A call returns nothing on success and a message with the system's reason on
 * failure, and the tests check three things around it: the content, the permissions and which
 * files remain in the folder. Ordinary files are expected to be replaced whole or left as they
 * were; nodes such as a FIFO, and files whose folder is read-only, are written directly. Several
 * cases depend on the user who runs them, because the superuser is not held by permission bits.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "config/AtomicFile.h"
#include "support/TestFiles.h"

namespace trq::config {
namespace {

constexpr QFileDevice::Permissions kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
// Used with kOwnerOnly as a mask on QFile::permissions(), which also reports the current user's
// rights in separate User bits. Without the mask a comparison with kOwnerOnly would fail on those
// bits.
constexpr QFileDevice::Permissions kOthers = QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                             QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                             QFileDevice::WriteOther | QFileDevice::ExeOther;

class AtomicFile : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(folder_.isValid()); }
    QString path(const char* name) const { return folder_.filePath(QLatin1String(name)); }
    // Comparing this whole list with the expected names reveals a temporary file left behind
    // beside the target.
    QStringList filesInFolder() const { return QDir(folder_.path()).entryList(QDir::Files); }

    QTemporaryDir folder_;
};

TEST_F(AtomicFile, WritesANewFileWhole) {
    // The length is given because the content holds a zero byte: 11 + 15 bytes for the two lines,
    // then 0xE1, the zero byte and "end" make 31. Without it the array would stop before the zero
    // byte.
    const QByteArray content("[GENERAL]\r\nType=TRQ61-7N\r\n\xE1\0end", 31);
    EXPECT_EQ(writeFileAtomically(path("new.cfg"), content), std::nullopt);
    EXPECT_EQ(test::readAll(path("new.cfg")), content);
    EXPECT_EQ(filesInFolder(), QStringList{"new.cfg"});
}

TEST_F(AtomicFile, ReplacesTheWholeOfAnExistingFile) {
    // The sizes shrink from 5000 bytes to 5 and then to 0, so any remainder of the former content
    // would show.
    test::writeAll(path("old.cfg"), QByteArray(5000, 'x'));
    EXPECT_EQ(writeFileAtomically(path("old.cfg"), "short"), std::nullopt);
    EXPECT_EQ(test::readAll(path("old.cfg")), "short");
    EXPECT_EQ(writeFileAtomically(path("old.cfg"), QByteArray()), std::nullopt);
    EXPECT_EQ(test::readAll(path("old.cfg")), QByteArray());
    EXPECT_EQ(filesInFolder(), QStringList{"old.cfg"});
}

TEST_F(AtomicFile, OwnerOnlyKeepsOthersOut) {
    test::writeAll(path("shared.cfg"), "old");
    // Starts the existing file as readable by everyone, so that the loop covers both ways to
    // owner-only: a file created so and a file whose wider permissions must be narrowed.
    ASSERT_TRUE(QFile::setPermissions(
        path("shared.cfg"), kOwnerOnly | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    for (const char* name : {"new.cfg", "shared.cfg"}) {
        EXPECT_EQ(writeFileAtomically(path(name), "PWD=7395", FileAccess::OwnerOnly), std::nullopt);
        EXPECT_EQ(QFile::permissions(path(name)) & (kOwnerOnly | kOthers), kOwnerOnly) << name;
        EXPECT_EQ(test::readAll(path(name)), "PWD=7395");
    }
}

TEST_F(AtomicFile, DefaultKeepsThePermissionsOfAnExistingFile) {
    const QFileDevice::Permissions shared = kOwnerOnly | QFileDevice::ReadGroup;
    test::writeAll(path("log.log"), "old");
    ASSERT_TRUE(QFile::setPermissions(path("log.log"), shared));
    EXPECT_EQ(writeFileAtomically(path("log.log"), "new"), std::nullopt);
    EXPECT_EQ(QFile::permissions(path("log.log")) & (kOwnerOnly | kOthers), shared);
}

TEST_F(AtomicFile, NamesAFileThatCannotBeCreatedWithTheReason) {
    // A missing parent folder and a target that is itself a folder fail for different reasons, and
    // the message has to carry the right one.
    const struct {
        QString target;
        int reason;
    } cases[] = {{path("missing/new.cfg"), ENOENT}, {folder_.path(), EISDIR}};
    for (const auto& c : cases) {
        EXPECT_EQ(
            writeFileAtomically(c.target, "x"),
            QStringLiteral("Cannot create file %1: %2").arg(c.target, systemErrorText(c.reason)));
    }
    EXPECT_TRUE(filesInFolder().isEmpty());
}

TEST_F(AtomicFile, FailureLeavesTheFormerFileWhole) {
    if (::geteuid() == 0) GTEST_SKIP() << "the superuser writes any file and into any folder";
    // A write-protected file, in a folder that may be written and in one that may not.
    for (const bool folderWritable : {true, false}) {
        test::writeAll(path("old.cfg"), "former content");
        // In the writable folder a rename could replace this file in spite of its write
        // protection. The expected EACCES in both rounds requires that the file's own protection
        // is respected.
        ASSERT_TRUE(QFile::setPermissions(path("old.cfg"), QFileDevice::ReadOwner));
        ASSERT_TRUE(QFile::setPermissions(
            folder_.path(),
            QFileDevice::ReadOwner | QFileDevice::ExeOwner |
                (folderWritable ? QFileDevice::WriteOwner : QFileDevice::Permissions())));
        const auto error = writeFileAtomically(path("old.cfg"), "new content");
        // Restored before the checks, since the removal below and the clean-up of the temporary
        // folder need write access to the folder.
        QFile::setPermissions(folder_.path(), kOwnerOnly | QFileDevice::ExeOwner);
        EXPECT_EQ(error, QStringLiteral("Cannot create file %1: %2")
                             .arg(path("old.cfg"), systemErrorText(EACCES)))
            << folderWritable;
        EXPECT_EQ(test::readAll(path("old.cfg")), "former content") << folderWritable;
        EXPECT_EQ(filesInFolder(), QStringList{"old.cfg"}) << folderWritable;
        // The next round writes old.cfg anew, which the read-only file of this round would
        // prevent.
        ASSERT_TRUE(QFile::remove(path("old.cfg")));
    }
}

TEST_F(AtomicFile, AWritableFileInAReadOnlyFolderIsWrittenInPlace) {
    if (::geteuid() == 0) GTEST_SKIP() << "the superuser writes into a read-only folder";
    // 35 bytes are replaced by 8: writing in place without truncating would leave the tail of the
    // old text.
    test::writeAll(path("old.cfg"), "former content, longer than the new");
    ASSERT_TRUE(QFile::setPermissions(
        path("old.cfg"), kOwnerOnly | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    ASSERT_TRUE(
        QFile::setPermissions(folder_.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    const auto error = writeFileAtomically(path("old.cfg"), "PWD=1234", FileAccess::OwnerOnly);
    // Both calls must run while the folder is read-only; their results are kept and checked once
    // it is writable again.
    const auto newFile = writeFileAtomically(path("new.cfg"), "x");
    QFile::setPermissions(folder_.path(), kOwnerOnly | QFileDevice::ExeOwner);
    EXPECT_EQ(error, std::nullopt);
    EXPECT_EQ(test::readAll(path("old.cfg")), "PWD=1234");
    // OwnerOnly holds for the in-place route too: the file started out readable by group and
    // others.
    EXPECT_EQ(QFile::permissions(path("old.cfg")) & (kOwnerOnly | kOthers), kOwnerOnly);
    // No file to write in place: the folder's refusal is the reason.
    EXPECT_EQ(
        newFile,
        QStringLiteral("Cannot create file %1: %2").arg(path("new.cfg"), systemErrorText(EACCES)));
    EXPECT_EQ(filesInFolder(), QStringList{"old.cfg"});
}

TEST_F(AtomicFile, AFullDiskIsNamedAndLeavesTheFormerFileWhole) {
    // The direct path: a device node that is always full.
    EXPECT_EQ(writeFileAtomically(QStringLiteral("/dev/full"), "x"),
              QStringLiteral("Cannot write file /dev/full: %1").arg(systemErrorText(ENOSPC)));
    EXPECT_TRUE(QFileInfo(QStringLiteral("/dev/full")).exists());

    // The atomic path: a small file system that holds the former file but not a second one.
    const QString small = path("small");
    ASSERT_TRUE(QDir().mkdir(small));
    // Mounting needs privileges that a test run often lacks. The skip comes after the checks on
    // /dev/full, which have run by then.
    if (::mount("tmpfs", QFile::encodeName(small).constData(), "tmpfs", 0, "size=64k") != 0) {
        GTEST_SKIP() << "cannot mount a small file system here";
    }
    const QString file = small + QStringLiteral("/full.cfg");
    // Either file of 40 KB fits into the 64 KB, but both together need 80 KB, so the space runs
    // out while the new file is written beside the old one.
    test::writeAll(file, QByteArray(40 * 1024, 'o'));
    const auto error = writeFileAtomically(file, QByteArray(40 * 1024, 'n'));
    // Content and listing are collected before the unmount, which discards the file system. No
    // assertion stands in between, because leaving the test early would leave it mounted.
    const QByteArray after = test::readAll(file);
    const QStringList left = QDir(small).entryList(QDir::Files);
    ::umount(QFile::encodeName(small).constData());
    EXPECT_EQ(error, QStringLiteral("Cannot write file %1: %2").arg(file, systemErrorText(ENOSPC)));
    EXPECT_EQ(after, QByteArray(40 * 1024, 'o'));
    EXPECT_EQ(left, QStringList{"full.cfg"});
}

TEST_F(AtomicFile, AFifoIsWrittenDirectlyAndStaysAFifo) {
    const QByteArray fifo = QFile::encodeName(path("pipe"));
    ASSERT_EQ(::mkfifo(fifo.constData(), 0600), 0);
    // The reading end open first, so that the writer's open does not wait for a reader.
    const int readingEnd = ::open(fifo.constData(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(readingEnd, 0);
    const auto error = writeFileAtomically(path("pipe"), "PWD=7395", FileAccess::OwnerOnly);
    char received[16] = {};
    const ssize_t got = ::read(readingEnd, received, sizeof received);
    ::close(readingEnd);
    EXPECT_EQ(error, std::nullopt);
    // read() returns -1 on failure, and QByteArray takes a negative length as "up to the zero
    // byte"; the clamp to 0 gives an empty array instead.
    EXPECT_EQ(QByteArray(received, std::max<ssize_t>(got, 0)), "PWD=7395");
    struct stat facts {};
    ASSERT_EQ(::lstat(fifo.constData(), &facts), 0);
    EXPECT_TRUE(S_ISFIFO(facts.st_mode));
    // QDir::Files alone does not list a FIFO; QDir::System adds it.
    EXPECT_EQ(QDir(folder_.path()).entryList(QDir::System | QDir::Files), QStringList{"pipe"});
}

TEST_F(AtomicFile, ALinkIsWrittenThroughUnlessPlantedInASharedFolder) {
    const bool superuser = ::geteuid() == 0;
    const uid_t nobody = 65534;
    // A link is refused when two things meet: the folder is sticky and writable by others (01777),
    // and the link belongs to someone else. Each of the other rows lacks at least one of them and
    // is followed.
    const struct {
        const char* what;
        mode_t folderMode;
        bool linkOfAnotherUser;
        bool followed;
    } cases[] = {
        {"own folder", 0700, false, true},
        {"own link in a shared folder", 01777, false, true},
        {"another user's link in a folder that is not sticky", 0777, true, true},
        {"another user's link in a shared folder", 01777, true, false},
    };
    for (const auto& c : cases) {
        if (c.linkOfAnotherUser && !superuser) continue;  // only the superuser can plant it
        QTemporaryDir shared;
        ASSERT_TRUE(shared.isValid());
        ASSERT_EQ(::chmod(QFile::encodeName(shared.path()).constData(), c.folderMode), 0);
        const QString target = path("target.cfg");
        const QString link = shared.filePath(QStringLiteral("link.cfg"));
        test::writeAll(target, "former content");
        ASSERT_TRUE(QFile::link(target, link));
        if (c.linkOfAnotherUser) {
            // lchown changes the owner of the link itself; chown would follow it and change the
            // target's.
            ASSERT_EQ(::lchown(QFile::encodeName(link).constData(), nobody, nobody), 0);
        }
        const auto error = writeFileAtomically(link, "new content");
        EXPECT_EQ(error.has_value(), !c.followed) << c.what;
        EXPECT_EQ(test::readAll(target), c.followed ? "new content" : "former content") << c.what;
        // A followed link must still be a link to the same target, not have been replaced by an
        // ordinary file.
        EXPECT_EQ(QFileInfo(link).symLinkTarget(), target) << c.what;
        if (!c.followed) {
            EXPECT_EQ(error, QStringLiteral("Cannot create file %1: it is a symbolic link of "
                                            "another user in a shared folder.")
                                 .arg(link))
                << c.what;
        }
        ::chmod(QFile::encodeName(shared.path()).constData(), 0700);
    }
}

}  // namespace
}  // namespace trq::config
