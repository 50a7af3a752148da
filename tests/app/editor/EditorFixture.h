#pragma once

#include <gtest/gtest.h>

#include <QAbstractSpinBox>
#include <QApplication>
#include <QHelpEvent>
#include <QLineEdit>
#include <QScrollArea>
#include <QTabWidget>
#include <QTest>
#include <QToolTip>
#include <functional>
#include <initializer_list>
#include <memory>

#include "app/editor/EditorTabs.h"
#include "app/editor/NumberColumn.h"
#include "app/editor/PermissionGrid.h"
#include "settings/SettingsCatalogue.h"
#include "settings/SettingsStore.h"

namespace trq::app::editor::testing {

using namespace Qt::StringLiterals;

inline constexpr int kRowPitch = 24;

inline settings::SettingId idOf(const char* name) {
    const auto id = settings::catalogue::find(QString::fromLatin1(name));
    EXPECT_TRUE(id.has_value()) << name;
    return id.value_or(0);
}

inline bool isBox(settings::SettingId id) {
    return settings::catalogue::locate(id).family->kind == settings::Kind::Flag;
}
inline bool isTelephoneNumber(settings::SettingId id) {
    return settings::catalogue::locate(id).family->id == settings::FamilyId::PN;
}

inline PermissionGrid::Cell cellOf(const char* name) {
    const auto cell = PermissionGrid::cellOf(idOf(name));
    EXPECT_TRUE(cell.has_value()) << name;
    return cell.value_or(PermissionGrid::Cell{});
}

// The main window's frame as the window builds it: the page control with the editor's two
// pages and one more, and the password field of the header row.
class EditorTabsTest : public ::testing::Test {
  protected:
    EditorTabsTest() {
        window.resize(1157, 832);
        pages = new QTabWidget(&window);
        pages->setGeometry(2, 30, 1135, 740);
        tabSheet1 = addPage("TabSheet1", u" Tel. čísla a oprávnenia "_s);
        tabSheet2 = addPage("TabSheet2", u"Vstupy a výstupy"_s);
        addPage("TabSheet5", u" Denník "_s);
        password = new QLineEdit(&window);
        password->setObjectName(u"EditPassword"_s);
        editor = std::make_unique<EditorTabs>(tabSheet1, tabSheet2);
        editor->attachPassword(password);
    }

    QWidget* addPage(const char* name, const QString& caption) {
        auto* page = new QWidget;
        page->setObjectName(QLatin1String(name));
        pages->addTab(page, caption);
        return page;
    }

    // A setting's control is made with its page, when the setting is first used.
    template <class Control>
    Control* control(const char* name) {
        if (const auto id = settings::catalogue::find(QString::fromLatin1(name)))
            editor->settings().control(*id);
        auto* found = window.findChild<Control*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    PermissionGrid* grid() { return editor->permissionGrid(); }
    NumberColumn* numbers() { return editor->numberColumn(); }

    // The field of telephone number `entry`: the column's editor, brought to its row.
    QLineEdit* numberField(int entry) {
        numbers()->setCurrent(entry - 1);
        return numbers()->editor();
    }

    // The field of a setting that takes text or a number, emptied: a number field at 0 with
    // its text selected, so that what comes next replaces it.
    QWidget* emptiedField(settings::SettingId id) {
        settings::Settings& settings = editor->settings();
        const settings::catalogue::Location where = settings::catalogue::locate(id);
        if (where.family->kind == settings::Kind::Number) {
            settings.setNumber(id, 0);
            auto* field = control<QAbstractSpinBox>(qPrintable(settings::catalogue::name(id)));
            field->selectAll();
            return field;
        }
        settings.setText(id, {});
        if (isTelephoneNumber(id)) return numberField(where.first);
        return control<QWidget>(qPrintable(settings::catalogue::name(id)));
    }

    // A setting's value as its field shows it: a number in decimal.
    QString valueOf(settings::SettingId id) {
        settings::Settings& settings = editor->settings();
        return settings::catalogue::locate(id).family->kind == settings::Kind::Number
                   ? QString::number(settings.number(id))
                   : settings.text(id);
    }

    struct Entry {
        const char* name;
        QString entered;
        QString value;  // as valueOf gives it
    };
    // Each setting's field emptied, `entered` put into it by `enter`, the value expected.
    void expectEntries(const std::function<void(QWidget*, const QString&)>& enter,
                       std::initializer_list<Entry> entries) {
        for (const Entry& entry : entries) {
            const settings::SettingId id = idOf(entry.name);
            enter(emptiedField(id), entry.entered);
            EXPECT_EQ(valueOf(id), entry.value) << entry.name;
        }
    }

    // The tooltip the number column shows with the mouse resting on row `row`'s field.
    QString numberHint(int row) {
        const QPoint at = NumberColumn::fieldRect(row).center();
        QHelpEvent help(QEvent::ToolTip, at, numbers()->mapToGlobal(at));
        QApplication::sendEvent(numbers(), &help);
        return help.isAccepted() ? QToolTip::text() : QString();
    }

    // The tooltip the grid shows with the mouse resting on `cell`; empty for none.
    QString gridHint(PermissionGrid::Cell cell) {
        const QPoint at = grid()->cellRect(cell).center();
        QHelpEvent help(QEvent::ToolTip, at, grid()->mapToGlobal(at));
        QApplication::sendEvent(grid(), &help);
        return help.isAccepted() ? QToolTip::text() : QString();
    }

    // Where a widget inside the scroll box, or a rectangle of it, lies in the box's rows.
    QRect inRows(QWidget* widget, QRect rect) {
        return {widget->mapTo(editor->scrollBox1()->widget(), rect.topLeft()), rect.size()};
    }

    void showActive() {
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    void expectValues(settings::SettingsStore& expected) {
        settings::Settings& settings = editor->settings();
        for (settings::SettingId id = 0; id < settings::catalogue::settingCount(); ++id) {
            const QString& name = settings::catalogue::name(id);
            switch (settings::catalogue::locate(id).family->kind) {
                case settings::Kind::Text:
                case settings::Kind::MultiLine:
                    EXPECT_EQ(settings.text(id), expected.text(id)) << name.toStdString();
                    break;
                case settings::Kind::Flag:
                    EXPECT_EQ(settings.flag(id), expected.flag(id)) << name.toStdString();
                    break;
                case settings::Kind::Number:
                    EXPECT_EQ(settings.number(id), expected.number(id)) << name.toStdString();
                    break;
            }
        }
    }

    QWidget window;
    QTabWidget* pages;
    QWidget* tabSheet1;
    QWidget* tabSheet2;
    QLineEdit* password;
    std::unique_ptr<EditorTabs> editor;
};

}  // namespace trq::app::editor::testing
