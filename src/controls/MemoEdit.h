#pragma once

#include <QPlainTextEdit>

// A multi-line text field that gives back a stored text as it was stored.
// QPlainTextEdit's own plain text turns CR, CRLF, U+2028 and U+2029 into LF and
// no-break spaces into spaces, which would rewrite texts written elsewhere on
// their first save. This field keeps the loaded text while what it shows is
// unchanged; once edited, the text is rebuilt from the document, keeping line
// separators and no-break spaces and ending lines the way the loaded text did.
class MemoEdit : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit MemoEdit(QWidget* parent = nullptr);

    // Shows a stored text (which counts as a change of the text, as setPlainText does).
    void setStoredText(const QString& text);
    // The text to store: the loaded one while the shown text is the loaded one.
    QString storedText() const;

    // Whether Enter types a line break, as it does at first. When it does
    // not, Enter (with Shift or without) goes on to the window around the
    // field, as in a form, and Ctrl+Enter types the line break.
    void setEnterTypesLineBreak(bool types) { m_enterTypesLineBreak = types; }
    bool enterTypesLineBreak() const { return m_enterTypesLineBreak; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QString m_stored;
    QString m_loadedDocument;
    QString m_lineBreak;
    bool m_enterTypesLineBreak = true;
};
