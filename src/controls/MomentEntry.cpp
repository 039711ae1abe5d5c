/*
 * Builds the moment entry and keeps its parts in step: the constructor stacks the picker row and
 * the today-and-clock panel in one grid cell, starts checked, and wires the box to NowBoxClick and
 * the clock's alarm to showToday. addPickerLabels must come before addCaptions, which captions the
 * labels only if they exist.
 */
#include "controls/MomentEntry.h"

#include "controls/Captions.h"
#include "controls/CombineDateAndTime.h"
#include "controls/DatePicker.h"
#include "controls/HandlerGuard.h"
#include "controls/Named.h"
#include "controls/RunningClock.h"
#include "controls/TimePicker.h"
#include "controls/WindowServices.h"
#include "services/Clock.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

MomentEntry::MomentEntry(WindowServices& services, const Names& names, const char* nowText, PickersWhileNow pickers,
                         QWidget* parent)
    : QWidget(parent)
    , m_services(services)
    , m_pickersWhileNow(pickers)
    , m_nowBox(named(new QCheckBox(QString::fromUtf8(nowText), this), names.nowBox))
    , m_date(named(new DatePicker, names.datePicker))
    , m_time(named(new TimePicker, names.timePicker))
    , m_overlay(named(new QWidget, names.overlay))
    , m_today(named(new QLabel, names.today))
    , m_clock(named(new RunningClock([&services] { return services.clock.now().toQDateTime(); }), names.clock))
    , m_pickers(new QWidget)
{
    setObjectName(QString::fromLatin1(names.entry));
    m_nowBox->setChecked(true);
    // The box starts checked, so with Disabled the pickers start disabled, as NowBoxClick would
    // leave them.
    const bool pickersEnabled = m_pickersWhileNow == PickersWhileNow::Enabled;
    m_date->setEnabled(pickersEnabled);
    m_time->setEnabled(pickersEnabled);

    auto* row = new QHBoxLayout(m_pickers);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_date);
    row->addWidget(m_time);

    // An opaque fill, so the pickers in the same cell do not show through the panel.
    m_overlay->setAutoFillBackground(true);
    auto* overlay = new QHBoxLayout(m_overlay);
    overlay->setContentsMargins(4, 0, 4, 0);
    overlay->addWidget(m_today);
    overlay->addStretch(1);
    overlay->addWidget(m_clock);

    // Both in one cell: the overlay, added last, covers the pickers while shown.
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pickers, 0, 0);
    layout->addWidget(m_overlay, 0, 0);
    // An alarm at 00:00 makes the clock fire at each midnight, and showToday then reads the new
    // date.
    m_clock->setAlarmTime(QTime(0, 0));
    m_clock->setRunning(true);

    connect(m_nowBox, &QCheckBox::toggled, this, services.guard.slot([this] { NowBoxClick(); }));
    connect(m_clock, &RunningClock::alarm, this, [this] { showToday(); });
}

void MomentEntry::addPickerLabels(const char* dateName, const char* dateText, const char* timeName,
                                  const char* timeText)
{
    m_dateLabel = named(new QLabel(QString::fromUtf8(dateText)), dateName);
    m_timeLabel = named(new QLabel(QString::fromUtf8(timeText)), timeName);
    // A widget takes a new layout only once the old one is gone; the pickers stay children of
    // m_pickers and move into the grid.
    delete m_pickers->layout();
    auto* pickers = new QGridLayout(m_pickers);
    pickers->setContentsMargins(0, 0, 0, 0);
    pickers->addWidget(m_dateLabel, 0, 0);
    pickers->addWidget(m_date, 0, 1);
    pickers->addWidget(m_timeLabel, 1, 0);
    pickers->addWidget(m_time, 1, 1);
    // An empty stretching third column keeps labels and pickers at their natural width, on the
    // left.
    pickers->setColumnStretch(2, 1);
    m_dateLabel->setBuddy(m_date);
    m_timeLabel->setBuddy(m_time);
}

void MomentEntry::addCaptions(CaptionTable& table, int nowTextId, int dateTextId, int timeTextId)
{
    table.add(nowTextId, Captions::text(m_nowBox));
    if (m_dateLabel) {
        table.add(dateTextId, Captions::text(m_dateLabel));
        table.add(timeTextId, Captions::text(m_timeLabel));
        return;
    }
    table.add(dateTextId, [this](const QString& text) { m_date->setAccessibleName(text); });
    table.add(timeTextId, [this](const QString& text) { m_time->setAccessibleName(text); });
}

bool MomentEntry::isNow() const
{
    return m_nowBox->isChecked();
}

DateTime MomentEntry::moment() const
{
    return isNow() ? m_services.clock.now() : combineDateAndTime(*m_date, *m_time);
}

void MomentEntry::showToday()
{
    m_today->setText(m_services.clock.today().toShortDateText());
}

void MomentEntry::NowBoxClick()
{
    const bool now = isNow();
    // Set in both directions, so unchecking starts the pickers from now rather than from an older
    // value.
    m_date->setDateTime(m_services.clock.now());
    m_time->setDateTime(m_services.clock.now());
    m_overlay->setVisible(now);
    if (m_pickersWhileNow == PickersWhileNow::Disabled) {
        m_date->setEnabled(!now);
        m_time->setEnabled(!now);
    }
}
