#pragma once

#include "ScriptedPrompter.h"
#include "TestClock.h"

#include "controls/HandlerGuard.h"
#include "controls/WindowServices.h"

// The services of a window tested on its own, without a main window: a
// scripted prompter, a test clock, the guard over both, and a text lookup
// that answers an identifier with its number.
struct StandaloneServices {
    ScriptedPrompter prompter;
    TestClock clock;
    HandlerGuard guard{prompter};
    WindowServices services{guard, prompter, clock, [](int identifier) { return QString::number(identifier); }};
};
