#pragma once

#include "controls/ControlDeclarations.h"
#include "controls/DialogWindow.h"

class QTimer;
class QTimeEdit;

// The stopwatch, shown beside the main window rather than over it: counts
// seconds up from 00:00:00 or down from the set time. Once the count passes
// the set time (up) or reaches 00:00:00 (down) the display flashes red every
// second until "Сброс"; the count goes on. A count goes on while the window
// is closed; showing the window again stops the flashing until the count
// meets its alarm again.
class TStopWatchForm : public DialogWindow {
    Q_OBJECT
public:
    explicit TStopWatchForm(WindowServices& services, QWidget* parent = nullptr);

    bool isAlarmed() const { return m_alarm; }
    bool isDisplayRed() const { return m_red; }

    // Controls.
    QGroupBox* GroupBox1;
    QRadioButton* RadioButton1;
    QRadioButton* RadioButton2;
    QTimeEdit* DateTimePicker1;
    QGroupBox* GroupBox2;
    QTimeEdit* DateTimePicker2;
    QGroupBox* GroupBox3;
    QPushButton* BitBtn2;
    QPushButton* BitBtn3;
    QPushButton* BitBtn1;
    QTimer* Timer1;

    // Handlers.
    void FormShow() override;
    void RadioButton1Click();
    void RadioButton2Click();
    void DateTimePicker1Change();
    void BitBtn2Click();
    void BitBtn3Click();
    void BitBtn1Click();
    void Timer1Timer();

private:
    void buildControls();
    void wireHandlers();
    void setRunning(bool running);
    void setDisplayRed(bool red);
    bool countsDown() const;

    bool m_alarm = false;
    bool m_red = false;
};
