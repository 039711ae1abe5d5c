#pragma once

#include "data/DateTime.h"

#include <QString>

#include <functional>

// The interface text of an identifier in the current language.
using WordLookup = std::function<QString(int identifier)>;

// The unit words of the computed columns (texts 1014 to 1021), read in the
// current language once per opening of a list rather than once per row.
class UnitWords {
public:
    explicit UnitWords(WordLookup word);
    UnitWords(const UnitWords&) = delete;
    UnitWords& operator=(const UnitWords&) = delete;
    void refresh();
    // A lookup of the words last read, for the texts below.
    const WordLookup& lookup() const { return m_lookup; }

private:
    WordLookup m_word;
    QString m_words[8];
    WordLookup m_lookup;
};

// A span of time as whole days and the whole hours beyond them, both
// truncated toward zero and carrying the span's sign.
struct DaysAndHours {
    qint64 days = 0;
    qint64 hours = 0;
};

// A span of days in whole milliseconds, the finest a moment holds, rounded.
// Spans beyond a hundred billion days (none a diary holds) count as that many.
qint64 SpanMilliseconds(double span);

// Splits a span of days. The span is first rounded to the millisecond, the
// finest a moment holds, so six hours between two moments is 6 hours and not
// 5.999... truncated to 5.
DaysAndHours SplitDays(double span);

// The first `width` characters of a text, as a column of that width keeps
// it; a character made of two UTF-16 units is never split in half.
QString CutToWidth(const QString& text, int width);

// Widths of the computed text columns, in characters.
namespace ReminderColumns {
inline constexpr int kOneTimeLeft = 14;
inline constexpr int kPeriodicLeft = 13;
inline constexpr int kMinimumPeriod = 13;
inline constexpr int kMaximumPeriod = 20;
inline constexpr int kCompletionInterval = 13;
// The history keeps this much of a reminder's texts.
inline constexpr int kHistoryText = 25;
} // namespace ReminderColumns

// "Left" of a pending one-time reminder: days, text 1018, a blank, hours, text 1019.
QString OneTimeLeftText(DateTime remindAt, DateTime now, const WordLookup& word);
// "Left" of a periodic reminder: days, text 1018, a blank, hours, text 1017.
QString PeriodicLeftText(DateTime remindAt, DateTime now, const WordLookup& word);
// A period of whole hours: days, the day word and a blank; then, only with
// hours beyond the days, those hours and the hour word. Cut to `width`.
QString PeriodText(qint64 hours, const QString& dayWord, const QString& hourWord, int width);
// The minimum period (texts 1014, 1016) and the maximum period (1015, 1017) of the list.
QString MinimumPeriodText(qint64 hours, const WordLookup& word);
QString MaximumPeriodText(qint64 hours, const WordLookup& word);
// The interval of a completion in the history: days, text 1020, a blank;
// then, only for more than zero hours, the hours and text 1021.
QString CompletionIntervalText(qint64 days, qint64 hours, const WordLookup& word);
