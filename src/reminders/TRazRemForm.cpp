#include "reminders/TRazRemForm.h"

TRazRemForm::TRazRemForm(WindowServices& services, QWidget* parent)
    : DialogWindow(services, "TRazRemForm", "Разовое напоминание", 1649, parent)
{}
