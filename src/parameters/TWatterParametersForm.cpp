#include "parameters/TWatterParametersForm.h"

#include "controls/CalcEdit.h"
#include "controls/Captions.h"
#include "controls/DataGrid.h"
#include "controls/EditingStrip.h"
#include "controls/GridColumns.h"
#include "controls/GridMenu.h"
#include "controls/HandlerGuard.h"
#include "controls/LabeledEdit.h"
#include "controls/Named.h"
#include "controls/SpinButtonPair.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
const QString kId = QStringLiteral("ID");
const QString kParam = QStringLiteral("PARAM");
const QString kComment = QStringLiteral("COMMENT");
const QString kDef = QStringLiteral("DEF");
const QString kStep = QStringLiteral("STEP");
const QString kTemplate = QStringLiteral("TEMPLATE");

const QString kNewTemplate = QStringLiteral("$$ = %%");
const QString kFullTemplate = QStringLiteral("$$ = %% (##)");

// Widths of the columns in the parameter table.
constexpr int kNameLength = 15;
constexpr int kCommentLength = 25;
constexpr int kTemplateLength = 25;
} // namespace

TWatterParametersForm::TWatterParametersForm(WindowServices& services, Database& db, DataSet& mainParameterList,
                                             QWidget* parent)
    : DialogWindow(services, "TWatterParametersForm", "Параметры воды", 1700, parent)
    , m_guard(services.guard)
    , m_definitions(db, mainParameterList)
{
    // A fixed-size dialog with the system menu only.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setModal(true);
    setFixedSize(608, 552);
    setCentredAtShowing(true);
    buildControls();
    wireHandlers();
}

TWatterParametersForm::~TWatterParametersForm()
{
    // The list dies with the members, before the grid (a child) does: the
    // grid must not read it on the way.
    DBISAMDBGrid1->setDataSet(nullptr);
}

