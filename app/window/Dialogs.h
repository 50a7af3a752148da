#pragma once

#include <QString>
#include <QStringList>
#include <optional>

class QDialog;
class QWidget;

namespace trq::app::window {

// A file dialog of the main window. Its options are fixed; it remembers the name and the
// filter chosen last, and its next run starts with them.
struct FileDialog {
    enum class Kind { Save, Open };

    Kind kind = Kind::Open;
    QStringList filters;  // as Qt writes them: "cfg (*.cfg)"
    QString defaultSuffix;
    bool confirmOverwrite = false;  // save dialogs only
    QString lastName;
    QString lastFilter;
};

// Every modal box and dialog of the programmer, so that tests answer them without a screen.
class Dialogs {
  public:
    virtual ~Dialogs() = default;

    // Error icon, caption "Error", one button "OK".
    virtual void showError(QWidget* parent, const QString& text) = 0;
    // Warning icon, caption "Warning", one button "OK": something done that the user must know.
    virtual void showWarning(QWidget* parent, const QString& text) = 0;
    // Question icon, caption "Confirm", buttons "OK" and "Cancel"; true for OK. Escape and
    // closing the box count as Cancel.
    virtual bool confirm(QWidget* parent, const QString& question) = 0;
    // The chosen path, or nullopt when cancelled. Remembers the choice in `dialog`.
    virtual std::optional<QString> chooseFile(QWidget* parent, FileDialog& dialog) = 0;
    // Runs a dialog of ours modally until it closes; its result code.
    virtual int runModal(QDialog& dialog) = 0;
};

}  // namespace trq::app::window
