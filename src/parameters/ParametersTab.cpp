/*
 * Builds the water parameters tab: the parameter list, the chosen parameter's measurement history
 * over a period, the form that adds a measurement with an optional journal sentence, and the chart
 * of the history. The parameter list drives the rest. Its row change sets the history query's
 * parameter and bounds, reopens the history, resets the entry fields and retitles the chart.
 * Changing the period or the whole-history switch reopens the parameter list on the same row.
 * Writes go through Measurements, and the journal state's signals keep the journal mode buttons in
 * step with the journal tab.
 */
#include "parameters/ParametersTab.h"

#include "controls/CalcEdit.h"
#include "controls/Captions.h"
#include "controls/DataGrid.h"
#include "controls/DatePicker.h"
#include "controls/GridColumns.h"
#include "controls/GridMenu.h"
#include "controls/HandlerGuard.h"
#include "controls/LabeledEdit.h"
#include "controls/LineChart.h"
#include "controls/ListGroup.h"
#include "controls/MomentEntry.h"
#include "controls/Named.h"
#include "controls/SpinButtonPair.h"
#include "controls/SplitterSetting.h"
#include "controls/SpokenName.h"
#include "data/DataSet.h"
#include "journal/JournalState.h"
#include "parameters/HistoryBounds.h"
#include "parameters/JournalText.h"
#include "parameters/Measurements.h"
#include "parameters/ParameterDataSets.h"
#include "parameters/TGraphForm.h"
#include "services/Clock.h"
#include "services/ControlValues.h"

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSplitter>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// The longest comment a measurement keeps.
constexpr int kCommentLength = 512;
} // namespace

ParametersTab::ParametersTab(WindowServices& services, ParameterDataSets& lists, Measurements& measurements,
                             JournalState& journal, QWidget* parent)
    : TabPage(services, "TabSheet1", "Параметры", 1, parent)
    , m_parameters(lists.MeasuresTypeQuery)
    , m_history(lists.MeasuresQuery)
    , m_measurements(measurements)
{
    // Only the name is visible. The hidden default, step and template are read by the handlers
    // from the current row.
    const ListGroup list =
        makeListGroup(m_services, m_captions, {"ParamGroupBox", "Параметр", 1101, "DBISAMDBGrid1"}, m_parameters,
                      {hiddenColumn("ID"),
                       {"PARAM"},
                       hiddenColumn("COMMENT"),
                       hiddenColumn("DEF"),
                       hiddenColumn("STEP"),
                       hiddenColumn("TEMPLATE")});
    ParamGroupBox = list.group;
    DBISAMDBGrid1 = list.grid;

    GroupBox2 = captioned<QGroupBox>(m_captions, 1102, "GroupBox2", "Значения");
    auto* values = new QHBoxLayout(GroupBox2);
    values->addWidget(buildHistory(), 1);
    values->addWidget(buildEntry());

    Splitter1 = named(new QSplitter(Qt::Horizontal), "Splitter1");
    Splitter1->addWidget(ParamGroupBox);
    Splitter1->addWidget(GroupBox2);
    // The values group takes the extra width; the parameter list keeps its own.
    Splitter1->setStretchFactor(1, 1);
    Splitter1->setChildrenCollapsible(false);

    auto* vertical = named(new QSplitter(Qt::Vertical), "ParametersChartSplitter");
    vertical->addWidget(Splitter1);
    vertical->addWidget(buildChart());
    vertical->setChildrenCollapsible(false);
    // New height is shared three parts to the upper panes and two to the chart; 390 and 230 are
    // the starting heights.
    vertical->setStretchFactor(0, 3);
    vertical->setStretchFactor(1, 2);
    vertical->setSizes({390, 230});

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(vertical);
    wire();

    // "Append to the latest" needs an entry to append to; after a save on the
    // journal tab the next sentence starts an entry of its own.
    connect(&journal, &JournalState::entriesShown, this,
            [this](bool hasEntries) { RadioButton8->setEnabled(hasEntries); });
    connect(&journal, &JournalState::savedByHand, this, [this] {
        RadioButton5->setChecked(true);
        RadioButton8->setChecked(false);
    });
}

