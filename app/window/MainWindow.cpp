#include "app/window/MainWindow.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QStandardPaths>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "app/editor/Announcer.h"
#include "app/editor/EditorTabs.h"
#include "app/editor/FirstShow.h"
#include "app/editor/PasswordAccessibility.h"
#include "app/window/DiagnosticsTab.h"
#include "app/window/Gauge.h"
#include "app/window/HiddenPagesDisabled.h"
#include "app/window/InputLock.h"
#include "app/window/Look.h"
#include "app/window/Mnemonics.h"
#include "app/window/NameChanges.h"
#include "app/window/PasswordDialog.h"
#include "app/window/PlugIcons.h"
#include "app/window/ProgressWindow.h"
#include "config/ConfigFile.h"
#include "config/FileCommands.h"
#include "config/ProgramSettingsFile.h"
#include "connection/Session.h"
#include "device/Clock.h"
#include "device/PortLink.h"
#include "device/StatusFrame.h"
#include "device/UsbSerial.h"
#include "report/ConfigurationReport.h"
#include "report/ReportDocument.h"
#include "report/ReportFile.h"
#include "settings/SettingsStore.h"

namespace trq::app::window {

namespace {

constexpr QSize kOuterSize(1157, 832);
constexpr QRect kPageControlPlace(2, 30, 1135, 740);
// The header row and the page control with the page control's margin all round.
constexpr QSize kClientSize(kPageControlPlace.right() + 1 + kPageControlPlace.left(),
                            kPageControlPlace.bottom() + 1 + kPageControlPlace.left());
constexpr QPoint kLabelPasswordPlace(416, 5);
constexpr QRect kEditPasswordPlace(504, 4, 113, 21);
constexpr int kCaptionGap = 4;
constexpr QRect kImageDisconnPlace(704, 2, 21, 21);
constexpr QRect kImageConnPlace(704, 2, 25, 25);
constexpr QPoint kLabelConnPlace(752, 5);
constexpr int kConnectButtonHeight = 24;
constexpr int kConnectButtonY = 2;
constexpr int kMemoMargin = 8;

constexpr char kContext[] = "MainWindow";
const char* const kAtStart = QT_TRANSLATE_NOOP("MainWindow", "Nepripojený TRQ 61-7N");
const char* const kWaiting = QT_TRANSLATE_NOOP("MainWindow", "Čakám na TRQ61-7N...");
const char* const kLoggingIn =
    QT_TRANSLATE_NOOP("MainWindow", "Pripájam sa k TRQ61-7N - zadajte heslo");
const char* const kConnected = QT_TRANSLATE_NOOP("MainWindow", "Komunikujem s TRQ61-7N");
const char* const kDisconnected = QT_TRANSLATE_NOOP("MainWindow", "Nepripojený TRQ61-7N");
const char* const kConnect = QT_TRANSLATE_NOOP("MainWindow", "Pripojiť");
const char* const kNotAnswering = QT_TRANSLATE_NOOP("MainWindow", "TRQ61-7N neodpovedá.");
const char* const kPasswordRefused = QT_TRANSLATE_NOOP("MainWindow", "Nesprávne heslo!");
const char* const kUnsavedQuestion =
    QT_TRANSLATE_NOOP("MainWindow", "Konfiguračné dáta boli zmenené. Chcete ich uložiť ?");

// The keys of the menu commands, the same on every platform. Sending writes the device without
// a question, so it is Read's key with two modifiers, which no slip of a finger gives (Ctrl+F6
// switches tabs, Ctrl+Shift+S is a Save elsewhere).
const QKeySequence kNewKey(Qt::CTRL | Qt::Key_N);
const QKeySequence kOpenKey(Qt::CTRL | Qt::Key_O);
const QKeySequence kSaveKey(Qt::CTRL | Qt::Key_S);
const QKeySequence kExitKey(Qt::CTRL | Qt::Key_Q);
const QKeySequence kReadKey(Qt::Key_F5);
const QKeySequence kSendKey(Qt::CTRL | Qt::SHIFT | Qt::Key_F5);
const QKeySequence kMenuBarKey(Qt::Key_F10);

// The one local configuration file that a drag carries, if it carries just that.
std::optional<QString> draggedConfiguration(const QMimeData* mime) {
    if (mime == nullptr || !mime->hasUrls() || mime->urls().size() != 1) return std::nullopt;
    const QUrl& url = mime->urls().constFirst();
    if (!url.isLocalFile() ||
        !url.toLocalFile().endsWith(QStringLiteral(".cfg"), Qt::CaseInsensitive))
        return std::nullopt;
    return url.toLocalFile();
}

// The tab bar's scroll buttons by object name, with the words Qt's translation holds for them.
constexpr char kQtTabBar[] = "QTabBar";
constexpr std::pair<const char*, const char*> kTabScrollButtons[] = {
    {"ScrollLeftButton", "Scroll Left"}, {"ScrollRightButton", "Scroll Right"}};

QString text(const char* source) { return QCoreApplication::translate(kContext, source); }

// The window takes no input and shows the hourglass while a command works.
class BusyWindow {
  public:
    BusyWindow(QWidget& window, InputLock& input) : window_(window), input_(input) {
        input_.lock();
        window_.setCursor(Qt::WaitCursor);
    }
    ~BusyWindow() {
        input_.unlock();
        window_.unsetCursor();
    }
    BusyWindow(const BusyWindow&) = delete;
    BusyWindow& operator=(const BusyWindow&) = delete;

