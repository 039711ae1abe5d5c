/*
 * Builds and drives the alarm window of a periodic reminder. The base window supplies the reminder
 * text, the remind-at field, the completion-moment entry and the journal field. This class adds
 * the last completion, the two periods, the proposed next moment and a group of three postponing
 * choices. On showing, the fields are filled from the held reminder and the next moment is
 * proposed one minimum period after now; picking a completion moment by hand moves the proposal
 * with it. Completing or postponing writes through the periodic reminders and closes the window.
 */
#include "reminders/TPerRemForm.h"

#include "controls/Captions.h"
#include "controls/CombineDateAndTime.h"
#include "controls/DatePicker.h"
#include "controls/HandlerGuard.h"
#include "controls/LabeledEdit.h"
#include "controls/MomentEntry.h"
#include "controls/TimePicker.h"
#include "reminders/ReminderTexts.h"
#include "services/Clock.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <limits>

TPerRemForm::TPerRemForm(WindowServices& services, PeriodicReminders& reminders, TrayIcon& tray, QWidget* parent)
    : AlarmWindow(services, "TPerRemForm", "Периодическое напоминание",
                  {.title = 1664,
                   .reminder = 1665,
                   .remindAt = 1666,
                   .doneAt = 1670,
                   .now = 1671,
                   .date = 1672,
                   .time = 1673,
                   .journal = 0}, // no text of its own

                  tray, parent)
    , m_reminders(reminders)
{
    LabeledEdit3 = captioned<LabeledEdit>(m_captions, 1667, "LabeledEdit3", "Последнее выполнение:", this);
    LabeledEdit4 = captioned<LabeledEdit>(m_captions, 1668, "LabeledEdit4", "Период:", this);
    LabeledEdit5 = captioned<LabeledEdit>(m_captions, 1669, "LabeledEdit5", "Макс. период:", this);
    for (LabeledEdit* shown : {LabeledEdit3, LabeledEdit4, LabeledEdit5})
        makeDisplayOnly(shown);

    Label2 = captioned<QLabel>(m_captions, 1674, "Label2", "Следующее напоминание состоится:", this);
    DateTimePicker1 = named(new DatePicker(this), "DateTimePicker1");
    DateTimePicker2 = named(new TimePicker(this), "DateTimePicker2");
    Label2->setBuddy(DateTimePicker1);
    // DateTimePicker2 has no label of its own; its spoken name comes from text 1673, the same
    // caption the base window gives the completion time.
    m_captions.add(1673, Captions::spokenName(DateTimePicker2));
    BitBtn1 = named(new QPushButton(QStringLiteral("Готово"), this), "BitBtn1");
    // This must come before the button loop, because BitBtn2 is only created inside
    // buildPostponing.
    buildPostponing();
    for (QPushButton* button : {BitBtn1, BitBtn2})
        button->setAutoDefault(false);

    auto* periods = new QGridLayout;
    periods->addWidget(LabeledEdit1, 0, 0);
    periods->addWidget(LabeledEdit3, 0, 1);
    periods->addWidget(LabeledEdit4, 1, 0);
    periods->addWidget(LabeledEdit5, 1, 1);
    auto* next = new QHBoxLayout;
    next->addWidget(DateTimePicker1);
    next->addWidget(DateTimePicker2);
    next->addStretch(1);
    auto* done = new QHBoxLayout;
    done->addStretch(1);
    done->addWidget(BitBtn1);

    auto* completion = new QVBoxLayout;
    completion->addLayout(reminderRows());
    completion->addLayout(periods);
    completion->addLayout(completionRows());
    completion->addWidget(Label2);
    completion->addLayout(next);
    completion->addWidget(LabeledEdit2);
    completion->addLayout(done);
    completion->addStretch(1);

    auto* layout = new QHBoxLayout(this);
    // SetFixedSize holds the window at its layout's size hint, so hiding GroupBox3 shrinks the
    // window instead of leaving a gap.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addLayout(completion);
    layout->addWidget(GroupBox3);

    connect(BitBtn1, &QPushButton::clicked, this, services.guard.slot([this] { BitBtn1Click(); }));
    connect(BitBtn2, &QPushButton::clicked, this, services.guard.slot([this] { BitBtn2Click(); }));
    // A check set from code runs the handler as a click does.
    connect(RadioButton1, &QRadioButton::toggled, this, services.guard.slot([this](bool on) {
        // toggled also fires for the button being turned off; only the button turned on acts.
        if (on)
            RadioButton1Click();
    }));
    connect(RadioButton2, &QRadioButton::toggled, this, services.guard.slot([this](bool on) {
        if (on)
            RadioButton2Click();
    }));
    connect(RadioButton3, &QRadioButton::toggled, this, services.guard.slot([this](bool on) {
        if (on)
            RadioButton3Click();
    }));
    connect(moment->datePicker(), &QDateEdit::dateChanged, this,
            services.guard.slot([this] { DateTimePicker5Change(); }));
    connect(moment->timePicker(), &QTimeEdit::timeChanged, this,
            services.guard.slot([this] { DateTimePicker5Change(); }));
}

