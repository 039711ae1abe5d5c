#include "reminders/TPerRemForm.h"

TPerRemForm::TPerRemForm(WindowServices& services, QWidget* parent)
    : DialogWindow(services, "TPerRemForm", "Периодическое напоминание", 1664, parent)
{}
