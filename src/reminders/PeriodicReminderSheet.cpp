/*
 * Builds the periodic reminders' sub-tab: a vertical splitter whose upper pane holds the reminder
 * list with its "done" button above an editor, and whose lower pane holds the completion history.
 * The current-row notifications of the list and history data sets set the enabled state of the
 * buttons and delete items, and in edit mode they reload the editor from the current list row.
 * Edits to texts, moments and periods reach the sheet through HandlerGuard slots; the minimum and
 * maximum periods are kept in step by CouplePeriods. The save button either adds a new reminder
 * or, after a confirmation, updates the current one.
 */
#include "reminders/PeriodicReminderSheet.h"

#include "controls/Captions.h"
#include "controls/DataGrid.h"
#include "controls/DatePicker.h"
#include "controls/EditingStrip.h"
#include "controls/GridColumns.h"
#include "controls/GridMenu.h"
#include "controls/HandlerGuard.h"
#include "controls/LabeledEdit.h"
#include "controls/Named.h"
#include "controls/SpinEdit.h"
#include "controls/SplitterSetting.h"
#include "controls/TimePicker.h"
#include "controls/WindowServices.h"
#include "data/DataSet.h"
#include "reminders/ReminderPeriods.h"
#include "reminders/Reminders.h"
#include "services/Clock.h"

#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSplitter>
#include <QVBoxLayout>

#include <cmath>

namespace {
const QString kId = QStringLiteral("ID");
const QString kReminder = QStringLiteral("REMINDER");
const QString kRemindeDate = QStringLiteral("REMINDEDATE");
const QString kLastDone = QStringLiteral("LASTDONE");
const QString kJournalRecord = QStringLiteral("JOURNALRECORD");
const QString kInterval = QStringLiteral("INTERVAL");
const QString kCriticalInterval = QStringLiteral("CRITICALINTERVAL");
// The longest texts a reminder keeps.
constexpr int kReminderLength = 511;
constexpr int kJournalRecordLength = 511;

// The spin editors hold doubles shown with no decimals, so rounding to the nearest integer gives
// the whole days or hours on screen, for example 29.6 becomes 30.
int shown(const SpinEdit* editor)
{
    return int(std::lround(editor->value()));
}
} // namespace

PeriodicReminderSheet::PeriodicReminderSheet(WindowServices& services, CaptionTable& captions, Reminders& reminders,
                                             QWidget* parent)
    : QWidget(parent)
    , m_services(services)
    , m_reminders(reminders)
    , m_periodic(reminders.periodic())
    , m_list(reminders.periodic().list())
    , m_history(reminders.periodic().history())
{
    setObjectName(QStringLiteral("TabSheet7"));
    // The list takes the free space; the splitter sets the history's height.
    auto* top = new QWidget;
    auto* topLayout = new QVBoxLayout(top);
    topLayout->setContentsMargins(0, 0, 0, 0);
    topLayout->addWidget(buildList(captions), 1);
    topLayout->addWidget(buildEditor(captions));
    PerRemSplitter = named(new QSplitter(Qt::Vertical), "PerRemSplitter");
    PerRemSplitter->addWidget(top);
    PerRemSplitter->addWidget(buildHistory(captions));
    // Only the upper pane stretches, so resizing the window leaves the history's height alone;
    // with collapsing off, neither pane can be dragged away entirely.
    PerRemSplitter->setStretchFactor(0, 1);
    PerRemSplitter->setChildrenCollapsible(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 4, 0, 0);
    layout->addWidget(PerRemSplitter);
    wire();
}

