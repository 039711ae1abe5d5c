#pragma once

#include "controls/DialogWindow.h"

// The about window.
class TAboutBox : public DialogWindow {
    Q_OBJECT
public:
    explicit TAboutBox(WindowServices& services, QWidget* parent = nullptr);
};
