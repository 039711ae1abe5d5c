#pragma once

#include <QTime>

// The stopwatch's count: a time of day in whole seconds that each tick moves
// by one second, wrapping at midnight either way. The count is a number of
// ticks, not a measured time.
namespace Stopwatch {

enum class Direction { Up, Down };

struct Tick {
    QTime shown;
    // The count has passed the set time (up) or reached 00:00:00 (down).
    bool alarm;
};

Tick tick(const QTime& shown, const QTime& setTime, Direction direction);

} // namespace Stopwatch