  private:
    QWidget& window_;
    InputLock& input_;
};

QLabel* titleLabel(const QString& text, const QPoint& place, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setFont(look::pixelFont(parent->font(), look::kTitleFontPixels, true));
    label->move(place);
    label->adjustSize();
    return label;
}

QLabel* picture(const char* name, const QPixmap& pixmap, const QRect& place, QWidget* parent) {
    auto* image = new QLabel(parent);
    image->setObjectName(QLatin1String(name));
    image->setPixmap(pixmap);
    image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    image->setGeometry(place);
    return image;
}

QAction* menuItem(QMenu* menu, const char* name) {
    QAction* item = menu->addAction(QString());
    item->setObjectName(QLatin1String(name));
    return item;
}

// Every scroll bar named by what it scrolls, which each scroll area is named by.
void nameScrollBars(QWidget* root) {
    for (QAbstractScrollArea* area : root->findChildren<QAbstractScrollArea*>()) {
        const QString scrolled = area->accessibleName();
        area->verticalScrollBar()->setAccessibleName(
            QCoreApplication::translate("MainWindow", "%1, zvislý posuvník").arg(scrolled));
        area->horizontalScrollBar()->setAccessibleName(
            QCoreApplication::translate("MainWindow", "%1, vodorovný posuvník").arg(scrolled));
    }
}

// The items of one menu (or the menus of the bar) with `texts` and a mnemonic each.
void giveMnemonics(const QList<QAction*>& items, const QStringList& texts) {
    const QStringList marked = withMnemonics(texts);
    for (int i = 0; i < items.size(); ++i) items[i]->setText(marked[i]);
}

void setMenuTitle(QMenu* menu, const QString& title) {
    menu->setTitle(title);
    // The open menu, too, is named by its title.
    menu->setAccessibleName(title);
}

// Two filters: `caption` for the files with `suffix`, and "All" in the current language.
FileDialog fileDialog(FileDialog::Kind kind, const QString& caption, const QString& suffix,
                      bool confirmOverwrite) {
    FileDialog dialog;
    dialog.kind = kind;
    dialog.filters = {QStringLiteral("%1 (*.%2)").arg(caption, suffix),
                      QCoreApplication::translate("MainWindow", "All (*.*)")};
    dialog.defaultSuffix = suffix;
    dialog.confirmOverwrite = confirmOverwrite;
    return dialog;
}

}  // namespace

TForm1::TForm1(Dialogs& dialogs, QWidget* parent)
    : QMainWindow(parent),
      SaveConfDialog(
          fileDialog(FileDialog::Kind::Save, QStringLiteral("cfg"), QStringLiteral("cfg"), true)),
      OpenConfDialog(
          fileDialog(FileDialog::Kind::Open, QStringLiteral("cfg"), QStringLiteral("cfg"), false)),
      SaveLogDialog(
          fileDialog(FileDialog::Kind::Save, QStringLiteral("txt"), QStringLiteral("log"), false)),
      SaveReportDialog(
          fileDialog(FileDialog::Kind::Save, QStringLiteral("PDF"), QStringLiteral("pdf"), true)),
      dialogs_(dialogs),
      input_(*this, [this] { return focusAfterCommand(); }),
      ownClock_(std::make_unique<device::SystemClock>()),
      clock_(ownClock_.get()),
      programSettingsFile_(config::programSettingsPath(
          QCoreApplication::applicationFilePath(),
          QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation))) {
    // The stored language is installed first, so the window is built in it once instead of
    // built and then translated again.
    translations_.install(
        translations::languageOfIndex(config::readLanguageIndex(programSettingsToRead())));
    // Installing it posted a language change to this window, which is built in it anyway.
    QCoreApplication::removePostedEvents(this, QEvent::LanguageChange);
    flags_.languageIndex =
        static_cast<quint8>(translations::languageIndex(translations_.language()));
    setObjectName(QStringLiteral("Form1"));
    setFont(look::windowFont(font()));
    resize(kOuterSize);

    // The layout is fixed in pixels; on a screen too small for it, it scrolls. The client is
    // built inside the window, so its captions are sized in the window's font.
    auto* client = new QWidget(this);
    client->setFixedSize(kClientSize);
    buildHeader(client);
    buildPages(client);
    auto* clientArea = new QScrollArea(this);
    clientArea->setObjectName(QStringLiteral("ClientArea"));
    clientArea->setFrameShape(QFrame::NoFrame);
    clientArea->setFocusPolicy(Qt::NoFocus);
    clientArea->setWidget(client);
    setCentralWidget(clientArea);
    buildMenu();
    buildMenuKeys();
    recentFiles_ = config::readRecentFiles(programSettingsToRead());
    showRecentFiles();
    // Drops reach the window through its filter, whichever control lies under them.
    setAcceptDrops(true);
    qApp->installEventFilter(this);

    TimerUSBcomm = new QTimer(this);
    TimerUSBcomm->setObjectName(QStringLiteral("TimerUSBcomm"));
    TimerUSBcomm->setInterval(kConnectionTickMs);
    connect(TimerUSBcomm, &QTimer::timeout, this, &TForm1::TimerUSBcommTimer);
    TimerUSBcomm->start();

    // A report is a PDF by default, or an XHTML page.
    SaveReportDialog.filters.insert(1, QStringLiteral("HTML (*.html)"));

    FormCreate();
    Form3 = new TForm3(this);
    retranslate();
}

