/*
 * Remembers which widget shows which translatable source, so that retranslate can look each one up
 * again after a change of language.
 */
#include "app/editor/TranslatedText.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <cstring>

namespace trq::app::editor {

void TranslatedTexts::set(QWidget* widget, const char* context, const char* source, int number) {
    // Only the pointers are kept, so both strings must outlive this object, as literals do.
    texts_.push_back(Text{widget, context, source, number});
    show(texts_.back());
}

void TranslatedTexts::retranslate() const {
    for (const Text& text : texts_) show(text);
}

QString translatedText(const char* context, const char* source, int number) {
    const QString text = QCoreApplication::translate(context, source);
    // The source decides, not the translation; arg on a text without a placeholder would log a
    // warning.
    return std::strstr(source, "%1") != nullptr ? text.arg(number) : text;
}

void TranslatedTexts::show(const Text& text) {
    const QString shown = translatedText(text.context, text.source, text.number);
    if (auto* label = qobject_cast<QLabel*>(text.widget)) {
        label->setText(shown);
    } else if (auto* box = qobject_cast<QGroupBox*>(text.widget)) {
        box->setTitle(shown);
    }
}

}  // namespace trq::app::editor
