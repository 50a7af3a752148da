/*
 * Puts a rule into the chain of accessibility updates that replaces text with mask characters for
 * line edits whose echo mode is not Normal. The rule judges each event by its object, not by which
 * field asked for it, so it reaches beyond the field given. Other events go down the chain
 * untouched.
 */
#include "app/editor/PasswordAccessibility.h"

#include <QAccessible>
#include <QLineEdit>
#include <QStyle>

#include "app/editor/AccessibleUpdates.h"

namespace trq::app::editor {

namespace {

const QLineEdit* passwordField(const QAccessibleEvent* event) {
    const auto* field = qobject_cast<const QLineEdit*>(event->object());
    return field != nullptr && field->echoMode() != QLineEdit::Normal ? field : nullptr;
}

// One mask character per QChar keeps the length, so the change positions passed along still fit
// the masked text.
QString masked(const QLineEdit& field, const QString& text) {
    const QChar mask(
        field.style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr, &field));
    return QString(text.size(), mask);
}

void maskPasswords(QAccessibleEvent* event, const UpdateChain& rest) {
    const QLineEdit* field = passwordField(event);
    const QAccessible::Event type = event->type();
    if (field == nullptr ||
        (type != QAccessible::TextInserted && type != QAccessible::TextRemoved &&
         type != QAccessible::TextUpdated)) {
        rest.pass(event);
        return;
    }
    // Without an echo even the length is hidden, so the event stops here instead of going on.
    if (field->echoMode() == QLineEdit::NoEcho) return;
    QObject* object = event->object();
    // Each kind carries its text in its own event class, so a masked copy of that same class is
    // built. The copy lives on the stack and is good only during the pass.
    if (type == QAccessible::TextInserted) {
        const auto* inserted = static_cast<const QAccessibleTextInsertEvent*>(event);
        QAccessibleTextInsertEvent safe(object, inserted->changePosition(),
                                        masked(*field, inserted->textInserted()));
        rest.pass(&safe);
    } else if (type == QAccessible::TextRemoved) {
        const auto* removed = static_cast<const QAccessibleTextRemoveEvent*>(event);
        QAccessibleTextRemoveEvent safe(object, removed->changePosition(),
                                        masked(*field, removed->textRemoved()));
        rest.pass(&safe);
    } else {
        const auto* updated = static_cast<const QAccessibleTextUpdateEvent*>(event);
        QAccessibleTextUpdateEvent safe(object, updated->changePosition(),
                                        masked(*field, updated->textRemoved()),
                                        masked(*field, updated->textInserted()));
        rest.pass(&safe);
    }
}

}  // namespace

void makePasswordField(QLineEdit& field) {
    addUpdateRule(maskPasswords);
    field.setEchoMode(QLineEdit::Password);
}

}  // namespace trq::app::editor
