#pragma once

#include "controls/TrayIcon.h"

#include <QIcon>
#include <QTimer>

#include <array>

class QSystemTrayIcon;

// The tray icon of the running program, on Qt's system tray icon.
class SystemTrayIcon : public TrayIcon {
    Q_OBJECT
public:
    // icon: the picture at rest; blink: the picture it alternates with.
    SystemTrayIcon(const QIcon& icon, const QIcon& blink, const QString& toolTip, QObject* parent = nullptr);
    ~SystemTrayIcon() override;

    bool isAvailable() const override;
    bool isActive() const override { return m_active; }
    void setActive(bool active) override;
    bool isAnimated() const override { return m_animated; }
    void setAnimated(bool animated) override;
    void setMenu(QMenu* menu) override;

    // The picture shown: 0 at rest, 1 the other one.
    int currentFrame() const { return m_frame; }
    bool isBlinking() const { return m_blink.isActive(); }

public Q_SLOTS:
    // Shows the other picture; the blink timer calls it.
    void advance();

private:
    void showFrame(int frame);
    void followState();

    QSystemTrayIcon* m_icon;
    std::array<QIcon, 2> m_frames;
    QTimer m_blink;
    int m_frame = 0;
    bool m_active = false;
    bool m_animated = false;
};