TForm1::~TForm1() = default;

void TForm1::buildHeader(QWidget* client) {
    Label_Password = titleLabel(QString(), kLabelPasswordPlace, client);
    Label_Password->setObjectName(QStringLiteral("Label_Password"));

    EditPassword = new QLineEdit(client);
    EditPassword->setObjectName(QStringLiteral("EditPassword"));
    EditPassword->setGeometry(kEditPasswordPlace);
    editor::makePasswordField(*EditPassword);

    Image_Disconn = picture("Image_Disconn", disconnectedPlug(), kImageDisconnPlace, client);
    Image_Conn = picture("Image_Conn", connectedPlug(), kImageConnPlace, client);
    Image_Conn->hide();

    Label_Conn = titleLabel(QString(), kLabelConnPlace, client);
    Label_Conn->setObjectName(QStringLiteral("Label_Conn"));
    connectionText_ = kAtStart;

    ConnectButton = new QPushButton(client);
    ConnectButton->setObjectName(QStringLiteral("ConnectButton"));
    ConnectButton->hide();
    connect(ConnectButton, &QPushButton::clicked, this, &TForm1::connectAgain);
}

void TForm1::buildPages(QWidget* client) {
    PageControl1 = new QTabWidget(client);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->setGeometry(kPageControlPlace);
    PageControl1->setFont(look::pixelFont(font(), look::kDefaultFontPixels, true));

    const auto page = [this](const char* name) {
        auto* sheet = new QWidget;
        sheet->setObjectName(QLatin1String(name));
        PageControl1->addTab(sheet, QString());
        return sheet;
    };
    TabSheet1 = page("TabSheet1");
    TabSheet2 = page("TabSheet2");
    TabSheet5 = page("TabSheet5");
    TabSheet4 = page("TabSheet4");

    editor_ = std::make_unique<editor::EditorTabs>(TabSheet1, TabSheet2);
    // The editor limits what can be typed; a longer password from a file stays whole.
    editor_->attachPassword(EditPassword);
    connect(editor_.get(), &editor::EditorTabs::secondTabBuilt, this,
            [this] { nameScrollBars(TabSheet2); });

    MemoEvent = new QPlainTextEdit(TabSheet5);
    MemoEvent->setObjectName(QStringLiteral("MemoEvent"));
    MemoEvent->setReadOnly(true);
    // Read line by line as any read-only text is: the caret moves with the keys, and a screen
    // reader follows it.
    MemoEvent->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    MemoEvent->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    MemoEvent->setFont(look::pixelFont(font(), look::kDefaultFontPixels, false));
    auto* fill = new QVBoxLayout(TabSheet5);
    fill->setContentsMargins(kMemoMargin, kMemoMargin, kMemoMargin, kMemoMargin);
    fill->addWidget(MemoEvent);

    editor::buildOnFirstShow(*TabSheet4, [this] { diagnostics(); });
    PageControl1->setCurrentIndex(0);
    buildTabKeys();
    // Last, after the editor's filter on the first page, whose show handler takes the focus.
    new HiddenPagesDisabled(*PageControl1);
}

