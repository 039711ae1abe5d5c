#pragma once

#include "controls/ControlDeclarations.h"
#include "controls/TabPage.h"
#include "data/DateTime.h"

class DataSet;
class JournalState;
class Measurements;
class ParameterDataSets;

// The parameters tab: the list of water parameters, the entry of a new
// measurement (with its journal sentence), the history of the chosen period
// and its chart.
class ParametersTab : public TabPage {
    Q_OBJECT
public:
    ParametersTab(WindowServices& services, ParameterDataSets& lists, Measurements& measurements, JournalState& journal,
                  QWidget* parent = nullptr);

    // The history period from start-up: the last day now, the first that many days before.
    void setPeriodDays(int days);

    // Handlers.
    void MeasuresTypeDataSourceDataChange();
    void MeasuresDataSourceDataChange();
    void RxSpinButton1TopClick();
    void RxSpinButton1BottomClick();
    void ComposeJournalLine();
    void CheckBox7Click();
    void BitBtn17Click();
    void N20Click();
    void PeriodChange();
    void CheckBox5Click();
    void DBChart1DblClick();

    QSplitter* Splitter1;
    QGroupBox* ParamGroupBox;
    DataGrid* DBISAMDBGrid1;
    QGroupBox* GroupBox2;
    QGroupBox* GroupBox22;
    QCheckBox* CheckBox5;
    QLabel *Label23, *Label24;
    DatePicker *DateTimePicker9, *DateTimePicker10;
    QGroupBox* GroupBox3;
    DataGrid* MeasuresGrid;
    QMenu* MeasuresPopupMenu;
    QAction *N7, *N20;
    QGroupBox* GroupBox4;
    // CheckBox6 " Текущие дата/время", DateTimePicker1 and DateTimePicker2 under Panel34.
    MomentEntry* moment;
    QLabel* Label3;
    CalcEdit* RxCalcEdit1;
    SpinButtonPair* RxSpinButton1;
    LabeledEdit* LabeledEdit5;
    QPushButton* BitBtn17;
    QCheckBox* CheckBox7;
    QGroupBox* JournalModeGroup;
    QRadioButton *RadioButton5, *RadioButton8;
    QLineEdit* Edit2;
    QWidget* Panel15;
    QToolButton *BitBtn7, *BitBtn8, *SpeedButton4, *SpeedButton5, *SpeedButton6, *SpeedButton7;
    QPushButton* BitBtn9;
    QGroupBox* GroupBox5;
    LineChart* DBChart1;
    QToolButton* BitBtn1;

private:
    void bindSettings(ControlValues& values) override;
    void firstShowing(FirstShowingStep step) override;

    QWidget* buildEntry();
    QWidget* buildHistory();
    QWidget* buildChart();
    QToolButton* chartButton(int spokenNameId, const char* name, const QString& sign, const char* designName);
    void wire();
    void resetChartZoom();

    DataSet& m_parameters;
    DataSet& m_history;
    Measurements& m_measurements;
};
