/*
 * Counts nested locks: the first remembers the focus widget and disables the window, the last
 * unlock enables it and puts the focus back.
 */
#include "app/window/InputLock.h"

#include <QWidget>

namespace trq::app::window {

namespace {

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
    window_.setEnabled(false);
}

void InputLock::unlock() {
    // A surplus unlock is ignored; going from 2 to 1 keeps the window disabled.
    if (depth_ == 0 || --depth_ > 0) return;
    // Must precede takesFocus, which refuses the controls of a disabled window.
    window_.setEnabled(true);
    QWidget* target = takesFocus(focus_, window_) ? focus_.data() : fallback_();
    focus_ = nullptr;
    // An inactive window keeps it for the moment it is activated again.
    if (takesFocus(target, window_)) target->setFocus(Qt::OtherFocusReason);
}

}  // namespace trq::app::window