void TPerRemForm::buildPostponing()
{
    GroupBox3 = captioned<QGroupBox>(m_captions, 1675, "GroupBox3", "Отложить напоминание", this);
    Label9 = captioned<QLabel>(m_captions, 1679, "Label9", "Повторно напомнить:", GroupBox3);
    RadioButton1 = captioned<QRadioButton>(m_captions, 1676, "RadioButton1", "на сутки", GroupBox3);
    RadioButton2 = captioned<QRadioButton>(m_captions, 1677, "RadioButton2", "на максимальный срок", GroupBox3);
    RadioButton3 = captioned<QRadioButton>(m_captions, 1678, "RadioButton3", "произвольно", GroupBox3);
    RadioButton1->setChecked(true);
    DateTimePicker3 = named(new DatePicker(GroupBox3), "DateTimePicker3");
    DateTimePicker4 = named(new TimePicker(GroupBox3), "DateTimePicker4");
    // Texts 1672 and 1673 also name the postponing pickers, with the same words as the completion
    // date and time.
    m_captions.add(1672, Captions::spokenName(DateTimePicker3));
    m_captions.add(1673, Captions::spokenName(DateTimePicker4));
    // The pickers stay locked until RadioButton3 is chosen; the other two choices fill in the
    // moment themselves.
    DateTimePicker3->setEnabled(false);
    DateTimePicker4->setEnabled(false);
    BitBtn2 = captioned<QPushButton>(m_captions, 1680, "BitBtn2", "Отложить напоминание", GroupBox3);

    auto* pickers = new QHBoxLayout;
    pickers->addWidget(DateTimePicker3);
    pickers->addWidget(DateTimePicker4);
    auto* layout = new QVBoxLayout(GroupBox3);
    layout->addWidget(Label9);
    layout->addWidget(RadioButton1);
    layout->addWidget(RadioButton2);
    layout->addWidget(RadioButton3);
    layout->addLayout(pickers);
    layout->addStretch(1);
    layout->addWidget(BitBtn2);
}

QString TPerRemForm::periodText(qint64 hours)
{
    // A width of INT_MAX means the text is never cut; for example, 30 hours reads as 1 дн. 6 ч.
    return ReminderText::period(hours, QStringLiteral(" дн."), QStringLiteral(" ч."), std::numeric_limits<int>::max());
}

void TPerRemForm::showAsCompletionWindow(const PeriodicReminder& reminder)
{
    setReminder(reminder);
    // Only completing (or closing) is offered here.
    GroupBox3->hide();
    // exec blocks until the window closes; GroupBox3 is then shown again, so a later alarm showing
    // still offers postponing.
    exec();
    GroupBox3->show();
}

