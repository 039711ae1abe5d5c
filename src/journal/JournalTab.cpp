#include "journal/JournalTab.h"

#include "controls/Captions.h"
#include "controls/DataGrid.h"
#include "controls/FileNameEdit.h"
#include "controls/GridColumns.h"
#include "controls/GridMenu.h"
#include "controls/HandlerGuard.h"
#include "controls/ListGroup.h"
#include "controls/MemoEdit.h"
#include "controls/MomentEntry.h"
#include "controls/Named.h"
#include "controls/PictureBox.h"
#include "controls/SplitterSetting.h"
#include "controls/SpokenName.h"
#include "data/DataSet.h"
#include "journal/Journal.h"
#include "journal/JournalState.h"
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

JournalTab::JournalTab(WindowServices& services, Journal& journal, JournalState& state, PhotoContext& photos,
                       QWidget* parent)
    : TabPage(services, "TabSheet8", "Журнал аквариума", 6, parent)
    , m_journal(journal)
    , m_state(state)
    , m_list(journal.list())
    , m_photos(photos)
{
    buildLayout();
    wire();
}

QWidget* JournalTab::buildList()
{
    const ListGroup list =
        makeListGroup(m_services, m_captions, {"JOURNALTIMEGROUPBOX", "Дата и время", 1401, "DBISAMDBGrid10"}, m_list,
                      {hiddenColumn("ID"),
                       {"EVENTTIME", nullptr, 0, 0, FieldKind::DateTime},
                       hiddenColumn("EVENTMEMO"),
                       hiddenColumn("PHOTOFILE")});
    JOURNALTIMEGROUPBOX = list.group;
    DBISAMDBGrid10 = list.grid;

    auto* menu = new GridMenu(m_services, DBISAMDBGrid10, "DeleteJournalPopupMenu", m_captions);
    DeleteJournalPopupMenu = menu->menu();
    N16 = menu->addDeleteItem(
        "N16", "Удалить запись", 3012, [this] { return QStringList{m_services.word(1009)}; },
        [this](int id) { m_journal.DeleteJournalEntry(id); });
    return JOURNALTIMEGROUPBOX;
}

QWidget* JournalTab::buildEditor()
{
    GroupBox29 = named(new QGroupBox(QStringLiteral("Запись")), "GroupBox29");
    JournalMemo = named(new MemoEdit, "JournalMemo");
    JournalMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    JournalMemo->setAccessibleName(GroupBox29->title());
    m_captions.add(1402, Captions::groupTitle(GroupBox29, JournalMemo));
    Label5 = captioned<QLabel>(m_captions, 1407, "Label5", "Фотография:");
    FilenameEdit3 = named(new FileNameEdit([this](const QString& filter, const QString& start) {
                              return m_services.prompter.chooseOpenFile(filter, start);
                          }),
                          "FilenameEdit3");
    FilenameEdit3->setReadOnly(true);
    FilenameEdit3->setPlaceholderText(QStringLiteral("Choice File"));
    FilenameEdit3->setEnabled(false);
    Label5->setBuddy(FilenameEdit3);
    m_captions.add(3100, [this](const QString& text) { FilenameEdit3->setBrowseName(text); });
    // Read in place of the field's design hint, which stays as designed on screen.
    m_captions.add(3112, [this](const QString& text) { FilenameEdit3->setAccessibleDescription(text); });
    SpeedButton9 = named(new QToolButton, "SpeedButton9");
    SpeedButton9->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    setSpokenName(SpeedButton9, QStringLiteral("Копировать в папку фотографий"));
    m_captions.add(3110, Captions::spokenName(SpeedButton9));
    SpeedButton1 = named(new QToolButton, "SpeedButton1");
    SpeedButton1->setIcon(style()->standardIcon(QStyle::SP_DialogDiscardButton));
    setSpokenName(SpeedButton1, QStringLiteral("Убрать фотографию"));
    m_captions.add(3111, Captions::spokenName(SpeedButton1));
    BitBtn16 = captioned<QPushButton>(m_captions, 1404, "BitBtn16", "Сохранить");
    BitBtn16->setEnabled(false);
    auto* photoRow = new QHBoxLayout;
    photoRow->addWidget(Label5);
    photoRow->addWidget(FilenameEdit3, 1);
    photoRow->addWidget(SpeedButton9);
    photoRow->addWidget(SpeedButton1);
    photoRow->addWidget(BitBtn16);
    auto* editorLayout = new QVBoxLayout(GroupBox29);
    editorLayout->addWidget(JournalMemo, 1);
    editorLayout->addLayout(photoRow);

    JournalPhotoGroupBox = captioned<QGroupBox>(m_captions, 1403, "JournalPhotoGroupBox", "Фотография");
    JournalPhotoGroupBox->setMinimumHeight(100);
    Image3 = named(new PictureBox, "Image3");
    auto* photoLayout = new QVBoxLayout(JournalPhotoGroupBox);
    photoLayout->addWidget(Image3);

    m_editorSplitter = named(new QSplitter(Qt::Vertical), "JournalEditorSplitter");
    m_editorSplitter->addWidget(GroupBox29);
    m_editorSplitter->addWidget(JournalPhotoGroupBox);
    m_editorSplitter->setStretchFactor(0, 1);
    m_editorSplitter->setChildrenCollapsible(false);
    return m_editorSplitter;
}

