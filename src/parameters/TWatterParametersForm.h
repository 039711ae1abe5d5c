#pragma once

#include "controls/ControlDeclarations.h"
#include "controls/DialogWindow.h"
#include "parameters/ParameterDefinitions.h"

class DataSet;
class Database;
class HandlerGuard;

// The editor of the water parameter definitions: add, change, delete and
// order them. Two modes chosen by the radio buttons: edit (the fields follow
// the current row, the button saves it) and new (the fields are free, the
// button adds). The main window's parameter list follows every change.
class TWatterParametersForm : public DialogWindow {
    Q_OBJECT
public:
    TWatterParametersForm(WindowServices& services, Database& db, DataSet& mainParameterList,
                          QWidget* parent = nullptr);
    ~TWatterParametersForm() override;

    ParameterDefinitions& definitions() { return m_definitions; }

    // Controls.
    DataGrid* DBISAMDBGrid1;
    QMenu* DeletePopupMenu;
    QAction* N10;
    SpinButtonPair* SpinButton1;
    QGroupBox* GroupBox1;
    QRadioButton* RadioButton1;
    QRadioButton* RadioButton2;
    QLabel* Label1;
    QLineEdit* Edit1;
    QLabel* Label2;
    CalcEdit* RxCalcEdit1;
    QLabel* Label4;
    CalcEdit* RxCalcEdit2;
    LabeledEdit* LabeledEdit1;
    LabeledEdit* LabeledEdit2;
    QPushButton* Button1;
    QPushButton* BitBtn2;
    QPushButton* BitBtn1;

    // Handlers.
    void FormShow() override;
    void FormClose() override;
    void DataSource1DataChange();
    // Bound to both radio buttons.
    void RadioButton2Click();
    void Edit1Change();
    // Bound to the default, step, comment and template fields.
    void RxCalcEdit1Change();
    void BitBtn2Click();
    void SpinButton1UpClick();
    void SpinButton1DownClick();
    void Button1Click();

private:
    // Closes p_type_Query and TempQuery, for the main window's exit sequence.
    void closeDataSets() override;

    void buildControls();
    void wireHandlers();
    void fillFromCurrentRow(bool withTemplate);
    void moveParameter(bool down);
    bool newMode() const;

    HandlerGuard& m_guard;
    ParameterDefinitions m_definitions;
    EditingStrip* m_strip;
};
