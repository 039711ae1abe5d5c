/*
 * Builds the inhabitants tab: the category and status filter lists, the name-form and sort
 * choices, the inhabitant list with its delete menu and journal button, the photo, and the card
 * with its pickers and editing strip. The build methods that the constructor calls create the
 * widgets, and wire then connects them, mostly through the services' HandlerGuard. Filter and sort
 * changes go to Inhabitants, which rebuilds the list. Each move of the list's current row refills
 * the card. The save gathers the card's fields and the pickers' current words and hands them to
 * Inhabitants. CheckBox2 switches the card between read-only and editable.
 */
#include "inhabitants/InhabitantsTab.h"

#include "controls/Captions.h"
#include "controls/DataGrid.h"
#include "controls/DatePicker.h"
#include "controls/EditingStrip.h"
#include "controls/FileNameEdit.h"
#include "controls/GridColumns.h"
#include "controls/GridMenu.h"
#include "controls/HandlerGuard.h"
#include "controls/LabeledEdit.h"
#include "controls/ListGroup.h"
#include "controls/Named.h"
#include "controls/OpenLink.h"
#include "controls/PictureBox.h"
#include "controls/SplitterSetting.h"
#include "controls/SpokenName.h"
#include "data/DataSet.h"
#include "inhabitants/DaysKept.h"
#include "inhabitants/InhabitantDataSets.h"
#include "inhabitants/Inhabitants.h"
#include "photos/PhotoContext.h"
#include "photos/PhotoField.h"
#include "photos/PhotoReferences.h"
#include "services/Clock.h"
#include "services/ControlValues.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSplitter>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The widths of the card's columns in the table; the fields hold no more, so
// what the user sees is what is stored.
constexpr int kNameLength = 50;
constexpr int kNoteLength = 255;

// The four name forms, each a column of the list.
const char* const kNameColumns[] = {"LATINNAME", "NAME", "N1", "N2"};

// A word list shows its words only. The columns live as long as the program.
std::initializer_list<GridColumn> wordColumns()
{
    // A std::initializer_list only refers to its backing array. The static keeps that array alive
    // after the function returns.
    static const std::initializer_list<GridColumn> columns{hiddenColumn("ID"), hiddenColumn("REF_DIC"), {"WORD"}};
    return columns;
}

// A disabled list keeps its current row without showing it highlighted.
void hideSelectionWhileDisabled(DataGrid* grid)
{
    QPalette palette = grid->palette();
    // The disabled highlight takes the disabled base colour, and its text takes the disabled text
    // colour, so the current row looks like any other.
    palette.setColor(QPalette::Disabled, QPalette::Highlight, palette.color(QPalette::Disabled, QPalette::Base));
    palette.setColor(QPalette::Disabled, QPalette::HighlightedText, palette.color(QPalette::Disabled, QPalette::Text));
    grid->setPalette(palette);
}

QString fieldName(const char* name)
{
    // The field names passed here are plain ASCII, so Latin-1 reads them as written.
    return QString::fromLatin1(name);
}

} // namespace

