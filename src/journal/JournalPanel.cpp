/*
 * Builds and runs one journal page: a grid of entry moments, the current entry's memo and photo
 * editor, and a strip that starts new entries. The constructor builds every widget before wiring,
 * because the handlers connect to the controls the builders create. A change of the list's current
 * row refills the memo and photo field and disables save, and later edits enable it again. Adding
 * and saving go through the Journal, and the list is then moved onto the affected identifier. The
 * Design value supplies the names, caption identifiers and behaviour switches that each host
 * chooses.
 */
#include "journal/JournalPanel.h"

#include "controls/Captions.h"
#include "controls/DataGrid.h"
#include "controls/FileNameEdit.h"
#include "controls/GridColumns.h"
#include "controls/GridMenu.h"
#include "controls/HandlerGuard.h"
#include "controls/MemoEdit.h"
#include "controls/Named.h"
#include "controls/PictureBox.h"
#include "controls/SpokenName.h"
#include "controls/WindowServices.h"
#include "data/DataSet.h"
#include "journal/Journal.h"
#include "photos/PhotoContext.h"
#include "photos/PhotoField.h"
#include "photos/PhotoReferences.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Columns of the current row that feed the editor; the grid hides both.
const QString kEventMemo = QStringLiteral("EVENTMEMO");
const QString kPhotoFile = QStringLiteral("PHOTOFILE");

} // namespace

// The services, captions, journal, its list and the photo context are held by reference, so they
// must outlive the panel; the design is kept by value.
JournalPanel::JournalPanel(WindowServices& services, CaptionTable& captions, Journal& journal, PhotoContext& photos,
                           const Design& design, QWidget* parent)
    : QWidget(parent)
    , m_services(services)
    , m_captions(captions)
    , m_journal(journal)
    , m_list(journal.list())
    , m_photos(photos)
    , m_design(design)
{
    setObjectName(QStringLiteral("JournalPanel"));
    // Building comes before wire(), whose connections use the pointers the builders fill in.
    buildLayout();
    wire();
}

QWidget* JournalPanel::buildList()
{
    // Only EVENTTIME is visible, as a date-time column. ID, the owner reference, the text and the
    // photo column are hidden, and the row still carries them for the editor and for the save
    // handler.
    const ListGroup list = makeListGroup(m_services, m_captions, m_design.list, m_list,
                                         {hiddenColumn("ID"),
                                          hiddenColumn("REF_HYDROBIONTS"),
                                          {"EVENTTIME", nullptr, 0, 0, FieldKind::DateTime},
                                          hiddenColumn("EVENTMEMO"),
                                          hiddenColumn("PHOTOFILE")});
    listGroup = list.group;
    DBISAMDBGrid10 = list.grid;

    // The delete item takes the design's question through a lambda and deletes the chosen
    // identifier through the Journal rather than through the list.
    auto* menu = new GridMenu(m_services, DBISAMDBGrid10, "DeleteJournalPopupMenu", m_captions);
    DeleteJournalPopupMenu = menu->menu();
    N16 = menu->addDeleteItem(
        "N16", "Удалить запись", m_design.deleteItemId, [this] { return QStringList{m_design.deleteQuestion()}; },
        [this](int id) { m_journal.DeleteJournalEntry(id); });
    return listGroup;
}

