/*
 * Shows messages, questions and file choosers with Qt's stock widgets, each call blocking until
 * the user answers; chooseFile also leaves the accepted name and filter in `dialog`.
 */
#pragma once

#include "app/window/Dialogs.h"

namespace trq::app::window {

// The dialogs on screen.
class QtDialogs final : public Dialogs {
  public:
    void showError(QWidget* parent, const QString& text) override;
    void showWarning(QWidget* parent, const QString& text) override;
    bool confirm(QWidget* parent, const QString& question) override;
    std::optional<QString> chooseFile(QWidget* parent, FileDialog& dialog) override;
    int runModal(QDialog& dialog) override;
};

}  // namespace trq::app::window
