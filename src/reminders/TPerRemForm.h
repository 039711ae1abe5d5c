#pragma once

#include "reminders/AlarmWindow.h"
#include "reminders/PeriodicReminders.h"

// The alarm window of a periodic reminder that has fallen due: the user
// completes it (the completion moment and the next reminder proposed, an
// aquarium journal entry prefilled) or postpones it by a day, to the end of
// its maximum period or to a moment of their own. Opened from the periodic
// reminders' "Выполнено", it serves as their completion window, without the
// postponing.
class TPerRemForm : public AlarmWindow {
    Q_OBJECT
public:
    TPerRemForm(WindowServices& services, PeriodicReminders& reminders, TrayIcon& tray, QWidget* parent = nullptr);

    // The reminder the window shows from its next showing on.
    void setReminder(const PeriodicReminder& reminder) { m_reminder = reminder; }
    const PeriodicReminder& reminder() const { return m_reminder; }
    // Shows the window modally as the completion window of the reminder and
    // returns once it has closed.
    void showAsCompletionWindow(const PeriodicReminder& reminder);

    // The window's period words are its own, the same in every language.
    static QString periodText(qint64 hours);

    LabeledEdit* LabeledEdit3;
    LabeledEdit* LabeledEdit4;
    LabeledEdit* LabeledEdit5;
    QLabel* Label2;
    DatePicker* DateTimePicker1;
    TimePicker* DateTimePicker2;
    QPushButton* BitBtn1;
    QGroupBox* GroupBox3;
    QLabel* Label9;
    QRadioButton* RadioButton1;
    QRadioButton* RadioButton2;
    QRadioButton* RadioButton3;
    DatePicker* DateTimePicker3;
    TimePicker* DateTimePicker4;
    QPushButton* BitBtn2;

    // Handlers.
    void FormShow() override;
    void BitBtn1Click();
    void BitBtn2Click();
    void RadioButton1Click();
    void RadioButton2Click();
    void RadioButton3Click();
    // Bound to both completion pickers.
    void DateTimePicker5Change();

private:
    void buildPostponing();
    void setPostponeMoment(DateTime moment, bool free);

    PeriodicReminders& m_reminders;
    PeriodicReminder m_reminder;
};
