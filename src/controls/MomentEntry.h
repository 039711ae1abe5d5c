#pragma once

#include "data/DateTime.h"

#include <QWidget>

class CaptionTable;
class DatePicker;
class QCheckBox;
class QLabel;
class RunningClock;
class TimePicker;
struct WindowServices;

// The entry of a moment: a "now" box, a date picker and a time picker side
// by side, and a panel lying over the pickers that shows today's date and a
// running clock while the box is checked. Checked, the moment is the current
// one at the instant it is read; unchecked, the date of one picker at the
// time of day of the other. The owner places the box in its own layout.
class MomentEntry : public QWidget {
    Q_OBJECT
public:
    // The program names of the parts.
    struct Names {
        const char* entry;
        const char* nowBox;
        const char* datePicker;
        const char* timePicker;
        const char* overlay;
        const char* today;
        const char* clock;
    };
    // Whether the pickers under the panel can take the focus while the box is checked.
    enum class PickersWhileNow { Enabled, Disabled };

    MomentEntry(WindowServices& services, const Names& names, const char* nowText, PickersWhileNow pickers,
                QWidget* parent = nullptr);

    QCheckBox* nowBox() const { return m_nowBox; }
    DatePicker* datePicker() const { return m_date; }
    TimePicker* timePicker() const { return m_time; }
    QWidget* overlay() const { return m_overlay; }
    QLabel* todayLabel() const { return m_today; }
    RunningClock* clock() const { return m_clock; }

    // Labels before each picker; the labelled pickers stand in two rows, so a
    // narrow panel shows both whole in every language.
    void addPickerLabels(const char* dateName, const char* dateText, const char* timeName, const char* timeText);
    // The box's text, and the words that name the pickers: on their labels
    // when they have labels, as the pickers' own spoken names otherwise.
    void addCaptions(CaptionTable& table, int nowTextId, int dateTextId, int timeTextId);

    bool isNow() const;
    DateTime moment() const;
    // Today's date on the panel; the clock also runs this at every midnight.
    void showToday();

    // The box's handler: both pickers take the current moment, and the panel
    // shows exactly while the box is checked.
    void NowBoxClick();

private:
    WindowServices& m_services;
    PickersWhileNow m_pickersWhileNow;
    QCheckBox* m_nowBox;
    DatePicker* m_date;
    TimePicker* m_time;
    QWidget* m_overlay;
    QLabel* m_today;
    RunningClock* m_clock;
    QWidget* m_pickers;
    QLabel* m_dateLabel = nullptr;
    QLabel* m_timeLabel = nullptr;
};
