#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>

#include "ScriptedDialogs.h"
#include "app/editor/EditorTabs.h"
#include "app/editor/NumberColumn.h"
#include "app/editor/PermissionGrid.h"
#include "app/window/MainWindow.h"

namespace trq::app::window {
namespace {

// Scrolls every area that holds `control` so that `part` of it comes into view, as the user
// does.
void scrollTo(QWidget* control, const QRect& part) {
    for (QWidget* parent = control->parentWidget(); parent; parent = parent->parentWidget()) {
        auto* area = qobject_cast<QScrollArea*>(parent);
        if (area && area->widget() && area->widget()->isAncestorOf(control)) {
            const QPoint centre = control->mapTo(area->widget(), part.center());
            area->ensureVisible(centre.x(), centre.y(), part.width() / 2 + 1,
                                part.height() / 2 + 1);
        }
    }
}

QWidget* pageOf(TForm1& form, QWidget* control) {
    for (int page = 0; page < form.PageControl1->count(); ++page) {
        if (form.PageControl1->widget(page)->isAncestorOf(control))
            return form.PageControl1->widget(page);
    }
    return nullptr;
}

// On a screen smaller than the window's layout the window opens within the screen's free area,
// and every control can be scrolled onto the screen, whole.
TEST(SmallScreen, WindowFitsAndEveryControlCanBeReached) {
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen == QGuiApplication::primaryScreen()) continue;
        SCOPED_TRACE(screen->name().toStdString());
        ScriptedDialogs dialogs;
        TForm1 form(dialogs);
        form.setScreen(screen);
        form.move(screen->geometry().topLeft());
        form.show();
        const QRect desktop = screen->availableGeometry();
        EXPECT_TRUE(desktop.contains(form.frameGeometry()))
            << form.frameGeometry().width() << "x" << form.frameGeometry().height();

        // Whole controls, and both arrows of the grid's scroll bar, taller than a small screen.
        // Each page is made when it is first shown.
        for (int page = form.PageControl1->count() - 1; page >= 0; --page)
            form.PageControl1->setCurrentIndex(page);
        std::vector<std::pair<QWidget*, QRect>> parts;
        for (const char* name : {"EditPassword", "CSpinEditAutoHour", "SMS_IN5_2", "Time_IN_1",
                                 "Time_IN_5", "Time_O_2", "DTMF_O2_2", "EditDatetime"}) {
            auto* control = form.findChild<QWidget*>(QLatin1String(name));
            ASSERT_NE(control, nullptr) << name;
            parts.emplace_back(control, control->rect());
        }
        // The last row's number field and status SMS box, painted by their columns.
        editor::NumberColumn* numbers = form.editorTabs().numberColumn();
        parts.emplace_back(numbers,
                           editor::NumberColumn::fieldRect(editor::NumberColumn::kRows - 1));
        editor::PermissionGrid* boxes = form.editorTabs().permissionGrid();
        parts.emplace_back(boxes, boxes->cellRect({editor::PermissionGrid::kRows - 1,
                                                   editor::PermissionGrid::kColumns - 1}));
        QWidget* bar = form.editorTabs().scrollBox1()->verticalScrollBar();
        const QSize arrow(bar->width(), bar->width());
        parts.emplace_back(bar, QRect(QPoint(0, 0), arrow));
        parts.emplace_back(bar, QRect(QPoint(0, bar->height() - arrow.height()), arrow));

        for (const auto& [control, part] : parts) {
            SCOPED_TRACE(control->objectName().toStdString());
            if (QWidget* page = pageOf(form, control)) form.PageControl1->setCurrentWidget(page);
            QCoreApplication::processEvents();  // the page laid out as it is shown
            scrollTo(control, part);
            EXPECT_TRUE(desktop.contains(part.translated(control->mapToGlobal(QPoint(0, 0)))));
            EXPECT_TRUE(control->visibleRegion().contains(part));
        }
    }
}

}  // namespace
}  // namespace trq::app::window
