/*
 * Checks the Slovak hint shown for a setting, which is composed from the setting's name: each name
 * is looked up in the catalogue and the id found there is turned into the hint, compared letter
 * for letter.
 */
#include <gtest/gtest.h>

#include "app/editor/Hints.h"
#include "settings/SettingsCatalogue.h"

namespace trq::app::editor {
namespace {

TEST(Hints, AreComposedWithTheNumberAndNoBlankOfItsOwn) {
    // In CAIN3_17 the hint takes the 3 before the underscore and leaves out the 17 behind it, so
    // PN1 and PN128 share one text. In SMS_IN4_2 the last number picks the event instead: 1 is
    // closing, 2 is opening. For SMS_O and DTMF_O, 1 is switching on and 2 switching off.
    const struct {
        const char* name;
        const char16_t* hint;
    } cases[] = {
        {"PN1", u"Tel. čísla pre hlásenie udalostí a ovládanie výstupov"},
        {"PN128", u"Tel. čísla pre hlásenie udalostí a ovládanie výstupov"},
        {"CAIN3_17", u"Volať pri zopnutí 3.vstupu na zem."},
        {"CNIN2_40", u"Volať pri rozopnutí 2.vstupu na zem."},
        {"SAIN5_1", u"Zasielať SMS pri zopnutí 5.vstupu na zem."},
        {"SNIN1_128", u"Zasielať SMS pri rozopnutí 1.vstupu na zem."},
        {"SSOUT2_5", u"Ovládať výstup 2 zaslaním SMS."},
        {"RSOUT1_128", u"Ovládať výstup 1 prezvonením."},
        {"DSOUT2_1", u"Ovládať výstup 2 zadaním DTMF kódu."},
        {"SSMS_9", u"Zasielať stavové SMS, programovať tel. čísla."},
        {"SMS_IN4_1", u"Text SMS odoslaný pri zopnutí vstupu 4. na zem"},
        {"SMS_IN4_2", u"Text SMS odoslaný pri rozopnutí vstupu 4. na zem"},
        {"SMS_O1_1", u"Text SMS pre zapnutie 1.výstupu"},
        {"SMS_O2_2", u"Text SMS pre vypnutie 2.výstupu"},
        {"DTMF_O2_1", u"DTMF kód pre zapnutie 2.výstupu"},
        {"DTMF_O1_2", u"DTMF kód pre vypnutie 1.výstupu"},
        {"Time_IN_3", u"Min. doba zopnutia/rozopnutia vstupu 3."},
        {"Time_O_1", u"Doba zopnutia výstupu 1. Hodnota 0 = trvalé zopnutie"},
        {"CSpinEditAutoDay", u"Deň v mesiaci, kedy bude automaticky odoslaná stavová SMS"},
        {"CSpinEditAutoHour", u"Čas, kedy bude automaticky odoslaná stavová SMS"},
        {"EditPassword", u""},
    };
    for (const auto& c : cases) {
        const auto id = settings::catalogue::find(QString::fromLatin1(c.name));
        // Ends the test at a name the catalogue does not know, before the empty result is
        // dereferenced below.
        ASSERT_TRUE(id) << c.name;
        EXPECT_EQ(hintOf(*id), QString::fromUtf16(c.hint)) << c.name;
    }
}

}  // namespace
}  // namespace trq::app::editor
