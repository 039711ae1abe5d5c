#pragma once

#include "controls/TabPage.h"

// The inhabitants tab: the filtered list of the aquarium's inhabitants and the card of the current one.
class InhabitantsTab : public TabPage {
    Q_OBJECT
public:
    explicit InhabitantsTab(WindowServices& services, QWidget* parent = nullptr);
};
