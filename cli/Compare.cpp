/*
 * Walks the settings catalogue over two sets of settings, collects the settings whose values
 * differ, and turns those values into text or JSON. The secret mark is set once, when the
 * difference is found. valuesText, firstJson and secondJson look at it before they touch a value;
 * valueText and valueJson get a bare value and cannot tell a password from another text, so a
 * Difference is to be shown through the former three.
 */
#include "cli/Compare.h"

#include <type_traits>

#include "cli/Console.h"
#include "translations/English.h"

namespace trq::cli {

std::vector<Difference> differences(settings::Settings& first, settings::Settings& second) {
    std::vector<Difference> found;
    for (settings::SettingId id = 0; id < settings::catalogue::settingCount(); ++id) {
        settings::Value a = settings::valueOf(first, id);
        settings::Value b = settings::valueOf(second, id);
        if (a == b) continue;
        const bool secret =
            settings::catalogue::locate(id).family->id == settings::FamilyId::Password;
        found.push_back({settings::catalogue::name(id), std::move(a), std::move(b), secret});
    }
    return found;
}

QString valueText(const settings::Value& value) {
    return std::visit(
        [](const auto& v) -> QString {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, QString>) {
                QString text = v;
                // The backslash has to be doubled first: done last, it would also double those
                // that the other replacements add, and a quote would end up as \\" instead of \".
                text.replace(u'\\', QStringLiteral("\\\\"))
                    .replace(u'"', QStringLiteral("\\\""))
                    .replace(u'\r', QStringLiteral("\\r"))
                    .replace(u'\n', QStringLiteral("\\n"));
                // People read these lines through pipes too (head, grep), where nothing
                // else would keep a device's control bytes from steering their terminal.
                return u'"' + escapedText(text) + u'"';
            } else if constexpr (std::is_same_v<T, bool>) {
                return v ? QStringLiteral("1") : QStringLiteral("0");
            } else {
                return QString::number(v);
            }
        },
        value);
}

QJsonValue valueJson(const settings::Value& value) {
    return std::visit([](const auto& v) { return QJsonValue(v); }, value);
}

QString valuesText(const Difference& difference, const QString& between) {
    if (difference.secret) {
        return translations::trEnglish("trq61ctl", "(the access password is not shown)");
    }
    return valueText(difference.first) + between + valueText(difference.second);
}

// A default QJsonValue is null, so the key stays in the object and still shows that the password
// differs.
QJsonValue firstJson(const Difference& difference) {
    return difference.secret ? QJsonValue() : valueJson(difference.first);
}

QJsonValue secondJson(const Difference& difference) {
    return difference.secret ? QJsonValue() : valueJson(difference.second);
}

}  // namespace trq::cli
