// Timing for the benchmarks: one run in milliseconds, and the median of many,
// which a passing busy moment of the machine does not move.
#pragma once

#include <functional>
#include <vector>

// Milliseconds that one run of work takes.
double elapsedMs(const std::function<void()>& work);

// The middle value; times is taken by value because it is sorted.
double median(std::vector<double> times);

// The median milliseconds of runs runs of work.
double medianMs(const std::function<void()>& work, int runs);
