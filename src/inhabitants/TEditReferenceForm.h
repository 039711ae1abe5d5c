#pragma once

#include "controls/ControlDeclarations.h"
#include "controls/DialogWindow.h"
#include "inhabitants/Dictionaries.h"

// The editor of the word lists: inhabitant categories, statuses, album
// sections. Pick a dictionary, then add, rename, delete and order its words;
// the main window's lists of those words follow every change.
class TEditReferenceForm : public DialogWindow {
    Q_OBJECT
public:
    TEditReferenceForm(WindowServices& services, Database& db, std::vector<Dictionaries::MainList> mainLists,
                       QWidget* parent = nullptr);
    ~TEditReferenceForm() override;

    Dictionaries& dictionaries() { return m_dictionaries; }

    // Controls.
    QGroupBox* GroupBox1;
    DataGrid* DBISAMDBGrid4;
    QGroupBox* GroupBox2;
    DataGrid* DBISAMDBGrid1;
    SpinButtonPair* SpinButton1;
    QGroupBox* GroupBox3;
    QLineEdit* Edit1;
    QPushButton* Button1;
    QPushButton* Button2;
    QPushButton* Button3;
    QPushButton* Button4;

    // Handlers.
    void FormShow() override;
    void FormClose() override;
    void DataSource1DataChange();
    void DataSource2DataChange();
    void Edit1KeyPress();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void SpinButton1UpClick();
    void SpinButton1DownClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void closeDataSets() override;

    void buildControls();
    void wireHandlers();
    void moveWord(bool down);
    void setEditButtonsEnabled(bool enabled);

    Dictionaries m_dictionaries;
};
