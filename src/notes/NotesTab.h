#pragma once

#include "controls/ControlDeclarations.h"
#include "controls/TabPage.h"

class DataSet;
class LinkMemoEdit;
class Notes;
class ShellOpen;

// The notes tab: the list of note names on the left, the text of the chosen
// note on the right with its web addresses shown as links, and the strip
// that creates, renames and saves notes, with the moment of the last save.
class NotesTab : public TabPage {
    Q_OBJECT
public:
    NotesTab(WindowServices& services, Notes& notes, ShellOpen& shell, QWidget* parent = nullptr);

    // Handlers.
    void MemosDataSourceDataChange(); // loads the note
    void MemosMemoChange();
    void MemosMemoURLClick(const QString& address);
    void LabeledEdit3Change();
    void BitBtn14Click();
    void BitBtn6Click();
    void N33Click();
    void DBISAMDBGrid9DblClick();
    void N31Click();

    QSplitter* MemosSplitter;
    QGroupBox* MemosNameGroupBox;
    DataGrid* DBISAMDBGrid9;
    QMenu* DeleteMemoPopupMenu;
    QAction* MenuItem2;
    QAction* N33;
    QAction* N31;
    QGroupBox* GroupBox19;
    LinkMemoEdit* MemosMemo;
    LabeledEdit* LabeledEdit3;
    QPushButton* BitBtn14;
    QPushButton* BitBtn6;
    QGroupBox* GroupBox20;
    QLabel* Panel14;

private:
    void bindSettings(ControlValues& values) override;

    QWidget* buildList();
    QWidget* buildEditor();
    QLayout* buildStrip();
    void wire();

    Notes& m_notes;
    DataSet& m_table;
    ShellOpen& m_shell;
};
