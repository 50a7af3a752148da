#pragma once

#include <QString>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "app/window/Dialogs.h"

namespace trq::app::window {

// Answers every box and dialog from a script and records what was shown. A box that asks
// for an answer the script does not hold fails the test.
class ScriptedDialogs final : public Dialogs {
  public:
    enum class BoxKind { Error, Warning, Confirm };
    struct Box {
        BoxKind kind;
        QString text;
    };
    struct FileRequest {
        FileDialog dialog;  // as it was when shown
        bool parentEnabled;
        Qt::CursorShape parentCursor;
    };

    std::deque<bool> confirmAnswers;
    std::deque<std::optional<QString>> fileAnswers;  // nullopt: cancelled
    // Runs while a file dialog is open, before it is answered.
    std::function<void()> whileFileDialogOpen;
    // Runs while a message box is open, once it is recorded and before it is answered.
    std::function<void(const Box&)> whileBoxOpen;
    // Each runs while its dialog is shown, and may type into it and press its buttons.
    std::deque<std::function<void(QDialog&)>> modalScripts;

    std::vector<Box> boxes;
    std::vector<FileRequest> fileRequests;

    QStringList errors() const;

    void showError(QWidget* parent, const QString& text) override;
    void showWarning(QWidget* parent, const QString& text) override;
    bool confirm(QWidget* parent, const QString& question) override;
    std::optional<QString> chooseFile(QWidget* parent, FileDialog& dialog) override;
    int runModal(QDialog& dialog) override;
};

}  // namespace trq::app::window
