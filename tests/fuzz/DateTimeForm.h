#pragma once

#include <QString>

namespace trq::fuzz {

// "DD.MM.CCYY", `blanks` blanks, "HH:MM:SS", where each digit of a BCD byte is "0" to "?" (a
// half above 9 shows as ":" to "?") and the century is 19 or 20.
inline bool hasDateTimeForm(QStringView text, int blanks) {
    const QStringView date = u"99.99.CC99";
    const QStringView time = u"99:99:99";
    if (text.size() < date.size() + blanks + time.size()) return false;
    for (qsizetype at = 0; at < date.size() + blanks + time.size(); ++at) {
        const QChar expected = at < date.size()            ? date[at]
                               : at < date.size() + blanks ? QChar(u' ')
                                                           : time[at - date.size() - blanks];
        const QChar c = text[at];
        if (expected == u'9' ? c < u'0' || c > u'?' : expected != u'C' && c != expected) {
            return false;
        }
    }
    const QStringView century = text.sliced(6, 2);
    return century == u"19" || century == u"20";
}

inline constexpr qsizetype dateTimeLength(int blanks) { return 18 + blanks; }

}  // namespace trq::fuzz
