/*
 * Builds and drives the alarm window of a one-time reminder. The base window supplies the reminder
 * text, the remind-at field, the completion-moment entry and the journal field; this class adds a
 * group for postponing to a chosen date and time. Each showing clears the journal text, turns
 * completing "now" back on and proposes a postponement a day ahead. The two buttons complete or
 * postpone through the one-time reminders and close the window.
 */
#include "reminders/TRazRemForm.h"

#include "controls/Captions.h"
#include "controls/CombineDateAndTime.h"
#include "controls/DatePicker.h"
#include "controls/HandlerGuard.h"
#include "controls/LabeledEdit.h"
#include "controls/MomentEntry.h"
#include "controls/TimePicker.h"
#include "services/Clock.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

TRazRemForm::TRazRemForm(WindowServices& services, OneTimeReminders& reminders, TrayIcon& tray, QWidget* parent)
    : AlarmWindow(services, "TRazRemForm", "Разовое напоминание",
                  {.title = 1649,
                   .reminder = 1650,
                   .remindAt = 1651,
                   .doneAt = 1652,
                   .now = 1653,
                   .date = 1654,
                   .time = 1655,
                   .journal = 1656},
                  tray, parent)
    , m_reminders(reminders)
{
    GroupBox2 = captioned<QGroupBox>(m_captions, 1659, "GroupBox2", "Напомнить потом", this);
    DateTimePicker1 = named(new DatePicker(GroupBox2), "DateTimePicker1");
    DateTimePicker2 = named(new TimePicker(QStringLiteral("HH:mm"), GroupBox2), "DateTimePicker2");
    // No labels of their own: the words of the completion pickers name them.
    m_captions.add(1654, Captions::spokenName(DateTimePicker1));
    m_captions.add(1655, Captions::spokenName(DateTimePicker2));
    BitBtn1 = captioned<QPushButton>(m_captions, 1658, "BitBtn1", "Отложить напоминание", GroupBox2);
    Button1 = captioned<QPushButton>(m_captions, 1657, "Button1", "Готово", this);
    // Enter in the journal text must not complete or postpone by surprise.
    for (QPushButton* button : {BitBtn1, Button1})
        button->setAutoDefault(false);

    auto* later = new QHBoxLayout(GroupBox2);
    later->addWidget(DateTimePicker1);
    later->addWidget(DateTimePicker2);
    later->addStretch(1);
    later->addWidget(BitBtn1);
    auto* done = new QHBoxLayout;
    done->addStretch(1);
    done->addWidget(Button1);

    auto* layout = new QVBoxLayout(this);
    // The window stays at its layout's size hint and cannot be resized by the user.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addLayout(reminderRows());
    layout->addWidget(LabeledEdit1);
    layout->addWidget(GroupBox2);
    layout->addLayout(completionRows());
    layout->addWidget(LabeledEdit2);
    layout->addLayout(done);

    connect(Button1, &QPushButton::clicked, this, services.guard.slot([this] { Button1Click(); }));
    connect(BitBtn1, &QPushButton::clicked, this, services.guard.slot([this] { BitBtn1Click(); }));
}

void TRazRemForm::FormShow()
{
    Memo1->setPlainText(m_reminder.text);
    LabeledEdit1->setText(m_reminder.remindAt.toText());
    // The journal text starts empty at every showing, unlike the periodic window, which fills in
    // the reminder's record.
    LabeledEdit2->setText(QString());
    // Completing "now" is what the window offers on every showing.
    moment->nowBox()->setChecked(true);
    // A single clock reading fills both pickers; for example, shown at 14:30, the proposal is
    // 14:30 on the next day.
    const DateTime tomorrow = m_services.clock.now().addDays(1);
    DateTimePicker1->setDateTime(tomorrow);
    DateTimePicker2->setDateTime(tomorrow);
    moment->showToday();
}

void TRazRemForm::Button1Click()
{
    // Completion passes the moment from the completion entry and the journal text as typed, even
    // when that text is empty.
    writeAndClose(
        [this] { m_reminders.CompleteOneTimeReminder(m_reminder.id, moment->moment(), LabeledEdit2->text()); });
}

void TRazRemForm::BitBtn1Click()
{
    writeAndClose([this] {
        // The postponed moment is the date of one picker combined with the time of the other.
        m_reminders.PostponeOneTimeReminder(m_reminder.id, combineDateAndTime(*DateTimePicker1, *DateTimePicker2));
    });
}
