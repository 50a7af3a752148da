// Writes the main window with each of its tabs shown, as tab1.png to tab4.png, and the password
// and progress windows, as password.png and progress.png, into the folder given:
// `window_screenshots FOLDER [sk|cs|en]`. The log and the diagnostics show sample data. With a
// language, the window speaks it, the progress window is that of a write, and the Save
// command's file dialog and a message box follow as file-dialog.png and message-box.png.
#include <QApplication>
#include <QDialog>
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
#include "translations/Language.h"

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
    const std::optional<trq::translations::Language> language =
        argc == 3 ? trq::translations::languageOfCode(QString::fromLocal8Bit(argv[2]))
                  : std::nullopt;
    if (argc < 2 || argc > 3 || (argc == 3 && !language)) {
        std::fprintf(stderr, "usage: window_screenshots FOLDER [sk|cs|en]\n");
        return 1;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    trq::app::window::QtDialogs dialogs;
    TForm1 form(dialogs);
    form.TimerUSBcomm->stop();
    if (language) form.chooseLanguage(*language);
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
    form.passwordDialog().show();
    if (!save(form.passwordDialog(), QStringLiteral("password.png"))) return 1;
    form.passwordDialog().hide();
    if (language) form.flags().writeRequest = 1;
    form.beginTransfer(language ? 4096 : 8192);
    form.setProgress(3000);
    if (!save(*form.Form3, QStringLiteral("progress.png"))) return 1;
    form.endTransfer();
    form.flags().writeRequest = 0;
    if (!language) return 0;

    // The dialogs are modal: each is taken once it is up, then closed.
    bool saved = true;
    const auto takeModal = [&](const QString& name) {
        QTimer::singleShot(500, [&, name] {
            QWidget* modal = QApplication::activeModalWidget();
            saved = saved && modal != nullptr && save(*modal, name);
            if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
        });
    };
    takeModal(QStringLiteral("file-dialog.png"));
    form.SaveClick();
    // The exit's question about unsaved data.
    form.flags().saved = 0;
    takeModal(QStringLiteral("message-box.png"));
    form.ExitClick();
    return saved ? 0 : 1;
}
