#include "controls/SystemTrayIcon.h"

#include <QSystemTrayIcon>

SystemTrayIcon::SystemTrayIcon(const QIcon& icon, const QIcon& blink, const QString& toolTip, QObject* parent)
    : TrayIcon(parent)
    , m_icon(new QSystemTrayIcon(icon, this))
    , m_frames{icon, blink}
{
    m_icon->setToolTip(toolTip);
    m_blink.setInterval(kBlinkInterval);
    connect(&m_blink, &QTimer::timeout, this, &SystemTrayIcon::advance);
    // The platform opens the menu on a right click by itself. After the first
    // click of a double click the icon is usually gone; if not, the second
    // asks for nothing more.
    connect(m_icon, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::Trigger)
            Q_EMIT clicked();
    });
}

SystemTrayIcon::~SystemTrayIcon() = default;

bool SystemTrayIcon::isAvailable() const
{
    return QSystemTrayIcon::isSystemTrayAvailable();
}

void SystemTrayIcon::setActive(bool active)
{
    m_active = active;
    m_icon->setVisible(active);
    followState();
}

void SystemTrayIcon::setAnimated(bool animated)
{
    m_animated = animated;
    followState();
}

void SystemTrayIcon::setMenu(QMenu* menu)
{
    m_icon->setContextMenu(menu);
}

void SystemTrayIcon::followState()
{
    // The pictures alternate only where they can be seen; at rest, the first.
    if (m_active && m_animated) {
        if (!m_blink.isActive())
            m_blink.start();
        return;
    }
    m_blink.stop();
    showFrame(0);
}

void SystemTrayIcon::advance()
{
    showFrame(1 - m_frame);
}

void SystemTrayIcon::showFrame(int frame)
{
    if (frame == m_frame)
        return;
    m_frame = frame;
    m_icon->setIcon(m_frames[frame]);
}
