#pragma once

#include "controls/ControlDeclarations.h"
#include "controls/TabPage.h"

class DataSet;
class Journal;
class JournalState;
class PhotoField;
struct PhotoContext;

// The aquarium journal tab: the list of entry moments, the text and photo of
// the current entry, and the strip that starts a new entry.
class JournalTab : public TabPage {
    Q_OBJECT
public:
    JournalTab(WindowServices& services, Journal& journal, JournalState& state, PhotoContext& photos,
               QWidget* parent = nullptr);

    // Handlers.
    void JournalDataSourceDataChange();
    void BitBtn15Click();
    void JournalMemoChange();
    void BitBtn16Click();
    void Image3DblClick();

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

    void buildLayout();
    QWidget* buildList();
    QWidget* buildEditor();
    void wire();

    Journal& m_journal;
    JournalState& m_state;
    DataSet& m_list;
    PhotoContext& m_photos;
    QSplitter* m_mainSplitter;
    QSplitter* m_editorSplitter;
};
