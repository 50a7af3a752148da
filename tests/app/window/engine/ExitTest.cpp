/*
 * Checks what the Exit command does with an open link, with a configuration read but not saved,
 * and with the program's own settings file. Exit closes the link and stops the timer first, then
 * asks whether to save if need be, and shows the save dialog on OK. Answers are queued and the
 * logs of boxes and file requests cleared before Exit, so what is counted afterwards comes from
 * Exit alone.
 */
#include <QFile>

#include "WindowOnDevice.h"
#include "config/ConfigFile.h"

namespace trq::app::window::engine_test {
namespace {

const QString kQuestion = QStringLiteral("Konfiguračné dáta boli zmenené. Chcete ich uložiť ?");
const QByteArray kProgramSettings = "[Lang]\r\nLang=0\r\n";

// A file that cannot be opened gives a marker text, so a comparison tells a missing file from an
// empty one.
QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// The command needs the tick after it to finish the read, which leaves the saved flag at 0, the
// starting point for the question on Exit.
void read(WindowOnDevice& desk) {
    desk.form.Read->trigger();
    desk.tick();
    ASSERT_EQ(desk.form.flags().saved, 0);
}

TEST(WindowExit, AsksToSaveOnlyAfterAnUnsavedReadAndClosesTheLink) {
    enum class Before { Nothing, Read, ReadAndCancelledSave };
    const struct {
        const char* what;
        Before before;
        std::deque<bool> confirmAnswers;  // empty: no question may come
        std::optional<bool> nameChosen;   // in the save dialog; nullopt: no dialog may come
    } cases[] = {
        {"nothing read", Before::Nothing, {}, std::nullopt},
        {"read, Cancel", Before::Read, {false}, std::nullopt},
        {"read, OK and saved", Before::Read, {true}, true},
        {"read, OK and the save dialog cancelled", Before::Read, {true}, false},
        {"read, then a Save cancelled", Before::ReadAndCancelledSave, {}, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WindowOnDevice desk;
        desk.connect();
        if (c.before != Before::Nothing) read(desk);
        if (c.before == Before::ReadAndCancelledSave) {
            desk.dialogs.fileAnswers = {std::nullopt};
            desk.form.Save->trigger();
        }
        desk.dialogs.boxes.clear();
        desk.dialogs.fileRequests.clear();
        const QString savedFile = desk.folder.filePath(QStringLiteral("exit.cfg"));
        desk.dialogs.confirmAnswers = c.confirmAnswers;
        if (c.nameChosen) {
            // nameChosen holds two answers: without a value no dialog is expected, true gives the
            // file name, and false gives std::nullopt, a cancelled dialog.
            desk.dialogs.fileAnswers = {*c.nameChosen ? std::optional(savedFile) : std::nullopt};
        }
        bool linkClosedAtTheQuestion = false;
        desk.dialogs.whileBoxOpen = [&](const ScriptedDialogs::Box&) {
            linkClosedAtTheQuestion = !desk.link.isOpen() && !desk.form.TimerUSBcomm->isActive();
        };

        desk.form.Exit->trigger();
        const bool asked = !c.confirmAnswers.empty();
        ASSERT_EQ(desk.dialogs.boxes.size(), asked ? 1u : 0u);
        if (asked) {
            EXPECT_EQ(desk.dialogs.boxes[0].kind, ScriptedDialogs::BoxKind::Confirm);
            EXPECT_EQ(desk.dialogs.boxes[0].text, kQuestion);
            EXPECT_TRUE(linkClosedAtTheQuestion);
        }
        EXPECT_EQ(desk.dialogs.fileRequests.size(), c.nameChosen ? 1u : 0u);
        // Comparing the optional with true fails both for a cancelled dialog and for none at all,
        // so both cases require that no file appeared.
        if (c.nameChosen == true) {
            EXPECT_EQ(readAll(savedFile), config::configurationBytes(desk.form.settings()));
        } else {
            EXPECT_FALSE(QFile::exists(savedFile));
        }
        EXPECT_FALSE(desk.link.isOpen());
        EXPECT_FALSE(desk.form.TimerUSBcomm->isActive());
        // Exit closes the link without resetting the connection state, so the flag still reads
        // kConnected.
        EXPECT_EQ(desk.form.flags().connectionState, transfer::kConnected);
        // The file saved is the newest of the recent files.
        EXPECT_EQ(readAll(desk.form.programSettingsFile()),
                  c.nameChosen == true
                      ? kProgramSettings + "[Recent]\r\nFile1=" + savedFile.toUtf8() + "\r\n"
                      : kProgramSettings);
    }
}

// A device of another model keeps the window identifying with its link open, so Exit has a link to
// close before any login. The program settings are written even then.
TEST(WindowExit, ClosesTheLinkWhileTheDeviceIsBeingIdentified) {
    WindowOnDevice desk(sim::Faults{.modelName = "TRQ61-8N"});
    desk.tick();
    desk.tick();
    ASSERT_EQ(desk.form.flags().connectionState, transfer::kIdentifying);
    ASSERT_TRUE(desk.link.isOpen());
    desk.form.Exit->trigger();
    EXPECT_FALSE(desk.link.isOpen());
    EXPECT_TRUE(desk.dialogs.boxes.empty());
    EXPECT_EQ(readAll(desk.form.programSettingsFile()), kProgramSettings);
}

}  // namespace
}  // namespace trq::app::window::engine_test