QWidget* ParametersTab::buildHistory()
{
    auto* box = new QWidget;
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);

    GroupBox22 = captioned<QGroupBox>(m_captions, 1105, "GroupBox22", "Период");
    CheckBox5 = captioned<QCheckBox>(m_captions, 1116, "CheckBox5", "Вся история");
    Label23 = captioned<QLabel>(m_captions, 1117, "Label23", "С");
    Label24 = captioned<QLabel>(m_captions, 1118, "Label24", "по");
    DateTimePicker9 = named(new DatePicker, "DateTimePicker9");
    DateTimePicker10 = named(new DatePicker, "DateTimePicker10");
    // Buddies let each label's mnemonic move focus to its picker.
    Label23->setBuddy(DateTimePicker9);
    Label24->setBuddy(DateTimePicker10);
    auto* period = new QHBoxLayout(GroupBox22);
    period->addWidget(CheckBox5);
    period->addSpacing(12);
    period->addWidget(Label23);
    period->addWidget(DateTimePicker9);
    period->addWidget(Label24);
    period->addWidget(DateTimePicker10);
    period->addStretch(1);
    layout->addWidget(GroupBox22);

    GroupBox3 = named(new QGroupBox(QStringLiteral("История")), "GroupBox3");
    MeasuresGrid = named(new DataGrid(m_services.guard), "MeasuresGrid");
    m_captions.add(1115, Captions::groupTitle(GroupBox3, MeasuresGrid));
    // The history shows value, moment and comment with their caption identifiers and widths; WHEN
    // is shown as a date and time.
    showColumns(*MeasuresGrid, m_history,
                {hiddenColumn("ID"),
                 hiddenColumn("REF_P_TYPE"),
                 {"VALUE", "Значение", 1119, 12},
                 {"WHEN", "Дата", 1120, 23, FieldKind::DateTime},
                 {"COMMENT", "Комментарий", 1121, 40}},
                m_captions, m_services.guard);
    (new QVBoxLayout(GroupBox3))->addWidget(MeasuresGrid);
    layout->addWidget(GroupBox3, 1);

    auto* menu = new GridMenu(m_services, MeasuresGrid, "MeasuresPopupMenu", m_captions);
    MeasuresPopupMenu = menu->menu();
    // Delete asks with text 1000 and passes the row's identifier to DeleteMeasurement.
    N7 = menu->addDeleteItem(
        "N7", "Удалить", 3017, [this] { return QStringList{m_services.word(1000)}; },
        [this](int id) { m_measurements.DeleteMeasurement(id); });
    // MeasuresDataSourceDataChange turns this on and off together with delete.
    N20 = menu->addItem("N20", "Корректировать значение и комментарий", 3018);
    return box;
}

