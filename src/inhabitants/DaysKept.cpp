/*
 * Truncates the day difference, then checks for NaN and the int limits before converting, since
 * that conversion is defined only within range.
 */
#include "inhabitants/DaysKept.h"

#include <climits>
#include <cmath>

int DaysKept(DateTime acquired, DateTime now)
{
    const double days = std::trunc(now.days() - acquired.days());
    if (std::isnan(days))
        return 0;
    if (days <= double(INT_MIN))
        return INT_MIN;
    if (days >= double(INT_MAX))
        return INT_MAX;
    return int(days);
}