void TWatterParametersForm::buildControls()
{
    DataSet& list = m_definitions.list();
    DBISAMDBGrid1 = named(new DataGrid(m_guard, this), "DBISAMDBGrid1");
    // Wide enough for the titles, which are longer than the numbers below them.
    showColumns(*DBISAMDBGrid1, list,
                {hiddenColumn("ID"),
                 {"PARAM", "Параметр", 1712},
                 {"DEF", "По умолчанию", 1713, 13},
                 {"STEP", "Шаг", 1714, 8},
                 {"TEMPLATE", "Шаблон", 1715},
                 {"COMMENT", "Комментарий", 1716}},
                m_captions, m_guard);

    // No text of its own: the menu item keeps its design caption in every language.
    auto* menu = new GridMenu(m_services, DBISAMDBGrid1, "DeletePopupMenu", m_captions);
    DeletePopupMenu = menu->menu();
    N10 = menu->addDeleteItem(
        "N10", "Удалить параметр", 0,
        [&list] {
            const QString name = list.asString(kParam);
            return QStringList{QStringLiteral("Вы уверены, что хотите удалить параметр ") + name + QStringLiteral(" ?"),
                               QStringLiteral("При удалении параметра ") + name +
                                   QStringLiteral(" будут удалены результаты всех его измерений. Вы уверены ?")};
        },
        [this](int id) { m_definitions.DeleteParameter(id); });

    SpinButton1 = named(new SpinButtonPair(this), "SpinButton1");
    m_captions.add(3101, Captions::upArrowName(SpinButton1));
    m_captions.add(3102, Captions::downArrowName(SpinButton1));

    GroupBox1 = named(new QGroupBox(this), "GroupBox1");
    m_strip = new EditingStrip(m_services,
                               {.editName = "RadioButton1",
                                .editText = "Редактирование",
                                .editTextId = 1701,
                                .newName = "RadioButton2",
                                .newText = "Новый параметр",
                                .newTextId = 1702,
                                .newModeAtStart = false},
                               m_captions, GroupBox1);
    RadioButton1 = m_strip->editButton();
    RadioButton2 = m_strip->newButton();

    Label1 = captioned<QLabel>(m_captions, 1703, "Label1", "Параметр", GroupBox1);
    Edit1 = named(new QLineEdit(GroupBox1), "Edit1");
    Edit1->setMaxLength(kNameLength);
    Label1->setBuddy(Edit1);

    Label2 = captioned<QLabel>(m_captions, 1704, "Label2", "По умолчанию", GroupBox1);
    RxCalcEdit1 = named(new CalcEdit(GroupBox1), "RxCalcEdit1");
    Label2->setBuddy(RxCalcEdit1);

    Label4 = captioned<QLabel>(m_captions, 1705, "Label4", "Шаг", GroupBox1);
    RxCalcEdit2 = named(new CalcEdit(GroupBox1), "RxCalcEdit2");
    Label4->setBuddy(RxCalcEdit2);

    LabeledEdit1 = captioned<LabeledEdit>(m_captions, 1706, "LabeledEdit1", "Комментарий", GroupBox1);
    LabeledEdit1->setMaxLength(kCommentLength);

    LabeledEdit2 = captioned<LabeledEdit>(m_captions, 1707, "LabeledEdit2", "Шаблон для журнала аквариума", GroupBox1);
    LabeledEdit2->setMaxLength(kTemplateLength);
    LabeledEdit2->setText(kNewTemplate);

    Button1 = captioned<QPushButton>(m_captions, 1708, "Button1", "Сброс", GroupBox1);
    BitBtn2 = m_strip->addSaveButton("BitBtn2", "Записать изменения", 1710, 1711);
    BitBtn1 = captioned<QPushButton>(m_captions, 1709, "BitBtn1", "OK", GroupBox1);
    // Enter in a field must not press a button by surprise: no button is the default.
    for (QPushButton* button : {Button1, BitBtn2, BitBtn1})
        button->setAutoDefault(false);

    auto* top = new QHBoxLayout;
    top->setSpacing(0);
    top->addWidget(DBISAMDBGrid1, 1);
    top->addWidget(SpinButton1);

    auto* fields = new QGridLayout(GroupBox1);
    fields->addWidget(RadioButton1, 0, 0);
    fields->addWidget(RadioButton2, 0, 1);
    fields->addWidget(Label1, 1, 0);
    fields->addWidget(Label2, 1, 1);
    fields->addWidget(Label4, 1, 2);
    fields->addWidget(Edit1, 2, 0);
    fields->addWidget(RxCalcEdit1, 2, 1);
    fields->addWidget(RxCalcEdit2, 2, 2);
    fields->addWidget(LabeledEdit1, 3, 0, 1, 3);
    auto* templateRow = new QHBoxLayout;
    templateRow->addWidget(LabeledEdit2, 1);
    templateRow->addWidget(Button1, 0, Qt::AlignBottom);
    fields->addLayout(templateRow, 4, 0, 1, 3);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(BitBtn2);
    buttons->addWidget(BitBtn1);
    fields->addLayout(buttons, 5, 0, 1, 3);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addWidget(GroupBox1);
}

void TWatterParametersForm::wireHandlers()
{
    // A plain callback: an error while filling the fields reaches the guard of
    // whatever opened or moved the list.
    m_definitions.list().onCurrentRowChanged(this, [this] { DataSource1DataChange(); });
    connect(SpinButton1, &SpinButtonPair::upClicked, this, m_guard.slot([this] { SpinButton1UpClick(); }));
    connect(SpinButton1, &SpinButtonPair::downClicked, this, m_guard.slot([this] { SpinButton1DownClick(); }));

    // A check set from code runs the handler as a click does.
    m_strip->onModeChanged([this] { RadioButton2Click(); });

    connect(Edit1, &QLineEdit::textChanged, this, m_guard.slot([this] { Edit1Change(); }));
    // Typing counts at once, before the number field evaluates it; a value set
    // from code or evaluated counts when it differs from the last one.
    for (CalcEdit* number : {RxCalcEdit1, RxCalcEdit2}) {
        connect(number, &QLineEdit::textEdited, this, m_guard.slot([this] { RxCalcEdit1Change(); }));
        connect(number, &CalcEdit::valueChanged, this, m_guard.slot([this] { RxCalcEdit1Change(); }));
    }
    for (LabeledEdit* text : {LabeledEdit1, LabeledEdit2})
        connect(text, &LabeledEdit::textChanged, this, m_guard.slot([this] { RxCalcEdit1Change(); }));

    connect(Button1, &QPushButton::clicked, this, m_guard.slot([this] { Button1Click(); }));
    connect(BitBtn2, &QPushButton::clicked, this, m_guard.slot([this] { BitBtn2Click(); }));
    connect(BitBtn1, &QPushButton::clicked, this, m_guard.slot([this] { accept(); }));
}

