#pragma once

#include "controls/TabPage.h"

class QTabWidget;
class ReminderDataSets;

// The reminders tab: one-time and periodic reminders on two sub-tabs drawn as buttons.
class RemindersTab : public TabPage {
    Q_OBJECT
public:
    RemindersTab(WindowServices& services, ReminderDataSets& lists, QWidget* parent = nullptr);

    QTabWidget* RemPageControl;
    QWidget* TabSheet5; // one-time reminders
    QWidget* TabSheet7; // periodic reminders

private:
    void bindSettings(ControlValues& values) override;
    void languageApplied() override;

    ReminderDataSets& m_lists;
};
