/*
 * Runs the simulator program with --show-password and compares its whole standard output with the
 * password a login would need. Each case gets its own directory, with an image file prepared there
 * or none. The prepared images go through the simulator's own function for storing a written
 * block, so they hold what a write would leave.
 */
#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "settings/Cp1250.h"
#include "settings/SettingsCatalogue.h"
#include "sim/model/MemoryImage.h"
#include "support/SimProcess.h"
#include "transfer/MemoryMap.h"

namespace trq::sim::testing {
namespace {

// The image of a device after a write that stored `password`.
QByteArray imageWithPassword(const QByteArray& password) {
    QByteArray image = sampleImage(QDateTime::currentDateTime());
    // The block starts zeroed, so a short password is followed by zeros. The copy below checks no
    // length: the password must fit into kBlockSize bytes.
    std::array<quint8, transfer::kBlockSize> block{};
    std::copy(password.begin(), password.end(), block.begin());
    storeWrittenBlock(image, transfer::kPasswordAddress, block);
    return image;
}

// What the demo tells the user to log in with must be what the simulator then asks for, also
// after a write changed it.
TEST(SimulatorCommandLine, ShowsThePasswordTheNextLoginNeeds) {
    const QByteArray factory = settings::cp1250::encode(settings::defaultPassword()).value();
    const struct {
        const char* what;
        std::optional<QByteArray> image;  // nullopt: no image file yet
        QStringList options;
        // The bytes expected on standard output, in UTF-8, while the image holds code page 1250:
        // E8 9E 37 must come out as "čž7". That literal is split in two because "\x9E7" would be
        // read as a single escape.
        QByteArray shown;
    } cases[] = {
        {"new image", std::nullopt, {}, factory},
        {"written password", imageWithPassword("1234 "), {}, "1234 "},
        {"national letters",
         imageWithPassword("\xE8\x9E"
                           "7"),
         {},
         "čž7"},
        {"empty password block", imageWithPassword(""), {}, factory},
        {"bytes a terminal cannot show", imageWithPassword("a\\b\r\x1B"), {}, "a\\x5cb\\x0d\\x1b"},
        {"password option", imageWithPassword("1234"), {"--password", "9 9"}, "9 9"},
    };
    for (const auto& c : cases) {
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString image = dir.filePath(QStringLiteral("device.img"));
        if (c.image) {
            // The file object ends with this block, which closes the file, so the simulator
            // started below finds the image complete.
            QFile file(image);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(*c.image);
        }
        QProcess sim;
        sim.start(QStringLiteral(TRQ61_BINARY_DIR "/sim/trq61-sim"),
                  QStringList{"--image", image, "--show-password"} + c.options);
        ASSERT_TRUE(sim.waitForFinished(kProcessWaitMs)) << c.what;
        EXPECT_EQ(sim.exitCode(), 0) << c.what;
        EXPECT_EQ(sim.readAllStandardOutput(), c.shown + '\n') << c.what;
        // For the new image nothing was there before, so the program must have created the file
        // itself.
        EXPECT_TRUE(QFile::exists(image)) << c.what;
    }
}

}  // namespace
}  // namespace trq::sim::testing
