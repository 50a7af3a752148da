#pragma once

#include <QPointer>
#include <functional>

class QWidget;

namespace trq::app::window {

// Keeps a window from taking input while a command works, then gives the keyboard focus back
// to the control that had it. Disabling a window takes the focus from its control, and a window
// manager that activates the window again would hand it to the window's first control instead.
class InputLock {
  public:
    // `fallback` names the control for the focus when the one that had it takes none any more.
    InputLock(QWidget& window, std::function<QWidget*()> fallback);

    // Locks may nest; the window takes input again when the outermost one ends.
    void lock();
    void unlock();

  private:
    QWidget& window_;
    std::function<QWidget*()> fallback_;
    QPointer<QWidget> focus_;
    int depth_ = 0;
};

}  // namespace trq::app::window
