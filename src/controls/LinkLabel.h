#pragma once

#include <QLabel>

// A label that can be drawn as a link (the link colour, underlined, a
// pointing hand) and then activated by a click, or by Enter or Space while it
// has the focus, which the Tab key gives it: clicked. A plain label until
// made a link.
class LinkLabel : public QLabel {
    Q_OBJECT
public:
    explicit LinkLabel(const QString& text = QString(), QWidget* parent = nullptr);

    bool isLink() const { return m_isLink; }
    void setIsLink();

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool m_isLink = false;
};
