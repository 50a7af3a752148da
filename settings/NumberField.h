#pragma once

#include <QString>

namespace trq::settings {

// The value rules of a spin field, shared by the window's spin boxes and SettingsStore.
class NumberField {
  public:
    NumberField() = default;
    NumberField(int minimum, int maximum, int value);

    int minimum() const { return minimum_; }
    int maximum() const { return maximum_; }

    const QString& text() const { return text_; }
    // Text as typed: nothing is clamped until the field loses the focus.
    void setText(const QString& typed) { text_ = typed; }

    // The typed value, not clamped; a text that is not a 32-bit integer gives the minimum,
    // which then becomes the text.
    int value();
    // Brings the value into the range.
    void setValue(qint64 value);
    // The focus leaves the field: a typed value beyond the limits is brought into range.
    void leave();

    // False when the text is not a signed 32-bit decimal integer.
    static bool parse(const QString& text, int* value);

  private:
    int minimum_ = 0;
    int maximum_ = 0;
    QString text_ = QStringLiteral("0");
};

}  // namespace trq::settings