// The order matters: the build methods create FilenameEdit1, Image1 and the two tool buttons
// before PhotoField takes them, and wire needs every widget and photoField to exist.
InhabitantsTab::InhabitantsTab(WindowServices& services, InhabitantDataSets& lists, Inhabitants& inhabitants,
                               PhotoContext& photos, ShellOpen& shell, QWidget* parent)
    : TabPage(services, "TabSheet2", "Гидробионты", 2, parent)
    , m_lists(lists)
    , m_inhabitants(inhabitants)
    , m_list(lists.HydrobiontsQuery)
    , m_photos(photos)
    , m_shell(shell)
{
    Splitter1 = named(new QSplitter(Qt::Horizontal), "Splitter1");
    Splitter1->addWidget(buildLeftPanel());
    Splitter1->addWidget(buildRightPanel());
    Splitter1->setStretchFactor(0, 0);
    Splitter1->setStretchFactor(1, 1);
    Splitter1->setChildrenCollapsible(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(Splitter1);

    photoField = new PhotoField(m_photos, FilenameEdit1, Image1, CopyToBDSpeedButton, SpeedButton2,
                                PhotoField::FailurePreview::WrongPicture, this);
    wire();
    // Mode 0 leaves only the Latin name column visible until the name form is chosen otherwise.
    SetNameDisplayMode(0);
    CheckBox2Click(); // the card starts read-only
}

QWidget* InhabitantsTab::buildFilters()
{
    // The filter grids show CatQuery and StatusQuery, whose current rows Inhabitants follows. The
    // card's pickers use the separate edit queries.
    const ListGroup categories =
        makeListGroup(m_services, m_captions, {"HYDROBIONTSCATGROUPBOX", "Категория", 1501, "DBISAMDBGrid4"},
                      m_lists.CatQuery, wordColumns());
    HYDROBIONTSCATGROUPBOX = categories.group;
    DBISAMDBGrid4 = categories.grid;
    CatAllCheckBox = captioned<QCheckBox>(m_captions, 1508, "CatAllCheckBox", "Все");
    // Inserted at index 0, so the switch sits above the grid. The cast requires that makeListGroup
    // gave the group a QVBoxLayout.
    static_cast<QVBoxLayout*>(HYDROBIONTSCATGROUPBOX->layout())->insertWidget(0, CatAllCheckBox);

    const ListGroup statuses = makeListGroup(m_services, m_captions, {"GroupBox8", "Статус", 1502, "DBISAMDBGrid3"},
                                             m_lists.StatusQuery, wordColumns());
    GroupBox8 = statuses.group;
    // The status list fills the rest of the strip, however wide the panel.
    GroupBox8->setMaximumWidth(QWIDGETSIZE_MAX);
    DBISAMDBGrid3 = statuses.grid;
    StatusAllCheckBox = captioned<QCheckBox>(m_captions, 1509, "StatusAllCheckBox", "Все");
    static_cast<QVBoxLayout*>(GroupBox8->layout())->insertWidget(0, StatusAllCheckBox);

    // Both switches read "All": the list each belongs to tells them apart.
    m_captions.add(1501, [this](const QString& text) { CatAllCheckBox->setAccessibleDescription(text); });
    m_captions.add(1502, [this](const QString& text) { StatusAllCheckBox->setAccessibleDescription(text); });
    for (DataGrid* grid : {DBISAMDBGrid4, DBISAMDBGrid3})
        hideSelectionWhileDisabled(grid);

    // The two groups share a splitter, whose first pane is stored under
    // HYDROBIONTSCATGROUPBOXWIDTH by bindSettings.
    Panel5 = named(new QSplitter(Qt::Horizontal), "Panel5");
    Panel5->addWidget(HYDROBIONTSCATGROUPBOX);
    Panel5->addWidget(GroupBox8);
    Panel5->setStretchFactor(0, 0);
    Panel5->setStretchFactor(1, 1);
    Panel5->setChildrenCollapsible(false);
    Panel5->setMinimumHeight(100);
    return Panel5;
}

QWidget* InhabitantsTab::buildLeftPanel()
{
    GroupBox7 = named(new QGroupBox(QStringLiteral("Название гидробионта")), "GroupBox7");
    HydrobiontNameComboBox = named(new QComboBox, "HydrobiontNameComboBox");
    HydrobiontNameComboBox->addItems({QStringLiteral("Латинские названия"), QStringLiteral("Торговые названия"),
                                      QStringLiteral("Латинские названия (Торговые)"),
                                      QStringLiteral("Торговые названия (Латинские)")});
    // The combo box is read by its group's title; caption 1503 keeps both in step.
    HydrobiontNameComboBox->setAccessibleName(GroupBox7->title());
    m_captions.add(1503, Captions::groupTitle(GroupBox7, HydrobiontNameComboBox));
    // The entries take the language's words; the entry chosen stays chosen.
    for (int entry = 0; entry < 4; ++entry)
        m_captions.add(1806 + entry,
                       [this, entry](const QString& text) { HydrobiontNameComboBox->setItemText(entry, text); });
    auto* form = new QVBoxLayout(GroupBox7);
    // A narrow panel: its width goes to the longest name form.
    form->setContentsMargins(4, 4, 4, 4);
    form->addWidget(HydrobiontNameComboBox);

    GroupBox1 = captioned<QGroupBox>(m_captions, 1504, "GroupBox1", "Сортировать по");
    LatinNameSortRadioButton =
        captioned<QRadioButton>(m_captions, 1510, "LatinNameSortRadioButton", "Латинским названиям");
    NameSortRadioButton = captioned<QRadioButton>(m_captions, 1511, "NameSortRadioButton", "Торговым названиям");
    // Checked at start to match InhabitantFilter's default of sortByLatin = true.
    LatinNameSortRadioButton->setChecked(true);
    auto* sort = new QVBoxLayout(GroupBox1);
    sort->setContentsMargins(4, 4, 4, 4);
    sort->addWidget(LatinNameSortRadioButton);
    sort->addWidget(NameSortRadioButton);

    DBGrid3 = named(new DataGrid(m_services.guard), "DBGrid3");
    DBGrid3->horizontalHeader()->hide();
    // Every field of the list gets a column and all but the four name forms are hidden.
    // SetNameDisplayMode then leaves exactly one of those four visible.
    showColumns(*DBGrid3, m_list,
                {hiddenColumn("ID"),
                 hiddenColumn("CAT"),
                 {"LATINNAME"},
                 {"NAME"},
                 hiddenColumn("FIRSTDATE"),
                 hiddenColumn("STATUS"),
                 hiddenColumn("COMMENT"),
                 hiddenColumn("PHOTOFILE"),
                 hiddenColumn("HYPERLINK"),
                 {"N1"},
                 {"N2"}},
                m_captions, m_services.guard);
    DBGrid3->setAccessibleName(title());
    m_captions.add(2, [this](const QString& text) { DBGrid3->setAccessibleName(text); });
    auto* menu = new GridMenu(m_services, DBGrid3, "DeleteHydrobiontPopupMenu", m_captions);
    DeleteHydrobiontPopupMenu = menu->menu();
    // The refusal and the question come in the order the delete checks them.
    N11 = menu->addDeleteItem(
        "N11", "Удалить", 3020, [] { return QStringList(); }, [this](int) { N11Click(); });

    // The button is as wide as its strip less 7 pixels, whatever the strip's width.
    Panel44 = named(new QWidget, "Panel44");
    // The newline splits the caption over two lines.
    RxSpeedButton1 = captioned<QPushButton>(m_captions, 1524, "RxSpeedButton1", "Журнал\nгидробионта");
    auto* journal = new QHBoxLayout(Panel44);
    journal->setContentsMargins(3, 2, 4, 2);
    journal->addWidget(RxSpeedButton1);

    auto* lower = new QWidget;
    auto* lowerLayout = new QVBoxLayout(lower);
    lowerLayout->setContentsMargins(0, 0, 0, 0);
    lowerLayout->addWidget(GroupBox7);
    lowerLayout->addWidget(GroupBox1);
    lowerLayout->addWidget(DBGrid3, 1);
    lowerLayout->addWidget(Panel44);

    auto* strips = named(new QSplitter(Qt::Vertical), "HydrobiontsLeftSplitter");
    strips->addWidget(buildFilters());
    strips->addWidget(lower);
    // The filter strip keeps its height when the splitter grows; the lower part takes the extra
    // space.
    strips->setStretchFactor(0, 0);
    strips->setStretchFactor(1, 1);
    strips->setChildrenCollapsible(false);
    // Starting heights of the filter strip and the lower part; Qt scales them in proportion once
    // the splitter's real height is known.
    strips->setSizes({153, 450});

    HydrobiontsLeftPanel = named(new QWidget, "HydrobiontsLeftPanel");
    // Keeps the left panel from being dragged narrower than 150 pixels.
    HydrobiontsLeftPanel->setMinimumWidth(150);
    auto* left = new QVBoxLayout(HydrobiontsLeftPanel);
    left->setContentsMargins(0, 0, 0, 0);
    left->addWidget(strips);
    return HydrobiontsLeftPanel;
}

QWidget* InhabitantsTab::buildPhoto()
{
    GroupBox10 = named(new QGroupBox(QStringLiteral("Фотография")), "GroupBox10");
    Image1 = named(new PictureBox, "Image1");
    Image1->setAccessibleName(GroupBox10->title());
    m_captions.add(1505, Captions::groupTitle(GroupBox10, Image1));
    (new QVBoxLayout(GroupBox10))->addWidget(Image1);
    return GroupBox10;
}

QWidget* InhabitantsTab::buildCard()
{
    GroupBox11 = captioned<QGroupBox>(m_captions, 1506, "GroupBox11", "Информация");
    LabeledEdit6 = captioned<LabeledEdit>(m_captions, 1512, "LabeledEdit6", "Латинское название:");
    LabeledEdit7 = captioned<LabeledEdit>(m_captions, 1513, "LabeledEdit7", "Торговое название:");
    LabeledEdit8 = captioned<LabeledEdit>(m_captions, 1525, "LabeledEdit8", "Примечание:");
    LabeledEdit9 = captioned<LabeledEdit>(m_captions, 1514, "LabeledEdit9", "WWW Ссылка:");
    LabeledEdit6->setMaxLength(kNameLength);
    LabeledEdit7->setMaxLength(kNameLength);
    LabeledEdit8->setMaxLength(kNoteLength);
    LabeledEdit9->setMaxLength(kNoteLength);
    // Makes the label clickable; wire sends its click to LabeledEdit9SubLabelClick, which opens
    // the link text.
    LabeledEdit9->setLabelIsLink();

    DatePanel = named(new QWidget, "DatePanel");
    Label4 = captioned<QLabel>(m_captions, 1515, "Label4", "Дата приобретения:");
    DateEdit2 = named(new DatePicker, "DateEdit2");
    // The label's mnemonic moves the focus to the date picker.
    Label4->setBuddy(DateEdit2);
    auto* date = new QHBoxLayout(DatePanel);
    date->setContentsMargins(0, 0, 0, 0);
    date->addWidget(Label4);
    date->addWidget(DateEdit2);
    date->addStretch(1);

    Label10 = captioned<QLabel>(m_captions, 1516, "Label10", "Фотография:");
    FilenameEdit1 = named(new FileNameEdit([this](const QString& filter, const QString& start) {
                              return m_services.prompter.chooseOpenFile(filter, start);
                          }),
                          "FilenameEdit1");
    // Only the chooser sets it.
    FilenameEdit1->setReadOnly(true);
    // The placeholder shows while no photo is chosen.
    FilenameEdit1->setPlaceholderText(QStringLiteral("Choice File"));
    Label10->setBuddy(FilenameEdit1);
    // Caption 3100 names the browse action, and caption 3112 gives the field's spoken description.
    m_captions.add(3100, [this](const QString& text) { FilenameEdit1->setBrowseName(text); });
    m_captions.add(3112, [this](const QString& text) { FilenameEdit1->setAccessibleDescription(text); });
    SpeedButton2 = named(new QToolButton, "SpeedButton2");
    // Both tool buttons show icons only, so their spoken names are what screen readers announce.
    SpeedButton2->setIcon(style()->standardIcon(QStyle::SP_DialogDiscardButton));
    setSpokenName(SpeedButton2, QStringLiteral("Убрать фотографию"));
    m_captions.add(1527, Captions::spokenName(SpeedButton2));
    CopyToBDSpeedButton = named(new QToolButton, "CopyToBDSpeedButton");
    CopyToBDSpeedButton->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    setSpokenName(CopyToBDSpeedButton, QStringLiteral("Скопировать фотографию в папку фотографий"));
    m_captions.add(1528, Captions::spokenName(CopyToBDSpeedButton));
    auto* photo = new QHBoxLayout;
    photo->addWidget(Label10);
    photo->addWidget(FilenameEdit1, 1);
    photo->addWidget(SpeedButton2);
    photo->addWidget(CopyToBDSpeedButton);

    // A picker is read by the label above it.
    const auto picker = [this](QLabel*& label, DataGrid*& grid, int textId, const char* labelName,
                               const char* designText, const char* gridName, DataSet& words) {
        label = named(new QLabel(QString::fromUtf8(designText)), labelName);
        grid = named(new DataGrid(m_services.guard), gridName);
        grid->horizontalHeader()->hide();
        // Like the filter lists, a picker shows only the WORD column.
        showColumns(*grid, words, wordColumns(), m_captions, m_services.guard);
        grid->setAccessibleName(label->text());
        // Five rows tall: five default row heights plus the frame above and below.
        grid->setFixedHeight(5 * grid->verticalHeader()->defaultSectionSize() + 2 * grid->frameWidth());
        // Captures the pointer values just assigned, so the caption hook does not depend on the
        // references passed in.
        m_captions.add(textId, [label, grid](const QString& text) {
            label->setText(text);
            grid->setAccessibleName(text);
        });
        auto* column = new QVBoxLayout;
        column->setSpacing(2);
        column->addWidget(label);
        column->addWidget(grid);
        return column;
    };

    auto* fields = new QGridLayout(GroupBox11);
    fields->addWidget(LabeledEdit6, 0, 0);
    fields->addWidget(LabeledEdit7, 0, 1);
    fields->addWidget(LabeledEdit8, 1, 0);
    fields->addWidget(LabeledEdit9, 1, 1);
    fields->addWidget(DatePanel, 2, 0);
    fields->addLayout(photo, 2, 1);
    // The pickers show CatEditQuery and StatusEditQuery. Their current rows give the category and
    // status that BitBtn2Click saves.
    fields->addLayout(
        picker(Label12, DBISAMDBGrid6, 1520, "Label12", "Категория:", "DBISAMDBGrid6", m_lists.CatEditQuery), 3, 0);
    fields->addLayout(
        picker(Label9, DBISAMDBGrid5, 1521, "Label9", "Статус:", "DBISAMDBGrid5", m_lists.StatusEditQuery), 3, 1);
    fields->setColumnStretch(0, 1);
    fields->setColumnStretch(1, 1);
    return GroupBox11;
}

QWidget* InhabitantsTab::buildRightPanel()
{
    GroupBox13 = captioned<QGroupBox>(m_captions, 1507, "GroupBox13", "Изменить/Добавить");
    // Starts in editing mode, so a save corrects the selected inhabitant until the user chooses a
    // new one.
    m_strip = new EditingStrip(m_services,
                               {.editName = "RadioButton1",
                                .editText = "Редактирование",
                                .editTextId = 1517,
                                .newName = "RadioButton2",
                                .newText = "Новый гидробионт",
                                .newTextId = 1518,
                                .newModeAtStart = false},
                               m_captions, GroupBox13);
    RadioButton1 = m_strip->editButton();
    RadioButton2 = m_strip->newButton();
    BitBtn2 = m_strip->addSaveButton("BitBtn2", "Записать изменения", 1522, 1523);
    BitBtn2->setAutoDefault(false);
    // Stays disabled until the card changes; CardTextChange, PickerDataChange and the photo field
    // enable it.
    BitBtn2->setEnabled(false);
    auto* strip = new QHBoxLayout(GroupBox13);
    strip->addWidget(RadioButton1);
    strip->addWidget(RadioButton2);
    strip->addStretch(1);
    strip->addWidget(BitBtn2);

    CheckBox2 = captioned<QCheckBox>(m_captions, 1519, "CheckBox2", "Изменить/Добавить");

    auto* right = new QWidget;
    auto* layout = new QVBoxLayout(right);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(buildPhoto(), 1);
    layout->addWidget(buildCard());
    layout->addWidget(GroupBox13);
    layout->addWidget(CheckBox2);
    return right;
}

void InhabitantsTab::wire()
{
    HandlerGuard& g = m_services.guard;
    // Each move of the list's current row refills the card from that row.
    m_list.onCurrentRowChanged(this, [this] { HydrobiontsDataSourceDataChange(); });
    // A picker that moves counts as a change worth saving. The locate calls in fillCard land here
    // as well.
    m_lists.CatEditQuery.onCurrentRowChanged(this, [this] { PickerDataChange(); });
    m_lists.StatusEditQuery.onCurrentRowChanged(this, [this] { PickerDataChange(); });
    // toggled fires both for clicks and for setChecked from code, so every change of a switch
    // rebuilds the list.
    connect(CatAllCheckBox, &QCheckBox::toggled, this, g.slot([this] { CatAllCheckBoxClick(); }));
    connect(StatusAllCheckBox, &QCheckBox::toggled, this, g.slot([this] { StatusAllCheckBoxClick(); }));
    // Only the button that becomes checked reports, so each choice rebuilds the list once.
    connect(LatinNameSortRadioButton, &QRadioButton::toggled, this, g.slot([this](bool checked) {
        if (checked)
            LatinNameSortRadioButtonClick();
    }));
    connect(NameSortRadioButton, &QRadioButton::toggled, this, g.slot([this](bool checked) {
        if (checked)
            NameSortRadioButtonClick();
    }));
    // Switching the name form only changes which column is visible; the list is not rebuilt.
    connect(HydrobiontNameComboBox, &QComboBox::currentIndexChanged, this,
            g.slot([this] { HydrobiontNameComboBoxChange(); }));
    connect(RxSpeedButton1, &QPushButton::clicked, this, g.slot([this] { RxSpeedButton1Click(); }));

    connect(CheckBox2, &QCheckBox::toggled, this, g.slot([this] { CheckBox2Click(); }));
    // One handler for both buttons; it asks the strip which mode it is now in.
    m_strip->onModeChanged([this] {
        if (m_strip->isNewMode())
            RadioButton2Click();
        else
            RadioButton1Click();
    });
    connect(BitBtn2, &QPushButton::clicked, this, g.slot([this] { BitBtn2Click(); }));
    // Any edit of the four text fields goes through CardTextChange, which also checks that a name
    // is present.
    for (LabeledEdit* edit : {LabeledEdit6, LabeledEdit7, LabeledEdit8, LabeledEdit9})
        connect(edit, &LabeledEdit::textChanged, this, g.slot([this] { CardTextChange(); }));
    // A change of date is judged the same way as a change of text.
    connect(DateEdit2, &DatePicker::dateChanged, this, g.slot([this] { CardTextChange(); }));
    connect(LabeledEdit9, &LabeledEdit::labelClicked, this, g.slot([this] { LabeledEdit9SubLabelClick(); }));
    connect(Image1, &PictureBox::doubleClicked, this, g.slot([this] { Image1DblClick(); }));
    // The photo changed: shown again (a new card hides it), and worth saving.
    connect(photoField, &PhotoField::changed, this, [this] {
        Image1->show();
        BitBtn2->setEnabled(true);
    });
}

void InhabitantsTab::bindSettings(ControlValues& values)
{
    bindSplitterPane(values, QStringLiteral("HYDROBIONTSLEFTPANELWIDTH"), Splitter1, 0, 400);
    bindSplitterPane(values, QStringLiteral("HYDROBIONTSCATGROUPBOXWIDTH"), Panel5, 0, 50);
    // Read in this order at the first showing: the name form, then the sort
    // order, whose click handler builds the list.
    values.bind(
        QStringLiteral("HYDROBIONTNAMECOMBOBOXITEMINDEX"), [this] { return HydrobiontNameComboBox->currentIndex(); },
        [this](int entry) {
            {
                // Signals are blocked while the index is set, so the form is applied once, by the
                // call below, even when the index does not change.
                const QSignalBlocker quiet(HydrobiontNameComboBox);
                HydrobiontNameComboBox->setCurrentIndex(entry);
            }
            HydrobiontNameComboBoxChange();
        });
    values.bind(
        QStringLiteral("LATINNAMESORTRADIOBUTTON"), [this] { return LatinNameSortRadioButton->isChecked() ? 1 : 0; },
        [this](int latin) {
            // Any stored value other than 1 chooses the trade-name sort.
            QRadioButton* chosen = latin == 1 ? LatinNameSortRadioButton : NameSortRadioButton;
            {
                // Both buttons are quieted because checking one unchecks the other. The explicit
                // click call below then rebuilds the list exactly once.
                const QSignalBlocker quietLatin(LatinNameSortRadioButton);
                const QSignalBlocker quietName(NameSortRadioButton);
                chosen->setChecked(true);
            }
            if (latin == 1)
                LatinNameSortRadioButtonClick();
            else
                NameSortRadioButtonClick();
        });
}

void InhabitantsTab::firstShowing(FirstShowingStep step)
{
    // The first card was shown before the photos folder was known.
    if (step == FirstShowingStep::PhotosFolder)
        photoField->showPreview();
}

void InhabitantsTab::languageApplied()
{
    // The days kept read in the new language's words.
    showDaysKept();
}

void InhabitantsTab::SetNameDisplayMode(int mode)
{
    // The new column shows before the others go, so the list never has none.
    const int shown = qBound(0, mode, 3);
    m_list.setVisible(fieldName(kNameColumns[shown]), true);
    for (int other = 0; other < 4; ++other) {
        if (other != shown)
            m_list.setVisible(fieldName(kNameColumns[other]), false);
    }
}

void InhabitantsTab::HydrobiontNameComboBoxChange()
{
    SetNameDisplayMode(HydrobiontNameComboBox->currentIndex());
}

void InhabitantsTab::CatAllCheckBoxClick()
{
    // The grid is disabled while its switch shows every word, and hideSelectionWhileDisabled keeps
    // its current row from looking selected.
    DBISAMDBGrid4->setEnabled(!CatAllCheckBox->isChecked());
    m_inhabitants.setAllCategories(CatAllCheckBox->isChecked());
}

void InhabitantsTab::StatusAllCheckBoxClick()
{
    DBISAMDBGrid3->setEnabled(!StatusAllCheckBox->isChecked());
    m_inhabitants.setAllStatuses(StatusAllCheckBox->isChecked());
}

void InhabitantsTab::LatinNameSortRadioButtonClick()
{
    m_inhabitants.setSortByLatin(true);
}

void InhabitantsTab::NameSortRadioButtonClick()
{
    m_inhabitants.setSortByLatin(false);
}

void InhabitantsTab::RxSpeedButton1Click()
{
    m_inhabitants.OpenJournal();
}

QString InhabitantsTab::daysKeptHint(const QString& unit) const
{
    // DaysKept counts from the current inhabitant's first date to the clock's present time.
    const int days = DaysKept(m_list.asDateTime(QStringLiteral("FIRSTDATE")), m_services.clock.now());
    // Twelve days with the unit word "days" gives "12 days".
    return QString::number(days) + QLatin1Char(' ') + unit;
}

void InhabitantsTab::showDaysKept()
{
    // Word 1526 supplies the unit in the current language. The same hint goes to the picker and to
    // its panel.
    const QString hint = daysKeptHint(m_services.word(1526));
    DateEdit2->setToolTip(hint);
    DatePanel->setToolTip(hint);
}

void InhabitantsTab::fillCard()
{
    LabeledEdit6->setText(m_list.asString(QStringLiteral("LATINNAME")));
    LabeledEdit7->setText(m_list.asString(QStringLiteral("NAME")));
    LabeledEdit8->setText(m_list.asString(QStringLiteral("COMMENT")));
    LabeledEdit9->setText(m_list.asString(QStringLiteral("HYPERLINK")));
    // The photo field takes the stored reference as it is; a preview follows from PhotoField.
    photoField->setReference(m_list.asString(QStringLiteral("PHOTOFILE")));
    // Shown again in case a new card had hidden it.
    Image1->show();
    DateEdit2->setDateTime(m_list.asDateTime(QStringLiteral("FIRSTDATE")));
    // A word that is gone leaves its picker where it was.
    for (const auto& [words, field] :
         {std::pair<DataSet*, const char*>{&m_lists.StatusEditQuery, "STATUS"}, {&m_lists.CatEditQuery, "CAT"}}) {
        // An empty picker has no row to move, so it is skipped.
        if (!words->isEmpty())
            words->locate(m_list.asInt(fieldName(field)));
    }
}

void InhabitantsTab::HydrobiontsDataSourceDataChange()
{
    // The card is filled first so the days kept are read from the same row.
    fillCard();
    showDaysKept();
    // Last: filling the card enabled it on the way.
    BitBtn2->setEnabled(false);
}

void InhabitantsTab::RadioButton1Click()
{
    // The strip has set the button's caption for the mode.
    fillCard();
    // Here the unit is the fixed word "дней" rather than word 1526, and only the date picker's
    // hint changes.
    DateEdit2->setToolTip(daysKeptHint(QStringLiteral("дней")));
    BitBtn2->setEnabled(false);
}

void InhabitantsTab::RadioButton2Click()
{
    for (LabeledEdit* edit : {LabeledEdit6, LabeledEdit7, LabeledEdit8, LabeledEdit9})
        edit->setText(QString());
    photoField->setReference(QString());
    // A new card starts dated at the clock's present time.
    DateEdit2->setDateTime(m_services.clock.now());
    BitBtn2->setEnabled(false);
    // Hidden until a photo is chosen, which shows it again through the photo field's changed
    // signal.
    Image1->hide();
}

void InhabitantsTab::CheckBox2Click()
{
    const bool editing = CheckBox2->isChecked();
    // The mode strip is visible only while editing, and the save button starts disabled each time
    // editing is switched on.
    GroupBox13->setVisible(editing);
    if (editing)
        BitBtn2->setEnabled(false);
    // The file chooser, the photo buttons, the date and both pickers can be used only while
    // editing.
    for (QWidget* control : std::initializer_list<QWidget*>{FilenameEdit1, SpeedButton2, CopyToBDSpeedButton, DateEdit2,
                                                            DBISAMDBGrid6, DBISAMDBGrid5})
        control->setEnabled(editing);
    for (LabeledEdit* edit : {LabeledEdit6, LabeledEdit7, LabeledEdit8, LabeledEdit9})
        edit->edit()->setReadOnly(!editing);
}

void InhabitantsTab::CardTextChange()
{
    // Enabled only while editing and with at least one name filled, which is the least
    // SaveInhabitant accepts for a new inhabitant.
    BitBtn2->setEnabled(CheckBox2->isChecked() && (!LabeledEdit6->text().isEmpty() || !LabeledEdit7->text().isEmpty()));
}

void InhabitantsTab::PickerDataChange()
{
    // Enables the save even while the card is read-only, since the picker rows move whenever the
    // card is filled.
    BitBtn2->setEnabled(true);
}

void InhabitantsTab::BitBtn2Click()
{
    Inhabitants::Card card;
    card.latinName = LabeledEdit6->text();
    card.name = LabeledEdit7->text();
    card.comment = LabeledEdit8->text();
    card.hyperlink = LabeledEdit9->text();
    card.photoFile = photoField->reference();
    card.firstDate = DateEdit2->dateTime();
    card.categoryId = m_lists.CatEditQuery.asInt(QStringLiteral("ID"));
    card.statusId = m_lists.StatusEditQuery.asInt(QStringLiteral("ID"));
    // The strip's mode picks between writing a new inhabitant and correcting the selected one.
    const auto mode = m_strip->isNewMode() ? Inhabitants::Mode::New : Inhabitants::Mode::Correcting;
    // The list's current identifier is used only when correcting; a new inhabitant gets its own
    // from NextId.
    const Inhabitants::SaveResult result = m_inhabitants.SaveInhabitant(mode, card, m_list.asInt(QStringLiteral("ID")));
    // A refusal carries a message number (1012 or 1013), shown in the current language.
    if (!result.saved())
        m_services.prompter.showMessage(m_services.word(result.refusedWith));
}

void InhabitantsTab::LabeledEdit9SubLabelClick()
{
    openLinkText(m_services, m_shell, LabeledEdit9->text());
}

void InhabitantsTab::Image1DblClick()
{
    const QString reference = photoField->reference();
    if (!reference.isEmpty()) {
        // The stored reference is resolved against the photos folder before the full-size view
        // opens.
        m_photos.showFullSize(PhotoReferences::ResolvePhotoPath(m_photos.photosFolder(), reference));
        return;
    }
    // Without a photo the double-click chooses one.
    if (!CheckBox2->isChecked())
        CheckBox2->setChecked(true);
    FilenameEdit1->setFocus();
    FilenameEdit1->browse();
}

void InhabitantsTab::N11Click()
{
    // An empty list has no current inhabitant to delete.
    if (m_list.isEmpty())
        return;
    const Inhabitants::DeleteResult result = m_inhabitants.DeleteInhabitant(
        m_list.asInt(QStringLiteral("ID")), [this] { return m_services.prompter.askYesNo(m_services.word(1003)); });
    if (result == Inhabitants::DeleteResult::HasJournal)
        m_services.prompter.showMessage(m_services.word(1004));
}
