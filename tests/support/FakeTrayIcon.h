#pragma once

#include "controls/TrayIcon.h"

#include <QMenu>
#include <QPointer>

// A tray icon held in memory for tests: a desktop with or without a
// notification area, and a click the test makes.
class FakeTrayIcon : public TrayIcon {
    Q_OBJECT
public:
    bool isAvailable() const override { return available; }
    bool isActive() const override { return m_active; }
    void setActive(bool active) override
    {
        // As on the desktop: without a notification area nothing shows.
        m_active = active;
        if (active)
            ++activations;
    }
    bool isAnimated() const override { return m_animated; }
    void setAnimated(bool animated) override { m_animated = animated; }
    void setMenu(QMenu* menu) override { m_menu = menu; }

    QMenu* menu() const { return m_menu; }
    // The user's left click on the icon.
    void click() { Q_EMIT clicked(); }
    // Shown and blinking, as the user sees it.
    bool isBlinking() const { return m_active && m_animated && available; }

    bool available = true;
    int activations = 0;

private:
    bool m_active = false;
    bool m_animated = false;
    QPointer<QMenu> m_menu;
};
