/*
 * Builds the reminders tab: a tab widget holding the one-time and the periodic sheet, with the two
 * sub-tab captions registered under texts 1601 and 1602. The chosen sub-tab is stored as a setting
 * next to each sheet's own settings. At the first showing, both sheets show the current moment
 * once today is known, and the history is re-opened once the settings are applied. A change of
 * language re-opens the periodic list and the pending one-time list, so their unit words follow
 * it.
 */
#include "reminders/RemindersTab.h"

#include "controls/Captions.h"
#include "controls/Named.h"
#include "data/DataSet.h"
#include "reminders/OneTimeReminderSheet.h"
#include "reminders/PeriodicReminderSheet.h"
#include "reminders/Reminders.h"
#include "services/ControlValues.h"

#include <QTabWidget>
#include <QVBoxLayout>

RemindersTab::RemindersTab(WindowServices& services, Reminders& reminders, QWidget* parent)
    : TabPage(services, "TabSheet6", "Напоминания", 5, parent)
    , RemPageControl(named(new QTabWidget(this), "RemPageControl"))
    , TabSheet5(new OneTimeReminderSheet(services, m_captions, reminders))
    , TabSheet7(new PeriodicReminderSheet(services, m_captions, reminders))
    , m_reminders(reminders)
{
    RemPageControl->setDocumentMode(true);
    RemPageControl->setStyleSheet(QStringLiteral(
        "QTabBar::tab { border: 1px solid palette(mid); border-radius: 3px; padding: 4px 12px; margin: 2px; }"
        "QTabBar::tab:selected { background: palette(highlight); color: palette(highlighted-text); }"));
    // QTabWidget::addTab reparents the sheets, which were created without a parent, into the tab
    // widget.
    RemPageControl->addTab(TabSheet5, QStringLiteral("Разовые напоминания"));
    RemPageControl->addTab(TabSheet7, QStringLiteral("Периодические напоминания"));
    m_captions.add(1601, Captions::tabText(RemPageControl, TabSheet5));
    m_captions.add(1602, Captions::tabText(RemPageControl, TabSheet7));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(RemPageControl);
}

void RemindersTab::showPeriodicReminder(int id)
{
    // The sub-tab comes forward first, so the row that is then located is the one the user sees.
    RemPageControl->setCurrentWidget(TabSheet7);
    m_reminders.periodic().list().locate(id);
}

void RemindersTab::bindSettings(ControlValues& values)
{
    // The getter lets the sub-tab open at close be written back, and the setter selects the stored
    // sub-tab when it is loaded.
    values.bind(
        QStringLiteral("REMPAGECONTROLTABINDEX"), [this] { return RemPageControl->currentIndex(); },
        [this](int index) { RemPageControl->setCurrentIndex(index); });
    TabSheet5->bindSettings(values);
    TabSheet7->bindSettings(values);
}

void RemindersTab::firstShowing(FirstShowingStep step)
{
    if (step == FirstShowingStep::Today) {
        TabSheet5->showNow();
        TabSheet7->showNow();
    } else if (step == FirstShowingStep::SettingsApplied) {
        // The history opened with the main window, before the stored language
        // was known: its interval words follow that language from the start.
        // (A later change of language leaves them until it is next opened.)
        DataSet& history = m_reminders.periodic().history();
        history.reopen();
    }
}

void RemindersTab::languageApplied()
{
    // The reminder lists compute their unit words per row: read them again.
    DataSet& periodic = m_reminders.periodic().list();
    DataSet& oneTime = m_reminders.oneTime().pending();
    periodic.reopen();
    oneTime.reopen();
}
