#pragma once

#include "controls/TabPage.h"

class Journal;
class ControlValues;
class DataGrid;
class DataSet;
class DatePicker;
class FileNameEdit;
class JournalState;
class MemoEdit;
class MomentEntry;
class PhotoField;
class PictureBox;
class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class QSplitter;
class QToolButton;
class RunningClock;
class TimePicker;
struct PhotoContext;

// The aquarium journal tab: the list of entry moments, the text and photo of
// the current entry, and the strip that starts a new entry.
class JournalTab : public TabPage {
    Q_OBJECT
public:
    JournalTab(WindowServices& services, Journal& journal, JournalState& state, PhotoContext& photos,
               QWidget* parent = nullptr);

    void bindSettings(ControlValues& values) override;
    void firstShowing(FirstShowingStep step) override;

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
    QCheckBox* CheckBox4;
    DatePicker* DateTimePicker7;
    TimePicker* DateTimePicker8;
    QWidget* Panel39;
    QLabel* Label26;
    RunningClock* RxClock2;
    PhotoField* photoField;

private:
    void buildLayout();
    QWidget* buildList();
    QWidget* buildEditor();
    void wire();

    Journal& m_journal;
    JournalState& m_state;
    DataSet& m_list;
    PhotoContext& m_photos;
    MomentEntry* m_moment;
    QSplitter* m_mainSplitter;
    QSplitter* m_editorSplitter;
};