void JournalTab::buildLayout()
{
    m_mainSplitter = named(new QSplitter(Qt::Horizontal), "JournalSplitter");
    m_mainSplitter->addWidget(buildList());
    m_mainSplitter->addWidget(buildEditor());
    m_mainSplitter->setStretchFactor(1, 1);
    m_mainSplitter->setChildrenCollapsible(false);

    BitBtn15 = captioned<QPushButton>(m_captions, 1406, "BitBtn15", "Новая запись");
    moment = new MomentEntry(
        m_services,
        {"JournalMomentPanel", "CheckBox4", "DateTimePicker7", "DateTimePicker8", "Panel39", "Label26", "RxClock2"},
        "Сейчас", MomentEntry::PickersWhileNow::Disabled);
    // The pickers have no labels of their own: the words of the measurement entry name them.
    moment->addCaptions(m_captions, 1405, 1107, 1108);
    auto* strip = new QHBoxLayout;
    strip->addWidget(BitBtn15);
    strip->addWidget(moment->nowBox());
    strip->addWidget(moment);
    strip->addStretch(1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(m_mainSplitter, 1);
    layout->addLayout(strip);

    photoField = new PhotoField(m_photos, FilenameEdit3, Image3, SpeedButton9, SpeedButton1,
                                PhotoField::FailurePreview::WrongPicture, this);
}

void JournalTab::wire()
{
    HandlerGuard& g = m_services.guard;
    m_list.onCurrentRowChanged(this, [this] { JournalDataSourceDataChange(); });
    connect(BitBtn15, &QPushButton::clicked, this, g.slot([this] { BitBtn15Click(); }));
    connect(JournalMemo, &MemoEdit::textChanged, this, g.slot([this] { JournalMemoChange(); }));
    connect(BitBtn16, &QPushButton::clicked, this, g.slot([this] { BitBtn16Click(); }));
    connect(Image3, &PictureBox::doubleClicked, this, g.slot([this] { Image3DblClick(); }));
    connect(photoField, &PhotoField::changed, this, [this] { BitBtn16->setEnabled(true); });
}

void JournalTab::bindSettings(ControlValues& values)
{
    bindSplitterPane(values, QStringLiteral("JOURNALTIMEGROUPBOXWIDTH"), m_mainSplitter, 0, 200);
    bindSplitterPane(values, QStringLiteral("JOURNALPHOTOGROUPBOXHEIGHT"), m_editorSplitter, 1, 200);
}

void JournalTab::firstShowing(FirstShowingStep step)
{
    if (step == FirstShowingStep::Today)
        moment->showToday();
    else if (step == FirstShowingStep::PhotosFolder)
        photoField->showPreview(); // the newest entry was shown before the folder was known
}

void JournalTab::JournalDataSourceDataChange()
{
    const bool hasEntries = !m_list.isEmpty();
    JournalMemo->setEnabled(hasEntries);
    FilenameEdit3->setEnabled(hasEntries);
    JournalMemo->setStoredText(m_list.asString(QStringLiteral("EVENTMEMO")));
    photoField->setReference(m_list.asString(QStringLiteral("PHOTOFILE")));
    N16->setEnabled(hasEntries);
    // Last: setting the text and the photo above each enabled it.
    BitBtn16->setEnabled(false);
}

void JournalTab::BitBtn15Click()
{
    const int id = m_journal.AddJournalEntry(moment->moment(), QString());
    m_list.locate(id);
    JournalMemo->setFocus();
}

void JournalTab::JournalMemoChange()
{
    BitBtn16->setEnabled(true);
}

void JournalTab::BitBtn16Click()
{
    const int id = m_list.asInt(QStringLiteral("ID"));
    // The text as stored unless the user changed it, and then with its own line breaks.
    m_journal.SaveJournalEntry(id, JournalMemo->storedText(), photoField->reference());
    m_list.reopen();
    m_list.locate(id);
    m_state.entrySavedByHand();
}

void JournalTab::Image3DblClick()
{
    const QString stored = m_list.asString(QStringLiteral("PHOTOFILE"));
    if (stored.isEmpty())
        return;
    m_photos.showFullSize(PhotoReferences::ResolvePhotoPath(m_photos.photosFolder(), stored));
}
