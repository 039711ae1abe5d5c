#include "utilities/TVersionForm.h"

TVersionForm::TVersionForm(WindowServices& services, QWidget* parent)
    : DialogWindow(services, "TVersionForm", "Reefnote", 0, parent)
{}
