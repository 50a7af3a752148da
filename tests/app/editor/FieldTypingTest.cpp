/*
 * Checks the filter rules without any widget: which characters of a string are admitted within a
 * given room, and whether an edit, described by the text before and after it and the caret, is
 * refused or which text and caret it results in.
 */
#include <gtest/gtest.h>

#include "app/editor/FieldTyping.h"

namespace trq::app::editor {

namespace {

TEST(KeyFilters, AdmittedTextKeepsTheOrderAndStopsAtTheRoom) {
    // A refused character takes no room: with room for 3, "12a34" yields "123". Zero or negative
    // room, as in a field already past its length, yields an empty text.
    EXPECT_EQ(admitted(OnlyNumbers, u"+421 (0)905-123", 15), QStringLiteral("+4210905123"));
    EXPECT_EQ(admitted(OnlyNumbers, u"12a34", 3), QStringLiteral("123"));
    EXPECT_EQ(admitted(OnlyNumbers, u"123", 0), QString());
    EXPECT_EQ(admitted(OnlyNumbers, u"123", -4), QString());
}

TEST(KeyFilters, AnEditIsJudgedByWhatItInserted) {
    // `cursor` is the caret after the raw edit, `textCursor` the one after filtering. When "19"
    // becomes "1-2-39" with the caret at 5, the inserted part is "-2-3"; its two dashes go, so the
    // caret moves back to 3.
    const struct {
        const char* what;
        QString before;
        QString after;
        int cursor;
        int maxLength;
        bool refused;
        QString text;
        int textCursor;
    } cases[] = {
        {"digit typed at the end", "12", "123", 3, 15, false, "123", 3},
        {"letter typed in the middle", "12", "1a2", 2, 15, true, "", 0},
        {"paste with refused characters", "0", "0+42-1 9", 8, 15, false, "0+4219", 6},
        {"paste in the middle", "19", "1-2-39", 5, 15, false, "1239", 3},
        {"paste cut to the room", "1234567890", "1234567890abc123456789", 22, 15, false,
         "123456789012345", 15},
        {"16th character refused", "123456789012345", "1234567890123456", 16, 15, true, "", 0},
        {"selection replaced", "12345", "1995", 3, 15, false, "1995", 3},
        {"deleting a character the filter would refuse", "12-34", "1234", 2, 15, false, "1234", 2},
        {"typing beside a character from a file", "12-", "12-3", 4, 15, false, "12-3", 4},
        {"field already beyond its length", "1234567890123456", "12345678901234567", 17, 15, true,
         "", 0},
        {"shortened field beyond its length", "1234567890123456", "123456789012345", 15, 15, false,
         "123456789012345", 15},
        {"nothing changed", "+421", "+421", 2, 15, false, "+421", 2},
    };
    for (const auto& c : cases) {
        const auto edit = admitEdit(OnlyNumbers, c.maxLength, c.before, c.after, c.cursor);
        ASSERT_EQ(!edit.has_value(), c.refused) << c.what;
        // A refused edit carries no text or caret to compare.
        if (!edit) continue;
        EXPECT_EQ(edit->text, c.text) << c.what;
        EXPECT_EQ(edit->cursor, c.textCursor) << c.what;
    }
}

}  // namespace
}  // namespace trq::app::editor