void TForm1::buildTabKeys() {
    // A tab switch leaves the keyboard on the tab bar, where the keys that switch tabs act,
    // until Tab moves into the page: a field of the page taking it would take the keys typed
    // next. A click on a tab therefore gives the tab bar the focus too.
    QTabBar* tabs = PageControl1->tabBar();
    tabs->setFocusPolicy(Qt::StrongFocus);
    editor_->keepFocusOnTabBar();
    connect(PageControl1, &QTabWidget::currentChanged, this, [this, tabs] {
        const QWidget* focus = focusWidget();
        if (focus == nullptr || PageControl1->isAncestorOf(focus))
            tabs->setFocus(Qt::TabFocusReason);
    });
    // Ctrl+Tab from anywhere in the window, the texts and the access password included. The
    // tab bar takes the focus first, so it never passes through a field on the way.
    const auto switchTabs = [this, tabs](int step) {
        tabs->setFocus(Qt::TabFocusReason);
        PageControl1->setCurrentIndex(
            (PageControl1->currentIndex() + step + PageControl1->count()) % PageControl1->count());
    };
    connect(new QShortcut(QKeySequence::NextChild, this), &QShortcut::activated, this,
            [switchTabs] { switchTabs(1); });
    connect(new QShortcut(QKeySequence::PreviousChild, this), &QShortcut::activated, this,
            [switchTabs] { switchTabs(-1); });
}

void TForm1::buildMenu() {
    File1 = menuBar()->addMenu(QString());
    File1->setObjectName(QStringLiteral("File1"));
    New = menuItem(File1, "New");
    Open = menuItem(File1, "Open");
    Save = menuItem(File1, "Save");
    SaveLog = menuItem(File1, "SaveLog");
    SaveReport = menuItem(File1, "SaveReport");
    recentSeparator = File1->addSeparator();
    recentEnd_ = File1->addSeparator();
    Exit = menuItem(File1, "Exit");

    Data1 = menuBar()->addMenu(QString());
    Data1->setObjectName(QStringLiteral("Data1"));
    Read = menuItem(Data1, "Read");
    Odosla1 = menuItem(Data1, "Odosla1");
    // The menu itself, not only its action: the menu sets its action from its own enabled
    // state whenever that changes, and enabling the window again after a transfer or a
    // Save would otherwise enable "Dáta" without a connection.
    Data1->setEnabled(false);

    Lang1 = menuBar()->addMenu(QString());
    Lang1->setObjectName(QStringLiteral("Lang1"));
    // Each language by its own name, whatever the window's language.
    languageItems = new QActionGroup(this);
    Slovensky1 = menuItem(Lang1, "Slovensky1");
    Cesky1 = menuItem(Lang1, "Cesky1");
    English1 = menuItem(Lang1, "English1");
    QAction* const items[] = {Slovensky1, Cesky1, English1};
    for (const translations::Language language : translations::kLanguages) {
        QAction* item = items[translations::languageIndex(language)];
        item->setCheckable(true);
        item->setChecked(language == translations_.language());
        languageItems->addAction(item);
        connect(item, &QAction::triggered, this, [this, language] { chooseLanguage(language); });
    }
    QStringList names;
    for (const translations::Language language : translations::kLanguages) {
        names.append(translations::languageName(language));
    }
    giveMnemonics({Slovensky1, Cesky1, English1}, names);

    connect(New, &QAction::triggered, this, &TForm1::NewClick);
    connect(Open, &QAction::triggered, this, &TForm1::OpenClick);
    connect(Save, &QAction::triggered, this, &TForm1::SaveClick);
    connect(SaveLog, &QAction::triggered, this, &TForm1::SaveLogClick);
    connect(SaveReport, &QAction::triggered, this, &TForm1::SaveReportClick);
    connect(Exit, &QAction::triggered, this, &TForm1::ExitClick);
    connect(Read, &QAction::triggered, this, &TForm1::ReadClick);
    connect(Odosla1, &QAction::triggered, this, &TForm1::WriteClick);
}

void TForm1::buildMenuKeys() {
    const std::pair<QAction*, QKeySequence> keys[] = {
        {New, kNewKey},   {Open, kOpenKey}, {Save, kSaveKey},
        {Exit, kExitKey}, {Read, kReadKey}, {Odosla1, kSendKey},
    };
    for (const auto& [item, key] : keys) item->setShortcut(key);
    // As on other desktops: the first menu opens, and the arrow keys go on from there.
    connect(new QShortcut(kMenuBarKey, this), &QShortcut::activated, this,
            [this] { menuBar()->setActiveAction(File1->menuAction()); });
}

void TForm1::setProgramSettingsFile(const QString& path) {
    programSettingsFile_ = path;
    recentFiles_ = config::readRecentFiles(path);
    showRecentFiles();
}

void TForm1::rememberFile(const QString& path) {
    QStringList files = config::withRecentFile(recentFiles_, QFileInfo(path).absoluteFilePath());
    if (files == recentFiles_) return;  // the menu shows them already
    recentFiles_ = std::move(files);
    showRecentFiles();
}