QWidget* JournalPanel::buildEditor()
{
    GroupBox29 = named(new QGroupBox(QString::fromUtf8(m_design.editorTitle)), "GroupBox29");
    memo = named(new MemoEdit, m_design.memoName);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo->setAccessibleName(GroupBox29->title());
    // The title caption receives both the group and the memo, whose accessible name was just set
    // from that title.
    m_captions.add(m_design.editorTitleId, Captions::groupTitle(GroupBox29, memo));
    Label5 = captioned<QLabel>(m_captions, m_design.photoLabelId, "Label5", "Фотография:");
    // Browsing goes through the window services' prompter, and the edit is read-only, so a path is
    // never typed in by hand.
    FilenameEdit3 = named(new FileNameEdit([this](const QString& filter, const QString& start) {
                              return m_services.prompter.chooseOpenFile(filter, start);
                          }),
                          "FilenameEdit3");
    FilenameEdit3->setReadOnly(true);
    FilenameEdit3->setPlaceholderText(QStringLiteral("Choice File"));
    // Stays disabled until a row change reports that the list has entries.
    FilenameEdit3->setEnabled(false);
    Label5->setBuddy(FilenameEdit3);
    // Caption 3100 is passed to setBrowseName rather than to a visible label.
    m_captions.add(3100, [this](const QString& text) { FilenameEdit3->setBrowseName(text); });
    // Read in place of the field's design hint, which stays as designed on screen.
    m_captions.add(3112, [this](const QString& text) { FilenameEdit3->setAccessibleDescription(text); });
    copyButton = named(new QToolButton, m_design.copyButtonName);
    copyButton->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    setSpokenName(copyButton, QStringLiteral("Копировать в папку фотографий"));
    m_captions.add(3110, Captions::spokenName(copyButton));
    SpeedButton1 = named(new QToolButton, "SpeedButton1");
    SpeedButton1->setIcon(style()->standardIcon(QStyle::SP_DialogDiscardButton));
    setSpokenName(SpeedButton1, QStringLiteral("Убрать фотографию"));
    m_captions.add(3111, Captions::spokenName(SpeedButton1));
    BitBtn16 = captioned<QPushButton>(m_captions, m_design.saveId, "BitBtn16", "Сохранить");
    // Save starts disabled; edits to the memo or the photo field enable it, and each row change
    // disables it again.
    BitBtn16->setEnabled(false);
    auto* photoRow = new QHBoxLayout;
    photoRow->addWidget(Label5);
    photoRow->addWidget(FilenameEdit3, 1);
    photoRow->addWidget(copyButton);
    photoRow->addWidget(SpeedButton1);
    photoRow->addWidget(BitBtn16);
    auto* editorLayout = new QVBoxLayout(GroupBox29);
    editorLayout->addWidget(memo, 1);
    editorLayout->addLayout(photoRow);

    JournalPhotoGroupBox =
        captioned<QGroupBox>(m_captions, m_design.photoGroupId, "JournalPhotoGroupBox", "Фотография");
    JournalPhotoGroupBox->setMinimumHeight(m_design.photoGroupMinimumHeight);
    Image3 = named(new PictureBox, "Image3");
    auto* photoLayout = new QVBoxLayout(JournalPhotoGroupBox);
    photoLayout->addWidget(Image3);

    m_editorSplitter = named(new QSplitter(Qt::Vertical), "JournalEditorSplitter");
    m_editorSplitter->addWidget(GroupBox29);
    m_editorSplitter->addWidget(JournalPhotoGroupBox);
    // Extra height goes to the text group, and neither pane can be collapsed to nothing.
    m_editorSplitter->setStretchFactor(0, 1);
    m_editorSplitter->setChildrenCollapsible(false);
    return m_editorSplitter;
}

void JournalPanel::buildLayout()
{
    m_mainSplitter = named(new QSplitter(Qt::Horizontal), "JournalSplitter");
    m_mainSplitter->addWidget(buildList());
    m_mainSplitter->addWidget(buildEditor());
    // Extra width goes to the editor side at index 1, so the list keeps its width.
    m_mainSplitter->setStretchFactor(1, 1);
    m_mainSplitter->setChildrenCollapsible(false);

    BitBtn15 = captioned<QPushButton>(m_captions, m_design.newEntryId, "BitBtn15", "Новая запись");
    // The moment strip receives the names of its parts, its "now" label, and how the pickers
    // behave while "now" is checked, which the design decides.
    moment = new MomentEntry(
        m_services,
        {"JournalMomentPanel", "CheckBox4", "DateTimePicker7", "DateTimePicker8", "Panel39", "Label26", "RxClock2"},
        "Сейчас", m_design.pickersWhileNow);
    // The pickers have no labels of their own: the words of the measurement entry name them.
    moment->addCaptions(m_captions, m_design.nowId, 1107, 1108);
    auto* strip = new QHBoxLayout;
    strip->addWidget(BitBtn15);
    strip->addWidget(moment->nowBox());
    strip->addWidget(moment);
    strip->addStretch(1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_mainSplitter, 1);
    layout->addLayout(strip);

    // Made last, because it needs the file edit, the preview and both photo buttons to exist;
    // WrongPicture is the failure preview this panel chooses.
    photoField = new PhotoField(m_photos, FilenameEdit3, Image3, copyButton, SpeedButton1,
                                PhotoField::FailurePreview::WrongPicture, this);
}