QWidget* PeriodicReminderSheet::buildList(CaptionTable& captions)
{
    GroupBox31 = named(new QGroupBox(QStringLiteral("Напоминания")), "GroupBox31");
    PerRemGrid = named(new DataGrid(m_services.guard), "PerRemGrid");
    captions.add(1618, Captions::groupTitle(GroupBox31, PerRemGrid));
    // Hidden columns stay readable in the data set without being shown: ID is read when saving an
    // edit, and JOURNALRECORD, INTERVAL and CRITICALINTERVAL are read by loadCurrentRow.
    showColumns(*PerRemGrid, m_list,
                {{"WARNING", "   ", 0, 2, FieldKind::Mark},
                 {.field = "REMINDER", .title = "Напоминание", .titleTextId = 1633, .fills = true},
                 {"INTER", "Период мин.", 1634, 11},
                 {"CINTER", "Период макс.", 1635, 11},
                 {"REMINDEDATE", "Напомнить", 1636, 19, FieldKind::DateTime},
                 hiddenColumn("JOURNALRECORD"),
                 {"LASTDONE", "Выполнено", 1637, 19, FieldKind::DateTime},
                 {"LEFT", "Осталось", 1638, 13},
                 hiddenColumn("ID"),
                 hiddenColumn("INTERVAL"),
                 hiddenColumn("CRITICALINTERVAL")},
                captions, m_services.guard);

    auto* menu = new GridMenu(m_services, PerRemGrid, "PerRemPopupMenu", captions);
    PerRemPopupMenu = menu->menu();
    // The first lambda builds the confirmation text from word 1008, the current reminder's text
    // and a closing quote and question mark; the second receives the id to delete.
    N15 = menu->addDeleteItem(
        "N15", "Удалить напоминание", 3013,
        [this] { return QStringList{m_services.word(1008) + m_list.asString(kReminder) + QStringLiteral("\" ?")}; },
        [this](int id) { m_periodic.DeletePeriodicReminder(id); });

    BitBtn12 = captioned<QPushButton>(captions, 1620, "BitBtn12", "Выполнено");
    auto* done = new QHBoxLayout;
    done->addStretch(1);
    done->addWidget(BitBtn12);
    auto* layout = new QVBoxLayout(GroupBox31);
    layout->addWidget(PerRemGrid, 1);
    layout->addLayout(done);
    return GroupBox31;
}

SpinEdit* PeriodicReminderSheet::periodEditor(const char* name, int maximum, int designValue)
{
    auto* editor = named(new SpinEdit, name);
    editor->setDecimals(0);
    // The upper bound comes from PeriodLimits, days and hours each having their own maximum; zero
    // is allowed for both.
    editor->setRange(0, maximum);
    editor->setValue(designValue);
    // The period rule acts on the number entered, not on each digit typed on the way.
    editor->setKeyboardTracking(false);
    return editor;
}

