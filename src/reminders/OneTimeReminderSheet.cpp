/*
 * Builds the one-time reminders tab: a vertical splitter with the pending list and its editor
 * above and the completed history below. Both grids show data sets taken from Reminders, and the
 * handlers set up in wire keep the editor, the save button and the menu items in step with the
 * current rows. The editor has two modes switched by the strip: editing the current pending row,
 * or writing a new reminder. Deleting and completing reopen the lists they change.
 */
#include "reminders/OneTimeReminderSheet.h"

#include "controls/Captions.h"
#include "controls/DataGrid.h"
#include "controls/DatePicker.h"
#include "controls/EditingStrip.h"
#include "controls/GridColumns.h"
#include "controls/GridMenu.h"
#include "controls/HandlerGuard.h"
#include "controls/LabeledEdit.h"
#include "controls/Named.h"
#include "controls/SplitterSetting.h"
#include "controls/TimePicker.h"
#include "controls/WindowServices.h"
#include "data/DataSet.h"
#include "reminders/Reminders.h"
#include "services/Clock.h"

#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QVBoxLayout>

namespace {
// Field names shared by the pending and done data sets.
const QString kId = QStringLiteral("ID");
const QString kReminder = QStringLiteral("REMINDER");
const QString kRemindeDate = QStringLiteral("REMINDEDATE");
// The longest text a reminder keeps.
constexpr int kReminderLength = 511;
} // namespace

OneTimeReminderSheet::OneTimeReminderSheet(WindowServices& services, CaptionTable& captions, Reminders& reminders,
                                           QWidget* parent)
    : QWidget(parent)
    , m_services(services)
    , m_reminders(reminders)
    , m_oneTime(reminders.oneTime())
    , m_pending(reminders.oneTime().pending())
    , m_done(reminders.oneTime().done())
{
    setObjectName(QStringLiteral("TabSheet5"));
    RazRemSplitter = named(new QSplitter(Qt::Vertical), "RazRemSplitter");
    RazRemSplitter->addWidget(buildPending(captions));
    RazRemSplitter->addWidget(buildHistory(captions));
    // Only the pending pane takes extra height, and neither pane can be collapsed to nothing.
    RazRemSplitter->setStretchFactor(0, 1);
    RazRemSplitter->setChildrenCollapsible(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 4, 0, 0);
    layout->addWidget(RazRemSplitter);
    wire();
}

QWidget* OneTimeReminderSheet::buildPending(CaptionTable& captions)
{
    GroupBox24 = named(new QGroupBox(QStringLiteral("Напомнить")), "GroupBox24");
    RxDBGrid2 = named(new DataGrid(m_services.guard), "RxDBGrid2");
    captions.add(1603, Captions::groupTitle(GroupBox24, RxDBGrid2));
    // ID, DONE and DONEDATE stay in the data but hidden; the reminder's text takes the spare
    // width.
    showColumns(*RxDBGrid2, m_pending,
                {hiddenColumn("ID"),
                 {.field = "REMINDER", .title = "Напоминание", .titleTextId = 1612, .fills = true},
                 {"REMINDEDATE", "Напомнить", 1613, 19, FieldKind::DateTime},
                 {"LEFT", "Осталось", 1614, 14},
                 hiddenColumn("DONE"),
                 hiddenColumn("DONEDATE")},
                captions, m_services.guard);

    auto* menu = new GridMenu(m_services, RxDBGrid2, "DeleteRazRemPopupMenu", captions);
    DeleteRazRemPopupMenu = menu->menu();
    // The first function builds the confirmation from text 1007, the current row's moment and its
    // text. The second deletes by identifier and reopens the pending list, so the grid loses the
    // row.
    N13 = menu->addDeleteItem(
        "N13", "Удалить", 3011,
        [this] {
            return QStringList{m_services.word(1007) + m_pending.asDateTime(kRemindeDate).toText() + QLatin1Char(' ') +
                               m_pending.asString(kReminder) + QStringLiteral("\" ?")};
        },
        [this](int id) {
            m_oneTime.DeleteOneTimeReminder(id);
            m_pending.reopen();
        });

    BitBtn13 = captioned<QPushButton>(captions, 1604, "BitBtn13", "Выполнено");
    auto* done = new QHBoxLayout;
    done->addStretch(1);
    done->addWidget(BitBtn13);

    auto* layout = new QVBoxLayout(GroupBox24);
    layout->addWidget(RxDBGrid2, 1);
    layout->addLayout(done);
    layout->addWidget(buildEditor(captions));
    return GroupBox24;
}

