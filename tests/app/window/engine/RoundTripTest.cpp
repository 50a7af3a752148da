/*
 * Checks that a configuration file passes through the main window unchanged. A store is filled
 * with seeded random values and written out, trq61ctl normalizes that file in a process of its
 * own, and the window opens the result and saves it under another name; the two files must then
 * match byte for byte. The steps hand data on only through files in a temporary folder, so
 * trq61ctl must be built before the test runs.
 */
#include <QFile>
#include <QProcess>
#include <random>

#include "WindowOnDevice.h"
#include "config/ConfigFile.h"

namespace trq::app::window::engine_test {

using settings::FamilyId;
namespace {

constexpr int kProcessWaitMs = 30000;

// What a technician could have typed into each kind of field, and a little more.
QStringView alphabetOf(FamilyId family) {
    // The default alphabet has no line break, so a multi-line setting gets a single line.
    switch (family) {
        case FamilyId::PN:
            return u"0123456789+";
        case FamilyId::DTMF_O:
            return u"0123456789*#";
        case FamilyId::Password:
            return u"0123456789abcxyzABCXYZáčž";
        default:
            return u"abcdefghijklmnopqrstuvwxyz ABCZ 0123456789 .,:;!?-+=/()\"' "
                   u"áäčďéíĺľňóôŕšťúýžÁÄČĎÉÍĹĽŇÓÔŔŠŤÚÝŽ";
    }
}

// Every setting a value of its kind within its limits, the same for the same seed.
void fillRandomly(settings::Settings& settings, unsigned seed) {
    std::mt19937 random(seed);
    for (settings::SettingId id = 0; id < settings::catalogue::settingCount(); ++id) {
        const settings::Family& family = *settings::catalogue::locate(id).family;
        switch (family.kind) {
            case settings::Kind::Flag:
                settings.setFlag(id, std::bernoulli_distribution()(random));
                break;
            case settings::Kind::Number:
                settings.setNumber(
                    id, std::uniform_int_distribution(family.minimum, family.maximum)(random));
                break;
            case settings::Kind::Text:
            case settings::Kind::MultiLine: {
                const QStringView alphabet = alphabetOf(family.id);
                // Both ends can be drawn, hence size - 1: the 11 characters for PN give the
                // indexes 0 to 10.
                std::uniform_int_distribution<qsizetype> pick(0, alphabet.size() - 1);
                // The length runs from 0 to maxLength inclusive, so empty and full-length texts
                // can both occur.
                QString text(std::uniform_int_distribution(0, family.maxLength)(random), u' ');
                for (QChar& character : text) character = alphabet[pick(random)];
                settings.setText(id, text);
                break;
            }
        }
    }
}

// A failed ASSERT leaves just this function: the test is marked failed, but the caller goes on.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

QByteArray readAll(const QString& path) {
    QFile file(path);
    // The marker keeps a file that was not saved from passing for an empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// trq61ctl's exit code, or -1 when it did not end normally.
int trq61ctl(const QStringList& arguments) {
    QProcess process;
    process.start(QStringLiteral(TRQ61_BINARY_DIR "/cli/trq61ctl"), arguments);
    // This is also false when the program could not be started, which gives -1 too.
    if (!process.waitForFinished(kProcessWaitMs)) return -1;
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

TEST(WindowRoundTrip, NormalizedFileOpenedAndSavedByTheWindowIsByteIdentical) {
    for (const unsigned seed : {1u, 61u, 7395u}) {
        SCOPED_TRACE(seed);
        QTemporaryDir folder;
        const QString written = folder.filePath(QStringLiteral("written.cfg"));
        const QString normalized = folder.filePath(QStringLiteral("normalized.cfg"));
        const QString saved = folder.filePath(QStringLiteral("saved.cfg"));
        settings::SettingsStore configuration;
        fillRandomly(configuration, seed);
        writeFile(written, config::configurationBytes(configuration));
        ASSERT_EQ(trq61ctl({QStringLiteral("normalize"), written, normalized}), 0);

        ScriptedDialogs dialogs;
        TForm1 form(dialogs);
        // Taken in order: Open gets the first path, Save the second.
        dialogs.fileAnswers = {normalized, saved};
        form.Open->trigger();
        form.Save->trigger();
        EXPECT_TRUE(dialogs.boxes.empty()) << dialogs.errors().join(u'|').toStdString();
        EXPECT_TRUE(dialogs.fileAnswers.empty());
        const QByteArray normalizedBytes = readAll(normalized);
        // The yardstick is the normalized file, not the first one written, so window and trq61ctl
        // must agree on the form of the bytes.
        EXPECT_EQ(readAll(saved), normalizedBytes);
        // The values came through: a fresh window saves other bytes.
        ScriptedDialogs freshDialogs;
        TForm1 fresh(freshDialogs);
        EXPECT_NE(config::configurationBytes(fresh.settings()), normalizedBytes);
    }
}

}  // namespace
}  // namespace trq::app::window::engine_test
