#pragma once

#include <QObject>
#include <QRect>
#include <functional>
#include <vector>

#include "app/editor/TranslatedText.h"
#include "app/editor/WindowSettings.h"

class QFrame;
class QLineEdit;
class QScrollArea;

namespace trq::app::editor {

class NumberColumn;
class PermissionGrid;

// The two editing tabs of the main window: the telephone numbers with their permission grid,
// and the inputs and outputs. Every setting control is built here, under its catalogue name,
// and the controls are the settings; the telephone numbers are rows of one painted column and
// the permission boxes cells of one painted grid.
class EditorTabs final : public QObject {
    Q_OBJECT
  public:
    // Builds the first tab on its page, and the second when it is first shown or one of its
    // settings is first used; every control takes its start value as it is made.
    EditorTabs(QWidget* tabSheet1, QWidget* tabSheet2);

    WindowSettings& settings() { return settings_; }
    // The access password's field lies in the header row; attached, it is a setting like the
    // others, takes its start value and refuses what code page 1250 cannot hold.
    void attachPassword(QLineEdit* editPassword);

    // Hints and start values, in the order of the window's creation.
    void formCreate();
    // Captions, hints and names in the current language.
    void retranslate();
    // The values of the New command.
    void newClick();

    QScrollArea* scrollBox1() const { return scrollBox1_; }
    NumberColumn* numberColumn() const { return numberColumn_; }
    PermissionGrid* permissionGrid() const { return grid_; }

    // The first tab is shown: the grid takes the focus, so the wheel and the keys act on it;
    // but for a window whose tab switches leave the keyboard on the tab bar, when it is there.
    void TabSheet1Show();
    void keepFocusOnTabBar() { tabBarKeepsFocus_ = true; }
    // Positive turns, away from the user, scroll toward row 1; 120 a notch moves one row.
    void ScrollBox1MouseWheel(int wheelDelta);

  signals:
    // The second tab's controls are made, later than the window.
    void secondTabBuilt();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    struct Place {
        QWidget* host;
        QRect geometry;
    };

    void buildHeader();
    void buildGrid();
    void buildSecondTab();
    void buildSecondTabPanels();
    enum class Tab { First, Second };
    static void forEachSetting(Tab tab, const std::function<void(settings::SettingId)>& visit);
    void buildControl(settings::SettingId id);
    void buildFirstTabControls();
    // The window's creation on the second tab: start values again, and the hints.
    void startSecondTab();
    Place placeOf(settings::SettingId id) const;
    // Scrolls the rows so that `row` (0 is telephone number 1) shows whole, and in it `place`.
    void showRow(int row, QRect place);
    void hintOn(settings::SettingId id);
    void applyStartValue(settings::SettingId id);

    QWidget* tabSheet1_;
    QWidget* tabSheet2_;
    QScrollArea* scrollBox1_ = nullptr;
    QFrame* panel25_ = nullptr;
    NumberColumn* numberColumn_ = nullptr;
    PermissionGrid* grid_ = nullptr;
    QLineEdit* editPassword_ = nullptr;
    // The setting controls with a screen reader's name, the hint.
    std::vector<settings::SettingId> namedControls_;
    // The panels that hold setting controls.
    QFrame* panel15_ = nullptr;
    QFrame* panel6_ = nullptr;
    QFrame* panel20_ = nullptr;
    QFrame* panel7_ = nullptr;
    QFrame* panel8_ = nullptr;
    QFrame* panel21_ = nullptr;
    WindowSettings settings_;
    TranslatedTexts texts_;
    bool tabBarKeepsFocus_ = false;
    bool formCreated_ = false;
};

}  // namespace trq::app::editor
