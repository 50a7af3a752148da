#include "app/window/InputLock.h"

#include <QAbstractEventDispatcher>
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

InputLock::~InputLock() { stopWatching(); }

void InputLock::lock(Disabling disabling) {
    if (depth_++ == 0) {
        focus_ = window_.focusWidget();
        // A loop that waits tells before it blocks, one that does not when it wakes; either
        // comes before the loop handles an event.
        if (QAbstractEventDispatcher* loop = QAbstractEventDispatcher::instance()) {
            aboutToBlock_ = QObject::connect(loop, &QAbstractEventDispatcher::aboutToBlock,
                                             &window_, [this] { disable(); });
            awake_ = QObject::connect(loop, &QAbstractEventDispatcher::awake, &window_,
                                      [this] { disable(); });
        }
    }
    if (disabling == Disabling::AtOnce) disable();
}

void InputLock::unlock() {
    if (depth_ == 0 || --depth_ > 0) return;
    stopWatching();
    if (!disabled_) {
        focus_ = nullptr;
        return;
    }
    disabled_ = false;
    window_.setEnabled(true);
    QWidget* target = takesFocus(focus_, window_) ? focus_.data() : fallback_();
    focus_ = nullptr;
    // An inactive window keeps it for the moment it is activated again.
    if (takesFocus(target, window_)) target->setFocus(Qt::OtherFocusReason);
}

void InputLock::disable() {
    if (disabled_) return;
    disabled_ = true;
    stopWatching();
    window_.setEnabled(false);
}

void InputLock::stopWatching() {
    QObject::disconnect(aboutToBlock_);
    QObject::disconnect(awake_);
}

}  // namespace trq::app::window