QWidget* ParametersTab::buildEntry()
{
    GroupBox4 = captioned<QGroupBox>(m_captions, 1103, "GroupBox4", "Добавить");
    // As wide as its widest row needs (the pickers, the chart buttons), at least 270.
    GroupBox4->setMinimumWidth(270);
    // The fixed width keeps the entry group at the width its contents ask for, while the history
    // takes the rest.
    GroupBox4->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    auto* layout = new QVBoxLayout(GroupBox4);
    layout->setSpacing(3);
    layout->setContentsMargins(6, 4, 6, 4);

    // The moment entry holds the now check box, the date and time pickers and the clock; moment()
    // later gives the chosen moment.
    moment = new MomentEntry(
        m_services,
        {"ParametersMomentPanel", "CheckBox6", "DateTimePicker1", "DateTimePicker2", "Panel34", "Label6", "RxClock1"},
        " Текущие дата/время", MomentEntry::PickersWhileNow::Enabled);
    moment->addPickerLabels("Label1", "Дата:", "Label2", "Время:");
    moment->addCaptions(m_captions, 1106, 1107, 1108);
    layout->addWidget(moment->nowBox());
    layout->addWidget(moment);

    Label3 = captioned<QLabel>(m_captions, 1109, "Label3", "Значение:");
    RxCalcEdit1 = named(new CalcEdit, "RxCalcEdit1");
    Label3->setBuddy(RxCalcEdit1);
    RxSpinButton1 = named(new SpinButtonPair, "RxSpinButton1");
    // The arrows' spoken names follow the language through texts 3101 and 3102.
    m_captions.add(3101, Captions::upArrowName(RxSpinButton1));
    m_captions.add(3102, Captions::downArrowName(RxSpinButton1));
    auto* value = new QHBoxLayout;
    value->addWidget(Label3);
    value->addWidget(RxCalcEdit1, 1);
    value->addWidget(RxSpinButton1);
    layout->addLayout(value);

    LabeledEdit5 = captioned<LabeledEdit>(m_captions, 1110, "LabeledEdit5", "Комментарий:");
    LabeledEdit5->setMaxLength(kCommentLength);
    layout->addWidget(LabeledEdit5);
    BitBtn17 = captioned<QPushButton>(m_captions, 1111, "BitBtn17", "Добавить");
    layout->addWidget(BitBtn17);

    CheckBox7 = named(new QCheckBox(QStringLiteral("Добавить в журнал аквариума:")), "CheckBox7");
    // On at first; the ADDJOURNALRECORD setting may turn it off.
    CheckBox7->setChecked(true);
    layout->addWidget(CheckBox7);
    JournalModeGroup = named(new QGroupBox, "JournalModeGroup");
    RadioButton5 = captioned<QRadioButton>(m_captions, 1113, "RadioButton5", "Новая запись");
    RadioButton8 = captioned<QRadioButton>(m_captions, 1114, "RadioButton8", "Добавить к последней");
    // A new entry is the starting journal mode.
    RadioButton5->setChecked(true);
    auto* modes = new QVBoxLayout(JournalModeGroup);
    modes->addWidget(RadioButton5);
    modes->addWidget(RadioButton8);
    layout->addWidget(JournalModeGroup);
    Edit2 = named(new QLineEdit, "Edit2");
    Edit2->setAccessibleName(CheckBox7->text());
    // The journal sentence's field has no label of its own: the check box above names it.
    m_captions.add(1112, [this](const QString& text) {
        CheckBox7->setText(text);
        Edit2->setAccessibleName(text);
    });
    layout->addWidget(Edit2);
    layout->addStretch(1);
    modes->setContentsMargins(6, 2, 6, 2);

    Panel15 = named(new QWidget, "Panel15");
    // chartButton gives each small button its sign and a spoken name that follows the language.
    BitBtn7 = chartButton(3103, "BitBtn7", QStringLiteral("+"), "Увеличить");
    BitBtn8 = chartButton(3104, "BitBtn8", QStringLiteral("−"), "Уменьшить");
    // A plain push button with no spoken-name text; its label 100% names it.
    BitBtn9 = named(new QPushButton(QStringLiteral("100%")), "BitBtn9");
    SpeedButton4 = chartButton(3105, "SpeedButton4", QStringLiteral("◀"), "Раньше");
    SpeedButton7 = chartButton(3106, "SpeedButton7", QStringLiteral("▶"), "Позже");
    SpeedButton5 = chartButton(3107, "SpeedButton5", QStringLiteral("▲"), "Большие значения");
    SpeedButton6 = chartButton(3108, "SpeedButton6", QStringLiteral("▼"), "Меньшие значения");
    auto* navigation = new QHBoxLayout(Panel15);
    navigation->setContentsMargins(0, 0, 0, 0);
    // Close together: the row of seven buttons sets the entry group's width.
    navigation->setSpacing(2);
    for (QWidget* w : std::initializer_list<QWidget*>{BitBtn7, BitBtn8, BitBtn9, SpeedButton4, SpeedButton7,
                                                      SpeedButton5, SpeedButton6})
        navigation->addWidget(w);
    layout->addWidget(Panel15);
    return GroupBox4;
}

