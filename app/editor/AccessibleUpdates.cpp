/*
 * Sends accessibility events through a list of rule functions in the order they were added, with
 * the place in the list carried by value in UpdateChain.
 */
#include "app/editor/AccessibleUpdates.h"

#include <QAccessible>
#include <algorithm>
#include <vector>

namespace trq::app::editor {

namespace {

std::vector<UpdateRule>& rules() {
    static std::vector<UpdateRule> chain;
    return chain;
}

QAccessible::UpdateHandler handlerBefore = nullptr;

}  // namespace

void handleUpdate(QAccessibleEvent* event) { UpdateChain(0).pass(event); }

void UpdateChain::pass(QAccessibleEvent* event) const {
    if (next_ < rules().size()) {
        rules()[next_](event, UpdateChain(next_ + 1));
    } else if (handlerBefore != nullptr) {
        handlerBefore(event);
    } else {
        // Qt's own handling, which an installed handler replaces: with none for a moment.
        const QAccessible::UpdateHandler installed = QAccessible::installUpdateHandler(nullptr);
        QAccessible::updateAccessibility(event);
        QAccessible::installUpdateHandler(installed);
    }
}

void addUpdateRule(UpdateRule rule) {
    // Installed while the list is still empty, so handlerBefore can't become handleUpdate itself,
    // which would start the chain again at its end.
    if (rules().empty()) handlerBefore = QAccessible::installUpdateHandler(handleUpdate);
    if (std::find(rules().begin(), rules().end(), rule) == rules().end()) rules().push_back(rule);
}

}  // namespace trq::app::editor
