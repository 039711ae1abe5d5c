/*
 * Marks each span WebAddresses::find reports in a block with the link format, and re-marks the
 * whole document only when the link colour changes.
 */
#include "controls/WebAddressHighlighter.h"

#include "services/WebAddresses.h"

WebAddressHighlighter::WebAddressHighlighter(QTextDocument* document)
    : QSyntaxHighlighter(document)
{
    m_link.setAnchor(true);
    m_link.setFontUnderline(true);
}

void WebAddressHighlighter::setLinkColour(const QColor& colour)
{
    // An unset foreground has no brush, so the first call applies even a matching colour.
    if (m_link.foreground().color() == colour && m_link.foreground().style() != Qt::NoBrush)
        return;
    m_link.setForeground(colour);
    rehighlight();
}

void WebAddressHighlighter::highlightBlock(const QString& text)
{
    for (const WebAddresses::Span& span : WebAddresses::find(text))
        setFormat(int(span.start), int(span.length), m_link);
}
