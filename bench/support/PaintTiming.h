// Timing of work a user sees: the work and the painting of what it changed.
#pragma once

#include <functional>

class QWidget;

// Milliseconds of work followed by one painting of surface; says so on
// standard error when nothing was painted.
double paintedMs(QWidget* surface, const std::function<void()>& work);