QWidget* PeriodicReminderSheet::buildEditor(CaptionTable& captions)
{
    PerRemEditor = named(new QWidget, "PerRemEditor");
    // With newModeAtStart the sheet opens in new-reminder mode, so nothing is loaded from the list
    // until the edit button is chosen.
    m_strip = new EditingStrip(m_services,
                               {.editName = "RadioButton10",
                                .editText = "Редактировать",
                                .editTextId = 1622,
                                .newName = "RadioButton9",
                                .newText = "Новое напоминание",
                                .newTextId = 1621,
                                .newModeAtStart = true},
                               captions, PerRemEditor);
    RadioButton10 = m_strip->editButton();
    RadioButton9 = m_strip->newButton();
    // The strip owns this save button and gives it one of the two caption texts according to the
    // mode; it stays disabled until the reminder text is not empty.
    BitBtn4 = m_strip->addSaveButton("BitBtn4", "Добавить напоминание", 1644, 1643);
    BitBtn4->setEnabled(false);
    BitBtn4->setAutoDefault(false);
    // BitBtn12 already exists here because the constructor builds the list before the editor.
    BitBtn12->setAutoDefault(false);

    LabeledEdit2 = captioned<LabeledEdit>(captions, 1623, "LabeledEdit2", "Напоминание:", PerRemEditor);
    LabeledEdit2->setMaxLength(kReminderLength);
    LabeledEdit4 =
        captioned<LabeledEdit>(captions, 1624, "LabeledEdit4", "Запись для журнала по умолчанию:", PerRemEditor);
    LabeledEdit4->setMaxLength(kJournalRecordLength);
    // Each pair of pickers is kept as a MomentPickers so that setMoment and moment treat its date
    // and time as one DateTime.
    m_next = makeMomentPickers(
        captions, {"Label19", "Дата и время первого напоминания:", 1625, "DateTimePicker5", "DateTimePicker6"});
    Label19 = m_next.label;
    DateTimePicker5 = m_next.date;
    DateTimePicker6 = m_next.time;
    m_lastDone = makeMomentPickers(
        captions, {"Label25", "Дата и время последнего выполнения:", 1626, "DateTimePicker11", "DateTimePicker12"});
    Label25 = m_lastDone.label;
    DateTimePicker11 = m_lastDone.date;
    DateTimePicker12 = m_lastDone.time;

    Label20 = captioned<QLabel>(captions, 1627, "Label20", "Период минимум:");
    // The design defaults are a minimum of 30 days and 0 hours and a maximum of 40 days and 0
    // hours.
    RxSpinEdit1 = periodEditor("RxSpinEdit1", PeriodLimits::kMaxDays, 30);
    Label21 = captioned<QLabel>(captions, 1629, "Label21", "суток и");
    RxSpinEdit2 = periodEditor("RxSpinEdit2", PeriodLimits::kMaxHours, 0);
    Label22 = captioned<QLabel>(captions, 1631, "Label22", "часов");
    Label7 = captioned<QLabel>(captions, 1628, "Label7", "Период максимум:");
    RxSpinEdit3 = periodEditor("RxSpinEdit3", PeriodLimits::kMaxDays, 40);
    Label8 = captioned<QLabel>(captions, 1630, "Label8", "суток и");
    RxSpinEdit4 = periodEditor("RxSpinEdit4", PeriodLimits::kMaxHours, 0);
    Label11 = captioned<QLabel>(captions, 1632, "Label11", "часов");
    // Each number is read by the words that name it: the period, or its hours.
    Label20->setBuddy(RxSpinEdit1);
    Label22->setBuddy(RxSpinEdit2);
    Label7->setBuddy(RxSpinEdit3);
    Label11->setBuddy(RxSpinEdit4);

    auto* modes = new QHBoxLayout;
    modes->addWidget(RadioButton9);
    modes->addWidget(RadioButton10);
    modes->addStretch(1);
    modes->addWidget(BitBtn4);
    auto* texts = new QHBoxLayout;
    texts->addWidget(LabeledEdit2, 1);
    texts->addWidget(LabeledEdit4, 1);

    // Two columns: the moments on the left, the periods on the right.
    auto* fields = new QGridLayout;
    const auto addMoment = [fields](int row, const MomentPickers& moment) {
        fields->addWidget(moment.label, row, 0);
        fields->addWidget(moment.date, row, 1);
        fields->addWidget(moment.time, row, 2);
    };
    addMoment(0, m_next);
    addMoment(1, m_lastDone);
    // Column 3 stays empty as a 12-pixel gap between the moments and the periods, and column 9
    // takes the spare width so the fields stay packed to the left.
    fields->setColumnMinimumWidth(3, 12);
    const auto addPeriod = [fields](int row, QLabel* title, SpinEdit* days, QLabel* and_, SpinEdit* hours,
                                    QLabel* unit) {
        fields->addWidget(title, row, 4);
        fields->addWidget(days, row, 5);
        fields->addWidget(and_, row, 6);
        fields->addWidget(hours, row, 7);
        fields->addWidget(unit, row, 8);
    };
    addPeriod(0, Label20, RxSpinEdit1, Label21, RxSpinEdit2, Label22);
    addPeriod(1, Label7, RxSpinEdit3, Label8, RxSpinEdit4, Label11);
    fields->setColumnStretch(9, 1);

    auto* layout = new QVBoxLayout(PerRemEditor);
    layout->setContentsMargins(4, 0, 4, 0);
    layout->addLayout(modes);
    layout->addLayout(texts);
    layout->addLayout(fields);
    return PerRemEditor;
}

QWidget* PeriodicReminderSheet::buildHistory(CaptionTable& captions)
{
    PerRemGroupBox = named(new QGroupBox(QStringLiteral("История напоминаний")), "PerRemGroupBox");
    // Together with the non-collapsible splitter, this minimum keeps at least part of the history
    // visible.
    PerRemGroupBox->setMinimumHeight(80);
    DBISAMDBGrid2 = named(new DataGrid(m_services.guard), "DBISAMDBGrid2");
    captions.add(1619, Captions::groupTitle(PerRemGroupBox, DBISAMDBGrid2));
    showColumns(*DBISAMDBGrid2, m_history,
                {hiddenColumn("ID"),
                 {.field = "REMINDER", .title = "Напоминание", .titleTextId = 1639, .fills = true},
                 {"JOURNALRECORD", "Запись в журнал", 1640, 30},
                 {"REMINDEDATE", "Выполнено", 1641, 19, FieldKind::DateTime},
                 {"INTER", "Интервал", 1642, 13},
                 hiddenColumn("DAYS"),
                 hiddenColumn("HOURS")},
                captions, m_services.guard);

    auto* menu = new GridMenu(m_services, DBISAMDBGrid2, "DeletePerRemDonePopupMenu", captions);
    DeletePerRemDonePopupMenu = menu->menu();
    // The confirmation is word 1002 alone, since a completion record is deleted by its id without
    // naming it.
    MenuItem1 = menu->addDeleteItem(
        "MenuItem1", "Удалить", 3014, [this] { return QStringList{m_services.word(1002)}; },
        [this](int id) { m_periodic.DeleteCompletionRecord(id); });

    auto* layout = new QVBoxLayout(PerRemGroupBox);
    layout->addWidget(DBISAMDBGrid2);
    return PerRemGroupBox;
}

