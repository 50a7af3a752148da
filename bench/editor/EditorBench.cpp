// bench_editor [--runs N]: the window's part of the file commands and of its creation, on a
// full configuration, against the same work on a SettingsStore in the same run:
// - FormCreate: the editing tabs built, then given their hints and start values, against a
//   SettingsStore made (it takes the start values);
// - Save: TForm1's SaveClick, its dialog answered at once, against the store's file bytes
//   written the same way;
// - Open: TForm1's OpenClick of that file after New, against the file applied to a store
//   after New.
// Save and Open take turns with the store's work, run after run. Under bench/support/
// instructions.py each timed call also has its instructions counted.
// Widgets run under QT_QPA_PLATFORM=offscreen unless the environment names a platform.
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>

#include "app/editor/EditorTabs.h"
#include "app/window/Dialogs.h"
#include "app/window/MainWindow.h"
#include "bench/support/AnsweringDialogs.h"
#include "bench/support/FullConfiguration.h"
#include "bench/support/Timing.h"
#include "config/AtomicFile.h"
#include "config/ConfigFile.h"
#include "config/IniReader.h"
#include "settings/SettingsStore.h"

namespace {

using namespace trq;

constexpr int kRuns = 20;

// The pages that TForm1 gives the editor, and the password field of its header row.
struct EditorPages {
    QWidget tabSheet1;
    QWidget tabSheet2;
    QLineEdit editPassword;
    std::unique_ptr<app::editor::EditorTabs> editor;
};

QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void openConfiguration(const QString& path, settings::Settings& settings) {
    const config::IniReader file = config::IniReader::fromFile(path);
    if (config::hasConfigurationType(file)) config::applyConfiguration(file, settings);
}

}  // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const int runs = bench::runsFrom(QApplication::arguments(), kRuns);
    QTemporaryDir folder;
    const QString windowFile = folder.filePath(QStringLiteral("window.cfg"));
    const QString storeFile = folder.filePath(QStringLiteral("store.cfg"));

    std::unique_ptr<EditorPages> pages;
    const bench::Timings editorCreate = bench::timeRuns(
        runs,
        [&] {
            pages->editor =
                std::make_unique<app::editor::EditorTabs>(&pages->tabSheet1, &pages->tabSheet2);
            pages->editor->attachPassword(&pages->editPassword);
            pages->editor->formCreate();
        },
        [&] { pages = std::make_unique<EditorPages>(); }, "FormCreate, window");
    pages.reset();
    std::unique_ptr<settings::SettingsStore> made;
    const bench::Timings storeCreate = bench::timeRuns(
        runs, [&] { made = std::make_unique<settings::SettingsStore>(); }, [&] { made.reset(); },
        "FormCreate, store");

    bench::AnsweringDialogs dialogs(QString(), windowFile);
    app::window::TForm1 form(dialogs);
    form.show();
    bench::fillFullConfiguration(form.settings());
    settings::SettingsStore store;
    bench::fillFullConfiguration(store);
    const auto settle = [] { QApplication::processEvents(); };
    settle();

    // The window and the store take turns, each after the window has painted what the last
    // command changed, so that both meet the same caches and the disk in the same moods (its
    // flush is much of a Save).
    bench::Timings windowSave;
    bench::Timings storeSave;
    for (int run = 0; run < runs; ++run) {
        settle();
        windowSave.runs.push_back(bench::timeCall("Save, window", [&] { form.SaveClick(); }));
        settle();
        storeSave.runs.push_back(bench::timeCall("Save, store", [&] {
            config::writeFileAtomically(storeFile, config::configurationBytes(store),
                                        config::FileAccess::OwnerOnly);
        }));
    }
    if (readAll(windowFile) != readAll(storeFile)) {
        std::fprintf(stderr, "The window and the store save different files\n");
        return 1;
    }

    // After New, so that opening changes every setting, as opening another configuration does.
    bench::Timings windowOpen;
    bench::Timings storeOpen;
    for (int run = 0; run < runs; ++run) {
        form.NewClick();
        settle();
        windowOpen.runs.push_back(bench::timeCall("Open, window", [&] { form.OpenClick(); }));
        settings::applyInitial(store, settings::catalogue::Phase::AfterNew);
        settle();
        storeOpen.runs.push_back(
            bench::timeCall("Open, store", [&] { openConfiguration(windowFile, store); }));
    }
    if (!dialogs.failures.isEmpty()) {
        std::fprintf(stderr, "Unexpected message: %s\n", qPrintable(dialogs.failures.front()));
        return 1;
    }

    bench::printHeading("The window's work against a SettingsStore's, full configuration", runs);
    bench::printRatio("FormCreate (editor tabs + formCreate)", editorCreate, storeCreate);
    bench::printRatio("Save (SaveClick; goal 1.2)", windowSave, storeSave);
    bench::printRatio("Open (OpenClick; goal 1.2)", windowOpen, storeOpen);
    return 0;
}
