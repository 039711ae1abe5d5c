#pragma once

#include "controls/TabPage.h"

class QTabWidget;
class Reminders;

// The reminders tab: one-time and periodic reminders on two sub-tabs drawn as buttons.
class RemindersTab : public TabPage {
    Q_OBJECT
public:
    RemindersTab(WindowServices& services, Reminders& reminders, QWidget* parent = nullptr);

    QTabWidget* RemPageControl;
    QWidget* TabSheet5; // one-time reminders
    QWidget* TabSheet7; // periodic reminders

private:
    void bindSettings(ControlValues& values) override;
    void languageApplied() override;

    Reminders& m_reminders;
};
