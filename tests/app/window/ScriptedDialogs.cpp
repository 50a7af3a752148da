/*
 * Plays the user's part in tests: each call records what was shown, runs the test's hook if there
 * is one, and then takes the next answer from the front of a queue. An empty queue reports a test
 * failure and gives the answer of a user who declines, so the calling code can carry on.
 */
#include "ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDialog>
#include <QStringList>

namespace trq::app::window {

QStringList ScriptedDialogs::errors() const {
    QStringList texts;
    for (const Box& box : boxes) {
        if (box.kind == BoxKind::Error) texts.append(box.text);
    }
    return texts;
}

void ScriptedDialogs::showError(QWidget*, const QString& text) {
    boxes.push_back({BoxKind::Error, text});
    if (whileBoxOpen) whileBoxOpen(Box(boxes.back()));  // a copy: the script may add boxes
}

void ScriptedDialogs::showWarning(QWidget*, const QString& text) {
    boxes.push_back({BoxKind::Warning, text});
    if (whileBoxOpen) whileBoxOpen(Box(boxes.back()));  // a copy: the script may add boxes
}

bool ScriptedDialogs::confirm(QWidget*, const QString& question) {
    boxes.push_back({BoxKind::Confirm, question});
    if (whileBoxOpen) whileBoxOpen(Box(boxes.back()));  // a copy: the script may add boxes
    // Checked after the hook has run, so the hook may still queue the answer.
    if (confirmAnswers.empty()) {
        ADD_FAILURE() << "unexpected question: " << question.toStdString();
        return false;
    }
    const bool answer = confirmAnswers.front();
    confirmAnswers.pop_front();
    return answer;
}

std::optional<QString> ScriptedDialogs::chooseFile(QWidget* parent, FileDialog& dialog) {
    // A modal dialog runs the event loop while it is open.
    QCoreApplication::processEvents();
    // Stored by value before lastName changes below, so the request shows the dialog as it was
    // opened.
    fileRequests.push_back({dialog, parent->isEnabled(), parent->cursor().shape()});
    if (whileFileDialogOpen) whileFileDialogOpen();
    if (fileAnswers.empty()) {
        ADD_FAILURE() << "unexpected file dialog";
        return std::nullopt;
    }
    const std::optional<QString> answer = fileAnswers.front();
    fileAnswers.pop_front();
    if (answer) dialog.lastName = *answer;
    return answer;
}

int ScriptedDialogs::runModal(QDialog& dialog) {
    // Clears the result of an earlier showing, so a script that presses nothing counts as a
    // rejection.
    dialog.setResult(QDialog::Rejected);
    dialog.show();
    if (modalScripts.empty()) {
        ADD_FAILURE() << "unexpected dialog " << dialog.objectName().toStdString();
    } else {
        const auto script = modalScripts.front();
        // Removed before it runs, so a dialog opened from within the script gets the next one.
        modalScripts.pop_front();
        script(dialog);
    }
    if (dialog.isVisible()) dialog.hide();
    return dialog.result();
}

}  // namespace trq::app::window
