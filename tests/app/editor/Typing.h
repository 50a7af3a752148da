#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QString>
#include <QWidget>

namespace trq::app::editor::testing {

// Types each character as a key press with that text, as the keyboard layout delivers it, so
// characters outside Latin-1 ("č", "中") can be typed too.
inline void typeText(QWidget* widget, const QString& text) {
    for (const QChar character : text) {
        const int key = character.unicode() < 128 ? character.toUpper().unicode() : 0;
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(character));
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(character));
        QApplication::sendEvent(widget, &release);
    }
}

}  // namespace trq::app::editor::testing
