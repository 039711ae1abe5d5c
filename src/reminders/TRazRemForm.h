#pragma once

#include "reminders/AlarmWindow.h"
#include "reminders/OneTimeReminders.h"

// The alarm window of a one-time reminder that has fallen due: the user
// completes it (at the current moment or at one of their own, with an
// optional aquarium journal entry) or postpones it.
class TRazRemForm : public AlarmWindow {
    Q_OBJECT
public:
    TRazRemForm(WindowServices& services, OneTimeReminders& reminders, TrayIcon& tray, QWidget* parent = nullptr);

    // The reminder the window shows from its next showing on.
    void setReminder(const OneTimeReminder& reminder) { m_reminder = reminder; }
    const OneTimeReminder& reminder() const { return m_reminder; }

    QGroupBox* GroupBox2;
    DatePicker* DateTimePicker1;
    TimePicker* DateTimePicker2;
    QPushButton* BitBtn1;
    QPushButton* Button1;

    // Handlers.
    void FormShow() override;
    void Button1Click();
    void BitBtn1Click();

private:
    OneTimeReminders& m_reminders;
    OneTimeReminder m_reminder;
};