void JournalPanel::wire()
{
    // The handlers the user triggers run through the guard's slot wrapper, while the row hook and
    // the photo field's notice connect directly.
    HandlerGuard& g = m_services.guard;
    m_list.onCurrentRowChanged(this, [this] { JournalDataSourceDataChange(); });
    connect(BitBtn15, &QPushButton::clicked, this, g.slot([this] { BitBtn15Click(); }));
    connect(memo, &MemoEdit::textChanged, this, g.slot([this] { JournalMemoChange(); }));
    connect(BitBtn16, &QPushButton::clicked, this, g.slot([this] { BitBtn16Click(); }));
    connect(Image3, &PictureBox::doubleClicked, this, g.slot([this] { Image3DblClick(); }));
    connect(photoField, &PhotoField::changed, this, [this] { BitBtn16->setEnabled(true); });
}

// Runs at each current-row change, including one onto an empty list. The photo field and the
// delete item follow whether entries exist, and the memo follows only when the design sets
// editorOnlyWithEntries.
void JournalPanel::JournalDataSourceDataChange()
{
    const bool hasEntries = !m_list.isEmpty();
    if (m_design.editorOnlyWithEntries)
        memo->setEnabled(hasEntries);
    FilenameEdit3->setEnabled(hasEntries);
    memo->setStoredText(m_list.asString(kEventMemo));
    photoField->setReference(m_list.asString(kPhotoFile));
    N16->setEnabled(hasEntries);
    // Last: setting the text and the photo above each enabled it.
    BitBtn16->setEnabled(false);
}

// Adds an entry at the strip's chosen moment with empty text, moves the list onto the identifier
// it returns, and gives the memo focus so the user can type at once.
void JournalPanel::BitBtn15Click()
{
    const int id = m_journal.AddJournalEntry(moment->moment(), QString());
    m_list.locate(id);
    memo->setFocus();
}

void JournalPanel::JournalMemoChange()
{
    BitBtn16->setEnabled(true);
}

// Keeps the identifier before reopening, because reading the list afresh may leave another row
// current; locating that identifier afterwards brings the saved entry back into view.
void JournalPanel::BitBtn16Click()
{
    // With no entry there is no row to change: the identifier 0 names none.
    const int id = m_list.asInt(QStringLiteral("ID"));
    // The text as stored unless the user changed it, and then with its own line breaks.
    m_journal.SaveJournalEntry(id, memo->storedText(), photoField->reference());
    m_list.reopen();
    m_list.locate(id);
    // Emitted after the relocation, so listeners see the list on the saved entry.
    Q_EMIT savedByHand();
}

// StoredPhoto reads the row's PHOTOFILE and ignores an unsaved choice in the field, while
// FieldPhoto uses the field's current reference. An empty reference shows nothing; any other is
// resolved against the photos folder.
void JournalPanel::Image3DblClick()
{
    const QString photo =
        m_design.viewer == Design::Viewer::StoredPhoto ? m_list.asString(kPhotoFile) : photoField->reference();
    if (photo.isEmpty())
        return;
    m_photos.showFullSize(PhotoReferences::ResolvePhotoPath(m_photos.photosFolder(), photo));
}
