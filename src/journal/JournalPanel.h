#pragma once

#include "controls/ControlDeclarations.h"
#include "controls/ListGroup.h"
#include "controls/MomentEntry.h"

#include <QWidget>

#include <functional>

class CaptionTable;
class DataSet;
class Journal;
class PhotoField;
struct PhotoContext;
struct WindowServices;

// The whole of a journal's page: the list of entry moments, the text and
// photo of the current entry with its save button, and the strip that starts
// a new entry. The aquarium's journal tab and an inhabitant's journal window
// are this panel over their own journal; the design says where they differ.
class JournalPanel : public QWidget {
    Q_OBJECT
public:
    struct Design {
        ListGroupDesign list;
        const char* editorTitle; // UTF-8
        int editorTitleId;
        const char* memoName;
        const char* copyButtonName;
        int photoLabelId;
        int photoGroupId;
        int photoGroupMinimumHeight;
        int saveId;
        int newEntryId;
        int nowId;
        int deleteItemId;
        // The question asked before an entry is deleted, in the current language.
        std::function<QString()> deleteQuestion;
        // With no entry the text editor is disabled too, not only the photo field.
        bool editorOnlyWithEntries;
        MomentEntry::PickersWhileNow pickersWhileNow;
        // A double-click on the preview shows the photo stored with the entry,
        // or else the one in the field, saved or not.
        enum class Viewer { StoredPhoto, FieldPhoto } viewer;
    };

    JournalPanel(WindowServices& services, CaptionTable& captions, Journal& journal, PhotoContext& photos,
                 const Design& design, QWidget* parent = nullptr);

    // Handlers, under the names of the aquarium journal tab.
    void JournalDataSourceDataChange();
    void BitBtn15Click();
    void JournalMemoChange();
    void BitBtn16Click();
    void Image3DblClick();

    // The splitter between the list and the editor, and the one above the photo.
    QSplitter* listSplitter() const { return m_mainSplitter; }
    QSplitter* photoSplitter() const { return m_editorSplitter; }

    QGroupBox* listGroup;
    DataGrid* DBISAMDBGrid10;
    QMenu* DeleteJournalPopupMenu;
    QAction* N16;
    QGroupBox* GroupBox29;
    MemoEdit* memo;
    QLabel* Label5;
    FileNameEdit* FilenameEdit3;
    QToolButton* copyButton;
    QToolButton* SpeedButton1;
    QPushButton* BitBtn16;
    QGroupBox* JournalPhotoGroupBox;
    PictureBox* Image3;
    QPushButton* BitBtn15;
    // CheckBox4 "Сейчас", DateTimePicker7 and DateTimePicker8 under Panel39.
    MomentEntry* moment;
    PhotoField* photoField;

Q_SIGNALS:
    // The user saved an entry with the save button.
    void savedByHand();

private:
    QWidget* buildList();
    QWidget* buildEditor();
    void buildLayout();
    void wire();

    WindowServices& m_services;
    CaptionTable& m_captions;
    Journal& m_journal;
    DataSet& m_list;
    PhotoContext& m_photos;
    const Design m_design;
    QSplitter* m_mainSplitter;
    QSplitter* m_editorSplitter;
};
