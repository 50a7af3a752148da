#pragma once

class QWidget;

namespace trq::app::editor {

// A label's text or a group box's title that is a translatable `source` in `context`, with
// `number` for its %1 when it has one: shown now in the current language, and again by
// retranslateTexts.
void setTranslatedText(QWidget* widget, const char* context, const char* source, int number = 0);

// Every label and group box under `root` given its text by setTranslatedText, in the current
// language.
void retranslateTexts(QWidget* root);

}  // namespace trq::app::editor
