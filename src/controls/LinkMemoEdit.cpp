/*
 * Makes links of a MemoEdit's web addresses: the highlighter marks them as anchor formats in each
 * block's layout, and addressAt and addressAtCaret find an address by reading those formats back.
 * A left press remembers the address under it, and the release emits addressClicked only if the
 * same address is still under it and nothing got selected. Moving with no button down switches the
 * pointer, and the context menu puts an open item before the standard ones.
 */
#include "controls/LinkMemoEdit.h"

#include "controls/WebAddressHighlighter.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextLayout>

#include <memory>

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
    // The layout's lines are placed relative to their block, so the point is moved into the
    // block's frame: the block's geometry shifted by the scroll offset gives its top left in the
    // viewport.
    const QPointF inBlock = QPointF(point) - blockBoundingGeometry(block).translated(contentOffset()).topLeft();
    for (int i = 0; i < layout->lineCount(); ++i) {
        const QTextLine line = layout->lineAt(i);
        if (inBlock.y() < line.y() || inBlock.y() >= line.y() + line.height())
            continue;
        // Only over the text of the line, whichever way it runs.
        const qreal start = line.cursorToX(line.textStart());
        const qreal end = line.cursorToX(line.textStart() + line.textLength());
        // A line may run right to left, so start can lie right of end; a point beyond either end
        // lies on no character.
        if (inBlock.x() < qMin(start, end) || inBlock.x() >= qMax(start, end))
            return {};
        const int position = line.xToCursor(inBlock.x(), QTextLine::CursorOnCharacter);
        // The format ranges count from the block's start, as position does, and the text is read
        // from the block, so the result is the address as shown.
        for (const QTextLayout::FormatRange& range : layout->formats()) {
            if (range.format.isAnchor() && position >= range.start && position < range.start + range.length)
                return block.text().mid(range.start, range.length);
        }
        return {};
    }
    return {};
}

QString LinkMemoEdit::addressAtCaret() const
{
    const QTextCursor caret = textCursor();
    const QTextBlock block = caret.block();
    if (!block.isValid() || !block.layout())
        return {};
    const int position = caret.positionInBlock();
    for (const QTextLayout::FormatRange& range : block.layout()->formats()) {
        // The end is counted too, so a caret just after a link's last character still finds it.
        if (range.format.isAnchor() && position >= range.start && position <= range.start + range.length)
            return block.text().mid(range.start, range.length);
    }
    return {};
}

QMenu* LinkMemoEdit::createLinkContextMenu(const QPoint& point, bool fromKeyboard)
{
    QMenu* menu = createStandardContextMenu(point);
    const QString address = fromKeyboard ? addressAtCaret() : addressAt(point);
    if (address.isEmpty() || m_openLinkCaption.isEmpty())
        return menu;
    // On an empty menu this is null, and inserting before null appends, so the item still appears.
    QAction* first = menu->actions().value(0);
    auto* open = new QAction(m_openLinkCaption, menu);
    open->setObjectName(QStringLiteral("OpenLinkAction"));
    connect(open, &QAction::triggered, this, [this, address] { emit addressClicked(address); });
    menu->insertAction(first, open);
    menu->insertSeparator(first);
    return menu;
}

void LinkMemoEdit::contextMenuEvent(QContextMenuEvent* event)
{
    const bool fromKeyboard = event->reason() == QContextMenuEvent::Keyboard;
    std::unique_ptr<QMenu> menu(createLinkContextMenu(event->pos(), fromKeyboard));
    menu->exec(event->globalPos());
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
    // Cleared whatever follows, so a later release without a press on a link emits nothing.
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
