#include "app/TSetupForm.h"

TSetupForm::TSetupForm(WindowServices& services, QWidget* parent)
    : DialogWindow(services, "TSetupForm", "Настройки программы", 1900, parent)
{}
