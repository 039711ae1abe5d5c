#include "utilities/TAboutBox.h"

TAboutBox::TAboutBox(WindowServices& services, QWidget* parent)
    : DialogWindow(services, "TAboutBox", "О программе...", 0, parent)
{}