QWidget* OneTimeReminderSheet::buildEditor(CaptionTable& captions)
{
    auto* editor = named(new QWidget, "RazRemEditor");
    m_strip = new EditingStrip(m_services,
                               {.editName = "RadioButton6",
                                .editText = "Редактировать",
                                .editTextId = 1606,
                                .newName = "RadioButton7",
                                .newText = "Новое напоминание",
                                .newTextId = 1605,
                                .newModeAtStart = true},
                               captions, editor);
    RadioButton6 = m_strip->editButton();
    RadioButton7 = m_strip->newButton();
    LabeledEdit1 = captioned<LabeledEdit>(captions, 1608, "LabeledEdit1", "Напоминание:", editor);
    // Typing stops at the length a reminder keeps.
    LabeledEdit1->setMaxLength(kReminderLength);
    m_moment = makeMomentPickers(captions,
                                 {"Label18", "Дата и время напоминания:", 1607, "DateTimePicker3", "DateTimePicker4"});
    Label18 = m_moment.label;
    DateTimePicker3 = m_moment.date;
    DateTimePicker4 = m_moment.time;
    // Off until there is text: LabeledEdit1Change and DateTimePicker3Change turn it on.
    BitBtn11 = m_strip->addSaveButton("BitBtn11", "Добавить напоминание", 1610, 1609);
    BitBtn11->setEnabled(false);
    // Enter in the text must not press a button by surprise.
    for (QPushButton* button : {BitBtn11, BitBtn13})
        button->setAutoDefault(false);

    auto* modes = new QHBoxLayout;
    modes->addWidget(RadioButton7);
    modes->addWidget(RadioButton6);
    modes->addStretch(1);
    auto* moment = new QHBoxLayout;
    moment->addWidget(Label18);
    moment->addWidget(DateTimePicker3);
    moment->addWidget(DateTimePicker4);
    moment->addStretch(1);
    moment->addWidget(BitBtn11);
    auto* layout = new QVBoxLayout(editor);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(modes);
    layout->addWidget(LabeledEdit1);
    layout->addLayout(moment);
    return editor;
}

QWidget* OneTimeReminderSheet::buildHistory(CaptionTable& captions)
{
    RazRemGroupBox = named(new QGroupBox(QStringLiteral("История напоминаний")), "RazRemGroupBox");
    // Keeps part of the history visible however far the splitter is dragged.
    RazRemGroupBox->setMinimumHeight(80);
    RxDBGrid1 = named(new DataGrid(m_services.guard), "RxDBGrid1");
    captions.add(1611, Captions::groupTitle(RazRemGroupBox, RxDBGrid1));
    showColumns(*RxDBGrid1, m_done,
                {hiddenColumn("ID"),
                 {.field = "REMINDER", .title = "Напоминание", .titleTextId = 1615, .fills = true},
                 {"REMINDEDATE", "Напомнить", 1616, 19, FieldKind::DateTime},
                 {"DONEDATE", "Выполнено", 1617, 19, FieldKind::DateTime},
                 hiddenColumn("DONE")},
                captions, m_services.guard);

    auto* menu = new GridMenu(m_services, RxDBGrid1, "DeleteRazRemDonePopupMenu", captions);
    DeleteRazRemDonePopupMenu = menu->menu();
    N10 = menu->addDeleteItem(
        "N10", "Удалить", 3015,
        [this] {
            // A fixed Russian question, whatever the interface language.
            return QStringList{QStringLiteral("Удалить старое напоминание \"") +
                               m_done.asDateTime(kRemindeDate).toText() + QLatin1Char(' ') +
                               m_done.asString(kReminder) + QStringLiteral("\" ?")};
        },
        [this](int id) {
            m_oneTime.DeleteOneTimeReminder(id);
            m_done.reopen();
        });
    // Repeat starts a new reminder from a completed one's text (see N14Click).
    N14 = menu->addItem("N14", "Повторить", 3016);

    auto* layout = new QVBoxLayout(RazRemGroupBox);
    layout->addWidget(RxDBGrid1);
    return RazRemGroupBox;
}

void OneTimeReminderSheet::wire()
{
    HandlerGuard& g = m_services.guard;
    // Plain callbacks: an error while following the list reaches the guard of
    // whatever opened or moved it.
    m_pending.onCurrentRowChanged(this, [this] { RazRemDataSourceDataChange(); });
    m_done.onCurrentRowChanged(this, [this] { RazRemDoneDataSourceDataChange(); });
    // A check set from code runs the handler as a click does.
    m_strip->onModeChanged([this] {
        if (RadioButton6->isChecked())
            RadioButton6Click();
        else
            RadioButton7Click();
    });
    // Widget signals go through the guard's slots, unlike the list callbacks above. A time change
    // is handled like a date change.
    connect(LabeledEdit1, &LabeledEdit::textChanged, this, g.slot([this] { LabeledEdit1Change(); }));
    connect(DateTimePicker3, &DatePicker::dateChanged, this, g.slot([this] { DateTimePicker3Change(); }));
    connect(DateTimePicker4, &TimePicker::timeChanged, this, g.slot([this] { DateTimePicker3Change(); }));
    connect(BitBtn11, &QPushButton::clicked, this, g.slot([this] { BitBtn11Click(); }));
    connect(BitBtn13, &QPushButton::clicked, this, g.slot([this] { BitBtn13Click(); }));
    connect(N14, &QAction::triggered, this, g.slot([this] { N14Click(); }));
}