void TForm1::showRecentFiles() {
    // Made anew each time: a screen reader finds a hidden item too, without a name. One that
    // is triggered goes once its command is done.
    for (QAction* item : std::as_const(recentItems)) {
        File1->removeAction(item);
        item->deleteLater();
    }
    recentItems.clear();
    recentSeparator->setVisible(!recentFiles_.isEmpty());
    for (int i = 0; i < recentFiles_.size(); ++i) {
        const QString file = recentFiles_[i];
        const QString shown = QDir::toNativeSeparators(file);
        // The number is the item's mnemonic; the name is shown as it is.
        auto* item = new QAction(QStringLiteral("&%1 %2").arg(i + 1).arg(QString(shown).replace(
                                     QLatin1Char('&'), QStringLiteral("&&"))),
                                 File1);
        item->setObjectName(QStringLiteral("RecentFile%1").arg(i + 1));
        item->setToolTip(shown);
        connect(item, &QAction::triggered, this, [this, file] { openFile(file); });
        File1->insertAction(recentEnd_, item);
        recentItems.append(item);
    }
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
        return QMainWindow::eventFilter(watched, event);
    auto* widget = qobject_cast<QWidget*>(watched);
    auto* drop = static_cast<QDropEvent*>(event);
    const std::optional<QString> file = draggedConfiguration(drop->mimeData());
    if (widget == nullptr || widget->window() != this || !file || !isEnabled())
        return QMainWindow::eventFilter(watched, event);
    drop->setDropAction(Qt::CopyAction);
    drop->accept();
    // Out of the drag's own handling, whose source waits meanwhile.
    if (type == QEvent::Drop) QTimer::singleShot(0, this, [this, path = *file] { openFile(path); });
    return true;
}

void TForm1::FormCreate() {
    editor_->formCreate();
    diagnosticsHintsOn_ = true;
    if (diagnostics_ != nullptr) diagnostics_->putHintsOn();
    clearLog();
}

void TForm1::readProgramSettings() {
    chooseLanguage(
        translations::languageOfIndex(config::readLanguageIndex(programSettingsToRead())));
}

QString TForm1::programSettingsToRead() const {
    return config::programSettingsToRead(programSettingsFile_,
                                         QCoreApplication::applicationFilePath());
}

void TForm1::chooseLanguage(translations::Language language) {
    flags_.languageIndex = static_cast<quint8>(translations::languageIndex(language));
    languageItems->actions().at(translations::languageIndex(language))->setChecked(true);
    const NameChanges before = NameChanges::now();
    translations_.install(language);
    // Every window in the new language at once, before a screen reader hears of the new
    // names: the application's change is posted, and it posts each window's.
    for (int round = 0; round < 2; ++round) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    }
    before.announceChanges();
}

void TForm1::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) retranslate();
    QMainWindow::changeEvent(event);
}

void TForm1::retranslate() {
    setWindowTitle(QCoreApplication::translate("MainWindow", "Programátor TRQ61-7N v1.1"));
    Label_Password->setText(QCoreApplication::translate("MainWindow", "Nové heslo"));
    Label_Password->adjustSize();
    // A longer caption grows to the left, clear of the field.
    Label_Password->move(std::min(kLabelPasswordPlace.x(), kEditPasswordPlace.left() - kCaptionGap -
                                                               Label_Password->width()),
                         kLabelPasswordPlace.y());
    EditPassword->setToolTip(QCoreApplication::translate("MainWindow", "Prístupové heslo"));
    setConnectionText(connectionText_);
    ConnectButton->setText(text(kConnect));
    ConnectButton->adjustSize();
    ConnectButton->setFixedHeight(kConnectButtonHeight);
    PageControl1->setTabText(
        0, QCoreApplication::translate("MainWindow", " Tel. čísla a oprávnenia "));
    PageControl1->setTabText(1, QCoreApplication::translate("MainWindow", "Vstupy a výstupy"));
    PageControl1->setTabText(2, QCoreApplication::translate("MainWindow", " Denník "));
    PageControl1->setTabText(3, QCoreApplication::translate("MainWindow", " Diagnostika "));
    setMenuTitle(File1, QCoreApplication::translate("MainWindow", "Súbor"));
    setMenuTitle(Data1, QCoreApplication::translate("MainWindow", "Dáta"));
    setMenuTitle(Lang1, QCoreApplication::translate("MainWindow", "Jazyk"));
    giveMnemonics({File1->menuAction(), Data1->menuAction(), Lang1->menuAction()},
                  {File1->title(), Data1->title(), Lang1->title()});
    giveMnemonics({New, Open, Save, SaveLog, SaveReport, Exit},
                  {QCoreApplication::translate("MainWindow", "Nový"),
                   QCoreApplication::translate("MainWindow", "Otvoriť"),
                   QCoreApplication::translate("MainWindow", "Uložiť nastavenia"),
                   QCoreApplication::translate("MainWindow", "Uložiť denník"),
                   QCoreApplication::translate("MainWindow", "Uložiť prehľad konfigurácie"),
                   QCoreApplication::translate("MainWindow", "Koniec")});
    giveMnemonics({Read, Odosla1}, {QCoreApplication::translate("MainWindow", "Načítať"),
                                    QCoreApplication::translate("MainWindow", "Odoslať")});
    SaveConfDialog.filters.back() = OpenConfDialog.filters.back() = SaveLogDialog.filters.back() =
        SaveReportDialog.filters.back() = QCoreApplication::translate("MainWindow", "All (*.*)");

    // Qt names the tab bar's scroll buttons once, in the language of the moment; Qt's own
    // translation names them again.
    for (QToolButton* button : PageControl1->tabBar()->findChildren<QToolButton*>()) {
        for (const auto& [objectName, qtText] : kTabScrollButtons) {
            if (button->objectName() == QLatin1String(objectName))
                button->setAccessibleName(QCoreApplication::translate(kQtTabBar, qtText));
        }
    }
    editor_->retranslate();
    if (diagnostics_ != nullptr) diagnostics_->retranslate();
    MemoEvent->setAccessibleName(PageControl1->tabText(2).trimmed());
    editor_->scrollBox1()->setAccessibleName(PageControl1->tabText(0).trimmed());
    centralWidget()->setAccessibleName(windowTitle());
    nameScrollBars(this);
    if (shownStatus_) diagnostics().show(device::decodeStatusFrame(*shownStatus_));

    // The event log already shown, drawn again in the new language.
    MemoEvent->clear();
    for (int entry = 0; entry < static_cast<int>(eventEntries_.size()); ++entry) {
        MemoEvent->appendPlainText(eventLogLine(entry));
    }
}

