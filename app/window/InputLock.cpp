#include "app/window/InputLock.h"

#include <QAbstractEventDispatcher>
#include <QAccessible>
#include <QTimer>
#include <QWidget>

#include "app/editor/AccessibleUpdates.h"

namespace trq::app::window {

namespace {

// The window its lock has disabled now, or enabled a moment ago: its controls tell of their
// enabling later than the window does, some of them as late as the next turn of the event loop.
QPointer<const QWidget> lockedWindow;

// Whether `control` lies in `window`, in a window of its own within it (a dialog) too.
bool within(const QWidget& control, const QWidget& window) {
    for (const QWidget* above = control.parentWidget(); above != nullptr;
         above = above->parentWidget()) {
        if (above == &window) return true;
    }
    return false;
}

// Disabling a window tells a screen reader of every control in it, some 400 state changes that
// flood its queue until it drops what it had to say; the window's own change tells it all.
// Enabled again, every control is as the reader last heard of it.
//
// What the controls of a locked window tell while it is locked goes to no one: the reader cannot
// be in them. A command that fills them meanwhile (a read) would tell of each text, value and
// caret it sets, and a reader that falls behind drops the messages that matter. Its dialogs
// (the progress window) are heard; of them, only their enabling is quiet.
bool quietWhileLocked(const QAccessibleEvent& event, const QWidget& control) {
    switch (event.type()) {
        case QAccessible::StateChanged: {
            QAccessible::State enabling;
            enabling.disabled = true;
            return static_cast<const QAccessibleStateChangeEvent&>(event).changedStates() ==
                   enabling;
        }
        case QAccessible::TextCaretMoved:
        case QAccessible::TextSelectionChanged:
        case QAccessible::TextInserted:
        case QAccessible::TextRemoved:
        case QAccessible::TextUpdated:
        case QAccessible::ValueChanged:
            return control.window() == lockedWindow;
        // The pages a command makes meanwhile, out of view (those a read first uses), are named
        // as they are made; nothing renames a control while the window is locked.
        case QAccessible::NameChanged:
            return control.window() == lockedWindow && !control.isVisible();
        default:
            return false;
    }
}

void quietControls(QAccessibleEvent* event, const editor::UpdateChain& rest) {
    const auto* control = qobject_cast<const QWidget*>(event->object());
    if (lockedWindow != nullptr && control != nullptr && within(*control, *lockedWindow) &&
        quietWhileLocked(*event, *control)) {
        return;
    }
    rest.pass(event);
}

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
    QTimer::singleShot(0, &window_, [] { lockedWindow = nullptr; });
    QWidget* target = takesFocus(focus_, window_) ? focus_.data() : fallback_();
    focus_ = nullptr;
    // An inactive window keeps it for the moment it is activated again.
    if (takesFocus(target, window_)) target->setFocus(Qt::OtherFocusReason);
}

void InputLock::disable() {
    if (disabled_) return;
    disabled_ = true;
    stopWatching();
    editor::addUpdateRule(quietControls);
    lockedWindow = &window_;
    // Its windows of their own take input still, as one made after the disabling does, each
    // with the focus on the control that had it: by now the command's dialog is open among them.
    struct Kept {
        QWidget* window;
        QPointer<QWidget> focus;
    };
    QList<Kept> windows;
    for (QWidget* control : window_.findChildren<QWidget*>()) {
        if (control->isWindow() && control->isEnabled())
            windows.append(Kept{control, control->focusWidget()});
    }
    window_.setEnabled(false);
    for (const Kept& kept : std::as_const(windows)) {
        kept.window->setEnabled(true);
        if (kept.focus != nullptr) kept.focus->setFocus(Qt::OtherFocusReason);
    }
}

void InputLock::stopWatching() {
    QObject::disconnect(aboutToBlock_);
    QObject::disconnect(awake_);
}

}  // namespace trq::app::window
