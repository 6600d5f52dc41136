/*
 * Filters the user's typing and pasting in a multi-line edit, and translates line breaks at the
 * boundary with the program. Key presses and pasted text both pass through admit before they reach
 * the document, while the program's text goes in by setPlainText and skips it. Inside the widget a
 * line break is LF; the control turns it into CR LF on the way out.
 */
#include "platform/qt/multi_line_edit_control.hpp"

#include "platform/qt/text_conversion.hpp"

#include <QKeyEvent>
#include <QMimeData>
#include <QTextCursor>

namespace sortiecraft::qt {

MultiLineEditWidget::MultiLineEditWidget(QWidget* parent, bool digitsOnly)
    : QPlainTextEdit(parent) {
    rules_.digitsOnly = digitsOnly;
    // Tab moves to the next control, as in every other window of the program.
    setTabChangesFocus(true);
}

QString MultiLineEditWidget::admit(const QString& typed) const {
    const qsizetype current = PlatformLength(toPlainText());
    // An insertion replaces the selection, so its length is free again: with 10 in use and 4
    // selected, the rules are told 6.
    const qsizetype selected = PlatformLength(textCursor().selectedText());
    return rules_.admit(typed, current - selected);
}

void MultiLineEditWidget::setProgramText(const QString& text) {
    takingProgramText_ = true;
    // The change signal is emitted during this call, so the flag has to be set around it for a
    // slot to see it.
    setPlainText(text);
    takingProgramText_ = false;
}

void MultiLineEditWidget::keyPressEvent(QKeyEvent* event) {
    const bool lineBreak = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Qt gives the Enter keys a carriage return as text; the rules are asked about the line feed
    // that pasted text uses too.
    const QString typed = lineBreak ? QStringLiteral("\n") : event->text();
    const bool printable = !typed.isEmpty() && (lineBreak || typed.at(0).isPrint());
    // Arrows, Backspace and shortcuts carry no printable text and keep their usual handling.
    if (!printable) {
        QPlainTextEdit::keyPressEvent(event);
        return;
    }
    const QString admitted = admit(typed);
    if (admitted == typed) {
        QPlainTextEdit::keyPressEvent(event);
        return;
    }
    if (!admitted.isEmpty()) {
        insertPlainText(admitted);
    }
    // A refused key counts as handled, so it does not travel on to the parent widget.
    event->accept();
}

void MultiLineEditWidget::insertFromMimeData(const QMimeData* source) {
    QString pasted = source->text();
    pasted.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    const QString admitted = admit(pasted);
    if (!admitted.isEmpty()) {
        insertPlainText(admitted);
    }
}

MultiLineEditControl::MultiLineEditControl(MultiLineEditWidget* edit)
    : QtControl(edit), edit_(edit) {}

void MultiLineEditControl::setText(std::string_view text) {
    QString shown = ToQString(text);
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    edit_->setProgramText(shown);
}

std::string MultiLineEditControl::text() const {
    QString text = edit_->toPlainText();
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return ToBytes(text);
}

std::string MultiLineEditControl::foreignCharacters() const {
    return ForeignCharacters(edit_->toPlainText());
}

void MultiLineEditControl::setLimit(int characters) {
    edit_->setLimit(characters);
}

} // namespace sortiecraft::qt
