/*
 * Converts spans of days into whole milliseconds and into days-and-hours splits. It builds the
 * lists' period, interval and time-left texts from those numbers and unit words, cut to their
 * column widths. UnitWords keeps a copy of a block of unit words starting at kFirstUnitWord; the
 * lists refresh it before each opening, so building a row's text does no lookup.
 */
#include "reminders/ReminderTexts.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

constexpr qint64 kMsPerHour = 3600000;
constexpr qint64 kMsPerDay = 24 * kMsPerHour;
// Beyond this many days the milliseconds no longer fit 64 bits; no diary
// moment comes near it (the year 9999 is three million days away).
constexpr double kLongestSpan = 1e11;
constexpr int kFirstUnitWord = 1014;

// The lists compute these texts for every row: built in place, in one allocation.
void appendNumber(QString& text, qint64 number)
{
    // 24 characters hold any qint64 in decimal, sign included, so to_chars cannot run out of room.
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
    text.append(QLatin1String(digits, end - digits));
}

} // namespace

qint64 SpanMilliseconds(double span)
{
    // NaN counts as no span. The clamp keeps the product within 64 bits; for example, 0.5 days
    // gives 43200000 ms.
    if (std::isnan(span))
        return 0;
    return std::llround(std::clamp(span, -kLongestSpan, kLongestSpan) * double(kMsPerDay));
}

DaysAndHours SplitDays(double span)
{
    const qint64 ms = SpanMilliseconds(span);
    // C++ division truncates toward zero and the remainder keeps the sign.
    return {ms / kMsPerDay, (ms % kMsPerDay) / kMsPerHour};
}

QString CutToWidth(QString text, int width)
{
    if (text.size() <= width)
        return text;
    qsizetype cut = width;
    // If the last kept character is a high surrogate, it is dropped too, so the result can be one
    // character shorter than width.
    if (cut > 0 && text.at(cut - 1).isHighSurrogate())
        --cut;
    text.truncate(cut);
    return text;
}

namespace ReminderText {

QString timeLeft(DateTime remindAt, DateTime now, const QString& dayWord, const QString& hourWord, int width)
{
    const DaysAndHours left = SplitDays(remindAt.days() - now.days());
    QString text;
    text.reserve(32);
    appendNumber(text, left.days);
    text += dayWord;
    text += QLatin1Char(' ');
    appendNumber(text, left.hours);
    text += hourWord;
    return CutToWidth(std::move(text), width);
}

QString period(qint64 hours, const QString& dayWord, const QString& hourWord, int width)
{
    QString text;
    text.reserve(32);
    appendNumber(text, hours / 24);
    text += dayWord;
    text += QLatin1Char(' ');
    // A zero or negative remainder leaves out the hour part, but the space after the day word
    // stays.
    if (hours % 24 > 0) {
        appendNumber(text, hours % 24);
        text += hourWord;
    }
    return CutToWidth(std::move(text), width);
}

QString interval(qint64 days, qint64 hours, const QString& dayWord, const QString& hourWord)
{
    QString text;
    text.reserve(32);
    appendNumber(text, days);
    text += dayWord;
    text += QLatin1Char(' ');
    // Zero or negative hours are left out; the width is always the completion interval column's
    // width.
    if (hours > 0) {
        appendNumber(text, hours);
        text += hourWord;
    }
    return CutToWidth(std::move(text), ReminderColumns::kCompletionInterval);
}

} // namespace ReminderText

QString OneTimeLeftText(DateTime remindAt, DateTime now, const WordLookup& word)
{
    return ReminderText::timeLeft(remindAt, now, word(1018), word(1019), ReminderColumns::kOneTimeLeft);
}

QString PeriodicLeftText(DateTime remindAt, DateTime now, const WordLookup& word)
{
    return ReminderText::timeLeft(remindAt, now, word(1018), word(1017), ReminderColumns::kPeriodicLeft);
}

QString MinimumPeriodText(qint64 hours, const WordLookup& word)
{
    return ReminderText::period(hours, word(1014), word(1016), ReminderColumns::kMinimumPeriod);
}

QString MaximumPeriodText(qint64 hours, const WordLookup& word)
{
    return ReminderText::period(hours, word(1015), word(1017), ReminderColumns::kMaximumPeriod);
}

QString CompletionIntervalText(qint64 days, qint64 hours, const WordLookup& word)
{
    return ReminderText::interval(days, hours, word(1020), word(1021));
}

UnitWords::UnitWords(WordLookup word)
    : m_word(std::move(word))
{}

void UnitWords::refresh()
{
    // Each slot is filled from the lookup with identifier kFirstUnitWord plus its index.
    for (int i = 0; i < int(std::size(m_words)); ++i)
        m_words[i] = m_word(kFirstUnitWord + i);
}

const QString& UnitWords::word(int identifier) const
{
    // Only the unit words are kept; anything else is a slip of the program's own.
    return m_words[std::clamp(identifier - kFirstUnitWord, 0, int(std::size(m_words)) - 1)];
}
