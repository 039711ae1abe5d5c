#pragma once

#include "controls/MemoEdit.h"

class QMenu;
class WebAddressHighlighter;

// A MemoEdit that shows the web addresses in its text as links (see
// WebAddresses): the text stays plain, and only its display marks them. A
// click on a link, without dragging a selection, hands the address as shown
// to addressClicked; the mouse pointer turns to a hand over a link. From the
// keyboard, the context menu (the menu key, Shift+F10) of a caret on a link
// leads with an item that opens it, as a click would.
class LinkMemoEdit : public MemoEdit {
    Q_OBJECT
public:
    explicit LinkMemoEdit(QWidget* parent = nullptr);

    // The address shown at a point of the viewport; empty when the point is
    // on no link (past the end of a line is on none).
    QString addressAt(const QPoint& point) const;
    // The address shown where the caret stands: in a link or just after it.
    QString addressAtCaret() const;

    // The caption of the context menu's item that opens a link; the menu has
    // no such item while it is empty.
    void setOpenLinkCaption(const QString& caption) { m_openLinkCaption = caption; }
    // The context menu for a point of the viewport, or for the caret when the
    // menu is asked for from the keyboard; the caller owns it.
    QMenu* createLinkContextMenu(const QPoint& point, bool fromKeyboard);

signals:
    void addressClicked(const QString& address);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    WebAddressHighlighter* m_highlighter;
    QString m_pressedAddress;
    QString m_openLinkCaption;
};
