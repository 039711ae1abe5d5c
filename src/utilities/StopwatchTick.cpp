#include "utilities/StopwatchTick.h"

namespace Stopwatch {

Tick tick(const QTime& shown, const QTime& setTime, Direction direction)
{
    // QTime wraps at midnight: after 23:59:59 comes 00:00:00, and back.
    if (direction == Direction::Up) {
        const QTime next = shown.addSecs(1);
        return {next, next > setTime};
    }
    const QTime next = shown.addSecs(-1);
    return {next, next == QTime(0, 0)};
}

} // namespace Stopwatch
