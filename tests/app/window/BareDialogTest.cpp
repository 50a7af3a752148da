#include <gtest/gtest.h>

#include <memory>

#include "app/window/PasswordDialog.h"
#include "app/window/ProgressWindow.h"

namespace trq::app::window {
namespace {

// The password dialog and the progress window: no title bar and so no window buttons (a window
// manager draws buttons on any title bar it gives), and a title that shows nothing, where Qt
// would replace an empty one by the program's name.
TEST(BareDialog, PasswordAndProgressHaveNoTitleAndNoWindowButtons) {
    QWidget mainWindow;
    const std::unique_ptr<QDialog> dialogs[] = {std::make_unique<TForm2>(&mainWindow),
                                                std::make_unique<TForm3>(&mainWindow)};
    for (const auto& dialog : dialogs) {
        SCOPED_TRACE(dialog->objectName().toStdString());
        const Qt::WindowFlags flags = dialog->windowFlags();
        EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Dialog);
        EXPECT_TRUE(flags & Qt::FramelessWindowHint);
        for (const Qt::WindowType button :
             {Qt::WindowTitleHint, Qt::WindowSystemMenuHint, Qt::WindowMinimizeButtonHint,
              Qt::WindowMaximizeButtonHint, Qt::WindowCloseButtonHint}) {
            EXPECT_FALSE(flags & button) << button;
        }
        EXPECT_FALSE(dialog->windowTitle().isEmpty());
        EXPECT_TRUE(dialog->windowTitle().trimmed().isEmpty());
        EXPECT_EQ(dialog->minimumSize(), dialog->maximumSize());
    }
}

}  // namespace
}  // namespace trq::app::window
