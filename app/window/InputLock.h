#pragma once

#include <QMetaObject>
#include <QPointer>
#include <functional>

class QWidget;

namespace trq::app::window {

// Keeps a window from taking input while a command works, then gives the keyboard focus back
// to the control that had it. Disabling a window takes the focus from its control, and a window
// manager that activates the window again would hand it to the window's first control instead.
//
// Input reaches the window only through the event loop, so a locked window is disabled when the
// loop next turns, before it handles any event. A command that handles none while it works
// (Open's applying) is left as it is: disabling and enabling the window's controls took a twelfth
// of it, nothing could have reached them meanwhile, and the control with the focus keeps it.
class InputLock {
  public:
    enum class Disabling {
        BeforeEvents,  // when the event loop next turns, if it does before the end
        AtOnce,        // now: the command draws the window disabled itself
    };

    // `fallback` names the control for the focus when the one that had it takes none any more.
    InputLock(QWidget& window, std::function<QWidget*()> fallback);
    ~InputLock();
    InputLock(const InputLock&) = delete;
    InputLock& operator=(const InputLock&) = delete;

    // Locks may nest; the window takes input again when the outermost one ends.
    void lock(Disabling disabling = Disabling::BeforeEvents);
    void unlock();

  private:
    void disable();
    void stopWatching();

    QWidget& window_;
    std::function<QWidget*()> fallback_;
    QPointer<QWidget> focus_;
    QMetaObject::Connection aboutToBlock_;
    QMetaObject::Connection awake_;
    int depth_ = 0;
    bool disabled_ = false;
};

}  // namespace trq::app::window
