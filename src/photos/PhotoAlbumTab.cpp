/*
 * Builds the photo album tab and ties its controls to the album's data sets and to PhotoAlbum. The
 * constructor joins the left panel (section grid, photo grid with its delete menu) and the right
 * panel (picture, information group, editing strip, two switches) in a splitter, then wires the
 * handlers. A move in the photo list refills the information fields from the current photo. Edits
 * enable the save button. Saving gathers the fields into a Photo and passes it to
 * PhotoAlbum::SavePhoto in the strip's mode. The two check boxes decide whether the information is
 * shown and whether it can be edited.
 */
#include "photos/PhotoAlbumTab.h"

#include "controls/Captions.h"
#include "controls/DataGrid.h"
#include "controls/DatePicker.h"
#include "controls/EditingStrip.h"
#include "controls/FileNameEdit.h"
#include "controls/GridColumns.h"
#include "controls/GridMenu.h"
#include "controls/HandlerGuard.h"
#include "controls/ListGroup.h"
#include "controls/MemoEdit.h"
#include "controls/Named.h"
#include "controls/PictureBox.h"
#include "controls/SplitterSetting.h"
#include "controls/SpokenName.h"
#include "data/DataSet.h"
#include "photos/AlbumDataSets.h"
#include "photos/PhotoAlbum.h"
#include "photos/PhotoContext.h"
#include "photos/PhotoField.h"
#include "photos/PhotoReferences.h"
#include "services/Clock.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// A word list shows its words only. The columns live as long as the program.
std::initializer_list<GridColumn> wordColumns()
{
    // ID and REF_DIC stay in the grid as hidden columns, and only WORD is visible. The same list
    // serves both the section grid and the section picker grid.
    static const std::initializer_list<GridColumn> columns{hiddenColumn("ID"), hiddenColumn("REF_DIC"), {"WORD"}};
    return columns;
}

// Rows of the section picker and lines of the notes in view.
constexpr int kPickerRows = 4;

} // namespace

