#pragma once

#include <QDialog>

namespace trq::app::window {

// A fixed window over the main window with an empty title and no window buttons: no title bar
// at all, since some window managers (openbox) draw minimise and close buttons on any title
// bar whatever the window asks for; a single border of its own instead.
class BareDialog : public QDialog {
    Q_OBJECT

  public:
    BareDialog(QWidget* mainWindow, QSize clientSize);

    // Qt gives a window with an empty title the program's name, so the empty title is a blank.
    static const QString kEmptyTitle;

  protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace trq::app::window