QString TForm1::eventLogLine(int entry) const {
    const EventEntry& e = eventEntries_[entry];
    if (!e.record) return e.line;
    return transfer::eventLine(*e.record).value_or(QString());
}

settings::Settings& TForm1::settings() { return editor_->settings(); }

void TForm1::attachDevice(device::PortLink& link, device::Clock& clock, QIODevice* trace) {
    clock_ = &clock;
    session_ =
        std::make_unique<connection::Session>(link, clock, flags_, settings(), *this, *this, trace);
    if (Form2 != nullptr) Form2->setSender(passwordSender());
}

std::function<void(const QString&)> TForm1::passwordSender() {
    if (!session_) return {};
    return [session = session_.get()](const QString& password) { session->sendPassword(password); };
}

void TForm1::TimerUSBcommTimer() {
    if (!session_ || inTick_) return;
    inTick_ = true;
    if (session_->tick() == connection::Session::Step::Transferred && transferIsRead_ &&
        session_->connection().lastTransfer() == transfer::TransferOutcome::Completed) {
        readDevice_ = session_->deviceIdentity(clock_->wallTime());
        openedFile_.clear();
    }
    explainOpenFailure();
    showConnectButton();
    inTick_ = false;
}

void TForm1::showConnectButton() {
    const bool wanted = session_ && session_->connection().loginGivenUp();
    if (wanted == ConnectButton->isVisible()) return;
    if (!wanted && ConnectButton->hasFocus()) focusAfterCommand()->setFocus(Qt::OtherFocusReason);
    ConnectButton->setVisible(wanted);
}

void TForm1::connectAgain() {
    if (!session_) return;
    session_->connection().connectAgain();
    // At once rather than at the next tick: the user is waiting for the password dialog.
    TimerUSBcommTimer();
}

void TForm1::explainOpenFailure() {
    const connection::Connection::Step step = session_->connection().lastStep();
    if (step != connection::Connection::Step::OpenFailed &&
        step != connection::Connection::Step::Opened)
        return;
    const QString refusal = step == connection::Connection::Step::OpenFailed
                                ? session_->port().openRefusal()
                                : QString();
    // As rich text, which a tooltip wraps: the reasons run to a few lines.
    const QString hint =
        refusal.isEmpty() ? QString() : QStringLiteral("<p>%1</p>").arg(refusal.toHtmlEscaped());
    Image_Disconn->setToolTip(hint);
    Label_Conn->setToolTip(hint);
    // Once per cause, not on every tick nor each time the device is plugged in again.
    if (refusal.isEmpty() || reportedRefusals_.contains(refusal)) return;
    reportedRefusals_.insert(refusal);
    dialogs_.showError(this, refusal);
}

void TForm1::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (placed_) return;
    placed_ = true;
    placeOnScreen();
}

bool TForm1::event(QEvent* event) {
    const bool handled = QMainWindow::event(event);
    // Under X11 the window manager's frame is known only once the window is up; a window that
    // then reaches past the screen is placed again.
    if (placed_ && !framePlaced_ && frameGeometry() != geometry() &&
        (event->type() == QEvent::Move || event->type() == QEvent::WindowActivate)) {
        framePlaced_ = true;
        if (!screen()->availableGeometry().contains(frameGeometry())) placeOnScreen();
    }
    return handled;
}

