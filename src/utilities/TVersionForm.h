#pragma once

#include "controls/DialogWindow.h"

// Says that a newer version of the program is published.
class TVersionForm : public DialogWindow {
    Q_OBJECT
public:
    explicit TVersionForm(WindowServices& services, QWidget* parent = nullptr);
};
