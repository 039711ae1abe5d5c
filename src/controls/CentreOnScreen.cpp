#include "controls/CentreOnScreen.h"

#include <QScreen>
#include <QWidget>

void centreOnScreen(QWidget* window, const QScreen* screen)
{
    if (!screen)
        return;
    // Only a shown window knows its frame; before that the frame is its inside.
    QRect frame(QPoint(), window->frameGeometry().size());
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
}
