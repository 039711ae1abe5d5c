#pragma once

#include "controls/TabPage.h"

// The notes tab: named text notes.
class NotesTab : public TabPage {
    Q_OBJECT
public:
    explicit NotesTab(WindowServices& services, QWidget* parent = nullptr);
};
