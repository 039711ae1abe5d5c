#include "controls/MemoEdit.h"

#include "controls/LineBreaks.h"

#include <QKeyEvent>
#include <QTextDocument>

MemoEdit::MemoEdit(QWidget* parent)
    : QPlainTextEdit(parent)
    , m_lineBreak(LineBreaks::mostUsed(QString()))
{}

void MemoEdit::setStoredText(const QString& text)
{
    m_stored = text;
    m_lineBreak = LineBreaks::mostUsed(text);
    setPlainText(text);
    m_loadedDocument = document()->toRawText();
}

QString MemoEdit::storedText() const
{
    // Compared rather than asked whether modified: a change undone, or the same
    // text set again, leaves the stored text as it was.
    const QString shown = document()->toRawText();
    if (shown == m_loadedDocument)
        return m_stored;
    return LineBreaks::fromDocument(shown, m_lineBreak);
}

void MemoEdit::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (!enter || m_enterTypesLineBreak) {
        QPlainTextEdit::keyPressEvent(event);
        return;
    }
    if ((event->modifiers() & Qt::ControlModifier) && !isReadOnly()) {
        // A new line, as Enter types it where Enter is taken: one undo step
        // that replaces the selection.
        insertPlainText(QStringLiteral("\n"));
        ensureCursorVisible();
        event->accept();
        return;
    }
    event->ignore();
}
