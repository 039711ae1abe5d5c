#pragma once

#include <QString>

#include <functional>

class Clock;
class HandlerGuard;
class Prompter;

// What every tab and every window is handed, the same way: the guard its
// handlers run under, the prompter that asks its questions, the clock of
// every "now", and the interface text of an identifier in the current
// language, fetched at the moment of use.
struct WindowServices {
    HandlerGuard& guard;
    Prompter& prompter;
    const Clock& clock;
    std::function<QString(int identifier)> word;
};
