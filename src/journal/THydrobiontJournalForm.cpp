#include "journal/THydrobiontJournalForm.h"

#include "controls/DataGrid.h"
#include "controls/HandlerGuard.h"
#include "controls/PictureBox.h"
#include "journal/JournalPanel.h"
#include "journal/JournalStatements.h"
#include "photos/PhotoContext.h"
#include "photos/PhotoField.h"
#include "photos/PictureQueue.h"

#include <QGroupBox>
#include <QSplitter>
#include <QVBoxLayout>

THydrobiontJournalForm::THydrobiontJournalForm(WindowServices& services, Database& db, PhotoContext& photos,
                                               QWidget* parent)
    : DialogWindow(services, "THydrobiontJournalForm", "Журнал гидробионта", 1720, parent)
    , m_photos(photos)
    , m_list(db, QStringLiteral("HJournalQuery"), QString::fromUtf8(JournalSql::HJournalQuery))
    , m_temp(db, QStringLiteral("TempQuery"))
    , m_journal(db, Journal::OfInhabitant, m_list, m_temp)
{
    // Resizable, with a close box only.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);
    setMinimumSize(620, 378);
    resize(720, 480);
    setCentredAtShowing(true);

    panel = new JournalPanel(
        services, m_captions, m_journal, photos,
        {.list = {"GroupBox28", "Дата и время", 1721, "DBISAMDBGrid10"},
         .editorTitle = "Заметка",
         .editorTitleId = 1722,
         .memoName = "HJournalMemo",
         .copyButtonName = "SpeedButton2",
         .photoLabelId = 1723,
         .photoGroupId = 1724,
         .photoGroupMinimumHeight = 60,
         .saveId = 1727,
         .newEntryId = 1725,
         .nowId = 1726,
         .deleteItemId = 3001,
         // A fixed text in every language.
         .deleteQuestion =
             [] { return QStringLiteral("Вы уверены, что хотите удалить запись из журнала гидробионта?"); },
         .editorOnlyWithEntries = false,
         .pickersWhileNow = MomentEntry::PickersWhileNow::Enabled,
         .viewer = JournalPanel::Design::Viewer::FieldPhoto},
        this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(panel);

    GroupBox28 = panel->listGroup;
    DBISAMDBGrid10 = panel->DBISAMDBGrid10;
    DeleteJournalPopupMenu = panel->DeleteJournalPopupMenu;
    N16 = panel->N16;
    GroupBox29 = panel->GroupBox29;
    HJournalMemo = panel->memo;
    Label5 = panel->Label5;
    FilenameEdit3 = panel->FilenameEdit3;
    SpeedButton2 = panel->copyButton;
    SpeedButton1 = panel->SpeedButton1;
    BitBtn16 = panel->BitBtn16;
    JournalPhotoGroupBox = panel->JournalPhotoGroupBox;
    Image3 = panel->Image3;
    BitBtn15 = panel->BitBtn15;
    moment = panel->moment;
    photoField = panel->photoField;
    // The text keeps room for a few lines above the photo. At first the list
    // is as narrow as its moments allow, and the photo has room to be seen.
    GroupBox29->setMinimumHeight(150);
    panel->listSplitter()->setSizes({1, width()});
    panel->photoSplitter()->setSizes({220, 160});
}

THydrobiontJournalForm::~THydrobiontJournalForm()
{
    // The list dies with the members, before the grid (a child) does: the
    // grid must not read it on the way.
    DBISAMDBGrid10->setDataSet(nullptr);
}

void THydrobiontJournalForm::ShowJournalOf(int inhabitantId, const QString& latinName, const QString& tradeName)
{
    bool ready = false;
    m_services.guard.run([&] { ready = prepare(inhabitantId, latinName, tradeName); });
    if (ready)
        exec();
}

bool THydrobiontJournalForm::prepare(int inhabitantId, const QString& latinName, const QString& tradeName)
{
    // Entries added under no inhabitant would belong to nobody.
    if (inhabitantId < 1)
        return false;
    m_inhabitantId = inhabitantId;
    m_latinName = latinName;
    m_tradeName = tradeName;
    m_journal.setOwner(inhabitantId);
    m_list.close();
    m_list.open();
    // The preview was let go at the last closing: shown again even when this
    // entry's photo is the one the field already names.
    photoField->showPreview();
    return true;
}

void THydrobiontJournalForm::FormShow()
{
    moment->showToday();
    setWindowTitle(m_services.word(1720) + QLatin1Char(' ') + m_latinName + QStringLiteral(" (") + m_tradeName +
                   QLatin1Char(')'));
}

void THydrobiontJournalForm::FormClose()
{
    m_list.close();
    m_photos.pictures.cancel(photoField);
    Image3->clear();
}

void THydrobiontJournalForm::closeDataSets()
{
    m_list.close();
    m_temp.close();
}
