#include "app/editor/PasswordAccessibility.h"

#include <QAccessible>
#include <QLineEdit>
#include <QStyle>

namespace trq::app::editor {

namespace {

QAccessible::UpdateHandler nextHandler = nullptr;

void pass(QAccessibleEvent* event) {
    if (nextHandler != nullptr) {
        nextHandler(event);
        return;
    }
    // Qt's own handling, which an installed handler replaces: with none for a moment.
    const QAccessible::UpdateHandler self = QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(self);
}

const QLineEdit* passwordField(const QAccessibleEvent* event) {
    const auto* field = qobject_cast<const QLineEdit*>(event->object());
    return field != nullptr && field->echoMode() != QLineEdit::Normal ? field : nullptr;
}

QString masked(const QLineEdit& field, const QString& text) {
    const QChar mask(
        field.style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr, &field));
    return QString(text.size(), mask);
}

void maskPasswords(QAccessibleEvent* event) {
    const QLineEdit* field = passwordField(event);
    const QAccessible::Event type = event->type();
    if (field == nullptr ||
        (type != QAccessible::TextInserted && type != QAccessible::TextRemoved &&
         type != QAccessible::TextUpdated)) {
        pass(event);
        return;
    }
    if (field->echoMode() == QLineEdit::NoEcho) return;
    QObject* object = event->object();
    if (type == QAccessible::TextInserted) {
        const auto* inserted = static_cast<const QAccessibleTextInsertEvent*>(event);
        QAccessibleTextInsertEvent safe(object, inserted->changePosition(),
                                        masked(*field, inserted->textInserted()));
        pass(&safe);
    } else if (type == QAccessible::TextRemoved) {
        const auto* removed = static_cast<const QAccessibleTextRemoveEvent*>(event);
        QAccessibleTextRemoveEvent safe(object, removed->changePosition(),
                                        masked(*field, removed->textRemoved()));
        pass(&safe);
    } else {
        const auto* updated = static_cast<const QAccessibleTextUpdateEvent*>(event);
        QAccessibleTextUpdateEvent safe(object, updated->changePosition(),
                                        masked(*field, updated->textRemoved()),
                                        masked(*field, updated->textInserted()));
        pass(&safe);
    }
}

}  // namespace

void makePasswordField(QLineEdit& field) {
    static const bool installed = [] {
        nextHandler = QAccessible::installUpdateHandler(maskPasswords);
        return true;
    }();
    Q_UNUSED(installed);
    field.setEchoMode(QLineEdit::Password);
}

}  // namespace trq::app::editor