QWidget* ParametersTab::buildChart()
{
    GroupBox5 = captioned<QGroupBox>(m_captions, 1104, "GroupBox5", "График");
    DBChart1 = named(new LineChart, "DBChart1");
    DBChart1->setMinimumHeight(150);
    // The chart follows the history data set through its WHEN and VALUE columns.
    DBChart1->bindTo(&m_history, QStringLiteral("WHEN"), QStringLiteral("VALUE"));
    BitBtn1 = chartButton(3109, "BitBtn1", QStringLiteral("⤢"), "Увеличить график");
    auto* grid = new QGridLayout(GroupBox5);
    grid->addWidget(DBChart1, 0, 0);
    // Placed in the chart's own cell, at the top left, so the enlarge button sits over the chart's
    // corner.
    grid->addWidget(BitBtn1, 0, 0, Qt::AlignLeft | Qt::AlignTop);
    return GroupBox5;
}

QToolButton* ParametersTab::chartButton(int spokenNameId, const char* name, const QString& sign, const char* designName)
{
    // A small button showing a sign; its spoken name is an interface text.
    auto* button = named(new QToolButton, name);
    button->setText(sign);
    setSpokenName(button, QString::fromUtf8(designName));
    m_captions.add(spokenNameId, Captions::spokenName(button));
    return button;
}

void ParametersTab::wire()
{
    HandlerGuard& g = m_services.guard;
    // These data-set row changes drive the tab: the parameter list reloads history and entry, and
    // the history turns its menu items on or off.
    m_parameters.onCurrentRowChanged(this, [this] { MeasuresTypeDataSourceDataChange(); });
    m_history.onCurrentRowChanged(this, [this] { MeasuresDataSourceDataChange(); });
    connect(RxSpinButton1, &SpinButtonPair::upClicked, this, g.slot([this] { RxSpinButton1TopClick(); }));
    connect(RxSpinButton1, &SpinButtonPair::downClicked, this, g.slot([this] { RxSpinButton1BottomClick(); }));
    // Value and comment edits rebuild the journal sentence.
    connect(RxCalcEdit1, &CalcEdit::valueChanged, this, g.slot([this] { ComposeJournalLine(); }));
    connect(LabeledEdit5, &LabeledEdit::textChanged, this, g.slot([this] { ComposeJournalLine(); }));
    connect(CheckBox7, &QCheckBox::toggled, this, g.slot([this] { CheckBox7Click(); }));
    connect(BitBtn17, &QPushButton::clicked, this, g.slot([this] { BitBtn17Click(); }));
    connect(N20, &QAction::triggered, this, g.slot([this] { N20Click(); }));
    connect(DateTimePicker9, &DatePicker::dateChanged, this, g.slot([this] { PeriodChange(); }));
    connect(DateTimePicker10, &DatePicker::dateChanged, this, g.slot([this] { PeriodChange(); }));
    connect(CheckBox5, &QCheckBox::toggled, this, g.slot([this] { CheckBox5Click(); }));
    connect(DBChart1, &LineChart::doubleClicked, this, g.slot([this] { DBChart1DblClick(); }));
    connect(BitBtn1, &QToolButton::clicked, this, g.slot([this] { DBChart1DblClick(); }));
    // The zoom and shift buttons are connected without the guard.
    connect(BitBtn7, &QToolButton::clicked, this, [this] { DBChart1->zoom(110); });
    connect(BitBtn8, &QToolButton::clicked, this, [this] { DBChart1->zoom(90); });
    connect(BitBtn9, &QPushButton::clicked, this, [this] { resetChartZoom(); });
    connect(SpeedButton4, &QToolButton::clicked, this, [this] { DBChart1->shiftHorizontal(-5); });
    connect(SpeedButton7, &QToolButton::clicked, this, [this] { DBChart1->shiftHorizontal(5); });
    connect(SpeedButton5, &QToolButton::clicked, this, [this] { DBChart1->shiftVertical(5); });
    connect(SpeedButton6, &QToolButton::clicked, this, [this] { DBChart1->shiftVertical(-5); });
}

