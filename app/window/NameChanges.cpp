/*
 * Walks Qt's accessibility tree once to record names by object id and again to compare them, so
 * the snapshot has to be taken before the names change. Both passes share one depth-first walk
 * that starts at the top-level widgets.
 */
#include "app/window/NameChanges.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>
#include <functional>

namespace trq::app::window {

namespace {

void visit(QAccessibleInterface* object, const std::function<void(QAccessibleInterface*)>& each) {
    if (object == nullptr || !object->isValid()) return;
    each(object);
    // The table itself has been visited by now, so its own name is still compared; only its
    // descendants are skipped.
    if (object->tableInterface() != nullptr) return;
    for (int index = 0; index < object->childCount(); ++index) visit(object->child(index), each);
}

void visitWindows(const std::function<void(QAccessibleInterface*)>& each) {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        visit(QAccessible::queryAccessibleInterface(window), each);
    }
}

}  // namespace

void setLabelText(QLabel& label, const QString& text) {
    if (label.text() == text) return;
    label.setText(text);
    QAccessibleEvent event(&label, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

NameChanges NameChanges::now() {
    NameChanges names;
    visitWindows([&names](QAccessibleInterface* object) {
        names.names_.insert(QAccessible::uniqueId(object), object->text(QAccessible::Name));
    });
    return names;
}

void NameChanges::announceChanges() const {
    visitWindows([this](QAccessibleInterface* object) {
        const auto before = names_.constFind(QAccessible::uniqueId(object));
        // An object that appeared after the snapshot has no entry and is passed over, as there is
        // no earlier name to compare.
        if (before == names_.cend() || *before == object->text(QAccessible::Name)) return;
        QAccessibleEvent event(object, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    });
}

}  // namespace trq::app::window
