/*
 * Exercises opening and saving a configuration file through the functions the window calls.
 * Opening fills a SettingsStore and returns an outcome with an optional problem, notices and
 * warnings; saving takes finished bytes and returns a text only on failure. Each test works in its
 * own temporary folder, and the files it needs are written there before the calls.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "config/ConfigFile.h"
#include "config/FileCommands.h"
#include "settings/SettingsCatalogue.h"
#include "settings/SettingsStore.h"
#include "support/TestFiles.h"

// The work of Open and Save, as the window asks for it, without the window.
namespace trq::config {
namespace {

// The name must be one the catalogue knows, since the result of find is dereferenced unchecked.
settings::SettingId idOf(const char* name) {
    return *settings::catalogue::find(QString::fromLatin1(name));
}

class ConfigFileCommandsTest : public ::testing::Test {
  protected:
    QString path(const char* name) const { return folder.filePath(QString::fromLatin1(name)); }

    QTemporaryDir folder;
    settings::SettingsStore settings;
};

TEST_F(ConfigFileCommandsTest, OpenTellsEachFileItsProblemNoticesAndDroppedTexts) {
    const QByteArray good = "[GENERAL]\r\nType=TRQ61-7N\r\n[PN]\r\nPN1=0905\r\n";
    QByteArray nul = "[GENERAL]\r\nType=TRQ61-7N\r\nPWD=73@95\r\n[SMS]\r\nSMS_O1_2=V@YP\r\n";
    // The zero bytes are put in afterwards because a QByteArray made from a plain string literal
    // ends at its first zero byte.
    nul.replace('@', '\0');
    test::writeAll(path("good.cfg"), good);
    test::writeAll(
        path("unmarked.cfg"),
        QStringLiteral("[GENERAL]\r\nType=TRQ61-7N\r\n[SMS]\r\nSMS_O1_2=Vypni \u010D\r\n")
            .toUtf8());
    test::writeAll(path("nul.cfg"), nul);
    test::writeAll(path("other.cfg"), "[GENERAL]\r\nType=trq61-7n\r\n[PN]\r\nPN1=555\r\n");
    QFile large(path("large.cfg"));
    ASSERT_TRUE(large.open(QIODevice::WriteOnly));
    large.write(good);
    // The file starts with valid content and is stretched to 1 GiB, so its size alone must make it
    // fail, with a message of its own instead of the one for a wrong type.
    ASSERT_TRUE(large.resize(1024LL * 1024 * 1024));
    large.close();

    const QString notConfiguration = notConfigurationMessage();
    const QString kept = QStringLiteral("kept");
    const struct {
        const char* file;
        QString problemStart;  // empty: none
        int notices;
        QStringList droppedKeys;
        const char* setting;  // and its value after the Open
        QString value;
    } cases[] = {
        {"good.cfg", {}, 0, {}, "PN1", QStringLiteral("0905")},
        {"unmarked.cfg", {}, 1, {}, "SMS_O1_2", QStringLiteral("Vypni \u010D")},
        {"nul.cfg", {}, 0, {"SMS_O1_2", "PWD"}, "SMS_O1_2", QString()},
        // A file that cannot be read fails the type check, as one of another kind does.
        {"other.cfg", notConfiguration, 0, {}, "PN1", kept},
        {"missing.cfg", notConfiguration, 0, {}, "PN1", kept},
        {"large.cfg",
         QStringLiteral("Cannot read file %1: it holds more than").arg(path("large.cfg")),
         0,
         {},
         "PN1",
         kept},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        // Presetting the text shows whether the store was touched: a refused file leaves "kept",
        // while nul.cfg is opened and resets SMS_O1_2 to its empty default.
        settings.setText(idOf(c.setting), kept);
        const OpenOutcome opened = openConfigurationFile(path(c.file), settings);
        EXPECT_EQ(opened.problem.has_value(), !c.problemStart.isEmpty());
        if (opened.problem) {
            EXPECT_TRUE(opened.problem->startsWith(c.problemStart))
                << opened.problem->toStdString();
        }
        EXPECT_EQ(opened.notices.size(), c.notices);
        EXPECT_EQ(opened.warnings.size(), c.droppedKeys.size())
            << opened.warnings.join(u'\n').toStdString();
        // The size check above does not end the test, so the smaller count keeps the index inside
        // both lists.
        for (qsizetype n = 0; n < std::min(opened.warnings.size(), c.droppedKeys.size()); ++n) {
            EXPECT_TRUE(opened.warnings[n].contains(
                QStringLiteral("%1: %2 holds a NUL byte").arg(path(c.file), c.droppedKeys[n])))
                << opened.warnings[n].toStdString();
        }
        EXPECT_EQ(settings.text(idOf(c.setting)), c.value);
    }
}

TEST_F(ConfigFileCommandsTest, SaveWritesTheWholeFileForItsOwnerOnlyOrSaysWhyNot) {
    settings.setText(idOf("PN1"), QStringLiteral("0905"));
    const QByteArray content = configurationBytes(settings);
    EXPECT_FALSE(saveConfigurationFile(path("saved.cfg"), content));
    EXPECT_EQ(test::readAll(path("saved.cfg")), content);
    // On Unix, Qt reports the current user's rights in the User flags besides the Owner flags.
    // They are masked out so that group or other rights would show as a difference.
    EXPECT_EQ(QFile::permissions(path("saved.cfg")) & ~(QFile::ReadUser | QFile::WriteUser),
              QFile::ReadOwner | QFile::WriteOwner);

    // The parent folders do not exist, so the save must fail, and its message has to name the
    // file.
    const std::optional<QString> failed =
        saveConfigurationFile(folder.filePath(QStringLiteral("no/such/folder.cfg")), content);
    ASSERT_TRUE(failed);
    EXPECT_TRUE(failed->contains(u"folder.cfg")) << failed->toStdString();
}

}  // namespace
}  // namespace trq::config
