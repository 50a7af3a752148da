// Writes the first tab of the main window as a read from the sample device leaves it, into the
// folder given: `editor_screenshots FOLDER`. tab1.png shows rows 1 to 26, tab1-end.png the grid
// scrolled to its end, tab1-dark.png the same as tab1.png under a dark palette.
#include <QApplication>
#include <QDir>
#include <QPalette>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTimer>
#include <cstdio>

#include "app/editor/EditorTabs.h"
#include "app/window/MainWindow.h"
#include "app/window/QtDialogs.h"
#include "sim/model/MemoryImage.h"

namespace {

QPalette darkPalette() {
    QPalette palette(QColor(0x35, 0x35, 0x35));
    palette.setColor(QPalette::Base, QColor(0x20, 0x20, 0x20));
    palette.setColor(QPalette::Text, Qt::white);
    palette.setColor(QPalette::WindowText, Qt::white);
    palette.setColor(QPalette::ButtonText, Qt::white);
    return palette;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: editor_screenshots FOLDER\n");
        return 1;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    trq::app::window::QtDialogs dialogs;
    trq::app::window::TForm1 form(dialogs);
    form.TimerUSBcomm->stop();
    trq::sim::fillSampleSettings(form.settings());
    form.showLinkOpened();
    form.showConnected();
    form.show();
    const auto save = [&](const QString& name) {
        QApplication::processEvents();
        const QString path = folder.filePath(name);
        const bool saved = form.grab().save(path);
        if (!saved) std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return saved;
    };
    QScrollBar* bar = form.editorTabs().scrollBox1()->verticalScrollBar();
    if (!save(QStringLiteral("tab1.png"))) return 1;
    bar->setValue(bar->maximum());
    if (!save(QStringLiteral("tab1-end.png"))) return 1;
    bar->setValue(0);
    QApplication::setPalette(darkPalette());
    if (!save(QStringLiteral("tab1-dark.png"))) return 1;
    return 0;
}
