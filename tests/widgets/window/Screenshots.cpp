// Writes the main window with each of its tabs shown, as tab1.png to tab4.png, and the password
// and progress windows, as password.png and progress.png, into the folder given:
// `window_screenshots FOLDER`. The log and the diagnostics show sample data.
#include <QApplication>
#include <QDir>
#include <QTabWidget>
#include <QTimer>
#include <array>
#include <cstdio>

#include "app/window/MainWindow.h"
#include "app/window/PasswordDialog.h"
#include "app/window/ProgressWindow.h"
#include "app/window/QtDialogs.h"
#include "transfer/EventLog.h"

namespace {

using trq::app::window::TForm1;

void fillSamples(TForm1& form) {
    // The start of the device and a connection of the PC, as a read gives them.
    constexpr quint8 kStart = 0;
    constexpr quint8 kPcConnected = 84;
    const std::array<quint8, 16> start = {0x24, 0x03, 0x05, 0x14, 0x22, 0x10, 0, 0,
                                          0,    0,    0,    0,    0,    0,    0, kStart};
    const std::array<quint8, 16> connected = {0x24, 0x03, 0x05, 0x14, 0x25, 0x41, 0, 0,
                                              0,    0,    0,    0,    0,    0,    0, kPcConnected};
    trq::transfer::takeEventRecord(form, 4096, start);
    trq::transfer::takeEventRecord(form, 4112, connected);
    // 14.03.2025 09:05:07, inputs 1 and 3 closed, output 1 on, 12,0 V, signal 13, SIM OK.
    const std::array<quint8, 16> status = {0x25, 0x03,       0x14, 0x09, 0x05,
                                           0x07, 0b10100100, 70,   0x13, 0};
    form.Show_Diag(status);
}

}  // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: window_screenshots FOLDER\n");
        return 1;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    trq::app::window::QtDialogs dialogs;
    TForm1 form(dialogs);
    form.TimerUSBcomm->stop();
    form.show();
    fillSamples(form);
    const auto save = [&folder](QWidget& window, const QString& name) {
        QApplication::processEvents();
        const QString path = folder.filePath(name);
        const bool saved = window.grab().save(path);
        if (!saved) std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return saved;
    };
    for (int tab = 0; tab < form.PageControl1->count(); ++tab) {
        form.PageControl1->setCurrentIndex(tab);
        if (!save(form, QStringLiteral("tab%1.png").arg(tab + 1))) return 1;
    }
    form.Form2->show();
    if (!save(*form.Form2, QStringLiteral("password.png"))) return 1;
    form.Form2->hide();
    form.beginTransfer(8192);
    form.setProgress(3000);
    if (!save(*form.Form3, QStringLiteral("progress.png"))) return 1;
    form.endTransfer();
    return 0;
}
