#include "app/editor/Hints.h"

#include <array>

#include "settings/SettingsCatalogue.h"

namespace trq::app::editor {

using settings::FamilyId;

namespace {

// The number, when a hint has one, stands between the two pieces with no blank of its own.
struct Hint {
    FamilyId family;
    int event;  // the second index it is for; 0: every member of the family
    bool numbered;
    const char16_t* before;
    const char16_t* after;
};

// clang-format off
constexpr std::array kHints{
    Hint{FamilyId::PN,       0, false, u"Tel. čísla pre hlásenie udalostí a ovládanie výstupov", u""},
    Hint{FamilyId::CAIN,     0, true,  u"Volať pri zopnutí ", u".vstupu na zem."},
    Hint{FamilyId::CNIN,     0, true,  u"Volať pri rozopnutí ", u".vstupu na zem."},
    Hint{FamilyId::SAIN,     0, true,  u"Zasielať SMS pri zopnutí ", u".vstupu na zem."},
    Hint{FamilyId::SNIN,     0, true,  u"Zasielať SMS pri rozopnutí ", u".vstupu na zem."},
    Hint{FamilyId::SSOUT,    0, true,  u"Ovládať výstup ", u" zaslaním SMS."},
    Hint{FamilyId::RSOUT,    0, true,  u"Ovládať výstup ", u" prezvonením."},
    Hint{FamilyId::DSOUT,    0, true,  u"Ovládať výstup ", u" zadaním DTMF kódu."},
    Hint{FamilyId::SSMS,     0, false, u"Zasielať stavové SMS, programovať tel. čísla.", u""},
    Hint{FamilyId::SMS_IN,   1, true,  u"Text SMS odoslaný pri zopnutí vstupu ", u". na zem"},
    Hint{FamilyId::SMS_IN,   2, true,  u"Text SMS odoslaný pri rozopnutí vstupu ", u". na zem"},
    Hint{FamilyId::SMS_O,    1, true,  u"Text SMS pre zapnutie ", u".výstupu"},
    Hint{FamilyId::SMS_O,    2, true,  u"Text SMS pre vypnutie ", u".výstupu"},
    Hint{FamilyId::DTMF_O,   1, true,  u"DTMF kód pre zapnutie ", u".výstupu"},
    Hint{FamilyId::DTMF_O,   2, true,  u"DTMF kód pre vypnutie ", u".výstupu"},
    Hint{FamilyId::Time_IN,  0, true,  u"Min. doba zopnutia/rozopnutia vstupu ", u"."},
    Hint{FamilyId::Time_O,   0, true,  u"Doba zopnutia výstupu ", u". Hodnota 0 = trvalé zopnutie"},
    Hint{FamilyId::AutoDay,  0, false, u"Deň v mesiaci, kedy bude automaticky odoslaná stavová SMS", u""},
    Hint{FamilyId::AutoHour, 0, false, u"Čas, kedy bude automaticky odoslaná stavová SMS", u""},
};
// clang-format on

}  // namespace

QString hintOf(settings::SettingId id) {
    const settings::catalogue::Location where = settings::catalogue::locate(id);
    for (const Hint& hint : kHints) {
        if (hint.family != where.family->id) continue;
        if (hint.event != 0 && hint.event != where.second) continue;
        QString text = QString::fromUtf16(hint.before);
        if (hint.numbered) text += QString::number(where.first);
        return text + QString::fromUtf16(hint.after);
    }
    return {};
}

}  // namespace trq::app::editor
