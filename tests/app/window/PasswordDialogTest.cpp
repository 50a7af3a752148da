/*
 * Exercises the password dialog from its look to the bytes it sends. The fixture's sender passes
 * an accepted password through connection::sendPassword into a RecordingLink, so the tests can
 * compare the raw bytes of each write. Accepting, by the button or by Enter, must give exactly one
 * write and hide the dialog; Escape or closing must give none. Showing the dialog again empties
 * its field, which lets one dialog serve several cases in a loop.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "../editor/Typing.h"
#include "RecordingLink.h"
#include "app/window/Look.h"
#include "app/window/PasswordDialog.h"
#include "connection/Session.h"

namespace trq::app::window {
namespace {

class PasswordDialogTest : public ::testing::Test {
  protected:
    PasswordDialogTest() {
        mainWindow.setGeometry(100, 100, 500, 400);
        mainWindow.show();
        dialog.setSender(
            [this](const QString& password) { connection::sendPassword(link, password); });
    }

    QWidget mainWindow;
    // Declared after mainWindow so that it is destroyed first: a child widget that is a member
    // must leave its parent before the parent deletes its children.
    TForm2 dialog{&mainWindow};
    RecordingLink link;
};

// The window has no title; a screen reader reads it by its name, and the field by the prompt
// that labels it.
TEST_F(PasswordDialogTest, IsNamedAndItsFieldLabelledByThePrompt) {
    EXPECT_EQ(dialog.accessibleName(), u"Prihlásenie k TRQ61-7N");
    EXPECT_EQ(dialog.Label1->buddy(), dialog.EditPass);
    EXPECT_EQ(dialog.EditPass->accessibleName(), dialog.Label1->text());
}

TEST_F(PasswordDialogTest, LooksAsDefined) {
    EXPECT_EQ(dialog.objectName(), "Form2");
    // Equal minimum and maximum sizes fix the window at 232 by 80.
    EXPECT_EQ(dialog.minimumSize(), QSize(232, 80));
    EXPECT_EQ(dialog.maximumSize(), QSize(232, 80));
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowSystemMenuHint);
    EXPECT_EQ(dialog.palette().color(QPalette::Window), QColor(128, 255, 128));
    EXPECT_TRUE(dialog.font().bold());
    EXPECT_EQ(dialog.font().pixelSize(), 13);
    EXPECT_EQ(dialog.Label1->text(), "Zadajte heslo");
    EXPECT_EQ(dialog.EditPass->echoMode(), QLineEdit::Password);
    EXPECT_FALSE(dialog.EditPass->font().bold());
    EXPECT_TRUE(dialog.BitBtnOK->isDefault());
}

TEST_F(PasswordDialogTest, ShowsCentredOnTheMainWindowWithAnEmptyFocusedField) {
    dialog.EditPass->setText("previous");
    dialog.show();
    EXPECT_EQ(dialog.EditPass->text(), QString());
    EXPECT_EQ(dialog.focusWidget(), dialog.EditPass);
    // manhattanLength adds the horizontal and vertical distances, so a limit of 2 leaves room for
    // one pixel of rounding in each direction.
    const QPoint offset = dialog.frameGeometry().center() - mainWindow.frameGeometry().center();
    EXPECT_LE(offset.manhattanLength(), 2);
}

TEST_F(PasswordDialogTest, OkSendsThePasswordAndOneZeroByte) {
    // The explicit sizes count the literal's terminating zero: "7395" with size 5 is four
    // characters and the zero byte. Accented letters take one byte each, so three letters give 4
    // bytes. The last literal is split because "\x80b" would be read as one longer hex escape.
    const struct {
        QString typed;
        QByteArray sent;
    } cases[] = {
        {"", QByteArray(1, '\0')},
        {"7395", QByteArray("7395", 5)},
        {"abcdefghijklmno", QByteArray("abcdefghijklmno", 16)},
        {"abcdefghijklmnopq", QByteArray("abcdefghijklmno", 16)},  // the field takes 15
        {QStringLiteral("áčž"), QByteArray("\xE1\xE8\x9E", 4)},
        {QStringLiteral("a€\u0101b"), QByteArray("a\x80"
                                                 "b",
                                                 4)},  // ā has no code: refused
    };
    for (const auto& c : cases) {
        // The link is shared by the cases, so the earlier write must go before the count below can
        // be 1.
        link.writes.clear();
        dialog.show();
        editor::testing::typeText(dialog.EditPass, c.typed);
        dialog.BitBtnOK->click();
        ASSERT_EQ(link.writes.size(), 1u) << c.typed.toStdString();
        EXPECT_EQ(link.writes[0], c.sent) << c.typed.toStdString();
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    }
}

TEST_F(PasswordDialogTest, EnterPressesOk) {
    dialog.show();
    QTest::keyClicks(dialog.EditPass, "1234");
    QTest::keyClick(dialog.EditPass, Qt::Key_Return);
    ASSERT_EQ(link.writes.size(), 1u);
    EXPECT_EQ(link.writes[0], QByteArray("1234", 5));
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(PasswordDialogTest, EscapeOrClosingGivesUpAndSendsNothing) {
    for (const bool escape : {true, false}) {
        dialog.show();
        // A filled field makes sure that nothing is sent because the user gave up, not because
        // there was nothing to send.
        dialog.EditPass->setText("7395");
        if (escape) {
            QTest::keyClick(dialog.EditPass, Qt::Key_Escape);
        } else {
            dialog.close();
        }
        EXPECT_FALSE(dialog.isVisible()) << escape;
        EXPECT_EQ(dialog.result(), QDialog::Rejected) << escape;
        EXPECT_TRUE(link.writes.empty()) << escape;
    }
}

}  // namespace
}  // namespace trq::app::window
