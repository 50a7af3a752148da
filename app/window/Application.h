#pragma once

#include <QApplication>

namespace trq::app::window {

class Dialogs;

// The programmer's application object: an exception thrown inside an event handler is shown in
// an error box, and the program goes on with the next event.
class Application final : public QApplication {
    Q_OBJECT

  public:
    Application(int& argc, char** argv, Dialogs& dialogs);

    bool notify(QObject* receiver, QEvent* event) override;

    // The error box for an exception that reached the program's entry or an event handler.
    void showException(const char* message);

  private:
    Dialogs& dialogs_;
};

}  // namespace trq::app::window
