/*
 * Hosts a JournalPanel configured for the aquarium's journal and exposes its controls under the
 * tab's names. A save made on the panel is passed on to the shared JournalState. The tab keeps the
 * two splitters' pane sizes in settings, and its first-showing steps refresh the moment strip and
 * the photo preview once their inputs are ready.
 */
#include "journal/JournalTab.h"

#include "controls/SplitterSetting.h"
#include "controls/WindowServices.h"
#include "journal/JournalPanel.h"
#include "journal/JournalState.h"
#include "photos/PhotoField.h"

#include <QVBoxLayout>

JournalTab::JournalTab(WindowServices& services, Journal& journal, JournalState& state, PhotoContext& photos,
                       QWidget* parent)
    : TabPage(services, "TabSheet8", "Журнал аквариума", 6, parent)
{
    // The aquarium design disables the memo when there are no entries, disables the pickers while
    // "now" is checked, and views the stored photo. Its delete question is looked up through
    // services inside a lambda, so services must outlive the panel.
    panel = new JournalPanel(services, m_captions, journal, photos,
                             {.list = {"JOURNALTIMEGROUPBOX", "Дата и время", 1401, "DBISAMDBGrid10"},
                              .editorTitle = "Запись",
                              .editorTitleId = 1402,
                              .memoName = "JournalMemo",
                              .copyButtonName = "SpeedButton9",
                              .photoLabelId = 1407,
                              .photoGroupId = 1403,
                              .photoGroupMinimumHeight = 100,
                              .saveId = 1404,
                              .newEntryId = 1406,
                              .nowId = 1405,
                              .deleteItemId = 3012,
                              .deleteQuestion = [&services] { return services.word(1009); },
                              .editorOnlyWithEntries = true,
                              .pickersWhileNow = MomentEntry::PickersWhileNow::Disabled,
                              .viewer = JournalPanel::Design::Viewer::StoredPhoto},
                             this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(panel);
    // The state is captured by reference, so it must outlive the tab.
    connect(panel, &JournalPanel::savedByHand, this, [&state] { state.entrySavedByHand(); });

    // Plain aliases of the panel's controls; they stay valid while the panel, a child of this tab,
    // lives.
    JOURNALTIMEGROUPBOX = panel->listGroup;
    DBISAMDBGrid10 = panel->DBISAMDBGrid10;
    DeleteJournalPopupMenu = panel->DeleteJournalPopupMenu;
    N16 = panel->N16;
    GroupBox29 = panel->GroupBox29;
    JournalMemo = panel->memo;
    Label5 = panel->Label5;
    FilenameEdit3 = panel->FilenameEdit3;
    SpeedButton9 = panel->copyButton;
    SpeedButton1 = panel->SpeedButton1;
    BitBtn16 = panel->BitBtn16;
    JournalPhotoGroupBox = panel->JournalPhotoGroupBox;
    Image3 = panel->Image3;
    BitBtn15 = panel->BitBtn15;
    moment = panel->moment;
    photoField = panel->photoField;
}

void JournalTab::bindSettings(ControlValues& values)
{
    // The list pane's width and the photo pane's height are each bound to their own settings key.
    bindSplitterPane(values, QStringLiteral("JOURNALTIMEGROUPBOXWIDTH"), panel->listSplitter(), 0, 200);
    bindSplitterPane(values, QStringLiteral("JOURNALPHOTOGROUPBOXHEIGHT"), panel->photoSplitter(), 1, 200);
}

void JournalTab::firstShowing(FirstShowingStep step)
{
    // Steps other than these two leave the tab unchanged.
    if (step == FirstShowingStep::Today)
        moment->showToday();
    else if (step == FirstShowingStep::PhotosFolder)
        photoField->showPreview(); // the newest entry was shown before the folder was known
}
