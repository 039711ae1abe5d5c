#pragma once

#include <QString>

// The version text of the running program, as the about window shows it and
// as the product site publishes the latest one ("1.13"): the project's
// version, set in one place by the build.
inline QString runningVersion()
{
    return QStringLiteral(REEFNOTE_VERSION);
}
