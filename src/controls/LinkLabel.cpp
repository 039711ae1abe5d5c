/*
 * Turns a label into a link once setIsLink is called: a style sheet gives the link look and a
 * dotted focus border, and the mouse-release and key handlers emit clicked only while m_isLink is
 * set, handing every other event to QLabel.
 */
#include "controls/LinkLabel.h"

#include <QKeyEvent>
#include <QMouseEvent>

LinkLabel::LinkLabel(const QString& text, QWidget* parent)
    : QLabel(text, parent)
{}

void LinkLabel::setIsLink()
{
    m_isLink = true;
    // The border is there unfocused too, so the focus does not move the text.
    setStyleSheet(QStringLiteral("QLabel { color: palette(link); text-decoration: underline;"
                                 " border: 1px solid transparent; }"
                                 " QLabel:focus { border: 1px dotted palette(link); }"));
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event)
{
    // A release counts only inside the label, so pressing and then dragging off the label gives no
    // click.
    if (m_isLink && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        Q_EMIT clicked();
        return;
    }
    QLabel::mouseReleaseEvent(event);
}

void LinkLabel::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (m_isLink && (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space)) {
        Q_EMIT clicked();
        return;
    }
    QLabel::keyPressEvent(event);
}
