#pragma once

#include <QPalette>
#include <QWidget>

// A window or picture area that is black around what it shows.
inline void paintBlack(QWidget* widget)
{
    QPalette black = widget->palette();
    black.setColor(QPalette::Window, Qt::black);
    widget->setPalette(black);
    widget->setAutoFillBackground(true);
}
