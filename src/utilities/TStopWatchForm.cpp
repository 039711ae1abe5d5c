#include "utilities/TStopWatchForm.h"

TStopWatchForm::TStopWatchForm(WindowServices& services, QWidget* parent)
    : DialogWindow(services, "TStopWatchForm", "Секундомер", 2000, parent)
{}
