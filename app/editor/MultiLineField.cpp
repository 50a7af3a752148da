/*
 * Keeps a plain text editor's value in CR LF form and filters what the user enters. A text set by
 * the program is held beside the document and returned unchanged until the document changes; after
 * that the value is derived from the document. Keys, input methods and pasted text each ask
 * admittedHere what may enter before the base class or insertPlainText changes the document.
 */
#include "app/editor/MultiLineField.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QTextDocument>
#include <algorithm>

namespace trq::app::editor {

namespace {

const QString kLineBreak = QStringLiteral("\r\n");

// What a key would put into the field as typed characters: Enter is code 13, printable text and
// tabs are themselves; editing, navigation and shortcut keys type nothing and always work. The
// Tab key reaches the field only when there is no other control to move the focus to.
QString typedCharacters(const QKeyEvent& event) {
    if (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter) return QStringLiteral("\r");
    const QString text = event.text();
    const bool typed = std::all_of(text.cbegin(), text.cend(), [](QChar character) {
        return character.isPrint() || character == u'\t';
    });
    return typed ? text : QString();
}

// Length as the value counts it: each line break of the document is CR LF.
qsizetype valueLength(QStringView documentText) {
    // A separator is one character in the document and two in the value, so "a", break, "b" counts
    // 4.
    const auto breaks = std::count_if(documentText.cbegin(), documentText.cend(), [](QChar c) {
        return c == QChar::ParagraphSeparator || c == QChar::LineSeparator;
    });
    return documentText.size() + breaks;
}

}  // namespace

MultiLineField::MultiLineField(KeyFilter filter, int maxLength, QWidget* parent)
    : QPlainTextEdit(parent), filter_(filter), maxLength_(maxLength) {
    setLineWrapMode(WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTabChangesFocus(true);
    // Fires for changes by the program too, which is why putProgramTextInDocument has to set the
    // text again afterwards.
    connect(document(), &QTextDocument::contentsChanged, this, [this] { programText_.reset(); });
}

QString MultiLineField::text() const {
    if (programText_) return *programText_;
    QString text = document()->toRawText();
    text.replace(QChar::ParagraphSeparator, kLineBreak);
    text.replace(QChar::LineSeparator, kLineBreak);
    return text;
}

void MultiLineField::setText(const QString& text) {
    programText_ = text;
    // Deferred only when the window is visible and the field is not. In a window not shown yet the
    // document is filled at once.
    documentBehind_ = window()->isVisible() && !isVisible();
    if (!documentBehind_) putProgramTextInDocument();
}

void MultiLineField::showEvent(QShowEvent* event) {
    if (documentBehind_) putProgramTextInDocument();
    QPlainTextEdit::showEvent(event);
}

void MultiLineField::putProgramTextInDocument() {
    // A copy is needed: setPlainText fires contentsChanged, which empties programText_.
    const QString text = *programText_;
    QString lines = text;
    lines.replace(kLineBreak, QStringLiteral("\n"));
    setPlainText(lines);
    programText_ = text;
    documentBehind_ = false;
}

QString MultiLineField::admittedHere(QStringView typed) const {
    const qsizetype selected = valueLength(textCursor().selectedText());
    // Selected text is about to be replaced, so its length counts as room: a limit of 10, a value
    // of 10 and 3 selected leave 3.
    const qsizetype room = maxLength_ - (text().size() - selected);
    // A text set by the program may exceed the limit, so the room is raised to at least 0.
    return admitted(filter_, typed, static_cast<int>(std::max<qsizetype>(room, 0)));
}

void MultiLineField::keyPressEvent(QKeyEvent* event) {
    const QString typed = typedCharacters(*event);
    if (typed.isEmpty()) return QPlainTextEdit::keyPressEvent(event);
    const QString kept = admittedHere(typed);
    // When nothing was dropped, the base class handles the key itself, so Enter starts a new line
    // as usual.
    if (kept == typed) return QPlainTextEdit::keyPressEvent(event);
    if (!kept.isEmpty()) insertPlainText(kept);
    // Accepted even if nothing was kept, so that a refused key does not travel on to the parent
    // widget.
    event->accept();
}

void MultiLineField::inputMethodEvent(QInputMethodEvent* event) {
    const QString commit = event->commitString();
    const QString kept = admittedHere(commit);
    // A composition still in progress commits nothing; empty equals empty, so it passes unchanged.
    if (kept == commit) return QPlainTextEdit::inputMethodEvent(event);
    QInputMethodEvent filtered(event->preeditString(), event->attributes());
    filtered.setCommitString(kept, event->replacementStart(), event->replacementLength());
    QPlainTextEdit::inputMethodEvent(&filtered);
}

void MultiLineField::insertFromMimeData(const QMimeData* source) {
    if (!source->hasText()) return;
    const QString kept = admittedHere(source->text());
    if (!kept.isEmpty()) insertPlainText(kept);
}

}  // namespace trq::app::editor
