#pragma once

#include "controls/TabPage.h"

class OneTimeReminderSheet;
class PeriodicReminderSheet;
class QTabWidget;
class Reminders;

// The reminders tab: one-time and periodic reminders on two sub-tabs drawn as buttons.
class RemindersTab : public TabPage {
    Q_OBJECT
public:
    RemindersTab(WindowServices& services, Reminders& reminders, QWidget* parent = nullptr);

    // Shows the periodic sub-tab with the list on that reminder (the warning's click).
    void showPeriodicReminder(int id);

    QTabWidget* RemPageControl;
    OneTimeReminderSheet* TabSheet5;
    PeriodicReminderSheet* TabSheet7;

private:
    void bindSettings(ControlValues& values) override;
    void firstShowing(FirstShowingStep step) override;
    void languageApplied() override;

    Reminders& m_reminders;
};
