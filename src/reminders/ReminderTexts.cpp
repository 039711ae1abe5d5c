#include "reminders/ReminderTexts.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr qint64 kMsPerHour = 3600000;
constexpr qint64 kMsPerDay = 24 * kMsPerHour;
// Beyond this many days the milliseconds no longer fit 64 bits; no diary
// moment comes near it (the year 9999 is three million days away).
constexpr double kLongestSpan = 1e11;

QString leftText(DateTime remindAt, DateTime now, const QString& dayWord, const QString& hourWord, int width)
{
    const DaysAndHours left = SplitDays(remindAt.days() - now.days());
    return CutToWidth(QString::number(left.days) + dayWord + QLatin1Char(' ') + QString::number(left.hours) + hourWord,
                      width);
}

constexpr int kFirstUnitWord = 1014;

} // namespace

UnitWords::UnitWords(WordLookup word)
    : m_word(std::move(word))
    , m_lookup([this](int identifier) {
        const int index = identifier - kFirstUnitWord;
        return index >= 0 && index < int(std::size(m_words)) ? m_words[index] : m_word(identifier);
    })
{}

void UnitWords::refresh()
{
    for (int i = 0; i < int(std::size(m_words)); ++i)
        m_words[i] = m_word(kFirstUnitWord + i);
}

qint64 SpanMilliseconds(double span)
{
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

QString CutToWidth(const QString& text, int width)
{
    if (text.size() <= width)
        return text;
    qsizetype cut = width;
    if (cut > 0 && text.at(cut - 1).isHighSurrogate())
        --cut;
    return text.left(cut);
}

QString OneTimeLeftText(DateTime remindAt, DateTime now, const WordLookup& word)
{
    return leftText(remindAt, now, word(1018), word(1019), ReminderColumns::kOneTimeLeft);
}

QString PeriodicLeftText(DateTime remindAt, DateTime now, const WordLookup& word)
{
    return leftText(remindAt, now, word(1018), word(1017), ReminderColumns::kPeriodicLeft);
}

QString PeriodText(qint64 hours, const QString& dayWord, const QString& hourWord, int width)
{
    QString text = QString::number(hours / 24) + dayWord + QLatin1Char(' ');
    if (hours % 24 > 0)
        text += QString::number(hours % 24) + hourWord;
    return CutToWidth(text, width);
}

QString MinimumPeriodText(qint64 hours, const WordLookup& word)
{
    return PeriodText(hours, word(1014), word(1016), ReminderColumns::kMinimumPeriod);
}

QString MaximumPeriodText(qint64 hours, const WordLookup& word)
{
    return PeriodText(hours, word(1015), word(1017), ReminderColumns::kMaximumPeriod);
}

QString CompletionIntervalText(qint64 days, qint64 hours, const WordLookup& word)
{
    QString text = QString::number(days) + word(1020) + QLatin1Char(' ');
    if (hours > 0)
        text += QString::number(hours) + word(1021);
    return CutToWidth(text, ReminderColumns::kCompletionInterval);
}
