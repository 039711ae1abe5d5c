#pragma once

#include "controls/ControlDeclarations.h"
#include "controls/MomentPickers.h"

#include <QWidget>

class CaptionTable;
class ControlValues;
class DataSet;
class OneTimeReminders;
class Reminders;
struct WindowServices;

// The one-time reminders' sub-tab: the pending list with its "done" button,
// the editor that adds a reminder or changes the current one, and the history
// of completed reminders.
class OneTimeReminderSheet : public QWidget {
    Q_OBJECT
public:
    OneTimeReminderSheet(WindowServices& services, CaptionTable& captions, Reminders& reminders,
                         QWidget* parent = nullptr);

    void bindSettings(ControlValues& values);
    // Both pickers take the current moment.
    void showNow();

    // Handlers.
    void RazRemDataSourceDataChange();
    void RadioButton6Click();
    void RadioButton7Click();
    void LabeledEdit1Change();
    void DateTimePicker3Change();
    void BitBtn11Click();
    void BitBtn13Click();
    void N14Click();
    void RazRemDoneDataSourceDataChange();

    QSplitter* RazRemSplitter;
    QGroupBox* GroupBox24;
    DataGrid* RxDBGrid2;
    QMenu* DeleteRazRemPopupMenu;
    QAction* N13;
    QPushButton* BitBtn13;
    QRadioButton* RadioButton7; // new reminder
    QRadioButton* RadioButton6; // edit the current one
    LabeledEdit* LabeledEdit1;
    QLabel* Label18;
    DatePicker* DateTimePicker3;
    TimePicker* DateTimePicker4;
    QPushButton* BitBtn11;
    QGroupBox* RazRemGroupBox;
    DataGrid* RxDBGrid1;
    QMenu* DeleteRazRemDonePopupMenu;
    QAction *N10, *N14;

private:
    QWidget* buildPending(CaptionTable& captions);
    QWidget* buildEditor(CaptionTable& captions);
    QWidget* buildHistory(CaptionTable& captions);
    void wire();
    void loadCurrentRow();

    WindowServices& m_services;
    Reminders& m_reminders;
    OneTimeReminders& m_oneTime;
    DataSet& m_pending;
    DataSet& m_done;
    EditingStrip* m_strip = nullptr;
    MomentPickers m_moment{};
};
