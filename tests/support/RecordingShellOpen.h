#pragma once

#include "services/ShellOpen.h"

#include <QList>

// Records the addresses the program would open, and opens none. It answers
// as the system would when it found a program for each, unless told that the
// system finds none.
class RecordingShellOpen : public ShellOpen {
public:
    bool openUrl(const QUrl& url) override
    {
        opened.append(url);
        return systemFindsAProgram;
    }
    QList<QUrl> opened;
    bool systemFindsAProgram = true;
};
