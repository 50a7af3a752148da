#pragma once

#include <QMainWindow>
#include <QSet>
#include <QStringList>
#include <functional>
#include <memory>
#include <span>

#include "app/window/Dialogs.h"
#include "app/window/InputLock.h"
#include "connection/Connection.h"
#include "device/DeviceIdentity.h"
#include "transfer/EngineUi.h"
#include "transfer/EventLog.h"
#include "transfer/StateFlags.h"
#include "translations/Language.h"

class QAction;
class QIODevice;
class QActionGroup;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTimer;

namespace trq::settings {
class Settings;
}
namespace trq::app::editor {
class EditorTabs;
}
namespace trq::connection {
class Session;
}
namespace trq::device {
class Clock;
class PortLink;
}  // namespace trq::device

namespace trq::app::window {

class DiagnosticsTab;
class TForm2;
class TForm3;

// The main window. It owns the state flags, the connection timer, every control (the editing
// tabs are built by EditorTabs) and the password and progress windows, and carries out the menu
// commands. The connection drives it through EngineUi, and a read fills its event log view.
class TForm1 final : public QMainWindow, public transfer::EngineUi, public transfer::EventLogSink {
    Q_OBJECT

  public:
    static constexpr int kConnectionTickMs = connection::kTickMs;

    // Builds the window in the language of the program settings file and runs FormCreate, then
    // creates the password and progress windows.
    explicit TForm1(Dialogs& dialogs, QWidget* parent = nullptr);
    ~TForm1() override;

    settings::Settings& settings();
    transfer::StateFlags& flags() { return flags_; }
    // Made when its page is first shown or it is first used.
    DiagnosticsTab& diagnostics();
    editor::EditorTabs& editorTabs() { return *editor_; }

    // The device behind the connection timer: from now on every tick runs one connection
    // step on `link`, the password dialog sends on it, and the exit closes it. A tick that
    // cannot open it tells why the link refused it. `trace`, when given, takes a line for
    // every byte on the link, as trq61ctl's --trace does; it must outlive the window.
    void attachDevice(device::PortLink& link, device::Clock& clock, QIODevice* trace = nullptr);

    // The handler of TimerUSBcomm. A tick that falls due while one is running (inside its
    // message boxes or pending events) is dropped, so no step runs inside another.
    void TimerUSBcommTimer();

    // The program settings file that the exit writes: beside the program, or in the user's
    // configuration folder when the program's folder is not writable.
    const QString& programSettingsFile() const { return programSettingsFile_; }
    // The file, and the recent files it holds.
    void setProgramSettingsFile(const QString& path);
    const QStringList& recentFiles() const { return recentFiles_; }

    // Reads the language index from the program settings file and switches to its language.
    void readProgramSettings();
    // Switches the whole window to `language`, which the exit then stores.
    void chooseLanguage(translations::Language language);
    translations::Language language() const { return translations_.language(); }

    // Menu commands.
    void NewClick();
    void OpenClick();
    // The Open command on a file already chosen: a recent one, or one dropped on the window.
    void openFile(const QString& path);
    void SaveClick();
    void SaveLogClick();
    // Writes a readable record of the settings, for the customer, as a PDF or XHTML document.
    void SaveReportClick();
    void ExitClick();
    void ReadClick();
    void WriteClick();

    // Shows a status frame on the diagnostics tab, then lets the window repaint.
    void Show_Diag(std::span<const quint8, device::kFrameLength> frame);
    // The diagnostics after a link failure: fields empty, gauge at 0, no lamp lit.
    void clearDiagnostics();

    // The lines of MemoEvent; none for an empty memo.
    QStringList eventLines() const;

    // transfer::EngineUi
    void stopTimer() override;
    void startTimer() override;
    void showLinkOpened() override;
    void showLoggingIn() override;
    bool runPasswordDialog() override;
    void showPasswordRefused() override;
    void showConnected() override;
    void showDiagnostics(std::span<const quint8, device::kFrameLength> statusFrame) override;
    void showDisconnected() override;
    void reportLinkFailure() override;
    void beginTransfer(int maximum) override;
    void setProgress(int position) override;
    void processEvents() override;
    void endTransfer() override;

    // transfer::EventLogSink
    void clearLog() override;
    void appendLine(const QString& line) override;
    void appendEvent(std::span<const quint8, transfer::kBlockSize> record) override;

