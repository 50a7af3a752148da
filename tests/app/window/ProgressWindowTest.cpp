/*
 * Checks the fixed look of the progress window and that it stays up until the program hides it.
 * Both tests build a TForm3 over a plain QWidget in place of the real main window, so no transfer
 * is needed.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>

#include "app/window/Gauge.h"
#include "app/window/ProgressWindow.h"

namespace trq::app::window {
namespace {

TEST(ProgressWindow, LooksAsDefined) {
    QWidget mainWindow;
    TForm3 progress(&mainWindow);
    EXPECT_EQ(progress.objectName(), "Form3");
    EXPECT_EQ(progress.minimumSize(), QSize(314, 76));
    EXPECT_EQ(progress.maximumSize(), QSize(314, 76));
    EXPECT_FALSE(progress.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(progress.windowFlags() & Qt::WindowSystemMenuHint);
    EXPECT_EQ(progress.palette().color(QPalette::Window), QColor(255, 119, 119));
    EXPECT_EQ(progress.cursor().shape(), Qt::WaitCursor);
    EXPECT_EQ(progress.Label1->text(), QStringLiteral("Prenášajú sa dáta. Prosím, čakajte."));
    EXPECT_TRUE(progress.Label1->font().bold());
    EXPECT_EQ(progress.Label1->font().pixelSize(), 13);
    // The label must start at the top edge of the area the children cover, so no child may lie
    // above it.
    EXPECT_EQ(progress.Label1->y(), progress.childrenRect().top());
    EXPECT_EQ(progress.CGauge1->size(), QSize(281, 25));
    EXPECT_EQ(progress.CGauge1->foreColor(), QColor(0, 0, 128));
}

TEST(ProgressWindow, TheUserCannotCloseIt) {
    QWidget mainWindow;
    mainWindow.show();
    TForm3 progress(&mainWindow);
    progress.show();
    QTest::keyClick(&progress, Qt::Key_Escape);
    EXPECT_TRUE(progress.isVisible());
    // close() is the request a window manager would make and must be refused, whereas hide() below
    // is the program's own way out.
    progress.close();
    EXPECT_TRUE(progress.isVisible());
    progress.hide();
    EXPECT_FALSE(progress.isVisible());
}

}  // namespace
}  // namespace trq::app::window
