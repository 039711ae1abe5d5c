#pragma once

#include "controls/DialogWindow.h"

// The alarm window of a one-time reminder that has fallen due.
class TRazRemForm : public DialogWindow {
    Q_OBJECT
public:
    explicit TRazRemForm(WindowServices& services, QWidget* parent = nullptr);
};