void TPerRemForm::FormShow()
{
    // A single clock reading serves both the proposed next moment and the postponement a day
    // ahead, so the two agree.
    const DateTime now = m_services.clock.now();
    Memo1->setPlainText(m_reminder.text);
    LabeledEdit1->setText(m_reminder.remindAt.toText());
    LabeledEdit3->setText(m_reminder.lastDone.toText());
    LabeledEdit4->setText(periodText(m_reminder.minPeriodHours));
    LabeledEdit5->setText(periodText(m_reminder.maxPeriodHours));
    LabeledEdit2->setText(m_reminder.journalRecord);
    // The proposal: done now, next after the minimum period. The "Сейчас"
    // box and the completion pickers keep what the user left last time.
    const DateTime next = now.addHours(m_reminder.minPeriodHours);
    // For example, shown at 10:00 with a minimum period of 48 hours, the proposal is 10:00 two
    // days later.
    DateTimePicker1->setDateTime(next);
    DateTimePicker2->setDateTime(next);
    moment->showToday();
    // RadioButton1 may already be checked, and then setChecked emits no toggled signal, so the
    // day-ahead moment is set here directly.
    setPostponeMoment(now.addDays(1), false);
    RadioButton1->setChecked(true);
}

void TPerRemForm::setPostponeMoment(DateTime moment, bool free)
{
    DateTimePicker3->setDateTime(moment);
    DateTimePicker4->setDateTime(moment);
    DateTimePicker3->setEnabled(free);
    DateTimePicker4->setEnabled(free);
}

void TPerRemForm::DateTimePicker5Change()
{
    // While the "Сейчас" box is on, the pickers do not give the completion moment, so the proposal
    // made at showing stands.
    if (moment->isNow())
        return;
    // The proposal follows the completion moment chosen by hand, a whole
    // moment later, so a period with hours that ends past midnight ends on the next day.
    const DateTime next =
        combineDateAndTime(*moment->datePicker(), *moment->timePicker()).addHours(m_reminder.minPeriodHours);
    // For example, a completion picked at 20:00 with a minimum period of 6 hours proposes 02:00 on
    // the next day.
    DateTimePicker1->setDateTime(next);
    DateTimePicker2->setDateTime(next);
}

void TPerRemForm::BitBtn1Click()
{
    // The completion moment is read once, before the pickers are changed, so the value shown and
    // the value written are the same.
    const DateTime doneAt = moment->moment();
    if (moment->isNow()) {
        // The pickers show the moment recorded.
        moment->datePicker()->setDateTime(doneAt);
        moment->timePicker()->setDateTime(doneAt);
    }
    const DateTime nextAt = combineDateAndTime(*DateTimePicker1, *DateTimePicker2);
    writeAndClose([&] {
        // The previous completion is passed along with the new one, together with the journal text
        // as it stands in the edit.
        m_reminders.CompletePeriodicReminder(m_reminder.id, m_reminder.text, m_reminder.lastDone, doneAt, nextAt,
                                             LabeledEdit2->text());
    });
}

void TPerRemForm::BitBtn2Click()
{
    writeAndClose([this] {
        // The postponed moment is read from the pickers as they stand, whichever choice filled
        // them.
        m_reminders.PostponePeriodicReminder(m_reminder.id, combineDateAndTime(*DateTimePicker3, *DateTimePicker4));
    });
}

void TPerRemForm::RadioButton1Click()
{
    // The moment is recomputed from the clock each time this choice is made, rather than kept from
    // the showing.
    setPostponeMoment(m_services.clock.now().addDays(1), false);
}

// The moment is counted from the last completion, not from now: last done at noon with a 72-hour
// maximum gives noon three days later, even if that moment is already past.
void TPerRemForm::RadioButton2Click()
{
    // The critical moment: the end of the maximum period.
    setPostponeMoment(m_reminder.lastDone.addHours(m_reminder.maxPeriodHours), false);
}

void TPerRemForm::RadioButton3Click()
{
    // This only unlocks the pickers; the moment the last choice left in them becomes the starting
    // point.
    DateTimePicker3->setEnabled(true);
    DateTimePicker4->setEnabled(true);
}
