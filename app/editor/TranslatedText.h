#pragma once

#include <QString>
#include <vector>

class QWidget;

namespace trq::app::editor {

// `source` in `context` in the current language, with `number` for its %1 when it has one.
QString translatedText(const char* context, const char* source, int number);

// The labels' texts and group boxes' titles of one part of the window that are translatable
// sources: each shown now in the current language, and again by retranslate. The widgets
// belong to that part and live as long as it does.
class TranslatedTexts {
  public:
    // `source` in `context`, with `number` for its %1 when it has one.
    void set(QWidget* widget, const char* context, const char* source, int number = 0);
    void retranslate() const;

  private:
    struct Text {
        QWidget* widget;
        const char* context;
        const char* source;
        int number;
    };
    static void show(const Text& text);

    // Kept here, not on the widgets: a property is found by its name among all of a
    // widget's own, and a start gives some fifty captions their text.
    std::vector<Text> texts_;
};

}  // namespace trq::app::editor
