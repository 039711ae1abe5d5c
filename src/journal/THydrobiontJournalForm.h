#pragma once

#include "controls/ControlDeclarations.h"
#include "controls/DialogWindow.h"
#include "data/DataSet.h"
#include "journal/Journal.h"

class JournalPanel;
class PhotoField;
struct PhotoContext;

// The journal of one inhabitant: dated entries with a text and at most one
// photo, kept the way the aquarium's journal keeps its own. Shown modally
// for the inhabitant given, its list open while it is shown.
class THydrobiontJournalForm : public DialogWindow {
    Q_OBJECT
public:
    THydrobiontJournalForm(WindowServices& services, Database& db, PhotoContext& photos, QWidget* parent = nullptr);
    ~THydrobiontJournalForm() override;

    // Shows the journal of the inhabitant and returns when the window is
    // closed. Nothing opens for an identifier that names no inhabitant (no
    // identifier is below 1), nor when the journal's list cannot be read,
    // which the error box tells.
    void ShowJournalOf(int inhabitantId, const QString& latinName, const QString& tradeName);
    // Everything of ShowJournalOf short of running it modally: the window's
    // state for the inhabitant and its list read afresh. False, with nothing
    // done, for an identifier below 1; raises DatabaseError when the list
    // cannot be opened.
    bool prepare(int inhabitantId, const QString& latinName, const QString& tradeName);

    int inhabitantId() const { return m_inhabitantId; }
    Journal& journal() { return m_journal; }
    DataSet& list() { return m_list; }

    // The page's content and its handlers.
    JournalPanel* panel;

    // Controls of the panel, under the window's names.
    QGroupBox* GroupBox28;
    DataGrid* DBISAMDBGrid10;
    QMenu* DeleteJournalPopupMenu;
    QAction* N16;
    QGroupBox* GroupBox29;
    MemoEdit* HJournalMemo;
    QLabel* Label5;
    FileNameEdit* FilenameEdit3;
    QToolButton* SpeedButton2;
    QToolButton* SpeedButton1;
    QPushButton* BitBtn16;
    QGroupBox* JournalPhotoGroupBox;
    PictureBox* Image3;
    QPushButton* BitBtn15;
    // CheckBox4 "Сейчас", DateTimePicker7 and DateTimePicker8 under Panel39.
    MomentEntry* moment;
    PhotoField* photoField;

protected:
    void FormShow() override;
    void FormClose() override;

private:
    void closeDataSets() override;

    PhotoContext& m_photos;
    DataSet m_list;
    DataSet m_temp;
    Journal m_journal;
    int m_inhabitantId = 0;
    QString m_latinName;
    QString m_tradeName;
};