void ParametersTab::bindSettings(ControlValues& values)
{
    bindSplitterPane(values, QStringLiteral("PARAMGROUPBOXWIDTH"), Splitter1, 0, 400);
    // Stored as 1 or 0; any other stored value leaves the box unchecked.
    values.bind(
        QStringLiteral("ADDJOURNALRECORD"), [this] { return CheckBox7->isChecked() ? 1 : 0; },
        [this](int on) { CheckBox7->setChecked(on == 1); });
    // No getter is given; the stored day count goes into the pickers through setPeriodDays.
    values.bind(QStringLiteral("WATTERPARAMETERSPERIOD"), {}, [this](int days) { setPeriodDays(days); });
}

void ParametersTab::firstShowing(FirstShowingStep step)
{
    // The list opens only at SettingsApplied, so its row change builds the history query from the
    // period already set.
    if (step == FirstShowingStep::Today)
        moment->showToday();
    else if (step == FirstShowingStep::SettingsApplied)
        m_parameters.open(); // the list of water parameters, on the period just set
}

// Example: 30 days with now at day D put D-30 in the first picker and D in the second.
void ParametersTab::setPeriodDays(int days)
{
    // The start-up values of the period are not a change of period by the user.
    const QSignalBlocker first(DateTimePicker9);
    const QSignalBlocker last(DateTimePicker10);
    const DateTime now = m_services.clock.now();
    DateTimePicker10->setDateTime(now);
    DateTimePicker9->setDateTime(now.addDays(-double(days))); // -INT_MIN would not fit an int
}

void ParametersTab::MeasuresTypeDataSourceDataChange()
{
    // Adding needs a parameter to attach the measurement to.
    BitBtn17->setEnabled(!m_parameters.isEmpty());
    // The query bounds follow the whole-history switch. The empty-chart range ignores it and
    // always uses the pickers.
    const HistoryPeriod period =
        HistoryBounds(CheckBox5->isChecked(), DateTimePicker9->dateTime(), DateTimePicker10->dateTime());
    m_history.setParam(QStringLiteral("REF_P_TYPE"), m_parameters.asInt(QStringLiteral("ID")));
    m_history.setParam(QStringLiteral("FROMDATE"), period.from);
    m_history.setParam(QStringLiteral("TODATE"), period.to);
    const HistoryPeriod shown = EmptyChartPeriod(DateTimePicker9->dateTime(), DateTimePicker10->dateTime());
    DBChart1->setEmptyRange(shown.from.days(), shown.to.days());
    // Reopened so the history runs with the new parameter and bounds.
    m_history.close();
    m_history.open();
    // The comment is cleared and the value reset to the parameter's default, DEF.
    LabeledEdit5->setText(QString());
    RxCalcEdit1->setValue(m_parameters.asFloat(QStringLiteral("DEF")));
    // Runs after the resets, so the sentence is built from the default value and the empty
    // comment.
    ComposeJournalLine();
    DBChart1->setTitle(m_parameters.asString(QStringLiteral("PARAM")));
    resetChartZoom();
}

void ParametersTab::resetChartZoom()
{
    // One redraw rather than two: a parameter change with a long history stays quick.
    DBChart1->resetAndZoom(90);
}