    // Header row.
    QLabel* Label_Password;
    QLineEdit* EditPassword;
    QLabel* Image_Disconn;
    QLabel* Image_Conn;
    QLabel* Label_Conn;
    // Shown once a login was given up, until the device is plugged in again: connects anew.
    QPushButton* ConnectButton;

    QTabWidget* PageControl1;
    QWidget* TabSheet1;
    QWidget* TabSheet2;
    QWidget* TabSheet5;
    QWidget* TabSheet4;
    QPlainTextEdit* MemoEvent;

    QMenu* File1;
    QAction* New;
    QAction* Open;
    QAction* Save;
    QAction* SaveLog;
    QAction* SaveReport;
    // The files opened or saved last, newest first, before "Koniec"; the separator above them
    // hidden while there are none.
    QAction* recentSeparator;
    QList<QAction*> recentItems;
    QAction* Exit;
    QMenu* Data1;
    QAction* Read;
    QAction* Odosla1;
    QMenu* Lang1;
    QAction* Slovensky1;
    QAction* Cesky1;
    QAction* English1;
    QActionGroup* languageItems;

    QTimer* TimerUSBcomm;

    // The password dialog, made when it is first needed.
    TForm2& passwordDialog();
    TForm3* Form3;

    FileDialog SaveConfDialog;
    FileDialog OpenConfDialog;
    FileDialog SaveLogDialog;
    FileDialog SaveReportDialog;

  protected:
    bool event(QEvent* event) override;
    // A configuration file dragged over any control of the window is taken by the window.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void buildHeader(QWidget* client);
    void buildPages(QWidget* client);
    void buildTabKeys();
    void buildMenu();
    void buildMenuKeys();
    void rememberFile(const QString& path);
    void showRecentFiles();
    void FormCreate();
    void FormCloseQuery();
    void setConnectionText(const char* text);
    // The connect button beside the connection text, while the connection waits for it.
    void showConnectButton();
    void connectAgain();
    // Every text of the window in the current language; the editor and the diagnostics
    // follow their own LanguageChange.
    void retranslate();
    QString eventLogLine(int entry) const;
    // The configuration from now on counts as kept: it is what the last start, read or Save
    // left, and the exit asks about saving once the settings differ from it.
    void keepConfiguration(const QByteArray& content);
    bool configurationChanged();
    // After a tick: the reason the device could not be opened on the connection icon, and in
    // a box the first time it comes up in this run.
    void explainOpenFailure();
    void placeOnScreen();
    // Where the focus goes after a command when the control that had it takes none now.
    QWidget* focusAfterCommand() const;

    // One line of the event log view: a record of a read, drawn in the current language, or
    // a fixed line.
    struct EventEntry {
        std::optional<std::array<quint8, transfer::kBlockSize>> record;
        QString line;
    };

    translations::Translations translations_;
    Dialogs& dialogs_;
    std::vector<EventEntry> eventEntries_;
    const char* connectionText_ = nullptr;
    // The status shown on the diagnostics tab, drawn again in another language.
    std::optional<std::array<quint8, device::kFrameLength>> shownStatus_;
    InputLock input_;
    transfer::StateFlags flags_;
    TForm2* Form2 = nullptr;
    bool diagnosticsHintsOn_ = false;
    // The time of the status frames in the signal history and of the report: the connection's clock
    // once a device is attached.
    std::unique_ptr<device::Clock> ownClock_;
    device::Clock* clock_;
    std::unique_ptr<connection::Session> session_;
    // The password dialog's OK: the frame goes out on the session's link.
    std::function<void(const QString&)> passwordSender();
    QSet<QString> reportedRefusals_;
    bool inTick_ = false;
    QString programSettingsFile_;
    // The file written, else the one beside the program.
    QString programSettingsToRead() const;
    QStringList recentFiles_;
    QAction* recentEnd_ = nullptr;
    std::unique_ptr<editor::EditorTabs> editor_;
    std::unique_ptr<DiagnosticsTab> diagnostics_;
    bool placed_ = false;
    bool framePlaced_ = false;
    bool exitStarted_ = false;
    // The configuration kept last, shared with the bytes it was made as (a digest of them took a
    // third of a Save); none: the start values.
    std::optional<QByteArray> keptConfiguration_;
    bool transferIsRead_ = false;
    // Where the settings in the editor come from, for the report: the device of the last read
    // that completed, or else the file opened last.
    std::optional<device::DeviceIdentity> readDevice_;
    QString openedFile_;
};

}  // namespace trq::app::window
