#pragma once

#include "controls/DialogWindow.h"

// The journal of one inhabitant.
class THydrobiontJournalForm : public DialogWindow {
    Q_OBJECT
public:
    explicit THydrobiontJournalForm(WindowServices& services, QWidget* parent = nullptr);
};
