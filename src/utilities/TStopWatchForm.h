#pragma once

#include "controls/DialogWindow.h"

// The stopwatch, shown beside the main window rather than over it.
class TStopWatchForm : public DialogWindow {
    Q_OBJECT
public:
    explicit TStopWatchForm(WindowServices& services, QWidget* parent = nullptr);
};