void ParametersTab::MeasuresDataSourceDataChange()
{
    // Delete and correct are both on only while the history has a row.
    N7->setEnabled(!m_history.isEmpty());
    N20->setEnabled(N7->isEnabled());
}

void ParametersTab::RxSpinButton1TopClick()
{
    // Example: a value of 7.0 with STEP 0.1 gives 7.1; the step comes from the chosen parameter's
    // row.
    RxCalcEdit1->setValue(RxCalcEdit1->value() + m_parameters.asFloat(QStringLiteral("STEP")));
}

void ParametersTab::RxSpinButton1BottomClick()
{
    RxCalcEdit1->setValue(RxCalcEdit1->value() - m_parameters.asFloat(QStringLiteral("STEP")));
}

void ParametersTab::ComposeJournalLine()
{
    // The sentence is built from the parameter's TEMPLATE and name, the value formatted by
    // SqlValues and the comment. It can still be edited in Edit2 before adding, which sends
    // Edit2's text.
    Edit2->setText(ComposeJournalText(m_parameters.asString(QStringLiteral("TEMPLATE")),
                                      m_parameters.asString(QStringLiteral("PARAM")),
                                      SqlValues::formatNumber(RxCalcEdit1->value()), LabeledEdit5->text()));
}

void ParametersTab::CheckBox7Click()
{
    const bool on = CheckBox7->isChecked();
    // The sentence field, the mode group and both mode buttons follow the check box.
    Edit2->setEnabled(on);
    JournalModeGroup->setEnabled(on);
    RadioButton5->setEnabled(on);
    RadioButton8->setEnabled(on);
}

void ParametersTab::BitBtn17Click()
{
    // A value typed but not yet confirmed with Enter counts.
    RxCalcEdit1->evaluateText();
    Measurements::Entry entry;
    entry.parameterId = m_parameters.asInt(QStringLiteral("ID"));
    entry.value = RxCalcEdit1->value();
    entry.moment = moment->moment();
    entry.comment = LabeledEdit5->text();
    entry.toJournal = CheckBox7->isChecked();
    entry.journalMode =
        RadioButton8->isChecked() ? Measurements::JournalMode::AppendToLatest : Measurements::JournalMode::NewEntry;
    entry.journalText = Edit2->text();
    entry.journalMoment = [this] { return moment->moment(); };
    m_measurements.AddMeasurement(entry);
    LabeledEdit5->setText(QString());
    // After an add, the next sentence appends to the entry just written or extended.
    RadioButton8->setChecked(true);
    RadioButton5->setChecked(false);
}

void ParametersTab::N20Click()
{
    // As when adding, a value typed but not confirmed counts.
    RxCalcEdit1->evaluateText();
    // Correcting needs a measurement and a yes to text 1022. The comment field then replaces the
    // stored comment, even when it is empty.
    if (m_history.isEmpty() || !m_services.prompter.askYesNo(m_services.word(1022)))
        return;
    m_measurements.CorrectMeasurement(m_history.asInt(QStringLiteral("ID")), RxCalcEdit1->value(),
                                      LabeledEdit5->text());
}

void ParametersTab::PeriodChange()
{
    // The current parameter is remembered so that, after the reopen, the list comes back to it
    // with the new period applied.
    const int id = m_parameters.asInt(QStringLiteral("ID"));
    m_parameters.close();
    m_parameters.open();
    m_parameters.locate(id);
}

void ParametersTab::CheckBox5Click()
{
    // The pickers' days do not count while the whole history is shown, so the pickers are
    // disabled.
    DateTimePicker9->setEnabled(!CheckBox5->isChecked());
    DateTimePicker10->setEnabled(!CheckBox5->isChecked());
    PeriodChange();
}

void ParametersTab::DBChart1DblClick()
{
    // Opens the enlarged chart, titled with the parameter's name, over this tab's window.
    TGraphForm::openEnlarged(*DBChart1, m_parameters.asString(QStringLiteral("PARAM")), window());
}
