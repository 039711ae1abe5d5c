#pragma once

#include "controls/DialogWindow.h"

// The editor of the word lists: inhabitant categories, statuses, album sections.
class TEditReferenceForm : public DialogWindow {
    Q_OBJECT
public:
    explicit TEditReferenceForm(WindowServices& services, QWidget* parent = nullptr);
};