void TWatterParametersForm::closeDataSets()
{
    m_definitions.closeDataSets();
}

bool TWatterParametersForm::newMode() const
{
    return m_strip->isNewMode();
}

void TWatterParametersForm::fillFromCurrentRow(bool withTemplate)
{
    const DataSet& list = m_definitions.list();
    RxCalcEdit1->setValue(list.asFloat(kDef));
    RxCalcEdit2->setValue(list.asFloat(kStep));
    LabeledEdit1->setText(list.asString(kComment));
    if (withTemplate)
        LabeledEdit2->setText(list.asString(kTemplate));
    Edit1->setText(list.asString(kParam));
}

void TWatterParametersForm::FormShow()
{
    m_definitions.list().open();
}

void TWatterParametersForm::FormClose()
{
    m_definitions.list().close();
}

void TWatterParametersForm::DataSource1DataChange()
{
    if (!m_definitions.list().isEmpty()) {
        N10->setEnabled(true);
        RadioButton1->setEnabled(true);
    } else {
        // Nothing to edit: only new mode is left, until rows come back.
        N10->setEnabled(false);
        RadioButton2->setChecked(true);
        RadioButton1->setEnabled(false);
    }
    // In new mode the fields are the user's; moving through the list leaves them.
    if (newMode())
        return;
    fillFromCurrentRow(true);
    // Filling the fields enabled the button on the way.
    BitBtn2->setEnabled(false);
}

void TWatterParametersForm::RadioButton2Click()
{
    // The strip has set the button's caption for the mode.
    if (newMode()) {
        Edit1->clear();
        LabeledEdit1->setText(QString());
        RxCalcEdit1->setValue(0.0);
        RxCalcEdit2->setValue(1.0);
    } else {
        // The template is refreshed at the next row change, not here.
        fillFromCurrentRow(false);
    }
    BitBtn2->setEnabled(false);
}

void TWatterParametersForm::Edit1Change()
{
    // A parameter is added only with a name; an existing one may be emptied.
    BitBtn2->setEnabled(newMode() ? !Edit1->text().isEmpty() : true);
}

void TWatterParametersForm::RxCalcEdit1Change()
{
    if (!newMode())
        BitBtn2->setEnabled(true);
}

void TWatterParametersForm::BitBtn2Click()
{
    // A number typed without Enter counts as the user sees it.
    RxCalcEdit1->evaluateText();
    RxCalcEdit2->evaluateText();
    DataSet& list = m_definitions.list();
    if (!newMode()) {
        const int id = list.asInt(kId);
        m_definitions.UpdateParameter(id, Edit1->text(), LabeledEdit1->text(), RxCalcEdit1->value(),
                                      RxCalcEdit2->value(), LabeledEdit2->text());
        return;
    }
    m_definitions.AddParameter(Edit1->text(), LabeledEdit1->text(), RxCalcEdit1->value(), RxCalcEdit2->value(),
                               LabeledEdit2->text());
    Edit1->clear();
    LabeledEdit1->setText(QString());
    LabeledEdit2->setText(kNewTemplate);
    RxCalcEdit1->setValue(0.0);
    RxCalcEdit2->setValue(1.0);
    // Fixed, whatever the interface language.
    BitBtn2->setText(QStringLiteral("Добавить"));
    BitBtn2->setEnabled(false);
}

void TWatterParametersForm::SpinButton1UpClick()
{
    moveParameter(false);
}

void TWatterParametersForm::SpinButton1DownClick()
{
    moveParameter(true);
}

void TWatterParametersForm::moveParameter(bool down)
{
    DataSet& list = m_definitions.list();
    if (list.isEmpty())
        return;
    const int a = list.asInt(kId);
    // At the last row (down) or the first (up) the list stays and B is A.
    if (down)
        list.next();
    else
        list.prior();
    const int b = list.asInt(kId);
    m_definitions.MoveParameter(a, b);
}

void TWatterParametersForm::Button1Click()
{
    LabeledEdit2->setText(kFullTemplate);
}
