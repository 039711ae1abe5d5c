/*
 * A time-of-day editor that converts between its shown QTime and DateTime, dropping milliseconds
 * in both directions. It follows locale changes only when it was built without a fixed format.
 */
#include "controls/TimePicker.h"

#include "data/LocaleFormat.h"

#include <QEvent>

namespace {
const QDate kEpoch(1899, 12, 30);
}

TimePicker::TimePicker(QWidget* parent)
    : QTimeEdit(parent)
{
    setDisplayFormat(LocaleFormat::longTime(locale()));
}

TimePicker::TimePicker(const QString& fixedFormat, QWidget* parent)
    : QTimeEdit(parent)
    , m_fixedFormat(fixedFormat)
{
    setDisplayFormat(fixedFormat);
}

DateTime TimePicker::dateTime() const
{
    const QTime shown = time();
    return DateTime::fromDateAndTime(kEpoch, QTime(shown.hour(), shown.minute(), shown.second()));
}

void TimePicker::setDateTime(DateTime moment)
{
    const QTime time = moment.time();
    setTime(QTime(time.hour(), time.minute(), time.second()));
}

void TimePicker::changeEvent(QEvent* event)
{
    QTimeEdit::changeEvent(event);
    // A fixed format stays as it was set; only the picker that follows the locale reloads the long
    // time format.
    if (event->type() == QEvent::LocaleChange && m_fixedFormat.isEmpty())
        setDisplayFormat(LocaleFormat::longTime(locale()));
}
