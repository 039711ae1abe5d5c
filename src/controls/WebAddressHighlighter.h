#pragma once

#include <QSyntaxHighlighter>
#include <QTextCharFormat>

// Marks the web addresses of a plain text document as links, line by line,
// as the document shows them: the text itself stays plain, and every edit
// marks its lines again. A marked range is an anchor format, which is how a
// field finds the address under the mouse.
class WebAddressHighlighter : public QSyntaxHighlighter {
    Q_OBJECT
public:
    explicit WebAddressHighlighter(QTextDocument* document);

    // The colour of the links (the palette's link colour); marks the whole document again.
    void setLinkColour(const QColor& colour);

protected:
    void highlightBlock(const QString& text) override;

private:
    QTextCharFormat m_link;
};