void TForm1::placeOnScreen() {
    // The outer size, frame included, centred; never larger than the screen's free area.
    const QRect desktop = screen()->availableGeometry();
    const QSize outer = kOuterSize.boundedTo(desktop.size());
    resize(outer - (frameGeometry().size() - geometry().size()));
    move(desktop.topLeft() +
         QPoint((desktop.width() - outer.width()) / 2, (desktop.height() - outer.height()) / 2));
}

void TForm1::NewClick() {
    readDevice_.reset();
    openedFile_.clear();
    editor_->newClick();
    clearLog();
}

void TForm1::OpenClick() {
    if (const std::optional<QString> path = dialogs_.chooseFile(this, OpenConfDialog)) {
        openFile(*path);
    }
}

void TForm1::openFile(const QString& path) {
    config::OpenOutcome opened;
    {
        const BusyWindow busy(*this, input_);
        opened = config::openConfigurationFile(path, settings());
    }
    if (opened.problem) {
        dialogs_.showError(this, *opened.problem);
        return;
    }
    rememberFile(path);
    readDevice_.reset();
    openedFile_ = QFileInfo(path).absoluteFilePath();
    for (const QString& notice : opened.notices) dialogs_.showWarning(this, notice);
    if (!opened.warnings.isEmpty()) {
        dialogs_.showWarning(this, opened.warnings.join(QStringLiteral("\n")));
    }
}

void TForm1::SaveClick() {
    {
        const BusyWindow busy(*this, input_);
        // Built before the dialog: the file holds the settings as they were when asked for.
        const QByteArray content = config::configurationBytes(settings());
        if (const std::optional<QString> path = dialogs_.chooseFile(this, SaveConfDialog)) {
            if (const auto error = config::saveConfigurationFile(*path, content)) {
                dialogs_.showError(this, *error);
                return;
            }
            keepConfiguration(content);
            rememberFile(*path);
        }
    }
    flags_.saved = 1;
}

void TForm1::SaveLogClick() {
    const std::optional<QString> path = dialogs_.chooseFile(this, SaveLogDialog);
    if (!path) return;
    if (const auto error = transfer::saveEventLogFile(*path, eventLines())) {
        dialogs_.showError(this, *error);
    }
}

void TForm1::SaveReportClick() {
    const std::optional<QString> path = dialogs_.chooseFile(this, SaveReportDialog);
    if (!path) return;
    report::ReportFacts facts;
    facts.madeAt = clock_->wallTime();
    facts.device = readDevice_;
    facts.sourceFile = openedFile_;
    facts.languageCode = translations::languageCode(language());
    const BusyWindow busy(*this, input_);
    if (const auto error = report::saveReportFile(*path, settings(), facts)) {
        dialogs_.showError(this, *error);
    }
}

void TForm1::ReadClick() {
    if (flags_.connectionState == transfer::kConnected) flags_.readRequest = 1;
}

void TForm1::WriteClick() {
    if (flags_.connectionState == transfer::kConnected) flags_.writeRequest = 1;
}

void TForm1::ExitClick() {
    // Closing the window after "Koniec" comes back here; the exit runs once.
    if (exitStarted_) return;
    exitStarted_ = true;

    TimerUSBcomm->stop();
    const quint8 state = flags_.connectionState;
    if (session_ && state >= transfer::kIdentifying && state <= transfer::kConnected) {
        session_->link().close();
    }
    if ((flags_.saved == 0 || configurationChanged()) &&
        dialogs_.confirm(this, text(kUnsavedQuestion)))
        SaveClick();
    if (const auto error = config::writeProgramSettings(programSettingsFile_, flags_.languageIndex,
                                                        recentFiles_)) {
        dialogs_.showError(this, *error);
    }
    QCoreApplication::quit();
}

void TForm1::keepConfiguration(const QByteArray& content) { keptConfiguration_ = content; }

bool TForm1::configurationChanged() {
    if (!keptConfiguration_) {
        settings::SettingsStore atStart;
        keptConfiguration_ = config::configurationBytes(atStart);
    }
    return config::configurationBytes(settings()) != *keptConfiguration_;
}

void TForm1::FormCloseQuery() { ExitClick(); }

void TForm1::closeEvent(QCloseEvent* event) {
    // A transfer keeps the window disabled until it ends; it cannot be left halfway.
    if (!isEnabled()) {
        event->ignore();
        return;
    }
    FormCloseQuery();
    event->accept();
}

void TForm1::Show_Diag(std::span<const quint8, device::kFrameLength> frame) {
    shownStatus_.emplace();
    std::copy(frame.begin(), frame.end(), shownStatus_->begin());
    const device::StatusView status = device::decodeStatusFrame(frame);
    diagnostics().show(status);
    diagnostics().record(diagnostics::sampleOf(status, clock_->nowMs()));
    QCoreApplication::processEvents();
}