void PeriodicReminderSheet::wire()
{
    HandlerGuard& g = m_services.guard;
    // Every change of current row, including the one a re-open causes, runs the matching
    // DataChange handler.
    m_list.onCurrentRowChanged(this, [this] { PerRemDataSourceDataChange(); });
    m_history.onCurrentRowChanged(this, [this] { PerRemDoneDataSourceDataChange(); });
    // One notification covers both modes; which handler runs is decided by the button that is
    // checked when it arrives.
    m_strip->onModeChanged([this] {
        if (RadioButton10->isChecked())
            RadioButton10Click();
        else
            RadioButton9Click();
    });
    // The journal text, both moments and both times only re-evaluate the save button, and
    // LabeledEdit2Change looks at the reminder text alone.
    for (LabeledEdit* text : {LabeledEdit2, LabeledEdit4})
        connect(text, &LabeledEdit::textChanged, this, g.slot([this] { LabeledEdit2Change(); }));
    for (DatePicker* date : {DateTimePicker5, DateTimePicker11})
        connect(date, &DatePicker::dateChanged, this, g.slot([this] { LabeledEdit2Change(); }));
    for (TimePicker* time : {DateTimePicker6, DateTimePicker12})
        connect(time, &TimePicker::timeChanged, this, g.slot([this] { LabeledEdit2Change(); }));
    // Either part of the minimum runs the minimum rule, and either part of the maximum runs the
    // maximum rule; with keyboard tracking off this happens once a number is confirmed.
    for (SpinEdit* minimum : {RxSpinEdit1, RxSpinEdit2})
        connect(minimum, &SpinEdit::valueChanged, this, g.slot([this] { RxSpinEdit1Change(); }));
    for (SpinEdit* maximum : {RxSpinEdit3, RxSpinEdit4})
        connect(maximum, &SpinEdit::valueChanged, this, g.slot([this] { RxSpinEdit3Change(); }));
    connect(BitBtn4, &QPushButton::clicked, this, g.slot([this] { BitBtn4Click(); }));
    connect(BitBtn12, &QPushButton::clicked, this, g.slot([this] { BitBtn12Click(); }));
}

void PeriodicReminderSheet::bindSettings(ControlValues& values)
{
    // The saved value is the height of pane 1, the history, under this key, and 300 when nothing
    // is stored.
    bindSplitterPane(values, QStringLiteral("PERREMGROUPBOXHEIGHT"), PerRemSplitter, 1, 300);
}

void PeriodicReminderSheet::showNow()
{
    const DateTime now = m_services.clock.now();
    m_next.setMoment(now);
    m_lastDone.setMoment(now);
}

Period PeriodicReminderSheet::minimumPeriod() const
{
    return {shown(RxSpinEdit1), shown(RxSpinEdit2)};
}

Period PeriodicReminderSheet::maximumPeriod() const
{
    return {shown(RxSpinEdit3), shown(RxSpinEdit4)};
}

void PeriodicReminderSheet::showPeriods(const Period& minimum, const Period& maximum)
{
    // The blockers keep these setValue calls from re-entering RxSpinEdit1Change and
    // RxSpinEdit3Change, and from enabling the save button; they release the editors when the
    // function returns.
    const QSignalBlocker a(RxSpinEdit1), b(RxSpinEdit2), c(RxSpinEdit3), d(RxSpinEdit4);
    RxSpinEdit1->setValue(minimum.days);
    RxSpinEdit2->setValue(minimum.hours);
    RxSpinEdit3->setValue(maximum.days);
    RxSpinEdit4->setValue(maximum.hours);
}

void PeriodicReminderSheet::loadCurrentRow()
{
    LabeledEdit2->setText(m_list.asString(kReminder));
    m_next.setMoment(m_list.asDateTime(kRemindeDate));
    m_lastDone.setMoment(m_list.asDateTime(kLastDone));
    LabeledEdit4->setText(m_list.asString(kJournalRecord));
    // The stored periods as they are: the period rule does not act on loading.
    showPeriods(Period::fromHours(SqlValues::toInt64(m_list.value(kInterval))),
                Period::fromHours(SqlValues::toInt64(m_list.value(kCriticalInterval))));
}

