/*
 * Adds keyboard mnemonics to a list of texts in list order, sharing one set of taken characters,
 * so an earlier text gets first choice.
 */
#include "app/window/Mnemonics.h"

#include <QSet>
#include <optional>

namespace trq::app::window {

namespace {

// Compares in lower case and returns a word's free first letter at once, else the first free one
// inside a word: after "Open" took "o", "Options" becomes "O&ptions".
std::optional<qsizetype> mnemonicPlace(const QString& text, const QSet<QChar>& taken) {
    std::optional<qsizetype> inWord;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!text[i].isLetterOrNumber() || taken.contains(text[i].toLower())) continue;
        if (i == 0 || !text[i - 1].isLetterOrNumber()) return i;
        if (!inWord) inWord = i;
    }
    return inWord;
}

}  // namespace

QStringList withMnemonics(const QStringList& texts) {
    QSet<QChar> taken;
    QStringList result;
    for (const QString& text : texts) {
        const std::optional<qsizetype> place = mnemonicPlace(text, taken);
        QString marked;
        for (qsizetype i = 0; i < text.size(); ++i) {
            // `place` indexes the unmarked text, so it is compared with `i`.
            if (place == i) marked.append(QLatin1Char('&'));
            marked.append(text[i]);
            if (text[i] == QLatin1Char('&')) marked.append(QLatin1Char('&'));
        }
        if (place) taken.insert(text[*place].toLower());
        result.append(marked);
    }
    return result;
}

}  // namespace trq::app::window
