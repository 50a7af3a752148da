#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "config/AtomicFile.h"
#include "support/TestFiles.h"

namespace trq::config {
namespace {

constexpr QFileDevice::Permissions kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
constexpr QFileDevice::Permissions kOthers = QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                             QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                             QFileDevice::WriteOther | QFileDevice::ExeOther;

class AtomicFile : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(folder_.isValid()); }
    QString path(const char* name) const { return folder_.filePath(QLatin1String(name)); }
    QStringList filesInFolder() const { return QDir(folder_.path()).entryList(QDir::Files); }

    QTemporaryDir folder_;
};

TEST_F(AtomicFile, WritesANewFileWhole) {
    const QByteArray content("[GENERAL]\r\nType=TRQ61-7N\r\n\xE1\0end", 31);
    EXPECT_EQ(writeFileAtomically(path("new.cfg"), content), std::nullopt);
    EXPECT_EQ(test::readAll(path("new.cfg")), content);
    EXPECT_EQ(filesInFolder(), QStringList{"new.cfg"});
}

TEST_F(AtomicFile, ReplacesTheWholeOfAnExistingFile) {
    test::writeAll(path("old.cfg"), QByteArray(5000, 'x'));
    EXPECT_EQ(writeFileAtomically(path("old.cfg"), "short"), std::nullopt);
    EXPECT_EQ(test::readAll(path("old.cfg")), "short");
    EXPECT_EQ(writeFileAtomically(path("old.cfg"), QByteArray()), std::nullopt);
    EXPECT_EQ(test::readAll(path("old.cfg")), QByteArray());
    EXPECT_EQ(filesInFolder(), QStringList{"old.cfg"});
}

TEST_F(AtomicFile, OwnerOnlyKeepsOthersOut) {
    test::writeAll(path("shared.cfg"), "old");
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

TEST_F(AtomicFile, NamesAFileThatCannotBeCreated) {
    for (const QString& target : {path("missing/new.cfg"), folder_.path()}) {
        EXPECT_EQ(writeFileAtomically(target, "x"), QStringLiteral("Cannot create file ") + target);
    }
    EXPECT_TRUE(filesInFolder().isEmpty());
}

TEST_F(AtomicFile, FailureLeavesTheFormerFileWhole) {
    if (::geteuid() == 0) GTEST_SKIP() << "the superuser writes into a read-only folder";
    test::writeAll(path("old.cfg"), "former content");
    ASSERT_TRUE(
        QFile::setPermissions(folder_.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    const auto error = writeFileAtomically(path("old.cfg"), "new content");
    QFile::setPermissions(folder_.path(), kOwnerOnly | QFileDevice::ExeOwner);
    EXPECT_TRUE(error.has_value());
    EXPECT_EQ(test::readAll(path("old.cfg")), "former content");
    EXPECT_EQ(filesInFolder(), QStringList{"old.cfg"});
}

}  // namespace
}  // namespace trq::config
