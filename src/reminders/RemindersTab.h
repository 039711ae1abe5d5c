#pragma once

#include "controls/TabPage.h"

class QTabWidget;

// The reminders tab: one-time and periodic reminders on two sub-tabs drawn as buttons.
class RemindersTab : public TabPage {
    Q_OBJECT
public:
    explicit RemindersTab(WindowServices& services, QWidget* parent = nullptr);

    void bindSettings(ControlValues& values) override;

    QTabWidget* RemPageControl;
    QWidget* TabSheet5; // one-time reminders
    QWidget* TabSheet7; // periodic reminders
};
