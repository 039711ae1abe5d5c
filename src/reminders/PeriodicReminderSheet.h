#pragma once

#include "controls/ControlDeclarations.h"
#include "controls/MomentPickers.h"

#include <QWidget>

class CaptionTable;
class ControlValues;
class DataSet;
class PeriodicReminders;
class Reminders;
class SpinEdit;
struct Period;
struct WindowServices;

// The periodic reminders' sub-tab: the list with its status marks and its
// "done" button, the editor strip that adds a reminder or changes the current
// one, and the history of completions.
class PeriodicReminderSheet : public QWidget {
    Q_OBJECT
public:
    PeriodicReminderSheet(WindowServices& services, CaptionTable& captions, Reminders& reminders,
                          QWidget* parent = nullptr);

    void bindSettings(ControlValues& values);
    // The four pickers take the current moment.
    void showNow();

    // Handlers.
    void PerRemDataSourceDataChange();
    void RadioButton10Click();
    void RadioButton9Click();
    void LabeledEdit2Change();
    void RxSpinEdit1Change();
    void RxSpinEdit3Change();
    void BitBtn4Click();
    void BitBtn12Click();
    void PerRemDoneDataSourceDataChange();

    QSplitter* PerRemSplitter;
    QGroupBox* GroupBox31;
    DataGrid* PerRemGrid;
    QMenu* PerRemPopupMenu;
    QAction* N15;
    QPushButton* BitBtn12;
    QWidget* PerRemEditor;
    QRadioButton* RadioButton9;  // new reminder
    QRadioButton* RadioButton10; // edit the current one
    QPushButton* BitBtn4;
    LabeledEdit* LabeledEdit2;
    LabeledEdit* LabeledEdit4;
    QLabel* Label19;
    DatePicker* DateTimePicker5;
    TimePicker* DateTimePicker6;
    QLabel* Label25;
    DatePicker* DateTimePicker11;
    TimePicker* DateTimePicker12;
    QLabel *Label20, *Label21, *Label22;
    SpinEdit *RxSpinEdit1, *RxSpinEdit2; // minimum period: days, hours
    QLabel *Label7, *Label8, *Label11;
    SpinEdit *RxSpinEdit3, *RxSpinEdit4; // maximum period: days, hours
    QGroupBox* PerRemGroupBox;
    DataGrid* DBISAMDBGrid2;
    QMenu* DeletePerRemDonePopupMenu;
    QAction* MenuItem1;

private:
    QWidget* buildList(CaptionTable& captions);
    QWidget* buildEditor(CaptionTable& captions);
    QWidget* buildHistory(CaptionTable& captions);
    SpinEdit* periodEditor(const char* name, int maximum, int designValue);
    void wire();
    void loadCurrentRow();
    Period minimumPeriod() const;
    Period maximumPeriod() const;
    // Shows both periods without running the period rule.
    void showPeriods(const Period& minimum, const Period& maximum);
    void coupleAfterChangeOf(bool minimumChanged);

    WindowServices& m_services;
    Reminders& m_reminders;
    PeriodicReminders& m_periodic;
    DataSet& m_list;
    DataSet& m_history;
    EditingStrip* m_strip = nullptr;
    MomentPickers m_next{};
    MomentPickers m_lastDone{};
};
