#pragma once

#include "controls/DialogWindow.h"

// The alarm window of a periodic reminder, also its completion window.
class TPerRemForm : public DialogWindow {
    Q_OBJECT
public:
    explicit TPerRemForm(WindowServices& services, QWidget* parent = nullptr);
};
