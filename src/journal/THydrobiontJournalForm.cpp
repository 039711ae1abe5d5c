#include "journal/THydrobiontJournalForm.h"

THydrobiontJournalForm::THydrobiontJournalForm(WindowServices& services, QWidget* parent)
    : DialogWindow(services, "THydrobiontJournalForm", "Журнал гидробионта", 1720, parent)
{}
