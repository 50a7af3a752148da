/*
 * Looks up the tooltip of a setting in a constant table by family and second index, then puts the
 * input or output number into it. The table holds source texts, and translation happens at each
 * call, so a language switch takes effect with the next request and nothing here has to be
 * rebuilt.
 */
#include "app/editor/Hints.h"

#include <QCoreApplication>
#include <array>

#include "settings/SettingsCatalogue.h"

namespace trq::app::editor {

using settings::FamilyId;

namespace {

// A hint with %1 takes the input or output number there.
struct Hint {
    FamilyId family;
    int event;  // the second index it is for; 0: every member of the family
    // Untranslated: the table is a compile-time constant, and the macro around each text only
    // marks it for the translation tools.
    const char* text;
};

// clang-format off
constexpr std::array kHints{
    Hint{FamilyId::PN,       0, QT_TRANSLATE_NOOP("Hints", "Tel. čísla pre hlásenie udalostí a ovládanie výstupov")},
    Hint{FamilyId::CAIN,     0, QT_TRANSLATE_NOOP("Hints", "Volať pri zopnutí %1.vstupu na zem.")},
    Hint{FamilyId::CNIN,     0, QT_TRANSLATE_NOOP("Hints", "Volať pri rozopnutí %1.vstupu na zem.")},
    Hint{FamilyId::SAIN,     0, QT_TRANSLATE_NOOP("Hints", "Zasielať SMS pri zopnutí %1.vstupu na zem.")},
    Hint{FamilyId::SNIN,     0, QT_TRANSLATE_NOOP("Hints", "Zasielať SMS pri rozopnutí %1.vstupu na zem.")},
    Hint{FamilyId::SSOUT,    0, QT_TRANSLATE_NOOP("Hints", "Ovládať výstup %1 zaslaním SMS.")},
    Hint{FamilyId::RSOUT,    0, QT_TRANSLATE_NOOP("Hints", "Ovládať výstup %1 prezvonením.")},
    Hint{FamilyId::DSOUT,    0, QT_TRANSLATE_NOOP("Hints", "Ovládať výstup %1 zadaním DTMF kódu.")},
    Hint{FamilyId::SSMS,     0, QT_TRANSLATE_NOOP("Hints", "Zasielať stavové SMS, programovať tel. čísla.")},
    Hint{FamilyId::SMS_IN,   1, QT_TRANSLATE_NOOP("Hints", "Text SMS odoslaný pri zopnutí vstupu %1. na zem")},
    Hint{FamilyId::SMS_IN,   2, QT_TRANSLATE_NOOP("Hints", "Text SMS odoslaný pri rozopnutí vstupu %1. na zem")},
    Hint{FamilyId::SMS_O,    1, QT_TRANSLATE_NOOP("Hints", "Text SMS pre zapnutie %1.výstupu")},
    Hint{FamilyId::SMS_O,    2, QT_TRANSLATE_NOOP("Hints", "Text SMS pre vypnutie %1.výstupu")},
    Hint{FamilyId::DTMF_O,   1, QT_TRANSLATE_NOOP("Hints", "DTMF kód pre zapnutie %1.výstupu")},
    Hint{FamilyId::DTMF_O,   2, QT_TRANSLATE_NOOP("Hints", "DTMF kód pre vypnutie %1.výstupu")},
    Hint{FamilyId::Time_IN,  0, QT_TRANSLATE_NOOP("Hints", "Min. doba zopnutia/rozopnutia vstupu %1.")},
    Hint{FamilyId::Time_O,   0, QT_TRANSLATE_NOOP("Hints", "Doba zopnutia výstupu %1. Hodnota 0 = trvalé zopnutie")},
    Hint{FamilyId::AutoDay,  0, QT_TRANSLATE_NOOP("Hints", "Deň v mesiaci, kedy bude automaticky odoslaná stavová SMS")},
    Hint{FamilyId::AutoHour, 0, QT_TRANSLATE_NOOP("Hints", "Čas, kedy bude automaticky odoslaná stavová SMS")},
};
// clang-format on

}  // namespace

// The first match wins. For a SMS_IN setting with second index 2, the entry for event 1 is skipped
// and the next one taken. An entry for event 0 placed before more specific ones of its family
// would hide them.
QString hintOf(settings::SettingId id) {
    const settings::catalogue::Location where = settings::catalogue::locate(id);
    for (const Hint& hint : kHints) {
        if (hint.family != where.family->id) continue;
        if (hint.event != 0 && hint.event != where.second) continue;
        const QString text = QCoreApplication::translate("Hints", hint.text);
        // QString::arg warns when a text has no place marker, hence the check. It looks at the
        // source text, so a translation has to keep the %1.
        return QByteArrayView(hint.text).contains("%1") ? text.arg(where.first) : text;
    }
    return {};
}

QString numberName(int row) {
    // Rows count from 0, the numbers shown from 1.
    return QCoreApplication::translate("Hints", "Číslo %1").arg(row + 1);
}

}  // namespace trq::app::editor
