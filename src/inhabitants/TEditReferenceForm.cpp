#include "inhabitants/TEditReferenceForm.h"

TEditReferenceForm::TEditReferenceForm(WindowServices& services, QWidget* parent)
    : DialogWindow(services, "TEditReferenceForm", "Справочники, категории, разделы...", 1800, parent)
{}
