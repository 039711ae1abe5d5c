/*
 * Times one call of a callable with a nanosecond timer, and reduces repeated runs to their median.
 */
#include "BenchTiming.h"

#include <QElapsedTimer>

#include <algorithm>

double elapsedMs(const std::function<void()>& work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return double(timer.nsecsElapsed()) / 1e6;
}

double median(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    // With an even count this takes the upper middle: for four sorted times, index 2.
    return times[times.size() / 2];
}

double medianMs(const std::function<void()>& work, int runs)
{
    std::vector<double> times;
    times.reserve(size_t(runs));
    for (int i = 0; i < runs; ++i)
        times.push_back(elapsedMs(work));
    return median(std::move(times));
}
