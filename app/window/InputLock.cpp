#include "app/window/InputLock.h"

#include <QAccessible>
#include <QWidget>

#include "app/editor/AccessibleUpdates.h"

namespace trq::app::window {

namespace {

// The window being enabled or disabled at this moment.
const QWidget* switchingWindow = nullptr;

// Disabling a window tells a screen reader of every control in it, some 400 state changes that
// flood its queue until it drops what it had to say; the window's own change tells it all.
// Enabled again, every control is as the reader last heard of it.
void quietControls(QAccessibleEvent* event, const editor::UpdateChain& rest) {
    if (switchingWindow != nullptr && event->type() == QAccessible::StateChanged &&
        event->object() != switchingWindow) {
        return;
    }
    rest.pass(event);
}

void setEnabledQuietly(QWidget& window, bool enabled) {
    editor::addUpdateRule(quietControls);
    switchingWindow = &window;
    window.setEnabled(enabled);
    switchingWindow = nullptr;
}

bool takesFocus(const QWidget* control, const QWidget& window) {
    return control != nullptr && control->window() == &window && control->isEnabled() &&
           control->isVisible() && control->focusPolicy() != Qt::NoFocus;
}

}  // namespace

InputLock::InputLock(QWidget& window, std::function<QWidget*()> fallback)
    : window_(window), fallback_(std::move(fallback)) {}

void InputLock::lock() {
    if (depth_++ > 0) return;
    focus_ = window_.focusWidget();
    setEnabledQuietly(window_, false);
}

void InputLock::unlock() {
    if (depth_ == 0 || --depth_ > 0) return;
    setEnabledQuietly(window_, true);
    QWidget* target = takesFocus(focus_, window_) ? focus_.data() : fallback_();
    focus_ = nullptr;
    // An inactive window keeps it for the moment it is activated again.
    if (takesFocus(target, window_)) target->setFocus(Qt::OtherFocusReason);
}

}  // namespace trq::app::window
