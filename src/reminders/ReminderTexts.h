#pragma once

#include "data/DateTime.h"

#include <QString>

#include <functional>

// The interface text of an identifier in the current language.
using WordLookup = std::function<QString(int identifier)>;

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
QString CutToWidth(QString text, int width);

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

// The texts of the computed columns, with their unit words given.
namespace ReminderText {
// Time left until remindAt: whole days, the day word, a blank, the whole
// hours beyond them, the hour word; both numbers negative once it is past.
QString timeLeft(DateTime remindAt, DateTime now, const QString& dayWord, const QString& hourWord, int width);
// A count of whole hours as days, the day word and a blank; then, only with
// hours beyond the days, those hours and the hour word.
QString period(qint64 hours, const QString& dayWord, const QString& hourWord, int width);
// Days, the day word and a blank; then, only for more than zero hours, the
// hours and the hour word.
QString interval(qint64 days, qint64 hours, const QString& dayWord, const QString& hourWord);
} // namespace ReminderText

// The same texts with the unit words of the current language:
// "left" of a pending one-time reminder (texts 1018 and 1019, 14 characters);
QString OneTimeLeftText(DateTime remindAt, DateTime now, const WordLookup& word);
// "left" of a periodic reminder (texts 1018 and 1017, 13 characters);
QString PeriodicLeftText(DateTime remindAt, DateTime now, const WordLookup& word);
// the minimum period (texts 1014 and 1016, 13) and the maximum period (1015 and 1017, 20);
QString MinimumPeriodText(qint64 hours, const WordLookup& word);
QString MaximumPeriodText(qint64 hours, const WordLookup& word);
// the interval of a completion in the history (texts 1020 and 1021, 13).
QString CompletionIntervalText(qint64 days, qint64 hours, const WordLookup& word);

// The unit words of the computed columns (texts 1014 to 1021), read in the
// current language once per opening of a list rather than once per row.
class UnitWords {
public:
    explicit UnitWords(WordLookup word);
    void refresh();
    const QString& word(int identifier) const;

private:
    WordLookup m_word;
    QString m_words[8];
};
