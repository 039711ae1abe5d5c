#pragma once

#include "controls/DialogWindow.h"

// The program's settings window.
class TSetupForm : public DialogWindow {
    Q_OBJECT
public:
    explicit TSetupForm(WindowServices& services, QWidget* parent = nullptr);
};
