/*
 * Checks what ends up in a line edit, a spin field and a multi-line field when a user types,
 * pastes, deletes or steps, compared with what the program sets itself. User input is filtered
 * character by character and cut to the room left. Text set by the program is taken whole, and a
 * spin value set by it is brought into range. Each case builds its own field, fills it, places the
 * caret or selection, sends events straight to the widget and reads back text, value or caret.
 * That order matters, because the caret and selection decide what a key replaces.
 */
#include <gtest/gtest.h>

#include <QClipboard>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMimeData>
#include <QTest>
#include <QWheelEvent>

#include "Typing.h"
#include "app/editor/FieldTyping.h"
#include "app/editor/MultiLineField.h"
#include "app/editor/SpinField.h"
#include "app/editor/TextFieldInput.h"

namespace trq::app::editor {
namespace {

using namespace Qt::StringLiterals;
using testing::typeText;

// The longest text a user can type or paste into a line edit here; setText may go beyond it.
constexpr int kTextLength = 15;
constexpr int kSmsLength = 127;
constexpr int kTimerMaximum = 65535;

// The line edit and the filter object on it. `edit` must stay declared before `input`: members are
// built in that order, and the filter is handed the address of the line edit.
struct TextField {
    QLineEdit edit;
    TextFieldInput* input;
    explicit TextField(KeyFilter filter) : input(new TextFieldInput(&edit, filter, kTextLength)) {}
};

// Goes through the system clipboard and Ctrl+V, so the widget's own paste handling runs. Whatever
// the clipboard held before is lost.
void paste(const QString& text, QWidget* target) {
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
}

// What each filtered field makes of the same keys typed one after another.
TEST(FieldInput, TypedKeysGoThroughTheFieldsFilter) {
    // The filters keep different sets. The telephone filter keeps a plus in any position, so the
    // last one survives; DTMF keeps * and # but drops the letters A to D; the password filter
    // takes á, č and ž but not ñ.
    const struct {
        const char* field;
        KeyFilter filter;
        QString typed;
        QString shown;
    } cases[] = {
        {"telephone number", OnlyNumbers, "+421 905-12/3a+", "+421905123+"},
        {"DTMF code", OnlyDTMF, "12*#ABCDabcd+ 0", "12*#0"},
        {"password", AnyCharacter, u"aá č~\u4E2Dž!ñ"_s, u"aá č~ž!"_s},
    };
    for (const auto& c : cases) {
        TextField field(c.filter);
        typeText(&field.edit, c.typed);
        EXPECT_EQ(field.input->text(), c.shown) << c.field;
    }
}

TEST(FieldInput, RefusedKeyLeavesTextSelectionAndCaret) {
    TextField number(OnlyNumbers);
    number.input->setText(QStringLiteral("0905123"));
    // Selects three characters from index 2, the "051" of "0905123". The refused x must not delete
    // them as an ordinary key would; the 7 then replaces them, giving "09" + "7" + "23" with the
    // caret at 3.
    number.edit.setSelection(2, 3);
    typeText(&number.edit, QStringLiteral("x"));
    EXPECT_EQ(number.edit.text(), QStringLiteral("0905123"));
    EXPECT_EQ(number.edit.selectionStart(), 2);
    EXPECT_EQ(number.edit.selectedText(), QStringLiteral("051"));
    typeText(&number.edit, QStringLiteral("7"));
    EXPECT_EQ(number.edit.text(), QStringLiteral("09723"));
    EXPECT_EQ(number.edit.cursorPosition(), 3);
}

TEST(FieldInput, TextFieldRefusesThe16thCharacterAndCutsAPaste) {
    TextField number(OnlyNumbers);
    typeText(&number.edit, QStringLiteral("1234567890123456"));
    EXPECT_EQ(number.edit.text(), QStringLiteral("123456789012345"));

    TextField dtmf(OnlyDTMF);
    dtmf.input->setText(QStringLiteral("12345"));
    // Five characters are there, so ten fit. Refused ones are dropped before the cut and use no
    // room: "*#-67 890123456789" gives "*#67890123".
    paste(QStringLiteral("*#-67 890123456789"), &dtmf.edit);
    EXPECT_EQ(dtmf.edit.text(), QStringLiteral("12345*#67890123"));
    EXPECT_EQ(dtmf.edit.cursorPosition(), 15);

    TextField password(AnyCharacter);
    // The filtered text fills the length exactly: 5 + 1 + 5 + 1 + 3 = 15 characters.
    paste(u"heslo\u4E2D-čísla-123456"_s, &password.edit);
    EXPECT_EQ(password.edit.text(), u"heslo-čísla-123"_s);
}

TEST(FieldInput, TextFromTheProgramIsTakenWholeAndBackspaceStillWorks) {
    TextField number(OnlyNumbers);
    const QString fromDevice = QStringLiteral("1234567890123456");  // 16 digits can be read
    number.input->setText(fromDevice);
    EXPECT_EQ(number.input->text(), fromDevice);
    // At 16 digits the field is already past its 15, so one more is refused, but what is there is
    // not cut. Backspace has to work all the same, or an overlong number could not be shortened.
    typeText(&number.edit, QStringLiteral("7"));
    EXPECT_EQ(number.input->text(), fromDevice);
    QTest::keyClick(&number.edit, Qt::Key_Backspace);
    EXPECT_EQ(number.input->text(), QStringLiteral("123456789012345"));

    TextField fromFile(OnlyNumbers);
    // The dash is one the filter refuses from a user. Editing elsewhere in the text must leave it
    // alone, since only the inserted characters are judged: Delete takes the first 0 and the plus
    // goes in its place.
    fromFile.input->setText(QStringLiteral("0905-123"));
    fromFile.edit.setCursorPosition(0);
    QTest::keyClick(&fromFile.edit, Qt::Key_Delete);
    typeText(&fromFile.edit, QStringLiteral("+"));
    EXPECT_EQ(fromFile.input->text(), QStringLiteral("+905-123"));
}

TEST(FieldInput, BackspaceAndEditingKeysWorkInEveryFilteredField) {
    for (KeyFilter filter : {OnlyNumbers, OnlyDTMF, AnyCharacter}) {
        TextField field(filter);
        field.input->setText(QStringLiteral("1234"));
        // Backspace turns 1234 into 123, then Home and Delete take the 1. These keys insert
        // nothing, so the filter must let them pass.
        QTest::keyClick(&field.edit, Qt::Key_Backspace);
        QTest::keyClick(&field.edit, Qt::Key_Home);
        QTest::keyClick(&field.edit, Qt::Key_Delete);
        EXPECT_EQ(field.edit.text(), QStringLiteral("23"));
    }
    SpinField timer(0, kTimerMaximum, nullptr);
    timer.setValue(123);
    // Puts the caret behind the 3, so that Backspace removes that digit.
    QTest::keyClick(&timer, Qt::Key_End);
    QTest::keyClick(&timer, Qt::Key_Backspace);
    EXPECT_EQ(timer.value(), 12);
    MultiLineField sms(OnlyText, kSmsLength, nullptr);
    sms.setText(QStringLiteral("abc"));
    sms.moveCursor(QTextCursor::End);
    QTest::keyClick(&sms, Qt::Key_Backspace);
    EXPECT_EQ(sms.text(), QStringLiteral("ab"));
}

TEST(FieldInput, SpinFieldTakesDigitsOnly) {
    SpinField timer(0, kTimerMaximum, nullptr);
    timer.setValue(0);
    QTest::keyClick(&timer, Qt::Key_End);
    // Signs, decimal separators, letters and blanks are dropped, leaving 1, 5 and 2 behind the 0.
    // The leading zero stays in the text and disappears only in the number read from it.
    typeText(&timer, QStringLiteral("-+1.5,a 2"));
    EXPECT_EQ(timer.text(), QStringLiteral("0152"));
    paste(QStringLiteral("-3x4"), &timer);
    EXPECT_EQ(timer.text(), QStringLiteral("015234"));
    EXPECT_EQ(timer.value(), 15234);
}

TEST(SpinField, ValueBeyondTheLimitsIsReadAsTypedUntilTheFocusMovesOn) {
    SpinField timer(0, kTimerMaximum, nullptr);
    // With the old text selected, the typed digits replace it instead of being added to it.
    timer.selectAll();
    typeText(&timer, QStringLiteral("70000"));
    EXPECT_EQ(timer.value(), 70000);

    // A menu opening or the window losing the focus does not leave the field.
    for (Qt::FocusReason kept : {Qt::PopupFocusReason, Qt::ActiveWindowFocusReason}) {
        // Sent by hand because the reason carried by the event decides the outcome, and no second
        // window or menu is needed this way. sendEvent returns after delivery, so the value can be
        // read at once.
        QFocusEvent out(QEvent::FocusOut, kept);
        QApplication::sendEvent(&timer, &out);
        EXPECT_EQ(timer.value(), 70000) << kept;
    }
    // Tab really leaves the field, and only then is 70000 brought down to the maximum, in the text
    // as well as in the value.
    QFocusEvent leave(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(&timer, &leave);
    EXPECT_EQ(timer.text(), QStringLiteral("65535"));
    EXPECT_EQ(timer.value(), 65535);
}

TEST(SpinField, TextThatIsNotANumberReadsAsTheMinimumAndShowsIt) {
    // An empty text and a number too large for a 32-bit int (above 2147483647) are treated alike:
    // neither can be read, so both give the minimum and not the earlier 12 or the maximum.
    for (const QString& typed : {QString(), QStringLiteral("99999999999")}) {
        SpinField day(0, 31, nullptr);
        day.setValue(12);
        day.selectAll();
        QTest::keyClick(&day, Qt::Key_Backspace);
        typeText(&day, typed);
        EXPECT_EQ(day.value(), 0) << typed.toStdString();
        EXPECT_EQ(day.text(), QStringLiteral("0")) << typed.toStdString();
    }
}

TEST(SpinField, ArrowKeysAndButtonsStepByOneAndStopAtTheLimits) {
    // The starts at 0, 23 and 65535 show that a step at a limit stays there and does not wrap
    // round to the other end.
    const struct {
        int maximum;
        int start;
        Qt::Key key;
        int after;
    } cases[] = {
        {kTimerMaximum, 5, Qt::Key_Up, 6},
        {kTimerMaximum, 5, Qt::Key_Down, 4},
        {kTimerMaximum, 0, Qt::Key_Down, 0},
        {kTimerMaximum, kTimerMaximum, Qt::Key_Up, kTimerMaximum},
        {23, 23, Qt::Key_Up, 23},
        {23, 22, Qt::Key_Up, 23},
    };
    for (const auto& c : cases) {
        SpinField field(0, c.maximum, nullptr);
        field.setValue(c.start);
        QTest::keyClick(&field, c.key);
        EXPECT_EQ(field.value(), c.after) << c.start << " " << c.key;
    }

    SpinField hour(0, 23, nullptr);
    hour.resize(41, 22);
    hour.setValue(22);
    // Four pixels in from the right edge, near the top and near the bottom: (37, 4) and (37, 18)
    // in a field of 41 by 22.
    const QPoint upButton(hour.width() - 4, 4);
    const QPoint downButton(hour.width() - 4, hour.height() - 4);
    // One more click than needed to reach the limit: 22 becomes 23 and stays there.
    for (int click = 0; click < 3; ++click) QTest::mouseClick(&hour, Qt::LeftButton, {}, upButton);
    EXPECT_EQ(hour.value(), 23);
    QTest::mouseClick(&hour, Qt::LeftButton, {}, downButton);
    EXPECT_EQ(hour.value(), 22);

    // A typed value beyond the limits steps from the limit.
    SpinField timer(0, kTimerMaximum, nullptr);
    timer.selectAll();
    typeText(&timer, QStringLiteral("70000"));
    // The result is 65535 itself, neither 69999 nor 65534: coming back to the limit uses up the
    // step.
    QTest::keyClick(&timer, Qt::Key_Down);
    EXPECT_EQ(timer.value(), kTimerMaximum);
}

TEST(SpinField, SettingBringsTheValueIntoRange) {
    SpinField hour(0, 23, nullptr);
    hour.setValue(25);
    EXPECT_EQ(hour.text(), QStringLiteral("23"));
    hour.setValue(-1);
    EXPECT_EQ(hour.value(), 0);
}

TEST(SpinField, TheWheelDoesNotChangeTheValue) {
    SpinField timer(0, kTimerMaximum, nullptr);
    timer.setValue(7);
    // An angle of 120 is one notch of an ordinary wheel. The event has to stay unaccepted so that
    // Qt offers it to the parent widget, which can then scroll.
    QWheelEvent wheel({5, 5}, {5, 5}, {}, {0, 120}, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                      false);
    QApplication::sendEvent(&timer, &wheel);
    EXPECT_FALSE(wheel.isAccepted());
    EXPECT_EQ(timer.value(), 7);
}

TEST(MultiLineField, TakesPrintableAsciiOnlyAndEnterMakesNoLine) {
    MultiLineField sms(OnlyText, kSmsLength, nullptr);
    // The accented letters and the tab inside the typed text are dropped, while ~ and the braces
    // are kept. The key presses that follow add neither a character nor a second block.
    typeText(&sms, u"Vstup 1 ~!{}áčž\tok"_s);
    QTest::keyClick(&sms, Qt::Key_Return);
    QTest::keyClick(&sms, Qt::Key_Enter, Qt::ShiftModifier);
    QTest::keyClick(&sms, Qt::Key_Tab);
    EXPECT_EQ(sms.text(), QStringLiteral("Vstup 1 ~!{}ok"));
    EXPECT_EQ(sms.document()->blockCount(), 1);
}

TEST(MultiLineField, RefusesThe128thCharacterAndCutsAPaste) {
    MultiLineField sms(OnlyText, kSmsLength, nullptr);
    typeText(&sms, QString(128, u'x'));
    EXPECT_EQ(sms.text().size(), kSmsLength);

    MultiLineField pasted(OnlyText, kSmsLength, nullptr);
    pasted.setText(QString(100, u'a'));
    pasted.moveCursor(QTextCursor::End);
    // 100 characters leave room for 27. The č and the line break are dropped, 41 times b remains,
    // and the first 27 of them go in.
    QGuiApplication::clipboard()->setText(u"čb\r\n"_s + QString(40, u'b'));
    pasted.paste();
    EXPECT_EQ(pasted.text(), QString(100, u'a') + QString(27, u'b'));

    // With a selection the selected characters make room.
    pasted.selectAll();
    typeText(&pasted, QStringLiteral("new"));
    EXPECT_EQ(pasted.text(), QStringLiteral("new"));
}

TEST(MultiLineField, ValueHasCrLfLineBreaksAndProgramTextComesBackExactly) {
    MultiLineField sms(OnlyText, kSmsLength, nullptr);
    EXPECT_EQ(sms.lineWrapMode(), QPlainTextEdit::WidgetWidth);
    EXPECT_EQ(sms.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(sms.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);

    // Qt's plain text of a document gives every break as a line feed and a no-break space as a
    // blank, so it could not return these values unchanged. The field has to give back exactly
    // what was set as long as nobody edits it.
    for (const QString& value :
         {QStringLiteral("line 1\r\nline 2"), u"lone\nfeed\u00A0nbsp"_s, QString()}) {
        sms.setText(value);
        EXPECT_EQ(sms.text(), value);
    }
    // Once the user has edited the text, it is no longer the string that was set, and the break
    // between the two blocks must still be read as CR LF.
    sms.setText(QStringLiteral("first\r\nsecond"));
    EXPECT_EQ(sms.document()->blockCount(), 2);
    sms.moveCursor(QTextCursor::End);
    typeText(&sms, QStringLiteral("!"));
    EXPECT_EQ(sms.text(), QStringLiteral("first\r\nsecond!"));
}

TEST(MultiLineField, InputMethodTextIsFilteredToo) {
    MultiLineField sms(OnlyText, kSmsLength, nullptr);
    // Committed text arrives in one event without key presses, so a filter on keys alone would let
    // the č through.
    QInputMethodEvent commit;
    commit.setCommitString(u"ač b"_s);
    QApplication::sendEvent(&sms, &commit);
    EXPECT_EQ(sms.text(), QStringLiteral("a b"));
}

}  // namespace
}  // namespace trq::app::editor
