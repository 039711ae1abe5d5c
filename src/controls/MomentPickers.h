#pragma once

#include "data/DateTime.h"

class CaptionTable;
class DatePicker;
class QLabel;
class TimePicker;

// A moment entered as a date picker and a time picker under one label, with
// no "now" box. The label names both pickers for screen readers: the date
// picker as its buddy, the time picker by the same words.
struct MomentPickers {
    QLabel* label;
    DatePicker* date;
    TimePicker* time;

    // The date of one picker at the time of day of the other.
    DateTime moment() const;
    void setMoment(DateTime moment) const;
};

struct MomentPickersDesign {
    const char* labelName;
    const char* labelText; // UTF-8
    int labelTextId;
    const char* dateName;
    const char* timeName;
};

MomentPickers makeMomentPickers(CaptionTable& captions, const MomentPickersDesign& design);
