/*
 * Builds and reads a labelled date-and-time pair. makeMomentPickers creates the label and both
 * pickers and registers the label's caption, while moment and setMoment carry one DateTime across
 * both pickers.
 */
#include "controls/MomentPickers.h"

#include "controls/Captions.h"
#include "controls/CombineDateAndTime.h"
#include "controls/DatePicker.h"
#include "controls/Named.h"
#include "controls/TimePicker.h"

#include <QLabel>

DateTime MomentPickers::moment() const
{
    return combineDateAndTime(*date, *time);
}

void MomentPickers::setMoment(DateTime moment) const
{
    date->setDateTime(moment);
    time->setDateTime(moment);
}

MomentPickers makeMomentPickers(CaptionTable& captions, const MomentPickersDesign& design)
{
    auto* label = named(new QLabel(QString::fromUtf8(design.labelText)), design.labelName);
    auto* date = named(new DatePicker, design.dateName);
    auto* time = named(new TimePicker, design.timeName);
    label->setBuddy(date);
    time->setAccessibleName(label->text());
    // Whenever the text for labelTextId changes, the label and the time picker's accessible name
    // both take the new words, so the two stay equal.
    captions.add(design.labelTextId, [label, time](const QString& text) {
        label->setText(text);
        time->setAccessibleName(text);
    });
    return {label, date, time};
}
