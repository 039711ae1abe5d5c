#pragma once

#include "data/DateTime.h"

// The whole days an inhabitant has been kept: now less the acquisition
// moment, truncated toward zero (negative for a date ahead of now). A moment
// that is not a number, or lies beyond what days can count, gives the nearest
// count there is instead of an undefined one.
int DaysKept(DateTime acquired, DateTime now);
