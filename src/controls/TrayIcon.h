#pragma once

#include <QObject>

class QMenu;

// The program's icon in the notification area (the tray). Active, it shows
// there; animated, it alternates its two pictures every 500 ms while it
// shows. Making it inactive hides it and leaves the animation as it was set.
// A left click asks for the main window; a right click opens the menu given.
class TrayIcon : public QObject {
    Q_OBJECT
public:
    static constexpr int kBlinkInterval = 500; // ms

    using QObject::QObject;

    // Whether the desktop has a notification area at all. A bare X server and
    // some desktops have none: an icon put there would never be seen.
    virtual bool isAvailable() const = 0;

    virtual bool isActive() const = 0;
    virtual void setActive(bool active) = 0;
    virtual bool isAnimated() const = 0;
    virtual void setAnimated(bool animated) = 0;

    // The menu a right click opens; the icon does not own it.
    virtual void setMenu(QMenu* menu) = 0;

Q_SIGNALS:
    // A click with the left button (the first click of a double click too).
    void clicked();
};
