/*
 * Checks the table of settings and the values a store takes from it. The catalogue turns a family
 * and up to two indices into an id, the id into a name, and the name back into the id. A fresh
 * SettingsStore holds the start values, and applyInitial() with Phase::AfterNew resets a used one
 * to a slightly different set. Ids run without gaps from 0 to settingCount() - 1, which lets a
 * test walk through the whole catalogue.
 */
#include <gtest/gtest.h>

#include "settings/SettingsCatalogue.h"
#include "settings/SettingsStore.h"

namespace trq::settings {
namespace {

using catalogue::find;
using catalogue::Phase;

// An unknown name records a failure but does not stop the test: it goes on with id 0, so later
// failures in the same test may concern the wrong setting.
SettingId idOf(const char* name) {
    const auto id = find(QString::fromLatin1(name));
    EXPECT_TRUE(id.has_value()) << name;
    return id.value_or(0);
}

TEST(SettingsCatalogue, HoldsEveryFamilyWithItsCount) {
    EXPECT_EQ(catalogue::settingCount(), 3612);
    int total = 0;
    for (const Family& family : catalogue::families()) total += family.memberCount();
    EXPECT_EQ(total, 3612);
    // Five inputs with 128 entries each give 640; two outputs with 128 each give 256.
    EXPECT_EQ(catalogue::family(FamilyId::CAIN).memberCount(), 640);
    EXPECT_EQ(catalogue::family(FamilyId::SSOUT).memberCount(), 256);
}

TEST(SettingsCatalogue, NamesAreComposedExactly) {
    const struct {
        FamilyId family;
        // An index that the family does not use is 0, and locate() must give that 0 back.
        int first, second;
        const char* name;
    } cases[] = {
        {FamilyId::PN, 1, 0, "PN1"},
        {FamilyId::PN, 128, 0, "PN128"},
        {FamilyId::CAIN, 3, 17, "CAIN3_17"},
        {FamilyId::SNIN, 5, 128, "SNIN5_128"},
        {FamilyId::SSOUT, 2, 128, "SSOUT2_128"},
        {FamilyId::DSOUT, 1, 1, "DSOUT1_1"},
        {FamilyId::SSMS, 128, 0, "SSMS_128"},
        {FamilyId::SMS_IN, 5, 2, "SMS_IN5_2"},
        {FamilyId::SMS_O, 2, 1, "SMS_O2_1"},
        {FamilyId::DTMF_O, 1, 2, "DTMF_O1_2"},
        {FamilyId::Time_IN, 5, 0, "Time_IN_5"},
        {FamilyId::Time_O, 2, 0, "Time_O_2"},
        {FamilyId::AutoDay, 0, 0, "CSpinEditAutoDay"},
        {FamilyId::AutoHour, 0, 0, "CSpinEditAutoHour"},
        {FamilyId::Password, 0, 0, "EditPassword"},
    };
    for (const auto& c : cases) {
        const SettingId id = catalogue::id(c.family, c.first, c.second);
        EXPECT_EQ(catalogue::name(id), QLatin1String(c.name));
        // The optional is compared whole, so a name that is not found fails here instead of being
        // dereferenced.
        EXPECT_EQ(find(QString::fromLatin1(c.name)), id) << c.name;
        const auto where = catalogue::locate(id);
        EXPECT_EQ(where.family->id, c.family);
        EXPECT_EQ(where.first, c.first);
        EXPECT_EQ(where.second, c.second);
    }
}

// A lookup that parsed the digits as numbers would take PN01 for PN1. Each spelling here has to
// miss, whether by a leading zero, an index just outside the range, the letter case or the
// underscore.
TEST(SettingsCatalogue, OnlyExactNamesAreFound) {
    for (const char* name : {"PN01", "PN0", "PN129", "CAIN03_17", "CAIN3_017", "CAIN6_1", "SSMS_0",
                             "pn1", "Time_IN_6", "SSMS1", "PN", ""}) {
        EXPECT_FALSE(find(QString::fromLatin1(name)).has_value()) << name;
    }
}

TEST(SettingsCatalogue, StartValues) {
    SettingsStore settings;
    EXPECT_EQ(settings.text(idOf("PN1")), QStringLiteral("+421"));
    EXPECT_EQ(settings.text(idOf("PN2")), QString());
    // The entry number decides, not the input or output: CNIN5_1 is ticked, while CAIN1_2 is clear
    // although its input is number 1.
    for (const char* ticked : {"CAIN1_1", "CNIN5_1", "SAIN3_1", "SNIN2_1", "SSOUT2_1", "RSOUT1_1",
                               "DSOUT2_1", "SSMS_1"}) {
        EXPECT_TRUE(settings.flag(idOf(ticked))) << ticked;
    }
    for (const char* clear : {"CAIN1_2", "CNIN5_128", "SSOUT2_2", "SSMS_2", "SSMS_128"}) {
        EXPECT_FALSE(settings.flag(idOf(clear))) << clear;
    }
    EXPECT_EQ(settings.number(idOf("CSpinEditAutoHour")), 10);
    EXPECT_EQ(settings.number(idOf("CSpinEditAutoDay")), 0);
    EXPECT_EQ(settings.number(idOf("Time_O_2")), 0);
    EXPECT_EQ(settings.text(idOf("EditPassword")),
              QStringLiteral(TRQ61_DEFAULT_PASSWORD_FOR_TESTS));
}

TEST(SettingsCatalogue, NewDiffersFromStartOnlyInEntryOne) {
    SettingsStore atStart;
    SettingsStore afterNew;
    // Both edits have to vanish: without them the test would pass even if applyInitial() left
    // texts and numbers alone.
    afterNew.setText(idOf("SMS_IN2_1"), QStringLiteral("text"));
    afterNew.setNumber(idOf("Time_IN_3"), 300);
    applyInitial(afterNew, Phase::AfterNew);

    for (SettingId id = 0; id < catalogue::settingCount(); ++id) {
        const auto where = catalogue::locate(id);
        const Family& family = *where.family;
        // Picks the index that counts entries. CAIN3_17 has it second, giving 17; SSMS_1 has it
        // first, giving 1. Families without entries give 0 and so never match entry 1.
        const int entry = family.entry == EntryIndex::First    ? where.first
                          : family.entry == EntryIndex::Second ? where.second
                                                               : 0;
        const QString& name = catalogue::name(id);
        switch (family.kind) {
            case Kind::Flag:
                EXPECT_FALSE(afterNew.flag(id)) << name.toStdString();
                EXPECT_EQ(atStart.flag(id), entry == 1) << name.toStdString();
                break;
            case Kind::Number:
                EXPECT_EQ(afterNew.number(id), atStart.number(id)) << name.toStdString();
                break;
            case Kind::Text:
            case Kind::MultiLine:
                // PN1 starts with a dialling prefix, which New clears; the other texts return to
                // their start values.
                if (family.id == FamilyId::PN && entry == 1) {
                    EXPECT_EQ(afterNew.text(id), QString());
                } else {
                    EXPECT_EQ(afterNew.text(id), atStart.text(id)) << name.toStdString();
                }
                break;
        }
    }
}

TEST(SettingsStore, RefusesTextTheDeviceCannotStore) {
    SettingsStore settings;
    const SettingId sms = idOf("SMS_IN1_1");
    settings.setText(sms, QStringLiteral("Zopnutý vstup"));
    // Windows-1250 has ú and ý but no ø. The whole new text is refused and the previous one stays,
    // rather than being cut or stored with a substitute character.
    settings.setText(sms, QStringLiteral("Zopnutý vstup ø"));
    EXPECT_EQ(settings.text(sms), QStringLiteral("Zopnutý vstup"));
}

}  // namespace
}  // namespace trq::settings