void PeriodicReminderSheet::PerRemDataSourceDataChange()
{
    const bool hasRows = !m_list.isEmpty();
    // The done button and the delete item act on the current row, so both follow whether the list
    // has any.
    BitBtn12->setEnabled(hasRows);
    N15->setEnabled(hasRows);
    if (hasRows) {
        RadioButton10->setEnabled(true);
    } else {
        // Nothing to edit: a save in edit mode would change no reminder, so
        // the editor falls back to a new reminder, keeping what it holds.
        RadioButton9->setChecked(true);
        RadioButton10->setEnabled(false);
    }
    // During the periodic refresh the editor keeps what the user has typed.
    if (RadioButton10->isChecked() && !m_reminders.refreshing()) {
        loadCurrentRow();
        // Last: the texts just loaded enabled it.
        BitBtn4->setEnabled(false);
    }
}

void PeriodicReminderSheet::RadioButton10Click()
{
    // The strip has set the button's caption for the mode.
    loadCurrentRow();
    BitBtn4->setEnabled(false);
    BitBtn12->setEnabled(!m_list.isEmpty());
}

void PeriodicReminderSheet::RadioButton9Click()
{
    // The editor keeps its contents: a loaded reminder can serve as the
    // template of a new one. The strip has set the button's caption.
}

void PeriodicReminderSheet::LabeledEdit2Change()
{
    // Only the reminder text decides: moment and period edits enable saving whenever it is not
    // empty, and clearing it disables saving whatever else changed.
    BitBtn4->setEnabled(!LabeledEdit2->text().isEmpty());
}

void PeriodicReminderSheet::coupleAfterChangeOf(bool minimumChanged)
{
    Period minimum = minimumPeriod();
    Period maximum = maximumPeriod();
    // CouplePeriods receives both periods and which side the user changed, and whatever it leaves
    // in them is what the editors then show.
    CouplePeriods(minimum, maximum, minimumChanged ? ChangedPeriod::Minimum : ChangedPeriod::Maximum);
    // Applied as a whole, without running the rule again.
    showPeriods(minimum, maximum);
    // Called directly because the blocked signals in showPeriods did not reach it, so a period
    // change still enables saving when there is text.
    LabeledEdit2Change();
}

void PeriodicReminderSheet::RxSpinEdit1Change()
{
    coupleAfterChangeOf(true);
}

void PeriodicReminderSheet::RxSpinEdit3Change()
{
    coupleAfterChangeOf(false);
}

void PeriodicReminderSheet::BitBtn4Click()
{
    // A number typed but not yet confirmed counts (and the period rule acts on it).
    for (SpinEdit* editor : {RxSpinEdit1, RxSpinEdit2, RxSpinEdit3, RxSpinEdit4})
        editor->interpretText();
    const QString text = LabeledEdit2->text();
    const QString journalText = LabeledEdit4->text();
    const DateTime remindAt = m_next.moment();
    const DateTime lastDone = m_lastDone.moment();
    // Read after interpretText, so the hours include any coupling the confirmation set off.
    const qint64 minimumHours = Period::hoursOf(RxSpinEdit1->value(), RxSpinEdit2->value());
    const qint64 maximumHours = Period::hoursOf(RxSpinEdit3->value(), RxSpinEdit4->value());
    if (RadioButton9->isChecked()) {
        // The editor keeps its contents for the next one; the list stays on its first row.
        BitBtn4->setEnabled(false);
        m_periodic.AddPeriodicReminder(text, remindAt, lastDone, minimumHours, maximumHours, journalText);
        return;
    }
    // A fixed Russian question, whatever the interface language.
    if (!m_services.prompter.askYesNo(QStringLiteral("Сохранить изменения?")))
        return;
    // The id is taken from the list's current row, the row the editor was loaded from in edit
    // mode.
    m_periodic.UpdatePeriodicReminder(m_list.asInt(kId), text, remindAt, lastDone, minimumHours, maximumHours,
                                      journalText);
    // After an update the texts are cleared and the editor goes back to new mode; the moments and
    // periods keep their values.
    LabeledEdit2->setText(QString());
    LabeledEdit4->setText(QString());
    BitBtn4->setEnabled(false);
    RadioButton9->setChecked(true);
}

void PeriodicReminderSheet::BitBtn12Click()
{
    // Completing is left to the completion window; this sheet does not change the list itself.
    m_periodic.ShowCompletionWindow();
}

void PeriodicReminderSheet::PerRemDoneDataSourceDataChange()
{
    // Deleting from the history needs a current row, so the item is enabled only while the history
    // has rows.
    MenuItem1->setEnabled(!m_history.isEmpty());
}