void OneTimeReminderSheet::bindSettings(ControlValues& values)
{
    // Stores the height of splitter pane 1, the history, in the settings under this key.
    bindSplitterPane(values, QStringLiteral("RAZREMGROUPBOXHEIGHT"), RazRemSplitter, 1, 250);
}

void OneTimeReminderSheet::showNow()
{
    // Puts the clock's current moment in the pickers and leaves the text alone.
    m_moment.setMoment(m_services.clock.now());
}

void OneTimeReminderSheet::loadCurrentRow()
{
    LabeledEdit1->setText(m_pending.asString(kReminder));
    m_moment.setMoment(m_pending.asDateTime(kRemindeDate));
}

void OneTimeReminderSheet::RazRemDataSourceDataChange()
{
    const bool hasRows = !m_pending.isEmpty();
    N13->setEnabled(hasRows);
    if (hasRows) {
        RadioButton6->setEnabled(true);
    } else {
        // Nothing to edit: the editor falls back to a new reminder.
        RadioButton7->setChecked(true);
        RadioButton6->setEnabled(false);
    }
    // During the periodic refresh the editor keeps what the user has typed.
    if (RadioButton6->isChecked() && !m_reminders.refreshing()) {
        // In edit mode each move of the pending list reloads the editor from the current row.
        loadCurrentRow();
        // Last: the text just loaded enabled it.
        BitBtn11->setEnabled(false);
        BitBtn13->setEnabled(hasRows);
    }
}

void OneTimeReminderSheet::RadioButton6Click()
{
    // The strip has set the button's caption for the mode.
    loadCurrentRow();
    // Nothing has been changed yet, so saving is off; completing needs a pending row.
    BitBtn11->setEnabled(false);
    BitBtn13->setEnabled(!m_pending.isEmpty());
}

void OneTimeReminderSheet::RadioButton7Click()
{
    // The pickers keep their moment for the next reminder.
    LabeledEdit1->setText(QString());
}

void OneTimeReminderSheet::LabeledEdit1Change()
{
    // Empty text can never be saved.
    BitBtn11->setEnabled(!LabeledEdit1->text().isEmpty());
}

void OneTimeReminderSheet::DateTimePicker3Change()
{
    // A moment change alone never enables saving without text, and it never disables it.
    if (!LabeledEdit1->text().isEmpty())
        BitBtn11->setEnabled(true);
}

void OneTimeReminderSheet::BitBtn11Click()
{
    const QString text = LabeledEdit1->text();
    const DateTime moment = m_moment.moment();
    // In edit mode the current pending row is updated, and the editor goes back to a new reminder.
    // setChecked runs RadioButton7Click, and the cleared text turns saving off. In new mode the
    // same text and moment are added as a new reminder.
    if (RadioButton6->isChecked()) {
        m_oneTime.UpdateOneTimeReminder(m_pending.asInt(kId), text, moment);
        LabeledEdit1->setText(QString());
        RadioButton7->setChecked(true);
        return;
    }
    m_oneTime.AddOneTimeReminder(text, moment);
    LabeledEdit1->setText(QString());
    // The textChanged of the line above already turns saving off; the pickers keep their moment.
    BitBtn11->setEnabled(false);
}

void OneTimeReminderSheet::BitBtn13Click()
{
    // With no pending row no reminder has the identifier 0: only the lists are read again.
    const int id = m_pending.asInt(kId);
    m_oneTime.CompleteOneTimeReminder(id, m_services.clock.now());
    // Both lists are read again, and the history moves to the completed row so that it becomes
    // current.
    m_pending.reopen();
    m_done.reopen();
    m_done.locate(id);
}

void OneTimeReminderSheet::N14Click()
{
    if (m_done.isEmpty())
        return;
    // Mode first: checking RadioButton7 runs RadioButton7Click, which clears the text. Text set
    // afterwards survives, and its change turns saving on.
    RadioButton7->setChecked(true);
    // The user picks the new moment; the completed reminder stays in the history.
    LabeledEdit1->setText(m_done.asString(kReminder));
}

void OneTimeReminderSheet::RazRemDoneDataSourceDataChange()
{
    const bool hasRows = !m_done.isEmpty();
    // Delete and repeat are available only when there is a completed row to act on.
    N10->setEnabled(hasRows);
    N14->setEnabled(hasRows);
}
