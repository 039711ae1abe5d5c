#pragma once

class QScreen;
class QWidget;

// Moves a window, frame and all, to the middle of the screen's available
// area. No screen: the window stays where it is.
void centreOnScreen(QWidget* window, const QScreen* screen);
