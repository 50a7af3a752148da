#pragma once

#include <QString>

#include "settings/Settings.h"
#include "settings/SettingsCatalogue.h"

namespace trq::bench {

// The text of a member of a text family, as long as the editor lets it be typed.
inline QString fullText(const settings::Family& family, int first, int second) {
    const int member = first * 10 + second;
    switch (family.id) {
        case settings::FamilyId::PN:
            return QStringLiteral("+4219%1").arg(first, 10, 10, QChar(u'0'));
        case settings::FamilyId::DTMF_O:
            return QStringLiteral("*#0123456789*#0").right(family.maxLength - member % 3) +
                   QStringLiteral("123").left(member % 3);
        case settings::FamilyId::Password:
            return QStringLiteral("Žltý kôň 7395ab");
        default: {
            QString text;
            while (text.size() < family.maxLength) {
                text += QStringLiteral(
                            "Vstup %1: zopnutý snímač – únik vody v kotolni, "
                            "skontrolujte čerpadlo a ventil; volajte servis ihneď. ")
                            .arg(member);
            }
            text.truncate(family.maxLength);
            // A blank at the end would be lost on reading the file back.
            if (text.back() == u' ') text.back() = u'.';
            return text;
        }
    }
}

// Every setting away from its value after New: every box ticked, every text as long as it can
// be typed, every number near its maximum.
inline void fillFullConfiguration(settings::Settings& settings) {
    for (settings::SettingId id = 0; id < settings::catalogue::settingCount(); ++id) {
        const auto [family, first, second] = settings::catalogue::locate(id);
        switch (family->kind) {
            case settings::Kind::Text:
            case settings::Kind::MultiLine:
                settings.setText(id, fullText(*family, first, second));
                break;
            case settings::Kind::Flag:
                settings.setFlag(id, true);
                break;
            case settings::Kind::Number:
                settings.setNumber(id, family->maximum - first);
                break;
        }
    }
}

}  // namespace trq::bench
