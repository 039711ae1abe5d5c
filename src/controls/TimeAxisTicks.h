#pragma once

#include <QLocale>
#include <QString>
#include <QVector>

#include <functional>

// A mark on a time axis, at a round moment, with what it marks.
struct TimeTick {
    double moment = 0.0; // days since 1899-12-30
    QString label;       // one or two lines, separated by '\n'
    friend bool operator==(const TimeTick&, const TimeTick&) = default;
};

// Where a time axis puts its marks: at round moments (whole seconds, minutes,
// hours, days, weeks starting on the locale's first day, the first of a month,
// the first of January) in the finest of the usual steps whose labels still fit
// side by side. Labels say what they mark, in the locale's formats: a date for
// days and weeks, month and year for months, the year for years; for steps
// within a day the time, with the date below it on the first mark and wherever
// the date changes.
class TimeAxisTicks {
public:
    // Pixels kept free between two labels.
    static constexpr double kGap = 24.0;

    // How wide a label is drawn, in pixels; its widest line for two lines.
    using LabelWidth = std::function<double(const QString& label)>;

    // The marks from..to (inclusive; a round moment a millisecond outside, such
    // as a range's own end read back from days, counts) on an axis pixels wide. Each of n marks
    // gets an (n + 1)-th of the width, so that labels at the ends have room too.
    // Nothing when no step fits, or the range is empty or not finite.
    static QVector<TimeTick> place(double from, double to, double pixels, const LabelWidth& labelWidth,
                                   const QLocale& locale = QLocale());
};
