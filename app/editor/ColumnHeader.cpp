/*
 * Paints a panel's captions straight from a list. addCaption() stores source, number and
 * rectangle, and paintEvent() translates each entry anew through shown(), so a repaint is enough
 * to switch the painted texts to another language.
 */
#include "app/editor/ColumnHeader.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>

#include "app/editor/TranslatedText.h"

namespace trq::app::editor {

ColumnHeader::ColumnHeader(QWidget* parent) : QFrame(parent) {}

void ColumnHeader::addCaption(const Caption& caption) {
    captions_.push_back(caption);
    // A size of 1 right after push_back() means this caption is the title; later ones leave the
    // name alone.
    if (captions_.size() == 1) setAccessibleName(shown(caption));
    update(caption.place);
}

QStringList ColumnHeader::captions() const {
    QStringList texts;
    for (const Caption& caption : captions_) texts << shown(caption);
    return texts;
}

QString ColumnHeader::shown(const Caption& caption) {
    return translatedText("Editor", caption.source, caption.number);
}

void ColumnHeader::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    QPainter painter(this);
    for (const Caption& caption : captions_) {
        if (!caption.place.intersects(event->rect())) continue;
        QFont bold = font();
        bold.setPixelSize(caption.pixels);
        bold.setBold(true);
        painter.setFont(bold);
        // As a label clips what it draws to itself.
        painter.setClipRect(caption.place);
        style()->drawItemText(&painter, caption.place, Qt::AlignCenter | Qt::TextForceLeftToRight,
                              palette(), isEnabled(), shown(caption), QPalette::WindowText);
    }
}

void ColumnHeader::changeEvent(QEvent* event) {
    // Unlike the painted texts, the accessible name is a stored string and has to be set again;
    // front() needs a list that is not empty.
    if (event->type() == QEvent::LanguageChange && !captions_.empty()) {
        setAccessibleName(shown(captions_.front()));
        update();
    }
    QFrame::changeEvent(event);
}

}  // namespace trq::app::editor
