#include "controls/LinkMemoEdit.h"

#include "controls/WebAddressHighlighter.h"

#include <QMouseEvent>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextLayout>

LinkMemoEdit::LinkMemoEdit(QWidget* parent)
    : MemoEdit(parent)
    , m_highlighter(new WebAddressHighlighter(document()))
{
    m_highlighter->setLinkColour(palette().color(QPalette::Link));
    viewport()->setMouseTracking(true);
}

QString LinkMemoEdit::addressAt(const QPoint& point) const
{
    const QTextBlock block = cursorForPosition(point).block();
    const QTextLayout* layout = block.layout();
    if (!block.isValid() || !layout)
        return {};
    const QPointF inBlock = QPointF(point) - blockBoundingGeometry(block).translated(contentOffset()).topLeft();
    for (int i = 0; i < layout->lineCount(); ++i) {
        const QTextLine line = layout->lineAt(i);
        if (inBlock.y() < line.y() || inBlock.y() >= line.y() + line.height())
            continue;
        // Only over the text of the line, whichever way it runs.
        const qreal start = line.cursorToX(line.textStart());
        const qreal end = line.cursorToX(line.textStart() + line.textLength());
        if (inBlock.x() < qMin(start, end) || inBlock.x() >= qMax(start, end))
            return {};
        const int position = line.xToCursor(inBlock.x(), QTextLine::CursorOnCharacter);
        for (const QTextLayout::FormatRange& range : layout->formats()) {
            if (range.format.isAnchor() && position >= range.start && position < range.start + range.length)
                return block.text().mid(range.start, range.length);
        }
        return {};
    }
    return {};
}

void LinkMemoEdit::mousePressEvent(QMouseEvent* event)
{
    m_pressedAddress = event->button() == Qt::LeftButton ? addressAt(event->position().toPoint()) : QString();
    MemoEdit::mousePressEvent(event);
}

void LinkMemoEdit::mouseMoveEvent(QMouseEvent* event)
{
    MemoEdit::mouseMoveEvent(event);
    if (event->buttons() == Qt::NoButton)
        viewport()->setCursor(addressAt(event->position().toPoint()).isEmpty() ? Qt::IBeamCursor
                                                                               : Qt::PointingHandCursor);
}

void LinkMemoEdit::mouseReleaseEvent(QMouseEvent* event)
{
    MemoEdit::mouseReleaseEvent(event);
    const QString pressed = std::exchange(m_pressedAddress, QString());
    // A drag that selected text is a selection, not a click.
    if (event->button() != Qt::LeftButton || pressed.isEmpty() || textCursor().hasSelection())
        return;
    if (addressAt(event->position().toPoint()) == pressed)
        emit addressClicked(pressed);
}

void LinkMemoEdit::changeEvent(QEvent* event)
{
    MemoEdit::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) {
        // Marking the text again is no change of the text.
        const QSignalBlocker quiet(this);
        m_highlighter->setLinkColour(palette().color(QPalette::Link));
    }
}
