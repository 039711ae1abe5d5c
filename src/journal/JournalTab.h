#pragma once

#include "controls/ControlDeclarations.h"
#include "controls/TabPage.h"

class Journal;
class JournalPanel;
class JournalState;
class PhotoField;
struct PhotoContext;

// The aquarium journal tab: the list of entry moments, the text and photo of
// the current entry, and the strip that starts a new entry. A save made here
// tells the journal's state, which the measurement entry follows.
class JournalTab : public TabPage {
    Q_OBJECT
public:
    JournalTab(WindowServices& services, Journal& journal, JournalState& state, PhotoContext& photos,
               QWidget* parent = nullptr);

    // The page's content and its handlers.
    JournalPanel* panel;

    // Controls of the panel, under the tab's names.
    QGroupBox* JOURNALTIMEGROUPBOX;
    DataGrid* DBISAMDBGrid10;
    QMenu* DeleteJournalPopupMenu;
    QAction* N16;
    QGroupBox* GroupBox29;
    MemoEdit* JournalMemo;
    QLabel* Label5;
    FileNameEdit* FilenameEdit3;
    QToolButton* SpeedButton9;
    QToolButton* SpeedButton1;
    QPushButton* BitBtn16;
    QGroupBox* JournalPhotoGroupBox;
    PictureBox* Image3;
    QPushButton* BitBtn15;
    // CheckBox4 "Сейчас", DateTimePicker7 and DateTimePicker8 under Panel39.
    MomentEntry* moment;
    PhotoField* photoField;

private:
    void bindSettings(ControlValues& values) override;
    void firstShowing(FirstShowingStep step) override;
};
