#pragma once

#include "controls/MemoEdit.h"

class WebAddressHighlighter;

// A MemoEdit that shows the web addresses in its text as links (see
// WebAddresses): the text stays plain, and only its display marks them. A
// click on a link, without dragging a selection, hands the address as shown
// to addressClicked; the mouse pointer turns to a hand over a link.
class LinkMemoEdit : public MemoEdit {
    Q_OBJECT
public:
    explicit LinkMemoEdit(QWidget* parent = nullptr);

    // The address shown at a point of the viewport; empty when the point is
    // on no link (past the end of a line is on none).
    QString addressAt(const QPoint& point) const;

signals:
    void addressClicked(const QString& address);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    WebAddressHighlighter* m_highlighter;
    QString m_pressedAddress;
};