// Both panels are built before wire() and before the PhotoField is made, because both use the
// controls the build steps create: FilenameEdit2, Image2 and the two tool buttons.
PhotoAlbumTab::PhotoAlbumTab(WindowServices& services, AlbumDataSets& lists, PhotoAlbum& album, PhotoContext& photos,
                             QWidget* parent)
    : TabPage(services, "TabSheet3", "Фотоальбомы", 3, parent)
    , m_lists(lists)
    , m_album(album)
    , m_photos(lists.PhotoalbumQuery)
    , m_photoContext(photos)
{
    // The left pane has stretch factor 0 and the right pane 1, so widening the window widens only
    // the picture side. Neither pane can be collapsed to nothing.
    PhotoAlbumSplitter = named(new QSplitter(Qt::Horizontal), "PhotoAlbumSplitter");
    PhotoAlbumSplitter->addWidget(buildLeftPanel());
    PhotoAlbumSplitter->addWidget(buildRightPanel());
    PhotoAlbumSplitter->setStretchFactor(0, 0);
    PhotoAlbumSplitter->setStretchFactor(1, 1);
    PhotoAlbumSplitter->setChildrenCollapsible(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(PhotoAlbumSplitter);

    // A reference that cannot be shown looks like none: the album has no wrong-picture image.
    photoField = new PhotoField(m_photoContext, FilenameEdit2, Image2, SpeedButton8, SpeedButton3,
                                PhotoField::FailurePreview::NoPicture, this);
    // After wiring, the two handlers run once by hand so the controls match the check boxes. The
    // order counts: CheckBox1Click may check and lock CheckBox3, and CheckBox3Click then reads the
    // result.
    wire();
    CheckBox1Click(); // the information starts read-only
    CheckBox3Click();
}

namespace {
// How many section rows the section grid is sized to show without scrolling.
constexpr int kSectionRowsShown = 4;
}

// Stacks the section group above the photo group. The photo group gets stretch 1, so it takes all
// spare height while the section group keeps a fixed height.
QWidget* PhotoAlbumTab::buildLeftPanel()
{
    // The section grid comes from a list group over the section query with the word columns. Its
    // group box and grid are kept in members for the rest of the tab.
    const ListGroup sections = makeListGroup(m_services, m_captions, {"GroupBox16", "Альбом", 1301, "DBISAMDBGrid8"},
                                             m_lists.PhotoAlbumCategoryQuery, wordColumns());
    GroupBox16 = sections.group;
    // Lets the section group widen with the panel, whatever maximum width it had before.
    GroupBox16->setMaximumWidth(QWIDGETSIZE_MAX);
    DBISAMDBGrid8 = sections.grid;
    // 105 high, which holds the four first sections; where the font's rows are
    // taller, as high as those four rows need, so none is cut or scrolled.
    DBISAMDBGrid8->setFixedHeight(kSectionRowsShown * DBISAMDBGrid8->verticalHeader()->defaultSectionSize() +
                                  2 * DBISAMDBGrid8->frameWidth());
    // The fixed vertical policy keeps the group from growing, and the minimum keeps it from
    // shrinking below 105. For example, with rows 25 high and a frame of 1, the grid is 4 × 25 + 2
    // = 102.
    GroupBox16->setMinimumHeight(105);
    GroupBox16->setSizePolicy(GroupBox16->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);

    // Not a list group: its entries may be long, and a section of thousands of
    // photos is not measured entry by entry.
    GroupBox17 = named(new QGroupBox(QStringLiteral("Фотографии")), "GroupBox17");
    // The photo grid has no header. Its rows are read through m_photos, the album's photo query.
    PhotoalbumGrid = named(new DataGrid(m_services.guard), "PhotoalbumGrid");
    PhotoalbumGrid->horizontalHeader()->hide();
    // Only the date and the name are visible. The identifiers, file reference and notes stay as
    // hidden columns, which the handlers read from m_photos.
    showColumns(*PhotoalbumGrid, m_photos,
                {hiddenColumn("ID"),
                 hiddenColumn("REF_REFERENCE"),
                 hiddenColumn("PHOTOFILE"),
                 {"PHOTODATE", nullptr, 0, 10, FieldKind::Date},
                 {"PHOTONAME", nullptr, 0, 8},
                 hiddenColumn("MEMORIES")},
                m_captions, m_services.guard);
    // The grid is read under the group's title. Caption 1303 is bound to the group and to this
    // grid together.
    PhotoalbumGrid->setAccessibleName(GroupBox17->title());
    m_captions.add(1303, Captions::groupTitle(GroupBox17, PhotoalbumGrid));
    auto* photoList = new QVBoxLayout(GroupBox17);
    photoList->setContentsMargins(2, 2, 2, 2);
    photoList->addWidget(PhotoalbumGrid);

    // The menu is attached to the photo grid and registered under its own name with the tab's
    // captions.
    auto* menu = new GridMenu(m_services, PhotoalbumGrid, "PhotoalbumPopupMenu", m_captions);
    PhotoalbumPopupMenu = menu->menu();
    // The first function builds the confirmation text from words 1005 and 1006 around the current
    // photo's date and name. The second takes the identifier from the menu and deletes through the
    // album, which then re-opens the photo list.
    N12 = menu->addDeleteItem(
        "N12", "Удалить", 3019,
        [this] {
            return QStringList{
                PhotoAlbum::DeleteQuestion(m_services.word(1005), m_photos.asDateTime(QStringLiteral("PHOTODATE")),
                                           m_photos.asString(QStringLiteral("PHOTONAME")), m_services.word(1006))};
        },
        [this](int id) { m_album.DeletePhoto(id); });

    // The splitter can narrow the left pane no further than 50 pixels.
    PhotoAlbumPanel = named(new QWidget, "PhotoAlbumPanel");
    PhotoAlbumPanel->setMinimumWidth(50);
    auto* panel = new QVBoxLayout(PhotoAlbumPanel);
    panel->setContentsMargins(0, 0, 0, 0);
    panel->addWidget(GroupBox16);
    panel->addWidget(GroupBox17, 1);
    return PhotoAlbumPanel;
}

// Lays out the information group in a four-column grid, with labels in columns 0 and 2 and fields
// in columns 1 and 3. The last row puts the section picker and the notes side by side, and the
// notes column stretches twice as much as the picker's.
QWidget* PhotoAlbumTab::buildInformation()
{
    GroupBox12 = captioned<QGroupBox>(m_captions, 1304, "GroupBox12", "Информация");

    Label13 = captioned<QLabel>(m_captions, 1306, "Label13", "Название:");
    // The name field is bound to PHOTONAME. Its text is read back into Photo::name on saving.
    Edit7 = named(new QLineEdit, "Edit7");
    // No more than the column keeps, so what the user sees is what is stored.
    Edit7->setMaxLength(MaxNameLength);
    // Each label is the buddy of its field, so the label's shortcut moves focus to that field.
    Label13->setBuddy(Edit7);

    Label14 = captioned<QLabel>(m_captions, 1307, "Label14", "Дата снимка:");
    DateEdit1 = named(new DatePicker, "DateEdit1");
    Label14->setBuddy(DateEdit1);

    Label15 = captioned<QLabel>(m_captions, 1308, "Label15", "Файл:");
    // The field gets chooseFile as its chooser, so every browse passes the length check before the
    // field can change.
    FilenameEdit2 = named(
        new FileNameEdit([this](const QString& filter, const QString& start) { return chooseFile(filter, start); }),
        "FilenameEdit2");
    // Only the chooser sets it.
    FilenameEdit2->setReadOnly(true);
    Label15->setBuddy(FilenameEdit2);
    m_captions.add(3100, [this](const QString& text) { FilenameEdit2->setBrowseName(text); });
    m_captions.add(3112, [this](const QString& text) { FilenameEdit2->setAccessibleDescription(text); });
    // Both tool buttons show only an icon, so each gets a spoken name, which its caption later
    // replaces. They are handed to the PhotoField, which handles their clicks.
    SpeedButton8 = named(new QToolButton, "SpeedButton8");
    SpeedButton8->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    setSpokenName(SpeedButton8, QStringLiteral("Копировать в папку фотографий"));
    m_captions.add(3110, Captions::spokenName(SpeedButton8));
    SpeedButton3 = named(new QToolButton, "SpeedButton3");
    SpeedButton3->setIcon(style()->standardIcon(QStyle::SP_DialogDiscardButton));
    setSpokenName(SpeedButton3, QStringLiteral("Убрать фотографию"));
    m_captions.add(3111, Captions::spokenName(SpeedButton3));
    auto* file = new QHBoxLayout;
    file->addWidget(FilenameEdit2, 1);
    file->addWidget(SpeedButton8);
    file->addWidget(SpeedButton3);

    // This label is not made through captioned(), because its caption must also rename the picker
    // grid, and the handler for 1309 below does both.
    Label17 = named(new QLabel(QStringLiteral("Раздел:")), "Label17");
    DBISAMDBGrid7 = named(new DataGrid(m_services.guard), "DBISAMDBGrid7");
    DBISAMDBGrid7->horizontalHeader()->hide();
    showColumns(*DBISAMDBGrid7, m_lists.DBISAMTable1, wordColumns(), m_captions, m_services.guard);
    // The picker's height is exactly kPickerRows rows plus its top and bottom frame.
    DBISAMDBGrid7->setFixedHeight(kPickerRows * DBISAMDBGrid7->verticalHeader()->defaultSectionSize() +
                                  2 * DBISAMDBGrid7->frameWidth());
    DBISAMDBGrid7->setAccessibleName(Label17->text());
    m_captions.add(1309, [this](const QString& text) {
        Label17->setText(text);
        DBISAMDBGrid7->setAccessibleName(text);
    });

    Label16 = captioned<QLabel>(m_captions, 1310, "Label16", "Заметки:");
    Memo1 = named(new MemoEdit, "Memo1");
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The notes take the picker's height so the two sit level in the last row. This depends on the
    // picker's fixed height being set above.
    Memo1->setFixedHeight(DBISAMDBGrid7->height());
    Label16->setBuddy(Memo1);
    // A multi-line field is read by its own name; the label beside it gives it.
    Memo1->setAccessibleName(Label16->text());
    // Caption 1310 is bound a second time here. The label's own binding sets its text, and this
    // one keeps the notes' accessible name the same.
    m_captions.add(1310, [this](const QString& text) { Memo1->setAccessibleName(text); });

    auto* fields = new QGridLayout(GroupBox12);
    fields->addWidget(Label13, 0, 0);
    fields->addWidget(Edit7, 0, 1, 1, 3);
    fields->addWidget(Label14, 1, 0);
    fields->addWidget(DateEdit1, 1, 1, Qt::AlignLeft);
    fields->addWidget(Label15, 2, 0);
    fields->addLayout(file, 2, 1, 1, 3);
    fields->addWidget(Label17, 3, 0, Qt::AlignTop);
    fields->addWidget(DBISAMDBGrid7, 3, 1);
    fields->addWidget(Label16, 3, 2, Qt::AlignTop);
    fields->addWidget(Memo1, 3, 3);
    fields->setColumnStretch(1, 1);
    fields->setColumnStretch(3, 2);
    return GroupBox12;
}

// The picture group stretches, while the information group, the strip and the switches keep their
// natural heights.
QWidget* PhotoAlbumTab::buildRightPanel()
{
    GroupBox14 = named(new QGroupBox(QStringLiteral("Фотография")), "GroupBox14");
    Image2 = named(new PictureBox, "Image2");
    Image2->setAccessibleName(GroupBox14->title());
    m_captions.add(1302, Captions::groupTitle(GroupBox14, Image2));
    (new QVBoxLayout(GroupBox14))->addWidget(Image2);

    GroupBox15 = captioned<QGroupBox>(m_captions, 1305, "GroupBox15", "Добавить/Изменить");
    // The strip starts in edit mode, on the current photo, not in new mode.
    m_strip = new EditingStrip(m_services,
                               {.editName = "RadioButton3",
                                .editText = "Редактирование",
                                .editTextId = 1311,
                                .newName = "RadioButton4",
                                .newText = "Новая фотография",
                                .newTextId = 1312,
                                .newModeAtStart = false},
                               m_captions, GroupBox15);
    RadioButton3 = m_strip->editButton();
    RadioButton4 = m_strip->newButton();
    BitBtn3 = m_strip->addSaveButton("BitBtn3", "Записать изменения", 1313, 1314);
    // The save button is never pressed as a default button, and it starts disabled. Only the edit
    // handlers and the photo field enable it.
    BitBtn3->setAutoDefault(false);
    BitBtn3->setEnabled(false);
    auto* strip = new QHBoxLayout(GroupBox15);
    strip->addWidget(RadioButton3);
    strip->addWidget(RadioButton4);
    strip->addStretch(1);
    strip->addWidget(BitBtn3);

    // CheckBox3 shows or hides the information group. CheckBox1 makes the fields editable and
    // shows the strip.
    CheckBox3 = captioned<QCheckBox>(m_captions, 1315, "CheckBox3", "Показывать информацию");
    CheckBox1 = captioned<QCheckBox>(m_captions, 1316, "CheckBox1", "Добавить/Изменить");
    auto* switches = new QHBoxLayout;
    switches->addWidget(CheckBox3);
    switches->addWidget(CheckBox1);
    switches->addStretch(1);

    auto* right = new QWidget;
    auto* layout = new QVBoxLayout(right);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(GroupBox14, 1);
    layout->addWidget(buildInformation());
    layout->addWidget(GroupBox15);
    layout->addLayout(switches);
    return right;
}

// Every signal from the controls goes through the guard's slot wrapper. The data-set hooks, the
// strip's mode hook and the photo field's change are connected without it.
void PhotoAlbumTab::wire()
{
    HandlerGuard& g = m_services.guard;
    // After the album's own hook, which has run the photo list for the section.
    m_lists.PhotoAlbumCategoryQuery.onCurrentRowChanged(this, [this] { PhotoAlbumCategoryDataSourceDataChange(); });
    m_photos.onCurrentRowChanged(this, [this] { PhotoalbumDataSourceDataChange(); });
    m_lists.DBISAMTable1.onCurrentRowChanged(this, [this] { DataSource4DataChange(); });
    connect(CheckBox3, &QCheckBox::toggled, this, g.slot([this] { CheckBox3Click(); }));
    connect(CheckBox1, &QCheckBox::toggled, this, g.slot([this] { CheckBox1Click(); }));
    // The strip reports a single change for both buttons, and the handler is picked by the mode
    // after the change.
    m_strip->onModeChanged([this] {
        if (m_strip->isNewMode())
            RadioButton4Click();
        else
            RadioButton3Click();
    });
    // Typing in the name or the notes goes to the same handler.
    connect(Edit7, &QLineEdit::textChanged, this, g.slot([this] { TextChange(); }));
    connect(Memo1, &MemoEdit::textChanged, this, g.slot([this] { TextChange(); }));
    connect(DateEdit1, &DatePicker::dateChanged, this, g.slot([this] { DateEdit1Change(); }));
    connect(BitBtn3, &QPushButton::clicked, this, g.slot([this] { BitBtn3Click(); }));
    connect(Image2, &PictureBox::doubleClicked, this, g.slot([this] { Image2DblClick(); }));
    // FilenameEdit2Change: the preview follows the field, which is worth saving;
    // a photo chosen after a new one was begun shows again.
    connect(photoField, &PhotoField::changed, this, [this] {
        Image2->show();
        BitBtn3->setEnabled(true);
    });
}

// The width of pane 0 is kept under the setting PHOTOALBUMPANELWIDTH.
void PhotoAlbumTab::bindSettings(ControlValues& values)
{
    bindSplitterPane(values, QStringLiteral("PHOTOALBUMPANELWIDTH"), PhotoAlbumSplitter, 0, 300);
}

// Other first-showing steps are ignored here.
void PhotoAlbumTab::firstShowing(FirstShowingStep step)
{
    // The newest photo was shown before the photos folder was known.
    if (step == FirstShowingStep::PhotosFolder)
        photoField->showPreview();
}

// Returns the chosen path unchanged, or an empty string after a message when the reference is too
// long. The length is measured on the reference normalized against the photos folder, the form
// that is stored, not on the chosen path.
QString PhotoAlbumTab::chooseFile(const QString& filter, const QString& startFolder)
{
    const QString chosen = m_services.prompter.chooseOpenFile(filter, startFolder);
    // A path cut to the column's width would name another file, or none.
    if (PhotoReferences::NormalizePhotoReference(m_photoContext.photosFolder(), chosen).size() > MaxFileLength) {
        m_services.prompter.showMessage(m_services.word(1317));
        return QString();
    }
    return chosen;
}

// Sets all the fields from the current photo. Setting them fires their change handlers, which is
// why every caller disables BitBtn3 afterwards. Showing Image2 undoes the hide done by new mode.
void PhotoAlbumTab::fillInformation()
{
    Memo1->setStoredText(m_photos.asString(QStringLiteral("MEMORIES")));
    Edit7->setText(m_photos.asString(QStringLiteral("PHOTONAME")));
    DateEdit1->setDateTime(m_photos.asDateTime(QStringLiteral("PHOTODATE")));
    photoField->setReference(m_photos.asString(QStringLiteral("PHOTOFILE")));
    Image2->show();
}

void PhotoAlbumTab::PhotoAlbumCategoryDataSourceDataChange()
{
    // The album has run the photo list for the section and moved the picker.
    BitBtn3->setEnabled(false);
}

void PhotoAlbumTab::PhotoalbumDataSourceDataChange()
{
    fillInformation();
    // Last: filling the fields enabled it on the way. The section picker stays where it is.
    BitBtn3->setEnabled(false);
}

// The information group is visible exactly while CheckBox3 is checked.
void PhotoAlbumTab::CheckBox3Click()
{
    GroupBox12->setVisible(CheckBox3->isChecked());
}

// Editing forces the information into view and locks CheckBox3, so it cannot be hidden while
// editing. Leaving editing unlocks it but leaves it checked.
void PhotoAlbumTab::CheckBox1Click()
{
    const bool editing = CheckBox1->isChecked();
    if (editing) {
        GroupBox15->show();
        CheckBox3->setChecked(true);
        CheckBox3->setEnabled(false);
    } else {
        GroupBox15->hide();
        CheckBox3->setEnabled(true);
    }
    // Text fields become read-only, while the file controls and the picker are disabled, since
    // they have no read-only state here.
    Edit7->setReadOnly(!editing);
    DateEdit1->setReadOnly(!editing);
    Memo1->setReadOnly(!editing);
    for (QWidget* control : std::initializer_list<QWidget*>{FilenameEdit2, SpeedButton8, SpeedButton3, DBISAMDBGrid7})
        control->setEnabled(editing);
    if (editing)
        BitBtn3->setEnabled(false);
}

// Going back to edit mode drops whatever the new-photo fields held and shows the current photo
// again.
void PhotoAlbumTab::RadioButton3Click()
{
    // The strip has set the button's caption for the mode.
    fillInformation();
    BitBtn3->setEnabled(false);
}

// Clears the name, file and notes, hides the picture and sets the date to now. The picker keeps
// its row, so a new photo goes into the section picked there.
void PhotoAlbumTab::RadioButton4Click()
{
    Edit7->setText(QString());
    photoField->setReference(QString());
    Memo1->setStoredText(QString());
    Image2->hide();
    DateEdit1->setDateTime(m_services.clock.now());
    BitBtn3->setEnabled(false);
}

// Typing enables saving in either mode.
void PhotoAlbumTab::TextChange()
{
    BitBtn3->setEnabled(true);
}

// A date change enables saving only in edit mode. In new mode, setting the date to now does not by
// itself enable the button.
void PhotoAlbumTab::DateEdit1Change()
{
    if (!m_strip->isNewMode())
        BitBtn3->setEnabled(true);
}

// The same rule holds when the picker moves: only in edit mode does it enable saving.
void PhotoAlbumTab::DataSource4DataChange()
{
    if (!m_strip->isNewMode())
        BitBtn3->setEnabled(true);
}

// Gathers the fields into a Photo, with the section taken from the picker's current row. The
// returned identifier is not used, because the album moves both lists onto the saved photo.
void PhotoAlbumTab::BitBtn3Click()
{
    PhotoAlbum::Photo photo;
    // While the picker has no word, the section is 0, as PhotoAlbum::Photo allows.
    photo.sectionId = m_lists.DBISAMTable1.asInt(QStringLiteral("ID"));
    photo.photoFile = photoField->reference();
    photo.name = Edit7->text();
    photo.date = DateEdit1->dateTime();
    // The notes as stored unless the user changed them, and then with their own line breaks.
    photo.memories = Memo1->storedText();
    const auto mode = m_strip->isNewMode() ? PhotoAlbum::Mode::New : PhotoAlbum::Mode::Correcting;
    // The photo list's current ID is passed in both modes, but SavePhoto uses it only when
    // correcting.
    m_album.SavePhoto(mode, m_photos.asInt(QStringLiteral("ID")), photo);
}

// Opens the field's reference full size, resolved against the photos folder. An empty reference
// does nothing.
void PhotoAlbumTab::Image2DblClick()
{
    // The field's photo, saved or not.
    const QString reference = photoField->reference();
    if (reference.isEmpty())
        return;
    m_photoContext.showFullSize(PhotoReferences::ResolvePhotoPath(m_photoContext.photosFolder(), reference));
}