void TForm1::clearDiagnostics() {
    shownStatus_.reset();
    diagnostics().clear();
}

QStringList TForm1::eventLines() const {
    if (MemoEvent->document()->isEmpty()) return {};
    return MemoEvent->toPlainText().split(QLatin1Char('\n'));
}

void TForm1::setConnectionText(const char* source) {
    connectionText_ = source;
    const QString before = Label_Conn->text();
    setLabelText(*Label_Conn, text(source));
    Label_Conn->adjustSize();
    if (isVisible() && Label_Conn->text() != before)
        editor::announce(*centralWidget(), Label_Conn->text());
    ConnectButton->move(Label_Conn->geometry().right() + 1 + 2 * kCaptionGap, kConnectButtonY);
}

void TForm1::stopTimer() { TimerUSBcomm->stop(); }

void TForm1::startTimer() { TimerUSBcomm->start(); }

void TForm1::showLinkOpened() {
    Image_Disconn->hide();
    Image_Conn->show();
    setConnectionText(kWaiting);
}

void TForm1::showLoggingIn() { setConnectionText(kLoggingIn); }

DiagnosticsTab& TForm1::diagnostics() {
    if (diagnostics_ == nullptr) {
        diagnostics_ = std::make_unique<DiagnosticsTab>(TabSheet4);
        if (diagnosticsHintsOn_) diagnostics_->putHintsOn();
        nameScrollBars(TabSheet4);
    }
    return *diagnostics_;
}

TForm2& TForm1::passwordDialog() {
    if (Form2 == nullptr) {
        Form2 = new TForm2(this);
        Form2->setSender(passwordSender());
    }
    return *Form2;
}

bool TForm1::runPasswordDialog() {
    // Escape or closing the dialog gives up this login.
    return dialogs_.runModal(passwordDialog()) == QDialog::Accepted;
}

void TForm1::showPasswordRefused() { dialogs_.showError(this, text(kPasswordRefused)); }

void TForm1::showConnected() {
    Data1->setEnabled(true);
    setConnectionText(kConnected);
    if (session_) {
        const device::PortLink& port = session_->port();
        diagnostics().historyOf(port.serialNumber().isEmpty() ? port.portPath()
                                                              : port.serialNumber());
    }
}

void TForm1::showDiagnostics(std::span<const quint8, device::kFrameLength> statusFrame) {
    Show_Diag(statusFrame);
}

void TForm1::showDisconnected() {
    Image_Disconn->show();
    Image_Conn->hide();
    setConnectionText(kDisconnected);
    Data1->setEnabled(false);
}

void TForm1::reportLinkFailure() {
    dialogs_.showError(this, text(kNotAnswering));
    clearDiagnostics();
}

void TForm1::beginTransfer(int maximum) {
    // A transfer with the write request set is the write.
    transferIsRead_ = flags_.writeRequest == 0;
    Form3->showReportWordsLanguage(transferIsRead_ ? QString()
                                                   : translations::languageName(language()));
    Form3->show();
    Form3->begin(maximum);
    input_.lock(InputLock::Disabling::AtOnce);
    // Drawn disabled once, then held: a read changes settings on every block, and painting
    // them as they come would hold up the device between its frames. The end paints them all.
    centralWidget()->repaint();
    centralWidget()->setUpdatesEnabled(false);
}

void TForm1::setProgress(int position) { Form3->setProgress(position); }

void TForm1::processEvents() { QCoreApplication::processEvents(); }

void TForm1::endTransfer() {
    Form3->hide();
    centralWidget()->setUpdatesEnabled(true);
    input_.unlock();
    // A read leaves the saved flag clear until Save; a Save cancelled later sets it, and the
    // configuration read is then the one the exit compares with.
    if (transferIsRead_) keepConfiguration(config::configurationBytes(settings()));
    editor::announce(*centralWidget(), Form3->outcome());
}

QWidget* TForm1::focusAfterCommand() const {
    // The first tab gives the grid the focus whenever it is shown.
    if (PageControl1->currentWidget() == TabSheet1) return editor_->permissionGrid();
    return PageControl1;
}

void TForm1::clearLog() {
    eventEntries_.clear();
    MemoEvent->clear();
}

void TForm1::appendLine(const QString& line) {
    eventEntries_.push_back({std::nullopt, line});
    MemoEvent->appendPlainText(line);
}

void TForm1::appendEvent(std::span<const quint8, transfer::kBlockSize> record) {
    const std::optional<QString> line = transfer::eventLine(record);
    if (!line) return;
    EventEntry entry{std::array<quint8, transfer::kBlockSize>{}, QString()};
    std::copy(record.begin(), record.end(), entry.record->begin());
    eventEntries_.push_back(entry);
    MemoEvent->appendPlainText(*line);
}

}  // namespace trq::app::window
