#include "inhabitants/InhabitantsTab.h"

InhabitantsTab::InhabitantsTab(WindowServices& services, QWidget* parent)
    : TabPage(services, "TabSheet2", "Гидробионты", 2, parent)
{}
